#include "input/vista.h"

namespace idraven {

std::int32_t larghezza_video = 0;
std::int32_t altezza_video = 0;
std::int32_t origine_x = 0;
std::int32_t origine_y = 0;
std::int32_t passo_vista_x = 0;
std::int32_t passo_vista_y = 0;
std::int32_t altezza_riga_comandi = 23;
std::int32_t altezza_pulsante = 0;

}  // namespace idraven
