// The error report of the calculation listing.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint16_t num_errori_rapporto;  // lines of log_errori the report takes

}  // namespace idraven
