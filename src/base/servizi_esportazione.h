// The files the results write through the floors above them: the DXF scheme of the network
// and the JPEG picture of the screen added to the project. The drawing editor's registrar
// installs them; neither has a stand-in.
#pragma once

#include <filesystem>

#include "base/servizi.h"

namespace idraven {

class servizi_esportazione {
public:
    virtual ~servizi_esportazione() = default;
    // Writes the network's scheme as DXF (modo as the drawing editor's writer takes it).
    virtual void scrivi_schema_dxf(const std::filesystem::path& file, int modo) = 0;
    // Saves the picture of the screen as a JPEG file.
    virtual void salva_schermata(const std::filesystem::path& file) = 0;
};

// The installed services; throws servizio_mancante while none are installed.
servizi_esportazione& servizi_di_esportazione();
// Installs the services (not owned); nullptr leaves none. Returns the ones installed before.
servizi_esportazione* installa_servizi_esportazione(servizi_esportazione* servizi);

}  // namespace idraven
