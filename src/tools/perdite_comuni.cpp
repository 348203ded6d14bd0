#include "tools/perdite_comuni.h"

#include <limits>
#include <string>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/visore.h"

namespace idraven {

bool leggi_casella(std::string_view etichetta, std::string_view testo, double& valore) {
    errore_input = 0;
    leggi_campo_reale(etichetta, testo, valore, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max());
    const bool letta = errore_input == 0;
    errore_input = 0;
    return letta;
}

std::string valore(double x, int decimali) { return str_reale(x, 10, decimali); }

void avviso_perdite(std::string_view testo) {
    ui().messaggio(tipo_messaggio::informazione, std::string(testo));
}

void svuota_pagina_perdite() { num_righe_pagina = 0; }

void riga_pagina_perdite(std::string_view riga) {
    if (num_righe_pagina < righe_massime_pagina_perdite) ++num_righe_pagina;
    righe_tabulato[num_righe_pagina] = riga;
}

void mostra_pagina_perdite(std::string_view titolo) {
    tabulato_secondario = 1;
    num_righe_visore = num_righe_pagina;
    copia_tabulato_su_visore(titolo);
}

}  // namespace idraven
