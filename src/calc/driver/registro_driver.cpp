#include "calc/driver/registro_driver.h"

#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"

namespace idraven {

void registra_driver_calcolo() {
    installa_calcolo_rete([](const std::string& file, std::uint8_t modo) { calcola_rete(file, modo); });
}

}  // namespace idraven
