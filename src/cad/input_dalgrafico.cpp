/*
 * Stores the asked kind where the dialog reads it and shows the Tchiedodati dialog only for kinds
 * whose form has rows; the dialog's cancel flag gives the result.
 */
#include "cad/input_dalgrafico.h"

#include "base/interfaccia_utente.h"
#include "cad/chiedodati.h"
#include "components/parametri_scelta.h"
#include "input/comandi_testo.h"

namespace idraven {

std::uint16_t tipo_elemento = 0;

bool chiedi_dati_elemento(std::uint16_t tipo, double) {
    tipo_elemento = tipo;
    // Cleared first, so a cancel left from an earlier dialog is not read as this one's.
    scelta_annullata = 0;
    if (forma_elemento_tipo(tipo).righe == 0) {
        testo_comando.svuota();
        return false;
    }
    if (!ui().mostra_form("Tchiedodati")) return false;
    return scelta_annullata == 0;
}

}  // namespace idraven
