// The painters of the component charts (pumps, fans, fan-coils) that the chart launchers
// call. The component library's registrar installs them; none has a stand-in: a launcher
// without them throws servizio_mancante before the window shows.
#pragma once

#include <cstdint>
#include <string>

#include "base/servizi.h"

namespace idraven {

class servizi_grafici {
public:
    virtual ~servizi_grafici() = default;
    // Reads oggetto_grafico, oggetto_grafico2, posizione_pompa_grafico.
    virtual void disegna_pompa() = 0;
    virtual void disegna_ventilatore(std::int16_t codice, std::int16_t ramo, double portata) = 0;
    virtual void disegna_fancoil(std::int16_t codice, std::uint8_t segnale) = 0;
    // Copies fan record `codice` into the current fan and gives its name.
    virtual std::string carica_ventilatore(std::int16_t codice) = 0;
};

// The installed painters; throws servizio_mancante while none are installed.
servizi_grafici& pittori_grafico();
// Installs the painters (not owned); nullptr leaves none. Returns the ones installed before.
servizi_grafici* installa_servizi_grafici(servizi_grafici* servizi);

}  // namespace idraven
