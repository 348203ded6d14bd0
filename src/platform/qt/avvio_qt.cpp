/*
 * Decides, before the Qt application exists, whether a display can be tried. While a
 * controllo_avvio_piattaforma lives, Qt messages go through gestore_avvio, which turns any fatal
 * message into the no-display line and exit code 1. The handler that was there before is saved in
 * a file-level variable and put back by the destructor.
 */
#include "platform/qt/avvio_qt.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace idraven {

const char* const messaggio_senza_display =
    "IDRAVEN non può partire: serve un display grafico (una sessione X11 o Wayland).";

namespace {

// A variable set to an empty string counts as unset.
bool impostata(const char* nome) {
    const char* valore = std::getenv(nome);
    return valore != nullptr && *valore != '\0';
}

QtMessageHandler gestore_precedente = nullptr;

void gestore_avvio(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", messaggio_senza_display);
        std::fflush(stderr);
        // _Exit ends the process at once with code 1, without running atexit handlers or
        // destructors, so Qt's fatal path does not reach an abort.
        std::_Exit(1);
    }
    // Non-fatal messages go on to the handler installed before, or are written to stderr in Qt's
    // own format.
    if (gestore_precedente)
        gestore_precedente(tipo, contesto, testo);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contesto, testo)));
}

}  // namespace

bool display_grafico_disponibile(int argc, char** argv) {
    // A platform chosen on the command line is enough, and the environment is not looked at.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    return impostata("QT_QPA_PLATFORM") || impostata("DISPLAY") || impostata("WAYLAND_DISPLAY");
}

controllo_avvio_piattaforma::controllo_avvio_piattaforma() {
    gestore_precedente = qInstallMessageHandler(gestore_avvio);
}

controllo_avvio_piattaforma::~controllo_avvio_piattaforma() {
    qInstallMessageHandler(gestore_precedente);
    gestore_precedente = nullptr;
}

}  // namespace idraven
