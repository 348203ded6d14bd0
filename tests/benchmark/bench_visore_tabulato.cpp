// Time of filling the result viewer with a long calculation listing: 18,000 and 46,000 lines
// of tables (a bold title, column and unit lines, rows of figures, a red line now and then),
// as the viewer's activation fills it when it opens and after each window opened from it;
// and the fill with the layout the shown window needs for its scroll range and its first
// painted screen.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <cstdlib>
#include <string>

#include "base/formato_numeri.h"
#include "base/forms/toutput_rtf.h"
#include "base/tabulato.h"
#include "base/visore.h"

using namespace idraven;

namespace {

void riempi_listato(int righe_listato) {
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

void BM_visore_tabulato(benchmark::State& stato) {
    riempi_listato(static_cast<int>(stato.range(0)));
    modo_visore = 0;
    Toutput_rtf finestra;
    for (auto _ : stato) {
        finestra.inizia(1280, 1024);
        benchmark::DoNotOptimize(finestra.RichEdit1->document()->blockCount());
    }
    stato.counters["righe"] = finestra.RichEdit1->document()->blockCount();
}
BENCHMARK(BM_visore_tabulato)->Arg(18000)->Arg(46000)->Unit(benchmark::kMillisecond);

void BM_visore_tabulato_impaginato(benchmark::State& stato) {
    riempi_listato(static_cast<int>(stato.range(0)));
    modo_visore = 0;
    Toutput_rtf finestra;
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    finestra.show();
    QApplication::processEvents();
    for (auto _ : stato) {
        finestra.inizia(1280, 1024);
        QTextDocument* documento = finestra.RichEdit1->document();
        // the layout the scroll range needs, then the first screen painted
        benchmark::DoNotOptimize(documento->documentLayout()->blockBoundingRect(documento->lastBlock()));
        finestra.RichEdit1->viewport()->repaint();
        QApplication::processEvents();
    }
    stato.counters["righe"] = finestra.RichEdit1->document()->blockCount();
}
BENCHMARK(BM_visore_tabulato_impaginato)->Arg(18000)->Arg(46000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
