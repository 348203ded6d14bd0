// Users on the network: binding the work list to nodes and feeding branches (split users on
// closed chains, heating flows, air users, a full user array), repeated users, paths bound
// to users, the fire-case check, the terminal loss per network kind and derivation flows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/derivazioni.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "components/diffusori.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/rami_al_nodo.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/utenze_testo.h"
#include "support/esame_utenze.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

const std::string separatore(72, '-');

// What a user record is bound to.
struct legame {
    int nodo;
    int ramo;
    int seguente;    // ramo_seguente: the start side of a closed chain
    int precedente;  // ramo_precedente: the end side, or toward the junction
    double portata_utenza;
    double portata_calcolo;
    int comando;
    bool operator==(const legame&) const = default;
};

std::ostream& operator<<(std::ostream& os, const legame& l) {
    return os << "{nodo " << l.nodo << " ramo " << l.ramo << " sx " << l.seguente << " dx " << l.precedente
              << " q " << l.portata_utenza << " qc " << l.portata_calcolo << " cmd " << l.comando << "}";
}

std::vector<legame> legami() {
    std::vector<legame> r;
    for (int i = 1; i <= num_utenze; ++i) {
        const tutenza& u = utenze[i];
        r.push_back({u.nodo, u.ramo, u.ramo_seguente, u.ramo_precedente, u.portata_utenza, u.portata_calcolo,
                     u.comando});
    }
    return r;
}

std::vector<std::string> righe() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
    return r;
}

class UtenzeRete : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() {
        crea_sottoreti();
        crea_erogatori();
    }
    void SetUp() override {
        alloca_modello();
        dati_prima_ = dati_generali;
        idranti_prima_ = idranti;
        generici_prima_ = generici;
        irrigatori_prima_ = irrigatori;
        bocchette_prima_ = bocchette;
        fancoil_prima_ = archivio_fancoil;
        conti_prima_ = {num_idranti, num_generici, num_irrigatori, num_bocchette, num_fancoil};
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        stato_iniziale();
        tabulato_esteso = 0;
        tabulato_su_secondario();
    }
    void TearDown() override {
        stato_iniziale();
        caso_calcolo = 3;
        idranti = idranti_prima_;
        generici = generici_prima_;
        irrigatori = irrigatori_prima_;
        bocchette = bocchette_prima_;
        archivio_fancoil = fancoil_prima_;
        num_idranti = conti_prima_[0];
        num_generici = conti_prima_[1];
        num_irrigatori = conti_prima_[2];
        num_bocchette = conti_prima_[3];
        num_fancoil = conti_prima_[4];
        dati_generali = dati_prima_;
        progetto_pulito::TearDown();
    }
    static void stato_iniziale() {
        azzera_sottoreti();
        includi_derivazioni_chiuse = 0;
        marca_montanti = 0;
        marca_maglie = 0;
        num_ingressi = 0;
        num_nodi_uscita = 0;
        num_punti_tripli = 0;
        ingresso_corrente = 0;
        stop_calcolo = 0;
        num_utenze = 0;
        num_utenze_testo = 0;
        num_percorsi = 0;
        azzera_marche_visita();
    }
    static void linea(double x1, double y1, double x2, double y2) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
    }
    // J1 (node 2) and J2 (node 7) joined by a bent closed chain of 5 branches (2..6 through
    // nodes 3, 4, 5, 6) and by a straight one (7..9 through nodes 8, 9); J2 feeds the
    // junction J3 (node 10) of two open derivations ending at nodes 11 and 12.
    static void rete_due_catene() {
        linea(0, 200, 100, 200);    // 1: inlet 1 -> J1 2
        linea(100, 200, 100, 100);  // 2: 2 -> 3, corner
        linea(300, 100, 100, 100);  // 3: 4 -> 3
        linea(300, 100, 500, 100);  // 4: 4 -> 5
        linea(700, 100, 500, 100);  // 5: 6 -> 5
        linea(700, 100, 700, 200);  // 6: 6 -> J2 7, corner at 6
        linea(100, 200, 300, 200);  // 7: 2 -> 8
        linea(300, 200, 500, 200);  // 8: 8 -> 9
        linea(500, 200, 700, 200);  // 9: 9 -> 7
        linea(700, 200, 800, 200);  // 10: 7 -> J3 10
        linea(800, 200, 900, 200);  // 11: 10 -> exit 11
        linea(800, 200, 800, 300);  // 12: 10 -> exit 12
        costruisci_rete();
        stampa_geometria_rete(0);
        cerca_derivazioni_aperte(0);
        cerca_derivazioni_chiuse(0);
        num_righe_visore = 0;
    }
    // One more work-list entry.
    static tutenza_testo& voce(int nodo, double portata, int ramo = 0) {
        EXPECT_TRUE(nuova_utenza_testo());
        tutenza_testo& t = utenze_testo[num_utenze_testo];
        t.nodo = static_cast<std::uint16_t>(nodo);
        t.ramo = static_cast<std::uint16_t>(ramo);
        t.portata = portata;
        return t;
    }
    // User i by hand, at a node and branch, with a code and a state.
    static void utenza(int i, int nodo, int ramo, int codice = 1, int stato = 1, double q = 0) {
        if (num_utenze < i) num_utenze = i;
        utenze[i] = tutenza{};
        utenze[i].nodo = nodo;
        utenze[i].ramo = ramo;
        utenze[i].codice = codice;
        utenze[i].stato = static_cast<std::uint8_t>(stato);
        utenze[i].portata_utenza = q;
        utenze[i].comando = static_cast<std::int16_t>(i);
        utenze_cambiate();
    }
    static void percorso(int p, int nodo_finale, int chiuso = 0) {
        if (num_percorsi < p) num_percorsi = static_cast<std::int16_t>(p);
        percorsi[p] = tpercorso{};
        percorsi[p].nodo_finale = static_cast<std::int16_t>(nodo_finale);
        percorsi[p].num_rami = 1;
        percorsi[p].rami[1] = 1;
        percorsi[p].chiuso = static_cast<std::uint8_t>(chiuso);
        percorsi[p].attivo = 0;
        percorsi[p].utenza = 0;
    }

private:
    tdati_generali dati_prima_;
    vettore<tidrante, max_erogatori> idranti_prima_;
    vettore<tgenerico, max_erogatori> generici_prima_;
    vettore<tirrigatore, max_erogatori> irrigatori_prima_;
    vettore<tbocchetta, max_bocchette> bocchette_prima_;
    vettore<tfancoil, max_fancoil> fancoil_prima_;
    std::vector<int> conti_prima_;
};

}  // namespace

// Closed chain 3 holds branches {2, 3, 4, 5, 6} and nodes {3, 4, 5, 6}: node j lies between
// branches j and j + 1 of the chain, and a user there is split into two halves, one fed from
// each side. The open derivations {10 -> 11} and {10 -> 12} feed their exit by their branch;
// their junction and the nodes of no derivation give users without a branch.
TEST_F(UtenzeRete, UtenzeLegateAiRamiEAiNodi) {
    rete_due_catene();
    ASSERT_EQ(num_derivazioni, 3);
    ASSERT_TRUE(derivazioni[3].chiusa);
    tutenza_testo& ricca = voce(5, 4);  // the third node of the chain of five branches
    // a record with its outlet law: a code without one is refused, not bound
    generici[7].k = 1;
    num_generici = std::max<std::int16_t>(num_generici, 7);
    ricca.codice = 7;
    ricca.tipo_utenza = 10;
    ricca.stato = 2;
    ricca.quota = 12.5;
    ricca.numero_elementi = 9;
    ricca.superficie = 3;
    ricca.fattore = 0.8;
    voce(3, 1);   // first node of the chain
    voce(6, 3);   // last node of the chain
    voce(10, 7);  // junction of the open derivations
    voce(11, 5);  // exit of an open derivation
    voce(8, 6);   // a node of no derivation
    voce(2, 2);   // junction of the closed chain
    associa_utenze_rami(1);

    EXPECT_EQ(legami(), (std::vector<legame>{
                            {5, 5, 0, 5, 2, 2, 1},
                            {5, 4, 4, 0, 2, 2, 1},
                            {3, 3, 0, 3, 0.5, 0.5, 2},
                            {3, 2, 2, 0, 0.5, 0.5, 2},
                            {6, 6, 0, 6, 1.5, 1.5, 3},
                            {6, 5, 5, 0, 1.5, 1.5, 3},
                            {10, 0, 0, 0, 7, 7, 4},
                            {11, 11, 0, 11, 5, 5, 5},
                            {8, 0, 0, 0, 6, 6, 6},
                            {2, 0, 0, 0, 2, 2, 7},
                        }));
    // both halves carry the command's other values
    for (int i : {1, 2}) {
        const tutenza& u = utenze[i];
        EXPECT_EQ(u.codice, 7);
        EXPECT_EQ(u.tipo_utenza, 10);
        EXPECT_EQ(u.stato, 2);
        EXPECT_DOUBLE_EQ(u.quota, 12.5);
        EXPECT_EQ(u.numero_elementi, 9);
        EXPECT_DOUBLE_EQ(u.superficie, 3);
        EXPECT_DOUBLE_EQ(u.fattore_correttivo, 0.8);
    }
    // the split keeps the total of the commands
    double totale = 0;
    for (int i = 1; i <= num_utenze; ++i) totale += utenze[i].portata_calcolo;
    EXPECT_DOUBLE_EQ(totale, 4 + 1 + 3 + 7 + 5 + 6 + 2);
    EXPECT_EQ(righe(), (std::vector<std::string>{separatore, "%Esame utenze dei comandi grafici",
                                                 "utenze totali trovate=  7"}));

    // without the listing switch nothing is written; users are appended to those there
    num_righe_visore = 0;
    num_utenze_testo = 0;
    voce(12, 1);
    associa_utenze_rami(0);
    EXPECT_EQ(num_utenze, 11);
    EXPECT_EQ(legami().back(), (legame{12, 12, 0, 12, 1, 1, 1}));
    EXPECT_TRUE(righe().empty());
}

// Heating: a radiator's flow comes from its power at the project drop (10 K when none is
// set): water carries 1.163 Wh per litre and kelvin, so 1163 W at 10 K is 0.1 m3/h. A
// radiator split on a closed chain keeps its whole power and flow in each half, only the
// command flow is halved. A fan-coil takes the nominal flow of its archive record.
TEST_F(UtenzeRete, UtenzeRiscaldamento) {
    rete_due_catene();
    dati_generali.tipo_rete = 3;
    dati_generali.salto_termico = 0;
    num_fancoil = 2;
    archivio_fancoil[2].qnom = 450;  // l/h
    tutenza_testo& r = voce(11, 0);
    r.tipo_utenza = 1;
    r.potenza = 1163;
    tutenza_testo& s = voce(5, 0.2);
    s.tipo_utenza = 1;
    s.potenza = 2326;
    tutenza_testo& f = voce(12, 0);
    f.tipo_utenza = 2;
    f.codice = 2;
    tutenza_testo& g = voce(8, 0);  // a code outside the loaded fan-coils
    g.tipo_utenza = 2;
    g.codice = 9;
    associa_utenze_rami(0);

    EXPECT_DOUBLE_EQ(dati_generali.salto_termico, 10);
    ASSERT_EQ(num_utenze, 5);
    EXPECT_NEAR(utenze[1].portata_utenza, 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(utenze[1].salto_termico, 10);
    for (int i : {2, 3}) {
        EXPECT_DOUBLE_EQ(utenze[i].potenza, 2326);
        EXPECT_NEAR(utenze[i].portata_utenza, 0.2, 1e-12);
        EXPECT_DOUBLE_EQ(utenze[i].portata_calcolo, 0.1);
    }
    EXPECT_DOUBLE_EQ(utenze[4].portata_utenza, 0.45);
    EXPECT_DOUBLE_EQ(utenze[4].salto_termico, 10);
    EXPECT_EQ(utenze[5].portata_utenza, 0);
    ASSERT_EQ(num_log_errori, 1);
    EXPECT_EQ(log_errori[1].str(), "fan-coil inesistente: codice=9 nodo=8");

    // a drop already set is kept
    num_utenze = 0;
    num_utenze_testo = 0;
    dati_generali.salto_termico = 20;
    tutenza_testo& r2 = voce(11, 0);
    r2.tipo_utenza = 1;
    r2.potenza = 1163;
    associa_utenze_rami(0);
    EXPECT_NEAR(utenze[1].portata_utenza, 0.05, 1e-12);
}

// Air networks bind each terminal to the branch its command found, never split.
TEST_F(UtenzeRete, UtenzeAriaSulRamoDelComando) {
    rete_due_catene();
    dati_generali.tipo_rete = 10;
    voce(5, 250, 4);
    voce(11, 100, 11);
    associa_utenze_rami(0);
    EXPECT_EQ(legami(), (std::vector<legame>{{5, 4, 0, 0, 250, 250, 1}, {11, 11, 0, 0, 100, 100, 2}}));
}

// A full user array overwrites nothing: the calculation ends with one red line, and a split
// user is created whole or not at all.
TEST_F(UtenzeRete, UtenzePieneFermanoIlCalcolo) {
    rete_due_catene();
    const std::string rossa = "@tabella utenze piena: oltre 5000 utenze, calcolo interrotto";
    struct caso {
        int presenti;
        int nodo;
        int attese;
        bool fermo;
    };
    const caso casi[] = {
        {4998, 5, 5000, false},  // the two halves fit
        {4999, 5, 4999, true},   // one slot left: no half user
        {5000, 11, 5000, true},
        {4999, 11, 5000, false},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.presenti);
        num_righe_visore = 0;
        stop_calcolo = 0;
        num_utenze_testo = 0;
        num_utenze = c.presenti;
        utenze[c.presenti].nodo = 4321;
        voce(c.nodo, 1);
        associa_utenze_rami(0);
        EXPECT_EQ(num_utenze, c.attese);
        EXPECT_EQ(stop_calcolo, c.fermo ? 1 : 0);
        EXPECT_EQ(righe(), c.fermo ? std::vector<std::string>{rossa} : std::vector<std::string>{});
        if (c.fermo) {
            EXPECT_EQ(utenze[c.presenti].nodo, 4321);
        }
    }
}

// Users with the same node and branch: the last of each group stays, one line per repeating
// pair; the drawing's line selection is not touched.
TEST_F(UtenzeRete, UtenzeRipetuteEliminate) {
    utenza(1, 5, 4);
    utenza(2, 5, 5);  // same node, other side of the chain
    utenza(3, 5, 4);
    utenza(4, 8, 0);
    utenza(5, 5, 4);
    utenza(6, 8, 0);
    num_linee = 6;
    for (int i = 1; i <= 6; ++i) linee_marcate[i] = i == 2 ? 1 : 0;
    elimina_utenze_ripetute(1);

    ASSERT_EQ(num_utenze, 3);
    EXPECT_EQ(utenze[1].comando, 2);
    EXPECT_EQ(utenze[2].comando, 5);
    EXPECT_EQ(utenze[3].comando, 6);
    EXPECT_EQ(righe(), (std::vector<std::string>{
                           separatore,
                           "%Esame utenze ripetute..",
                           "ripetuta utenza=  1 nodo=   5 ramo=   4",
                           "ripetuta utenza=  1 nodo=   5 ramo=   4",
                           "ripetuta utenza=  3 nodo=   5 ramo=   4",
                           "ripetuta utenza=  4 nodo=   8 ramo=   0",
                           "Eliminate   3 utenze",
                           separatore,
                       }));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(linee_marcate[i], i == 2 ? 1 : 0) << "linea " << i;

    // nothing repeated: the users stay, no count line
    num_righe_visore = 0;
    elimina_utenze_ripetute(0);
    EXPECT_EQ(num_utenze, 3);
    EXPECT_EQ(righe(), (std::vector<std::string>{separatore, separatore}));
}

// The users of the drawing texts end to end: two sanitary commands on one exit node are one
// repeated user.
TEST_F(UtenzeRete, UtenzeDaiTestiDelDisegno) {
    rete_due_catene();
    auto testo = [](const char* t, double x, double y) {
        ++num_testi;
        testi[num_testi] = t;
        testi_x[num_testi] = x;
        testi_y[num_testi] = y;
    };
    testo("UC=2", 905, 205);
    testo("UC=3", 805, 305);
    testo("UC=4", 795, 305);
    test::esamina_tutte_le_utenze();
    num_righe_visore = 0;
    associa_utenze_rami(1);
    elimina_utenze_ripetute(1);
    EXPECT_EQ(dati_generali.tipo_rete, 2);
    EXPECT_EQ(legami(), (std::vector<legame>{{11, 11, 0, 11, 2, 2, 1}, {12, 12, 0, 12, 4, 4, 3}}));
    const auto r = righe();
    EXPECT_NE(std::find(r.begin(), r.end(), "utenze totali trovate=  3"), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "Eliminate   1 utenze"), r.end());
}

// Every path starts active; an open path takes the last user at its end node and that user's
// activity (state 1 or 2; a favoured outlet leaves it active); closed paths stay active.
TEST_F(UtenzeRete, PercorsiLegatiAlleUtenze) {
    utenza(1, 5, 4, 1, 1);
    utenza(2, 8, 0, 1, 1);
    utenza(3, 6, 5, 1, 2);
    utenza(4, 8, 0, 1, 2);  // the last user at node 8 decides
    utenza(5, 9, 0, 1, 3);
    utenza(6, 12, 0, 1, 2);
    utenza(7, 12, 0, 1, 4);  // a least favoured outlet after an inactive one
    percorso(1, 5);
    percorso(2, 6);
    percorso(3, 5, 1);  // a loop ending at a user's node
    percorso(4, 7);     // no user
    percorso(5, 8);
    percorso(6, 9);
    percorso(7, 12);
    percorso(8, 5);  // a second path to the same user
    assegna_utenze_percorsi(0);

    struct atteso {
        int utenza;
        int attivo;
    };
    const atteso attesi[] = {{1, 1}, {3, 0}, {0, 1}, {0, 1}, {4, 0}, {5, 1}, {7, 0}, {1, 1}};
    for (int p = 1; p <= 8; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(percorsi[p].utenza, attesi[p - 1].utenza);
        EXPECT_EQ(percorsi[p].attivo, attesi[p - 1].attivo);
    }

    // random users and paths against the look at every user for every path
    std::mt19937 caso(48);
    for (int prova = 0; prova < 5; ++prova) {
        num_utenze = 0;
        num_percorsi = 0;
        const int n = 20 + static_cast<int>(caso() % 200);
        for (int j = 1; j <= n; ++j)
            utenza(j, static_cast<int>(caso() % 40), 0, 1, static_cast<int>(caso() % 5));
        for (int p = 1; p <= n; ++p) percorso(p, static_cast<int>(caso() % 45) - 2, caso() % 6 == 0 ? 1 : 0);
        std::vector<std::pair<int, int>> scansione;
        for (int p = 1; p <= n; ++p) {
            int u = percorsi[p].utenza, a = 1;
            for (int j = 1; j <= n; ++j) {
                if (percorsi[p].chiuso == 1 || percorsi[p].nodo_finale != utenze[j].nodo) continue;
                u = j;
                if (utenze[j].stato == 1) a = 1;
                if (utenze[j].stato == 2) a = 0;
            }
            scansione.emplace_back(u, a);
        }
        assegna_utenze_percorsi(0);
        for (int p = 1; p <= n; ++p) {
            EXPECT_EQ(percorsi[p].utenza, scansione[p - 1].first) << prova << " percorso " << p;
            EXPECT_EQ(percorsi[p].attivo, scansione[p - 1].second) << prova << " percorso " << p;
        }
    }
}

TEST_F(UtenzeRete, CasoAntincendioConErogatoriNelloStato) {
    const std::string piu = " hai scelto la modalità di calcolo più favoriti ma non ce ne sono!";
    const std::string meno = " hai scelto la modalità di calcolo meno favoriti ma non ce ne sono!";
    const std::string attivi = " hai scelto la modalità di calcolo ATTIVI ma non ce ne sono!";
    const std::string entrambi =
        " hai scelto la modalità di calcolo più favoriti/meno favoriti  ma non ce ne sono";
    struct caso {
        int caso;
        std::vector<int> stati;
        const char* errore;  // nullptr: the check passes
    };
    const caso casi[] = {
        {1, {1, 4}, piu.c_str()},  // the outlet without code in state 3 does not count
        {1, {3}, nullptr},        {2, {1, 3}, meno.c_str()},
        {2, {4}, nullptr},        {3, {2, 3, 4}, attivi.c_str()},
        {3, {1}, nullptr},        {4, {3}, nullptr},  // one most favoured, no least favoured
        {4, {4}, nullptr},        {4, {1, 2}, entrambi.c_str()},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.caso);
        num_utenze = 0;
        utenza(1, 5, 0, 0, 3);
        int i = 1;
        for (int s : c.stati) utenza(++i, 5, 0, 1, s);
        caso_calcolo = static_cast<std::uint16_t>(c.caso);
        test::ui_registrata ui;
        EXPECT_EQ(controlla_utenze_favorite(), c.errore == nullptr);
        EXPECT_EQ(ui->messaggi("errore"),
                  c.errore ? std::vector<std::string>{c.errore} : std::vector<std::string>{});
    }
}

// The loss of the outlet at a path's end, per network kind. The expected figures follow the
// outlet laws: a K-factor outlet passes Q = K sqrt(p), p in bar; a compressed-air outlet
// sized at the supply pressure loses that pressure at its nominal flow.
TEST_F(UtenzeRete, PerditaUtenzaFinePercorso) {
    num_idranti = 2;
    idranti[1].k = 80;
    num_generici = 50;
    generici[3].k = 100;
    generici[50].k = 10;  // the last archive entry
    num_irrigatori = 1;
    irrigatori[1].aq = 2.5;
    irrigatori[1].bq = 2;
    num_bocchette = 1;
    bocchette[1].k_perdita = 2;
    bocchette[1].n_perdita = 2;
    dati_generali.pressione_gas = 6;
    const double f_aria = std::sqrt(600.0 / 60.0 / (0.0093 * 6 + 0.0091));
    struct caso {
        const char* nome;
        int tipo_rete;
        int codice;
        double q;
        double fattore;
        double perdita;
        double rapporto;
        double portata;
    };
    const caso casi[] = {
        {"idrante", 8, 1, 80, 0, 100000, 1250, 0},
        // water drawn back meets a closed check valve: 1 bar a millionth of a m3/h
        {"idrante flusso inverso", 8, 1, -80, 0, -4.8e11, 6e9, 0},
        {"acquedotto flusso inverso", 20, 50, -0.5, 0, -5e10, 1e11, 0},
        {"utenza senza legge a flusso inverso", 7, 0, -0.5, 0, -5e10, 1e11, 0},
        {"idrante non caricato", 8, 3, 80, 0, 0, 0, 0},
        {"generico", 7, 3, 50, 0, 25000, 500, 0},
        {"piscina", 77, 3, 50, 0, 25000, 500, 0},
        {"acquedotto voce 50", 20, 50, 20, 0, 400000, 20000, 0},
        {"acquedotto senza codice", 20, 0, 20, 0, 0, 0, 0},
        {"generico oltre le voci", 7, 51, 20, 0, 0, 0, 0},
        {"irrigatore", 88, 1, 2, 0, 1000000, 500000, 0},
        {"irrigatore fermo", 88, 1, 0, 0, 0, 0, 0},
        {"bocchetta", 10, 1, 10, 0, 200, 20, 10},
        {"aria compressa", 99, 0, 600, f_aria, 600000, 1000, 0},
        {"aria compressa senza coefficiente", 99, 0, 600, 0, 0, 0, 0},
        {"idrosanitaria", 2, 1, 3, 0, 0, 0, 0},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        num_utenze = 0;
        utenza(1, 20, 3, c.codice, 1, c.q);
        utenze[1].fattore_correttivo = c.fattore;
        utenza(2, 20, 3, 2, 1, 999);  // a second user at the node is not read
        percorso(1, 20);
        double perdita = -1;
        double rapporto = -1;
        double portata = -1;
        std::int32_t u = -1;
        perdita_utenza_percorso(1, perdita, rapporto, 0, u, portata);
        EXPECT_NEAR(perdita, c.perdita, 1e-6 * std::max(1.0, std::fabs(c.perdita)));
        EXPECT_NEAR(rapporto, c.rapporto, 1e-6 * std::max(1.0, c.rapporto));
        EXPECT_DOUBLE_EQ(portata, c.portata);
        EXPECT_EQ(u, 1);
    }
    // a tank gives water back by its level: no check valve
    dati_generali.tipo_rete = 7;
    num_utenze = 0;
    utenza(1, 20, 3, 0, 1, -0.5);
    utenze[1].tipo_utenza = tipo_utenza_serbatoio;
    percorso(1, 20);
    double perdita = -1, rapporto = -1, portata = -1;
    std::int32_t u = -1;
    perdita_utenza_percorso(1, perdita, rapporto, 0, u, portata);
    EXPECT_EQ(perdita, 0);

    // no user at the path's end: every output 0; the trace names the node and its flow
    dati_generali.tipo_rete = 8;
    percorso(2, 21);
    perdita = rapporto = portata = -1;
    u = -1;
    num_righe_visore = 0;
    perdita_utenza_percorso(2, perdita, rapporto, 1, u, portata);
    EXPECT_EQ(perdita, 0);
    EXPECT_EQ(rapporto, 0);
    EXPECT_EQ(portata, 0);
    EXPECT_EQ(u, 0);
    utenza(1, 21, 0, 1, 1, 80);
    perdita_utenza_percorso(2, perdita, rapporto, 1, u, portata);
    EXPECT_EQ(righe(),
              (std::vector<std::string>{" nodo utenza=  21 q=   0.000", " nodo utenza=  21 q=  80.000"}));
}

// Heating: each derivation's flow is the sum of the users standing on its nodes.
TEST_F(UtenzeRete, PortateDelleDerivazioni) {
    rete_due_catene();
    dati_generali.tipo_rete = 3;
    utenza(1, 11, 11, 1, 1, 0.2);
    utenza(2, 10, 0, 1, 1, 0.05);  // on the junction of both open derivations
    utenza(3, 4, 3, 1, 1, 0.1);
    utenza(4, 4, 4, 1, 1, 0.3);
    utenza(5, 8, 0, 1, 1, 9);  // on no derivation
    derivazioni[1].q = 77;
    somma_portate_derivazioni(0);
    EXPECT_NEAR(derivazioni[1].q, 0.25, 1e-12);  // nodes 10, 11
    EXPECT_NEAR(derivazioni[2].q, 0.05, 1e-12);  // nodes 10, 12
    EXPECT_NEAR(derivazioni[3].q, 0.4, 1e-12);   // nodes 3..6
}
