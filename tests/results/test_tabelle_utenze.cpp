// User, outlet and appliance tables: the rows against hand values of the outlet laws, one
// row per outlet node, the verification at the minimum pressure, the case and zone
// filters, the index entries and their column starts, the load tables of each kind, the
// drainage appliance and irrigator archive tables and the error report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/acquedotto.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "calc/verifiche_calcolo.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/nomi_utenze.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "results/rapporto_errori.h"
#include "results/righe_utenze.h"
#include "results/tabelle_utenze.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;

namespace {

std::string rifila(std::string s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The cells of a row cut at the column starts of an index entry, without blanks around.
std::vector<std::string> celle(const std::string& riga, const ttabella_tabulato& e) {
    std::vector<int> inizi;
    for (int k = 1; k <= 12 && e.colonne[k] > 0; ++k) inizi.push_back(e.colonne[k]);
    std::vector<std::string> r;
    for (std::size_t k = 0; k + 1 < inizi.size(); ++k) {
        const std::size_t da = static_cast<std::size_t>(inizi[k] - 1);
        if (da >= riga.size()) break;
        r.push_back(rifila(riga.substr(da, static_cast<std::size_t>(inizi[k + 1] - inizi[k]))));
    }
    return r;
}

// The rows of an index entry.
std::vector<std::string> righe_tabella(const ttabella_tabulato& e) {
    std::vector<std::string> r;
    for (int k = e.prima_riga; k <= e.ultima_riga; ++k) r.push_back(righe_visore[k].str());
    return r;
}

std::string riga_visore(int k) { return righe_visore[k].str(); }

class TabelleUtenze : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        archivi_.salva();
        irrigatori_ = irrigatori;
        num_irrigatori_ = num_irrigatori;
        unita_scarico_ = unita_scarico;
        fluidi_ = fluidi;
        test::progetto_pulito_da_capo();
        ora_domanda = 0;
        tabulato_su_secondario();
    }
    void TearDown() override {
        archivi_.ripristina();
        irrigatori = irrigatori_;
        num_irrigatori = num_irrigatori_;
        unita_scarico = unita_scarico_;
        fluidi = fluidi_;
        num_errori_rapporto = 0;
        progetto_pulito::TearDown();
    }

    // User i at a node on a branch, with a flow, a code, a state and an elevation.
    static tutenza& utenza(int i, int nodo, int ramo, double q, int codice, int stato = 1, double quota = 0) {
        if (i > num_utenze) num_utenze = i;
        num_nodi = std::max(num_nodi, nodo);
        num_rami = std::max(num_rami, ramo);
        tutenza& u = utenze[i];
        u = tutenza{};
        u.nodo = nodo;
        u.ramo = ramo;
        u.portata_utenza = q;
        u.codice = codice;
        u.stato = static_cast<std::uint8_t>(stato);
        u.quota = quota;
        u.comando = static_cast<std::int16_t>(10 + i);
        return u;
    }

    test::ui_registrata ui_;
    test::archivi_calcolo archivi_;
    vettore<tirrigatore, max_erogatori> irrigatori_;
    std::int16_t num_irrigatori_ = 0;
    vettore<tunita_scarico, numero_unita_scarico> unita_scarico_;
    vettore<tfluido, max_fluidi> fluidi_;
};

// --- Hydrants ----------------------------------------------------------------------------

// Fire network, hydrant 1 of K 80 (loss (Q/K)^2 bar, Q in L/min): users on nodes 5 (two),
// 6, 7, 8 and an inactive one on 9, one without node.
void rete_idranti(double minima) {
    imposta_rete_antincendio();
    dati_generali.pressione_minima_erogatori = minima;
    num_idranti = 1;
    idranti[1].k = 80;
    idranti[1].des = "UNI 45";
}

TEST_F(TabelleUtenze, IdrantiUnaRigaPerNodoVerificaAllaMinimaETotale) {
    // the minimum is 2 bar (the usual for hydrants), compared in bar: 0.25 bar (2.5 m of
    // water) does not pass it
    rete_idranti(2.0);
    utenza(1, 5, 1, 120, 1, 1, 2.34);  // 2.25 bar, 22.936 m: verified
    utenza(2, 5, 2, 110, 1, 1, 9.0);   // same node: no row of its own
    utenza(3, 6, 3, 40, 1, 1, 1.0);    // 0.25 bar, 2.548 m: " NO" and counted
    utenza(4, 7, 4, 24, 1, 1, 0.0);    // 0.09 bar, 0.917 m: " NO" and counted
    utenza(5, 9, 5, 300, 1, 2, 0.0);   // not active
    utenza(6, 0, 6, 250, 1, 1, 0.0);   // no node
    utenza(7, 8, 7, 10, 7, 1, 0.0);    // no outlet record: nothing to verify

    report_idranti();
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(e.titolo, "calcoloidranti");
    EXPECT_EQ(riga_visore(e.riga_intestazione), "%Pressioni e portate alle utenze");
    EXPECT_EQ(riga_visore(e.riga_colonne),
              "%   Ute  Nodo       Q       Q   Hgeom       P       P  verif stato");
    EXPECT_EQ(riga_visore(e.riga_unita), "%               L/min    mc/h       m     bar    mH2O");
    EXPECT_EQ(e.num_colonne, 10);

    // rows in decreasing user flow, numbered as the users summary numbers them (users 1 and 2
    // share node 5's row: user 3 is the summary's second); the entry ends at the last row written
    const auto righe = righe_tabella(e);
    ASSERT_EQ(righe.size(), 4u);
    using v = std::vector<std::string>;
    EXPECT_EQ(celle(righe[0], e), (v{"1", "5", "120.0", "7.200", "2.34", "2.250", "22.936", "SI", "attivo"}));
    EXPECT_EQ(celle(righe[1], e), (v{"2", "6", "40.0", "2.400", "1.00", "0.250", "2.548", "NO", "attivo"}));
    // a small pressure keeps three significant figures
    EXPECT_EQ(celle(righe[2], e), (v{"3", "7", "24.0", "1.440", "0.0", "0.0900", "0.917", "NO", "attivo"}));
    EXPECT_EQ(celle(righe[3], e), (v{"6", "8", "10.0", "0.600", "0.0", "----", "----", "?", "attivo"}));
    EXPECT_EQ(num_idranti_non_verificati, 2);
    EXPECT_DOUBLE_EQ(portata_totale_erogatori, 194);

    EXPECT_EQ(riga_visore(e.ultima_riga + 1), "Idranti non verificati:  2");
    EXPECT_EQ(riga_visore(e.ultima_riga + 2), " pressione minima agli erogatori ammessa= 2.000 bar");
    EXPECT_EQ(riga_visore(num_righe_visore), "calcolo con utenze tutte  portata totale[L/min]=   194.0");

    // a second table starts from cleared marks and totals
    report_idranti();
    ASSERT_EQ(num_tabelle, 2);
    EXPECT_EQ(righe_tabella(indice_tabelle[2]), righe);
    EXPECT_DOUBLE_EQ(portata_totale_erogatori, 194);
    EXPECT_EQ(num_idranti_non_verificati, 2);

    // an outlet exactly at the minimum meets it
    rete_idranti(0.25);
    report_idranti();
    EXPECT_EQ(celle(righe_tabella(indice_tabelle[3])[1], indice_tabelle[3])[7], "SI");
    EXPECT_EQ(num_idranti_non_verificati, 1);
}

TEST_F(TabelleUtenze, IdrantiCasiEZone) {
    rete_idranti(1.73);
    utenza(1, 5, 1, 120, 1, 3);
    utenza(2, 6, 2, 100, 1, 4).zona = 2;
    utenza(3, 7, 3, 80, 1, 1).zona = 2;

    struct caso {
        std::uint8_t piu, meno, zona;
        std::vector<std::string> utenze_elencate;
        std::string riga_finale;
    };
    const std::vector<caso> casi = {
        {1, 0, 0, {"1"}, "calcolo con utenze più favorite  portata totale[L/min]=   120.0"},
        {0, 1, 0, {"2"}, "calcolo con utenze meno favorite portata totale[L/min]=   100.0"},
        {0, 0, 2, {"2", "3"}, "calcolo con utenze tutte  portata totale[L/min]=   180.0"},
    };
    for (const caso& c : casi) {
        num_tabelle = 0;
        num_righe_visore = 0;
        caso_piu_favorito = c.piu;
        caso_meno_favorito = c.meno;
        zona_corrente = c.zona;
        report_idranti();
        const ttabella_tabulato& e = indice_tabelle[1];
        std::vector<std::string> elencate;
        for (const auto& r : righe_tabella(e)) elencate.push_back(celle(r, e)[0]);
        EXPECT_EQ(elencate, c.utenze_elencate) << int(c.piu) << int(c.meno) << int(c.zona);
        EXPECT_EQ(riga_visore(num_righe_visore), c.riga_finale);
        if (c.zona == 2) {
            EXPECT_EQ(riga_visore(e.riga_intestazione), "%Pressioni e portate alle utenze zona 2");
            EXPECT_EQ(celle(righe_tabella(e)[0], e).back(), "2");
        }
    }
}

// Variable levels: each outlet below the minimum is one failed check, on its lowest step,
// (Q/80)^2 bar: user 3 at 100 then 40 L/min (1.5625, then 0.25 bar on step 2), user 4 at 24
// then 200 (0.09 bar on step 1, met on step 2, the last one, whose table alone names nothing).
TEST_F(TabelleUtenze, IdrantiSulPassoPeggioreDeiLivelliVariabili) {
    rete_idranti(2.0);
    utenza(1, 5, 1, 120, 1, 1);
    utenza(2, 6, 2, 100, 1, 1);
    utenza(3, 7, 3, 24, 1, 1);
    const double passi[][2] = {{100, 24}, {40, 200}};
    azzera_passi_idranti();
    azzera_utenze_non_servite();
    azzera_verifiche_differite();
    num_log_errori = 0;
    verifiche_fallite = 0;
    for (int j = 1; j <= 2; ++j) {
        utenze[2].portata_utenza = passi[j - 1][0];
        utenze[3].portata_utenza = passi[j - 1][1];
        registra_passo_idranti(j);
    }
    EXPECT_EQ(verifiche_fallite, 0);
    report_idranti();
    EXPECT_EQ(num_idranti_non_verificati, 1);
    EXPECT_EQ(verifiche_fallite, 0);
    segnala_passi_idranti();
    segnala_verifiche_differite();
    std::vector<std::string> voci;
    for (int i = 1; i <= num_log_errori; ++i) voci.push_back(log_errori[i].str());
    EXPECT_EQ(voci, (std::vector<std::string>{
                        "passo  2: " + nome_utenza(2) + " pressione=0.250 < minima=2.000 bar",
                        "passo  1: " + nome_utenza(3) + " pressione=0.090 < minima=2.000 bar"}));
    EXPECT_EQ(verifiche_fallite, 2);
    // forgotten: a table after them names its own outlets again
    num_log_errori = 0;
    report_idranti();
    segnala_verifiche_differite();
    EXPECT_EQ(num_log_errori, 1);
}

TEST_F(TabelleUtenze, IdrantiRetiGenericheSenzaPressioni) {
    imposta_rete_generica();
    utenza(1, 5, 1, 1.2, 0, 2, 3.21);  // the state does not filter outside fire fighting
    report_idranti();
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(riga_visore(e.riga_colonne), "%Utenza  Nodo       Q       Q   Hgeom");
    EXPECT_EQ(riga_visore(e.riga_unita), "%               L/min    mc/h       m");
    const auto righe = righe_tabella(e);
    ASSERT_EQ(righe.size(), 1u);
    // 1.2 m3/h x 16.667 = 20.0004 L/min
    EXPECT_EQ(righe[0], std::string("     1") + "     5" + "    20.0" + "   1.200" + "    3.21");
    EXPECT_DOUBLE_EQ(portata_totale_erogatori, 0);
    // no fire network: no hydrant lines
    EXPECT_EQ(riga_visore(e.ultima_riga + 1), "calcolo con utenze tutte  portata totale[L/min]=     0.0");
}

// --- Irrigators, generic and compressed-air users ---------------------------------------

TEST_F(TabelleUtenze, IrrigatoriLeggiDiPressioneELancio) {
    imposta_rete_irrigatori();
    num_irrigatori = 1;
    irrigatori[1] = tirrigatore{};
    irrigatori[1].aq = 2.0;  // p = 2 Q^2 bar
    irrigatori[1].bq = 2.0;
    irrigatori[1].al = 10.0;  // r = 10 Q^0.5 m
    irrigatori[1].bl = 0.5;
    utenza(1, 4, 1, 1.2, 1, 1, 1.5).zona = 3;
    utenza(2, 4, 2, 0.9, 1, 1, 0);  // same node
    utenza(3, 6, 3, 0.8, 1, 2, 0);  // not active

    report_irrigatori();
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(e.titolo, "videoirrigatori");
    EXPECT_EQ(riga_visore(e.riga_intestazione), "%Pressioni e portate agli irrigatori");
    EXPECT_EQ(riga_visore(e.riga_colonne),
              "%   IRR   Nodo       Q       Q    Hgeo       P       P  Lancio  zona");
    EXPECT_EQ(riga_visore(e.riga_unita), "%                L/min    mc/h       m     bar    mH2O       m");
    EXPECT_EQ(e.num_colonne, 10);
    EXPECT_EQ(tipo_elenco_archivio, 5);
    const auto righe = righe_tabella(e);
    ASSERT_EQ(righe.size(), 1u);
    // 2 x 1.44 = 2.88 bar = 288000 Pa = 29.358 m; 10 x sqrt(1.2) = 10.954 m
    EXPECT_EQ(celle(righe[0], e), (std::vector<std::string>{"11", "4", "20.000", "1.200", "1.50", "2.880",
                                                            "29.358", "10.95", "3"}));
}

TEST_F(TabelleUtenze, UtenzeGenericheConCodiceENessunaTabellaSenza) {
    imposta_rete_generica();
    num_generici = 1;
    generici[1].k = 4;        // 1 bar at 4 m3/h
    utenza(1, 0, 1, 1.0, 0);  // no code: no table at all
    report_utenze_generiche();
    EXPECT_EQ(num_tabelle, 0);
    EXPECT_EQ(num_righe_visore, 0);

    utenza(1, 3, 1, 2.0, 1, 1, 4.56);  // (2/4)^2 bar = 25000 Pa = 2.548 m
    utenza(2, 5, 2, 1.0, 0, 1, 0);     // no code: no row
    utenza(3, 6, 3, 3.0, 1, 2, 0);     // not active
    report_utenze_generiche();
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(riga_visore(e.riga_colonne),
              "% utenza  codice   Nodo        Q        Q     Hgeo        P        P");
    EXPECT_EQ(riga_visore(e.riga_unita),
              "%         utenza            mc/h    L/min        m     mH2O      bar");
    EXPECT_EQ(e.num_colonne, 10);
    const auto righe = righe_tabella(e);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(celle(righe[0], e),
              (std::vector<std::string>{"11", "1", "3", "2.000", "33.3", "4.56", "2.548", "0.250"}));
}

// A calculated network: one DN25 pipe of 50 m from an inlet at 30 m to a tap of K 2 m3/h
// at 1 bar. The row carries the flow where the head is spent in the pipe and the tap
// (solved here by halving), and the tap's pressure is the head left at its node.
TEST_F(TabelleUtenze, UtenzeGenericheDiUnaReteCalcolata) {
    imposta_rete_generica();
    azzera_disegno();
    azzera_sottoreti();
    tubi[1] = ttubo{"DN25", 33.7, 27.3, 1, 0};
    num_tubi = 1;
    serie_tubi[1].nome = "acciaio";
    serie_tubi[1].rugosita = 40;
    serie_tubi[1].classe = 1;
    densita = 998;
    viscosita = 1.0;
    num_generici = 1;
    generici[1].k = 2.0;
    test::linea(0, 0, 100, 0);
    costruisci_rete();
    ASSERT_EQ(num_rami, 1);
    rami[1].lunghezza = 50;
    rami[1].tubazione = 1;
    num_utenze = 1;
    azzera_utenza(1);
    utenze[1].nodo = 2;
    utenze[1].ramo = 1;
    utenze[1].codice = 1;
    utenze[1].portata_utenza = 1.0;
    utenze[1].stato = 1;
    num_percorsi = 1;
    percorsi[1] = tpercorso{};
    azzera_percorso(1);
    percorsi[1].nodo_finale = 2;
    percorsi[1].utenza = 1;
    percorsi[1].rami[1] = 1;
    percorsi[1].num_rami = 1;
    num_ingressi = 1;
    reti_ingresso[1].nodoiniz = 1;
    reti_ingresso[1].piniziale = 30;
    assegna_portate_utenze();
    assegna_quote_utenze_percorsi();
    num_equazioni = conta_percorsi_attivi();
    calcolo_cross(0, 0, 500);
    ASSERT_EQ(calcolo_convergente, 1);

    const double q = test::bisezione(
        [](double x) {
            const double rubinetto = (x / 2.0) * (x / 2.0) * 100000;
            return 30 * 9810 - perdita_unitaria_tubo(1, x) * 50 - rubinetto;
        },
        0, 50);
    num_tabelle = 0;
    num_righe_visore = 0;
    report_utenze_generiche();
    const ttabella_tabulato& e = indice_tabelle[1];
    const auto righe = righe_tabella(e);
    ASSERT_EQ(righe.size(), 1u);
    const auto c = celle(righe[0], e);
    ASSERT_EQ(c.size(), 8u) << righe[0];
    // the iteration stops within its tolerance: the tap's pressure within 0.1 %
    auto metri = [](double x) { return (x / 2.0) * (x / 2.0) * 100000 / 9810; };
    EXPECT_NEAR(std::stod(c[3]), q, 0.002);
    EXPECT_NEAR(std::stod(c[6]), metri(q), 0.025);
    EXPECT_NEAR(std::stod(c[6]), metri(std::stod(c[3])), 0.01);  // Q shown to 0.0005
    EXPECT_NEAR(std::stod(c[6]), pressioni_nodi[2] / 9810, 0.025);
    EXPECT_NEAR(std::stod(c[7]), metri(q) * 9810 / 100000, 0.003);
    azzera_disegno();
    azzera_sottoreti();
}

TEST_F(TabelleUtenze, AriaCompressaPressioneDalModuloDellaPortata) {
    imposta_rete_generica();
    dati_generali.tipo_rete = 99;
    num_rami = 3;
    rami[1].portata = -3.0;  // drawn toward the inlet
    rami[2].portata = 3.0;
    utenza(1, 4, 1, 3.0, 0).fattore_correttivo = 0.5;
    utenza(2, 5, 2, 2.0, 0).fattore_correttivo = 0.5;
    utenza(3, 6, 3, 1.0, 0).fattore_correttivo = 0;  // no nozzle: no pressure
    utenza(4, 0, 3, 0.5, 0);                         // no node: no row

    report_utenze_aria_compressa();
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(e.titolo, "utenzeac");
    EXPECT_EQ(riga_visore(e.riga_colonne), "% utenza   Nodo   ramo        Q        Q        P");
    const auto righe = righe_tabella(e);
    ASSERT_EQ(righe.size(), 3u);
    using v = std::vector<std::string>;
    // ((3/60)/0.25 - 0.0091)/0.0093 = 20.527 bar, either way the branch is drawn
    EXPECT_EQ(celle(righe[0], e), (v{"1", "4", "1", "-3.000", "-50.0", "20.527"}));
    EXPECT_EQ(celle(righe[1], e), (v{"2", "5", "2", "3.000", "50.0", "20.527"}));
    EXPECT_EQ(celle(righe[2], e), (v{"3", "6", "3", "0.000", "0.0", "----"}));
}

// --- Loads --------------------------------------------------------------------------------

TEST_F(TabelleUtenze, CarichiGenericiEQuoteIngressi) {
    imposta_rete_generica();
    num_rami = 3;
    rami[1].portata = 1.234;
    rami[2].portata = 2.0;
    rami[3].portata = 0;
    utenza(1, 3, 1, 1.234, 0, 1, 12.5).tipo_utenza = 30;
    utenze[1].superficie = 2.25;
    nomi_utenze[1].nome = "vasca";
    utenza(2, 4, 2, 2.0, 7).tipo_utenza = 10;
    utenza(3, 5, 3, 0.5, 0).tipo_utenza = 20;
    num_ingressi = 1;
    reti_ingresso[1].azzera();
    reti_ingresso[1].addramonodo(3, 5);
    reti_ingresso[1].piniziale = 35.125;

    report_carichi_utenze();
    ASSERT_EQ(num_tabelle, 2);
    const ttabella_tabulato& c = indice_tabelle[1];
    EXPECT_EQ(c.titolo, "carichi");
    EXPECT_EQ(riga_visore(c.riga_intestazione), "%CARICHI IDRAULICI AI NODI");
    EXPECT_EQ(riga_visore(c.riga_colonne),
              "%UTENZA            RAMO  nodo        Q    quota      SUP  utenza");
    EXPECT_EQ(riga_visore(c.riga_unita), "%                                 mc/h        m       mq");
    const auto righe = righe_tabella(c);
    ASSERT_EQ(righe.size(), 3u);
    using v = std::vector<std::string>;
    EXPECT_EQ(celle(righe[0], c), (v{"vasca", "1", "3", "1.234", "12.500", "2.250", "nessuna"}));
    EXPECT_EQ(celle(righe[1], c), (v{"2", "2", "4", "2.000", "0.000", "", "7"}));
    EXPECT_EQ(celle(righe[2], c), (v{"3", "3", "5", "0.000", "0.000", "", "nessuna"}));

    const ttabella_tabulato& q = indice_tabelle[2];
    EXPECT_EQ(q.titolo, "quote ingressi");
    EXPECT_EQ(riga_visore(q.riga_intestazione), "%CARICHI IDRAULICI AI NODI DI INGRESSO");
    EXPECT_EQ(riga_visore(q.riga_colonne), "%ingresso  RAMO  nodo     quota");
    EXPECT_EQ(riga_visore(q.riga_unita), "%                             m");
    ASSERT_EQ(q.ultima_riga, q.prima_riga);
    EXPECT_EQ(celle(riga_visore(q.prima_riga), q), (v{"1", "3", "5", "35.125"}));
    // a separator follows
    EXPECT_EQ(num_righe_visore, q.ultima_riga + 1);
}

// Heads of 100 m and more, negative ones and wide surfaces stay apart from the cell before,
// each number whole in its own cell; the surface column only where a user has a surface.
TEST_F(TabelleUtenze, CarichiGenericiNumeriSempreStaccati) {
    imposta_rete_generica();
    struct caso {
        double q, quota, superficie;
        const char *testo_q, *testo_quota, *testo_superficie;
    };
    const std::vector<caso> casi = {
        {6.0, 121.0, 0, "6.000", "121.000", ""},           {99.5, 99.4, 0, "99.50", "99.400", ""},
        {2.0, 1234.5, 0, "2.000", "1234.500", ""},         {3.0, -12.5, 0, "3.000", "-12.500", ""},
        {1.0, 150.25, 12.5, "1.000", "150.250", "12.500"}, {1.0, 150.0, 2.25, "1.000", "150.000", "2.250"},
    };
    for (std::size_t k = 0; k < casi.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        rami[i].portata = casi[k].q;
        tutenza& u = utenza(i, i, i, casi[k].q, 0, 1, casi[k].quota);
        if (casi[k].superficie > 0) {
            u.tipo_utenza = 30;
            u.superficie = casi[k].superficie;
        }
    }
    report_carichi_utenze();
    const ttabella_tabulato& c = indice_tabelle[1];
    EXPECT_EQ(riga_visore(c.riga_colonne),
              "%UTENZA            RAMO  nodo        Q    quota      SUP  utenza");
    const auto righe = righe_tabella(c);
    ASSERT_EQ(righe.size(), casi.size());
    using v = std::vector<std::string>;
    for (std::size_t k = 0; k < casi.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        EXPECT_EQ(celle(righe[k], c),
                  (v{n, n, n, casi[k].testo_q, casi[k].testo_quota, casi[k].testo_superficie, "nessuna"}))
            << k;
    }

    // without surfaces, no surface column
    num_tabelle = 0;
    num_righe_visore = 0;
    for (int i = 1; i <= num_utenze; ++i) utenze[i].tipo_utenza = 0;
    report_carichi_utenze();
    EXPECT_EQ(riga_visore(indice_tabelle[1].riga_colonne),
              "%UTENZA            RAMO  nodo        Q    quota  utenza");
}

TEST_F(TabelleUtenze, CarichiGasESanitari) {
    imposta_rete_gas_bassa();
    dati_generali.fluido = 3;
    fluidi[3].pci = 36000;
    utenza(1, 2, 4, 2.5, 0);
    nomi_utenze[1].nome = "caldaia";
    utenza(2, 3, 5, 1.2, 0).potenza = 12000;  // a power given: the row shows the flow
    report_carichi_utenze();
    const ttabella_tabulato& g = indice_tabelle[1];
    EXPECT_EQ(riga_visore(g.riga_intestazione), "%Potenze termiche/portate UTENZE");
    EXPECT_EQ(riga_visore(g.riga_colonne), "% Utenza nome utenza           ramo   POTENZA");
    EXPECT_EQ(riga_visore(g.riga_unita), "%                                          kW");
    // 2.5 m3/h x 36000 / 3600 = 25 kW
    EXPECT_EQ(righe_tabella(g), (std::vector<std::string>{"      1 caldaia                  4      25.0",
                                                          "      2                          5  Q=1.2 mc/h"}));

    num_tabelle = 0;
    num_righe_visore = 0;
    fluidi[3].pci = 0;  // not a fuel: the flow as it is
    report_carichi_utenze();
    EXPECT_EQ(righe_tabella(indice_tabelle[1])[0], "      1 caldaia                  4      2.50");

    num_tabelle = 0;
    num_righe_visore = 0;
    imposta_rete_idrosanitaria();
    utenza(1, 2, 4, 3.7, 0);
    report_carichi_utenze();
    const ttabella_tabulato& s = indice_tabelle[1];
    EXPECT_EQ(riga_visore(s.riga_intestazione), "%Unità di carico delle utenze");
    EXPECT_EQ(riga_visore(s.riga_unita), "%                                    CARICO");
    EXPECT_EQ(righe_tabella(s)[0], "      1 caldaia                  4       4");
    EXPECT_EQ(celle(righe_tabella(s)[0], s), (std::vector<std::string>{"1", "caldaia", "4", "4"}));
}

TEST_F(TabelleUtenze, CarichiNienteInRetiAntincendioAeraulicheERiscaldamento) {
    utenza(1, 2, 1, 2.0, 1);
    for (std::uint8_t tipo :
         {std::uint8_t{8}, std::uint8_t{10}, std::uint8_t{12}, std::uint8_t{4}, std::uint8_t{5}}) {
        dati_generali.tipo_rete = tipo;
        report_carichi_utenze();
        EXPECT_EQ(num_righe_visore, 0) << int(tipo);
        EXPECT_EQ(num_tabelle, 0) << int(tipo);
    }
}

TEST_F(TabelleUtenze, RigaCarichiAntincendio) {
    imposta_rete_antincendio();
    num_idranti = 1;
    idranti[1].des = "UNI 45";
    num_rami = 1;
    rami[1].portata = 120;
    utenza(1, 2, 1, 120, 1, 3, 4.5);
    utenza(2, 3, 1, 120, 0);
    stringa riga;
    riga_carichi_antincendio(1, riga);
    // 120 L/min x 16.667 = 2000.04
    EXPECT_EQ(riga, std::string("    1     ") + "    1     " + "    2     " + " 120.00   " + "      2000" +
                        "   4.500  " + " piu favorito  " + "UNI~1");
    riga_carichi_antincendio(2, riga);  // no code
    EXPECT_EQ(riga, std::string(60, ' '));
}

// --- Tables shown from the main window ---------------------------------------------------

TEST_F(TabelleUtenze, ApparecchiScaricoConUnDecimale) {
    leggi_progetti_txt(test::cartella_eseguibile() / "sistema" / "progetti.txt");
    unita_scarico.riempi(tunita_scarico{});
    unita_scarico[1].descrizione = "lavabo";
    unita_scarico[1].valore1 = 0.3;
    unita_scarico[1].valore2 = 0.25;
    unita_scarico[12].descrizione = "piletta a pavimento DN 100";
    unita_scarico[12].valore1 = 2;
    azzera_tabulato(0);

    report_apparecchi_scarico();
    EXPECT_EQ(titolo_tabulato, "DATI APPARECCHI SCARICO");
    EXPECT_EQ(righe_tabulato[1].str(), "%DATI APPARECCHI SCARICO");
    EXPECT_EQ(righe_tabulato[2].str(), "%DESCRIZIONE          UNITA SCARICO        PORTATA[L/SEC]");
    // 0.3 discharge units shown as such, not as "0"
    EXPECT_EQ(righe_tabulato[4].str(),
              "lavabo              " + std::string(17, ' ') + "0.3" + std::string(16, ' ') + "0.25");
    // rows 12 to 14: the description alone, cut to 20
    EXPECT_EQ(righe_tabulato[15].str(), "piletta a pavimento ");
    EXPECT_GE(num_righe_tabulato, 17);  // the header and 14 rows
    EXPECT_EQ(num_tabelle, 0);          // a listing of its own: no index entry
    EXPECT_EQ(ui_->registro.back().tipo, "tabulato");
}

TEST_F(TabelleUtenze, ArchivioIrrigatori) {
    num_irrigatori = 1;
    irrigatori[1] = tirrigatore{};
    irrigatori[1].des = "statico 4 m";
    irrigatori[1].qnom = 0.8;
    irrigatori[1].aq = 2.5;
    irrigatori[1].bq = 1.9;
    irrigatori[1].al = 5.0;
    irrigatori[1].bl = 0.4;
    mostra_archivio_irrigatori();
    EXPECT_EQ(titolo_tabulato, "ARCHIVIO Irrigatori numero:  1");
    EXPECT_EQ(
        righe_tabulato[2].str(),
        "%prog..DESCRIZIONE         Qnom....Pnom....Rnom....KW......EW......KL......EL   ");  // 80 characters
    // Pnom 2.5 x 0.8^1.9 = 1.63610 bar; Rnom 5 x 0.8^0.4 = 4.57305 m
    EXPECT_EQ(righe_tabulato[4].str(), std::string("    1 ") + "statico 4 m         " + " 0.800  " +
                                           " 1.636  " + " 4.573  " + " 2.500  " + " 1.900  " + " 5.000  " +
                                           " 0.400");
}

// --- Error report -----------------------------------------------------------------------

TEST_F(TabelleUtenze, RapportoErrori) {
    num_log_errori = 3;
    log_errori[1] = "primo";
    log_errori[2] = "secondo";
    log_errori[3] = "terzo";
    num_errori_rapporto = 0;
    report_errori();
    EXPECT_EQ(num_righe_visore, 0);

    num_errori_rapporto = 2;
    report_errori();
    EXPECT_EQ(test::righe_visore_scritte(),
              (std::vector<std::string>{"%RAPPORTO SUGLI ERRORI", "primo", "secondo"}));
    EXPECT_EQ(num_log_errori, 3);  // the log stays

    // a count beyond the log lists only what the log holds
    num_righe_visore = 0;
    num_errori_rapporto = 9;
    report_errori();
    EXPECT_EQ(num_righe_visore, 4);
}

}  // namespace
