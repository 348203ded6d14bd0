/*
 * Brings the program up in a fixed order. The folders are set first, so the icon and the splash
 * can find their images. The splash is shown and events are processed so it paints. The three
 * start-up forms are created and the subsystems registered before avvio_programma loads the
 * archives under esegui_protetto. Only then is the splash destroyed and the main window shown.
 */
#include "shell/forms/avvio_finestre.h"

#include <QIcon>
#include <QScreen>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "shell/forms/tsplashscreen.h"
#include "shell/registro_sottosistemi_shell.h"

namespace idraven {

bool avvia_finestre_programma(QApplication& app, const std::filesystem::path& cartella_programma,
                              finestre_programma& finestre) {
    imposta_cartelle(cartella_programma);
    app.setWindowIcon(icona_programma(cartella_immagini));

    // The splash stays up while the archives load.
    auto splash = std::make_unique<Tsplashscreen>();
    splash->show();
    // Lets the splash paint before the long load blocks the event loop.
    app.processEvents();

    QApplication::setApplicationDisplayName("PROGRAMMA  IDRAVEN");
    finestre.principale = std::make_unique<Tprincip>();
    finestre.finestra_grafico = std::make_unique<TForm8>();
    finestre.finestra_testo = std::make_unique<Tutil_form>();
    registra_sottosistemi();

    // Falls back to 1024 x 768 when there is no primary screen; the size goes to avvio_programma.
    QSize schermo = app.primaryScreen() ? app.primaryScreen()->size() : QSize(1024, 768);
    if (!esegui_protetto([&] { avvio_programma(schermo.width(), schermo.height(), cartella_programma); }))
        return false;  // a data file that could not be read ends start-up

    splash.reset();
    finestre.principale->show();
    return true;
}

}  // namespace idraven
