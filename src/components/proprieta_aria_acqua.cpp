/*
 * Gives the properties of air and water by temperature as fitted polynomials, the atmospheric
 * pressure by altitude, and the clamped rows of the inch-size diameter table. The air density
 * reads the altitude option quota_aria through pressione_atmosferica_quota, so it changes whenever
 * that option changes.
 */
#include "components/proprieta_aria_acqua.h"

#include <algorithm>
#include <cmath>

#include "base/opzioni.h"
#include "components/canali.h"

namespace idraven {

double pressione_atmosferica_quota(double quota) {
    // ISO 2533 standard atmosphere, troposphere: p = 101325 (1 - 2.25577e-5 z)^5.25588 Pa
    constexpr double quota_minima = -250, quota_massima = 3000;
    constexpr double pascal_per_mmhg = 101325.0 / 760;
    // Clamps the altitude to the law's range, so 4000 m gives the pressure of 3000 m.
    const double z = std::clamp(quota, quota_minima, quota_massima);
    // Divides the pascals by the pascals per mmHg: at 0 m the result is exactly 760.
    return 101325 * std::pow(1 - 2.25577e-5 * z, 5.25588) / pascal_per_mmhg;
}

double viscosita_aria(double t) { return 13.136 + 0.08906 * t + 0.0000968 * t * t - 2.776e-8 * t * t * t; }

double densita_aria(double t) {
    // A divisor at or below zero would give an infinite or negative density.
    if (t + 273 <= 0) return 0;
    // At sea level the pressure is 760 and cancels the division by 760, leaving 353 / (t + 273):
    // at 20 C, 353 / 293 ≈ 1.205.
    return pressione_atmosferica_quota(quota_aria) * 353 / 760 / (t + 273);
}

double densita_acqua(double t) {
    return 1000.196 + 0.003689 * t - 0.0055975 * t * t + 0.00001393 * t * t * t;
}

double viscosita_acqua(double t) {
    return 1.82339 - 0.06055 * t + 0.00117 * t * t - 0.0000114 * t * t * t + 4.244e-8 * t * t * t * t;
}

void diametri_tabella_pollici(int riga, double& d1, double& d2) {
    // Rows are clamped on both ends, so no index falls outside the table.
    if (riga < 1) riga = 1;
    if (riga > righe_diametri_pollici) riga = righe_diametri_pollici;
    d1 = tabella_diametri_pollici[riga].diametro_min;
    d2 = tabella_diametri_pollici[riga].diametro_max;
}

}  // namespace idraven
