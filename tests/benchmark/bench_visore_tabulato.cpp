// Time of filling the result viewer with a long calculation listing: 46,000 lines of
// tables (a bold title, column and unit lines, rows of figures, a red line now and then),
// as the viewer's activation fills it when it opens and after each window opened from it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextEdit>
#include <cstdlib>
#include <string>

#include "base/formato_numeri.h"
#include "base/forms/toutput_rtf.h"
#include "base/tabulato.h"
#include "base/visore.h"

using namespace idraven;

namespace {

constexpr int righe_listato = 46000;

void riempi_listato() {
    num_righe_visore = 0;
    tabulato_secondario = 1;
    for (int i = 1; i <= righe_listato; ++i) {
        const int k = (i - 1) % 500;
        std::string r;
        if (k == 0)
            r = "--------------------------------------------------------------------------------";
        else if (k == 1)
            r = "%TABELLA " + std::to_string(i / 500 + 1) + " RISULTATI RAMI";
        else if (k == 2)
            r = "%ramo  tubazione            Q         v        dp         L        H";
        else if (k == 3)
            r = "%                        m3/h       m/s       kPa         m        m";
        else if (k % 97 == 0)
            r = "@velocità oltre il limite nel ramo " + std::to_string(k);
        else
            r = str_intero(k, 5) + "  Acciaio DN" + str_intero(k % 80 + 10, 3) + "        " +
                str_reale(k * 0.37, 10, 3) + str_reale(k * 0.011, 10, 3) + str_reale(k * 0.21, 10, 3) +
                str_reale(k * 1.5, 10, 2) + str_reale(40 - k * 0.01, 10, 2);
        righe_visore[i] = r;
        num_righe_visore = static_cast<std::uint16_t>(i);
    }
}

void BM_visore_tabulato_46000_righe(benchmark::State& stato) {
    riempi_listato();
    modo_visore = 0;
    Toutput_rtf finestra;
    for (auto _ : stato) {
        finestra.inizia(1280, 1024);
        benchmark::DoNotOptimize(finestra.RichEdit1->document()->blockCount());
    }
    stato.counters["righe"] = finestra.RichEdit1->document()->blockCount();
}
BENCHMARK(BM_visore_tabulato_46000_righe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
