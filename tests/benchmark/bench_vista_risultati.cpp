// Time of a redraw of the result view on a calculated sanitary building of 3104 branches
// (100 risers of 10 floors, each floor a flat branch of two branches to a user), in the flow
// view (2) and the velocity view (30, with its legend). The device only counts the calls, so
// the figure is the view's own work: labels, colours, node numbers, texts, symbols.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "cad/vista_comandi.h"
#include "cad/vista_risultati.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/primitive_disegno.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

class dispositivo_contatore : public dispositivo_nullo {
public:
    long long chiamate = 0;
    int larghezza() const override { return 1280; }
    int altezza() const override { return 1024; }
    void linea_a(int, int) override { ++chiamate; }
    void scrivi_testo(int, int, const std::string&) override { ++chiamate; }
    void immagine(int, int, const std::string&, origine_immagine, double, double) override { ++chiamate; }
    int larghezza_testo(const std::string& t) const override { return 8 * static_cast<int>(t.size()); }
    int altezza_testo(const std::string&) const override { return 16; }
};

void testo_in(double x, double y, const std::string& t) {
    const int i = ++num_testi;
    testi_x[i] = x;
    testi_y[i] = y;
    testi[i] = t;
}

// The building of the calculation benchmark: 100 risers along basement mains.
void disegna_edificio() {
    nuovo_progetto();
    azzera_disegno();
    leggi_file_rete(test::cartella_eseguibile() / "esempi" / "esempio_idro.rete");
    azzera_disegno();
    linea(-300, 3000, 0, 3000);
    testo_in(-160, 2986, "10");
    testo_in(-330, 2982, "H=60");
    const int unita[] = {12, 10, 16, 12};
    for (int blocco = 0; blocco < 4; ++blocco) {
        const double y0 = 3000.0 + 4000.0 * blocco;
        if (blocco > 0) {
            linea(0, y0 - 4000, 0, y0);
            testo_in(12, y0 - 2000, "12");
        }
        for (int m = 0; m < 25; ++m) {
            const double x = 600.0 * m;
            linea(x, y0, x + 600, y0);
            testo_in(x + 290, y0 - 14, "6");
            for (int p = 0; p < 10; ++p) {
                const double xr = x + 600;
                const double y = y0 - 300.0 * p;
                linea(xr, y, xr, y - 300);
                testo_in(xr + 12, y - 150, "3");
                linea(xr, y - 300, xr + 200, y - 300);
                testo_in(xr + 90, y - 314, "4");
                linea(xr + 200, y - 300, xr + 400, y - 300);
                testo_in(xr + 290, y - 314, "2");
                testo_in(xr + 416, y - 284, "UC=" + std::to_string(unita[(m + p) % 4]));
            }
        }
    }
}

// Calculated once for every benchmark of the run.
void prepara() {
    static const bool pronto = [] {
        avvio_programma(1280, 1024, test::cartella_eseguibile());
        static test::cartella_temporanea cartella;
        static test::ui_registrata ui;
        disegna_edificio();
        const auto file = cartella / "edificio.rete";
        scrivi_file_rete(file);
        modo_batch = 0;
        calcola_rete(file.string(), 1);
        return true;
    }();
    (void)pronto;
}

void ridisegno(benchmark::State& stato, int vista) {
    prepara();
    dispositivo_contatore tela;
    imposta_tela_dispositivo(2, &tela);
    vista_iniziale = vista;
    vai_attivazione(1280, 1024, true);
    for (auto _ : stato) {
        disegna_vista(2);
        benchmark::ClobberMemory();
    }
    imposta_tela_dispositivo(2, nullptr);
    stato.counters["rami"] = num_rami;
    stato.counters["chiamate"] =
        static_cast<double>(tela.chiamate) / std::max<double>(1, stato.iterations() + 1);
}

void BM_vista_portate(benchmark::State& stato) { ridisegno(stato, 2); }
void BM_vista_velocita(benchmark::State& stato) { ridisegno(stato, 30); }

BENCHMARK(BM_vista_portate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_vista_velocita)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
