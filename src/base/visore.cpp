#include "base/visore.h"

#include <string>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"

namespace idraven {

std::string file_help;

std::int16_t modo_visore = 0;
vettore<std::uint8_t, 6> pulsanti_visore;
std::uint8_t visore_ridotto = 0;
std::uint8_t serbatoi_presenti = 0;
std::uint16_t num_righe_pagina = 0;

namespace {

// The mode the viewer window is told when it is the reduced one.
constexpr int modo_ridotto = 10;

// The report assembly ends when its viewer closes: the chart launchers work again.
void fine_assemblaggio_rapporto() {
    if (modo_uscita == 4) modo_uscita = 0;
}

// True while the open viewer has its project calculated again: the listing goes to it.
bool ricalcolo_nel_visore = false;

}  // namespace

paragrafo_rtf marca_formato(std::string_view riga) {
    tratto_rtf t;
    t.carattere = carattere_visore;
    t.punti = 12;
    bool marcata = true;
    switch (riga.empty() ? '\0' : riga.front()) {
        case '@':
            t.tinta = colori::rosso;
            break;
        case '#':
            t.grassetto = t.corsivo = true;
            break;
        case '&':
            t.grassetto = t.corsivo = true;
            t.punti = 14;
            break;
        case '%':
            t.grassetto = t.corsivo = true;
            break;
        case '$':
            t.grassetto = t.corsivo = true;
            t.punti = 18;
            t.tinta = colori::rosso;
            break;
        default:
            marcata = false;
            break;
    }
    if (marcata) riga.remove_prefix(1);
    t.testo = std::string(riga);
    return {t};
}

void riempi_visore(area_visore& area) {
    if (num_righe_visore > righe_massime_visore) num_righe_visore = righe_massime_visore;
    const int n = num_righe_visore;
    if (n == 0) return;
    for (int i = 1; i <= n; ++i) {
        const stringa& riga = righe_visore[i];
        if (riga.vuoto()) continue;
        if (!area.aggiungi_paragrafo(marca_formato(riga.vista())))
            ui().messaggio(tipo_messaggio::informazione,
                           "linea=" + str_intero(i, 4) + " errore=" + riga.str());
    }
    if (modo_visore == 1) {
        area.aggiungi_paragrafo(marca_formato(std::string(72, '-')));
        area.aggiungi_paragrafo(marca_formato("@numero linee tabulato=" + str_intero(n, 4)));
    }
}

namespace {

// A full viewer after a reduced one does not keep the reduced layout (a double-width Esci
// that pushes the last buttons off the screen).
void lascia_modo_ridotto() {
    if (modo_visore == modo_ridotto) modo_visore = 0;
}

}  // namespace

void mostra_visore(std::uint8_t modo) {
    if (modo == 1) {
        pulsanti_visore[1] = 1;
        pulsanti_visore[2] = num_pompe_presenti() != 0 ? 1 : 0;
        pulsanti_visore[3] = 1;
        pulsanti_visore[4] = rete_acquedotto() || rete_antincendio() || rete_generica() ? 1 : 0;
        pulsanti_visore[5] = 1;
        pulsanti_visore[6] = 1;
    }
    lascia_modo_ridotto();
    if (modo == 1 && ricalcolo_nel_visore) return;
    ui().mostra_visore(modo);
    fine_assemblaggio_rapporto();
}

void ricalcola_nel_visore() {
    struct segno {
        segno() { ricalcolo_nel_visore = true; }
        ~segno() { ricalcolo_nel_visore = false; }
    } s;
    esegui_calcolo_rete(file_progetto, 0);
}

void mostra_visore_ridotto() {
    visore_ridotto = 1;
    modo_visore = modo_ridotto;
    for (int i = 1; i <= 5; ++i) pulsanti_visore[i] = 0;
    ui().mostra_visore(modo_ridotto);
    fine_assemblaggio_rapporto();
}

void copia_tabulato_su_visore(std::string_view) {
    visore_ridotto = 0;
    for (int i = 1; i <= num_righe_pagina; ++i) righe_visore[i] = righe_tabulato[i];
    lascia_modo_ridotto();
    ui().mostra_visore(0);
    fine_assemblaggio_rapporto();
}

}  // namespace idraven
