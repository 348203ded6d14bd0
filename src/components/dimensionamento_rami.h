// Branch sizing, circuit terminals and path queries.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int32_t num_nodi_esterni;  // end nodes plus inlets

// The first branch (lowest number) whose end node (lato 1) or start node (lato 0) is the
// node; num_rami + 1 when none matches; 0 when the network has no branches.
std::int32_t ramo_per_nodo(int lato, std::int32_t nodo);

}  // namespace idraven
