// The psychrometric chart: dry-bulb temperature across, specific humidity up, the curves of
// relative humidity every 10 % up to saturation with their labels, the lines of constant
// enthalpy with their values, the labelled points of a process and its segments. Each
// launcher stores its painter and opens the chart.
#pragma once

#include <cstdint>

namespace idraven {

// Which segments join the points: set per process by the input form.
extern std::uint8_t codice_grafico_psicro;

void disegna_diagramma_psicro(double tmin, double tmax, double xmin, double xmax);
void disegna_punti_psicro();

// -5 .. 50 C and 0 .. 30 g/kg.
void grafico_psicro_fisso();
// -5 .. 50 C and 0 .. 25 g/kg.
void grafico_psicro_verifica();
// 2 C and 2 g/kg around the point, its dew point and its wet-bulb point.
void grafico_psicro_punto();
// Sized on the ten points.
void grafico_psicro_inverno();

}  // namespace idraven
