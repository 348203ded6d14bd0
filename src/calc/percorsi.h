// Hydraulic paths: the operations that build the paths of the network.
#pragma once

#include <cstdint>

namespace idraven {

// Appends the branch to path p. Branch 0 and paths outside 1..9000 are ignored. A path
// holds at most 249 branches: a further one is not stored and stops the calculation with a
// red line in the listing.
void aggiungi_ramo_percorso(std::int32_t p, std::int32_t ramo);

}  // namespace idraven
