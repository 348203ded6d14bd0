// State of the drawing editor shared with the rest of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/dispositivo_grafico.h"
#include "base/opzioni.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

extern std::int32_t vista_attiva;      // 2 editor, 1 result view last activated, 0 after a new project
extern std::uint8_t tastiera_attiva;   // 1: the editor's keyboard commands act

// Printer pixels per screen pixel (page width / screen width, page height / screen
// height), set by the printer set-up of a print.
struct tscala_stampa {
    double x = 1;
    double y = 1;
};
extern tscala_stampa scala_stampa;

// The picture file (name without folder) last chosen in the picture picker; empty when the
// user left it without confirming. "BMP=" texts add this picture.
extern stringa immagine_scelta;

// Width in pixels of the editor's command buttons (the command panel at the right).
extern std::uint16_t larghezza_pulsante;

// World to device: x - origine_x (y - origine_y), on the printer (dispositivo_disegno above
// 2) first multiplied by scala_stampa and truncated; truncated toward zero. A result outside
// the 32-bit range is a range violation.
std::int32_t converti_x_video(double x);
std::int32_t converti_y_video(double y);

// Edit mode and current command.
extern std::uint8_t modo_cad;           // 0 INS, 1 CANC, 2 EDIT
extern std::uint8_t comando_cad;        // 0 line, 1 text, 3 data command, 4 picture, 5 rectangle
extern std::uint16_t comando_pulsante;  // button of the current command (red), 0 none
extern std::uint8_t piano_corrente;     // text layer / input-field group of the nearest-text search
// The text the user placed last (0 none): it is drawn whatever the layer, so that a text
// just placed never seems lost; a change of layer, a deletion or a new drawing forget it.
extern std::uint16_t testo_appena_inserito;
// The first layer that shows a text (2..5 by its command word, else 6, the layer of all).
int piano_del_testo(std::string_view testo);
extern std::uint8_t inserimento_file;  // 1: the next left click merges a .rete file

// Offset of the pending copy or move: an item goes to (x + spostamento_x, y - spostamento_y).
extern std::int32_t spostamento_x;
extern std::int32_t spostamento_y;

// The pending selection operations.
enum operazione_cad : int {
    copia_linee = 1,
    sposta_linee = 2,
    cancella_linee = 3,
    copia_testi = 4,
    sposta_testi = 5,
    cancella_testi = 6,
    selezione_attiva = 7,  // clicks toggle the selection of lines or texts
};
extern vettore<std::uint8_t, 7> operazioni_cad_in_corso;

// The editor form repaints its buttons and status when the state above changes; it
// installs this at start-up (nothing is called while it is empty).
extern std::function<void()> aggiorna_editor_cad;

// Insert mode, the line (branch) command, the repaint of the command buttons.
void imposta_modo_ins();
void imposta_comando_ramo();
void evidenzia_comando_cad();
// Reset of the editor state: pending operations, offset, marks of every line and text,
// insert mode with the line command, no button selected.
void azzera_stato_cad();

// --- Entry of a command's value (the composed text goes to testo_comando) ----------------

// The name of the command being composed, for the editor's status line.
extern string40 descrizione_comando;

// Numeric entry: the input box captioned prompt + " " + unit proposes the current value. The
// answer, upper-cased, gives testo_comando := prefix + answer. With a unit the answer must be
// a number, a number followed by a parameter letter ("2X") or the letter alone; otherwise
// "valore non numerico!" is shown and testo_comando emptied. Without a unit any text goes.
// False when cancelled or refused.
bool chiedi_parametro_comando(std::string_view prefisso, std::string_view richiesta, std::string_view unita,
                              std::string_view valore_corrente);
// Archive entry: the chooser of the list kind with that many rows; testo_comando := prefix
// (cut to 10 characters) + the row chosen, by list kind: the diameter word for kind 80, the
// count of the chooser's number box after a comma for the fitting and valve lists, the
// count and the two parameters for air-duct fittings (20), the pump connection (7). In
// insert mode the command fields are emptied first; in edit mode the chooser opens on the
// code of the first field. False when nothing was chosen or composed.
bool scegli_codice_comando(int tipo_elenco, int righe, std::string_view prefisso);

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

// Redraw on a device (1 the editor, 3 the printer): the form's own redraw when it installed
// one (the printer set-up, the picture, the repaint), else the drawing on tela_dispositivo.
extern std::function<void(int)> ridisegna_editor_cad;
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

// True when the last character is X, Y, Z or W (upper case) and either the first character
// is a digit or the text is that letter alone (a parameter value such as "2X").
bool termina_con_xyzw(std::string_view testo);

}  // namespace idraven
