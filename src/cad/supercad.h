// State of the drawing editor shared with the rest of the program.
#pragma once

#include <cstdint>

namespace idraven {

extern std::int32_t vista_attiva;      // 2 editor, 1 result view last activated, 0 after a new project
extern std::uint8_t tastiera_attiva;   // 1: the editor's keyboard commands act
extern std::int32_t impostazione_cad;  // option 74, truncated, copied at start-up
extern std::uint8_t inserimento_file;  // 1: the next left click inserts a .rete file

}  // namespace idraven
