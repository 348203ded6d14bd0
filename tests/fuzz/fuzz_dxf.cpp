// Fuzz target of the DXF import: any bytes as a DXF file appended to a small drawing, the
// plan scaled by the factor the box answers. The store stays within its capacities, every
// coordinate stays a finite number and the drawing there before stays as drawn.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "cad/dxf_import.h"
#include "fuzz_comune.h"

using namespace idraven;

namespace {

// Answers the scale box with the factor chosen for the input.
class interfaccia_scala : public fuzz::interfaccia_muta {
public:
    std::optional<std::string> risposta;
    std::optional<std::string> chiedi_testo(const std::string&, const std::string&,
                                            const std::string&) override {
        return risposta;
    }
};

void verifica_coordinate() {
    for (int i = 1; i <= num_linee; ++i)
        if (!std::isfinite(linee_x1[i]) || !std::isfinite(linee_y1[i]) || !std::isfinite(linee_x2[i]) ||
            !std::isfinite(linee_y2[i]))
            std::abort();
    for (int i = 1; i <= num_testi; ++i)
        if (!std::isfinite(testi_x[i]) || !std::isfinite(testi_y[i])) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    fuzz::prepara();
    static interfaccia_scala ui_scala;
    installa_interfaccia(&ui_scala);
    static const char* const fattori[] = {nullptr, "0.5", "2", "0", "-1", "1e9", "abc"};
    const char* fattore = fattori[n == 0 ? 0 : dati[n - 1] % 7];
    ui_scala.risposta = fattore ? std::optional<std::string>(fattore) : std::nullopt;

    std::filesystem::path file = fuzz::scrivi_file("in.dxf", dati, n);
    num_linee = num_testi = 0;
    // a drawing already there: one line and one text
    num_linee = 1;
    linee_x1[1] = 10;
    linee_y1[1] = 20;
    linee_x2[1] = 300;
    linee_y2[1] = 20;
    num_testi = 1;
    testi_x[1] = 50;
    testi_y[1] = 30;
    testi[1] = "DN 20";
    leggi_file_dxf(file);
    fuzz::verifica_disegno();
    verifica_coordinate();
    // the drawing there before stays as drawn
    if (num_linee < 1 || num_testi < 1 || linee_x1[1] != 10 || linee_y1[1] != 20 || linee_x2[1] != 300 ||
        linee_y2[1] != 20 || testi_x[1] != 50 || testi_y[1] != 30)
        std::abort();
    return 0;
}
