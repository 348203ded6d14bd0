// The record editors of the archives: bounds and messages of each field, the limits, the
// set-up run again after a message box, the records read back equal by the start-up
// readers, and the faults of records inherited from the last one shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "components/detentori.h"
#include "components/discontinuita.h"
#include "components/equazioni_curve.h"
#include "components/erogatori.h"
#include "components/parametri_scelta.h"
#include "components/radiatori.h"
#include "components/stato_componenti.h"
#include "components/valvole.h"
#include "editors/editore_detentore.h"
#include "editors/editore_discontinuita.h"
#include "editors/editore_fluido.h"
#include "editors/editore_radiatore.h"
#include "editors/editore_valvola.h"
#include "support/finestre_registrate.h"

using namespace idraven;

namespace {

// Derives from test::StatoComponenti, whose SetUp and TearDown wrap this class's own. The s_
// members are default member initializers, so they copy the global archives and counts when the
// fixture is built, before SetUp runs. TearDown writes them back, so a test can fill or empty any
// archive without leaking into the next test.
class EditoriArchivi : public test::StatoComponenti {
protected:
    // Records every message box an editor shows. ui->messaggi(kind) returns the texts of one kind
    // ("errore" or "informazione"), and ui->svuota() clears them between rounds of a test.
    test::ui_registrata ui;
    decltype(archivio_radiatori) s_radiatori = archivio_radiatori;
    std::int32_t s_num_radiatori = num_radiatori;
    tradiatore s_radiatore = radiatore_corrente;
    decltype(detentori) s_detentori = detentori;
    std::int16_t s_num_detentori = num_detentori;
    decltype(valvolame) s_valvole = valvolame;
    std::int16_t s_num_valvole = num_valvole;
    decltype(discontinuita) s_disc = discontinuita;
    std::int32_t s_num_disc = num_discontinuita;
    decltype(irrigatori) s_irrigatori = irrigatori;
    std::int16_t s_num_irrigatori = num_irrigatori;

    // The base SetUp runs first, then every archive count is set to 0. A new record therefore
    // always gets code 1, which the expected messages ("codice:  1") rely on. errore_input is
    // cleared because a refused value leaves it at 1.
    void SetUp() override {
        StatoComponenti::SetUp();
        num_fluidi = 0;
        num_radiatori = 0;
        num_detentori = 0;
        num_valvole = 0;
        num_discontinuita = 0;
        num_irrigatori = 0;
        errore_input = 0;
    }
    // procedura_grafico is reset to nullptr so no test starts with one left by another. The base
    // TearDown runs last, mirroring SetUp.
    void TearDown() override {
        archivio_radiatori = s_radiatori;
        num_radiatori = s_num_radiatori;
        radiatore_corrente = s_radiatore;
        detentori = s_detentori;
        num_detentori = s_num_detentori;
        valvolame = s_valvole;
        num_valvole = s_num_valvole;
        discontinuita = s_disc;
        num_discontinuita = s_num_disc;
        irrigatori = s_irrigatori;
        num_irrigatori = s_num_irrigatori;
        procedura_grafico = nullptr;
        errore_input = 0;
        StatoComponenti::TearDown();
    }
};

}  // namespace

// --- Fluids -------------------------------------------------------------------------------

TEST_F(EditoriArchivi, FluidoLimitiViscositaERilettura) {
    // Each case pairs a typed viscosity with whether the editor accepts it. Both bounds, 0.01 and
    // 1000, are accepted; 1000.1, just over the top, is refused.
    struct caso {
        const char* viscosita;
        bool accettato;
    };
    for (const caso& c : {caso{"0.01", true}, caso{"1000", true}, caso{"1000.1", false}}) {
        // The count is reset each round, so an accepted value is always stored as code 1. That
        // lets the check below expect a count of exactly 1 or 0.
        num_fluidi = 0;
        ui->svuota();
        modo_fluido = 1;
        teditore_fluido e;
        e.iniziarc();
        // The description is longer than 30 characters, so the read-back checks that it is cut to
        // 30.
        e.edit[1] = "acqua glicolata 30% a 20 C e molto altro ancora";
        e.edit[2] = c.viscosita;
        e.edit[3] = "1040";
        // processo_dati validates the fields, shows one message box, and sets chiudi only when it
        // stores the record.
        e.processo_dati();
        EXPECT_EQ(e.chiudi, c.accettato);  // a refused value keeps the form open
        EXPECT_EQ(num_fluidi, c.accettato ? 1 : 0) << c.viscosita;
        if (c.accettato)
            EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"scrittura fluido codice:  1"});
        else
            EXPECT_EQ(ui->messaggi("errore"),
                      std::vector<std::string>{"viscosita cinematica [cst]: valore 1000.1 fuori dai limiti! "
                                               "valori ammessi da 0.01 a 1000"});
    }
    // The file now holds a single record. The second accepted round ran with the count back at 0,
    // so it wrote code 1 again, replacing the first round's 0.01. The viscosity read back is
    // therefore 1000.
    leggi_fluidi(cartella / "fluidi.txt");
    ASSERT_EQ(num_fluidi, 1);
    EXPECT_EQ(fluidi[1].nome, "acqua glicolata 30% a 20 C e m");  // cut to 30
    EXPECT_DOUBLE_EQ(fluidi[1].viscosita, 1000);
    EXPECT_DOUBLE_EQ(fluidi[1].densita, 1040);
    EXPECT_EQ(fluidi[1].formula, 1);
}

TEST_F(EditoriArchivi, FluidoNuovoNonEreditaPciEModificaTieneFormula) {
    // Two fluids are placed by hand. The form below shows the second value in edit[2] as viscosity
    // and the fourth in edit[4] as pci, which confirms the order of the initializers.
    num_fluidi = 2;
    fluidi[1] = tfluido{"acqua", 1.0, 998, 0, 1, 1, 1};
    fluidi[2] = tfluido{"metano", 14.3, 0.72, 50000, 2, 2, 2};
    // the gas shown last
    modo_fluido = 2;
    codice_fluido = 2;
    teditore_fluido m;
    m.iniziarc();
    EXPECT_EQ(m.edit[2], "14.300");
    EXPECT_EQ(m.edit[4], "50000.000");
    // formula_scelta is one less than the stored formula: a record with formula 2 shows 1.
    EXPECT_EQ(m.formula_scelta, 1);
    m.edit[3] = "0.75";
    // Only the density is retyped. The store must keep the record's formula 2 and pci 50000 rather
    // than reset them.
    m.processo_dati();
    EXPECT_EQ(fluidi[2].formula, 2);
    EXPECT_DOUBLE_EQ(fluidi[2].pci, 50000);
    EXPECT_DOUBLE_EQ(fluidi[2].densita, 0.75);

    modo_fluido = 1;
    teditore_fluido a;
    // New mode sets codice_fluido to the next free code, num_fluidi + 1 = 3.
    a.iniziarc();
    EXPECT_EQ(codice_fluido, 3);
    a.edit[1] = "acqua 60 C";
    a.edit[2] = "0.475";
    a.edit[3] = "983.2";
    a.processo_dati();
    ASSERT_EQ(num_fluidi, 3);
    // The fluid is created right after the gas was shown, yet it takes neither the gas's pci of
    // 50000 nor its formula 2.
    EXPECT_EQ(fluidi[3].pci, 0);  // not a fuel
    EXPECT_EQ(fluidi[3].formula, 1);
    EXPECT_EQ(fluidi[3].codice, 3);
}

TEST_F(EditoriArchivi, FluidoArchivioPienoEDescrizioneVuota) {
    // With the archive already at max_fluidi, the store is refused before anything is written. The
    // fluids file is never created in the temporary folder.
    num_fluidi = max_fluidi;
    modo_fluido = 1;
    teditore_fluido e;
    e.iniziarc();
    e.edit[1] = "nuovo";
    e.edit[2] = "1";
    e.edit[3] = "1000";
    e.processo_dati();
    EXPECT_EQ(num_fluidi, max_fluidi);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"Impossibile archiviare,raggiunto il numero massimo di fluidi"});
    EXPECT_FALSE(std::filesystem::exists(cartella / "fluidi.txt"));

    ui->svuota();
    // A fresh form with nothing typed, still in new mode. The empty description is refused and the
    // form stays open.
    teditore_fluido v;
    v.iniziarc();
    v.processo_dati();
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{"campo descrizione vuoto!"});
    EXPECT_FALSE(v.chiudi);
}

// --- Radiators ----------------------------------------------------------------------------

namespace {

// Fills a radiator form with valid values. edit[10] is a connection text longer than the archive
// keeps, and it reads back cut to its first 5 characters. materiale_scelto 1 is stored as material
// 2.
void riempi_radiatore(teditore_radiatore& e) {
    e.edit[1] = "alluminio 600/80";
    e.edit[2] = "120.5";
    e.edit[3] = "1.33";
    e.edit[4] = "680";  // height
    e.edit[8] = "600";  // centre distance
    e.edit[7] = "80";   // depth
    e.edit[9] = "78";   // width
    e.edit[10] = "1\" e molto";
    e.materiale_scelto = 1;
}

}  // namespace

TEST_F(EditoriArchivi, RadiatoreMisureAiLoroPostiERilettura) {
    modo_radiatore = 1;
    teditore_radiatore e;
    e.iniziarc();
    // A new form shows 1.3 as the default exponent; riempi_radiatore then overwrites it with 1.33.
    EXPECT_EQ(e.edit[3], "1.3");
    riempi_radiatore(e);
    // edit[6] is the water content, which riempi_radiatore leaves empty.
    e.edit[6] = "0.35";
    e.processa_rad();
    EXPECT_TRUE(e.chiudi);
    ASSERT_EQ(num_radiatori, 1);
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"archiviazione radiatore codice:  1"});

    // The slot is cleared so the values checked below can only come from the file.
    archivio_radiatori[1] = tradiatore{};
    leggi_radiatori(cartella / "radiatori.txt");
    ASSERT_EQ(num_radiatori, 1);
    const tradiatore& r = archivio_radiatori[1];
    EXPECT_EQ(r.nome, "alluminio 600/80");
    EXPECT_EQ(r.altezza, 680);
    EXPECT_EQ(r.interasse, 600);
    EXPECT_EQ(r.profondita, 80);
    EXPECT_EQ(r.larghezza, 78);
    EXPECT_EQ(r.attacco, "1\" e ");
    EXPECT_DOUBLE_EQ(r.e50, 120.5);
    EXPECT_DOUBLE_EQ(r.acqua, 0.35);
    EXPECT_DOUBLE_EQ(r.peso, 0);  // a new radiator does not take another's weight
    EXPECT_EQ(r.materiale, 2);

    // reopened and accepted unchanged: each dimension stays in its own field
    modo_radiatore = 2;
    codice_radiatore = 1;
    teditore_radiatore m;
    // Modify mode fills the form from record 1, with integers right-aligned to 7 characters: 78
    // becomes five spaces and "78".
    m.iniziarc();
    EXPECT_EQ(m.edit[9], "     78");
    EXPECT_EQ(m.edit[7], "     80");
    // The form is accepted unchanged. Width and depth must come back from boxes 9 and 7
    // respectively. The count stays 1 because modify replaces code 1.
    m.processa_rad();
    EXPECT_EQ(archivio_radiatori[1].larghezza, 78);
    EXPECT_EQ(archivio_radiatori[1].profondita, 80);
    EXPECT_EQ(num_radiatori, 1);
}

// Each case changes one box of an otherwise valid form. Both exact bounds are accepted (10000 for
// emission, 3 for the exponent), while 10001, 3.5 and 0 are refused. The height must be a whole
// number.
TEST_F(EditoriArchivi, RadiatoreLimitiDeiCampi) {
    struct caso {
        int box;
        const char* testo;
        const char* errore;  // nullptr: accepted
    };
    const caso casi[] = {
        {2, "10000", nullptr},
        {2, "10001", "Emissione nominale [W]: valore 10001 fuori dai limiti! valori ammessi da 0.1 a 10000"},
        {3, "3", nullptr},
        {3, "3.5", "Esponente: valore 3.5 fuori dai limiti! valori ammessi da 0.1 a 3"},
        {3, "0", "Esponente: valore 0 fuori dai limiti! valori ammessi da 0.1 a 3"},
        {4, "12.5", "altezza [mm]: valore 12.5 non è un numero intero! numeri interi da 1 a 10000"},
        {6, "1000.1",
         "contenuto acqua [litri]: valore 1000.1 fuori dai limiti! valori ammessi da 0.001 a 1000"},
    };
    for (const caso& c : casi) {
        // Reset so an accepted case stores as code 1 and a refused case can be shown to leave the
        // count at 0.
        num_radiatori = 0;
        ui->svuota();
        modo_radiatore = 1;
        teditore_radiatore e;
        e.iniziarc();
        riempi_radiatore(e);
        e.edit[c.box] = c.testo;
        e.processa_rad();
        if (c.errore) {
            EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{c.errore});
            EXPECT_FALSE(e.chiudi);
            EXPECT_EQ(e.edit[1], "alluminio 600/80");  // the form keeps what was typed
            EXPECT_EQ(e.edit[c.box], c.testo);
            EXPECT_EQ(num_radiatori, 0);
        } else {
            EXPECT_EQ(num_radiatori, 1) << c.testo;
        }
    }
}

// The empty description comes back in an "informazione" box here, while the fluid editor shows it
// as "errore".
TEST_F(EditoriArchivi, RadiatoreDescrizioneVuotaArchivioPieno) {
    modo_radiatore = 1;
    teditore_radiatore d;
    d.iniziarc();
    d.processa_rad();
    EXPECT_FALSE(d.chiudi);
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"campo descrizione vuoto!"});

    ui->svuota();
    // The archive is full and the form is valid: the store is refused with an error box and the
    // count stays at the maximum.
    num_radiatori = max_radiatori;
    teditore_radiatore p;
    p.iniziarc();
    riempi_radiatore(p);
    p.processa_rad();
    EXPECT_FALSE(p.chiudi);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"Impossibile archiviare,raggiunto il numero massimo di radiatori"});
    EXPECT_EQ(num_radiatori, max_radiatori);
}

// --- Lockshield valves --------------------------------------------------------------------

namespace {

// Four positions, each with its label in column 1 and its Kv in column 2 of rows 1 to 4. Row 5 is
// left empty, so row 6 tests that reading stops at the first empty label. edit[4] is the series.
void riempi_detentore(teditore_detentore& e) {
    e.edit[1] = "detentore diritto 1/2";
    e.edit[2] = "12";
    e.edit[3] = "16";
    e.edit[4] = "2";
    const char* const righe[4][2] = {
        {"1/4", "0.25"}, {"1/2", "0.6"}, {"3/4", "1.1"}, {"tutto aperto", "1.9"}};
    for (int r = 1; r <= 4; ++r) {
        e.celle[r][1] = righe[r - 1][0];
        e.celle[r][2] = righe[r - 1][1];
    }
    e.celle[6][1] = "dopo";  // after the first empty label: ignored
    e.celle[6][2] = "9";
}

}  // namespace

TEST_F(EditoriArchivi, DetentoreArchiviatoERiletto) {
    modo_detentore = 1;
    teditore_detentore e;
    e.iniziarc();
    // The caption carries the code the new record will take, num_detentori + 1 = 1.
    EXPECT_EQ(e.didascalia, "Immissione nuovo detentore codice:  1");
    riempi_detentore(e);
    e.archivioildetentore();
    EXPECT_TRUE(e.chiudi);
    // The message counts the positions read: 4, because row 6 is not reached.
    EXPECT_EQ(ui->messaggi("informazione"),
              std::vector<std::string>{"archiviazione detentore codice:  1 POSIZIONI=    4"});
    detentori[1] = tdetentore{};
    leggi_detentori(cartella / "detentori.txt");
    ASSERT_EQ(num_detentori, 1);
    const tdetentore& d = detentori[1];
    EXPECT_EQ(d.descrizione, "detentore diritto 1/2");
    EXPECT_EQ(d.serie, 2);
    EXPECT_DOUBLE_EQ(d.dmin, 12);
    EXPECT_DOUBLE_EQ(d.dmax, 16);
    EXPECT_EQ(d.posizioni, 4);
    // The label "tutto aperto" keeps only its first 5 characters.
    EXPECT_EQ(d.etichette[4], "tutto");  // cut to 5
    EXPECT_DOUBLE_EQ(d.kv[4], 1.9);
    // kv[6] reads back 0 although row 6 held 9, so the row after the empty label was not stored.
    EXPECT_DOUBLE_EQ(d.kv[6], 0);

    // browse mode with one valve: neither button
    modo_detentore = 3;
    teditore_detentore b;
    b.iniziarc();
    EXPECT_EQ(b.etichetta_posizione, "codice detentore= 1");
    EXPECT_FALSE(b.indietro_visibile);
    EXPECT_FALSE(b.avanti_visibile);
    EXPECT_EQ(b.celle[2][1], "1/2");
    // Builds the printout from the archive. For one lockshield with 4 positions there are 7 lines,
    // and position 1 appears at index 3 with its Kv printed to 3 decimals.
    const auto stampa = teditore_detentore::righe_stampa_detentori();
    ASSERT_EQ(stampa.size(), 7u);
    EXPECT_EQ(stampa[1], " posizioni:  4");
    EXPECT_EQ(stampa[3], "      1 1/4           0.250");
}

TEST_F(EditoriArchivi, DetentoreMenoDiDuePosizioniEArchivioPieno) {
    modo_detentore = 1;
    // Two ways to end with fewer than two positions. An empty first label stops the reading at
    // once; a Kv of 0 at position 2 leaves only position 1. Both are refused and the form stays
    // open.
    for (int quale : {1, 2}) {
        ui->svuota();
        teditore_detentore e;
        e.iniziarc();
        riempi_detentore(e);
        if (quale == 1)
            e.celle[1][1].clear();  // first label empty: nothing read
        else
            e.celle[2][2] = "0";  // only position 1 has a Kv
        e.archivioildetentore();
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{"numero posizioni <2!"});
        EXPECT_FALSE(e.chiudi);
        EXPECT_EQ(num_detentori, 0);
    }
    ui->svuota();
    num_detentori = max_detentori;
    teditore_detentore p;
    p.iniziarc();
    riempi_detentore(p);
    p.archivioildetentore();
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"Impossibile archiviare,raggiunto il numero massimo di detentori"});
    EXPECT_EQ(num_detentori, max_detentori);
}

// gestdiam(3) fills both diameter boxes from entry 4 of tabella_diametri_pollici, one past the
// index passed, formatted to width 6 with 1 decimal. Likewise, scelgo_serie_valv(4) writes series
// 5.
TEST_F(EditoriArchivi, DetentoreDiametroDallaQuartaDesignazione) {
    modo_detentore = 1;
    teditore_detentore e;
    e.iniziarc();
    e.gestdiam(3);
    EXPECT_EQ(e.edit[2], str_reale(tabella_diametri_pollici[4].diametro_min, 6, 1));
    EXPECT_EQ(e.edit[3], str_reale(tabella_diametri_pollici[4].diametro_max, 6, 1));
    e.scelgo_serie_valv(4);
    EXPECT_EQ(e.edit[4], "5");
}

// --- Valves -------------------------------------------------------------------------------

TEST_F(EditoriArchivi, ValvolaKvEKQmERilettura) {
    // One valve with a nonzero series and diameters is made the valve loaded last. The new valve
    // stored below must not inherit those values.
    num_valvole = 1;
    valvolame[1] = tvalvola{"vecchia", 7, 20, 25, 50, 1.8, 0.002};
    valvola_corrente = valvolame[1];  // the valve loaded last
    modo_valvola = 1;
    teditore_valvola e;
    e.iniziarc();
    e.edit[1] = "valvola di zona 3/4";
    // edit[8] is k and edit[6] is gde; m (edit[7]) is left empty and is stored as 0.
    e.edit[8] = "2.5";
    e.edit[6] = "100";
    e.processa_dati();
    ASSERT_TRUE(e.chiudi);
    // The new valve takes code 2, after the one placed by hand.
    EXPECT_EQ(ui->messaggi("informazione"),
              std::vector<std::string>{"Effettuata archiviazione VALVOLA codice:  2"});

    modo_valvola = 1;
    // A second new valve, this time with the exponent m typed in edit[7] and the diameters in
    // edit[3] and edit[4]. It brings the count to 3.
    teditore_valvola k;
    k.iniziarc();
    k.edit[1] = "detentore a legge K";
    k.edit[7] = "1.8";
    k.edit[8] = "0.0012";
    k.edit[3] = "15";
    k.edit[4] = "22";
    k.processa_dati();
    ASSERT_EQ(num_valvole, 3);

    // Slots 2 and 3 are cleared before reading, so the checks below see only what the file holds.
    valvolame[2] = valvolame[3] = tvalvola{};
    leggi_valvolame(cartella / "valvolame.txt");
    ASSERT_EQ(num_valvole, 3);
    EXPECT_EQ(valvolame[2].descrizione, "valvola di zona 3/4");
    EXPECT_EQ(valvolame[2].m, 0);
    EXPECT_DOUBLE_EQ(valvolame[2].k, 2.5);
    EXPECT_EQ(valvolame[2].gde, 100);
    EXPECT_EQ(valvolame[2].serie, 0);  // not the series of the valve loaded last
    EXPECT_EQ(valvolame[2].dmin, 0);
    EXPECT_DOUBLE_EQ(valvolame[3].m, 1.8);
    EXPECT_DOUBLE_EQ(valvolame[3].k, 0.0012);
    EXPECT_DOUBLE_EQ(valvolame[3].dmax, 22);
}

// Each case changes one box of a form that otherwise has a valid description and k. An empty k is
// reported as missing rather than read as 0; "1.8x" is reported as not numeric.
TEST_F(EditoriArchivi, ValvolaValoriRifiutati) {
    struct caso {
        int box;
        const char* testo;
        const char* errore;
    };
    const caso casi[] = {
        {6, "101", "gde: valore 101 fuori dai limiti! numeri interi da 0 a 100"},
        // a whole percentage, as the archive reader takes it
        {6, "17.5", "gde: valore 17.5 non è un numero intero! numeri interi da 0 a 100"},
        {8, "", "k: valore mancante! valori ammessi da 0.000001 a 1000000000"},
        {8, "0", "k: valore 0 fuori dai limiti! valori ammessi da 0.000001 a 1000000000"},  // a Kv of 0
        {7, "1.8x", "m: valore non numerico (1.8x)! valori ammessi da -100 a 100"},
        {4, "10000.5", "dmax [mm]: valore 10000.5 fuori dai limiti! valori ammessi da 0 a 10000"},
    };
    for (const caso& c : casi) {
        ui->svuota();
        modo_valvola = 1;
        teditore_valvola e;
        e.iniziarc();
        e.edit[1] = "valvola";
        e.edit[8] = "2.5";
        e.edit[c.box] = c.testo;
        e.processa_dati();
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{c.errore}) << c.testo;
        EXPECT_FALSE(e.chiudi);
        EXPECT_EQ(e.edit[1], "valvola");  // the form keeps what was typed
        EXPECT_EQ(num_valvole, 0);
    }
    // The archive is full and the form is valid: refused, and the count stays at max_valvole.
    ui->svuota();
    num_valvole = max_valvole;
    teditore_valvola p;
    p.iniziarc();
    p.edit[1] = "valvola";
    p.edit[8] = "2.5";
    p.processa_dati();
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"Impossibile archiviare,raggiunto il numero massimo di valvole"});
    EXPECT_EQ(num_valvole, max_valvole);
}

// --- Fittings and irrigators ---------------------------------------------------------------

TEST_F(EditoriArchivi, DiscontinuitaDatiDiProvaERiletta) {
    modo_discontinuita = 1;
    teditore_discontinuita e;
    e.iniziarc();
    EXPECT_EQ(e.didascalia, "Aggiunta nuova DISCONTINUITA codice:  1");
    // datidiprova fills the form with sample data. The test then retypes k as 0.8 and blanks row
    // 4's K.
    e.datidiprova();
    e.edit[2] = "0.8";
    e.celle[4][2].clear();  // a diameter without its K: 0 and 0
    // ACCETTOVALORI validates the form, stores the record, shows the message and sets chiudi on
    // success.
    e.ACCETTOVALORI();
    EXPECT_TRUE(e.chiudi);
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"SCRITTURA DISCONTINUITA codice:  1"});
    // Slot and count are cleared; unlike the other readers here, leggi_discontinuita takes no file
    // path.
    discontinuita[1] = tdiscontinuita{};
    num_discontinuita = 0;
    leggi_discontinuita();
    ASSERT_EQ(num_discontinuita, 1);
    const tdiscontinuita& d = discontinuita[1];
    EXPECT_EQ(d.nome, "prova");
    EXPECT_DOUBLE_EQ(d.k, 0.8);
    EXPECT_DOUBLE_EQ(d.diametri[1], 8);
    EXPECT_DOUBLE_EQ(d.valori[2], 0.5);
    EXPECT_DOUBLE_EQ(d.diametri[3], 30);
    EXPECT_DOUBLE_EQ(d.valori[3], 0.3);
    EXPECT_EQ(d.diametri[4], 0);
    EXPECT_EQ(d.valori[4], 0);
}

// A fitting or irrigator value that is no number or out of its range is refused naming the
// field, its row and the range: nothing is fitted or stored and the form stays open.
TEST_F(EditoriArchivi, DiscontinuitaEIrrigatoreRifiutanoValoreNominandoCampoEIntervallo) {
    // modo 1 edits a fitting and modo 10 a new irrigator, as the limit test below also shows. In
    // irrigator mode, edit[2] is the nominal flow.
    struct caso {
        std::uint8_t modo;
        int riga;  // 0: Edit2
        int colonna;
        const char* testo;
        const char* messaggio;
    };
    // A comma is read as a decimal point, so "-0,5" is refused for its range rather than as not
    // numeric, and "0,0" is reported as 0.
    const caso casi[] = {
        {1, 2, 2, "abc", "k riga 2: valore non numerico (abc)! valori ammessi da 0 a 1000"},
        {1, 3, 1, "-0,5", "diametro[mm] riga 3: valore -0,5 fuori dai limiti! valori ammessi da 0 a 10000"},
        {10, 2, 1, "abc", "P[bar] riga 2: valore non numerico (abc)! valori ammessi da 0.1 a 100"},
        // a test pressure no irrigator has, though the law it gives still rises
        {10, 1, 1, "0.01", "P[bar] riga 1: valore 0.01 fuori dai limiti! valori ammessi da 0.1 a 100"},
        {10, 3, 1, "0,09", "P[bar] riga 3: valore 0,09 fuori dai limiti! valori ammessi da 0.1 a 100"},
        {10, 1, 2, "-0,5", "q[mc/h] riga 1: valore -0,5 fuori dai limiti! valori ammessi da 0 a 1000"},
        {10, 4, 3, "1e9", "R[m] riga 4: valore 1e9 fuori dai limiti! valori ammessi da 0 a 1000"},
        {10, 0, 0, "0.2 mc/h",
         "portata nominale[mc/h]: valore non numerico (0.2 mc/h)! valori ammessi da 0 a 1000"},
        // a typed 0 is no test point: refused, not left out of the fit
        {10, 2, 1, "0",
         "P[bar] riga 2: valore 0 non ammesso! un punto di prova ha pressione, portata e lancio maggiori di "
         "0 "
         "(lasciare la riga vuota se il punto non c'è)"},
        {10, 3, 3, "0,0",
         "R[m] riga 3: valore 0 non ammesso! un punto di prova ha pressione, portata e lancio maggiori di 0 "
         "(lasciare la riga vuota se il punto non c'è)"},
        // points that make the pressure fall as the flow rises: no law to store
        {10, 1, 2, "150",
         "curva pressione: con i punti delle righe 1, 2, 3, 4 la pressione non cresce con la portata "
         "(esponente "
         "b=-0.074): irrigatore non archiviato, correggere i punti di prova"},
    };
    // Records the windows the fit could open, so none is shown during the test.
    test::finestre_registrate finestre;
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        ui->svuota();
        // The fit writes its report into righe_visore, so a count still at 0 after the accept
        // proves no fit was run.
        num_righe_visore = 0;
        num_discontinuita = 0;
        num_irrigatori = 0;
        modo_discontinuita = c.modo;
        teditore_discontinuita e;
        e.iniziarc();
        e.datidiprova();
        // Keeps edit[2] valid unless the case targets it (riga 0).
        e.edit[2] = "0.2";
        (c.riga == 0 ? e.edit[2]
                     : e.celle[static_cast<std::size_t>(c.riga)][static_cast<std::size_t>(c.colonna)]) =
            c.testo;
        e.ACCETTOVALORI();
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{c.messaggio});
        EXPECT_FALSE(e.chiudi);
        // A refusal leaves errore_input at 1, which the next round's editor relies on finding
        // reset by this loop's own flow.
        EXPECT_EQ(errore_input, 1);
        EXPECT_EQ(num_discontinuita, 0);
        EXPECT_EQ(num_irrigatori, 0);
        EXPECT_EQ(num_righe_visore, 0);  // nothing fitted
        // Neither archive file is created by a refused accept.
        EXPECT_FALSE(std::filesystem::exists(cartella / "discontinuita.txt"));
        EXPECT_FALSE(std::filesystem::exists(cartella / "irrigatori.txt"));
    }
    // numbers as typed: sign, comma, exponent; an empty cell is a point not given
    ui->svuota();
    // Cleared by hand because the last case left it at 1.
    errore_input = 0;
    modo_discontinuita = 10;
    teditore_discontinuita e;
    e.iniziarc();
    e.datidiprova();
    // "2e-1" is read as 0.2 and "1,5" as 1.5, while the blanked cell in row 4, column 3 stores a
    // throw of 0.
    e.edit[2] = "2e-1";
    e.celle[1][1] = "1,5";
    e.celle[4][3].clear();
    e.ACCETTOVALORI();
    EXPECT_TRUE(e.chiudi);
    ASSERT_EQ(num_irrigatori, 1);
    EXPECT_DOUBLE_EQ(irrigatori[1].qnom, 0.2);
    EXPECT_DOUBLE_EQ(irrigatori[1].p[1], 1.5);
    EXPECT_EQ(irrigatori[1].r[4], 0);
}

TEST_F(EditoriArchivi, DiscontinuitaLimiti) {
    // The store is already refused at max_discontinuita - 1, one short of the maximum, and it is
    // reported in an "informazione" box.
    num_discontinuita = max_discontinuita - 1;
    modo_discontinuita = 1;
    teditore_discontinuita e;
    e.iniziarc();
    e.datidiprova();
    e.ACCETTOVALORI();
    EXPECT_EQ(
        ui->messaggi("informazione"),
        std::vector<std::string>{"Impossibile archiviare,raggiunto il numero massimo di discontinuità"});
    EXPECT_FALSE(e.chiudi);
    EXPECT_EQ(num_discontinuita, max_discontinuita - 1);

    ui->svuota();
    // 49 irrigators already stored is enough to refuse another, and no file is written.
    num_irrigatori = 49;
    modo_discontinuita = 10;
    teditore_discontinuita i;
    i.iniziarc();
    i.datidiprova();
    i.ACCETTOVALORI();
    EXPECT_EQ(ui->messaggi("informazione"),
              std::vector<std::string>{"Impossibile archiviare,raggiunto il numero massimo di irrigatori"});
    EXPECT_EQ(num_irrigatori, 49);
    EXPECT_FALSE(std::filesystem::exists(cartella / "irrigatori.txt"));
}

TEST_F(EditoriArchivi, IrrigatoreDiProvaLeggiEScarti) {
    // Counts the calls of the recorded graph window; one accept draws once.
    int grafici = 0;
    test::finestre_registrate finestre;
    finestre.grafico = [&] { ++grafici; };
    modo_discontinuita = 10;
    teditore_discontinuita e;
    e.iniziarc();
    e.datidiprova();
    e.ACCETTOVALORI();
    EXPECT_TRUE(e.chiudi);
    ASSERT_EQ(num_irrigatori, 1);
    EXPECT_EQ(grafici, 1);
    // The graph is pointed at the new irrigator 1, with grafico_da_archivio left at 0.
    EXPECT_EQ(indice_scelto, 1);
    EXPECT_EQ(grafico_da_archivio, 0);

    std::vector<std::string> righe;
    // righe_visore counts from 1 up to num_righe_visore, while this vector starts at 0, so
    // righe[k] is report line k + 1.
    for (int i = 1; i <= num_righe_visore; ++i) righe.push_back(righe_visore[i].str());
    ASSERT_GE(righe.size(), 16u);
    EXPECT_EQ(righe[0], "interpolazione curve pressione-portata e lancio-portata");
    // The pressure law is p = A·q^b. Worked example for row 1 at q = 0.160: 82.115 × 0.16^2.176 ≈
    // 1.521, against 1.500 measured.
    EXPECT_EQ(righe[2], "A= 82.11506702  b=     2.176");
    // DIFF of the pressure points: -1.4, 1.7, 1.1, -1.4
    const std::vector<std::string> diff = {"  -1.4 ", "   1.7 ", "   1.1 ", "  -1.4 "};
    // Column 28 onward is the DIFF of each pressure point, in percent: (1.500 − 1.521) / 1.521 ≈
    // −1.4 for row 1.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(righe[5 + k].substr(28), diff[k]) << righe[5 + k];
    EXPECT_EQ(righe[5], "  1     0.160  1.500   1.521  -1.4 ");

    const tirrigatore& r = irrigatori[1];
    // The fitted coefficients are kept in memory at full precision.
    EXPECT_NEAR(r.aq, 82.11506701721946, 1e-8);
    EXPECT_NEAR(r.bq, 2.1764487043374583, 1e-10);
    EXPECT_NEAR(r.al, 8.938503797626321, 1e-8);
    EXPECT_NEAR(r.bl, 0.3342872908237884, 1e-10);

    // read back by the start-up reader
    irrigatori[1] = tirrigatore{};
    // The start-up reader gets back the same description, points and laws.
    leggi_irrigatori(cartella / "irrigatori.txt");
    ASSERT_EQ(num_irrigatori, 1);
    EXPECT_EQ(irrigatori[1].des, "nuovo");
    EXPECT_DOUBLE_EQ(irrigatori[1].qnom, 0.2);
    EXPECT_DOUBLE_EQ(irrigatori[1].q[4], 0.22);
    EXPECT_DOUBLE_EQ(irrigatori[1].r[2], 4.8);
    EXPECT_NEAR(irrigatori[1].al, 8.938504, 5e-4);  // the file keeps 3 decimals
    EXPECT_NEAR(irrigatori[1].bl, 0.334, 1e-3);
}

namespace {

// Slot 1 holding a sprinkler's fitted laws.
void irrigatore_con_leggi() {
    // A fresh record with laws set, standing in slot 1.
    irrigatori[1] = tirrigatore{};
    irrigatori[1].des = "esistente";
    irrigatori[1].aq = 32.97;
    irrigatori[1].bq = 2.031;
    irrigatori[1].al = 7.276;
    irrigatori[1].bl = 0.8044;
}

// The editor in the given mode stores one test point, which fits no law.
void archivia_un_solo_punto(std::uint8_t modo) {
    modo_discontinuita = modo;
    // Code 1, the slot irrigatore_con_leggi fills.
    codice_discontinuita = 1;
    teditore_discontinuita e;
    e.iniziarc();
    e.edit[1] = "un punto";
    // All 12 point cells are blanked, then only row 1 is typed, so a single test point is given.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) e.celle[r][c].clear();
    e.celle[1][1] = "2";
    e.celle[1][2] = "0.2";
    e.celle[1][3] = "5";
    e.ACCETTOVALORI();
}

}  // namespace

TEST_F(EditoriArchivi, IrrigatoreConUnSoloPuntoNienteNaN) {
    // the slot after the last sprinkler still holds an earlier record's laws
    irrigatore_con_leggi();
    archivia_un_solo_punto(10);
    ASSERT_EQ(num_irrigatori, 1);
    // One error box is shown for each law the single point cannot give.
    EXPECT_EQ(ui->messaggi("errore").size(), 2u);
    const std::string file = cartella.leggi("irrigatori.txt");
    // No law means zero coefficients, both in memory and in the file, never a "nan" text.
    EXPECT_EQ(file.find("nan"), std::string::npos);
    EXPECT_EQ(irrigatori[1].aq, 0);
    EXPECT_EQ(irrigatori[1].bq, 0);
    EXPECT_EQ(irrigatori[1].al, 0);
    EXPECT_EQ(irrigatori[1].bl, 0);
}

TEST_F(EditoriArchivi, IrrigatoreModificatoConUnSoloPuntoTieneLaSuaLegge) {
    num_irrigatori = 1;
    irrigatore_con_leggi();
    // Mode 12 rewrites code 1 in place.
    archivia_un_solo_punto(12);
    ASSERT_EQ(num_irrigatori, 1);
    EXPECT_EQ(ui->messaggi("errore").size(), 2u);
    // the record's own laws stay: the points typed give none
    EXPECT_EQ(irrigatori[1].des, "un punto");
    EXPECT_DOUBLE_EQ(irrigatori[1].aq, 32.97);
    EXPECT_DOUBLE_EQ(irrigatori[1].bl, 0.8044);
    // The read-back still has the record's own laws and the single point's flow of 0.2.
    leggi_irrigatori(cartella / "irrigatori.txt");
    EXPECT_DOUBLE_EQ(irrigatori[1].aq, 32.97);
    EXPECT_DOUBLE_EQ(irrigatori[1].q[1], 0.2);
}

// A law whose coefficient the archive reader would refuse (a pressure a thousand times higher
// at twice a tiny flow) is not stored: the archive stays as it was.
TEST_F(EditoriArchivi, IrrigatoreConCoefficienteOltreIlLimiteNonArchiviato) {
    modo_discontinuita = 10;
    codice_discontinuita = 1;
    teditore_discontinuita e;
    e.iniziarc();
    e.edit[1] = "ripido";
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) e.celle[r][c].clear();
    // Two points: the pressure rises from 0.1 to 100 (×1000) while the flow doubles from 0.001 to
    // 0.002. Traced through p = A·q^b, this gives b = ln1000 / ln2 ≈ 9.97 and A ≈ 0.1 / 0.001^9.97
    // ≈ 8e28.
    e.celle[1][1] = "0.1";
    e.celle[1][2] = "0.001";
    e.celle[1][3] = "5";
    e.celle[2][1] = "100";
    e.celle[2][2] = "0.002";
    e.celle[2][3] = "6";
    e.ACCETTOVALORI();
    EXPECT_EQ(num_irrigatori, 0);
    // The expected text comes from testo_coefficiente_non_ammesso. The count stays 0 and no file
    // is written.
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{testo_coefficiente_non_ammesso()});
    EXPECT_FALSE(std::filesystem::exists(cartella / "irrigatori.txt"));
}
