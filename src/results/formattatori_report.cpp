/*
 * Formats values and unit labels for report columns according to the network kind; calcolo_reale
 * chooses the suffix of the heating title.
 */
#include "results/formattatori_report.h"

#include <cmath>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/tipi_rete.h"

namespace idraven {

std::uint8_t calcolo_reale = 0;

// The extra 1 is for the decimal point: a=4 and b=2 give a width of 7.
stringa testo_valore_cifre(int a, int b, double x) { return testo_valore_larghezza(a + b + 1, x); }

stringa testo_pressione_unita(std::uint8_t u, double p) {
    // Air networks ignore u and print p with one decimal in 10 characters.
    if (rete_aeraulica()) return stringa(valore_in_caratteri(str_reale(p, 6, 1), 10));
    return testo_valore_larghezza(7, valore_unita_pressione(u, p));
}

stringa unita_pressione_colonna(std::uint8_t u, int w) {
    const std::string etichetta = unita_pressione_campo(u);
    // A width above 1 cuts or pads the label to w, a width of 1 brackets it, and a width of 0 or
    // less gives it bare.
    if (w > 1) return stringa(utf8_riempi_destra(utf8_sinistra(etichetta, w), w));
    if (w == 1) return stringa("[" + etichetta + "]");
    return stringa(etichetta);
}

stringa titolo_calcolo(std::string_view t) {
    // Only heating networks get a title; every other kind gets an empty string.
    if (!rete_riscaldamento()) return stringa();
    return stringa(std::string(t) + (calcolo_reale != 0 ? " calcolo reale" : " calcolo nominale"));
}

}  // namespace idraven
