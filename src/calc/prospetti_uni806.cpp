#include "calc/prospetti_uni806.h"

#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/tabulato.h"

namespace idraven {

vettore<tprospetto_uni806, 8> prospetti_uni806;

int colonne_prospetto(int serie) {
    static constexpr int colonne[8] = {7, 13, 10, 11, 12, 12, 9, 10};
    return serie >= 1 && serie <= 8 ? colonne[serie - 1] : 0;
}

namespace {

// The first n fields of a line split at ";" (missing fields are empty).
std::vector<std::string> campi(const std::string& riga, int n) {
    std::vector<std::string> r;
    std::size_t inizio = 0;
    while (static_cast<int>(r.size()) < n) {
        std::size_t fine = riga.find(';', inizio);
        if (fine == std::string::npos) {
            r.push_back(inizio <= riga.size() ? riga.substr(inizio) : std::string());
            inizio = riga.size() + 1;
        } else {
            r.push_back(riga.substr(inizio, fine - inizio));
            inizio = fine + 1;
        }
    }
    return r;
}

double reale_o_zero(const std::string& campo) { return leggi_reale(campo).value_or(0.0); }

std::int16_t intero_o_zero(const std::string& campo) {
    // a value outside 16 bits is a range violation, like any 16-bit field
    return controlla_intervallo<std::int16_t>(static_cast<long long>(reale_o_zero(campo)), INT16_MIN,
                                              INT16_MAX);
}

}  // namespace

void leggi_prospetti_uni806() {
    for (int n = 1; n <= 8; ++n) {
        std::filesystem::path percorso = cartella_sistema / ("prospetto" + std::to_string(n) + ".txt");
        auto righe = leggi_righe_file(percorso);
        if (!righe) {
            ui().messaggio(tipo_messaggio::informazione, "il file:" + percorso.string() + " non esiste!");
            return;
        }
        if (righe->size() < 6) {
            ui().messaggio(tipo_messaggio::informazione, "il file:" + percorso.string() + " è incompleto!");
            return;
        }
        int colonne = colonne_prospetto(n);
        auto riga = [&](int i) {
            std::string t = utf8_sinistra((*righe)[static_cast<std::size_t>(i - 1)], 100);
            if (i == 1 || i == 5) t = utf8_sinistra(t, 80);
            return campi(t, colonne);
        };
        tprospetto_uni806 p;
        auto carico = riga(1), uc = riga(2), dn = riga(3), d_int = riga(4), l_max = riga(5), sesta = riga(6);
        for (int c = 1; c <= colonne; ++c) {
            std::size_t k = static_cast<std::size_t>(c - 1);
            p.carico_max[c] = intero_o_zero(carico[k]);
            p.uc_max[c] = intero_o_zero(uc[k]);
            p.dn[c] = dn[k];
            p.d_int[c] = reale_o_zero(d_int[k]);
            p.l_max[c] = intero_o_zero(l_max[k]);
            p.sesta_riga[c] = intero_o_zero(sesta[k]);
        }
        prospetti_uni806[n] = p;
    }
}

}  // namespace idraven
