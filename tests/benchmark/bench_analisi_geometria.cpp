// Time of the whole geometry analysis (network build excluded) on generated drawings: a
// building tree of about 3000 branches and a grid of 30 x 30 nodes.
#include <benchmark/benchmark.h>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/sottoreti.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

void prepara() {
    crea_sottoreti();
    alloca_modello();
    dati_generali.tipo_rete = 7;
    nuovo_progetto();
    azzera_disegno();
    modo_batch = 1;  // no listing lines
}

// An inlet, a basement main of 100 branches, at each main node a riser of 10 floors and at
// each floor a flat branch of two branches to a terminal: 3101 branches.
void albero_edificio() {
    prepara();
    linea(-100, 0, 0, 0);
    for (int i = 0; i < 100; ++i) {
        const double x = 200.0 * i;
        linea(x, 0, x + 200, 0);
        for (int p = 0; p < 10; ++p) {
            const double y = 300.0 * p;
            linea(x + 200, y, x + 200, y + 300);
            linea(x + 200, y + 300, x + 260, y + 300);
            linea(x + 260, y + 300, x + 320, y + 300);
        }
    }
    costruisci_rete();
}

// 30 x 30 nodes at 100-unit spacing fed at a corner: 1741 branches, 841 loops.
void griglia_30() {
    prepara();
    linea(-100, 0, 0, 0);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 29; ++c) linea(100.0 * c, 100.0 * r, 100.0 * (c + 1), 100.0 * r);
    for (int c = 0; c < 30; ++c)
        for (int r = 0; r < 29; ++r) linea(100.0 * c, 100.0 * r, 100.0 * c, 100.0 * (r + 1));
    costruisci_rete();
}

void BM_analizza_geometria_albero(benchmark::State& stato) {
    albero_edificio();
    for (auto _ : stato) {
        analizza_geometria();
        benchmark::DoNotOptimize(num_derivazioni);
    }
    stato.counters["rami"] = num_rami;
    stato.counters["derivazioni"] = num_derivazioni;
    stato.counters["montanti"] = num_montanti;
}
BENCHMARK(BM_analizza_geometria_albero)->Unit(benchmark::kMillisecond);

void BM_analizza_geometria_griglia(benchmark::State& stato) {
    griglia_30();
    for (auto _ : stato) {
        analizza_geometria();
        benchmark::DoNotOptimize(num_maglie);
    }
    stato.counters["rami"] = num_rami;
    stato.counters["maglie"] = num_maglie;
}
BENCHMARK(BM_analizza_geometria_griglia)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
