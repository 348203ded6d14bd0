// The table of the command language: every keyword has its row, and the check refuses, with a
// red line naming the text, every value its row does not admit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "input/comandi_testo.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/righe_progetto.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

std::vector<std::string> righe_file(const std::filesystem::path& percorso) {
    std::ifstream f(percorso);
    std::vector<std::string> righe;
    for (std::string r; std::getline(f, r);) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        righe.push_back(r);
    }
    return righe;
}

}  // namespace

// The keyword file of the installation, the classifier's tables and the table are one list.
TEST(LinguaggioComandi, OgniParolaChiaveHaLaSuaRiga) {
    const auto parole = righe_file(test::cartella_eseguibile() / "sistema" / "parole_chiave.txt");
    ASSERT_GE(parole.size(), 135u);
    for (std::uint16_t c = 1; c <= 135; ++c) {
        SCOPED_TRACE(parole[c - 1]);
        const riga_linguaggio* r = riga_del_codice(c);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->chiave, parole[c - 1]);
        // a keyword written with "=" (and the elevation "@") takes a value
        const bool con_valore = parole[c - 1].ends_with("=") || parole[c - 1] == "@";
        EXPECT_EQ(r->num_campi > 0, con_valore);
    }
    const auto nella_tabella = [](std::string_view parola) {
        const auto righe = linguaggio_comandi();
        return std::any_of(righe.begin(), righe.end(),
                           [&](const riga_linguaggio& r) { return r.chiave == parola; });
    };
    for (const auto* tabella : {parole_utenze.data(), parole_tubi.data(), parole_discontinuita.data(),
                                parole_parametri.data(), parole_varie.data()})
        EXPECT_TRUE(nella_tabella(tabella[0])) << tabella[0];
    std::vector<const char*> tutte;
    tutte.insert(tutte.end(), parole_utenze.begin(), parole_utenze.end());
    tutte.insert(tutte.end(), parole_tubi.begin(), parole_tubi.end());
    tutte.insert(tutte.end(), parole_discontinuita.begin(), parole_discontinuita.end());
    tutte.insert(tutte.end(), parole_parametri.begin(), parole_parametri.end());
    tutte.insert(tutte.end(), parole_varie.begin(), parole_varie.end());
    ASSERT_EQ(tutte.size(), 135u);
    for (std::size_t i = 0; i < tutte.size(); ++i) EXPECT_EQ(tutte[i], parole[i]);
    // every line of the file, however many: a keyword with a value has a row that takes one
    for (const std::string& p : parole) {
        if (p.empty()) continue;
        const auto righe = linguaggio_comandi();
        const auto r =
            std::find_if(righe.begin(), righe.end(), [&](const riga_linguaggio& r) { return r.chiave == p; });
        ASSERT_NE(r, righe.end()) << p;
        EXPECT_EQ(r->num_campi > 0, p.ends_with("=") || p == "@") << p;
    }
    // the written forms the analysis reads beside the coded ones
    for (const char* forma : {"DIM=", "TMON=", "RET=", "ZONA=", "QT=", "TES=", "HIMP=", "ALT=", "PRE=",
                              "PMIN=", "CANALI=", "TOL=", "O=", "R=", "TR="})
        EXPECT_TRUE(nella_tabella(forma)) << forma;
}

// The readers of the texts and the buttons name a keyword by its parola_chiave: every name
// is one row, every row one spelling, and a text that begins with a keyword is checked by that
// keyword's row, not by another that shadows it.
TEST(LinguaggioComandi, OgniNomeUnaRigaEUnaGrafia) {
    const auto righe = linguaggio_comandi();
    const auto ultima = static_cast<std::size_t>(parola_chiave::ultima);
    ASSERT_EQ(righe.size(), ultima);
    const auto maiuscole = [](std::string_view s) {
        std::string r(s);
        for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return r;
    };
    for (std::size_t i = 1; i <= ultima; ++i) {
        const auto nome = static_cast<parola_chiave>(i);
        const riga_linguaggio& r = riga_di(nome);
        SCOPED_TRACE(std::string(r.chiave));
        EXPECT_EQ(r.nome, nome);
        EXPECT_EQ(&r, &righe[i - 1]);
        ASSERT_FALSE(r.chiave.empty());
        EXPECT_EQ(chiave_di(nome), r.chiave);
        if (r.codice != 0) {
            EXPECT_EQ(riga_del_codice(r.codice), &r);
        }
        EXPECT_EQ(std::string(radice_di(nome)) + (r.chiave.ends_with('=') ? "=" : ""), r.chiave);
        // one spelling, one row: the second RUB is the same fitting word under another code
        for (std::size_t j = 1; j < i; ++j)
            if (righe[j - 1].chiave == r.chiave) {
                EXPECT_EQ(r.chiave, "RUB");
            }
        if (r.num_campi == 0) continue;
        // "hmax=" is HMAX= written small: the check reads both alike
        const riga_linguaggio* letta = riga_con_valori(maiuscole(r.chiave) + "1");
        ASSERT_NE(letta, nullptr);
        EXPECT_EQ(maiuscole(letta->chiave), maiuscole(r.chiave));
    }
    // a button shows the keyword of its command, or the caption its row gives
    EXPECT_EQ(didascalia_di(parola_chiave::FCH), "FCH");
    EXPECT_EQ(didascalia_di(parola_chiave::QA), "QA=");
    for (const riga_linguaggio& r : righe)
        if (!r.didascalia.empty()) {
            EXPECT_NE(r.didascalia, r.chiave);
        }
}

namespace {

class ControlloValori : public test::progetto_pulito<> {
protected:
    // a sanitary network, with archives of 100 pumps, 300 pipes in series 1..3, 10 valves in
    // series 1..2, 40 fittings, 5 fluids, 6 outlets, 7 fan-coils, 4 lockshield valves in series
    // 1..2, 8 hydrants, 9 irrigators, 10 generic users with a law
    void SetUp() override {
        progetto_pulito::SetUp();
        tabulato_su_secondario();
        dati_generali.tipo_rete = 2;
        num_pompe = 100;
        num_tubi = 300;
        // series 1..3 alone named, each with a pipe of its own: a series without pipes counts
        // as absent, and any other named series would exist
        for (tserie_tubi& s : serie_tubi) s.nome = "";
        num_serie_tubi = 3;
        for (int i = 1; i <= 3; ++i) {
            serie_tubi[i].nome = "serie";
            tubi[i] = ttubo{"tubo di prova", 20.0, 16.0, static_cast<std::uint8_t>(i), 0};
            serie_tubi[i].primo_tubo = static_cast<std::int16_t>(i);
            serie_tubi[i].ultimo_tubo = static_cast<std::int16_t>(i);
        }
        num_valvole = 10;
        num_serie_valvole = 2;
        for (int i = 1; i <= 2; ++i) serie_valvole[i] = "serie";
        num_discontinuita = 40;
        num_fluidi = 5;
        num_bocchette = 6;
        num_fancoil = 7;
        num_detentori = 4;
        for (int i = 1; i <= 4; ++i) detentori[i].serie = static_cast<std::int16_t>((i + 1) / 2);
        num_idranti = 8;
        num_irrigatori = 9;
        num_generici = 10;
        for (int i = 1; i <= 10; ++i) generici[i].k = 1;
        num_radiatori = 5;
    }
    void TearDown() override {
        num_pompe = pompe_lette_;
        num_tubi = tubi_letti_;
        num_serie_tubi = serie_tubi_lette_;
        serie_tubi = serie_tubi_letti_;
        for (int i = 1; i <= 3; ++i) tubi[i] = tubi_originali_[i - 1];
        num_valvole = valvole_lette_;
        num_serie_valvole = serie_valvole_lette_;
        for (int i = 1; i <= 2; ++i) serie_valvole[i] = serie_valvole_letti_[i - 1];
        num_discontinuita = discontinuita_lette_;
        num_fluidi = fluidi_letti_;
        num_bocchette = bocchette_lette_;
        num_fancoil = fancoil_letti_;
        num_detentori = detentori_letti_;
        for (int i = 1; i <= 4; ++i) detentori[i] = detentori_originali_[i - 1];
        num_idranti = idranti_letti_;
        num_irrigatori = irrigatori_letti_;
        num_generici = generici_letti_;
        num_radiatori = radiatori_letti_;
        for (int i = 1; i <= 10; ++i) generici[i].k = k_generici_[i - 1];
        progetto_pulito::TearDown();
    }
    const std::int16_t pompe_lette_ = num_pompe, tubi_letti_ = num_tubi, serie_tubi_lette_ = num_serie_tubi;
    const decltype(serie_tubi) serie_tubi_letti_ = serie_tubi;
    const ttubo tubi_originali_[3] = {tubi[1], tubi[2], tubi[3]};
    const std::int16_t valvole_lette_ = num_valvole;
    const std::int32_t serie_valvole_lette_ = num_serie_valvole;
    const string40 serie_valvole_letti_[2] = {serie_valvole[1], serie_valvole[2]};
    const std::int32_t discontinuita_lette_ = num_discontinuita;
    const std::int16_t fluidi_letti_ = num_fluidi, bocchette_lette_ = num_bocchette,
                       fancoil_letti_ = num_fancoil;
    const std::int16_t detentori_letti_ = num_detentori;
    const tdetentore detentori_originali_[4] = {detentori[1], detentori[2], detentori[3], detentori[4]};
    const std::int16_t idranti_letti_ = num_idranti, irrigatori_letti_ = num_irrigatori,
                       generici_letti_ = num_generici;
    const std::int32_t radiatori_letti_ = num_radiatori;
    const std::array<double, 10> k_generici_ = [] {
        std::array<double, 10> k{};
        for (int i = 1; i <= 10; ++i) k[static_cast<std::size_t>(i - 1)] = generici[i].k;
        return k;
    }();
    // The check of one text; the red lines it wrote.
    bool controlla(const std::string& testo, std::vector<std::string>& rosse) {
        num_righe_visore = 0;
        num_log_errori = 0;
        num_testi = 1;
        testi[1] = testo;
        testi_errore[1] = 0;
        const bool ok = valori_testo_validi(1);
        rosse = test::righe_rosse_scritte();
        return ok;
    }
    // Refused, with one red line that names the text whole.
    void rifiutato(const std::string& testo) {
        SCOPED_TRACE(testo.size() > 60 ? testo.substr(0, 60) + "..." : testo);
        std::vector<std::string> rosse;
        EXPECT_FALSE(controlla(testo, rosse));
        ASSERT_EQ(rosse.size(), 1u);
        const std::string atteso = ": " + stringa(testo).str();
        EXPECT_TRUE(rosse[0].ends_with(atteso) || std::string(rosse[0]).size() >= 80) << rosse[0];
        EXPECT_EQ(testi_errore[1], 1);
        EXPECT_EQ(num_log_errori, 1);
    }
    bool ammesso(const std::string& testo) {
        std::vector<std::string> rosse;
        const bool ok = controlla(testo, rosse);
        EXPECT_EQ(ok, rosse.empty()) << testo;
        return ok;
    }
};

// Values no row admits, whatever the command: words, nothing, a number with junk, numbers
// no command can mean or no double holds, too many values, a letter that is no parameter,
// control bytes.
std::vector<std::string> malformati() {
    std::string ventinove = "1";
    for (int i = 2; i <= 29; ++i) ventinove += "," + std::to_string(i);
    return {"abc",
            "",
            "l5",
            "4O",
            "4e",
            "4-",
            "1E1O",
            "1,,2",
            "40.5.3",
            "1E308",
            "+1E308",
            "-1E308",
            "1e-320",
            "nan",
            ventinove,
            std::string(400, '9'),
            std::string(3000, 'A'),
            ",,,,",
            "4294967296",
            "Q",
            std::string("4\x01\x02", 3),
            "4 5"};
}

// The fields that take a defined parameter letter as their value ("PAM=X" is X's value); the
// others, codes and the list readers' numbers, take none.
bool legge_parametro(genere_valore g) {
    return g == genere_valore::numero || g == genere_valore::numero_o_diametro ||
           g == genere_valore::espressione;
}

}  // namespace

// Every row that takes values refuses each malformed value in its first field; a row whose
// later field has a kind of its own refuses there too.
TEST_F(ControlloValori, OgniRigaRifiutaIValoriMalformati) {
    for (const riga_linguaggio& r : linguaggio_comandi()) {
        if (r.num_campi == 0) continue;
        for (const std::string& v : malformati()) {
            // a field that may be empty: its empty value is admitted ("DIM=,,80")
            if (r.campi[0].facoltativo && v == "1,,2") continue;
            // an outlet's state may follow its values: "IDR=4-" is 4 with the state "-"
            if (r.stati.ends_with(" -") && v == "4-") continue;
            rifiutato(std::string(r.chiave) + v);
        }
        // a parameter the study defined (A = 5): where the field takes a parameter, read as its
        // value would be; elsewhere refused
        parametri_abcd[1] = 5;
        const std::string con_parametro = std::string(r.chiave) + "A";
        if (legge_parametro(r.campi[0].genere))
            EXPECT_EQ(ammesso(con_parametro), ammesso(std::string(r.chiave) + "5")) << con_parametro;
        else
            rifiutato(con_parametro);
        parametri_abcd[1] = 0;
    }
    for (const char* testo : {"P=5,abc", "P=5,", "P=5,12P", "P=5,2X", "P=5,300V", "P=5,2P,3", "V=4,1O",
                              "QH=20,35,1O", "IDR=3,1.5,XYZ", "DIS=29,1,4O", ">MB=4,l", "ITER=24,9OO",
                              // a duct fitting's parameters are sizes: none below 0
                              "DIS=21,1,-0.5,0.5", "DISC=21,1,0.5,-1", "DIS=32,1,-1E-3"})
        rifiutato(testo);
}

// A text written as a command whose keyword the language lacks ("PAN=300" for PAM=300) would
// be passed over under a calculation called OK: refused with its text and how a note is
// written. Notes, labels with blanks and the texts the readers take stay what they are.
TEST_F(ControlloValori, ComandoSconosciutoRifiutato) {
    const std::string nota = " (per una nota scrivere % davanti)";
    const std::pair<const char*, std::string> rifiutati[] = {
        {"PAN=300", "comando sconosciuto: PAN=300" + nota},
        {"L=4O", "comando sconosciuto: L=4O" + nota},
        {"Z9=abc", "comando sconosciuto: Z9=abc" + nota},
        {"L=12.5", "comando sconosciuto: L=12.5" + nota},
        {"pan=300", "comando sconosciuto: pan=300" + nota},
        {">XX=1", "comando sconosciuto: >XX=1" + nota},
        // a fire-network fitting word, in a sanitary network whose reader places none for it
        {"CROCE=1", "comando sconosciuto: CROCE=1" + nota},
        // a keyword that takes no value
        {"CIR=3", "comando senza valori (si scrive CIR): CIR=3 (nota: % davanti)"},
    };
    for (const auto& [testo, rossa] : rifiutati) {
        SCOPED_TRACE(testo);
        std::vector<std::string> rosse;
        EXPECT_FALSE(controlla(testo, rosse));
        ASSERT_EQ(rosse.size(), 1u);
        EXPECT_TRUE(rosse[0].ends_with(rossa)) << rosse[0];
        EXPECT_EQ(num_log_errori, 1);
    }
    // a command of the table, a note, words with blanks, a fitting word where it changes no figure
    // and a keyword read by their head, a text that does not begin with a word
    for (const char* testo : {"PAM=300", "%PAN=300", "vedi nota A=3", "NOTA =45", "CURVA=2", "GASOLIO=1",
                              "OPTIMUM", "3=4", "=5", "Ø=50"})
        EXPECT_TRUE(ammesso(testo)) << testo;
    // the fitting words gas and fire networks read by their first three letters: their readers
    // take them, and refuse them for their count, not as an unknown command
    const std::pair<std::uint8_t, const char*> pezzi_del_tipo[] = {
        {8, "CROCE=1"}, {8, "TEEX=2"}, {1, "RUBINETTO=2"}, {1, "TEEDERIVATO=1"}};
    for (const auto& [tipo, testo] : pezzi_del_tipo) {
        SCOPED_TRACE(testo);
        dati_generali.tipo_rete = tipo;
        std::vector<std::string> rosse;
        EXPECT_FALSE(controlla(testo, rosse));
        ASSERT_EQ(rosse.size(), 1u);
        EXPECT_NE(rosse[0].find("numero di pezzi non valido: " + std::string(testo)), std::string::npos)
            << rosse[0];
    }
    dati_generali.tipo_rete = 2;
}

// A fitting word's count is read from its fourth character on: a count written anywhere else
// ("CURVA=2", "CUR=2", "GOMITO2") would place one fitting. In every kind whose fitting reader takes
// the text and computes a loss from it, it is refused with how a count is written; the word alone,
// spelled out (followed by more than a number: a label) or followed by its count stays as it was.
// The count's range is its row's.
TEST_F(ControlloValori, NumeroDiPezziDopoLeTreLettere) {
    struct caso {
        std::uint8_t tipo;  // 1 gas, 8 fire, 88 irrigation, 12 building drainage, 10 air ducts
        const char* testo;
        const char* rossa;  // empty: admitted
    };
    const caso casi[] = {
        // refused: digits the reader would not read as the count
        {8, "CURVA=2", "numero di pezzi non valido: CURVA=2 (si scrive CUR2 o CUR 2)"},
        {8, "CUR=2", "numero di pezzi non valido: CUR=2 (si scrive CUR2 o CUR 2)"},
        {8, "CRO=2", "numero di pezzi non valido: CRO=2 (si scrive CRO2 o CRO 2)"},
        {8, "GOMITO2", "numero di pezzi non valido: GOMITO2 (si scrive GOM2 o GOM 2)"},
        {8, "CURVA 2", "numero di pezzi non valido: CURVA 2 (si scrive CUR2 o CUR 2)"},
        {8, "cur2x", "numero di pezzi non valido: cur2x (si scrive CUR2 o CUR 2)"},
        {8, "CUR 2 3", "numero di pezzi non valido: CUR 2 3 (si scrive CUR2 o CUR 2)"},
        {8, "CUR,2", "numero di pezzi non valido: CUR,2 (si scrive CUR2 o CUR 2)"},
        {8, "CUR+2", "numero di pezzi non valido: CUR+2 (si scrive CUR2 o CUR 2)"},
        {1, "GOMITO2", "numero di pezzi non valido: GOMITO2 (si scrive GOM2 o GOM 2)"},
        {1, "TEE=3", "numero di pezzi non valido: TEE=3 (si scrive TEE2 o TEE 2)"},
        {1, "RUB 3/4\"", "numero di pezzi non valido: RUB 3/4\" (si scrive RUB2 o RUB 2)"},
        {88, "CURVA=2", "numero di pezzi non valido: CURVA=2 (si scrive CUR2 o CUR 2)"},
        {88, "SAR=2", "numero di pezzi non valido: SAR=2 (si scrive SAR2 o SAR 2)"},
        {8, "CURVA = 2", "numero di pezzi non valido: CURVA = 2 (si scrive CUR2 o CUR 2)"},
        {8, "CUR= 2.5", "numero di pezzi non valido: CUR= 2.5 (si scrive CUR2 o CUR 2)"},
        {1, "CROCE -1", "numero di pezzi non valido: CROCE -1 (si scrive CRO2 o CRO 2)"},
        {88, "COLONNA 2", "numero di pezzi non valido: COLONNA 2 (si scrive COL2 o COL 2)"},
        {88, "ALLACCIO 2", "numero di pezzi non valido: ALLACCIO 2 (si scrive ALL2 o ALL 2)"},
        {3, "CALDAIA24", "numero di pezzi non valido: CALDAIA24 (si scrive CAL2 o CAL 2)"},
        {1, "SAR 1/2\"", "numero di pezzi non valido: SAR 1/2\" (si scrive SAR2 o SAR 2)"},
        // a count the reader reads whole, outside its row's field
        {8, "CUR2.5", "valore non intero: CUR2.5"},
        {8, "CUR300", "valore fuori dai limiti 0..255: CUR300"},
        {1, "TEE -1", "valore fuori dai limiti 0..255: TEE -1"},
        // admitted: the word alone, spelled out, or its count right after the three letters
        {8, "CUR", ""},
        {8, "CURVA", ""},
        {8, "CUR2", ""},
        {8, "CUR 2", ""},
        {8, "cur 2 ", ""},
        {8, "CUR2.0", ""},
        {8, "CUR0", ""},
        {8, "CUR255", ""},
        {8, "CURX", ""},
        {8, "GOMITO", ""},
        {8, "CROCE", ""},
        {1, "TEE3", ""},
        {1, "TEE DI DERIVAZIONE", ""},
        {88, "GOM3", ""},
        // a word spelled out and followed by more than a number: a label, one fitting as it was
        {8, "CURVA 90°", ""},
        {88, "SARACINESCA DN80", ""},
        {3, "CALDAIA 24 KW", ""},
        {3, "RESA 1500 W", ""},
        {3, "RADIATORE 10 ELEMENTI", ""},
        // where the fitting changes no figure (building drainage, sanitary water) the count
        // written anywhere is read as it always was
        {12, "TEE=2", ""},
        {12, "CRO=2", ""},
        {12, "CALDAIA=24", ""},
        {2, "CURVA=2", ""},
        // texts no fitting reader of the kind takes keep their own rules
        {88, "RIT2", ""},
        {10, "CURVA 2", ""},
        {88, "TEE=2", ""},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.testo);
        dati_generali.tipo_rete = c.tipo;
        std::vector<std::string> rosse;
        const bool ok = controlla(c.testo, rosse);
        if (*c.rossa == 0) {
            EXPECT_TRUE(ok) << testing::PrintToString(rosse);
            continue;
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(rosse.size(), 1u);
        EXPECT_NE(rosse[0].find(c.rossa), std::string::npos) << rosse[0];
        EXPECT_EQ(num_log_errori, 1);
    }
    // the way a count is written stays on a long line: the wording is shortened, then the text cut
    dati_generali.tipo_rete = 88;
    const std::string consiglio = " (si scrive DIR2 o DIR 2)";
    const std::pair<std::string, std::string> lunghi[] = {
        {"DIRAMAZIONE PRINCIPALE=2", ""},  // a label: words with a blank between them
        {"DIRAMAZIONEPRINCIPALE=2", "] numero di pezzi: DIRAMAZIONEPRINCIPALE=2" + consiglio},
        // 60 characters, the most a text holds, in 73 columns after its number: 17 + 28 + 3 + 25
        {"DIRAMAZIONE" + std::string(47, 'X') + "=2",
         "] numero di pezzi: DIRAMAZIONE" + std::string(17, 'X') + "..." + consiglio},
    };
    for (const auto& [testo, rossa] : lunghi) {
        SCOPED_TRACE(testo);
        std::vector<std::string> rosse;
        EXPECT_EQ(controlla(testo, rosse), rossa.empty());
        if (rossa.empty()) continue;
        ASSERT_EQ(rosse.size(), 1u);
        EXPECT_TRUE(rosse[0].ends_with(rossa)) << rosse[0];
    }
    dati_generali.tipo_rete = 2;
    // every fitting word takes its count from its row: a whole number 0..255
    for (const riga_linguaggio& r : linguaggio_comandi()) {
        if (!r.pezzo || r.num_campi > 0) continue;
        SCOPED_TRACE(std::string(r.chiave));
        ASSERT_NE(r.conteggio, nullptr);
        EXPECT_TRUE(r.conteggio->intero);
        EXPECT_EQ(r.conteggio->minimo, 0);
        EXPECT_EQ(r.conteggio->massimo, 255);
    }
}

// A gas fluid named by a word the table lacks ("PROPANO", "METANO", "CITTÀ") set nothing: the
// network was sized for the fluid it had, natural gas in a GPL drawing, under a calculation called
// OK. In gas networks such a text is refused with how the fluid is written; a label that holds
// other words, and the same words in other kinds, pass as they did.
TEST_F(ControlloValori, FluidoFuoriTabellaRifiutatoNelleRetiGas) {
    const std::string consiglio = " (si scrive GAS, NAT, GPL o CITTA)";
    dati_generali.tipo_rete = 1;
    for (const std::string testo : {"PROPANO", "METANO", "BUTANO", "CITTÀ", "Città", " propano ", "G31",
                                    "PROPANO (G31)", "METANO-GAS"}) {
        SCOPED_TRACE(testo);
        std::vector<std::string> rosse;
        EXPECT_FALSE(controlla(testo, rosse));
        ASSERT_EQ(rosse.size(), 1u);
        const std::string scritto(senza_spazi_esterni_riga(testo));
        EXPECT_TRUE(rosse[0].ends_with("fluido non valido: " + scritto + consiglio)) << rosse[0];
        EXPECT_EQ(num_log_errori, 1);
    }
    for (const char* testo : {"GPL", "CITTA", "IMPIANTO A METANO", "METANO 20 MBAR", "CUCINA", "PROPANOLO"})
        EXPECT_TRUE(ammesso(testo)) << testo;
    // titles, comments and users' names are no fluid texts
    for (const char* testo : {"$GAS METANO", "%METANO", "&GPL", "\\METANO", "!METANO", "$PROPANO"})
        EXPECT_TRUE(ammesso(testo)) << testo;
    dati_generali.tipo_rete = 4;
    for (const char* testo : {"PROPANO", "METANO", "CITTÀ"}) EXPECT_TRUE(ammesso(testo)) << testo;

    // every command the gas kind reads stays a command: no row of the table is taken for a fluid
    dati_generali.tipo_rete = 1;
    for (const riga_linguaggio& r : linguaggio_comandi()) {
        if (!letto_nel_tipo(r)) continue;
        const std::string testo = std::string(r.chiave) + (r.num_campi > 0 ? "1" : "");
        SCOPED_TRACE(testo);
        std::vector<std::string> rosse;
        controlla(testo, rosse);
        for (const std::string& rossa : rosse) EXPECT_EQ(rossa.find("fluido"), std::string::npos) << rossa;
    }
    dati_generali.tipo_rete = 2;
}

// A command the kind does not read is refused beyond any value it could hold with its own row's
// range, not the form's.
TEST_F(ControlloValori, FuoriDaiLimitiConIlRangeDellaRiga) {
    const std::string nove(400, '9');
    const std::pair<std::string, std::string> casi[] = {
        {"BIL=" + nove, "valore fuori dai limiti 0..65535: "},
        {"MODO=4294967296", "valore fuori dai limiti 1..4: "},
        {"AST=1E308", "valore fuori dai limiti 0..255: "},
        {"TMA=-1E308", "valore fuori dai limiti 30..99: "},
        {"D=4294967296", "valore fuori dai limiti 0..65535: "},
    };
    for (const auto& [testo, rossa] : casi) {
        SCOPED_TRACE(testo.substr(0, 20));
        ASSERT_FALSE(letto_nel_tipo(*riga_con_valori(testo)));
        std::vector<std::string> rosse;
        EXPECT_FALSE(controlla(testo, rosse));
        ASSERT_EQ(rosse.size(), 1u);
        EXPECT_NE(rosse[0].find(rossa), std::string::npos) << rosse[0];
    }
}

// The values each kind of row admits, and the spellings of a number that read the same.
TEST_F(ControlloValori, ValoriAmmessiPerGenere) {
    struct caso {
        const char* testo;
        bool ammesso;
    };
    const caso casi[] = {
        // numbers read field by field: any spelling of 40
        {"H=40", true},
        {"H=40e0", true},
        {"H=+40", true},
        {"H=40.", true},
        {"H=040", true},
        {"QH=20,35,1,NO", true},
        {"IDR=3,1.5,-FAV", true},
        {"V=4,1", true},
        {"DIS=29", true},
        // the pipe code and the numbers of the list reader
        {"T=40", true},
        {"T=040", true},
        {"T=40.", true},
        {"T=+40", true},
        {"T=40e0", true},
        {"T=4e1", true},
        {"T=4.05e1", false},
        {"T=40.5", false},
        {"T=4,5", false},
        {"PEN=1.5", true},
        {"PEN=l5", false},
        {"ASP=4O", false},
        {"TAMB=20", true},
        {"TAMB=4O", false},
        {"K=6", true},
        {"K=", false},
        {"SV=2", true},
        {"SV=300", false},
        // the other codes as the pipe code: any spelling of a whole number, no fraction, no parameter
        {"ST=2e0", true},
        {"ST=+2", true},
        {"ST=2.", true},
        {"ST=2.5", false},
        {"SV=2e0", true},
        {"SV=2.56e2", false},
        {"TAB=+1", true},
        {"TAB=1.5", false},
        {">T=2.21e2", true},
        {">T=0", false},
        {"O=5e0", true},
        {"R=+5", true},
        {"TR=5.5", false},
        {"ST=X", false},
        // a pump, with its count or speed
        {"P=66", true},
        {"P=66,3P", true},
        {"P=65,3S", true},
        {"P=62,90V", true},
        {"P=6,100V", true},
        {"P=+45", true},
        {"P=abc", false},
        {"P=", false},
        {"P=45.5", false},
        // codes the archive holds
        {"P=100", true},
        {"P=101", false},
        {"P=0", false},
        {"P=00", false},
        {"T=0", false},
        // nominal diameters: the word, or its digits where the reader adds the "D"
        {"AN=D100", true},
        {"AN=100", false},
        {"AN=D99", false},
        {"TAN=D80", true},
        {"TAN=80", true},
        {"TIN=D100", true},
        {"TIN=100", false},
        {"TING=150", true},
        {"TDEF=D150", true},
        {"TMO2=D50", true},
        {">D=D80", true},
        {">D=80", true},
        {">MC=D50", true},
        {">MC=206", true},
        {">MC=2O6", false},
        // pipe codes
        {"TDC=204", true},
        {"TDC=20.4", false},
        {"TDC=99999", false},
        // every code names a record its archive holds, and is whole
        {"T=300", true},
        {"T=301", false},
        {">T=999", false},
        {"TT=301", false},
        {"TT=219.7", false},
        {"TDC=301", false},
        {"TAC=301", false},
        {"TMC=301", false},
        {">MC=999", false},
        {"R=999", false},
        {"O=301", false},
        {"TR=65535", false},
        {"BYP=301", true},  // read by air networks alone: elsewhere only its form is checked
        {"V=10,1", true},
        {"V=11,1", false},
        {"V=999,1", false},
        {"V=2.5,1", false},
        {"ST=3", true},
        {"ST=4", false},
        {">ST=9", false},
        {"TUBI=3", true},
        {"TUBI=99", false},
        {"TUBI=2.5", false},
        {">ST=2.5", false},
        {"SV=2", true},
        {"SV=0", true},
        {"SV=3", false},
        {">SV=3", false},
        {">SV=2.5", false},
        {"VU=0", false},  // sets no series
        {"VU=3", false},
        {"VU=2.5", false},
        {"FLU=5", true},
        {"FLU=6", false},
        {"FLU=2.5", false},
        {"BO=6,100", true},
        {"BO=7,100", false},
        {"BO=4.7,500", false},
        {"BR=7,100", false},
        {"FCH=7", true},
        {"FCH=8", false},
        {"FCH=3.9", false},
        {"DISC=40", true},
        {"DISC=41", false},
        {"DIS=2.5", false},
        {"DIS=21,1,0.8,0.25", true},
        {"DIS=21,1,0,0.75", true},
        {"DISC=19,1,+1.5e0", true},
        {"DISC=2.5", false},
        // outlets: the kind's archive holds the entry; a generic user may have no outlet law (0)
        {"IDR=8,1.5", true},
        {"IDR=9,1.5", false},
        {"IDR=0,1.5", false},
        {"SPR=9", false},
        {"TIDR=9,2", false},
        {"TSPR=8,2", true},
        {"QT=500,9,2", false},
        {"QT=500,8,2", true},
        {"IRR=9,0", true},
        {"IRR=10,0", false},
        {"TIRR=10,0", false},
        {"QH=20,35,10", true},
        {"QH=20,35,11", false},
        {"QH=20,35,1.5", false},
        {"QH=20,35,0", true},
        {"QH=20,35", true},
        {"FAM=20,35,0,NO", true},
        // lockshield valves and their series, duct tees, stack tables
        // a lockshield code no calculation reads: its form only, the analysis names it ignored
        {"D=4", true},
        {"D=5", true},
        {"D=4O", false},
        {">B=2", true},
        {">B=3", false},
        {">B=0", false},
        {">B=-1", false},
        {">MB=1,2", true},
        {">MB=1,3", false},
        {">MB=3,1", false},
        {"BIL=2", true},
        // the global balancing is read in heating and air networks only: here its form only
        {"BIL=3", true},
        {"BIL=3O", false},
        {"DST=6", true},
        // read by no kind: only the form is checked, the text is named ignored
        {"DST=7", true},
        {"PST=0", true},
        {"DST=X7", false},
        {"PST=1", true},
        {"TAB=4", true},
        {"TAB=0", true},
        {"TAB=5", true},  // read by building drainage alone
        // a sanitary network does not read TTAB= (its reader names it): its form only
        {"TTAB=4", true},
        {"TTAB=0", true},
        {"TTAB=5", true},
        {"TTAB=2.5", false},
        {"TTAB=abc", false},
        // as many values as the reader needs; those it may do without may be left out (a radiator
        // not chosen, an outlet's height: the element dialog writes them so); a gas appliance's
        // pressure is the end pressure of its path, never left to 0
        {"QP=5,0.02", true},
        {"QP=5,0", false},
        {"QP=5,", false},
        {">MB=1", false},
        {">MB=1,", false},
        {"QT=500", false},
        {"QT=500,8", true},
        {"FT=1000", true},
        {"FT=1000,3", true},
        {"VER=3", false},
        // a radiator the archive does not hold (of 5); 0 names none
        {"FT=1000,6", false},
        {"VER=6,10", false},
        {"VER=0,10", true},
        {"QP=5", false},
        // a first value at which the reader creates no user
        {"QP=0.5,3.5", false},
        {"QP=1,3.5", true},
        {"QP=0,3.5", false},
        {"FT=0,40", false},
        {"FT=-5,40", false},
        {"N=0", false},
        {"Q=0", false},
        {"UC=0", false},
        {"US=0", false},
        {"QC=0", false},
        // compressed air's: a sanitary network checks its form only
        {"QA=0", true},
        {"QA=abc", false},
        {"UC=0.5", true},
        // a count takes no fraction, whatever its spelling
        {"FAM=35.5,80", false},
        {"FAM=35.0,80", true},
        {"FAM=35e0,80", true},
        {"VER=3,10.5", false},
        {"ITER=12.5,600", false},
        // only the states the row's reader takes
        {"FAM=35,80+FAV", false},
        {"FAM=35,80-FAV", false},
        {"FAM=35,80,NO", true},
        {"FAM=35,80NO", true},
        {"QH=5,4-", false},
        {"QH=5,4+", false},
        {"QH=5,4,NO", true},
        {"QH=5,4,SI", true},
        {"SER=5,4,+FAV", false},
        {"IDR=8,1.2,-", true},
        {"IDR=8,1.2,+FAV", true},
        {"SPR=8,0,-FAV", true},
        {"IRR=9,0,NO", true},
        {"IDR=8", true},
        {"IDR=8,NO", true},  // a state word, no height
        {"IRR=9", true},
        {"FAM=20", true},
        {"ITER=10", false},
        {"ITER=10,60", true},
        {"RET=1,2,3", false},
        {"RET=1,2,3,4", true},
        {"QH=20", true},
        {"SER=5", true},
        {"BO=6", true},
        {"TIDR=8", true},
        {"DIS=40", true},
        // the first value of an outlet command: at 0 or below it would create nothing
        {"QT=0,8,2", false},
        {"QT=-1,8,2", false},
        {"QT=0.5,8", true},
        {"TIDR=0,2", false},
        {"TSPR=0", false},
        {"TIRR=0,1", false},
        // a number too small to hold is no number; 0 typed as 0 is 0
        {"H=1e-320", false},
        {"H=-1e-320", false},
        {"PEN=1E-320", false},
        {"H=1e-320X", false},
        {"T=1e-320", false},
        {"H=0", true},
        {"H=0.0e-400", true},
        {"H=1e-300", true},
        // a nominal diameter's size is the keyword's digits, blanks around aside
        {"TAN=+80", false},
        {"TAN=80e0", false},
        {"TAN=8e1", false},
        {"TAN=080", false},
        {"TAN=80.", false},
        {"TAN=80.5", false},
        {"TAN=81", false},
        {">D=+50", false},
        {"TING=1.5e2", false},
        {"TDER= 25", true},
        {"AN=D0100", false},
        {"TAN=D080", false},
        // numbers: any spelling, as the readers take the first value whole
        {"PEN=+2", true},
        {"PEN=2e0", true},
        {"PEN=2.", true},
        {"PEN=02", true},
        // a zone above 0: at 0 it would make none; a slope of 0 is the project's
        {"PEN=0", true},
        {"PEN=0.1", true},
        {">ZO=0", false},
        {">ZO=-1", false},
        {">ZO=1", true},
        {"TMA=+40", true},
        {"ASP=2e0", true},
        {"K=4e1", true},
        {"TUBI=+2", true},
        {">ST=2e0", true},
        {">ZO=+2", true},
        {"TDC=2.", true},
        {"TAC=+2", true},
        {"TMC=2e0", true},
        {">MC=2.", true},
        {"HMAX=+2", true},
        {"BYP=2e0", true},
        {"DIM=+40,,8e1", true},
        // the picture's echoed value is a number
        {"BMP=1", true},
        {"BMP=abc", false},
        // parameters: a number or a nominal diameter
        {"X=150", true},
        {"X=D50", true},
        {"X=D51", false},
        // a word from the row's list
        {"ZONA=T", true},
        {"ZONA=3", false},
        // a field that may be empty
        {"DIM=50,,80", true},
        {"DIM=5O", false},
        {"DIM=", false},
        {"DIM=,,", false},
        // a length, a length out of range; a note that begins as a number is no length
        {"250", true},
        {"-5", false},
        {"4O", true},
        {"2 rubinetti", true},
        // a parameter no text defines, and parameter forms a reader would take for another number
        {"2.5X", false},
        {"PAM=X", false},
        {"PAM=.5X", false},
        {"P=2X", false},
        {"HMAX=2X", false},
        // keywords alone, names, comments, texts of no command
        {"CUR 2", true},
        {"RAD", true},
        {"!bagno 1", true},
        {"%nota: 4O", true},
        // written as a command the language lacks
        {"NOME=Mario", false},
    };
    for (const caso& c : casi) EXPECT_EQ(ammesso(c.testo), c.ammesso) << c.testo;
    // a calculation case 1..4, whole, where it is read: fire networks
    dati_generali.tipo_rete = 8;
    for (const caso& c :
         {caso{"MODO=4", true}, caso{"MODO=0", false}, caso{"MODO=0.5", false}, caso{"MODO=5", false}})
        EXPECT_EQ(ammesso(c.testo), c.ammesso) << c.testo;
}

// A code its archive does not hold is named with that archive, in the kind's own words; the
// text whole after it.
TEST_F(ControlloValori, CodiceFuoriArchivioNominaIlSuoArchivio) {
    struct caso {
        int tipo_rete;
        const char* testo;
        const char* rossa;
    };
    const caso casi[] = {
        {2, "IRR=10,0", "codice irrigatore inesistente: IRR=10,0"},
        {2, "TIRR=10,0", "codice irrigatore inesistente: TIRR=10,0"},
        {2, "IDR=0,1.5,NO", "valore non superiore a 0: IDR=0,1.5,NO"},
        {2, "QT=0,3,2", "valore non superiore a 0: QT=0,3,2"},
        {2, ">MB=1", "valori mancanti, il comando ne prende 2: >MB=1"},
        {2, "RET=1,2", "valori mancanti, il comando ne prende 4: RET=1,2"},
        {12, "TTAB=5", "valore fuori dai limiti 0..4: TTAB=5"},
        {12, "TTAB=255", "valore fuori dai limiti 0..4: TTAB=255"},
        {12, "PEN=-1", "valore fuori dai limiti 0 o 0.01..100: PEN=-1"},
        {12, "PEN=1e-300", "valore fuori dai limiti 0 o 0.01..100: PEN=1e-300"},
        {2, "SPR=9,4", "codice erogatore inesistente: SPR=9,4"},
        {2, "QT=500,9,2", "codice erogatore inesistente: QT=500,9,2"},
        {2, ">MB=1,3", "codice serie detentori inesistente: >MB=1,3"},
        {3, "BIL=3", "codice serie detentori inesistente: BIL=3"},
        {12, "TAB=5", "valore fuori dai limiti 0..4: TAB=5"},
        {2, "H=1e-320", "numero non valido: H=1e-320"},
        // the duct series of an air design, where the kind reads it
        {10, "CANALI=0", "codice serie canali inesistente: CANALI=0"},
        {10, "CANALI=3", "codice serie canali inesistente: CANALI=3"},
        {10, "ST=3", "codice serie canali inesistente: ST=3"},
        {10, "T=9999", "codice canale inesistente: T=9999"},
        // the altitude of the air: the general-data form's range, sea level included
        {10, "ALT=-5", "valore fuori dai limiti 0..2000: ALT=-5"},
        {10, "ALT=-1E-9", "valore fuori dai limiti 0..2000: ALT=-1E-9"},
        {10, "ALT=2000.5", "valore fuori dai limiti 0..2000: ALT=2000.5"},
        {10, "ALT=9001", "valore fuori dai limiti 0..2000: ALT=9001"},
        {2, "ST=4", "codice serie tubi inesistente: ST=4"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        std::vector<std::string> rosse;
        EXPECT_FALSE(controlla(c.testo, rosse));
        ASSERT_EQ(rosse.size(), 1u);
        EXPECT_TRUE(rosse[0].ends_with(c.rossa)) << rosse[0];
    }
    dati_generali.tipo_rete = 10;
    for (const char* t : {"ALT=0", "ALT=0.0", "ALT=2000", "ALT=300"}) EXPECT_TRUE(ammesso(t)) << t;
    for (const char* t : {"CANALI=1", "CANALI=2"}) {
        dati_generali.tipo_rete = 10;
        EXPECT_TRUE(ammesso(t)) << t;
        dati_generali.tipo_rete = 2;
        EXPECT_TRUE(ammesso(t)) << t;
    }
    // a kind that does not read it: named by its reader, not refused for a series it lacks
    dati_generali.tipo_rete = 2;
    for (const char* t : {"CANALI=0", "CANALI=99"}) EXPECT_TRUE(ammesso(t)) << t;
}

namespace {

// The string literals of a C++ source, comments and character literals aside.
std::vector<std::string> letterali(std::string_view s) {
    std::vector<std::string> trovati;
    for (std::size_t i = 0; i < s.size();) {
        if (s.substr(i, 2) == "//") {
            i = s.find('\n', i);
        } else if (s.substr(i, 2) == "/*") {
            i = s.find("*/", i);
            if (i != std::string_view::npos) i += 2;
        } else if (s[i] == '\'' || s[i] == '"') {
            const char fine = s[i];
            std::string letto;
            for (++i; i < s.size() && s[i] != fine; ++i) {
                if (s[i] == '\\') letto += s[i++];
                if (i < s.size()) letto += s[i];
            }
            if (fine == '"') trovati.push_back(letto);
            ++i;
        } else {
            ++i;
        }
        if (i == std::string_view::npos) break;
    }
    return trovati;
}

// Literals of a source that spell a keyword of the table, or that are a keyword-shaped word
// alone ("XYZ=", what a reader compares with or a composer writes before a value) the table
// lacks; but those the file names as no keyword.
std::vector<std::string> parole_chiave_fuori_tabella(std::string_view sorgente,
                                                     const std::vector<std::string>& non_parole) {
    const auto maiuscole = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    std::vector<std::string> chiavi;
    for (const riga_linguaggio& r : linguaggio_comandi())
        if (r.chiave.ends_with('=')) chiavi.push_back(maiuscole(std::string(r.chiave)));
    std::vector<std::string> fuori;
    for (const std::string& l : letterali(sorgente)) {
        // [>@]? letter, letters and digits, "="
        std::size_t i = !l.empty() && (l[0] == '>' || l[0] == '@') ? 1 : 0;
        if (i >= l.size() || !std::isalpha(static_cast<unsigned char>(l[i]))) continue;
        while (i < l.size() && std::isalnum(static_cast<unsigned char>(l[i]))) ++i;
        if (i >= l.size() || l[i] != '=') continue;
        const std::string parola = l.substr(0, i + 1);
        const bool chiave = std::find(chiavi.begin(), chiavi.end(), maiuscole(parola)) != chiavi.end();
        if ((chiave || l == parola) && std::find(non_parole.begin(), non_parole.end(), l) == non_parole.end())
            fuori.push_back(l);
    }
    return fuori;
}

}  // namespace

// The interpreter, the element dialog and the sprinkler builder spell no keyword of their own:
// every keyword comes from the table. The literals named below are no keywords of the language.
TEST(LinguaggioComandi, NessunaParolaChiaveFuoriDallaTabella) {
    const std::vector<std::string> etichette = {"nodo=", "ramo=", "Ramo=", "rett=", "immagine=", "progr=",
                                                "scrivo=", "FLUIDO="};
    const std::map<std::string, std::vector<std::string>> non_parole = {
        // listing and answer lines
        {"analisi_testi.cpp", etichette},
        {"comandi_ramo.cpp", etichette},
        {"controlli_input.cpp", etichette},
        {"elenchi_disegno.cpp", etichette},
        {"file_cad.cpp", etichette},
        // the answer to a DIM= text
        {"comandi_gruppi.cpp", {"Dim="}},
        // the calculation's own listing lines, and a message about the inlet's head
        {"calcola_rete.cpp", {"eseguo=", "rami=", "testi=", "zone=", "H= del testo dell'ingresso"}},
        // the units of the value prompts
        {"comandi_testo.cpp", {"UC=", "Us=", "Palimentazione="}},
        // the reservoir button's hint
        {"comandi_dati.cpp", {"SER= altezza,superficie"}},
        // the element dialog's label of a gas user's flow
        {"chiedodati.cpp", {"Q=[stmc/h]"}},
        // captions of the drawing editor: the mouse's abscissa, the floor, the file, a slot's value
        {"supercad.cpp", {"X=", "Piano="}},
        {"vista_comandi.cpp", {"file=", "posizione="}},
        // the keys of the project file
        {"file_rete.cpp",
         {"rami=", "testi=", "immagini=", "rettangoli=", "RAMO=", "TESTO=", "IMG=", "RET=", "ramo=", "testo=",
          "img=", "ret="}},
    };
    const auto sorgenti =
        std::filesystem::path(IDRAVEN_FIXTURES).parent_path().parent_path().parent_path() / "src";
    // every source of the input, and every other one that reads the table or names a keyword
    const auto leggi = [](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::vector<std::filesystem::path> file;
    for (const auto& f : std::filesystem::recursive_directory_iterator(sorgenti)) {
        if (!f.is_regular_file() || f.path().stem() == "linguaggio_comandi") continue;
        const std::string testo = leggi(f.path());
        const bool di_input = f.path().parent_path().filename() == "input" ||
                              f.path().parent_path().parent_path().filename() == "input";
        if (di_input ||
            std::ranges::any_of(
                std::initializer_list<std::string_view>{"input/linguaggio_comandi.h", "input/comandi_testo.h",
                                                        "chiave_di(", "riga_di(", "parola_chiave::"},
                [&](std::string_view u) { return testo.find(u) != std::string::npos; }))
            file.push_back(f.path());
    }
    for (const char* f : {"calc/zone_comandi.cpp", "cad/supercad.cpp", "cad/vista_simboli.cpp",
                          "cad/editor_simboli.cpp", "cad/comandi_dati.cpp", "cad/griglia_sprinkler.cpp"})
        EXPECT_NE(std::find(file.begin(), file.end(), sorgenti / f), file.end()) << f;
    ASSERT_GT(file.size(), 50u);
    for (const auto& f : file) {
        const std::string testo = leggi(f);
        const auto nominati = non_parole.find(f.filename().string());
        EXPECT_EQ(parole_chiave_fuori_tabella(testo, nominati == non_parole.end() ? std::vector<std::string>{}
                                                                                  : nominati->second),
                  std::vector<std::string>{})
            << f.filename();
    }
    // what the scan finds: a keyword spelt in a reader, a keyword the table lacks, but not in
    // comments, in characters or after a blank
    const char* const piantato = R"(
        if (inizia_con(t, "T=")) leggi(t);  // "QX=" in a comment
        if (inizia_con(t, "qx=")) c = '"';
        risposta = "Tin=D50" + std::string(" D=") + "ramo=";
        /* "PEN=" */ auto h = "hmax=2";
    )";
    EXPECT_EQ(parole_chiave_fuori_tabella(piantato, {"ramo="}),
              (std::vector<std::string>{"T=", "qx=", "Tin=D50", "hmax=2"}));
}
