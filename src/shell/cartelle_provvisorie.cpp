/*
 * Defines cartella_archivi_base here only when base/cartelle.h is not available.
 */
#include "shell/cartelle_provvisorie.h"

#if !__has_include("base/cartelle.h")
namespace idraven {
std::filesystem::path cartella_archivi_base;
}  // namespace idraven
#endif
