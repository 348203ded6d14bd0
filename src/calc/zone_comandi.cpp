/*
 * Binds users to zones and hands series values down to branches, both by walking the open paths of
 * percorsi. calcola_zona finds the node nearest a zone command and marks, in linee_marcate, the
 * branches of every open path through that node from the start of the path's list up to the node.
 * It also activates the users at those paths' end nodes. calcola_tutte_zone runs it for every zone
 * and clears the marks. analizza_comandi_serie gives each branch listed before a command's branch
 * on an open path the command's valve series, series or pipe.
 */
#include "calc/zone_comandi.h"

#include <algorithm>
#include <string>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "calc/zone_calcolo.h"
#include "input/assegnazioni_rami.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/valori_comandi.h"

namespace idraven {

namespace {

void azzera_marche(long long fino_a) {
    // The bound keeps the loop inside linee_marcate; a count of 0 or less clears nothing.
    const long long n = std::min<long long>(fino_a, max_linee);
    for (long long i = 1; i <= n; ++i) linee_marcate[i] = 0;
}

bool ramo_tocca_nodo(std::int32_t ramo, std::int32_t nodo) {
    return rami[ramo].nodo_iniz == nodo || rami[ramo].nodo_fin == nodo;
}

bool percorso_aperto(const tpercorso& p) { return p.chiuso != 1 && p.num_rami > 0; }

// Position of the branch in the path's list; 0 when the path does not hold it.
int posizione_nel_percorso(const tpercorso& p, std::int32_t ramo) {
    for (int j = 1; j <= p.num_rami; ++j)
        if (p.rami[j] == ramo) return j;
    return 0;
}

std::string_view chiave_comando(std::int16_t tipo) {
    switch (tipo) {
        case 2:
            return chiave_di(parola_chiave::Z_SV);
        case 3:
            return chiave_di(parola_chiave::Z_ST);
        default:
            return chiave_di(parola_chiave::Z_T);
    }
}

// The drawing text a record was read from: at its point and beginning with its key; 0 none.
std::uint16_t testo_del_comando(const tcomando_rete& c, std::string_view chiave) {
    for (std::uint16_t n = 1; n <= num_testi; ++n)
        if (testi_x[n] == c.x && testi_y[n] == c.y && maiuscolo_testo(testi[n].vista()).starts_with(chiave))
            return n;
    return 0;
}

}  // namespace

// Branches before the first one touching `nodo` are marked, then every branch touching it, and
// after that nothing more. With path branches [7, 5, 3, 9] and the node shared by 5 and 3,
// branches 7, 5 and 3 are marked and 9 is not.
void marca_rami_a_valle(std::int32_t percorso, std::int32_t nodo) {
    const tpercorso& p = percorsi[percorso];
    bool raggiunto = false;
    for (int j = 1; j <= p.num_rami; ++j) {
        const std::int32_t b = p.rami[j];
        const bool tocca = ramo_tocca_nodo(b, nodo);
        if (tocca) raggiunto = true;
        if (!raggiunto || tocca) linee_marcate[b] = 1;
    }
}

void calcola_zona(std::int16_t zona, std::uint8_t stampa) {
    azzera_marche(num_percorsi);
    if (num_zone < 1 || zona < 1 || zona > num_zone || zona > max_comandi_zona) return;
    // Each valid zone starts from no marks, so zones run one after another never add up their
    // branches.
    azzera_marche(max_linee);
    const tcomando_zona& comando = comandi_zona[zona];
    if (comando.tipo != 1) return;

    const std::int32_t k = cerca_nodo_vicino(comando.x, comando.y);
    if (stampa == 1) {
        riga_separatore_tabulato();
        scrivi_riga_tabulato("%Calcolo zona=" + str_intero(zona, 3) +
                             " rami a valle del nodo=" + str_intero(k, 3));
    }

    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& percorso = percorsi[p];
        if (!percorso_aperto(percorso)) continue;
        for (int j = 1; j <= percorso.num_rami; ++j) {
            if (!ramo_tocca_nodo(percorso.rami[j], k)) continue;
            for (std::int32_t u = 1; u <= num_utenze; ++u) {
                // Only users at the node where this path ends are bound; users on other nodes of
                // the path stay as they were.
                if (utenze[u].nodo != percorso.nodo_finale) continue;
                utenze[u].stato = 1;
                utenze[u].zona = static_cast<std::uint8_t>(zona);
            }
            marca_rami_a_valle(p, k);
            break;  // a second branch at the node would mark and bind the same again
        }
    }

    std::string riga = "rami";
    for (std::int32_t b = 1; b <= std::min<std::int32_t>(num_rami, max_linee); ++b)
        if (linee_marcate[b] == 1) riga += " " + str_intero(b, 4);
    // The line is cut even when it is not printed. With four-character branch numbers it holds
    // "rami" and 15 numbers (4 + 15 × 5 = 79 characters); a 16th keeps only its leading blank.
    if (riga.size() > 80) riga.resize(80);
    if (stampa == 1) scrivi_riga_tabulato(riga);
}

void calcola_tutte_zone() {
    riga_separatore_tabulato();
    for (std::int32_t z = 1; z <= num_zone && z <= max_comandi_zona; ++z)
        calcola_zona(static_cast<std::int16_t>(z), 0);
    // Each zone leaves its own marks behind; this clears the last ones.
    azzera_marche(max_linee);
}

void analizza_comandi_serie(std::uint8_t /*stampa*/, std::int16_t tipo) {
    if (tipo < 2 || tipo > 4) return;
    // Commands are read in table order, so where two commands of the same kind cover a branch, the
    // later one's value stays.
    for (std::int32_t i = 1; i <= num_comandi_serie && i <= max_comandi_zona; ++i) {
        const tcomando_rete& c = comandi_rete[i];
        if (c.tipo != tipo) continue;
        const std::int32_t r = c.ramo;
        const std::int32_t v = c.valore;
        // a series is a byte of the branch: a value that does not fit assigns nothing (the check
        // of the texts refuses it first; a record made without it is still not cut to a byte)
        if (tipo != 4 && (v < 0 || v > 255)) {
            const std::string motivo = "serie fuori dai limiti 0..255";
            // The red line shows the drawing text the command came from when one is found,
            // otherwise the key followed by the value.
            const std::uint16_t n = testo_del_comando(c, chiave_comando(tipo));
            const std::string testo = n != 0 ? std::string(testi[n].vista())
                                             : std::string(chiave_comando(tipo)) + std::to_string(v);
            scrivi_riga_rossa(testo_ignorato(n, testo, motivo + ", ramo " + std::to_string(r), motivo));
            // stop_calcolo is raised but the loop goes on, so the other commands are still checked
            // and applied.
            stop_calcolo = 1;
            continue;
        }
        if (r < 1) continue;
        for (std::int32_t p = 1; p <= num_percorsi; ++p) {
            const tpercorso& percorso = percorsi[p];
            if (percorso.chiuso == 1) continue;
            // fine is 0 when the path does not hold the branch, and then no branch of that path
            // changes. With path branches [4, 8, 2, 6] and the command on branch 2, fine is 3 and
            // branches 4 and 8 take the value.
            const int fine = posizione_nel_percorso(percorso, r);
            for (int j = 1; j < fine; ++j) {
                const std::int32_t b = percorso.rami[j];
                switch (tipo) {
                    case 2:
                        rami[b].serie_valvole = static_cast<std::uint8_t>(v);
                        break;
                    case 3:
                        rami[b].serie = static_cast<std::uint8_t>(v);
                        rami[b].serie_default = 0;
                        break;
                    default:
                        // The pipe value is not range-checked here; assegna_tubazione_ramo
                        // receives it as read.
                        assegna_tubazione_ramo(b, v);
                        break;
                }
            }
        }
    }
}

double somma_portate_utenze() {
    double somma = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) somma += utenze[u].portata_utenza;
    return somma;
}

}  // namespace idraven
