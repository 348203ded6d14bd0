// The input steps of a calculation run twice on the drawing in memory: the network build,
// the general pass, the user examiners, the specific pass and the input checks give the same
// users, commands, branch data and listing the second time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "cad/supercad.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/pompe.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/controlli_input.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/utenze_testo.h"
#include "support/ambiente_test.h"
#include "support/esame_utenze.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Fixture for repeated calculations: every test lays lines and texts into the shared drawing
// arrays, runs calcolo and compares what the run leaves in the global model.
class CalcoloRipetuto : public test::progetto_pulito<> {
protected:
    // Runs once for the whole suite, so the pipe series, the pipe archive and the subnetworks are
    // shared by all tests; the archives are read from an archivi folder beside the test
    // executable.
    static void SetUpTestSuite() {
        const auto archivi = test::cartella_eseguibile() / "archivi";
        leggi_serietubi(archivi / "serietubi.txt");
        leggi_tubazioni(archivi / "tubazioni_nuovo.txt");
        crea_sottoreti();
    }
    void SetUp() override {
        alloca_modello();
        // tipo_rete is set before progetto_pulito_da_capo runs; TearDown sets it back to 12.
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        tubo_base_diametri = 201;
        immagine_scelta = "valvola.bmp";
    }
    // Shared globals that SetUp or a test changed (image, pump count, network type) are restored
    // before the base TearDown runs, so the next test starts from the same state.
    void TearDown() override {
        immagine_scelta.svuota();
        num_pompe = 0;
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }
    // Appends one segment to the drawing. The counter is incremented first, so entries start at
    // index 1, which is where the loops in risultato begin.
    static void linea(double x1, double y1, double x2, double y2) {
        ++num_linee;
        linee_x1[num_linee] = x1;
        linee_y1[num_linee] = y1;
        linee_x2[num_linee] = x2;
        linee_y2[num_linee] = y2;
    }
    // Appends one text at (x, y), also 1-based; the tests look it up later by index through testi
    // and testi_errore.
    static void testo(const char* t, double x, double y) {
        ++num_testi;
        testi[num_testi] = t;
        testi_x[num_testi] = x;
        testi_y[num_testi] = y;
    }
    // What a calculation does to the drawing in memory up to the input checks; the topology
    // (two derivations from node 2, ending at nodes 4 and 5) is laid by hand.
    static void calcolo() {
        tabulato_su_secondario();
        // The series-command count is cleared here so that the second run starts again from zero
        // and does not add to the first run's commands.
        num_comandi_serie = 0;
        tabulato_esteso = 1;
        costruisci_rete();
        costruisci_tabella_rami_nodo();
        azzera_sottoreti();
        // Inputs and derivations are reset and then laid by hand: derivation 1 starts at node 2
        // and ends at node 4, derivation 2 starts at node 2 and ends at node 5.
        num_ingressi = 0;
        num_derivazioni = 2;
        derivazioni[1].addramonodo(2, 2);
        derivazioni[1].addramonodo(3, 3);
        derivazioni[1].addnodo(4);
        derivazioni[1].nodoiniz = 2;
        derivazioni[1].nodofinale = 4;
        derivazioni[2].addramonodo(4, 2);
        derivazioni[2].addnodo(5);
        derivazioni[2].nodoiniz = 2;
        derivazioni[2].nodofinale = 5;
        // The steps run in a fixed order: general texts, then the user examiners, then specific
        // texts, then the checks on the drawn network.
        analizza_testi_generali();
        test::esamina_tutte_le_utenze();
        analizza_testi_specifici();
        controlla_rete_disegnata();
    }
    // Everything the input steps produce, as text.
    static std::vector<std::string> risultato() {
        // Sections are pushed in a fixed order. Comparing two vectors with EXPECT_EQ then checks
        // the number of users, names, zones, commands, branches and pumps, their contents and the
        // order they appear in.
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        for (int i = 1; i <= num_utenze_testo; ++i) {
            const tutenza_testo& u = utenze_testo[i];
            r.push_back("utenza " + std::to_string(u.nodo) + " " + std::to_string(u.tipo_utenza) + " " +
                        std::to_string(u.portata));
        }
        for (int i = 1; i <= num_nomi_utenze; ++i)
            r.push_back("nome " + nomi_utenze[i].nome.str() + " " + std::to_string(nomi_utenze[i].nodo));
        for (int i = 1; i <= num_zone; ++i) r.push_back("zona " + std::to_string(comandi_zona[i].valore));
        for (int i = 1; i <= num_comandi_serie; ++i)
            r.push_back("comando " + std::to_string(comandi_rete[i].tipo) + " " +
                        std::to_string(comandi_rete[i].ramo) + " " + std::to_string(comandi_rete[i].valore));
        for (int i = 1; i <= num_rami; ++i)
            r.push_back("ramo " + std::to_string(rami[i].tubazione) + " " +
                        std::to_string(rami[i].lunghezza) + " " + std::to_string(rami[i].codici_disc[1]) +
                        " " + std::to_string(rami[i].numeri_disc[1]));
        for (int i = 1; i <= num_pompe_testi; ++i)
            r.push_back("pompa " + std::to_string(dati_generali.codici_pompe[i]) + " " +
                        std::to_string(dati_generali.rami_pompe[i]));
        // The last line also records the text and image counts, the network type and the error
        // count, so a run that adds texts or logs more errors also shows up as a difference.
        r.push_back("testi " + std::to_string(num_testi) + " immagini " + std::to_string(num_immagini) +
                    " tipo " + std::to_string(dati_generali.tipo_rete) + " errori " +
                    std::to_string(num_log_errori));
        return r;
    }
};

}  // namespace

TEST_F(CalcoloRipetuto, StessoDisegnoStessiRisultati) {
    linea(0, 0, 100, 0);
    linea(100, 0, 200, 0);
    linea(200, 0, 300, 0);
    linea(100, 0, 100, 100);
    testo("TT=5", 500, 500);       // general pass, consumed
    testo("DIM=20,25", 500, 520);  // group command, consumed
    testo("QH=2,3,0", 300, 10);    // users at the two terminal nodes
    testo("QH=1.5,2,0", 110, 100);
    testo("!BAGNO", 300, -10);
    testo("12.5", 50, 20);
    testo("GOM 2", 150, 20);
    testo(">ZO=1", 250, 20);
    testo(">T=5", 250, 20);
    testo("BMP=1", 50, -20);
    testo("P=2", 150, 20);
    // The pump count is set before the run and reset to 0 in TearDown.
    num_pompe = 3;
    calcolo();
    // Snapshot of the first run; the asserts that follow check that the first run really produced
    // users, a name, an image and a pump before the two runs are compared.
    const auto prima = risultato();
    ASSERT_EQ(num_utenze_testo, 2);
    ASSERT_EQ(num_nomi_utenze, 1);
    ASSERT_EQ(num_immagini, 1);
    ASSERT_EQ(num_pompe_testi, 1);
    EXPECT_EQ(rami[1].tubazione, 5);
    EXPECT_DOUBLE_EQ(rami[1].lunghezza, 12.5);

    // Same drawing, same globals: the second run must give exactly the same lines as the snapshot.
    calcolo();
    EXPECT_EQ(risultato(), prima);
}

TEST_F(CalcoloRipetuto, UnTestoCorrettoNonRestaSegnalato) {
    linea(0, 0, 100, 0);
    linea(100, 0, 200, 0);
    // Two segments; the text T=999 is set near the first one.
    testo("T=999", 50, 20);
    calcolo();
    // The first run marks text 1 as an error.
    EXPECT_EQ(testi_errore[1], 1);
    // The text is corrected in place at the same index. The next run must clear the error flag and
    // give branch 1 pipe 5.
    testi[1] = "T=5";
    calcolo();
    EXPECT_EQ(testi_errore[1], 0);
    EXPECT_EQ(rami[1].tubazione, 5);
}
