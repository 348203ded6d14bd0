// The spreadsheet outputs: the workbook of the listing tables (a sheet per table of the
// table index) and the component sheet of a pump, fan or fan-coil with its coefficients,
// curve equations, sample points and formulas that recompute the curves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/tabelle_tabulato.h"
#include "base/testo.h"
#include "base/vettore.h"
#include "platform/core/cartella_excel.h"

namespace idraven {

// --- The workbook of the listing tables -------------------------------------------------

// The cells of a table row: for each column l (1..11) whose start colonne[l] is set, the
// characters from that start up to the next greater start; the last start takes the rest
// of the line. A first "&", "%" or "$" is dropped first.
std::vector<std::string> celle_riga_tabella(std::string_view riga, const vettore<std::int32_t, 12>& colonne);

// Where the cells of a table start (1-based characters of its lines). A table built from a
// list of fields (colonne_campi): the starts of its fields. Any other, from its rows as they
// are written: a new cell in each blank gap between the runs of characters that some row
// fills, so that no number or word of a row is ever split or joined to the next; in the gap,
// where no word of the column and unit lines is split, at a start of the entry when one is
// there. A table without rows: the starts of its entry.
std::vector<std::int32_t> inizi_celle_tabella(const ttabella_tabulato& tabella);
// The cells of a line at those starts, each word in the cell where it starts (a title word
// that runs over the next start stays whole). A first "&", "%" or "$" is dropped first.
std::vector<std::string> celle_riga(std::string_view riga, const std::vector<std::int32_t>& inizi);
// The cells of a line of the table: the characters of each field in a table built from
// fields (a red "@" line, a message across them, by words); celle_riga in any other.
std::vector<std::string> celle_linea_tabella(const ttabella_tabulato& tabella, std::string_view riga,
                                             const std::vector<std::int32_t>& inizi);

// The workbook of the tables entered in indice_tabelle: each one (up to 30) on a sheet
// named after its key, title, column names, units and rows, cut at inizi_celle_tabella;
// entries outside the stored listing are skipped; a table cut at the listing's capacity
// ends with a row saying so. No table: one empty sheet.
cartella_excel cartella_tabelle();

// Writes the workbook of the tables to the file (a relative name on cartella_progetti)
// and opens it in the desktop's default application, saying which file it wrote (and where
// it is when nothing opens it). False, with an error box, when the file cannot be written;
// false, with a warning and no file, when the listing holds no table.
bool scrivi_excel_tabelle(const std::filesystem::path& file);

// The workbook file of the project: file_progetto with ".xlsx" in place of its extension
// (on cartella_progetti when relative or a shipped example); without a project file the
// name is asked, and nothing when the dialog is cancelled.
std::optional<std::filesystem::path> file_excel_progetto();
// The workbook of the tables of the current listing, named after the project file.
void esporta_excel();

// --- The component sheet --------------------------------------------------------------

// 20 rows by 12 columns of cell texts, from 1; the twelfth column is never written.
using riga_griglia_componente = vettore<stringa, 12>;
using griglia_componente = vettore<riga_griglia_componente, 20>;

// Fill the grid for pump, fan and fan-coil `codice` of the archive (loading it).
void foglio_pompa(griglia_componente& griglia, std::int32_t codice);
void foglio_ventilatore(griglia_componente& griglia, std::int32_t codice);
void foglio_fancoil(griglia_componente& griglia, std::int32_t codice);

// The workbook of one sheet "componente" for kind 1 pump, 2 fan, 3 fan-coil.
cartella_excel cartella_componente(int tipo, std::int32_t codice);

// Writes the component sheet to the file (a relative name on cartella_progetti, ".xlsx"
// added when it has no extension) and opens it; false, with an error box, when the file
// cannot be written.
bool excel_coefficienti_componente(int tipo, std::int32_t codice, const std::filesystem::path& file);
bool excel_dati_pompa(std::int32_t codice, const std::filesystem::path& file);
bool excel_dati_ventilatore(std::int32_t codice, const std::filesystem::path& file);
bool excel_dati_fancoil(std::int32_t codice, const std::filesystem::path& file);

}  // namespace idraven
