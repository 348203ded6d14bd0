#include "shell/flusso_progetto.h"

#include "base/cartelle.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/calcola_rete.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "shell/dialoghi_file.h"
#include "shell/esempi.h"

namespace idraven {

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
    esecuzione_esempi = 1;
    for (const char* nome : esempi_esecuzione_estesa) calcola_rete((cartella_esempi / nome).string(), 1);
    esecuzione_esempi = 0;
}

}  // namespace idraven
