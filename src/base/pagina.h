// The text pages of progetti.txt, shown in the page window (servizi_finestre).
#pragma once

#include "base/visore.h"  // num_righe_pagina: the lines of the page, in righe_tabulato

namespace idraven {

// Page n (1..300; other numbers are a range violation): its lines after the title go to
// righe_tabulato, and the page window shows them under the title. A page missing from
// the file, or whose header is the file's last line, shows no line under an empty title.
void mostra_pagina_testo(int n);

}  // namespace idraven
