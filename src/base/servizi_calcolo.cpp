/*
 * Keeps the calculation services in a constant-initialised slot; servizi_del_calcolo throws
 * servizio_mancante until they are installed.
 */
#include "base/servizi_calcolo.h"

namespace idraven {

namespace {

// This name is the one servizio_mancante's message gives.
constinit punto_servizi_richiesti<servizi_calcolo> punto("calcolo della rete (servizi_calcolo)");

}  // namespace

servizi_calcolo& servizi_del_calcolo() { return punto(); }

servizi_calcolo* installa_servizi_calcolo(servizi_calcolo* servizi) { return punto.installa(servizi); }

}  // namespace idraven
