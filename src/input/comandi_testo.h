// The keyword language of the drawing texts: the five keyword tables, the classifier that
// gives a text its command code, the comma fields of a command's value, and the test
// whether a text suits an input field of the drawing editor.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "base/testo.h"

namespace idraven {

struct riga_linguaggio;

// The coded keywords of the language table (linguaggio_comandi) by range of codes: code of a
// keyword = its position in its range + the range's offset.
extern const std::array<const char*, 18> parole_utenze;         // codes 1-18
extern const std::array<const char*, 37> parole_tubi;           // codes 19-55
extern const std::array<const char*, 14> parole_discontinuita;  // codes 56-69
extern const std::array<const char*, 21> parole_parametri;      // codes 70-90
extern const std::array<const char*, 45> parole_varie;          // codes 91-135

inline constexpr int codice_parametro_xyzw = 300;  // "2X", "X", "12.5W"

// The comma fields of the value of the last text that matched a keyword.
extern stringa campo_comando_1;
extern stringa campo_comando_2;
extern stringa campo_comando_3;
extern stringa campo_comando_4;
// The code of the last text classified for help (0 none) and the command being composed for
// the drawing editor.
extern std::uint16_t codice_comando;
extern stringa testo_comando;

// The code a text's first character gives it: "@" 128 (a node's elevation), "!" 200 (a user's
// name), "$" 201, "%" 202, "&" 203, "\" 204 (comments); 0 for any other.
int codice_del_segno(std::string_view testo);
// The command code of a text (cut to 80 characters); 0 when it is not recognised. When
// the text matches a keyword its value's comma fields go to campo_comando_1..4.
std::uint16_t classifica_testo(std::string_view testo);
// The category name of a text by its command code ("utenza", "dimensionamento tubi",
// "commento" ...); "sconosciuto" for code 0; the codes without a category of their own
// (86, 125, 129, 133-135) give their keyword from parole_chiave.
stringa categoria_testo(std::string_view testo);
// The value after the last "=" (the whole text when there is none) split at "," into the
// four fields; text beyond the fourth field is dropped.
void dividi_campi_comando(std::string_view testo);
// 1-based position of the last "=" / the first ","; 0 when there is none.
int cerca_ultimo_uguale(std::string_view testo);
int cerca_prima_virgola(std::string_view testo);

// Empties the four command fields and testo_comando.
void azzera_campi_comando();

// Assisted composition for the drawing editor. riga_aiuto_comando asks the value of command
// code c by its dialog (a typed value, a choice from an archive list, the element-data
// dialog) starting from campo_comando_1, or takes the keyword itself, and leaves the command
// in testo_comando; false when cancelled or when the code asks nothing.
bool riga_aiuto_comando(std::uint16_t codice);
// The command the dialog of code c writes: another's for the forms composed under it (TAMB= as
// TAM=, PTAR= as PTA=, VT= as VU=), else c's own; nullptr outside the table.
const riga_linguaggio* riga_composta(std::uint16_t codice);
// An existing text: its code in codice_comando (0 and false when unrecognised); codes above
// 131 (comments, names, parameters and the commands without value) ask nothing and answer
// true; "@" texts start from the elevation after the "@".
bool aiuto_testo(std::string_view testo);
// Any command picked from the list of the first 127 commands and composed; false when none.
bool scegli_comando();

// Every command explained in the calculation listing: the heading line of the explanation
// file, then "[  c] " and the explanation of code c for c = 1..135; the result viewer shows it.
void stampa_elenco_comandi();

// Whether a drawing text suits an input field of the given group: a number or a comment
// always, every text for group 6, otherwise valida_parola.
bool testo_valido_campo(std::string_view testo, int gruppo);

}  // namespace idraven
