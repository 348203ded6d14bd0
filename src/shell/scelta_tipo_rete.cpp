/*
 * Holds the 3×4 board of network kinds and turns a cell or a pixel point into a choice. Each
 * choice first clears tipo_progetto_scelto, then sets the kind through imposta_tipo_rete and
 * copies back dati_generali.tipo_rete. scegli_tipo_rete_nuovo_progetto clears the choice, shows
 * the form modally and returns what clicks left there. accetta_tipo_progetto refuses with a
 * message while it is still 0.
 */
#include "shell/scelta_tipo_rete.h"

#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tipi_rete.h"

namespace idraven {

std::uint8_t tipo_progetto_scelto = 0;

namespace {

constexpr tcella_progetto celle[righe_tipi_progetto][colonne_tipi_progetto] = {
    {{"fiamma_grande", "rete gas bassa/media pressione", 1},
     {"idrico_grande", "rete idrico sanitaria", 2},
     {"radiatore_grande", "rete riscaldamento con radiatori", 3},
     {"fancoil_grande", "rete riscaldamento con fancoil", 5}},
    {{"generica_grande", "rete generica", 7},
     {"idrante_grande", "rete antincendio idranti/sprinklers", 8},
     {"irrigatore_grande", "rete con irrigatori", 88},
     {"acquedotto_grande", "rete acquedottistica", 20}},
    {{"fognature_grande", "rete scarichi civili", 12},
     {"aeraulica_grande", "rete aeraulica", 10},
     {"aria_compressa", "rete aria compressa", 99},
     {"piscina", "impianto per piscina", 77}},
};

}  // namespace

const tcella_progetto* cella_tipo_progetto(int riga, int colonna) {
    if (riga < 0 || riga >= righe_tipi_progetto || colonna < 0 || colonna >= colonne_tipi_progetto)
        return nullptr;
    return &celle[riga][colonna];
}

std::string scegli_tipo_progetto(int riga, int colonna) {
    tipo_progetto_scelto = 0;
    const tcella_progetto* cella = cella_tipo_progetto(riga, colonna);
    if (!cella) return {};
    imposta_tipo_rete(cella->tipo);
    // Read back from dati_generali rather than taken from the cell, so it is whatever
    // imposta_tipo_rete left there.
    tipo_progetto_scelto = dati_generali.tipo_rete;
    return std::string("hai scelto:") + cella->etichetta;
}

std::string scegli_tipo_progetto_punto(int x, int y) {
    // a point left of or above the board is no cell (truncation would give cell 0)
    if (x < 0 || y < 0) {
        tipo_progetto_scelto = 0;
        return {};
    }
    // For example (400, 170) gives row 1, column 2: "rete con irrigatori", kind 88. Any x of 788
    // or more, or y of 480 or more, falls outside the board and clears the choice.
    return scegli_tipo_progetto(y / altezza_cella_progetto, x / larghezza_cella_progetto);
}

bool accetta_tipo_progetto() {
    if (tipo_progetto_scelto != 0) return true;
    ui().messaggio(tipo_messaggio::informazione, "Non hai selezionato nessun progetto!");
    return false;
}

int scegli_tipo_rete_nuovo_progetto() {
    tipo_progetto_scelto = 0;
    // Cleared before showing, so a choice from an earlier board does not carry over.
    ui().mostra_form("TForm_progetti");
    return tipo_progetto_scelto;
}

}  // namespace idraven
