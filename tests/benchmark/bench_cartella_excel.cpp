// The workbook of a full listing: 17,999 lines holding 30 tables of 8 columns, each table
// on its sheet, written as an .xlsx file; and the cutting into cells alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/formato_numeri.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "results/cartella_tabulato.h"

using namespace idraven;

namespace {

constexpr int righe_listato = 17999;

// 30 tables of (17999 - 30) / 30 lines each after a line of their own: title, columns,
// units, then rows of a name and seven numbers at starts 1, 7, 27, 37, 47, 57, 67, 77.
void prepara_listato() {
    num_righe_visore = 0;
    num_tabelle = 0;
    constexpr int tabelle = 30;
    const int per_tabella = (righe_listato - tabelle) / tabelle;
    const int inizi[] = {1, 7, 27, 37, 47, 57, 67, 77, 81};
    for (int t = 1; t <= tabelle; ++t) {
        righe_visore[++num_righe_visore] = "-----------";
        ttabella_tabulato& e = indice_tabelle[++num_tabelle];
        e = ttabella_tabulato{};
        e.titolo = "report" + std::to_string(t % 7);  // repeated keys
        // the line numbers that registering the table sets
        e.riga_intestazione = static_cast<std::uint16_t>(num_righe_visore + 1);
        e.riga_colonne = static_cast<std::uint16_t>(num_righe_visore + 2);
        e.riga_unita = static_cast<std::uint16_t>(num_righe_visore + 3);
        e.prima_riga = static_cast<std::uint16_t>(num_righe_visore + 4);
        for (int k = 0; k < 9; ++k) e.colonne[k + 1] = inizi[k];
        righe_visore[++num_righe_visore] = "%Tabella " + std::to_string(t);
        righe_visore[++num_righe_visore] =
            "%Ramo  Tubo                Q         v         dp        L         H      ";
        righe_visore[++num_righe_visore] =
            "%n     -                   m3/h      m/s       Pa        m         m      ";
        for (int r = 4; r <= per_tabella; ++r) {
            std::string riga =
                str_intero(r, 5) + " " + utf8_riempi_destra("Acciaio DN " + std::to_string(r % 80), 20);
            for (int k = 0; k < 6; ++k) riga += str_reale(r * 0.37 + k * 1.1, 10, 3);
            riga += str_reale(-r * 0.01, 4, 1);
            righe_visore[++num_righe_visore] = riga;
        }
        e.ultima_riga = num_righe_visore;
    }
    while (num_righe_visore < righe_listato) righe_visore[++num_righe_visore] = "";
}

void CartellaTabelleScritta(benchmark::State& stato) {
    prepara_listato();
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
BENCHMARK(CartellaTabelleScritta)->Unit(benchmark::kMillisecond);

void CartellaTabelleInMemoria(benchmark::State& stato) {
    prepara_listato();
    for (auto _ : stato) benchmark::DoNotOptimize(cartella_tabelle());
}
BENCHMARK(CartellaTabelleInMemoria)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
