/*
 * Keeps the DXF and screenshot services in a constant-initialised slot that a registrar fills;
 * fetching them earlier throws servizio_mancante.
 */
#include "base/servizi_esportazione.h"

namespace idraven {

namespace {

// This name is the one the exception's message gives.
constinit punto_servizi_richiesti<servizi_esportazione> punto(
    "esportazione di schema DXF e schermate (servizi_esportazione)");

}  // namespace

servizi_esportazione& servizi_di_esportazione() { return punto(); }

servizi_esportazione* installa_servizi_esportazione(servizi_esportazione* servizi) {
    return punto.installa(servizi);
}

}  // namespace idraven
