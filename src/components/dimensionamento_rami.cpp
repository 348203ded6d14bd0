/*
 * Works on the shared network tables (rami, percorsi, utenze, derivazioni, dati_generali). It
 * picks a pipe or duct for each branch and walks each heating circuit node by node to set its
 * terminals' temperatures and output. It also copies user and inlet elevations onto the paths and
 * answers path, node and cut-off queries. dimensiona_rami_percorso hands each branch to
 * dimensiona_ramo only once, using the branches' marcato flags, which it clears first. The cut-off
 * queries build on one another: a blocked branch on a path, then a derivation whose every path is
 * blocked, then a user standing only on such derivations.
 */
#include "components/dimensionamento_rami.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/vettore.h"
#include "components/canali.h"
#include "components/dimensionamento_tubi.h"
#include "components/fancoil.h"
#include "components/insiemi_rete.h"
#include "components/nomi_utenze.h"
#include "components/radiatori.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "components/valvole.h"

namespace idraven {

// Tested by assegna_carichi_nodi: while it is 0, no path gets an elevation.
std::int32_t num_nodi_esterni = 0;

namespace {

// The text padded with blanks or cut to n characters.
std::string colonna(const std::string& s, std::size_t n) {
    // Length is counted in UTF-8 characters rather than bytes, so accented names keep the listing
    // columns aligned; a longer text is cut to n by utf8_sinistra.
    std::string r = utf8_sinistra(s, n);
    while (utf8_lunghezza(r) < n) r += ' ';
    return r;
}

// For each node the first user standing there that the calculation takes (one with a branch);
// 0 when none. Built from the users as they stand: valid while their nodes and branches do.
std::vector<std::int32_t> prime_utenze_ai_nodi() {
    // Sized max_nodi + 1 so a node number indexes it directly; slot 0 stays unused.
    std::vector<std::int32_t> prima(static_cast<std::size_t>(max_nodi) + 1, 0);
    // Walking down from the last user lets the lowest-numbered user overwrite the others: with
    // users 3 and 7 on node 5, both with a branch, prima[5] ends as 3.
    for (std::int32_t i = num_utenze; i >= 1; --i) {
        const std::int32_t nodo = utenze[i].nodo;
        // Nodes outside 1..max_nodi are kept out of the table; prima_utenza_al_nodo finds them by
        // a scan instead.
        if (nodo >= 1 && nodo <= max_nodi && !utenza_esclusa(i)) prima[static_cast<std::size_t>(nodo)] = i;
    }
    return prima;
}

// The first user at the node that the calculation takes, from the table above; 0 when none.
std::int32_t prima_utenza_al_nodo(const std::vector<std::int32_t>& prima, std::int32_t nodo) {
    if (nodo < 1) return 0;
    // A node above max_nodi is not in the table, so it falls through to a linear scan that gives
    // the same answer, lowest user number first.
    if (nodo <= max_nodi) return prima[static_cast<std::size_t>(nodo)];
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (utenze[i].nodo == nodo && !utenza_esclusa(i)) return i;
    return 0;
}

// Clamped to 0..max_rami_percorso so the loops over p.rami stay inside the stored array even when
// num_rami is negative or too large.
int rami_del_percorso(const tpercorso& p) { return std::clamp<int>(p.num_rami, 0, max_rami_percorso); }

// A radiator check that failed: the user and its radiator, then `esito`, fitted to the error
// report (the short wording drops the radiator code).
void segnala_radiatore(std::int32_t u, const std::string& esito) {
    const std::string nome = nome_utenza(u);
    // The first text is the long form with the radiator code; the second is the short form with
    // the name's blanks collapsed. voce_report chooses between them.
    segnala_verifica_fallita(voce_report(nome + " radiatore cod=" + str_intero(utenze[u].codice) + esito,
                                         spazi_singoli(nome) + esito));
}

// A radiator of a verification that gives the room nothing: fed with water at t no warmer
// than the room, or with its flow qr (m3/h) too small to carry heat to it.
void segnala_radiatore_senza_resa(std::int32_t u, double t, double qr) {
    const double ambiente = utenze[u].temperatura_ambiente;
    // Water no warmer than the room is explained by the two temperatures; otherwise the flow
    // reaching the radiator is given to four decimals.
    segnala_radiatore(u, t > ambiente ? " senza resa: portata " + str_reale(qr, 0, 4) + " mc/h"
                                      : " senza resa: acqua " + str_reale(t, 0, 1) + " C ambiente " +
                                            str_reale(ambiente, 0, 1) + " C");
}

}  // namespace

void assegna_tubazione_ramo(std::int32_t ramo, double codice) {
    if (ramo == 0) return;
    const double c = std::trunc(codice);
    // The negated test also turns away a NaN code, since every comparison with NaN is false.
    if (!(c > 0)) return;
    // A code beyond the int32 range is reported as an index out of range before the narrowing cast
    // below.
    if (c > std::numeric_limits<std::int32_t>::max())
        segnala_indice_fuori(std::numeric_limits<long long>::max(), 1,
                             std::numeric_limits<std::int32_t>::max());
    tramo& r = rami[ramo];
    // Setting the fixed flag makes dimensiona_ramo and dimensiona_rami_percorso leave this branch
    // alone, and clearing both series fields takes it out of every series. Example: codice 12.7
    // gives pipe 12.
    r.diametro_fisso = 1;
    r.serie_default = 0;
    r.serie = 0;
    r.tubazione = static_cast<std::int32_t>(c);
}

void dimensiona_ramo(std::int32_t ramo, bool report) {
    if (!ramo_valido(ramo)) return;
    tramo& r = rami[ramo];
    // A fixed branch keeps its pipe only when it has one; a fixed branch with no pipe yet is still
    // sized.
    if (r.diametro_fisso != 0 && r.tubazione > 0) return;
    int serie = r.serie_default != 0 ? dati_generali.serie_progetto : r.serie;
    r.criterio_progetto = 0;
    r.perdita_ammessa = dati_generali.perdita_ammessa;
    // Method 0 is rewritten as 1 in the general data itself, so every later call also sees method
    // 1.
    if (dati_generali.metodo_calcolo == 0) dati_generali.metodo_calcolo = 1;
    const int metodo = dati_generali.metodo_calcolo;
    // The flow's sign only gives its direction, so sizing uses its magnitude.
    const double q = std::fabs(r.portata);
    std::int32_t codice = 0;
    if (rete_aeraulica()) {
        // Ducts come in two series, so any other value is forced into 1..2.
        serie = std::clamp(serie, 1, 2);
        progetta_canale(ramo, serie, codice, dati_generali.perdita_ammessa, q);
        if (codice > 0) r.tubazione = codice;
    } else if (metodo == 1 || (metodo >= 3 && metodo <= 7)) {
        scegli_tubo_serie(serie, ramo, codice, dati_generali.perdita_ammessa, q);
        // A returned code of 0 means no candidate, and the branch keeps its previous pipe.
        if (codice > 0) r.tubazione = codice;
    } else if (metodo == 2) {
        scegli_tubo_velocita(serie, codice, q);
        if (codice > 0 && (r.diametro_fisso == 0 || r.tubazione == 0)) r.tubazione = codice;
    }
    if (report) {
        // The name is looked up after sizing, so the listing shows the pipe now assigned.
        const std::string nome =
            rete_aeraulica() ? nome_canale(r.tubazione).str() : nome_tubo(r.tubazione).str();
        // Columns: branch number, flow magnitude, length, then the pipe or duct name cut to 10
        // characters.
        scrivi_riga_tabulato(colonna(str_intero(ramo, 3), 8) + colonna(str_reale(q, 7, 3), 8) +
                             colonna(str_reale(r.lunghezza, 4, 1), 8) + utf8_sinistra(nome, 10));
    }
}

void dimensiona_rami_percorso(bool report) {
    stop_calcolo = 0;
    // The marks are cleared so that a branch met on several paths is sized only the first time.
    for (std::int32_t k = 1; k <= num_rami; ++k) rami[k].marcato = 0;
    for (int p = 1; p <= num_percorsi; ++p) {
        const tpercorso& per = percorsi[p];
        for (int j = 1; j <= rami_del_percorso(per); ++j) {
            const std::int32_t b = per.rami[j];
            // Fixed branches and numbers outside the network are passed over without being marked.
            if (!ramo_valido(b) || rami[b].diametro_fisso == 1) continue;
            if (rami[b].marcato == 0) dimensiona_ramo(b, report);
            rami[b].marcato = 1;
        }
    }
}

void assegna_valori_nodi_circuiti(int modo, double& totale) {
    totale = 0;
    // Built once per call from the users as they stand, and read by every derivation below.
    const std::vector<std::int32_t> prima_al_nodo = prime_utenze_ai_nodi();
    for (int c = 1; c <= num_derivazioni; ++c) {
        const trete& circuito = derivazioni[c];
        // Each circuit starts at the supply temperature; in verification the water then cools
        // radiator by radiator.
        double t = dati_generali.temperatura_mandata;
        std::int32_t ultima = 0;
        // The node count is clamped to what the derivation can store.
        const int nodi_circuito = std::min<int>(circuito.nn, trete::max_rami_set - 1);  // nodes stored
        for (int j = 1; j <= nodi_circuito; ++j) {
            const std::int32_t u = prima_utenza_al_nodo(prima_al_nodo, circuito.nodo[j]);
            // A node with no user that the calculation takes, or whose user has code 0, gives no
            // terminal.
            if (u == 0 || utenze[u].codice == 0) continue;
            tutenza& ut = utenze[u];
            // The last user met is remembered so that a fan coil at the circuit's end can be fed
            // below.
            ultima = u;
            if (ut.temperatura_ambiente_default == 1)
                ut.temperatura_ambiente = dati_generali.temperatura_ambiente;
            int apertura = 100;
            // With network type 4 the opening comes from the branch's valve (its gde, when
            // nonzero) and is stored on the user; otherwise it stays at 100 percent.
            if (dati_generali.tipo_rete == 4) {
                if (ramo_valido(ut.ramo)) {
                    const std::int32_t v = rami[ut.ramo].valvola;
                    if (v >= 1 && v <= num_valvole && valvolame[v].gde != 0) apertura = valvolame[v].gde;
                }
                ut.percentuale = static_cast<std::uint8_t>(apertura);
            }
            // Only type 1 users (radiators) get an output in the loop; other users keep just the
            // settings above.
            if (ut.tipo_utenza != 1) continue;
            ut.salto_termico = dati_generali.salto_termico;
            ut.temperatura_ingresso = t;
            // A supply temperature of 0 gives no output to compute.
            if (t == 0) continue;
            // a radiator that can give nothing at these temperatures is named, and the
            // calculation goes on without it
            try {
                if (modo == 1) {
                    // Design with sections to be found and a power asked: elementi_radiatore turns
                    // n, starting from the current count, into the number of sections needed.
                    if (ut.elementi_da_progetto == 1 && ut.potenza > 0) {
                        std::uint16_t n =
                            static_cast<std::uint16_t>(std::max<std::int16_t>(ut.numero_elementi, 0));
                        elementi_radiatore(ut.codice, n, ut.potenza, t, ut.temperatura_ambiente,
                                           ut.salto_termico, ut.fattore_correttivo);
                        // The count is checked against 0..32767 before it goes back into the
                        // 16-bit field.
                        ut.numero_elementi = controlla_intervallo<std::int16_t>(n, 0, 32767);
                        // the emission is that of the sections chosen, at least the power asked
                        double w = ut.potenza;
                        potenza_radiatore(ut.codice, w, n, t, ut.temperatura_ambiente, ut.salto_termico,
                                          ut.fattore_correttivo);
                        ut.emissione = w;
                        totale += w;
                    } else if (ut.elementi_da_progetto == 0 && ut.numero_elementi != 0) {
                        double w = 0;
                        potenza_radiatore(ut.codice, w, static_cast<std::uint16_t>(ut.numero_elementi), t,
                                          ut.temperatura_ambiente, ut.salto_termico, ut.fattore_correttivo);
                        ut.potenza = w;
                        ut.emissione = w;
                        totale += w;
                    }
                } else if (modo == 0) {
                    // Verification: the radiator gets its branch's flow, scaled inside the check
                    // by the opening percentage.
                    const double q = ramo_valido(ut.ramo) ? rami[ut.ramo].portata : 0.0;
                    double t_media = 0, w = 0, t_uscita = t;
                    const bool resa = verifica_radiatore_monotubo(
                        ut.codice, static_cast<std::uint16_t>(std::max<std::int16_t>(ut.numero_elementi, 0)),
                        t_media, w, apertura, q, ut.temperatura_ambiente, t, ut.fattore_correttivo, t_uscita);
                    // a radiator that gives the room nothing keeps W = 0 and is a failed check
                    // one cut off by a blocked branch is named with that branch, once
                    if (!resa && ramo_taglio_utenza(u) == 0)
                        segnala_radiatore_senza_resa(u, t, std::fabs(q) * apertura / 100);
                    ut.emissione = w;
                    ut.temperatura_media = t_media;
                    ut.temperatura_uscita = t_uscita;
                    totale += w;
                    // The outlet feeds the next radiator: with a supply of 80 C and a first outlet
                    // of 74 C, the second radiator is fed at 74 C.
                    t = t_uscita;
                }
            } catch (const errore_intervallo&) {
                // sizing found no number of sections that gives the power asked (no output at
                // these temperatures, or more sections than a radiator can have): a failed check
                segnala_radiatore(u, " non dimensionabile: acqua " + str_reale(t, 0, 1) + " C ambiente " +
                                         str_reale(ut.temperatura_ambiente, 0, 1) + " C");
            }
        }
        // A type 2 user at the circuit's end is fed after every radiator, at the temperature the
        // water has reached.
        if (ultima != 0 && utenze[ultima].tipo_utenza == 2) {
            tutenza& ut = utenze[ultima];
            // Design uses the user's own flow; verification uses the derivation's flow q.
            const double q = modo == 1 ? ut.portata_utenza : circuito.q;
            ut.temperatura_ambiente = dati_generali.temperatura_ambiente;
            carica_fancoil(ut.codice);
            double w = 0, t_uscita = t;
            resa_uscita_fancoil(ut.codice, w, t_uscita, q, t, ut.temperatura_ambiente);
            ut.emissione = w;
            ut.temperatura_uscita = t_uscita;
            totale += w;
        }
    }
}

void assegna_carichi_nodi(bool report) {
    // No elevations are assigned with no end nodes or no paths, nor for drainage, sewer, air or
    // heating networks.
    if (num_nodi_esterni == 0 || rete_scarichi() || rete_fognature() || rete_aeraulica() ||
        rete_riscaldamento() || num_percorsi < 1)
        return;
    if (report) scrivi_riga_tabulato("Carichi ai nodi assegnazione....");
    std::string ultima_quota;
    // Each user sets the end elevation of every path holding its branch; when several users share
    // a path, the highest-numbered one's elevation stands.
    for (std::int32_t i = 1; i <= num_utenze; ++i) {
        const std::int32_t b = utenze[i].ramo;
        const double quota = utenze[i].quota;
        for (int p = 1; p <= num_percorsi; ++p) {
            if (ramo_nel_percorso(p, b) == 0) continue;
            percorsi[p].quota_finale = quota;
            ultima_quota = str_reale(quota, 7, 3);
            if (report)
                scrivi_riga_tabulato("assegno al percorso=" + str_intero(p, 3) +
                                     " QUOTA finale=" + ultima_quota);
            // With a single inlet and a positive supply head, that head becomes the start
            // elevation of every path holding a user's branch.
            if (num_ingressi == 1 && dati_generali.carico_alimentazione() > 0) {
                percorsi[p].quota_iniziale = dati_generali.carico_alimentazione();
                ultima_quota = str_reale(dati_generali.carico_alimentazione(), 7, 3);
                if (report)
                    scrivi_riga_tabulato("assegno al percorso=" + str_intero(p, 3) +
                                         " QUOTA iniziale comune=" + ultima_quota);
            }
        }
    }
    const int ingressi = std::min<int>(num_ingressi, max_sottoreti);
    // Each inlet, up to max_sottoreti of them, then sets the start elevation of every path holding
    // its first branch, replacing any common value set above.
    for (int i = 1; i <= ingressi; ++i) {
        const trete& rete = reti_ingresso[i];
        // the inlet's head is a level, 0 and below included, as the calculation fixed it (its
        // "H=", the supply datum, the level a pump draws from) before any path started from it
        if (rete.nr < 1) continue;
        const std::int32_t primo = rete.ramo[1];
        for (int p = 1; p <= num_percorsi; ++p) {
            if (ramo_nel_percorso(p, primo) == 0) continue;
            percorsi[p].quota_iniziale = rete.piniziale;
            if (report)
                scrivi_riga_tabulato("assegno al percorso=" + str_intero(p, 3) +
                                     "ingresso=" + str_intero(i, 3) + " QUOTA iniz[" +
                                     str_reale(rete.piniziale, 7, 3) + "]=" + ultima_quota);
        }
    }
}

int ramo_nel_percorso(std::int32_t percorso, std::int32_t ramo) {
    if (percorso < 1 || percorso > num_percorsi) return 0;
    const tpercorso& p = percorsi[percorso];
    for (int j = 1; j <= rami_del_percorso(p); ++j)
        if (p.rami[j] == ramo) return 1;
    return 0;
}

std::int32_t ramo_bloccato_nel_percorso(std::int32_t percorso) {
    if (percorso < 1 || percorso > num_percorsi) return 0;
    const tpercorso& p = percorsi[percorso];
    for (int j = 1; j <= rami_del_percorso(p); ++j) {
        const std::int32_t b = p.rami[j];
        // Numbers outside 1..num_rami are skipped; the scan runs from the path's first stored
        // branch.
        if (b >= 1 && b <= num_rami && rami[b].bloccato != 0) return b;
    }
    return 0;
}

bool utenza_esclusa(std::int32_t u) { return u >= 1 && u <= num_utenze && utenze[u].ramo == 0; }

std::int32_t ramo_taglio_derivazione(int i) {
    if (i < 1 || i > num_derivazioni) return 0;
    const trete& d = derivazioni[i];
    const int ultimo = d.nodi_memorizzati();
    // A derivation that stores no nodes has no last node and is never cut off.
    if (ultimo < 1) return 0;
    std::int32_t bloccato = 0;
    for (int p = 1; p <= num_percorsi; ++p)
        if (percorsi[p].nodo_finale == d.nodo[ultimo]) {
            const std::int32_t b = ramo_bloccato_nel_percorso(p);
            if (b == 0) return 0;
            // The branch returned is the blocked one of the first such path in path order.
            if (bloccato == 0) bloccato = b;
        }
    return bloccato;
}

std::int32_t ramo_taglio_utenza(std::int32_t u) {
    if (u < 1 || u > num_utenze) return 0;
    const std::int32_t nodo = utenze[u].nodo;
    if (nodo < 1) return 0;
    std::int32_t bloccato = 0;
    for (int i = 1; i <= num_derivazioni; ++i) {
        const trete& d = derivazioni[i];
        bool sul_nodo = false;
        for (int j = 1; j <= d.nodi_memorizzati() && !sul_nodo; ++j) sul_nodo = d.nodo[j] == nodo;
        if (!sul_nodo) continue;
        const std::int32_t b = ramo_taglio_derivazione(i);
        // Any derivation through the node that is still fed keeps the user fed; a node on no
        // derivation gives 0.
        if (b == 0) return 0;
        if (bloccato == 0) bloccato = b;
    }
    return bloccato;
}

std::int32_t percorso_del_nodo(std::int32_t nodo) {
    std::int32_t trovato = 0;
    // The outer loop has no break, so when several paths touch the node the highest-numbered one
    // is returned.
    for (int p = 1; p <= num_percorsi; ++p) {
        const tpercorso& per = percorsi[p];
        for (int j = 1; j <= rami_del_percorso(per); ++j) {
            const std::int32_t b = per.rami[j];
            if (ramo_valido(b) && (rami[b].nodo_iniz == nodo || rami[b].nodo_fin == nodo)) {
                trovato = p;
                break;
            }
        }
    }
    return trovato;
}

std::int32_t ramo_per_nodo(int lato, std::int32_t nodo) {
    // An empty network returns 0, which keeps it apart from no match, returned as num_rami + 1.
    if (num_rami < 1) return 0;
    for (std::int32_t k = 1; k <= num_rami; ++k) {
        const tramo& r = rami[k];
        // lato 1 compares the end node; any other value compares the start node.
        if ((lato == 1 ? r.nodo_fin : r.nodo_iniz) == nodo) return k;
    }
    return num_rami + 1;
}

void ramo_con_nodo_finale(std::int32_t nodo, std::int32_t& ramo) {
    for (std::int32_t k = 1; k <= num_rami; ++k)
        if (rami[k].nodo_fin == nodo) {
            // The lowest-numbered match is taken; with none, ramo keeps whatever the caller put in
            // it.
            ramo = k;
            return;
        }
}

void ramo_con_nodo_iniziale(std::int32_t nodo, std::int32_t& ramo) {
    for (std::int32_t k = 1; k <= num_rami; ++k)
        if (rami[k].nodo_iniz == nodo) {
            ramo = k;
            return;
        }
}

}  // namespace idraven
