// Branch sizing, circuit terminals and path queries.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int32_t num_nodi_esterni;  // end nodes plus inlets

}  // namespace idraven
