// The virtual-key codes that the key handlers of the design test; the forms translate Qt
// key events into them.
#pragma once

namespace idraven::tasto {

inline constexpr int pagina_su = 0x21;   // Page Up
inline constexpr int pagina_giu = 0x22;  // Page Down
inline constexpr int sinistra = 0x25;
inline constexpr int su = 0x26;
inline constexpr int destra = 0x27;
inline constexpr int giu = 0x28;

}  // namespace idraven::tasto
