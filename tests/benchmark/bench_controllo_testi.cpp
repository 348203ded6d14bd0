// Time of the check of the drawing's texts (controlla_valori_comandi) on the shipped irrigation
// example whose branch 1 has lost its length "10": beside that branch stand 1,000 or 4,000 more
// texts of one kind, each a text beside a branch that is no length:
//   - nota: an inch note in one piece ("3/4\"");
//   - nota_con_spazi: a note with a blank ("2 rubinetti"), refused with its line as the only
//     text of a branch without a length;
//   - malformato: a length mistyped ("4O"), refused with its line.
// Whether the branch has its length from another text is what each of them may ask.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "input/controlli_input.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

// The example with its branch 1 length replaced by `testo` and `quanti` more copies beside it.
std::string progetto(const std::string& testo, int quanti) {
    std::string s = test::leggi_esempio("irrigazione.rete");
    s = test::sostituisci(s, "testi=25\n", "testi=" + std::to_string(25 + quanti) + "\n");
    std::string altri = "testo=90,286," + testo + "\n";
    for (int i = 0; i < quanti; ++i) altri += "testo=90,286," + testo + "\n";
    return test::sostituisci(s, "testo=90,286,10\n", altri);
}

void controllo(benchmark::State& stato, const std::string& testo) {
    static test::ui_registrata ui;
    static const bool avviato = [] {
        avvio_programma(1024, 768, test::cartella_eseguibile());
        return true;
    }();
    (void)avviato;
    test::cartella_temporanea cartella;
    const int quanti = static_cast<int>(stato.range(0));
    cartella.scrivi("note.rete", progetto(testo, quanti));
    nuovo_progetto();
    azzera_disegno();
    if (leggi_file_rete(cartella / "note.rete") != rete_letta) {
        stato.SkipWithError("progetto non letto");
        return;
    }
    tabulato_su_secondario();
    costruisci_rete();
    bool validi = false;
    for (auto _ : stato) {
        num_righe_visore = 0;
        num_log_errori = 0;
        for (std::uint16_t n = 1; n <= num_testi; ++n) testi_errore[n] = 0;
        validi = controlla_valori_comandi();
        benchmark::DoNotOptimize(validi);
    }
    stato.counters["testi"] = num_testi;
    stato.counters["validi"] = validi;
    stato.counters["errori"] = num_log_errori;
    ui->svuota();
}

void BM_controllo_testi_nota(benchmark::State& stato) { controllo(stato, "3/4\""); }
BENCHMARK(BM_controllo_testi_nota)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_controllo_testi_nota_con_spazi(benchmark::State& stato) { controllo(stato, "2 rubinetti"); }
BENCHMARK(BM_controllo_testi_nota_con_spazi)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_controllo_testi_malformato(benchmark::State& stato) { controllo(stato, "4O"); }
BENCHMARK(BM_controllo_testi_malformato)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
