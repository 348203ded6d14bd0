// The notes written below a report table.
#pragma once

#include <cstdint>

namespace idraven {

// 'N' (78): the drainage appliances, code "=" description cut to 46 characters, then a
// separator; any other code n: the lines of note page n of progetti.txt (nothing for a page
// without lines or outside 1..300).
void stampa_note_tabella(std::uint8_t codice);

}  // namespace idraven
