// Time of the whole road of a calculation on generated projects: the read of the .rete file,
// the network build, the geometry analysis and the whole calculation with its listing, as
// the direct run does it. The projects are drawn as the shipped examples draw them (a length
// text beside each branch, the user texts at their terminal nodes, the inlet head at the
// inlet node), with the general data of the example of their kind, and written once.
//   - a sanitary building: basement mains, a riser of 10 floors at each main node and at
//     each floor a flat branch of two branches to a user; 100 risers give 1000 users and
//     3104 branches, 10 and 33 risers the smaller sizes of the series (311 and 1026);
//   - an aqueduct of four districts of 25 loops fed by a tank main, a service branch to a
//     block of families at every grid node.
// The whole-road benchmarks report each stage's share of the whole calculation as counters
// (quota_lettura, quota_costruzione, quota_analisi, quota_calcolo: the rest of the road, the
// kind's sequence and the listing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/calcola_rete.h"
#include "calc/sottoreti.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

namespace fs = std::filesystem;
using namespace idraven;
using idraven::test::linea;

namespace {

using orologio = std::chrono::steady_clock;

// The program's folders once, from the data the build copied beside the executable.
void avvia() {
    static const bool avviato = [] {
        avvio_programma(1024, 768, test::cartella_eseguibile());
        return true;
    }();
    (void)avviato;
}

void testo_in(double x, double y, const std::string& t) {
    const int i = ++num_testi;
    testi_x[i] = x;
    testi_y[i] = y;
    testi[i] = t;
}

// The general data and kind of a shipped example, with an empty drawing.
void dati_di(const char* esempio) {
    nuovo_progetto();
    azzera_disegno();
    leggi_file_rete(test::cartella_eseguibile() / "esempi" / esempio);
    azzera_disegno();
}

// The building with `montanti` risers, in blocks of at most 25 along their own basement
// main, the mains hung on a trunk from the inlet (a riser or main of more than 100 branches
// would end the calculation). Drawing y grows downward, as in the examples; the lengths in
// metres: inlet 10, trunk 12, main 6, a floor 3, the flat branches 4 and 2.
void disegna_edificio(int montanti) {
    dati_di("esempio_idro.rete");
    dati_generali.intestazione1 = "EDIFICIO GENERATO";
    dati_generali.intestazione2 = std::to_string(montanti * 10) + " UTENZE";
    linea(-300, 3000, 0, 3000);
    testo_in(-160, 2986, "10");
    testo_in(-330, 2982, "H=60");
    const int unita[] = {12, 10, 16, 12};
    for (int blocco = 0; blocco * 25 < montanti; ++blocco) {
        const double y0 = 3000.0 + 4000.0 * blocco;
        if (blocco > 0) {
            linea(0, y0 - 4000, 0, y0);
            testo_in(12, y0 - 2000, "12");
        }
        for (int m = 0; m < std::min(25, montanti - 25 * blocco); ++m) {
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

// The aqueduct: a tank main of three branches feeding four districts, each a grid of 6 x 6
// nodes (25 loops) 100 m apart, a 20 m service branch from each grid node to a block of 4
// to 11 families, the ground of a district 70, 72, 74 or 76 m; the tank at 120 m. Each
// district is a group of touching loops of 36 nodes, within the 100 that a group holds. The
// outlets are free (no valve): those next to the feeds draw more than their nominal flow and
// a few far ones end at their own level, so the listing has its "portate delle derivazioni
// negative" red line; the benchmark keeps that, as a real project of this shape would.
void disegna_acquedotto() {
    dati_di("esempio_acquedotti_senza.rete");
    dati_generali.intestazione1 = "ACQUEDOTTO GENERATO";
    dati_generali.intestazione2 = "100 MAGLIE";
    linea(-600, 0, 0, 0);
    testo_in(-310, -14, "200");
    testo_in(-630, -18, "H=120");
    constexpr int n = 6;
    for (int d = 0; d < 4; ++d) {
        const double x0 = 4200.0 * d;
        if (d > 0) {
            linea(x0 - 4200, 0, x0, 0);
            testo_in(x0 - 2110, -14, "300");
        }
        linea(x0, 0, x0, 600);
        testo_in(x0 + 12, 300, "100");
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                const double x = x0 + 600.0 * c;
                const double y = 600.0 + 600.0 * r;
                if (c + 1 < n) {
                    linea(x, y, x + 600, y);
                    testo_in(x + 290, y - 14, "100");
                }
                if (r + 1 < n) {
                    linea(x, y, x, y + 600);
                    testo_in(x + 12, y + 300, "100");
                }
                linea(x, y, x + 100, y + 100);
                testo_in(x + 62, y + 50, "20");
                testo_in(x + 116, y + 116,
                         "FAM=" + std::to_string(4 + (r * n + c + d) % 8) + "," + std::to_string(70 + 2 * d));
            }
    }
}

// Every generated project written once with the project writer.
const fs::path& progetto(const std::string& nome, void (*disegna)()) {
    static test::cartella_temporanea cartella;
    static std::map<std::string, fs::path> scritti;
    auto [i, nuovo] = scritti.try_emplace(nome, cartella / (nome + ".rete"));
    if (nuovo) {
        avvia();
        disegna();
        scrivi_file_rete(i->second);
        nuovo_progetto();
        azzera_disegno();
    }
    return i->second;
}

template <int montanti>
void edificio() {
    disegna_edificio(montanti);
}

const fs::path& file_edificio(int montanti) {
    switch (montanti) {
        case 10:
            return progetto("edificio_10", edificio<10>);
        case 33:
            return progetto("edificio_33", edificio<33>);
        default:
            return progetto("edificio_100", edificio<100>);
    }
}

const fs::path& file_acquedotto() { return progetto("acquedotto_100_maglie", disegna_acquedotto); }

void leggi(const fs::path& file) {
    nuovo_progetto();
    azzera_disegno();
    leggi_file_rete(file);
}

// A calculation as the direct run does it, with a silent user interface and the listing
// written to the viewer's lines.
void calcola_intera(const fs::path& file, test::ui_registrata& ui) {
    ui->svuota();
    modo_batch = 0;
    calcola_rete(file.string(), 1);
}

double secondi(orologio::duration d) { return std::chrono::duration<double>(d).count(); }

// The shares of the stages: each stage alone and the whole road, the best of three.
void quote_stadi(benchmark::State& stato, const fs::path& file, test::ui_registrata& ui) {
    double lettura = 1e9, costruzione = 1e9, analisi = 1e9, intera = 1e9;
    for (int k = 0; k < 3; ++k) {
        auto t0 = orologio::now();
        leggi(file);
        auto t1 = orologio::now();
        costruisci_rete();
        auto t2 = orologio::now();
        analizza_geometria();
        auto t3 = orologio::now();
        calcola_intera(file, ui);
        auto t4 = orologio::now();
        lettura = std::min(lettura, secondi(t1 - t0));
        costruzione = std::min(costruzione, secondi(t2 - t1));
        analisi = std::min(analisi, secondi(t3 - t2));
        intera = std::min(intera, secondi(t4 - t3));
    }
    stato.counters["quota_lettura"] = lettura / intera;
    stato.counters["quota_costruzione"] = costruzione / intera;
    stato.counters["quota_analisi"] = analisi / intera;
    stato.counters["quota_calcolo"] = std::max(0.0, 1 - (lettura + costruzione + analisi) / intera);
    stato.counters["righe_tabulato"] = num_righe_visore;
    int rosse = 0;
    for (int i = 1; i <= num_righe_visore; ++i) rosse += righe_visore[i].str().starts_with("@");
    stato.counters["righe_rosse"] = rosse;
}

void conta_rete(benchmark::State& stato) {
    stato.counters["rami"] = num_rami;
    stato.counters["utenze"] = num_utenze;
    stato.counters["maglie"] = num_maglie;
    stato.counters["percorsi"] = num_percorsi;
}

// --- the stages one by one -------------------------------------------------------------

void lettura(benchmark::State& stato, const fs::path& file) {
    avvia();
    for (auto _ : stato) {
        leggi(file);
        benchmark::DoNotOptimize(num_linee);
    }
    stato.counters["linee"] = num_linee;
    stato.counters["testi"] = num_testi;
}

void costruzione(benchmark::State& stato, const fs::path& file) {
    avvia();
    leggi(file);
    for (auto _ : stato) {
        costruisci_rete();
        benchmark::DoNotOptimize(num_rami);
    }
    stato.counters["rami"] = num_rami;
    stato.counters["nodi"] = num_nodi;
}

void analisi(benchmark::State& stato, const fs::path& file) {
    avvia();
    leggi(file);
    costruisci_rete();
    for (auto _ : stato) {
        analizza_geometria();
        benchmark::DoNotOptimize(num_maglie);
    }
    conta_rete(stato);
}

void intera_strada(benchmark::State& stato, const fs::path& file) {
    avvia();
    test::ui_registrata ui;
    imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    for (auto _ : stato) {
        calcola_intera(file, ui);
        benchmark::DoNotOptimize(num_righe_visore);
    }
    conta_rete(stato);
    quote_stadi(stato, file, ui);
    libera_orologio();
}

void BM_lettura_edificio(benchmark::State& s) { lettura(s, file_edificio(100)); }
void BM_costruzione_edificio(benchmark::State& s) { costruzione(s, file_edificio(100)); }
void BM_analisi_edificio(benchmark::State& s) { analisi(s, file_edificio(100)); }
void BM_calcola_rete_edificio(benchmark::State& s) { intera_strada(s, file_edificio(100)); }
BENCHMARK(BM_lettura_edificio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_costruzione_edificio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_analisi_edificio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_calcola_rete_edificio)->Unit(benchmark::kMillisecond);

void BM_lettura_acquedotto(benchmark::State& s) { lettura(s, file_acquedotto()); }
void BM_costruzione_acquedotto(benchmark::State& s) { costruzione(s, file_acquedotto()); }
void BM_analisi_acquedotto(benchmark::State& s) { analisi(s, file_acquedotto()); }
void BM_calcola_rete_acquedotto(benchmark::State& s) { intera_strada(s, file_acquedotto()); }
BENCHMARK(BM_lettura_acquedotto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_costruzione_acquedotto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_analisi_acquedotto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_calcola_rete_acquedotto)->Unit(benchmark::kMillisecond);

// The growth of the whole road with the building: 10, 33 and 100 risers (311, 1026 and 3104
// branches).
void BM_calcola_rete_edificio_serie(benchmark::State& s) {
    intera_strada(s, file_edificio(static_cast<int>(s.range(0))));
}
BENCHMARK(BM_calcola_rete_edificio_serie)->Arg(10)->Arg(33)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
