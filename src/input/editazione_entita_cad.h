// Services of the drawing store: searches by position, the operations of the drawing
// editor on selected lines and texts, rectangle areas, and the shifts and scaling of the
// whole drawing.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/colori.h"

namespace idraven {

// --- Layers --------------------------------------------------------------------------

// 1 black, 2 aqua, 3 green, 4 maroon, 5 blue, 6 purple, 7 fuchsia; 0 and above 7 as 1.
colore colore_piano(int piano);
colore colore_piano_testo(int testo);

// --- Searches (drawing units; 1-based results, 0 = none) ------------------------------

// The extent of every text position and line end point; an empty drawing gives zeros.
void estensione_disegno(double& min_x, double& min_y, double& max_x, double& max_y);
// The line under a click: nearly horizontal lines whose x range holds x, the others whose
// y range holds y; the one whose midpoint is nearest (the later on ties).
std::int32_t cerca_linea_cliccata(double x, double y);
// The line nearest by perpendicular distance whose foot lies inside it; the later on ties.
std::int32_t cerca_linea_vicina(double x, double y);
// The click snapped to the first end point of a nearby line (within 15 units in x and y),
// or left as it is.
void aggancia_estremo_linea(double& x, double& y);
// The nearest text that suits the current input field (piano_corrente); the first on ties.
std::int32_t cerca_testo_vicino(double x, double y);
std::int32_t cerca_immagine_vicina(double x, double y);
// The node of the built network nearest to the point (the first on ties).
std::int32_t cerca_nodo_cliccato(double x, double y);
// True when the text is a terminal-user command (codes 1..18 and 92..94).
bool testo_utenza(std::string_view testo);
// True when a word (cut to 10 characters, upper-cased) suits an input field: group 1 a
// number, 2 a user keyword, 3 a pipe keyword (and >ST=, >SV=, VT=, ANE=, TMON2=, hmax=,
// >T=), 4 a fitting keyword, 5 a parameter or other keyword; an empty word never.
bool valida_parola(std::string_view parola, int gruppo);

// --- Editing (the drawing editor) ----------------------------------------------------

// Marked lines (texts) copied or moved by (spostamento_x, -spostamento_y), or deleted;
// every mark is cleared and the editor goes back to insert mode with the line command. A
// copy that would pass the capacity is refused with a message.
void copia_linee_marcate();
void copia_testi_marcati();
void sposta_linee_marcate();
void sposta_testi_marcati();
void cancella_linee_marcate();
void cancella_testi_marcati();
bool ci_sono_linee_marcate();
bool ci_sono_testi_marcati();
// Clears the pending selection operations of the editor.
void azzera_operazioni_cad();
// Every line (text) mark cleared, over the whole capacity.
void azzera_marche_linee();
void azzera_marche_testi();
// Appends a rectangle area while fewer than 10 exist; every value must lie in 0..65535.
void aggiungi_area(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t tipo);

// --- The whole drawing ---------------------------------------------------------------

// Moves lines, texts, pictures and areas together by (dx, dy); pictures are rounded and
// areas widened to whole units so that they keep what they enclosed, and held in
// 0..65535. False, with nothing moved, when an area would leave that range and
// con_controllo is set.
bool trasla_disegno(double dx, double dy, bool con_controllo);
// The drawing moved by (-0.95 min x, -0.95 min y) of its extent.
void centra_disegno();
// The drawing moved by (larghezza_video * dx / 100, altezza_video * dy / 100).
void trasla_disegno_percento(double dy_percento, double dx_percento);
// Multiplies the stored coordinates by the factor: cosa 1 the lines, cosa 0 the nodes of
// the built network (truncated); texts, pictures and areas always. Nothing changes, and a
// message says why, when an area would leave 0..65535.
void scala_disegno(int cosa, double fattore);

}  // namespace idraven
