// The documentation browser's parameters.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint8_t pagina_assoluta;  // 1: the page is a complete address

}  // namespace idraven
