/*
 * Defines the drawing store's arrays and counts and prepares them: alloca_disegno allocates every
 * array, including linee_marcate, and empties them only on its first call, through azzera_disegno.
 * azzera_disegno also serves a new project. It resets every slot up to the capacity, not only
 * those below the counts, so a slot past a count always holds its defaults when a later add
 * reaches it.
 */
#include "input/disegno.h"

#include "input/file_rete.h"
#include "input/righe_progetto.h"

namespace idraven {

vettore_globale<double, max_linee> linee_x1;
vettore_globale<double, max_linee> linee_y1;
vettore_globale<double, max_linee> linee_x2;
vettore_globale<double, max_linee> linee_y2;
vettore_globale<std::uint8_t, max_linee> linee_tipo_cad;
std::uint16_t num_linee = 0;

vettore_globale<double, max_testi> testi_x;
vettore_globale<double, max_testi> testi_y;
// A cut can end on a blank: the blanks are dropped again after it.
testo_disegno::testo_disegno(std::string_view s)
    : string60(senza_spazi_esterni_riga(string60(senza_spazi_esterni_riga(s)).vista())) {}

vettore_globale<testo_disegno, max_testi> testi;
vettore_globale<std::uint8_t, max_testi> testi_piano;
vettore_globale<std::uint8_t, max_testi> testi_marcati;
vettore_globale<std::uint8_t, max_testi> testi_errore;
vettore_globale<std::uint8_t, max_testi> testi_ignorati;
vettore_globale<std::uint8_t, max_testi> testi_stato;
vettore_globale<std::int16_t, max_testi> testi_ramo;
std::uint16_t num_testi = 0;

vettore<timmagine, max_immagini> immagini_disegno;
std::uint16_t num_immagini = 0;

vettore<tarea, max_aree> aree;
std::uint16_t num_aree = 0;

void alloca_disegno() {
    // Read before the first alloca call, which would make the array report itself allocated; later
    // calls leave the contents to the caller.
    const bool prima_volta = !linee_x1.allocato();
    linee_x1.alloca();
    linee_y1.alloca();
    linee_x2.alloca();
    linee_y2.alloca();
    linee_marcate.alloca();
    linee_tipo_cad.alloca();
    testi_x.alloca();
    testi_y.alloca();
    testi.alloca();
    testi_piano.alloca();
    testi_marcati.alloca();
    testi_errore.alloca();
    testi_ignorati.alloca();
    testi_stato.alloca();
    testi_ramo.alloca();
    // the slots start with their defaults (line attribute 1)
    if (prima_volta) azzera_disegno();
}

void azzera_disegno() {
    dati_generali_non_letti.clear();
    // Up to max_linee, not num_linee: slots beyond the count can still hold lines of an earlier
    // project.
    for (int i = 1; i <= max_linee; ++i) {
        linee_x1[i] = 0;
        linee_y1[i] = 0;
        linee_x2[i] = 0;
        linee_y2[i] = 0;
        linee_marcate[i] = 0;
        // the attributes go with the slots: a new project must not inherit them
        linee_tipo_cad[i] = 1;
    }
    for (int i = 1; i <= max_testi; ++i) {
        testi_x[i] = 0;
        testi_y[i] = 0;
        testi[i].svuota();
        testi_marcati[i] = 0;
        testi_piano[i] = 0;
        testi_errore[i] = 0;
        testi_ignorati[i] = 0;
        testi_stato[i] = 0;
        testi_ramo[i] = 0;
    }
    // Pictures and areas are plain records, reset as a whole to their default-built values.
    immagini_disegno.riempi(timmagine{});
    aree.riempi(tarea{});
    // The counts go to 0 last; each loop above has already cleared every slot they could later
    // reach.
    num_linee = 0;
    num_testi = 0;
    num_immagini = 0;
    num_aree = 0;
}

}  // namespace idraven
