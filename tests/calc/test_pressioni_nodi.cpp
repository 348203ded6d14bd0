// Node heads after a solution with the node table, and the checks run before and after the
// calculation, on small networks laid directly in the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/pressioni_nodi.h"
#include "calc/sottoreti.h"
#include "components/rami_al_nodo.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class PressioniNodi : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { crea_sottoreti(); }
    void SetUp() override {
        alloca_modello();
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 20;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_salvato_;
        progetto_pulito::TearDown();
    }

    static std::vector<std::string> righe() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    static int ramo(int da, int a, double q, double perdita) {
        const int i = ++num_rami;
        rami[i].nodo_iniz = da;
        rami[i].nodo_fin = a;
        rami[i].portata = q;
        rami[i].perdita = perdita;
        if (da > num_nodi) num_nodi = da;
        if (a > num_nodi) num_nodi = a;
        return i;
    }
    static void ingresso(int nodo, double testa_m) {
        trete& t = reti_ingresso[++num_ingressi];
        t.nodoiniz = static_cast<std::uint16_t>(nodo);
        t.piniziale = testa_m;
    }

    std::uint8_t tipo_salvato_ = 7;
};

}  // namespace

// Inlet 1 at 20 m; 1 -> 2 carries 5 with 1000 Pa; branch 2 is drawn 3 -> 2 and carries the
// flow from 2 to 3 (negative) with 500 Pa; node 4 hangs on a branch without flow and stands
// at node 3's head. Node 4 is a user at elevation 10 ("@10") whose command asks H=25: the
// solution holds 25 in the node's quota, the table shows the elevation, the user's head in
// its own column and the pressure as head less elevation. Heads in m of water.
TEST_F(PressioniNodi, CarichiDaIngressoEPerditeConLaTabella) {
    const std::uint8_t gruppo = gruppo_unita_pressione();
    const std::uint8_t voce_salvata = unita_gruppi[gruppo];
    unita_gruppi[gruppo] = 5;  // mH2O
    ramo(1, 2, 5, 1000);
    ramo(3, 2, -5, -500);
    ramo(3, 4, 0, 0);
    ingresso(1, 20);
    for (int n = 1; n <= 3; ++n) nodi[n].quota = nodi[n].quota_testo = n;
    nodi[4].quota_testo = 10;
    nodi[4].quota = 25;
    nodi[1].quota = 20;  // the solution leaves the inlet's head there: the table shows the elevation
    num_utenze = 1;
    utenze[1].nodo = 4;
    utenze[1].quota = 25;
    costruisci_tabella_rami_nodo();
    calcola_pressioni_nodi();
    EXPECT_DOUBLE_EQ(pressioni_nodi[1], 196200);
    EXPECT_DOUBLE_EQ(pressioni_nodi[2], 195200);
    EXPECT_DOUBLE_EQ(pressioni_nodi[3], 194700);
    EXPECT_DOUBLE_EQ(pressioni_nodi[4], 194700);

    const auto r = righe();
    unita_gruppi[gruppo] = voce_salvata;
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[1], "%Pressioni ai nodi");
    // titles right-aligned over their numbers, from the same widths
    EXPECT_EQ(r[2], "%  Nodo          QG     Hgeom        QP         P");
    EXPECT_EQ(r[3], "%                 m         m      mH2O      mH2O");
    // 196200 Pa = 20.000 m, 195200 Pa = 19.898 m, 194700 Pa = 19.847 m
    EXPECT_EQ(r[4], "     1       1.000              20.000    19.000");
    EXPECT_EQ(r[5], "     2       2.000              19.898    17.898");
    EXPECT_EQ(r[7], "     4      10.000    25.000    19.847     9.847");
    EXPECT_EQ(r[8], "QG= quota geometrica QP=pressione totale");
    EXPECT_EQ(r[10], "P=QP-QG: pressione al nodo, QG come colonna del liquido");
    EXPECT_EQ(r[11].substr(0, 6), "Hgeom:");
    for (const auto& riga : r) EXPECT_LE(riga.size(), 80u) << riga;
    ASSERT_GE(num_tabelle, 1);
    EXPECT_EQ(indice_tabelle[num_tabelle].titolo.str(), "nodi");
}

// Every figure keeps three significant figures, in the kinds without users' heads too (no
// Hgeom column); a medium-pressure gas inlet shows the supply pressure its calculation set.
// A gas node's pressure is its gas pressure: no water column taken off for its elevation.
TEST_F(PressioniNodi, TreCifreSignificativeEIngressoGasMedia) {
    dati_generali.tipo_rete = 1;
    const std::uint8_t classe = classe_pressione_gas;
    classe_pressione_gas = 1;
    const std::uint8_t gruppo = gruppo_unita_pressione();
    const std::uint8_t voce_salvata = unita_gruppi[gruppo];
    unita_gruppi[gruppo] = 3;  // bar
    ramo(1, 2, 10, 0.1);
    ramo(2, 3, 10, 0.1);
    ingresso(1, 0);
    pressioni_nodi[1] = 5.013;  // bar (A), from the gas calculation
    pressioni_nodi[2] = 0.0123;
    pressioni_nodi[3] = 0.000456;
    nodi[2].quota_testo = 0.04;
    costruisci_tabella_rami_nodo();
    calcola_pressioni_nodi();
    const auto r = righe();
    unita_gruppi[gruppo] = voce_salvata;
    classe_pressione_gas = classe;
    ASSERT_GE(r.size(), 11u);
    EXPECT_EQ(r[2], "%  Nodo          QG        QP         P");
    EXPECT_EQ(r[3], "%                 m    bar(A)    bar(A)");
    EXPECT_EQ(r[4], "     1       0.000     5.013     5.013");
    EXPECT_EQ(r[5], "     2      0.0400    0.0123    0.0123");
    EXPECT_EQ(r[6], "     3       0.000  0.000456  0.000456");
    EXPECT_EQ(r[9].substr(0, 42), "P=QP: pressione del gas al nodo; la colonn");
}

TEST_F(PressioniNodi, OrdineDiVisitaEValoriDellaSoluzione) {
    // node 1 is visited before its only neighbour 2, which has no head yet: 0 - 300
    ramo(2, 1, 4, 300);
    // node 3 keeps the head the solution gave it; node 5 downstream of the inlet node 6,
    // which the solver left holding its head in m: node 5 reads it in Pa
    ramo(2, 3, 4, 100);
    ramo(6, 5, 2, 200);
    ingresso(6, 10);
    ingresso(6, 99);  // same node: the first inlet gives the head
    pressioni_nodi[3] = 12345;
    pressioni_nodi[6] = 10;
    costruisci_tabella_rami_nodo();
    calcola_pressioni_nodi();
    EXPECT_DOUBLE_EQ(pressioni_nodi[1], -300);
    EXPECT_DOUBLE_EQ(pressioni_nodi[2], -300 + 300);  // upstream of node 1, visited after it
    EXPECT_DOUBLE_EQ(pressioni_nodi[3], 12345);
    EXPECT_DOUBLE_EQ(pressioni_nodi[6], 98100);
    EXPECT_DOUBLE_EQ(pressioni_nodi[5], 98100 - 200);
    EXPECT_EQ(ingresso_del_nodo(6), 1);
    EXPECT_EQ(ingresso_del_nodo(2), 0);
}

TEST_F(PressioniNodi, ReteAeraulicaSenzaTabella) {
    dati_generali.tipo_rete = 10;
    ramo(1, 2, 5, 100);
    ingresso(1, 10);
    costruisci_tabella_rami_nodo();
    calcola_pressioni_nodi();
    EXPECT_TRUE(righe().empty());
    EXPECT_DOUBLE_EQ(pressioni_nodi[1], 0);
}

TEST_F(PressioniNodi, RamiUtenzeEPressioneMedia) {
    ramo(1, 2, 1, 0);
    EXPECT_FALSE(ramo_collegato(1));
    ramo(3, 2, 1, 0);
    ramo(4, 5, 1, 0);
    EXPECT_TRUE(ramo_collegato(1));
    EXPECT_FALSE(ramo_collegato(3));
    pressioni_nodi[1] = 1000;
    pressioni_nodi[2] = 3000;
    EXPECT_DOUBLE_EQ(pressione_media_ramo(1), 2000);

    const std::pair<int, int> utenti[] = {{1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {0, 1}, {1, 5}, {2, 4}};
    for (const auto& [codice, stato] : utenti) {
        const int u = ++num_utenze;
        utenze[u].codice = codice;
        utenze[u].stato = static_cast<std::uint8_t>(stato);
    }
    std::int16_t a = -1, b = -1, c = -1, d = -1;
    conta_utenze_per_stato(a, b, c, d);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 2);
}

TEST_F(PressioniNodi, PompeOPressioneDiIngresso) {
    struct caso {
        const char* nome;
        std::uint8_t tipo;
        std::int16_t pompa;
        double pressione;
        std::uint8_t batch;
        bool atteso;
        const char* messaggio;
    };
    const char* const nominale =
        "non sono state definite nè pompe nè pressione di ingresso! viene eseguito solo il calcolo nominale";
    const caso casi[] = {
        {"generica", 7, 0, 0, 0, true, nominale},
        {"aeraulica", 10, 0, 0, 0, true,
         "non è stato definito nessun ventilatore! viene eseguito solo il calcolo nominale"},
        {"pompa", 7, 3, 0, 0, false, ""},
        {"pressione", 8, 0, 2.5, 0, false, ""},
        {"batch", 7, 0, 0, 1, false, ""},
        {"idrosanitaria", 2, 0, 0, 0, false, ""},
        {"scarichi", 12, 0, 0, 0, false, ""},
        // the general datum is a supply head only where the kind's form shows one
        {"acquedotto", 20, 0, 25, 0, false, ""},
        {"irrigazione", 88, 0, 25, 0, false, ""},
        {"generica con dato di altro tipo", 7, 0, 5, 0, true, nominale},
        {"aeraulica con dato di altro tipo", 10, 0, 5, 0, true,
         "non è stato definito nessun ventilatore! viene eseguito solo il calcolo nominale"},
        // a heating plant's height is no supply head: without a pump heating always goes on to
        // its nominal calculation, whose listing asks for a pump
        {"riscaldamento alto", 4, 0, 6, 0, false, ""},
        {"riscaldamento senza altezza", 4, 0, 0, 0, false, ""},
    };
    for (const caso& c : casi) {
        test::ui_registrata ui;
        dati_generali.tipo_rete = c.tipo;
        dati_generali.codici_pompe[2] = c.pompa;
        dati_generali.pressione_alimentazione = c.pressione;
        modo_batch = c.batch;
        EXPECT_EQ(controlla_pompe_o_pressione(), c.atteso) << c.nome;
        const auto m = ui->messaggi("informazione");
        if (*c.messaggio)
            EXPECT_EQ(m, std::vector<std::string>{c.messaggio}) << c.nome;
        else
            EXPECT_TRUE(ui->registro.empty()) << c.nome;
    }
    modo_batch = 0;
    dati_generali.tipo_rete = 3;
    dati_generali.codici_pompe[2] = 0;
    EXPECT_TRUE(riscaldamento_senza_pompe());
    dati_generali.codici_pompe[2] = 1;
    EXPECT_FALSE(riscaldamento_senza_pompe());
    dati_generali.tipo_rete = 7;
    dati_generali.codici_pompe[2] = 0;
    EXPECT_FALSE(riscaldamento_senza_pompe());
}

TEST_F(PressioniNodi, NotaQuotePiezometricheIniziali) {
    num_percorsi = 2;
    percorsi[1].quota_finale = 0;
    percorsi[2].quota_finale = -1;
    percorsi[2].quota_iniziale = 30;  // the initial head is not what is looked at
    controlla_quote_iniziali();
    auto r = righe();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], "in mancanza di assegnazione di pompe occorre assegnare ");
    EXPECT_EQ(r[2], "le quote piezometriche iniziali!");
    EXPECT_EQ(r[3], r[0]);
    EXPECT_DOUBLE_EQ(max_quota_iniziale_percorsi(), 30);

    for (std::uint8_t tipo : {1, 2, 3, 10, 12, 99}) {
        num_righe_visore = 0;
        dati_generali.tipo_rete = tipo;
        controlla_quote_iniziali();
        EXPECT_TRUE(righe().empty()) << int(tipo);
    }
    dati_generali.tipo_rete = 20;
    num_righe_visore = 0;
    percorsi[1].quota_finale = 0.5;
    controlla_quote_iniziali();
    EXPECT_TRUE(righe().empty());
    percorsi[1].quota_finale = 0;
    dati_generali.codici_pompe[1] = 1;
    controlla_quote_iniziali();
    EXPECT_TRUE(righe().empty());
    dati_generali.codici_pompe[1] = 0;

    // a head given is a head at any level: an inlet's own "H=" of 0 m or below, or the supply
    // head of the general data, leaves nothing to ask for
    ingresso(1, 0);
    controlla_quote_iniziali();
    EXPECT_EQ(righe().size(), 4u);  // an inlet without its own "H=": the note stands
    for (const double h : {-4.0, 0.0, 0.01}) {
        num_righe_visore = 0;
        reti_ingresso[1].piniziale = h;
        reti_ingresso[1].piniziale_data = true;
        controlla_quote_iniziali();
        EXPECT_TRUE(righe().empty()) << h;
    }
    reti_ingresso[1].piniziale_data = false;
    dati_generali.pressione_alimentazione = 25;
    controlla_quote_iniziali();
    EXPECT_TRUE(righe().empty());
}
