// The user, outlet and appliance tables of the listing: their starters and headers.
#pragma once

#include <cstdint>

#include "base/testo.h"

namespace idraven {

// User loads before the calculation ("carichi", and "quote ingressi" in generic networks).
void report_carichi_utenze();
// Results at the hydrants and sprinklers ("calcoloidranti"); each outlet below the minimum
// pressure is a failed check, unless variable-level steps were recorded (below).
void report_idranti();
// Variable levels: registra_passo_idranti after each settled step keeps, for each outlet below
// the minimum pressure, its lowest pressure and that step (the earliest of equal ones);
// segnala_passi_idranti then writes one failed check per outlet after "passo  n: ", and
// forgets the steps. azzera_passi_idranti forgets them.
void azzera_passi_idranti();
void registra_passo_idranti(int passo);
void segnala_passi_idranti();
// Results at the irrigators, filed in the listing's index under tabella_irrigatori.
inline constexpr const char* tabella_irrigatori = "videoirrigatori";
void report_irrigatori();
// Results at the generic users with a terminal code ("utenzegen").
void report_utenze_generiche();
// Results at the compressed-air users ("utenzeac").
void report_utenze_aria_compressa();
// The drainage appliance table, shown from the main window.
void report_apparecchi_scarico();
// The irrigator archive, shown from the main window.
void mostra_archivio_irrigatori();

// Users of the zone being calculated (of zone 0 outside a zone calculation).
std::uint16_t conta_utenze_zona();
// Users of the zone being calculated, every user outside a zone calculation.
std::uint16_t conta_utenze_zona_irrigatori();

// Header procedures. intestazione_carichi has a fire-fighting variant for the hydrant load
// rows, which report_carichi_utenze does not write.
void intestazione_carichi(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_quote_ingressi(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_idranti(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_irrigatori_utenze(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_utenze_generiche(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_utenze_aria_compressa(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_apparecchi_scarico(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_elenco_irrigatori(stringa& titolo, stringa& colonne, stringa& unita);

// Rows of the two tables shown from the main window.
void riga_apparecchio_scarico(std::uint16_t i, stringa& riga);
void riga_elenco_irrigatori(std::uint16_t i, stringa& riga);

}  // namespace idraven
