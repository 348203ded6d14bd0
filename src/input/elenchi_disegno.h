// The drawing store shown as lists: the line each text belongs to, the listing "ANALISI
// INPUT GRAFICO", the texts of a calculation listing, the texts of one line, and the rows,
// searches and corrections of the text grid.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/testo.h"

namespace idraven {

// --- Lines of the texts ------------------------------------------------------------------

// The line nearest to the text's position by perpendicular distance (cerca_linea_vicina).
std::int32_t linea_del_testo(std::int32_t testo);
// The line whose second end point is nearest to the text (the first on ties); 0 without lines.
std::int32_t linea_nodo_testo(std::int32_t testo);
// The line a text belongs to in the lists: linea_nodo_testo for the user commands and the
// unrecognised texts (codes up to 18), linea_del_testo for the others.
std::int32_t linea_testo_elenco(std::int32_t testo);
// The value of the last text, in text order, that is a plain number and whose
// linea_del_testo is the line; 0 when none.
double lunghezza_testo_linea(std::int32_t linea);

// True when the whole text reads as a number.
bool testo_numerico(std::string_view testo);
// The category of a text in the lists: "lunghezza" for a number, else categoria_testo, "?
// sconosciuto" when that is empty.
stringa categoria_testo_elenco(std::string_view testo);

// --- Listings ----------------------------------------------------------------------------

// The listing "ANALISI INPUT GRAFICO" of lines, texts, pictures, areas and the extent of the
// drawing, shown in the pager; num_rami := num_linee.
void stampa_analisi_input();
// The texts, areas and pictures appended to the current listing (calculation listing); a text
// the calculation refused (testi_ignorati) has " (ignorato)" after its kind.
void stampa_testi_disegno();
// The texts that belong to one line, shown in the pager.
void elenca_entita_ramo(std::int32_t linea);

// --- The text grid -----------------------------------------------------------------------

struct triga_griglia_testi {
    std::string numero;     // the text number, 4 characters
    std::string testo;      // upper-cased
    std::string categoria;  // categoria_testo_elenco
    std::string linea;      // the line as Str(n:4), or "    -"
};
// Row i - 1 shows text i.
std::vector<triga_griglia_testi> elenca_testi_griglia();
// "<" Str(i:4) "> " and the text, for every text that begins with the word (compared upper
// case over its first 20 characters at most); an empty word gives every text.
std::vector<std::string> elenca_testi_con_prefisso(std::string_view parola);
// The same for the texts whose grid row shows the line in its line column (colonna_linee[i -
// 1] for text i).
std::vector<std::string> elenca_testi_della_linea(std::int32_t linea,
                                                  const std::vector<std::string>& colonna_linee);
// "modifico:" and, for every text whose cell (celle[i - 1], upper-cased) differs from it
// upper-cased, "progr=" Str(i:4) ":" the old text " ->" the new.
std::vector<std::string> differenze_testi_griglia(const std::vector<std::string>& celle);
// Every text := its cell, upper-cased, at most 60 characters.
void scrivi_testi_griglia(const std::vector<std::string>& celle);
// The printout of the grid: "Testi introdotti", then one line per row with each cell after
// a blank, padded or cut to 7 (number), 30 (text), 20 (category) and 7 (line) characters, a
// cut cell ending with its mark, and the notes of the cut texts under the rows.
std::vector<std::string> righe_stampa_griglia(const std::vector<std::vector<std::string>>& righe);

}  // namespace idraven
