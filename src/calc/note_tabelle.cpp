/*
 * Prints the note lines kept for a report table, either the appliance list or a page of stored
 * note lines whose range comes from the per-page start and end tables.
 */
#include "calc/note_tabelle.h"

#include <string>

#include "base/avvio_programma.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/unita_pressione.h"

namespace idraven {

void stampa_note_tabella(std::uint8_t codice) {
    if (codice == 'N') {
        // Appliances are stored from index 1 up to num_unita_scarico.
        for (int i = 1; i <= num_unita_scarico; ++i) {
            const tunita_scarico& a = unita_scarico[i];
            scrivi_riga_tabulato(utf8_sinistra(a.codice.str() + "=" + a.descrizione.str(), 46));
        }
        riga_separatore_tabulato();
        return;
    }
    if (codice < 1) return;
    const int inizio = inizio_pagine_progetti[codice];
    // A start of 0 marks a page with no stored lines.
    if (inizio == 0) return;
    for (int i = inizio; i <= fine_pagine_progetti[codice]; ++i)
        scrivi_riga_tabulato(righe_progetti[i].str());
}

}  // namespace idraven
