// The user files of the archives folder (option notes, user fittings) and the listing of the
// fire-fighting equivalent lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "calc/file_utente.h"
#include "components/discontinuita.h"
#include "input/valori_comandi.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// The file is read in binary mode, so its bytes and line endings reach the test unchanged.
std::string fixture(const char* nome) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / nome, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Fixture that points the archives folder at a temporary folder and seeds two fittings: record 1
// with only a fixed K of 1.5, and record 2 with K 0.4 and two D,K pairs. The tests use these to
// show a name that already exists and a record that is overwritten.
class FileUtente : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        progetto_pulito::SetUp();
        // cartella_archivi is global, so its value is saved here and put back in TearDown.
        cartella_salvata = cartella_archivi;
        cartella_archivi = cartella.percorso();
        num_righe_tabulato = 0;
        // riempi blanks every record first, so no fitting is left over from an earlier test.
        discontinuita.riempi(tdiscontinuita{});
        num_discontinuita = 2;
        discontinuita[1].nome = "Gomito 90°";
        discontinuita[1].k = 1.5;
        discontinuita[2].nome = "Curva";
        discontinuita[2].k = 0.4;
        // The D,K pairs are indexed from 1.
        discontinuita[2].diametri[1] = 16.1;
        discontinuita[2].valori[1] = 0.5;
        discontinuita[2].diametri[2] = 27.3;
        discontinuita[2].valori[2] = 0.4;
    }
    void TearDown() override {
        cartella_archivi = cartella_salvata;
        num_righe_tabulato = 0;
        discontinuita.riempi(tdiscontinuita{});
        num_discontinuita = 0;
        progetto_pulito::TearDown();
    }
    // The listing lines run from 1 to num_righe_tabulato and are returned as plain strings.
    static std::vector<std::string> tabulato() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_tabulato; ++i) r.push_back(righe_tabulato[i].str());
        return r;
    }
    test::cartella_temporanea cartella;
    std::filesystem::path cartella_salvata;
    test::ui_registrata ui;
};

}  // namespace

// The heading comes first, then each line of the file in order. A blank line stays an empty
// string, and a long line is kept whole.
TEST_F(FileUtente, OpzioniUtenteRigaPerRiga) {
    cartella.scrivi("opzioni_utente.txt", fixture("utente_opzioni.txt"));
    stampa_opzioni_utente();
    EXPECT_EQ(tabulato(),
              (std::vector<std::string>{
                  "Note del progettista",
                  "serie di progetto: rame EN 1057, perdita ammessa 150 Pa/m",
                  "Riga lunga: 01234567890123456789012345678901234567890123456789012345678901234567",
                  "",
                  "ultima",
              }));
}

// The temporary folder is empty, so each reader must throw errore_file. The message must say "non
// esiste" and name one of the two files, and neither the listing nor the archive may change.
TEST_F(FileUtente, FileMancanteInterrompeConIlSuoNome) {
    for (void (*operazione)() : {stampa_opzioni_utente, leggi_concentrate_utente}) {
        try {
            operazione();
            ADD_FAILURE() << "nessun errore";
        } catch (const errore_file& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("non esiste"), std::string::npos) << m;
            EXPECT_TRUE(m.find("opzioni_utente.txt") != std::string::npos ||
                        m.find("concentr_utente.txt") != std::string::npos)
                << m;
        }
    }
    EXPECT_EQ(num_righe_tabulato, 0);
    EXPECT_EQ(num_discontinuita, 2);
}

// The fits are checked against the least-squares solution worked out in exact fractions:
// (16.1, 2.1) (27.3, 1.5) (53.1, 1.0): K = 2.431584 - 0.0279249 D;
// (15, 2.2) (25, 1.6) (50, 1.1) (100, 0.8) (150, 0.75): K = 2.471187 - 0.0320714 D
// + 0.000139424 D^2.
TEST_F(FileUtente, ConcentrateUtenteNellArchivio) {
    cartella.scrivi("concentr_utente.txt", fixture("utente_concentrate.txt"));
    leggi_concentrate_utente();
    // The third column is the fitted value at each diameter. For example, at D=16.1 the fit gives
    // 2.431584 - 0.0279249 × 16.1 = 1.9820. "Filtro a Y" fits all five pairs but keeps only four,
    // and a red line says so for D=150.
    EXPECT_EQ(tabulato(), (std::vector<std::string>{
                              "discontinuita=Gomito 90°",
                              "Gomito 90°  esiste già!",
                              "discontinuita=Curva larga",
                              "RECORD=  2",
                              "valore k=        0.8",
                              "discontinuita=Valvola utente",
                              "RECORD=  3",
                              "DIAM    VALORE   valore int",
                              "   16.1000      2.1000      1.9820",
                              "   27.3000      1.5000      1.6692",
                              "   53.1000      1.0000      0.9488",
                              "k1=    2.4316",
                              "k2=   -0.0279",
                              "k3=    0.0000",
                              "discontinuita=Filtro a Y",
                              "RECORD=  4",
                              "DIAM    VALORE   valore int",
                              "   15.0000      2.2000      2.0215",
                              "   25.0000      1.6000      1.7565",
                              "   50.0000      1.1000      1.2162",
                              "  100.0000      0.8000      0.6583",
                              "  150.0000      0.7500      0.7975",
                              "k1=    2.4712",
                              "k2=   -0.0321",
                              "k3=    0.0001",
                              "@coppia D=150.0 non memorizzata: l'archivio tiene 4 coppie D,K",
                              "discontinuita=Riduzione",
                              "RECORD=  5",
                              "valore k=        0.6",
                          }));

    // The count is the two seeded records plus records 3, 4 and 5, because record 2 is reused for
    // "Curva larga".
    ASSERT_EQ(num_discontinuita, 5);
    EXPECT_EQ(discontinuita[1].nome, "Gomito 90°");  // the name that exists is not stored twice
    EXPECT_EQ(discontinuita[1].k, 1.5);
    // one pair: K of the pair (the diameter used to become K), and the old points are gone
    EXPECT_EQ(discontinuita[2].nome, "Curva larga");
    EXPECT_DOUBLE_EQ(discontinuita[2].k, 0.8);
    // With one pair, K is the same at every diameter: 0.8 both at the pair's 16.1 and at 80.
    EXPECT_DOUBLE_EQ(k_disc_archivio(2, 16.1), 0.8);
    EXPECT_DOUBLE_EQ(k_disc_archivio(2, 80), 0.8);
    // pairs: the fitted constant as fixed K, the user's values at the user's diameters
    EXPECT_NEAR(discontinuita[3].k, 2.4315840154, 1e-9);
    EXPECT_DOUBLE_EQ(k_disc_archivio(3, 27.3), 1.5);
    // At D=40.2 the value comes from the user's points, not from the fit: 1.5 + (40.2 - 27.3) /
    // (53.1 - 27.3) × (1.0 - 1.5) = 1.25. The fit would give about 1.31.
    EXPECT_NEAR(k_disc_archivio(3, 40.2), 1.25, 1e-12);
    EXPECT_NEAR(discontinuita[4].k, 2.4711865989, 1e-9);
    // D=100 is the fourth and last diameter stored, so its user value of 0.8 comes back exactly.
    EXPECT_DOUBLE_EQ(k_disc_archivio(4, 100), 0.8);
    EXPECT_EQ(discontinuita[4].diametri[4], 100);
    EXPECT_EQ(discontinuita[5].nome, "Riduzione");
    EXPECT_DOUBLE_EQ(k_disc_archivio(5, 50), 0.6);

    // the archive file holds them for the next start
    discontinuita.riempi(tdiscontinuita{});
    num_discontinuita = 0;
    leggi_discontinuita();
    ASSERT_EQ(num_discontinuita, 5);
    EXPECT_EQ(discontinuita[3].nome, "Valvola utente");
    EXPECT_DOUBLE_EQ(k_disc_archivio(3, 53.1), 1.0);
    EXPECT_DOUBLE_EQ(k_disc_archivio(5, 50), 0.6);
}

TEST_F(FileUtente, ConcentrateUtenteRifiutateConIlMotivo) {
    cartella.scrivi("concentr_utente.txt",
                    "R=9\nOltre\n1.0\n"
                    "R=-1\nNegativo\n1.0\n"
                    "NUOVO\nLettere\n1.0, x\n"
                    "NUOVO\nCoppia nulla\n20, 0\n"
                    "NUOVO\nVuota\n\n"
                    "NUOVO\nNegativa\n-0.5\n"
                    "R=1\nSenza valori\n");
    // A bad record is listed with its reason in red; it does not raise an exception.
    EXPECT_NO_THROW(leggi_concentrate_utente());
    EXPECT_EQ(tabulato(), (std::vector<std::string>{
                              "discontinuita=Oltre",
                              "@RECORD=  9 fuori dall'archivio (1..3): discontinuità non memorizzata",
                              "discontinuita=Negativo",
                              "@RECORD= -1 fuori dall'archivio (1..3): discontinuità non memorizzata",
                              "discontinuita=Lettere",
                              "RECORD=  3",
                              "@valore non numerico=x: discontinuità non memorizzata",
                              "discontinuita=Coppia nulla",
                              "RECORD=  3",
                              "@nessuna coppia D,K con valori sopra 0: discontinuità non memorizzata",
                              "discontinuita=Vuota",
                              "RECORD=  3",
                              "@nessun valore k: discontinuità non memorizzata",
                              "discontinuita=Negativa",
                              "RECORD=  3",
                              "@valore k negativo: discontinuità non memorizzata",
                              "@discontinuità incompleta alla riga 19: servono il record, il nome e i valori",
                          }));
    EXPECT_EQ(num_discontinuita, 2);
    EXPECT_EQ(discontinuita[1].nome, "Gomito 90°");
    EXPECT_EQ(cartella.numero_voci(), 1u);  // no archive written
}

// Values past the tenth would be dropped from the fit: a file with such a line is not read,
// and nothing of it is used, the fittings before that line included.
TEST_F(FileUtente, ConcentrateUtenteConPiuDiDieciValoriNonLette) {
    const std::string sei_coppie = "15,2.2;25,1.6;50,1.1;100,0.8;150,0.75;200,0.7";
    cartella.scrivi("concentr_utente.txt", "NUOVO\nPrima\n0.5\nNUOVO\nSei coppie\n" + sei_coppie +
                                               "\nNUOVO\nUltima\n0.7\n");
    try {
        leggi_concentrate_utente();
        ADD_FAILURE() << "letto";
    } catch (const errore_file& e) {
        EXPECT_EQ(std::string(e.what()), "Il file " + (cartella / "concentr_utente.txt").string() +
                                             " non si legge: alla riga 6 c'è \"" + sei_coppie +
                                             "\" dove il file deve avere al più 10 valori: un k, o fino a "
                                             "cinque coppie D,K.");
    }
    // The whole file is refused, so "Prima", though valid, is neither listed nor stored.
    EXPECT_EQ(num_righe_tabulato, 0);
    EXPECT_EQ(num_discontinuita, 2);
    EXPECT_EQ(cartella.numero_voci(), 1u);  // no archive written
}

// Ten values with a separator after the last, and blank lines at the end, are a whole file.
TEST_F(FileUtente, ConcentrateUtenteDieciValoriERigheVuoteInFondo) {
    // Five pairs make exactly ten values. The trailing ";" and the blank or whitespace-only lines
    // at the end are accepted.
    cartella.scrivi("concentr_utente.txt",
                    "NUOVO\nFiltro\n15,2.2;25,1.6;50,1.1;100,0.8;150,0.75;\n\n \t\n\n");
    leggi_concentrate_utente();
    ASSERT_EQ(num_discontinuita, 3);
    EXPECT_EQ(discontinuita[3].nome, "Filtro");
    EXPECT_NEAR(discontinuita[3].k, 2.4711865989, 1e-9);  // the five pairs' fit, as above
    const std::vector<std::string> righe = tabulato();
    // Each red line starts with "@". Only one is expected here, for the fifth pair beyond the
    // record's four.
    EXPECT_EQ(
        std::count_if(righe.begin(), righe.end(), [](const std::string& r) { return r.rfind("@", 0) == 0; }),
        1);  // the fifth pair past the record's four
}

// With the archive full, the first record is refused and reading stops. The later "R=200" record
// is never listed, and record 200 stays empty.
TEST_F(FileUtente, ArchivioPienoFermaLaLettura) {
    num_discontinuita = max_discontinuita;
    cartella.scrivi("concentr_utente.txt", "NUOVO\nNuova\n1\nR=200\nUltima\n2\n");
    leggi_concentrate_utente();
    EXPECT_EQ(tabulato(), (std::vector<std::string>{
                              "discontinuita=Nuova",
                              "@archivio discontinuità pieno (200 record): discontinuità non memorizzata",
                          }));
    EXPECT_EQ(num_discontinuita, max_discontinuita);
    EXPECT_TRUE(discontinuita[200].nome.vuoto());
}

// The shipped tables: the columns are DN 20..250 (rows 1..12 of codici_diametri.txt), the
// rows the seven fire fittings of concentrate_antincendio.txt.
TEST_F(FileUtente, LunghezzeEquivalentiAntincendio) {
    // The two readers overwrite these shared tables, so the tables are saved here and put back at
    // the end.
    const auto salva_codici = codici_diametri;
    const auto salva_leq = leq_conc_antincendio;
    const auto salva_nomi = nomi_conc_antincendio;
    leggi_codici_diametri(test::cartella_eseguibile() / "archivi" / "codici_diametri.txt");
    leggi_concentrate_antincendio(test::cartella_eseguibile() / "sistema" / "concentrate_antincendio.txt");
    stampa_lunghezze_equivalenti_antincendio();
    const std::vector<std::string> righe = tabulato();
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[0], std::string(72, '-'));
    EXPECT_EQ(righe[1], "Lunghezze equivalenti perdite concentrate");
    // There are twelve DN columns, from 20 to 250.
    EXPECT_EQ(righe[2], "DN                     20   25   32   40   50   65   80  100  125  150  200  250");
    EXPECT_EQ(righe[3], "Curva 90° saldata     0.3  0.4  0.5  0.6  0.7  0.9  1.1  1.4  1.7  2.0  2.6  3.4");
    EXPECT_EQ(righe[9], "Valvola di ritegno    1.2  1.2  1.6  1.9  2.4  3.2  3.9  5.1  6.1  7.2  9.4 12.0");
    EXPECT_EQ(righe[10], std::string(72, '-'));
    codici_diametri = salva_codici;
    leq_conc_antincendio = salva_leq;
    nomi_conc_antincendio = salva_nomi;
}
