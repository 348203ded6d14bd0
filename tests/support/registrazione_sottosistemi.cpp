// Compiled into every test, benchmark and tool executable: the subsystems register with the
// base before any test starts, as the program does at start-up.
#include "shell/registro_sottosistemi_shell.h"

namespace {

const bool registrati = (idraven::registra_sottosistemi(), true);

}  // namespace
