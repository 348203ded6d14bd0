/*
 * Carries a menu command through to a calculated project. avvia_progetto clears the project and
 * the example-run flags, then either reads a file (given, or chosen through
 * apri_e_costruisci_rete) or starts an empty drawing. It then goes through
 * imposta_tipo_e_dati_generali, shows the editor modally and calculates the drawing when it has
 * lines. esecuzione_diretta and esecuzione_estesa_esempi call calcola_rete in mode 1, without the
 * editor.
 */
#include "shell/flusso_progetto.h"

#include "base/cartelle.h"
#include "base/dialoghi_file.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "shell/dati_generali_tipo.h"
#include "shell/esempi.h"
#include "shell/scelta_tipo_rete.h"

namespace idraven {

std::uint8_t esecuzione_tutti_gli_esempi = 0;

void avvia_progetto(const std::string& file, std::uint8_t modo) {
    nuovo_progetto();
    modo_batch = 0;
    esecuzione_esempi = 0;
    esecuzione_tutti_gli_esempi = 0;
    std::uint8_t ok = 0;
    if (modo == 0) {
        if (!file.empty()) {
            file_progetto = file;
            // A reader result above rete_letta is a failure that the reader has already reported.
            if (leggi_file_rete(file_progetto) > rete_letta) return;  // the reader has said why
        } else if (!apri_e_costruisci_rete()) {
            return;
        }
        // The kind read from the file is passed on, so the picker appears only when that kind is
        // 0.
        imposta_tipo_e_dati_generali(dati_generali.tipo_rete, ok);
        if (ok == 0) return;
    } else {
        imposta_tipo_e_dati_generali(0, ok);
        if (ok == 0) return;
        azzera_disegno();
    }
    mostra_editor_cad();
    // file_progetto is the name saved on leaving the editor, or empty: mode 0 calculates
    // the drawing in memory either way
    if (num_linee >= 1) calcola_rete(file_progetto, 0);
}

void imposta_tipo_e_dati_generali(std::uint16_t tipo, std::uint8_t& ok) {
    ok = 0;
    if (tipo == 0) {
        if (scegli_tipo_rete_nuovo_progetto() == 0) return;
        // Presets are applied only for a kind just chosen in the picker, never for the kind read
        // from a file.
        applica_preset_tipo(dati_generali.tipo_rete);
    }
    ok = 1;
    mostra_dati_generali();
}

void mostra_editor_cad() { ui().mostra_form("Tcad_form"); }

void apri_file_progetto(std::string file, std::uint8_t& esito) {
    esito = 0;
    nuovo_progetto();
    azzera_disegno();
    if (file.empty()) {
        std::uint8_t ok = 0;
        chiedi_file_da_leggere(3, file, ok);
        if (ok == 0) return;
    }
    file_progetto = file;
    // A cancelled dialog returns earlier, leaving esito at 0.
    esito = leggi_file_rete(file_progetto);
}

bool apri_e_costruisci_rete() {
    std::uint8_t esito = 0;
    apri_file_progetto("", esito);
    if (esito != rete_letta) return false;  // cancelled, missing or unreadable: already said
    if (num_linee >= 1) {
        costruisci_rete();
        return true;
    }
    ui().messaggio(tipo_messaggio::informazione, "NESSUN RAMO!");
    return false;
}

void esecuzione_diretta() {
    esecuzione_esempi = 0;
    modo_batch = 0;
    if (apri_e_costruisci_rete()) calcola_rete(file_progetto, 1);
}

void esecuzione_estesa_esempi() {
    // esecuzione_esempi stays 1 through all eight calculations and returns to 0 after the last.
    esecuzione_esempi = 1;
    for (const char* nome : esempi_esecuzione_estesa) calcola_rete((cartella_esempi / nome).string(), 1);
    esecuzione_esempi = 0;
}

}  // namespace idraven
