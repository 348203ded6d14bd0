#include "components/proprieta_aria_acqua.h"

#include <array>

#include "base/opzioni.h"
#include "components/canali.h"

namespace idraven {

namespace {

struct punto_barometrico {
    double quota;  // m
    double mmhg;
};

constexpr std::array<punto_barometrico, 12> tabella_barometrica{{
    {-250, 782},
    {0, 760},
    {250, 738},
    {500, 717},
    {750, 697},
    {1000, 677},
    {1250, 657},
    {1500, 639},
    {1750, 620},
    {2000, 603},
    {2500, 569},
    {3000, 536},
}};

}  // namespace

double pressione_atmosferica_quota(double quota) {
    if (quota <= tabella_barometrica.front().quota) return tabella_barometrica.front().mmhg;
    if (quota >= tabella_barometrica.back().quota) return tabella_barometrica.back().mmhg;
    for (std::size_t i = 0; i + 1 < tabella_barometrica.size(); ++i) {
        const punto_barometrico& a = tabella_barometrica[i];
        const punto_barometrico& b = tabella_barometrica[i + 1];
        if (quota <= b.quota) return a.mmhg + (b.mmhg - a.mmhg) * (quota - a.quota) / (b.quota - a.quota);
    }
    return tabella_barometrica.back().mmhg;
}

double viscosita_aria(double t) { return 13.136 + 0.08906 * t + 0.0000968 * t * t - 2.776e-8 * t * t * t; }

double densita_aria(double t) {
    if (t + 273 <= 0) return 0;
    return pressione_atmosferica_quota(quota_aria) * 353 / 760 / (t + 273);
}

double densita_acqua(double t) {
    return 1000.196 + 0.003689 * t - 0.0055975 * t * t + 0.00001393 * t * t * t;
}

double viscosita_acqua(double t) {
    return 1.82339 - 0.06055 * t + 0.00117 * t * t - 0.0000114 * t * t * t + 4.244e-8 * t * t * t * t;
}

void diametri_tabella_pollici(int riga, double& d1, double& d2) {
    if (riga < 1) riga = 1;
    if (riga > righe_diametri_pollici) riga = righe_diametri_pollici;
    d1 = tabella_diametri_pollici[riga].diametro_min;
    d2 = tabella_diametri_pollici[riga].diametro_max;
}

}  // namespace idraven
