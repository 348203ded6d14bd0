/*
 * Registers the results' resets with the base. The error-report count is cleared at
 * stato_esecuzione, and the general-load inlet and lifting power are cleared at inizio_calcolo.
 */
#include "results/registro_risultati.h"

#include "base/registro_sottosistemi.h"
#include "results/dati_progetto.h"
#include "results/rapporto_errori.h"
#include "results/tempi_sorgenti.h"

namespace idraven {

void registra_risultati() {
    registra_operazione(fase_registro::stato_esecuzione, "risultati: rapporto errori",
                        [] { num_errori_rapporto = 0; });
    registra_operazione(fase_registro::inizio_calcolo, "risultati: carico generale e potenza di sollevamento",
                        [] {
                            // Both are cleared together at each calculation start.
                            ingressi_carico_generale = 0;
                            azzera_potenza_sollevamento();
                        });
}

}  // namespace idraven
