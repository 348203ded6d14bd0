// The general data of a project by network kind: the presets of a newly chosen kind and the
// two-column grid of the general data form (labels, values, row actions, closing checks).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace idraven {

// The presets of a kind just chosen for a new project (only the fields of its kind).
void applica_preset_tipo(int tipo);

// The general data form, shown modally; false when the form is not available.
bool mostra_dati_generali();

// Fire-fighting calculation cases 1..4 and drainage stack tables 1..num_tabelle_colonne ("" outside).
std::string testo_caso_antincendio(int caso);
std::string testo_tabella_colonne(int tabella);

// The help page of a kind's general data ("" for kinds that have none).
std::string pagina_help_generali(int tipo);

// A value as the grid shows it: at most 3 decimals, trailing zeros removed, right-aligned
// in at least w characters.
std::string testo_valore_generali(double x, int w);

// The grid of the general data of dati_generali.tipo_rete. Rows are numbered from 1, as
// shown; column 0 holds the labels, column 1 the values.
class griglia_generali {
public:
    std::string titolo = "DATI GENERALI";
    std::vector<std::string> etichette;  // column 0, as written by scrivi_cella_generali
    std::vector<std::string> valori;     // column 1, what the user may edit
    std::vector<bool> con_lista;         // rows that show the list picture
    // The rows the form shows, in order: those with a label (rows without one are not
    // shown); a label's number is its place among them.
    std::vector<int> righe_mostrate;
    // The first row refused by the last closing check (0 none).
    int riga_rifiutata = 0;

    // Builds the rows of the current kind (the form's activation). Like the form, it may
    // first bring some fields into their range (sanitary series, fire case, drainage stack
    // table, sewer rain, the air-duct working height from its stored value).
    void costruisci();
    int num_righe() const { return static_cast<int>(valori.size()); }

    // A non-empty label gets "[" + its shown number (two wide) + "] "; texts keep their case.
    void scrivi_cella_generali(int colonna, int riga, const std::string& testo);
    // The number a row is shown with.
    int numero_mostrato(int riga) const;

    // The row action of a mouse press (choice lists, switches, the fire case cycle).
    void clic(int riga);

    // The closing checks of the kind: each typed value against its range. True when every
    // value is accepted (and stored); else nothing is stored, one error box names each
    // refused datum with its range, and the form must stay open.
    bool chiudi();

    // Reads column 1 of the row into campo when it is a number in minimo..massimo; an empty
    // cell reads as 0. A value left as it was shown keeps the field's exact value. False
    // when refused (the refusal is noted for chiudi); intero: a fraction is refused too.
    bool leggi_valore_riga(int riga, double minimo, double massimo, double& campo, bool intero = false);

    // The help page of the kind, through the documentation browser; nothing for a kind
    // without a page.
    void vai_help() const;

private:
    int tipo_ = 0;
    std::vector<std::string> mostrati_;  // column 1 as last written by the grid
    std::vector<std::string> grezze_;    // the labels as given, without their number
    std::vector<std::string> rifiuti_;   // messages of the last closing check
    void valore(int riga, const std::string& testo);
    void etichetta(int riga, const std::string& testo, bool lista = false);
    void serie_tubi_riga();
    int riga_ore_funzionamento() const;
    void ore_funzionamento_riga();
    void leggi_ore_funzionamento();
    void scegli_serie_tubi();
    void scegli_fluido(int tipo_elenco, int massimo, bool combustibili);
    void leggi_byte(int riga, double minimo, double massimo, std::uint8_t& campo);
    void leggi_intero(int riga, double minimo, double massimo, std::int16_t& campo);
};

}  // namespace idraven
