// Result tables of networks of every kind calculated end to end by the driver: the header
// lines of each table, row cells against values worked out by hand, the table index spanning
// each table's lines, and the same listing on a second calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "calc/driver/calcola_rete.h"
#include "components/erogatori.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "results/dati_progetto.h"
#include "results/tabelle_utenze.h"
#include "shell/fishino.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

const std::string separatore(72, '-');

std::filesystem::path fixture(const std::string& nome) {
    return std::filesystem::path(IDRAVEN_FIXTURES) / nome;
}

// A header line as the listing holds it: the "%" mark, the whole line cut to 80 characters.
std::string intestazione(const std::string& testo) { return ("%" + testo).substr(0, 80); }

class TabelleCalcolate : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola(const std::string& nome) {
        ui_->svuota();
        calcola_rete(fixture(nome).string(), 1);
        return test::righe_visore_scritte();
    }

    // The n-th index entry of that key, nullptr when there is none.
    static const ttabella_tabulato* voce(const std::string& chiave, int n = 1) {
        for (int t = 1; t <= num_tabelle; ++t)
            if (indice_tabelle[t].titolo.str() == chiave && --n == 0) return &indice_tabelle[t];
        return nullptr;
    }
    static std::string riga(const ttabella_tabulato& e, int k) {
        return righe_visore[e.prima_riga + k].str();
    }
    // Cell k (0-based) of a line as the Excel and HTML outputs cut it at the entry's starts; the
    // last start runs to the end of the line.
    static std::string cella(const std::string& linea, const ttabella_tabulato& e, int k) {
        const std::size_t da = e.colonne[k + 1] - 1;
        if (da >= linea.size()) return "";
        const bool ultima = k + 2 > 12 || e.colonne[k + 2] == 0;
        return ultima ? linea.substr(da) : linea.substr(da, e.colonne[k + 2] - e.colonne[k + 1]);
    }
    static double numero(const std::string& s) {
        try {
            return std::stod(s);
        } catch (...) {
            ADD_FAILURE() << "no number in [" << s << "]";
            return 0;
        }
    }
    static double cella_numero(const ttabella_tabulato& e, int r, int k) {
        return numero(cella(riga(e, r), e, k));
    }

    test::ui_registrata ui_;
};

// --- Independent hydraulics ------------------------------------------------------------------

// Darcy-Weisbach with the Colebrook-White friction factor (fixed point), water at 1.306 cSt,
// 999.7 kg/m3, steel of 150 micron: loss in Pa of q m3/h over l m of a pipe of d mm.
double perdita_colebrook(double q, double d_mm, double l) {
    const double d = d_mm / 1000;
    const double v = std::fabs(q) / 3600 / (M_PI * d * d / 4);
    if (v == 0) return 0;
    const double re = v * d / 1.306e-6;
    double f = 0.02;
    for (int k = 0; k < 100; ++k)
        f = std::pow(-2 * std::log10(150e-6 / d / 3.7 + 2.51 / (re * std::sqrt(f))), -2);
    return f * l / d * 999.7 * v * v / 2;
}

// The generic tree fed by 45 m at its inlet, its two users open at elevation 0 behind a
// terminal of K m3/h at 1 bar (none when k is 0): the flows of trunk (DN25 20 m), DN20 10 m
// and DN15 10 m that spend the whole head on both paths, by bisection on the trunk flow.
std::array<double, 3> portate_albero(double k) {
    const double di[] = {27.3, 21.7, 16.1}, l[] = {20, 10, 10};
    const auto terminale = [&](double q) { return k > 0 ? (q / k) * (q / k) * 1e5 : 0; };
    const auto uscita = [&](int i, double dp) {
        double a = 0, b = 50;
        for (int n = 0; n < 200; ++n) {
            const double m = (a + b) / 2;
            (perdita_colebrook(m, di[i], l[i]) + terminale(m) < dp ? a : b) = m;
        }
        return (a + b) / 2;
    };
    const double h = 45 * 9810.0;
    double a = 0, b = 50;
    for (int n = 0; n < 100; ++n) {
        const double q1 = (a + b) / 2;
        const double resto = h - perdita_colebrook(q1, di[0], l[0]);
        (resto > 0 && uscita(1, resto) + uscita(2, resto) > q1 ? a : b) = q1;
    }
    const double resto = h - perdita_colebrook((a + b) / 2, di[0], l[0]);
    return {(a + b) / 2, uscita(1, resto), uscita(2, resto)};
}

double velocita(double q_m3h, double d_mm) {
    const double d = d_mm / 1000;
    return std::fabs(q_m3h) / 3600 / (M_PI * d * d / 4);
}

// The branch tables' own rounding of 4 / (3600 pi) 1e6: 353 (DN20 at 1 m3/h: 0.7497 m/s, "0.7").
double velocita_353(double q_m3h, double d_mm) { return 353 * std::fabs(q_m3h) / (d_mm * d_mm); }

// --- Headers, index entries and repeatability of every kind ------------------------------------

struct tabella_attesa {
    const char* chiave;
    int occorrenza;
    const char* titolo;
    const char* colonne;
    const char* unita;
    int righe;  // rows the entry spans
};

struct tipo_atteso {
    const char* file;
    std::vector<tabella_attesa> tabelle;
    std::vector<const char*> assenti;  // keys that must not be in the index
    int servite_in_parte = 0;          // users named below the flow they ask
    int altre_fallite = 0;             // other failed checks, each a red line
};

const char* const u_generica = "         mc/h                       m              bar     m/s";
const char* const c_generica = "ramo        Q  tubazione            L      k        Pt     vel";
const char* const c_componenti =
    " ramo        Q     Pdis     Pcon     Pval     Pdet      Put     Ptot     vel";
const char* const u_componenti_bar =
    "          mc/h      bar      bar      bar      bar      bar      bar     m/s";
// heating ships in kPa; its branch titles stand over the fields of the rows
const char* const u_componenti_kpa8 =
    "          mc/h      kPa      kPa      kPa      kPa      kPa      kPa     m/s";
const char* const c_riscaldamento = "ramo        Q  tubazione            L      k        Pt     vel";
const char* const u_riscaldamento = "         mc/h                       m              kPa     m/s";
const char* const c_valvole = "RAMO        Q   perdita  Valvola                                   m       K";
const char* const c_fancoil = " prog ramo       Q   Emiss     Tu   Tamb  tipo";
const char* const u_fancoil = "               L/h       W     °C     °C";

const tipo_atteso tipi[] = {
    {"tipo_generico.rete",
     {{"report1", 1, "Perdite di carico rami", c_generica, u_generica, 3},
      {"report2", 1, "Perdite di carico rami", c_generica, u_generica, 3},
      {"carichi", 1, "CARICHI IDRAULICI AI NODI", "UTENZA            RAMO  nodo        Q    quota  utenza",
       "                                 mc/h        m", 2},
      {"quote ingressi", 1, "CARICHI IDRAULICI AI NODI DI INGRESSO", "ingresso  RAMO  nodo     quota",
       "                             m", 1},
      {"reportrami", 1, "DETTAGLI PERDITE TUBAZIONI ", c_componenti, u_componenti_bar, 3}},
     {"valvole1", "utenzegen", "portatenominali"}},
    {"tipo_radiatori.rete",
     {{"report1", 1, "Perdite di carico rami calcolo nominale", c_riscaldamento, u_riscaldamento, 12},
      {"report2", 1, "Perdite di carico rami", c_riscaldamento, u_riscaldamento, 12},
      {"reportrami", 1, "DETTAGLI PERDITE TUBAZIONI ", c_componenti, u_componenti_kpa8, 12},
      {"valvole1", 1, "VALVOLE", c_valvole, "         mc/h       kPa", 6},
      {"reportradiatori", 1, "RADIATORI calcolo nominale",
       "prog ramo      Q     FT  num    dt   Tam   Fco  GDE  prog modello",
       "             L/h      W   el    °C    °C             ver", 6},
      {"reportradiatori2", 1, "RADIATORI-dettagli calcolo reale",
       " ramo      Q    Tin     Tu     Tm    Tam     DT    Fco  Emiss    Fem  scarto%",
       "         L/h     °C     °C     °C     °C     °C             W", 6}},
     {"carichi"}},
    {"tipo_fancoil.rete",
     {{"reportrami", 1, "DETTAGLI PERDITE TUBAZIONI ", c_componenti, u_componenti_kpa8, 10},
      {"reportfancoil", 1, "Ventilconvettori caso invernale", c_fancoil, u_fancoil, 6},
      {"reportfancoil2", 1, "Ventilconvettori caso invernale", c_fancoil, u_fancoil, 6},
      {"reportperditefancoil", 1, "Perdite ventilconvettori",
       "ramo  fancoil                               Q   perdita",
       "                                         mc/h       kPa", 6}},
     {"carichi"}},
    {"tipo_antincendio.rete",
     {{"report1", 1, "Perdite di carico rami",
       "ramo        Q  tubazione            L     Leq      Ptot     vel       formula",
       "        L/min                       m       m       bar     m/s       calcolo", 12},
      {"report2", 1, "Perdite di carico rami",
       "ramo        Q  tubazione            L     Leq      Ptot     vel       formula",
       "        L/min                       m       m       bar     m/s       calcolo", 12},
      {"calcoloidranti", 1, "Pressioni e portate alle utenze",
       "   Ute  Nodo       Q       Q   Hgeom       P       P  verif stato",
       "               L/min    mc/h       m     bar    mH2O", 2}},
     {"carichi", "valvole1", "reportrami"}},
    {"tipo_gas_bassa.rete",
     {{"report2", 1, "Perdite di carico rami",
       "ramo        Q  tubazione            L     Leq    Ltot      Ptot     vel",
       "         mc/h                       m       m       m        Pa     m/s", 13},
      {"carichi", 1, "Potenze termiche/portate UTENZE", " Utenza                       ramo   POTENZA",
       "                                          kW", 6}},
     {"report1", "valvole1", "reportrami"}},
    {"tipo_gas_media.rete",
     {{"report2", 1, "Perdite di carico rami",
       "ramo        Q  tubazione            L     Leq    Ltot      Ptot     vel  Pmedia",
       "         mc/h                       m       m       m       bar     m/s  bar(A)", 7}},
     {"report1", "valvole1", "reportrami", "carichi"},
     0,
     6},  // six branches above 10 m/s
    {"tipo_idrosanitaria.rete",
     {{"report2", 1, "Dimensionamento tubazioni",
       "ramo  tubazione                              L      UC      UC       L",
       "                                             m             max     max", 18},
      {"carichi", 1, "Unità di carico delle utenze", " UTENZA                       RAMO   UNITA",
       "                                    CARICO", 8}},
     {"report1", "valvole1", "reportrami"}},
    {"tipo_aeraulica.rete",
     {{"report1", 1, "Perdite di carico rami",
       "ramo       Q  tubazione            L      k     kb      Ptot     vel",
       "        mc/h                       m                      Pa     m/s", 10},
      {"report2", 1, "Perdite di carico rami",
       "ramo       Q  tubazione            L      k     kb      Ptot     vel",
       "        mc/h                       m                      Pa     m/s", 10},
      {"reportperditediffusori", 1, "Perdite Bocchette",
       "ramo  cod  bocchetta              Qnom  Qcalc       H  lancio  rumore",
       "                                  mc/h   mc/h      Pa       m      dB", 6},
      {"reportrami", 1, "DETTAGLI PERDITE CANALI ",
       " ramo        Q     Pdis     Pcon     Pval     Pagg     Ptot     vel",
       "          mc/h       Pa       Pa       Pa       Pa       Pa     m/s", 10}},
     {"carichi", "valvole1"}},
    {"tipo_aria_compressa.rete",
     {{"report1", 1, "Perdite di carico rami",
       "ramo        Q  tubazione            L     Leq    Ltot      Ptot     vel",
       "         mc/h                       m       m       m       bar     m/s", 10},
      {"report2", 1, "Perdite di carico rami",
       "ramo        Q  tubazione            L     Leq    Ltot      Ptot     vel",
       "         mc/h                       m       m       m       bar     m/s", 10},
      {"reportrami", 1, "DETTAGLI PERDITE TUBAZIONI ", c_componenti, u_componenti_bar, 10},
      {"utenzeac", 1, "Pressioni e portate alle utenze aria compressa",
       " utenza   Nodo   ramo        Q        Q        P", "                          mc/h    L/min      bar",
       4}},
     {"carichi", "valvole1"}},
    {"tipo_acquedotto.rete",
     {{"report1", 1, "Perdite di carico rami", c_generica,
       "         mc/h                       m             mH2O     m/s", 12},
      {"report2", 1, "Perdite di carico rami", c_generica,
       "         mc/h                       m             mH2O     m/s", 12},
      {"reportrami", 1, "DETTAGLI PERDITE TUBAZIONI ", c_componenti,
       "          mc/h     mH2O     mH2O     mH2O     mH2O     mH2O     mH2O     m/s", 12},
      {"portatenominali", 1, "PORTATE NOMINALI E REALI",
       "ramo       Qr       Qn   fam      Fc       Qc  tubazione             L",
       "         mc/h     mc/h                   mc/h                        m", 12}},
     {"carichi"},
     2,   // two users at 96.4 and 93.9 % of their flow
     1},  // an hourly demand that its fixed-flow users do not follow
    {"tipo_irrigazione.rete",
     {{"report1", 1, "Perdite di carico rami", c_generica, u_generica, 11},
      {"report2", 1, "Perdite di carico rami", c_generica, u_generica, 11},
      {"videoirrigatori", 1, "Pressioni e portate agli irrigatori",
       "   IRR   Nodo       Q       Q    Hgeo       P       P  Lancio  zona",
       "                L/min    mc/h       m     bar    mH2O       m", 6}},
     {"carichi"}},
    // sewers: no branch table
    {"tipo_fognature.rete",
     {},
     {"report1", "report2"},
     0,
     1},  // a user text away from a terminal node, named ignored
};

// The tables of the branch, terminal, user, valve and nominal-flow reports.
bool tabella_risultati(const std::string& chiave) {
    static const char* const chiavi[] = {"report1",
                                         "report2",
                                         "reportrami",
                                         "valvole1",
                                         "portatenominali",
                                         "carichi",
                                         "quote ingressi",
                                         "calcoloidranti",
                                         "videoirrigatori",
                                         "utenzegen",
                                         "utenzeac",
                                         "reportradiatori",
                                         "reportradiatori2",
                                         "reportfancoil",
                                         "reportfancoil2",
                                         "reportperditefancoil",
                                         "reportperditediffusori"};
    return std::find(std::begin(chiavi), std::end(chiavi), chiave) != std::end(chiavi);
}

class TipiCalcolati : public TabelleCalcolate, public ::testing::WithParamInterface<tipo_atteso> {};

TEST_P(TipiCalcolati, IntestazioniIndiceERipetizione) {
    const tipo_atteso& t = GetParam();
    const auto prima = calcola(t.file);
    ASSERT_GT(prima.size(), 20u);
    const auto rosse = test::righe_rosse_scritte();
    const int fallite = t.servite_in_parte + t.altre_fallite;
    EXPECT_EQ(rosse.size(), fallite == 0 ? 0u : static_cast<std::size_t>(fallite) + 1);
    EXPECT_EQ(std::count_if(rosse.begin(), rosse.end(),
                            [](const std::string& r) { return r.ends_with("): servita in parte"); }),
              t.servite_in_parte);

    for (const tabella_attesa& a : t.tabelle) {
        SCOPED_TRACE(std::string(a.chiave) + " " + std::to_string(a.occorrenza));
        const ttabella_tabulato* e = voce(a.chiave, a.occorrenza);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(righe_visore[e->riga_intestazione - 1].str(), separatore);
        EXPECT_EQ(righe_visore[e->riga_intestazione].str(), intestazione(a.titolo));
        EXPECT_EQ(righe_visore[e->riga_colonne].str(), intestazione(a.colonne));
        EXPECT_EQ(righe_visore[e->riga_unita].str(), intestazione(a.unita));
        EXPECT_EQ(e->ultima_riga - e->prima_riga + 1, a.righe);
    }
    for (const char* chiave : t.assenti) EXPECT_EQ(voce(chiave), nullptr) << chiave;

    // every entry: title, column and unit lines in a row, then the rows it spans, none of
    // them a header, a separator or past the listing
    for (int k = 1; k <= num_tabelle; ++k) {
        const ttabella_tabulato& e = indice_tabelle[k];
        SCOPED_TRACE(e.titolo.str());
        EXPECT_TRUE(righe_visore[e.riga_intestazione].str().starts_with("%"));
        EXPECT_EQ(e.riga_colonne, e.riga_intestazione + 1);
        EXPECT_EQ(e.riga_unita, e.riga_intestazione + 2);
        EXPECT_EQ(e.prima_riga, e.riga_intestazione + 3);
        EXPECT_GE(e.ultima_riga + 1, e.prima_riga);
        EXPECT_LE(e.ultima_riga, num_righe_visore);
        for (int r = e.prima_riga; r <= e.ultima_riga; ++r) {
            const std::string s = righe_visore[r].str();
            EXPECT_FALSE(s.starts_with("%") || s.starts_with("@") || s == separatore) << r << ": " << s;
        }
        // the column starts rise, and in the result tables no start cuts through a word or
        // a number of a row (the Excel and HTML outputs cut the cells there)
        for (int c = 2; c <= 12 && e.colonne[c] > 0; ++c) EXPECT_GT(e.colonne[c], e.colonne[c - 1]);
        if (!tabella_risultati(e.titolo.str())) continue;
        for (int r = e.prima_riga; r <= e.ultima_riga; ++r) {
            const std::string s = righe_visore[r].str();
            for (int c = 2; c <= 12 && e.colonne[c] > 0; ++c) {
                const std::size_t k = e.colonne[c] - 1;
                if (k < s.size()) {
                    EXPECT_TRUE(s[k - 1] == ' ' || s[k] == ' ')
                        << "start " << e.colonne[c] << " in [" << s << "]";
                }
            }
        }
    }

    // calculated again: the same listing but for the calculation time
    const auto senza_tempo = [](std::vector<std::string> r) {
        std::erase_if(r, [](const std::string& s) { return s.starts_with("%Tempo di calcolo="); });
        return r;
    };
    EXPECT_EQ(senza_tempo(calcola(t.file)), senza_tempo(prima));
    // and after a project of another kind
    calcola(t.file == std::string("tipo_radiatori.rete") ? "tipo_generico.rete" : "tipo_radiatori.rete");
    EXPECT_EQ(senza_tempo(calcola(t.file)), senza_tempo(prima));
}

INSTANTIATE_TEST_SUITE_P(Tipi, TipiCalcolati, ::testing::ValuesIn(tipi),
                         [](const ::testing::TestParamInfo<tipo_atteso>& i) {
                             std::string n = std::filesystem::path(i.param.file).stem().string();
                             std::erase(n, '_');
                             return n;
                         });

// --- Row cells against hand values ----------------------------------------------------------------

// The generic tree: trunk DN25 20 m, DN20 10 m to a user of 1 m3/h, DN15 10 m to a user of
// 2 m3/h, 45 m at the inlet, users open at elevation 0.
TEST_F(TabelleCalcolate, AlberoGenerico) {
    calcola("tipo_generico.rete");
    const double di[] = {27.3, 21.7, 16.1}, l[] = {20, 10, 10};

    // nominal: the user flows by continuity, velocity and loss by hand
    const ttabella_tabulato* n = voce("report1");
    ASSERT_NE(n, nullptr);
    const char* q_nominale[] = {"    3.000", "    1.000", "    2.000"};
    const double pt_bar[] = {0.252, 0.050, 0.897};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(cella(riga(*n, i), *n, 1), q_nominale[i]);
        const double q = numero(q_nominale[i]);
        EXPECT_NEAR(cella_numero(*n, i, 6), velocita_353(q, di[i]), 0.05);
        const double mano = perdita_colebrook(q, di[i], l[i]) / 1e5;
        EXPECT_NEAR(mano, pt_bar[i], 0.0005);
        EXPECT_NEAR(cella_numero(*n, i, 5), mano, 0.01 * mano);
    }

    // real: the users are open outlets at elevation 0 fed by 45 m
    const std::array<double, 3> q_reale = portate_albero(0);
    const ttabella_tabulato* r = voce("report2");
    const ttabella_tabulato* c = voce("reportrami");
    ASSERT_NE(r, nullptr);
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(cella_numero(*r, i, 1), q_reale[i], 0.01 * q_reale[i]);
        EXPECT_NEAR(cella_numero(*r, i, 6), velocita_353(cella_numero(*r, i, 1), di[i]), 0.05);
        // the loss split: all of it distributed, nothing else; the pipe law's explicit friction
        // factor stays within 2 % of Colebrook-White at these Reynolds numbers (50000-95000)
        const double q = cella_numero(*c, i, 1);
        const double mano = perdita_colebrook(q, di[i], l[i]) / 1e5;
        EXPECT_NEAR(cella_numero(*c, i, 2), mano, 0.02 * mano);
        EXPECT_NEAR(cella_numero(*c, i, 8), velocita(q, di[i]), 0.006);
        for (int k = 3; k <= 6; ++k) EXPECT_EQ(cella(riga(*c, i), *c, k), "    0.000");
        EXPECT_EQ(cella(riga(*c, i), *c, 7), cella(riga(*c, i), *c, 2));
    }
    // both paths spend the inlet head: 4.415 bar
    EXPECT_NEAR(cella_numero(*r, 0, 5) + cella_numero(*r, 1, 5), 4.4145, 0.002);
    EXPECT_NEAR(cella_numero(*r, 0, 5) + cella_numero(*r, 2, 5), 4.4145, 0.002);

    // the load tables: each user on its branch and node, the inlet with its head
    const ttabella_tabulato* u = voce("carichi");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(riga(*u, 0), "1                    2     3    1.000    0.000  nessuna");
    EXPECT_EQ(riga(*u, 1), "2                    3     4    2.000    0.000  nessuna");
    const ttabella_tabulato* qi = voce("quote ingressi");
    ASSERT_NE(qi, nullptr);
    EXPECT_EQ(riga(*qi, 0), "       1     1     1    45.000");
    EXPECT_EQ(righe_visore[qi->ultima_riga + 1].str(), separatore);
}

// Radiators: nominal flow P / (dt 1.163), the real detail rows against the branch flows and the
// emission law, the return temperature from the pump branch flow, thermostatic valves by Kv.
TEST_F(TabelleCalcolate, Radiatori) {
    calcola("tipo_radiatori.rete");
    const ttabella_tabulato* nom = voce("reportradiatori");
    const ttabella_tabulato* det = voce("reportradiatori2");
    const ttabella_tabulato* rami_r = voce("report2");
    ASSERT_TRUE(nom && det && rami_r);
    for (int i = 0; i <= nom->ultima_riga - nom->prima_riga; ++i) {
        SCOPED_TRACE(riga(*nom, i));
        const double ft = cella_numero(*nom, i, 3), dt = cella_numero(*nom, i, 5);
        EXPECT_NEAR(cella_numero(*nom, i, 2), ft / (dt * 1.163), 0.05);
    }
    for (int i = 0; i <= det->ultima_riga - det->prima_riga; ++i) {
        SCOPED_TRACE(riga(*det, i));
        const int ramo = static_cast<int>(cella_numero(*det, i, 0));
        ASSERT_TRUE(ramo >= 1 && ramo <= num_rami);
        EXPECT_NEAR(cella_numero(*det, i, 1), 1000 * std::fabs(cella_numero(*rami_r, ramo - 1, 1)), 0.6);
        const double tin = cella_numero(*det, i, 2), tu = cella_numero(*det, i, 3);
        const double tm = cella_numero(*det, i, 4), tam = cella_numero(*det, i, 5);
        EXPECT_NEAR(cella_numero(*det, i, 6), tin - tu, 0.11);
        // the emission is the heat the water gives up, 1.163 Wh/(L K), to the rounding of Q and DT
        const double q = cella_numero(*det, i, 1), salto = cella_numero(*det, i, 6);
        EXPECT_NEAR(cella_numero(*det, i, 8), 1.163 * q * salto, 1.163 * (0.5 * salto + 0.05 * q) + 1);
        // deviation from the design power of the same branch's radiator, in %
        for (int j = 0; j <= nom->ultima_riga - nom->prima_riga; ++j) {
            if (cella_numero(*nom, j, 1) != ramo) continue;
            const double ft = cella_numero(*nom, j, 3);
            const std::string scarto = cella(riga(*det, i), *det, 10);
            // the sign joined to the number, so that a spreadsheet reads it as one
            const std::string segnato = scarto.substr(std::min(scarto.find_first_not_of(' '), scarto.size()));
            EXPECT_TRUE(segnato.starts_with("+")) << scarto;
            EXPECT_NEAR(numero(segnato.substr(1)), (cella_numero(*det, i, 8) - ft) / ft * 100,
                        0.05 + 50 / ft);  // Emiss to 1 W
        }
        int codice = 0;
        for (int u = 1; u <= num_utenze; ++u)
            if (utenze[u].ramo == ramo) codice = utenze[u].codice;
        ASSERT_GT(codice, 0);
        EXPECT_NEAR(cella_numero(*det, i, 9), std::pow((tm - tam) / 50, archivio_radiatori[codice].esponente),
                    0.006);
    }
    // Tr = Tm - total / (qp 1163), qp the flow of the pump branch (slot 1)
    const auto r = test::righe_visore_scritte();
    const auto valore = [&](const std::string& inizio) {
        const auto it =
            std::find_if(r.begin(), r.end(), [&](const std::string& s) { return s.starts_with(inizio); });
        return it == r.end() ? -1e9 : numero(it->substr(inizio.size()));
    };
    const int pompa = dati_generali.rami_pompe[1];
    ASSERT_GE(pompa, 1);
    const double qp = std::fabs(cella_numero(*rami_r, pompa - 1, 1));
    EXPECT_NEAR(valore("Temperatura di ritorno [°C]:"),
                valore("Temperatura di mandata [°C]:") - valore("Emissione totale    [W]:") / (qp * 1163),
                0.06);
    // thermostatic valves (exponent 0: K is a Kv): loss (Q / Kv)^2 bar, shown in kPa
    const ttabella_tabulato* v = voce("valvole1");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->righe_valide, 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(riga(*v, i));
        const double q = cella_numero(*v, i, 1), kv = cella_numero(*v, i, 5);
        EXPECT_NEAR(cella_numero(*v, i, 2), 100 * (q / kv) * (q / kv), 0.15);
    }
}

// The inner diameter of branch b's pipe (the archive's, an input of the calculation).
double di_ramo(int b) { return tubi[rami[b].tubazione].diametro_interno; }

// The user standing at a node, 0 when none.
int utenza_al_nodo(int nodo) {
    for (int u = 1; u <= num_utenze; ++u)
        if (utenze[u].nodo == nodo) return u;
    return 0;
}

// The value written after a line's fixed start.
double valore_dopo(const std::string& inizio) {
    const auto r = test::righe_visore_scritte();
    const auto it =
        std::find_if(r.begin(), r.end(), [&](const std::string& s) { return s.starts_with(inizio); });
    if (it == r.end()) {
        ADD_FAILURE() << "no line " << inizio;
        return 0;
    }
    return std::stod(it->substr(inizio.size()));
}

// Fire fighting: velocity of L/min in mm, Hazen-Williams losses (EN 12845, C 120 for steel),
// outlet pressures from Q = K sqrt(p), the outlet total against the supply branch.
TEST_F(TabelleCalcolate, Antincendio) {
    calcola("tipo_antincendio.rete");
    const ttabella_tabulato* r = voce("report2");
    const ttabella_tabulato* u = voce("calcoloidranti");
    ASSERT_TRUE(r && u);
    for (int i = 0; i < num_rami; ++i) {
        SCOPED_TRACE(riga(*r, i));
        const double q = std::fabs(cella_numero(*r, i, 1));
        if (q == 0) continue;
        const double d = di_ramo(i + 1);
        EXPECT_NEAR(cella_numero(*r, i, 6), q / 60000 / (M_PI * d * d / 4e6), 0.06);
        EXPECT_EQ(cella(riga(*r, i), *r, 8), " acciaio  ");
        const double hw =
            6.05e5 * std::pow(q, 1.85) / (std::pow(120, 1.85) * std::pow(d, 4.87)) * cella_numero(*r, i, 4);
        EXPECT_NEAR(std::fabs(cella_numero(*r, i, 5)), hw, 0.03 * hw + 0.0006);
    }
    double totale = 0;
    for (int i = 0; i <= u->ultima_riga - u->prima_riga; ++i) {
        SCOPED_TRACE(riga(*u, i));
        const int utenza = static_cast<int>(cella_numero(*u, i, 0));
        ASSERT_TRUE(utenza >= 1 && utenza <= num_utenze);
        const double q = cella_numero(*u, i, 2);
        totale += q;
        EXPECT_NEAR(cella_numero(*u, i, 3), q * 60 / 1000, 0.004);  // Q printed to 0.1 L/min
        const double k = idranti[utenze[utenza].codice].k;
        const double p = (q / k) * (q / k);
        EXPECT_NEAR(cella_numero(*u, i, 5), p, 0.003);
        EXPECT_NEAR(cella_numero(*u, i, 6), p * 1e5 / 9810, 0.03);
        EXPECT_EQ(cella(riga(*u, i), *u, 7), p * 1e5 / 9810 > 2.0 ? "  SI   " : "  NO   ");
    }
    EXPECT_NEAR(valore_dopo("calcolo con utenze meno favorite portata totale[L/min]="), totale, 0.11);
    EXPECT_NEAR(totale, cella_numero(*r, 0, 1), 0.11);  // all of it through the supply branch
}

// Gas: velocity of the flow at the branch's mean absolute pressure (1 bar reference), Ltot; a
// velocity above 10 m/s carries the "?" of the table's note (six medium-pressure rows, at 13.8
// to 20.3 m/s, not the seventh at 8.96; none of the low-pressure ones).
TEST_F(TabelleCalcolate, Gas) {
    for (const bool media : {false, true}) {
        SCOPED_TRACE(media);
        calcola(media ? "tipo_gas_media.rete" : "tipo_gas_bassa.rete");
        const ttabella_tabulato* r = voce("report2");
        ASSERT_NE(r, nullptr);
        int veloci = 0;
        for (int i = 0; i < num_rami; ++i) {
            SCOPED_TRACE(riga(*r, i));
            const double q = cella_numero(*r, i, 1), d = di_ramo(i + 1);
            EXPECT_NEAR(cella_numero(*r, i, 5), cella_numero(*r, i, 3) + cella_numero(*r, i, 4), 0.06);
            const double p = media ? cella_numero(*r, i, 8) : 1.0;
            // the flow is printed to 0.1 m3/h: the velocity may differ by what that hides
            const double v = q / p / 3600 / (M_PI * d * d / 4e6);
            EXPECT_NEAR(cella_numero(*r, i, 7), v, v * (0.006 + 0.05 / q) + 0.05);
            ASSERT_GT(std::fabs(v - 10), 0.2);  // clear of the printed rounding
            EXPECT_EQ(riga(*r, i).find('?') != std::string::npos, v > 10);
            veloci += v > 10;
        }
        EXPECT_EQ(veloci, media ? num_rami - 1 : 0);
        if (media) {
            // the first branch leaves the supply, 400 kPa above the atmosphere: its mean
            // pressure lies half its loss below
            EXPECT_NEAR(cella_numero(*r, 0, 8), 4.0 + 1.01325 - cella_numero(*r, 0, 6) / 2, 0.015);
        }
    }
}

// Sanitary: the load units of the supply branch are the sum of the users', its largest single
// load the largest user's.
TEST_F(TabelleCalcolate, Idrosanitaria) {
    calcola("tipo_idrosanitaria.rete");
    const ttabella_tabulato* r = voce("report2");
    const ttabella_tabulato* c = voce("carichi");
    ASSERT_TRUE(r && c);
    double somma = 0, massimo = 0;
    for (int i = 0; i <= c->ultima_riga - c->prima_riga; ++i) {
        somma += cella_numero(*c, i, 3);
        massimo = std::max(massimo, cella_numero(*c, i, 3));
    }
    EXPECT_EQ(somma, 102);
    EXPECT_EQ(cella_numero(*r, 0, 3), somma);
    EXPECT_EQ(cella_numero(*r, 0, 4), massimo);
    EXPECT_EQ(cella(riga(*r, 0), *r, 1), "  Acciaio zincato      D=32       ");
}

// Air: duct velocity from the flow and the round duct's diameter; each diffuser passes its
// branch's flow.
TEST_F(TabelleCalcolate, Aeraulica) {
    calcola("tipo_aeraulica.rete");
    const ttabella_tabulato* r = voce("report2");
    const ttabella_tabulato* b = voce("reportperditediffusori");
    ASSERT_TRUE(r && b);
    for (int i = 0; i < num_rami; ++i) {
        SCOPED_TRACE(riga(*r, i));
        const std::string canale = cella(riga(*r, i), *r, 2);
        ASSERT_TRUE(canale.starts_with("  D="));
        const double d = numero(canale.substr(4));
        EXPECT_NEAR(cella_numero(*r, i, 7), velocita(cella_numero(*r, i, 1), d), 0.06);
    }
    for (int i = 0; i <= b->ultima_riga - b->prima_riga; ++i) {
        SCOPED_TRACE(riga(*b, i));
        const int ramo = static_cast<int>(cella_numero(*b, i, 0));
        EXPECT_EQ(cella_numero(*b, i, 4), cella_numero(*r, ramo - 1, 1));
    }
}

// Compressed air: the velocity of the free-air flow compressed to the supply pressure, Ltot,
// and each user's flow in both units.
TEST_F(TabelleCalcolate, AriaCompressa) {
    calcola("tipo_aria_compressa.rete");
    const double p = valore_dopo("Pressione alimentazione=");
    EXPECT_EQ(p, 7.0);
    const ttabella_tabulato* r = voce("report1", 2);  // after the design pass
    const ttabella_tabulato* u = voce("utenzeac");
    ASSERT_TRUE(r && u);
    for (int i = 0; i < num_rami; ++i) {
        SCOPED_TRACE(riga(*r, i));
        const double q = cella_numero(*r, i, 1);
        EXPECT_NEAR(cella_numero(*r, i, 5), cella_numero(*r, i, 3) + cella_numero(*r, i, 4), 0.06);
        EXPECT_NEAR(cella_numero(*r, i, 7), velocita(q, di_ramo(i + 1)) / p, 0.06);
    }
    for (int i = 0; i <= u->ultima_riga - u->prima_riga; ++i) {
        SCOPED_TRACE(riga(*u, i));
        const int ramo = static_cast<int>(cella_numero(*u, i, 2));
        const double q = cella_numero(*u, i, 3);
        if (i > 0) {
            EXPECT_LE(q, cella_numero(*u, i - 1, 3));  // larger flows first
        }
        EXPECT_NEAR(q, cella_numero(*r, ramo - 1, 1), 0.006 * q);
        EXPECT_NEAR(cella_numero(*u, i, 4), q * 1000 / 60, 0.06);
    }
}

// Aqueducts: families served trunc(|Qn| / 0.36), the corrected flow Qn Fc, the real flow that
// of the branch table, velocities by hand.
TEST_F(TabelleCalcolate, Acquedotto) {
    calcola("tipo_acquedotto.rete");
    const ttabella_tabulato* n = voce("portatenominali");
    const ttabella_tabulato* r = voce("report2");
    ASSERT_TRUE(n && r);
    for (int i = 0; i < num_rami; ++i) {
        SCOPED_TRACE(riga(*n, i));
        const double qn = cella_numero(*n, i, 2), fc = cella_numero(*n, i, 4);
        EXPECT_EQ(cella_numero(*n, i, 3), std::trunc(std::fabs(qn) / 0.36 + 1e-9));
        EXPECT_NEAR(cella_numero(*n, i, 5), qn * fc, 0.0006 * std::fabs(qn) + 0.0006);
        EXPECT_NEAR(cella_numero(*n, i, 1), cella_numero(*r, i, 1), 0.006);
        EXPECT_NEAR(cella_numero(*r, i, 6), velocita_353(cella_numero(*r, i, 1), di_ramo(i + 1)), 0.05);
    }
    EXPECT_EQ(righe_visore[n->ultima_riga + 1].str(), "Qr=portata risultante dal calcolo");
}

// Irrigation: each irrigator's pressure p = aq Q^bq and throw al Q^bl of its archive entry.
TEST_F(TabelleCalcolate, Irrigazione) {
    calcola("tipo_irrigazione.rete");
    const ttabella_tabulato* t = voce("videoirrigatori");
    ASSERT_NE(t, nullptr);
    for (int i = 0; i <= t->ultima_riga - t->prima_riga; ++i) {
        SCOPED_TRACE(riga(*t, i));
        const int u = utenza_al_nodo(static_cast<int>(cella_numero(*t, i, 1)));
        ASSERT_GT(u, 0);
        const tirrigatore& g = irrigatori[utenze[u].codice];
        const double q = cella_numero(*t, i, 3);
        if (i > 0) {
            EXPECT_LE(q, cella_numero(*t, i - 1, 3));  // larger flows first
        }
        EXPECT_NEAR(cella_numero(*t, i, 2), q * 1000 / 60, 0.01);
        const double p = g.aq * std::pow(q, g.bq);
        EXPECT_NEAR(cella_numero(*t, i, 5), p, 0.005 * p);
        EXPECT_NEAR(cella_numero(*t, i, 6), p * 1e5 / 9810, 0.005 * p * 1e5 / 9810);
        EXPECT_NEAR(cella_numero(*t, i, 7), g.al * std::pow(q, g.bl), 0.01);
    }
}

// Fan-coils: the real rows take the water flow of their branch; the outlet temperature each
// row prints is the one stored in the user.
TEST_F(TabelleCalcolate, Fancoil) {
    calcola("tipo_fancoil.rete");
    const double tm = valore_dopo("Temperatura di mandata ai corpi termici:");
    EXPECT_EQ(tm, 50.0);
    const ttabella_tabulato* f = voce("reportfancoil2");
    const ttabella_tabulato* p = voce("reportperditefancoil");
    const ttabella_tabulato* r = voce("report2");
    ASSERT_TRUE(f && p && r);
    for (int i = 0; i <= f->ultima_riga - f->prima_riga; ++i) {
        SCOPED_TRACE(riga(*f, i));
        const int u = static_cast<int>(cella_numero(*f, i, 0));
        const int ramo = static_cast<int>(cella_numero(*f, i, 1));
        EXPECT_EQ(utenze[u].ramo, ramo);
        EXPECT_NEAR(cella_numero(*f, i, 2), 1000 * cella_numero(*r, ramo - 1, 1), 0.6);
        EXPECT_NEAR(cella_numero(*f, i, 4), utenze[u].temperatura_uscita, 0.051);
        // the water gives up the emission: Tu = Tm - W / (1.163 Q), Q in L/h
        EXPECT_NEAR(cella_numero(*f, i, 4), tm - cella_numero(*f, i, 3) / (1.163 * cella_numero(*f, i, 2)),
                    0.06);
        EXPECT_EQ(cella_numero(*p, i, 0), ramo);
        EXPECT_EQ(cella_numero(*p, i, 2), cella_numero(*r, ramo - 1, 1));
    }
}

// --- Design summary of each kind ------------------------------------------------------------------

struct riepilogo_atteso {
    const char* file;
    std::vector<const char*> blocco;   // consecutive lines of the summary
    std::vector<const char*> assenti;  // line starts that must not appear
};

const riepilogo_atteso riepiloghi[] = {
    // the drawing's H=45 is its inlet's own head: the summary names no supply head
    {"tipo_generico.rete",
     {"unità di misura delle pressioni:bar",
      "Serie tubi di default nel progetto:Acciaio s.s. EN 10216-1/EN 10220",
      "perdita di carico unitaria ammessa=  350.00 Pa/m",
      "Fluido:Acqua 10°C a Viscosità[cst]:   1.3 massa volumica[kg/mc]: 999.7",
      "formula calcolo perdite di carico DARCY-WEISBACH",
      "assegnazione parametri in funzione di dati ingresso variabili"},
     {"Pompa:", "Pressione alimentazione"}},
    // heating: fixed-speed pump at full speed, the safety valve setting in bar
    {"tipo_radiatori.rete",
     {"pompa a giri fisso", "Pompa: 1 cod=  1 RIVOLO 25-40 vel.1        Ramo:  1 giri=100%"},
     {"Pressione taratura valvola sicurezza[metri H2O]"}},
    // a two-pipe plant says how its return is counted
    {"tipo_radiatori.rete",
     {"Altezza max impianto[m]                        :  0.000",
      "Pressione taratura valvola sicurezza[bar]      :  3.000",
      "Volume acqua caldaia[litri]                    :  0.000",
      "ritorno uguale alla mandata disegnata: perdite, computo e acqua dei tubi x 2"},
     {}},
    // sanitary: no unit line, the numbered UNI 806 series; sized by load units, no pressure
    // checked
    {"tipo_idrosanitaria.rete",
     {"CALCOLO secondo norma UNI 806",
      "diametri dalle unità di carico: le pressioni alle utenze non sono verificate",
      "Serie tubi di default nel progetto: 1:Acciaio zincato",
      "assegnazione parametri in funzione di dati ingresso variabili"},
     {"unità di misura delle pressioni:", "%Esame assegnazioni non di default"}},
    // building drainage: its own block, no air data
    {"tipo_scarichi.rete",
     {"Riempimento in altezza % dei tubi      =  50", "coefficiente di frequenza=1.0",
      "tabella di default colonne=ventilazione primaria braga a squadra", "pendenza default          = 1.0",
      "assegnazione parametri in funzione di dati ingresso variabili"},
     {"unità di misura delle pressioni:", "Tolleranza nel progetto canali", "OTTIMIZZAZIONE NELLA SELEZIONE",
      "fluido:Aria", "altezza massima canali", "Bocchette di mandata"}},
    // fire: the case of the drawing's MODO=2 text, the one calculated
    {"tipo_antincendio.rete",
     {"pressione minima agli erogatori antincendio[bar]:  2.000",
      "modalità calcolo antincendio =utenze meno favorite", "tempo di funzionamento[min]=  60"},
     {}},
    {"tipo_gas_bassa.rete",
     {"unità di misura delle pressioni:Pa", "Pressione alimentazione=   5.0[kPa] BASSA Pressione",
      "formula di calcolo delle perdite = RENOUARDT",
      "Calcolo a perdita ammessa  200.00 Pa fra alimentazione e le utenze"},
     {}},
    {"tipo_aria_compressa.rete",
     {"Pressione alimentazione=   7.0[bar]", "formula di calcolo delle perdite = Darcy"},
     {}},
};

class RiepiloghiCalcolati : public TabelleCalcolate,
                            public ::testing::WithParamInterface<riepilogo_atteso> {};

TEST_P(RiepiloghiCalcolati, RigheDelRiepilogo) {
    const auto r = calcola(GetParam().file);
    const auto& b = GetParam().blocco;
    const auto it = std::find(r.begin(), r.end(), std::string(b.front()));
    ASSERT_NE(it, r.end()) << b.front();
    for (std::size_t k = 1; k < b.size(); ++k) {
        ASSERT_LT(static_cast<std::size_t>(it - r.begin()) + k, r.size());
        EXPECT_EQ(*(it + static_cast<std::ptrdiff_t>(k)), b[k]);
    }
    for (const char* a : GetParam().assenti)
        EXPECT_FALSE(std::any_of(r.begin(), r.end(), [&](const std::string& s) { return s.starts_with(a); }))
            << a;
}

INSTANTIATE_TEST_SUITE_P(Riepiloghi, RiepiloghiCalcolati, ::testing::ValuesIn(riepiloghi));

// The drainage appliance table on a calculated drainage network: discharge units with one
// decimal (0.3 is not "0"), 14 rows, the entry on exactly its lines.
TEST_F(TabelleCalcolate, ApparecchiScarico) {
    calcola("tipo_scarichi.rete");
    const int tabelle = num_tabelle;
    report_apparecchi_scarico();
    ASSERT_EQ(num_tabelle, tabelle + 1);
    const ttabella_tabulato& e = indice_tabelle[num_tabelle];
    EXPECT_EQ(e.titolo.str(), "carichi");
    EXPECT_EQ(righe_visore[e.riga_intestazione].str(), "%DATI APPARECCHI SCARICO");
    EXPECT_EQ(righe_visore[e.riga_colonne].str(),
              "%DESCRIZIONE          UNITA SCARICO        PORTATA[L/SEC]");
    EXPECT_EQ(righe_visore[e.riga_unita].str(), "%");
    EXPECT_EQ(e.ultima_riga - e.prima_riga + 1, 14);
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        const std::string riga_i = righe_visore[e.prima_riga + i - 1].str();
        ASSERT_EQ(riga_i.size(), 60u);
        const std::string us = riga_i.substr(20, 20);
        EXPECT_EQ(us, str_reale(unita_scarico[i].valore1, 20, 1));
        EXPECT_NEAR(numero(us), unita_scarico[i].valore1, 0.05);
    }
}

// The non-default assignments of the calculated generic tree: the three pipes fixed by "T="
// texts, with their 15-character names, each line cut at 80 characters.
TEST_F(TabelleCalcolate, AssegnazioniNonDefault) {
    calcola("tipo_generico.rete");
    const int n = num_righe_visore;
    report_assegnazioni_non_default(1);
    std::vector<std::string> r;
    for (int i = n + 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
    const std::string serie = "nessun progetto: Acciaio zincato EN10255-M/EN10220 ";
    const std::vector<std::string> attese = {
        "%Esame assegnazioni non di default.. ",
        "%scelta tubazioni",
        ("ramo:  1  " + serie + "DN25 33,7x3,2   cod=202").substr(0, 80),
        ("ramo:  2  " + serie + "DN20 26,9x2,6   cod=201").substr(0, 80),
        ("ramo:  3  " + serie + "DN15 21,3x2,6   cod=200").substr(0, 80),
        "%TUBAZIONI:criteri di progetto",
        "condizioni non di default delle tubazioni=  3",
        "%VALVOLE",
        "%DETENTORI",
    };
    EXPECT_EQ(r, attese);
}

// The generic tree with a flush valve (archive code 4, K 4.409 m3/h at 1 bar) at each user:
// the real flows spend the 45 m on pipes and terminals, (Q / K)^2 bar at each terminal; the
// outlet table of the generic users, written on the calculated network.
TEST_F(TabelleCalcolate, AlberoGenericoConTerminali) {
    calcola("tipo_generico_terminali.rete");
    const double k = generici[4].k;
    ASSERT_EQ(k, 4.409);
    const auto terminale = [&](double q) { return (q / k) * (q / k) * 1e5; };
    const std::array<double, 3> q = portate_albero(k);

    const ttabella_tabulato* r = voce("report2");
    const ttabella_tabulato* c = voce("reportrami");
    ASSERT_TRUE(r && c);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(cella_numero(*r, i, 1), q[i], 0.01 * q[i]);
        const double qt = cella_numero(*c, i, 1);
        EXPECT_NEAR(cella_numero(*c, i, 6), i == 0 ? 0 : terminale(qt) / 1e5, 0.0011);
        EXPECT_NEAR(cella_numero(*c, i, 7), cella_numero(*c, i, 2) + cella_numero(*c, i, 6), 0.0011);
    }

    report_utenze_generiche();
    const ttabella_tabulato* u = voce("utenzegen");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(righe_visore[u->riga_intestazione].str(), "%Pressioni e portate alle utenze generiche");
    EXPECT_EQ(righe_visore[u->riga_colonne].str(),
              "% utenza  codice   Nodo        Q        Q     Hgeo        P        P");
    EXPECT_EQ(righe_visore[u->riga_unita].str(),
              "%         utenza            mc/h    L/min        m     mH2O      bar");
    ASSERT_EQ(u->ultima_riga - u->prima_riga + 1, 2);
    EXPECT_EQ(u->ultima_riga, num_righe_visore);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(riga(*u, i));
        EXPECT_EQ(cella_numero(*u, i, 1), 4);
        const double qu = cella_numero(*u, i, 3);
        // the larger flow first: the DN20 user (node 3, branch 2), then the DN15 one
        EXPECT_EQ(cella_numero(*u, i, 2), i == 0 ? 3 : 4);
        EXPECT_NEAR(qu, cella_numero(*r, i + 1, 1), 0.0006);
        EXPECT_NEAR(cella_numero(*u, i, 4), qu * 1000 / 60, 0.06);
        EXPECT_NEAR(cella_numero(*u, i, 6), terminale(qu) / 9810, 0.002);
        EXPECT_NEAR(cella_numero(*u, i, 7), terminale(qu) / 1e5, 0.0006);
    }
}

// The generic tree with its DN15 line in two branches of 5 m, the first drawn toward the
// inlet: its flow keeps the sign of the drawing, its velocity and losses do not; the flows
// are those of the tree.
TEST_F(TabelleCalcolate, AlberoGenericoRamoAlContrario) {
    calcola("tipo_generico_rovescio.rete");
    const ttabella_tabulato* n = voce("report1");
    const ttabella_tabulato* r = voce("report2");
    const ttabella_tabulato* c = voce("reportrami");
    ASSERT_TRUE(n && r && c);
    ASSERT_EQ(n->ultima_riga - n->prima_riga + 1, 4);
    EXPECT_EQ(cella(riga(*n, 2), *n, 1), "   -2.000");
    EXPECT_EQ(cella(riga(*n, 3), *n, 1), "    2.000");
    const double mano = perdita_colebrook(2, 16.1, 5) / 1e5;
    for (int i : {2, 3}) {
        SCOPED_TRACE(riga(*n, i));
        // 2 m3/h in 16.1 mm: 2 / 3600 / (pi 0.0161^2 / 4) = 2.729 m/s
        EXPECT_EQ(cella(riga(*n, i), *n, 6), "    2.73");
        EXPECT_NEAR(cella_numero(*n, i, 5), mano, 0.01 * mano);
    }
    const std::array<double, 3> q = portate_albero(0);
    EXPECT_NEAR(cella_numero(*r, 0, 1), q[0], 0.01 * q[0]);
    EXPECT_NEAR(cella_numero(*r, 1, 1), q[1], 0.01 * q[1]);
    EXPECT_NEAR(cella_numero(*r, 2, 1), -q[2], 0.01 * q[2]);
    EXPECT_EQ(cella_numero(*r, 3, 1), -cella_numero(*r, 2, 1));
    EXPECT_EQ(cella(riga(*r, 2), *r, 5), cella(riga(*r, 3), *r, 5));
    EXPECT_GT(cella_numero(*r, 2, 5), 0);
    // the loss split prints the flow without sign
    EXPECT_EQ(cella(riga(*c, 2), *c, 1), cella(riga(*c, 3), *c, 1));
    EXPECT_EQ(riga(*c, 2).substr(5), riga(*c, 3).substr(5));
}

}  // namespace
