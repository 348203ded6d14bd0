// The table of the command language: every keyword has its row, and the check refuses, with a
// red line naming the text, every value its row does not admit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "components/diffusori.h"
#include "components/discontinuita.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "input/comandi_testo.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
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
        return std::any_of(righe.begin(), righe.end(), [&](const riga_linguaggio& r) { return r.chiave == parola; });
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
    // the written forms the analysis reads beside the coded ones
    for (const char* forma : {"DIM=", "TMON=", "RET=", "ZONA=", "QT=", "TES=", "HIMP=", "ALT=", "PRE=", "PMIN=",
                              "CANALI=", "TOL=", "O=", "R=", "TR="})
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
    // series 1..2, 40 fittings, 5 fluids, 6 outlets, 7 fan-coils
    void SetUp() override {
        progetto_pulito::SetUp();
        tabulato_su_secondario();
        dati_generali.tipo_rete = 2;
        num_pompe = 100;
        num_tubi = 300;
        num_serie_tubi = 3;
        for (int i = 1; i <= 3; ++i) serie_tubi[i].nome = "serie";
        num_valvole = 10;
        num_serie_valvole = 2;
        for (int i = 1; i <= 2; ++i) serie_valvole[i] = "serie";
        num_discontinuita = 40;
        num_fluidi = 5;
        num_bocchette = 6;
        num_fancoil = 7;
    }
    void TearDown() override {
        num_pompe = pompe_lette_;
        num_tubi = tubi_letti_;
        num_serie_tubi = serie_tubi_lette_;
        for (int i = 1; i <= 3; ++i) serie_tubi[i] = serie_tubi_letti_[i - 1];
        num_valvole = valvole_lette_;
        num_serie_valvole = serie_valvole_lette_;
        for (int i = 1; i <= 2; ++i) serie_valvole[i] = serie_valvole_letti_[i - 1];
        num_discontinuita = discontinuita_lette_;
        num_fluidi = fluidi_letti_;
        num_bocchette = bocchette_lette_;
        num_fancoil = fancoil_letti_;
        progetto_pulito::TearDown();
    }
    const std::int16_t pompe_lette_ = num_pompe, tubi_letti_ = num_tubi, serie_tubi_lette_ = num_serie_tubi;
    const tserie_tubi serie_tubi_letti_[3] = {serie_tubi[1], serie_tubi[2], serie_tubi[3]};
    const std::int16_t valvole_lette_ = num_valvole;
    const std::int32_t serie_valvole_lette_ = num_serie_valvole;
    const string40 serie_valvole_letti_[2] = {serie_valvole[1], serie_valvole[2]};
    const std::int32_t discontinuita_lette_ = num_discontinuita;
    const std::int16_t fluidi_letti_ = num_fluidi, bocchette_lette_ = num_bocchette,
                       fancoil_letti_ = num_fancoil;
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
// no command can mean, too many values, control bytes.
std::vector<std::string> malformati() {
    std::string ventinove = "1";
    for (int i = 2; i <= 29; ++i) ventinove += "," + std::to_string(i);
    return {"abc",         "",
            "l5",          "4O",
            "4e",          "4-",
            "1E1O",        "1,,2",
            "40.5.3",      "1E308",
            "-1E308",      "nan",
            ventinove,     std::string(400, '9'),
            std::string(3000, 'A').substr(0, 70),
            ",,,,",        "4294967296",
            "Q",           std::string("4\x01\x02", 3),
            "4 5"};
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
            // a user's state may follow its values: "QH=4-" is 4 with the state "-"
            if (r.stato && v == "4-") continue;
            rifiutato(std::string(r.chiave) + v);
        }
    }
    for (const char* testo : {"P=5,abc", "P=5,", "P=5,12P", "P=5,2X", "P=5,300V", "P=5,2P,3", "V=4,1O",
                              "QH=20,35,1O", "IDR=3,1.5,XYZ", "DIS=29,1,4O", ">MB=4,l", "ITER=24,9OO"})
        rifiutato(testo);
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
        {"BYP=301", false},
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
        {"VU=0", true},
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
        {"DISC=2.5", false},
        // numbers: any spelling, as the readers take the first value whole
        {"PEN=+2", true},
        {"PEN=2e0", true},
        {"PEN=2.", true},
        {"PEN=02", true},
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
        // a calculation case 1..4, whole
        {"MODO=4", true},
        {"MODO=0", false},
        {"MODO=0.5", false},
        {"MODO=5", false},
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
        {"NOME=Mario", true},
    };
    for (const caso& c : casi) EXPECT_EQ(ammesso(c.testo), c.ammesso) << c.testo;
}
