// An archive that ends inside a record: named with its line, and start-up goes on with the
// shipped copy while the user's file is kept aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "calc/acquedotto.h"
#include "calc/prospetti_uni806.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/esempi_modificati.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class ArchivioIlleggibile : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        fs::create_directories(cartella / ".distribuiti" / "archivi");
        fs::copy_file(cartella / "archivi" / "pompe.txt",
                      cartella / ".distribuiti" / "archivi" / "pompe.txt");
        originale = cartella.leggi("archivi/pompe.txt");
        rotto = originale + "x\n";
        cartella.scrivi("archivi/pompe.txt", rotto);
        stop_calcolo = 0;
    }
    void TearDown() override { stop_calcolo = 0; }

    std::size_t righe(const std::string& t) const {
        return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
    }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
    test::fine_programma_intercettata fine;
    std::string originale;
    std::string rotto;
};

}  // namespace

TEST_F(ArchivioIlleggibile, UnRecordIncompletoInFondoNominaRigaEPartiConLaCopiaDistribuita) {
    ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    const auto avvisi = ui->messaggi("avvertimento");
    ASSERT_EQ(avvisi.size(), 1u);
    const std::string riga = std::to_string(righe(rotto));
    EXPECT_NE(avvisi[0].find((cartella / "archivi" / "pompe.txt").string()), std::string::npos) << avvisi[0];
    EXPECT_NE(avvisi[0].find("alla riga " + riga + " (\"x\")"), std::string::npos) << avvisi[0];
    EXPECT_NE(avvisi[0].find("copia distribuita di pompe.txt"), std::string::npos) << avvisi[0];
    // the user's file aside as it was, the shipped copy in its place and read whole
    EXPECT_EQ(cartella.leggi("archivi/pompe.txt.illeggibile"), rotto);
    EXPECT_EQ(cartella.leggi("archivi/pompe.txt"), originale);
    EXPECT_EQ(static_cast<std::size_t>(num_pompe) * 31u, righe(originale));
}

TEST_F(ArchivioIlleggibile, CartellaNonScrivibileLeggeLaCopiaDistribuitaDoveSta) {
    fs::permissions(cartella / "archivi", fs::perms::owner_write, fs::perm_options::remove);
    if (std::ofstream(cartella / "archivi" / "prova").good()) GTEST_SKIP() << "the folder stays writable";
    ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    fs::permissions(cartella / "archivi", fs::perms::owner_write, fs::perm_options::add);
    const auto avvisi = ui->messaggi("avvertimento");
    ASSERT_FALSE(avvisi.empty());
    EXPECT_NE(avvisi.back().find("resta com'è"), std::string::npos) << avvisi.back();
    EXPECT_EQ(cartella.leggi("archivi/pompe.txt"), rotto);
    EXPECT_EQ(static_cast<std::size_t>(num_pompe) * 31u, righe(originale));
}

TEST_F(ArchivioIlleggibile, SenzaCopiaDistribuitaLaLetturaSiFermaNominandoLaRiga) {
    fs::remove_all(cartella / ".distribuiti");
    try {
        leggi_pompe(cartella / "archivi" / "pompe.txt");
        FAIL() << "read whole";
    } catch (const errore_fine_file& e) {
        EXPECT_NE(std::string(e.what()).find("finisce alla riga " + std::to_string(righe(rotto))),
                  std::string::npos)
            << e.what();
    }
}

namespace {

// Every file of the program's data folders that start-up reads, each damaged one way: the
// program starts, and a damage it sees is named with the file (and its line) while the
// shipped copy takes the file's place; a damage it cannot see (a string file's text) leaves
// the user's data as it is. Nothing is read as zeros.
enum class danno {
    numero_non_numero,
    tagliato,
    vuoto,
    riga_vuota_dentro,
    riga_vuota_in_fondo,
    fine_file_in_fondo,
    nul_in_fondo
};

std::vector<std::string> dividi(const std::string& t) {
    std::vector<std::string> r;
    std::size_t a = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n') {
            std::string riga = t.substr(a, i - a);
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            r.push_back(riga);
            a = i + 1;
        }
    if (a < t.size()) r.push_back(t.substr(a));
    return r;
}

std::string unisci(const std::vector<std::string>& righe) {
    std::string t;
    for (const auto& r : righe) t += r + "\n";
    return t;
}

// The damaged text, or nothing when the damage does not apply (no number line to spoil).
std::optional<std::string> danneggia(const std::string& originale, danno d) {
    auto righe = dividi(originale);
    switch (d) {
        case danno::numero_non_numero:
            for (auto& r : righe)
                if (leggi_reale(r, true)) {
                    r = "abc";
                    return unisci(righe);
                }
            return std::nullopt;
        case danno::tagliato:
            while (!righe.empty() && righe.back().find_first_not_of(" \t") == std::string::npos)
                righe.pop_back();
            if (righe.empty()) return std::nullopt;
            righe.pop_back();
            return unisci(righe);
        case danno::vuoto:
            return std::string();
        case danno::riga_vuota_dentro:
            if (righe.size() < 2) return std::nullopt;
            righe.insert(righe.begin() + 1, "");
            return unisci(righe);
        case danno::riga_vuota_in_fondo:
            return unisci(righe) + "\n";
        case danno::fine_file_in_fondo:
            return originale + "\x1A";
        case danno::nul_in_fondo:
            return originale + std::string(3, '\0');
    }
    return std::nullopt;
}

const char* nome_danno(danno d) {
    switch (d) {
        case danno::numero_non_numero: return "numero non numero";
        case danno::tagliato: return "tagliato";
        case danno::vuoto: return "vuoto";
        case danno::riga_vuota_dentro: return "riga vuota dentro";
        case danno::riga_vuota_in_fondo: return "riga vuota in fondo";
        case danno::fine_file_in_fondo: return "segno di fine file in fondo";
        case danno::nul_in_fondo: return "byte NUL in fondo";
    }
    return "";
}

}  // namespace

TEST(ArchiviDanneggiati, OgniFileLettoAllAvvioDanneggiatoInOgniModo) {
    test::cartella_temporanea origine;
    test::prepara_cartelle_programma(origine, test::cartella_eseguibile());
    struct voce {
        std::string cartella, file;
    };
    std::vector<voce> files;
    imposta_cartelle(origine.percorso());
    for (const auto* tabella : {&tabella_caricamento(), &archivi_letti_da_altre_righe()})
        for (const auto& r : *tabella) {
            if (r.cartella == riga_caricamento::archivi_base) continue;
            const std::string c = r.cartella == riga_caricamento::sistema ? "sistema" : "archivi";
            if (fs::exists(origine / (c + "/" + r.file))) files.push_back({c, r.file});
        }
    ASSERT_GT(files.size(), 25u);

    for (const auto& f : files) {
        const std::string relativo = f.cartella + "/" + f.file;
        const std::string originale = origine.leggi(relativo);
        for (danno d : {danno::numero_non_numero, danno::tagliato, danno::vuoto, danno::riga_vuota_dentro,
                        danno::riga_vuota_in_fondo, danno::fine_file_in_fondo, danno::nul_in_fondo}) {
            const auto rotto = danneggia(originale, d);
            if (!rotto) continue;
            SCOPED_TRACE(relativo + ": " + nome_danno(d));
            test::cartella_temporanea cartella;
            test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
            fs::create_directory(cartella / ".distribuiti");
            for (const char* c : {"archivi", "sistema"})
                fs::copy(cartella / c, cartella / ".distribuiti" / c, fs::copy_options::recursive);
            cartella.scrivi(relativo, *rotto);
            test::ui_registrata ui;
            test::fine_programma_intercettata fine;
            stop_calcolo = 0;
            EXPECT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
            const std::string percorso = (cartella / relativo).string();
            std::vector<std::string> sul_file;
            for (const auto& m : ui->registro)
                if (m.testo.find(percorso) != std::string::npos) sul_file.push_back(m.testo);
            for (const auto& m : ui->registro)
                EXPECT_NE(m.testo.find(percorso), std::string::npos)
                    << "a message on another file: " << m.testo;
            if (d == danno::riga_vuota_in_fondo || d == danno::fine_file_in_fondo) {
                EXPECT_TRUE(sul_file.empty()) << sul_file.front();
                EXPECT_EQ(cartella.leggi(relativo), *rotto);
                continue;
            }
            if (sul_file.empty()) {
                // not seen: a line put into the text of the note pages, or a series list
                // one name shorter, read as the user left it
                const bool serie = f.file == "detentori_serie.txt" || f.file == "valvole_serie.txt";
                const bool testo = (f.file == "progetti.txt" &&
                                    (d == danno::riga_vuota_dentro || d == danno::numero_non_numero)) ||
                                   (serie && d == danno::tagliato);
                EXPECT_TRUE(testo) << "damage not seen";
                EXPECT_EQ(cartella.leggi(relativo), *rotto);
                EXPECT_FALSE(fs::exists(cartella / (relativo + ".illeggibile")));
                continue;
            }
            ASSERT_EQ(sul_file.size(), 1u) << sul_file[1];
            const std::string& m = sul_file[0];
            EXPECT_TRUE(m.find("rig") != std::string::npos || m.find("vuoto") != std::string::npos) << m;
            if (m.find("predefinit") != std::string::npos) {
                EXPECT_EQ(f.file, "opzioni.txt");  // a line it cannot use: that option's default
            } else {
                EXPECT_NE(m.find("copia distribuita di " + f.file), std::string::npos) << m;
                EXPECT_EQ(cartella.leggi(relativo), originale);
                EXPECT_EQ(cartella.leggi(relativo + ".illeggibile"), *rotto);
            }
        }
    }
}

namespace {

// A copy of the program's folders with the shipped copies beside them.
void prepara_con_distribuiti(test::cartella_temporanea& cartella) {
    test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
    fs::create_directory(cartella / ".distribuiti");
    for (const char* c : {"archivi", "sistema"})
        fs::copy(cartella / c, cartella / ".distribuiti" / c, fs::copy_options::recursive);
}

// Starts the program on the folder and gives its one message: a start-up that stops, or any
// other number of messages, fails the row and gives nothing.
std::optional<std::string> unico_messaggio_all_avvio(const test::cartella_temporanea& cartella) {
    test::ui_registrata ui;
    test::fine_programma_intercettata fine;
    stop_calcolo = 0;
    try {
        avvio_programma(1024, 768, cartella.percorso());
    } catch (const std::exception& e) {
        ADD_FAILURE() << "start-up stopped: " << e.what();
        return std::nullopt;
    } catch (...) {
        ADD_FAILURE() << "start-up stopped";
        return std::nullopt;
    }
    if (ui->registro.size() != 1) {
        std::string tutti;
        for (const auto& r : ui->registro) tutti += r.testo + "\n";
        ADD_FAILURE() << "one message expected:\n" << tutti;
        return std::nullopt;
    }
    return ui->registro[0].testo;
}

}  // namespace

// A whole-number line with anything after its digits, and a row of values with one that is
// not a number, one missing or empty where a value is needed, a fraction among whole
// numbers, or a blank line put among texts: named with file and line, the shipped copy used.
TEST(ArchiviDanneggiati, NumeroGuastoInUnaRigaNominatoConFileERiga) {
    const struct {
        const char* file;
        int riga;
        std::string testo;
        bool inserita = false;  // the line put before line riga, not in its place
        std::string nominata = {};  // the fault where it shows, when not at line riga
    } casi[] = {
        {"archivi/valvolame.txt", 2, "12x"},
        {"archivi/pompe.txt", 3, "12x"},
        {"archivi/serietubi.txt", 5, "15x"},
        {"archivi/serietubi.txt", 5, "1.5e1"},
        {"archivi/serietubi.txt", 5, "12,5"},
        {"archivi/codici_diametri.txt", 2, "25,abc,35,202"},
        {"archivi/codici_diametri.txt", 2, "25,27x,35,202"},
        {"archivi/codici_diametri.txt", 2, "25,27,35"},
        {"archivi/codici_diametri.txt", 2, "25,,35,202"},
        {"archivi/codici_diametri.txt", 2, "25,27,35,202,9"},
        {"sistema/concentrate_antincendio.txt", 3, "0.34,0.40"},
        {"archivi/unitascarico3.txt", 4, "DOT,0.8x, 0.5,doccia con tappo"},
        {"archivi/unitascarico3.txt", 1, "LAV,0.5,,lavabo"},
        {"archivi/unitascarico3.txt", 30, "pompa P1"},
        // a line cut inside or after its second value (1.8 would read as 1)
        {"archivi/unitascarico3.txt", 30, "ZZ,2.5, 1"},
        {"archivi/unitascarico3.txt", 30, "ZZ,2.5, 1.8"},
        {"sistema/prospetto1.txt", 1, "6;abc;40;160;300;600;1600;"},
        {"sistema/prospetto1.txt", 4, "16.0;2l.6;27.2;35.9;41.8;53.0;68.8;"},
        {"sistema/prospetto4.txt", 5, "abc;7;5;15;9;7;;;;;;"},
        {"sistema/prospetto4.txt", 2, ";;;;;;5;5;80000;;;"},
        // a load, a diameter label left empty, values missing, a fraction of a load
        {"sistema/prospetto1.txt", 1, "6;;40;160;300;600;1600;"},
        {"sistema/prospetto1.txt", 3, "15;;25;32;40;50;65;"},
        {"sistema/prospetto1.txt", 1, "6;16;40;"},
        {"sistema/prospetto1.txt", 1, "6;16.9;40;160;300;600;1600;"},
        // a blank line put among texts one a line: named, not the line it pushed out
        {"sistema/uni806.txt", 4, "", true},
        {"sistema/parole_chiave.txt", 10, "", true},
        {"sistema/parole_chiave_spiegazioni.txt", 10, "", true},
        // a blank line put where a file may hold one (the work folder of the options, a
        // detail of a record): the fault is named where it shows, not at a blank line the
        // file is meant to have
        {"archivi/opzioni.txt", 100, "", true,
         "alla riga 121 c'è \"0.0000000000000\", oltre le 120 righe che il file deve avere: una riga "
         "vuota o in più fra quelle sposta tutte le righe che la seguono."},
        {"archivi/opzioni.txt", 5, "", true, "alla riga 121 c'è \"0.0000000000000\", oltre le 120 righe"},
        {"sistema/conc_ariacompressa.txt", 2, "", true, "alla riga 72 c'è \"5.02\", oltre le 71 righe"},
        {"archivi/detentori.txt", 201, "abc"},
        // an hour's demand outside 0..100 %
        {"archivi/domanda_acquedotto.txt", 24, "-3"},
        {"archivi/domanda_acquedotto.txt", 9, "101"},
        {"archivi/diametri2.txt", 2, "", true,
         "alla riga 14 c'è \"6\" (DN 150)\" dove il file deve avere un numero."},
        {"archivi/pompe.txt", 2, "", true, "alla riga 3 c'è \"G 1 1/2\" dove il file deve avere un numero."},
        {"archivi/fancoil.txt", 2, "", true, "alla riga 3 c'è \"DN15\" dove il file deve avere un numero."},
        // a blank line where the diameter labels stand: the message says labels, not a number
        {"sistema/prospetto4.txt", 3, "", true,
         "alla riga 3 c'è una riga vuota dove il file deve avere 11 sigle di diametro di al massimo 10 "
         "caratteri, ciascuna seguita da \";\" (ne ha 0)."},
        // a value more than the table has columns
        {"sistema/prospetto1.txt", 1, "6;16;40;160;300;600;1600;2000;"},
        {"sistema/prospetto1.txt", 2, "4;15;;;;;;;"},
        // a number outside what its record can take: a zero density or viscosity, a negative
        // heating value, a negative diameter, cost, roughness or density of a pipe
        {"archivi/fluidi.txt", 31, "0", false,
         "alla riga 31 c'è \"0\" dove il file deve avere la massa volumica in kg/mc, un numero da 0.01 a "
         "30000."},
        {"archivi/fluidi.txt", 30, "0"},
        {"archivi/fluidi.txt", 30, "-0.4127"},
        {"archivi/fluidi.txt", 30, "1e9"},
        {"archivi/fluidi.txt", 32, "-5"},
        {"archivi/tubazioni_nuovo.txt", 38, "-26", false,
         "alla riga 38 c'è \"-26\" dove il file deve avere il diametro interno in mm, un numero da 0 a "
         "10000."},
        {"archivi/tubazioni_nuovo.txt", 37, "-28"},
        {"archivi/tubazioni_nuovo.txt", 40, "-7.6"},
        {"archivi/serietubi.txt", 3, "-1.5", false,
         "alla riga 3 c'è \"-1.5\" dove il file deve avere la rugosità in micron, un numero da 0 a 10000."},
        {"archivi/serietubi.txt", 2, "-8900"},
        // a whole number outside its range, or a fraction where the field is whole: the line,
        // what it holds and the range named
        {"archivi/kantincendio.txt", 2, "-120", false,
         "alla riga 2 c'è \"-120\" dove il file deve avere il coefficiente C della classe 2, un numero "
         "intero "
         "da 30 a 200."},
        {"archivi/kantincendio.txt", 1, "12.5"},
        {"archivi/kantincendio.txt", 4, "0"},
        {"sistema/unita_pressione.txt", 3, "300", false,
         "alla riga 3 c'è \"300\" dove il file deve avere l'unità di pressione del gruppo 3 (riscaldamento), "
         "un numero intero da 1 a 5."},
        {"sistema/unita_pressione.txt", 2, "0"},
        {"sistema/unita_pressione.txt", 4, "3.9"},
        {"archivi/fluidi.txt", 5, "7", false,
         "alla riga 5 c'è \"7\" dove il file deve avere il numero della formula delle perdite, un numero "
         "intero da 1 a 6."},
        {"archivi/fluidi.txt", 12, "0"},
        // a pipe wider inside than outside
        {"archivi/tubazioni_nuovo.txt", 38, "28.5", false,
         "alla riga 38 c'è \"28.5\" dove il file deve avere il diametro interno in mm, non più del diametro "
         "esterno 28.00."},
        // a number of a component that no record of its kind can hold: a Kv law with Kv 0, an
        // opening above 100 %, a radiator's exponent or height 0, negative Kv, K, flows, outputs
        {"archivi/valvolame.txt", 7, "0", false,
         "alla riga 7 c'è \"0\" dove il file deve avere il Kv in mc/h, un numero da 0.000001 a 1000000000."},
        {"archivi/valvolame.txt", 5, "150"},
        {"archivi/radiatori.txt", 8, "0", false,
         "alla riga 8 c'è \"0\" dove il file deve avere l'esponente, un numero da 0.1 a 3."},
        {"archivi/radiatori.txt", 2, "0"},
        {"archivi/detentori.txt", 7, "-1"},
        {"archivi/discontinuita.txt", 2, "-1"},
        {"archivi/accidentalita.txt", 2, "-1"},
        {"archivi/idranti.txt", 3, "-17"},
        {"archivi/fancoil.txt", 4, "-189"},
        // a fan-coil's nominal output no unit has
        {"archivi/fancoil.txt", 3, "-5", false,
         "alla riga 3 c'è \"-5\" dove il file deve avere la potenza nominale in W, un numero da 1 a 100000."},
        {"archivi/fancoil.txt", 3, "1e9"},
        // a fitted coefficient of absurd magnitude: pumps, fans, fan-coils, diffusers, irrigators
        {"archivi/pompe.txt", 6, "1e300", false,
         "alla riga 6 c'è \"1e300\" dove il file deve avere il coefficiente 1 della prevalenza, un numero da "
         "-10000000000 a 10000000000."},
        {"archivi/pompe.txt", 9, "-2e11"},
        {"archivi/ventilatori.txt", 2, "1e300"},
        {"archivi/fancoil.txt", 8, "1e300"},
        {"archivi/fancoil.txt", 15, "-1e12"},
        {"archivi/diffusori.txt", 5, "1e300"},
        {"archivi/irrigatori.txt", 3, "-1e12"},
        // a diameter of the two diameter tables that no pipe or valve has, and a pipe code that
        // is not a whole number
        {"archivi/diametri2.txt", 17, "1e300", false,
         "alla riga 17 c'è \"1e300\" dove il file deve avere il diametro massimo in mm, un numero da 0 a "
         "10000."},
        {"archivi/diametri2.txt", 18, "-8"},
        {"archivi/codici_diametri.txt", 3, "32,36,1e300,203", false,
         "alla riga 3 c'è \"32,36,1e300,203\" dove il file deve avere il diametro massimo, un numero da 0 a "
         "10000."},
        {"archivi/codici_diametri.txt", 3, "32,-36,41,203"},
        {"archivi/codici_diametri.txt", 3, "32,36,41,203.5", false,
         "alla riga 3 c'è \"32,36,41,203.5\" dove il file deve avere il codice del tubo, un numero intero da "
         "0 a 100000."},
        {"archivi/codici_diametri.txt", 3, "32,36,41,-203"},
        // a blank line put among the hours: named as the hour it stands for
        {"archivi/domanda_acquedotto.txt", 5, "", true,
         "alla riga 5 c'è una riga vuota dove il file deve avere la domanda dell'ora 5 in %, un numero "
         "intero "
         "da 0 a 100."},
        {"archivi/acquedotto.txt", 7, "", true,
         "alla riga 7 c'è una riga vuota dove il file deve avere il numero di famiglie del dato 4"},
        {"archivi/diffusori.txt", 3, "-108"},
        // an equivalent length of a fire fitting no table has (0.81 m of a gate valve written
        // 810, a negative one)
        {"sistema/concentrate_antincendio.txt", 6,
         "0.19,0.19,0.25,0.30,0.38,0.51,0.63,810,0.95,1.10,1.50,2.00", false,
         "alla riga 6 c'è \"0.19,0.19,0.25,0.30,0.38,0.51,0.63,810,0.95,1.10,1.50,2.00\" dove il file deve "
         "avere la lunghezza equivalente in m, un numero da 0 a 100."},
        {"sistema/concentrate_antincendio.txt", 1,
         "-0.30,0.36,0.49,0.56,0.69,0.88,1.10,1.40,1.70,2.00,2.60,3.40"},
        // a negative load or inner diameter of a load-unit table, a length beyond its field (a
        // length not above 0 is "no limit", as the form saves it)
        {"sistema/prospetto5.txt", 1, "1;2;3;3;4;6;-21;55;190;460;1100;2200;", false,
         "alla riga 1 c'è \"1;2;3;3;4;6;-21;55;190;460;1100;2200;\" dove il file deve avere 12 numeri interi "
         "da 0 a 32767, ciascuno seguito da \";\" (il campo 7 è fuori dai limiti)."},
        {"sistema/prospetto5.txt", 2, ";;;;;;-5;8;15;;;;"},
        {"sistema/prospetto5.txt", 4, "9.4;9.4;9.4;13.0;13.0;-13.0;16.2;20.4;26.2;32.6;40.8;51.4;", false,
         "alla riga 4 c'è \"9.4;9.4;9.4;13.0;13.0;-13.0;16.2;20.4;26.2;32.6;40.8;51.4;\" dove il file deve "
         "avere 12 numeri da 0 a 10000 o campi vuoti, ciascuno seguito da \";\" (il campo 6 è fuori dai "
         "limiti)."},
        {"sistema/prospetto5.txt", 4, "9.4;9.4;9.4;13.0;13.0;13.0;16.2;20.4;26.2;32.6;40.8;1e300;"},
        {"sistema/prospetto5.txt", 5, "20;7;5;15;9;40000;;;;;;;"},
        // a duct fitting's type code beyond the archive (40000 would read as -25536)
        {"archivi/accidentalita.txt", 27, "40000", false,
         "alla riga 27 c'è \"40000\" dove il file deve avere il codice del tipo, un numero intero da 0 a "
         "200."},
        {"archivi/accidentalita.txt", 3, "-1"},
        // a material class no series has
        {"archivi/serietubi.txt", 36, "40000", false,
         "alla riga 36 c'è \"40000\" dove il file deve avere la classe, un numero intero da 0 a 4."},
        {"archivi/serietubi.txt", 6, "5"},
        // a fitting's diameter point beyond the range of every diameter table
        {"archivi/discontinuita.txt", 3, "10001", false,
         "alla riga 3 c'è \"10001\" dove il file deve avere il diametro in mm del punto 1, un numero da 0 "
         "a 10000."},
        {"archivi/pompe.txt", 29, "-0.32"},
        {"archivi/ventilatori.txt", 26, "-1240"},
        {"archivi/acquedotto.txt", 8, "  -312", false,
         "alla riga 8 c'è \"  -312\" dove il file deve avere il coefficiente del dato 4, un numero intero da "
         "0 "
         "a 65535."},
        {"archivi/acquedotto.txt", 1, "70000"},
        // a blank line put among names kept by their place, and in the load-unit table
        // (whose writer gives an empty slot its commas)
        {"archivi/valvole_serie.txt", 2, "", true},
        {"archivi/detentori_serie.txt", 3, "", true},
        {"archivi/unitascarico3.txt", 3, "", true},
        {"archivi/unitascarico3.txt", 25, ""},
        // a record put in among the thirty pushes the last one past the table
        {"archivi/unitascarico3.txt", 5, "LV2,0.5, 0.3,lavabo doppio", true,
         "alla riga 31 c'è \",0.0, 0.0,\", oltre le 30 righe"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.file) + " " + c.testo);
        test::cartella_temporanea cartella;
        prepara_con_distribuiti(cartella);
        const std::string originale = cartella.leggi(c.file);
        auto righe = dividi(originale);
        if (c.inserita)
            righe.insert(righe.begin() + (c.riga - 1), c.testo);
        else
            righe[static_cast<std::size_t>(c.riga - 1)] = c.testo;
        const std::string rotto = unisci(righe);
        cartella.scrivi(c.file, rotto);
        // each row reports on its own
        const auto messaggio = unico_messaggio_all_avvio(cartella);
        if (!messaggio) continue;
        const std::string& m = *messaggio;
        EXPECT_NE(m.find((cartella / c.file).string()), std::string::npos) << m;
        const std::string nominata =
            !c.nominata.empty() ? c.nominata
                                : "alla riga " + std::to_string(c.riga) + " c'è " +
                                      (c.testo.empty() ? "una riga vuota" : "\"" + c.testo + "\"") + " dove";
        EXPECT_NE(m.find(": " + nominata), std::string::npos) << m;
        EXPECT_EQ(cartella.leggi(c.file), originale);
        EXPECT_EQ(cartella.leggi(std::string(c.file) + ".illeggibile"), rotto);
    }
}

// A named pipe without its inner diameter is a record still to be completed: start-up keeps
// the file as it is and says, with file and line, that sizing does not use the pipe.
TEST(ArchiviDanneggiati, TuboSenzaDiametroInternoDettoAllAvvioEConservato) {
    test::cartella_temporanea cartella;
    prepara_con_distribuiti(cartella);
    const char* file = "archivi/tubazioni_nuovo.txt";
    auto righe = dividi(cartella.leggi(file));
    righe[37] = "0";  // pipe 8, Cu 28x1
    const std::string da_completare = unisci(righe);
    cartella.scrivi(file, da_completare);
    const auto messaggio = unico_messaggio_all_avvio(cartella);
    ASSERT_TRUE(messaggio);
    EXPECT_EQ(*messaggio,
              "Il file " + (cartella / file).string() +
                  ":\ntubo 8 \"Cu 28x1\" (riga 36) non usato nel dimensionamento: diametro interno 0");
    EXPECT_EQ(cartella.leggi(file), da_completare);
    EXPECT_FALSE(fs::exists(cartella / (std::string(file) + ".illeggibile")));
}

// Archives cut short, emptied or missing that the readers took as they were: named with the
// file and the line where it ends, the user's file set aside, the shipped copy read.
TEST(ArchiviDanneggiati, TagliatiSvuotatiOMancantiRipresiDallaCopiaDistribuita) {
    const auto prime_righe = [](const std::string& t, std::size_t n) {
        auto righe = dividi(t);
        righe.resize(n);
        return unisci(righe);
    };
    const auto tabella_scarichi_distribuita = [] {
        return num_unita_scarico == 18 && codici_unita_scarico[13] == "WC" &&
               unita_scarico[13].valore1 == 2.0 && unita_scarico[18].codice == "P10";
    };
    const struct {
        const char* file;
        std::function<std::optional<std::string>(const std::string&)> danneggia;  // nothing: deleted
        std::string nominato;
        std::function<bool()> letta_la_copia;
    } casi[] = {
        {"archivi/valvole_serie.txt", [](const std::string&) { return std::string(); }, "è vuoto",
         [] {
             return num_serie_valvole == 12 &&
                    serie_valvole[1].str() == "Valvole termostatizzabili per radiatori";
         }},
        {"archivi/detentori_serie.txt", [](const std::string&) { return std::string("\n \n"); }, "è vuoto",
         [] { return num_serie_detentori == 5; }},
        {"archivi/acquedotto.txt", [&](const std::string& t) { return prime_righe(t, 100); },
         "Finisce alla riga 100", [] { return tabella_acquedotto.coefficiente[100] == 88; }},
        {"archivi/acquedotto.txt", [](const std::string&) { return std::nullopt; }, "non esiste",
         [] {
             return tabella_acquedotto.coefficiente[1] == 1000 && tabella_acquedotto.coefficiente[100] == 88;
         }},
        {"archivi/domanda_acquedotto.txt", [](const std::string&) { return std::nullopt; }, "non esiste",
         [] { return domanda_oraria[1] == 30 && domanda_oraria[24] == 38; }},
        {"sistema/progetti.txt", [&](const std::string& t) { return prime_righe(t, 91); },
         "manca la pagina &97 delle note, che la copia distribuita ha (il file finisce alla riga 91)",
         [] { return fine_pagine_progetti[137] == 187; }},
        {"sistema/progetti.txt", [&](const std::string& t) { return prime_righe(t, 180); },
         "la pagina &137 delle note finisce alla riga 180 con 3 righe, dove la copia distribuita ne ha 10",
         [] { return fine_pagine_progetti[137] == 187; }},
        {"sistema/progetti.txt", [](const std::string&) { return std::nullopt; }, "non esiste",
         [] { return fine_pagine_progetti[137] == 187; }},
        // the load-unit table cut to 12 of its 30 lines, or inside a description: the WCs
        // and floor gullies after them are not taken as missing appliances
        {"archivi/unitascarico3.txt", [&](const std::string& t) { return prime_righe(t, 12); },
         "è incompleto! Finisce alla riga 12", tabella_scarichi_distribuita},
        {"archivi/unitascarico3.txt", [](const std::string& t) { return t.substr(0, t.find("ino a 12 kg")); },
         "è incompleto! Finisce alla riga 12", tabella_scarichi_distribuita},
        {"sistema/unita_pressione.txt", [](const std::string&) { return std::nullopt; }, "non esiste",
         [] {
             const std::uint8_t distribuite[] = {1, 3, 2, 3, 3, 5, 3};
             for (int g = 1; g <= numero_gruppi_unita; ++g)
                 if (unita_gruppi[g] != distribuite[g - 1]) return false;
             return true;
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.nominato);
        test::cartella_temporanea cartella;
        prepara_con_distribuiti(cartella);
        const std::string originale = cartella.leggi(c.file);
        const auto rotto = c.danneggia(originale);
        if (rotto)
            cartella.scrivi(c.file, *rotto);
        else
            fs::remove(cartella / c.file);
        tabella_acquedotto = {};
        domanda_oraria = {};
        fine_pagine_progetti.riempi(0);
        unita_gruppi.riempi(0);
        unita_scarico.riempi(tunita_scarico{});
        num_unita_scarico = 0;
        const auto messaggio = unico_messaggio_all_avvio(cartella);
        if (!messaggio) continue;
        std::string m = *messaggio;
        std::replace(m.begin(), m.end(), '\n', ' ');  // past 80 columns the end goes on a line of its own
        EXPECT_NE(m.find((cartella / c.file).string()), std::string::npos) << m;
        EXPECT_NE(m.find(c.nominato), std::string::npos) << m;
        EXPECT_NE(m.find("copia distribuita di " + fs::path(c.file).filename().string()), std::string::npos)
            << m;
        EXPECT_EQ(cartella.leggi(c.file), originale);
        if (rotto) {
            EXPECT_EQ(cartella.leggi(std::string(c.file) + ".illeggibile"), *rotto);
        }
        EXPECT_TRUE(c.letta_la_copia());
    }
}

namespace {

class TabellaScarichiTagliata : public test::calcolo_esempi {};

}  // namespace

// Drainage of a building whose six upper appliances are WCs of 1.5 discharge units, each named
// "!WC": a pipe carrying a WC is DN 90 at least (79 mm inside) whatever its units, which only
// the load-unit table tells. Started with that table cut short, the program names it, takes
// the shipped copy and sizes the building as with the whole table.
TEST_F(TabellaScarichiTagliata, NominataEIWcDimensionatiConLaCopiaDistribuita) {
    std::string progetto = esempio("fognature_2.rete");
    for (const char* x : {"-300", "300"})
        for (const char* y : {"100", "400", "700"}) {
            const std::string us = std::string("testo=") + x + "," + std::to_string(std::stoi(y) + 5) + ",";
            progetto = test::sostituisci(progetto, us + "US=4.9", us + "US=1.5");
            progetto =
                con_testo_in(progetto, std::string(x) + "," + std::to_string(std::stoi(y) + 10) + ",!WC");
        }
    const auto dimensiona = [&](const std::function<std::string(const std::string&)>& tabella) {
        test::cartella_temporanea programma;
        prepara_con_distribuiti(programma);
        programma.scrivi("archivi/unitascarico3.txt", tabella(programma.leggi("archivi/unitascarico3.txt")));
        ui_->svuota();
        avvio_programma(1024, 768, programma.percorso());
        std::string messaggi;
        for (const auto& m : ui_->registro) messaggi += m.testo + "\n";
        auto righe = calcola(progetto);
        // the project file's time is the one line that differs from run to run
        std::erase_if(righe, [](const std::string& r) { return r.find("data e dimensione file=") == 0; });
        int scarichi_wc = 0;
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            if (std::abs(nodi[rami[b].nodo_iniz].x) != 300 && std::abs(nodi[rami[b].nodo_fin].x) != 300)
                continue;
            ++scarichi_wc;
            EXPECT_GE(tubi[rami[b].tubazione].diametro_interno, 79) << "ramo " << b;
        }
        EXPECT_EQ(scarichi_wc, 6);
        return std::pair{messaggi, righe};
    };
    const auto [nessuno, intera] = dimensiona([](const std::string& t) { return t; });
    EXPECT_EQ(nessuno, "");
    for (const auto& taglia : std::vector<std::function<std::string(const std::string&)>>{
             [](const std::string& t) {
                 auto righe = dividi(t);
                 righe.resize(12);
                 return unisci(righe);
             },
             [](const std::string& t) { return t.substr(0, t.find("ino a 12 kg")); }}) {
        const auto [messaggio, tagliata] = dimensiona(taglia);
        EXPECT_NE(messaggio.find("unitascarico3.txt è incompleto! Finisce alla riga 12"), std::string::npos)
            << messaggio;
        EXPECT_NE(messaggio.find("copia distribuita di unitascarico3.txt"), std::string::npos) << messaggio;
        EXPECT_EQ(test::prima_differenza(tagliata, intera), "");
    }
}

// Blank lines an editor leaves at the end of the note pages belong to no page: every page
// ends where it ends without them, and nothing is said.
TEST(ArchiviDanneggiati, RigheBiancheInFondoAlleNoteNonAllunganoLUltimaPagina) {
    const auto pagine_dopo_avvio = [](const std::string& in_fondo) {
        test::cartella_temporanea cartella;
        prepara_con_distribuiti(cartella);
        cartella.scrivi("sistema/progetti.txt", cartella.leggi("sistema/progetti.txt") + in_fondo);
        test::ui_registrata ui;
        test::fine_programma_intercettata fine;
        stop_calcolo = 0;
        fine_pagine_progetti.riempi(0);
        avvio_programma(1024, 768, cartella.percorso());
        EXPECT_TRUE(ui->registro.empty()) << ui->registro.front().testo;
        return std::make_pair(inizio_pagine_progetti, fine_pagine_progetti);
    };
    const auto senza = pagine_dopo_avvio("");
    for (const std::string in_fondo : {"\n", "\n  \n\t\n"}) {
        SCOPED_TRACE(std::to_string(in_fondo.size()) + " caratteri in fondo");
        const auto con = pagine_dopo_avvio(in_fondo);
        for (int n = 1; n <= 300; ++n) {
            EXPECT_EQ(con.first[n], senza.first[n]) << n;
            EXPECT_EQ(con.second[n], senza.second[n]) << n;
        }
    }
}

// A required archive deleted, or a folder in its place: put back from the shipped copy, said
// once naming the file; without a shipped copy the start-up stops as before.
TEST(ArchiviDanneggiati, ArchivioMancanteRipresoDallaCopiaDistribuita) {
    for (const bool cartella_al_posto : {false, true}) {
        SCOPED_TRACE(cartella_al_posto ? "cartella al posto del file" : "file cancellato");
        test::cartella_temporanea cartella;
        prepara_con_distribuiti(cartella);
        const std::string originale = cartella.leggi("archivi/fluidi.txt");
        fs::remove(cartella / "archivi" / "fluidi.txt");
        if (cartella_al_posto) fs::create_directory(cartella / "archivi" / "fluidi.txt");
        test::ui_registrata ui;
        test::fine_programma_intercettata fine;
        stop_calcolo = 0;
        num_fluidi = 0;
        ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
        ASSERT_EQ(ui->registro.size(), 1u);
        EXPECT_EQ(ui->registro[0].tipo, "avvertimento");
        const std::string& m = ui->registro[0].testo;
        EXPECT_NE(m.find((cartella / "archivi" / "fluidi.txt").string() + " non esiste"), std::string::npos)
            << m;
        EXPECT_NE(m.find("Il programma parte con la copia distribuita di fluidi.txt"), std::string::npos)
            << m;
        EXPECT_EQ(cartella.leggi("archivi/fluidi.txt"), originale);
        EXPECT_GT(num_fluidi, 0);
        EXPECT_EQ(fs::is_directory(cartella / "archivi" / "fluidi.txt.illeggibile"), cartella_al_posto);
    }
}

// A sizing table deleted: put back from the shipped copy like any data file, said once, and
// every table after it read; without the shipped copy the start-up says the file is missing
// and goes on with the tables from it on empty.
TEST(ArchiviDanneggiati, ProspettoMancanteRipresoDallaCopiaDistribuita) {
    for (const bool con_copia : {true, false}) {
        SCOPED_TRACE(con_copia ? "con copia distribuita" : "senza copia distribuita");
        test::cartella_temporanea cartella;
        prepara_con_distribuiti(cartella);
        const std::string originale = cartella.leggi("sistema/prospetto3.txt");
        fs::remove(cartella / "sistema" / "prospetto3.txt");
        if (!con_copia) fs::remove(cartella / ".distribuiti" / "sistema" / "prospetto3.txt");
        test::ui_registrata ui;
        test::fine_programma_intercettata fine;
        stop_calcolo = 0;
        prospetti_uni806 = {};
        ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
        ASSERT_EQ(ui->registro.size(), 1u);
        const std::string& m = ui->registro[0].testo;
        const std::string manca =
            "il file:" + (cartella / "sistema" / "prospetto3.txt").string() + " non esiste!";
        EXPECT_EQ(m.find(manca), 0u) << m;
        EXPECT_GT(prospetti_uni806[2].carico_max[1], 0);
        if (con_copia) {
            EXPECT_EQ(ui->registro[0].tipo, "avvertimento");
            EXPECT_NE(m.find("Il programma parte con la copia distribuita di prospetto3.txt"),
                      std::string::npos)
                << m;
            EXPECT_EQ(cartella.leggi("sistema/prospetto3.txt"), originale);
            for (int n = 3; n <= 8; ++n) EXPECT_GT(prospetti_uni806[n].carico_max[1], 0) << n;
        } else {
            EXPECT_EQ(m, manca);
            for (int n = 3; n <= 8; ++n) EXPECT_EQ(prospetti_uni806[n].carico_max[1], 0) << n;
        }
    }
}

// The shipped copy damaged too: no promise that the program starts; one message names both
// faults, the user's file stays as it was.
TEST(ArchiviDanneggiati, CopiaDistribuitaDanneggiataAncheLeiUnSoloMessaggio) {
    test::cartella_temporanea cartella;
    prepara_con_distribuiti(cartella);
    auto righe = dividi(cartella.leggi("archivi/fluidi.txt"));
    righe[29] = "abc";
    const std::string rotto = unisci(righe);
    cartella.scrivi("archivi/fluidi.txt", rotto);
    cartella.scrivi(".distribuiti/archivi/fluidi.txt", rotto);
    test::ui_registrata ui;
    test::fine_programma_intercettata fine;
    stop_calcolo = 0;
    std::string errore;
    try {
        avvio_programma(1024, 768, cartella.percorso());
    } catch (const errore_file& e) {
        errore = e.what();
    }
    EXPECT_TRUE(ui->messaggi("avvertimento").empty()) << ui->messaggi("avvertimento").front();
    EXPECT_NE(errore.find((cartella / "archivi" / "fluidi.txt").string()), std::string::npos) << errore;
    EXPECT_NE(errore.find((cartella / ".distribuiti" / "archivi" / "fluidi.txt").string()), std::string::npos)
        << errore;
    EXPECT_NE(errore.find("alla riga 30"), std::string::npos) << errore;
    EXPECT_EQ(errore.find("Il programma parte"), std::string::npos) << errore;
    EXPECT_EQ(cartella.leggi("archivi/fluidi.txt"), rotto);
    EXPECT_FALSE(fs::exists(cartella / "archivi" / "fluidi.txt.illeggibile"));
}

// A control byte in an archive or system file (NULs of a write cut short, an end-of-file
// mark, a stray escape) is damage, on a line read or not: named with the file and the line,
// the user's file set aside and the shipped copy used.
TEST(ArchiviDanneggiati, CarattereDiControlloNominatoConFileERiga) {
    const struct {
        const char* file;
        int riga;  // the line damaged; 0: NULs appended after the last line
        std::string testo;
        int codice;
    } casi[] = {
        {"sistema/uni806.txt", 0, std::string(3, '\0'), 0},
        {"archivi/pompe.txt", 1, std::string("pompa\0", 6), 0},
        {"archivi/fluidi.txt", 3, "\x1A", 26},  // an end-of-file mark before the end
        {"sistema/parole_chiave.txt", 5, "GOM\x07", 7},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        test::cartella_temporanea cartella;
        prepara_con_distribuiti(cartella);
        const std::string originale = cartella.leggi(c.file);
        auto righe = dividi(originale);
        std::string rotto;
        if (c.riga == 0) {
            rotto = originale + c.testo;
        } else {
            righe[static_cast<std::size_t>(c.riga - 1)] = c.testo;
            rotto = unisci(righe);
        }
        const std::size_t riga = c.riga == 0 ? righe.size() + 1 : static_cast<std::size_t>(c.riga);
        cartella.scrivi(c.file, rotto);
        test::ui_registrata ui;
        test::fine_programma_intercettata fine;
        stop_calcolo = 0;
        ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
        ASSERT_EQ(ui->registro.size(), 1u);
        EXPECT_EQ(ui->registro[0].tipo, "avvertimento");
        const std::string& m = ui->registro[0].testo;
        EXPECT_NE(m.find((cartella / c.file).string() + " non si legge: alla riga " + std::to_string(riga) +
                         " c'è un carattere di controllo (codice " + std::to_string(c.codice) + ")"),
                  std::string::npos)
            << m;
        EXPECT_NE(
            m.find("Il programma parte con la copia distribuita di " + fs::path(c.file).filename().string()),
            std::string::npos)
            << m;
        EXPECT_EQ(cartella.leggi(c.file), originale);
        EXPECT_EQ(cartella.leggi(std::string(c.file) + ".illeggibile"), rotto);
        if (c.riga == 0 && fs::path(c.file).filename() == "uni806.txt") {
            EXPECT_EQ(nomi_serie_uni806[8].str(), righe[7]);  // the shipped copy read
        }
    }
}
