/*
 * Holds the shared view state as globals: screen size, the world origin shown at the top-left of
 * the views, the pan steps and the command-panel sizes. The pan functions move the origin by one
 * step per call, and sposta_vista_tasto maps a key code to one of them.
 */
#include "input/vista.h"

#include <cstdint>

#include "base/tasti_virtuali.h"
#include "base/vettore.h"

namespace idraven {

std::int32_t larghezza_video = 0;
std::int32_t altezza_video = 0;
std::int32_t origine_x = 0;
std::int32_t origine_y = 0;
std::int32_t passo_vista_x = 0;
std::int32_t passo_vista_y = 0;
// Starts at 23, while every other value here starts at 0 until the views set it.
std::int32_t altezza_riga_comandi = 23;
std::int32_t altezza_pulsante = 0;

namespace {

// The origin stays a 32-bit value: a pan past the range is a range violation.
std::int32_t somma(std::int32_t origine, long long passo) {
    // The sum is formed in long long, so it cannot overflow before controlla_intervallo checks
    // that it fits the 32-bit origin.
    return controlla_intervallo<std::int32_t>(origine + passo, INT32_MIN, INT32_MAX);
}

std::int32_t almeno_zero(std::int32_t origine, long long passo) {
    const long long v = origine + passo;
    // Clamps at 0 instead of failing: an origin of 5 with a step of 12 gives -7, so the result is
    // 0.
    return v <= 0 ? 0 : controlla_intervallo<std::int32_t>(v, INT32_MIN, INT32_MAX);
}

}  // namespace

// The step is negated in long long, so even a step of INT32_MIN negates without overflow.
void sposta_vista_su() { origine_y = almeno_zero(origine_y, -static_cast<long long>(passo_vista_y)); }
void sposta_vista_giu() { origine_y = somma(origine_y, passo_vista_y); }
void sposta_vista_sinistra() { origine_x = almeno_zero(origine_x, -static_cast<long long>(passo_vista_x)); }
void sposta_vista_destra() { origine_x = somma(origine_x, passo_vista_x); }

// Page keys move by the same single step as the arrow keys.
void sposta_vista_tasto(int codice) {
    switch (codice) {
        case tasto::pagina_su:
        case tasto::su:
            sposta_vista_su();
            break;
        case tasto::pagina_giu:
        case tasto::giu:
            sposta_vista_giu();
            break;
        case tasto::sinistra:
            sposta_vista_sinistra();
            break;
        case tasto::destra:
            sposta_vista_destra();
            break;
        default:
            break;
    }
}

}  // namespace idraven
