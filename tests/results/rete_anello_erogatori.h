// A ring with outlets on it, bound to the network by the engine as a calculation does: an
// outlet inside the closed chain stands as two half users of one command.
//
//   inlet 1 -> J1 2; closed chain J1 2 -> 3 -> 4 -> 5 -> 6 -> J2 7 (branches 2..6) with
//   outlets at nodes 3, 4, 5; straight return J1 2 -> 8 -> 9 -> J2 7 (branches 7..9); J2 7
//   -> J3 10 (branch 10) feeding two open derivations, to exits 11 and 12 (branches 11, 12),
//   with an outlet at each exit.
//
// Five outlets, eight user records.
#pragma once

#include <array>
#include <cstdint>

#include "base/modello_rete.h"
#include "calc/analisi_geometria.h"
#include "calc/derivazioni.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/utenze_testo.h"
#include "support/rete_disegnata.h"

namespace idraven::test {

struct erogatore_anello {
    std::int32_t nodo;
    std::int32_t codice;
    std::int16_t elementi;
    double portata;
};

// Draws and binds the ring with these outlets; the network kind is set by the caller. The
// drawing and the topology state are reset first.
template <std::size_t N>
void rete_anello_erogatori(const std::array<erogatore_anello, N>& erogatori) {
    crea_sottoreti();
    azzera_disegno();
    azzera_stato_topologia();
    num_utenze = 0;
    num_utenze_testo = 0;
    linea(0, 200, 100, 200);    // 1: inlet 1 -> J1 2
    linea(100, 200, 100, 100);  // 2: 2 -> 3, corner
    linea(300, 100, 100, 100);  // 3: 4 -> 3
    linea(300, 100, 500, 100);  // 4: 4 -> 5
    linea(700, 100, 500, 100);  // 5: 6 -> 5
    linea(700, 100, 700, 200);  // 6: 6 -> J2 7, corner at 6
    linea(100, 200, 300, 200);  // 7: 2 -> 8
    linea(300, 200, 500, 200);  // 8: 8 -> 9
    linea(500, 200, 700, 200);  // 9: 9 -> 7
    linea(700, 200, 800, 200);  // 10: 7 -> J3 10
    linea(800, 200, 900, 200);  // 11: 10 -> exit 11
    linea(800, 200, 800, 300);  // 12: 10 -> exit 12
    costruisci_rete();
    stampa_geometria_rete(0);
    cerca_derivazioni_aperte(0);
    cerca_derivazioni_chiuse(0);
    for (const auto& e : erogatori) {
        if (!nuova_utenza_testo()) return;
        tutenza_testo& t = utenze_testo[num_utenze_testo];
        t.nodo = static_cast<std::uint16_t>(e.nodo);
        t.codice = static_cast<std::uint16_t>(e.codice);
        t.numero_elementi = e.elementi;
        t.portata = e.portata;
        t.stato = 1;
        t.tipo_utenza = 1;
    }
    associa_utenze_rami(0);
}

}  // namespace idraven::test
