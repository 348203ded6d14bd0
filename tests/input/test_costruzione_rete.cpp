// Building branches and nodes from the drawing lines.
#include <gtest/gtest.h>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "input/analisi_testi.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "results/rapporto_errori.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class CostruzioneRete : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        studio_corrente = tparametri{};
        test::progetto_pulito_da_capo();
    }

    static void linea(double x1, double y1, double x2, double y2) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
    }
    static void verifica_nodo(int n, double x, double y) {
        EXPECT_DOUBLE_EQ(nodi[n].x, x) << "nodo " << n;
        EXPECT_DOUBLE_EQ(nodi[n].y, y) << "nodo " << n;
    }
    static void verifica_ramo(int k, int da, int a) {
        EXPECT_EQ(rami[k].nodo_iniz, da) << "ramo " << k;
        EXPECT_EQ(rami[k].nodo_fin, a) << "ramo " << k;
    }
};

}  // namespace

// The nodes lie where the lines were drawn, and the drawing stays as drawn (it used to be
// moved to coordinates of at least 10, and the project was saved moved).
TEST_F(CostruzioneRete, DueLineeAlleCoordinateDisegnate) {
    linea(0, 0, 100, 0);
    linea(100, 0, 100, 100);
    num_testi = 1;
    testi_x[1] = 50;
    testi_y[1] = 5;
    for (int volta = 1; volta <= 2; ++volta) {
        costruisci_rete();
        ASSERT_EQ(num_rami, 2);
        ASSERT_EQ(num_nodi, 3);
        verifica_nodo(1, 0, 0);
        verifica_nodo(2, 100, 0);
        verifica_nodo(3, 100, 100);
        verifica_ramo(1, 1, 2);
        verifica_ramo(2, 2, 3);
        EXPECT_EQ(linee_x1[1], 0);
        EXPECT_EQ(linee_y2[2], 100);
        EXPECT_EQ(testi_x[1], 50);
        EXPECT_EQ(testi_y[1], 5);
        EXPECT_EQ(rami_costruiti, 2);
        EXPECT_EQ(nodi_costruiti, 3);
    }
}

TEST_F(CostruzioneRete, LineeDoppieInverseEDegeneri) {
    linea(20, 20, 100, 20);
    linea(20, 20, 100, 20);   // drawn twice
    linea(100, 20, 20, 20);   // drawn back
    linea(50, 50, 50, 50);    // a point: no node, no branch
    linea(200, 20, 210, 20);  // 10 long: both ends in one node
    costruisci_rete();
    ASSERT_EQ(num_rami, 2);
    ASSERT_EQ(num_nodi, 3);
    verifica_ramo(1, 1, 2);
    verifica_ramo(2, 3, 3);
    verifica_nodo(3, 200, 20);
}

TEST_F(CostruzioneRete, AggancioStrettoSotto15) {
    struct caso {
        double x_secondo;
        int nodi_attesi;
        int nodo_iniziale_ramo_2;
    };
    for (const caso& c : {caso{114.9, 3, 2}, caso{115.0, 4, 3}, caso{85.1, 3, 2}, caso{85.0, 4, 3}}) {
        azzera_disegno();
        linea(20, 20, 100, 20);
        linea(c.x_secondo, 20, 300, 20);
        costruisci_rete();
        EXPECT_EQ(num_nodi, c.nodi_attesi) << c.x_secondo;
        EXPECT_EQ(rami[2].nodo_iniz, c.nodo_iniziale_ramo_2) << c.x_secondo;
    }
    // both axes must be within the tolerance
    azzera_disegno();
    linea(20, 20, 100, 20);
    linea(110, 35, 300, 35);
    costruisci_rete();
    EXPECT_EQ(num_nodi, 4);
    // greedy: the first node found wins even when a later one is nearer
    azzera_disegno();
    linea(100, 100, 200, 100);
    linea(112, 100, 112, 300);
    linea(113, 100, 400, 400);
    costruisci_rete();
    EXPECT_EQ(num_nodi, 4);
    EXPECT_EQ(rami[2].nodo_iniz, 1);
    EXPECT_EQ(rami[3].nodo_iniz, 1);
}

// Negative coordinates, pictures and areas: nothing of the drawing moves.
TEST_F(CostruzioneRete, DisegnoConCoordinateNegativeNonSiMuove) {
    linea(-50, 20, 100, 20);
    num_testi = 1;
    testi_x[1] = 0;
    testi_y[1] = 9.5;
    num_immagini = 1;
    immagini_disegno[1].x = 5;
    immagini_disegno[1].y = 5;
    num_aree = 1;
    aree[1] = tarea{0, 0, 100, 100, 1};
    costruisci_rete();
    ASSERT_EQ(num_nodi, 2);
    verifica_nodo(1, -50, 20);
    EXPECT_EQ(linee_x1[1], -50);
    EXPECT_EQ(linee_y1[1], 20);
    EXPECT_EQ(testi_x[1], 0);
    EXPECT_EQ(testi_y[1], 9.5);
    EXPECT_EQ(immagini_disegno[1].x, 5);
    EXPECT_EQ(immagini_disegno[1].y, 5);
    EXPECT_EQ(aree[1].x1, 0);
    EXPECT_EQ(aree[1].x2, 100);
    EXPECT_EQ(aree[1].tipo, 1);
}

TEST_F(CostruzioneRete, AzzeramentiDellaCostruzione) {
    num_log_errori = 4;
    num_errori_rapporto = 3;
    num_pompe_testi = 2;
    stop_calcolo = 1;
    parametri_input[16] = 40;
    rami[3].nodo_iniz = 9;  // a branch slot beyond the new network
    linea(20, 20, 100, 20);
    linea(100, 20, 100, 200);
    costruisci_rete();
    EXPECT_EQ(num_log_errori, 0);
    EXPECT_EQ(num_errori_rapporto, 0);
    EXPECT_EQ(num_pompe_testi, 0);
    EXPECT_EQ(stop_calcolo, 0);
    EXPECT_EQ(parametri_input[16], 15.0);
    EXPECT_EQ(rami[3].nodo_iniz, 0);
}

TEST_F(CostruzioneRete, UnaSecondaCostruzioneNonTieneDatiDeiRamiENodiPrecedenti) {
    linea(20, 20, 100, 20);
    linea(100, 20, 100, 200);
    costruisci_rete();
    dati_generali.perdita_ammessa = 200;
    rami[1].lunghezza = 12;
    rami[1].tubazione = 5;
    rami[1].codici_disc[1] = 3;
    rami[1].numeri_disc[1] = 2;
    rami[2].valvola = 4;
    rami[2].bloccato = 1;  // the parametric study's block stays
    nodi[2].quota = 7;
    nodi[2].quota_testo = 7;
    costruisci_rete();
    EXPECT_EQ(rami[1].lunghezza, 0);
    EXPECT_EQ(rami[1].tubazione, 0);
    EXPECT_EQ(rami[1].codici_disc[1], 0);
    EXPECT_EQ(rami[1].numeri_disc[1], 0);
    EXPECT_EQ(rami[1].perdita_ammessa, 200);
    EXPECT_EQ(rami[2].valvola, 0);
    EXPECT_EQ(rami[2].bloccato, 1);
    EXPECT_EQ(nodi[2].quota, 0);
    EXPECT_EQ(nodi[2].quota_testo, 0);
    verifica_ramo(1, 1, 2);
    verifica_ramo(2, 2, 3);
}

TEST_F(CostruzioneRete, DisegnoVuotoOSenzaLinee) {
    linea(20, 20, 100, 20);
    costruisci_rete();
    EXPECT_EQ(num_rami, 1);
    num_linee = 0;  // the only line deleted
    costruisci_rete();
    EXPECT_EQ(num_rami, 0);
    EXPECT_EQ(num_nodi, 0);
    EXPECT_EQ(rami_costruiti, 0);
}

TEST_F(CostruzioneRete, StoreDiLineePienoAllaCapacitaDeiRami) {
    test::ui_registrata ui;
    // 101 points give 5050 distinct pairs: the first 5000 fill the store with distinct
    // lines over only 101 nodes (the store holds no more lines than the model branches)
    for (int i = 0; i < 101 && num_linee < max_linee; ++i)
        for (int j = i + 1; j < 101 && num_linee < max_linee; ++j) linea(20 + 40 * i, 20, 20 + 40 * j, 20);
    // the network holds as many branches as the model: every line is built
    costruisci_rete();
    EXPECT_EQ(num_rami, 5000);
    EXPECT_EQ(num_nodi, 101);
    EXPECT_EQ(linee_scartate, 0);
    verifica_ramo(5000, 91, 96);  // pairs of point 0 .. 89 are 4995; the 5th of point 90 is (90, 95)
    EXPECT_EQ(ui->registro, std::vector<test::interazione>{});
}

TEST_F(CostruzioneRete, TroppiNodiLineeScartateUnSoloMessaggio) {
    test::ui_registrata ui;
    // the network holds 5000 nodes: 2500 separate lines take them all; every later separate
    // line would need two more and is dropped without leaving a node behind; the line joining
    // existing nodes (1 and 3) is built: the build goes on past the dropped lines
    for (int i = 0; i < 2500; ++i) linea(20 + 40 * i, 20, 20 + 40 * i, 60);
    for (int i = 2500; i < 4998; ++i) linea(20 + 40 * i, 20, 20 + 40 * i, 60);
    linea(20, 20, 60, 20);
    linea(20 + 40 * 4998, 20, 20 + 40 * 4998, 60);
    ASSERT_EQ(num_linee, max_linee);
    costruisci_rete();
    EXPECT_EQ(num_nodi, 5000);
    EXPECT_EQ(num_rami, 2501);
    EXPECT_EQ(linee_scartate, 2499);
    verifica_ramo(2501, 1, 3);
    EXPECT_EQ(
        ui->registro,
        (std::vector<test::interazione>{{"errore",
                                         " il numero dei nodi eccede il massimo:5000, 2499 linee del disegno "
                                         "non sono state inserite nella rete"}}));

    // each build reports its own drops once
    ui->svuota();
    num_linee = 2501;
    costruisci_rete();
    EXPECT_EQ(num_rami, 2500);
    EXPECT_EQ(linee_scartate, 1);
    EXPECT_EQ(ui->registro, (std::vector<test::interazione>{
                                {"errore",
                                 " il numero dei nodi eccede il massimo:5000, 1 linea del disegno non "
                                 "è stata inserita nella rete"}}));
    num_linee = 2500;
    costruisci_rete();
    EXPECT_EQ(linee_scartate, 0);
}
