// The program's main block.
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/qt/avvio_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/cartella_programma.h"
#include "shell/forms/avvio_finestre.h"
#include "shell/forms/collegamenti_forms.h"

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
    idraven::finestre_programma finestre;
    if (!idraven::avvia_finestre_programma(app, cartella_programma, finestre)) return 1;
    int esito = app.exec();
    idraven::installa_interfaccia(nullptr);
    return esito;
}
