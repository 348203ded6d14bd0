// Time of writing the calculation listing as a .docx: a full listing of 18,000 and 46,000
// lines in 30 tables of 80-character rows, with the logo and three captures of a 1280 x 1024
// screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "platform/core/jpeg.h"
#include "results/documento_tabulato.h"
#include "support/cartella_temporanea.h"

using namespace idraven;

namespace {

void riempi_tabulato(int righe_tabulato_pieno) {
    num_righe_visore = 0;
    const int per_tabella = righe_tabulato_pieno / 30;
    for (int i = 1; i <= righe_tabulato_pieno; ++i) {
        // k is the line's place within its table: 0 is the heading, 1 is the blank line, and from
        // 2 on it is a data row whose numbers grow with k.
        const int k = (i - 1) % per_tabella;
        std::string r;
        if (k == 0)
            r = "%Tabella " + std::to_string((i - 1) / per_tabella + 1) + " dei rami & dei nodi <calcolati>";
        else if (k == 1)
            r = "";
        else
            r = str_intero(k, 6) + "  tubo acciaio  " + str_reale(k * 0.125, 10, 3) +
                str_reale(k * 1.5, 10, 2) + str_reale(k * 0.01, 12, 4) + "  Vasp>Vmax  " +
                str_reale(3.25, 10, 3);
        // The listing is indexed from 1, and num_righe_visore follows each line written, so it
        // ends equal to the argument.
        righe_visore[i] = r;
        num_righe_visore = static_cast<std::uint16_t>(i);
    }
}

// A user interface that declines every question and shows nothing, so writing the document runs
// without stopping. apri_documento returns true without opening the file.
class ui_senza_apertura : public interfaccia_utente {
public:
    void messaggio(tipo_messaggio, const std::string&) override {}
    bool domanda_si_no(const std::string&) override { return false; }
    std::optional<std::string> chiedi_testo(const std::string&, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chiedi_file_da_aprire(const std::string&, const std::string&,
                                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chiedi_file_da_salvare(const std::string&, const std::string&,
                                                      const std::string&, const std::string&) override {
        return std::nullopt;
    }
    int scegli_da_lista(int) override { return 0; }
    void mostra_tabulato() override {}
    void mostra_visore(int) override {}
    bool mostra_form(const std::string&) override { return false; }
    void segnale_acustico() override {}
    bool apri_documento(const std::string&) override { return true; }
};

// Points the archive and project folders at a temporary folder and writes the logo and three
// captures there as JPEG files. Only scrivi_documento_word is timed.
void BM_DocumentoWordTabulatoPieno(benchmark::State& stato) {
    test::cartella_temporanea c;
    std::filesystem::create_directory(c / "archivi");
    std::filesystem::create_directory(c / "progetti");
    cartella_archivi = c / "archivi";
    cartella_progetti = c / "progetti";
    file_progetto = (c / "progetti" / "grande.rete").string();
    scrivi_file_jpeg(c / "archivi" / "logo.jpg", immagine_rgb(200, 80, 0x000080));
    for (int i = 1; i <= 3; ++i)
        scrivi_file_jpeg(file_immagine_progetto(i), immagine_rgb(1270, 908, 0xC0C0C0));
    riempi_tabulato(static_cast<int>(stato.range(0)));
    ui_senza_apertura ui_bench;
    // Removed again with nullptr before ui_bench goes out of scope, so the installed pointer never
    // outlives the object.
    installa_interfaccia(&ui_bench);
    for (auto _ : stato) scrivi_documento_word(3);
    installa_interfaccia(nullptr);
    stato.counters["byte"] = static_cast<double>(std::filesystem::file_size(c / "progetti" / "grande.docx"));
}
// Each Arg reaches riempi_tabulato through stato.range(0) as the number of listing lines.
BENCHMARK(BM_DocumentoWordTabulatoPieno)->Arg(18000)->Arg(46000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
