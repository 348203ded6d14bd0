// The recent projects' table: the last ten projects saved from the drawing editor.
#pragma once

#include <cstdint>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

inline constexpr int max_progetti_recenti = 10;

// A project path held whole (the shown line cuts it, never the record).
using percorso_progetto = testo<4096>;

// Entry 1 is the oldest; saving a listed project updates its entry in place.
struct tprogetti_recenti {
    std::uint16_t numero = 0;
    vettore<percorso_progetto, max_progetti_recenti> nome;  // full path without ".rete"
    vettore<std::uint16_t, max_progetti_recenti> tipo;
    vettore<std::uint16_t, max_progetti_recenti> linee;
    vettore<stringa, max_progetti_recenti> data;
};

extern tprogetti_recenti progetti_recenti;

}  // namespace idraven
