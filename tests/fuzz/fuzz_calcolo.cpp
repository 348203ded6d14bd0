// Fuzz target of the whole road: any bytes as a .rete file, calculated in batch mode as the
// batch runners do (read, build, analyse, the kind's sequence, the summary). Nothing may
// crash; a range violation is the designed end of an action, anything else is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "calc/sottoreti.h"
#include "fuzz_comune.h"

using namespace idraven;

namespace {

void carica_archivi() {
    static bool fatto = [] {
        const char* dati = std::getenv("IDRAVEN_FUZZ_DATI");
        if (dati && *dati) {
            imposta_cartelle(dati);
            carica_archivi_avvio();
        }
        crea_sottoreti();
        return true;
    }();
    (void)fatto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    fuzz::prepara();
    carica_archivi();
    const std::filesystem::path file = fuzz::scrivi_file("calcolo.rete", dati, n);
    modo_batch = 1;
    try {
        calcola_rete(file.string(), 1);
    } catch (const errore_intervallo&) {
        // the action ends with the platform's message, the program goes on
    }
    modo_batch = 0;
    if (stop_calcolo != 0) std::abort();
    return 0;
}
