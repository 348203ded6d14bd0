// State of the drawing editor shared with the rest of the program; the part that the network
// input reads and writes is in input/stato_editor.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/dispositivo_grafico.h"
#include "base/opzioni.h"
#include "base/testo.h"
#include "base/vettore.h"
#include "input/stato_editor.h"

namespace idraven {

extern std::int32_t vista_attiva;      // 2 editor, 1 result view last activated, 0 after a new project

// The text the user placed last (0 none): it is drawn whatever the layer, so that a text
// just placed never seems lost; a change of layer, a deletion or a new drawing forget it.
extern std::uint16_t testo_appena_inserito;
// The first layer that shows a text (2..5 by its command word, else 6, the layer of all).
int piano_del_testo(std::string_view testo);

// Insert mode, the line (branch) command, the repaint of the command buttons.
void imposta_modo_ins();
void imposta_comando_ramo();
void evidenzia_comando_cad();
// Reset of the editor state: pending operations, offset, marks of every line and text,
// insert mode with the line command, no button selected.
void azzera_stato_cad();

// --- The drawing editor (Tcad_form) ------------------------------------------------------

extern std::uint8_t ortho;                   // 1: new lines horizontal or vertical
extern std::uint8_t modo_linea_continua;     // 0 two clicks per line, 1 each click ends a line
extern std::uint16_t piano_nuovi_testi;      // layer of new texts, attribute of new lines
extern std::uint16_t altezza_legenda;        // height of the legend bar
extern std::uint16_t ultimo_tasto;           // virtual key of the last key handled
extern std::uint8_t modo_altri_comandi;      // 1: each click asks any command of the kind
extern std::uint8_t aiuto_grafico_visibile;  // 1: the key chart is shown over the drawing

// Points of the click state machine, in world units at the click (a pan between two clicks
// moves nothing already clicked).
extern double primo_punto_x, primo_punto_y;
extern std::uint8_t primo_punto_dato;
// The last left click (device, after the clamp, or right click) and its world point.
extern std::int32_t ultimo_punto_x, ultimo_punto_y;
extern double ultimo_punto_mondo_x, ultimo_punto_mondo_y;
// The two points of a copy or move: the phase and whether the first is given.
extern std::uint8_t fase_spostamento;
extern std::uint8_t primo_punto_spostamento;
// Rectangle selection of outlets in progress: [1] most favoured, [2] least favoured.
extern vettore<std::uint8_t, 2> selezione_favoriti;
// Multiple text mode.
extern std::uint8_t modo_testo_multiplo;
extern std::uint16_t copie_testo_multiplo;
extern string20 testo_multiplo;
extern std::int32_t testo_cliccato;
// Preview of a copy or move: the mouse offset from the first point, in device units.
extern std::uint8_t anteprima_attiva;
extern std::int32_t anteprima_dx, anteprima_dy;

// A command button of the editor (and the legend bar BitBtn12) as the form shows it.
struct tpulsante_cad {
    std::string didascalia;
    std::string suggerimento;
    std::string glifo;  // resource picture, "" none
    bool visibile = true;
    bool rosso = false;
    int punti = 0;  // font size
    int x = 0, y = 0, larghezza = 0, altezza = 0;
};
inline constexpr int max_pulsanti_cad = 26;
// The button BitBtnN (N 1..26).
tpulsante_cad& pulsante_cad(int numero);
// The 23 buttons of the column, from the top.
extern const int ordine_pulsanti_cad[23];
// The status line (the form's caption).
extern std::string didascalia_cad;

// The usual legend bar text, and the legend with the mouse position.
extern const char* const testo_legenda_standard;
void ripristina_legenda_cad();
void legenda_mouse_cad(std::int32_t x, std::int32_t y);

// Layout of the editor for a screen of W x H pixels: button width trunc(0.16 W) up to 1024
// pixels and trunc(0.09 W) above, button height trunc(H / 23 - 1), the legend bar below the
// column of 23 buttons.
int larghezza_pulsanti_cad(int W);
void disponi_pulsanti_cad(int W, int H);
// Set-up of the drawing editor on activation.
void imposta_barra_comandi();
// Activation for a project: layout, command bar, reset, the per-kind data buttons,
// vista_attiva 2, the drawing redrawn.
void iniziadisegno2(int W, int H);

// The status line of the current state.
std::string testo_stato_cad();
void aggiorna_stato_cad();
// Layer texts of the status line ("[piano=1 =lunghezze]" ...).
std::string testo_piano_cad(int piano);
// Whether the layer shows the (upper-cased) text: comments and titles always, numbers on 1
// and 6, every text on 6, keyword groups 2..5 on their layer, nothing more on 7.
bool testo_ammesso_piano(std::string_view testo, int piano);
// "$" titles: "$12,TITOLO" is TITOLO at row 12 at the left margin. The text to draw goes
// to uscita; x, y (device) are replaced only for a title with its comma.
void posizione_testo_titolo(std::string_view testo, std::int32_t& x, std::int32_t& y, std::string& uscita);

// Redraw on a device (1 the editor, 3 the printer): the editor window's own redraw
// (servizi_vista::ridisegna_editor).
void ridisegna_cad(int dispositivo);
// The drawing itself on the device that is set: frame, lines, texts by layer, pictures and
// areas on the editor, fitting symbols on layer 7, the copy or move preview.
void disegna_cad(int dispositivo);

void zoom_avanti();
void zoom_indietro();

// Mode and command setters of the buttons.
void imposta_modo_canc();
void imposta_modo_edit();
void imposta_comando_testo();
void commuta_ortho();
void commuta_modo_linea();
void cambia_piano_cad(int piano);
// Button BitBtnN pressed (the data buttons and the legend bar 12 choose their data
// command; 1, the exit, is uscita_da_supercad).
void premi_pulsante_cad(int numero);
// Exit button: the save of the project; a cancelled save dialog empties file_progetto.
void uscita_da_supercad();

}  // namespace idraven
