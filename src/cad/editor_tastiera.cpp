/*
 * Routes the editor's key presses to drawing commands and opens the help pages.
 * procedura_tastiera_cad filters a key by the active window and tastiera_attiva. It sends the pan
 * keys of the result view (or of vista_attiva 1) straight to sposta_vista_tasto. Every other
 * editor key goes to esegui_tasto_cad, which runs its command, then redraws the canvas on device 1
 * and refreshes the status line. ultimo_tasto holds the last key handled, so an auto-repeated
 * function key runs its command once.
 */
#include "cad/editor_tastiera.h"

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tasti_virtuali.h"
#include "base/tipi_rete.h"
#include "cad/comandi_dati.h"
#include "cad/editor_mouse.h"
#include "cad/servizi_vista.h"
#include "cad/supercad.h"
#include "input/vista.h"

namespace idraven {


namespace {

// True for the six keys that pan the view: page up, page down and the four arrows; they are the
// only keys the result view acts on.
bool tasto_vista(int t) {
    return t == tasto::pagina_su || t == tasto::su || t == tasto::pagina_giu || t == tasto::giu ||
           t == tasto::sinistra || t == tasto::destra;
}

// tastiera_attiva is 0 while the browser page is being opened, so procedura_tastiera_cad drops any
// key that arrives meanwhile; it is 1 again afterwards.
void apri_pagina(const char* pagina) {
    tastiera_attiva = 0;
    apri_pagina_browser((cartella_documentazione / pagina).string());
    tastiera_attiva = 1;
}

}  // namespace

// The first matching kind wins, so the order of the tests decides for a network that more than one
// predicate accepts; kind 11 gets the air-duct page even when rete_aeraulica is false.
const char* pagina_aiuto_tipo_rete() {
    if (rete_gas()) return "comandi_gas.htm";
    if (rete_scarichi()) return "comandi_scarico.htm";
    if (rete_aeraulica() || dati_generali.tipo_rete == 11) return "comandi_aeraulica.htm";
    if (rete_acquedotto()) return "comandi_acquedotto.htm";
    if (rete_irrigatori()) return "comandi_irrigatori.htm";
    if (rete_antincendio()) return "comandi_antincendio.htm";
    if (rete_generica()) return "comandi_generica.htm";
    if (rete_riscaldamento()) return "comandi_riscaldamento.htm";
    if (rete_idrosanitaria()) return "comandi_idrosanitaria.htm";
    return "";
}

// A disabled keyboard, another window or key code 0 stop at once; then an auto-repeat of the same
// F key as ultimo_tasto (F3 held down, say) is refused, so its command runs once per press.
bool procedura_tastiera_cad(int t, bool ripetuto, finestra_tasti finestra) {
    if (tastiera_attiva == 0 || finestra == finestra_tasti::altra || t == 0) return false;
    if (t >= tasto::f1 && t <= tasto::f11 && ripetuto && t == ultimo_tasto) return false;
    // With the result view, or vista_attiva 1 in the editor, only pan keys go on; the redraw then
    // goes to the view window, or to the editor canvas (device 1) and its status line.
    if (finestra == finestra_tasti::vista_risultati || vista_attiva == 1) {
        if (!tasto_vista(t)) return false;
        ultimo_tasto = static_cast<std::uint16_t>(t);
        sposta_vista_tasto(t);
        if (finestra == finestra_tasti::vista_risultati) {
            finestre_vista().ridisegna_vista_tasti();
        } else {
            ridisegna_cad(1);
            aggiorna_stato_cad();
        }
        return true;
    }
    // Every other key goes to the editor's commands and counts as handled, even one that has no
    // command.
    esegui_tasto_cad(t);
    return true;
}

// The key is stored as ultimo_tasto before the switch, so the repeat check of
// procedura_tastiera_cad sees it even for keys that return early.
void esegui_tasto_cad(int t) {
    ultimo_tasto = static_cast<std::uint16_t>(t);
    switch (t) {
        case tasto::pagina_su:
        case tasto::su:
        case tasto::pagina_giu:
        case tasto::giu:
        case tasto::sinistra:
        case tasto::destra:
            sposta_vista_tasto(t);
            break;
        case tasto::backspace:
        case tasto::maiuscole:
        case tasto::controllo:
        case tasto::alt:
        case tasto::pausa:
        case tasto::blocco_maiuscole:
            // Backspace and the modifier keys return before the redraw, leaving canvas and status
            // untouched.
            return;
        // The help picture is shown through aggiorna_stato_cad alone, with no canvas redraw.
        case tasto::apostrofo:
            aiuto_grafico_visibile = 1;
            aggiorna_stato_cad();
            return;
        case tasto::piu_tastierino:
            zoom_avanti();
            break;
        case tasto::meno_tastierino:
            zoom_indietro();
            break;
        case tasto::esc:
            tasto_esc_cad();
            break;
        case tasto::inserisci:
            imposta_modo_ins();
            evidenzia_comando_cad();
            break;
        case tasto::cancella:
            imposta_modo_canc();
            break;
        case tasto::f1:
            apri_pagina("ambiente_grafico.htm");
            break;
        // Function keys are taken as consecutive codes from tasto::f1; F9 and F11 have no case,
        // fall into default and only redraw.
        case tasto::f1 + 1:  // F2
            imposta_comando_testo();
            break;
        case tasto::f1 + 2:  // F3
            imposta_comando_ramo();
            break;
        case tasto::f1 + 3:  // F4: as a click on the pipe button
            cambia_8();
            break;
        case tasto::f1 + 4:  // F5: as a click on the first data button
            cambia_22();
            break;
        case tasto::f1 + 5:  // F6
            commuta_modo_linea();
            break;
        case tasto::f1 + 6:  // F7
            piano_corrente = 6;
            testo_appena_inserito = 0;
            pulsante_cad(20).didascalia = "Piano=6";
            break;
        case tasto::f1 + 7:  // F8
            commuta_ortho();
            break;
        case tasto::f1 + 9:  // F10
            // F10 opens the kind's page only when pagina_aiuto_tipo_rete gives a non-empty name;
            // for the other kinds it only redraws.
            if (const char* pagina = pagina_aiuto_tipo_rete(); *pagina) apri_pagina(pagina);
            break;
        default:
            break;
    }
    // Every key that reaches here, handled or not, redraws the editor canvas (device 1) and
    // refreshes the status line.
    ridisegna_cad(1);
    aggiorna_stato_cad();
}

}  // namespace idraven
