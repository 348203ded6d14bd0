// Path by path verification of a solution, its legend, the hydrant line and the pump charts
// of the project's pump slots.
#pragma once

#include <cstdint>

namespace idraven {

// quale 0: every path, >0: that path; then the legend. With mostra 1 the listing goes to the
// result buffer and is shown after each path and at the end. A path number outside
// 1..num_percorsi is refused with a message.
void verifica_cross_percorsi(std::uint8_t mostra, std::int32_t quale);
// The block of one path: its branches with signed losses and the head balance.
void stampa_verifica_percorso(std::int32_t percorso);
void legenda_verifica_cross();
// Walk from the inlet end: 1 when the branch at `posizione` is walked from its start to its
// end node, 0 when backwards. Position num_rami (the inlet end) starts the walk.
std::uint8_t verso_ramo_percorso(std::int32_t posizione, std::int32_t num_rami_percorso, std::int32_t ramo);
// Fire networks only: the count of outlets below the minimum pressure and that pressure.
void stampa_idranti_non_verificati(std::int16_t numero);
// The chart of each pump (fan) slot in use, one after another.
void grafici_pompe_rete();

}  // namespace idraven
