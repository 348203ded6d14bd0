// Time of writing the calculation listing as a web page: a full listing of 18,000 and 46,000
// lines holding 30 tables, each table a web table, the lines between them as text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/grafaria.h"
#include "base/tabulato.h"
#include "listato_tabelle.h"
#include "results/pagina_html.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

void BM_PaginaHtmlTabulatoPieno(benchmark::State& stato) {
    bench::prepara_listato_tabelle(static_cast<int>(stato.range(0)));
    numero_immagini_progetto = 0;
    test::cartella_temporanea c;
    const std::filesystem::path file = c / "grande.htm";
    test::ui_registrata ui;
    for (auto _ : stato) {
        scrivi_pagina_html(file);
        ui->svuota();
    }
    stato.counters["righe"] = num_righe_visore;
    stato.counters["byte"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_PaginaHtmlTabulatoPieno)->Arg(18000)->Arg(46000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
