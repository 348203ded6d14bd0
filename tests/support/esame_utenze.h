// The user examination of a calculation: the kind decided from the texts, the work list
// emptied, then every examiner in the order the geometry analysis runs them.
#pragma once

#include <cstdint>

#include "base/modello_rete.h"
#include "calc/sottoreti.h"
#include "input/utenze_testo.h"

namespace idraven::test {

inline void esamina_tutte_le_utenze() {
    decidi_tipo_rete();
    num_utenze_testo = 0;
    esamina_totali_antincendio();
    esamina_utenze_antincendio();
    esamina_utenze_gas();
    esamina_utenze_idro();
    esamina_utenze_riscaldamento();
    esamina_utenze_scarico();
    esamina_utenze_aria();
    esamina_utenze_generiche();
    esamina_utenze_aria_compressa();
}

// The smallest network the examiners bind users to: nodes 1..4 at x = 0, 100, 200, 300 on
// y = 0, branches 1..3 between them, all in one open derivation ending at node 4.
inline void catena_di_quattro_nodi() {
    for (int i = 0; i <= 3; ++i) {
        ++num_nodi;
        nodi[num_nodi].x = 100.0 * i;
        nodi[num_nodi].y = 0;
    }
    for (int i = 1; i <= 3; ++i) {
        ++num_rami;
        rami[num_rami].nodo_iniz = i;
        rami[num_rami].nodo_fin = i + 1;
    }
    num_derivazioni = 1;
    trete& d = derivazioni[1];
    d.nn = 4;
    d.nr = 3;
    for (int j = 1; j <= 4; ++j) d.nodo[j] = static_cast<std::uint16_t>(j);
    for (int j = 1; j <= 3; ++j) d.ramo[j] = static_cast<std::uint16_t>(j);
    d.nodoiniz = 1;
    d.nodofinale = 4;
}

}  // namespace idraven::test
