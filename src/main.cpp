// The program's main block.
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "base/avvio_programma.h"
#include "base/errori.h"
#include "base/forms/tform8.h"
#include "base/forms/tutil_form.h"
#include "platform/qt/avvio_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "results/forms/collegamenti_risultati.h"
#include "shell/cartella_programma.h"
#include "shell/forms/collegamenti_forms.h"
#include "shell/forms/tprincip.h"
#include "shell/forms/tsplashscreen.h"
#include "shell/registro_sottosistemi_shell.h"

int main(int argc, char** argv) {
    // Without a display the windows cannot exist: one line and a plain exit.
    if (!idraven::display_grafico_disponibile(argc, argv)) {
        std::fprintf(stderr, "%s\n", idraven::messaggio_senza_display);
        return 1;
    }
    std::optional<idraven::controllo_avvio_piattaforma> controllo(std::in_place);
    idraven::applicazione app(argc, argv);  // also loads Qt's own Italian texts
    controllo.reset();

    idraven::interfaccia_qt interfaccia;
    idraven::installa_interfaccia(&interfaccia);
    idraven::registra_forms();
    idraven::registra_forms_strumenti();

    const std::filesystem::path cartella_programma = idraven::cartella_programma_avvio(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    app.setWindowIcon(
        QIcon(QString::fromStdString((cartella_programma / "immagini" / "reti2.ico").string())));

    // The splash stays up while the archives load.
    auto splash = std::make_unique<idraven::Tsplashscreen>();
    splash->show();
    app.processEvents();

    idraven::applicazione::setApplicationDisplayName("PROGRAMMA  IDRAVEN");
    idraven::Tprincip principale;
    idraven::TForm8 finestra_grafico;
    idraven::Tutil_form finestra_testo;
    idraven::registra_sottosistemi();

    QSize schermo = app.primaryScreen() ? app.primaryScreen()->size() : QSize(1024, 768);
    if (!idraven::esegui_protetto(
            [&] { idraven::avvio_programma(schermo.width(), schermo.height(), cartella_programma); }))
        return 1;  // a data file that could not be read ends start-up

    splash.reset();
    principale.show();
    int esito = app.exec();
    idraven::installa_interfaccia(nullptr);
    return esito;
}
