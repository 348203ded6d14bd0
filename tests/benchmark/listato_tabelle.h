// A full listing for the export benchmarks: 30 tables of 8 columns registered in the
// index, each after a line of its own: title, columns, units, then rows of a name and
// seven numbers at starts 1, 7, 27, 37, 47, 57, 67, 77; blank lines up to the count.
#pragma once

#include <string>

#include "base/formato_numeri.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"

namespace idraven::bench {

inline void prepara_listato_tabelle(int righe_listato) {
    num_righe_visore = 0;
    num_tabelle = 0;
    constexpr int tabelle = 30;
    const int per_tabella = (righe_listato - tabelle) / tabelle;
    const int inizi[] = {1, 7, 27, 37, 47, 57, 67, 77, 81};
    for (int t = 1; t <= tabelle; ++t) {
        righe_visore[++num_righe_visore] = "-----------";
        ttabella_tabulato& e = indice_tabelle[++num_tabelle];
        e = ttabella_tabulato{};
        e.titolo = "report" + std::to_string(t % 7);  // repeated keys
        // the line numbers that registering the table sets
        e.riga_intestazione = static_cast<std::uint16_t>(num_righe_visore + 1);
        e.riga_colonne = static_cast<std::uint16_t>(num_righe_visore + 2);
        e.riga_unita = static_cast<std::uint16_t>(num_righe_visore + 3);
        e.prima_riga = static_cast<std::uint16_t>(num_righe_visore + 4);
        for (int k = 0; k < 9; ++k) e.colonne[k + 1] = inizi[k];
        righe_visore[++num_righe_visore] = "%Tabella " + std::to_string(t);
        righe_visore[++num_righe_visore] =
            "%Ramo  Tubo                Q         v         dp        L         H      ";
        righe_visore[++num_righe_visore] =
            "%n     -                   m3/h      m/s       Pa        m         m      ";
        for (int r = 4; r <= per_tabella; ++r) {
            std::string riga =
                str_intero(r, 5) + " " + utf8_riempi_destra("Acciaio DN " + std::to_string(r % 80), 20);
            for (int k = 0; k < 6; ++k) riga += str_reale(r * 0.37 + k * 1.1, 10, 3);
            riga += str_reale(-r * 0.01, 4, 1);
            righe_visore[++num_righe_visore] = riga;
        }
        e.ultima_riga = num_righe_visore;
    }
    while (num_righe_visore < righe_listato) righe_visore[++num_righe_visore] = "";
}

}  // namespace idraven::bench
