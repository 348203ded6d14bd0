/*
 * Builds lists and grid rows from the drawing store. Each text is tied to a line, given a
 * category, and written to the shared listing with scrivi_riga_tabulato. The two reports that
 * stand alone clear listing 1 first and show it in the pager at the end, while
 * stampa_testi_disegno adds to whatever listing is open. The text rows of those listings go
 * through scrivi_riga_testi so that cut texts are recorded, and scrivi_note_testi must follow each
 * list to print them. The grid functions pair text i with cell i - 1 and stop at whichever of
 * num_testi and the vector runs out first.
 */
#include "input/elenchi_disegno.h"

#include <cmath>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "input/comandi_ramo.h"
#include "input/comandi_testo.h"
#include "input/disegno.h"
#include "input/editazione_entita_cad.h"
#include "input/linguaggio_comandi.h"

namespace idraven {

namespace {

// Padded with blanks or cut to n characters.
std::string cella(std::string_view testo, std::size_t n) {
    // Cut first and then padded, so the result is always n characters: with n 4, "12" gives "12  "
    // and "ABCDEF" gives "ABCD".
    return utf8_riempi_destra(utf8_sinistra(testo, n), n);
}

// A whole number right-aligned in its field.
std::string intero_campo(std::int32_t n, const campo_tabella& c) {
    return utf8_riempi_sinistra(str_intero(n), static_cast<std::size_t>(c.larghezza));
}

std::string maiuscole(std::string_view testo) { return maiuscolo(stringa(testo)).str(); }

// A row of a list of texts: a text cut in its cell gets its note under the list.
void scrivi_riga_testi(const std::string& riga) {
    scrivi_riga_tabulato(riga);
    segna_testi_tagliati(riga);
}

// The cut texts of the list just written, whole.
void scrivi_note_testi() {
    for (const std::string& nota : note_testi_tagliati()) scrivi_riga_tabulato(nota);
}

std::string testo_linea(std::int32_t linea) { return linea == 0 ? "    -" : str_intero(linea, 4); }

// The kind of an area: the favoured or unfavoured outlets, or the number of another kind.
std::string nome_tipo_area(std::uint16_t tipo, const char* favorite, const char* sfavorite, int larghezza) {
    // A kind of 1 or 2 gets its name; any other kind prints as a number, so 5 with width 0 gives
    // "5".
    if (tipo == 1) return favorite;
    if (tipo == 2) return sfavorite;
    return str_intero(tipo, larghezza);
}

}  // namespace

std::int32_t linea_del_testo(std::int32_t testo) {
    // Matches by the text's position. The result is 0 when no line has its perpendicular foot
    // inside it.
    return cerca_linea_vicina(testi_x[testo], testi_y[testo]);
}

std::int32_t linea_nodo_testo(std::int32_t testo) {
    std::int32_t migliore = 0;
    double minima = 0;
    for (int i = 1; i <= num_linee; ++i) {
        const double d = std::hypot(linee_x2[i] - testi_x[testo], linee_y2[i] - testi_y[testo]);
        if (migliore == 0 || d < minima) {
            migliore = i;
            minima = d;
        }
    }
    return migliore;
}

std::int32_t linea_testo_elenco(std::int32_t testo) {
    // Codes up to 18 attach to a line by its second end point (the node). Every other text
    // attaches by perpendicular distance.
    return classifica_testo(testi[testo].str()) <= 18 ? linea_nodo_testo(testo) : linea_del_testo(testo);
}

bool testo_numerico(std::string_view testo) { return leggi_reale(testo).has_value(); }

double lunghezza_testo_linea(std::int32_t linea) {
    double valore = 0;
    // The loop does not stop at a match, so a later number text of the same line replaces an
    // earlier one. Every number text costs one full line search.
    for (int i = 1; i <= num_testi; ++i) {
        const auto v = leggi_reale(testi[i].str());
        if (v && linea_del_testo(i) == linea) valore = *v;
    }
    return valore;
}

stringa categoria_testo_elenco(std::string_view testo) {
    // Tested before the classifier, so "12.5" is always "lunghezza" whatever categoria_testo would
    // say.
    if (testo_numerico(testo)) return "lunghezza";
    stringa c = categoria_testo(testo);
    // a fitting word with its count ("TEE 2"), as the readers take it
    if ((c.str().empty() || c.str() == "sconosciuto") && parola_pezzo(maiuscole(testo)) != nullptr)
        return "discontinuità";
    // a command the classifier has no code for is still one of the language: named by what it
    // sets, or by its keyword
    if (c.str() == "sconosciuto")
        if (const riga_linguaggio* riga = riga_del_testo(maiuscole(testo))) {
            // A command with a data name is listed under that name; with none it falls back to its
            // keyword.
            const std::string_view dato = nome_nell_elenco_testi(riga->nome);
            return stringa(dato.empty() ? riga->chiave : dato);
        }
    // This comes after the fitting test, so an empty category on a fitting word still gives
    // "discontinuità".
    if (c.str().empty()) return "? sconosciuto";
    return c;
}

void stampa_analisi_input() {
    // Listing 1 is cleared here and shown in the pager at the end of the function.
    azzera_tabulato(1);
    scrivi_riga_tabulato("%ANALISI INPUT GRAFICO");
    scrivi_riga_tabulato("Rami :" + str_intero(num_linee, 5) + " Testi:" + str_intero(num_testi, 3) +
                         " immagini:" + str_intero(num_immagini, 3) +
                         " zone rettangolari:" + str_intero(num_aree, 3));
    if (num_linee > 0) {
        // the lengths written as numbers beside the lines, the last text of a line winning
        std::vector<double> lunghezze(static_cast<std::size_t>(num_linee) + 1, 0.0);
        for (int t = 1; t <= num_testi; ++t) {
            const auto v = leggi_reale(testi[t].str());
            if (!v) continue;
            const std::int32_t l = linea_del_testo(t);
            // A text with no line (0) is dropped here rather than written into slot 0.
            if (l >= 1 && l <= num_linee) lunghezze[static_cast<std::size_t>(l)] = *v;
        }
        scrivi_riga_tabulato("%Rami");
        const campi_tabella c{{6, "ramo"}, {9, "X1"}, {9, "Y1"}, {9, "X2"}, {9, "Y2"}, {9, "L", "m"}};
        scrivi_riga_tabulato(riga_titoli_campi(c, false));
        scrivi_riga_tabulato(riga_titoli_campi(c, true));
        for (int i = 1; i <= num_linee; ++i)
            scrivi_riga_tabulato(
                intero_campo(i, c[0]) + cifre_in_campo(linee_x1[i], c[1].larghezza, 3, 1) +
                cifre_in_campo(linee_y1[i], c[2].larghezza, 3, 1) +
                cifre_in_campo(linee_x2[i], c[3].larghezza, 3, 1) +
                cifre_in_campo(linee_y2[i], c[4].larghezza, 3, 1) +
                cifre_in_campo(lunghezze[static_cast<std::size_t>(i)], c[5].larghezza, 3, 1) +
                (linee_marcate[i] == 1 ? "  selezionato" : ""));
    }
    if (num_testi > 0) {
        scrivi_riga_tabulato("%Testi ");
        const campi_tabella c{{4, "prog"}, {7, "X"}, {7, "Y"}, {62, "testo", "", 2}};
        scrivi_riga_tabulato(riga_titoli_campi(c, false));
        for (int i = 1; i <= num_testi; ++i)
            scrivi_riga_testi(intero_campo(i, c[0]) + cifre_in_campo(testi_x[i], c[1].larghezza, 3) +
                              cifre_in_campo(testi_y[i], c[2].larghezza, 3) +
                              cella_testo(c[3], testi[i].str()));
        // The notes come right after the text table, before the pictures, so they sit under the
        // list they explain.
        scrivi_note_testi();
    }
    if (num_immagini > 0) {
        scrivi_riga_tabulato("%Immagini ");
        const campi_tabella c{{7, "progr"}, {9, "X"}, {9, "Y"}, {40, "immagine", "", 3}};
        scrivi_riga_tabulato(riga_titoli_campi(c, false));
        // the file name whole after its indent
        for (int i = 1; i <= num_immagini; ++i)
            scrivi_riga_tabulato(intero_campo(i, c[0]) +
                                 cifre_in_campo(immagini_disegno[i].x, c[1].larghezza, 3, 1) +
                                 cifre_in_campo(immagini_disegno[i].y, c[2].larghezza, 3, 1) + "   " +
                                 immagini_disegno[i].nome.str());
    }
    if (num_aree > 0) {
        scrivi_riga_tabulato("%aree rettangolari");
        const campi_tabella c{{4, "rett"}, {8, "X1"}, {8, "Y1"}, {8, "X2"}, {8, "Y2"}, {8, "tipo", "", 2}};
        scrivi_riga_tabulato(riga_titoli_campi(c, false));
        for (int i = 1; i <= num_aree; ++i) {
            const tarea& a = aree[i];
            scrivi_riga_tabulato(intero_campo(i, c[0]) + cifre_in_campo(a.x1, c[1].larghezza, 3) +
                                 cifre_in_campo(a.y1, c[2].larghezza, 3) +
                                 cifre_in_campo(a.x2, c[3].larghezza, 3) +
                                 cifre_in_campo(a.y2, c[4].larghezza, 3) +
                                 std::string(static_cast<std::size_t>(c[5].rientro), ' ') +
                                 nome_tipo_area(a.tipo, "+ fav", "- fav", 0));
        }
    }
    num_rami = num_linee;
    double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    estensione_disegno(min_x, min_y, max_x, max_y);
    scrivi_riga_tabulato("Area effettiva delle entità grafiche");
    // With 0 decimals the extent prints as whole units.
    scrivi_riga_tabulato("minimo valore  x=" + str_reale(min_x, 6, 0) +
                         " minimo  valore y=" + str_reale(min_y, 6, 0));
    scrivi_riga_tabulato("massimo valore x=" + str_reale(max_x, 6, 0) +
                         " massimo valore y=" + str_reale(max_y, 6, 0));
    mostra_tabulato(1);
}

void stampa_testi_disegno() {
    riga_separatore_tabulato();
    // Nothing is cleared: the separator and this table are appended to the listing already open.
    scrivi_riga_tabulato("%Testi ambiente grafico=" + str_intero(num_testi, 4));
    // the kind whole after its indent
    const campi_tabella c{{5, "progr"}, {22, "testo", "", 2}, {53, "tipo", "", 2}};
    scrivi_riga_tabulato(riga_titoli_campi(c, false));
    // a text the calculation refused reads as refused, not as the command it would be; a
    // fitting text says what the kind took it for where that is not plain, a command the
    // kind reads and leaves out of its calculation says so
    for (int i = 1; i <= num_testi; ++i) {
        // Only one of the branches below changes the kind, tried in order: a refused text, a
        // fitting note, TL/LT while every line takes its length from texts, and then a command
        // that has no effect in the calculation.
        std::string tipo = categoria_testo_elenco(testi[i].str()).str();
        const riga_linguaggio* pezzo = nullptr;
        // The fitting branch dereferences pezzo whenever the note is not empty, so this call must
        // set pezzo each time it returns a note.
        const std::string nota = nota_pezzo_nel_tipo(testi[i].str(), pezzo);
        const riga_linguaggio* riga = riga_del_testo(maiuscole(testi[i].str()));
        const bool tutti_i_rami =
            riga != nullptr && (riga->nome == parola_chiave::TL || riga->nome == parola_chiave::LT);
        if (testi_ignorati[i] == 1)
            tipo += " (ignorato)";
        else if (!nota.empty())
            tipo = categoria_testo_elenco(pezzo->chiave).str() + " " + nota;
        else if (tutti_i_rami && lunghezze_tutte_da_testi())
            tipo += " (ogni ramo ha la sua lunghezza)";
        else if (riga != nullptr && senza_effetto_nel_tipo(*riga)) {
            // the note whole: the command named by what it sets where its category leaves no room
            const std::string nota = " " + std::string(nota_senza_effetto(*riga));
            const std::string_view dato = dato_del_comando(riga->nome);
            // The room is the field width less its indent, 53 - 2 = 51 characters. When the
            // category plus the note is longer than that and the command has a data name, the data
            // name replaces the category.
            if (utf8_lunghezza(tipo + nota) > static_cast<std::size_t>(c[2].larghezza - c[2].rientro) &&
                !dato.empty())
                tipo = dato;
            tipo += nota;
        }
        // The text is upper-cased in a 22-character cell, and the kind follows after two blanks
        // without being cut.
        scrivi_riga_testi(intero_campo(i, c[0]) + cella_testo(c[1], maiuscole(testi[i].str())) + "  " + tipo);
    }
    scrivi_note_testi();
    if (num_aree > 0) {
        scrivi_riga_tabulato("%Aree rettangolari");
        for (int i = 1; i <= num_aree; ++i) {
            const tarea& a = aree[i];
            scrivi_riga_tabulato("rett=" + str_intero(i, 3) + " x1=" + str_reale(a.x1, 6, 1) +
                                 " y1=" + str_reale(a.y1, 6, 1) + " x2=" + str_reale(a.x2, 6, 1) +
                                 " y2=" + str_reale(a.y2, 6, 1) +
                                 " tipo=" + nome_tipo_area(a.tipo, "+fav", "-fav", 0));
        }
    }
    if (num_immagini > 0) {
        scrivi_riga_tabulato("%Immagini");
        for (int i = 1; i <= num_immagini; ++i)
            scrivi_riga_tabulato(
                "immagine=" + str_intero(i, 3) + " x1=" + str_reale(immagini_disegno[i].x, 6, 1) +
                " y1=" + str_reale(immagini_disegno[i].y, 6, 1) + " =" + immagini_disegno[i].nome.str());
    }
}

void elenca_entita_ramo(std::int32_t linea) {
    azzera_tabulato(1);
    scrivi_riga_tabulato("entità appartenenti al ramo=" + str_intero(linea, 4));
    // A 20-character cell with no indent; cut texts are recorded and noted after the list.
    const campo_tabella c{20, "testo", "", 0};
    for (int i = 1; i <= num_testi; ++i) {
        // This uses the same rule as the grid's line column, so this list and the grid agree on
        // which texts belong to a line.
        if (linea_testo_elenco(i) != linea) continue;
        scrivi_riga_testi("progr=" + str_intero(i, 4) + "  " + cella_testo(c, maiuscole(testi[i].str())) +
                          " " + categoria_testo_elenco(testi[i].str()).str());
    }
    scrivi_note_testi();
    mostra_tabulato(1);
}

std::vector<triga_griglia_testi> elenca_testi_griglia() {
    std::vector<triga_griglia_testi> righe;
    righe.reserve(num_testi);
    for (int i = 1; i <= num_testi; ++i) {
        std::string numero = str_intero(i, 4);
        // At most two leading blanks are removed and the number is padded back to 4 characters. So
        // 7 goes "   7" to " 7" to " 7  ", and 123 goes " 123" to "123" to "123 ".
        for (int k = 0; k < 2 && !numero.empty() && numero.front() == ' '; ++k) numero.erase(0, 1);
        righe.push_back({cella(numero, 4), maiuscole(testi[i].str()),
                         categoria_testo_elenco(testi[i].str()).str(), testo_linea(linea_testo_elenco(i))});
    }
    return righe;
}

std::vector<std::string> elenca_testi_con_prefisso(std::string_view parola) {
    // The key is cut to 20 characters and then upper-cased. Each text is compared over the key's
    // length, so an empty word (n 0) matches every text.
    const std::string chiave = maiuscole(utf8_sinistra(parola, 20));
    const std::size_t n = utf8_lunghezza(chiave);
    std::vector<std::string> righe;
    for (int i = 1; i <= num_testi; ++i)
        if (utf8_sinistra(maiuscole(testi[i].str()), n) == chiave)
            righe.push_back("<" + str_intero(i, 4) + "> " + testi[i].str());
    return righe;
}

std::vector<std::string> elenca_testi_della_linea(std::int32_t linea,
                                                  const std::vector<std::string>& colonna_linee) {
    const std::string cercata = str_intero(linea, 4);
    std::vector<std::string> righe;
    for (int i = 1; i <= num_testi && static_cast<std::size_t>(i) <= colonna_linee.size(); ++i)
        if (colonna_linee[static_cast<std::size_t>(i - 1)] == cercata)
            righe.push_back("<" + str_intero(i, 4) + "> " + testi[i].str());
    return righe;
}

std::vector<std::string> differenze_testi_griglia(const std::vector<std::string>& celle) {
    std::vector<std::string> righe{"modifico:"};
    // Both sides are upper-cased, so a change of case alone is not reported. The "modifico:" row
    // is returned even when nothing differs.
    for (int i = 1; i <= num_testi && static_cast<std::size_t>(i) <= celle.size(); ++i) {
        const std::string nuovo = maiuscole(celle[static_cast<std::size_t>(i - 1)]);
        const std::string vecchio = maiuscole(testi[i].str());
        if (nuovo != vecchio) righe.push_back("progr=" + str_intero(i, 4) + ":" + vecchio + " ->" + nuovo);
    }
    return righe;
}

void scrivi_testi_griglia(const std::vector<std::string>& celle) {
    for (int i = 1; i <= num_testi && static_cast<std::size_t>(i) <= celle.size(); ++i)
        testi[i] = maiuscole(celle[static_cast<std::size_t>(i - 1)]);
}

std::vector<std::string> righe_stampa_griglia(const std::vector<std::vector<std::string>>& righe) {
    static const campo_tabella campi[] = {{7, "progr", "", 0}, {30, "testo", "", 0}, {20, "tipo", "", 0},
                                          {7, "ramo", "", 0}};
    std::vector<std::string> stampa;
    for (const auto& riga : righe) {
        std::string s;
        // Cells past the fourth are ignored. Four full cells with their leading blanks take 68
        // characters, which fits within the 80-character cut.
        for (std::size_t c = 0; c < riga.size() && c < 4; ++c) s += " " + cella_testo(campi[c], riga[c]);
        stampa.push_back(utf8_sinistra(s, 80));
    }
    // The notes go under the rows before the title is put in front, so the title stays the first
    // line.
    aggiungi_note_testi_tagliati(stampa);
    stampa.insert(stampa.begin(), "Testi introdotti");
    return stampa;
}

}  // namespace idraven
