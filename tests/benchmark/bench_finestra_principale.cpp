// Time from the start of the program to the first paint of its main window, in a fresh
// process each time: this executable starts itself again with "--figlio <folder>", which
// runs the program's start-up on that folder and ends as soon as the main window has been
// painted once, writing the CPU time it used (every thread) and the moment it ended.
// The wall time runs from the start of the child to that moment. It runs on the platform
// of the environment (DISPLAY for X11, or QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/qt/avvio_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/forms/avvio_finestre.h"
#include "shell/forms/collegamenti_forms.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace idraven;

namespace {

std::string eseguibile;

std::int64_t adesso_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const test::cartella_temporanea& copia_dati() {
    return test::copia_cartelle_dati(test::cartella_eseguibile());
}

// The child: the program's start-up; at the first paint of the main window (or of one of
// its controls) a queued call, which runs once that paint is on screen, writes
// "<CPU ms> <end ns>" and ends the process.
class prima_pittura : public QObject {
protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !vista_) {
            auto* w = qobject_cast<QWidget*>(oggetto);
            if (w && qobject_cast<Tprincip*>(w->window())) {
                vista_ = true;
                QTimer::singleShot(0, [] {
                    rusage uso{};
                    getrusage(RUSAGE_SELF, &uso);
                    const double cpu_ms = (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1e3 +
                                          (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e3;
                    std::printf("%.3f %lld\n", cpu_ms, static_cast<long long>(adesso_ns()));
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    bool vista_ = false;
};

int figlio(int argc, char** argv, const fs::path& cartella) {
    applicazione app(argc, argv);
    interfaccia_qt interfaccia;
    installa_interfaccia(&interfaccia);
    registra_forms();
    registra_forms_strumenti();
    prima_pittura filtro;
    app.installEventFilter(&filtro);
    finestre_programma finestre;
    if (!avvia_finestre_programma(app, cartella, finestre)) return 1;
    app.exec();
    return 1;  // ended without a paint
}

void BM_finestra_principale_prima_pittura(benchmark::State& stato) {
    if (!display_grafico_disponibile(0, nullptr)) {
        stato.SkipWithError("nessun display: DISPLAY o QT_QPA_PLATFORM");
        return;
    }
    const std::string cartella = copia_dati().percorso().string();
    double cpu_totale = 0;
    for (auto _ : stato) {
        int tubo[2];
        if (pipe(tubo) != 0) {
            stato.SkipWithError("pipe non riuscita");
            return;
        }
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&azioni, tubo[0]);
        char opzione[] = "--figlio";
        std::string c = cartella;
        char* argomenti[] = {eseguibile.data(), opzione, c.data(), nullptr};
        pid_t pid = 0;
        const std::int64_t inizio = adesso_ns();
        const int avvio = posix_spawn(&pid, eseguibile.c_str(), &azioni, nullptr, argomenti, environ);
        posix_spawn_file_actions_destroy(&azioni);
        close(tubo[1]);
        if (avvio != 0) {
            close(tubo[0]);
            stato.SkipWithError("avvio del processo figlio non riuscito");
            return;
        }
        std::string uscita;
        char buffer[256];
        for (ssize_t n; (n = read(tubo[0], buffer, sizeof buffer)) > 0;) uscita.append(buffer, n);
        close(tubo[0]);
        int esito = 0;
        waitpid(pid, &esito, 0);
        double cpu_ms = 0;
        long long fine = 0;
        if (!WIFEXITED(esito) || WEXITSTATUS(esito) != 0 ||
            std::sscanf(uscita.c_str(), "%lf %lld", &cpu_ms, &fine) != 2) {
            stato.SkipWithError("il processo figlio non ha mostrato la finestra principale");
            return;
        }
        stato.SetIterationTime(static_cast<double>(fine - inizio) / 1e9);
        cpu_totale += cpu_ms;
    }
    stato.counters["cpu_ms"] = benchmark::Counter(cpu_totale, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_finestra_principale_prima_pittura)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--figlio") == 0) {
        int argc_qt = 1;
        return figlio(argc_qt, argv, argv[2]);
    }
    eseguibile = fs::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
