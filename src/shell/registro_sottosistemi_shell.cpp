/*
 * Registers every subsystem's start-up operations once per process. Base, components, input,
 * calculation, calculation driver, results, CAD and editors register in that order. Two shell
 * operations follow, then the recent-projects hook and the check of the loading rows.
 */
#include "shell/registro_sottosistemi_shell.h"

#include "base/avvio_programma.h"
#include "base/dialoghi_file.h"
#include "base/registro_sottosistemi.h"
#include "cad/registro_cad.h"
#include "calc/driver/registro_driver.h"
#include "calc/registro_calcolo.h"
#include "components/registro_componenti.h"
#include "editors/registro_editori.h"
#include "input/registro_input.h"
#include "results/registro_risultati.h"
#include "shell/browser_unit.h"
#include "shell/elencoprogetti.h"
#include "shell/fishino.h"

namespace idraven {

void registra_sottosistemi() {
    // The flag is set before anything registers, so a nested call made during registration also
    // returns at once.
    static bool registrati = false;
    if (registrati) return;
    registrati = true;
    registra_base();
    registra_componenti();
    registra_input();
    registra_calcolo();
    registra_driver_calcolo();
    registra_risultati();
    registra_cad();
    registra_editori();
    registra_operazione(fase_registro::avvio, "shell: animazione di avvio", [] {
        // The start-up animation is created only when none exists yet.
        if (!animazione_avvio) animazione_avvio = std::make_unique<TANIMAZIONE>();
    });
    registra_operazione(fase_registro::stato_esecuzione, "shell: pagina della guida",
                        [] { pagina_assoluta = 0; });
    installa_progetti_recenti(aggiungi_progetto_recente);
    verifica_righe_caricamento();
}

}  // namespace idraven
