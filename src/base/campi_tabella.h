// The cells of the listing tables: numbers that keep their significant figures within the
// width of their field, and title lines built from the same fields as the rows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/formato_numeri.h"

namespace idraven {

// The decimals that give x at least `cifre` significant figures (3 at least below 1:
// 0.503, 0.0276); cifre - 1 for 0.
int decimali_significativi(double x, int cifre);

// The smallest magnitude a table prints: a value that rounds to nothing at six decimals is
// round-off (4.4E-16) and prints as a zero, in the decimals of the column's zeros ("0.00",
// never "-0.00"); a real small value (0.000403 bar, 40 Pa) keeps its figures.
inline constexpr double risoluzione_tabelle = 5e-7;

// x right-aligned in exactly w characters, the first of which is always a blank, with the
// decimals of decimali_significativi. A value below risoluzione_tabelle prints as a zero.
// A value too wide drops decimals (never below its first significant digit); a value
// below 1 whose first significant digit does not fit is rounded to the decimals that fit,
// and one below that prints as a zero; a large one takes the form 1.23E+07, and one that
// still does not fit is w - 1 "*". Never wider than w. A negative value is a zero exactly
// where its magnitude is, and otherwise prints its magnitude's figures after the sign; where
// the sign leaves no room it gives up decimals, never the place of its first significant
// digit, then takes the form -5E-04, then "*". decimali_minimi keeps at least that
// many decimals where they fit (a value printed with fixed decimals keeps them, and gains
// more when small).
std::string cifre_in_campo(double x, int w, int cifre = 3, int decimali_minimi = 0);

// cifre_in_campo without its leading blank: x right-aligned in exactly w characters, where
// a fixed-decimals text of width w stood.
std::string cifre_in_larghezza(double x, int w, int cifre = 3, int decimali_minimi = 0);

// One field of a table row: its width, its title and unit words, and how its text stands:
// a number right-aligned (rientro < 0), a text left-aligned after rientro blanks.
struct campo_tabella {
    campo_tabella() = default;
    campo_tabella(int l, std::string t = {}, std::string u = {}, int r = -1)
        : larghezza(l), titolo(std::move(t)), unita(std::move(u)), rientro(r) {}

    int larghezza = 0;
    std::string titolo;
    std::string unita;
    int rientro = -1;
    // the field holds numbers written with the decimal comma ("0,25"), a workbook takes as numbers
    bool virgola = false;
};

using campi_tabella = std::vector<campo_tabella>;

// The title line (unita false) or unit line (unita true) of the fields: each word stands
// where the field's text stands, a number's title ending where the number ends.
std::string riga_titoli_campi(const campi_tabella& campi, bool unita);

// A text cell of field c: rientro blanks, then t, padded to the field's width. A text that
// does not fit keeps the characters that do beside a mark numbered within the table ("~1",
// one number for each distinct text of a field), so that no cut reads as a whole name. A
// text that holds "~" and a digit is marked and noted too, so a mark always ends its cell.
// The mark is never cut: it takes the indent's blanks where it must; a field narrower than
// the mark holds what of the text fits, with no mark. A cell is always its field's width.
std::string cella_testo(const campo_tabella& c, std::string_view t);

// Records that a table wrote row `riga`: the cut texts whose marks it holds get a note.
// False when no text is cut.
bool segna_testi_tagliati(std::string_view riga);
// The notes under the table just written, one per cut text its rows hold ("Diam ~1 =
// PVC-U110x3,2 SN4"); every cut is then forgotten, and the next table numbers from ~1.
std::vector<std::string> note_testi_tagliati();
// Forgets every cut, as a new listing starts.
void azzera_testi_tagliati();
// The whole text that the note lines give for the mark `segno` of field `campo`; none when
// they give none.
std::optional<std::string> testo_della_nota(const std::vector<std::string>& note, std::string_view campo,
                                            std::string_view segno);
// Lines of a list shown outside the listing (a screen, a print): the notes of the texts cut
// in them follow them.
void aggiungi_note_testi_tagliati(std::vector<std::string>& righe);

// The 1-based start of each field and the end of the last, for the workbook's column cuts
// (at most 12).
std::vector<std::uint16_t> inizi_campi(const campi_tabella& campi);

// Registers the fields' starts as the column starts of the next table, whose workbook and
// web page cells are then its fields.
void imposta_colonne_campi(const campi_tabella& campi);

// A row under its fields: each cell takes the width of field k in turn.
class riga_campi {
public:
    explicit riga_campi(campi_tabella campi) : campi_(std::move(campi)) {}
    riga_campi& numero(double x, int cifre) { return testo_destra(cifre_in_campo(x, larghezza(), cifre)); }
    riga_campi& intero(long long n) { return testo_destra(str_intero(n)); }
    riga_campi& testo_destra(std::string_view t);
    riga_campi& testo(std::string_view t);
    riga_campi& vuoto() { return testo(""); }
    const std::string& str() const { return s_; }

private:
    int larghezza() const { return campi_.at(k_).larghezza; }
    campi_tabella campi_;
    std::size_t k_ = 0;
    std::string s_;
};

// The label of pressure unit u in the tables (0 bar, 1 kPa, 2 Pa, 3 mH2O, 4 mmH2O); "" for
// another code.
std::string unita_pressione_campo(std::uint8_t u);

// Writes a table of the calculation listing under its title, with the title and unit lines
// of its fields and its cells cut at the fields' starts, and enters it in the table index.
// The lines of `note` follow the rows (and the notes of their cut texts) as notes of the
// table's entry, so that every export gives them under it. A table without rows is not
// written: its notes are then plain lines.
void scrivi_tabella_campi(std::string_view chiave, std::string_view titolo, const campi_tabella& campi,
                          const std::vector<std::string>& righe, const std::vector<std::string>& note = {});

}  // namespace idraven
