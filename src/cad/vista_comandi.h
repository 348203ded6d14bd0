// The commands of the result view: activation, the keys that choose an overlay (with the
// two-key choices of zone and fire case), the searches, the mouse, zoom, printing, the
// screen captures and the branch report.
#pragma once

#include <cstdint>
#include <functional>

namespace idraven {

extern std::int32_t tasto_in_attesa;   // Q, H or V awaiting its zone digit or sign; 0 none
extern std::uint8_t modo_aiuto_testi;  // 1: a click explains the nearest text
extern std::int32_t contatore_esempi;  // number of the last "esempio" capture

// Activation on a screen of W x H pixels: a new showing (the whole network fitted to the
// view), or the view active again after one of its own dialogs (origin and zoom kept). The
// overlay is reset and the view redrawn either way.
void vai_attivazione(int W, int H, bool nuova_mostra);
// The same screen as the last activation, after a dialog of the view.
void riattiva_vista();

void cambia_vista(int codice);
// A key going down (virtual-key code).
void tastopremuto(int tasto);

void cerca_nodo_vista();
void cerca_maglia_vista();
// Path search for the key (P, F, Z, O): true when a path was entered and shown.
bool cerca_percorso_vista(int tasto);
// Branch search: true when the branch exists and is shown.
bool cerca_ramo_vista();

void zoom_avanti_vista();
void zoom_indietro_vista();

// The world point of a point of the view's canvas.
double x_mondo_vista(int x);
double y_mondo_vista(int y);
// A click at a canvas point: the text help, or the branch report and the user switch.
void trovailramo(int x, int y);
// A double click: the report of the nearest branch.
void proprieta_ramo(int x, int y);
// Wheel: down pans down, up pans up; then the redraw.
void rotella_vista(bool giu);
// The popup item "portate".
void popup_portate();

// PrintScreen: the next project picture "disegno" + n + ".jpg" in cartella_progetti.
void cattura_schermata_vista();
// Esc during the all-examples run: "esempio" + n + ".jpg" in cartella_esempi.
void salva_schermata_esempio();

// The report of a branch in the listing pager.
void mostra_dati_ramo(std::int32_t i);
// The lines of the report (the listing emptied and filled, not shown).
void scrivi_dati_ramo(std::int32_t i);

}  // namespace idraven
