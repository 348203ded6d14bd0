// The calculation driver.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint8_t messaggi_analisi;  // 1: extra progress lines of the header and the analysis

}  // namespace idraven
