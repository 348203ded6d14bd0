// Fuzz target of the previous-version general data: any bytes as a .tit file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/tabulato.h"
#include "fuzz_comune.h"
#include "input/file_cad.h"

using namespace idraven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    fuzz::prepara();
    std::filesystem::path file = fuzz::scrivi_file("in.tit", dati, n);
    const tdati_generali prima = dati_generali;
    std::uint8_t esito = leggi_file_tit(file);
    if (esito == tit_mancante || stop_calcolo != 0) std::abort();
    // a file that does not read changes nothing
    if (esito == tit_non_valido && (dati_generali.perdita_ammessa != prima.perdita_ammessa ||
                                    dati_generali.intestazione1 != prima.intestazione1))
        std::abort();
    dati_generali = prima;
    return 0;
}
