// TODO(lead): delete this file and its source once base/cartelle.h is on main, and
// include base/cartelle.h where this file is included. Until then it declares the one
// folder the shell needs.
#pragma once

#if __has_include("base/cartelle.h")
#include "base/cartelle.h"
#else
#include <filesystem>

namespace idraven {
extern std::filesystem::path cartella_archivi_base;
}  // namespace idraven
#endif
