// Topology sets: creation and reset.
#include <gtest/gtest.h>

#include "base/errori.h"
#include "calc/sottoreti.h"

using namespace idraven;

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
    EXPECT_THROW(derivazioni[0], errore_intervallo);
    EXPECT_THROW(maglie[1501], errore_intervallo);

    // created once: a second call keeps the sets
    crea_sottoreti();
    EXPECT_EQ(reti_riserva[5].nr, 9);
    reti_riserva[5].nr = 0;
}
