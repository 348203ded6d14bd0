// The table builder of every listing, the index of the tables written into the
// calculation listing, and the page arithmetic of the listing pager.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/tabulato.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// --- The table index ----------------------------------------------------------------

// Line numbers count lines of righe_visore.
struct ttabella_tabulato {
    stringa titolo;
    std::uint16_t riga_intestazione = 0;
    std::uint16_t prima_riga = 0;
    std::uint16_t ultima_riga = 0;
    std::uint16_t num_colonne = 0;
    std::uint16_t riga_colonne = 0;
    std::uint16_t riga_unita = 0;
    std::uint16_t righe_valide = 0;       // row cap, 0 none
    vettore<std::int32_t, 12> colonne{};  // 1-based start of each cell; the first 0 ends the list
    // colonne are the starts of the fields the rows are built from (and the end of the last)
    bool colonne_campi = false;
    // bit l: cell l + 1 of a row holds numbers written with the decimal comma
    std::uint16_t colonne_virgola = 0;
    // rows lost past the listing's capacity: ultima_riga is the last line it holds
    bool troncata = false;
    // the lines right under the rows that give whole the texts cut in them; 0 none
    std::uint16_t prima_nota = 0;
    std::uint16_t ultima_nota = 0;
};

// room for every table the listing can hold: each takes its title, column and unit lines at
// least (a full index would overwrite its last entry)
constexpr int max_tabelle = righe_massime_tabulato / 3 + 1;
extern vettore_globale<ttabella_tabulato, max_tabelle> indice_tabelle;
extern std::uint16_t num_tabelle;
// Column starts of the next table, copied into its entry when it is registered.
extern vettore<std::uint16_t, 12> colonne_tabella;
// Whether colonne_tabella holds the starts of the next table's fields (imposta_colonne_campi).
extern bool colonne_tabella_campi;
// The fields of the next table that hold numbers with the decimal comma (bit k: field k + 1).
extern std::uint16_t colonne_tabella_virgola;

// The notice that ends a table whose rows went past the listing's capacity.
extern const char* const avviso_tabella_troncata;

// Whether a table written now enters the index: it goes to righe_visore and its lines are
// really written (not in batch mode).
bool indice_tabelle_attivo();
// Empties the index; done whenever righe_visore is emptied.
void svuota_indice_tabelle();
// Whether entry i (1..num_tabelle) lies within the stored lines of righe_visore: its title
// line is a stored line and its rows start after it. The writers skip any other entry.
bool tabella_nel_tabulato(int i);
// The last row of entry i that a writer reads: its recorded last row, held at the last
// stored line, and before the listing's truncation notice where that took the line since.
std::uint16_t ultima_riga_tabella(int i);
// The last note of entry i that a writer reads (below its prima_nota: none), held likewise.
std::uint16_t ultima_nota_tabella(int i);
// Whether the table of entry i lacks lines in the listing: lost at its capacity, or given
// way to its truncation notice.
bool tabella_troncata(int i);

// --- The builder --------------------------------------------------------------------

// Fills the line of row i (1..n); an empty line leaves the row out.
using tproc_riga_tabella = std::function<void(std::uint16_t i, stringa& riga)>;
// Fills the title, column-name and units lines, without style marks.
using tproc_intestazione_tabella = std::function<void(stringa& titolo, stringa& colonne, stringa& unita)>;

// The text that titles the listing shown next; reports set it, the viewers take it.
extern stringa titolo_tabulato;

// 0: the pager shows pages under the three header lines; 1: every line at once.
extern std::uint8_t modo_tabulato;
// Which archive the last archive listing showed (1..15 have a help page).
extern std::uint16_t tipo_elenco_archivio;

// Sets colonne_tabella (and clears colonne_tabella_campi).
void imposta_colonne_elenco(std::uint16_t c1, std::uint16_t c2 = 0, std::uint16_t c3 = 0,
                            std::uint16_t c4 = 0, std::uint16_t c5 = 0, std::uint16_t c6 = 0,
                            std::uint16_t c7 = 0, std::uint16_t c8 = 0, std::uint16_t c9 = 0,
                            std::uint16_t c10 = 0, std::uint16_t c11 = 0, std::uint16_t c12 = 0);

// Writes a separator, the three "%" header lines and the non-empty rows 1..n, then as notes
// the texts cut in the rows, whole, and the lines of `note`. In report mode
// (tabulato_secondario 1) the table is appended to righe_visore and registered in the index
// (not in batch mode, where no line is written), its last line being the last row really
// written (a row cap preset in righe_valide still holds), and the notes right under it are
// the entry's notes. A row or note lost at the listing's capacity marks the entry troncata,
// whose rows and notes then end before the truncation notice. Otherwise the main listing is
// emptied first, the table is not registered, and the pager shows it at the end.
void scrivi_tabella(std::string_view titolo, std::uint16_t n, const tproc_riga_tabella& riga,
                    const tproc_intestazione_tabella& intestazione,
                    const std::vector<std::string>& note = {});
// The same for tables whose row i is user i: up to 500 rows come in decreasing order of
// the absolute flow of the user's outlet (the two halves of one split in a closed chain
// count together), by exchange (equal flows change places at each comparison); more rows
// in user order.
void scrivi_tabella_ordinata(std::string_view titolo, std::uint16_t n, const tproc_riga_tabella& riga,
                             const tproc_intestazione_tabella& intestazione);
// The user order of scrivi_tabella_ordinata for n rows.
std::vector<std::uint16_t> ordine_utenze_tabella(std::uint16_t n);

// Enters the table about to be written in the index: the next entry, the last again when
// the index is full. Its title takes line num_righe_visore + 1. The entry's number; 0 and
// nothing entered in batch mode or when the title line is past the listing's capacity. A
// table whose rows would go past it ends at the last line and is marked troncata.
std::uint16_t registra_tabella(std::string_view titolo, std::uint16_t n);
// Enters a table whose caller writes its own lines: its title line is already the last
// line of righe_visore. The three texts are not used. The entry's number; 0 and nothing
// entered in batch mode.
std::uint16_t aggiungi_titolo_tabella(std::string_view titolo, std::string_view testo_titolo,
                                      std::string_view testo_colonne, std::string_view testo_unita,
                                      std::uint16_t n, std::uint16_t num_colonne, std::uint16_t c1,
                                      std::uint16_t c2, std::uint16_t c3, std::uint16_t c4, std::uint16_t c5,
                                      std::uint16_t c6, std::uint16_t c7, std::uint16_t c8, std::uint16_t c9,
                                      std::uint16_t c10, std::uint16_t c11, std::uint16_t c12);

// Empties the main listing, clears tabulato_secondario, sets modo_tabulato.
void azzera_tabulato(std::uint8_t modo);
// Shows the main listing in the pager when it holds at least 2 lines; modo 1 sets
// modo_tabulato to 1, any other value leaves it.
void mostra_tabulato(std::uint8_t modo);

// --- The pager ----------------------------------------------------------------------

extern std::uint16_t righe_pagina;  // rows per page: 30, 44 on a screen 1024 high
extern std::uint16_t pagina_tabulato;
extern std::uint16_t num_pagine_tabulato;

// The help page of an archive listing ("tubazioni.htm" ...); "" for any other value.
std::string pagina_aiuto_elenco(int tipo);

// Rows per page for a screen of that height.
std::uint16_t righe_pagina_schermo(int altezza);

// The page arithmetic of a listing of L lines with P rows a page.
struct calcolo_pagina {
    std::uint16_t num_pagine = 0;  // the count in force after the fill
    int prima = 1;                 // rows of the page (mode 0): lines prima + 3 .. ultima + 3
    int ultima = 0;                // ultima < prima: no row
    bool avanti = false;           // "&Avanti" shown
    bool indietro = false;         // "&Indietro" shown
};
// The count set at activation: (L - 3) / P rounded down, 0 below 4 lines.
std::uint16_t pagine_attivazione_tabulato(int L, int P);
// The fill of page `pagina`; num_pagine is the count in force (kept in mode 1).
calcolo_pagina calcola_pagina_tabulato(int L, int P, std::uint8_t modo, int pagina, int num_pagine);

struct riga_pagina_tabulato {
    std::string testo;
    bool intestazione = false;  // a "%" line: shown without its mark, bold italic
    bool operator==(const riga_pagina_tabulato&) const = default;
};
struct pagina_tabulato_piena {
    std::optional<std::string> titolo;  // the window's caption (mode 0)
    std::vector<riga_pagina_tabulato> righe;
    bool avanti = false;
    bool indietro = false;
};

// Activation of the pager: rows per page for the screen height, the page count, page 1.
void inizia_tabulato(int altezza_schermo);
// The current page of the main listing (num_pagine_tabulato renewed in mode 0).
pagina_tabulato_piena riempi_pagina_tabulato();
// Next and previous page, held at the last and the first; false in mode 1 (nothing to do).
bool avanti_tabulato();
bool indietro_tabulato();

}  // namespace idraven
