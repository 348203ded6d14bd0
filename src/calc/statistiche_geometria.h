// Geometry statistics and the users summary.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

// The six statistics lines; then clears the second-level riser mark of inlet branches.
void statistiche_rami(const std::string& titolo, std::uint8_t traccia);

}  // namespace idraven
