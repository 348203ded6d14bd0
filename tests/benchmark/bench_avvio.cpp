// Time of the start-up loading: every archive and table from the program's data folders.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"

namespace fs = std::filesystem;
using namespace idraven;

namespace {

// A copy of the data folders, so the benchmark leaves the build tree as it is.
const test::cartella_temporanea& copia_dati() {
    static test::cartella_temporanea cartella;
    static bool pronta = false;
    if (!pronta) {
        for (const char* c : {"archivi", "sistema", "documentazione", "esempi", "immagini", "progetti"})
            fs::copy(test::cartella_eseguibile() / c, cartella / c, fs::copy_options::recursive);
        pronta = true;
    }
    return cartella;
}

void BM_carica_archivi_avvio(benchmark::State& stato) {
    const auto& cartella = copia_dati();
    imposta_cartelle(cartella.percorso());
    alloca_modello();
    for (auto _ : stato) carica_archivi_avvio();
}
BENCHMARK(BM_carica_archivi_avvio)->Unit(benchmark::kMillisecond);

void BM_avvio_programma(benchmark::State& stato) {
    const auto& cartella = copia_dati();
    for (auto _ : stato) avvio_programma(1280, 1024, cartella.percorso());
}
BENCHMARK(BM_avvio_programma)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
