// The sprinkler grid builder, the drawing helpers it shares with the editor's trial grid
// and the run of all the example projects.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "components/conta_bocchette.h"

namespace idraven {

// The builder's twelve inputs, one per row of its grid.
struct tparametri_griglia {
    std::uint16_t erogatori_orizzontale = 3;  // nx, sprinklers per row in each ring block
    std::uint16_t file_verticali = 3;         // ny, rows of sprinklers
    double interasse_orizzontale = 4;         // L, m
    double interasse_verticale = 4;           // H, m
    std::uint16_t multiplo_schermo = 1;       // m, drawing size in screens
    double lunghezza_ingresso = 15;           // m
    std::uint16_t anelli = 1;                 // k, 1..3
    double perdita_ammessa = 100;             // mm/m, read and not used
    double pressione_iniziale = 25;           // mH2O
    std::uint16_t codice_pompa = 0;           // 0: none
    std::uint16_t codice_sprinkler = 1;
    double quota_sprinkler = 5;  // whole metres
};

inline constexpr int righe_parametri_griglia = 12;
using celle_parametri_griglia = std::array<std::string, righe_parametri_griglia>;

extern tparametri_griglia parametri_griglia;
// The labels (column 0) and the defaults (column 1) of rows 1..12.
extern const std::array<const char*, righe_parametri_griglia> etichette_parametri_griglia;
extern const std::array<const char*, righe_parametri_griglia> predefiniti_parametri_griglia;

// The sprinkler row (11) and its list: the archive's first outlet whose description names a
// sprinkler (1 when it has none), the default of the row.
inline constexpr int riga_codice_sprinkler = 11;
std::uint16_t codice_primo_sprinkler();
// The default of row r (1..12): the shipped defaults, the first sprinkler in row 11.
std::string predefinito_parametro_griglia(int riga);
// The description of outlet n of the archive, empty outside it.
std::string descrizione_erogatore(long long n);
// The outlet code a cell of row 11 holds, read as the builder reads it; nothing for a cell
// the builder refuses as a number (not a whole number, outside 0..65535).
std::optional<long long> codice_sprinkler_cella(std::string_view cella);
// The label of row 11 for the code the cell holds: "codice sprinkler: " and the outlet's
// description, or " (non in archivio)" after it.
std::string etichetta_codice_sprinkler(std::string_view cella);
// The outlet chooser of row 11 opened on the code the cell holds: a record chosen goes to
// the cell as its code (true); leaving the list keeps the cell.
bool scegli_sprinkler_griglia(std::string& cella);

// Reads the twelve cells into parametri_griglia, each by the one rule for a typed number
// within its row's range. A cell refused, or an outlet code that is no sprinkler of the
// archive, gives a message naming the row and its range and false; parametri_griglia is
// then left as it was.
bool leggi_parametri_griglia(const celle_parametri_griglia& celle);

// The first reason parametri_griglia cannot be built on a screen of the given size (no
// sprinkler in a row, rings outside 1..3, a screen multiple of 0, a frame or a drawing
// beyond its capacity), or empty.
std::string controlla_parametri_griglia(int larghezza, int altezza);

// Lines and texts the grid of parametri_griglia draws.
long long linee_griglia_sprinkler();
long long testi_griglia_sprinkler();

// Builds the grid of parametri_griglia on the screen in use as the new project, proposes it
// for saving as "spr_" nx "X" ny "X" k ".rete" and calculates it. Parameters that cannot be
// built give a message and leave the project in memory untouched: false.
bool costruisci_griglia_sprinkler();

// Drawing helpers. A line appends its length text at its middle; at capacity nothing is
// overwritten: the item is refused with a message and false.
bool aggiungi_linea_disegno(double x1, double y1, double x2, double y2, double lunghezza);
bool aggiungi_testo_lunghezza(double lunghezza, double x1, double y1, double x2, double y2);
bool aggiungi_testo_disegno(std::string_view testo, double x, double y);

// The editor's trial grid at (x, y): 21 lines and 30 texts, all or none (a message when
// the drawing has no room for them).
bool inserisci_griglia_rami(std::int32_t x, std::int32_t y);

// Most examples one run calculates; later lines of the list are skipped and counted.
inline constexpr int max_esempi_elenco = 85;

// Calculates in batch every example listed in cartella_esempi/tutti_gli_esempi.txt and
// shows the listing of their summaries.
void calcola_tutti_gli_esempi();

}  // namespace idraven
