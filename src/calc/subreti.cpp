#include "calc/subreti.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/insiemi_rete.h"
#include "components/rami_al_nodo.h"

namespace idraven {

vettore<tsubrete, max_subreti> subreti;
std::uint16_t num_subreti = 0;
vettore<std::uint16_t, posti_subrete> nodi_subrete_corrente{};
vettore<std::uint16_t, posti_subrete> maglie_subrete_corrente{};

namespace {

using tlista_subrete = vettore<std::uint16_t, posti_subrete>;

constexpr int max_cicli_raccolta = 50;  // rounds of one group's collection
constexpr int max_passi_montante2 = 30;

bool nodo_aggiunto = false;  // the current round of the collection added a node
bool interrotto = false;     // a capacity was reached: the pass ends

// A capacity is reached: nothing is overwritten, the calculation ends with a red line.
void limite_raggiunto(const std::string& cosa) {
    scrivi_riga_rossa(cosa + ", calcolo interrotto");
    stop_calcolo = 1;
    interrotto = true;
}

// A subnetwork beyond its capacity: the stop, and what the user can do about it.
void sottorete_troppo_grande(const std::string& cosa) {
    limite_raggiunto("sottorete con oltre " + std::to_string(posti_subrete) + " " + cosa);
    scrivi_riga_tabulato("dividere la zona magliata in parti o disegnarvi meno incroci");
}

// Entries up to the first empty slot.
int conta_lista(const tlista_subrete& lista) {
    int n = 0;
    while (n < posti_subrete && lista[n + 1] != 0) ++n;
    return n;
}

bool in_lista(const tlista_subrete& lista, std::uint16_t valore) {
    const int n = conta_lista(lista);
    for (int k = 1; k <= n; ++k)
        if (lista[k] == valore) return true;
    return false;
}

bool accoda(tlista_subrete& lista, std::uint16_t valore, const char* cosa) {
    const int n = conta_lista(lista);
    if (n >= posti_subrete) {
        sottorete_troppo_grande(cosa);
        return false;
    }
    lista[n + 1] = valore;
    return true;
}

void svuota_liste_correnti() {
    nodi_subrete_corrente.riempi(0);
    maglie_subrete_corrente.riempi(0);
}

// Branches at the node that are not derivations (nor risers, with escludi_montanti).
std::uint16_t rami_non_derivazione(std::int32_t nodo, std::uint8_t escludi_montanti) {
    std::uint16_t n = 0;
    rami_al_nodo(nodo, 0, n, 1, 0, 0, escludi_montanti);
    return n;
}

void aggiungi_nodo_subrete(std::uint16_t nodo) {
    if (in_lista(nodi_subrete_corrente, nodo)) return;
    if (accoda(nodi_subrete_corrente, nodo, "nodi")) nodo_aggiunto = true;
}

void aggiungi_maglia_subrete(std::uint16_t k) {
    includi_derivazioni_chiuse = 1;
    if (in_lista(maglie_subrete_corrente, k)) return;
    if (!accoda(maglie_subrete_corrente, k, "maglie")) return;
    const trete& m = maglie[k];
    const int nodi_maglia = m.nodi_memorizzati();
    for (int p = 1; p <= nodi_maglia && !interrotto; ++p)
        if (m.nodo[p] != 0 && rami_non_derivazione(m.nodo[p], 1) > 2) aggiungi_nodo_subrete(m.nodo[p]);
}

// Calls trovata(k) for each loop holding the node, in loop order, until it answers true.
template <typename F>
void scorri_maglie_nodo(std::int32_t nodo, F trovata) {
    const int n = std::min<int>(num_maglie, max_sottoreti);
    if (scorri_insiemi_con_nodo(maglie, n, nodo, [&](int k, std::uint16_t) { return trovata(k); })) return;
    for (int k = 1; k <= n; ++k)
        if (maglie[k].cercapsznodo(nodo) > 0 && trovata(k)) return;
}

void aggiungi_maglie_nodo(std::uint16_t nodo) {
    includi_derivazioni_chiuse = 1;
    if (rami_non_derivazione(nodo, 0) <= 2 || interrotto) return;
    scorri_maglie_nodo(nodo, [](int k) {
        aggiungi_maglia_subrete(static_cast<std::uint16_t>(k));
        return interrotto;
    });
}

// The earlier record with the group's loops, or 0.
int subrete_ripetuta(const tsubrete& nuova) {
    for (int i = 1; i <= num_subreti; ++i) {
        const tsubrete& s = subreti[i];
        if (s.num_maglie_subrete != nuova.num_maglie_subrete) continue;
        int uguali = 0;
        for (int p = 1; p <= s.num_maglie_subrete; ++p)
            for (int q = 1; q <= nuova.num_maglie_subrete; ++q)
                if (s.maglie_subrete[p] == nuova.maglie_subrete[q]) ++uguali;
        if (uguali >= s.num_maglie_subrete) return i;
    }
    return 0;
}

// Records 1..gia_registrate were stored by the search of an earlier inlet; `rinnovate` lists
// those whose nodes this search has already rewritten.
int gia_registrate = 0;
std::vector<int> rinnovate;

// Stores the collected group unless an earlier record has its loops; empties the work lists.
// A group's nodes are those where more than two branches meet besides the current inlet's
// risers and derivations, so they change from one inlet to the next: a record of an earlier
// inlet takes the nodes this inlet finds (once: the same group found again from another of
// its nodes has the same nodes).
void registra_subrete() {
    tsubrete nuova{};
    nuova.num_maglie_subrete = static_cast<std::uint16_t>(conta_lista(maglie_subrete_corrente));
    nuova.num_nodi_subrete = static_cast<std::uint16_t>(conta_lista(nodi_subrete_corrente));
    for (int k = 1; k <= nuova.num_maglie_subrete; ++k) nuova.maglie_subrete[k] = maglie_subrete_corrente[k];
    for (int k = 1; k <= nuova.num_nodi_subrete; ++k) nuova.nodi_subrete[k] = nodi_subrete_corrente[k];
    svuota_liste_correnti();
    if (const int i = subrete_ripetuta(nuova); i > 0) {
        if (i > gia_registrate || std::ranges::find(rinnovate, i) != rinnovate.end()) return;
        rinnovate.push_back(i);
        tsubrete& s = subreti[i];
        s.nodi_subrete = nuova.nodi_subrete;
        s.num_nodi_subrete = nuova.num_nodi_subrete;
        return;
    }
    if (num_subreti >= max_subreti) {
        limite_raggiunto("tabella sottoreti piena: oltre " + std::to_string(max_subreti) + " sottoreti");
        return;
    }
    subreti[++num_subreti] = nuova;
}

// Collects the group of touching loops around the node; the loops collected.
int raccogli_subrete(std::uint16_t nodo) {
    nodo_aggiunto = false;
    aggiungi_nodo_subrete(nodo);
    aggiungi_maglie_nodo(nodo);
    for (int ciclo = 1; ciclo <= max_cicli_raccolta && !interrotto; ++ciclo) {
        nodo_aggiunto = false;
        const int n = conta_lista(nodi_subrete_corrente);
        for (int j = 1; j <= n && !interrotto; ++j) aggiungi_maglie_nodo(nodi_subrete_corrente[j]);
        if (!nodo_aggiunto) break;
    }
    if (interrotto) {
        svuota_liste_correnti();
        return 0;
    }
    const int raccolte = conta_lista(maglie_subrete_corrente);
    registra_subrete();
    return raccolte;
}

void classifica_nodi_esterni() {
    for (int i = 1; i <= num_subreti; ++i) {
        tsubrete& s = subreti[i];
        s.num_nodi_esterni = 0;
        for (int p = 1; p <= s.num_nodi_subrete; ++p) {
            const std::uint16_t nodo = s.nodi_subrete[p];
            const std::uint16_t d = num_maglie_nodo(nodo);
            std::uint16_t c = 0;
            rami_al_nodo_filtrati(nodo, 0, c, 1, 0, 1, 1, 0);
            if (c != d + 2) continue;
            if (s.num_nodi_esterni >= posti_subrete) {
                sottorete_troppo_grande("nodi esterni");
                return;
            }
            ++s.num_nodi_esterni;
            s.nodi_esterni[s.num_nodi_esterni] = nodo;
            s.tipi_esterni[s.num_nodi_esterni] = esterno_da_classificare;
        }
        s.tipi_esterni.riempi(esterno_da_classificare);
    }
}

int esterni_non_ingresso(const tsubrete& s) {
    int n = 0;
    for (int k = 1; k <= s.num_nodi_esterni; ++k)
        if (s.tipi_esterni[k] != esterno_ingresso) ++n;
    return n;
}

bool nodo_alimentazione(std::int32_t nodo) { return nodo != 0 && nodo_finale_ingresso(nodo) == nodo; }

bool catena_altro_ingresso(std::int32_t ramo, const trete& catena) {
    return rami[ramo].in_ingresso == 1 && !catena.appartieneramo(ramo);
}

// True when the branch leads from the node into a tree that holds no loop and no inlet and
// does not reach the current inlet's feed node: only pipes to users, tanks and free ends go
// on from it, as from a derivation. A node whose branches may not all be tabled is not taken
// as such.
bool verso_albero_di_utenze(std::int32_t nodo, std::int32_t ramo) {
    if (nodo < 1 || nodo > max_nodi) return false;
    std::vector<bool> visto(static_cast<std::size_t>(max_nodi) + 1, false);
    visto[static_cast<std::size_t>(nodo)] = true;
    std::vector<std::pair<std::int32_t, std::int32_t>> da_visitare{{nodo, ramo}};
    while (!da_visitare.empty()) {
        const auto [da, r] = da_visitare.back();
        da_visitare.pop_back();
        if (r < 1 || r > max_rami || rami[r].in_ingresso == 1 || maglie_con_ramo(r)) return false;
        const std::int32_t a = altro_nodo_ramo(r, da);
        if (a < 1 || a > max_nodi || visto[static_cast<std::size_t>(a)] || nodo_alimentazione(a))
            return false;
        visto[static_cast<std::size_t>(a)] = true;
        const trami_nodo& t = tabella_rami_nodo[a];
        if (t.num >= max_rami_per_nodo) return false;
        for (int k = 1; k <= t.num; ++k)
            if (t.rami[k] != r) da_visitare.emplace_back(a, t.rami[k]);
    }
    return true;
}

// True when the branch leaves the node only towards other inlets: it is one of their chains,
// or a pipe outside the loops that runs, through nodes where it alone goes on (derivations
// and trees of users aside), to a node that is not the current inlet's feed node and where
// nothing but other inlets' chains goes on. Such a pipe ends at their fixed heads, never at
// the current inlet.
bool verso_altri_ingressi(std::int32_t nodo, std::int32_t ramo) {
    if (ingresso_corrente < 1 || ingresso_corrente > max_ingressi || ramo < 1 || ramo > max_rami)
        return false;
    const trete& catena = reti_ingresso[ingresso_corrente];
    if (catena_altro_ingresso(ramo, catena)) return true;
    if (rami[ramo].in_ingresso == 1 || maglie_con_ramo(ramo)) return false;
    for (int passo = 1; passo <= max_passi_montante2; ++passo) {
        nodo = altro_nodo_ramo(ramo, nodo);
        if (nodo == 0 || nodo_alimentazione(nodo)) return false;
        std::uint16_t n = 0;
        rami_al_nodo_filtrati(nodo, ramo, n, 1, 0, 1, 0, 0);
        int altri = 0, oltre = 0;
        std::array<std::int32_t, max_rami_per_nodo> avanti{};
        for (int k = 1; k <= n && k <= max_rami_per_nodo; ++k) {
            if (catena_altro_ingresso(rami_nodo[k], catena))
                ++altri;
            else
                avanti[static_cast<std::size_t>(oltre++)] = rami_nodo[k];
        }
        // where the pipe would not go on alone, a tree of users is set aside like a derivation
        if (oltre > 1 || (altri > 0 && oltre > 0)) {
            const auto fine = std::remove_if(avanti.begin(), avanti.begin() + oltre, [nodo](std::int32_t r) {
                return verso_albero_di_utenze(nodo, r);
            });
            oltre = static_cast<int>(fine - avanti.begin());
        }
        if (oltre == 0) return altri > 0;
        if (altri > 0 || oltre > 1) return false;
        ramo = avanti[0];
    }
    return false;
}

// The first branch at the node, not a derivation nor an inlet, that no loop holds; with
// salta_altri_ingressi, not one that leads only to other inlets either.
std::int32_t ramo_fuori_maglie(std::int32_t nodo, bool salta_altri_ingressi = false) {
    std::uint16_t n = 0;
    rami_al_nodo_filtrati(nodo, 0, n, 1, 1, 1, 0, 0);
    vettore<std::uint16_t, max_rami_per_nodo> candidati{};
    for (int j = 1; j <= n; ++j) candidati[j] = rami_nodo[j];
    for (int j = 1; j <= n; ++j)
        if (!maglie_con_ramo(candidati[j]) &&
            !(salta_altri_ingressi && verso_altri_ingressi(nodo, candidati[j])))
            return candidati[j];
    return 0;
}

// The group's one node where a single branch leaves its loops besides the branches that lead
// only to other inlets (derivations and the current inlet's risers aside), added to its
// external nodes; 0 when there is none or more than one. Other inlets end at fixed heads, so
// the current inlet's water comes in by the other branch.
int uscita_dietro_altri_ingressi(tsubrete& s) {
    if (ingresso_corrente < 1 || ingresso_corrente > max_ingressi) return 0;
    std::uint16_t trovato = 0;
    for (int p = 1; p <= s.num_nodi_subrete; ++p) {
        const std::uint16_t nodo = s.nodi_subrete[p];
        const int d = num_maglie_nodo(nodo);
        std::uint16_t c = 0;
        rami_al_nodo_filtrati(nodo, 0, c, 1, 0, 1, 1, 0);
        const auto al_nodo = rami_nodo;  // the walks below reuse rami_nodo
        int altri = 0;
        for (int k = 1; k <= c; ++k)
            if (verso_altri_ingressi(nodo, al_nodo[k])) ++altri;
        if (altri == 0 || c == d + 2 || c - altri != d + 2) continue;
        if (trovato != 0) return 0;
        trovato = nodo;
    }
    if (trovato == 0) return 0;
    if (s.num_nodi_esterni >= posti_subrete) {
        sottorete_troppo_grande("nodi esterni");
        return 0;
    }
    ++s.num_nodi_esterni;
    s.nodi_esterni[s.num_nodi_esterni] = trovato;
    s.tipi_esterni[s.num_nodi_esterni] = esterno_da_classificare;
    return s.num_nodi_esterni;
}

void marca_montante2(std::int32_t ramo) {
    if (ramo >= 1 && ramo <= max_rami) rami[ramo].in_montante2 = 1;
}

// Follows the riser from F through the nodes where a single branch goes on.
void prosegui_montante2(int subrete, trete& m, std::int32_t nodo, std::int32_t ramo) {
    for (int passo = 1; passo <= max_passi_montante2; ++passo) {
        if (nodo_alimentazione(nodo)) return;
        std::uint16_t n = 0;
        rami_al_nodo_filtrati(nodo, ramo, n, 1, 1, 1, 1, 1);
        if (n != 1) break;
        ramo = rami_nodo[1];
        m.addramo(ramo);
        nodo = altro_nodo_ramo(ramo, nodo);
        m.nodofinale = static_cast<std::uint16_t>(nodo);
        m.addnodo(nodo);
        marca_montante2(ramo);
    }
    std::uint16_t s = 0, posizione = 0;
    cerca_nodo_esterno(nodo, s, posizione, 0);
    if (s > 0 && s != subrete) subreti[s].tipi_esterni[posizione] = esterno_ingresso;
}

void costruisci_montanti2(std::uint8_t /*traccia*/) {
    marca_montanti = 0;
    marca_maglie = 0;
    for (int i = 1; i <= num_subreti; ++i) {
        for (int j = 1; j <= subreti[i].num_nodi_esterni; ++j) {
            tsubrete& s = subreti[i];
            if (s.tipi_esterni[j] != esterno_da_classificare || esterni_non_ingresso(s) != 1) continue;
            int e = j;
            std::int32_t ramo = ramo_fuori_maglie(s.nodi_esterni[e]);
            // Only ways to other inlets leave the node: the way out is elsewhere, or the
            // feed node itself where other inlets' chains end beside the current one.
            if (ramo == 0 || verso_altri_ingressi(s.nodi_esterni[e], ramo)) {
                const int k = uscita_dietro_altri_ingressi(s);
                if (interrotto) return;
                if (k > 0 && nodo_alimentazione(s.nodi_esterni[k])) {
                    s.tipi_esterni[k] = esterno_alimentazione;
                    continue;
                }
                if (k > 0) {
                    e = k;
                    ramo = ramo_fuori_maglie(s.nodi_esterni[e], true);
                }
            }
            s.tipi_esterni[e] = esterno_uscita;
            const std::uint16_t nodo = s.nodi_esterni[e];
            if (num_montanti2 >= max_sottoreti) {
                limite_raggiunto("tabella montanti 2 piena: oltre " + std::to_string(max_sottoreti) +
                                 " montanti");
                return;
            }
            trete& m = montanti2[++num_montanti2];
            m.addramonodo(ramo, nodo);
            m.nodoiniz = nodo;
            m.nodofinale = nodo;
            marca_montante2(ramo);
            const std::int32_t fine = altro_nodo_ramo(ramo, nodo);
            m.addnodo(fine);
            m.nodofinale = static_cast<std::uint16_t>(fine);
            if (nodo_alimentazione(fine)) {
                scrivi_riga_tabulato("nodo=" + str_intero(fine, 3) + " ingresso");
                continue;
            }
            std::uint16_t altra = 0, posizione = 0;
            cerca_nodo_esterno(fine, altra, posizione, 0);
            if (altra > 0)
                subreti[altra].tipi_esterni[posizione] = esterno_ingresso;
            else
                prosegui_montante2(i, m, fine, ramo);
        }
    }
}

int esterni_da_classificare() {
    int n = 0;
    for (int i = 1; i <= num_subreti; ++i)
        for (int k = 1; k <= subreti[i].num_nodi_esterni; ++k)
            if (subreti[i].tipi_esterni[k] == esterno_da_classificare) ++n;
    return n;
}

std::string colonna(const std::string& voce) { return utf8_riempi_destra(voce, 4); }

std::string nome_tipo_esterno(std::uint16_t tipo) {
    switch (tipo) {
        case esterno_uscita:
            return "OUT";
        case esterno_ingresso:
            return "IN ";
        case esterno_alimentazione:
            return "AL ";
        default:
            return "   ";
    }
}

void stampa_classificazione() {
    scrivi_riga_tabulato("%riassunto  montanti2");
    for (int k = 1; k <= num_montanti2; ++k) montanti2[k].vedo();
    scrivi_riga_tabulato("---> classificazioni nodi subreti");
    for (int i = 1; i <= num_subreti; ++i) {
        const tsubrete& s = subreti[i];
        scrivi_riga_tabulato("%subrete=" + str_intero(i, 3) +
                             " nodi totali=" + str_intero(s.num_nodi_subrete, 3) +
                             " esterni=" + str_intero(s.num_nodi_esterni, 3) +
                             " maglie=" + str_intero(s.num_maglie_subrete, 3));
        scrivi_riga_tabulato("nodi esterni e tipo");
        std::string nodi, tipi, elenco_maglie;
        for (int k = 1; k <= s.num_nodi_esterni; ++k) {
            nodi += colonna(str_intero(s.nodi_esterni[k]));
            tipi += colonna(nome_tipo_esterno(s.tipi_esterni[k]));
        }
        for (int k = 1; k <= s.num_maglie_subrete; ++k)
            elenco_maglie += colonna(str_intero(s.maglie_subrete[k]));
        scrivi_riga_tabulato(nodi);
        scrivi_riga_tabulato(tipi);
        scrivi_riga_tabulato("maglie");
        scrivi_riga_tabulato(elenco_maglie);
    }
}

}  // namespace

void azzera_maglie_subreti() {
    for (int i = 1; i <= max_subreti; ++i) subreti[i] = tsubrete{};
    num_subreti = 0;
    svuota_liste_correnti();
    num_maglie = 0;
    num_montanti2 = 0;
    nodo_aggiunto = false;
    interrotto = false;
    gia_registrate = 0;
    rinnovate.clear();
}

void cerca_sottoreti_ingresso(std::uint8_t traccia) {
    interrotto = false;
    svuota_liste_correnti();
    gia_registrate = num_subreti;
    rinnovate.clear();
    const int n_maglie = std::min<int>(num_maglie, max_sottoreti);
    for (int k = 1; k <= n_maglie; ++k) maglie[k].numingr = 0;
    num_montanti2 = 0;
    if (traccia == 1) scrivi_riga_tabulato("%Ricerca sottoreti e rami ingresso rete");
    if (num_punti_tripli == 0) return;

    int raccolte = 0;
    const int tripli = std::min<int>(num_punti_tripli, max_punti_tripli);
    for (int i = 1; i <= tripli; ++i) {
        const std::uint16_t nodo = punti_tripli[i].nodo;
        const std::uint16_t k = rami_liberi_punto_triplo(i);
        if (k <= 2) continue;
        const std::uint16_t d = num_maglie_nodo(nodo);
        if (d >= 1 && k > d + 1) raccolte += raccogli_subrete(nodo);
        if (interrotto) return;
    }
    if (raccolte < num_maglie) {
        scrivi_riga_tabulato("attenzione errore nella ricerca nodi ingresso delle maglie");
        scrivi_riga_tabulato("le maglie trovate=" + str_intero(raccolte, 3) +
                             " minori del numero di maglie=" + str_intero(num_maglie, 3));
        stop_calcolo = 1;
    }
}

void cerca_subreti_montanti(std::uint8_t traccia) {
    interrotto = false;
    const std::int32_t n_rami = std::min<std::int32_t>(num_rami, max_rami);
    for (std::int32_t r = 1; r <= n_rami; ++r) rami[r].in_montante2 = 0;
    for (int i = 1; i <= montanti2.toccati(); ++i) montanti2[i].azzera();  // the rest are empty
    azzera_marche_visita();
    num_montanti2 = 0;

    classifica_nodi_esterni();
    if (interrotto) return;
    if (ingresso_corrente >= 1 && ingresso_corrente <= max_ingressi) {
        const std::uint16_t alimentazione = reti_ingresso[ingresso_corrente].nodofinale;
        for (int i = 1; i <= num_subreti; ++i)
            for (int k = 1; k <= subreti[i].num_nodi_esterni; ++k)
                if (alimentazione != 0 && subreti[i].nodi_esterni[k] == alimentazione)
                    subreti[i].tipi_esterni[k] = esterno_alimentazione;
    }
    for (int ciclo = 1; ciclo <= max_cicli_montanti2; ++ciclo) {
        costruisci_montanti2(traccia);
        if (interrotto || esterni_da_classificare() == 0) break;
    }
    if (traccia == 1) stampa_classificazione();
}

void nodo_uscita_maglia(std::uint16_t maglia, std::uint16_t& subrete, std::uint16_t& uscita) {
    subrete = 0;
    uscita = 0;
    const int n = std::min<int>(num_subreti, max_subreti);
    for (int s = 1; s <= n; ++s) {
        const tsubrete& sr = subreti[s];
        const int nm = std::min<int>(sr.num_maglie_subrete, posti_subrete);
        bool trovata = false;
        for (int k = 1; k <= nm && !trovata; ++k) trovata = sr.maglie_subrete[k] == maglia;
        if (!trovata) continue;
        subrete = static_cast<std::uint16_t>(s);
        const int ne = std::min<int>(sr.num_nodi_esterni, posti_subrete);
        for (int k = 1; k <= ne; ++k)
            if (sr.tipi_esterni[k] == esterno_uscita || sr.tipi_esterni[k] == esterno_alimentazione) {
                uscita = sr.nodi_esterni[k];
                break;
            }
        return;
    }
}

void cerca_nodo_esterno(std::int32_t nodo, std::uint16_t& subrete, std::uint16_t& posizione,
                        std::uint8_t /*traccia*/) {
    subrete = 0;
    posizione = 0;
    if (nodo == 0) return;
    for (int i = 1; i <= num_subreti; ++i)
        for (int k = 1; k <= subreti[i].num_nodi_esterni; ++k)
            if (subreti[i].nodi_esterni[k] == nodo) {
                subrete = static_cast<std::uint16_t>(i);
                posizione = static_cast<std::uint16_t>(k);
                return;
            }
}

std::uint16_t num_maglie_nodo(std::int32_t nodo) {
    if (nodo == 0) return 0;
    std::uint16_t n = 0;
    scorri_maglie_nodo(nodo, [&n](int) {
        ++n;
        return false;
    });
    return n;
}

std::uint16_t rami_liberi_punto_triplo(std::int32_t i) {
    if (i < 1 || i > std::min<int>(num_punti_tripli, max_punti_tripli)) return 0;
    const tpunto_triplo& p = punti_tripli[i];
    std::uint16_t n = 0;
    for (int j = 1; j <= std::min<int>(p.num, max_rami_per_nodo); ++j) {
        const std::uint16_t r = p.rami[j];
        if (r != 0 && rami[r].in_derivazione == 0 && rami[r].in_montante == 0) ++n;
    }
    return n;
}

}  // namespace idraven
