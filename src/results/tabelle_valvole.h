// Result tables that detail the branches: the valves mounted on them, the nominal and real
// flows of an aqueduct with the families served, the split of each branch loss.
#pragma once

#include <cstdint>
#include <string>

#include "base/testo.h"

namespace idraven {

// Key "valvole1": one row per branch with a valve; nothing (no table, no index entry) when
// no branch has a valve or the network is gas, sanitary, building drainage or sewers.
void report_valvole_rami();
void intestazione_valvole(stringa& titolo, stringa& colonne, stringa& unita);
void riga_valvole(std::uint16_t i, stringa& riga);

// Key "portatenominali": nominal flow, families served, simultaneity factor and real flow
// of every branch of an aqueduct, then the legend.
void report_portate_nominali();
void intestazione_portate_nominali(stringa& titolo, stringa& colonne, stringa& unita);
void riga_portate_nominali(std::uint16_t i, stringa& riga);

// Key "reportrami": the components of every branch loss. calcolo_reale := 1 when nominale is
// not 0, else 0. Refreshes every branch's perdita.
void report_componenti_perdite(std::uint8_t nominale);
void intestazione_componenti_perdite(stringa& titolo, stringa& colonne, stringa& unita);
void riga_componenti_perdite(std::uint16_t i, stringa& riga);

}  // namespace idraven
