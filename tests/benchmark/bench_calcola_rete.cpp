// Time of the whole road of a calculation on generated projects: the read of the .rete file,
// the network build, the geometry analysis and the whole calculation with its listing, as
// the direct run does it. The projects (calc/reti_generate.h) are written once:
//   - the sanitary building of 10, 33, 100 and 120 risers (311, 1025, 3104 and 3725 branches;
//     10 users a riser), each user a single appliance: its flats would load the inlet beyond
//     the series table from 13 risers on;
//   - the aqueduct of four districts of 25 loops, and the chains of 1, 2, 4, 8 and 15 districts
//     of 10 x 10 nodes (81 loops each) whose Hardy Cross iteration, and its first Newton step,
//     are also timed alone;
//   - the shipped supply-air network esempio_aeraulica (14 ducts, a bypass search), whose
//     calculation begins with the reset of what the last one wrote.
// The aqueducts leave their far users short (calc/reti_generate.h): their listings hold the
// red lines of users "servita in parte" or "non servita", and their benchmarks say so in their names. Any
// other benchmark whose listing holds a red line fails.
// The whole-road benchmarks report each stage's share of the whole calculation as counters
// (quota_lettura, quota_costruzione, quota_analisi, quota_calcolo: the rest of the road, the
// kind's sequence and the listing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "calc/misure_calcolo_cross.h"
#include "calc/portate_utenze.h"
#include "calc/reti_generate.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

namespace fs = std::filesystem;
using namespace idraven;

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
    test::disegna_edificio(montanti, true, test::carichi_edificio::un_apparecchio);
}

const fs::path& file_edificio(int montanti) {
    switch (montanti) {
        case 10:
            return progetto("edificio_10", edificio<10>);
        case 33:
            return progetto("edificio_33", edificio<33>);
        case 120:
            return progetto("edificio_120", edificio<120>);
        default:
            return progetto("edificio_100", edificio<100>);
    }
}

template <int distretti, int lato, bool lunghezze = true>
void acquedotto() {
    test::disegna_acquedotto(distretti, lato, lunghezze);
}

const fs::path& file_acquedotto() { return progetto("acquedotto_100_maglie", acquedotto<4, 6>); }

const fs::path& file_distretti(int distretti) {
    switch (distretti) {
        case 1:
            return progetto("distretti_1", acquedotto<1, 10>);
        case 2:
            return progetto("distretti_2", acquedotto<2, 10>);
        case 4:
            return progetto("distretti_4", acquedotto<4, 10>);
        case 8:
            return progetto("distretti_8", acquedotto<8, 10>);
        default:
            return progetto("distretti_15", acquedotto<15, 10, false>);
    }
}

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

// A calculation that does not converge is no time of this road: the benchmark fails. The
// whole road is judged by its listing (kinds without the iteration have no such line), where
// a red line fails it too, except with `servite_in_parte` the lines of users short and the
// verdict that counts them, and with `bloccato` those a blocked branch gives.
bool convergente(benchmark::State& stato, bool listato, bool servite_in_parte = false,
                 bool bloccato = false) {
    bool riuscito = calcolo_convergente == 1;
    std::string errore = "calcolo iterativo non convergente";
    if (listato) {
        riuscito = true;
        for (int i = 1; i <= num_righe_visore && riuscito; ++i) {
            const std::string r = righe_visore[i].str();
            if (!r.starts_with("@")) continue;
            if (r.find("non converg") != std::string::npos) {
                riuscito = false;
            } else if (bloccato && (r.find("ramo bloccato") != std::string::npos ||
                                    r.find("rami bloccati:") != std::string::npos)) {
                continue;
            } else if (!servite_in_parte || (r.find("servita in parte") == std::string::npos &&
                                              r.find("non servit") == std::string::npos &&
                                              r.find("non serve tutte le utenze") == std::string::npos &&
                                              r.find("verifiche non superate") == std::string::npos)) {
                riuscito = false;
                errore = "riga rossa nel tabulato: " + r;
            }
        }
    }
    if (!riuscito) stato.SkipWithError(errore.c_str());
    return riuscito;
}

void intera_strada(benchmark::State& stato, const fs::path& file, bool servite_in_parte = false,
                   bool bloccato = false) {
    avvia();
    test::ui_registrata ui;
    imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    for (auto _ : stato) {
        iterazioni_cross = 0;  // kinds without the iteration leave it so
        calcola_intera(file, ui);
        benchmark::DoNotOptimize(num_righe_visore);
    }
    // every run calculates the same: the listing of the last one is judged, out of the timing
    if (convergente(stato, true, servite_in_parte, bloccato)) {
        stato.counters["iterazioni"] = iterazioni_cross;
        conta_rete(stato);
        quote_stadi(stato, file, ui);
    }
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
void BM_calcola_rete_acquedotto_servite_in_parte(benchmark::State& s) {
    intera_strada(s, file_acquedotto(), true);
}
BENCHMARK(BM_lettura_acquedotto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_costruzione_acquedotto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_analisi_acquedotto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_calcola_rete_acquedotto_servite_in_parte)->Unit(benchmark::kMillisecond);

void BM_calcola_rete_aeraulica(benchmark::State& s) {
    intera_strada(s, test::cartella_eseguibile() / "esempi" / "esempio_aeraulica.rete");
}
BENCHMARK(BM_calcola_rete_aeraulica)->Unit(benchmark::kMillisecond);

// The growth of the whole road with the building: 10, 33, 100 and 120 risers (100 to 1200
// users).
void BM_calcola_rete_edificio_serie(benchmark::State& s) {
    intera_strada(s, file_edificio(static_cast<int>(s.range(0))));
}
BENCHMARK(BM_calcola_rete_edificio_serie)
    ->Arg(10)->Arg(33)->Arg(100)->Arg(120)->Unit(benchmark::kMillisecond);

// The geometry analysis alone over the chains of 1, 2, 4 and 8 meshed districts.
void BM_analisi_distretti(benchmark::State& s) { analisi(s, file_distretti(static_cast<int>(s.range(0)))); }
BENCHMARK(BM_analisi_distretti)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The chains of 1, 2, 4, 8 and 15 meshed districts: the whole road, and the Hardy Cross
// iteration alone, each run from the flows the users put on the branches before it (as the
// road starts it), restored out of the timing. Counters: the iterations of a run (those of
// the road beside them: the same), the time of one. A run that does not converge, or leaves a
// user drawing backwards, fails the benchmark.
void BM_calcola_rete_distretti_servite_in_parte(benchmark::State& s) {
    intera_strada(s, file_distretti(static_cast<int>(s.range(0))), true);
}
BENCHMARK(BM_calcola_rete_distretti_servite_in_parte)
    ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

// The chains of 1, 2, 4, 8 and 15 districts with one branch blocked, as a parametric-study case
// blocks it: the grid branch next to the first district's feed, which the paths to most of that
// district's users cross. Those users are reached only round it, and loops are left without
// their equation: the red lines that say so are the listing's, like those of the users short.
void BM_calcola_rete_distretti_ramo_bloccato(benchmark::State& s) {
    avvia();
    const fs::path& file = file_distretti(static_cast<int>(s.range(0)));
    leggi(file);
    costruisci_rete();
    std::int16_t bloccato = 0;
    for (std::int32_t b = 1; b <= num_rami && bloccato == 0; ++b) {
        const tnodo& a = nodi[rami[b].nodo_iniz];
        const tnodo& c = nodi[rami[b].nodo_fin];
        if (a.y == 600 && c.y == 600 && std::min(a.x, c.x) == 0 && std::max(a.x, c.x) == 600)
            bloccato = static_cast<std::int16_t>(b);
    }
    if (bloccato == 0) {
        s.SkipWithError("ramo da bloccare non trovato");
        return;
    }
    studio_corrente = tparametri{};
    studio_corrente.in_studio = 1;
    studio_corrente.ramo_bloccato = bloccato;
    intera_strada(s, file, true, true);
    studio_corrente = tparametri{};
    ramo_bloccato_studio = 0;
    s.counters["ramo_bloccato"] = bloccato;
}
BENCHMARK(BM_calcola_rete_distretti_ramo_bloccato)
    ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

// The starting flows of a district chain, as the road puts them before its iteration; the
// iterations of the road are left in iterazioni_cross. False, with the benchmark failed, when
// the road changed the users.
struct portate_iniziali {
    std::vector<double> rami, utenze;
    void rimetti() const {
        for (int b = 1; b <= num_rami; ++b) idraven::rami[b].portata = rami[static_cast<std::size_t>(b - 1)];
        for (int u = 1; u <= num_utenze; ++u)
            idraven::utenze[u].portata_utenza = utenze[static_cast<std::size_t>(u - 1)];
    }
};

bool prepara_distretti(benchmark::State& stato, test::ui_registrata& ui, portate_iniziali& iniziali) {
    avvia();
    imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    const fs::path& file = file_distretti(static_cast<int>(stato.range(0)));
    // the users' own flows, as the analysis gives them and before the iteration moves them
    leggi(file);
    costruisci_rete();
    analizza_geometria();
    std::vector<double> richieste;
    for (int u = 1; u <= num_utenze; ++u) richieste.push_back(utenze[u].portata_utenza);
    calcola_intera(file, ui);
    if (richieste.size() != static_cast<std::size_t>(num_utenze)) {
        stato.SkipWithError("utenze diverse dopo il calcolo");
        libera_orologio();
        return false;
    }
    for (int u = 1; u <= num_utenze; ++u)
        utenze[u].portata_utenza = richieste[static_cast<std::size_t>(u - 1)];
    assegna_portate_utenze();
    assegna_quote_utenze_percorsi();
    for (int b = 1; b <= num_rami; ++b) iniziali.rami.push_back(rami[b].portata);
    for (int u = 1; u <= num_utenze; ++u) iniziali.utenze.push_back(utenze[u].portata_utenza);
    return true;
}

void BM_cross_distretti_servite_in_parte(benchmark::State& stato) {
    avvia();
    test::ui_registrata ui;
    portate_iniziali iniziali;
    if (!prepara_distretti(stato, ui, iniziali)) return;
    const double iterazioni_strada = iterazioni_cross;
    modo_batch = 1;
    double iterazioni = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        iniziali.rimetti();
        stato.ResumeTiming();
        calcolo_cross(0, 0, 500);
        iterazioni += iterazioni_cross;
        benchmark::DoNotOptimize(rami[1].portata);
        if (!convergente(stato, false)) break;
    }
    modo_batch = 0;
    libera_orologio();
    // a user drawing backwards beyond round-off is the road's red line "portate delle
    // derivazioni negative"
    for (int u = 1; u <= num_utenze; ++u)
        if (utenze[u].portata_utenza < -portata_trascurabile()) {
            stato.SkipWithError("utenza con portata negativa");
            break;
        }
    conta_rete(stato);
    stato.counters["iterazioni"] = iterazioni / static_cast<double>(stato.iterations());
    stato.counters["iterazioni_strada"] = iterazioni_strada;
    stato.counters["s_per_iterazione"] =
        benchmark::Counter(iterazioni, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_cross_distretti_servite_in_parte)
    ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

// One Newton step from the starting flows: the run stopped at its first iteration (the
// residuals, the joint correction, then the closing evaluation of the paths that every run
// ends with), on the path factor kept from the road's run on the same layout. Counters: the
// sizes of the system (paths, their steps, the branches they walk, the non-zeros of the
// factorized matrix and of its factor) and the thread CPU ms of each stage of the step.
void BM_passo_newton_distretti(benchmark::State& stato) {
    avvia();
    test::ui_registrata ui;
    portate_iniziali iniziali;
    if (!prepara_distretti(stato, ui, iniziali)) return;
    modo_batch = 1;
    misure_calcolo_cross somma;
    const auto aggiungi = [&somma](const misure_calcolo_cross& m) {
        somma.bloccati += m.bloccati;
        somma.sistema += m.sistema;
        somma.valuta += m.valuta;
        somma.fattorizza += m.fattorizza;
        somma.risolvi += m.risolvi;
        somma.applica += m.applica;
        somma.finale += m.finale;
    };
    for (auto _ : stato) {
        stato.PauseTiming();
        iniziali.rimetti();
        stato.ResumeTiming();
        calcolo_cross(0, 0, 0);
        benchmark::DoNotOptimize(rami[1].portata);
        if (iterazioni_cross != 1) {
            stato.SkipWithError("piu' di un'iterazione");
            break;
        }
        aggiungi(misure_ultimo_calcolo_cross());
    }
    modo_batch = 0;
    libera_orologio();
    conta_rete(stato);
    const misure_calcolo_cross& m = misure_ultimo_calcolo_cross();
    stato.counters["passi"] = static_cast<double>(m.passi);
    stato.counters["rami_percorsi"] = static_cast<double>(m.rami);
    stato.counters["nnz_matrice"] = static_cast<double>(m.nnz_matrice);
    stato.counters["nnz_fattore"] = static_cast<double>(m.nnz_fattore);
    const double ms = 1000 / static_cast<double>(std::max<benchmark::IterationCount>(stato.iterations(), 1));
    stato.counters["ms_bloccati"] = somma.bloccati * ms;
    stato.counters["ms_sistema"] = somma.sistema * ms;
    stato.counters["ms_valuta"] = somma.valuta * ms;
    stato.counters["ms_fattorizza"] = somma.fattorizza * ms;
    stato.counters["ms_risolvi"] = somma.risolvi * ms;
    stato.counters["ms_applica"] = somma.applica * ms;
    stato.counters["ms_finale"] = somma.finale * ms;
}
BENCHMARK(BM_passo_newton_distretti)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
