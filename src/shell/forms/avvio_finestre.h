// The start of the program's windows: the splash while the archives load, then the main
// window with the other start-up forms.
#pragma once

#include <QApplication>
#include <filesystem>
#include <memory>

#include "base/forms/tform8.h"
#include "base/forms/tutil_form.h"
#include "shell/forms/tprincip.h"

namespace idraven {

struct finestre_programma {
    std::unique_ptr<Tprincip> principale;
    std::unique_ptr<TForm8> finestra_grafico;
    std::unique_ptr<Tutil_form> finestra_testo;
};

// With the interface and the forms registered: shows the splash, creates the start-up
// forms, loads the archives of the program folder and shows the main window. False, with
// the windows closed, when a data file could not be read (already reported).
bool avvia_finestre_programma(QApplication& app, const std::filesystem::path& cartella_programma,
                              finestre_programma& finestre);

}  // namespace idraven
