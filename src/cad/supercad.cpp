/*
 * Keeps the drawing editor's state: a table of buttons (captions, hints, glyphs, places, red
 * highlight), the insert, delete and edit modes, the branch, text or command choice, and the
 * status line built from all of these. iniziadisegno2 sets up the screen, resets the state through
 * imposta_barra_comandi and azzera_stato_cad, lays out the buttons and draws. Each mode change
 * writes its button's caption, then evidenzia_comando_cad marks the active buttons red and
 * aggiorna rebuilds didascalia_cad and asks the installed view services to repaint. disegna_cad
 * draws branches, texts filtered by the current layer and a red, shifted preview of marked items;
 * leaving the editor asks for a .rete file to write.
 */
#include "cad/supercad.h"

#include <cmath>
#include <string>

#include "base/dialoghi_file.h"
#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "cad/comandi_dati.h"
#include "cad/editor_simboli.h"
#include "cad/servizi_vista.h"
#include "input/comandi_testo.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/editazione_entita_cad.h"
#include "input/file_rete.h"
#include "input/linguaggio_comandi.h"
#include "input/primitive_disegno.h"
#include "input/simboli_disegno.h"
#include "input/vista.h"

namespace idraven {

std::int32_t vista_attiva = 0;
// Index of the text just placed (0 for none): it is drawn, and named in the status line, even when
// the current layer hides it; a layer change clears it.
std::uint16_t testo_appena_inserito = 0;

// A 0/1 toggle; commuta_ortho keeps button 26's caption in step with it, and
// imposta_pulsanti_per_tipo forces it off.
std::uint8_t ortho = 0;
// 1 when a branch joins the clicked point to the previous one (button 18 shows "&1"), 0 when each
// branch takes two clicks.
std::uint8_t modo_linea_continua = 0;
std::uint16_t piano_nuovi_testi = 1;
// Height left for the legend bar under the 23 button rows, set in disponi_pulsanti_cad.
std::uint16_t altezza_legenda = 0;
std::uint16_t ultimo_tasto = 0;
std::uint8_t modo_altri_comandi = 0;
std::uint8_t aiuto_grafico_visibile = 0;
double primo_punto_x = 0, primo_punto_y = 0;
std::uint8_t primo_punto_dato = 0;
std::int32_t ultimo_punto_x = 0, ultimo_punto_y = 0;
double ultimo_punto_mondo_x = 0, ultimo_punto_mondo_y = 0;
std::uint8_t fase_spostamento = 0;
std::uint8_t primo_punto_spostamento = 0;
// A nonzero index 1 means a rectangle selection of the most favoured and index 2 the least
// favoured; either one replaces the whole status line with the selection prompt.
vettore<std::uint8_t, 2> selezione_favoriti;
std::uint8_t modo_testo_multiplo = 0;
std::uint16_t copie_testo_multiplo = 0;
string20 testo_multiplo;
std::int32_t testo_cliccato = 0;
std::uint8_t anteprima_attiva = 0;
std::int32_t anteprima_dx = 0, anteprima_dy = 0;
std::string didascalia_cad;

// Top-to-bottom order of the stacked buttons; numbers 12, 13 and 15 are not in it, and 12, the
// legend bar, is laid out on its own.
const int ordine_pulsanti_cad[23] = {22, 23, 8,  4,  9,  10, 14, 7,  25, 6, 20, 18,
                                     21, 24, 17, 16, 11, 19, 5,  26, 2,  3, 1};

// The legend's default caption: ripristina_legenda_cad restores it and legenda_mouse_cad extends
// it with the mouse position.
const char* const testo_legenda_standard =
    "[clicca qui per gli altri comandi] ?=uso tasti ramo/testo +=zoom+ -=zoom- ESC=default F1=Help generale "
    "F2=TESTO F3=RAMO F4=Tubi F7=tutti i testi F10=help specifico ";

namespace {

// Indexed from 1 to max_pulsanti_cad: pulsante_cad never returns element 0, but the loop in
// evidenzia_comando_cad also clears it.
tpulsante_cad pulsanti[max_pulsanti_cad + 1];

// Sets only the text fields; position, size and visibility come from disponi_pulsanti_cad and
// imposta_pulsanti_per_tipo.
void imposta(int n, const char* didascalia, const char* suggerimento, const char* glifo) {
    tpulsante_cad& p = pulsanti[n];
    p.didascalia = didascalia;
    p.suggerimento = suggerimento;
    p.glifo = glifo;
}

// Captions, hints and glyphs of the buttons that do not depend on the network kind.
void pulsanti_fissi() {
    imposta(25, "BMP", "immagini bmp nello schema", "bmp_bitbtn");
    imposta(6, "testo mult",
            "1-clicca sul punto 2-scrivi il testo 3-clicca sui punti successivi per inserire lo stesso testo "
            "4-<ESC>=fine testo multiplo",
            "");
    imposta(20, "Piano 1",
            "VISUALIZZA:1=lunghezze 2 utenze 3=tubazioni 4=discontinuità 5=altri 6=tutti 7=discontinuità "
            "grafiche",
            "");
    imposta(18, "&2",
            "visualizza il modo immissione dei rami continuo:collega il punto puntato dal mouse con quello "
            "precedente oppure collega i due punti puntati dal mouse",
            "duepunti");
    imposta(21, "Zoom+", "ingrandisci lo schema", "zoomin");
    imposta(24, "Zoom-", "ingrandisce rimpicciolisce lo schema ", "zoomout");
    imposta(17, "Copia", "copia i rami o i testi selzionati", "");
    imposta(16, "Sposta", "sposta i rami o i testi selezionati", "");
    imposta(11, "cancella", "cancella i rami o i testi selezionati", "");
    imposta(19, "Selezione +", "setta come più favoriti  gli erogatori", "");
    imposta(5, "Selezione -", "setta come meno favoriti gli erogatori", "");
    // The caption follows ortho as it stands when this runs, so a later call keeps the toggle's
    // state.
    imposta(26, ortho ? "ORTHO ON" : "ORTHO OFF", "commuta la modalità ORTHO ON /ORTHO OFF", "");
    imposta(2, "&INS", "commuta fra le modalita :inserimento,editazione,cancellazione", "inserisci");
    imposta(3, "Ramo", "Commuta fra Ramo/testo", "ramo_bitbtn");
    imposta(1, "ESCI", "Uscita dall ambiente grafico", "");
    imposta(12, testo_legenda_standard, "", "legenda");
}

void aggiorna() {
    // The status text is rebuilt before the repaint so the editor shows the new state; most mode
    // changes end here.
    didascalia_cad = testo_stato_cad();
    finestre_vista().aggiorna_editor();
}

}  // namespace

tpulsante_cad& pulsante_cad(int numero) {
    // Button 0 and numbers above max_pulsanti_cad throw errore_intervallo.
    if (numero < 1 || numero > max_pulsanti_cad)
        throw errore_intervallo("Errore di intervallo: pulsante " + std::to_string(numero));
    return pulsanti[numero];
}

void ripristina_legenda_cad() {
    pulsanti[12].didascalia = testo_legenda_standard;
    pulsanti[12].glifo = "legenda";
}

void legenda_mouse_cad(std::int32_t x, std::int32_t y) {
    // Rebuilt from the standard text on each call, so mouse positions never pile up in the
    // caption.
    pulsanti[12].didascalia = std::string(testo_legenda_standard) + " [mouse " + "X=" + str_intero(x, 5) +
                              " Y=" + str_intero(y, 5) + "]";
    pulsanti[12].glifo = "legenda";
}

// Examples: W=1280 gives trunc(0.09*1280)=115 pixels and W=1024 gives trunc(0.16*1024)=163, while
// W=1025 already takes the narrow share and gets 92.
int larghezza_pulsanti_cad(int W) {
    // 0.09 W leaves room for the captions only from 1280 pixels up; narrower screens keep
    // the share of 1024
    return static_cast<int>(std::trunc((W > 1024 ? 0.09 : 0.16) * W));
}

// Stacks the buttons in ordine_pulsanti_cad down the right edge, then lays the legend across the
// bottom left. Example with H=768: altezza_pulsante = trunc(768/23 - 1) = 32, the 23 rows take 736
// pixels and altezza_legenda is 32.
void disponi_pulsanti_cad(int W, int H) {
    larghezza_pulsante = static_cast<std::uint16_t>(larghezza_pulsanti_cad(W));
    altezza_pulsante = static_cast<std::int32_t>(std::trunc(H / 23.0 - 1));
    altezza_legenda = static_cast<std::uint16_t>(H - 23 * altezza_pulsante);
    // The fixed captions are filled on the first layout only, found by button 1's empty caption.
    if (pulsanti[1].didascalia.empty()) pulsanti_fissi();
    const int punti = dimensione_font_schermo(W);
    int y = 1;
    for (int n : ordine_pulsanti_cad) {
        tpulsante_cad& p = pulsanti[n];
        p.x = W - larghezza_pulsante;
        p.y = y;
        p.larghezza = larghezza_pulsante;
        p.altezza = altezza_pulsante;
        // Buttons 25 (BMP) and 26 (ORTHO) keep 10 points whatever the screen size.
        p.punti = (n == 25 || n == 26) ? 10 : punti;
        y += altezza_pulsante;
    }
    tpulsante_cad& legenda = pulsanti[12];
    legenda.x = 0;
    // With 32-pixel buttons the legend starts at 22*32 + 3 = 707.
    legenda.y = 22 * altezza_pulsante + 3;
    legenda.larghezza = W - larghezza_pulsante;
    legenda.altezza = altezza_legenda;
    // 8 points only for a screen exactly 1024 wide.
    legenda.punti = W == 1024 ? 8 : 10;
}

// Gives the network kind's data buttons: entry i of imposta_pulsanti_rete goes to button
// numeri_pulsanti_dati[i], so that table must hold at least as many numbers as there are entries.
// The selection buttons lose their captions when selezione_senza_didascalie says so, and ORTHO
// goes off.
static void imposta_pulsanti_per_tipo() {
    const auto dati = imposta_pulsanti_rete();
    for (std::size_t i = 0; i < dati.size(); ++i) {
        tpulsante_cad& p = pulsanti[numeri_pulsanti_dati[i]];
        p.didascalia = dati[i].didascalia;
        p.suggerimento = dati[i].suggerimento;
        p.glifo = dati[i].immagine;
        p.visibile = dati[i].visibile;
    }
    const bool senza = selezione_senza_didascalie();
    pulsanti[19].didascalia = senza ? "" : "Selezione +";
    pulsanti[5].didascalia = senza ? "" : "Selezione -";
    ortho = 0;
    pulsanti[26].didascalia = "ORTHO OFF";
}

// Resets the counts of built branches and nodes, the view origin and the pan steps, sets the
// button height from the screen height and clears the editor state.
void imposta_barra_comandi() {
    rami_costruiti = 0;
    nodi_costruiti = 0;
    altezza_riga_comandi = 23;
    altezza_video = altezza_schermo;
    altezza_pulsante = static_cast<std::int32_t>(std::trunc(altezza_video / 23.0 - 1));
    azzera_stato_cad();
    // Set after azzera_stato_cad, which zeroes comando_pulsante; button 3 turns red only at the
    // next evidenzia_comando_cad.
    comando_pulsante = 3;
    piano_corrente = 1;
    origine_x = 0;
    origine_y = 0;
    // Each pan step is a fortieth of the screen in its direction.
    passo_vista_x = larghezza_video / 40;
    passo_vista_y = altezza_video / 40;
}

// Opens the editor on a W by H screen. The order matters: fixed captions come before the layout,
// the kind's buttons come after it so their captions replace the fixed ones, and the highlight,
// the first redraw on device 1, the keyboard and the status follow.
void iniziadisegno2(int W, int H) {
    imposta_schermo(W, H);
    larghezza_video = W;
    altezza_video = H;
    pulsanti_fissi();
    larghezza_pulsante = static_cast<std::uint16_t>(larghezza_pulsanti_cad(W));
    ultimo_tasto = 0;
    modo_altri_comandi = 0;
    vista_attiva = 2;
    piano_nuovi_testi = 1;
    inserimento_file = 0;
    imposta_barra_comandi();
    piano_corrente = 1;
    testo_appena_inserito = 0;
    pulsanti[20].didascalia = "Piano 1";
    disponi_pulsanti_cad(W, H);
    imposta_pulsanti_per_tipo();
    evidenzia_comando_cad();
    ridisegna_cad(1);
    tastiera_attiva = 1;
    aggiorna();
}

// --- Status line ---------------------------------------------------------------------------

std::string testo_piano_cad(int piano) {
    // Layer names 1 to 7 for the status line; any other layer gives an empty string.
    switch (piano) {
        case 1:
            return "[piano=1 =lunghezze]";
        case 2:
            return "[piano=2 =utenze]";
        case 3:
            return "[piano=3 =tubazioni]";
        case 4:
            return "[piano=4 =discontinuità]";
        case 5:
            return "[piano=5 =altri]";
        case 6:
            return "[piano=6 =tutti i testi]";
        case 7:
            return "[piano=7 =discontinuità (grafiche)]";
        default:
            return "";
    }
}

// Builds the status line by precedence. A rectangle selection replaces everything. Otherwise a
// header with origin, counts and layer comes first, then the first matching state: a move,
// multiple text, running copy/move/delete selections, and last the insert, delete or edit prompts
// with the ORTHO and line-mode flags.
std::string testo_stato_cad() {
    const bool piu = selezione_favoriti[1] != 0;
    if (piu || selezione_favoriti[2] != 0) {
        // In delete mode (modo_cad 1) the rectangle prompt reads as a deletion.
        if (modo_cad == 1) return "cancello selezione rettangolare ";
        return std::string("selezione rettangolare ") + (piu ? "[+fav]" : "[-fav]") +
               (primo_punto_dato ? " ->clicca sul secondo punto" : " ->clicca sul primo punto");
    }
    std::string t = "[ofsx=" + str_intero(origine_x, 6) + " ofsy=" + str_intero(origine_y, 6) + "] " +
                    "--Rami:" + str_intero(num_linee, 3) + " Testi:" + str_intero(num_testi, 3) + " " +
                    testo_piano_cad(piano_corrente);
    // the text just placed is shown, but its layer is hidden: say where it lives
    if (testo_appena_inserito >= 1 && testo_appena_inserito <= num_testi) {
        // Uppercased before the layer test, as disegna_cad does, so both decide the layer alike.
        const std::string u = maiuscolo(stringa(testi[testo_appena_inserito].str())).str();
        if (!testo_ammesso_piano(u, piano_corrente))
            t += "[testo " + str_intero(testo_appena_inserito) + " inserito sul piano " +
                 str_intero(piano_del_testo(u)) + ", nascosto sul piano " + str_intero(piano_corrente) +
                 ": F7=tutti i testi] ";
    }
    if (fase_spostamento)
        return t + (primo_punto_spostamento ? "clicca sul secondo punto" : "clicca sul primo punto");
    if (modo_testo_multiplo) {
        return t + "[testo multiplo]" +
               (testo_multiplo.vuoto()
                    ? " clicca sul primo punto di inserimento testo"
                    : " clicca sui punti dove replicare il testo <ESC>=esco dalla modalità testo multiplo");
    }
    // Each flagged operation from copia_linee to cancella_testi adds its own bracket, with nomi
    // indexed by the operation's value; operations up to cancella_linee name branches and later
    // ones name texts.
    if (operazioni_cad_in_corso[selezione_attiva]) {
        static const char* const nomi[7] = {"",        "[copio ",  "[sposto ",  "[cancello ",
                                            "[copio ", "[sposto ", "[cancello "};
        for (int op = copia_linee; op <= cancella_testi; ++op) {
            if (!operazioni_cad_in_corso[op]) continue;
            t += nomi[op];
            t += op <= cancella_linee ? " i rami clicca sui rami per selezionare"
                                      : " i testi clicca sui testi per selezionare";
            t += " <ESC>=fine della selezione rami]";
        }
        return t;
    }
    const bool ins = modo_cad == 0;
    // Insert-mode prompts: command 1 places a text and 5 asks for a rectangle's second corner, and
    // both return at once without the ORTHO and line flags; 4 places an image and 0 a branch.
    if (ins && comando_cad == 1)
        return t + " Inserisco Testo=" + str_intero(num_testi + 1, 4) + " -> clicca sul punto";
    if (ins && comando_cad == 5) return t + " ->clicca sul secondo punto del rettangolo in basso a destra";
    if (ins && comando_cad == 4)
        t += "Inserisco immagine clicca sul punto e poi seleziona immagine da elenco";
    if (ins && comando_cad == 0) {
        t += "Inserisco Ramo=" + str_intero(num_linee + 1, 4) + " ";
        // With a first point held, the prompt asks for the end: the final point in one-point mode,
        // otherwise the second point.
        if (!primo_punto_dato)
            t += " ->clicca sul primo punto del ramo";
        else if (modo_linea_continua)
            t += " ->clicca sul  punto finale del ramo";
        else
            t += " ->clicca sul secondo punto del ramo";
    }
    t += ortho ? " [ORTHO ON]" : " [ORTHO OFF]";
    t += modo_linea_continua ? " [modo=1 punto]" : " [modo=2 punti]";
    // In the other-commands mode the prompt drops the header and flags and shows only the command.
    if (ins && comando_cad == 3) {
        const std::string comando =
            " Inserisco Comando=" + descrizione_comando.str() + " ->clicca sul punto ";
        if (modo_altri_comandi) return "[modalità altri comandi] " + comando;
        t += comando;
    } else if (modo_cad == 1) {
        switch (comando_cad) {
            case 0:
                t += "Cancello Ramo ->clicca su ramo";
                break;
            case 1:
                t += "Cancello Testo/comando ->clicca su testo";
                break;
            case 3:
                t += "Cancello Comando/testo ->clicca sul testo";
                break;
            case 4:
                t += "Cancello immagine ->clicca sull immagine";
                break;
            default:
                break;
        }
    } else if (modo_cad == 2) {
        // Edit works only on texts and commands; any other command gets "Opzione non disponibile".
        if (comando_cad == 1)
            t += "Edito Testo/comando ->clicca su testo da modificare";
        else if (comando_cad == 3)
            t += "Edito Comando/testo ->clicca sul testo da modificare";
        else
            t += "Opzione non disponibile";
    }
    // Appended in any mode, after the other prompts.
    if (inserimento_file) t += "inserimento file ->clicca sul punto dove inserire";
    return t;
}

void aggiorna_stato_cad() { aggiorna(); }

// --- Layers and titles -----------------------------------------------------------------------

int piano_del_testo(std::string_view testo) {
    for (int p = 1; p <= 5; ++p)
        if (testo_ammesso_piano(testo, p)) return p;
    return 6;
}

bool testo_ammesso_piano(std::string_view testo, int piano) {
    if (testo.empty()) return false;
    const char c = testo.front();
    if (c == '%' || c == '&' || c == '$' || c == '\\') return true;
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') return piano == 1 || piano == 6;
    if (piano == 6) return true;
    if (piano >= 2 && piano <= 5) return valida_parola(testo, piano);
    return false;
}

// Reads a title like "$12,ABC". The digits after the first character give the row, the text after
// them is the output, and a comma after the digits moves the place to the left margin on that row.
// Example: d1=1 and d2=2 give row 12 and output from index 4, "ABC"; the comma at index 3 sets x =
// width/60 - origine_x and y = (height/30 + 1)*12 - origine_y. With no comma, x and y stay as
// given.
void posizione_testo_titolo(std::string_view testo, std::int32_t& x, std::int32_t& y, std::string& uscita) {
    auto carattere = [&](std::size_t i) { return i < testo.size() ? testo[i] : '\0'; };
    auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    const int d1 = cifra(carattere(1)) ? carattere(1) - '0' : 0;
    const char terzo = carattere(2);
    const int d2 = cifra(terzo) ? terzo - '0' : 0;
    int riga = d1;
    bool due_cifre = false;
    // A '0' as third character fails d2 > 0, so it is handled apart: "$10,Y" gives row 10 and
    // output "Y", while "$3,X" gives row 3 and output "X".
    if (d2 > 0) {
        riga = d1 * 10 + d2;
        due_cifre = true;
    } else if (terzo == '0') {
        riga = d1 * 10;
        due_cifre = true;
    }
    const std::size_t inizio = due_cifre ? 4 : 3;
    uscita = inizio < testo.size() ? std::string(testo.substr(inizio)) : std::string();
    if (terzo == ',' || carattere(3) == ',') {
        x = larghezza_video / 60 - origine_x;
        y = (altezza_video / 30 + 1) * riga - origine_y;
    }
}

// --- Redraw ----------------------------------------------------------------------------------

void ridisegna_cad(int dispositivo) {
    // The device is recorded before the redraw passes to the view services, which may draw through
    // disegna_cad on the same device.
    dispositivo_disegno = static_cast<std::uint16_t>(dispositivo);
    finestre_vista().ridisegna_editor(dispositivo);
}

// Draws in this order: the frame, the branches in blue with arrows, the texts, then images and
// areas (editor screen only), discontinuity symbols on layer 7, and last the red preview of marked
// items shifted by anteprima_dx/anteprima_dy, so the preview lies on top.
void disegna_cad(int dispositivo) {
    dispositivo_disegno = static_cast<std::uint16_t>(dispositivo);
    // Devices above 2 are printers: their texts use 10 points, and with stampa_bianco_nero 1 layer
    // colours become black.
    const bool stampante = dispositivo > 2;
    disegna_cornice(dispositivo);
    for (int i = 1; i <= num_linee; ++i) disegna_linea_freccia(i, colori::blu, dispositivo);
    const int punti = stampante ? 10 : 12;
    for (int i = 1; i <= num_testi; ++i) {
        if (testi[i].vuoto()) continue;
        const std::string t = maiuscolo(stringa(testi[i].str())).str();
        // Tank symbols for texts starting with the SER keyword are drawn on the editor screen
        // before the layer filter, so they show even where the text is hidden.
        if (dispositivo == 1 && t.starts_with(chiave_di(parola_chiave::SER)))
            disegna_serbatoio(dispositivo, 100, testi_x[i], testi_y[i]);
        if (!testo_ammesso_piano(t, piano_corrente) && i != testo_appena_inserito) continue;
        std::int32_t x = converti_x_video(testi_x[i]);
        std::int32_t y = converti_y_video(testi_y[i]);
        const char c = t.front();
        const bool numero = (c >= '0' && c <= '9') || c == '-' || c == '.';
        colore col = colori::nero;
        // Numeric texts on layer 1 stay black; others take their layer's colour, and a marked text
        // turns red over either.
        if (!(numero && piano_corrente == 1)) {
            col = colore_piano_testo(i);
            if (stampante && stampa_bianco_nero == 1) col = colori::nero;
        }
        if (testi_marcati[i] == 1) col = colori::rosso;
        std::string scritto = t;
        // A title loses its "$" prefix and may move to the left margin; any text placed at x <= 0
        // is skipped.
        if (c == '$') posizione_testo_titolo(t, x, y, scritto);
        if (x <= 0) continue;
        scrivi_testo_dispositivo(x, y, punti, col, scritto, dispositivo);
    }
    if (dispositivo == 1) {
        disegna_immagini(dispositivo);
        disegna_aree(dispositivo);
    }
    if (piano_corrente == 7) disegna_simboli_discontinuita(dispositivo);
    if (anteprima_attiva && !stampante) {
        dispositivo_grafico& d = tela_dispositivo(dispositivo);
        for (int i = 1; i <= num_linee; ++i) {
            if (linee_marcate[i] != 1) continue;
            imposta_penna_dispositivo(dispositivo, colori::rosso, 1);
            d.sposta_a(converti_x_video(linee_x1[i]) + anteprima_dx,
                       converti_y_video(linee_y1[i]) + anteprima_dy);
            d.linea_a(converti_x_video(linee_x2[i]) + anteprima_dx,
                      converti_y_video(linee_y2[i]) + anteprima_dy);
        }
        for (int i = 1; i <= num_testi; ++i)
            if (testi_marcati[i] == 1)
                scrivi_testo_dispositivo(converti_x_video(testi_x[i]) + anteprima_dx,
                                         converti_y_video(testi_y[i]) + anteprima_dy, punti, colori::rosso,
                                         testi[i].str(), dispositivo);
    }
}

// Scales device 1 by 5% and resets the origin to 0,0, so any pan is lost on zoom.
void zoom_avanti() {
    scala_disegno(1, 1.05);
    origine_x = 0;
    origine_y = 0;
    ridisegna_cad(1);
}

// 0.95 does not undo 1.05: one step in and one out leave the scale at 0.9975 of before.
void zoom_indietro() {
    scala_disegno(1, 0.95);
    origine_x = 0;
    origine_y = 0;
    ridisegna_cad(1);
}

// --- Modes and commands ----------------------------------------------------------------------

void imposta_modo_ins() {
    modo_cad = 0;
    pulsanti[2].didascalia = "&INS";
    pulsanti[2].glifo = "inserisci";
    aggiorna();
}

// A command choice (3) becomes the text command here; the repaint comes from
// evidenzia_comando_cad, which ends with aggiorna.
void imposta_modo_canc() {
    modo_cad = 1;
    pulsanti[2].didascalia = "&CANC";
    pulsanti[2].glifo = "clear";
    comando_pulsante = 0;
    if (comando_cad == 3) imposta_comando_testo();
    evidenzia_comando_cad();
}

// Edit mode always switches to the text command, which also redoes the highlight and status.
void imposta_modo_edit() {
    modo_cad = 2;
    pulsanti[2].didascalia = "E&DIT";
    pulsanti[2].glifo = "edit";
    comando_pulsante = 0;
    imposta_comando_testo();
}

// Also clears the button choice and restores the legend's standard caption.
void imposta_comando_ramo() {
    comando_cad = 0;
    comando_pulsante = 0;
    pulsanti[3].didascalia = "Ramo";
    pulsanti[3].glifo = "ramo_bitbtn";
    ripristina_legenda_cad();
    evidenzia_comando_cad();
}

void imposta_comando_testo() {
    comando_cad = 1;
    comando_pulsante = 0;
    pulsanti[3].didascalia = "Testo";
    pulsanti[3].glifo = "testo_bitbtn";
    ripristina_legenda_cad();
    evidenzia_comando_cad();
}

void commuta_ortho() {
    ortho = ortho ? 0 : 1;
    pulsanti[26].didascalia = ortho ? "ORTHO ON" : "ORTHO OFF";
    aggiorna();
}

// Going back to two-point mode drops a held first point, so the next click starts a new branch.
void commuta_modo_linea() {
    modo_linea_continua = modo_linea_continua ? 0 : 1;
    if (modo_linea_continua) {
        pulsanti[18].didascalia = "&1";
        pulsanti[18].glifo = "unpunto";
    } else {
        pulsanti[18].didascalia = "&2";
        pulsanti[18].glifo = "duepunti";
        primo_punto_dato = 0;
    }
    aggiorna();
}

// Forgets the text just placed, so it is hidden again if the new layer excludes it; the caption
// becomes "Piano=N" in place of the initial "Piano 1".
void cambia_piano_cad(int piano) {
    piano_corrente = static_cast<std::uint8_t>(piano);
    testo_appena_inserito = 0;
    pulsanti[20].didascalia = "Piano=" + std::to_string(piano);
    ridisegna_cad(1);
    aggiorna();
}

// Clears all red marks, then marks the chosen button, mode button 2 always, and button 3 in delete
// mode unless a command is being inserted. Any button other than copy (17), move (16), delete (11)
// or multiple text (6) ends running selections and moves.
void evidenzia_comando_cad() {
    for (tpulsante_cad& p : pulsanti) p.rosso = false;
    if (comando_pulsante >= 1 && comando_pulsante <= max_pulsanti_cad)
        pulsanti[comando_pulsante].rosso = true;
    pulsanti[2].rosso = true;
    if (comando_cad == 3) {
        pulsanti[3].rosso = false;
        ripristina_legenda_cad();
    } else if (modo_cad == 1) {
        pulsanti[3].rosso = true;
    }
    const int c = comando_pulsante;
    // Choosing another button ends the other-commands mode.
    if (c != pulsante_altri_comandi) modo_altri_comandi = 0;
    if (c != 17 && c != 16 && c != 11 && c != 6) {
        azzera_operazioni_cad();
        fase_spostamento = 0;
        primo_punto_spostamento = 0;
    }
    aggiorna();
}

// Returns to insert mode, branch command and two-point lines, with no selections, preview or
// multiple text; marks are cleared only when their arrays are allocated. It ends with
// evidenzia_comando_cad, which also refreshes the status.
void azzera_stato_cad() {
    aiuto_grafico_visibile = 0;
    fase_spostamento = 0;
    primo_punto_spostamento = 0;
    anteprima_attiva = 0;
    anteprima_dx = anteprima_dy = 0;
    operazioni_cad_in_corso.riempi(0);
    spostamento_x = 0;
    spostamento_y = 0;
    if (linee_marcate.allocato()) azzera_marche_linee();
    if (testi_marcati.allocato()) azzera_marche_testi();
    modo_testo_multiplo = 0;
    copie_testo_multiplo = 0;
    testo_multiplo.svuota();
    selezione_favoriti.riempi(0);
    modo_altri_comandi = 0;
    modo_linea_continua = 0;
    primo_punto_dato = 0;
    pulsanti[18].didascalia = "&2";
    pulsanti[18].glifo = "duepunti";
    ripristina_legenda_cad();
    modo_cad = 0;
    pulsanti[2].didascalia = "&INS";
    pulsanti[2].glifo = "inserisci";
    comando_cad = 0;
    pulsanti[3].didascalia = "Ramo";
    pulsanti[3].glifo = "ramo_bitbtn";
    comando_pulsante = 0;
    evidenzia_comando_cad();
}

// With no branches it calls salva_disegno and returns. Otherwise it asks for a file name, writes
// the network there and records it as the current and the recent project; a cancelled or empty
// name writes nothing.
void uscita_da_supercad() {
    tastiera_attiva = 1;
    if (num_linee == 0) {
        salva_disegno();  // "nessun ramo inserito !"
        return;
    }
    std::uint8_t ok = 0;
    std::string nome;
    chiedi_file_da_salvare(3, ok, file_progetto, nome);
    if (!ok || nome.empty()) {
        file_progetto.clear();  // the listing viewer then refuses to go back to the project
        return;
    }
    // For example, "schema" becomes "schema.rete", while a name already ending in ".rete" is kept.
    if (!nome.ends_with(".rete")) nome += ".rete";
    scrivi_file_rete(nome);
    file_progetto = nome;
    segnala_progetto_recente(nome);
}

}  // namespace idraven
