// The user examination of a calculation: the work list emptied, then every examiner in the
// order the geometry analysis runs them.
#pragma once

#include "input/utenze_testo.h"

namespace idraven::test {

inline void esamina_tutte_le_utenze() {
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

}  // namespace idraven::test
