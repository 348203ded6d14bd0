/*
 * Forwards open, move and close calls to one installed progress window, with open and move skipped
 * during batch runs. A flag records whether the window was opened, so that closing calls the
 * window only after an opening and only once.
 */
#include "base/avanzamento.h"

#include <algorithm>

#include "base/tabulato.h"

namespace idraven {

std::uint8_t animazione_abilitata = 1;

namespace {
avanzamento_calcolo* finestra_installata = nullptr;
bool finestra_aperta = false;  // closed once, whoever closes it first
}

void installa_avanzamento_calcolo(avanzamento_calcolo* finestra) {
    finestra_installata = finestra;
    // A newly installed window starts as not open, so closing it does nothing until it has been
    // opened.
    finestra_aperta = false;
}

void apri_finestra_avanzamento() {
    if (modo_batch != 0 || !finestra_installata) return;
    finestra_installata->apri();
    finestra_aperta = true;
}

void avanza_barra_calcolo(int posizione) {
    if (modo_batch != 0 || !finestra_installata) return;
    // Out-of-range positions are clamped: 150 moves the bar to 100, and -5 moves it to 0.
    finestra_installata->posiziona(std::clamp(posizione, 0, 100));
}

void chiudi_finestra_avanzamento() {
    if (!finestra_installata || !finestra_aperta) return;
    // The flag is cleared before calling chiudi, so any later close call returns early.
    finestra_aperta = false;
    finestra_installata->chiudi();
}

}  // namespace idraven
