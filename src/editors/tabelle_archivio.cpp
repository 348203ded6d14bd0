/*
 * Describes the archive tables that open as editable grids. It fills each grid from the tables in
 * memory, and on save it reads the edited cells back, checks them and writes the table's file.
 * riempi_griglia copies one entry of the static descriptions into a griglia_archivio, writes the
 * headings and data cells, and sets righe_tabella. leggi_griglia must receive that same grid
 * together with the edited cells, because lettore_celle parses only the cells whose text differs
 * from the fill. Each kind is read into a copy of its global table, and the copy replaces the
 * global only when no cell was refused; salva_tabella then writes the file and reports a refused
 * cell or a file error through ui().
 */
#include "editors/tabelle_archivio.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/opzioni.h"
#include "base/testo.h"
#include "base/unita_pressione.h"
#include "base/valori_ammessi.h"
#include "calc/acquedotto.h"
#include "components/accidentalita.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/tubazioni.h"
#include "editors/editori_archivi.h"
#include "input/valori_comandi.h"

namespace idraven {

std::uint8_t tipo_tabella = 0;
// Data rows of the last grid filled, heading excluded; riempi_griglia sets it and leaves it
// unchanged for an unknown kind.
std::uint16_t righe_tabella = 0;

namespace {

// "1=ghisa 2=acciaio ...": the classes a series' "materiale" cell takes, by the names the
// series listing and the branch tables print for them.
std::string legenda_classi_materiale() {
    std::string t;
    for (int c = 1; c <= classe_serie_tubi_massima; ++c)
        t += (c > 1 ? " " : "") + std::to_string(c) + "=" + nome_classe_materiale(c).str();
    return t;
}

// The first data row whose pipes may be changed.
constexpr int primo_tubo_modificabile = 618;

// One grid kind: its size, the default width larghezza for every column with altre_larghezze
// overriding it by 0-based column, the leading columns kept fixed, the archive file, the help page
// and the heading row. Headings fewer than the columns leave the remaining heading cells blank.
struct descrizione_tabella {
    int tipo;
    const char* titolo;
    int colonne;
    int righe;  // grid rows, heading included
    double larghezza;
    std::vector<std::pair<int, double>> altre_larghezze;
    int colonne_fisse;
    const char* file;
    const char* pagina;
    std::vector<const char*> intestazioni;
};

const std::vector<descrizione_tabella>& descrizioni() {
    // For kind 21, four columns of width 1.5 become 0.6, 3, 1.5 and 1.5, and 50 grid rows give 49
    // entries. Kinds 41 and 43 have no file, page or headings; riempi_griglia writes their heading
    // row from the diameter tables.
    static const std::vector<descrizione_tabella> d = {
        {21,
         "IMMISSIONE IDRANTI",
         4,
         50,
         1.5,
         {{0, 0.6}, {1, 3}},
         1,
         "idranti.txt",
         "idranti.htm",
         {"codice", "Idrante", "Q nom(l/min)", "K"}},
        {221,
         "IMMISSIONE utenze generiche",
         4,
         50,
         1.5,
         {{0, 0.6}, {1, 3}},
         1,
         "utenze_generiche.txt",
         "utenze_generiche.htm",
         {"codice", "Idrante", "Q nom(mc/h)", "KV"}},
        {121,
         "IMMISSIONE TUBAZIONI(non modificabili le tubazioni con codice<618 ! nel campo SERIE immetti il "
         "codice "
         "numerico della serie)",
         7,
         1500,
         1,
         {{0, 0.6}, {2, 0.8}, {4, 0.8}, {5, 3}, {6, 0.8}},
         1,
         "tubazioni_nuovo.txt",
         "tubazioni.htm",
         {"codice", "designazione", "D esterno", "D interno", "spessore", "serie", "costo[E/m]"}},
        {23,
         "SERIE TUBAZIONI materiale: ",  // + legenda_classi_materiale()
         5,
         100,
         0.9,
         {{0, 0.55}, {1, 3}, {2, 1.9}, {3, 1.6}, {4, 1.2}},
         1,
         "serietubi.txt",
         "tubazioni.htm",
         {"codice", "serie", "massa volumica(kg/mc)", "rugosita [micron]", "materiale"}},
        {88,
         "serie valvole",
         2,
         51,
         1,
         {{1, 4}},
         1,
         "valvole_serie.txt",
         "valvole.htm",
         {"", "Serie valvole"}},
        {89,
         "serie detentori",
         2,
         51,
         1,
         {{1, 4}},
         1,
         "detentori_serie.txt",
         "detentori.htm",
         {"", "Serie detentori"}},
        {31,
         "VALORI DIAMETRI NELLA IMMISSIONE VALVOLE E DETENTORI",
         4,
         14,
         0.9,
         {{0, 0.65}, {1, 2}, {2, 1.5}, {3, 1.5}},
         1,
         "diametri2.txt",
         "help_associazione_valvole.htm",
         {"progr", "diametro ", "diametro min(mm)", "diametro max(mm)"}},
        {42,
         "ANTINCENDIO:valori diametri",
         5,
         18,
         1,
         {{4, 1.5}},
         2,
         "codici_diametri.txt",
         "help_associazione.htm",
         {"", "DIAM", "min", "max", "codice tubazione"}},
        {99,
         "immissione dati valore C nella formula calcolo perdite antincendio",
         2,
         5,
         1,
         {},
         1,
         "kantincendio.txt",
         "",
         {"", "C"}},
        {59,
         "IMMISSIONE ACCIDENTALITA ARIA",
         3,
         200,
         0.8,
         {{0, 0.4}, {1, 4}, {2, 1.5}},
         1,
         "accidentalita.txt",
         "discontinuita_aria.htm",
         {"PROGR", "Accidentalità", "k"}},
        {200,
         "immissione dati acquedotto",
         3,
         100,
         1.35,
         {{0, 1}, {1, 1}, {2, 1.5}},
         1,
         "acquedotto.txt",
         "help_acquedotti.htm",
         {"progr", "famiglie", "coefficiente"}},
        {201,
         "immissione dati curva richiesta acquedotto",
         2,
         25,
         1.35,
         {{0, 1}, {1, 1}},
         1,
         "domanda_acquedotto.txt",
         "help_acquedotti2.htm",
         {"ora", "coefficiente %"}},
        {41, "ANTINCENDIO:valori lunghezze equivalenti", 14, 8, 0.4, {{1, 2}}, 2, "", "", {}},
        {43, "aria compressa:valori lunghezze equivalenti", 9, 9, 0.4, {{1, 2}}, 2, "", "", {}},
    };
    return d;
}

const descrizione_tabella* descrizione(int tipo) {
    // Linear search by kind; an unknown kind gives nullptr, which each caller here treats as
    // nothing to do.
    for (const auto& d : descrizioni())
        if (d.tipo == tipo) return &d;
    return nullptr;
}

std::string numero_riga(int r) { return str_intero(r, 3); }
// Zero shows as an empty cell, and lettore_celle ignores an untouched cell, so a stored 0 survives
// a save unchanged.
std::string reale_esatto_o_vuoto(double x) { return x == 0 ? std::string() : reale_esatto(x); }
// Same rule for whole numbers; kinds 200 and 201 read back with zero_se_vuoto, so clearing a cell
// also stores 0.
std::string intero_o_vuoto(long long n, int w) { return n == 0 ? std::string() : str_intero(n, w); }

void riempi_erogatori(celle_griglia& c, int righe, int num, const vettore<tidrante, max_erogatori>* idr,
                      const vettore<tgenerico, max_erogatori>* gen) {
    // Exactly one of idr and gen is passed. Rows beyond num stay blank, and an entry with qnom 0
    // shows only its code and name.
    for (int r = 1; r <= righe; ++r) {
        if (r > num) continue;  // the whole row stays empty
        // Uses the hydrant entry when idr is given, otherwise the generic users' entry taken as a
        // tidrante.
        const tidrante& e = idr ? (*idr)[r] : static_cast<const tidrante&>((*gen)[r]);
        c[r][0] = numero_riga(r);
        c[r][1] = e.des.str();
        if (e.qnom != 0) {
            c[r][2] = testo_reale_mostrato(e.qnom, 7, 1);
            c[r][3] = archivio::testo_reale_per_grandezza(7, 2, e.k);  // K as the archive keeps it
        }
    }
}

// --- Read back --------------------------------------------------------------------------

// The cells of a grid as the user left them, against the fill, with the checks of each field.
class lettore_celle {
public:
    // Keeps references, so the fill in g and the edited cells c must outlive the reader.
    lettore_celle(const griglia_archivio& g, const celle_griglia& c) : g_(g), c_(c) {}

    // The cell's text when it differs from what the fill wrote.
    const std::string* cambiata(int r, int col) const {
        // A cell whose text still matches the fill gives nullptr and is never parsed. A flow shown
        // with one decimal therefore keeps all its stored digits unless the user edits that cell.
        const std::string& t = testo(c_, r, col);
        if (t == testo(g_.celle, r, col)) return nullptr;
        return &t;
    }

    // Holds the first refusal. Once it is set, reale and intero skip every later cell, so the
    // message names the first bad cell in reading order.
    std::optional<errore_cella> errore;

    const std::string& cella(int r, int col) const { return testo(c_, r, col); }

    template <std::size_t N>
    void nome(int r, int col, testo<N>& campo) {
        // Names take any changed text without a check, even after a refusal.
        if (const std::string* t = cambiata(r, col)) campo = *t;
    }

    // A real in [minimo, massimo] (a whole number when asked); a text that is not a number, a
    // number outside the range, a fraction where a whole number goes, or a cell emptied of
    // the value it showed, is refused naming the cell and the range.
    void reale(int r, int col, double& campo, double minimo, double massimo, bool intero = false) {
        const std::string* t = cambiata(r, col);
        if (!t || errore) return;
        if (const auto v = valore_cella(r, col, *t, minimo, massimo, intero)) campo = *v;
    }

    // A whole number in [minimo, massimo], refused as reale refuses; zero_se_vuoto: an empty
    // cell stores 0.
    template <class T>
    void intero(int r, int col, T& campo, long long minimo, long long massimo, bool zero_se_vuoto = false) {
        const std::string* t = cambiata(r, col);
        if (!t || errore) return;
        // A cell that is empty or holds only blanks counts as empty.
        if (zero_se_vuoto && t->find_first_not_of(' ') == std::string::npos) {
            campo = 0;
            return;
        }
        // The bounds are checked as reals with the whole-number rule on, and the value is then
        // narrowed to T. In [0, 255], "12" stores 12 and "12.5" is refused.
        if (const auto v =
                valore_cella(r, col, *t, static_cast<double>(minimo), static_cast<double>(massimo), true))
            campo = static_cast<T>(static_cast<long long>(*v));
    }

private:
    static const std::string& testo(const celle_griglia& c, int r, int col) {
        static const std::string vuoto;
        // A cell outside the grid reads as an empty string, so a smaller edited grid compares as
        // empty against the fill.
        if (r < 0 || r >= static_cast<int>(c.size())) return vuoto;
        const auto& riga = c[static_cast<std::size_t>(r)];
        if (col < 0 || col >= static_cast<int>(riga.size())) return vuoto;
        return riga[static_cast<std::size_t>(col)];
    }
    std::optional<double> valore_cella(int r, int col, const std::string& t, double minimo, double massimo,
                                       bool intero) {
        double v = 0;
        // verifica_valore both checks the text and parses it into v; any defect becomes a refusal
        // that quotes the defect and the accepted range.
        if (const difetto_valore d = verifica_valore(t, minimo, massimo, intero, v); d != difetto_nessuno) {
            segnala(r, col, t, testo_difetto(d) + ", " + testo_valori_ammessi(minimo, massimo, intero));
            return std::nullopt;
        }
        return v;
    }
    void segnala(int r, int col, const std::string& t, std::string motivo) {
        errore = errore_cella{r, col, t, std::move(motivo)};
    }
    const griglia_archivio& g_;
    const celle_griglia& c_;
};

template <class T>
void leggi_erogatori(lettore_celle& l, int righe, vettore<T, max_erogatori>& e) {
    // Column 0, the code, is never read back; only the name, the nominal flow and K are.
    for (int r = 1; r <= righe; ++r) {
        l.nome(r, 1, e[r].des);
        l.reale(r, 2, e[r].qnom, 0, portata_erogatore_massima);
        l.reale(r, 3, e[r].k, 0, k_erogatore_massimo);
    }
}

// The writers for kinds 121 and 23 choose their own path. Kinds without a file (41, 43) and
// unknown kinds write nothing. An errore_file thrown by a writer is not caught here and reaches
// salva_tabella.
void scrivi_tabella(int tipo) {
    const std::filesystem::path a = cartella_archivi;
    switch (tipo) {
        case 21:
            scrivi_idranti(a / "idranti.txt");
            break;
        case 221:
            scrivi_utenze_generiche(a / "utenze_generiche.txt");
            break;
        case 121:
            scrivi_tubazioni();
            break;
        case 23:
            scrivi_serietubi();
            break;
        case 88:
            scrivi_valvole_serie(a / "valvole_serie.txt");
            break;
        case 89:
            scrivi_detentori_serie(a / "detentori_serie.txt");
            break;
        case 31:
            scrivi_diametri2(a / "diametri2.txt");
            break;
        case 42:
            scrivi_codici_diametri(a / "codici_diametri.txt");
            break;
        case 99:
            scrivi_kantincendio(a / "kantincendio.txt");
            break;
        case 59:
            scrivi_accidentalita(a / "accidentalita.txt");
            break;
        case 200:
            scrivi_acquedotto(a / "acquedotto.txt");
            break;
        case 201:
            scrivi_domanda_acquedotto(a / "domanda_acquedotto.txt");
            break;
        default:
            break;
    }
}

}  // namespace

// Row and column are the grid's own 0-based indexes with the heading at row 0. For kind 21, row 3,
// column 2 with text "abc" names the flow cell of the third hydrant.
std::string errore_cella::messaggio() const {
    return "valore illegale alla riga " + std::to_string(riga) + ", colonna " + std::to_string(colonna) +
           ": \"" + testo + "\" (" + motivo + "). Nessun dato memorizzato.";
}

// True only for the fourteen kinds in descrizioni.
bool tabella_conosciuta(int tipo) { return descrizione(tipo) != nullptr; }

// The fixed codes are 1..12, 19, 21, 24, 25, 29..33 and 67..77; any other code, such as 13 or 78,
// may be edited.
bool accidentalita_modificabile(int codice) {
    if (codice >= 1 && codice <= 12) return false;
    if (codice == 19 || codice == 21 || codice == 24 || codice == 25) return false;
    if (codice >= 29 && codice <= 33) return false;
    if (codice >= 67 && codice <= 77) return false;
    return true;
}

// Only the air fittings table has locked cells, and each fixed code locks its whole row.
bool cella_non_modificabile(int tipo, int riga) { return tipo == 59 && !accidentalita_modificabile(riga); }

// Column 1 takes 50 characters in kind 59 and 20 in kind 31; every other cell takes 40.
int lunghezza_cella(int tipo, int colonna) {
    if (colonna == 1) {
        if (tipo == 59) return 50;
        if (tipo == 31) return 20;
    }
    return 40;
}

griglia_archivio riempi_griglia(int tipo) {
    griglia_archivio g;
    const descrizione_tabella* d = descrizione(tipo);
    // An unknown kind returns the default empty grid and leaves righe_tabella as it was.
    if (!d) return g;
    g.tipo = tipo;
    g.titolo = d->titolo;
    g.colonne = d->colonne;
    g.righe = d->righe;
    g.colonne_fisse = d->colonne_fisse;
    // Kinds 41 and 43 are only shown; salva_tabella returns at once for them.
    g.sola_lettura = tipo == 41 || tipo == 43;
    g.larghezze.assign(static_cast<std::size_t>(g.colonne), d->larghezza);
    // Overrides widths by column index; kind 23, for example, overrides all five of its columns.
    for (auto [c, w] : d->altre_larghezze) g.larghezze[static_cast<std::size_t>(c)] = w;
    if (tipo == 23) {
        g.suggerimento = legenda_classi_materiale();
        // The series table appends the class legend to its title and also keeps the legend alone
        // as suggerimento.
        g.titolo += g.suggerimento;
    }
    g.file = d->file;
    g.pagina_info = d->pagina;
    // Kind 121 has 1500 grid rows, so it has 1499 data rows.
    righe_tabella = static_cast<std::uint16_t>(g.righe - 1);
    // Every cell starts empty, so any cell a case below does not write stays blank.
    g.celle.assign(static_cast<std::size_t>(g.righe),
                   std::vector<std::string>(static_cast<std::size_t>(g.colonne)));
    auto& c = g.celle;
    // Headings fill from column 0; kinds 41 and 43 have none and write their own heading row
    // below.
    for (std::size_t k = 0; k < d->intestazioni.size(); ++k) c[0][k] = d->intestazioni[k];
    const int n = righe_tabella;

    switch (tipo) {
        case 21:
            riempi_erogatori(c, n, num_idranti, &idranti, nullptr);
            break;
        case 221:
            riempi_erogatori(c, n, num_generici, nullptr, &generici);
            break;
        case 121:
            for (int r = 1; r <= n; ++r) {
                const ttubo& t = tubi[r];
                c[r][0] = numero_riga(r);
                c[r][1] = t.nome.str();
                // A pipe without a positive outer diameter shows only its code and name.
                if (t.diametro_esterno > 0) {
                    c[r][2] = testo_reale_mostrato(t.diametro_esterno, 6, 1);
                    // The thickness below is derived from both diameters: 60.3 and 53.1 give
                    // 3.599999999999998 in doubles, and rounding to nine decimals turns that into
                    // 3.6 before formatting.
                    c[r][3] = testo_reale_mostrato(t.diametro_interno, 6, 1);
                    // the thickness is not stored: the digits of the difference, not its binary tail
                    c[r][4] = testo_reale_mostrato(
                        std::round((t.diametro_esterno - t.diametro_interno) / 2 * 1e9) / 1e9, 5, 1);
                    // The series name is shown only for codes 1..99 and only on a named pipe.
                    if (t.serie >= 1 && t.serie <= 99 && !t.nome.str().empty())
                        c[r][5] = serie_tubi[t.serie].nome.str();
                    c[r][6] = testo_reale_mostrato(t.costo, 6, 2);
                }
            }
            break;
        case 23:
            for (int r = 1; r <= n; ++r) {
                const tserie_tubi& s = serie_tubi[r];
                c[r][0] = numero_riga(r);
                c[r][1] = s.nome.str();
                c[r][2] = testo_reale_mostrato(s.densita, 7, 1);
                c[r][3] = testo_reale_mostrato(s.rugosita, 7, 1);
                c[r][4] = str_intero(s.classe, 3);
            }
            break;
        case 88:
        case 89:
            for (int r = 1; r <= n; ++r) {
                c[r][0] = numero_riga(r);
                // One loop serves both kinds; the ternary picks the global table for each row.
                c[r][1] = (tipo == 88 ? serie_valvole[r] : serie_detentori[r]).str();
            }
            break;
        case 31:
            for (int r = 1; r <= n; ++r) {
                const tdiametro_pollici& p = tabella_diametri_pollici[r];
                c[r][0] = numero_riga(r);
                c[r][1] = p.nome.str();
                c[r][2] = testo_reale_mostrato(p.diametro_min, 5, 0);
                c[r][3] = testo_reale_mostrato(p.diametro_max, 5, 0);
            }
            break;
        case 42:
            for (int r = 1; r <= n; ++r) {
                c[r][0] = numero_riga(r);
                for (int k = 1; k <= 3; ++k)
                    c[r][static_cast<std::size_t>(k)] = testo_reale_mostrato(codici_diametri[r][k], 7, 1);
                // Column 4 holds a pipe code and is shown without decimals, while columns 1..3
                // show one decimal.
                c[r][4] = testo_reale_mostrato(codici_diametri[r][4], 7, 0);
            }
            break;
        case 99:
            for (int r = 1; r <= n; ++r) {
                // Rows are labelled by material class name instead of a row number.
                c[r][0] = nome_classe_materiale(r).str();
                c[r][1] = str_intero(coefficienti_hw[r], 7);
            }
            break;
        case 59:
            for (int r = 1; r <= n; ++r) {
                c[r][0] = numero_riga(r);
                c[r][1] = accidentalita[r].nome.str();
                // the K as stored, every digit: one decimal would show 0.15 and 0.09 alike
                c[r][2] = accidentalita_modificabile(r) ? reale_esatto_o_vuoto(accidentalita[r].k)
                                                        : "non modificabile";
            }
            break;
        case 200:
            for (int r = 1; r <= n; ++r) {
                c[r][0] = numero_riga(r);
                c[r][1] = intero_o_vuoto(tabella_acquedotto.famiglie[r], 6);
                c[r][2] = intero_o_vuoto(tabella_acquedotto.coefficiente[r], 6);
            }
            break;
        case 201:
            for (int r = 1; r <= n; ++r) {
                c[r][0] = numero_riga(r);
                c[r][1] = intero_o_vuoto(domanda_oraria[r], 6);
            }
            break;
        case 41:
            // Heading columns 2..13 carry the twelve diameters from column 1 of codici_diametri;
            // heading columns 0 and 1 stay blank.
            for (int j = 1; j <= 12; ++j)
                c[0][static_cast<std::size_t>(j + 1)] = testo_reale_mostrato(codici_diametri[j][1], 4, 0);
            // Seven fittings by twelve diameters fill the grid of 8 rows and 14 columns exactly.
            for (int f = 1; f <= 7; ++f) {
                c[f][0] = numero_riga(f);
                c[f][1] = nomi_conc_antincendio[f].str();
                for (int j = 1; j <= 12; ++j)
                    c[f][static_cast<std::size_t>(j + 1)] =
                        testo_reale_mostrato(leq_conc_antincendio[f][j], 4, 1);
            }
            break;
        case 43:
            for (int j = 1; j <= 7; ++j)
                c[0][static_cast<std::size_t>(j + 1)] =
                    testo_reale_mostrato(diametri_conc_ariacompressa[j], 4, 0);
            // Eight fittings by seven diameters fill the grid of 9 rows and 9 columns exactly.
            for (int f = 1; f <= 8; ++f) {
                c[f][0] = numero_riga(f);
                c[f][1] = nomi_conc_ariacompressa[f].str();
                for (int j = 1; j <= 7; ++j)
                    c[f][static_cast<std::size_t>(j + 1)] =
                        testo_reale_mostrato(k_conc_ariacompressa[f][j], 4, 1);
            }
            break;
        default:
            break;
    }
    return g;
}

std::optional<errore_cella> leggi_griglia(const griglia_archivio& g, const celle_griglia& celle) {
    lettore_celle l(g, celle);
    // Data rows follow the heading row; the default grid gives −1, and its kind reads nothing.
    const int n = g.righe - 1;
    // every table is read into a copy, which replaces the table only when every cell is good
    switch (g.tipo) {
        case 21: {
            auto copia = idranti;
            leggi_erogatori(l, n, copia);
            if (!l.errore) idranti = copia;
            break;
        }
        case 221: {
            auto copia = generici;
            leggi_erogatori(l, n, copia);
            if (!l.errore) generici = copia;
            break;
        }
        case 121: {
            auto copia = tubi;
            // Rows below primo_tubo_modificabile are not read, so edits there are dropped without
            // a message.
            for (int r = primo_tubo_modificabile; r <= n; ++r) {
                ttubo& t = copia[r];
                l.nome(r, 1, t.nome);
                l.reale(r, 2, t.diametro_esterno, diametro_tabelle_minimo, diametro_tabelle_massimo);
                l.reale(r, 3, t.diametro_interno, diametro_tabelle_minimo, diametro_tabelle_massimo);
                // Column 4, the thickness, is derived and never read back; the series code must
                // lie in 0..255.
                l.intero(r, 5, t.serie, 0, 255);
                l.reale(r, 6, t.costo, 0, costo_tubo_massimo);
                // Every modifiable row is checked, whether edited or not, and a refusal points at
                // the inner diameter cell.
                if (!l.errore && !diametri_tubo_coerenti(t))
                    l.errore =
                        errore_cella{r, 3, l.cella(r, 3), "diametro interno maggiore del diametro esterno"};
            }
            if (!l.errore) {
                tubi = copia;
                // Runs only after the new pipes are in place, so the series are derived from the
                // accepted table.
                ricava_serie_dai_tubi();
            }
            break;
        }
        case 23: {
            auto copia = serie_tubi;
            for (int r = 1; r <= n; ++r) {
                tserie_tubi& s = copia[r];
                l.nome(r, 1, s.nome);
                l.reale(r, 2, s.densita, 0, densita_serie_tubi_massima);
                l.reale(r, 3, s.rugosita, 0, rugosita_serie_tubi_massima);
                l.intero(r, 4, s.classe, 0, classe_serie_tubi_massima);
            }
            if (!l.errore) {
                serie_tubi = copia;
                // Recounts the series only after the new table has replaced the old one.
                conta_serie_tubi();
            }
            break;
        }
        case 88:
        case 89: {
            // serie refers to the global itself, so the assignment below replaces the chosen
            // table.
            auto& serie = g.tipo == 88 ? serie_valvole : serie_detentori;
            auto copia = serie;
            for (int r = 1; r <= n; ++r) l.nome(r, 1, copia[r]);
            // the file of no series is unreadable: the projects name their series by number
            bool nominata = false;
            // Names are read without checks, so this test is the only refusal possible here;
            // all-blank names are reported at row 1, column 1.
            for (int r = 1; r <= n; ++r) nominata = nominata || !riga_bianca(copia[r].vista());
            if (!nominata)
                l.errore = errore_cella{1, 1, copia[1].str(), "nessuna serie: ne serve almeno una"};
            else
                serie = copia;
            break;
        }
        case 31: {
            auto copia = tabella_diametri_pollici;
            for (int r = 1; r <= n; ++r) {
                l.nome(r, 1, copia[r].nome);
                l.reale(r, 2, copia[r].diametro_min, diametro_tabelle_minimo, diametro_tabelle_massimo);
                l.reale(r, 3, copia[r].diametro_max, diametro_tabelle_minimo, diametro_tabelle_massimo);
            }
            if (!l.errore) tabella_diametri_pollici = copia;
            break;
        }
        case 42: {
            auto copia = codici_diametri;
            // Column 1 is shown but never read back. Columns 2 and 3 must be whole diameters
            // within the table limits, and column 4 a whole pipe code from 0 to
            // codice_diametro_massimo.
            for (int r = 1; r <= n; ++r)
                for (int k = 2; k <= 4; ++k) {
                    if (k == 4)
                        l.reale(r, k, copia[r][k], 0, static_cast<double>(codice_diametro_massimo), true);
                    else
                        l.reale(r, k, copia[r][k], diametro_tabelle_minimo, diametro_tabelle_massimo, true);
                }
            if (!l.errore) codici_diametri = copia;
            break;
        }
        case 99: {
            auto copia = coefficienti_hw;
            // A coefficient must be whole and within the minimum and maximum limits; an emptied
            // cell is refused.
            for (int r = 1; r <= n; ++r)
                l.intero(r, 1, copia[r], coefficiente_hw_minimo, coefficiente_hw_massimo);
            if (!l.errore) coefficienti_hw = copia;
            break;
        }
        case 59: {
            auto copia = accidentalita;
            for (int r = 1; r <= n; ++r) {
                // Fixed codes are skipped, so their "non modificabile" cells are never parsed.
                if (!accidentalita_modificabile(r)) continue;
                l.nome(r, 1, copia[r].nome);
                l.reale(r, 2, copia[r].k, 0, k_accidentalita_massimo);
            }
            if (!l.errore) accidentalita = copia;
            break;
        }
        case 200: {
            auto copia = tabella_acquedotto;
            for (int r = 1; r <= n; ++r) {
                // zero_se_vuoto matches intero_o_vuoto, so a cleared cell stores 0 and an
                // untouched empty cell stays 0.
                l.intero(r, 1, copia.famiglie[r], 0, valore_acquedotto_massimo, true);
                l.intero(r, 2, copia.coefficiente[r], 0, valore_acquedotto_massimo, true);
            }
            if (!l.errore) tabella_acquedotto = copia;
            break;
        }
        case 201: {
            auto copia = domanda_oraria;
            for (int r = 1; r <= n; ++r)
                l.intero(r, 1, copia[r], domanda_oraria_minima, domanda_oraria_massima, true);
            if (!l.errore) domanda_oraria = copia;
            break;
        }
        default:  // the read-only tables store nothing
            break;
    }
    // The first refusal, or none when every cell was accepted or the kind stores nothing.
    return l.errore;
}

bool salva_tabella(const griglia_archivio& g, const celle_griglia& celle) {
    // A read-only grid counts as saved without any reading or writing.
    if (g.sola_lettura) return true;
    // A refused cell stops the save before any file is written, and the table in memory is
    // untouched because leggi_griglia replaces it only on success.
    if (auto e = leggi_griglia(g, celle)) {
        ui().messaggio(tipo_messaggio::errore, e->messaggio());
        return false;
    }
    try {
        // By this point the table in memory already holds the new values, so a failed write leaves
        // memory and file different.
        scrivi_tabella(g.tipo);
    } catch (const errore_file& e) {
        ui().messaggio(tipo_messaggio::errore, e.what());
        return false;
    }
    return true;
}

void apri_info_tabella(int tipo) {
    const descrizione_tabella* d = descrizione(tipo);
    // Unknown kinds and kinds with an empty page (99, 41, 43) open nothing.
    if (!d || std::string(d->pagina).empty()) return;
    apri_pagina_browser((cartella_documentazione / d->pagina).string());
}

}  // namespace idraven
