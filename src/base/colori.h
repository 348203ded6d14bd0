// The platform colours the program names, as 0xRRGGBB.
#pragma once

#include <cstdint>

namespace idraven {

using colore = std::uint32_t;

namespace colori {
inline constexpr colore nero = 0x000000;
inline constexpr colore bianco = 0xFFFFFF;
inline constexpr colore rosso = 0xFF0000;
inline constexpr colore blu = 0x0000FF;
inline constexpr colore giallo = 0xFFFF00;
inline constexpr colore verde = 0x008000;        // green
inline constexpr colore oliva = 0x808000;        // olive
inline constexpr colore blu_marino = 0x000080;   // navy
inline constexpr colore porpora = 0x800080;      // purple
inline constexpr colore verde_acqua = 0x008080;  // teal
inline constexpr colore marrone = 0x800000;      // maroon
inline constexpr colore argento = 0xC0C0C0;      // silver
inline constexpr colore grigio = 0x808080;       // gray
inline constexpr colore fucsia = 0xFF00FF;       // fuchsia
inline constexpr colore azzurro = 0x00FFFF;      // aqua
inline constexpr colore lime = 0x00FF00;         // lime
inline constexpr colore sfondo_info = 0xFFFFE1;  // info background
}  // namespace colori

}  // namespace idraven
