/*
 * Turns the editor's mouse clicks, button presses and popup menu items into changes to the
 * drawing's shared stores of lines, texts, pictures and rectangle areas. Each store is a set of
 * 1-based parallel arrays with a count. gestisci_mouse reads global flags (modo_cad, comando_cad,
 * the pending-operation table, the move phase, the outlet rectangle slots) and sends each left
 * click to one action. Buttons and menu items mostly just set those flags, so the next click
 * decides what happens. A copy or move runs in stages: a button opens a selection, clicks toggle
 * marks, ESC closes it, and two more clicks give the offset.
 */
#include "cad/editor_mouse.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "base/dialoghi_file.h"
#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "cad/comandi_dati.h"
#include "cad/dxf_import.h"
#include "cad/servizi_vista.h"
#include "cad/supercad.h"
#include "input/comandi_testo.h"
#include "input/disegno.h"
#include "input/editazione_entita_cad.h"
#include "input/elenchi_disegno.h"
#include "input/file_cad.h"
#include "input/file_rete.h"
#include "input/primitive_disegno.h"
#include "input/vista.h"

namespace idraven {

// Shown when an insertion finds its store full; each check compares the count with its max_
// constant, not with the number written in the text.
const char* const messaggio_linee_piene =
    "raggiunto il numero massimo di rami (5000): il ramo non è stato inserito!";
const char* const messaggio_testi_pieni_cad =
    "raggiunto il numero massimo di testi (5000): il testo non è stato inserito!";
const char* const messaggio_immagini_piene =
    "raggiunto il numero massimo di immagini (50): l'immagine non è stata inserita!";
const char* const messaggio_aree_piene =
    "raggiunto il numero massimo di aree rettangolari (10): l'area non è stata inserita!";

namespace {

constexpr const char* didascalia_testo = "digita il testo <ok> oppure <ESC> conferma";

void avviso(const std::string& t) { ui().messaggio(tipo_messaggio::informazione, t); }

// An operation is pending while its slot in operazioni_cad_in_corso is non-zero; the table is
// indexed by the operation codes.
bool pendente(int op) { return operazioni_cad_in_corso[op] != 0; }

// True if any slot from copia_linee to cancella_testi is set. The loop visits every index between
// those two codes. gestisci_mouse runs its insert, delete and edit actions only when this is
// false.
bool operazioni_pendenti() {
    for (int op = copia_linee; op <= cancella_testi; ++op)
        if (pendente(op)) return true;
    return false;
}

// A text asked by the editor: its keys are off while the box is open.
std::optional<std::string> chiedi(const std::string& didascalia, const std::string& proposta) {
    // The struct's destructor turns the keys back on at every exit from the box, including when
    // chiedi_testo throws, so the editor does not stay without keys.
    tastiera_attiva = 0;
    struct ripristino {
        ~ripristino() { tastiera_attiva = 1; }
    } r;
    return ui().chiedi_testo(didascalia, didascalia, proposta);
}

// An answer that stores as an empty text.
bool vuoto_o_spazi(const std::string& t) { return testo_disegno(t).vuoto(); }

// A new text at a world point, the whole record.
void aggiungi_testo(double x, double y, std::string_view t) {
    // Slot num_testi+1 is written with no bound check, so callers must first test num_testi
    // against max_testi. The layer is piano_nuovi_testi clamped to 0..255 (300 becomes 255). Every
    // flag starts at zero, and the index is remembered as the text just inserted.
    const int i = num_testi + 1;
    testi_x[i] = x;
    testi_y[i] = y;
    testi[i] = t;
    testi_piano[i] = static_cast<std::uint8_t>(std::clamp<int>(piano_nuovi_testi, 0, 255));
    testi_marcati[i] = 0;
    testi_stato[i] = 0;
    testi_errore[i] = 0;
    testi_ignorati[i] = 0;
    testi_ramo[i] = 0;
    num_testi = static_cast<std::uint16_t>(i);
    testo_appena_inserito = static_cast<std::uint16_t>(i);
}

// Deletions move whole records down one place.
void rimuovi_linea(int l) {
    // Precondition 1 <= l <= num_linee. Every record after l moves one place down. With num_linee
    // 5 and l 2, slots 3..5 go to 2..4, slot 5 is cleared and the count becomes 4. An index held
    // elsewhere past l then names the following record.
    for (int i = l; i < num_linee; ++i) {
        linee_x1[i] = linee_x1[i + 1];
        linee_y1[i] = linee_y1[i + 1];
        linee_x2[i] = linee_x2[i + 1];
        linee_y2[i] = linee_y2[i + 1];
        linee_tipo_cad[i] = linee_tipo_cad[i + 1];
        linee_marcate[i] = linee_marcate[i + 1];
    }
    const int n = num_linee;
    linee_x1[n] = linee_y1[n] = linee_x2[n] = linee_y2[n] = 0;
    // The freed slot gets type 1, not 0.
    linee_tipo_cad[n] = 1;
    linee_marcate[n] = 0;
    num_linee = static_cast<std::uint16_t>(n - 1);
}

void rimuovi_testo(int t) {
    // Indices past t shift, so the remembered last insertion is dropped rather than left naming
    // another text.
    testo_appena_inserito = 0;
    for (int i = t; i < num_testi; ++i) {
        testi_x[i] = testi_x[i + 1];
        testi_y[i] = testi_y[i + 1];
        testi[i] = testi[i + 1];
        testi_piano[i] = testi_piano[i + 1];
        testi_marcati[i] = testi_marcati[i + 1];
        testi_stato[i] = testi_stato[i + 1];
        testi_errore[i] = testi_errore[i + 1];
        testi_ignorati[i] = testi_ignorati[i + 1];
        testi_ramo[i] = testi_ramo[i + 1];
    }
    const int n = num_testi;
    testi_x[n] = testi_y[n] = 0;
    testi[n].svuota();
    testi_piano[n] = testi_marcati[n] = testi_stato[n] = testi_errore[n] = testi_ignorati[n] = 0;
    testi_ramo[n] = 0;
    num_testi = static_cast<std::uint16_t>(n - 1);
}

// Same shift as for lines; the freed last slot is reset to a default picture before the count
// drops.
void rimuovi_immagine(int p) {
    for (int i = p; i < num_immagini; ++i) immagini_disegno[i] = immagini_disegno[i + 1];
    immagini_disegno[num_immagini] = timmagine{};
    --num_immagini;
}

// Same shift for rectangle areas; the freed last slot becomes a default area.
void rimuovi_area(int a) {
    for (int i = a; i < num_aree; ++i) aree[i] = aree[i + 1];
    aree[num_aree] = tarea{};
    --num_aree;
}

// The small red circle of a click.
void segna_punto(std::int32_t x, std::int32_t y) {
    // The empty brush makes the circle an outline only. The solid brush is set back afterwards so
    // later fills on device 1 are not hollow.
    dispositivo_grafico& d = tela_dispositivo(1);
    imposta_penna_dispositivo(1, colori::rosso, 1);
    d.pennello(colori::bianco, stile_pennello::vuoto);
    d.ellisse(x - 5, y - 5, x + 6, y + 6);
    d.pennello(colori::bianco, stile_pennello::pieno);
}

// A percentage typed in the box of the "sposta" items, within one screen either way; a text
// that is no number or lies outside is refused with a message, and nothing moves.
std::optional<double> chiedi_percentuale() {
    // Cancelling the box returns nothing with no message. An answer refused by valore_ammesso
    // (range -100 to 100) shows the reason and also returns nothing, so callers skip the shift but
    // still redraw.
    const char* const casella = "valore in % dello schermo";
    const auto r = chiedi(casella, "");
    if (!r) return std::nullopt;
    std::string perche;
    const auto v = valore_ammesso(casella, *r, -100, 100, perche);
    if (!v) mostra_errore(perche);
    return v;
}

}  // namespace

// --- The click -------------------------------------------------------------------------------

bool gestisci_mouse(int pulsante, std::int32_t X, std::int32_t Y) {
    // Every click first clears the four command fields and the listing rows, whatever it goes on
    // to do.
    aggiorna_stato_cad();
    tastiera_attiva = 1;
    campo_comando_1.svuota();
    campo_comando_2.svuota();
    campo_comando_3.svuota();
    campo_comando_4.svuota();
    num_righe_tabulato = 0;
    // The right button only records where it was pressed, with no clamping or text lift, and
    // returns true so the popup menu opens.
    if (pulsante == 2) {
        ultimo_punto_x = X;
        ultimo_punto_y = Y;
        ultimo_punto_mondo_x = static_cast<double>(X) + origine_x;
        ultimo_punto_mondo_y = static_cast<double>(Y) + origine_y;
        return true;
    }
    // In the text command the point is lifted by the height of one line of Courier New 12, so the
    // stored point lies one text line above the click.
    if (comando_cad == 1) {
        dispositivo_grafico& d = tela_dispositivo(1);
        d.carattere("courier new", 12, false, false, colori::nero);
        Y -= d.altezza_testo("A");
    }
    // A coordinate below 20 or above 30000 becomes 20 on either side: X 40000 becomes 20, not
    // 30000. The check runs after the text lift, so a lifted Y under 20 is reset too.
    if (X < 20 || X > 30000) X = 20;
    if (Y < 20 || Y > 30000) Y = 20;
    ultimo_punto_x = X;
    ultimo_punto_y = Y;
    // World units are device pixels plus the view origin; every action below takes these.
    const double x = static_cast<double>(X) + origine_x;
    const double y = static_cast<double>(Y) + origine_y;
    ultimo_punto_mondo_x = x;
    ultimo_punto_mondo_y = y;

    // Move phase, entered from chiudi_selezione: the first click only records the base point and
    // returns.
    if (fase_spostamento) {
        if (!primo_punto_spostamento) {
            primo_punto_spostamento = 1;
            primo_punto_x = x;
            primo_punto_y = y;
            aggiorna_stato_cad();
            return false;
        }
        // The offset is x second minus first, but y first minus second. A base at (100,200) and a
        // click at (130,150) give spostamento_x 30 and spostamento_y 50. After the operations run,
        // the editor returns to insert mode and the line command.
        spostamento_x = static_cast<std::int32_t>(std::trunc(x - primo_punto_x));
        spostamento_y = static_cast<std::int32_t>(std::trunc(primo_punto_y - y));
        esegui_operazioni_selezione();
        azzera_stato_cad();
        ridisegna_cad(1);
        imposta_modo_ins();
        imposta_comando_ramo();
        return false;
    }
    // An outlet rectangle is armed (slot 1 "Selezione +", slot 2 "Selezione -"). In insert mode
    // two clicks give its corners; in delete mode one click removes the areas under it; in edit
    // mode the click does nothing. This branch comes before the red mark and the selection check.
    if (selezione_favoriti[1] || selezione_favoriti[2]) {
        if (modo_cad == 0) {
            comando_cad = 5;
            if (!primo_punto_dato) {
                primo_punto_dato = 1;
                primo_punto_x = x;
                primo_punto_y = y;
            } else {
                chiudi_area_rettangolare(x, y);
            }
        } else if (modo_cad == 1) {
            cancella_aree_punto(x, y);
        }
        aggiorna_stato_cad();
        return false;
    }
    segna_punto(X, Y);
    // While a selection is open, a click only toggles the mark of the nearest text (text command)
    // or line (any other command); nothing is inserted.
    if (operazioni_cad_in_corso[selezione_attiva]) {
        if (comando_cad == 1)
            seleziona_testo_cliccato(x, y);
        else
            seleziona_linea_cliccata(x, y);
        ridisegna_cad(1);
        aggiorna_stato_cad();
        return false;
    }
    // Insert, delete and edit actions run only when no copy, move or delete is pending. A file
    // insertion armed from the menu comes first and is disarmed before the merge, so it uses one
    // click.
    if (!operazioni_pendenti()) {
        if (inserimento_file) {
            didascalia_cad = "Attendere apertura finestra lettura file...";
            finestre_vista().aggiorna_editor();
            inserimento_file = 0;
            unisci_disegno(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
            ridisegna_cad(1);
        } else if (modo_cad == 1) {
            // Delete mode acts in the line, text, data and picture commands only; with command 5
            // the click is ignored.
            if (comando_cad == 0 || comando_cad == 1 || comando_cad == 3 || comando_cad == 4)
                cancella_entita_cliccata(x, y);
        } else if (modo_cad == 2) {
            inserisci_o_modifica_testo(x, y);
        } else if (comando_cad == 0) {
            // Lines take two clicks. In continuous mode the end point, as snapped by ortho inside
            // inserisci_ramo, becomes the start of the next line; otherwise the next click starts
            // afresh.
            if (!primo_punto_dato) {
                primo_punto_dato = 1;
                primo_punto_x = x;
                primo_punto_y = y;
            } else {
                double x2 = x, y2 = y;
                inserisci_ramo(primo_punto_x, primo_punto_y, x2, y2);
                if (modo_linea_continua) {
                    primo_punto_x = x2;
                    primo_punto_y = y2;
                } else {
                    primo_punto_dato = 0;
                }
            }
        } else if (comando_cad == 1) {
            if (modo_testo_multiplo)
                piazza_testo_multiplo(x, y);
            else
                inserisci_o_modifica_testo(x, y);
        } else if (comando_cad == 3 && comando_pulsante != 0) {
            pulsante_cad(3).rosso = false;
            const bool altri = comando_pulsante == pulsante_altri_comandi;
            const bool aggiunto = inserisci_comando_dati(x, y);
            tastiera_attiva = 1;
            if (!altri) ripristina_legenda_cad();
            if (aggiunto) ridisegna_cad(1);
        } else if (comando_cad == 4) {
            inserisci_immagine_disegno(x, y);
        }
    }
    aggiorna_stato_cad();
    // Left clicks never open the popup menu.
    return false;
}

bool movimento_mouse(std::int32_t x, std::int32_t y) {
    legenda_mouse_cad(x, y);
    // The preview works only after the base point of a move phase. Its offsets are mouse minus
    // base point, clamped to plus or minus 1,000,000 before the integer cast so the cast stays in
    // range. This position is not clamped to 20..30000 as a click is.
    if (!(fase_spostamento && primo_punto_spostamento)) return false;
    anteprima_attiva = 1;
    anteprima_dx = static_cast<std::int32_t>(std::clamp(x + origine_x - primo_punto_x, -1e6, 1e6));
    anteprima_dy = static_cast<std::int32_t>(std::clamp(y + origine_y - primo_punto_y, -1e6, 1e6));
    return true;
}

// This point is not clamped, so the test below compares the first point with the last click stored
// by gestisci_mouse rather than with this point.
void FormDblClick(std::int32_t X, std::int32_t Y) {
    const double x = static_cast<double>(X) + origine_x;
    const double y = static_cast<double>(Y) + origine_y;
    // the first press of the double click gave a first point: it makes no line
    if (modo_cad == 0 && comando_cad == 0 && primo_punto_dato && primo_punto_x == ultimo_punto_mondo_x &&
        primo_punto_y == ultimo_punto_mondo_y)
        primo_punto_dato = 0;
    // The nearest line, if any, has its entities listed.
    const std::int32_t l = cerca_linea_vicina(x, y);
    if (l > 0) elenca_entita_ramo(l);
    aggiorna_stato_cad();
}

// --- Actions ---------------------------------------------------------------------------------

void inserisci_ramo(double x1, double y1, double& x2, double& y2) {
    // With a full store the error is shown and x2, y2 are left as given.
    if (num_linee >= max_linee) {
        mostra_errore(messaggio_linee_piene);
        return;
    }
    // Ortho keeps the longer axis: from (0,0) to (10,3) the end becomes (10,0). When both
    // differences are equal the line goes vertical. The snapped end is written back through x2, y2
    // for the caller.
    if (ortho) {
        if (std::fabs(y1 - y2) < std::fabs(x1 - x2))
            y2 = y1;
        else
            x2 = x1;
    }
    const int i = num_linee + 1;
    linee_x1[i] = x1;
    linee_y1[i] = y1;
    linee_x2[i] = x2;
    linee_y2[i] = y2;
    // The line's type is taken from the layer for new texts, clamped to 0..255.
    linee_tipo_cad[i] = static_cast<std::uint8_t>(std::clamp<int>(piano_nuovi_testi, 0, 255));
    linee_marcate[i] = 0;
    num_linee = static_cast<std::uint16_t>(i);
    ridisegna_cad(1);
}

void cancella_entita_cliccata(double x, double y) {
    if (comando_cad == 0) {
        if (num_linee == 0) {
            avviso("nessun ramo in memoria!");
            return;
        }
        // The line found is marked and redrawn so the user sees which one the question is about.
        // Marks are cleared and the drawing redrawn whether or not it was deleted, and also when
        // no line was hit.
        const std::int32_t l = cerca_linea_cliccata(x, y);
        if (l > 0) {
            linee_marcate[l] = 1;
            ridisegna_cad(1);
            if (ui().domanda_si_no("Cancello ramo=" + str_intero(l, 3))) rimuovi_linea(l);
        }
        azzera_marche_linee();
        ridisegna_cad(1);
    } else if (comando_cad == 1 || comando_cad == 3) {
        if (num_testi == 0) {
            avviso("nessun testo in memoria!");
            return;
        }
        // A click far from every text (index 0) ends with no message.
        const std::int32_t t = cerca_testo_vicino(x, y);
        if (t == 0) return;
        testo_cliccato = t;
        if (ui().domanda_si_no("cancello testo=" + testi[t].str())) {
            rimuovi_testo(t);
            ridisegna_cad(1);
        }
    } else if (comando_cad == 4) {
        if (num_immagini == 0) {
            avviso("nessuna immagine in memoria!");
            return;
        }
        const std::int32_t p = cerca_immagine_vicina(x, y);
        if (p == 0) return;
        if (ui().domanda_si_no("cancello immagine=" + immagini_disegno[p].nome.str())) {
            rimuovi_immagine(p);
            ridisegna_cad(1);
        }
    }
}

void inserisci_o_modifica_testo(double x, double y) {
    // In insert mode the text is asked before the store is checked, so a full store is reported
    // only after typing.
    if (modo_cad == 0) {
        azzera_campi_comando();
        const auto r = chiedi(didascalia_testo, "");
        // an empty answer places nothing
        if (!r || vuoto_o_spazi(*r)) return;
        testo_comando = *r;
        if (num_testi >= max_testi) {
            mostra_errore(messaggio_testi_pieni_cad);
            return;
        }
        aggiungi_testo(x, y, testo_comando.str());
        ridisegna_cad(1);
        return;
    }
    // Edit mode offers the nearest text to aiuto_testo. A command code from 1 to 131 means the
    // help's result in testo_comando is used; any other code falls back to a box proposing the old
    // text. An empty or cancelled answer leaves the text unchanged.
    if (modo_cad != 2 || num_testi == 0) return;
    const std::int32_t t = cerca_testo_vicino(x, y);
    if (t == 0) return;
    testo_cliccato = t;
    const std::string vecchio = testi[t].str();
    testo_comando.svuota();
    const bool ok = aiuto_testo(vecchio);
    tastiera_attiva = 1;
    const std::uint16_t codice = codice_comando;
    std::string nuovo;
    if (codice >= 1 && codice <= 131) {
        if (!ok || testo_comando.vuoto()) return;
        nuovo = testo_comando.str();
    } else {
        const auto r = chiedi(didascalia_testo, vecchio);
        if (!r || vuoto_o_spazi(*r)) return;
        nuovo = *r;
    }
    // The edited text is also moved to the clicked point.
    testi[t] = nuovo;
    testi_x[t] = x;
    testi_y[t] = y;
    ridisegna_cad(1);
}

void seleziona_linea_cliccata(double x, double y) {
    const std::int32_t l = cerca_linea_vicina(x, y);
    // A second click on the same line unmarks it.
    if (l > 0) linee_marcate[l] = linee_marcate[l] ? 0 : 1;
}

void seleziona_testo_cliccato(double x, double y) {
    const std::int32_t t = cerca_testo_vicino(x, y);
    if (t > 0) testi_marcati[t] = testi_marcati[t] ? 0 : 1;
}

void chiudi_area_rettangolare(double x, double y) {
    // Slot 1 gives area type 1 drawn in red, slot 2 type 2 in green. Each corner must lie in
    // 0..65535; a NaN also fails, since both comparisons are false. Corners are truncated, so 12.9
    // is stored as 12.
    const int tipo = selezione_favoriti[1] ? 1 : 2;
    auto fuori = [](double v) { return !(v >= 0 && v <= 65535); };
    if (num_aree >= max_aree) {
        mostra_errore(messaggio_aree_piene);
    } else if (fuori(primo_punto_x) || fuori(primo_punto_y) || fuori(x) || fuori(y)) {
        mostra_errore(
            "area rettangolare fuori dai limiti del disegno (0..65535): l'area non è stata inserita!");
    } else {
        aggiungi_area(static_cast<std::int64_t>(primo_punto_x), static_cast<std::int64_t>(primo_punto_y),
                      static_cast<std::int64_t>(x), static_cast<std::int64_t>(y), tipo);
        // The outline is drawn on the canvas at once with a 3-pixel pen and a hollow brush, then
        // the solid brush is restored.
        dispositivo_grafico& d = tela_dispositivo(1);
        imposta_penna_dispositivo(1, tipo == 1 ? colori::rosso : colori::verde, 3);
        d.pennello(colori::bianco, stile_pennello::vuoto);
        d.rettangolo(converti_x_video(primo_punto_x), converti_y_video(primo_punto_y), converti_x_video(x),
                     converti_y_video(y));
        d.pennello(colori::bianco, stile_pennello::pieno);
    }
    // Whether the area was added or refused, the outlet mode, the first corner and the command are
    // reset, so a refused rectangle is restarted from its button.
    selezione_favoriti.riempi(0);
    primo_punto_dato = 0;
    imposta_comando_ramo();
}

void cancella_aree_punto(double x, double y) {
    // Walking from the last area down means a removal shifts only areas already checked. If areas
    // 2 and 3 both contain the point, 3 goes first and then 2; walking upward would move 3 into
    // slot 2 and skip it. Every area containing the point is removed.
    for (int i = num_aree; i >= 1; --i) {
        const tarea& a = aree[i];
        if (a.x1 <= x && x <= a.x2 && a.y1 <= y && y <= a.y2) rimuovi_area(i);
    }
    azzera_stato_cad();
    ridisegna_cad(1);
}

bool chiedi_testo_multiplo() {
    const auto r = chiedi(" <esc>=esci dalla modalità testo multiplo OK=accetta ed esci", "");
    // Cancel or blank returns false and leaves testo_multiplo as it was.
    if (!r || vuoto_o_spazi(*r)) return false;
    testo_multiplo = *r;
    return true;
}

void piazza_testo_multiplo(double x, double y) {
    // The layer is set to 6 and the copy counter rises on every click, even when nothing is
    // placed. The text is asked only while testo_multiplo is empty, so after the first answer each
    // click places the same text.
    piano_corrente = 6;
    ++copie_testo_multiplo;
    if (testo_multiplo.vuoto() && !chiedi_testo_multiplo()) return;
    if (num_testi >= max_testi) {
        mostra_errore(messaggio_testi_pieni_cad);
        return;
    }
    aggiungi_testo(x, y, testo_multiplo.str());
    ridisegna_cad(1);
}

void inserisci_immagine_disegno(double x, double y) {
    // Cleared before the form so that a name from an earlier pick is not placed again when the
    // form picks nothing.
    immagine_scelta.svuota();
    if (num_immagini >= max_immagini) {
        mostra_errore(messaggio_immagini_piene);
        return;
    }
    tastiera_attiva = 0;
    const bool mostrato = ui().mostra_form("TImageForm");
    tastiera_attiva = 1;
    if (!mostrato) {
        avviso("Funzione non ancora disponibile");
        return;
    }
    if (immagine_scelta.vuoto()) return;
    // Coordinates are rounded to the nearest integer and passed through controlla_intervallo for
    // the int32 range.
    auto intero = [](double v) {
        return controlla_intervallo<std::int32_t>(std::llround(v), INT32_MIN, INT32_MAX);
    };
    timmagine nuova;
    nuova.nome = immagine_scelta;
    nuova.x = intero(x);
    nuova.y = intero(y);
    // The capacity test above keeps ++num_immagini within max_immagini.
    immagini_disegno[++num_immagini] = nuova;
    ridisegna_cad(1);
}

void esegui_operazioni_selezione() {
    // Each set flag runs its own routine; the flags themselves are not cleared here.
    if (pendente(copia_linee)) copia_linee_marcate();
    if (pendente(sposta_linee)) sposta_linee_marcate();
    if (pendente(cancella_linee)) cancella_linee_marcate();
    if (pendente(copia_testi)) copia_testi_marcati();
    if (pendente(sposta_testi)) sposta_testi_marcati();
    if (pendente(cancella_testi)) cancella_testi_marcati();
}

void chiudi_selezione() {
    // The selection ends first so later clicks stop toggling marks. Deletes need no offset and run
    // at once; copies and moves enter the move phase and wait for the base point.
    operazioni_cad_in_corso[selezione_attiva] = 0;
    if (pendente(cancella_linee) || pendente(cancella_testi)) {
        esegui_operazioni_selezione();
        azzera_stato_cad();
        ridisegna_cad(1);
        return;
    }
    fase_spostamento = 1;
    primo_punto_spostamento = 0;
    aggiorna_stato_cad();
}

void tasto_esc_cad() {
    // ESC outside a selection is a plain reset. A copy or move with nothing marked in its store is
    // dropped; a delete with no marks still goes through chiudi_selezione.
    if (!operazioni_cad_in_corso[selezione_attiva]) {
        azzera_stato_cad();
        return;
    }
    const bool linee = pendente(copia_linee) || pendente(sposta_linee);
    const bool testi_ = pendente(copia_testi) || pendente(sposta_testi);
    if ((linee && !ci_sono_linee_marcate()) || (testi_ && !ci_sono_testi_marcati())) {
        azzera_stato_cad();
        return;
    }
    chiudi_selezione();
}

// --- Buttons ---------------------------------------------------------------------------------

void avvia_selezione(int pulsante) {
    if (comando_cad == 3) {
        avviso("non attivabile se è attivo un comando:selezionare prima RAMI/TESTO");
        return;
    }
    if (comando_cad == 4) {
        avviso("non attivabile se attivo comando immagine: selezionare prima RAMI/TESTO");
        return;
    }
    // An empty store only warns; the selection still starts.
    const bool testi_ = comando_cad == 1;
    if (!testi_ && num_linee == 0) avviso("nessun ramo!");
    if (testi_ && num_testi == 0) avviso("nessun testo!");
    azzera_operazioni_cad();
    int op = 0;
    // 17 is copy, 16 move, and any other number delete.
    if (pulsante == 17) {
        op = testi_ ? copia_testi : copia_linee;
        if (!testi_) avviso("attiva selezione rami per la copia");
    } else if (pulsante == 16) {
        op = testi_ ? sposta_testi : sposta_linee;
        avviso("attiva selezione rami per lo spostamento");
    } else {
        op = testi_ ? cancella_testi : cancella_linee;
        avviso(testi_ ? "attiva selezione testi per la cancellazione"
                      : "attiva selezione rami per la cancellazione");
    }
    comando_pulsante = static_cast<std::uint16_t>(pulsante);
    evidenzia_comando_cad();
    // Setting selezione_attiva as well as the operation is what makes the following clicks toggle
    // marks.
    operazioni_cad_in_corso[op] = 1;
    operazioni_cad_in_corso[selezione_attiva] = 1;
    aggiorna_stato_cad();
}

void avvia_testo_multiplo() {
    // After a full reset, the text command runs in multiple mode, with button 3 relabelled and
    // layer 6.
    azzera_stato_cad();
    comando_pulsante = 6;
    azzera_operazioni_cad();
    modo_testo_multiplo = 1;
    comando_cad = 1;
    pulsante_cad(3).didascalia = "Testo";
    pulsante_cad(3).glifo = "testo_bitbtn";
    evidenzia_comando_cad();
    cambia_piano_cad(6);
}

void avvia_selezione_favoriti(int pulsante) {
    // Fire networks only. 19 arms slot 1 and any other number slot 2, clearing the other so only
    // one is armed; the first corner is forgotten.
    if (!rete_antincendio()) {
        avviso(messaggio_tasto_non_abilitato);
        return;
    }
    selezione_favoriti[1] = pulsante == 19 ? 1 : 0;
    selezione_favoriti[2] = pulsante == 19 ? 0 : 1;
    primo_punto_dato = 0;
    comando_pulsante = static_cast<std::uint16_t>(pulsante);
    evidenzia_comando_cad();
}

void scegli_comando_immagine() {
    if (modo_cad != 0) {
        avviso(messaggio_solo_ins);
        return;
    }
    comando_pulsante = 25;
    comando_cad = 4;
    evidenzia_comando_cad();
}

void commuta_ramo_testo() {
    if (modo_cad == 2) {
        avviso("la modalità EDIT è prevista solo per i testi!");
        return;
    }
    // From the line command this goes to text; any other command (text, data, picture) goes back
    // to line.
    if (comando_cad == 0)
        imposta_comando_testo();
    else
        imposta_comando_ramo();
}

void cicla_modo_cad() {
    // Modes cycle 0, 1, 2, 0; the command is highlighted again only on returning to insert.
    if (modo_cad == 0)
        imposta_modo_canc();
    else if (modo_cad == 1)
        imposta_modo_edit();
    else {
        imposta_modo_ins();
        evidenzia_comando_cad();
    }
}

void premi_pulsante_cad(int numero) {
    tastiera_attiva = 1;
    switch (numero) {
        case 2:
            cicla_modo_cad();
            break;
        case 3:
            commuta_ramo_testo();
            break;
        case 18:
            commuta_modo_linea();
            break;
        case 26:
            commuta_ortho();
            break;
        case 20:
            // Layers cycle 1..7: 3 goes to 4, while 7 or higher goes back to 1.
            cambia_piano_cad(piano_corrente >= 7 ? 1 : piano_corrente + 1);
            break;
        case 25:
            scegli_comando_immagine();
            break;
        case 19:
        case 5:
            avvia_selezione_favoriti(numero);
            break;
        case 17:
        case 16:
        case 11:
            avvia_selezione(numero);
            break;
        case 6:
            avvia_testo_multiplo();
            break;
        case 21:
            zoom_avanti();
            break;
        case 24:
            zoom_indietro();
            break;
        case 22:
            cambia_22();
            break;
        case 23:
            cambia_23();
            break;
        case 8:
            cambia_8();
            break;
        case 4:
            vai_cambia_4();
            break;
        case 9:
            cambia_9();
            break;
        case 10:
            cambia_10();
            break;
        case 14:
            cambia_14();
            break;
        case 7:
            cambia_7();
            break;
        case 12:
            if (modo_cad != 0) {
                avviso(messaggio_solo_ins);
                break;
            }
            // The button is relabelled only when vai_altri_comandi succeeds.
            if (vai_altri_comandi()) {
                modo_altri_comandi = 1;
                pulsante_cad(12).didascalia = testo_legenda_altri_comandi;
                pulsante_cad(12).glifo = immagine_altri_comandi;
            }
            break;
        // Unknown buttons do nothing, but the state refresh below still runs.
        default:
            break;
    }
    aggiorna_stato_cad();
}

// --- Popup menu ------------------------------------------------------------------------------

void video_informazioni() { stampa_analisi_input(); }

bool vai_riepilogo_entita() {
    // No texts: the message is shown and false keeps the grid closed.
    if (num_testi == 0) {
        avviso("nessun testo o comando inserito!");
        return false;
    }
    return true;
}

void inseriscifile() {
    // Armed here; the next left click with no pending operation merges the drawing at that point.
    inserimento_file = 1;
    avviso("clicca sul punto dove inserire il file con il tasto sx del mouse");
    aggiorna_stato_cad();
}

void filecad() {
    std::string nome;
    std::uint8_t ok = 0;
    // On success the chosen file becomes the project name and is queued; the redraw runs even
    // after a cancel.
    chiedi_file_da_leggere(1, nome, ok);
    if (ok) {
        file_progetto = nome;
        accoda_file_cad(nome);
    }
    ridisegna_cad(1);
    aggiorna_stato_cad();
}

void vaidxfimport() {
    std::string nome;
    std::uint8_t ok = 0;
    chiedi_file_da_leggere(2, nome, ok);
    if (ok) {
        // the drawing keeps its project's name: saving never proposes the plan's file; a drawing
        // without a name is named after the plan, as a project
        if (file_progetto.empty()) file_progetto = std::filesystem::path(nome).stem().string() + ".rete";
        leggi_file_dxf(nome);
    }
    tastiera_attiva = 1;
    ridisegna_cad(1);
    aggiorna_stato_cad();
}

void vai_centra_disegno() {
    centra_disegno();
    ridisegna_cad(1);
    aggiorna_stato_cad();
}

void vai_sposta() {
    // The percentage goes in the second argument here and in the first in sposta_verticale. A
    // cancelled or refused value moves nothing, but the drawing is still redrawn.
    if (const auto p = chiedi_percentuale()) trasla_disegno_percento(0, *p);
    ridisegna_cad(1);
    aggiorna_stato_cad();
}

void sposta_verticale() {
    if (const auto p = chiedi_percentuale()) trasla_disegno_percento(*p, 0);
    ridisegna_cad(1);
    aggiorna_stato_cad();
}

// Device 3 is above 2, so disegna_simbolo and disegna_immagini scale it against the screen size.
void vai_stampa_cad() { ridisegna_cad(3); }

void vai_datigen() {
    ui().mostra_form("TFORM_GEN");
    tastiera_attiva = 1;
    ridisegna_cad(1);
    aggiorna_stato_cad();
}

}  // namespace idraven
