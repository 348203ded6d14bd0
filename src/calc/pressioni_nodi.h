// Checks before the calculation and the pressures of the nodes.
#pragma once

#include <cstdint>

#include "base/testo.h"
#include "components/pompe.h"
#include "input/controlli_input.h"

namespace idraven {

// Completes pressioni_nodi (Pa, elevation included) after a solution and writes the node
// table "nodi". The inlet nodes take their inlet's head first; every other node still at 0
// takes the head of the other end of its first branch, plus or minus that branch's loss by
// the flow's direction (0 when the branch carries no flow). Nothing for air networks.
void calcola_pressioni_nodi();
// The node table: header and row i (1..num_nodi; empty for any other i).
void intestazione_pressioni_nodi(stringa& titolo, stringa& colonne, stringa& unita);
void riga_pressioni_nodi(std::uint16_t i, stringa& riga);

// The first inlet 1..num_ingressi whose chain starts at the node; 0 when none.
std::int32_t ingresso_del_nodo(std::int16_t nodo);

// True (after a notice) when the network has neither pumps, nor a supply pressure, nor an
// inlet with its own "H=" (any level, 0 and below included), and only the nominal
// calculation can run; always false for low-pressure gas, sanitary and drainage networks and
// in batch mode.
bool controlla_pompe_o_pressione();
// The note that initial heads are needed, when no path ends above 0 m and neither a pump, nor
// a supply pressure, nor an inlet's own "H=" drives the network (not for gas, sanitary,
// drainage, heating, air and compressed-air networks).
void controlla_quote_iniziali();
// A heating network without pumps.
bool riscaldamento_senza_pompe();

// The mean head (Pa) of the two end nodes of branch i.
double pressione_media_ramo(std::int16_t i);
// Users with a terminal code of at least 1, by state 1, 2, 3 and 4.
void conta_utenze_per_stato(std::int16_t& attive, std::int16_t& non_attive, std::int16_t& piu_favorite,
                            std::int16_t& meno_favorite);

}  // namespace idraven
