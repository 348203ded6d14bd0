#include "calc/driver/registro_driver.h"

#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "calc/scarichi.h"
#include "results/dati_progetto.h"

namespace idraven {

void registra_driver_calcolo() {
    installa_calcolo_rete([](const std::string& file, std::uint8_t modo) { calcola_rete(file, modo); });
    installa_report_parametri_scarichi([] { report_parametri_progetto(0); });
}

}  // namespace idraven
