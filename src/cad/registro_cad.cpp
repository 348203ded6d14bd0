#include "cad/registro_cad.h"

#include "base/registro_sottosistemi.h"
#include "cad/biblio2.h"
#include "cad/supercad.h"

namespace idraven {

void registra_cad() {
    registra_operazione(fase_registro::stato_esecuzione, [] {
        vista_attiva = 0;
        esempi_in_corso = 0;
        tastiera_attiva = 1;
    });
}

}  // namespace idraven
