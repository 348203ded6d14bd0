#include "components/canali.h"

#include "base/utilita.h"
#include "calc/proprieta_aria_acqua.h"

namespace idraven {

vettore<tcanale, max_canali> canali;
std::int16_t num_canali = 0;
tcanale canale_corrente;
double quota_aria = 0;

double pressione_barometrica_quota(double quota) { return pressione_atmosferica_quota(quota); }

void carica_canale(std::int32_t codice) {
    if (codice < 0) {
        canale_corrente.lato_a = static_cast<std::uint16_t>(-codice);
        canale_corrente.lato_b = 0;
        canale_corrente.materiale = 1;
    }
    if (codice >= 1 && codice <= num_canali) canale_corrente = canali[codice];
}

double diametro_equivalente_canale(std::int32_t codice) {
    carica_canale(codice);
    const double a = canale_corrente.lato_a;
    const double b = canale_corrente.lato_b;
    if (b <= 0) return a;
    return 1.3 * potenza(a * b, 0.625) / potenza(a + b, 0.25);
}

double area_canale(std::int32_t codice) {
    carica_canale(codice);
    const double a = canale_corrente.lato_a;
    const double b = canale_corrente.lato_b;
    return b == 0 ? 0.785398 * a * a : a * b;
}

double velocita_canale(std::int32_t codice, double q) {
    if (codice < 1) return 0;
    const double area = area_canale(codice);
    if (area == 0) return 0;
    return 277.77 * q / area;
}

double massa_canale_metro(std::int32_t codice) {
    carica_canale(codice);
    const double a = canale_corrente.lato_a / 1000.0;
    const double b = canale_corrente.lato_b / 1000.0;
    const double s = canale_corrente.spessore / 100000.0;
    const double sezione = canale_corrente.lato_b == 0
                               ? (a * a - (a - 2 * s) * (a - 2 * s)) * 0.7853981633974483
                               : a * b - (a - 2 * s) * (b - 2 * s);
    double densita_lamiera = 8000;
    if (canale_corrente.materiale == 3) densita_lamiera = 9000;
    if (canale_corrente.materiale == 4) densita_lamiera = 2800;
    return sezione * densita_lamiera;
}

}  // namespace idraven
