// Fuzz target of the calculation's first half: any bytes as a .rete file; when it reads,
// the network is built and its geometry analysed (texts, users, inlets, derivations,
// risers, loops, sub-networks). Nothing may crash, and every count stays within its table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/subreti.h"
#include "fuzz_comune.h"
#include "input/costruzione_rete.h"
#include "input/file_rete.h"

using namespace idraven;

namespace {

// The archives once, from the data folder the script names (the shipped data/).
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
    std::filesystem::path file = fuzz::scrivi_file("geo.rete", dati, n);

    nuovo_progetto();
    azzera_disegno();
    if (leggi_file_rete(file) != rete_letta) return 0;
    fuzz::verifica_disegno();
    modo_batch = 0;
    tabulato_su_secondario();
    num_righe_visore = 0;
    costruisci_rete();
    analizza_geometria();
    tabulato_secondario = 0;
    if (num_rami > max_rami || num_nodi > max_nodi || num_ingressi > max_ingressi ||
        num_derivazioni > max_sottoreti || num_maglie > max_sottoreti || num_montanti > max_sottoreti ||
        num_montanti2 > max_sottoreti || num_subreti > max_subreti || num_punti_tripli > max_punti_tripli ||
        num_percorsi > max_percorsi || num_righe_visore > righe_massime_tabulato)
        std::abort();
    return 0;
}
