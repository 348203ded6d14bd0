// The help documents of the documentation folder.
#pragma once

#include <string>

namespace idraven {

// The name (without folder) of the help document last chosen; empty when none.
extern std::string file_help;

}  // namespace idraven
