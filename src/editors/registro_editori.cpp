/*
 * Registers, for the execution-state phase, a reset that sets indice_preselezionato back to 0.
 */
#include "editors/registro_editori.h"

#include "base/registro_sottosistemi.h"
#include "components/parametri_scelta.h"

namespace idraven {

void registra_editori() {
    registra_operazione(fase_registro::stato_esecuzione, "editori: elenco preselezionato",
                        [] { indice_preselezionato = 0; });
}

}  // namespace idraven
