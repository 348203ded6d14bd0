/*
 * Keeps the flow chart's data in one global buffer: prepara_portate_ingresso replaces it whole,
 * and disegna_portate_ingresso later draws axes, points and caption from it.
 */
#include "calc/disegno_portate.h"

#include "base/grafaria.h"
#include "base/grafico.h"

namespace idraven {

tdati_portate_ingresso dati_portate_ingresso;

void prepara_portate_ingresso(int n, const tpunti_grafico_xy& tempi, const tpunti_grafico_xy& portate,
                              double xmin, double xmax, double ymin, double ymax) {
    // Built in a local and assigned only at the end, so a range check that does not return leaves
    // the previous buffer in place.
    tdati_portate_ingresso d;
    d.n = controlla_intervallo<int>(n, 0, max_punti_grafico_xy);
    d.tempi = tempi;
    d.portate = portate;
    d.xmin = xmin;
    d.xmax = xmax;
    d.ymin = ymin;
    d.ymax = ymax;
    dati_portate_ingresso = d;
}

void disegna_portate_ingresso() {
    if (dispositivo_disegno <= 2) dispositivo_disegno = 1;
    const tdati_portate_ingresso& d = dati_portate_ingresso;
    disegna_assi_grafico("t[h]", "q[mc/h]", 1, d.xmin, d.ymin, d.xmax, d.ymax);
    traccia_serie_xy(d.n, d.tempi, d.portate, true, true, 0, 1);
    // the chart says which inlet or node it shows, on screen and in a saved picture
    scrivi_titolo_grafico(didascalia_grafico);
}

}  // namespace idraven
