// The page window of the text pages of progetti.txt, as the core sees it: the forms
// library installs the window that shows a page.
#pragma once

#include <functional>
#include <string>

#include "base/visore.h"  // num_righe_pagina: the lines of the page, in righe_tabulato

namespace idraven {

// Shows the lines 1..num_righe_pagina of righe_tabulato modally under that caption.
using finestra_pagina_testo = std::function<void(const std::string& titolo)>;
// Installs the window; an empty function leaves none, and pages are prepared unseen.
void installa_finestra_pagina_testo(finestra_pagina_testo finestra);

// Page n (1..300; other numbers are a range violation): its lines after the title go to
// righe_tabulato, and the page window shows them under the title. A page missing from
// the file, or whose header is the file's last line, shows no line under an empty title.
void mostra_pagina_testo(int n);

}  // namespace idraven
