// Fuzz target of the double-line schema's reader of the network export: any bytes as an
// .exp file. A file read must index only its own tables and draw and move without fault;
// a refused one leaves the tables as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/tasti_virtuali.h"
#include "cad/schema_bifilare.h"
#include "fuzz_comune.h"

using namespace idraven;

namespace {

class schermo_nullo : public dispositivo_nullo {
public:
    int larghezza() const override { return 1024; }
    int altezza() const override { return 768; }
};

void verifica(const schema_bifilare& s) {
    const int nn = s.num_nodi();
    if (nn > max_nodi_schema || s.num_rami() > max_rami_schema || s.num_utenze() > max_utenze_schema)
        std::abort();
    for (int i = 1; i <= s.num_rami(); ++i)
        if (s.rami[i].n1 < 1 || s.rami[i].n1 > nn || s.rami[i].n2 < 1 || s.rami[i].n2 > nn) std::abort();
    for (int u = 1; u <= s.num_utenze(); ++u)
        if (s.utenze[u].nodo < 1 || s.utenze[u].nodo > nn || s.utenze[u].ramo < 0 ||
            s.utenze[u].ramo > s.num_rami())
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    static fuzz::interfaccia_muta muta;
    installa_interfaccia(&muta);
    schema_bifilare s;
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);
    if (!s.leggi_testo_exp(testo, "in.exp")) {
        if (s.num_nodi() != 0 || s.num_rami() != 0) std::abort();
        return 0;
    }
    verifica(s);
    schermo_nullo d;
    for (int modo : {1, 2, 3, 4, 5}) {
        s.modo_etichette = modo;
        s.disegna_schema(d);
    }
    s.disegna_schema(d, true, 4.5, 6.2);
    s.sposta_sx(tasto::sinistra, 1024, 768);
    s.sposta_sx(tasto::giu, 1024, 768);
    s.disegna_schema(d);
    verifica(s);
    return 0;
}
