/*
 * Keeps the chart painters in a constant-initialised slot; pittori_grafico throws
 * servizio_mancante until the registrar installs them.
 */
#include "base/servizi_grafici.h"

namespace idraven {

namespace {

constinit punto_servizi_richiesti<servizi_grafici> punto("grafici dei componenti (servizi_grafici)");

}  // namespace

servizi_grafici& pittori_grafico() { return punto(); }

servizi_grafici* installa_servizi_grafici(servizi_grafici* servizi) { return punto.installa(servizi); }

}  // namespace idraven
