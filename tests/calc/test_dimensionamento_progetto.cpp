// The design sizing, the pump-lift check of the paths and the batch summary. Pipe choices
// are checked against the Darcy-Weisbach loss with the Swamee-Jain friction factor, worked
// out here; pump heads against the curve and the affinity laws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/driver/dimensionamento_progetto.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/verifiche_calcolo.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;
using idraven::test::linea;

namespace {

constexpr double diametri[] = {21.6, 27.3, 36.0, 41.9};  // DN20..DN40, inner mm

// Pa/m of water (998 kg/m3, 1 cSt) at q m3/h in a steel pipe (40 micron) of inner diameter d mm.
double perdita_darcy(double d_mm, double q) {
    const double d = d_mm / 1000;
    const double v = q / 3600 / (M_PI * d * d / 4);
    const double re = v * d / 1e-6;
    const double f = 0.25 / std::pow(std::log10(40e-6 / (3.7 * d) + 5.74 / std::pow(re, 0.9)), 2);
    return f / d * 998 * v * v / 2;
}
// The archive code (1..4) of the first pipe losing at most j Pa/m at q.
int primo_tubo_entro(double j, double q) {
    for (int c = 1; c <= 4; ++c) {
        const double p = perdita_darcy(diametri[c - 1], q);
        EXPECT_GT(std::fabs(p - j) / j, 0.1) << "troppo vicino al limite: DN" << c;
        if (p <= j) return c;
    }
    return 4;
}

class DimensionamentoProgetto : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        archivi_.salva();
        fluido_ = fluidi[1];
        num_fluidi_ = num_fluidi;
        pompa_ = pompe[1];
        num_pompe_ = num_pompe;
    }
    void TearDown() override {
        archivi_.ripristina();
        fluidi[1] = fluido_;
        num_fluidi = num_fluidi_;
        pompe[1] = pompa_;
        num_pompe = num_pompe_;
        progetto_pulito::TearDown();
    }

    // A generic chain inlet (0,0) - (100,0) - (200,0) - outlet, 10 m a branch, drawing 2 m3/h.
    static void analizza() {
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        const char* nomi[] = {"DN20", "DN25", "DN32", "DN40"};
        for (int c = 1; c <= 4; ++c) tubi[c] = ttubo{nomi[c - 1], diametri[c - 1] + 6, diametri[c - 1], 1, 0};
        num_tubi = 4;
        serie_tubi[1].nome = "acciaio";
        serie_tubi[1].rugosita = 40;
        serie_tubi[1].classe = 2;
        serie_tubi[1].primo_tubo = 1;
        serie_tubi[1].ultimo_tubo = 4;
        fluidi[1].nome = "acqua";
        fluidi[1].densita = 998;
        fluidi[1].viscosita = 1.0;
        if (num_fluidi < 1) num_fluidi = 1;
        generici[1].k = 2.0;
        generici[1].des = "rubinetto";
        num_generici = 1;
        for (int i = 1; i <= num_slot_pompe; ++i) {
            pompe_impianto[i].nome = "nessuna";
            dati_generali.codici_pompe[i] = 0;
            dati_generali.rami_pompe[i] = 0;
        }
        linea(0, 0, 100, 0);
        linea(100, 0, 200, 0);
        linea(200, 0, 300, 0);
        int n = 0;
        for (const auto& [t, x] :
             std::vector<std::pair<std::string, double>>{{"H=30", 0}, {"QH=1,0,1", 300}}) {
            ++n;
            testi[n] = t;
            testi_x[n] = x;
            testi_y[n] = 0;
        }
        num_testi = static_cast<std::uint16_t>(n);
        costruisci_rete();
        ASSERT_EQ(num_rami, 3);
        for (int i = 1; i <= num_rami; ++i) rami[i].lunghezza = 10;
        analizza_geometria();
        ASSERT_EQ(num_utenze, 1);
        utenze[1].portata_utenza = 2;
        utenze[1].stato = 1;
        dati_generali.fluido = 1;
        dati_generali.serie_progetto = 1;
        dati_generali.metodo_calcolo = 1;
        num_righe_visore = 0;
    }
    static std::vector<std::string> listato() { return test::righe_visore_scritte(); }
    static bool contiene(const std::string& riga) {
        for (const auto& r : listato())
            if (r == riga) return true;
        return false;
    }

    test::ui_registrata ui_;

private:
    test::archivi_calcolo archivi_;
    tfluido fluido_;
    std::int16_t num_fluidi_ = 0;
    tpompa pompa_;
    std::int16_t num_pompe_ = 0;
};

}  // namespace

// With an allowed loss every free branch is sized at it, a fixed pipe stays; without one the
// pipe-less branches get the first pipe of the design series within 300 Pa/m.
TEST_F(DimensionamentoProgetto, DimensionamentoConESenzaPerditaAssegnata) {
    analizza();
    dati_generali.perdita_ammessa = 100;
    rami[2].diametro_fisso = 1;
    rami[2].tubazione = 1;
    dimensiona_tubazioni();
    const int atteso = primo_tubo_entro(100, 2);
    EXPECT_EQ(atteso, 4);
    EXPECT_EQ(rami[1].tubazione, atteso);
    EXPECT_EQ(rami[2].tubazione, 1);
    EXPECT_EQ(rami[3].tubazione, atteso);
    EXPECT_TRUE(contiene("%Progetto tubazioni con una perdita di carico assegnata di 100 Pa/m"));
    EXPECT_TRUE(contiene("dimensionate    2 tubazioni a pam=   100 Pa/m"));
    EXPECT_EQ(rami[1].portata_nominale_salvata, rami[1].portata);

    analizza();
    dati_generali.perdita_ammessa = 0;
    for (int b = 1; b <= num_rami; ++b) rami[b].tubazione = 0;
    dimensiona_tubazioni();
    const int a300 = primo_tubo_entro(300, 2);
    EXPECT_EQ(a300, 3);
    for (int b = 1; b <= num_rami; ++b) EXPECT_EQ(rami[b].tubazione, a300) << b;
    EXPECT_FALSE(contiene("%Progetto tubazioni con una perdita di carico assegnata di :     0 Pa/m"));
    EXPECT_TRUE(contiene("ramo=   1 con dimensionamento assente,progetto con pam=250 Pa/m Diam=DN32       "));
    EXPECT_EQ(dati_generali.perdita_ammessa, 0);

    analizza();
    rami[2].bloccato = 1;
    dimensiona_tubazioni();
    EXPECT_EQ(listato().back(), "ramo:   2 bloccato");
}

// The sizing works with the network's fluid: compressed air at its supply pressure
// (1.19 kg/m3 and 18.24/1.2 cSt a bar), not the water of the project's fluid code.
TEST_F(DimensionamentoProgetto, AriaCompressaConLAriaAllaPressione) {
    analizza();
    dati_generali.tipo_rete = 99;
    dati_generali.pressione_gas = 7;
    dati_generali.fluido = 1;
    dimensiona_tubazioni();
    EXPECT_NEAR(densita, 1.19 * 7, 1e-9);
    EXPECT_NEAR(viscosita, 18.24 / (1.2 * 7), 1e-9);
}

// The head of the slots on a branch at the pump's minimum flow: H = 20 - 0.5 Q^2 m, Qmin 2.
TEST_F(DimensionamentoProgetto, PrevalenzaMinimaDelRamo) {
    tpompa p{};
    p.nome = "prova";
    p.prevalenza[1] = 20;
    p.prevalenza[3] = -0.5;
    p.qmin = 2;
    p.qmax = 6;
    pompe[1] = p;
    num_pompe = 1;
    struct caso {
        const char* nome;
        std::uint8_t in_parallelo, numero, velocita;
        std::int16_t ramo_slot;
        double atteso;
    };
    const caso casi[] = {
        {"una pompa", 0, 1, 100, 1, 18},
        {"due in serie", 0, 2, 100, 1, 36},
        {"due in parallelo", 1, 2, 100, 1, 18},
        // affinity: r^2 H(Qmin) at r Qmin
        {"80% dei giri", 0, 1, 80, 1, 0.64 * 18},
        {"giri 0: nessuna legge dei giri", 0, 1, 0, 1, 18},
        {"pompa su un altro ramo", 0, 1, 100, 2, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        dati_generali.codici_pompe[3] = 1;
        dati_generali.rami_pompe[3] = c.ramo_slot;
        dati_generali.pompe_in_parallelo[3] = c.in_parallelo;
        dati_generali.numero_pompe[3] = c.numero;
        dati_generali.velocita_pompe[3] = c.velocita;
        EXPECT_NEAR(prevalenza_minima_ramo(1), c.atteso, 1e-9);
    }
}

// Each open path's end elevations against the pump head, under the fields of an indexed
// table: a path whose total is not above 0 (exactly 0 lifts nothing) is marked, and after the
// users' check (its user served here) named in a red line and counted; closed paths are not
// listed.
TEST_F(DimensionamentoProgetto, ControlloQuotePompe) {
    analizza();
    struct caso {
        double iniziale, finale;
        int insufficienti;
        const char* esito;
        const char* h_tot;
        const char* h_tot_riga;  // in the red line
    };
    const caso casi[] = {{5, 3, 0, "ok", "     2.000", ""},
                         {5, 5, 1, "insufficiente", "     0.000", "0.000"},
                         {3, 5, 1, "insufficiente", "    -2.000", "-2.000"},
                         {3, 3.05, 1, "insufficiente", "   -0.0500", "-0.050"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finale);
        num_percorsi = 2;
        percorsi[1].quota_iniziale = c.iniziale;
        percorsi[1].quota_finale = c.finale;
        percorsi[1].chiuso = 0;
        percorsi[2].chiuso = 1;
        num_righe_visore = 0;
        num_tabelle = 0;
        azzera_utenze_non_servite();
        const int fallite = verifiche_fallite;
        controlla_quote_pompe();
        segnala_verifiche_differite();
        const auto r = listato();
        ASSERT_GE(r.size(), 11u);
        EXPECT_EQ(r[1], "%Controllo quote geometriche..");
        EXPECT_EQ(r[2], "%percorso     H fin    H iniz   H pompa      Htot nodo fin nodo in  verifica");
        EXPECT_EQ(r[3], "%                 m         m         m         m");
        EXPECT_TRUE(r[4].starts_with("       1")) << r[4];
        EXPECT_EQ(r[4].substr(38, 10), c.h_tot) << r[4];
        EXPECT_TRUE(r[4].ends_with("  " + std::string(c.esito))) << r[4];
        EXPECT_EQ(r[5], "La prevalenza pompa >[quota geometrica finale -quota geometrica iniziale]");
        if (c.insufficienti > 0) {
            ASSERT_GE(r.size(), 12u);
            EXPECT_EQ(r[10], "VI SONO    1 PERCORSI IDRAULICI CON PREVALENZA INSUFFICIENTE");
            EXPECT_EQ(r[11], "@percorso   1 nodo finale" + str_intero(percorsi[1].nodo_finale, 5) +
                                 " Htot=" + c.h_tot_riga + " m: prevalenza insufficiente");
        } else {
            EXPECT_EQ(r[10], "TUTTI I PERCORSI IDRAULICI HANNO PREVALENZA MAGGIORE/UGUALE A QUELLA MINIMA");
        }
        EXPECT_EQ(verifiche_fallite - fallite, c.insufficienti);
        ASSERT_EQ(num_tabelle, 1);
        EXPECT_EQ(indice_tabelle[1].titolo.str(), "quotepompe");
        EXPECT_EQ(indice_tabelle[1].prima_riga, 5);
        EXPECT_EQ(indice_tabelle[1].ultima_riga, 5);
    }
}

// The batch summary is stored although batch mode writes nothing, packs the drawing texts
// (no lengths, none over 75 characters) and counts the summaries.
TEST_F(DimensionamentoProgetto, RiepilogoInModoBatch) {
    const std::string lungo(60, 'x');
    analizza();
    // drawing texts hold at most 60 characters: the third long one finds no room
    const std::string y(60, 'y');
    for (const std::string& t : std::vector<std::string>{"12.5", y, lungo, "NOTA", lungo, "ZZ", lungo}) {
        ++num_testi;
        testi[num_testi] = t;
    }
    registra_errore("errore di prova");
    file_progetto = "prova.rete";
    calcolo_convergente = 1;
    calcolo_senza_risultati = 0;  // one that ran its course
    verifiche_fallite = 0;  // a calculation whose checks all passed, whatever ran before
    tabulato_secondario = 0;
    num_righe_tabulato = 0;
    modo_batch = 1;
    const std::uint16_t prima = num_riepiloghi;
    riepilogo_calcolo();
    EXPECT_EQ(modo_batch, 1);
    EXPECT_EQ(num_riepiloghi, prima + 1);
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_tabulato; ++i) r.push_back(righe_tabulato[i].str());
    ASSERT_GE(r.size(), 16u);
    EXPECT_EQ(r[0], std::string(54, '-'));
    EXPECT_EQ(r[1], "Esame della rete:[" + std::string(prima + 1 < 10 ? "  " : " ") +
                        std::to_string(prima + 1) + "]=prova.rete");
    EXPECT_EQ(r[2], "rami         =   3");
    EXPECT_EQ(r[6], "utenze       =   1");
    EXPECT_EQ(r[7], "tipo di rete=generico");
    EXPECT_EQ(r[8], "pompe=  0");
    EXPECT_TRUE(r[9].starts_with("Tempo di calcolo=")) << r[9];
    // the logged error keeps the verdict from OK, as in the full run
    EXPECT_EQ(r[10], "@calcolo eseguito con 1 errori registrati");
    EXPECT_EQ(r[11], "testi inseriti(escluse le lunghezze)");
    EXPECT_EQ(r[12], " H=30 QH=1,0,1 " + y);
    EXPECT_EQ(r[13], " " + lungo + " NOTA ZZ");
    EXPECT_EQ(r[14], " " + lungo);
    EXPECT_EQ(r[15], "$[  1] errore di prova");
}

// The gas sequence ends with the formula page and the two equivalent-length tables and
// gives the project back its own design loss; a fluid without viscosity or density stops it at once
// with one red line, before any table.
TEST_F(DimensionamentoProgetto, SequenzaGas) {
    const tfluido gas = fluidi[11];
    const std::int16_t n_fluidi = num_fluidi;
    struct caso {
        const char* nome;
        double viscosita;
        bool completa;
    };
    for (const caso c : {caso{"metano", 14.3, true}, caso{"fluido senza viscosità", 0, false}}) {
        SCOPED_TRACE(c.nome);
        analizza();
        dati_generali.tipo_rete = 1;
        dati_generali.fluido = 11;
        dati_generali.pressione_gas = 2;  // kPa: low pressure
        dati_generali.perdita_ammessa = 80;
        fluidi[11].nome = "gas naturale";
        fluidi[11].viscosita = c.viscosita;
        fluidi[11].densita = 0.72;
        if (num_fluidi < 11) num_fluidi = 11;
        const auto gpl = k_concentrate_gpl;
        const double ultima[5] = {5, 1.5, 7.5, 15, 2};  // the LPG lengths above 80 mm
        for (int f = 1; f <= 5; ++f) k_concentrate_gpl[f][4] = ultima[f - 1];
        calcolo_rete_gas();
        k_concentrate_gpl = gpl;
        const auto r = listato();
        ASSERT_FALSE(r.empty());
        if (c.completa) {
            EXPECT_EQ(stop_calcolo, 0);
            EXPECT_EQ(dati_generali.perdita_ammessa, 80);
            EXPECT_EQ(r.back(), ">80                  5.00       1.50       7.50       15.0       2.00");
            EXPECT_TRUE(contiene("%Formule impiegate per il calcolo delle perdite di carico"));
        } else {
            EXPECT_EQ(stop_calcolo, 1);
            EXPECT_EQ(dati_generali.perdita_ammessa, 80);
            EXPECT_EQ(test::righe_rosse_scritte().size(), 1u);
            EXPECT_TRUE(r.back().starts_with("@")) << r.back();
        }
    }
    fluidi[11] = gas;
    num_fluidi = n_fluidi;
}
