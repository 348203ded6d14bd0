// The archive table grid: the small archive tables (hydrants, generic users, pipes, pipe
// series, valve and lockshield-valve series, inch diameters, fire-fighting diameter codes and
// C values, air-duct fittings, aqueduct table and demand curve, and two read-only tables of
// equivalent lengths) as grids of text cells, read back into memory and written to their
// files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace idraven {

extern std::uint8_t tipo_tabella;    // the table kind the grid shows
extern std::uint16_t righe_tabella;  // data rows the grid transfers for that kind

using celle_griglia = std::vector<std::vector<std::string>>;  // [row][column], row 0 the headings

struct griglia_archivio {
    int tipo = 0;
    std::string titolo;  // the form's caption
    int colonne = 0;
    int righe = 0;  // grid rows, heading row 0 included
    int colonne_fisse = 1;
    bool sola_lettura = false;
    std::vector<double> larghezze;  // column widths in tenths of the screen width
    std::string suggerimento;       // the grid's hint
    std::string file;               // archive file written on saving; empty for none
    std::string pagina_info;        // Info page; empty for none
    celle_griglia celle;            // the cells as filled
};

// A cell that cannot be stored.
struct errore_cella {
    int riga = 0;
    int colonna = 0;
    std::string testo;
    std::string motivo;
    std::string messaggio() const;
};

// The 14 kinds the grid knows.
bool tabella_conosciuta(int tipo);
// Layout data and the cells of a kind from the tables in memory; righe_tabella is set.
griglia_archivio riempi_griglia(int tipo);
// How many characters a cell of the kind's column holds (the size of its field).
int lunghezza_cella(int tipo, int colonna);
// False for the air-duct fittings whose K the program computes itself.
bool accidentalita_modificabile(int codice);
// True when selecting a row of the kind deserves the notice "valore non modificabile!".
bool cella_non_modificabile(int tipo, int riga);

// Reads back the cells whose text differs from the fill. Every cell is checked first: on
// the first bad value nothing is stored and the cell is returned.
std::optional<errore_cella> leggi_griglia(const griglia_archivio& griglia, const celle_griglia& celle);
// "&Esco e salvo": read back, then write the kind's file. A bad cell or a writer that fails
// is reported and the answer is false (the form stays open); true when the form may close.
bool salva_tabella(const griglia_archivio& griglia, const celle_griglia& celle);
// The kind's Info page in the documentation browser; nothing for kinds without one.
void apri_info_tabella(int tipo);

}  // namespace idraven
