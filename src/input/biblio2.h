// Sprinkler grid builder and the all-examples run.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint16_t esempi_in_corso;  // 1 while all the examples are run
// The allowed pressure loss of the sprinkler grid's pipe sizing, set by a "PRE=" text.
extern double pamm_griglia;

}  // namespace idraven
