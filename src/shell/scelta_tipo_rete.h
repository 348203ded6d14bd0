// The board of network kinds of a new project: twelve pictures in three rows of four, a
// click on one sets the kind at once.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

// The kind chosen on the board, 0 when none.
extern std::uint8_t tipo_progetto_scelto;

inline constexpr int righe_tipi_progetto = 3;
inline constexpr int colonne_tipi_progetto = 4;
inline constexpr int larghezza_cella_progetto = 197;  // pixels of a picture
inline constexpr int altezza_cella_progetto = 160;

struct tcella_progetto {
    const char* immagine;   // picture resource
    const char* etichetta;  // label text
    std::uint8_t tipo;      // network kind
};

// The cell at (row, column), counted from 0; nullptr outside the twelve cells.
const tcella_progetto* cella_tipo_progetto(int riga, int colonna);

// The choice of one cell: tipo_progetto_scelto := 0, then for one of the twelve cells the
// kind and its defaults (imposta_tipo_rete) and tipo_progetto_scelto := that kind. Gives
// "hai scelto:" + the cell's label, or "" when nothing was chosen.
std::string scegli_tipo_progetto(int riga, int colonna);
// The same for a point of the board in pixels: column trunc(x / 197), row trunc(y / 160).
std::string scegli_tipo_progetto_punto(int x, int y);

// Accepting the board: true when a kind was chosen, otherwise the message
// "Non hai selezionato nessun progetto!" and false (the board stays).
bool accetta_tipo_progetto();

// The board of a new project, shown modally: the kind chosen, 0 when none.
int scegli_tipo_rete_nuovo_progetto();

}  // namespace idraven
