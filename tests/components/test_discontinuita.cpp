// Fitting values by network kind and diameter, the fitting names, the files of the water
// archive and of the gas, LPG and compressed-air tables, and the archive listing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ambiente_discontinuita.h"
#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/tipi_rete.h"
#include "components/tubazioni.h"
#include "input/valori_comandi.h"
#include "support/ambiente_test.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class Discontinuita : public test::AmbienteDiscontinuita {
protected:
    // The fire tables of the program's data: EN 12845 lengths on the steel inner diameters.
    static void carica_tabelle_antincendio() {
        // The diameter-code archive is read before the fire table, because the fire tests look up
        // the EN 12845 lengths at the steel inner diameters that this archive supplies.
        leggi_codici_diametri(test::cartella_eseguibile() / "archivi" / "codici_diametri.txt");
        leggi_concentrate_antincendio(test::cartella_eseguibile() / "sistema" /
                                      "concentrate_antincendio.txt");
    }
    // Gas and LPG tables with value f + c / 10 (LPG: + 100) and compressed air 10 f + c.
    static void riempi_tabelle_fisse() {
        // Codes 1..5 and diameter classes 1..4 are filled with distinct values, so a result shows
        // which cell was read: code 3, class 2 gives 3.2 for gas and 103.2 for LPG.
        for (int f = 1; f <= 5; ++f)
            for (int c = 1; c <= 4; ++c) {
                k_concentrate_gas[f][c] = f + c / 10.0;
                k_concentrate_gpl[f][c] = 100 + f + c / 10.0;
            }
        // Eight compressed-air codes by seven classes, each value 10 f + c: code 2 in class 6
        // gives 26, and in class 7 it gives 27.
        for (int f = 1; f <= 8; ++f) {
            nomi_conc_ariacompressa[f] = "aria " + std::to_string(f);
            for (int c = 1; c <= 7; ++c) k_conc_ariacompressa[f][c] = 10 * f + c;
        }
    }
    // Each string is followed by a newline, so the text is laid out the way the table readers
    // expect; an empty vector gives an empty string.
    static std::string righe(const std::vector<std::string>& v) {
        std::string s;
        for (const auto& r : v) s += r + "\n";
        return s;
    }
    test::fine_programma_intercettata fine;
};

// --- Water archive ------------------------------------------------------------------

TEST_F(Discontinuita, ArchivioInterpolaSulDiametroEPrendeIlPuntoValidoAiMargini) {
    // Record 1 has points (40, 0.8), (100, 0.5), then d3 = 0. Record 2 has no points, so its K of
    // 1.7 applies at every D. Record 4's two points meet at 0 when D is 40. Record 5 repeats the
    // diameter 50 twice.
    metti_record(1, "due punti", 9.9, {40, 100, 0, 250}, {0.8, 0.5, 7.0, 9.0});
    metti_record(2, "senza punti", 1.7);
    metti_record(3, "quattro punti", 9.9, {20, 40, 80, 160}, {2.0, 1.6, 1.0, 0.6});
    metti_record(4, "valore interpolato nullo", 3.3, {20, 60}, {1.0, -1.0});
    metti_record(5, "punti coincidenti", 9.9, {50, 50, 100}, {0.8, 0.6, 0.4});
    // The cases walk through the interpolation. Code 1 at 70 gives 0.8 + (0.5 − 0.8)·30/60 = 0.65.
    // Code 3 at 120 gives 1.0 − 0.4·40/80 = 0.8. Code 5 at 75 gives 0.6 − 0.2·25/50 = 0.5, which
    // means the second of the two coincident points is the one that counts.
    struct caso {
        int codice;
        double D;
        double atteso;
    } casi[] = {
        {1, 25, 0.8},  // raised to the first point
        {1, 40, 0.8},
        {1, 70, 0.65},
        {1, 100, 0.5},
        {1, 150, 0.5},  // above the last valid point (d3 = 0 ends
                        // the table; d4 is never read)
        {2, 10, 1.7},
        {2, 500, 1.7},
        {3, 120, 0.8},
        {3, 160, 0.6},
        {3, 1000, 0.6},
        {4, 40, 1.0},  // an interpolated 0 falls back to the last positive value
        {5, 50, 0.6},  // a zero-width interval never divides by zero
        {5, 75, 0.5},
        {0, 80, 0.0},  // slot 0 is empty
    };
    for (const auto& c : casi)
        EXPECT_NEAR(k_disc_archivio(c.codice, c.D), c.atteso, 1e-12) << c.codice << " " << c.D;
    // Valid codes run from 0 to 200. Code 0 gives 0, while codes above 200 and negative codes
    // throw instead of reading outside the archive.
    EXPECT_THROW(k_disc_archivio(201, 50), errore_intervallo);
    EXPECT_THROW(k_disc_archivio(-1, 50), errore_intervallo);
}

// Every network kind listed here takes the archive value, whatever table that kind might otherwise
// have: 1.0 and 0.6 at 20 and 60 mm give 0.8 at 40 mm.
TEST_F(Discontinuita, LeAltreRetiConTubiUsanoLArchivio) {
    metti_record(3, "tre", 0, {20, 60}, {1.0, 0.6});
    for (int tipo : {2, 4, 5, 7, 12, 20, 88}) {
        dati_generali.tipo_rete = static_cast<std::uint8_t>(tipo);
        // The middle argument of k_disc is the branch; here it only matters for fire networks,
        // where the branch's series sets the factor.
        EXPECT_NEAR(k_disc(3, 1, 40), 0.8, 1e-12) << tipo;
    }
}

// --- Fire fighting ------------------------------------------------------------------

TEST_F(Discontinuita, AntincendioInterpolaLeLunghezzeDellaNormaEBloccaAgliEstremi) {
    carica_tabelle_antincendio();
    // EN 12845 equivalent lengths of a 90° screwed elbow: DN 50 1.5 m, DN 65 1.9 m,
    // DN 20 0.76 m, DN 250 7.4 m, at the steel inner diameters 53, 69, 22 and 260 mm.
    EXPECT_NEAR(k_disc_antincendio(2, 53), 1.5, 1e-12);
    // 61 mm lies halfway between 53 mm (1.5 m) and 69 mm (1.9 m), which gives 1.7 m.
    EXPECT_NEAR(k_disc_antincendio(2, 61), 1.7, 1e-12);
    // Diameters below the smallest inner diameter (22 mm) and above the largest (260 mm) are
    // clamped to the end lengths, never extrapolated.
    EXPECT_NEAR(k_disc_antincendio(2, 10), 0.76, 1e-12);
    EXPECT_NEAR(k_disc_antincendio(2, 400), 7.4, 1e-12);
    EXPECT_NEAR(k_disc_antincendio(6, 105), 0.81, 1e-12);  // gate valve DN 100
    // Code 8 lies beyond the fire table and code 0 is empty; both give 0 instead of an error.
    EXPECT_EQ(k_disc_antincendio(8, 53), 0);
    EXPECT_EQ(k_disc_antincendio(0, 53), 0);
}

// The factor is that of the Hazen-Williams class of the branch's series record: the class
// the series listing shows, steel for a series without one.
TEST_F(Discontinuita, AntincendioMoltiplicaPerIlFattoreDellaClasseDellaSerie) {
    carica_tabelle_antincendio();
    imposta_rete_antincendio();
    // The test changes the series classes, so it saves the series here and restores them before
    // the branch-0 checks.
    const auto serie_salvate = serie_tubi;
    struct caso {
        int serie;
        std::int16_t classe;
        double fattore;
    } casi[] = {{1, 3, 1.33},   {5, 3, 1.33},  {6, 2, 1.0},   {20, 4, 1.51}, {37, 1, 0.713},
                {43, 1, 0.713}, {44, 4, 1.51}, {46, 4, 1.51}, {49, 0, 1.0},  {0, 0, 1.0}};
    for (const auto& c : casi) {
        serie_tubi[c.serie].classe = c.classe;
        // The series is assigned to branch 7, which is the branch whose factor k_disc(2, 7, 53)
        // applies.
        serie[7] = c.serie;
        EXPECT_DOUBLE_EQ(fattore_serie_antincendio(7), c.fattore) << c.serie;
        EXPECT_NEAR(k_disc(2, 7, 53), 1.5 * c.fattore, 1e-12) << c.serie;
    }
    serie_tubi = serie_salvate;
    // Branch 0 has no series, so both its factor and its K are 0. Code 9 is beyond the fire table
    // and also gives 0.
    EXPECT_EQ(fattore_serie_antincendio(0), 0);
    EXPECT_EQ(k_disc(2, 0, 53), 0);
    EXPECT_EQ(k_disc(9, 7, 53), 0);
}

// --- Gas and compressed air ---------------------------------------------------------

TEST_F(Discontinuita, GasPerClasseDiDiametroETabellaDelFluido) {
    riempi_tabelle_fisse();
    struct caso {
        double D;
        int classe;
    } classi[] = {{10, 1},     {22.5, 1}, {22.50004, 2}, {22.6, 2}, {57.5, 2},
                  {57.50001, 3}, {57.6, 3}, {80, 3},       {80.1, 4}, {500, 4}};
    // The class bounds are strict "greater than" tests at 22.5, 57.5 and 80 mm, with no tolerance:
    // 22.50004 already falls in class 2.
    for (const auto& c : classi) EXPECT_EQ(classe_diametro_gas(c.D), c.classe) << c.D;

    imposta_rete_gas_bassa();
    // All these fluids read the gas table: code 3 at 22.6 mm (class 2) gives 3.2.
    for (int fluido : {11, 14, 10, 12, 1}) {
        dati_generali.fluido = static_cast<std::int16_t>(fluido);
        EXPECT_DOUBLE_EQ(k_disc(3, 1, 22.6), 3.2) << fluido;
    }
    // Fluid 13 switches to the LPG table, so the same fitting gives 103.2 and code 5 at 80 mm
    // (class 3) gives 105.3.
    dati_generali.fluido = 13;
    EXPECT_DOUBLE_EQ(k_disc(3, 1, 22.6), 103.2);
    EXPECT_DOUBLE_EQ(k_disc(5, 1, 80), 105.3);
    // The gas tables have five codes, so code 6, and code 0 as well, give 0.
    EXPECT_EQ(k_disc(6, 1, 80), 0);
    EXPECT_EQ(k_disc(0, 1, 80), 0);
    // The medium-pressure gas network keeps fluid 13 and so uses LPG too: code 1 at 100 mm, in
    // class 4, gives 101.4.
    imposta_rete_gas_media();
    EXPECT_DOUBLE_EQ(k_disc(1, 1, 100), 101.4);
}

TEST_F(Discontinuita, AriaCompressaPerClasseDiDiametroAlPostoDellArchivio) {
    riempi_tabelle_fisse();
    // Archive record 2 has K 5.0, so a result of 26 rather than 5 proves that the compressed-air
    // table replaces the archive.
    metti_record(2, "acqua", 5.0);
    struct caso {
        double D;
        int classe;
    } classi[] = {{10, 1}, {25, 1},  {25.1, 2}, {40, 2},  {50, 3},
                  {80, 4}, {100, 5}, {125, 6},  {125.00004, 7}, {126, 7}, {300, 7}};
    for (const auto& c : classi) EXPECT_EQ(classe_diametro_ariacompressa(c.D), c.classe) << c.D;
    // Kind 99 is the compressed-air network, read through its own table.
    dati_generali.tipo_rete = 99;
    EXPECT_DOUBLE_EQ(k_disc(2, 1, 125), 26);
    EXPECT_DOUBLE_EQ(k_disc(2, 1, 126), 27);
    // The table has eight codes, so code 9 gives 0.
    EXPECT_EQ(k_disc(9, 1, 126), 0);
}

// --- Names --------------------------------------------------------------------------

// One name per code and kind, the commands' and the listings' alike: the listings give the
// archive's names after a blank where the kind has no table of its own, and a code beyond a
// kind's table by its archive name, as the commands echo it.
TEST_F(Discontinuita, NomiSecondoIlTipoDiRete) {
    riempi_tabelle_fisse();
    for (int i = 1; i <= 9; ++i) metti_record(i, "archivio " + std::to_string(i), 1);
    for (int i = 1; i <= 7; ++i) nomi_conc_antincendio[i] = "fuoco " + std::to_string(i);
    // A blank fire name is kept blank rather than replaced by the archive's name.
    nomi_conc_antincendio[8] = "";
    struct caso {
        int tipo;
        int codice;
        std::string nome;
        std::string nel_tabulato;
    } casi[] = {
        {4, 0, "", ""},
        {4, 2, "archivio 2", " archivio 2"},
        {1, 2, "Curva 90°", "Curva 90°"},
        {1, 4, "Croce", "Croce"},
        {1, 5, "Rubinetto", "Rubinetto"},
        {1, 6, "archivio 6", "archivio 6"},
        {1, 9, "archivio 9", "archivio 9"},
        {8, 3, "fuoco 3", "fuoco 3"},
        {8, 8, "", ""},
        {8, 9, "disc antinc fuori campo!", "disc antinc fuori campo!"},
        {99, 2, "aria 2", "aria 2"},
        {99, 8, "aria 8", "aria 8"},
        {99, 9, "archivio 9", "archivio 9"},
    };
    for (const auto& c : casi) {
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo);
        EXPECT_EQ(nome_disc_rete(c.codice), c.nome) << c.tipo << " " << c.codice;
        EXPECT_EQ(nome_disc_ramo(c.codice), c.nel_tabulato) << c.tipo << " " << c.codice;
    }
    // The archive name in listing form is prefixed with one blank, whatever the network kind.
    EXPECT_EQ(nome_disc_archivio(3), " archivio 3");
    EXPECT_EQ(nome_disc_gas(1), "Gomito");
    EXPECT_EQ(nome_disc_gas(3), "TEE");
    // Gas names exist only for codes 1 to 5; code 0 and code 6 give an empty name.
    EXPECT_EQ(nome_disc_gas(0), "");
    EXPECT_EQ(nome_disc_gas(6), "");
}

// --- Files --------------------------------------------------------------------------

TEST_F(Discontinuita, ArchivioScrittoERilettoUgualeNellaCartellaArchivi) {
    // The name is cut to 30 characters when written, with ° counting as one character, which gives
    // "…di oltr".
    metti_record(1, "Gomito 90° con un nome di oltre trenta caratteri", 1.5, {16.1, 27.3, 53.1, 105.3},
                 {2.1, 1.5, 1.0, 0.7});
    metti_record(2, "Saracinesca", 0.24);
    metti_record(3, "", 123.4, {10, 2000}, {0.05, 0.005});
    scrivi_discontinuita();
    const std::string scritto = cartella.leggi("discontinuita.txt");
    // Each record starts with its name line and then its K written with three decimals.
    EXPECT_EQ(scritto.substr(0, scritto.find('\n', scritto.find('\n') + 1) + 1),
              "Gomito 90° con un nome di oltr\n1.500\n");
    const auto prima = discontinuita;
    svuota_archivio();
    // A stale name is planted beyond the three records, so the check shows that reading clears
    // slots that the file does not fill.
    discontinuita[5].nome = "resto di prima";
    leggi_discontinuita();
    // Record 3 has an empty name and still counts, so there are 3 records.
    EXPECT_EQ(num_discontinuita, 3);
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(discontinuita[i].nome, prima[i].nome) << i;
        EXPECT_EQ(discontinuita[i].k, prima[i].k) << i;
        EXPECT_EQ(discontinuita[i].diametri, prima[i].diametri) << i;
        EXPECT_EQ(discontinuita[i].valori, prima[i].valori) << i;
    }
    // Writing, reading and writing again produce the same bytes, so one round trip loses nothing.
    scrivi_discontinuita();
    EXPECT_EQ(cartella.leggi("discontinuita.txt"), scritto);
}

TEST_F(Discontinuita, ArchivioDelProgrammaRilettoERiscrittoIdentico) {
    const fs::path originale = test::cartella_eseguibile() / "archivi" / "discontinuita.txt";
    // The shipped archive of 37 records is read, its copy deleted and the archive rewritten, and
    // the result must match the shipped file byte for byte.
    fs::copy_file(originale, cartella / "discontinuita.txt");
    leggi_discontinuita();
    EXPECT_EQ(num_discontinuita, 37);
    fs::remove(cartella / "discontinuita.txt");
    scrivi_discontinuita();
    std::ifstream f(originale, std::ios::binary);
    std::string atteso((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(cartella.leggi("discontinuita.txt"), atteso);
}

TEST_F(Discontinuita, OltreDuecentoRecordErroreDiIntervalloConIPrimiTenuti) {
    std::string testo;
    // Each record takes ten lines: the name, K, then d1 v1 through d4 v4. Record 201 exceeds the
    // 200 slots.
    for (int i = 1; i <= 201; ++i) testo += "rec " + std::to_string(i) + "\n1\n0\n0\n0\n0\n0\n0\n0\n0\n";
    cartella.scrivi("discontinuita.txt", testo);
    // The error comes after the first 200 records are stored, and it leaves the archive file
    // closed.
    EXPECT_THROW(leggi_discontinuita(), errore_intervallo);
    EXPECT_EQ(num_discontinuita, 200);
    EXPECT_EQ(discontinuita[200].nome, "rec 200");
    EXPECT_FALSE(file_testo_archivi.aperto());
}

TEST_F(Discontinuita, TabelleGasEGplLette) {
    std::vector<std::string> valori;
    for (int f = 1; f <= 5; ++f)
        for (int c = 1; c <= 4; ++c) valori.push_back(std::to_string(f) + "." + std::to_string(c));
    // valori[19] is code 5, class 4, and only its first 10 characters are read, which gives 5.4.
    valori[19] = "5.40000000009";  // only the first 10 characters count
    cartella.scrivi("gas.txt", righe(valori));
    // The second argument selects the table: 1 fills gas and 2 fills LPG.
    leggi_concentrate_gas(cartella / "gas.txt", 1);
    // Blanks around a number are accepted.
    valori[0] = " 7.5 ";
    cartella.scrivi("gpl.txt", righe(valori));
    leggi_concentrate_gas(cartella / "gpl.txt", 2);
    EXPECT_DOUBLE_EQ(k_concentrate_gas[1][1], 1.1);
    EXPECT_DOUBLE_EQ(k_concentrate_gas[3][2], 3.2);
    EXPECT_DOUBLE_EQ(k_concentrate_gas[5][4], 5.4);
    EXPECT_DOUBLE_EQ(k_concentrate_gpl[1][1], 7.5);
    EXPECT_DOUBLE_EQ(k_concentrate_gpl[2][3], 2.3);
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(Discontinuita, TabellaGasGuastaOCortaUnErroreCheLasciaLaTabella) {
    // A sentinel value shows that a failed read leaves the whole table as it was.
    k_concentrate_gas[1][1] = 42;
    std::vector<std::string> valori(20, "1.0");
    valori[6] = "1,5";  // the decimal point is "."
    cartella.scrivi("gas.txt", righe(valori));
    try {
        leggi_concentrate_gas(cartella / "gas.txt", 1);
        ADD_FAILURE() << "read";
    } catch (const errore_riga_archivio& e) {
        EXPECT_NE(std::string(e.what()).find((cartella / "gas.txt").string() + " non si legge: alla riga 7"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(k_concentrate_gas[1][1], 42);

    // Nineteen lines are one short of the 20 needed, so the read fails as an incomplete file.
    cartella.scrivi("corto.txt", righe(std::vector<std::string>(19, "1.0")));
    EXPECT_THROW(leggi_concentrate_gas(cartella / "corto.txt", 1), errore_file_incompleto);
    EXPECT_EQ(k_concentrate_gas[1][1], 42);
    // These read errors are only thrown: nothing is shown to the user and the calculation stop is
    // not set.
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(stop_calcolo, 0);
}

TEST_F(Discontinuita, TabellaAriaCompressaLetta) {
    std::vector<std::string> linee;
    for (int f = 1; f <= 8; ++f) linee.push_back("Nome lungo numero " + std::to_string(f));
    // The layout is eight names, then seven class diameters, then 56 values code by code, 71 lines
    // in all.
    for (int c = 1; c <= 7; ++c) linee.push_back(std::to_string(c * 20));
    for (int f = 1; f <= 8; ++f)
        for (int c = 1; c <= 7; ++c) linee.push_back(std::to_string(10 * f + c) + ".5");
    cartella.scrivi("aria.txt", righe(linee));
    leggi_conc_ariacompressa(cartella / "aria.txt");
    EXPECT_EQ(nomi_conc_ariacompressa[1], "Nome lungo");  // names are read as 10 characters
    EXPECT_DOUBLE_EQ(diametri_conc_ariacompressa[7], 140);
    EXPECT_DOUBLE_EQ(k_conc_ariacompressa[1][1], 11.5);
    EXPECT_DOUBLE_EQ(k_conc_ariacompressa[8][7], 87.5);
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(Discontinuita, TabellaAriaCompressaInutilizzabileSegnalataSenzaFermareIlProgramma) {
    k_conc_ariacompressa[1][1] = 42;
    nomi_conc_ariacompressa[1] = "prima";
    // missing
    EXPECT_NO_THROW(leggi_conc_ariacompressa(cartella / "manca.txt"));
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"ERRORE FATALE! Il file :" + (cartella / "manca.txt").string() +
                                       " non esiste!"});
    EXPECT_EQ(stop_calcolo, 1);
    // short
    cartella.scrivi("corto.txt", righe(std::vector<std::string>(70, "1")));
    EXPECT_THROW(leggi_conc_ariacompressa(cartella / "corto.txt"), errore_file_incompleto);
    // damaged: a name where a diameter goes
    std::vector<std::string> linee(71, "2.5");
    linee[8] = "Gomito";
    cartella.scrivi("guasto.txt", righe(linee));
    try {
        leggi_conc_ariacompressa(cartella / "guasto.txt");
        ADD_FAILURE() << "read";
    } catch (const errore_riga_archivio& e) {
        EXPECT_NE(
            std::string(e.what()).find((cartella / "guasto.txt").string() + " non si legge: alla riga 9"),
            std::string::npos)
            << e.what();
    }
    // The short and damaged files add no message beyond the one for the missing file, and they
    // leave the table, the names and the file state untouched.
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_EQ(k_conc_ariacompressa[1][1], 42);
    EXPECT_EQ(nomi_conc_ariacompressa[1], "prima");
    EXPECT_FALSE(file_testo_archivi.aperto());
}

// The three fixed tables of the program read back as they are written (two decimals).
TEST_F(Discontinuita, TabelleFisseDelProgrammaRiletteSenzaPerdite) {
    // The whole file is read as bytes, so line endings are compared exactly.
    auto testo_file = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    // Two decimals and a newline is the value format of the shipped tables.
    auto due_decimali = [](double x) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f\n", x);
        return std::string(b);
    };
    const fs::path sistema = test::cartella_eseguibile() / "sistema";
    leggi_concentrate_gas(sistema / "concentrate_gas.txt", 1);
    leggi_concentrate_gas(sistema / "concentrate_gpl.txt", 2);
    leggi_conc_ariacompressa(sistema / "conc_ariacompressa.txt");
    EXPECT_TRUE(ui->registro.empty());
    std::string gas, gpl, aria;
    for (int f = 1; f <= 5; ++f)
        for (int c = 1; c <= 4; ++c) {
            gas += due_decimali(k_concentrate_gas[f][c]);
            gpl += due_decimali(k_concentrate_gpl[f][c]);
        }
    // The text is rebuilt in file order: names, diameters as integers, then the values.
    for (int f = 1; f <= 8; ++f) aria += nomi_conc_ariacompressa[f].str() + "\n";
    for (int c = 1; c <= 7; ++c)
        aria += std::to_string(static_cast<int>(diametri_conc_ariacompressa[c])) + "\n";
    for (int f = 1; f <= 8; ++f)
        for (int c = 1; c <= 7; ++c) aria += due_decimali(k_conc_ariacompressa[f][c]);
    EXPECT_EQ(gas, testo_file(sistema / "concentrate_gas.txt"));
    EXPECT_EQ(gpl, testo_file(sistema / "concentrate_gpl.txt"));
    EXPECT_EQ(aria, testo_file(sistema / "conc_ariacompressa.txt"));
}

// --- The program's data -------------------------------------------------------------

TEST_F(Discontinuita, DatiDelProgrammaAiCodiciCheComandiETraduzioneGasAttendono) {
    fs::copy_file(test::cartella_eseguibile() / "archivi" / "discontinuita.txt",
                  cartella / "discontinuita.txt");
    leggi_discontinuita();
    // the records that the options 36..52 of the program give to the fitting commands
    const auto opzioni_prima = opzioni;
    const auto codici_prima = codici_disc_parole;
    leggi_opzioni(test::cartella_eseguibile() / "archivi" / "opzioni.txt");
    const char* nomi[17] = {"Gomito 90°",
                            "Attraversamento collettore",
                            "Curva normale 90° r/d=2-4",
                            "Curva 45°",
                            "T passaggio diritto",
                            "T derivazione",
                            "T doppia derivazione",
                            "Attraversamento radiatore",
                            "Separatore aria/fanghi",
                            "Attraversamento caldaia",
                            "Restringimento di sezione",
                            "Allargamento di sezione",
                            "Saracinesca",
                            "Valvola a sfera",
                            "Valvola di ritegno a clapet",
                            "Valvola a sede diritta",
                            "Valvola di ritegno a molla"};
    // codici_disc_parole[k] is the archive code that option 35 + k gives to the k-th fitting
    // command.
    for (int k = 1; k <= 17; ++k) EXPECT_EQ(discontinuita[codici_disc_parole[k]].nome, nomi[k - 1]) << 35 + k;
    EXPECT_EQ(discontinuita[28].nome, "Saracinesca");  // the fixed code of the gate valve command
    opzioni = opzioni_prima;
    codici_disc_parole = codici_prima;
    // rfind(prefix, 0) == 0 checks that the name starts with the prefix. These codes are the ones
    // the gas translation turns into gas fittings.
    EXPECT_EQ(discontinuita[22].nome.str().rfind("Gomito", 0), 0u);     // elbow for the gas reading
    EXPECT_EQ(discontinuita[30].nome.str().rfind("T ", 0), 0u);         // tee for the gas reading
    EXPECT_EQ(discontinuita[9].nome.str().rfind("Croce", 0), 0u);       // cross
    EXPECT_EQ(discontinuita[11].nome.str().rfind("Curva 90", 0), 0u);   // bend
    EXPECT_EQ(discontinuita[26].nome.str().rfind("Rubinetto", 0), 0u);  // tap
    // K of screwed fittings of 1" (27.3 mm) and 2" (53.1 mm) in the handbook table
    EXPECT_NEAR(k_disc_archivio(7, 27.3), 1.5, 1e-12);    // 90° regular elbow
    EXPECT_NEAR(k_disc_archivio(28, 27.3), 0.24, 1e-12);  // gate valve
    EXPECT_NEAR(k_disc_archivio(21, 53.1), 7.0, 1e-12);   // globe valve
    EXPECT_NEAR(k_disc_archivio(13, 53.1), 1.4, 1e-12);   // tee, flow through the branch
    EXPECT_NEAR(k_disc_archivio(31, 80), 0.5, 1e-12);     // sharp entrance
    // Every record of the shipped archive has a name and a positive K at each sampled diameter.
    for (int i = 1; i <= num_discontinuita; ++i) {
        EXPECT_FALSE(discontinuita[i].nome.vuoto()) << i;
        for (double D : {10.0, 20.0, 40.0, 80.0, 200.0}) EXPECT_GT(k_disc_archivio(i, D), 0) << i << " " << D;
    }
}

// --- Listing ------------------------------------------------------------------------

TEST_F(Discontinuita, ElencoConcentrate) {
    metti_record(1, "Gomito 90°", 1.5, {16.1, 27.3}, {2.1, 1.5});
    metti_record(2, "Saracinesca", 0.24);
    mostra_archivio_concentrate();
    // The rows show K and the values with one decimal (0.24 becomes 0.2) and the diameters as
    // integers (16.1 becomes 16); unused points show as 0 0.0.
    const std::vector<std::string> attese = {
        "%ARCHIVIO PERDITE CONCENTRATE numero:  2",
        "%prog  DESCRIZIONE                     K     d1  v1  d2  v2  d3  v3  d4  v4",
        "%" + std::string(60, ' '),
        "    1  Gomito 90°                      1.5  16 2.1  27 1.5   0 0.0   0 0.0",
        "    2  Saracinesca                     0.2   0 0.0   0 0.0   0 0.0   0 0.0",
    };
    auto scritte = righe_tabulato_scritte();
    ASSERT_EQ(scritte.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        // the column line keeps its trailing blanks
        std::string s = scritte[i];
        // Only the column line is trimmed before comparing; the other lines must match with all
        // their blanks.
        if (i == 1) s = s.substr(0, s.find_last_not_of(' ') + 1);
        EXPECT_EQ(s, attese[i]) << i;
    }
    EXPECT_EQ(tipo_elenco_archivio, 6);
    EXPECT_EQ(titolo_tabulato, "ARCHIVIO PERDITE CONCENTRATE numero:  2");
    // the cells start where the rows put them
    const std::uint16_t colonne[] = {1, 7, 37, 43, 47, 51, 55, 59, 63, 67, 71, 75};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(colonne_tabella[i], colonne[i - 1]) << i;
    // The listing makes exactly one user interaction, the display of the listing.
    EXPECT_EQ(ui->registro, (std::vector<test::interazione>{{"tabulato", ""}}));
}

}  // namespace
