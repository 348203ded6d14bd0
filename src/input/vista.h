// The view state shared by the drawing views.
#pragma once

#include <cstdint>

namespace idraven {

// The screen size in pixels as the views store it.
extern std::int32_t larghezza_video;
extern std::int32_t altezza_video;

// World coordinates shown at the left and top edges of the views.
extern std::int32_t origine_x;
extern std::int32_t origine_y;
// Pan steps: larghezza_video / 40 and altezza_video / 40.
extern std::int32_t passo_vista_x;
extern std::int32_t passo_vista_y;

// The drawing editor's command panel: the row unit (23) and the button height in rows.
extern std::int32_t altezza_riga_comandi;
extern std::int32_t altezza_pulsante;

// Panning by one step: up and left stop at 0, down and right have no limit.
void sposta_vista_su();
void sposta_vista_giu();
void sposta_vista_sinistra();
void sposta_vista_destra();
// Page Up and Up pan up, Page Down and Down down, Left and Right sideways (virtual-key
// codes); any other key does nothing.
void sposta_vista_tasto(int codice);

}  // namespace idraven
