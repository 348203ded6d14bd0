// The windows the engine, the results and the component library open through the core:
// the chart window, the main window's clock and animation timers, the page window of the
// notes and the text window. The forms' registrar installs them at start-up; until then
// finestre_assenti stands in and shows nothing.
#pragma once

#include <string>

namespace idraven {

class servizi_finestre {
public:
    virtual ~servizi_finestre() = default;
    // Shows the chart window with the current painter, modally.
    virtual void mostra_grafico() {}
    // Stops (false) and starts again (true) the main window's timers.
    virtual void abilita_timer_principali(bool attivi) { (void)attivi; }
    // Shows the lines 1..num_righe_pagina of righe_tabulato modally under that caption.
    virtual void mostra_pagina_testo(const std::string& titolo) { (void)titolo; }
    // Adds a line at the end of the text window.
    virtual void riga_finestra_testo(const std::string& riga) { (void)riga; }
};

// The do-nothing windows: charts are drawn nowhere, pages are prepared unseen.
class finestre_assenti : public servizi_finestre {};

servizi_finestre& finestre();
// Installs the windows (not owned); nullptr goes back to finestre_assenti. Returns the ones
// installed before (nullptr when none were).
servizi_finestre* installa_servizi_finestre(servizi_finestre* servizi);

}  // namespace idraven
