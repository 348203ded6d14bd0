// Topology sets: creation, reset and the look-ups of the sets holding a branch or a node.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "base/errori.h"
#include "base/modello_rete.h"
#include "calc/derivazioni.h"
#include "calc/sottoreti.h"

using namespace idraven;

// A default set is empty and valid; the branch table accepts index 500 and throws
// errore_intervallo at 501, and the inlet-node table throws at 21, so a change to either table's
// size shows up here first.
TEST(Sottoreti, InsiemeNuovoVuotoEValido) {
    trete t;
    EXPECT_EQ(t.nr, 0);
    EXPECT_EQ(t.nn, 0);
    EXPECT_EQ(t.numingr, 0);
    EXPECT_TRUE(t.valido);
    EXPECT_EQ(t.ramo[500], 0);
    EXPECT_THROW(t.ramo[501], errore_intervallo);
    EXPECT_THROW(t.nodoingressorete[21], errore_intervallo);
}

// Every field written before the marked group is expected back at its default after azzera (valido
// returns to true), while the five written after the mark must come through the reset unchanged.
TEST(Sottoreti, AzzeraLasciaPortataMandataEUscite) {
    trete t;
    t.nr = 3;
    t.nn = 4;
    t.nd = 1;
    t.nodoiniz = 5;
    t.nodofinale = 6;
    t.tipo = 2;
    t.piede = 1;
    t.numingr = 1;
    t.chiusa = true;
    t.piniziale = 12.5;
    t.valido = false;
    t.ramo[1] = 9;
    t.nodo[500] = 8;
    t.nodoingressorete[20] = 7;
    // kept by the reset
    t.nodox = 11;
    t.mandata = true;
    t.ramoingressorete[1] = 13;
    t.tipo_nodo[2] = 1;
    t.q = 4.5;
    t.azzera();

    EXPECT_EQ(t.nr, 0);
    EXPECT_EQ(t.nn, 0);
    EXPECT_EQ(t.nd, 0);
    EXPECT_EQ(t.nodoiniz, 0);
    EXPECT_EQ(t.nodofinale, 0);
    EXPECT_EQ(t.tipo, 0);
    EXPECT_EQ(t.piede, 0);
    EXPECT_EQ(t.numingr, 0);
    EXPECT_FALSE(t.chiusa);
    EXPECT_EQ(t.piniziale, 0);
    EXPECT_TRUE(t.valido);
    EXPECT_EQ(t.ramo[1], 0);
    EXPECT_EQ(t.nodo[500], 0);
    EXPECT_EQ(t.nodoingressorete[20], 0);

    EXPECT_EQ(t.nodox, 11);
    EXPECT_TRUE(t.mandata);
    EXPECT_EQ(t.ramoingressorete[1], 13);
    EXPECT_EQ(t.tipo_nodo[2], 1);
    EXPECT_EQ(t.q, 4.5);
}

// azzera_sottoreti must empty the derivations, inlets, loops and both riser tables and zero their
// six counts, yet leave reti_riserva alone.
TEST(Sottoreti, AzzeraSottoretiTranneLaRiserva) {
    crea_sottoreti();
    derivazioni[1500].nr = 2;
    reti_ingresso[1].piniziale = 30;
    maglie[700].valido = false;
    montanti[2].nodoiniz = 4;
    montanti2[3].chiusa = true;
    reti_riserva[5].nr = 9;
    num_derivazioni = num_maglie = num_montanti = num_montanti2 = 3;
    num_derivazioni_chiuse = num_derivazioni_aperte = 2;
    azzera_sottoreti();

    EXPECT_EQ(derivazioni[1500].nr, 0);
    EXPECT_EQ(reti_ingresso[1].piniziale, 0);
    EXPECT_TRUE(maglie[700].valido);
    EXPECT_EQ(montanti[2].nodoiniz, 0);
    EXPECT_FALSE(montanti2[3].chiusa);
    EXPECT_EQ(reti_riserva[5].nr, 9);
    EXPECT_EQ(num_derivazioni, 0);
    EXPECT_EQ(num_maglie, 0);
    EXPECT_EQ(num_montanti, 0);
    EXPECT_EQ(num_montanti2, 0);
    EXPECT_EQ(num_derivazioni_chiuse, 0);
    EXPECT_EQ(num_derivazioni_aperte, 0);
    // Tables are 1-based and end at 1500: index 0 and index 1501 both throw, while 1500 was
    // written above.
    EXPECT_THROW(derivazioni[0], errore_intervallo);
    EXPECT_THROW(maglie[1501], errore_intervallo);

    // created once: a second call keeps the sets
    crea_sottoreti();
    EXPECT_EQ(reti_riserva[5].nr, 9);
    // azzera_sottoreti never clears the reserve sets, so the value written here is removed by hand
    // to keep it out of later tests.
    reti_riserva[5].nr = 0;
}

// The resets empty every set written since the last one, through whatever member or field.
TEST(Sottoreti, AzzeramentiDegliInsiemiScritti) {
    alloca_modello();
    crea_sottoreti();
    azzera_sottoreti();
    // toccati() is zero right after a reset, so the writes below are the only ones the next reset
    // has to undo.
    EXPECT_EQ(derivazioni.toccati(), 0);
    // Each write takes a different route: an element of a member table, a scalar field, the
    // addramo member, a node entry at the top of its table, a flag, and an inlet's starting value.
    derivazioni[700].ramo[3] = 9;
    derivazioni[700].tipo = 2;
    maglie[5].addramo(4);
    montanti[1200].nodo[500] = 1;
    montanti2[1500].chiusa = true;
    reti_ingresso[2].piniziale = 7;
    azzera_sottoreti();
    EXPECT_EQ(derivazioni[700].ramo[3], 0);
    EXPECT_EQ(derivazioni[700].tipo, 0);
    EXPECT_EQ(maglie[5].nr, 0);
    EXPECT_EQ(maglie[5].ramo[1], 0);
    EXPECT_EQ(montanti[1200].nodo[500], 0);
    EXPECT_FALSE(montanti2[1500].chiusa);
    EXPECT_EQ(reti_ingresso[2].piniziale, 0);
    azzera_sottoreti();
    EXPECT_EQ(montanti.toccati(), 0);
    montanti[30].nr = 5;
    montanti[30].ramo[5] = 3;
    montanti[30].nodofinale = 8;
    // azzera_montanti alone must clear a riser written through its count, a branch entry and an
    // end node, without a full azzera_sottoreti.
    azzera_montanti();
    marca_montanti = 0;
    EXPECT_EQ(montanti[30].nr, 0);
    EXPECT_EQ(montanti[30].ramo[5], 0);
    EXPECT_EQ(montanti[30].nodofinale, 0);
    // A final reset leaves the shared tables empty for the tests that follow.
    azzera_sottoreti();
}

namespace {

// Random derivations, risers and loops made through the sets' members: branches repeated
// within and across sets, nodes refused (kept as 0) and repeated, sets left empty.
void riempi_insiemi(std::mt19937& caso, tinsieme_reti& insiemi, std::uint16_t& quanti) {
    // Between 1 and 40 sets are filled, and each set gets 0 to 29 pairs, so some sets stay empty.
    quanti = static_cast<std::uint16_t>(1 + caso() % 40);
    for (int i = 1; i <= quanti; ++i) {
        trete& t = insiemi[i];
        t.azzera();
        const int n = static_cast<int>(caso() % 30);
        for (int k = 0; k < n; ++k) {
            // Branches are drawn from 1 to 60, so with up to 29 pairs per set the same branch
            // often repeats within a set and across sets.
            const std::int32_t ramo = 1 + static_cast<std::int32_t>(caso() % 60);
            // Roughly one draw in nine passes node 0, which the set refuses and keeps as 0.
            const std::int32_t nodo = caso() % 9 == 0 ? 0 : 1 + static_cast<std::int32_t>(caso() % 60);
            t.addramonodo(ramo, nodo);
        }
    }
}

// Every look-up the same as the scan, for numbers in and around the tables' range.
void confronta_ricerche(const char* quando) {
    // -1 and 0 lie below every number written, 1 to 60 cover the range riempi_insiemi draws from,
    // 61 is just past it, and the last four are far beyond it.
    for (const std::int32_t v :
         {-1, 0, 1, 2, 3, 5, 8, 13, 21, 30, 34, 45, 55, 59, 60, 61, 4999, 5000, 5001, 70000}) {
        // The indexed and scanned outputs start from different values (9 and 8), so a search that
        // leaves an output unwritten shows up as a mismatch rather than agreeing by chance.
        std::uint16_t p = 9, i = 9, ps = 8, is = 8;
        cerca_derivazione_ramo(v, p, i);
        cerca_derivazione_ramo_scansione(v, ps, is);
        EXPECT_EQ(p, ps) << quando << " derivazione del ramo " << v;
        EXPECT_EQ(i, is) << quando << " derivazione del ramo " << v;
        cerca_montante_ramo(v, p, i);
        cerca_montante_ramo_scansione(v, ps, is);
        EXPECT_EQ(p, ps) << quando << " montante del ramo " << v;
        EXPECT_EQ(i, is) << quando << " montante del ramo " << v;
        cerca_maglia_ramo(v, p, i);
        cerca_maglia_ramo_scansione(v, ps, is);
        EXPECT_EQ(p, ps) << quando << " maglia del ramo " << v;
        EXPECT_EQ(i, is) << quando << " maglia del ramo " << v;
        // maglie_con_ramo must be true exactly when the scan's second output is positive.
        EXPECT_EQ(maglie_con_ramo(v), is > 0) << quando << " ramo in una maglia " << v;
        cerca_derivazione_nodo(v, p, i);
        cerca_derivazione_nodo_scansione(v, ps, is);
        EXPECT_EQ(p, ps) << quando << " derivazione del nodo " << v;
        EXPECT_EQ(i, is) << quando << " derivazione del nodo " << v;
        std::uint16_t uscita = 0;
        cerca_maglia_nodo(v, p, i, uscita);
        cerca_maglia_nodo_scansione(v, ps, is);
        EXPECT_EQ(p, ps) << quando << " maglia del nodo " << v;
        EXPECT_EQ(i, is) << quando << " maglia del nodo " << v;
        // every riser, riser group and loop holding the node, in order, with its first position
        for (const tinsieme_reti* insiemi : {&montanti, &montanti2, &maglie}) {
            // The count that bounds the scan is picked to match the table being walked.
            const int n = insiemi == &montanti    ? num_montanti
                          : insiemi == &montanti2 ? num_montanti2
                                                  : num_maglie;
            std::vector<std::pair<int, int>> elenco, scansione;
            // The callback returns false on every call so the walk never stops early, and the walk
            // is then expected to return true.
            EXPECT_TRUE(scorri_insiemi_con_nodo(*insiemi, n, v, [&](int j, std::uint16_t k) {
                elenco.emplace_back(j, k);
                return false;
            }));
            // The reference list takes, for each set from 1 to n, the node's first position as
            // cercapsznodo gives it, skipping sets where it is 0.
            for (int j = 1; j <= n; ++j)
                if (const int k = (*insiemi)[j].cercapsznodo(v); k > 0) scansione.emplace_back(j, k);
            EXPECT_EQ(elenco, scansione) << quando << " insiemi del nodo " << v;
        }
    }
}

}  // namespace

// The index of the derivations, risers and loops answers as the scans, and follows every
// change made through the sets' members, a new count and a reset of the risers.
TEST(Sottoreti, IndiceComeLaScansione) {
    alloca_modello();
    crea_sottoreti();
    // A fixed seed makes every run build the same six random trials.
    std::mt19937 caso(48);
    for (int prova = 0; prova < 6; ++prova) {
        azzera_sottoreti();
        riempi_insiemi(caso, derivazioni, num_derivazioni);
        riempi_insiemi(caso, montanti, num_montanti);
        riempi_insiemi(caso, maglie, num_maglie);
        riempi_insiemi(caso, montanti2, num_montanti2);
        // The index object lives for the rest of the trial, so every comparison below is made
        // while it is in place, including after changes made behind it.
        const passata_indice_sottoreti indice;
        confronta_ricerche("prima");
        derivazioni[1].addramonodo(7, 7);
        // Branch 60 added to the last loop sits at the top of the drawn range, one below the 61
        // probed.
        maglie[num_maglie].addramonodo(60, 1);
        confronta_ricerche("aggiunti");
        derivazioni[2].azzera();
        --num_maglie;
        confronta_ricerche("azzerata, una maglia in meno");
        num_derivazioni = static_cast<std::uint16_t>(num_derivazioni + 3);  // sets beyond: empty or old
        confronta_ricerche("conteggio cresciuto");
        azzera_montanti();
        marca_montanti = 0;  // the risers' reset leaves the branches marked as they are added
        confronta_ricerche("montanti azzerati");
        // written directly, announced
        derivazioni[1].ramo[1] = 44;
        derivazioni[1].nodo[1] = 44;
        // After writing table entries directly, sottoreti_modificate is called before the look-ups
        // are expected to agree again.
        sottoreti_modificate();
        confronta_ricerche("scritti direttamente");
    }
    // Clears the random sets so later tests start from empty tables.
    azzera_sottoreti();
}
