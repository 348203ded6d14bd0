#include "results/formattatori_report.h"

#include <algorithm>
#include <cmath>

#include "base/formato_numeri.h"
#include "base/tabelle_tabulato.h"
#include "base/tipi_rete.h"

namespace idraven {

std::uint8_t calcolo_reale = 0;

stringa testo_valore_cifre(int a, int b, double x) { return testo_valore_larghezza(a + b + 1, x); }

stringa testo_pressione_unita(std::uint8_t u, double p) {
    if (rete_aeraulica()) return stringa(valore_in_caratteri(str_reale(p, 6, 1), 10));
    return testo_valore_larghezza(7, valore_unita_pressione(u, p));
}

stringa unita_pressione_colonna(std::uint8_t u, int w) {
    static const char* const etichette[] = {"bar", "kPa", "Pa", "mH2O", "mmH2O"};
    const std::string etichetta = u <= 4 ? etichette[u] : "";
    if (w > 1) return stringa(utf8_riempi_destra(utf8_sinistra(etichetta, w), w));
    if (w == 1) return stringa("[" + etichetta + "]");
    return stringa(etichetta);
}

riga_campi& riga_campi::testo_destra(std::string_view t) {
    const auto w = static_cast<std::size_t>(larghezza());
    s_ += utf8_riempi_sinistra(utf8_destra(t, w), w);
    ++k_;
    return *this;
}

riga_campi& riga_campi::testo(std::string_view t) {
    s_ += cella_testo(campi_.at(k_), t);
    ++k_;
    return *this;
}

void scrivi_tabella_campi(std::string_view chiave, std::string_view titolo, const campi_tabella& campi,
                          const std::vector<std::string>& righe) {
    if (righe.empty()) return;  // no titles over nothing
    imposta_colonne_campi(campi);
    scrivi_tabella(
        chiave, static_cast<std::uint16_t>(std::min<std::size_t>(righe.size(), 65535)),
        [&righe](std::uint16_t i, stringa& riga) {
            // no blanks after the last cell
            const std::string& r = righe[i - 1u];
            riga = r.substr(0, r.find_last_not_of(' ') + 1);
        },
        [&](stringa& t, stringa& colonne, stringa& unita) {
            t = titolo;
            colonne = riga_titoli_campi(campi, false);
            unita = riga_titoli_campi(campi, true);
        });
}

stringa titolo_calcolo(std::string_view t) {
    if (!rete_riscaldamento()) return stringa();
    return stringa(std::string(t) + (calcolo_reale != 0 ? " calcolo reale" : " calcolo nominale"));
}

}  // namespace idraven
