// The calculation as the floors below the driver call it: the network calculation itself,
// the drainage design's parameters in the listing, and the Hardy Cross check of one
// derivation path. The driver's registrar installs them; none has a stand-in.
#pragma once

#include <cstdint>
#include <string>

#include "base/servizi.h"

namespace idraven {

class servizi_calcolo {
public:
    virtual ~servizi_calcolo() = default;
    // Calculates the network: modo 1 reads it from the file first.
    virtual void calcola_rete(const std::string& file, std::uint8_t modo) = 0;
    // The drainage design's parameters, in the listing before the pipes' table.
    virtual void report_parametri_scarichi() = 0;
    // The check of a derivation path by the calculation engine (mostra 1: charts it too).
    virtual void verifica_percorso_derivazione(std::uint8_t mostra, std::int32_t percorso) = 0;
};

// The installed services; throws servizio_mancante while none are installed.
servizi_calcolo& servizi_del_calcolo();
// Installs the services (not owned); nullptr leaves none. Returns the ones installed before.
servizi_calcolo* installa_servizi_calcolo(servizi_calcolo* servizi);

}  // namespace idraven
