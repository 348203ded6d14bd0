// The velocity view's bands as its legend states them, for the tests of its colours.
#pragma once

#include "base/colori.h"

namespace idraven::test {

// "<0,5 m/s", "tra 0,5 ed 1", "tra 1 e 2,5", "tra 2,5 e 5", "tra 5 e 7,5", ">7,5".
inline colore fascia_letta(double v) {
    if (v < 0.5) return colori::blu;
    if (v < 1) return colori::azzurro;
    if (v < 2.5) return colori::verde;
    if (v < 5) return colori::porpora;
    if (v < 7.5) return colori::fucsia;
    return colori::rosso;
}

}  // namespace idraven::test
