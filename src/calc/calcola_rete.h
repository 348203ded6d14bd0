// The calculation driver.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint8_t messaggi_analisi;  // 1: extra progress lines of the header and the analysis
extern std::uint8_t tabulato_esteso;   // 1 extended results listing, 0 reduced

}  // namespace idraven
