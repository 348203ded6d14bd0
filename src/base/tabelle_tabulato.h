// The index of the tables written into the calculation listing.
#pragma once

#include <cstdint>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// Line numbers count lines of righe_visore.
struct ttabella_tabulato {
    stringa titolo;
    std::uint16_t riga_intestazione = 0;
    std::uint16_t prima_riga = 0;
    std::uint16_t ultima_riga = 0;
    std::uint16_t num_colonne = 0;
    std::uint16_t riga_colonne = 0;
    std::uint16_t riga_unita = 0;
    std::uint16_t righe_valide = 0;       // row cap, 0 none
    vettore<std::int32_t, 12> colonne{};  // 1-based start of each cell; the first 0 ends the list
};

constexpr int max_tabelle = 30;
extern vettore<ttabella_tabulato, max_tabelle> indice_tabelle;
extern std::uint16_t num_tabelle;

}  // namespace idraven
