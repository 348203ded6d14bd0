// Fuzz target of the previous-version drawing: any bytes as a .cad file, read in place of
// the drawing and appended to it.
#include <cstddef>
#include <cstdint>

#include "fuzz_comune.h"
#include "input/file_cad.h"

using namespace idraven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    fuzz::prepara();
    std::filesystem::path file = fuzz::scrivi_file("in.cad", dati, n);
    num_linee = num_testi = 0;
    leggi_file_cad(file);
    fuzz::verifica_disegno();
    accoda_file_cad(file);
    fuzz::verifica_disegno();
    return 0;
}
