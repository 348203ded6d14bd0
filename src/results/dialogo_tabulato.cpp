/*
 * Stores the settings the output form leaves behind for the DXF writer and runs the chosen export.
 * controlli_scelta_output decides which controls the form shows for an item. esegui_scelta_output
 * copies the form's values into the dxf_ globals and zona_scelta before dispatching, so an export
 * started afterwards reads the current settings.
 */
#include "results/dialogo_tabulato.h"

#include <algorithm>

#include "base/stato_casi_calcolo.h"
#include "base/stato_vista.h"
#include "base/tipi_rete.h"
#include "calc/zone_calcolo.h"
#include "results/cartella_tabulato.h"
#include "results/documento_tabulato.h"
#include "results/pagina_html.h"
#include "results/schermate.h"
#include "results/tasti_vista.h"

namespace idraven {

// These are kept as 0/1 bytes, set from the form's booleans.
std::uint8_t dxf_piu_favorito = 0;
std::uint8_t dxf_meno_favorito = 0;
std::uint8_t dxf_cornice = 0;
std::uint16_t dxf_rapporto_larghezza = rapporto_larghezza_iniziale;

// Any item other than output_dxf gets every control hidden and a maximum zone of 0.
controlli_output controlli_scelta_output(int voce) {
    controlli_output c;
    if (voce != output_dxf) return c;
    c.rapporto = true;
    c.cornice = true;
    c.zona = num_zone > 0;
    // A negative num_zone still gives a maximum of 0.
    c.zona_massima = std::max<std::int32_t>(num_zone, 0);
    c.casi = due_casi_favoriti();
    return c;
}

std::vector<std::string> note_scelta_output() {
    return {"per le opzioni WORD o HTML cliccare su <STAMP> per inserire le immagini grafiche<ESC>=esci",
            "Tasti ambiente grafico:", testo_tasti_visualizzazione()};
}

int esegui_scelta_output(const scelta_output& s, const std::function<void(const std::string&)>& didascalia) {
    dxf_piu_favorito = s.piu_favorito ? 1 : 0;
    dxf_meno_favorito = s.meno_favorito ? 1 : 0;
    dxf_cornice = s.cornice ? 1 : 0;
    // Example: a width of 30 becomes 50, 250 becomes 200, and 120 is kept.
    dxf_rapporto_larghezza = static_cast<std::uint16_t>(
        std::clamp<int>(s.rapporto_larghezza, rapporto_larghezza_minimo, rapporto_larghezza_massimo));
    // Without zones, zona_scelta keeps its old value; with 3 zones a requested zone of 0 becomes 1
    // and 7 becomes 3.
    if (num_zone > 0) zona_scelta = std::clamp<std::int32_t>(s.zona, 1, num_zone);

    switch (s.voce) {
        case output_word:
            esporta_word(didascalia);
            return output_word;
        case output_excel:
            esporta_excel();
            return output_excel;
        case output_dxf:
            esporta_dxf(s.etichette);
            return output_dxf;
        case output_html:
            esporta_html();
            return output_html;
        // Settings are already stored even when no export runs, for -1 or any unknown item.
        default:
            return output_nessuno;
    }
}

}  // namespace idraven
