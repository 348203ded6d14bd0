/*
 * Balances the circuits of a network. Each run fills the shared circuiti_* arrays through
 * aggiungi_circuito, each entry a path and the branch that takes its valve. perdite_circuiti then
 * finds every path's loss at the current flows and its difference from the largest.
 * bilancia_circuiti sets lockshield positions to burn that difference, or bilancia_circuiti_aria
 * adds a loss coefficient to duct branches, and each lists its table. bilancia_colonne,
 * bilancia_a_valle and esegui_bilanciamento_globale choose the circuits and empty the arrays
 * around each run.
 */
#include "calc/bilanciamento.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/calcolo_cross.h"
#include "calc/flussi_aria.h"
#include "calc/note_tabelle.h"
#include "calc/zone_calcolo.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/dimensionamento_rami.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "input/valori_comandi.h"

namespace idraven {

vettore<std::int32_t, max_circuiti> circuiti_percorso;
vettore<std::int32_t, max_circuiti> circuiti_ramo;
vettore<std::int32_t, max_circuiti> circuiti_serie;
vettore<std::int32_t, max_circuiti> circuiti_detentore;
vettore<double, max_circuiti> circuiti_perdita;
vettore<double, max_circuiti> circuiti_differenza;
vettore<double, max_circuiti> circuiti_posizione;
std::int32_t num_circuiti = 0;

namespace {

// Zeroes the count and every slot of the seven arrays. aggiungi_circuito fills only path, branch
// and series, so valve, losses and position read 0 until a balancing writes them.
void azzera_circuiti() {
    num_circuiti = 0;
    circuiti_percorso.riempi(0);
    circuiti_ramo.riempi(0);
    circuiti_serie.riempi(0);
    circuiti_detentore.riempi(0);
    circuiti_perdita.riempi(0);
    circuiti_differenza.riempi(0);
    circuiti_posizione.riempi(0);
}

// A new circuit; false, with the red line and the calculation stopped, when the storage is
// full: a balancing with some of its circuits left out would be wrong.
bool aggiungi_circuito(std::int32_t p, std::int32_t ramo, std::int32_t serie) {
    // The check is on the count already stored: 100 entries fit, the 101st is refused and nothing
    // of it is written.
    if (num_circuiti >= max_circuiti) {
        scrivi_riga_rossa("Bilanciamento non eseguito: i circuiti superano il massimo di " +
                          std::to_string(max_circuiti));
        stop_calcolo = 1;
        return false;
    }
    ++num_circuiti;
    circuiti_percorso[num_circuiti] = p;
    circuiti_ramo[num_circuiti] = ramo;
    circuiti_serie[num_circuiti] = serie;
    return true;
}

bool ramo_valido(std::int32_t b) { return b >= 1 && b <= num_rami; }

// An open path with a valid branch at its user end: loops and the bypass loop are no
// circuits.
bool percorso_circuito(std::int32_t p) {
    const tpercorso& q = percorsi[p];
    return q.chiuso != 1 && q.aggiunto != 1 && q.num_rami >= 1 && ramo_valido(q.rami[1]);
}

// The circuits of the paths through branch `ramo`, each with its user-end branch; false
// when the storage is full.
bool circuiti_attraverso(std::int32_t ramo, std::int32_t serie) {
    // Circuits already stored stay, and callers empty the arrays first; on a refusal it returns at
    // once, keeping those added so far.
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        if (percorso_circuito(p) && ramo_nel_percorso(p, ramo) != 0)
            if (!aggiungi_circuito(p, percorsi[p].rami[1], serie)) return false;
    return true;
}

// The branch of a balance command: the one nearest to its position cut to whole units.
std::int32_t ramo_comando(const tcomando_rete& c) {
    // std::trunc cuts toward zero, so a command at (12.7, -3.4) is searched at (12, -3); every
    // caller treats a result of 0 as no branch.
    return cerca_ramo_punto(std::trunc(c.x), std::trunc(c.y));
}

bool esistono_comandi(std::int16_t tipo) {
    for (std::int32_t i = 1; i <= num_comandi_serie && i <= max_comandi_zona; ++i)
        if (comandi_rete[i].tipo == tipo) return true;
    return false;
}

// The setting between two marks: "TA" at or beyond the last position, otherwise the label
// of the whole part of p (none below 1), "/", the label of the next position.
std::string regolazione(std::int32_t valvola, double p) {
    // d refers to the shared detentore_corrente that carica_detentore fills; any later load
    // changes what it shows.
    carica_detentore(valvola);
    const tdetentore& d = detentore_corrente;
    if (p >= d.posizioni) return "TA";
    // The cast truncates. With 4 positions, p = 2.6 gives etichette[2]/etichette[3], p = 0.5 gives
    // only "/" and etichette[1], and p of 4 or more gives TA; labels past 10 are left out.
    const int intera = static_cast<int>(p);
    std::string s = intera >= 1 && intera <= 10 ? d.etichette[intera].str() : std::string();
    if (intera + 1 >= 1 && intera + 1 <= 10) s += "/" + d.etichette[intera + 1].str();
    return s;
}

campi_tabella campi_bilanciamenti() {
    // The pressure unit is chosen anew on each call, before the header and before each row; the
    // fields run in the order riga_bilanciamenti fills them.
    scegli_unita_pressione();
    const std::string u = unita_pressione_campo(unita_pressione_corrente);
    return {{5, "Ramo", "", -1}, {9, "Q", "mc/h", -1}, {24, "Detentore", "", 2}, {9, "Hdif", u, -1},
            {9, "HBIL", u, -1},  {8, "KV", "", -1},    {10, "REG", "", 2},       {5, "AP%", "", -1}};
}

campi_tabella campi_bilanciamenti_aria() {
    return {{5, "Ramo", "", -1},   {9, "Q", "mc/h", -1},  {9, "Hdif", "Pa", -1},
            {9, "HBIL", "Pa", -1}, {8, "vel", "m/s", -1}, {8, "kb", "", -1}};
}

void intestazione_bilanciamenti(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Bilanciamento utenze";
    colonne = riga_titoli_campi(campi_bilanciamenti(), false);
    unita = riga_titoli_campi(campi_bilanciamenti(), true);
}

void riga_bilanciamenti(std::uint16_t i, stringa& riga) {
    riga = "";
    if (i < 1 || i > num_circuiti) return;
    const std::int32_t b = circuiti_ramo[i];
    const std::int32_t v = circuiti_detentore[i];
    const double p = circuiti_posizione[i];
    const double q = std::fabs(rami[b].portata);
    // Building a row also writes the circuit's position back into its branch, so printing the
    // table leaves rami[b] holding the position shown.
    rami[b].posizione_detentore = p;
    riga_campi c(campi_bilanciamenti());  // chooses the unit first
    const std::uint8_t u = unita_pressione_corrente;
    c.intero(b).numero(q, 4).testo(nome_detentore(v).str());
    c.numero(valore_unita_pressione(u, circuiti_differenza[i]), 4)
        .numero(valore_unita_pressione(u, circuiti_perdita[i]), 4);
    // KV is taken at the found position and |Q|. AP% is the branch's opening rounded to the
    // nearest whole, halves away from zero, so 37.5 prints 38.
    c.numero(kv_detentore_posizione(v, p, q), 3)
        .testo(regolazione(v, p))
        .intero(static_cast<long long>(std::lround(apertura_detentore_ramo(b))));
    riga = c.str();
}

void intestazione_bilanciamenti_aria(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Bilanciamento utenze";
    colonne = riga_titoli_campi(campi_bilanciamenti_aria(), false);
    unita = riga_titoli_campi(campi_bilanciamenti_aria(), true);
}

void riga_bilanciamenti_aria(std::uint16_t i, stringa& riga) {
    riga = "";
    if (i < 1 || i > num_circuiti) return;
    const std::int32_t b = circuiti_ramo[i];
    const double q = std::fabs(rami[b].portata);
    riga_campi c(campi_bilanciamenti_aria());
    c.intero(b).numero(q, 4).numero(circuiti_differenza[i], 3).numero(circuiti_perdita[i], 3);
    // Hdif and HBIL are printed in Pa as stored, with no unit choice. The kb column is
    // leq_aggiunta, which after the balance holds the duct's own coefficient plus the added K.
    c.numero(velocita_canale(rami[b].tubazione, q), 3).numero(rami[b].leq_aggiunta, 3);
    riga = c.str();
}

}  // namespace

double perdita_circuito(std::int32_t p) {
    tpercorso& q = percorsi[p];
    catena_percorso catena(q);
    // The losses of the walk are computed with sottrai_pompe_ramo at 0, and it is set to 1
    // afterwards whatever it held before.
    sottrai_pompe_ramo = 0;
    double somma = 0;
    std::uint8_t verso = 1;
    // Walks from rami[num_rami] down to rami[1]. catena.orienta gives each branch's direction from
    // its nodes, falling back on the previous one where they do not chain, starting from 1.
    for (int k = q.num_rami; k >= 1; --k) {
        const std::int32_t b = q.rami[k];
        if (!ramo_valido(b)) continue;
        verso = catena.orienta(k, verso);
        // signed by the drawn direction: along the walk when drawn along it
        const double h = calcola_perdita_ramo(b);
        // Example: losses of 100, 40 and 30 Pa with the middle branch walked against its drawing
        // give |100 - 40 + 30| = 90 Pa.
        somma += verso == 1 ? h : -h;
    }
    sottrai_pompe_ramo = 1;
    q.hw = std::fabs(somma);
    return q.hw;
}

double perdite_circuiti() {
    double massimo = 0;
    for (std::int32_t i = 1; i <= num_circuiti; ++i) {
        circuiti_perdita[i] = perdita_circuito(circuiti_percorso[i]);
        if (circuiti_perdita[i] > massimo) massimo = circuiti_perdita[i];
    }
    // A second pass is needed because Hdif needs the maximum: HBIL of 5000, 3200 and 4100 Pa give
    // Hdif 0, 1800 and 900 Pa. With no circuits the maximum is 0.
    for (std::int32_t i = 1; i <= num_circuiti; ++i) circuiti_differenza[i] = massimo - circuiti_perdita[i];
    return massimo;
}

void scegli_detentore_ramo(std::int32_t c, std::int32_t ramo, std::int32_t serie, bool& trovato) {
    trovato = false;
    // Series 0 looks for no valve: trovato stays false and the branch keeps whatever valve and
    // position it had.
    if (serie == 0) return;
    const double d = diametro_interno_ramo(ramo);
    const string40 tubo = tubo_corrente.nome;
    tramo& r = rami[ramo];
    // A valve already on the branch is kept whatever its series; only a branch without one is
    // matched by its inner diameter.
    const std::int32_t valvola = r.detentore != 0 ? r.detentore : cerca_detentore_serie(serie, d);
    if (valvola == 0) {
        r.detentore = 0;
        scrivi_riga_tabulato("Diametro tubo=" + tubo.str() + "(interno=" + str_reale(d, 5, 1) +
                             "  nel ramo:" + str_intero(ramo, 3) + " non è compreso nel range");
        // a circuit left without its lockshield is not balanced: a failed check
        segnala_verifica_fallita("ERRORE NEL BILANCIAMENTO ramo" + str_intero(ramo, 4) +
                                 ": nessun detentore nella serie(" + str_intero(serie, 4) + ")");
        return;
    }
    trovato = true;
    carica_detentore(valvola);
    r.detentore = valvola;
    // Every call resets the position to fully open, so a branch balanced earlier is reopened here
    // and positioned again.
    r.posizione_detentore = detentore_corrente.posizioni;
    circuiti_detentore[c] = valvola;
    circuiti_posizione[c] = detentore_corrente.posizioni;
}

void bilancia_circuiti() {
    // Every valve fully open first, so that each circuit's loss holds its own valve's loss
    // at full opening; the valve then burns that loss plus Hdif.
    std::vector<bool> con_valvola(static_cast<std::size_t>(num_circuiti) + 1, false);
    for (std::int32_t i = 1; i <= num_circuiti; ++i) {
        bool trovato = false;
        scegli_detentore_ramo(i, circuiti_ramo[i], circuiti_serie[i], trovato);
        con_valvola[static_cast<std::size_t>(i)] = trovato;
    }
    const double massimo = perdite_circuiti();
    std::int32_t tenuti = 0;
    for (std::int32_t i = 1; i <= num_circuiti; ++i) {
        if (!con_valvola[static_cast<std::size_t>(i)]) continue;
        const std::int32_t b = circuiti_ramo[i];
        const std::int32_t v = circuiti_detentore[i];
        const double q = std::fabs(rami[b].portata);
        double posizione = circuiti_posizione[i];  // fully open
        // Without flow there is no loss to burn, so the valve stays fully open.
        if (q > 0) {
            const double aperto = perdita_detentore(v, posizione, q);
            std::uint8_t flag = 0;
            // The sought loss is the open loss plus Hdif: an open loss of 800 Pa and Hdif of 1800
            // Pa seek 2600 Pa, and the circuit with the largest HBIL seeks just its open loss.
            cerca_posizione_detentore(v, posizione, flag, aperto + circuiti_differenza[i], q);
        }
        rami[b].posizione_detentore = posizione;
        ++tenuti;
        // Kept circuits move down in place in the same order; tenuti never passes i, so no entry
        // is overwritten before it is read.
        circuiti_percorso[tenuti] = circuiti_percorso[i];
        circuiti_ramo[tenuti] = b;
        circuiti_serie[tenuti] = circuiti_serie[i];
        circuiti_detentore[tenuti] = v;
        circuiti_perdita[tenuti] = circuiti_perdita[i];
        circuiti_differenza[tenuti] = circuiti_differenza[i];
        circuiti_posizione[tenuti] = posizione;
    }
    num_circuiti = tenuti;
    if (num_circuiti == 0) return;
    scrivi_riga_tabulato("Bilanciamento massima prevalenza=" + testo_pressione(massimo).str() + " " +
                         unita_pressione_campo(unita_pressione_corrente));
    imposta_colonne_campi(campi_bilanciamenti());
    scrivi_tabella("bilanciamenti", static_cast<std::uint16_t>(num_circuiti), riga_bilanciamenti,
                   intestazione_bilanciamenti);
    stampa_note_tabella(67);
}

void bilancia_circuiti_aria() {
    const double massimo = perdite_circuiti();
    for (std::int32_t i = 1; i <= num_circuiti; ++i) {
        tramo& r = rami[circuiti_ramo[i]];
        const double v = velocita_canale(r.tubazione, std::fabs(r.portata));
        // a duct without velocity takes no coefficient
        const double k = v != 0 && densita > 0 ? 2 * circuiti_differenza[i] / (densita * v * v) : 0;
        // K = 2 Hdif / (rho v^2): Hdif 30 Pa, rho 1.2 and v 5 m/s give 60 / 30 = 2. The circuit
        // with the largest HBIL gets K 0.
        circuiti_posizione[i] = k;
        // the duct's own coefficient is already inside HBIL: the balance adds to it
        r.leq_aggiunta += k;
    }
    scrivi_riga_tabulato("Bilanciamento massima prevalenza=" + str_reale(massimo, 7, 1));
    imposta_colonne_campi(campi_bilanciamenti_aria());
    scrivi_tabella("bilanciamenti2", static_cast<std::uint16_t>(num_circuiti), riga_bilanciamenti_aria,
                   intestazione_bilanciamenti_aria);
}

double coefficiente_k_ramo(std::int32_t ramo, double perdita) {
    if (rami[ramo].tubazione == 0) return 0;
    const double d = diametro_interno_ramo(ramo);
    if (d <= 0 || densita <= 0) return 0;
    const double v = velocita_diametro(std::fabs(rami[ramo].portata), d);
    if (v == 0) return 0;
    return 2 * perdita / (densita * v * v);
}

void esegui_bilanciamento_globale() {
    if (dati_generali.bilanciamento_globale == 0) return;
    azzera_circuiti();
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Eseguo bilanciamento globale");
    // The header line is written and the arrays emptied even when there are no paths to balance.
    if (num_percorsi == 0) return;
    const bool aria = rete_aeraulica();
    // the bypass loop, the last path, is no circuit
    const std::int32_t ultimo = aria && ramo_bypass != 0 ? num_percorsi - 1 : num_percorsi;
    // Example: 12 paths in an air network with a bypass branch balance paths 1 to 11.
    for (std::int32_t p = 1; p <= ultimo; ++p) {
        if (!percorso_circuito(p)) continue;
        const tpercorso& q = percorsi[p];
        // Air suction paths carry their K on rami[num_rami], the branch at the other end of the
        // walk from rami[1]; every other path uses rami[1].
        const std::int32_t ramo = aria && q.aspirazione == 1 ? q.rami[q.num_rami] : q.rami[1];
        if (!ramo_valido(ramo)) continue;
        // A full store returns before any balancing, with stop_calcolo set and the arrays left
        // filled.
        if (!aggiungi_circuito(p, ramo, dati_generali.serie_detentori)) return;
    }
    if (aria)
        bilancia_circuiti_aria();
    else
        bilancia_circuiti();
    azzera_circuiti();
}

void bilancia_colonne() {
    if (!esistono_comandi(comando_bilancia_colonne)) return;
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Eseguo comando >MB=");
    struct tcolonna {
        std::int32_t ramo = 0;
        std::int32_t percorso = 0;  // the last path through the column, 0 none
        std::int32_t serie = 0;
    };
    std::vector<tcolonna> colonne;
    for (std::int32_t i = 1; i <= num_comandi_serie && i <= max_comandi_zona; ++i) {
        const tcomando_rete& c = comandi_rete[i];
        if (c.tipo != comando_bilancia_colonne) continue;
        const std::int32_t b = ramo_comando(c);
        if (b == 0) continue;
        // Here c.valore is the series of the column's own valve and c.secondo_valore that of the
        // circuits inside it; bilancia_a_valle takes its series from c.valore.
        tcolonna colonna_trovata{b, 0, c.valore};
        for (std::int32_t p = 1; p <= num_percorsi; ++p)
            if (percorso_circuito(p) && ramo_nel_percorso(p, b) != 0) colonna_trovata.percorso = p;
        colonne.push_back(colonna_trovata);
        azzera_circuiti();
        // A full store returns at once, so neither the later columns nor the column-to-column
        // stage run.
        if (!circuiti_attraverso(b, c.secondo_valore)) return;
        riga_separatore_tabulato();
        scrivi_riga_tabulato("%Bilanciamento colonna=" +
                             str_intero(static_cast<long long>(colonne.size()), 2));
        bilancia_circuiti();
    }
    // the columns among themselves, each by its last path, the valve on the column branch
    azzera_circuiti();
    // This stage runs after every column's own balance, so its losses are taken with the positions
    // those set; a column without a path adds no circuit.
    for (const tcolonna& c : colonne)
        if (c.percorso != 0 && !aggiungi_circuito(c.percorso, c.ramo, c.serie)) return;
    riga_separatore_tabulato();
    if (!colonne.empty()) {
        scrivi_riga_tabulato("%Bilanciamento montanti");
        bilancia_circuiti();
    }
    azzera_circuiti();
}

void bilancia_a_valle() {
    if (!esistono_comandi(comando_bilancia_a_valle)) return;
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Eseguo comando >BM=");
    for (std::int32_t i = 1; i <= num_comandi_serie && i <= max_comandi_zona; ++i) {
        const tcomando_rete& c = comandi_rete[i];
        if (c.tipo != comando_bilancia_a_valle) continue;
        const std::int32_t b = ramo_comando(c);
        if (b == 0) continue;
        azzera_circuiti();
        if (!circuiti_attraverso(b, c.valore)) return;
        // Each command is balanced alone, over the circuits through its own branch; a circuit
        // shared by two commands is positioned again by the later one.
        bilancia_circuiti();
    }
    azzera_circuiti();
}

}  // namespace idraven
