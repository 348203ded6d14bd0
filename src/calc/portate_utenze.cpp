#include "calc/portate_utenze.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/flussi_aria.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "calc/verifiche_calcolo.h"
#include "calc/zone_calcolo.h"
#include "components/dimensionamento_rami.h"
#include "components/rami_al_nodo.h"

namespace idraven {

bool stato_nel_caso(std::uint8_t stato, bool anche_non_attive) {
    if (stato == 2 && !anche_non_attive) return false;
    if (caso_meno_favorito == 1 && stato != 4) return false;
    return caso_piu_favorito != 1 || stato == 3;
}

bool utenza_nel_caso(std::int32_t u, bool anche_non_attive) {
    if (u < 1 || u > num_utenze) return false;
    return stato_nel_caso(utenze[u].stato, anche_non_attive);
}

bool utenza_eroga_nel_caso(std::int32_t u) { return utenza_nel_caso(u, false); }

namespace {
// Whether path p can carry a user's share to `nodo`: an open path (in air networks a closed one
// too) ending there, not one added by the bypass search.
bool percorso_verso(std::int32_t p, std::int32_t nodo, bool aria) {
    const tpercorso& pc = percorsi[p];
    return pc.aggiunto == 0 && (pc.chiuso == 0 || aria) && pc.nodo_finale == nodo;
}
}  // namespace

namespace {
// Union-find over the nodes joined by the branches that are not blocked.
struct nodi_collegati {
    std::vector<std::int32_t> padre;
    explicit nodi_collegati(std::int32_t n) : padre(static_cast<std::size_t>(std::max(n, 0)) + 1) {
        for (std::size_t i = 0; i < padre.size(); ++i) padre[i] = static_cast<std::int32_t>(i);
    }
    bool valido(std::int32_t n) const { return n >= 1 && n < static_cast<std::int32_t>(padre.size()); }
    std::int32_t radice(std::int32_t n) {
        while (padre[static_cast<std::size_t>(n)] != n)
            n = padre[static_cast<std::size_t>(n)] =
                padre[static_cast<std::size_t>(padre[static_cast<std::size_t>(n)])];
        return n;
    }
    // false when a and b were joined already (the branch closes a loop)
    bool unisci(std::int32_t a, std::int32_t b) {
        a = radice(a);
        b = radice(b);
        if (a == b) return false;
        padre[static_cast<std::size_t>(a)] = b;
        return true;
    }
};

// The nodes of the open branches, and the branches among them that close a loop.
nodi_collegati rete_senza_bloccati(std::vector<std::int32_t>& chiusure) {
    nodi_collegati g(max_nodi);
    chiusure.clear();
    for (std::int32_t b = 1; b <= num_rami; ++b)
        if (ramo_libero(b) && !g.unisci(rami[b].nodo_iniz, rami[b].nodo_fin)) chiusure.push_back(b);
    return g;
}

// The inlets among the nodes of g: nodes at a fixed head, not wherever a path starts (the
// iteration rewrites a solved path's start).
std::vector<std::int32_t> ingressi_collegati(const nodi_collegati& g) {
    std::vector<std::int32_t> ingressi;
    for (std::int32_t n = 1; n <= std::min<std::int32_t>(num_nodi, max_nodi); ++n)
        if (g.valido(n) && nodo_iniziale_ingressi(n) != 0) ingressi.push_back(n);
    return ingressi;
}

// Whether branch b carries a pump and a check valve: flow only from nodo_iniz to nodo_fin, the
// pump's way (fire networks: fitting 7; other kinds but gas: the fitting of the keyword RIT).
bool pompa_con_ritegno(std::int32_t b) {
    if (rete_gas()) return false;
    bool pompa = false;
    for (int s = 1; s <= num_slot_pompe; ++s) pompa = pompa || dati_generali.rami_pompe[s] == b;
    const int codice = rete_antincendio() ? 7 : codici_disc_parole[17];
    if (!pompa || codice < 1) return false;
    for (int s = 1; s <= num_slot_discontinuita; ++s)
        if (rami[b].codici_disc[s] == codice && rami[b].numeri_disc[s] > 0) return true;
    return false;
}

// Whether the part of g round `radice` holds water at rest: every inlet in it at one head, no
// user, and no pump on a route that returns to that head (inlet to inlet, or round a loop); a
// pump before a dead end, or one whose every return route a check valve shuts, moves nothing.
// No flow satisfies all its equations: none is missing.
bool parte_in_quiete(nodi_collegati& g, std::int32_t radice) {
    auto dentro = [&](std::int32_t n) { return g.valido(n) && g.radice(n) == radice; };
    bool prima = true;
    double carico = 0;
    std::int32_t primo_ingresso = 0;
    for (int i = 1; i <= std::clamp<int>(num_ingressi, 0, max_sottoreti); ++i) {
        if (!dentro(reti_ingresso[i].nodoiniz)) continue;
        if (!prima && reti_ingresso[i].piniziale != carico) return false;
        carico = reti_ingresso[i].piniziale;
        primo_ingresso = reti_ingresso[i].nodoiniz;
        prima = false;
    }
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        if (dentro(utenze[u].nodo)) return false;
    // the inlets as one node: a pump moves water only when a route leads from its outlet back
    // to its inlet without it, and no check valve on that route faces against it
    const auto nodo = [&](std::int32_t n) {
        return n != primo_ingresso && nodo_iniziale_ingressi(n) != 0 ? primo_ingresso : n;
    };
    std::vector<std::vector<std::int32_t>> verso(static_cast<std::size_t>(max_nodi) + 1);
    std::vector<std::vector<std::int32_t>> per_ramo(static_cast<std::size_t>(max_nodi) + 1);
    for (std::int32_t c = 1; c <= num_rami; ++c) {
        if (!ramo_libero(c) || !dentro(rami[c].nodo_iniz)) continue;
        const std::int32_t a = nodo(rami[c].nodo_iniz), z = nodo(rami[c].nodo_fin);
        verso[static_cast<std::size_t>(a)].push_back(z);
        per_ramo[static_cast<std::size_t>(a)].push_back(c);
        if (pompa_con_ritegno(c)) continue;
        verso[static_cast<std::size_t>(z)].push_back(a);
        per_ramo[static_cast<std::size_t>(z)].push_back(c);
    }
    for (int s = 1; s <= num_slot_pompe; ++s) {
        const std::int32_t b = dati_generali.rami_pompe[s];
        if (!ramo_libero(b) || !dentro(rami[b].nodo_iniz)) continue;
        const std::int32_t arrivo = nodo(rami[b].nodo_iniz);
        std::vector<bool> visto(static_cast<std::size_t>(max_nodi) + 1, false);
        std::vector<std::int32_t> coda{nodo(rami[b].nodo_fin)};
        visto[static_cast<std::size_t>(coda.front())] = true;
        while (!coda.empty()) {
            const std::int32_t n = coda.back();
            coda.pop_back();
            if (n == arrivo) return false;
            const auto& vicini = verso[static_cast<std::size_t>(n)];
            for (std::size_t k = 0; k < vicini.size(); ++k) {
                const std::int32_t m = vicini[k];
                if (per_ramo[static_cast<std::size_t>(n)][k] == b || visto[static_cast<std::size_t>(m)])
                    continue;
                visto[static_cast<std::size_t>(m)] = true;
                coda.push_back(m);
            }
        }
    }
    return true;
}

}  // namespace

bool ramo_bloccato_presente() {
    for (std::int32_t b = 1; b <= num_rami; ++b)
        if (rami[b].bloccato != 0) return true;
    return false;
}

bool ramo_libero(std::int32_t b) {
    if (b < 1 || b > num_rami) return false;
    const tramo& r = rami[b];
    return r.bloccato == 0 && r.nodo_iniz >= 1 && r.nodo_iniz <= max_nodi && r.nodo_fin >= 1 &&
           r.nodo_fin <= max_nodi;
}

std::int32_t ramo_bloccato_utenza(std::int32_t u) {
    if (u < 1 || u > num_utenze || !ramo_bloccato_presente()) return 0;
    const bool aria = rete_aeraulica();
    std::int32_t bloccato = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (!percorso_verso(p, utenze[u].nodo, aria)) continue;
        const std::int32_t b = primo_ramo_bloccato(p);
        if (b == 0) return 0;
        if (bloccato == 0) bloccato = b;
    }
    return bloccato;
}

namespace {
// The network without its blocked branches, built once for every user asked about.
class rete_aperta {
  public:
    // whether no open route joins user u's node to an inlet
    bool isolata(std::int32_t u) {
        if (!g_) {
            std::vector<std::int32_t> chiusure;
            g_.emplace(rete_senza_bloccati(chiusure));
            ingressi_ = ingressi_collegati(*g_);
        }
        const std::int32_t nodo = utenze[u].nodo;
        if (!g_->valido(nodo)) return true;
        for (const std::int32_t i : ingressi_)
            if (g_->radice(i) == g_->radice(nodo)) return false;
        return true;
    }

  private:
    std::optional<nodi_collegati> g_;
    std::vector<std::int32_t> ingressi_;
};
}  // namespace

bool utenza_isolata(std::int32_t u) {
    // an open route from an inlet through the branches that are not blocked
    return ramo_bloccato_utenza(u) != 0 && rete_aperta().isolata(u);
}

void segnala_utenze_isolate() {
    // the kinds that judge each outlet by its flow name these among the unserved ones; a tank
    // is judged by no such check
    const bool giudicate = rete_con_verifica_utenze() || rete_aeraulica();
    const bool riscaldamento = rete_riscaldamento();
    // without a blocked branch no user is cut off from the inlets
    if (!riscaldamento && !ramo_bloccato_presente()) return;
    rete_aperta rete;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        if ((giudicate && !utenza_serbatoio(u)) || !utenza_eroga_nel_caso(u)) continue;
        // heating users are cut off by derivation, the rule their flows follow
        std::int32_t b = 0;
        if (riscaldamento)
            b = ramo_taglio_utenza(u);
        else if ((b = ramo_bloccato_utenza(u)) != 0 && !rete.isolata(u))
            b = 0;
        if (b == 0) continue;
        segnala_verifica_fallita(nome_utenza(u) + ": isolata dal ramo bloccato " + str_intero(b) +
                                 ", non alimentata");
    }
}

std::int32_t anelli_senza_equazione() {
    if (!ramo_bloccato_presente()) return 0;
    std::vector<std::int32_t> chiusure;
    nodi_collegati g = rete_senza_bloccati(chiusure);
    // the loops of a part at rest miss nothing, solved or not
    std::vector<std::int8_t> in_quiete(static_cast<std::size_t>(max_nodi) + 1, -1);
    const auto a_riposo = [&](std::int32_t n) {
        auto& v = in_quiete[static_cast<std::size_t>(g.radice(n))];
        if (v < 0) v = parte_in_quiete(g, g.radice(n)) ? 1 : 0;
        return v == 1;
    };
    std::int32_t anelli = 0;
    for (const std::int32_t c : chiusure)
        if (!a_riposo(rami[c].nodo_iniz)) ++anelli;
    std::int32_t risolti = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& pc = percorsi[p];
        if (pc.chiuso == 0 || pc.aggiunto != 0 || !percorso_risolto(p)) continue;
        if (pc.num_rami < 1 || !ramo_libero(pc.rami[1]) || !a_riposo(rami[pc.rami[1]].nodo_iniz)) ++risolti;
    }
    const std::int32_t senza_anello = std::max(anelli - risolti, 0);
    // air and drainage: the paths come from the terminal chains, every terminal at one pressure
    if (rete_aeraulica()) return senza_anello;
    // the inlets joined to one another need an equation each but one, which only a solved open
    // path through them gives
    const std::vector<std::int32_t> ingressi = ingressi_collegati(g);
    std::vector<bool> con_equazione(static_cast<std::size_t>(max_nodi) + 1, false);
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& pc = percorsi[p];
        if (pc.chiuso != 0 || pc.aggiunto != 0 || pc.num_rami == 0) continue;
        if (!percorso_risolto(p)) continue;
        for (int k = 1; k <= pc.num_rami; ++k)
            if (ramo_libero(pc.rami[k])) {
                con_equazione[static_cast<std::size_t>(rami[pc.rami[k]].nodo_iniz)] = true;
                con_equazione[static_cast<std::size_t>(rami[pc.rami[k]].nodo_fin)] = true;
            }
    }
    std::int32_t slegati = 0;
    for (const std::int32_t i : ingressi) {
        // counted once per group of joined inlets, at its first
        if (std::find_if(ingressi.begin(), ingressi.end(), [&](std::int32_t j) {
                return g.radice(j) == g.radice(i);
            }) != std::find(ingressi.begin(), ingressi.end(), i))
            continue;
        std::int32_t tutti = 0, risolti_gruppo = 0;
        for (const std::int32_t j : ingressi)
            if (g.radice(j) == g.radice(i)) {
                ++tutti;
                if (con_equazione[static_cast<std::size_t>(j)]) ++risolti_gruppo;
            }
        if (tutti > std::max<std::int32_t>(risolti_gruppo, 1) && !a_riposo(i))
            slegati += tutti - std::max<std::int32_t>(risolti_gruppo, 1);
    }
    return senza_anello + slegati;
}

void attiva_percorso(std::int32_t percorso, std::uint16_t& contatore) {
    percorsi[percorso].attivo = 1;
    ++contatore;
}

void aggiungi_portata_percorso(std::int32_t percorso, double q) {
    const tpercorso& pc = percorsi[percorso];
    catena_percorso catena(pc);
    std::uint8_t o = 1;
    for (int k = pc.num_rami; k >= 1; --k) {
        const std::int32_t b = pc.rami[k];
        if (b < 1 || b > num_rami) continue;
        o = catena.orienta(k, o);
        rami[b].portata += o == 1 ? q : -q;
    }
}

void assegna_portate_utenze() {
    mostra_avanzamento("portate nominali percorsi");
    for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].portata = 0;
    const bool aria = rete_aeraulica();
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        tpercorso& pc = percorsi[p];
        if (pc.aggiunto != 0) continue;
        // loops are always solved, unless a blocked branch cuts them
        pc.attivo = pc.chiuso != 0 && !percorso_con_ramo_bloccato(p) ? 1 : 0;
    }
    std::uint16_t s = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        if (!utenza_eroga_nel_caso(u)) continue;
        const tutenza& ut = utenze[u];
        auto alimenta = [&](std::int32_t p) {
            return percorso_verso(p, ut.nodo, aria) && !percorso_con_ramo_bloccato(p);
        };
        int n = 0;
        for (std::int32_t p = 1; p <= num_percorsi; ++p)
            if (alimenta(p)) ++n;
        if (n == 0) continue;
        const double q = ut.portata_utenza / n;
        for (std::int32_t p = 1; p <= num_percorsi; ++p) {
            if (!alimenta(p)) continue;
            attiva_percorso(p, s);
            aggiungi_portata_percorso(p, q);
        }
    }
    if (rete_acquedotto())
        for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].portata_nominale = rami[i].portata;
    if (aria && ramo_bypass != 0 && num_percorsi > 0) percorsi[num_percorsi].attivo = 1;
    // the equations are the paths the iteration solves, each once
    num_equazioni = conta_percorsi_attivi();
    num_percorsi_inattivi = static_cast<std::uint16_t>(num_percorsi - num_equazioni);
}

bool derivazione_tagliata(int i) { return ramo_taglio_derivazione(i) != 0; }

void assegna_portate_riscaldamento() {
    for (std::int32_t i = 1; i <= num_rami; ++i) rami[i].portata = 0;
    // a derivation every path of which crosses a blocked branch carries nothing: the users
    // standing on its nodes draw nothing, unless a node is also one of a derivation still fed
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        if (ramo_taglio_utenza(u) != 0) utenze[u].portata_utenza = 0;
    // each derivation's flow: the users standing on its nodes
    somma_portate_derivazioni(0);
    for (int i = 1; i <= num_derivazioni; ++i) {
        const trete& d = derivazioni[i];
        const int ultimo = d.nodi_memorizzati();
        if (ultimo < 1) continue;
        const std::int32_t nodo = d.nodo[ultimo];
        // every path ending here takes an equal share, however many they are; none crosses a
        // blocked branch
        auto alimenta = [&](std::int32_t p) {
            return percorsi[p].nodo_finale == nodo && !percorso_con_ramo_bloccato(p);
        };
        int n = 0;
        for (std::int32_t p = 1; p <= num_percorsi; ++p)
            if (alimenta(p)) ++n;
        if (n == 0) continue;
        const double q = d.q / n;
        for (std::int32_t p = 1; p <= num_percorsi; ++p)
            if (alimenta(p)) aggiungi_portata_percorso(p, q);
    }
}

}  // namespace idraven
