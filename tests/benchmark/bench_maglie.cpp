// Time of the loop search and of the sub-network passes on drawn grids and combs.
#include <benchmark/benchmark.h>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/geometria_rete.h"
#include "calc/maglie.h"
#include "calc/sottoreti.h"
#include "calc/subreti.h"
#include "components/insiemi_rete.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

void prepara() {
    alloca_modello();
    nuovo_progetto();
    azzera_disegno();
    modo_batch = 1;  // no listing lines
}

void costruisci() {
    costruisci_rete();
    stampa_geometria_rete(0);
    ingresso_corrente = 1;
}

// A grid of n x n cells fed at a corner.
void griglia(int n) {
    prepara();
    linea(20, 100, 100, 100);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j < n; ++j) {
            linea(100 + 50 * j, 100 + 50 * i, 150 + 50 * j, 100 + 50 * i);
            linea(100 + 50 * i, 100 + 50 * j, 100 + 50 * i, 150 + 50 * j);
        }
    costruisci();
}

// n triangles hanging from a spine, each a sub-network with its riser to the spine.
void pettine(int n) {
    prepara();
    linea(20, 100, 100, 100);
    for (int k = 0; k < n; ++k) {
        const double x = 100 + 60 * k;
        linea(x, 100, x + 60, 100);
        linea(x, 100, x, 160);
        linea(x, 160, x + 15, 200);
        linea(x + 15, 200, x - 15, 200);
        linea(x - 15, 200, x, 160);
    }
    costruisci();
}

void BM_cerca_maglie_griglia(benchmark::State& stato) {
    griglia(static_cast<int>(stato.range(0)));
    for (auto _ : stato) {
        cerca_maglie(0);
        benchmark::DoNotOptimize(num_maglie);
    }
    stato.counters["maglie"] = num_maglie;
}
BENCHMARK(BM_cerca_maglie_griglia)->Arg(9)->Arg(20)->Arg(35)->Unit(benchmark::kMillisecond);

// The loop search as the analysis runs it: the walks, then the loop mark taken off every
// branch that no kept loop holds, with the look-up index of the sets the analysis keeps.
void BM_maglie_e_marche_griglia(benchmark::State& stato) {
    griglia(static_cast<int>(stato.range(0)));
    const passata_indice_sottoreti indice;
    for (auto _ : stato) {
        cerca_maglie(0);
        pulisci_marche_anelli();
        benchmark::DoNotOptimize(num_maglie);
    }
    stato.counters["maglie"] = num_maglie;
}
BENCHMARK(BM_maglie_e_marche_griglia)->Arg(9)->Arg(20)->Arg(35)->Unit(benchmark::kMillisecond);

void BM_sottoreti_griglia(benchmark::State& stato) {
    griglia(9);
    cerca_maglie(0);
    const passata_indice_sottoreti indice;
    for (auto _ : stato) {
        num_subreti = 0;
        stop_calcolo = 0;
        cerca_sottoreti_ingresso(0);
        cerca_subreti_montanti(0);
    }
    stato.counters["sottoreti"] = num_subreti;
}
BENCHMARK(BM_sottoreti_griglia)->Unit(benchmark::kMillisecond);

void BM_sottoreti_pettine(benchmark::State& stato) {
    pettine(static_cast<int>(stato.range(0)));
    cerca_maglie(0);
    const passata_indice_sottoreti indice;
    for (auto _ : stato) {
        num_subreti = 0;
        stop_calcolo = 0;
        cerca_sottoreti_ingresso(0);
        cerca_subreti_montanti(0);
    }
    stato.counters["sottoreti"] = num_subreti;
    stato.counters["montanti2"] = num_montanti2;
}
BENCHMARK(BM_sottoreti_pettine)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
