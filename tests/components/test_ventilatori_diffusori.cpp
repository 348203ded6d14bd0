// Fans and diffusers: pressure and efficiency of a fan, the chart limits, the three
// diffuser laws, both archive files and both listings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ambiente_pompe.h"

using namespace idraven;

namespace {

using Ventilatori = test::AmbientePompe;
using Diffusori = test::AmbientePompe;

// p = 800 - 0.0001 Q^2 Pa between 500 and 2500 m3/h.
tventilatore ventilatore_prova() {
    // Only the constant and squared terms are set: at 1000 m3/h the curve gives 800 - 0.0001·1000²
    // = 700 Pa.
    tventilatore v;
    v.nome = "Cassonetto centrifugo";
    v.pressione[1] = 800;
    v.pressione[3] = -0.0001;
    v.qmin = 500;
    v.qmax = 2500;
    return v;
}

// Collects report rows 1..num_righe_tabulato as plain strings, so index 0 holds the first row.
std::vector<std::string> righe_listato() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_tabulato; ++i) r.push_back(righe_tabulato[i].str());
    return r;
}

}  // namespace

TEST_F(Ventilatori, PressioneNeiLimitiERendimentoSenzaLimiti) {
    ventilatori[3] = ventilatore_prova();
    carica_ventilatore(3);
    // Flows outside qmin..qmax are held at the nearest end: 300 is taken as 500 (800 - 25 = 775)
    // and 3000 as 2500 (800 - 625 = 175).
    EXPECT_DOUBLE_EQ(pressione_ventilatore(1000), 700);
    EXPECT_DOUBLE_EQ(pressione_ventilatore(300), 775);   // at qmin
    EXPECT_DOUBLE_EQ(pressione_ventilatore(3000), 175);  // at qmax
    EXPECT_FALSE(ventilatore_con_rendimento());
    // the first coefficient alone tells whether an efficiency curve exists
    ventilatore_corrente.rendimento[2] = 0.05;
    EXPECT_FALSE(ventilatore_con_rendimento());
    ventilatore_corrente.rendimento[1] = 20;
    EXPECT_TRUE(ventilatore_con_rendimento());
    // 20 + 0.05·4000 = 220, with 4000 well past qmax 2500.
    EXPECT_DOUBLE_EQ(rendimento_ventilatore(4000), 220);  // no clamp of flow or result

    // a curve below zero inside its range is returned as it is
    ventilatore_corrente = tventilatore{};
    ventilatore_corrente.pressione[1] = 100;
    ventilatore_corrente.pressione[2] = -0.1;
    ventilatore_corrente.qmax = 2000;
    // qmin is 0 from the default record, so 1500 lies inside 0..2000: 100 - 0.1·1500 = -50.
    EXPECT_DOUBLE_EQ(pressione_ventilatore(1500), -50);
    // qmin above qmax: the value at qmin wins between them
    ventilatore_corrente.qmin = 1800;
    ventilatore_corrente.qmax = 1000;
    // 1500 is taken as qmin 1800: 100 - 0.1·1800 = -80.
    EXPECT_DOUBLE_EQ(pressione_ventilatore(1500), -80);
}

TEST_F(Ventilatori, LimitiDelGrafico) {
    ventilatore_corrente = ventilatore_prova();
    double q1, q2, p1, p2, r1, r2;
    limiti_grafico_ventilatore(q1, q2, p1, p2, r1, r2);
    // p1 is 0.9 of the lowest pressure (175 at qmax) and p2 is 1.1 of the highest (775 at qmin).
    EXPECT_DOUBLE_EQ(q1, 500);
    EXPECT_DOUBLE_EQ(q2, 2500);
    EXPECT_DOUBLE_EQ(p1, 0.9 * 175);
    EXPECT_DOUBLE_EQ(p2, 1.1 * 775);
    EXPECT_DOUBLE_EQ(r1, 0);
    EXPECT_DOUBLE_EQ(r2, 0);
    // a rising curve: the two pressure ends are exchanged; with efficiency, its scale
    ventilatore_corrente.pressione[1] = 100;
    ventilatore_corrente.pressione[3] = 0.0001;
    ventilatore_corrente.rendimento[1] = 30;
    ventilatore_corrente.scala_rendimento = 80;
    limiti_grafico_ventilatore(q1, q2, p1, p2, r1, r2);
    // The rising curve gives 100 + 0.0001·500² = 125 at qmin and 100 + 625 = 725 at qmax, yet p1
    // is 1.1·125 and p2 is 0.9·725.
    EXPECT_DOUBLE_EQ(p1, 1.1 * 125);
    EXPECT_DOUBLE_EQ(p2, 0.9 * 725);
    // Once rendimento[1] is set, both efficiency ends take scala_rendimento.
    EXPECT_DOUBLE_EQ(r1, 80);
    EXPECT_DOUBLE_EQ(r2, 80);
}

TEST_F(Ventilatori, FileLettoEScrittoUguale) {
    // 26 lines a fan, the four arrays interleaved
    std::string uno = "Ventilatore assiale da parete 450 mm\n";
    // Twenty values, four per term index: pressione, riserva1, a field left at 0, then rendimento,
    // so index 2 holds -0.012 and 0.045.
    const char* valori[20] = {"180.0",
                              "1.000",
                              "0",
                              "12.50",
                              "-0.012000000000",
                              "0",
                              "0",
                              "0.045000000000",
                              "-0.0000050000000",
                              "0",
                              "0",
                              "-0.0000120000000",
                              "0",
                              "0",
                              "0",
                              "0",
                              "0",
                              "0",
                              "0",
                              "0"};
    for (const char* v : valori) uno += std::string(v) + "\n";
    // The last five lines are two zeros, scala_rendimento 70, qmin 800 and qmax 4200; the name
    // plus 20 plus 5 makes the 26 lines.
    uno += "0\n0\n70.00\n800.0\n4200\n";
    cartella.scrivi("ventilatori.txt", uno + uno);
    leggi_ventilatori(cartella / "ventilatori.txt");
    ASSERT_EQ(num_ventilatori, 2);
    const tventilatore& v = ventilatori[2];
    EXPECT_EQ(v.nome, "Ventilatore assiale da pa");  // 25 characters
    EXPECT_DOUBLE_EQ(v.pressione[1], 180);
    EXPECT_DOUBLE_EQ(v.riserva1[1], 1);
    EXPECT_DOUBLE_EQ(v.rendimento[1], 12.5);
    EXPECT_DOUBLE_EQ(v.pressione[2], -0.012);
    EXPECT_DOUBLE_EQ(v.rendimento[2], 0.045);
    EXPECT_DOUBLE_EQ(v.pressione[3], -0.000005);
    EXPECT_DOUBLE_EQ(v.rendimento[3], -0.000012);
    EXPECT_DOUBLE_EQ(v.scala_rendimento, 70);
    EXPECT_DOUBLE_EQ(v.qmin, 800);
    EXPECT_DOUBLE_EQ(v.qmax, 4200);

    // The first write may reformat numbers; the check is that reading it back gives the same
    // coefficients and that a second write reproduces the first byte for byte.
    const auto letti = ventilatori;
    scrivi_ventilatori();
    const std::string scritto = cartella.leggi("ventilatori.txt");
    ventilatori.riempi(tventilatore{});
    leggi_ventilatori(cartella / "ventilatori.txt");
    ASSERT_EQ(num_ventilatori, 2);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_DOUBLE_EQ(ventilatori[1].pressione[j], letti[1].pressione[j]);
        EXPECT_DOUBLE_EQ(ventilatori[1].rendimento[j], letti[1].rendimento[j]);
    }
    EXPECT_DOUBLE_EQ(ventilatori[1].qmax, 4200);
    scrivi_ventilatori();
    EXPECT_EQ(cartella.leggi("ventilatori.txt"), scritto);
}

TEST_F(Ventilatori, OltreSeicentoSegnalatiEMancanteFatale) {
    std::string testo;
    // 601 records of 26 lines (a name and 25 ones); the reader keeps 600 and reports the excess
    // once.
    for (int k = 1; k <= 601; ++k) {
        testo += "v" + std::to_string(k) + "\n";
        for (int j = 0; j < 25; ++j) testo += "1\n";
    }
    cartella.scrivi("ventilatori.txt", testo);
    leggi_ventilatori(cartella / "ventilatori.txt");
    EXPECT_EQ(num_ventilatori, 600);
    EXPECT_EQ(ventilatori[600].nome, "v600");
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("più di 600 ventilatori"), std::string::npos);

    // While this guard lives, ending the program throws programma_terminato, so a missing file
    // shows as fatal without stopping the tests.
    test::fine_programma_intercettata fine;
    EXPECT_THROW(leggi_ventilatori(cartella / "nessuno.txt"), test::programma_terminato);
}

TEST_F(Ventilatori, ElencoDellArchivio) {
    ventilatori[1] = ventilatore_prova();
    ventilatori[2] = ventilatore_prova();
    ventilatori[2].nome = "Torrino di estrazione a tetto EC";
    ventilatori[2].pressione[1] = 250.6;
    num_ventilatori = 2;
    // Hmin and Hmax are the curve at qmax and qmin, 800 - 625 = 175 and 800 - 25 = 775; names are
    // cut to 25 characters.
    mostra_archivio_ventilatori();
    const auto r = righe_listato();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], "%ARCHIVIO VENTILATORI      numero :  2");
    EXPECT_EQ(r[1], "%                                   mc/h    mc/h    Pa      Pa    ");
    EXPECT_EQ(r[2], "%cod  modello                       Qmin    QMax    Hmin    Hmax  ");
    EXPECT_EQ(r[3], "  1  Cassonetto centrifugo              500    2500     175     775");
    // 250.6 - 625 = -374.4 and 250.6 - 25 = 225.6: no decimals
    EXPECT_EQ(r[4], "  2  Torrino di estrazione a t          500    2500    -374     226");
    EXPECT_EQ(tipo_elenco_archivio, 11);
    stringa oltre;
    // Code 3 is past num_ventilatori, so the row comes back as 60 blanks.
    riga_archivio_ventilatori(3, oltre);
    EXPECT_EQ(oltre.str(), std::string(60, ' '));
}

// --- Diffusers ----------------------------------------------------------------------

TEST_F(Diffusori, LeggiDiPerditaLancioERumore) {
    tbocchetta b;
    b.k_perdita = 2;
    b.n_perdita = 2;
    b.k_lancio = 0.5;
    b.n_lancio = 0.5;
    b.k_rumore = 10;
    b.n_rumore = 0.3;
    bocchette[1] = b;
    bocchette[2] = tbocchetta{};
    bocchette[2].k_perdita = 5;
    bocchette[2].n_perdita = 1;
    num_bocchette = 2;
    // Each law is k·q^n: loss 2·10² = 200, throw 0.5·100^0.5 = 5, noise 10·1000^0.3.
    EXPECT_DOUBLE_EQ(perdita_bocchetta(1, 10), 200);
    EXPECT_DOUBLE_EQ(lancio_bocchetta(1, 100), 5);
    EXPECT_NEAR(rumore_bocchetta(1, 1000), 10 * std::pow(10.0, 0.9), 1e-9);  // 79.4 dB
    EXPECT_DOUBLE_EQ(perdita_bocchetta(2, 10), 50);
    // a code outside the archive evaluates the diffuser loaded last
    EXPECT_DOUBLE_EQ(perdita_bocchetta(0, 10), 50);
    // Code 3 is past num_bocchette and also evaluates diffuser 2: 5·4 = 20.
    EXPECT_DOUBLE_EQ(perdita_bocchetta(3, 4), 20);
}

TEST_F(Diffusori, FileConLaPortataNominalePerPrima) {
    // Eleven lines per diffuser: name, qnom, qmin, qmax, the loss, throw and noise k and n pairs,
    // then the return flag.
    const std::string uno =
        "Diffusore quadrato a coni 300x300 regolabile\n400.0\n150.0\n650.0\n"
        "0.000850000000\n2.000\n0.2800\n0.8500\n12.00\n0.1800\n0\n";
    // This record writes 350,5 with a decimal comma, which is read as 350.5.
    const std::string due = "Griglia di ripresa 400x200\n350,5\n100\n600\n0.0012\n2\n0\n0\n9\n0.2\n1\n";
    cartella.scrivi("diffusori.txt", uno + due);
    leggi_diffusori(cartella / "diffusori.txt");
    ASSERT_EQ(num_bocchette, 2);
    const tbocchetta& a = bocchette[1];
    EXPECT_EQ(a.nome, "Diffusore quadrato a coni 300x");  // 30 characters
    EXPECT_DOUBLE_EQ(a.qnom, 400);
    EXPECT_DOUBLE_EQ(a.qmin, 150);
    EXPECT_DOUBLE_EQ(a.qmax, 650);
    EXPECT_DOUBLE_EQ(a.k_perdita, 0.00085);
    EXPECT_DOUBLE_EQ(a.n_lancio, 0.85);
    EXPECT_DOUBLE_EQ(a.n_rumore, 0.18);
    EXPECT_EQ(a.ripresa, 0);
    EXPECT_DOUBLE_EQ(bocchette[2].qnom, 350.5);
    EXPECT_EQ(bocchette[2].ripresa, 1);

    // The writer cuts the name to 30 characters and prints k_perdita with one more digit than the
    // input, so the second write is compared against the first write, not against the input text.
    scrivi_diffusori();
    const std::string scritto = cartella.leggi("diffusori.txt");
    // the writer's own texts of the first record
    EXPECT_EQ(scritto.substr(0, scritto.find("Griglia")),
              "Diffusore quadrato a coni 300x\n400.0\n150.0\n650.0\n"
              "0.0008500000000\n2.000\n0.2800\n0.8500\n12.00\n0.1800\n0\n");
    bocchette.riempi(tbocchetta{});
    leggi_diffusori(cartella / "diffusori.txt");
    ASSERT_EQ(num_bocchette, 2);
    EXPECT_DOUBLE_EQ(bocchette[2].k_perdita, 0.0012);
    EXPECT_DOUBLE_EQ(bocchette[2].qnom, 350.5);
    scrivi_diffusori();
    EXPECT_EQ(cartella.leggi("diffusori.txt"), scritto);
}

TEST_F(Diffusori, OltreCinquecentoSegnalatiEMancanteFatale) {
    std::string testo;
    // 501 records of 11 lines: 500 are kept and one error is reported.
    for (int k = 1; k <= 501; ++k) testo += "d" + std::to_string(k) + "\n1\n1\n1\n1\n1\n1\n1\n1\n1\n0\n";
    cartella.scrivi("diffusori.txt", testo);
    leggi_diffusori(cartella / "diffusori.txt");
    EXPECT_EQ(num_bocchette, 500);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("più di 500 diffusori"), std::string::npos);

    test::fine_programma_intercettata fine;
    EXPECT_THROW(leggi_diffusori(cartella / "nessuno.txt"), test::programma_terminato);
}

TEST_F(Diffusori, ElencoDellArchivio) {
    // The aggregate order is name, qmin, qmax, qnom: 300.5 prints as Qnom 301, 120.4 as 120 and
    // 480.6 as 481.
    bocchette[1] = tbocchetta{"Diffusore circolare DN200", 120.4, 480.6, 300.5};
    bocchette[2] = tbocchetta{"Griglia di ripresa a alette fisse", 80, 1500, 1200};
    // ripresa 1 prints as "ripresa" and 0 as "mandata".
    bocchette[2].ripresa = 1;
    num_bocchette = 2;
    mostra_archivio_bocchette();
    const auto r = righe_listato();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], "%Archivio bocchette aria  Numero:  2");
    EXPECT_EQ(r[1], "%cod....descrizione         Qnom...Qmin...Qmax...tipo");
    EXPECT_EQ(r[2], "%                           mc/h   mc/h   mc/h ");
    // code in 7, name in 20, Qnom in 7, two blanks and Qmin / Qmax in 5, the kind in 8
    EXPECT_EQ(r[3], "  1    Diffusore circolare     301    120    481 mandata");
    EXPECT_EQ(r[4], "  2    Griglia di ripresa a   1200     80   1500 ripresa");
    EXPECT_EQ(tipo_elenco_archivio, 14);
    EXPECT_EQ(colonne_tabella[7], 57);
}
