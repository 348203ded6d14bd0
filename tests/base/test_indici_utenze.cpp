// The look-up tables of the users and the large tables allocated at their first use: the
// same answers as a scan of the users, and a start-up that leaves the big tables untouched.
#include <gtest/gtest.h>

#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "calc/acquedotto.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/sottoreti.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

struct risposte {
    std::vector<std::int32_t> per_ramo, per_nodo;
    std::vector<double> portate;
    std::vector<bool> seconde;
    bool operator==(const risposte&) const = default;
};

risposte chiedi(int n_rami, int n_nodi) {
    risposte r;
    for (int b = 0; b <= n_rami + 1; ++b) r.per_ramo.push_back(ultima_utenza_ramo(b));
    for (int j = 0; j <= n_nodi + 1; ++j) r.per_nodo.push_back(prima_utenza_nodo(j));
    for (int u = 1; u <= num_utenze; ++u) {
        r.portate.push_back(portata_erogatore(u));
        r.seconde.push_back(seconda_meta_erogatore(u));
    }
    return r;
}

// The same answers by scanning the users as they stand.
risposte scansione(int n_rami, int n_nodi) {
    risposte r;
    const bool riscaldamento = dati_generali.tipo_rete == 3;
    for (int b = 0; b <= n_rami + 1; ++b) {
        int ultima = 0;
        for (int u = 1; u <= num_utenze; ++u)
            if (utenze[u].ramo == b) ultima = u;
        r.per_ramo.push_back(ultima);
    }
    for (int j = 0; j <= n_nodi + 1; ++j) {
        int prima = 0;
        for (int u = num_utenze; u >= 1; --u)
            if (utenze[u].nodo == j) prima = u;
        r.per_nodo.push_back(prima);
    }
    for (int u = 1; u <= num_utenze; ++u) {
        const tutenza& a = utenze[u];
        double q = a.portata_utenza;
        bool seconda = false;
        for (int v = 1; v <= num_utenze; ++v) {
            const tutenza& b = utenze[v];
            if (v == u || a.comando < 1 || b.nodo != a.nodo || b.comando != a.comando) continue;
            if (!riscaldamento) q += b.portata_utenza;
            if (v < u) seconda = true;
        }
        r.portate.push_back(q);
        r.seconde.push_back(seconda);
    }
    return r;
}

// Users sharing branches and nodes, outlets split in two and three parts, a command at two
// nodes, a user on no branch: the tables answer as a scan, in heating as elsewhere, and keep
// doing so after the users change through utenze_cambiate() or in number.
TEST(IndiciUtenze, StesseRisposteDellaScansione) {
    alloca_modello();
    nuovo_progetto();
    struct dato {
        int ramo, nodo, comando;
        double q;
    };
    const dato dati[] = {{1, 2, 0, 0.1},  {2, 3, 4, 0.2}, {3, 3, 4, 0.3},  {2, 5, 0, 0.4}, {4, 3, 4, 0.5},
                         {5, 6, 7, 0.6},  {6, 7, 7, 0.7}, {0, 0, 0, 0.8},  {7, 6, 7, 0.9}, {7, 3, 0, 1.0},
                         {8, 8, 0, 1.25}, {9, 9, 9, 1.5}};
    for (const dato& d : dati) {
        const int u = ++num_utenze;
        azzera_utenza(u);
        utenze[u].ramo = d.ramo;
        utenze[u].nodo = d.nodo;
        utenze[u].comando = static_cast<std::int16_t>(d.comando);
        utenze[u].portata_utenza = d.q;
        utenze[u].codice = 10 + u;
    }
    utenze_cambiate();
    for (const std::uint8_t tipo : {2, 3}) {
        dati_generali.tipo_rete = tipo;
        const risposte attese = scansione(10, 10);
        EXPECT_EQ(attese.per_ramo[2], 4);
        EXPECT_EQ(attese.per_nodo[3], 2);
        EXPECT_EQ(chiedi(10, 10), attese) << "tipo " << int(tipo);
        // the flows are read as they are now
        utenze[3].portata_utenza = 2.0;
        EXPECT_DOUBLE_EQ(portata_erogatore(2), tipo == 3 ? 0.2 : 0.2 + 2.0 + 0.5);
        utenze[3].portata_utenza = 0.3;
    }
    // a user moved to another node and branch, one more user, one user less
    utenze[1].nodo = 9;
    utenze[1].ramo = 9;
    utenze[5].comando = 0;
    utenze_cambiate();
    EXPECT_EQ(prima_utenza_nodo(9), 1);
    EXPECT_EQ(chiedi(10, 10), scansione(10, 10));
    azzera_utenza(++num_utenze);
    utenze[num_utenze].ramo = 3;
    utenze[num_utenze].nodo = 4;
    utenze_cambiate();
    EXPECT_EQ(ultima_utenza_ramo(3), num_utenze);
    EXPECT_EQ(chiedi(10, 10), scansione(10, 10));
    --num_utenze;
    EXPECT_EQ(ultima_utenza_ramo(3), 3);
    EXPECT_EQ(chiedi(10, 10), scansione(10, 10));
    nuovo_progetto();
    EXPECT_EQ(ultima_utenza_ramo(3), 0);
}

// The start leaves the path blocks, the topology sets, the zone tables, the node tables, the
// users' names and the listing's table index unallocated; the first use allocates a table
// empty, as a new project would leave it.
TEST(IndiciUtenze, TabelleGrandiAllocateAlPrimoUso) {
    // only a process that has not yet used them can show them unallocated
    if (percorsi.allocato() || indice_tabelle.allocato() || nodi.allocato() || nomi_utenze.allocato())
        GTEST_SKIP() << "tabelle già usate da un test precedente";
    test::ui_registrata ui;
    avvio_programma(1024, 768, test::cartella_eseguibile());
    EXPECT_FALSE(percorsi.allocato());
    EXPECT_FALSE(percorsi_sorgente.allocato());
    EXPECT_FALSE(percorsi_lavoro.allocato());
    EXPECT_FALSE(maglie.allocato());
    EXPECT_FALSE(derivazioni.allocato());
    EXPECT_FALSE(portate_zone.allocato());
    EXPECT_FALSE(indice_tabelle.allocato());
    EXPECT_FALSE(nodi.allocato());
    EXPECT_FALSE(pressioni_nodi.allocato());
    EXPECT_FALSE(nomi_utenze.allocato());
    EXPECT_FALSE(utenze_appoggio.allocato());
    EXPECT_FALSE(nodi_rami_salvati.allocato());
    nuovo_progetto();
    EXPECT_FALSE(percorsi.allocato());
    EXPECT_FALSE(indice_tabelle.allocato());
    EXPECT_FALSE(nodi.allocato());
    EXPECT_FALSE(nomi_utenze.allocato());
    // a reset of one user leaves its name table waiting, and checks the index all the same
    azzera_utenza(max_utenze);
    EXPECT_FALSE(nomi_utenze.allocato());
    EXPECT_THROW(azzera_utenza(max_utenze + 1), std::exception);
    EXPECT_EQ(nodi[max_nodi].quota, 0.0);
    EXPECT_EQ(pressioni_nodi[1], 0.0);
    EXPECT_TRUE(nomi_utenze[max_utenze].nome.vuoto());
    EXPECT_EQ(indice_tabelle[max_tabelle].ultima_riga, 0);
    EXPECT_THROW(nodi[max_nodi + 1], std::exception);
    EXPECT_EQ(percorsi[max_percorsi].attivo, 1);
    EXPECT_EQ(percorsi[1].num_rami, 0);
    EXPECT_TRUE(percorsi.allocato());
    EXPECT_EQ(maglie[max_sottoreti].nr, 0);
    EXPECT_TRUE(maglie[1].valido);
    EXPECT_THROW(percorsi_lavoro[max_percorsi + 1], std::exception);
    EXPECT_FALSE(percorsi_lavoro.allocato());
    // used tables are reset as before
    percorsi[3].num_rami = 4;
    maglie[2].nr = 3;
    nodi[7].quota = 2;
    pressioni_nodi[7] = 1.5;
    nomi_utenze[7].nome = "U7";
    indice_tabelle[2].ultima_riga = 9;
    nuovo_progetto();
    EXPECT_EQ(percorsi[3].num_rami, 0);
    EXPECT_EQ(maglie[2].nr, 0);
    EXPECT_EQ(nodi[7].quota, 0.0);
    EXPECT_EQ(pressioni_nodi[7], 0.0);
    EXPECT_TRUE(nomi_utenze[7].nome.vuoto());
    EXPECT_EQ(indice_tabelle[2].ultima_riga, 0);
}

}  // namespace
