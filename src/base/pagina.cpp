#include "base/pagina.h"

#include <string>

#include "base/avvio_programma.h"
#include "base/servizi_finestre.h"
#include "base/tabulato.h"
#include "base/vettore.h"

namespace idraven {

void mostra_pagina_testo(int n) {
    const int pagina = controlla_intervallo<int>(n, 1, 300);
    const int f = inizio_pagine_progetti[pagina];
    const int l = fine_pagine_progetti[pagina];
    num_righe_pagina = 0;
    // a header on the last line of the file opens a page without lines: its first line lies
    // past its last (and may lie past the table)
    const bool vuota = f < 1 || f > l;
    if (!vuota) {
        for (int i = f + 1; i <= l; ++i) righe_tabulato[i - f] = righe_progetti[i].str();
        num_righe_pagina = static_cast<std::uint16_t>(l - f);
    }
    const std::string titolo = vuota ? std::string() : righe_progetti[f].str();
    finestre().mostra_pagina_testo(titolo);
}

}  // namespace idraven
