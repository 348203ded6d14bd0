// What the program checks before its windows can exist: a graphical display to show
// them on.
#pragma once

namespace idraven {

// The one line written when there is no display to start on.
extern const char* const messaggio_senza_display;

// True when a display can be tried: a platform chosen by QT_QPA_PLATFORM or by the
// "-platform" argument (offscreen included), or an X11 or Wayland session (DISPLAY,
// WAYLAND_DISPLAY).
bool display_grafico_disponibile(int argc, char** argv);

// While it lives, a platform that cannot start (the application object's fatal error)
// writes messaggio_senza_display and ends the program with code 1 instead of aborting.
class controllo_avvio_piattaforma {
public:
    controllo_avvio_piattaforma();
    ~controllo_avvio_piattaforma();
    controllo_avvio_piattaforma(const controllo_avvio_piattaforma&) = delete;
    controllo_avvio_piattaforma& operator=(const controllo_avvio_piattaforma&) = delete;
};

}  // namespace idraven
