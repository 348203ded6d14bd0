/*
 * Handles the result view: its start on a screen size, the keys that choose which numbered view is
 * drawn, zoom, searches for a node, mesh, path or branch, and clicks on the drawing. Keys enter
 * through tastopremuto, which first clears the search marks and then sets a view code through
 * cambia_vista, opens a search question, or keeps a first key in tasto_in_attesa so that the next
 * digit or plus/minus key completes a zone or case choice. Each question and message here is
 * followed by riattiva_vista, which reruns vai_attivazione with the stored screen size but without
 * refitting, so the view stays where the user left it. A click near a branch fills listing 1
 * through scrivi_dati_ramo and shows it. The zoom factors, origin, current view code and drawing
 * device are shared globals that disegna_vista reads.
 */
#include "cad/vista_comandi.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/stato_casi_calcolo.h"
#include "base/stato_vista.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tasti_virtuali.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "cad/servizi_vista.h"
#include "cad/supercad.h"
#include "cad/vista_risultati.h"
#include "calc/geometria_rete.h"
#include "calc/percorsi.h"
#include "calc/scarichi.h"
#include "calc/sottoreti.h"
#include "calc/zone_calcolo.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/discontinuita.h"
#include "components/discontinuita_rami.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "input/biblio2.h"
#include "input/comandi_testo.h"
#include "input/disegno.h"
#include "input/editazione_entita_cad.h"
#include "input/primitive_disegno.h"
#include "input/valori_comandi.h"
#include "input/vista.h"
#include "results/cattura_schermo.h"
#include "results/tabelle_rami.h"
#include "results/tabelle_valvole.h"

namespace idraven {

// The first key, 'Q', 'H' or 'V', waiting for its second key (a zone digit or plus/minus); 0 when
// nothing waits.
std::int32_t tasto_in_attesa = 0;
// 1 while a click explains the command word of the nearest text instead of showing a branch; the
// apostrophe key toggles it.
std::uint8_t modo_aiuto_testi = 0;
// Counts the example screenshots saved; it is increased before use, so the first file is
// esempio1.jpg.
std::int32_t contatore_esempi = 0;

namespace {

// Screen size of the last activation, reused by riattiva_vista; 1024 x 768 until vai_attivazione
// has run.
int schermo_w = 1024, schermo_h = 768;

// Accepts 1..9 from the main row or the keypad and gives the value in n, e.g. keypad 0 plus 3
// gives n = 3; both zeros are refused, so zone 0 is never chosen by a key.
bool cifra(int t, int& n) {
    if (t >= '1' && t <= '9')
        n = t - '0';
    else if (t >= tasto::tastierino_0 + 1 && t <= tasto::tastierino_0 + 9)
        n = t - tasto::tastierino_0;
    else
        return false;
    return true;
}
bool piu(int t) { return t == tasto::piu_tastierino || t == tasto::piu; }
bool meno(int t) { return t == tasto::meno_tastierino || t == tasto::meno; }

// Irrigation with zones takes a zone digit after its first key; a fire network with two favoured
// cases takes plus or minus instead.
bool irrigazione_zone() { return rete_irrigatori() && num_zone > 0; }
bool antincendio_due_casi() { return due_casi_favoriti(); }
bool sanitaria_o_scarichi() { return rete_idrosanitaria() || rete_scarichi(); }

// Truncates toward zero, so -2.7 gives -2 and 2.7 gives 2.
std::int32_t tronca(double v) { return static_cast<std::int32_t>(std::trunc(v)); }

// After a dialog of the view closes, the view is active again.
void dopo_dialogo() { riattiva_vista(); }

// Every message also reactivates the view, so callers need no dopo_dialogo of their own after it.
void avviso(const std::string& testo) {
    ui().messaggio(tipo_messaggio::informazione, testo);
    dopo_dialogo();
}

// The digit of a zone for the view: the zone is kept, the view shown when it exists.
void scegli_zona(int n, int vista) {
    // The zone is stored even when it is above num_zone, but the view changes only for an existing
    // zone; callers return right after, so a missing zone draws nothing.
    zona_scelta = n;
    tasto_in_attesa = 0;
    if (zona_scelta <= num_zone) cambia_vista(vista);
}

}  // namespace

// Sets up the result view for a W x H screen: drawing device 2, black-and-white printing,
// multiple-text mode off, the caption from the project file, and the pan steps; it ends with a
// drawing on device 2.
void vai_attivazione(int W, int H, bool nuova_mostra) {
    schermo_w = W;
    schermo_h = H;
    larghezza_video = W;
    altezza_video = H;
    dispositivo_disegno = 2;
    stampa_bianco_nero = 1;
    vista_attiva = 1;
    modo_testo_multiplo = 0;
    copie_testo_multiplo = 0;
    larghezza_pulsante = 7;
    didascalia_vista = "file=" + file_progetto;
    // An initial view of 0 opens view 1.
    vista_corrente = static_cast<std::uint16_t>(vista_iniziale == 0 ? 1 : vista_iniziale);
    // A new showing opens on the whole network fitted to the view, wherever the editor
    // drew it; a return from a dialog keeps the view where the user left it.
    if (nuova_mostra) {
        fattore_zoom_vista = 1;
        scala_zoom_vista = 1;
        origine_x = 0;
        origine_y = 0;
        adatta_vista_rete(W, H);
    }
    // The pan steps are a tenth of the screen in integer division, e.g. W = 1024 gives 102.
    passo_vista_x = W / 10;
    passo_vista_y = H / 10;
    disegna_vista(2);
}

void riattiva_vista() { vai_attivazione(schermo_w, schermo_h, false); }

void cambia_vista(int codice) {
    vista_corrente = static_cast<std::uint16_t>(codice);
    // A device above 2 draws with a printing caption, then restores the caption and sets device 2
    // back, so the next key draws on the screen device again.
    if (dispositivo_disegno > 2) {
        const std::string salvata = didascalia_vista;
        didascalia_vista = "sto stampando..";
        disegna_vista(dispositivo_disegno);
        didascalia_vista = salvata;
        dispositivo_disegno = 2;
    } else {
        disegna_vista(2);
    }
}

// The check uses 1.1 while the factor grows by 1.25: 9 passes (9.9 < 10) and becomes 11.25, after
// which no zoom in is taken.
void zoom_avanti_vista() {
    if (fattore_zoom_vista * 1.1 < 10) {
        fattore_zoom_vista *= 1.25;
        scala_zoom_vista *= 1.1;
    }
}

// Zoom out needs factor above about 0.0444 (0.04 / 0.9); since zoom in multiplies by 1.25 and zoom
// out by 0.9, one of each turns 1 into 1.125, not back into 1.
void zoom_indietro_vista() {
    if (fattore_zoom_vista * 0.9 > 0.04) {
        fattore_zoom_vista *= 0.9;
        scala_zoom_vista *= 0.9;
    }
}

// The searched node is marked only for this one drawing of view 1 and cleared right after it.
void cerca_nodo_vista() {
    std::int32_t n = 0;
    chiedi_intero("nodo da cercare=", num_nodi, n);
    dopo_dialogo();
    nodo_cercato = static_cast<std::uint16_t>(n);
    if (n < 1 || n > num_nodi) avviso("nessun nodo!");
    cambia_vista(1);
    nodo_cercato = 0;
}

// The mesh stays marked after the drawing; the next key clears it in tastopremuto.
void cerca_maglia_vista() {
    std::int32_t n = 0;
    chiedi_intero("maglia da cercare=", num_maglie, n);
    dopo_dialogo();
    if (n < 1 || n > num_maglie) {
        maglia_cercata = 0;
        avviso("nessuna maglia!");
    }
    maglia_cercata = static_cast<std::uint16_t>(n);
    cambia_vista(1);
}

// Returns false when no path is chosen, so tastopremuto carries on with its later rules and its
// final redraw.
bool cerca_percorso_vista(int tasto) {
    std::int32_t n = 0;
    // no question whose every answer is refused
    if (num_percorsi > 0) {
        chiedi_intero("percorso da cercare=", num_percorsi, n);
        dopo_dialogo();
    }
    // With no paths n stays 0, which leads to the message below.
    percorso_cercato = static_cast<std::uint16_t>(n);
    if (n < 1 || n > num_percorsi) {
        percorso_cercato = 0;
        avviso("nessun percorso!");
        return false;
    }
    // The key picks the view: F 3, O 4, Z 2, and any other (P) 1.
    int vista = 1;
    if (tasto == 'F') vista = 3;
    if (tasto == 'O') vista = 4;
    if (tasto == 'Z') vista = 2;
    // Branch numbers of a path are taken without their sign; only numbers within num_rami and
    // max_linee are marked, and at most max_rami_percorso of them are read.
    const tpercorso& p = percorsi[n];
    for (int k = 1; k <= p.num_rami && k <= max_rami_percorso; ++k) {
        const std::int32_t r = std::abs(p.rami[k]);
        if (r >= 1 && r <= num_rami && r <= max_linee) linee_marcate[r] = 1;
    }
    vista_corrente = static_cast<std::uint16_t>(vista);
    disegna_vista(dispositivo_disegno);
    return true;
}

// Moves the origin near the chosen branch and redraws; true means the key is handled.
bool cerca_ramo_vista() {
    std::int32_t n = 0;
    chiedi_intero("ramo da cercare=", num_rami, n);
    dopo_dialogo();
    if (n < 1 || n > num_rami) {
        ramo_cercato = 0;
        avviso("nessun ramo!");
        return false;
    }
    ramo_cercato = static_cast<std::uint16_t>(n);
    const tramo& r = rami[n];
    // A branch with an invalid or out-of-range end node is drawn without moving the origin.
    if (!nodo_valido(r.nodo_iniz) || !nodo_valido(r.nodo_fin) || r.nodo_iniz > num_nodi ||
        r.nodo_fin > num_nodi) {
        disegna_vista(dispositivo_disegno);
        return true;
    }
    const std::int32_t x1 = tronca(nodi[r.nodo_iniz].x), y1 = tronca(nodi[r.nodo_iniz].y);
    const std::int32_t x2 = tronca(nodi[r.nodo_fin].x), y2 = tronca(nodi[r.nodo_fin].y);
    // Puts the origin 200 units before the lower end, not below 0: ends 350 and 500 give 150, ends
    // 120 and 300 give 0; equal ends leave that axis unchanged.
    auto origine = [](std::int32_t a, std::int32_t b, std::int32_t& o) {
        if (a == b) return;
        const std::int32_t m = std::min(a, b);
        o = m <= 200 ? 0 : m - 200;
    };
    origine(x1, x2, origine_x);
    origine(y1, y2, origine_y);
    disegna_vista(dispositivo_disegno);
    return true;
}

// The rules run in order and many do not return, so a key can match more than one: a plain 'Q'
// draws view 2 through cambia_vista and then again at the final redraw. Codes below 20 only clear
// the marks.
void tastopremuto(int t) {
    azzera_marche_rami_vista();
    ramo_cercato = 0;
    nodo_cercato = 0;
    maglia_cercata = 0;
    if (t < 20) return;
    int n = 0;
    // 1..2
    if (t == tasto::apostrofo) {
        modo_aiuto_testi = modo_aiuto_testi ? 0 : 1;
        finestre_vista().cursore_vista(modo_aiuto_testi == 1);
        return;
    }
    // During an example run the screen is saved before the view closes.
    if (t == tasto::esc) {
        if (esempi_in_corso == 1) salva_schermata_esempio();
        finestre_vista().chiudi_vista();
        return;
    }
    // 3..9
    if (t == 'Q' && irrigazione_zone()) {
        tasto_in_attesa = 'Q';
        zona_scelta = 0;
        return;
    }
    if (t == 'Q' && antincendio_due_casi()) {
        tasto_in_attesa = 'Q';
        return;
    }
    // 'H' does nothing on sanitary or drainage networks; otherwise view 3 is drawn before the zone
    // or case checks below set the waiting key.
    if (t == 'Q') cambia_vista(2);
    if (t == 'H' && sanitaria_o_scarichi()) return;
    if (t == 'H') cambia_vista(3);
    if (t == 'H' && irrigazione_zone()) {
        tasto_in_attesa = 'H';
        zona_scelta = 0;
        return;
    }
    if (t == 'H' && antincendio_due_casi()) {
        tasto_in_attesa = 'H';
        return;
    }
    // 10..14: the second key
    if (cifra(t, n) && irrigazione_zone() && tasto_in_attesa == 'Q') {
        scegli_zona(n, 2);
        return;
    }
    // Minus gives view 222 and plus 221; after 'H' the pair is 332 and 331.
    if ((piu(t) || meno(t)) && antincendio_due_casi() && tasto_in_attesa == 'Q') {
        tasto_in_attesa = 0;
        cambia_vista(meno(t) ? 222 : 221);
        return;
    }
    if (cifra(t, n) && irrigazione_zone() && tasto_in_attesa == 'H') {
        scegli_zona(n, 3);
        return;
    }
    if ((piu(t) || meno(t)) && antincendio_due_casi() && tasto_in_attesa == 'H') {
        tasto_in_attesa = 0;
        cambia_vista(meno(t) ? 332 : 331);
        return;
    }
    // After 'V' on irrigation with zones, a digit picks the zone for view 30.
    if (cifra(t, n) && irrigazione_zone() && tasto_in_attesa == 'V') {
        scegli_zona(n, 30);
        return;
    }
    // 15..29
    if (t == 'A') cambia_vista(22);
    if (t == 'W' && rete_riscaldamento()) cambia_vista(122);
    // 'E' draws view 100 here; the favoured cases it clears further down count only from the final
    // redraw on.
    if (t == 'E') cambia_vista(100);
    if (t == 'L' && vista_corrente != 13) cambia_vista(5);
    if (t == 'D') cambia_vista(4);
    if (t == 'U') cambia_vista(13);
    if (t == 'S' && rete_scarichi()) cambia_vista(159);
    if (t == 'H' && !rete_scarichi() && num_zone == 0) cambia_vista(3);
    if (t == 'G') cambia_vista(1);
    if (t == 'T') cambia_vista(12);
    if (t == 'P') cambia_vista(8);
    if (t == 'O') cambia_vista(30);
    if (t == 'V' && sanitaria_o_scarichi()) return;
    if (t == 'V') {
        cambia_vista(30);
        if (irrigazione_zone()) {
            tasto_in_attesa = 'V';
            zona_scelta = 0;
        }
        return;
    }
    if (t == 'S' && !sanitaria_o_scarichi()) cambia_vista(40);
    // 30..45
    if (t == 'N') {
        cerca_nodo_vista();
        return;
    }
    if (t == 'M') {
        cerca_maglia_vista();
        return;
    }
    // 'Z' also sets stop_calcolo before its path search below.
    if (t == 'Z') stop_calcolo = 1;
    // 'B' sets view 30 without drawing; the final redraw shows it.
    if (t == 'B') vista_corrente = 30;
    if (t == 'E') {
        caso_piu_favorito = 0;
        caso_meno_favorito = 0;
    }
    if (t == 'K' && (sanitaria_o_scarichi() || rete_gas_bassa())) return;
    if (t == 'K') {
        cambia_vista(14);
        return;
    }
    if (t == 'I' && (sanitaria_o_scarichi() || rete_gas())) return;
    if (t == 'I') {
        cambia_vista(15);
        return;
    }
    if (t == 'X' && (sanitaria_o_scarichi() || rete_gas())) return;
    if (t == 'X') {
        cambia_vista(55);
        return;
    }
    if (t == 'Y' && !(sanitaria_o_scarichi() || rete_gas())) cambia_vista(65);
    if (t == 'J' && rete_scarichi()) {
        cambia_vista(44);
        return;
    }
    // On a failed search P, F, Z and O fall through to the final redraw with the view set earlier
    // (8 for P, 30 for O).
    if ((t == 'P' || t == 'F' || t == 'Z' || t == 'O') && !rete_fognature()) {
        if (cerca_percorso_vista(t)) return;
    }
    if (t == 'R') {
        if (cerca_ramo_vista()) return;
    }
    if (t == 'C') vista_corrente = 6;
    // 46..49
    if (t == tasto::f1)
        apri_pagina_browser((cartella_documentazione / "ambiente_visualizzazione.htm").string());
    // This key draws the current view on device 4 and then returns to device 2.
    if (t == tasto::f1 + 9) {
        dispositivo_disegno = 4;
        cambia_vista(vista_corrente);
        dispositivo_disegno = 2;
        return;
    }
    if (piu(t)) zoom_avanti_vista();
    if (meno(t)) zoom_indietro_vista();
    // Every key that reaches here redraws on the current device.
    disegna_vista(dispositivo_disegno);
}

// Device to world: x / scale + origin, e.g. x 300, scale 2, origin 100 gives 250.
double x_mondo_vista(int x) { return x / scala_zoom_vista + origine_x; }
double y_mondo_vista(int y) { return y / scala_zoom_vista + origine_y; }

// Left click on the view; world coordinates come from the current zoom and origin.
void trovailramo(int x, int y) {
    const double xm = x_mondo_vista(x), ym = y_mondo_vista(y);
    // In text help mode the nearest text is classified and codes 1..197 show their explanation;
    // any other code shows the unknown message.
    if (modo_aiuto_testi == 1) {
        const std::int32_t k = cerca_testo_vicino(xm, ym);
        if (k < 1) return;
        const std::uint16_t c = classifica_testo(testi[k].str());
        if (c > 0 && c < 198)
            avviso(spiegazioni_comandi[c].str());
        else
            avviso("sconosciuto");
        return;
    }
    // Without a branch near the click nothing happens, not even the outlet toggle below.
    const std::int32_t ramo = cerca_ramo_vicino(xm, ym);
    if (ramo < 1) return;
    mostra_dati_ramo(ramo);
    dopo_dialogo();
    // A click on a node with an outlet toggles its state between 1 and 2 and turns the node's
    // paths on (1) or off (0) to match.
    const std::int32_t nodo = cerca_nodo_cliccato(xm, ym);
    if (nodo >= 1) {
        const std::int32_t u = cerca_utenza_nodo(nodo);
        if (u >= 1) {
            if (utenze[u].stato == 1) {
                utenze[u].stato = 2;
                attiva_percorsi_nodo(nodo, 1);
            } else {
                utenze[u].stato = 1;
                attiva_percorsi_nodo(nodo, 0);
            }
        }
    }
    disegna_vista(dispositivo_disegno);
}

// Shows the listing of the nearest branch without changing any outlet.
void proprieta_ramo(int x, int y) {
    const std::int32_t ramo = cerca_ramo_vicino(x_mondo_vista(x), y_mondo_vista(y));
    if (ramo < 1) return;
    mostra_dati_ramo(ramo);
    dopo_dialogo();
}

void rotella_vista(bool giu) {
    if (giu)
        sposta_vista_giu();
    else
        sposta_vista_su();
    disegna_vista(dispositivo_disegno);
}

// On irrigation with zones only the chosen zone is reset; there is no redraw.
void popup_portate() {
    if (irrigazione_zone()) {
        zona_scelta = 0;
        return;
    }
    cambia_vista(2);
}

void cattura_schermata_vista() { aggiungi_immagine_progetto(); }

// The counter grows even if the JPEG save fails, so numbers are not reused.
void salva_schermata_esempio() {
    ++contatore_esempi;
    salva_schermata_jpg((cartella_esempi / ("esempio" + std::to_string(contatore_esempi) + ".jpg")).string());
}

// Rebuilds listing 1 from empty with the branch's data: flow and length, end nodes, pipe, series,
// pumps, valve, lockshield, discontinuities, associated texts, velocity and losses, then its
// outlets.
void scrivi_dati_ramo(std::int32_t i) {
    azzera_tabulato(1);
    const tramo& r = rami[i];
    // the figures of the listing's tables: flows with four, lengths with three
    const double q_mc_h = rete_antincendio() ? r.portata / 16.667 : r.portata;
    // Fire networks hold flow in l/min, others in m3/h; 1 m3/h is 16.667 l/min, so 6 m3/h is
    // printed as 100 l/min.
    const double q_l_min = rete_antincendio() ? r.portata : r.portata * 16.667;
    const std::string lunghezza = " L=" + cifre_in_larghezza(r.lunghezza, 5, 3);
    // a sanitary branch carries load units, a drainage branch discharge units and its design
    // flow, as their tables have them
    if (rete_idrosanitaria())
        scrivi_riga_tabulato("ramo:" + str_intero(i, 3) + " UC=" + str_reale(r.portata, 5, 0) + lunghezza);
    else if (rete_scarichi())
        scrivi_riga_tabulato("ramo:" + str_intero(i, 3) + " US=" + cifre_in_larghezza(r.portata, 6, 3) +
                             " Qt[l/s]=" + cifre_in_larghezza(portata_totale_scarico(i), 7, 4) + lunghezza);
    else
        scrivi_riga_tabulato("ramo:" + str_intero(i, 3) + " Q[mc/h]=" + cifre_in_larghezza(q_mc_h, 7, 4) +
                             " Q[l/min]=" + cifre_in_larghezza(q_l_min, 7, 4) + lunghezza);
    scrivi_riga_tabulato("nodo iniziale=" + str_intero(r.nodo_iniz, 3) +
                         " finale=" + str_intero(r.nodo_fin, 3));
    // the pipe as the listing's branch table names it: a duct in air networks
    const bool canali = rete_di_canali();
    const bool colonna = rete_scarichi() && orientazione_ramo(i) == orientazione_colonna;
    scrivi_riga_tabulato("tubazione codice:" + str_intero(r.tubazione, 3) +
                         (canali    ? " canale="
                          : colonna ? " colonna D="
                                    : " tubo=") +
                         nome_tubazione_ramo(i) + " ");
    // a channel section has no pipe series, valve or lockshield: its kind stands in the
    // lockshield's field
    const bool sezione = ramo_con_sezione_canale(i);
    // The branch's own series when positive, else the project's; on channel networks the name is
    // replaced by the channel kind for that number.
    const int serie = r.serie > 0 ? r.serie : dati_generali.serie_progetto;
    stringa nome_serie = nome_serie_tubi(serie);
    if (canali) {
        nome_serie = "";
        nome_tipo_canale(serie, nome_serie);
    }
    if (sezione) {
        // no series line
    } else if (rete_idrosanitaria()) {  // the series of sizes is named with the pipe above
        // A sanitary series counts as assigned only for 1..8.
        scrivi_riga_tabulato(r.serie >= 1 && r.serie <= 8 ? "serie assegnata" : "serie tubi default");
    } else {
        scrivi_riga_tabulato(nome_serie.str() + (r.serie > 0 ? "  serie assegnata"
                                                 : canali    ? " serie canali default"
                                                             : " serie tubi default"));
    }
    // Pump slots with code 0 are skipped; each pump on this branch is loaded before its name is
    // read from pompa_corrente.
    for (int k = 1; k <= num_slot_pompe; ++k) {
        if (dati_generali.codici_pompe[k] == 0 || dati_generali.rami_pompe[k] != i) continue;
        carica_pompa(dati_generali.codici_pompe[k]);
        scrivi_riga_tabulato("pompa codice=" + str_intero(dati_generali.codici_pompe[k], 3) +
                             " modello=" + pompa_corrente.nome.str());
    }
    if (r.valvola > 0 && !sezione)
        scrivi_riga_tabulato("valvola codice:" + str_intero(r.valvola, 3) +
                             " tipo=" + descrizione_valvola(r.valvola).str() +
                             " num=" + str_intero(r.numero_valvole, 3));
    if (r.detentore > 0 && !sezione)
        scrivi_riga_tabulato("detentore codice:" + str_intero(r.detentore, 3) +
                             " modello=" + nome_detentore(r.detentore).str() +
                             "posizione=" + str_reale(r.posizione_detentore, 5, 1));
    scrivi_riga_tabulato("discontinuità");
    scrivi_riga_tabulato("progr....codice....des............    Num");
    // a name that does not fit ends in a mark and is given whole under the rows
    const campo_tabella des{20, "des"};
    std::vector<std::string> righe_disc;
    for (int k = 1; k <= num_slot_discontinuita; ++k) {
        const std::int16_t codice = r.codici_disc[k];
        if (codice == 0) continue;
        const std::string nome = nome_disc_ramo(codice);
        // Each prefix is cut to 10 columns so the code and name columns start at fixed places even
        // when a number is wider than its field.
        righe_disc.push_back(("  " + str_intero(k, 3) + "     ").substr(0, 10) +
                             ("  " + str_intero(codice, 6) + "  ").substr(0, 10) + cella_testo(des, nome) +
                             str_intero(r.numeri_disc[k], 3));
    }
    aggiungi_note_testi_tagliati(righe_disc);
    for (const std::string& riga : righe_disc) scrivi_riga_tabulato(riga);
    scrivi_riga_tabulato("testi associati al ramo");
    for (int t = 1; t <= num_testi; ++t)
        if (testi_ramo[t] == i) scrivi_riga_tabulato(testi[t].str());
    stop_calcolo = 0;
    scrivi_riga_tabulato(std::string(39, '-'));
    // velocity and losses as the listing's branch table prints them, in its unit; the parts of
    // the loss in the same cells
    const auto cella = [](const std::string& t) { return utf8_riempi_sinistra(t, 8); };
    // Trims spaces at both ends, an all-blank text giving ""; cella then pads the result to 8
    // columns.
    const auto senza_spazi = [](const std::string& t) {
        const std::size_t a = t.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
    };
    const auto perdita = [&](double p) { return cella(senza_spazi(cella_perdita(p))); };
    if (rete_idrosanitaria() || rete_scarichi()) {
        // sanitary and drainage listings size by load units: they have neither
    } else if (rete_fognature()) {
        // open channels: no velocity where the section is unknown, and no branch loss
        const tidraulica_ramo h = perdite_ramo(i);
        scrivi_riga_tabulato("Velocita [m/s]:" + cella(senza_spazi(cella_velocita_ramo(i, h.velocita, 8))));
        const bool in_pascal = dati_generali.metodo_calcolo == 1;
        scrivi_riga_tabulato(in_pascal ? "---Perdite in Pa---" : "---Perdite in mH2O---");
        scrivi_riga_tabulato("Totali      :" + testo_pressione_mca(h.totale) +
                             " Distribuite:" + testo_pressione_mca(h.distribuita) +
                             " Concentrate :" + testo_pressione_mca(h.concentrata));
        scrivi_riga_tabulato(" Valvole    :" + testo_pressione_mca(h.valvola) +
                             " Detentore   :" + testo_pressione_mca(h.detentore_o_aggiunta) +
                             " fancoil    :" + testo_pressione_mca(h.terminale));
    } else {
        scrivi_riga_tabulato("Velocita [m/s]:" + cella(senza_spazi(cella_velocita_tabella(i))));
        scrivi_riga_tabulato("---Perdite in " + unita_perdita_rami() + "---");
        const std::string totale = "Totali      :" + perdita(perdita_ramo_tabella(i));
        if (rete_gas() || rete_antincendio()) {
            // one loss law over the whole length: no parts
            scrivi_riga_tabulato(totale);
        } else {
            const tidraulica_ramo d = perdite_ramo(i);
            if (rete_aeraulica()) {
                // the extra K is inside the concentrated loss: shown apart, not twice
                scrivi_riga_tabulato(totale + " Distribuite:" + perdita(d.distribuita) +
                                     " Concentrate :" + perdita(d.concentrata - d.detentore_o_aggiunta));
                scrivi_riga_tabulato(" Valvole    :" + perdita(d.valvola) +
                                     " K aggiunto :" + perdita(d.detentore_o_aggiunta));
            } else {
                scrivi_riga_tabulato(totale + " Distribuite:" + perdita(d.distribuita) +
                                     " Concentrate :" + perdita(d.concentrata));
                scrivi_riga_tabulato(" Valvole    :" + perdita(d.valvola) +
                                     " Detentore   :" + perdita(d.detentore_o_aggiunta) +
                                     " fancoil    :" + perdita(d.terminale));
            }
        }
    }
    // Only the first outlet of the branch with a code names the fan coil.
    if (rete_fancoil()) {
        for (std::int32_t u = 1; u <= num_utenze; ++u)
            if (utenze[u].ramo == i && utenze[u].codice > 0) {
                scrivi_riga_tabulato("fancoil: " + nome_fancoil(utenze[u].codice).str());
                break;
            }
    }
    // One line per outlet on the branch by network kind; outlet codes outside 1..max_erogatori are
    // skipped, radiators print any code.
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        const tutenza& ut = utenze[u];
        if (ut.ramo != i) continue;
        if (rete_radiatori())
            scrivi_riga_tabulato("radiatore codice=" + str_intero(ut.codice, 3) + " modello=" +
                                 descrizione_breve_radiatore(static_cast<std::int16_t>(ut.codice)).str() +
                                 " elementi=" + std::to_string(ut.numero_elementi));
        else if (rete_antincendio() && ut.codice > 0 && ut.codice <= max_erogatori)
            scrivi_riga_tabulato("erogatore antincendio=" + descrizione_erogatore(ut.codice).str());
        else if (rete_irrigatori() && ut.codice > 0 && ut.codice <= max_erogatori)
            scrivi_riga_tabulato("modello irrigatore=" + irrigatori[ut.codice].des.str());
        else if ((rete_acquedotto() || rete_generica()) && ut.codice > 0 && ut.codice <= max_erogatori)
            scrivi_riga_tabulato("modello utenza=" + generici[ut.codice].des.str());
    }
}

// A number outside 1..num_rami leaves the listing as it was and shows nothing.
void mostra_dati_ramo(std::int32_t i) {
    if (i < 1 || i > num_rami) return;
    scrivi_dati_ramo(i);
    mostra_tabulato(1);
}

}  // namespace idraven
