// Time of the calculation of generated two-pipe radiator networks (the general data and pipe
// archive of esempio_radiatori) growing with the number of blocks: a boiler feed with its pump,
// a trunk along the ground floor and at each trunk node a riser of 8 floors, at each floor a row
// of three radiators (two on stubs, one at the row's end), each row a derivation. 1, 2, 4, 8 and
// 16 blocks: 24 to 384 radiators.
//   - the whole road (the calculation with its listing), without and with one blocked branch:
//     the first row of the first riser, which cuts its three radiators off;
//   - the cut-off queries alone on the network the road left: every derivation and every user
//     asked whether a blocked branch cuts it off, as the heating flows and the report ask it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "components/dimensionamento_rami.h"
#include "components/insiemi_rete.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

namespace fs = std::filesystem;
using namespace idraven;

namespace {

constexpr int piani = 8;

using test::linea;

void testo_in(double x, double y, const std::string& t) {
    const int i = ++num_testi;
    testi_x[i] = x;
    testi_y[i] = y;
    testi[i] = t;
}

// The radiator network of `blocchi` risers 1000 apart along the trunk (drawing y grows
// downward); lengths in metres: feed 3, trunk 5, a floor 3, a row 4 between radiators, the
// stubs 2.
void disegna_riscaldamento(int blocchi) {
    test::progetto_pulito_da_capo();
    leggi_file_rete(test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete");
    azzera_disegno();
    dati_generali.intestazione1 = "RISCALDAMENTO GENERATO";
    dati_generali.intestazione2 = std::to_string(blocchi * piani * 3) + " RADIATORI";
    const double y0 = 5000;
    linea(-200, y0, 0, y0);
    testo_in(-110, y0 - 14, "3");
    // a circulator of the archive whose curve holds the network's design flow (1.2 m3/h a block)
    const int pompa = blocchi <= 1 ? 1 : blocchi <= 2 ? 9 : blocchi <= 4 ? 21 : blocchi <= 8 ? 24 : 30;
    testo_in(-110, y0 + 16, "P=" + std::to_string(pompa));
    for (int b = 0; b < blocchi; ++b) {
        const double x0 = 1000.0 * b;
        if (b > 0) {
            linea(x0 - 1000, y0, x0, y0);
            testo_in(x0 - 510, y0 - 14, "5");
        }
        for (int p = 1; p <= piani; ++p) {
            const double y = y0 - 300.0 * p;
            linea(x0, y + 300, x0, y);
            testo_in(x0 + 12, y + 150, "3");
            for (int k = 0; k < 3; ++k) {
                const double x = x0 + 200.0 * k;
                linea(x, y, x + 200, y);
                testo_in(x + 90, y - 14, "4");
                if (k == 0) continue;
                linea(x, y, x, y + 120);
                testo_in(x + 12, y + 60, "2");
                testo_in(x + 16, y + 136, "FT=" + std::to_string(300 + 100 * ((b + p + k) % 6)) + ",40");
            }
            testo_in(x0 + 616, y + 16, "FT=" + std::to_string(400 + 100 * ((b + p) % 5)) + ",40");
        }
    }
}

void avvia() {
    static const bool avviato = [] {
        avvio_programma(1024, 768, test::cartella_eseguibile());
        return true;
    }();
    (void)avviato;
}

const fs::path& file_riscaldamento(int blocchi) {
    static test::cartella_temporanea cartella;
    static std::map<int, fs::path> scritti;
    auto [i, nuovo] =
        scritti.try_emplace(blocchi, cartella / ("riscaldamento_" + std::to_string(blocchi) + ".rete"));
    if (nuovo) {
        avvia();
        disegna_riscaldamento(blocchi);
        scrivi_file_rete(i->second);
        nuovo_progetto();
        azzera_disegno();
    }
    return i->second;
}

// The branch of the first row of the first riser (from the riser's first floor node).
std::int16_t ramo_prima_fila(const fs::path& file) {
    nuovo_progetto();
    azzera_disegno();
    leggi_file_rete(file);
    costruisci_rete();
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const tnodo& a = nodi[rami[b].nodo_iniz];
        const tnodo& c = nodi[rami[b].nodo_fin];
        if (a.y == 4700 && c.y == 4700 && std::min(a.x, c.x) == 0 && std::max(a.x, c.x) == 200)
            return static_cast<std::int16_t>(b);
    }
    return 0;
}

void calcola(const fs::path& file, test::ui_registrata& ui) {
    ui->svuota();
    modo_batch = 0;
    calcola_rete(file.string(), 1);
}

// A red line fails the benchmark, except with a blocked branch those naming the users it cuts
// off and the verdict that counts them.
bool senza_righe_rosse(benchmark::State& stato, bool bloccato) {
    for (int i = 1; i <= num_righe_visore; ++i) {
        const std::string r = righe_visore[i].str();
        if (!r.starts_with("@")) continue;
        if (bloccato && (r.find("ramo bloccato") != std::string::npos ||
                         r.find("verifiche non superate") != std::string::npos ||
                         r.find("rami bloccati:") != std::string::npos))
            continue;
        stato.SkipWithError(("riga rossa nel tabulato: " + r).c_str());
        return false;
    }
    return true;
}

// The run with the branch blocked as a parametric-study case blocks it (0: none).
struct caso_bloccato {
    explicit caso_bloccato(std::int16_t ramo) {
        studio_corrente = tparametri{};
        studio_corrente.in_studio = ramo != 0 ? 1 : 0;
        studio_corrente.ramo_bloccato = ramo;
    }
    ~caso_bloccato() {
        studio_corrente = tparametri{};
        ramo_bloccato_studio = 0;
    }
};

void conta(benchmark::State& stato, std::int16_t ramo) {
    stato.counters["rami"] = num_rami;
    stato.counters["utenze"] = num_utenze;
    stato.counters["derivazioni"] = num_derivazioni;
    stato.counters["percorsi"] = num_percorsi;
    stato.counters["ramo_bloccato"] = ramo;
    std::int32_t tagliate = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) tagliate += ramo_taglio_utenza(u) != 0;
    stato.counters["tagliate"] = tagliate;
}

// The network of stato.range(0) blocks calculated as the case asks (with the first row's branch
// blocked or not), the clock fixed; then `misura` times what it measures.
template <class F>
void nel_caso(benchmark::State& stato, bool bloccato, F misura) {
    avvia();
    const fs::path& file = file_riscaldamento(static_cast<int>(stato.range(0)));
    const std::int16_t ramo = bloccato ? ramo_prima_fila(file) : 0;
    if (bloccato && ramo == 0) {
        stato.SkipWithError("ramo da bloccare non trovato");
        return;
    }
    test::ui_registrata ui;
    imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    {
        caso_bloccato caso(ramo);
        misura(file, ui);
        if (senza_righe_rosse(stato, bloccato)) conta(stato, ramo);
    }
    libera_orologio();
}

void intera(benchmark::State& stato, bool bloccato) {
    nel_caso(stato, bloccato, [&](const fs::path& file, test::ui_registrata& ui) {
        for (auto _ : stato) {
            calcola(file, ui);
            benchmark::DoNotOptimize(num_righe_visore);
        }
    });
}

void taglio(benchmark::State& stato, bool bloccato) {
    nel_caso(stato, bloccato, [&](const fs::path& file, test::ui_registrata& ui) {
        calcola(file, ui);
        for (auto _ : stato) {
            std::int32_t n = 0;
            for (int i = 1; i <= num_derivazioni; ++i) n += ramo_taglio_derivazione(i) != 0;
            for (std::int32_t u = 1; u <= num_utenze; ++u) n += ramo_taglio_utenza(u) != 0;
            benchmark::DoNotOptimize(n);
        }
    });
}

void BM_calcola_rete_riscaldamento(benchmark::State& s) { intera(s, false); }
void BM_calcola_rete_riscaldamento_ramo_bloccato(benchmark::State& s) { intera(s, true); }
void BM_taglio_riscaldamento(benchmark::State& s) { taglio(s, false); }
void BM_taglio_riscaldamento_ramo_bloccato(benchmark::State& s) { taglio(s, true); }
BENCHMARK(BM_calcola_rete_riscaldamento)->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_calcola_rete_riscaldamento_ramo_bloccato)
    ->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_taglio_riscaldamento)->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_taglio_riscaldamento_ramo_bloccato)
    ->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
