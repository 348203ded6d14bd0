// Pumps: head of one pump and of groups by the affinity laws, the order of the flow
// clamps, slope, efficiency window, power, NPSH, the speed that meets a head, the NPSH
// check of a fire network, the archive file, the listing, the description and the
// best-efficiency analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ambiente_pompe.h"
#include "base/formato_numeri.h"
#include "base/opzioni.h"
#include "components/perdite_ramo.h"

using namespace idraven;

namespace {

using Pompe = test::AmbientePompe;

constexpr double g_pa = 9810;

// The number after `etichetta` in the line.
double valore_dopo(const std::string& riga, const std::string& etichetta) {
    const auto p = riga.find(etichetta);
    if (p == std::string::npos) return NAN;
    std::string resto = riga.substr(p + etichetta.size());
    const auto fine = resto.find_first_not_of(" 0123456789.-");
    return leggi_reale(resto.substr(0, fine)).value_or(NAN);
}

std::vector<std::string> righe_listato() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_tabulato; ++i) r.push_back(righe_tabulato[i].str());
    return r;
}

}  // namespace

// H = 30 - 0.01 Q^2: one pump, two in parallel (H(Q/2)), two in series (2 H(Q)), and
// 80 % speed (0.64 H(Q/0.8) = 19.2 - 0.01 Q^2), each inside and at both flow limits.
TEST_F(Pompe, LeggiDiAffinitaSuUnaPompaQuadratica) {
    una_pompa(pompa_quadratica(5, 50));
    struct caso {
        const char* cosa;
        double q, atteso_m;
        double (*f)(double);
    };
    const caso casi[] = {
        {"singola", 20, 26, [](double q) { return prevalenza_pompa(q); }},
        {"singola sotto qmin", 2, 29.75, [](double q) { return prevalenza_pompa(q); }},
        {"singola sopra qmax", 60, 5, [](double q) { return prevalenza_pompa(q); }},
        {"parallelo", 40, 26, [](double q) { return prevalenza_pompe_parallelo(2, q) / g_pa; }},
        {"parallelo sotto 2 qmin", 4, 29.75,
         [](double q) { return prevalenza_pompe_parallelo(2, q) / g_pa; }},
        {"parallelo sopra 2 qmax", 120, 5, [](double q) { return prevalenza_pompe_parallelo(2, q) / g_pa; }},
        {"serie", 20, 52, [](double q) { return prevalenza_pompe_serie(2, q) / g_pa; }},
        {"serie sopra qmax", 70, 10, [](double q) { return prevalenza_pompe_serie(2, q) / g_pa; }},
        {"80%", 20, 15.2, [](double q) { return prevalenza_pompa_giri(80, q) / g_pa; }},
        {"80% sotto 0.8 qmin", 2, 19.04, [](double q) { return prevalenza_pompa_giri(80, q) / g_pa; }},
        {"80% sopra 0.8 qmax", 45, 3.2, [](double q) { return prevalenza_pompa_giri(80, q) / g_pa; }},
        {"100%", 20, 26, [](double q) { return prevalenza_pompa_giri(100, q) / g_pa; }},
    };
    for (const caso& c : casi) EXPECT_NEAR(c.f(c.q), c.atteso_m, 1e-9) << c.cosa;
    EXPECT_DOUBLE_EQ(calcola_prevalenza_pompa(20), 26);
    EXPECT_DOUBLE_EQ(prevalenza_pompa_giri(0, 0), 0);
}

TEST_F(Pompe, SoloLaPompaSingolaNonScendeSottoZero) {
    una_pompa(pompa_quadratica(5, 60));  // H(60) = -6
    EXPECT_DOUBLE_EQ(prevalenza_pompa(60), 0);
    EXPECT_NEAR(prevalenza_pompe_parallelo(2, 120), -6 * g_pa, 1e-6);
    EXPECT_NEAR(prevalenza_pompe_serie(3, 60), -18 * g_pa, 1e-6);
    EXPECT_NEAR(prevalenza_pompa_giri(50, 30), 0.25 * (30 - 0.01 * 3600) * g_pa, 1e-6);
}

// The top of the range is applied first, then the foot: with qmin above qmax every flow
// gives the head at qmin.
TEST_F(Pompe, OrdineDeiLimiti) {
    una_pompa(pompa_quadratica(40, 30));
    for (double q : {10.0, 35.0, 50.0}) {
        EXPECT_DOUBLE_EQ(prevalenza_pompa(q), 14) << q;  // H(40), not H(30) = 21
        EXPECT_NEAR(prevalenza_pompe_serie(2, q), 28 * g_pa, 1e-6) << q;
    }
    EXPECT_NEAR(prevalenza_pompe_parallelo(2, 70), (30 - 0.01 * 1600) * g_pa, 1e-6);  // 2 qmin = 80
}

// The head of a slot's group (H = 30 - 0.01 Q^2, qmin 5, qmax 50): one pump, two in
// parallel, two in series, and a reduced speed replacing the group; each flow held in the
// slot's range first.
TEST_F(Pompe, GruppoEVelocitaDelloSlot) {
    una_pompa(pompa_quadratica(5, 50));
    struct caso {
        int numero, parallelo, velocita;
        double q, atteso_m;
    };
    const caso casi[] = {
        {1, 0, 100, 20, 26},
        {0, 0, 0, 60, 5},                  // no count: one pump, held at qmax
        {2, 1, 100, 40, 26},               // parallel: H(Q/2), not one pump at 40
        {2, 1, 0, 150, 5},                 // held at 2 qmax
        {2, 0, 100, 20, 52},               // series: 2 H(Q)
        {2, 0, 80, 20, 15.2},              // 0.64 H(20/0.8): the speed replaces the group
        {2, 1, 99, 20, 0.9801 * 30 - 4},   // 0.9801 H(20/0.99)
        {2, 1, 80, 2, 0.64 * 30 - 0.16},   // held at 0.8 qmin = 4: 0.64 H(5)
        {2, 0, 120, 20, 52},               // above 100: the group law
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.numero << " " << c.parallelo << " " << c.velocita << " " << c.q);
        dati_generali.numero_pompe[3] = static_cast<std::uint8_t>(c.numero);
        dati_generali.pompe_in_parallelo[3] = static_cast<std::uint8_t>(c.parallelo);
        dati_generali.velocita_pompe[3] = static_cast<std::uint8_t>(c.velocita);
        EXPECT_NEAR(prevalenza_pompa_slot(3, c.q), c.atteso_m, 1e-9);
    }
}

TEST_F(Pompe, PendenzaPerAcquaEPerAria) {
    una_pompa(pompa_quadratica(5, 50));
    dati_generali.numero_pompe[2] = 1;
    dati_generali.tipo_rete = 3;
    // H(Q - 0.5) - H(Q + 0.5) = 0.02 Q m over 1 m3/h
    EXPECT_NEAR(pendenza_pompa_slot(2, 20), 0.4, 1e-12);
    // the head is held at the end of the range: half a step past it only H(49.5) - H(50) is left
    EXPECT_NEAR(pendenza_pompa_slot(2, 70), 0.01 * (2500 - 49.5 * 49.5), 1e-12);
    // a fan of p = 500 - 0.1 Q Pa: the difference over 10 m3/h, not divided
    ventilatori[7] = tventilatore{};
    ventilatori[7].pressione[1] = 500;
    ventilatori[7].pressione[2] = -0.1;
    ventilatori[7].qmin = 0;
    ventilatori[7].qmax = 4000;
    dati_generali.tipo_rete = 10;
    EXPECT_NEAR(pendenza_curva_pompe(7, 1000), 1.0, 1e-9);
}

// eta = 3 Q - 0.03 Q^2 between 20 and 80 m3/h: 48 % at both edges, 75 % at 50.
TEST_F(Pompe, RendimentoAiBordiDellaFinestra) {
    tpompa p = pompa_quadratica(20, 80);
    p.con_rendimento = 1;
    p.rendimento[2] = 3;
    p.rendimento[3] = -0.03;
    una_pompa(p);
    struct caso {
        double q, atteso;
    };
    const caso casi[] = {
        {19, 48},     // 0.95 qmin: taken at qmin
        {17, 0},      // 0.85 qmin
        {18, 44.28},  // exactly 0.9 qmin: evaluated there
        {84, 48},     // 1.05 qmax: taken at qmax
        {96, 0},      // 1.2 qmax
        {88, 31.68},  // exactly 1.1 qmax
        {50, 75},
    };
    for (const caso& c : casi) EXPECT_NEAR(rendimento_pompa(c.q), c.atteso, 1e-9) << c.q;
    EXPECT_NEAR(rendimento_massimo_pompa(1), 75, 1e-9);  // the sample at 20 + 10 x 3
    numero_pompe_gruppo = 2;
    collegamento_pompe = 1;
    EXPECT_NEAR(rendimento_gruppo_pompe(100), 75, 1e-9);
    collegamento_pompe = 0;
    EXPECT_NEAR(rendimento_gruppo_pompe(50), 75, 1e-9);
}

TEST_F(Pompe, PotenzaENpsh) {
    tpompa p = pompa_quadratica();
    p.potenza[1] = 1000;
    p.potenza[2] = 10;
    p.potenza[5] = 2;
    p.npsh[1] = 1;
    p.npsh[3] = 0.001;
    una_pompa(p);
    EXPECT_NEAR(potenza_assorbita_pompa(50), 3.0, 1e-12);  // (1000 + 500) x 2 / 1000
    EXPECT_NEAR(npsh_pompa(30), 1.9, 1e-12);
    EXPECT_NEAR(calcola_npsh_pompa(200), 41, 1e-9);  // no clamp at qmax
}

TEST_F(Pompe, GiriPerUnaPrevalenza) {
    una_pompa(pompa_quadratica(0, 50));
    pompa_corrente = tpompa{};
    // 50 -> 3.5 m, 75 -> 12.875, 87 -> 18.707, 81 -> 15.683: within 5 % of 15.2
    EXPECT_EQ(giri_pompa_per_prevalenza(1, 15.2, 20), 81);
    EXPECT_EQ(pompa_corrente.nome, "prova quadratica");
    // above the head at full speed (26 m): the lower bound climbs to 99, never 100
    EXPECT_EQ(giri_pompa_per_prevalenza(1, 30, 20), 99);
    // below every reduced-speed head at Q = 0 (30 r^2 m): down to 0
    EXPECT_EQ(giri_pompa_per_prevalenza(1, 0.001, 0), 0);
    // a target of 0 is met by speed 0, without dividing by it
    EXPECT_EQ(giri_pompa_per_prevalenza(1, 0, 0), 0);
}

TEST_F(Pompe, CaricaSoloCodiciDellArchivio) {
    una_pompa(pompa_quadratica());
    pompe[2] = pompa_quadratica();
    pompe[2].nome = "fuori conteggio";
    for (int n : {0, 2, -1, 251}) {
        carica_pompa(n);
        EXPECT_EQ(pompa_corrente.nome, "prova quadratica") << n;
    }
}

// --- Archive file -------------------------------------------------------------------

TEST_F(Pompe, FileLettoEScrittoUgualeRigaPerRiga) {
    // as the writer puts them: decimals by size, negatives and zero with 13
    const std::string uno =
        "Circolatore EC 25-60\nDN25\n1\n0\n1\n"
        "6.200\n0.8000\n0.0000000000000\n5.000\n"
        "-0.0412000000000\n0.050000000000\n0.0000000000000\n28.75\n"
        "-0.3105000000000\n0.0000000000000\n0.0000000000000\n-6.9800000000000\n"
        "0.0000000000000\n0.0000000000000\n0.0000000000000\n0.0000000000000\n"
        "0.0000000000000\n0.0000000000000\n0.0000000000000\n0.0000000000000\n"
        "2.000\n4.942\n34.00\n0.2000\n3.800\n0.0000000000000\n";
    std::string due = "Antincendio EN 12845 lunga serie\nDN100\n0\n0\n0\n80\n0,1\n0\n-0,005\n";
    for (int k = 0; k < 16; ++k) due += "0\n";
    due += "0\n0\n0\n10,5\n120.0\n7\n";
    cartella.scrivi("pompe.txt", uno + due);
    leggi_pompe(cartella / "pompe.txt");
    ASSERT_EQ(num_pompe, 2);
    const tpompa& a = pompe[1];
    EXPECT_EQ(a.nome, "Circolatore EC 25-60");
    EXPECT_EQ(a.attacco, "DN25");
    EXPECT_EQ(a.con_npsh, 1);
    EXPECT_EQ(a.con_potenza, 0);
    EXPECT_EQ(a.con_rendimento, 1);
    EXPECT_DOUBLE_EQ(a.prevalenza[1], 6.2);  // interleaved: line 6 head c1, line 7 NPSH c1 ...
    EXPECT_DOUBLE_EQ(a.npsh[1], 0.8);
    EXPECT_DOUBLE_EQ(a.rendimento[1], 5);
    EXPECT_DOUBLE_EQ(a.prevalenza[2], -0.0412);
    EXPECT_DOUBLE_EQ(a.rendimento[3], -6.98);
    EXPECT_DOUBLE_EQ(a.q_ottimale, 2);
    EXPECT_DOUBLE_EQ(a.rendimento_massimo, 34);
    EXPECT_DOUBLE_EQ(a.qmax, 3.8);
    const tpompa& b = pompe[2];
    EXPECT_EQ(b.nome, "Antincendio EN 12845");  // cut to 20 characters
    EXPECT_DOUBLE_EQ(b.npsh[1], 0.1);           // "," read as the decimal point
    EXPECT_DOUBLE_EQ(b.rendimento[1], -0.005);
    EXPECT_DOUBLE_EQ(b.qmin, 10.5);
    EXPECT_DOUBLE_EQ(b.riserva, 7);

    const auto letti = pompe;
    cartella_archivi = cartella.percorso() / "altrove";
    cartella_archivi_base = cartella.percorso();
    scrivi_pompe();
    EXPECT_EQ(cartella_archivi, cartella.percorso());  // set back to the base folder
    const std::string scritto = cartella.leggi("pompe.txt");
    EXPECT_EQ(scritto.substr(0, uno.size()), uno);  // the first pump as it was written
    pompe.riempi(tpompa{});
    leggi_pompe(cartella / "pompe.txt");
    ASSERT_EQ(num_pompe, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(pompe[i].nome, letti[i].nome);
        for (int j = 1; j <= 5; ++j) {
            EXPECT_DOUBLE_EQ(pompe[i].prevalenza[j], letti[i].prevalenza[j]);
            EXPECT_DOUBLE_EQ(pompe[i].rendimento[j], letti[i].rendimento[j]);
        }
        EXPECT_DOUBLE_EQ(pompe[i].qmax, letti[i].qmax);
    }
    scrivi_pompe();
    EXPECT_EQ(cartella.leggi("pompe.txt"), scritto);
}

TEST_F(Pompe, OltreDuecentocinquantaPompeSegnalateENonSovrascritte) {
    std::string testo;
    auto pompa = [](int k) {
        std::string t = "pompa " + std::to_string(k) + "\nDN32\n0\n0\n0\n";
        for (int j = 0; j < 20; ++j) t += "0\n";
        return t + "0\n0\n0\n1\n2\n0\n";
    };
    for (int k = 1; k <= 252; ++k) testo += pompa(k);
    cartella.scrivi("pompe.txt", testo);
    leggi_pompe(cartella / "pompe.txt");
    EXPECT_EQ(num_pompe, 250);
    EXPECT_EQ(pompe[250].nome, "pompa 250");
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("più di 250 pompe"), std::string::npos);
}

TEST_F(Pompe, FileMancanteFatale) {
    test::fine_programma_intercettata fine;
    EXPECT_THROW(leggi_pompe(cartella / "pompe.txt"), test::programma_terminato);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"ERRORE FATALE! Il file :" + (cartella / "pompe.txt").string() +
                                       " non esiste!"});
}

// --- Listing and description --------------------------------------------------------

TEST_F(Pompe, ElencoDellArchivio) {
    tpompa a = pompa_quadratica(5, 50);
    a.nome = "Monoblocco in linea 65-200";
    a.con_rendimento = 1;
    tpompa b = pompa_quadratica(2, 8);
    b.nome = "Sommersa 4\"";
    b.con_npsh = 1;
    tpompa c = pompa_quadratica(1, 2);
    c.nome = "Circolatore";
    pompe[1] = a;
    pompe[2] = b;
    pompe[3] = c;
    num_pompe = 3;
    mostra_archivio_pompe();
    const auto r = righe_listato();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0], "%ARCHIVIO POMPE      numero pompe:  3");
    EXPECT_EQ(r[1], "%                         mc/h    mc/h    m     m                ");
    EXPECT_EQ(r[2], "%cod   modello            Qmin    QMax    Hmin  Hmax    REND..NPSH");
    //                 code  name (18)           Qmin    Qmax    H(qmax)  H(qmin)
    EXPECT_EQ(r[3], "  1  Monoblocco in line    5.00   50.00    5.00   29.75..SI.....NO...");
    EXPECT_EQ(r[4], "  2  Sommersa 4\"           2.00    8.00   29.36   29.96..NO.....SI...");
    EXPECT_EQ(r[5], "  3  Circolatore           1.00    2.00   29.96   29.99..NO.....NO...");
    EXPECT_EQ(tipo_elenco_archivio, 10);
    EXPECT_EQ(colonne_tabella[9], 70);
    EXPECT_EQ(colonne_tabella[10], 0);
    stringa oltre;
    riga_archivio_pompe(4, oltre);
    EXPECT_EQ(oltre.str(), std::string(60, ' '));
}

TEST_F(Pompe, DescrizioneDiUnaPompa) {
    tpompa p = pompa_quadratica(5, 50);
    p.nome = "Centrifuga in linea";
    pompe[12] = p;
    num_pompe = 12;
    stringa t;
    descrivi_pompa(12, t);
    EXPECT_EQ(t.str(), "cod= 12 Centrifuga in linea     Q min=  5.00 max= 50.00 H min=  5.0 max= 29.8");
    EXPECT_EQ(pompa_corrente.nome, "Centrifuga in linea");
}

// --- Best-efficiency analysis -------------------------------------------------------

// eta = 3 Q - 0.03 Q^2 (best 75 % at 50 m3/h): 95 % of it, 71.25 %, at
// Q = 50 -+ sqrt(125) = 38.8197 and 61.1803; H = 30 - 0.01 Q^2 there 14.930 and -7.430.
TEST_F(Pompe, AnalisiDelCampoDiBuonRendimento) {
    tpompa p = pompa_quadratica(20, 80);
    p.nome = "Prova";
    p.prevalenza[1] = 60;  // H = 60 - 0.01 Q^2: 44.930 and 22.570 m at the two flows
    p.con_rendimento = 1;
    p.rendimento[2] = 3;
    p.rendimento[3] = -0.03;
    p.q_ottimale = 50;
    p.h_ottimale = 35;
    p.rendimento_massimo = 75;
    pompe[4] = p;
    num_pompe = 4;
    analizza_pompa(4);
    const auto r = righe_listato();
    ASSERT_GE(r.size(), 16u);
    EXPECT_EQ(r[0], "POMPA:Prova  codice:  4");
    EXPECT_EQ(r[1], "Q min  curva caratteristica: 20.000  mc/h");
    EXPECT_EQ(r[2], "Q max  curva caratteristica: 80.000  mc/h");
    EXPECT_EQ(r[5], "max rendimento     : 75.000  %");
    const double q1 = 50 - std::sqrt(125.0), q2 = 50 + std::sqrt(125.0);
    EXPECT_NEAR(valore_dopo(r[7], "da :"), q1, 0.002);
    EXPECT_NEAR(valore_dopo(r[7], "mc/h   a "), q2, 0.002);
    EXPECT_NEAR(valore_dopo(r[9], "da:"), 60 - 0.01 * q1 * q1, 0.002);
    EXPECT_NEAR(valore_dopo(r[9], "  a:"), 60 - 0.01 * q2 * q2, 0.002);
    const double dq = q2 - q1, dh = 0.01 * (q2 * q2 - q1 * q1);  // 22.361 m3/h, 22.361 m
    EXPECT_NEAR(valore_dopo(r[10], "dQ:"), dq, 0.002);
    EXPECT_NEAR(valore_dopo(r[11], "dH:"), dh, 0.002);
    EXPECT_NEAR(valore_dopo(r[12], "dQ/Qopt:"), 100 * dq / 50, 0.01);
    EXPECT_NEAR(valore_dopo(r[13], "dH/Hopt:"), 100 * dh / 35, 0.01);
    EXPECT_NEAR(valore_dopo(r[14], "DH/DQ :"), 1.0, 0.001);
    EXPECT_NEAR(valore_dopo(r[15], "DH%/DQ%:"), 50.0 / 35.0, 0.001);
    EXPECT_EQ(ui->registro.back().tipo, "visore");
}

TEST_F(Pompe, AnalisiSenzaCurvaDiRendimentoESenzaDivisioniPerZero) {
    tpompa p = pompa_quadratica(5, 50);
    p.nome = "Senza curve";
    una_pompa(p);
    analizza_pompa(0);
    auto r = righe_listato();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], "POMPA:Senza curve  codice:");
    // a curve with no best point: ratios are "----", never inf or nan
    p.con_rendimento = 1;
    una_pompa(p);
    analizza_pompa(1);
    r = righe_listato();
    ASSERT_EQ(r.size(), 16u);
    for (const auto& riga : r) {
        EXPECT_EQ(riga.find("inf"), std::string::npos) << riga;
        EXPECT_EQ(riga.find("nan"), std::string::npos) << riga;
    }
    EXPECT_EQ(r[12], "dQ/Qopt:   ----");
}

// --- NPSH check of a fire network ---------------------------------------------------

class VerificaNpsh : public Pompe {
protected:
    void SetUp() override {
        Pompe::SetUp();
        dati_generali.tipo_rete = 8;
        unita_gruppi[5] = 5;  // fire fighting in m of water
        coefficienti_hw[2] = 120;
        svuota_archivi_tubi();
        metti_serie(10, "acciaio senza saldatura", 7850, 45, 2);
        metti_tubo(5, "DN80", 88.9, 80.0, 10);
        num_tubi = 5;
        num_serie_tubi = 10;
        num_rami = 1;
        rami[1] = tramo{};
        rami[1].lunghezza = 10;
        rami[1].portata = 600;  // L/min: 36 m3/h
        rami[1].tubazione = 5;
        tpompa p = pompa_quadratica(5, 60);
        p.con_npsh = 1;
        p.npsh[1] = 1;
        p.npsh[3] = 0.001;  // 2.296 m at 36 m3/h
        una_pompa(p);
        dati_generali.codici_pompe[1] = 1;
        dati_generali.rami_pompe[1] = 1;    // the pump on the suction branch
        dati_generali.serie_detentori = 1;  // the suction branch
        dati_generali.altitudine = 3;       // the suction lift, m
        aspirazione_da_testo = true;        // as an ASP= text gives them
    }
    void TearDown() override {
        aspirazione_da_testo = false;
        dati_generali.rami_pompe[1] = 0;
        rami[1] = tramo{};
        Pompe::TearDown();
    }
    std::vector<std::string> pannello() { return ui->messaggi("principale"); }
};

// Water at 20 C: (101325 - 2339 Pa) / (998.2 x 9.81) = 10.108 m, less the lift and the
// Hazen-Williams loss of 10 m of 80 mm pipe at 0.01 m3/s with C 120 (10.67 L Q^1.852 /
// (C^1.852 d^4.8704) = 0.6545 m): 6.454 m available against 2.296 m required.
TEST_F(VerificaNpsh, DisponibileESufficiente) {
    verifica_npsh();
    EXPECT_NEAR(npsh_disponibile / g_pa, 6.454, 0.03);
    EXPECT_NEAR(npsh_richiesto / g_pa, 2.296, 1e-9);
    EXPECT_EQ(pannello(), std::vector<std::string>{"Calcolo NPSH"});
    EXPECT_EQ(sottrai_pompe_ramo, 0);
    const auto r = righe_listato();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[1], "%Verifica NPSH");
    EXPECT_EQ(r[2], "tensione vapore=0,24 m  t=20°C");
    EXPECT_EQ(r[3], "ramo aspirazione=   1 dislivello[m]= 3.00");
    EXPECT_EQ(r[4], "portata[L/m]=600.000 [mc/h] = 36.000");
    EXPECT_NEAR(valore_dopo(r[5], "perdite di carico ramo aspirazione[mH2O]="), 0.6545, 0.015);
    // each value under its own label, and the sign between them as the values stand
    EXPECT_EQ(r[6].substr(0, 16), "%NPSH available=");
    EXPECT_NEAR(valore_dopo(r[6], "NPSH available="), 6.454, 0.03);
    EXPECT_NE(r[6].find(" >NPSH Richiesto="), std::string::npos);
    EXPECT_NEAR(valore_dopo(r[6], "NPSH Richiesto="), 2.296, 0.001);
    EXPECT_EQ(r[6].substr(r[6].size() - 5), " mH2O");
}

// The suction branch with its foot valve and a bend: the fittings' equivalent lengths of
// the fire table (DN 80 column: check/foot valve 3.9 m, welded bend 1.1 m) add to the 10 m
// of pipe, so the loss, and the NPSH available, are those of 15 m, not of the bare 10 m.
TEST_F(VerificaNpsh, PerditaAspirazioneConValvolaDiFondoECurva) {
    struct ripristino {
        vettore<vettore<double, 4>, 17> diametri = codici_diametri;
        vettore<vettore<double, 12>, 7> lunghezze = leq_conc_antincendio;
        ~ripristino() {
            codici_diametri = diametri;
            leq_conc_antincendio = lunghezze;
        }
    } r0;
    const double dn[] = {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250};
    for (int i = 1; i <= 12; ++i) codici_diametri[i][2] = dn[i - 1];
    const double curva = 1.1, ritegno = 3.9;  // column 7, DN 80 = the 80 mm bore
    leq_conc_antincendio[1][7] = curva;
    leq_conc_antincendio[7][7] = ritegno;
    collega_fonti_raccordi();
    rami[1].codici_disc[1] = 7;  // RIT
    rami[1].numeri_disc[1] = 1;
    rami[1].codici_disc[2] = 1;  // CUR
    rami[1].numeri_disc[2] = 1;

    // Water at 20 C: atmosphere 101325 Pa, vapour 2339 Pa, 998.2 kg/m3; Hazen-Williams in SI
    // units, 0.01 m3/s in 0.080 m with C 120, over the pipe and the equivalent lengths.
    const double rho_g = 998.2 * 9.81;
    const double atmosfera_meno_vapore = (101325.0 - 2339.0) / rho_g;
    const double j = 10.67 * std::pow(0.01, 1.852) / (std::pow(120.0, 1.852) * std::pow(0.080, 4.8704));
    const double perdita_m = j * (10 + ritegno + curva);                 // 0.982 m
    const double disponibile_m = atmosfera_meno_vapore - 3 - perdita_m;  // 6.127 m

    verifica_npsh();
    EXPECT_NEAR(npsh_disponibile / g_pa, disponibile_m, 0.03);
    EXPECT_NEAR(npsh_richiesto / g_pa, 2.296, 1e-9);
    const auto r = righe_listato();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_NEAR(valore_dopo(r[5], "perdite di carico ramo aspirazione[mH2O]="), perdita_m, 0.01);
    EXPECT_NEAR(valore_dopo(r[6], "NPSH available="), disponibile_m, 0.03);
    // the loss the branch table shows for the same branch
    EXPECT_NEAR(valore_dopo(r[5], "perdite di carico ramo aspirazione[mH2O]="),
                perdite_ramo_semplici(1).totale / g_pa, 0.0005);
}

TEST_F(VerificaNpsh, InsufficienteInRossoAncheConIlRamoControcorrente) {
    dati_generali.altitudine = 9;  // 10.108 - 9 - 0.6545 = 0.454 m
    rami[1].portata = -600;        // drawn against the flow: the same magnitudes
    verifiche_fallite = 0;
    verifica_npsh();
    EXPECT_EQ(verifiche_fallite, 1);  // a failed check, in the verdict
    EXPECT_NEAR(npsh_disponibile / g_pa, 0.454, 0.03);
    const auto r = righe_listato();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[4], "portata[L/m]=600.000 [mc/h] = 36.000");
    EXPECT_EQ(r[6].substr(0, 16), "@NPSH available=");
    EXPECT_NEAR(valore_dopo(r[6], "NPSH available="), 0.454, 0.03);
    EXPECT_NE(r[6].find(" <NPSH Richiesto="), std::string::npos);
}

// Only an ASP= text asks the check: a height in the general data without one (an altitude)
// asks nothing, and a height of 0 from an ASP= text is a height like any other.
TEST_F(VerificaNpsh, NienteSenzaTestoVerificaFallitaSenzaRamo) {
    aspirazione_da_testo = false;
    verifica_npsh();
    EXPECT_EQ(num_righe_tabulato, 0);
    aspirazione_da_testo = true;
    dati_generali.altitudine = 0;
    verifica_npsh();
    // 10.108 m less the 0.6545 m of loss
    EXPECT_NEAR(npsh_disponibile / g_pa, 9.454, 0.03);
    num_righe_tabulato = 0;
    npsh_disponibile = 0;
    const auto pannello_prima = pannello().size();
    // a height without a suction branch (an ASP= text on no branch): the check cannot run
    dati_generali.altitudine = 3;
    dati_generali.serie_detentori = 0;
    verifiche_fallite = 0;
    verifica_npsh();
    ASSERT_EQ(num_righe_tabulato, 1);
    EXPECT_EQ(righe_tabulato[1].str(), "@testo ASP=3.00 su nessun ramo: verifica NPSH non eseguita");
    EXPECT_EQ(verifiche_fallite, 1);
    EXPECT_EQ(pannello().size(), pannello_prima);
    EXPECT_EQ(npsh_disponibile, 0);
    dati_generali.serie_detentori = 7;  // not a branch of the network
    verifica_npsh();
    ASSERT_EQ(num_righe_tabulato, 2);
    EXPECT_EQ(righe_tabulato[2].str()[0], '@');
}

TEST_F(VerificaNpsh, PompaSenzaCurvaNpsh) {
    pompe[1].con_npsh = 0;
    verifica_npsh();
    const auto r = righe_listato();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[6][0], '@');
    EXPECT_EQ(r[6].find("Richiesto="), std::string::npos);
}

TEST_F(Pompe, RigaDelPannelloPrincipale) {
    scrivi_riga_principale(std::string(90, 'x'));
    modo_batch = 1;
    scrivi_riga_principale("in batch");
    modo_batch = 0;
    const auto righe = ui->messaggi("principale");
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0], std::string(80, 'x'));
}
