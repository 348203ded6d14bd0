// The rows of the options grid: how each option is shown, chosen, typed back and printed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace idraven {

enum class genere_riga_opzione {
    serie_tubi,     // name of a pipe series, chooser of series
    fluido,         // short name of a fluid, chooser of fluids
    disc_acqua,     // name of a water fitting, chooser of fittings
    disc_mostrata,  // name of a water fitting, shown only
    disc_aria,      // name of a duct fitting by type code, chooser of duct fittings
    si_no,          // "SI" / "NO", typed
    numero,         // a number, typed
    cartella,       // the work folder
    vuota,          // nothing shown, nothing read back
};

struct regola_riga_opzione {
    genere_riga_opzione genere = genere_riga_opzione::vuota;
    int larghezza = 0;  // numbers: width and decimals of the text shown
    int decimali = 0;
    int tipo_elenco = 0;  // choosers: the list kind
};

inline constexpr int righe_griglia_opzioni = 120;
inline constexpr int riga_cartella_lavoro = 76;

// The rule of row r (1..120).
regola_riga_opzione regola_riga(int r);

// Row label: the six fixed labels (rows 76, 80..84), else the line of the string table.
std::string etichetta_riga_opzione(int r);
// The value of row r as the grid shows it, from opzioni (row 76: the work folder).
std::string valore_riga_opzione(int r);

// The chooser of row r. Nothing when the row has none or the chooser answered 0 (the option
// is unchanged); else the option takes the answer at once and the text the cell shows is
// returned.
std::optional<std::string> scegli_riga_opzione(int r);

// The caption while row r is selected: " opzione nr:" + r in 3 characters.
std::string titolo_riga_opzione(int r);

// Reads a typed cell back into its option. Chooser rows and rows 77, 78 are not read; a
// number row whose text is not a number keeps the option as it was; row 76 sets the work
// folder.
void leggi_riga_opzione(int r, const std::string& cella);
// Leaving the grid: every row read back (celle[r - 1] is row r), then opzioni.txt written;
// true. A number row whose cell is no number (blank included), or not a whole number in its
// range where the option is a code or a whole number (opzione_codice), is refused with an
// error box naming the option and what it takes, errore_input := 1, and nothing is read or
// written: false.
bool fine_opzioni(const std::vector<std::string>& celle);

// The printed lines, one an option: row in 3, a blank, the string-table label padded and cut
// to 42, a blank, the value from opzioni.
std::vector<std::string> righe_stampa_opzioni();

}  // namespace idraven
