// The chart of an inlet's (or a tank's) flow over the time steps of the variable-level
// calculation: its point buffer, filled by the launcher, and its painter.
#pragma once

#include "base/grafico.h"

namespace idraven {

struct tdati_portate_ingresso {
    int n = 0;                      // points in use, at most max_punti_grafico_xy
    tpunti_grafico_xy tempi{};      // h
    tpunti_grafico_xy portate{};    // m3/h
    double xmin = 0, xmax = 0;      // the time range of the axes
    double ymin = 0, ymax = 0;      // the flow range of the axes
};
extern tdati_portate_ingresso dati_portate_ingresso;

// Fills the buffer; more than max_punti_grafico_xy points is a range violation that leaves
// it as it was.
void prepara_portate_ingresso(int n, const tpunti_grafico_xy& tempi, const tpunti_grafico_xy& portate,
                              double xmin, double xmax, double ymin, double ymax);

// The painter: axes "t[h]" and "q[mc/h]" over the buffer's ranges, then its points joined
// and marked, in pen 1. On the chart window it selects the drawing device 1; while the chart
// is printed the printer stays selected.
void disegna_portate_ingresso();

}  // namespace idraven
