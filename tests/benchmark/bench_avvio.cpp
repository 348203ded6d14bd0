// Time of the start-up loading: every archive and table from the program's data folders.
// The cold start is timed in a fresh process each time: this executable starts itself again
// with "--avvio-figlio <folder>", which loads the model as the program does and ends; the
// time runs from the start of the child to its end.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "components/tubazioni.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace idraven;

namespace {

std::string eseguibile;

const test::cartella_temporanea& copia_dati() {
    return test::copia_cartelle_dati(test::cartella_eseguibile());
}

void BM_carica_archivi_avvio(benchmark::State& stato) {
    const auto& cartella = copia_dati();
    imposta_cartelle(cartella.percorso());
    alloca_modello();
    for (auto _ : stato) carica_archivi_avvio();
}
BENCHMARK(BM_carica_archivi_avvio)->Unit(benchmark::kMillisecond);

// The start repeated in a warm process: the loading without the first touch of the memory.
void BM_avvio_programma(benchmark::State& stato) {
    const auto& cartella = copia_dati();
    for (auto _ : stato) avvio_programma(1280, 1024, cartella.percorso());
}
BENCHMARK(BM_avvio_programma)->Unit(benchmark::kMillisecond);

// The cold start to the loaded model, one fresh process per iteration.
void BM_avvio_a_freddo(benchmark::State& stato) {
    const std::string cartella = copia_dati().percorso().string();
    for (auto _ : stato) {
        char opzione[] = "--avvio-figlio";
        std::string c = cartella;
        char* argomenti[] = {eseguibile.data(), opzione, c.data(), nullptr};
        pid_t figlio = 0;
        if (posix_spawn(&figlio, eseguibile.c_str(), nullptr, nullptr, argomenti, environ) != 0) {
            stato.SkipWithError("avvio del processo figlio non riuscito");
            return;
        }
        int esito = 0;
        waitpid(figlio, &esito, 0);
        if (!WIFEXITED(esito) || WEXITSTATUS(esito) != 0) {
            stato.SkipWithError("il processo figlio non ha caricato il modello");
            return;
        }
    }
}
BENCHMARK(BM_avvio_a_freddo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--avvio-figlio") == 0) {
        avvio_programma(1280, 1024, argv[2]);
        std::_Exit(num_tubi > 0 ? 0 : 1);
    }
    eseguibile = fs::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
