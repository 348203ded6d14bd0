// The rows of the user tables of the listing: the user loads of each network kind, the
// heights of the inlets and the results at the outlets (hydrants, irrigators, generic
// users, compressed-air users).
#pragma once

#include <cstdint>
#include <vector>

#include "base/campi_tabella.h"
#include "base/testo.h"

namespace idraven {

// Total flow (L/min) of the fire-fighting outlets listed by the hydrant table.
extern double portata_totale_erogatori;
// Outlets listed by the hydrant table whose pressure is below pressione_minima_erogatori.
extern std::uint16_t num_idranti_non_verificati;
// Those outlets, in table order: the user and its pressure (bar).
struct idrante_non_verificato {
    std::uint16_t utenza = 0;
    double pressione = 0;
};
extern std::vector<idrante_non_verificato> idranti_non_verificati;
// Fire-fighting networks give the minimum outlet pressure in bar, 0 up to this.
inline constexpr double pressione_minima_erogatori_massima = 20;  // bar

// The flow of the first user standing at the node of user i; 0 when that user has no node.
double portata_utenza_ramo(std::uint16_t i);

// The fields of the load tables and of the inlet heights.
campi_tabella campi_carichi_gas();
campi_tabella campi_carichi_idrosanitaria();
campi_tabella campi_carichi_generica();
campi_tabella campi_quote_ingressi();

// Load rows, row i being user i.
void riga_carichi_gas(std::uint16_t i, stringa& riga);
void riga_carichi_idrosanitaria(std::uint16_t i, stringa& riga);
void riga_carichi_generica(std::uint16_t i, stringa& riga);
void riga_carichi_antincendio(std::uint16_t i, stringa& riga);
// Row k is inlet k.
void riga_quote_ingressi(std::uint16_t k, stringa& riga);

// Outlet rows, row i being user i: an outlet node is listed once, for the first of its
// users in table order (nodi_visitati); the starters clear the marks. A pressure that
// cannot be worked out (a code with no outlet record, a compressed-air user without nozzle
// size) shows "----", and a hydrant without record is neither verified nor counted.
void riga_idranti(std::uint16_t i, stringa& riga);
void riga_irrigatori(std::uint16_t i, stringa& riga);
void riga_utenze_generiche(std::uint16_t i, stringa& riga);
void riga_utenze_aria_compressa(std::uint16_t i, stringa& riga);

// The fields of the outlet rows, their title lines and column starts. The hydrant fields
// depend on the network kind (fire fighting has pressures, state and zone).
campi_tabella campi_idranti();
campi_tabella campi_irrigatori();
campi_tabella campi_utenze_generiche();
campi_tabella campi_utenze_aria_compressa();

}  // namespace idraven
