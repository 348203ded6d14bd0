// Sub-networks of touching loops, their external nodes and the second-level risers between
// them, on small drawn networks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/geometria_rete.h"
#include "calc/maglie.h"
#include "calc/sottoreti.h"
#include "calc/subreti.h"
#include "components/rami_al_nodo.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

class Subreti : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        azzera_maglie_subreti();
        includi_derivazioni_chiuse = 0;
        marca_montanti = marca_maglie = 0;
        modo_batch = 0;
        tabulato_secondario = 1;
        num_righe_visore = 0;
    }
    void TearDown() override {
        azzera_maglie_subreti();
        includi_derivazioni_chiuse = 0;
        marca_montanti = marca_maglie = 0;
        ingresso_corrente = 0;
        progetto_pulito::TearDown();
    }

    static void carica(const char* nome) {
        azzera_disegno();
        nuovo_progetto();
        ASSERT_EQ(leggi_file_rete(std::filesystem::path(IDRAVEN_FIXTURES) / nome), rete_letta) << nome;
        costruisci_rete();
    }
    // The loop, sub-network and riser passes of the analysis, fresh for every inlet.
    static void analizza(std::uint8_t traccia = 0) {
        azzera_maglie_subreti();
        stop_calcolo = 0;
        stampa_geometria_rete(0);
        num_righe_visore = 0;  // the statistics lines of the geometry pass
        for (int i = 1; i <= num_ingressi; ++i) {
            ingresso_corrente = static_cast<std::uint16_t>(i);
            cerca_maglie(0);
            pulisci_marche_anelli();
            cerca_sottoreti_ingresso(traccia);
            cerca_subreti_montanti(traccia);
        }
    }
    template <class L>
    static std::vector<int> lista(const L& l, int n) {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i) v.push_back(l[i]);
        return v;
    }
    static std::vector<int> esterni(int s) {
        return lista(subreti[s].nodi_esterni, subreti[s].num_nodi_esterni);
    }
    static std::vector<int> tipi(int s) {
        return lista(subreti[s].tipi_esterni, subreti[s].num_nodi_esterni);
    }
    static std::vector<std::string> righe() {
        std::vector<std::string> v;
        for (int i = 1; i <= num_righe_visore; ++i) v.push_back(righe_visore[i].str());
        return v;
    }

    // Everything the passes leave, to compare two analyses.
    static std::vector<std::vector<int>> stato() {
        std::vector<std::vector<int>> v;
        v.push_back({num_maglie, num_subreti, num_montanti2});
        auto insieme = [&](const trete& t) {
            v.push_back(lista(t.ramo, t.nr));
            v.push_back(lista(t.nodo, t.nodi_memorizzati()));
            v.push_back({t.nodoiniz, t.nodofinale});
        };
        for (int k = 1; k <= num_maglie; ++k) insieme(maglie[k]);
        for (int k = 1; k <= num_montanti2; ++k) insieme(montanti2[k]);
        for (int s = 1; s <= num_subreti; ++s) {
            const tsubrete& r = subreti[s];
            v.push_back(lista(r.maglie_subrete, r.num_maglie_subrete));
            v.push_back(lista(r.nodi_subrete, r.num_nodi_subrete));
            v.push_back(esterni(s));
            v.push_back(tipi(s));
        }
        std::vector<int> marche;
        for (int r = 1; r <= num_rami; ++r) marche.push_back(rami[r].in_maglia * 2 + rami[r].in_montante2);
        v.push_back(marche);
        return v;
    }

    test::ui_registrata ui;
};

}  // namespace

// Ring A (branches 2-5) fed at node 2, a chain 6-7 from its node 4 to ring B (8-11) at node 7.
TEST_F(Subreti, DueAnelliUnitiDaUnaCatena) {
    carica("maglie_catena.rete");
    analizza();
    ASSERT_EQ(num_maglie, 2);
    ASSERT_EQ(num_subreti, 2);  // ring A is found from nodes 2 and 4 and stored once
    EXPECT_EQ(lista(subreti[1].maglie_subrete, subreti[1].num_maglie_subrete), (std::vector<int>{1}));
    EXPECT_EQ(lista(subreti[1].nodi_subrete, subreti[1].num_nodi_subrete), (std::vector<int>{2, 4}));
    EXPECT_EQ(esterni(1), (std::vector<int>{2, 4}));
    EXPECT_EQ(tipi(1), (std::vector<int>{esterno_alimentazione, esterno_ingresso}));
    EXPECT_EQ(lista(subreti[2].maglie_subrete, subreti[2].num_maglie_subrete), (std::vector<int>{2}));
    EXPECT_EQ(esterni(2), (std::vector<int>{7}));
    EXPECT_EQ(tipi(2), (std::vector<int>{esterno_uscita}));

    // the riser runs from the exit of B along the chain to the entry of A
    ASSERT_EQ(num_montanti2, 1);
    EXPECT_EQ(lista(montanti2[1].ramo, montanti2[1].nr), (std::vector<int>{7, 6}));
    EXPECT_EQ(lista(montanti2[1].nodo, montanti2[1].nn), (std::vector<int>{7, 6, 4}));
    EXPECT_EQ(montanti2[1].nodoiniz, 7);
    EXPECT_EQ(montanti2[1].nodofinale, 4);
    for (int r = 1; r <= num_rami; ++r) EXPECT_EQ(rami[r].in_montante2, r == 6 || r == 7 ? 1 : 0) << r;
    for (int r = 1; r <= num_rami; ++r)
        EXPECT_EQ(rami[r].in_maglia, (r >= 2 && r <= 5) || r >= 8 ? 1 : 0) << r;
    EXPECT_EQ(marca_montanti, 0);
    EXPECT_EQ(marca_maglie, 0);
    EXPECT_EQ(includi_derivazioni_chiuse, 1);  // left so by the group collection

    std::uint16_t s = 9, uscita = 9, pos = 9;
    nodo_uscita_maglia(1, s, uscita);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(uscita, 2);
    nodo_uscita_maglia(2, s, uscita);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(uscita, 7);
    nodo_uscita_maglia(3, s, uscita);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(uscita, 0);
    cerca_nodo_esterno(4, s, pos, 0);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(pos, 2);
    cerca_nodo_esterno(3, s, pos, 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(num_maglie_nodo(2), 1);
    EXPECT_EQ(num_maglie_nodo(6), 0);
    EXPECT_EQ(num_maglie_nodo(0), 0);
    EXPECT_EQ(rami_liberi_punto_triplo(1), 3);
    rami[5].in_derivazione = 1;
    rami[1].in_montante = 1;
    EXPECT_EQ(rami_liberi_punto_triplo(1), 1);
    EXPECT_EQ(rami_liberi_punto_triplo(0), 0);
    EXPECT_EQ(rami_liberi_punto_triplo(num_punti_tripli + 1), 0);
    EXPECT_EQ(stop_calcolo, 0);
}

TEST_F(Subreti, ClassificazioneNelTracciato) {
    carica("maglie_catena.rete");
    analizza(1);
    EXPECT_EQ(righe(), (std::vector<std::string>{
                           "%Ricerca sottoreti e rami ingresso rete",
                           "%riassunto  montanti2",
                           " Ingresso rete: nodo iniziale=  7 nodo finale=  4",
                           " rami: 7 6",
                           " nodi: 7 6 4",
                           "---> classificazioni nodi subreti",
                           "%subrete=  1 nodi totali=  2 esterni=  2 maglie=  1",
                           "nodi esterni e tipo",
                           "2   4   ",
                           "AL  IN  ",
                           "maglie",
                           "1   ",
                           "%subrete=  2 nodi totali=  1 esterni=  1 maglie=  1",
                           "nodi esterni e tipo",
                           "7   ",
                           "OUT ",
                           "maglie",
                           "2   ",
                       }));
}

// A rectangle split in two by branch 8, fed at its corner node 2.
TEST_F(Subreti, DueMaglieConUnRamoComune) {
    carica("maglie_due_maglie.rete");
    analizza();
    ASSERT_EQ(num_maglie, 2);
    ASSERT_EQ(num_subreti, 1);
    EXPECT_EQ(subreti[1].num_maglie_subrete, 2);
    EXPECT_EQ(lista(subreti[1].nodi_subrete, subreti[1].num_nodi_subrete), (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(esterni(1), (std::vector<int>{2}));
    EXPECT_EQ(tipi(1), (std::vector<int>{esterno_alimentazione}));
    EXPECT_EQ(num_montanti2, 0);
    std::uint16_t s = 0, uscita = 0;
    nodo_uscita_maglia(2, s, uscita);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(uscita, 2);
    EXPECT_EQ(num_righe_visore, 0);
}

// Ring 1 hangs from the feed node 2 by one branch, ring 2 by a chain of two.
TEST_F(Subreti, MontantiFinoAlNodoDiAlimentazione) {
    carica("maglie_alimentazione.rete");
    analizza();
    ASSERT_EQ(num_subreti, 2);
    EXPECT_EQ(tipi(1), (std::vector<int>{esterno_uscita}));
    EXPECT_EQ(tipi(2), (std::vector<int>{esterno_uscita}));
    ASSERT_EQ(num_montanti2, 2);
    EXPECT_EQ(lista(montanti2[1].ramo, montanti2[1].nr), (std::vector<int>{2}));
    EXPECT_EQ(montanti2[1].nodofinale, 2);
    EXPECT_EQ(lista(montanti2[2].ramo, montanti2[2].nr), (std::vector<int>{7, 6}));
    EXPECT_EQ(lista(montanti2[2].nodo, montanti2[2].nn), (std::vector<int>{7, 6, 2}));
    EXPECT_EQ(montanti2[2].nodofinale, 2);
    // only the riser that reaches the feed node in one branch writes the line
    EXPECT_EQ(righe(), (std::vector<std::string>{"nodo=  2 ingresso"}));
}

// Besides its feed node the ring has two nodes with a branch outward: neither is an exit.
TEST_F(Subreti, DueNodiEsterniSenzaUscita) {
    carica("maglie_uscite_libere.rete");
    analizza();
    ASSERT_EQ(num_subreti, 1);
    EXPECT_EQ(esterni(1), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(tipi(1),
              (std::vector<int>{esterno_alimentazione, esterno_da_classificare, esterno_da_classificare}));
    EXPECT_EQ(num_montanti2, 0);
    EXPECT_EQ(stop_calcolo, 0);
}

TEST_F(Subreti, GrigliaUnaSottoreteAlimentataDalVertice) {
    carica("maglie_griglia.rete");
    analizza();
    ASSERT_EQ(num_maglie, 4);
    ASSERT_EQ(num_subreti, 1);
    EXPECT_EQ(subreti[1].num_maglie_subrete, 4);
    std::vector<int> nodi_gruppo = lista(subreti[1].nodi_subrete, subreti[1].num_nodi_subrete);
    std::sort(nodi_gruppo.begin(), nodi_gruppo.end());
    EXPECT_EQ(nodi_gruppo, (std::vector<int>{2, 3, 5, 6, 7, 9}));  // the corners 4, 8, 10 have two branches
    EXPECT_EQ(esterni(1), (std::vector<int>{2}));
    EXPECT_EQ(tipi(1), (std::vector<int>{esterno_alimentazione}));
}

TEST_F(Subreti, SenzaPuntiTripliNienteSottoreti) {
    linea(20, 100, 100, 100);
    linea(100, 100, 200, 100);
    linea(200, 100, 200, 200);
    costruisci_rete();
    analizza();
    EXPECT_EQ(num_punti_tripli, 0);
    EXPECT_EQ(num_subreti, 0);
    EXPECT_EQ(num_montanti2, 0);
    EXPECT_EQ(num_righe_visore, 0);
    EXPECT_EQ(stop_calcolo, 0);
}

// Loops that no group collects (nothing leaves them) stop the calculation with two lines.
TEST_F(Subreti, MaglieNonRaccolteFermanoIlCalcolo) {
    carica("maglie_diagonale.rete");
    stampa_geometria_rete(0);
    num_righe_visore = 0;
    cerca_maglie(0);
    ASSERT_EQ(num_maglie, 2);
    cerca_sottoreti_ingresso(0);
    EXPECT_EQ(num_subreti, 0);
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(righe(), (std::vector<std::string>{"attenzione errore nella ricerca nodi ingresso delle maglie",
                                                 "le maglie trovate=  0 minori del numero di maglie=  2"}));
    EXPECT_EQ(num_log_errori, 0);
}

TEST_F(Subreti, StessaReteDueVolteStessoRisultato) {
    carica("maglie_catena.rete");
    analizza();
    const auto prima = stato();
    analizza();
    EXPECT_EQ(stato(), prima);
    // another network in between leaves nothing behind
    carica("maglie_griglia.rete");
    analizza();
    carica("maglie_catena.rete");
    analizza();
    EXPECT_EQ(stato(), prima);
}

// A comb of 101 triangles, each hanging from the spine by one branch: the 101st group finds
// the table full; record 100 keeps the 100th group and the calculation stops.
TEST_F(Subreti, CentounesimaSottoreteNonSovrascrive) {
    const int denti = 101;
    linea(20, 100, 100, 100);
    for (int k = 0; k < denti; ++k) {
        const double x = 100 + 60 * k;
        linea(x, 100, x + 60, 100);  // spine
        linea(x, 100, x, 160);       // tooth
        linea(x, 160, x + 15, 200);
        linea(x + 15, 200, x - 15, 200);
        linea(x - 15, 200, x, 160);
    }
    costruisci_rete();
    analizza();
    EXPECT_EQ(num_maglie, denti);
    EXPECT_EQ(num_subreti, max_subreti);
    EXPECT_EQ(stop_calcolo, 1);
    // the group pass ends at the red line; the risers of the stored groups follow
    const std::vector<std::string> r = righe();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "@tabella sottoreti piena: oltre 100 sottoreti, calcolo interrotto");
    EXPECT_EQ(r[1], "nodo=  2 ingresso");
    EXPECT_EQ(num_log_errori, 0);
    // record 100 holds the loop of the 100th tooth
    ASSERT_EQ(subreti[100].num_maglie_subrete, 1);
    const trete& m = maglie[subreti[100].maglie_subrete[1]];
    EXPECT_EQ(nodi[m.nodoiniz].x, 100 + 60 * 99);
    EXPECT_EQ(nodi[m.nodoiniz].y, 160);
}

// An 11 x 11 grid is one group of 121 loops: past the 100 places of the work lists the
// group is not stored and the calculation stops.
TEST_F(Subreti, GruppoOltreCentoMaglie) {
    const int celle = 11;
    linea(20, 100, 100, 100);
    for (int i = 0; i <= celle; ++i)
        for (int j = 0; j < celle; ++j) {
            linea(100 + 50 * j, 100 + 50 * i, 150 + 50 * j, 100 + 50 * i);
            linea(100 + 50 * i, 100 + 50 * j, 100 + 50 * i, 150 + 50 * j);
        }
    costruisci_rete();
    analizza();
    EXPECT_EQ(num_maglie, celle * celle);
    EXPECT_EQ(num_subreti, 0);
    EXPECT_EQ(stop_calcolo, 1);
    const std::vector<std::string> r = righe();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(r[0].starts_with("@sottorete con oltre 100 ")) << r[0];
    // what the user can do about it
    EXPECT_EQ(r[1], "dividere la zona magliata in parti o disegnarvi meno incroci");
    EXPECT_EQ(num_log_errori, 0);
}
