// The workbook of a full listing of 18,000 and 46,000 lines holding 30 tables of 8 columns,
// each table on its sheet, written as an .xlsx file; and the cutting into cells alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/tabulato.h"
#include "listato_tabelle.h"
#include "results/cartella_tabulato.h"

using namespace idraven;

namespace {

void CartellaTabelleScritta(benchmark::State& stato) {
    bench::prepara_listato_tabelle(static_cast<int>(stato.range(0)));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bench_cartella_" + std::to_string(::getpid()) + ".xlsx");
    for (auto _ : stato) {
        cartella_tabelle().salva(file);
        benchmark::ClobberMemory();
    }
    stato.counters["righe"] = num_righe_visore;
    stato.counters["byte"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(CartellaTabelleScritta)->Arg(18000)->Arg(46000)->Unit(benchmark::kMillisecond);

void CartellaTabelleInMemoria(benchmark::State& stato) {
    bench::prepara_listato_tabelle(static_cast<int>(stato.range(0)));
    for (auto _ : stato) benchmark::DoNotOptimize(cartella_tabelle());
}
BENCHMARK(CartellaTabelleInMemoria)->Arg(18000)->Arg(46000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
