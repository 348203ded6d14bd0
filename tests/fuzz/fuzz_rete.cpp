// Fuzz target of the project-file readers: any bytes as a .rete file, read, merged and
// read as a header. A file that reads writes back a file that reads; from then on writing
// and reading change nothing (the first write may round a real to the decimals of its
// size, and a value rounded to exactly 100 is written with the field's decimals next time).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_comune.h"
#include "input/file_rete.h"

using namespace idraven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    fuzz::prepara();
    std::filesystem::path file = fuzz::scrivi_file("in.rete", dati, n);

    num_linee = num_testi = num_immagini = num_aree = 0;
    if (leggi_file_rete(file) == rete_letta) {
        fuzz::verifica_disegno();
        std::filesystem::path a = fuzz::cartella() / "a.rete";
        std::filesystem::path b = fuzz::cartella() / "b.rete";
        std::filesystem::path c = fuzz::cartella() / "c.rete";
        scrivi_file_rete(a);
        if (leggi_file_rete(a) != rete_letta) std::abort();
        scrivi_file_rete(b);
        if (leggi_file_rete(b) != rete_letta) std::abort();
        scrivi_file_rete(c);
        if (fuzz::leggi_file(b) != fuzz::leggi_file(c)) std::abort();
    }
    fuzz::verifica_disegno();

    std::uint16_t linee = num_linee;
    unisci_file_rete(file, 7, 11);
    if (unione_dx != 0 || unione_dy != 0 || num_linee < linee) std::abort();
    fuzz::verifica_disegno();

    std::string sommario;
    leggi_intestazione_rete(file, sommario);
    fuzz::verifica_disegno();
    return 0;
}
