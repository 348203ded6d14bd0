#include "shell/documentazione.h"

namespace idraven {

std::string file_help;

}  // namespace idraven
