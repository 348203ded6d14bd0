/*
 * Lets the layers below reach the calculation driver through servizi_calcolo: the class forwards
 * each override to the matching driver routine, and registra_driver_calcolo installs one instance.
 */
#include "calc/driver/registro_driver.h"

#include "base/servizi_calcolo.h"
#include "calc/driver/calcola_rete.h"
#include "calc/verifica_percorsi.h"
#include "results/dati_progetto.h"

namespace idraven {

namespace {

class calcolo_del_driver : public servizi_calcolo {
public:
    void calcola_rete(const std::string& file, std::uint8_t modo) override {
        idraven::calcola_rete(file, modo);
    }
    void report_parametri_scarichi() override { report_parametri_progetto(0); }
    void verifica_percorso_derivazione(std::uint8_t mostra, std::int32_t percorso) override {
        verifica_cross_percorsi(mostra, percorso);
    }
};

}  // namespace

void registra_driver_calcolo() {
    // Being static, the instance outlives this call, so the pointer handed over stays valid for
    // the whole program run.
    static calcolo_del_driver calcolo;
    installa_servizi_calcolo(&calcolo);
}

}  // namespace idraven
