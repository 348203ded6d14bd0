#include "cad/registro_cad.h"

#include "base/registro_sottosistemi.h"
#include "cad/input_dalgrafico.h"
#include "cad/schema_dxf.h"
#include "cad/supercad.h"
#include "input/biblio2.h"
#include "input/comandi_testo.h"

namespace idraven {

void registra_cad() {
    installa_chiedi_dati_elemento(chiedi_dati_elemento);
    installa_scrivi_schema_dxf(scrivi_schema_dxf);
    installa_torna_a_inserimento_cad([] {
        imposta_modo_ins();
        imposta_comando_ramo();
    });
    registra_operazione(fase_registro::stato_esecuzione, "cad: vista, esempi, tastiera", [] {
        vista_attiva = 0;
        esempi_in_corso = 0;
        tastiera_attiva = 1;
    });
}

}  // namespace idraven
