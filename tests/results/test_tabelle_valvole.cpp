// The valve, nominal-flow and loss-component tables: cells cut at the registered column
// starts against hand values, valve losses by the Kv law, branch losses against an
// independent Darcy-Weisbach with Colebrook-White, and the cases that write no table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/unita_pressione.h"
#include "calc/driver/calcola_rete.h"
#include "components/fluidi.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "results/formattatori_report.h"
#include "results/tabelle_valvole.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;

namespace {

std::string riga_visore(int n) { return righe_visore[n].str(); }

// The trimmed cells of line n cut at the starts of an index entry.
std::vector<std::string> celle(int n, const ttabella_tabulato& e) {
    // The index stores the start of each column in colonne[1..num_colonne+1]. Cell k therefore
    // runs from colonne[k] up to the start of the next column, and the last cell ends at
    // colonne[num_colonne+1].
    const std::string riga = riga_visore(n);
    std::vector<std::string> v;
    for (int k = 1; k <= e.num_colonne; ++k) {
        const int da = e.colonne[k], a = e.colonne[k + 1];
        std::string c = utf8_copia(riga, da, a - da);
        const auto p = c.find_first_not_of(' ');
        // Blanks are trimmed on both sides, so a right-aligned " 0.200" becomes "0.200". An
        // all-blank cell has no non-blank character, so npos gives "".
        c = p == std::string::npos ? "" : c.substr(p, c.find_last_not_of(' ') - p + 1);
        v.push_back(c);
    }
    return v;
}

// If the text does not parse, the failure shows the text in brackets and 0 is returned. The test
// then continues and fails on the comparison that uses the number.
double numero(const std::string& s) {
    const auto v = leggi_reale(s);
    EXPECT_TRUE(v.has_value()) << "[" << s << "]";
    return v.value_or(0);
}

// Darcy-Weisbach with the Colebrook-White friction factor: Pa over L m of a pipe of inner
// diameter di mm carrying q m3/h, nu cSt, rho kg/m3, roughness eps micron.
double perdita_colebrook(double q, double di, double L, double nu, double rho, double eps) {
    const double D = di / 1000;
    // Mean velocity comes from m3/h to m3/s over the bore area. For example, 3 m3/h in Di 27.3 mm
    // gives 0.000833 / 5.853e-4 = 1.424 m/s.
    const double v = q / 3600 / (M_PI * D * D / 4);
    // The viscosity in cSt times 1e-6 gives m2/s. 1.424 m/s in 0.0273 m at 1.306 cSt gives Re of
    // about 29770.
    const double re = v * D / (nu * 1e-6);
    double f = 0.02;
    // Fixed-point iteration of the implicit Colebrook-White equation starts from f = 0.02. A
    // hundred rounds go well past convergence in the turbulent range.
    for (int i = 0; i < 100; ++i) {
        const double x = -2 * std::log10(eps / 1e6 / D / 3.7 + 2.51 / (re * std::sqrt(f)));
        f = 1 / (x * x);
    }
    return f * L / D * rho * v * v / 2;
}

class TabelleValvole : public test::progetto_pulito<> {
protected:
    // Runs once per suite: it allocates the model and reads the pipe, valve and project archives
    // from beside the executable, which every test relies on.
    static void SetUpTestSuite() {
        alloca_modello();
        const auto c = test::cartella_eseguibile();
        leggi_serietubi(c / "archivi" / "serietubi.txt");
        leggi_tubazioni(c / "archivi" / "tubazioni_nuovo.txt");
        leggi_valvolame(c / "archivi" / "valvolame.txt");
        leggi_progetti_txt(c / "sistema" / "progetti.txt");
    }
    void SetUp() override {
        // The archive state and the unit choices are captured here, so TearDown can put back
        // whatever a case changed.
        archivi_.salva();
        unita_ = unita_gruppi;
        test::progetto_pulito_da_capo();
        // The counters restart so that the first table a report writes is indice_tabelle[1].
        num_tabelle = 0;
        modo_batch = 0;
        stop_calcolo = 0;
        tabulato_su_secondario();
    }
    void TearDown() override {
        archivi_.ripristina();
        unita_gruppi = unita_;
        // Leaves no branches behind for whatever runs next.
        num_rami = 0;
    }
    // n branches of pipe 202, 10 m, 1 m3/h, no valve.
    static void rami_semplici(int n) {
        // The branches form a chain, node i to node i+1. Each record is cleared before its fields
        // are set, so values from an earlier case do not carry over.
        num_rami = n;
        for (int i = 1; i <= n; ++i) {
            azzera_ramo(i);
            rami[i].nodo_iniz = i;
            rami[i].nodo_fin = i + 1;
            rami[i].tubazione = 202;
            rami[i].lunghezza = 10;
            rami[i].portata = 1;
        }
    }
    // Saved in SetUp and restored in TearDown.
    test::archivi_calcolo archivi_;
    vettore<std::uint8_t, numero_gruppi_unita> unita_;
};

// --- Valves ------------------------------------------------------------------------------

struct caso_valvole {
    std::uint8_t tipo;
    int gruppo, voce;  // the unit item of the kind's group
    // The expected text of the loss cell in the unit chosen for the case.
    const char* perdita;
    // The unit label expected at the right edge of the unit row.
    const char* etichetta;
};

TEST_F(TabelleValvole, TreRamiConValvolaSuCentoventiNellUnitaDiVisualizzazione) {
    // valve 1 of the archive follows the Kv law with Kv 0.5: at 0.2 m3/h the drop is
    // (0.2 / 0.5)^2 bar = 16000 Pa
    ASSERT_EQ(valvolame[1].m, 0);
    ASSERT_DOUBLE_EQ(valvolame[1].k, 0.5);
    const caso_valvole casi[] = {
        {7, 4, 3, "0.160", "bar"},   // generic users in bar
        {4, 3, 4, "1631", "mmH2O"},  // heating in mm of water: 16000 / 9.81 = 1631.0
        {10, 1, 4, "16000", "Pa"},   // air ducts: always Pa, whatever the group's unit
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(int(c.tipo));
        SetUp();
        dati_generali.tipo_rete = c.tipo;
        unita_gruppi[c.gruppo] = c.voce;
        // Only branches 10, 50 and 120 of the 120 carry a valve, so the table must skip the rest
        // and list exactly three rows.
        rami_semplici(120);
        for (int i : {10, 50, 120}) {
            rami[i].valvola = 1;
            rami[i].portata = 0.2;
        }
        report_valvole_rami();
        ASSERT_EQ(num_tabelle, 1);
        const auto& e = indice_tabelle[1];
        EXPECT_EQ(e.titolo, "valvole1");
        EXPECT_EQ(e.righe_valide, 3);
        EXPECT_EQ(riga_visore(e.riga_intestazione), "%VALVOLE");
        EXPECT_EQ(riga_visore(e.riga_colonne),
                  "%RAMO        Q   perdita  Valvola                                   m       K");
        // the unit ends where the loss figures end
        const std::string u =
            "%         mc/h" + std::string(10 - std::string(c.etichetta).size(), ' ') + c.etichetta;
        EXPECT_EQ(riga_visore(e.riga_unita), u);
        ASSERT_EQ(e.ultima_riga - e.prima_riga + 1, 3);
        // The valve table is the last thing written, so its last row is the last line of the
        // listing.
        EXPECT_EQ(e.ultima_riga, num_righe_visore);
        const std::vector<std::string> attese = {
            "10", "0.200", c.perdita, "Termostatica squadra 3/8\" Kv 2K", "0.00", "0.500"};
        EXPECT_EQ(celle(e.prima_riga, e), attese);
        EXPECT_EQ(celle(e.prima_riga + 2, e)[0], "120");
        TearDown();
    }
}

TEST_F(TabelleValvole, NessunaTabellaNeVoceSenzaValvoleOPerGasSanitarieScarichiFognature) {
    struct caso {
        std::uint8_t tipo;
        bool valvole;
    };
    // Kind 7 has no valve on any branch. Kinds 1, 2, 12 and 30 have a valve on branch 3 and still
    // must write neither an index entry nor a listing line.
    for (const caso c : {caso{7, false}, caso{1, true}, caso{2, true}, caso{12, true}, caso{30, true}}) {
        SCOPED_TRACE(int(c.tipo));
        SetUp();
        dati_generali.tipo_rete = c.tipo;
        rami_semplici(5);
        if (c.valvole) rami[3].valvola = 1;
        report_valvole_rami();
        EXPECT_EQ(num_tabelle, 0);
        EXPECT_EQ(num_righe_visore, 0);
        TearDown();
    }
}

// --- Nominal flows -----------------------------------------------------------------------

TEST_F(TabelleValvole, PortateNominaliFamiglieFattoreEPortataReale) {
    dati_generali.tipo_rete = 20;
    struct caso {
        double qn;
        const char *fam, *fc, *qc;
    };
    // a family draws 0.36 m3/h; Fc interpolated in the simultaneity table (2 families 0.677,
    // 10 families 0.192)
    const caso casi[] = {
        {0.80, "2", "0.677", "0.542"},   {0.70, "1", "1.00", "0.700"},
        {3.70, "10", "0.192", "0.710"},  {0.72, "2", "0.677", "0.487"},  // exactly two families
        {-0.80, "2", "0.677", "-0.542"},
    };
    // The case list, in the comment above, shows the rule. Families are |Qn| / 0.36 rounded down:
    // 0.80 / 0.36 = 2.22 gives 2. Qc is Qn times Fc: 0.80 × 0.677 = 0.5416, printed "0.542". The
    // negative Qn keeps its sign in Qc.
    rami_semplici(5);
    for (int i = 1; i <= 5; ++i) {
        rami[i].portata_nominale = casi[i - 1].qn;
        // Qr is set apart from Qn, so the cells show that Qc follows Qn, not the computed flow.
        // Branch 1 has Qr 0.5 but Qc 0.542.
        rami[i].portata = 0.5 * i;
        rami[i].lunghezza = 20;
    }
    report_portate_nominali();
    ASSERT_EQ(num_tabelle, 1);
    const auto& e = indice_tabelle[1];
    EXPECT_EQ(e.titolo, "portatenominali");
    EXPECT_EQ(riga_visore(e.riga_intestazione), "%PORTATE NOMINALI E REALI");
    EXPECT_EQ(riga_visore(e.riga_colonne),
              "%ramo       Qr       Qn   fam      Fc       Qc  tubazione             L");
    EXPECT_EQ(riga_visore(e.riga_unita),
              "%         mc/h     mc/h                   mc/h                        m");
    ASSERT_EQ(e.ultima_riga - e.prima_riga + 1, 5);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const auto& c = casi[i - 1];
        const std::vector<std::string> attese = {std::to_string(i),
                                                 str_reale(0.5 * i, 0, 3),
                                                 str_reale(c.qn, 0, 3),
                                                 c.fam,
                                                 c.fc,
                                                 c.qc,
                                                 "DN25 33,7x3,2",
                                                 "20.0"};
        EXPECT_EQ(celle(e.prima_riga + i - 1, e), attese);
    }
    const std::vector<std::string> legenda = {
        "Qr=portata risultante dal calcolo", "Qn=portata nominale risultante dai dati di input",
        "fam=famiglie servite", "Fc=fattore di correzione in funzione delle famiglie servite",
        "Qc=portata reale X fattore correzione"};
    // The five legend lines follow the last row directly and end the listing.
    ASSERT_EQ(num_righe_visore, e.ultima_riga + 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(riga_visore(e.ultima_riga + 1 + k), legenda[k]);
}

// --- Loss components ---------------------------------------------------------------------

TEST_F(TabelleValvole, ComponentiPerditeControDarcyWeisbachColebrook) {
    dati_generali.tipo_rete = 7;
    unita_gruppi[4] = 3;  // bar
    // Water data are passed to perdita_colebrook unchanged, so both sides compute with the same
    // density and viscosity.
    densita = 999.7;
    viscosita = 1.306;
    // The roughness check pins the 150 micron that the independent formula is given.
    ASSERT_DOUBLE_EQ(serie_tubi[16].rugosita, 150.0);
    rami_semplici(3);
    rami[1].portata = 3;  // DN25, Di 27.3, 20 m
    rami[1].lunghezza = 20;
    rami[2].tubazione = 200;  // DN15, Di 16.1, 10 m, drawn against the flow
    // The reversed flow checks that Q and the losses print without sign.
    rami[2].portata = -2;
    rami[3].portata = 0;
    // A stale loss on the no-flow branch, which the report must zero.
    rami[3].perdita = 999;
    report_componenti_perdite(1);
    // With argument 1 the report leaves calcolo_reale at 1. With argument 0 it leaves it at 0, as
    // checked at the end.
    EXPECT_EQ(calcolo_reale, 1);
    ASSERT_GE(num_tabelle, 1);
    const auto& e = indice_tabelle[1];
    EXPECT_EQ(e.titolo, "reportrami");
    EXPECT_EQ(riga_visore(e.riga_intestazione), "%DETTAGLI PERDITE TUBAZIONI ");
    EXPECT_EQ(riga_visore(e.riga_colonne),
              "% ramo        Q     Pdis     Pcon     Pval     Pdet      Put     Ptot     vel");
    EXPECT_EQ(riga_visore(e.riga_unita),
              "%          mc/h      bar      bar      bar      bar      bar      bar     m/s");
    ASSERT_EQ(e.ultima_riga - e.prima_riga + 1, 3);

    struct atteso {
        const char* q;
        double pa;  // independent distributed loss
        double di;
        double qm;
    };
    const atteso attesi[] = {{"3.000", perdita_colebrook(3, 27.3, 20, 1.306, 999.7, 150), 27.3, 3},
                             {"2.000", perdita_colebrook(2, 16.1, 10, 1.306, 999.7, 150), 16.1, 2}};
    // Checks the independent formula itself against the hand value of branch 1.
    EXPECT_NEAR(attesi[0].pa / 1e5, 0.252, 0.0005);  // the hand value of the trunk
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const auto c = celle(e.prima_riga + i - 1, e);
        ASSERT_EQ(c.size(), 9u);
        const auto& a = attesi[i - 1];
        EXPECT_EQ(c[0], std::to_string(i));
        EXPECT_EQ(c[1], a.q);
        // Pdis in bar is turned back to Pa and must be within 1% of Darcy-Weisbach with
        // Colebrook-White.
        EXPECT_NEAR(numero(c[2]) * 1e5, a.pa, 0.01 * a.pa);  // Pdis, bar
        EXPECT_EQ(c[3], "0.000");                            // no fittings
        EXPECT_EQ(c[4], "0.000");                            // no valve
        EXPECT_EQ(c[5], "0.000");
        EXPECT_EQ(c[6], "0.000");
        EXPECT_EQ(c[7], c[2]);  // the total is the distributed loss, without sign
        // The bore is in mm, so pi di²/4e6 is the area in m2. The tolerance allows for the
        // rounding of the printed velocity.
        EXPECT_NEAR(numero(c[8]), a.qm / 3600 / (M_PI * a.di * a.di / 4e6), 0.006);
        // The report writes the loss it computes back into the branch record.
        EXPECT_NEAR(std::fabs(rami[i].perdita), a.pa, 0.01 * a.pa);  // refreshed
    }
    // no flow: the number and blanks, and no loss left over
    EXPECT_EQ(riga_visore(e.prima_riga + 2), "    3" + std::string(55, ' '));
    EXPECT_EQ(rami[3].perdita, 0);

    report_componenti_perdite(0);
    EXPECT_EQ(calcolo_reale, 0);
}

TEST_F(TabelleValvole, IntestazioneComponentiPerTipoDiRete) {
    struct caso {
        std::uint8_t tipo;
        int gruppo, voce;
        const char *titolo, *unita;
    };
    const caso casi[] = {
        {7, 4, 5, "%DETTAGLI PERDITE TUBAZIONI ", "mH2O"},
        {4, 3, 4, "%DETTAGLI PERDITE TUBAZIONI ", "mmH2O"},
        {8, 5, 3, "%DETTAGLI PERDITE TUBAZIONI ", "bar"},
        {10, 1, 4, "%DETTAGLI PERDITE CANALI ", "Pa"},  // cells in Pa
        {12, 1, 3, "%DETTAGLI PERDITE CANALI ", "Pa"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(int(c.tipo));
        SetUp();
        dati_generali.tipo_rete = c.tipo;
        unita_gruppi[c.gruppo] = c.voce;
        num_rami = 0;
        // With no branches the report still writes its table, with heading and unit row only,
        // unlike the valve report.
        report_componenti_perdite(0);
        ASSERT_EQ(num_tabelle, 1);
        EXPECT_EQ(riga_visore(indice_tabelle[1].riga_intestazione), c.titolo);
        // every loss column carries the unit, right-aligned over its figures; ducts have no
        // terminal loss column
        std::string u = "%          mc/h";
        // Duct kinds 10 and 12 have one loss column fewer than the pipe kinds. Each unit sits
        // right-aligned in 9 characters, so "bar" gets 6 blanks.
        const int colonne = c.tipo == 10 || c.tipo == 12 ? 5 : 6;
        for (int k = 0; k < colonne; ++k) u += std::string(9 - std::string(c.unita).size(), ' ') + c.unita;
        EXPECT_EQ(riga_visore(indice_tabelle[1].riga_unita), u + "     m/s");
        TearDown();
    }
}

// --- In the calculation listing ----------------------------------------------------------

class TabelleValvoleCalcolo : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    // The lines of the entry with that key, from its title to its last row.
    static std::vector<std::string> tabella(const std::string& chiave) {
        // Linear search by title. It returns the heading through the last row, or an empty vector
        // when no entry has that title.
        for (int t = 1; t <= num_tabelle; ++t)
            if (indice_tabelle[t].titolo == chiave) {
                std::vector<std::string> v;
                for (int n = indice_tabelle[t].riga_intestazione; n <= indice_tabelle[t].ultima_riga; ++n)
                    v.push_back(riga_visore(n));
                return v;
            }
        return {};
    }
    // Points into indice_tabelle, or returns nullptr when the title is absent.
    static const ttabella_tabulato* voce(const std::string& chiave) {
        for (int t = 1; t <= num_tabelle; ++t)
            if (indice_tabelle[t].titolo == chiave) return &indice_tabelle[t];
        return nullptr;
    }
    test::ui_registrata ui_;
};

TEST_F(TabelleValvoleCalcolo, ValvoleEPerditeDiUnEsempioCalcolatoDueVolte) {
    const auto file = test::cartella_eseguibile() / "esempi" / "esempio_valvole.rete";
    // Runs the whole calculation on a sample network, which then fills the listing and its index.
    calcola_rete(file.string(), 1);
    ASSERT_EQ(stop_calcolo, 0);
    const ttabella_tabulato* e = voce("valvole1");
    ASSERT_NE(e, nullptr);
    int con_valvola = 0;
    // Only branches with a valve get a row, so the row count must equal this count.
    for (int i = 1; i <= num_rami; ++i) con_valvola += rami[i].valvola > 0;
    EXPECT_EQ(e->righe_valide, con_valvola);
    ASSERT_EQ(e->ultima_riga - e->prima_riga + 1, con_valvola);
    // In the calculation listing only the loss column carries a unit, bar, besides the flow.
    EXPECT_EQ(riga_visore(e->riga_unita), "%         mc/h       bar");
    for (int n = e->prima_riga; n <= e->ultima_riga; ++n) {
        const auto c = celle(n, *e);
        // Rows are not consecutive branches, so the branch number is read from the first cell.
        const int i = std::stoi(c[0]);
        SCOPED_TRACE(i);
        ASSERT_GT(rami[i].valvola, 0);
        // the loss law of the archive record: k |Q|^m Pa, or (|Q| / Kv)^2 bar when m is 0
        const tvalvola& v = valvolame[rami[i].valvola];
        const double q = std::fabs(rami[i].portata);
        // With m = 0 the Kv law gives bar, turned into Pa. Otherwise k|Q|^m is already Pa. For
        // example, Kv 0.5 at 0.2 m3/h gives 16000 Pa, printed 0.160 bar.
        const double pa = v.m == 0 ? (q / v.k) * (q / v.k) * 1e5 : v.k * std::pow(q, v.m);
        EXPECT_NEAR(numero(c[1]), rami[i].portata, 0.0005);
        EXPECT_NEAR(numero(c[2]), pa / 1e5, 0.0005);
        EXPECT_EQ(c[3], v.descrizione.str());
    }
    const ttabella_tabulato* p = voce("reportrami");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->ultima_riga - p->prima_riga + 1, num_rami);
    for (int i = 1; i <= num_rami; ++i) {
        const auto c = celle(p->prima_riga + i - 1, *p);
        SCOPED_TRACE(i);
        EXPECT_EQ(c[0], std::to_string(i));
        EXPECT_NEAR(numero(c[7]), std::fabs(rami[i].perdita) / 1e5, 0.0005);  // Ptot, the loss refreshed
        // The five component cells add up to Ptot. Rounding of each 3-decimal figure allows a
        // small spread, hence 0.003.
        EXPECT_NEAR(numero(c[2]) + numero(c[3]) + numero(c[4]) + numero(c[5]) + numero(c[6]), numero(c[7]),
                    0.003);
    }

    const auto valvole = tabella("valvole1");
    const auto perdite = tabella("reportrami");
    // A second calculation of the same file must rebuild both tables line for line, so nothing
    // left from the first run may change them.
    calcola_rete(file.string(), 1);
    EXPECT_EQ(tabella("valvole1"), valvole);
    EXPECT_EQ(tabella("reportrami"), perdite);
}

TEST_F(TabelleValvoleCalcolo, PortateNominaliDiUnAcquedotto) {
    calcola_rete((test::cartella_eseguibile() / "esempi" / "esempio_acquedotti.rete").string(), 1);
    ASSERT_EQ(stop_calcolo, 0);
    const ttabella_tabulato* e = voce("portatenominali");
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->ultima_riga - e->prima_riga + 1, num_rami);
    for (int i = 1; i <= num_rami; ++i) {
        SCOPED_TRACE(i);
        const auto c = celle(e->prima_riga + i - 1, *e);
        ASSERT_EQ(c.size(), 8u);
        const double qn = numero(c[2]), fc = numero(c[4]);
        EXPECT_NEAR(qn, rami[i].portata_nominale, 0.0005);
        // Families are |Qn| / 0.36 rounded down. The 1e-9 keeps an exact multiple such as 0.72 at
        // 2 despite floating-point error.
        EXPECT_EQ(std::stoll(c[3]),
                  static_cast<long long>(std::fabs(rami[i].portata_nominale) / 0.36 + 1e-9));
        // Fc is printed to 3 decimals, so Qn times the printed Fc may differ from Qc by up to
        // 0.0005|Qn|, plus the rounding of Qc itself.
        EXPECT_NEAR(numero(c[5]), qn * fc, std::fabs(qn) * 0.0005 + 0.0006);  // Fc printed to 3 decimals
        EXPECT_NEAR(numero(c[7]), rami[i].lunghezza, 0.05);
    }
    // The last legend line falls five lines after the last row, as in the unit test above.
    EXPECT_EQ(riga_visore(e->ultima_riga + 5), "Qc=portata reale X fattore correzione");
}

}  // namespace
