// Time of one redraw of the drawing editor on a 1920 x 1080 picture through the Qt device:
// a drawing of 5000 lines (each with its flow arrow and its number) and 5000 texts, on the
// layer of all texts, as the editor redraws it after every change.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/tipi_rete.h"
#include "cad/supercad.h"
#include "input/disegno.h"
#include "input/primitive_disegno.h"
#include "platform/qt/dispositivo_qt.h"

using namespace idraven;

namespace {

void disegno_pieno() {
    azzera_disegno();
    // a grid of 50 x 100 short branches over the drawing area, a text beside each
    for (int i = 0; i < max_linee; ++i) {
        const double x = 20 + (i % 50) * 34.0, y = 20 + (i / 50) * 10.0;
        const int n = ++num_linee;
        linee_x1[n] = x;
        linee_y1[n] = y;
        linee_x2[n] = x + 30;
        linee_y2[n] = y + (i % 3 == 0 ? 8 : 0);
        linee_tipo_cad[n] = 1;
        const int t = ++num_testi;
        testi_x[t] = x + 5;
        testi_y[t] = y + 2;
        testi[t] = i % 4 == 0 ? "T=12" : i % 4 == 1 ? "12.5" : i % 4 == 2 ? "DIS=9,2" : "%TRATTO";
        testi_piano[t] = static_cast<std::uint8_t>(1 + i % 7);
    }
}

void BM_ridisegno_editor_1920x1080(benchmark::State& stato) {
    alloca_modello();
    nuovo_progetto();
    imposta_tipo_rete(3);
    QImage tela(1920, 1080, QImage::Format_RGB32);
    {
        dispositivo_immagine_qt d(tela);
        imposta_tela_dispositivo(1, &d);
        iniziadisegno2(1920, 1080);
        imposta_tela_dispositivo(1, nullptr);
    }
    disegno_pieno();
    piano_corrente = 6;
    for (auto _ : stato) {
        dispositivo_immagine_qt d(tela);
        imposta_tela_dispositivo(1, &d);
        disegna_cad(1);
        imposta_tela_dispositivo(1, nullptr);
        benchmark::ClobberMemory();
    }
    stato.counters["linee"] = num_linee;
    stato.counters["testi"] = num_testi;
}
BENCHMARK(BM_ridisegno_editor_1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
