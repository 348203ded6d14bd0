#include "calc/calcolo_cross.h"

#include <cmath>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "calc/verifica_idraulica.h"
#include "components/diffusori.h"
#include "components/erogatori.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/ventilatori.h"

namespace idraven {

std::uint8_t calcolo_convergente = 0;
std::uint16_t num_equazioni = 0;
std::uint16_t num_percorsi_inattivi = 0;
std::uint16_t iterazioni_cross = 0;
vettore<double, max_storia_errori> storia_errori{};

namespace {

// Orientation of each position of the path being walked (1 along the drawn direction),
// kept from path to path as the fallback of a position whose nodes do not chain.
vettore<std::uint8_t, max_rami_percorso> orientazione{};

// Node heads (Pa) of the run; the inlet ends of the open paths hold their fixed head.
std::vector<double> carico;
std::vector<std::uint8_t> carico_fisso;

struct valutazione {
    double r = 0;  // residual, Pa
    double s = 0;  // derivative sum
};

// Head (Pa) at the inlet end of an open path, the datum of its equation.
double carico_ingresso(const tpercorso& pc) {
    if (rete_aria_compressa()) return dati_generali.pressione_gas * 100000;
    return pc.quota_iniziale * 9810;
}

// The branch pass of path p at the current flows: signed losses (stored in the branches),
// pump heads, terminal loss, node heads of an open path; fills hw, h_pompe, h_utenza.
valutazione valuta_percorso(std::int32_t p) {
    tpercorso& pc = percorsi[p];
    const bool aria = rete_aeraulica();
    const bool compressa = rete_aria_compressa();
    const bool antincendio = rete_antincendio();
    const bool aperto = pc.chiuso == 0;
    double hw = 0, s = 0, hp_tot = 0, hn = 0, h = 0;
    pc.h_pompe = 0;
    catena_percorso catena(pc);
    bool primo = true;
    for (int k = pc.num_rami; k >= 1; --k) {
        const std::int32_t b = pc.rami[k];
        if (b < 1 || b > num_rami) continue;
        orientazione[k] = catena.orienta(k, orientazione[k]);
        const std::uint8_t o = orientazione[k];
        tramo& r = rami[b];
        const double q = r.portata;
        h = perdita_ramo_calcolo(b);
        double d = q != 0 ? std::fabs(h / std::fabs(q)) : 0;
        if ((o == 0 && q > 0) || (o == 1 && q < 0)) h = -h;
        double hp = 0;
        if (!compressa) {
            double pendenza = 0;
            prevalenza_pompa_ramo(b, hp, pendenza);
            // the slope is per m3/h; fire flows are in L/min
            if (antincendio) pendenza *= 0.06;
            if (q != 0) d += 2 * pendenza;
            if (o == 0) hp = -hp;
            hp_tot += hp;
        }
        if (aperto) {
            if (primo) {
                const std::int32_t a = catena.nodo_a();
                hn = a >= 1 && a <= num_nodi ? carico[a] : carico_ingresso(pc);
            }
            const std::int32_t nb = catena.nodo_b();
            if (nb >= 1 && nb <= num_nodi) {
                if (!carico_fisso[nb]) carico[nb] = hn - h + hp;
                hn = carico[nb];
            }
        }
        primo = false;
        r.perdita = h;
        hw += h;
        s += d;
    }
    // air suction paths run against the flow: their fan head turns with the user-end branch
    if (aria && h < 0) hp_tot = -hp_tot;
    double hu = 0, dhu = 0;
    if (aperto || aria) {
        std::int32_t u = 0;
        double q = 0;
        perdita_utenza_percorso(p, hu, dhu, 0, u, q);
    }
    pc.h_utenza = hu;
    valutazione v;
    if (aperto && !aria) {
        v.r = altezza_statica_percorso(p) - hw - hu + hp_tot;
        s += dhu;
    } else {
        v.r = -hw - hu + hp_tot;
    }
    v.s = s;
    pc.h_pompe = hp_tot;
    pc.hw = hw;
    return v;
}

double correzione(const valutazione& v) {
    double dq = 0;
    if (std::fabs(v.s) > 1 / std::exp(10.0) && v.s != 0) dq = 0.15 * v.r / v.s;
    if (rete_generica() && v.s != 0) dq = 0.25 * v.r / v.s;
    if (rete_aeraulica() && v.s != 0) dq = 0.5 * v.r / v.s;
    if (rete_aria_compressa() && v.s != 0) dq = 0.25 * v.r / v.s;
    if (rete_antincendio()) {
        if (dq > 30) dq = 30;
        if (dq < -30) dq = -30;
    }
    return dq;
}

void correggi_percorso(std::int32_t p, double dq) {
    tpercorso& pc = percorsi[p];
    for (int k = 1; k <= pc.num_rami; ++k) {
        const std::int32_t b = pc.rami[k];
        if (b < 1 || b > num_rami) continue;
        rami[b].portata += orientazione[k] == 1 ? dq : -dq;
    }
    if (pc.chiuso == 0) aggiungi_portata_utenza_nodo(p, pc.nodo_finale, dq);
}

// Heads of the inlet ends: fixed for the whole run; every other node starts at 0.
void prepara_carichi() {
    carico.assign(static_cast<std::size_t>(num_nodi) + 1, 0.0);
    carico_fisso.assign(static_cast<std::size_t>(num_nodi) + 1, 0);
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& pc = percorsi[p];
        if (pc.chiuso != 0 || pc.num_rami < 1) continue;
        catena_percorso catena(pc);
        for (int k = pc.num_rami; k >= 1; --k) {
            const std::int32_t b = pc.rami[k];
            if (b < 1 || b > num_rami) continue;
            catena.orienta(k, 1);
            const std::int32_t a = catena.nodo_a();
            if (a >= 1 && a <= num_nodi && !carico_fisso[a]) {
                carico[a] = carico_ingresso(pc);
                carico_fisso[a] = 1;
            }
            break;
        }
    }
}

// The paths the run leaves out: those holding a blocked branch; each blocked branch is
// named once.
std::vector<std::uint8_t> percorsi_bloccati() {
    std::vector<std::uint8_t> bloccati(static_cast<std::size_t>(num_percorsi) + 1, 0);
    std::vector<std::uint8_t> nominato(static_cast<std::size_t>(num_rami) + 1, 0);
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& pc = percorsi[p];
        for (int k = 1; k <= pc.num_rami; ++k) {
            const std::int32_t b = pc.rami[k];
            if (b < 1 || b > num_rami || rami[b].bloccato == 0) continue;
            bloccati[p] = 1;
            if (!nominato[b]) {
                nominato[b] = 1;
                scrivi_riga_tabulato("ramo=" + str_intero(b, 3) + " bloccato");
            }
            break;
        }
    }
    return bloccati;
}

// Evaluates every solved path at the final flows (heads, sums, branch losses) without
// correcting; true when every one is within tolerance.
bool valutazione_finale(const std::vector<std::uint8_t>& bloccati) {
    for (std::int32_t n = 1; n <= num_nodi; ++n)
        if (!carico_fisso[n]) carico[n] = 0;
    bool tutti = true;
    const double tolleranza = tolleranza_percorsi();
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (bloccati[p] || percorsi[p].attivo == 0) continue;
        const valutazione v = valuta_percorso(p);
        if (!(std::fabs(v.r) < tolleranza)) tutti = false;
    }
    for (std::int32_t n = 1; n <= num_nodi; ++n) pressioni_nodi[n] = carico[n];
    return tutti;
}

}  // namespace

std::uint8_t catena_percorso::orienta(int k, std::uint8_t precedente) {
    const tramo& r = rami[p_.rami[k]];
    if (primo_) {
        primo_ = false;
        std::int32_t vicino = 0;
        for (int j = k - 1; j >= 1 && vicino == 0; --j)
            if (p_.rami[j] >= 1 && p_.rami[j] <= num_rami) vicino = p_.rami[j];
        bool rovescio;
        if (vicino != 0) {
            const tramo& v = rami[vicino];
            const bool iniz_comune = r.nodo_iniz == v.nodo_iniz || r.nodo_iniz == v.nodo_fin;
            const bool fin_comune = r.nodo_fin == v.nodo_iniz || r.nodo_fin == v.nodo_fin;
            rovescio = iniz_comune && !fin_comune;
        } else {
            rovescio = r.nodo_iniz == p_.nodo_finale && r.nodo_fin != p_.nodo_finale;
        }
        a_ = rovescio ? r.nodo_fin : r.nodo_iniz;
        b_ = rovescio ? r.nodo_iniz : r.nodo_fin;
        return rovescio ? 0 : 1;
    }
    if (r.nodo_fin == a_ || r.nodo_iniz == b_) {
        a_ = r.nodo_iniz;
        b_ = r.nodo_fin;
        return 1;
    }
    if (r.nodo_fin == b_ || r.nodo_iniz == a_) {
        a_ = r.nodo_fin;
        b_ = r.nodo_iniz;
        return 0;
    }
    return precedente;
}

double tolleranza_percorsi() { return rete_aeraulica() ? 0.3 : 150.0; }

double altezza_statica_percorso(std::int32_t p) {
    const tpercorso& pc = percorsi[p];
    if (rete_aria_compressa()) return dati_generali.pressione_gas * 100000;
    if (rete_riscaldamento() || rete_aeraulica()) return 0;
    return (pc.quota_iniziale - pc.quota_finale) * 9810;
}

double perdita_ramo_calcolo(std::int32_t ramo) {
    if (rete_antincendio()) return std::fabs(calcola_perdita_ramo_semplice(ramo));
    if (rete_generica()) {
        // the outlet is the path's terminal loss, not the branch's
        const tidraulica_ramo d = perdite_ramo_complete(ramo);
        const double h = std::fabs(d.totale) - d.terminale;
        return h > 0 ? h : 0;
    }
    if (rete_irrigatori() || rete_aeraulica() || rete_acquedotto() || rete_riscaldamento() ||
        rete_aria_compressa())
        return std::fabs(calcola_perdita_ramo(ramo));
    return 0;
}

void prevalenza_pompa_ramo(std::int32_t ramo, double& prevalenza, double& pendenza) {
    prevalenza = 0;
    pendenza = 0;
    if (ramo < 1 || ramo > num_rami) return;
    const bool aria = rete_aeraulica();
    const double q_ramo = std::fabs(rami[ramo].portata);
    bool trovata = false;
    double q = q_ramo;
    for (int i = 1; i <= num_slot_pompe; ++i) {
        if (dati_generali.rami_pompe[i] != ramo || pompe_impianto[i].nome == "nessuna") continue;
        // the curves take m3/h: fire flows are converted before the range is applied
        q = rete_antincendio() ? q_ramo * 0.06 : q_ramo;
        double testa = 0;
        if (aria) {
            ventilatore_corrente = ventilatori_impianto[i];
            if (q > ventilatore_corrente.qmax) q = ventilatore_corrente.qmax;
            if (q < ventilatore_corrente.qmin) q = ventilatore_corrente.qmin;
            testa = pressione_ventilatore(q);
            pendenza = pendenza_curva_pompe(dati_generali.codici_pompe[i], q);
        } else {
            pompa_corrente = pompe_impianto[i];
            const std::int32_t n = dati_generali.numero_pompe[i];
            const std::uint8_t parallelo = dati_generali.pompe_in_parallelo[i];
            // a group in parallel spans n times the range of one pump
            const double fattore = n >= 2 && parallelo == 1 ? n : 1;
            if (q > fattore * pompa_corrente.qmax) q = fattore * pompa_corrente.qmax;
            if (q < fattore * pompa_corrente.qmin) q = fattore * pompa_corrente.qmin;
            if (n < 2) testa = prevalenza_pompa(q) * 9810;
            if (n >= 1 && parallelo == 1) testa = prevalenza_pompe_parallelo(n, q);
            if (n >= 1 && parallelo == 0) testa = prevalenza_pompe_serie(n, q);
            const std::uint8_t s = dati_generali.velocita_pompe[i];
            if (s > 0 && s < 100) testa = prevalenza_pompa_giri(s, q);
            const std::uint16_t n_salvato = numero_pompe_gruppo;
            const std::uint8_t c_salvato = collegamento_pompe;
            const std::uint16_t p_salvato = pompa_in_calcolo;
            numero_pompe_gruppo = static_cast<std::uint16_t>(n);
            collegamento_pompe = parallelo;
            pompa_in_calcolo = static_cast<std::uint16_t>(i);
            pendenza = pendenza_curva_pompe(dati_generali.codici_pompe[i], q) * 9810;
            numero_pompe_gruppo = n_salvato;
            collegamento_pompe = c_salvato;
            pompa_in_calcolo = p_salvato;
        }
        prevalenza += testa;
        trovata = true;
    }
    if (trovata && prevalenza < 0)
        scrivi_riga_tabulato("Q=" + str_reale(q, 7, 1) + " RAMO=" + str_intero(ramo, 4) +
                             " h=" + str_reale(prevalenza, 7, 1));
}

bool percorso_con_ramo_bloccato(std::int32_t p, bool scrivi) {
    if (p < 1 || p > num_percorsi) return false;
    const tpercorso& pc = percorsi[p];
    for (int k = 1; k <= pc.num_rami; ++k) {
        const std::int32_t b = pc.rami[k];
        if (b < 1 || b > num_rami || rami[b].bloccato == 0) continue;
        if (scrivi) scrivi_riga_tabulato("ramo=" + str_intero(b, 3) + " bloccato");
        return true;
    }
    return false;
}

void salva_nodi_rami() {
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        nodi_rami_salvati[i].nodo_iniz = static_cast<std::int16_t>(rami[i].nodo_iniz);
        nodi_rami_salvati[i].nodo_fin = static_cast<std::int16_t>(rami[i].nodo_fin);
    }
}

void ripristina_nodi_rami() {
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        rami[i].nodo_iniz = nodi_rami_salvati[i].nodo_iniz;
        rami[i].nodo_fin = nodi_rami_salvati[i].nodo_fin;
    }
}

std::uint16_t conta_percorsi_attivi() {
    std::uint16_t n = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        if (percorsi[p].attivo == 1) ++n;
    return n;
}

void quote_nodi_da_testi() {
    for (std::int32_t n = 1; n <= num_nodi && n <= max_nodi; ++n) nodi[n].quota = nodi[n].quota_testo;
}

void assegna_quote_utenze_percorsi() {
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        tpercorso& pc = percorsi[p];
        if (pc.num_rami < 1) continue;
        const std::int32_t u = pc.utenza;
        const bool con_utenza = u >= 1 && u <= num_utenze;
        pc.quota_finale = con_utenza ? utenze[u].quota : 0;
        // a path without a user leaves its end node the elevation of its "@" text
        if (con_utenza && pc.nodo_finale >= 1 && pc.nodo_finale <= max_nodi)
            nodi[pc.nodo_finale].quota = pc.quota_finale;
    }
    propaga_pressioni_nodi();
}

void propaga_pressioni_nodi() {
    for (std::int32_t n = 1; n <= num_nodi; ++n) pressioni_nodi[n] = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        tpercorso& pc = percorsi[p];
        if (pc.num_rami < 1) continue;
        const std::int32_t b = pc.rami[pc.num_rami];
        if (b < 1 || b > num_rami) continue;
        // the inlet end of the path, whichever way its branch is drawn
        catena_percorso catena(pc);
        catena.orienta(pc.num_rami, 1);
        const std::int32_t e = catena.nodo_a();
        bool trovato = false;
        double testa = 0;
        for (int j = 1; j <= num_ingressi; ++j) {
            if (reti_ingresso[j].nodoiniz != e) continue;
            testa = reti_ingresso[j].piniziale;
            trovato = true;
            pc.quota_iniziale = testa;
            if (e >= 1 && e <= max_nodi) pressioni_nodi[e] = testa;
        }
        if (trovato && e >= 1 && e <= max_nodi) nodi[e].quota = testa;
    }
}

void calcolo_cross(std::uint8_t stampa, std::uint8_t /*ignorato*/, std::uint16_t limite) {
    riga_separatore_tabulato();
    salva_nodi_rami();
    scrivi_riga_tabulato("%Calcolo iterativo con metodo di Cross");
    stop_calcolo = 0;
    calcolo_convergente = 0;
    // the history holds one entry per iteration
    if (limite > max_storia_errori - 1) limite = max_storia_errori - 1;
    iterazioni_cross = limite;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) percorsi[p].dq = 0;
    storia_errori.riempi(0);
    orientazione.riempi(0);

    if (num_percorsi == 0 && num_log_errori > 0) {
        // the path search was skipped: there is nothing that could be solved
        scrivi_riga_rossa("calcolo iterativo non eseguito per errori nei dati della rete");
        iterazioni_cross = 0;
        ripristina_nodi_rami();
        return;
    }

    const indici_utenze_attivi indici_utenze;  // the users stay as they are until the end
    prepara_carichi();
    const std::vector<std::uint8_t> bloccati = percorsi_bloccati();
    // a blocked path is never solved, so it is no equation
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        if (bloccati[p] && percorsi[p].attivo != 0 && num_equazioni > 0) --num_equazioni;

    const double tolleranza = tolleranza_percorsi();
    std::uint16_t it = 0;
    std::uint16_t ok = 0;
    bool finale_valutata = false;
    bool finale_ok = false;
    bool continua = true;
    while (continua) {
        ++it;
        double somma = 0;
        ok = 0;
        for (std::int32_t p = 1; p <= num_percorsi; ++p) {
            if (bloccati[p] || percorsi[p].attivo == 0) continue;
            const valutazione v = valuta_percorso(p);
            const double dq = correzione(v);
            percorsi[p].dq = dq;
            somma += std::fabs(dq);
            if (std::fabs(v.r) < tolleranza) ++ok;
            correggi_percorso(p, dq);
            if (stop_calcolo == 1) break;
            const std::int32_t primo = percorsi[p].rami[1];
            if (primo >= 1 && primo <= num_rami)
                percorsi[p].nodo_iniziale = static_cast<std::int16_t>(rami[primo].nodo_iniz);
        }
        const double e = num_equazioni > 0 ? somma / num_equazioni : 0;
        storia_errori[it] = e;
        scrivi_riga_tabulato("iterazione=  " + str_intero(it, 3) + "      errore medio=" +
                             str_reale(e, 6, 3) + " percorsi ok=" + str_intero(ok, 4));
        continua = ok < num_equazioni && it <= iterazioni_cross && stop_calcolo != 1;
        finale_valutata = false;
        if (!continua && stop_calcolo != 1 && ok >= num_equazioni) {
            // the corrections of this iteration moved every flow: the end is claimed only
            // when every path still balances at the final flows
            finale_ok = valutazione_finale(bloccati);
            finale_valutata = true;
            if (!finale_ok && it <= iterazioni_cross) continua = true;
        }
    }
    if (!finale_valutata) finale_ok = valutazione_finale(bloccati);

    calcolo_convergente = ok >= num_equazioni && finale_ok && stop_calcolo != 1 ? 1 : 0;
    iterazioni_cross = it;
    stampa_storia_iterazioni(stampa);
    stampa_incrementi_portata();
    ripristina_nodi_rami();
}

}  // namespace idraven
