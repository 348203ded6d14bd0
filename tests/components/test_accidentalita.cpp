// Air-duct fittings: the archive and coefficient files, the K laws of the fitting types
// (tables, curves, tees) against values worked by hand, the K of fittings placed on small
// networks with their neighbours, the tee analysis, and the three listings.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ambiente_canali.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/testo.h"
#include "support/ambiente_test.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class Accidentalita : public test::AmbienteCanali {
protected:
    // Blocks of the fixture: type 1 K = 1 + 2x, type 2 K = x, type 3 K = 1 + 2x, all for
    // x in [0.4, 1.3]; type 9 (block 57) K = 1 + x; type 19 K = 0.1 + 0.1x, unbounded;
    // type 11 K = 1 + u + 2v (u in [0.2, 1], v in [0.4, 1.3]); type 21 K = u + 10v
    // (u in [0.25, 3], v in [0.5, 1.25]).
    void SetUp() override {
        AmbienteCanali::SetUp();
        metti_blocco(1, {0.4, 1.3, 1, 2, 0, 0, 0});
        metti_blocco(8, {0.4, 1.3, 0, 1, 0, 0, 0});
        metti_blocco(15, {0.4, 1.3, 1, 2, 0, 0, 0});
        metti_blocco(57, {0.4, 1.3, 1, 1, 0, 0, 0});
        metti_blocco(71, {0.5, 2.5, 0.1, 0.1, 0, 0, 0});
        metti_blocco(153, {0.2, 1.0, 0.4, 1.3, 1, 1, 2});
        metti_blocco(134, {0.25, 3.0, 0.5, 1.25, 0, 1, 10});
        for (int t = 1; t <= 12; ++t)
            metti_accidentalita(t, "tipo " + std::to_string(t), 0, t == 11 ? 20 : 1);
        accidentalita[2].k = 0.7;
        accidentalita[4].k = 0.6;
        metti_accidentalita(13, "Curva 90° circolare liscia R/D=1", 0.22);
        metti_accidentalita(19, "Curva 90° R/D", 0, 1);
        metti_accidentalita(21, "Curva rettangolare R/W H/W", 0, 20);
        metti_accidentalita(29, "Curva 3 settori", 0, 1);
        metti_accidentalita(40, "Sbocco con diffusore", 0.33);
        for (int t = 67; t <= 74; ++t) metti_accidentalita(t, "tee ripresa " + std::to_string(t), 0, 20);
        metti_accidentalita(76, "Serranda a farfalla", 0, 1);
    }

    // Supply tee at node 2: branch 1 (600x400, 4000 m3/h) feeds node 2, branch 2 (400x300)
    // goes on straight, branch 3 (300x200, 1000 m3/h) turns off upwards.
    void rete_mandata(double q2 = 3000, double q3 = 1000) {
        metti_nodo(1, 0, 0);
        metti_nodo(2, 10, 0);
        metti_nodo(3, 20, 0);
        metti_nodo(4, 10, 10);
        metti_ramo(1, 1, 2, 47, 4000);
        metti_ramo(2, 2, 3, 46, q2);
        metti_ramo(3, 2, 4, 44, q3);
        costruisci_tabella_rami_nodo();
    }
};

// Velocity of q m3/h in a section of `area` mm2, as the duct law gives it.
double v(double q, double area) { return 277.77 * q / area; }

}  // namespace

TEST_F(Accidentalita, FileDelProgrammaRiscrittoUguale) {
    const fs::path originale = test::cartella_eseguibile() / "archivi" / "accidentalita.txt";
    std::ifstream f(originale, std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    leggi_accidentalita(originale);
    EXPECT_EQ(num_accidentalita, 83);
    EXPECT_EQ(accidentalita[13].k, 0.22);
    EXPECT_EQ(accidentalita[67].tabella, 20);
    EXPECT_EQ(accidentalita[67].k, 0);
    for (int t = 1; t <= 83; ++t) EXPECT_EQ(accidentalita[t].tipo, t) << t;
    scrivi_accidentalita(cartella / "accidentalita.txt");
    EXPECT_EQ(cartella.leggi("accidentalita.txt"), testo);
    EXPECT_EQ(ui->messaggi("informazione").back(), "archiviate   83 accidentalità");

    leggi_concval(test::cartella_eseguibile() / "archivi" / "concval.txt");
    EXPECT_EQ(valori_concval[1], 0.4);  // type 1 from V/Vm 0.4
    EXPECT_EQ(valori_concval[2], 1.3);
    EXPECT_EQ(valori_concval[172], 0);  // 171 values
}

TEST_F(Accidentalita, AndataERitornoSenzaSpostareIRecord) {
    accidentalita.riempi(taccidentalita{});
    metti_accidentalita(1, "Primo", 0, 1);
    metti_accidentalita(2, "Secondo", 1.25);
    accidentalita[2].codice2 = 7;
    accidentalita[2].opzione = 3;
    // slot 3 free, slot 4 with a K and no name, slot 5 named
    accidentalita[4].k = 0.5;
    accidentalita[4].tipo = 4;
    metti_accidentalita(5, "Quinto", 2.5);
    scrivi_accidentalita(cartella / "a.txt");
    EXPECT_EQ(num_accidentalita, 5);
    EXPECT_EQ(cartella.leggi("a.txt"),
              "Primo\n0.0000000000000\n1\n0\n0\n1\n"
              "Secondo\n1.250\n2\n7\n3\n0\n"
              " \n0.0000000000000\n0\n0\n0\n0\n"
              " \n0.5000\n4\n0\n0\n0\n"
              "Quinto\n2.500\n5\n0\n0\n0\n");
    const auto scritto = accidentalita;
    accidentalita.riempi(taccidentalita{});
    leggi_accidentalita(cartella / "a.txt");
    EXPECT_EQ(num_accidentalita, 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(accidentalita[i].k, scritto[i].k) << i;
        EXPECT_EQ(accidentalita[i].tipo, scritto[i].tipo) << i;
        EXPECT_EQ(accidentalita[i].codice2, scritto[i].codice2) << i;
        EXPECT_EQ(accidentalita[i].opzione, scritto[i].opzione) << i;
        EXPECT_EQ(accidentalita[i].tabella, scritto[i].tabella) << i;
    }
    EXPECT_EQ(accidentalita[5].nome.str(), "Quinto");
    EXPECT_EQ(nome_accidentalita(5), "Quinto");
    EXPECT_EQ(nome_accidentalita(201), "");
    EXPECT_EQ(nome_accidentalita_codice(2), "Secondo");
    EXPECT_EQ(nome_accidentalita_codice(99), "");
    // written again, the same text
    scrivi_accidentalita(cartella / "b.txt");
    EXPECT_EQ(cartella.leggi("b.txt"), cartella.leggi("a.txt"));
}

TEST_F(Accidentalita, LetturaRigheVuoteNomiLunghiEOltreLaCapacita) {
    // an empty line where a name is due is skipped; names are cut to 50 characters
    const std::string lungo(60, 'x');
    cartella.scrivi("a.txt", "\nUno\n0,5\n1\n0\n0\n0\n\n\n" + lungo + "\n2\n2\n0\n0\n0\n");
    accidentalita[7].nome = "vecchio";
    accidentalita[7].k = 9;
    leggi_accidentalita(cartella / "a.txt");
    EXPECT_EQ(num_accidentalita, 2);
    EXPECT_EQ(accidentalita[1].k, 0.5);
    EXPECT_EQ(accidentalita[2].nome.str(), std::string(50, 'x'));
    EXPECT_EQ(accidentalita[7].nome.str(), "");
    EXPECT_EQ(accidentalita[7].k, 0);

    std::string troppi;
    for (int i = 1; i <= 201; ++i) troppi += "R" + std::to_string(i) + "\n1\n1\n0\n0\n0\n";
    cartella.scrivi("troppi.txt", troppi);
    EXPECT_THROW(leggi_accidentalita(cartella / "troppi.txt"), errore_intervallo);

    // concval.txt holds one value for each place of the blocks, 171: a line more or less is damage
    std::string valori;
    for (int i = 1; i <= 170; ++i) valori += "1\n";
    cartella.scrivi("concval.txt", valori);
    EXPECT_THROW(leggi_concval(cartella / "concval.txt"), errore_file_incompleto);
    cartella.scrivi("concval.txt", valori + "1\n2\n");
    try {
        leggi_concval(cartella / "concval.txt");
        ADD_FAILURE() << "read";
    } catch (const errore_righe_in_piu& e) {
        EXPECT_NE(std::string(e.what()).find("alla riga 172 c'è \"2\""), std::string::npos) << e.what();
    }

    test::fine_programma_intercettata fine;
    EXPECT_THROW(leggi_accidentalita(cartella / "manca.txt"), test::programma_terminato);
    EXPECT_THROW(leggi_concval(cartella / "manca.txt"), test::programma_terminato);
}

TEST_F(Accidentalita, TabelleEStraightLineDelPassaggioA90) {
    EXPECT_EQ(blocco_concval(1), 1);
    EXPECT_EQ(blocco_concval(10), 64);
    EXPECT_EQ(blocco_concval(12), 57);
    EXPECT_EQ(blocco_concval(25), 85);
    EXPECT_EQ(blocco_concval(11), 153);
    EXPECT_EQ(blocco_concval(21), 134);
    EXPECT_EQ(blocco_concval(13), 0);
    // held in the block's range
    EXPECT_DOUBLE_EQ(k_accidentalita_tabella(1, 0.5), 2.0);
    EXPECT_DOUBLE_EQ(k_accidentalita_tabella(1, 0.1), 1.8);
    EXPECT_DOUBLE_EQ(k_accidentalita_tabella(1, 2.0), 3.6);
    EXPECT_EQ(indice_concval, 1);
    // the elbow types are held in their block's R/D range too: 0.1 + 0.1 x at 2.5
    EXPECT_DOUBLE_EQ(k_accidentalita_tabella(19, 3.0), 0.35);
    EXPECT_DOUBLE_EQ(k_accidentalita_tabella(19, 0.2), 0.15);
    // the 90-degree passage: 0.09 - 0.3 (x - 0.5), x held in [0.5, 0.7]
    EXPECT_NEAR(k_accidentalita_tabella(12, 0.9), 0.03, 1e-12);
    EXPECT_NEAR(k_accidentalita_tabella(12, 0.6), 0.06, 1e-12);
    EXPECT_NEAR(k_accidentalita_tabella(12, 0.2), 0.09, 1e-12);
    // the 60-degree side branch keeps the polynomial of its block
    EXPECT_DOUBLE_EQ(k_accidentalita_tabella(9, 1.0), 2.0);
    // a type without a block: its fixed K
    EXPECT_EQ(k_accidentalita_tabella(13, 1.0), 0.22);

    // two parameters: 1 + u + 2v, u held in [0.2, 1], v in [0.4, 1.25]
    EXPECT_DOUBLE_EQ(k_accidentalita_piano(11, 0.5, 0.8), 3.1);
    EXPECT_DOUBLE_EQ(k_accidentalita_piano(11, 2.0, 2.0), 4.5);
    EXPECT_DOUBLE_EQ(k_accidentalita_piano(11, 0.0, 0.0), 2.0);
    EXPECT_EQ(indice_concval, 153);
    EXPECT_DOUBLE_EQ(k_accidentalita_piano(21, 0.5, 0.8), 8.5);
}

TEST_F(Accidentalita, CurveEValoriDiEsempio) {
    struct caso {
        int tipo;
        double x, k;
    };
    for (caso c : {caso{29, 1, 0.4488},
                   {30, 1, 1 / (9.968 - 2.763 - 6.554 + 1.754)},
                   {31, 1, 1 / (2.279 - 0.928 + 3.48 - 1.569)},
                   {32, 1, 2.9348 * std::exp(-2.268)},
                   {33, 1, 0.221},
                   {29, 0.5, 0.4488 * std::pow(0.5, -1.1182)},
                   {75, 0.5,
                    167.8343 - 1737.997 / 2 + 7826.5102 / 4 - 19020.8402 / 8 + 25914.9396 / 16 -
                        18630.5247 / 32 + 5502.5831 / 64},
                   {76, 5, 0.2111 * std::exp(1.027)},
                   {76, 90, 0.2111 * std::exp(6.162)},
                   {76, 30, 0.2111 * std::exp(3.081)},
                   {77, 0.5, 0.3027 * std::pow(0.5, -2.511)},
                   {77, 0.1, 0.3027 * std::pow(0.2, -2.511)},
                   {75, 0.9, k_accidentalita_curva(75, 0.8)},
                   {50, 1, 0}})
        EXPECT_NEAR(k_accidentalita_curva(c.tipo, c.x), c.k, 1e-9) << c.tipo << " " << c.x;
    // 29..33 are held at the ends of 0.5 <= x <= 2: never negative, never infinite
    for (int t = 29; t <= 33; ++t) {
        EXPECT_EQ(k_accidentalita_curva(t, 0), k_accidentalita_curva(t, 0.5)) << t;
        EXPECT_EQ(k_accidentalita_curva(t, 5), k_accidentalita_curva(t, 2)) << t;
        EXPECT_GT(k_accidentalita_curva(t, 0), 0) << t;
    }
    EXPECT_NEAR(k_accidentalita_curva(75, 0.5), 1.316014, 1e-6);
}

TEST_F(Accidentalita, FormuleDeiTee) {
    // 90-degree return tee, m23 = 0.5, A32 = 2:
    // Kd = -0.92 x 0.25 - 0.25 x [1.2 (-1) + 0.8 (-3) - 0] + 1.5 x 0.25 = 1.045
    // Kp = -0.03 x 0.25 - 0.25 x [1 - 1.62 + 0.38 x 0.5] + 1.5 x 0.25 = 0.475
    EXPECT_NEAR(k_raccordo_tee(67, 0.5, 2), 1.045, 1e-12);
    EXPECT_NEAR(k_raccordo_tee(68, 0.5, 2), 0.475, 1e-12);
    // 45 degrees: Kd = -0.23 - 0.25 x [1.2 x 0.414 - 2.4 - 0.707] + 0.375 = 0.79755
    EXPECT_NEAR(k_raccordo_tee(71, 0.5, 2), 0.79755, 1e-12);
    // 60 degrees, passage: -0.0075 - 0.25 x [1 + 1.62 x 0 + 0.19] + 0.375 = 0.07
    EXPECT_NEAR(k_raccordo_tee(70, 0.5, 2), 0.07, 1e-12);
    EXPECT_NEAR(coseno_raccordo_tee(73), 0.866, 0);
    EXPECT_NEAR(coseno_raccordo_tee(74), 0.866, 0);
    // no flow through the side: both lose on the combined flow only
    EXPECT_NEAR(k_tee_derivazione(0, 2, 0), -0.92, 1e-12);
    EXPECT_NEAR(k_tee_passaggio(0, 2, 0), -0.03, 1e-12);
    // no ratio: no value
    for (auto [q, a] : {std::pair{-0.1, 2.0}, {0.5, 0.0}, {0.5, -1.0}}) {
        EXPECT_EQ(k_tee_derivazione(q, a, 0), 0);
        EXPECT_EQ(k_tee_passaggio(q, a, 0), 0);
    }
}

TEST_F(Accidentalita, ViciniDelRamoEOrientamento) {
    rete_mandata();
    EXPECT_EQ(ramo_a_monte(3), 1);
    EXPECT_EQ(ramo_a_monte(2), 1);
    EXPECT_EQ(ramo_a_monte(1), 0);
    EXPECT_EQ(rami_a_valle(1), 3);  // of branches 2 and 3 both leaving node 2, the last
    std::int32_t uscente = 0, entrante = 0;
    diramazione_a_valle(1, uscente, entrante);
    EXPECT_EQ(uscente, 3);
    EXPECT_EQ(entrante, 0);
    diramazione_a_valle(2, uscente, entrante);  // nothing beyond node 3
    EXPECT_EQ(uscente, 0);
    std::int32_t v = 0, m = 0;
    lati_tee(2, 3, 1, v, m);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(m, 1);
    lati_tee(2, 3, 0, v, m);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(m, 2);
    // a branch of a derivation is not a side of a tee
    rami[2].in_derivazione = 1;
    costruisci_tabella_rami_nodo();
    lati_tee(2, 3, 1, v, m);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(m, 1);

    EXPECT_EQ(orientamento_ramo(1), 1);
    EXPECT_EQ(orientamento_ramo(3), 2);
    metti_nodo(5, 30, 10);  // dx 10, dy 10
    metti_nodo(6, 50, 20);  // dx 20, dy 10: above 1.73
    metti_nodo(7, 13, 20);  // dx 3, dy 10: below 0.36
    metti_ramo(4, 3, 5, 44, 0);
    metti_ramo(5, 5, 6, 44, 0);
    metti_ramo(6, 4, 7, 44, 0);
    EXPECT_EQ(orientamento_ramo(4), 0);
    EXPECT_EQ(orientamento_ramo(5), 1);
    EXPECT_EQ(orientamento_ramo(6), 2);
    EXPECT_EQ(orientamento_ramo(0), 0);
}

TEST_F(Accidentalita, KDeiRaccordiSuiRamiDiMandata) {
    rete_mandata();
    const double v1 = v(4000, 240000);
    const double v2 = v(3000, 120000);
    const double v3 = v(1000, 60000);
    double k = -1;
    // side branch: V/Vm = v3 / v1 = 1: 1 + 2 = 3
    k_accidentalita_ramo(1, 3, k);
    EXPECT_NEAR(k, 1 + 2 * v3 / v1, 1e-12);
    EXPECT_NEAR(k, 3.0, 1e-3);
    // passage: V/Vm = v2 / v1 = 1.5, held at 1.3
    k_accidentalita_ramo(2, 2, k);
    EXPECT_DOUBLE_EQ(k, 1.3);
    // the first branch has none upstream: side at V/Vm 0 (held at 0.4), passage its fixed K
    k_accidentalita_ramo(1, 1, k);
    EXPECT_DOUBLE_EQ(k, 1.8);
    k_accidentalita_ramo(2, 1, k);
    EXPECT_EQ(k, 0.7);
    // 90-degree side branch: (area 300x200 / area 400x300, v3 / v1) = (0.5, 1)
    k_accidentalita_ramo(11, 3, k);
    EXPECT_NEAR(k, 1 + 0.5 + 2 * v3 / v1, 1e-12);
    // the upstream branch without a duct: type 3 at 0 (held at 0.4), type 4 its fixed K
    rami[1].tubazione = 0;
    k_accidentalita_ramo(3, 3, k);
    EXPECT_DOUBLE_EQ(k, 1.8);
    k_accidentalita_ramo(4, 2, k);
    EXPECT_EQ(k, 0.6);
    rami[1].tubazione = 47;
    (void)v2;

    // parameters from the slot of the type
    metti_slot(3, 1, 21, 1, 0.8, 0.5);  // R/W 0.8, H/W 0.5
    metti_slot(3, 2, 76, 1, 30, 0);
    metti_slot(3, 3, 19, 1, 1.5, 0);
    k_accidentalita_ramo(21, 3, k);
    EXPECT_DOUBLE_EQ(k, 0.5 + 10 * 0.8);  // taken at (H/W, R/W)
    k_accidentalita_ramo(76, 3, k);
    EXPECT_NEAR(k, 0.2111 * std::exp(3.081), 1e-9);
    k_accidentalita_ramo(19, 3, k);
    EXPECT_DOUBLE_EQ(k, 0.25);
    // a type of no rule: its fixed K; no type, no branch: 0
    k_accidentalita_ramo(13, 3, k);
    EXPECT_EQ(k, 0.22);
    k_accidentalita_ramo(201, 3, k);
    EXPECT_EQ(k, 0);
    k_accidentalita_ramo(13, 0, k);
    EXPECT_EQ(k, 0);
    // the sum of the slots, each times its count
    rami[3].numeri_disc[2] = 3;
    EXPECT_NEAR(somma_k_accidentali_ramo(3), 8.5 + 3 * 0.2111 * std::exp(3.081) + 0.25, 1e-9);
}

TEST_F(Accidentalita, KDeiTeeDiRipresa) {
    // node 6 joins branch 6 (400x300, 2500 m3/h from node 5) and branch 5 (300x200,
    // 1500 m3/h from node 7) into branch 4 (600x400, 4000 m3/h to node 8); the leaving
    // branch has the lowest number, so it is listed first at the junction
    metti_nodo(5, 0, 0);
    metti_nodo(6, 10, 0);
    metti_nodo(7, 10, 10);
    metti_nodo(8, 20, 0);
    metti_ramo(4, 6, 8, 47, 4000);
    metti_ramo(5, 7, 6, 44, 1500);
    metti_ramo(6, 5, 6, 46, 2500);
    costruisci_tabella_rami_nodo();
    EXPECT_EQ(rami_a_valle(5), 4);
    std::int32_t uscente = 0, entrante = 0;
    diramazione_a_valle(6, uscente, entrante);
    EXPECT_EQ(uscente, 4);
    EXPECT_EQ(entrante, 5);

    // side: q = 1500 / 4000 = 0.375, a = area of the leaving branch / own = 4:
    // -0.92 x 0.390625 + 0.140625 x 13.2 + 1.75 x 0.234375 = 1.90703125
    double k = 0;
    k_accidentalita_ramo(67, 5, k);
    EXPECT_NEAR(k, 1.90703125, 1e-9);
    // passage: the side's flow over the leaving one, the leaving area over the side's:
    // -0.03 x 0.390625 + 0.140625 x 0.335 + 0.41015625 = 0.445546875
    k_accidentalita_ramo(68, 6, k);
    EXPECT_NEAR(k, 0.445546875, 1e-9);
    // the flows' signs do not count
    rami[5].portata = -1500;
    k_accidentalita_ramo(67, 5, k);
    EXPECT_NEAR(k, 1.90703125, 1e-9);
    // 60 degrees
    k_accidentalita_ramo(69, 5, k);
    EXPECT_NEAR(k, k_tee_derivazione(0.375, 4, 0.5), 1e-12);
}

TEST_F(Accidentalita, AnalisiDeiTeeDiMandata) {
    rete_mandata();
    rami[3].in_derivazione = 1;
    num_derivazioni = 1;
    derivazioni[1].nr = 1;
    derivazioni[1].ramo[1] = 3;
    derivazioni[1].mandata = true;
    num_utenze = 1;
    utenze[1].tipo_utenza = 1;
    conta_bocchette();
    EXPECT_EQ(num_bocchette_mandata, 1);
    EXPECT_EQ(num_bocchette_ripresa, 0);
    dati_generali.raccordo_mandata = 1;
    tabulato_su_secondario();

    analizza_diramazioni_passaggi(1, 1);

    // the side branch gets type 1 (V3/V1 = 1, Ad/Av = 0.5), the passage type 2 (V2/V1 = 1.5)
    EXPECT_EQ(rami[3].codici_disc[1], 1);
    EXPECT_EQ(rami[3].numeri_disc[1], 1);
    EXPECT_NEAR(rami[3].param1_disc[1], 1.0, 1e-3);
    EXPECT_NEAR(rami[3].param2_disc[1], 0.5, 1e-12);
    EXPECT_EQ(rami[2].codici_disc[1], 2);
    EXPECT_NEAR(rami[2].param1_disc[1], 1.5, 1e-3);
    EXPECT_EQ(rami[2].param2_disc[1], 0);
    EXPECT_EQ(rami[1].codici_disc[1], 0);
    const auto r = righe_visore_scritte();
    ASSERT_GE(r.size(), 7u);
    EXPECT_EQ(r[0], "%Riepilogo diramazioni e passaggi");
    EXPECT_EQ(r[2], "%Mandata");
    EXPECT_EQ(r[5], "   1    1    2    3    2    1  4.6  6.9  4.6  1.00 1.50 0.50 3.00 1.30");
    EXPECT_EQ(r[6], "cod der=codice discontinuità del ramo derivazione");
    EXPECT_EQ(r.back(), "Kp =coefficiente attribuito al ramo passaggio diretto");

    // a second run renews the fittings instead of adding them again
    rami[3].portata = 2000;
    analizza_diramazioni_passaggi(0, 1);
    EXPECT_EQ(rami[3].codici_disc[2], 0);
    EXPECT_EQ(rami[2].codici_disc[2], 0);
    EXPECT_NEAR(rami[3].param1_disc[1], 2.0, 1e-3);

    // the 90-degree take-off: type 11 with (Ad/Av, V3/V1); the K of the report from its plane
    for (int s = 1; s <= 6; ++s) {
        metti_slot(2, s, 0, 0);
        metti_slot(3, s, 0, 0);
    }
    rami[3].portata = 1000;
    dati_generali.raccordo_mandata = 6;
    tabulato_su_secondario();
    analizza_diramazioni_passaggi(1, 1);
    EXPECT_EQ(rami[3].codici_disc[1], 11);
    EXPECT_NEAR(rami[3].param1_disc[1], 0.5, 1e-12);
    EXPECT_EQ(rami[2].codici_disc[1], 12);
    EXPECT_EQ(righe_visore[6].str().substr(0, 30), "   1   11   12    3    2    1 ");
    EXPECT_EQ(righe_visore[6].str().substr(60), " 3.50 0.03");

    // a passage that turns while the main goes straight is no tee; without assign no code
    for (int s = 1; s <= 6; ++s) {
        metti_slot(2, s, 0, 0);
        metti_slot(3, s, 0, 0);
    }
    metti_nodo(3, 10, -10);
    tabulato_su_secondario();
    analizza_diramazioni_passaggi(1, 1);
    EXPECT_EQ(rami[3].codici_disc[1], 0);
    EXPECT_EQ(num_righe_visore, 12);  // title, separator, header, legend
    metti_nodo(3, 20, 0);
    tabulato_su_secondario();
    analizza_diramazioni_passaggi(1, 0);
    EXPECT_EQ(rami[3].codici_disc[1], 0);
    EXPECT_EQ(righe_visore[6].str().substr(0, 15), "   1    0    0 ");
}

TEST_F(Accidentalita, AnalisiDeiTeeDiRipresa) {
    // node 2 joins branch 1 (300x200, 1500 m3/h) and the derivation branch 3 (300x200,
    // 1500 m3/h) into branch 2 (400x300, 3000 m3/h): m23 = 0.5, A32 = 2
    metti_nodo(1, 0, 0);
    metti_nodo(2, 10, 0);
    metti_nodo(3, 20, 0);
    metti_nodo(4, 10, 10);
    metti_ramo(1, 1, 2, 44, 1500);
    metti_ramo(2, 2, 3, 46, 3000);
    metti_ramo(3, 4, 2, 44, 1500);
    rami[3].in_derivazione = 1;
    costruisci_tabella_rami_nodo();
    num_derivazioni = 1;
    derivazioni[1].nr = 1;
    derivazioni[1].ramo[1] = 3;
    derivazioni[1].mandata = false;
    num_utenze = 1;
    utenze[1].tipo_utenza = 2;
    conta_bocchette();
    dati_generali.raccordo_ripresa = 1;
    tabulato_su_secondario();

    analizza_diramazioni_passaggi(1, 1);

    EXPECT_EQ(rami[3].codici_disc[1], 67);
    EXPECT_EQ(rami[1].codici_disc[1], 68);
    for (int r : {1, 3}) {
        EXPECT_DOUBLE_EQ(rami[r].param1_disc[1], 0.5);
        EXPECT_DOUBLE_EQ(rami[r].param2_disc[1], 2.0);
    }
    const auto righe = righe_visore_scritte();
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[1], "%Aspirazione");
    const std::string& l = righe[4];
    EXPECT_EQ(l.substr(0, 67), "  1   67   68    3    2    1 1500.0 3000.0  60000 120000 0.50 2.00 ");
    EXPECT_NEAR(std::stod(l.substr(67, 6)), 1.045, 0.006);
    EXPECT_NEAR(std::stod(l.substr(73, 6)), 0.475, 0.006);
    EXPECT_EQ(righe[5], "m23=m2/m3  A32=A3/A2");
    // the fittings placed give the same K on the network
    double k = 0;
    k_accidentalita_ramo(67, 3, k);
    EXPECT_NEAR(k, 1.045, 1e-9);
    k_accidentalita_ramo(68, 1, k);
    EXPECT_NEAR(k, 0.475, 1e-9);

    // 30 degrees: the codes 73 and 74
    for (int r : {1, 3}) metti_slot(r, 1, 0, 0);
    dati_generali.raccordo_ripresa = 4;
    analizza_diramazioni_passaggi(0, 1);
    EXPECT_EQ(rami[3].codici_disc[1], 73);
    EXPECT_EQ(rami[1].codici_disc[1], 74);
}

TEST_F(Accidentalita, ElencoDellArchivio) {
    mostra_archivio_accidentalita();
    EXPECT_EQ(tipo_elenco_archivio, 7);
    EXPECT_EQ(titolo_tabulato.str(), "ARCHIVIO PERDITE accidentali per aria: in archivio  76");
    EXPECT_EQ(righe_tabulato[1].str(), "%ARCHIVIO PERDITE accidentali per aria: in archivio  76");
    EXPECT_EQ(righe_tabulato[2].str(), "%prog..DESCRIZIONE                                       k");
    EXPECT_EQ(num_righe_tabulato, 3 + 76);
    auto riga = [](int i, const std::string& nome, const std::string& ultima) {
        return utf8_riempi_destra(str_intero(i, 4), 6) + utf8_riempi_destra(nome, 50) + ultima;
    };
    EXPECT_EQ(riga_tabella(1), riga(1, "tipo 1", " F(V/Vm)       "));
    EXPECT_EQ(riga_tabella(11), riga(11, "tipo 11", " F(A/A2,V/Vm)  "));
    EXPECT_EQ(riga_tabella(13), riga(13, "Curva 90° circolare liscia R/D=1", " 0.22 "));
    EXPECT_EQ(riga_tabella(21), riga(21, "Curva rettangolare R/W H/W", " F(R/W,H/W)    "));
    EXPECT_EQ(riga_tabella(29), riga(29, "Curva 3 settori", " F(R/D)        "));
    EXPECT_EQ(riga_tabella(67), riga(67, "tee ripresa 67", " F(m2/m3,A3/A2)"));
    EXPECT_EQ(riga_tabella(76), riga(76, "Serranda a farfalla", " F(angolo)     "));
    // a free slot without parameters shows its K
    EXPECT_EQ(riga_tabella(50), riga(50, "", " 0.00 "));
}

TEST_F(Accidentalita, StampaDeiTipiConLeTabelle) {
    stampa_accidentalita();
    ASSERT_EQ(ui->registro.back().tipo, "visore");
    const auto r = righe_visore_scritte();
    auto trova = [&r](const std::string& riga) {
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i] == riga) return static_cast<int>(i);
        return -1;
    };
    // the supply pairs: side branch and passage side by side
    const int coppia = trova("codice=1(derivazione) 2(passaggio) tipo 1");
    ASSERT_GE(coppia, 0);
    EXPECT_EQ(r[coppia + 1], " valore di K al variare di:V/Vm");
    EXPECT_EQ(r[coppia + 2], "V/Vm...Der....Pd.....");
    EXPECT_EQ(r[coppia + 3], " 0.40   1.80   0.40  ");
    EXPECT_EQ(r[coppia + 9], " 1.00   3.00   1.00  ");
    EXPECT_EQ(r[coppia + 10][0], '-');
    EXPECT_EQ(trova("codice=2 tipo 2"), -1);
    // type 12 and above with one parameter: nine rows over the block
    const int singolo = trova("codice=12 tipo 12 K al variare di:V/Vm");
    ASSERT_GE(singolo, 0);
    EXPECT_EQ(r[singolo + 1], " 0.40  " + str_reale(0.09, 5, 2));
    EXPECT_EQ(r[singolo + 9], " 1.30  " + str_reale(0.03, 5, 2));
    // the 90-degree branch: rows over the area ratio, ten columns of V/Vm 0.4..1.3
    const int piano = trova("codice=11 tipo 11 k al variare di:A/A2 e di:V/Vm");
    ASSERT_GE(piano, 0);
    EXPECT_EQ(r[piano + 1], "                            V/Vm");
    EXPECT_EQ(r[piano + 2], "A/Ap..  0.40  0.50  0.60  0.70  0.80  0.90  1.00  1.10  1.20  1.30");
    EXPECT_EQ(r[piano + 3].substr(0, 18), "  0.20  2.00  2.20");  // 1 + 0.2 + 2 x 0.4, + 0.2
    EXPECT_EQ(r[piano + 3 + 16].substr(0, 12), "  1.00  2.80");
    EXPECT_EQ(r[piano + 20][0], '-');
    // the rectangular elbow: rows H/W (the first ratio), columns R/W, as the K is taken
    const int gomito = trova("codice=21 Curva rettangolare R/W H/W k al variare di:R/W e di:H/W");
    ASSERT_GE(gomito, 0);
    EXPECT_EQ(r[gomito + 1], "                            R/W");
    EXPECT_EQ(r[gomito + 2].substr(0, 18), "H/W...  0.50  0.90");
    EXPECT_EQ(r[gomito + 3].substr(0, 18), "  0.25  5.25  9.25");
    // fixed K
    EXPECT_GE(trova("codice=13 " + utf8_riempi_destra("Curva 90° circolare liscia R/D=1", 40) + " k= 0.22"),
              0);
    // curve: R/D 0.5..2 in six steps
    const int curva = trova("codice=29 Curva 3 settori");
    ASSERT_GE(curva, 0);
    EXPECT_EQ(r[curva + 1], " R/D     k");
    EXPECT_EQ(r[curva + 2], "    0.50    0.97");
    EXPECT_EQ(r[curva + 8], "    2.00" + str_reale(0.4488 * std::pow(2.0, -1.1182), 8, 2));
    const int farfalla = trova("codice=76 Serranda a farfalla");
    ASSERT_GE(farfalla, 0);
    EXPECT_EQ(r[farfalla + 1], "ang     k");
    EXPECT_EQ(r[farfalla + 2], "   10.00    0.59");
    // tee: rows m2/m3 0..1, columns A3/A2 1..5
    const int tee = trova("codice=67 tee ripresa 67");
    ASSERT_GE(tee, 0);
    EXPECT_EQ(r[tee + 1], "......................A3/A2");
    EXPECT_EQ(r[tee + 2], "m2/m3....  1.00  1.80  2.60  3.40  4.20  5.00");
    EXPECT_EQ(r[tee + 3], " 0.00     -0.92 -0.92 -0.92 -0.92 -0.92 -0.92");
    EXPECT_EQ(r[tee + 12].substr(0, 15), " 1.00      " + str_reale(k_raccordo_tee(67, 1, 1), 5, 2).substr(1));
    // free slots are left out
    EXPECT_EQ(trova("codice=50 " + std::string(40, ' ') + " k= 0.00"), -1);
}

TEST_F(Accidentalita, ElencoDeiRaccordiPosati) {
    rete_mandata();
    metti_slot(1, 1, 13, 2);
    metti_slot(2, 1, 2, 1, 1.5, 0);
    metti_slot(3, 1, 1, 1, 1.0, 0.5);
    metti_slot(3, 2, 21, 1, 0.8, 0.5);
    metti_slot(3, 3, 40, 0);  // count 0: not listed
    elenca_discselez();
    const auto r = righe_tabulato_scritte();
    ASSERT_EQ(r.size(), 3u + 4u + 1u);
    EXPECT_EQ(r[0], "%DISCONTINUITA SELEZIONATE:");
    // each title over its column; k with three figures, the parameters' pairs parted
    EXPECT_EQ(r[1], "%prog ramo cod num  parametri                    k  descrizione");
    // the description cut at the end of the line marked, and given whole under the table
    EXPECT_EQ(r[3], "   1    1  13   2                           0.220  Curva 90° circolare liscia~1");
    EXPECT_EQ(r[4], "   2    2   2   1  V3/V1=1.50                1.30  tipo 2");
    EXPECT_EQ(r[5], "   3    3   1   1  V3/V1=1.00                3.00  tipo 1");
    EXPECT_EQ(r[6], "   4    3  21   1  R/W=0.800 H/W=0.500       8.50  Curva rettangolare R/W H/W");
    EXPECT_EQ(r[7], "descrizione ~1 = Curva 90° circolare liscia R/D=1");
    EXPECT_EQ(colonne_tabella[5], 18);
    EXPECT_EQ(colonne_tabella[6], 43);
    EXPECT_EQ(num_disc_selezionate, 0);  // released after the listing

    // no fitting: nothing shown
    for (int b = 1; b <= 3; ++b)
        for (int s = 1; s <= 6; ++s) metti_slot(b, s, 0, 0);
    ui->svuota();
    elenca_discselez();
    EXPECT_TRUE(ui->registro.empty());
}

// Fittings without parameters: the table has no parameters field, which would stand over
// nothing.
TEST_F(Accidentalita, ElencoSenzaParametriSenzaLoroCampo) {
    rete_mandata();
    metti_slot(1, 1, 13, 2);
    elenca_discselez();
    const auto r = righe_tabulato_scritte();
    ASSERT_EQ(r.size(), 3u + 1u + 1u);
    EXPECT_EQ(r[1], "%prog ramo cod num      k  descrizione");
    EXPECT_TRUE(r[3].starts_with("   1    1  13   2  0.220  Curva 90° circolare liscia")) << r[3];
    EXPECT_EQ(colonne_tabella[5], 18);
    EXPECT_EQ(colonne_tabella[6], 25);
}

// Each placed fitting names its parameter with the label of its type, the one the chooser
// asks it under: a rectangular elbow R/W, the area ratio and the occupied area by theirs.
TEST_F(Accidentalita, ParametriDeiRaccordiPosatiConLEtichettaDelTipo) {
    rete_mandata();
    metti_accidentalita(32, "Curva rettangolare R/W", 0, 1);
    metti_accidentalita(75, "Restringimento", 0, 1);
    metti_accidentalita(77, "Ostruzione", 0, 1);
    const struct {
        int tipo;
        double p1;
        const char* testo;
        const char* suggerimento;
    } casi[] = {
        {19, 1.5, "R/D=1.50", " [R/D]"},
        {32, 1.5, "R/W=1.50", " [R/W]"},
        {75, 0.4, "A1/A2=0.400", " [A1/A2]"},
        {77, 0.3, "Aocc=0.300", " [Aocc%]"},
    };
    int slot = 1;
    for (const auto& c : casi) metti_slot(1, slot++, c.tipo, 1, c.p1, 0);
    elenca_discselez();
    const auto r = righe_tabulato_scritte();
    ASSERT_GE(r.size(), 3u + std::size(casi));
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const std::string testo = std::string(casi[i].testo) + " ";
        EXPECT_EQ(r[3 + i].substr(19, testo.size()), testo) << casi[i].tipo;
        EXPECT_EQ(suggerimento_accidentalita(casi[i].tipo), casi[i].suggerimento);
    }
}

TEST_F(Accidentalita, DescrizioniDeiRaccordiStandard) {
    EXPECT_EQ(descrizione_raccordo(0, 1), "con derivazione a 90°");
    EXPECT_EQ(descrizione_raccordo(0, 4), "con derivazione a 30°");
    EXPECT_EQ(descrizione_raccordo(0, 5), "");
    EXPECT_EQ(descrizione_raccordo(1, 1), "con curva R/B=1.5");
    EXPECT_EQ(descrizione_raccordo(1, 6), "con derivazione a 90°");
    EXPECT_EQ(descrizione_raccordo(1, 7), "");
    EXPECT_EQ(descrizione_raccordo(2, 1), "");
}
