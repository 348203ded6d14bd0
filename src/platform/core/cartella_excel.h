// A spreadsheet workbook built in memory and written as an .xlsx file: sheets, cell texts
// (taken as formulas, numbers or texts as a spreadsheet takes typed text), styled ranges
// and column widths.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace idraven {

// The look of a cell; a range styled twice keeps the last style.
struct stile_cella_excel {
    std::string carattere;       // font name; "" the workbook's default
    double dimensione = 0;       // font size in points; 0 the default
    bool grassetto = false;      // bold
    std::int32_t sfondo = -1;    // solid fill 0xRRGGBB; -1 none
    std::string formato_numero;  // "0.0" ...; "" general
    bool a_destra = false;       // the text right-aligned in its cell
    bool operator==(const stile_cella_excel&) const = default;
};

// What a typed text becomes in a cell.
struct valore_cella_excel {
    enum class tipo { vuoto, testo, numero, formula } genere = tipo::vuoto;
    std::string testo;       // the text, or the formula with its "=" and its references upper-cased
    double numero = 0;       // the number, or the formula's value (when it has one)
    bool calcolato = false;  // a formula whose value could be computed
};

// A number when the text, blanks around it aside, is a plain decimal number: an optional
// sign, digits with at most one "." as the decimal point ("  1.500" is 1.5); no exponent,
// no thousands separator.
std::optional<double> numero_cella_excel(std::string_view testo);
// The formula of a text that starts with "=": cell references and names upper-cased, texts
// in double quotes left as they are.
std::string formula_excel(std::string_view testo);

// A sheet name a spreadsheet accepts, given the names already in the workbook: / \ [ ] : * ?
// (and an apostrophe at either end) become "_", at most 31 characters, an empty name
// "miofoglio"; a name already used (in any case) gets " (2)", " (3)" ... within the 31.
std::string nome_foglio_excel(std::string_view nome, const std::vector<std::string>& esistenti);

class cartella_excel {
public:
    // Adds a sheet, which becomes the active one; its number (1, 2, ... in order of
    // addition). The name is made acceptable by nome_foglio_excel.
    int aggiungi_foglio(std::string_view nome);
    int numero_fogli() const { return static_cast<int>(fogli_.size()); }
    const std::string& nome_foglio(int foglio) const;
    void attiva_foglio(int foglio);
    int foglio_attivo() const { return attivo_; }

    // Puts the text into cell (riga, colonna) of the active sheet, both from 1 (column 1
    // is A). An empty text empties the cell. A sheet must have been added. True when the
    // text is a number (numero_cella_excel).
    bool scrivi_cella(std::string_view testo, int riga, int colonna);
    // The value held by a cell of a sheet (a formula with the value computed when written).
    valore_cella_excel cella(int foglio, int riga, int colonna) const;

    // Styles cells prima..ultima of the row (columns from 1), whether written or not.
    void stile_intervallo(int foglio, int riga, int prima_colonna, int ultima_colonna,
                          const stile_cella_excel& stile);
    // The style given to a cell, if any.
    std::optional<stile_cella_excel> stile(int foglio, int riga, int colonna) const;
    // Width of a column in characters of the default font.
    void larghezza_colonna(int foglio, int colonna, double larghezza);
    std::optional<double> larghezza(int foglio, int colonna) const;

    // Writes the workbook (a workbook without sheets gets one empty sheet "Foglio1")
    // through a temporary file in the same folder renamed over the old file, so a failed
    // write leaves the old file as it was; errore_file naming the file.
    void salva(const std::filesystem::path& file) const;
    // True when the file holds this workbook whole, as salva wrote it: every part reads back
    // with its checksum and ends where it should, each sheet holds every row and cell.
    bool scritta_intera(const std::filesystem::path& file) const;

private:
    // A written or styled cell: its place, its style (an index into stili_, -1 none) and
    // what it holds: nothing, a number (read once when written; its text is not kept) or a
    // text kept in its sheet's testi. Plain data, so that a sheet's cells move as bytes.
    struct cella_foglio {
        enum class contenuto : std::uint8_t { vuota, numero, testo };
        double numero = 0;
        std::size_t testo_da = 0;  // the text: testi[testo_da, testo_da + testo_n)
        int riga = 0;
        int colonna = 0;
        int stile = -1;
        std::uint32_t testo_n = 0;
        contenuto tiene = contenuto::vuota;
    };
    struct foglio {
        std::string nome;
        // by row, then column; cells come mostly in that order, so most are appended
        std::vector<cella_foglio> celle;
        // the texts of the cells, one after the other (a text written over a longer one
        // takes its place)
        std::string testi;
        std::size_t scritte = 0;  // cells with a number or a text
        std::map<int, double> larghezze;

        const cella_foglio* trova(int riga, int colonna) const;
        cella_foglio* trova(int riga, int colonna);
        // The cell, added empty when missing.
        cella_foglio& prendi(int riga, int colonna);
        void togli(const cella_foglio& c);
        std::string_view testo(const cella_foglio& c) const { return {testi.data() + c.testo_da, c.testo_n}; }
    };
    std::vector<foglio> fogli_;
    std::vector<stile_cella_excel> stili_;               // the workbook's distinct styles
    std::unordered_set<std::string> nomi_presi_;         // the sheets' names, lower case
    std::unordered_map<std::string, int> numeri_presi_;  // base name -> last number tried
    int attivo_ = 0;

    foglio& foglio_n(int foglio);
    const foglio& foglio_n(int foglio) const;
    int indice_stile(const stile_cella_excel& stile);
    // The sheets salva writes: one empty "Foglio1" for a workbook without sheets.
    const std::vector<foglio>& fogli_scritti() const;
    // The value of a cell on its sheet.
    static valore_cella_excel valore(const foglio& f, const cella_foglio& c);
};

}  // namespace idraven
