// The drawing editor's state that the network input reads and writes: the keyboard switch,
// the edit mode and command, the current layer, the pending selection operations, the
// world-to-device conversion, and the entry of a command's value.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

extern std::uint8_t tastiera_attiva;  // 1: the editor's keyboard commands act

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
extern std::uint8_t inserimento_file;   // 1: the next left click merges a .rete file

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

// The editor back to insert mode with the line command, its buttons repainted, once an
// operation on the selection is over (servizi_editor::torna_a_inserimento).
void torna_a_inserimento_cad();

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

// True when the last character is X, Y, Z or W (upper case) and either the first character
// is a digit or the text is that letter alone (a parameter value such as "2X").
bool termina_con_xyzw(std::string_view testo);

}  // namespace idraven
