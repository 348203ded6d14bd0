/*
 * Registers the network input's start-up work with the base: two input files, each paired with its
 * reader, and a set of resets, each tied to a phase of the registry (allocation, execution state,
 * work tables, users, parameters, calculation start).
 */
#include "input/registro_input.h"

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/registro_sottosistemi.h"
#include "input/analisi_testi.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/utenze_testo.h"
#include "input/valori_comandi.h"

namespace idraven {

void registra_input() {
    using r = riga_caricamento;
    // Each row gives a number, a file name, its kind, what happens when the file is missing
    // (fatale_fine for both) and the reader that fills its tables.
    registra_righe_caricamento({
        {5, "concentrate_antincendio.txt", r::sistema, se_manca::fatale_fine, leggi_concentrate_antincendio},
        {6, "codici_diametri.txt", r::archivi, se_manca::fatale_fine, leggi_codici_diametri},
    });
    registra_operazione(fase_registro::allocazione, "input: disegno", [] { alloca_disegno(); });
    registra_operazione(fase_registro::stato_esecuzione, "input: flag dei comandi",
                        [] { azzera_flag_comandi(); });
    registra_operazione(fase_registro::tabelle_lavoro, "input: errori dei rami e stato dei testi", [] {
        errori_rami.riempi(0);
        // The texts' state runs 1..max_testi, so slot 0 is not cleared.
        for (int i = 1; i <= max_testi; ++i) testi_stato[i] = 0;
    });
    registra_operazione(fase_registro::utenze, "input: testi delle utenze", [] { azzera_utenze_testo(); });
    registra_operazione(fase_registro::parametri, "input: parametri dei testi e caso dello studio", [] {
        azzera_parametri_testi();
        // a parametric-study case reaches the network through the reset
        if (studio_corrente.in_studio) {
            // Copied after azzera_parametri_testi, so the study's X, Y, Z and W survive this
            // phase's own reset.
            parametri_xyzw[1] = studio_corrente.x;
            parametri_xyzw[2] = studio_corrente.y;
            parametri_xyzw[3] = studio_corrente.z;
            parametri_xyzw[4] = studio_corrente.w;
        }
    });
    // the drawing's own "X=" texts set them again
    registra_operazione(fase_registro::inizio_calcolo, "input: parametri dei testi",
                        [] { azzera_parametri_testi(); });
    // The same reset is registered in two phases, so the network type of the checked values is
    // cleared both at the start of a calculation and with the execution state.
    registra_operazione(fase_registro::inizio_calcolo, "input: tipo di rete dei valori controllati",
                        azzera_controllo_tipo);
    registra_operazione(fase_registro::stato_esecuzione, "input: tipo di rete dei valori controllati",
                        azzera_controllo_tipo);
}

}  // namespace idraven
