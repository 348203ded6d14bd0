#include "calc/percorsi.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/calcolo_cross.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "calc/subreti.h"
#include "components/dimensionamento_rami.h"
#include "components/rami_al_nodo.h"

namespace idraven {

std::uint8_t anche_successivo = 0;

namespace {

constexpr int max_rami_memorizzati = max_rami_percorso - 1;
// Steps of a node-to-node walk; risers followed from one node.
constexpr int max_passi_cammino = 250;
constexpr int max_montanti_seguiti = 250;
// Repetitions of the sub-network part for one user.
constexpr int max_ripetizioni_subreti = 30;

// Set when the path table is full: the search ends.
bool tabella_percorsi_piena = false;

// A path record emptied as tpercorso{} leaves it, touching of its branch list only the
// entries in use: branches are stored from 1 up (aggiungi_ramo_percorso) or with a whole
// record, so those past num_rami are clear already.
void svuota_record(tpercorso& p) {
    const int n = std::clamp<int>(p.num_rami, 0, max_rami_percorso);
    for (int k = 1; k <= n; ++k) p.rami[k] = 0;
    // a field added to tpercorso is reset here too (the size stops the build until it is)
    static_assert(sizeof(tpercorso) == 1072 || sizeof(void*) != 8, "un campo di tpercorso da azzerare");
    p.nodo_iniziale = 0;
    p.nodo_finale = 0;
    p.num_rami = 0;
    p.utenza = 0;
    p.attivo = 1;
    p.quota_iniziale = 0;
    p.quota_finale = 0;
    p.hw = 0;
    p.dq = 0;
    p.h_pompe = 0;
    p.h_utenza = 0;
    p.chiuso = 0;
    p.aggiunto = 0;
    p.aspirazione = 0;
}

void segnala_tabella_piena() {
    tabella_piena("percorsi", max_percorsi);
    tabella_percorsi_piena = true;
}

// True when n more paths fit after num_percorsi; otherwise the table is reported full.
bool posto_percorsi(int n) {
    if (num_percorsi + n <= max_percorsi) return true;
    segnala_tabella_piena();
    return false;
}

std::int32_t nodo_ingresso_corrente() {
    if (ingresso_corrente < 1 || ingresso_corrente > num_ingressi || ingresso_corrente > max_ingressi)
        return 0;
    return reti_ingresso[ingresso_corrente].nodoiniz;
}

std::int32_t nodo_alimentazione() {
    if (ingresso_corrente < 1 || ingresso_corrente > max_ingressi) return 0;
    return reti_ingresso[ingresso_corrente].nodofinale;
}

bool e_alimentazione(std::int32_t nodo) { return nodo != 0 && nodo == nodo_alimentazione(); }

// The branch to path p, and to p + 1 while the two paths round a loop are built.
void aggiungi_ramo_corrente(std::int32_t p, std::int32_t ramo) {
    aggiungi_ramo_percorso(p, ramo);
    if (anche_successivo == 1) aggiungi_ramo_percorso(p + 1, ramo);
}

bool percorso_pieno(std::int32_t p) {
    return p >= 1 && p <= max_percorsi && percorsi[p].num_rami >= max_rami_memorizzati;
}

// The node where the path starts: the end of its last branch, found by chaining the branches
// from the user's node; the start node of the last branch when the chain breaks.
std::int16_t nodo_iniziale_percorso(const tpercorso& p) {
    const std::int32_t ultimo = p.rami[p.num_rami];
    std::int32_t n = p.nodo_finale;
    for (int k = 1; k <= p.num_rami; ++k) {
        const std::int32_t b = p.rami[k];
        if (b < 1 || b > max_rami) return static_cast<std::int16_t>(rami[ultimo].nodo_iniz);
        if (rami[b].nodo_iniz == n)
            n = rami[b].nodo_fin;
        else if (rami[b].nodo_fin == n)
            n = rami[b].nodo_iniz;
        else
            return static_cast<std::int16_t>(rami[ultimo].nodo_iniz);
    }
    return static_cast<std::int16_t>(n);
}

// In heating networks only the last node of a derivation carries a path.
bool nodo_finale_derivazione(std::int32_t nodo) {
    for (int d = 1; d <= std::min<int>(num_derivazioni, max_sottoreti); ++d) {
        const trete& s = derivazioni[d];
        const int n = s.nodi_memorizzati();
        if (n > 0 && s.nodo[n] == nodo) return true;
    }
    return false;
}

// Ends path P: with the two paths round a loop, the second is counted too; a path left
// without branches (a user on the inlet node) is withdrawn.
void chiudi_percorso(std::int32_t p) {
    if (anche_successivo == 1) {
        ++num_percorsi;
        return;
    }
    if (percorsi[p].num_rami == 0) {
        percorsi[p] = tpercorso{};
        --num_percorsi;
    }
}

void segui_montanti2(std::uint8_t traccia, std::int32_t& n) {
    std::uint16_t indice = 0;
    std::uint16_t posizione = 0;
    std::int32_t fine = 0;
    percorso_montanti(traccia, 0, n, indice, fine, posizione);
    if (indice > 0) n = fine;
}

// The open path of user u into path num_percorsi (and the next one round a loop).
void costruisci_percorso_utenza(std::int32_t u, std::uint8_t traccia) {
    const std::int32_t p = num_percorsi;
    const std::int32_t ingresso = nodo_ingresso_corrente();
    const std::int32_t alimentazione = nodo_alimentazione();

    std::uint16_t d = 0;
    std::int32_t n = 0;
    percorso_derivazione(u, utenze[u].ramo, d, traccia, n);

    {
        std::uint16_t indice = 0;
        std::uint16_t posizione = 0;
        std::int32_t fine = 0;
        percorso_montanti(traccia, 1, n, indice, fine, posizione);
        if (indice > 0) n = fine;
    }
    if (n != 0 && n == ingresso) return chiudi_percorso(p);

    if (!e_alimentazione(n)) {
        std::uint16_t posizione = 0;
        std::uint16_t maglia = 0;
        std::uint16_t uscita = 0;
        cerca_maglia_nodo(n, posizione, maglia, uscita);
        // A loop outside every sub-network has no way out: it is not walked round.
        if (maglia == 0 || uscita == 0 || n == uscita) {
            segui_montanti2(traccia, n);
            if (n != 0 && n == ingresso) return chiudi_percorso(p);
        } else {
            const std::int32_t riferimento = nodo_riferimento_anello(n, maglia, traccia);
            const bool derivazione_aperta = d > 0 && !derivazioni[d].chiusa;
            if (!derivazione_aperta) {
                includi_derivazioni_chiuse = 0;
                std::int32_t raggiunto = n;
                percorso_da_nodo_a_nodo(traccia, n, uscita, raggiunto, p);
                if (riferimento != uscita && raggiunto != uscita) {
                    std::int32_t x = riferimento;
                    percorso_da_nodo_a_nodo(traccia, riferimento, uscita, x, p);
                }
            } else {
                if (!posto_percorsi(1)) return;
                anche_successivo = 1;
                copia_percorso_successivo();
                const tpercorso& corrente = percorsi[p];
                percorsi_anello(traccia, maglia, n, corrente.rami[std::max<int>(corrente.num_rami, 1)],
                                riferimento);
                if (riferimento != uscita) {
                    std::int32_t x = riferimento;
                    percorso_da_nodo_a_nodo(traccia, riferimento, uscita, x, p);
                }
            }
            n = uscita;
            segui_montanti2(traccia, n);
        }

        if (num_subreti == 0) return chiudi_percorso(p);

        int ripetizioni = 0;
        while (!e_alimentazione(n)) {
            const std::int32_t u_uscita = altro_nodo_uscita(n);
            std::int32_t x = n;
            if (u_uscita == 0) {
                // No way out is known: the walk heads for the feed node itself.
                percorso_da_nodo_a_nodo(traccia, n, alimentazione, x, p);
                break;
            }
            percorso_da_nodo_a_nodo(traccia, n, u_uscita, x, p);
            if (u_uscita == alimentazione) break;
            if (ripetizioni >= max_ripetizioni_subreti) {
                x = u_uscita;
                percorso_da_nodo_a_nodo(traccia, u_uscita, alimentazione, x, p);
                break;
            }
            ++ripetizioni;
            n = u_uscita;
            segui_montanti2(traccia, n);
        }
    }

    aggiungi_rami_ingresso(traccia, p);
    if (anche_successivo == 1) {
        ++num_percorsi;
        aggiungi_rami_ingresso(traccia, p + 1);
    } else {
        chiudi_percorso(p);
    }
}

std::string lista_numeri(const std::string& titolo, const std::vector<std::int32_t>& numeri, std::size_t da,
                         std::size_t a) {
    std::string riga = titolo;
    for (std::size_t i = da; i < a && i < numeri.size(); ++i) riga += " " + str_intero(numeri[i]);
    return riga;
}

}  // namespace

void azzera_percorsi() {
    const int usati = std::clamp<int>(num_percorsi + 1, 0, max_percorsi);
    for (int p = 1; p <= usati; ++p) svuota_record(percorsi[p]);
    num_percorsi = 0;
    anche_successivo = 0;
    tabella_percorsi_piena = false;
}

void aggiungi_ramo_percorso(std::int32_t p, std::int32_t ramo) {
    if (ramo == 0 || p < 1 || p > max_percorsi) return;
    tpercorso& percorso = percorsi[p];
    if (percorso.num_rami >= max_rami_memorizzati) {
        interrompi_calcolo("percorso=" + str_intero(p, 4) + " oltre " + str_intero(max_rami_memorizzati) +
                           " rami, calcolo interrotto");
        return;
    }
    percorso.rami[++percorso.num_rami] = ramo;
}

void cerca_percorsi(std::uint8_t traccia) {
    tabella_percorsi_piena = false;
    for (std::int32_t u = 1; u <= std::min<std::int32_t>(num_utenze, max_utenze); ++u) {
        const tutenza& utenza = utenze[u];
        if (rete_riscaldamento() && !nodo_finale_derivazione(utenza.nodo)) continue;
        if (utenza.stato == 2) continue;
        if (!posto_percorsi(1)) break;
        const std::int32_t p = ++num_percorsi;
        svuota_record(percorsi[p]);
        percorsi[p].nodo_finale = static_cast<std::int16_t>(utenza.nodo);
        anche_successivo = 0;
        costruisci_percorso_utenza(u, traccia);
        anche_successivo = 0;
        if (tabella_percorsi_piena) break;
        if (traccia == 1)
            for (std::int32_t q = p; q <= num_percorsi; ++q) stampa_percorso(q);
    }
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        tpercorso& percorso = percorsi[p];
        if (percorso.num_rami > 0) percorso.nodo_iniziale = nodo_iniziale_percorso(percorso);
    }
}

namespace {

void sostituisci_rami(tpercorso& pc, const std::vector<std::int32_t>& elenco) {
    for (int k = 1; k <= pc.num_rami; ++k) pc.rami[k] = 0;
    pc.num_rami = 0;
    for (const std::int32_t b : elenco) pc.rami[++pc.num_rami] = b;
}

// The shortest route over the free branches from `da` to `a`, listed from `da`; empty when
// none is free or it would not fit a path.
std::vector<std::int32_t> via_libera(std::int32_t da, std::int32_t a) {
    if (da < 1 || da > max_nodi || a < 1 || a > max_nodi || da == a) return {};
    std::vector<std::vector<std::int32_t>> rami_nodo(static_cast<std::size_t>(max_nodi) + 1);
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        if (!ramo_libero(b)) continue;
        rami_nodo[static_cast<std::size_t>(rami[b].nodo_iniz)].push_back(b);
        rami_nodo[static_cast<std::size_t>(rami[b].nodo_fin)].push_back(b);
    }
    std::vector<std::int32_t> arrivo(static_cast<std::size_t>(max_nodi) + 1, -1);
    arrivo[static_cast<std::size_t>(a)] = 0;
    std::vector<std::int32_t> coda{a};
    for (std::size_t i = 0; i < coda.size() && arrivo[static_cast<std::size_t>(da)] < 0; ++i)
        for (const std::int32_t b : rami_nodo[static_cast<std::size_t>(coda[i])]) {
            const std::int32_t m = altro_nodo_ramo(b, coda[i]);
            if (arrivo[static_cast<std::size_t>(m)] >= 0) continue;
            arrivo[static_cast<std::size_t>(m)] = b;
            coda.push_back(m);
        }
    std::vector<std::int32_t> via;
    for (std::int32_t n = da; n != a; n = altro_nodo_ramo(arrivo[static_cast<std::size_t>(n)], n)) {
        if (arrivo[static_cast<std::size_t>(n)] <= 0 || std::ssize(via) >= max_rami_memorizzati) return {};
        via.push_back(arrivo[static_cast<std::size_t>(n)]);
    }
    return via;
}

std::vector<std::int32_t> rami_percorso(const tpercorso& pc) {
    std::vector<std::int32_t> r;
    for (int k = 1; k <= pc.num_rami; ++k) r.push_back(pc.rami[k]);
    return r;
}

// The branches in one of the two lists, not in both: x's in their order, then y's.
std::vector<std::int32_t> differenza_rami(const std::vector<std::int32_t>& x,
                                          const std::vector<std::int32_t>& y) {
    std::vector<std::int32_t> insieme;
    for (const auto* lista : {&x, &y})
        for (const std::int32_t b : *lista) {
            const auto it = std::find(insieme.begin(), insieme.end(), b);
            if (it == insieme.end())
                insieme.push_back(b);
            else
                insieme.erase(it);
        }
    return insieme;
}

std::vector<std::int32_t> differenza_rami(const tpercorso& x, const tpercorso& y) {
    return differenza_rami(rami_percorso(x), rami_percorso(y));
}

// The branches chained one after the other from node `da` to node `a`, each once (a loop, with
// `da` 0: from the first branch round to its start); empty when they make no simple chain
// between those nodes, or do not fit a path.
std::vector<std::int32_t> in_catena(const std::vector<std::int32_t>& insieme, std::int32_t da,
                                    std::int32_t a) {
    if (insieme.empty() || std::ssize(insieme) > max_rami_memorizzati) return {};
    const bool anello = da == 0;
    if (anello) da = a = rami[insieme.front()].nodo_iniz;
    std::vector<std::int32_t> catena;
    std::vector<bool> usato(insieme.size(), false);
    std::int32_t n = da;
    do {
        std::size_t scelto = insieme.size();
        for (std::size_t i = 0; i < insieme.size(); ++i) {
            if (usato[i] || (rami[insieme[i]].nodo_iniz != n && rami[insieme[i]].nodo_fin != n)) continue;
            if (anello && catena.empty()) {
                scelto = 0;
                break;
            }
            // a node met by more than two of the branches: no simple chain
            if (scelto != insieme.size()) return {};
            scelto = i;
        }
        if (scelto == insieme.size()) return {};
        usato[scelto] = true;
        catena.push_back(insieme[scelto]);
        n = altro_nodo_ramo(insieme[scelto], n);
    } while (n != a && catena.size() < insieme.size());
    if (n != a || catena.size() != insieme.size()) return {};
    return catena;
}

// The branches split into the closed rings they make, each a chain round to its start; empty
// unless every connected part of them is one simple ring.
std::vector<std::vector<std::int32_t>> anelli_separati(const std::vector<std::int32_t>& insieme) {
    std::vector<std::vector<std::int32_t>> anelli;
    std::vector<std::int32_t> resto = insieme;
    while (!resto.empty()) {
        // the part joined to the first branch left
        std::vector<std::int32_t> parte{resto.front()},
            nodi{rami[resto.front()].nodo_iniz, rami[resto.front()].nodo_fin};
        resto.erase(resto.begin());
        for (bool crescita = true; crescita;) {
            crescita = false;
            for (auto it = resto.begin(); it != resto.end();) {
                const tramo& r = rami[*it];
                if (std::find(nodi.begin(), nodi.end(), r.nodo_iniz) == nodi.end() &&
                    std::find(nodi.begin(), nodi.end(), r.nodo_fin) == nodi.end()) {
                    ++it;
                    continue;
                }
                nodi.push_back(r.nodo_iniz);
                nodi.push_back(r.nodo_fin);
                parte.push_back(*it);
                it = resto.erase(it);
                crescita = true;
            }
        }
        std::vector<std::int32_t> anello = in_catena(parte, 0, 0);
        if (anello.empty()) return {};
        anelli.push_back(std::move(anello));
    }
    return anelli;
}

// Loops as sets of branches, reduced against each other (sum modulo 2): a loop is independent
// of those taken when it does not reduce to nothing.
struct base_anelli {
    std::vector<std::vector<std::int32_t>> righe;  // each sorted, no two with the same largest branch

    static std::vector<std::int32_t> somma(const std::vector<std::int32_t>& x,
                                           const std::vector<std::int32_t>& y) {
        std::vector<std::int32_t> r = differenza_rami(x, y);
        std::sort(r.begin(), r.end());
        return r;
    }
    // true when `anello` is independent of those taken; it is then taken
    bool aggiungi(std::vector<std::int32_t> anello) {
        std::sort(anello.begin(), anello.end());
        while (!anello.empty()) {
            const auto riga = std::find_if(righe.begin(), righe.end(),
                                           [&](const auto& x) { return x.back() == anello.back(); });
            if (riga == righe.end()) break;
            anello = somma(anello, *riga);
        }
        if (anello.empty()) return false;
        righe.push_back(std::move(anello));
        return true;
    }
};

bool stessi_rami_percorso(const tpercorso& x, const tpercorso& y) {
    if (x.num_rami != y.num_rami) return false;
    for (int k = 1; k <= x.num_rami; ++k)
        if (x.rami[k] != y.rami[k]) return false;
    return true;
}

// A blocked branch is in no equation of the case. A path through it is joined to a loop
// through it, which takes it round the branch (the loop is then left out: the network without
// the branch has one loop less); an open path that no loop takes round it is laid on the
// shortest free route. A path with no free route is kept as it is: its user is cut off.
void percorsi_senza_rami_bloccati() {
    std::vector<bool> togli(static_cast<std::size_t>(num_percorsi) + 1, false);
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        if (rami[b].bloccato == 0) continue;
        std::int32_t perno = 0;
        for (std::int32_t p = 1; p <= num_percorsi && perno == 0; ++p)
            if (percorsi[p].chiuso != 0 && !togli[static_cast<std::size_t>(p)] &&
                ramo_nel_percorso(p, b) != 0)
                perno = p;
        if (perno == 0) continue;
        togli[static_cast<std::size_t>(perno)] = true;
        for (std::int32_t p = 1; p <= num_percorsi; ++p) {
            tpercorso& pc = percorsi[p];
            if (togli[static_cast<std::size_t>(p)] || ramo_nel_percorso(p, b) == 0) continue;
            const std::vector<std::int32_t> insieme = differenza_rami(pc, percorsi[perno]);
            const std::vector<std::int32_t> intorno =
                pc.chiuso != 0 ? in_catena(insieme, 0, 0)
                               : in_catena(insieme, pc.nodo_finale, pc.nodo_iniziale);
            if (!intorno.empty()) {
                sostituisci_rami(pc, intorno);
                continue;
            }
            if (pc.chiuso == 0) continue;
            togli[static_cast<std::size_t>(p)] = true;
            // two loops sharing two separate branches combine into disjoint rings: each one
            // independent of the loops kept is a loop of its own
            const auto separati = anelli_separati(insieme);
            if (separati.empty()) continue;
            base_anelli base;
            for (std::int32_t q = 1; q <= num_percorsi; ++q) {
                if (q == p || q == perno || togli[static_cast<std::size_t>(q)] || percorsi[q].chiuso == 0)
                    continue;
                base.aggiungi(ramo_nel_percorso(q, b) != 0 ? differenza_rami(percorsi[q], percorsi[perno])
                                                           : rami_percorso(percorsi[q]));
            }
            for (const auto& anello : separati) {
                if (!base.aggiungi(anello)) continue;
                if (togli[static_cast<std::size_t>(p)]) {
                    sostituisci_rami(pc, anello);
                    togli[static_cast<std::size_t>(p)] = false;
                } else if (num_percorsi < max_percorsi) {
                    percorsi[++num_percorsi] = pc;
                    sostituisci_rami(percorsi[num_percorsi], anello);
                    togli.push_back(false);
                }
            }
        }
    }
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        tpercorso& pc = percorsi[p];
        if (pc.chiuso != 0 || togli[static_cast<std::size_t>(p)] || !percorso_con_ramo_bloccato(p)) continue;
        const std::vector<std::int32_t> via = via_libera(pc.nodo_finale, pc.nodo_iniziale);
        if (!via.empty()) sostituisci_rami(pc, via);
    }
    // the same route laid twice for one user is one equation: the first open path of each route
    // is kept, found by the hash of its end node and branches
    std::unordered_map<std::size_t, std::vector<std::int32_t>> strade;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& pc = percorsi[p];
        if (togli[static_cast<std::size_t>(p)] || pc.chiuso != 0) continue;
        std::size_t h = std::hash<std::int32_t>{}(pc.nodo_finale);
        for (int k = 1; k <= std::clamp<int>(pc.num_rami, 0, max_rami_percorso); ++k)
            h = h * 1000003u ^ static_cast<std::size_t>(pc.rami[k]);
        std::vector<std::int32_t>& uguali = strade[h];
        togli[static_cast<std::size_t>(p)] = std::any_of(uguali.begin(), uguali.end(), [&](std::int32_t q) {
            return percorsi[q].nodo_finale == pc.nodo_finale && stessi_rami_percorso(percorsi[q], pc);
        });
        if (!togli[static_cast<std::size_t>(p)]) uguali.push_back(p);
    }
    std::int32_t n = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (togli[static_cast<std::size_t>(p)]) continue;
        if (++n != p) percorsi[n] = percorsi[p];
    }
    for (std::int32_t p = n + 1; p <= num_percorsi; ++p) percorsi[p] = tpercorso{};
    num_percorsi = n;
}

// Walks path p from node `inizio`: 0 when each branch shares a node with the one before,
// else the place of the first branch that does not; `fine` is the node reached.
int rottura_percorso(const tpercorso& p, std::int32_t inizio, std::int32_t& fine) {
    fine = inizio;
    for (int k = 1; k <= p.num_rami; ++k) {
        const std::int32_t oltre = nodo_oltre_ramo(p.rami[k], fine);
        if (oltre == 0) return k;
        fine = oltre;
    }
    return 0;
}

}  // namespace

void aggiungi_maglie_percorsi(std::uint8_t traccia) {
    for (std::int32_t p = 1; p <= num_percorsi; ++p) percorsi[p].chiuso = 0;
    for (int i = 1; i <= std::min<int>(num_maglie, max_sottoreti); ++i) {
        if (!posto_percorsi(1)) return;
        const std::int32_t p = ++num_percorsi;
        tpercorso& percorso = percorsi[p];
        svuota_record(percorso);
        percorso.chiuso = 1;
        percorso.attivo = 1;
        const trete& maglia = maglie[i];
        for (int k = 1; k <= maglia.nr; ++k) aggiungi_ramo_percorso(p, maglia.ramo[k]);
        if (traccia == 1) stampa_percorso(p);
    }
    percorsi_senza_rami_bloccati();
}

void segnala_percorsi_non_continui() {
    for (std::int32_t q = 1; q <= num_percorsi; ++q) {
        const tpercorso& p = percorsi[q];
        const std::int32_t primo = p.num_rami > 0 ? p.rami[1] : 0;
        if (primo < 1 || primo > num_rami) continue;
        // listed from either end (air paths start at the fan); a loop ends where it starts.
        // The end that goes further names the fault: a loop walked whole that does not close,
        // else the branch where the longer walk stops.
        int k = 0;
        std::int32_t nodo = 0;
        std::int32_t fine = 0;
        bool continuo = false;
        for (const std::int32_t inizio : {rami[primo].nodo_iniz, rami[primo].nodo_fin}) {
            std::int32_t f = 0;
            const int rotto = rottura_percorso(p, inizio, f);
            continuo = rotto == 0 && (p.chiuso == 0 || f == inizio);
            if (continuo) break;
            if (nodo == 0 || rotto == 0 || (k != 0 && rotto > k)) {
                k = rotto;
                nodo = inizio;
                fine = f;
            }
        }
        if (continuo) continue;
        segnala_verifica_fallita(
            "percorso" + str_intero(q, 5) + " non continuo: " +
            (k == 0 ? "la maglia non si chiude al nodo" + str_intero(nodo, 5)
                    : "il ramo" + str_intero(p.rami[k], 5) + " non tocca il nodo" + str_intero(fine, 5)));
    }
}

void attiva_percorsi_nodo(std::int32_t nodo, std::uint8_t disattiva) {
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        if (percorsi[p].nodo_finale == nodo) percorsi[p].attivo = disattiva == 1 ? 0 : 1;
}

void percorso_derivazione(std::int32_t utenza, std::int32_t ramo, std::uint16_t& derivazione,
                          std::uint8_t traccia, std::int32_t& nodo_collegamento) {
    const std::int32_t p = num_percorsi;
    const std::int32_t nodo = utenze[utenza].nodo;
    std::uint16_t posizione_nodo = 0;
    derivazione = 0;
    cerca_derivazione_nodo(nodo, posizione_nodo, derivazione);
    nodo_collegamento = nodo;
    if (derivazione == 0) return;

    std::uint16_t k = 0;
    if (ramo > 0) {
        std::uint16_t posizione = 0;
        std::uint16_t d = 0;
        cerca_derivazione_ramo(ramo, posizione, d);
        if (d > 0) {
            derivazione = d;
            k = posizione;
        }
    }
    const trete& s = derivazioni[derivazione];
    const int j = s.cercapsznodo(nodo);
    if (s.chiusa) {
        if (k > 0 && j > 0 && k == j) {
            for (int i = k; i >= 1; --i) aggiungi_ramo_percorso(p, s.ramo[i]);
            nodo_collegamento = s.nodoiniz;
        } else if (k > 0 && j > 0 && k == j + 1) {
            for (int i = k; i <= s.nr; ++i) aggiungi_ramo_percorso(p, s.ramo[i]);
            nodo_collegamento = s.nodofinale;
        } else {
            nodo_collegamento = 0;
        }
    } else {
        for (int i = k; i >= 1; --i) aggiungi_ramo_percorso(p, s.ramo[i]);
        nodo_collegamento = s.nodo[1];
    }
    if (traccia == 1)
        scrivi_riga_tabulato("utenza=" + str_intero(utenza, 4) +
                             " derivazione=" + str_intero(derivazione, 4) +
                             " nodo collegamento=" + str_intero(nodo_collegamento, 4));
}

void percorso_montanti(std::uint8_t traccia, std::uint8_t tipo, std::int32_t nodo, std::uint16_t& indice,
                       std::int32_t& nodo_fine, std::uint16_t& posizione) {
    indice = 0;
    nodo_fine = 0;
    posizione = 0;
    if (nodo == 0) return;
    const tinsieme_reti& insiemi = tipo == 1 ? montanti : montanti2;
    const int conto = std::min<int>(tipo == 1 ? num_montanti : num_montanti2, max_sottoreti);
    if (conto == 0) return;
    const std::int32_t p = num_percorsi;
    std::vector<bool> usato(static_cast<std::size_t>(conto) + 1, false);
    std::int32_t n = nodo;
    for (int passo = 1; passo <= max_montanti_seguiti; ++passo) {
        // the first riser not yet followed that holds the node
        int trovato = 0;
        std::uint16_t q = 0;
        const bool indicizzato = scorri_insiemi_con_nodo(insiemi, conto, n, [&](int i, std::uint16_t k) {
            if (usato[static_cast<std::size_t>(i)]) return false;
            trovato = i;
            q = k;
            return true;
        });
        for (int i = 1; !indicizzato && i <= conto && trovato == 0; ++i) {
            if (usato[static_cast<std::size_t>(i)]) continue;
            q = insiemi[i].cercapsznodo(n);
            if (q > 0) trovato = i;
        }
        if (trovato == 0) break;
        const trete& m = insiemi[trovato];
        for (int k = q; k <= m.nr; ++k) aggiungi_ramo_corrente(p, m.ramo[k]);
        usato[static_cast<std::size_t>(trovato)] = true;
        indice = static_cast<std::uint16_t>(trovato);
        posizione = q;
        nodo_fine = m.nodofinale;
        n = nodo_fine;
        if (traccia == 1)
            scrivi_riga_tabulato((tipo == 1 ? "montante=" : "montante2=") + str_intero(trovato, 4) +
                                 " dal nodo=" + str_intero(m.nodo[q], 4) + " al nodo=" + str_intero(n, 4));
        if (trovato == conto) break;
    }
}

void percorsi_anello(std::uint8_t traccia, std::uint16_t maglia, std::int32_t nodo, std::int32_t /*ramo*/,
                     std::int32_t riferimento) {
    if (maglia < 1 || maglia > max_sottoreti) return;
    const trete& m = maglie[maglia];
    const int c = m.cercapsznodo(nodo);
    const int b = m.cercapsznodo(riferimento);
    const int n = m.nr;
    if (c == 0 || b == 0 || c == b) return;
    const std::int32_t p = num_percorsi;
    const std::int32_t q = p + 1;
    if (b < c) {
        for (int i = c - 1; i >= b; --i) aggiungi_ramo_percorso(p, m.ramo[i]);
        for (int i = c; i <= n; ++i) aggiungi_ramo_percorso(q, m.ramo[i]);
        for (int i = 1; i <= b - 1; ++i) aggiungi_ramo_percorso(q, m.ramo[i]);
    } else {
        for (int i = c; i <= b - 1; ++i) aggiungi_ramo_percorso(p, m.ramo[i]);
        for (int i = c - 1; i >= 1; --i) aggiungi_ramo_percorso(q, m.ramo[i]);
        for (int i = n; i >= b; --i) aggiungi_ramo_percorso(q, m.ramo[i]);
    }
    if (traccia == 1)
        scrivi_riga_tabulato("maglia=" + str_intero(maglia, 4) + " dal nodo=" + str_intero(nodo, 4) +
                             " al nodo=" + str_intero(riferimento, 4));
}

void percorso_da_nodo_a_nodo(std::uint8_t traccia, std::int32_t da, std::int32_t a, std::int32_t& raggiunto,
                             std::int32_t percorso) {
    if (da == a || e_alimentazione(da)) return;
    if (da == 0) {
        raggiunto = 0;
        return;
    }
    if (percorso < 1 || percorso > max_percorsi) return;
    std::int32_t q = da;
    std::int32_t r =
        percorsi[percorso].num_rami > 0 ? percorsi[percorso].rami[percorsi[percorso].num_rami] : 0;
    for (int passo = 1; passo <= max_passi_cammino; ++passo) {
        std::uint16_t n = 0;
        rami_al_nodo(q, r, n, 1, 1, 1, 1);
        std::int32_t scelto = 0;
        if (n >= 1 && n <= 4) {
            double minima = 0;
            for (int i = 1; i <= n; ++i) {
                const std::int32_t b = rami_nodo[i];
                const double d = distanza_nodi(altro_nodo_ramo(b, q), a);
                if (scelto == 0 || d <= minima) {
                    minima = d;
                    scelto = b;
                }
            }
        }
        if (scelto == 0) {
            q = 0;
            break;
        }
        const bool pieno = percorso_pieno(percorso);
        aggiungi_ramo_corrente(percorso, scelto);
        if (pieno) break;
        q = altro_nodo_ramo(scelto, q);
        r = scelto;
        if (e_alimentazione(q) || q == a || q == 0) break;
    }
    raggiunto = q;
    if (traccia == 1)
        scrivi_riga_tabulato("cammino dal nodo=" + str_intero(da, 4) + " al nodo=" + str_intero(a, 4) +
                             " raggiunto=" + str_intero(q, 4));
}

std::int32_t nodo_riferimento_anello(std::int32_t nodo, std::uint16_t maglia, std::uint8_t traccia) {
    if (maglia < 1 || maglia > max_sottoreti) return 0;
    const trete& m = maglie[maglia];
    const std::int32_t alimentazione = nodo_alimentazione();
    if (alimentazione != 0 && m.cercapsznodo(alimentazione) > 0) return alimentazione;

    std::uint16_t subrete = 0;
    std::uint16_t uscita = 0;
    nodo_uscita_maglia(maglia, subrete, uscita);
    if (subrete > 0 && subreti[subrete].num_maglie_subrete <= 1) return uscita;

    includi_derivazioni_chiuse = 1;
    std::int32_t scelto = 0;
    double minima = 0;
    for (int k = 1; k <= m.nodi_memorizzati(); ++k) {
        const std::int32_t nd = m.nodo[k];
        if (nd == 0 || nd == nodo) continue;
        std::uint16_t n = 0;
        rami_al_nodo(nd, 0, n, 1, 0, 0, 1);
        if (n <= 2) continue;
        const double d = distanza_nodi(nd, uscita);
        if (scelto == 0 || d < minima) {
            minima = d;
            scelto = nd;
        }
    }
    if (scelto == 0) scelto = m.nodoiniz;
    if (traccia == 1)
        scrivi_riga_tabulato("maglia=" + str_intero(maglia, 4) +
                             " nodo riferimento=" + str_intero(scelto, 4));
    return scelto;
}

std::int32_t altro_nodo_uscita(std::int32_t nodo) {
    if (nodo == 0) return 0;
    for (int s = std::min<int>(num_subreti, max_subreti); s >= 1; --s) {
        const tsubrete& sr = subreti[s];
        const int ne = std::min<int>(sr.num_nodi_esterni, posti_subrete);
        bool elencato = false;
        for (int k = 1; k <= ne && !elencato; ++k) elencato = sr.nodi_esterni[k] == nodo;
        if (!elencato) continue;
        for (int k = 1; k <= ne; ++k) {
            const std::uint16_t tipo = sr.tipi_esterni[k];
            if (sr.nodi_esterni[k] != nodo && (tipo == esterno_alimentazione || tipo == esterno_uscita))
                return sr.nodi_esterni[k];
        }
        return 0;
    }
    return 0;
}

void aggiungi_rami_ingresso(std::uint8_t traccia, std::int32_t percorso) {
    if (ingresso_corrente < 1 || ingresso_corrente > max_ingressi) return;
    const trete& catena = reti_ingresso[ingresso_corrente];
    for (int k = catena.nr; k >= 1; --k) aggiungi_ramo_percorso(percorso, catena.ramo[k]);
    if (traccia == 1)
        scrivi_riga_tabulato("percorso=" + str_intero(percorso, 4) +
                             " rami ingresso=" + str_intero(catena.nr, 4));
}

void copia_percorso_successivo() {
    const std::int32_t p = num_percorsi;
    if (p < 1 || p + 1 > max_percorsi) return;
    const tpercorso& origine = percorsi[p];
    tpercorso& copia = percorsi[p + 1];
    copia = tpercorso{};
    copia.nodo_finale = origine.nodo_finale;
    copia.num_rami = origine.num_rami;
    copia.rami = origine.rami;
}

void stampa_percorso(std::int32_t p) {
    if (p < 1 || p > max_percorsi) return;
    const tpercorso& percorso = percorsi[p];
    scrivi_riga_tabulato(
        "percorso=" + str_intero(p, 4) + " nodo finale=" + str_intero(percorso.nodo_finale, 4) +
        (percorso.chiuso == 1 ? " chiuso" : " aperto") + (percorso.attivo == 1 ? " attivo" : " non attivo"));
    std::vector<std::int32_t> rami_percorso;
    std::vector<std::int32_t> nodi_percorso;
    std::int32_t n = percorso.nodo_finale;
    if (n != 0) nodi_percorso.push_back(n);
    for (int k = 1; k <= percorso.num_rami; ++k) {
        const std::int32_t b = percorso.rami[k];
        rami_percorso.push_back(b);
        n = altro_nodo_ramo(b, n);
        if (n != 0) nodi_percorso.push_back(n);
    }
    constexpr std::size_t per_riga = 14;
    for (std::size_t i = 0; i < std::max<std::size_t>(rami_percorso.size(), 1); i += per_riga)
        scrivi_riga_tabulato(lista_numeri(" rami:", rami_percorso, i, i + per_riga));
    for (std::size_t i = 0; i < std::max<std::size_t>(nodi_percorso.size(), 1); i += per_riga)
        scrivi_riga_tabulato(lista_numeri(" nodi:", nodi_percorso, i, i + per_riga));
}

}  // namespace idraven
