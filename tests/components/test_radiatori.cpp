// Radiators: the EN 442 output law, the section count, the one-pipe verification alone and
// along a chain, the file with its unnamed records, the look-ups and the listing.
#include <gtest/gtest.h>

#include <cmath>

#include "base/errori.h"
#include "stato_utenze.h"

using namespace idraven;

namespace {

class Radiatori : public test::StatoUtenze {
protected:
    void SetUp() override {
        StatoUtenze::SetUp();
        archivio_radiatori.riempi(tradiatore{});
        num_radiatori = 0;
        metti_radiatore(1, "prova 100 W", 100, 1.3);
        metti_radiatore(2, "Ghisa 4 colonne 680", 120.5, 1.30);
    }
    static void metti_radiatore(int n, const char* nome, double e50, double esponente) {
        tradiatore r;
        r.nome = nome;
        r.e50 = e50;
        r.esponente = esponente;
        archivio_radiatori[n] = r;
        if (n > num_radiatori) num_radiatori = n;
    }
};

// The output of n sections of 100 W at 50 K, exponent 1.3, whose water enters at T and
// leaves at t, in a room at 20 C.
double resa_prova(double n, double T, double t) { return n * 100 * std::pow(((T + t) / 2 - 20) / 50, 1.3); }

// The outlet temperature where that output equals the heat the flow qr gives up, by Newton
// steps from the inlet temperature.
double uscita_esatta(double n, double qr, double T) {
    double t = T;
    for (int i = 0; i < 100; ++i) {
        const double r = resa_prova(n, T, t) - 1163 * qr * (T - t);
        const double h = 1e-6;
        const double d = (resa_prova(n, T, t + h) - 1163 * qr * (T - t - h) - r) / h;
        t -= r / d;
    }
    return t;
}

}  // namespace

TEST_F(Radiatori, ResaEN442) {
    double w = -1;
    // 10 sections of 100 W at D = 75 - 10/2 - 20 = 50 K: the nominal output
    potenza_radiatore(1, w, 10, 75, 20, 10, 0);
    EXPECT_NEAR(w, 1000, 1e-9);
    // D = 45 K: 12 x 120.5 x 0.9^1.3 = 12 x 120.5 x 0.871998
    potenza_radiatore(2, w, 12, 70, 20, 10, 1);
    EXPECT_NEAR(w, 1260.9, 0.1);
    potenza_radiatore(1, w, 10, 75, 20, 10, 1.1);  // an output factor
    EXPECT_NEAR(w, 1100, 1e-9);
    potenza_radiatore(1, w, 10, 24, 20, 10, 1);  // mean water below the room: nothing
    EXPECT_EQ(w, 0);
    w = -7;
    potenza_radiatore(3, w, 10, 75, 20, 10, 1);
    EXPECT_EQ(w, -7);  // a code outside the archive leaves the output
}

// The fewest sections whose output at the design temperatures reaches the power, against
// the output of a section worked here from the archive's figures: e50 (D / 50)^n.
TEST_F(Radiatori, NumeroDiElementiCheBastano) {
    metti_radiatore(3, "Fornace 2C h560", 52, 1.29);  // as the shipped archive gives it
    struct caso {
        int codice;
        double p, t, f;
    };
    const caso casi[] = {
        {1, 1000, 70, 0},    // 11 sections gave only 959 W
        {1, 1000, 75, 0},    // exactly 10 sections of 100 W
        {1, 1090, 75, 0},    // 10.9 sections
        {1, 999.9, 75, 0},   //
        {1, 1000.1, 75, 0},  //
        {2, 1500, 70, 1},    // 14.27 sections
        {3, 800, 80, 0.9},   // an output factor
        {3, 2500, 65, 1},    //
        {1, 0, 75, 1},       // no power: no section
    };
    for (const caso& c : casi) {
        const tradiatore& r = archivio_radiatori[c.codice];
        const double f = c.f == 0 ? 1 : c.f;
        const double sezione = f * r.e50 * std::pow((c.t - 10.0 / 2 - 20) / 50, r.esponente);
        int atteso = 0;
        while (atteso * sezione < c.p) ++atteso;
        std::uint16_t n = 999;
        elementi_radiatore(c.codice, n, c.p, c.t, 20, 10, c.f);
        EXPECT_EQ(n, atteso) << c.codice << " " << c.p << " W at " << c.t;
        double w = -1;
        potenza_radiatore(c.codice, w, n, c.t, 20, 10, c.f);
        EXPECT_NEAR(w, n * sezione, 1e-9 * c.p);
    }
    // the case of the fault: 12 sections giving 1046.4 W
    std::uint16_t n = 0;
    elementi_radiatore(1, n, 1000, 70, 20, 10, 0);
    double w = 0;
    potenza_radiatore(1, w, n, 70, 20, 10, 0);
    EXPECT_EQ(n, 12);
    EXPECT_NEAR(w, 12 * 100 * std::pow(0.9, 1.3), 1e-9);
    EXPECT_GE(w, 1000);

    n = 7;
    elementi_radiatore(4, n, 1000, 75, 20, 10, 0);
    EXPECT_EQ(n, 7);  // a code above the archive leaves N
    elementi_radiatore(0, n, 1000, 75, 20, 10, 0);
    EXPECT_EQ(n, 7);
}

TEST_F(Radiatori, ElementiSenzaResaErroreChiaro) {
    std::uint16_t n = 7;
    try {
        elementi_radiatore(1, n, 1000, 24, 20, 10, 1);  // mean water 19 C in a room at 20 C
        FAIL();
    } catch (const errore_intervallo& e) {
        EXPECT_NE(std::string(e.what()).find("prova 100 W"), std::string::npos) << e.what();
    }
    EXPECT_EQ(n, 7);
    EXPECT_THROW(elementi_radiatore(1, n, 1e9, 75, 20, 10, 1), errore_intervallo);  // 10 million sections
    EXPECT_EQ(n, 7);
}

TEST_F(Radiatori, MonotuboSingolo) {
    double tm = -1, w = -1, tu = -1;
    // all the flow through the radiator: the outlet is its own
    verifica_radiatore_monotubo(1, 10, tm, w, 100, 0.05, 20, 75, 0, tu);
    const double t = uscita_esatta(10, 0.05, 75);
    EXPECT_NEAR(tu, t, 0.05);
    EXPECT_NEAR(tm, (75 + tu) / 2, 1e-12);
    EXPECT_LT(std::fabs(w - 1163 * 0.05 * (75 - tu)), 2.5);  // the stop rule
    EXPECT_NEAR(w, resa_prova(10, 75, tu), 1e-9);
    // half the flow: the return mixes with the bypassed half
    verifica_radiatore_monotubo(1, 10, tm, w, 50, 0.1, 20, 75, 0, tu);
    const double t_rad = 2 * tm - 75;
    EXPECT_NEAR(tu, (75 + t_rad) / 2, 1e-9);
    EXPECT_NEAR(t_rad, t, 0.05);
}

TEST_F(Radiatori, MonotuboSottoLaSoglia) {
    // 10 sections of 100 W, 55 K: the least flow is 0.001 x 1000 x 0.55^1.3 / 55 = 0.00836 m3/h
    // in both cases where W is 0 the radiator is reported as giving nothing
    double tm = -1, w = -1, tu = -1;
    EXPECT_FALSE(verifica_radiatore_monotubo(1, 10, tm, w, 100, 0.0083, 20, 75, 1, tu));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(tu, 20);
    EXPECT_EQ(tm, 20);
    EXPECT_TRUE(verifica_radiatore_monotubo(1, 10, tm, w, 100, 0.0084, 20, 75, 1, tu));
    EXPECT_GT(w, 0);
    // water no warmer than the room
    EXPECT_FALSE(verifica_radiatore_monotubo(1, 10, tm, w, 100, 0.1, 20, 20, 1, tu));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(tu, 20);
    EXPECT_TRUE(std::isfinite(tm));
}

TEST_F(Radiatori, CatenaMonotuboDiTreRadiatori) {
    // a loop of 0.2 m3/h at 80 C feeds three radiators of 8, 10 and 12 sections, each taking
    // 35 % of the flow; each feeds the next at its mixed outlet
    const double q = 0.2, p = 35;
    const double sezioni[] = {8, 10, 12};
    double t_ingresso = 80;
    double somma_w = 0;
    for (double n : sezioni) {
        double tm = 0, w = 0, tu = 0;
        verifica_radiatore_monotubo(1, static_cast<std::uint16_t>(n), tm, w, p, q, 20, t_ingresso, 1, tu);
        const double qr = q * p / 100;
        const double t_rad = 2 * tm - t_ingresso;
        // the stop rule: output and heat given up by the water within 2.5 W
        EXPECT_LT(std::fabs(resa_prova(n, t_ingresso, t_rad) - 1163 * qr * (t_ingresso - t_rad)), 2.5) << n;
        EXPECT_NEAR(w, resa_prova(n, t_ingresso, t_rad), 1e-9);
        EXPECT_NEAR(t_rad, uscita_esatta(n, qr, t_ingresso), 0.05) << n;
        EXPECT_NEAR(tu, t_ingresso * (100 - p) / 100 + t_rad * p / 100, 1e-9);
        EXPECT_LT(tu, t_ingresso);
        somma_w += w;
        t_ingresso = tu;
    }
    // the loop's water gives up what the three radiators give, within the three tolerances
    EXPECT_NEAR(somma_w, 1163 * q * (80 - t_ingresso), 7.5);
    EXPECT_GT(t_ingresso, 60);
}

TEST_F(Radiatori, FileConRecordSenzaNome) {
    const std::string primo = "Ghisa 4 colonne 680\n735\n680\n140\n60\nG 1\n120.5\n1.300\n0.8000\n6.900\n3\n";
    const std::string vuoto =
        "\n0\n0\n0\n0\n\n0.0000000000000\n0.0000000000000\n0.0000000000000\n0.0000000000000\n0\n";
    const std::string secondo = "Alluminio 800\n880\n800\n95\n80\nG 1\n148.0\n1.340\n0.4500\n1.800\n2\n";
    cartella.scrivi("radiatori.txt", primo + vuoto + secondo);
    leggi_radiatori(cartella / "radiatori.txt");
    ASSERT_EQ(num_radiatori, 2);  // the unnamed record is dropped and the codes close up
    EXPECT_EQ(archivio_radiatori[2].nome, "Alluminio 800");
    EXPECT_EQ(archivio_radiatori[1].interasse, 680);
    EXPECT_DOUBLE_EQ(archivio_radiatori[1].acqua, 0.8);  // line 9 is the water, line 10 the weight
    EXPECT_DOUBLE_EQ(archivio_radiatori[1].peso, 6.9);
    EXPECT_EQ(archivio_radiatori[2].materiale, 2);
    scrivi_radiatori(cartella / "radiatori.txt");
    EXPECT_EQ(cartella.leggi("radiatori.txt"), primo + secondo);
}

TEST_F(Radiatori, NomiEElenco) {
    archivio_radiatori[2].altezza = 735;
    archivio_radiatori[2].larghezza = 60;
    archivio_radiatori[2].profondita = 140;
    archivio_radiatori[2].interasse = 1680;
    archivio_radiatori[2].acqua = 0.8;
    archivio_radiatori[2].peso = 6.9;
    archivio_radiatori[2].materiale = 3;
    EXPECT_EQ(nome_radiatore(2), "Ghisa 4 colonne 680");
    EXPECT_EQ(radiatore_corrente.e50, 120.5);
    EXPECT_EQ(descrizione_breve_radiatore(3), std::string(30, ' '));
    EXPECT_EQ(testo_misura_radiatore(5), " 5");
    EXPECT_EQ(testo_misura_radiatore(-5), "-5");
    EXPECT_EQ(testo_misura_radiatore(12345), "12345");
    mostra_archivio_radiatori();
    EXPECT_EQ(tipo_elenco_archivio, 12);
    EXPECT_EQ(righe_tabulato[1], "%ARCHIVIO radiatori      numero radiatori:  2");
    EXPECT_EQ(righe_tabulato[2],
              "% cod  modello                 E50  AltxLarxProfxInt      m  massa   peso  tipo");
    EXPECT_EQ(righe_tabulato[3],
              "%" + std::string(32, ' ') + "W  mm" + std::string(25, ' ') + "h2o     kg");
    // the stored decimals kept, three figures at least (0.8 litres: 0.800)
    EXPECT_EQ(riga_tabella(2), std::string("   2") + "  Ghisa 4 colonne 680 " + "    121" +
                                   "  735x60x140x1680 " + "   1.30" + "  0.800" + "   6.90" + "  Gh  ");
    EXPECT_EQ(riga_tabella(1).substr(72), "      ");  // material 0: no kind
    EXPECT_EQ(colonne_tabella[3], 27);
    EXPECT_EQ(colonne_tabella[8], 73);
}
