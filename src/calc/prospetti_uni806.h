// The eight tables of the UNI EN 806 sizing by load units, one per pipe series.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

struct tprospetto_uni806 {
    vettore<std::int16_t, 15> carico_max{};  // largest total load admitted
    vettore<std::int16_t, 15> uc_max{};      // largest single-appliance load, 0 = no limit
    vettore<double, 15> l_max{};             // m, longest branch, 0 or less = no limit
    vettore<string10, 15> dn{};              // diameter label
    vettore<double, 15> d_int{};             // mm
    vettore<std::int16_t, 15> sesta_riga{};  // the sixth list of the file, kept for the form
};

extern vettore<tprospetto_uni806, 8> prospetti_uni806;

// Columns of the table of a series (1..8), 0 for any other.
int colonne_prospetto(int serie);

// Reads prospetto1.txt .. prospetto8.txt from the system folder, in order, as
// leggi_prospetto_uni806: the first file missing or damaged throws and the tables from it on
// are not read (start-up puts the shipped copy in its place, or says so and goes on).
void leggi_prospetti_uni806();

// The file of the table of a series, in the system folder.
std::filesystem::path file_prospetto_uni806(int serie);
// Reads the table of a series from its file; a missing file throws errore_file_mancante
// ("il file:" + path + " non esiste!"), p untouched. Each of the six lines needs a field for every column; an
// empty field is 0 on the lines the form writes so (single load, inner diameter, length), damage on the
// others; a fraction on a line of whole numbers, or a number outside the range of its line (loads,
// lengths and inner diameters from 0), is damage. Damage, a file cut short or a line beyond the six
// throws naming file and line, p untouched.
void leggi_prospetto_uni806(int serie, tprospetto_uni806& p);

// The rule of line `riga` (1..6) of a table file for one field, as the reader applies it: why
// `campo` cannot stand there ("è vuoto", "non è un numero", "non è intero", "è fuori dai
// limiti", "è più lungo di 10 caratteri" for a label, "contiene \";\" o un a capo"), empty
// when it can.
std::string difetto_campo_uni806(int riga, std::string_view campo);
// A field typed for line `riga` as the file holds it: a number typed as numero_digitato reads
// it, with a decimal comma, gets the point; any other text is returned as it is.
std::string campo_digitato_uni806(int riga, std::string_view campo);
// What a field of line `riga` holds, for a message that refuses one.
std::string campo_atteso_uni806(int riga);

// The six texts shown for a column of a table: load, single-appliance load (blank when 0),
// label, inner diameter with one decimal (blank when not above 0), length (blank when 0)
// and the sixth list.
std::array<std::string, 6> celle_colonna_uni806(const tprospetto_uni806& p, int colonna);
// Rewrites the file of a series: line i holds the texts i of its columns, each followed by
// ";". errore_file when it cannot be written (the old file stays).
void scrivi_prospetto_uni806(int serie, const std::vector<std::array<std::string, 6>>& colonne);

// The title of a table: "norme UNI EN 806 Prospetto 3." + series + ":" + its name.
std::string titolo_prospetto_uni806(int serie);
// The text of the eight tables in memory, as printed and saved.
std::vector<std::string> righe_prospetti_uni806();

// Folds a column of a series into the diameter class of the bill of quantities.
std::int16_t classe_diametro_uni806(int serie, int colonna);

// Sizing by load units: lists the branches with a series of their own, gives the others
// the project's series, finds each branch's largest single-appliance load downstream
// (through the paths) and takes for each branch the first column of its series that admits
// its load, that single load and its length. The column goes to tubazione and its length
// limit (0 when it has none) to leq_aggiunta; a branch no column admits keeps both and is
// named in a red line, one logged error per series for all such branches, and a series whose table admits no
// load (not read, emptied) leaves its branches as they are, one logged error for the series.
void dimensiona_uni806();

}  // namespace idraven
