// The eight tables of the UNI EN 806 sizing by load units, one per pipe series.
#pragma once

#include <cstdint>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

struct tprospetto_uni806 {
    vettore<std::int16_t, 15> carico_max{};  // largest total load admitted
    vettore<std::int16_t, 15> uc_max{};      // largest single-appliance load, 0 = no limit
    vettore<double, 15> l_max{};             // m, longest branch, 0 or less = no limit
    vettore<string10, 15> dn{};              // diameter label
    vettore<double, 15> d_int{};             // mm
    vettore<std::int16_t, 15> sesta_riga{};  // the sixth list of the file, kept for the form
};

extern vettore<tprospetto_uni806, 8> prospetti_uni806;

// Columns of the table of a series (1..8), 0 for any other.
int colonne_prospetto(int serie);

// Reads prospetto1.txt .. prospetto8.txt from the system folder. A missing or incomplete
// file is reported and ends the reading: the tables from it on stay empty.
void leggi_prospetti_uni806();

}  // namespace idraven
