#include "results/dialogo_tabulato.h"

#include <algorithm>
#include <utility>

#include "base/tipi_rete.h"
#include "cad/nuovocad.h"
#include "cad/tasti_vista.h"
#include "calc/casi_calcolo.h"

namespace idraven {

std::uint8_t dxf_piu_favorito = 0;
std::uint8_t dxf_meno_favorito = 0;
std::uint8_t dxf_cornice = 0;
std::uint16_t dxf_rapporto_larghezza = rapporto_larghezza_iniziale;

namespace {

uscite_output uscite;

}  // namespace

controlli_output controlli_scelta_output(int voce) {
    controlli_output c;
    if (voce != output_dxf) return c;
    c.rapporto = true;
    c.cornice = true;
    c.zona = num_zone > 0;
    c.zona_massima = std::max<std::int32_t>(num_zone, 0);
    c.casi = rete_antincendio() && caso_calcolo == 4;
    return c;
}

std::vector<std::string> note_scelta_output() {
    return {"per le opzioni WORD o HTML cliccare su <STAMP> per inserire le immagini grafiche<ESC>=esci",
            "Tasti ambiente grafico:", testo_tasti_visualizzazione()};
}

void installa_uscite_output(uscite_output u) { uscite = std::move(u); }

int esegui_scelta_output(const scelta_output& s) {
    dxf_piu_favorito = s.piu_favorito ? 1 : 0;
    dxf_meno_favorito = s.meno_favorito ? 1 : 0;
    dxf_cornice = s.cornice ? 1 : 0;
    dxf_rapporto_larghezza = static_cast<std::uint16_t>(
        std::clamp<int>(s.rapporto_larghezza, rapporto_larghezza_minimo, rapporto_larghezza_massimo));
    if (num_zone > 0) zona_scelta = std::clamp<std::int32_t>(s.zona, 1, num_zone);

    switch (s.voce) {
        case output_word:
            if (uscite.word) uscite.word();
            return output_word;
        case output_excel:
            if (uscite.excel) uscite.excel();
            return output_excel;
        case output_dxf:
            if (uscite.dxf) uscite.dxf(s.etichette);
            return output_dxf;
        case output_html:
            if (uscite.html) uscite.html();
            return output_html;
        default:
            return output_nessuno;
    }
}

}  // namespace idraven
