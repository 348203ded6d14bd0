// The keys of the drawing editor, which the result view shares for panning: one
// application-wide route that runs each key's command once, on the key going down.
#pragma once

#include <functional>

namespace idraven {

// The window active when a key goes down.
enum class finestra_tasti { altra, editor, vista_risultati };

// The route of a key (virtual key, auto-repeat): nothing while tastiera_attiva is 0 or
// another window is active; an auto-repeated F1..F11 of the last key handled is ignored;
// with the result view active only the pan keys act. True when the key ran a command.
bool procedura_tastiera_cad(int tasto_virtuale, bool ripetuto, finestra_tasti finestra);

// The command of a key in the editor, then the redraw and the status line (not for the
// help picture key, Backspace and the modifier keys).
void esegui_tasto_cad(int tasto_virtuale);

// The help page of the network kind (F10); "" for the kinds without one.
const char* pagina_aiuto_tipo_rete();

}  // namespace idraven
