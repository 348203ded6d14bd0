// The listings that follow the iteration: the last corrections, the path and iteration
// summary, and the verification table of the path equations at the final flows.
#pragma once

#include <cstdint>

namespace idraven {

// Minimum, maximum and mean of the last corrections over every path.
void stampa_incrementi_portata();
// Counts the paths (num_equazioni := the active ones, num_percorsi_inattivi := the others)
// and, with stampa 1, writes the path summary and the iterations of the run.
void stampa_storia_iterazioni(std::uint8_t stampa);
// Checks each active path's equation with the final values; `righe` 1 writes the heading
// and a row per active path, `spiegazioni` 1 the explanation lines. Recounts num_equazioni
// and num_percorsi_inattivi.
void verifica_rete_idraulica(std::uint8_t righe, std::uint8_t spiegazioni);

}  // namespace idraven
