/*
 * Keeps the network's topology sets in six families (derivazioni, reti_ingresso, maglie, montanti,
 * montanti2, reti_riserva), each a trete holding 1-based lists of branch and node numbers, and
 * answers which set holds a given branch or node. trete's azzera, addramo and addnodo bump a
 * shared version counter through sottoreti_modificate. The look-ups for derivazioni, montanti,
 * montanti2 and maglie read an indice_insiemi table while a passata_indice_sottoreti lives. That
 * table is rebuilt whenever the version or the set count differs from the one it was built at.
 * Otherwise, and for the other two families, the look-ups scan the sets. azzera_sottoreti resets
 * only the sets written since the last reset.
 */
#include "components/insiemi_rete.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "components/dimensionamento_rami.h"
#include "components/rami_al_nodo.h"

namespace idraven {

tinsieme_reti derivazioni;
tinsieme_reti reti_ingresso;
tinsieme_reti maglie;
tinsieme_reti montanti;
tinsieme_reti montanti2;
tinsieme_reti reti_riserva;

std::uint16_t num_derivazioni = 0;
std::uint16_t num_maglie = 0;
std::uint16_t num_montanti = 0;
std::uint16_t num_montanti2 = 0;
std::uint16_t num_derivazioni_chiuse = 0;
std::uint16_t num_derivazioni_aperte = 0;
std::uint8_t marca_montanti = 0;
std::uint8_t marca_maglie = 0;

namespace {

// Accepts numbers from 1 up to the larger of max_rami and max_nodi. The same bound sizes the index
// tables below, so any number stored by addramo or addnodo fits them.
bool numero_ammesso(std::int32_t n) { return n >= 1 && n <= std::max(max_rami, max_nodi); }

// A set is full: the calculation ends with a red line (once, while it is still running).
void insieme_pieno(const char* cosa, int capacita) {
    // The caller still returns without storing, so the set keeps its earlier content. Example
    // message: "insieme topologico pieno: oltre 250 rami, calcolo interrotto".
    interrompi_calcolo("insieme topologico pieno: oltre " + std::to_string(capacita) + " " + cosa +
                       ", calcolo interrotto");
}

// " " + each number of lista[da..a].
std::string elenco_numeri(const char* titolo, const vettore<std::uint16_t, trete::posti_lista>& lista, int da,
                          int a) {
    // Positions da..a are inclusive; when a is below da, only the title is returned.
    std::string riga = titolo;
    for (int k = da; k <= a; ++k) riga += " " + testo_intero_3(static_cast<std::int16_t>(lista[k]));
    return riga;
}

}  // namespace

// The version is bumped first, so any index built over the old lists stops matching; valido goes
// back to true.
void trete::azzera() {
    sottoreti_modificate();
    nr = 0;
    nn = 0;
    nd = 0;
    nodoiniz = 0;
    nodofinale = 0;
    tipo = 0;
    piede = 0;
    numingr = 0;
    chiusa = false;
    piniziale = 0;
    piniziale_data = false;
    valido = true;
    ramo.riempi(0);
    nodo.riempi(0);
    nodoingressorete.riempi(0);
}

void trete::addramo(std::int32_t nramo) {
    // A number out of range is dropped without a message and without bumping the version; a full
    // set also leaves the version unchanged.
    if (!numero_ammesso(nramo)) return;
    if (nr >= max_rami_set) {
        insieme_pieno("rami", max_rami_set);
        return;
    }
    sottoreti_modificate();
    // Positions start at 1, so nr is also the last used position.
    ++nr;
    ramo[nr] = static_cast<std::uint16_t>(nramo);
    // The marca_* flags are globals, so every branch added is tagged until a flag is set back.
    if (marca_montanti == 1) rami[nramo].in_montante = 1;
    if (marca_maglie == 1) rami[nramo].in_maglia = 1;
}

void trete::addnodo(std::int32_t nnodo) {
    // The version is bumped before the checks, so even a refused call makes the index tables
    // stale.
    sottoreti_modificate();
    // Caps nn itself at the list size (500); beyond that, calls no longer count.
    if (nn >= posti_lista) {
        insieme_pieno("nodi", max_nodi_set);
        return;
    }
    // nn is counted before the storage check. The 250th call makes nn 250, reports a full set and
    // stores nothing, so nodi_memorizzati stays 249.
    ++nn;
    if (nn > max_nodi_set) {
        insieme_pieno("nodi", max_nodi_set);
        return;
    }
    // A number out of range is still counted in nn but not written, so nodo[nn] keeps what it held
    // (0 after azzera).
    if (numero_ammesso(nnodo)) nodo[nn] = static_cast<std::uint16_t>(nnodo);
}

void trete::addramonodo(std::int32_t nramo, std::int32_t nnodo) {
    // The node goes in before the branch. Each has its own limits, so one can be stored while the
    // other is refused.
    addnodo(nnodo);
    addramo(nramo);
}

void trete::addingresso(std::int32_t ramo_ingresso, std::int32_t nodo_ingresso) {
    // Neither number is range-checked and the version is not bumped, because the inlet lists feed
    // no index.
    if (numingr >= max_ingressi_set) {
        insieme_pieno("ingressi", max_ingressi_set);
        return;
    }
    ++numingr;
    nodoingressorete[numingr] = static_cast<std::uint16_t>(nodo_ingresso);
    ramoingressorete[numingr] = static_cast<std::uint16_t>(ramo_ingresso);
}

int trete::nodi_memorizzati() const { return std::min<int>(nn, max_nodi_set); }

// A node counts when rami_al_nodo reports more than two branches for it; nodes beyond the 249
// stored are never seen.
std::uint16_t trete::contotripli() const {
    std::uint16_t tripli = 0;
    for (int k = 1; k <= nodi_memorizzati(); ++k) {
        std::uint16_t n = 0;
        rami_al_nodo(nodo[k], 0, n, 1, 0, 0, 1);
        if (n > 2) ++tripli;
    }
    return tripli;
}

void trete::vedo() const {
    // Nothing is printed for an invalid set or when rete_idrosanitaria() holds.
    if (!valido || rete_idrosanitaria()) return;
    scrivi_riga_tabulato(" Ingresso rete: nodo iniziale=" + str_intero(nodoiniz, 3) +
                         " nodo finale=" + str_intero(nodofinale, 3));
    if (numingr > 0) {
        // The inlet lines print the global num_ingressi clamped to 0..20; numingr only decides
        // whether they appear.
        const int n = std::clamp<int>(num_ingressi, 0, max_ingressi_set);
        std::string nodi_ingresso = " nodo=";
        std::string rami_ingresso = " ramo=";
        for (int k = 1; k <= n; ++k) {
            nodi_ingresso += " " + testo_intero_3(static_cast<std::int16_t>(nodoingressorete[k]));
            rami_ingresso += " " + testo_intero_3(static_cast<std::int16_t>(ramoingressorete[k]));
        }
        scrivi_riga_tabulato(nodi_ingresso);
        scrivi_riga_tabulato(rami_ingresso);
    }
    const int nodi_set = nodi_memorizzati();
    // Above 14 branches, each list is split at its half. With nr 15 the branches print as 1..7
    // then 8..15, and the nodes split likewise at nodi_set/2.
    if (nr > 14) {
        scrivi_riga_tabulato(elenco_numeri(" rami:", ramo, 1, nr / 2));
        scrivi_riga_tabulato(elenco_numeri(" nodi:", nodo, 1, nodi_set / 2));
        scrivi_riga_tabulato(elenco_numeri(" rami:", ramo, nr / 2 + 1, nr));
        scrivi_riga_tabulato(elenco_numeri(" nodi:", nodo, nodi_set / 2 + 1, nodi_set));
    } else {
        scrivi_riga_tabulato(elenco_numeri(" rami:", ramo, 1, nr));
        scrivi_riga_tabulato(elenco_numeri(" nodi:", nodo, 1, nodi_set));
    }
}

void trete::vedorami(std::uint16_t numero) const {
    scrivi_riga_tabulato(" rete=" + str_intero(numero, 3));
    // A non-empty set that starts and ends on one node is "maglia" with more than one triple node,
    // else "anello"; an empty or open set is "montante".
    const bool chiude = nr > 0 && nodoiniz == nodofinale;
    std::string riga = !chiude ? "montante" : contotripli() > 1 ? "maglia" : "anello";
    riga += " R=" + str_intero(nr) + " N=" + str_intero(nn) + " I=" + str_intero(nodoiniz) +
            " F=" + str_intero(nodofinale) + (chiusa ? " chiusa" : " aperta") +
            " NIR=" + str_intero(nodoingressorete[1]);
    scrivi_riga_tabulato(riga);
    // Above 24 branches only the first line carries this heading: nr 25 prints 1..12, then 13..25.
    const std::string testa = "m=" + str_intero(numero, 2) + " R=" + str_intero(nr, 3) + "-";
    if (nr > 24) {
        scrivi_riga_tabulato(elenco_numeri(testa.c_str(), ramo, 1, nr / 2));
        scrivi_riga_tabulato(elenco_numeri("", ramo, nr / 2 + 1, nr));
    } else {
        scrivi_riga_tabulato(elenco_numeri(testa.c_str(), ramo, 1, nr));
    }
}

// Writes 1 into rami_visitati for each admitted branch of the set; a global changes though the
// method is const.
void trete::azzera_flag_rami() const {
    for (int k = 1; k <= nr; ++k)
        if (numero_ammesso(ramo[k])) rami_visitati[ramo[k]] = 1;
}

// Returns the 1-based position of the first matching stored node, or 0 when absent; a duplicate is
// found at its first place.
std::uint16_t trete::cercapsznodo(std::int32_t n) const {
    for (int k = 1; k <= nodi_memorizzati(); ++k)
        if (nodo[k] == n) return static_cast<std::uint16_t>(k);
    return 0;
}

// The same rule over ramo[1..nr].
std::uint16_t trete::cercapszramo(std::int32_t r) const {
    for (int k = 1; k <= nr; ++k)
        if (ramo[k] == r) return static_cast<std::uint16_t>(k);
    return 0;
}

// Takes absolute values, so reversed flows count by size; an empty set gives 0.
double trete::max_portata() const {
    double massima = 0;
    for (int k = 1; k <= nr; ++k) massima = std::max(massima, std::fabs(rami[ramo[k]].portata));
    return massima;
}

// Only branches whose tubazione is 0 get the code, so branches that already have a pipe keep it.
void trete::assegna_diametro(std::int32_t codice) const {
    for (int k = 1; k <= nr; ++k)
        if (rami[ramo[k]].tubazione == 0) rami[ramo[k]].tubazione = codice;
}

bool trete::appartieneramo(std::int32_t r) const { return cercapszramo(r) > 0; }

// Compares every pair, quadratic in nr, and returns true at the first repeat.
bool trete::esistegiaramo() const {
    for (int i = 1; i <= nr; ++i)
        for (int j = i + 1; j <= nr; ++j)
            if (ramo[i] == ramo[j]) return true;
    return false;
}

bool trete::esistegianodo() const {
    const int n = nodi_memorizzati();
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (nodo[i] == nodo[j]) return true;
    return false;
}

// There is no early exit, so nodox ends as the last stored node rather than the matching one; it
// is unchanged when no node is stored.
bool trete::appartienenodo(std::int32_t n) {
    bool trovato = false;
    for (int k = 1; k <= nodi_memorizzati(); ++k) {
        nodox = nodo[k];
        if (nodo[k] == n) trovato = true;
    }
    return trovato;
}

// Unlike assegna_diametro, every branch goes to assegna_tubazione_ramo, whatever pipe it already
// has.
void trete::assegna_codici(double codice) const {
    for (int k = 1; k <= nr; ++k) assegna_tubazione_ramo(ramo[k], codice);
}

void crea_sottoreti() {
    // allocated when the analysis first fills them: until then they are empty
    derivazioni.alloca_al_primo_uso();
    reti_ingresso.alloca_al_primo_uso();
    maglie.alloca_al_primo_uso();
    montanti.alloca_al_primo_uso();
    montanti2.alloca_al_primo_uso();
    reti_riserva.alloca_al_primo_uso();
}

void azzera_sottoreti() {
    // a set never allocated is empty already
    // a set never reached for writing since the last reset holds its reset state already
    for (tinsieme_reti* insiemi : {&derivazioni, &reti_ingresso, &maglie, &montanti, &montanti2}) {
        for (int i = 1; i <= insiemi->toccati(); ++i) (*insiemi)[i].azzera();
        insiemi->dimentica_toccati();
    }
    // The counts are zeroed without sottoreti_modificate; the indexes also compare the count, so
    // they are rebuilt anyway.
    num_maglie = 0;
    num_montanti2 = 0;
    num_montanti = 0;
    num_derivazioni = 0;
    num_derivazioni_chiuse = 0;
    num_derivazioni_aperte = 0;
}

namespace {

// The last set of insiemi[1..n] whose branches hold the branch.
void ultimo_con_ramo_scansione(const tinsieme_reti& insiemi, int n, std::int32_t ramo,
                               std::uint16_t& posizione, std::uint16_t& indice) {
    // Both outputs start at 0, so a miss, or an n of 0 or less, reports none.
    posizione = 0;
    indice = 0;
    n = std::min(n, max_sottoreti);
    // There is no early exit, so the last holder wins, with the branch's first position inside it.
    // Example: branch 40 at position 3 of set 2 and position 1 of set 5 gives posizione 1 and
    // indice 5.
    for (int i = 1; i <= n; ++i) {
        const std::uint16_t k = insiemi[i].cercapszramo(ramo);
        if (k > 0) {
            posizione = k;
            indice = static_cast<std::uint16_t>(i);
        }
    }
}

// The first set of insiemi[1..n] whose nodes hold the node.
void primo_con_nodo_scansione(const tinsieme_reti& insiemi, int n, std::int32_t nodo,
                              std::uint16_t& posizione, std::uint16_t& indice) {
    posizione = 0;
    indice = 0;
    n = std::min(n, max_sottoreti);
    // Returns at the first hit, so the lowest-numbered set holding the node wins.
    for (int i = 1; i <= n; ++i) {
        const std::uint16_t k = insiemi[i].cercapsznodo(nodo);
        if (k > 0) {
            posizione = k;
            indice = static_cast<std::uint16_t>(i);
            return;
        }
    }
}

// Every change of a set's lists or counts through its members.
std::uint64_t versione_sottoreti = 1;
// Counts the live passata_indice_sottoreti objects; at 0, every index refuses and the look-ups
// scan.
int passate_indice_sottoreti = 0;

// The answers of the two scans above for every branch and node number at once, for one family
// of sets (derivations, risers or loops) as it stood at one version and count.
struct indice_insiemi {
    // Holds one answer per number. The turno stamp lets a rebuild skip clearing the tables,
    // because entries from an older build read as not found.
    struct voce {
        std::uint32_t turno = 0;  // the build that wrote it; older ones mean none
        std::uint16_t indice = 0;
        std::uint16_t posizione = 0;
    };
    // Starts at 0 while versione_sottoreti starts at 1, so the first pronto always builds.
    std::uint64_t versione = 0;
    int n = -1;
    // False when a stored number did not fit the tables. pronto then returns false and callers
    // scan until the version or count changes.
    bool valido = false;
    std::uint32_t turno = 0;
    std::vector<voce> per_ramo;
    std::vector<voce> per_nodo;
    // every set holding each node, in order, with the node's first position in it: the sets
    // of node v are tutti[inizio[v] .. inizio[v + 1]); laid out at their first reading, as
    // they cost the whole node range
    bool con_elenchi = false;
    std::vector<std::uint32_t> inizio;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> tutti;

    // The node lists are dropped here and rebuilt only when scorri_insiemi_con_nodo asks for them.
    void costruisci(const tinsieme_reti& insiemi, int quanti) {
        versione = versione_sottoreti;
        n = quanti;
        valido = true;
        // The tables are sized once: one slot per admissible number, plus slot 0.
        if (per_ramo.empty()) {
            per_ramo.resize(static_cast<std::size_t>(std::max(max_rami, max_nodi)) + 1);
            per_nodo.resize(per_ramo.size());
        }
        // A new stamp retires every old entry at once. Only when the 32-bit counter wraps to 0 are
        // the tables really cleared and the stamp restarted at 1.
        if (++turno == 0) {
            std::fill(per_ramo.begin(), per_ramo.end(), voce{});
            std::fill(per_nodo.begin(), per_nodo.end(), voce{});
            turno = 1;
        }
        const int m = std::min(quanti, max_sottoreti);
        // branches: the later set wins, within a set the first position
        for (int i = 1; i <= m && valido; ++i) {
            const trete& t = insiemi[i];
            // Walking positions downward writes the first position last, so it stays. Walking sets
            // upward lets a later set overwrite, so a branch in sets 2 and 5 ends as set 5.
            for (int k = t.nr; k >= 1; --k) {
                const std::uint16_t r = t.ramo[k];
                // One number past the table disables the whole index; the node pass is skipped
                // too, since its loop tests valido.
                if (r >= per_ramo.size()) {
                    valido = false;
                    break;
                }
                per_ramo[r] = {turno, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(k)};
            }
        }
        // nodes: the earlier set wins, within a set the first position
        for (int i = m; i >= 1 && valido; --i) {
            const trete& t = insiemi[i];
            for (int k = t.nodi_memorizzati(); k >= 1; --k) {
                const std::uint16_t v = t.nodo[k];
                if (v >= per_nodo.size()) {
                    valido = false;
                    break;
                }
                per_nodo[v] = {turno, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(k)};
            }
        }
        con_elenchi = false;
    }

    // Every set of each node: counted, then laid out in set order (a set once a node).
    void costruisci_elenchi(const tinsieme_reti& insiemi) {
        // Node numbers need no check here, because this runs only after costruisci found them all
        // in range. Example: node 3 only in set 2 and node 7 in sets 2 and 5 give inizio[4] = 1
        // and inizio[8] = 3 after the running sums, so node 7's sets are tutti[1..3).
        con_elenchi = true;
        const int m = std::min(n, max_sottoreti);
        inizio.assign(per_nodo.size() + 1, 0);
        std::vector<std::uint16_t> ultimo(per_nodo.size(), 0);
        for (int i = 1; i <= m; ++i) {
            const trete& t = insiemi[i];
            for (int k = 1; k <= t.nodi_memorizzati(); ++k) {
                const std::uint16_t v = t.nodo[k];
                // ultimo holds the last set that counted the node, so a node repeated in one set
                // counts once and keeps its first position; 0 means none, since sets start at 1.
                if (ultimo[v] == i) continue;
                ultimo[v] = static_cast<std::uint16_t>(i);
                ++inizio[v + 1];
            }
        }
        for (std::size_t v = 1; v < inizio.size(); ++v) inizio[v] += inizio[v - 1];
        tutti.assign(inizio.back(), {});
        // posto is each node's next free slot, copied so that inizio keeps the starts.
        std::vector<std::uint32_t> posto(inizio.begin(), inizio.end() - 1);
        std::fill(ultimo.begin(), ultimo.end(), 0);
        for (int i = 1; i <= m; ++i) {
            const trete& t = insiemi[i];
            for (int k = 1; k <= t.nodi_memorizzati(); ++k) {
                const std::uint16_t v = t.nodo[k];
                if (ultimo[v] == i) continue;
                ultimo[v] = static_cast<std::uint16_t>(i);
                tutti[posto[v]++] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(k)};
            }
        }
    }

    // Whether the index answers for the sets as they are now (built again when they changed).
    bool pronto(const tinsieme_reti& insiemi, int quanti) {
        // With no live pass, the caller falls back to scanning.
        if (passate_indice_sottoreti == 0) return false;
        quanti = std::clamp(quanti, 0, max_sottoreti);
        // A change made through the trete members or sottoreti_modificate, or a different set
        // count, forces a full rebuild here.
        if (versione != versione_sottoreti || n != quanti) costruisci(insiemi, quanti);
        return valido;
    }

    static void leggi(const std::vector<voce>& tabella, std::uint32_t turno, std::int32_t numero,
                      std::uint16_t& posizione, std::uint16_t& indice) {
        posizione = 0;
        indice = 0;
        // Negative or too-large numbers read as not found.
        if (numero < 0 || static_cast<std::size_t>(numero) >= tabella.size()) return;
        const voce& v = tabella[static_cast<std::size_t>(numero)];
        if (v.turno != turno) return;
        posizione = v.posizione;
        indice = v.indice;
    }
};

indice_insiemi indice_derivazioni;
indice_insiemi indice_montanti;
indice_insiemi indice_montanti2;
indice_insiemi indice_maglie;

// Only these four families have an index; reti_ingresso and reti_riserva get nullptr and are
// always scanned.
indice_insiemi* indice_di(const tinsieme_reti& insiemi) {
    if (&insiemi == &derivazioni) return &indice_derivazioni;
    if (&insiemi == &montanti) return &indice_montanti;
    if (&insiemi == &montanti2) return &indice_montanti2;
    if (&insiemi == &maglie) return &indice_maglie;
    return nullptr;
}

void ultimo_con_ramo(const tinsieme_reti& insiemi, int n, std::int32_t ramo, std::uint16_t& posizione,
                     std::uint16_t& indice) {
    indice_insiemi* x = indice_di(insiemi);
    // Falls back to the scan, which gives the same answer, when no index applies or the index is
    // unusable.
    if (x == nullptr || !x->pronto(insiemi, n))
        return ultimo_con_ramo_scansione(insiemi, n, ramo, posizione, indice);
    indice_insiemi::leggi(x->per_ramo, x->turno, ramo, posizione, indice);
}

void primo_con_nodo(const tinsieme_reti& insiemi, int n, std::int32_t nodo, std::uint16_t& posizione,
                    std::uint16_t& indice) {
    indice_insiemi* x = indice_di(insiemi);
    if (x == nullptr || !x->pronto(insiemi, n))
        return primo_con_nodo_scansione(insiemi, n, nodo, posizione, indice);
    indice_insiemi::leggi(x->per_nodo, x->turno, nodo, posizione, indice);
}

}  // namespace

bool scorri_insiemi_con_nodo(const tinsieme_reti& insiemi, int n, std::int32_t nodo,
                             const std::function<bool(int, std::uint16_t)>& trovato) {
    indice_insiemi* x = indice_di(insiemi);
    // false tells the caller to scan by itself; trovato is not called.
    if (x == nullptr || !x->pronto(insiemi, n)) return false;
    // The node lists are built at most once per costruisci.
    if (!x->con_elenchi) x->costruisci_elenchi(insiemi);
    // A node outside the table is held by no set, so nothing is called and the answer is true.
    if (nodo < 0 || static_cast<std::size_t>(nodo) + 1 >= x->inizio.size()) return true;
    const std::size_t v = static_cast<std::size_t>(nodo);
    for (std::uint32_t j = x->inizio[v]; j < x->inizio[v + 1]; ++j)
        if (trovato(x->tutti[j].first, x->tutti[j].second)) break;
    return true;
}

// Any new version makes every index stale at its next pronto.
void sottoreti_modificate() { ++versione_sottoreti; }

passata_indice_sottoreti::passata_indice_sottoreti() {
    // Bumping on entry forces a fresh build at the pass's first look-up, so lists written directly
    // before the pass are seen.
    ++passate_indice_sottoreti;
    sottoreti_modificate();
}

passata_indice_sottoreti::~passata_indice_sottoreti() {
    // Only the end of the outermost pass bumps the version, so no table built during the pass
    // matches afterwards.
    if (--passate_indice_sottoreti == 0) sottoreti_modificate();
}

void cerca_derivazione_ramo_scansione(std::int32_t ramo, std::uint16_t& posizione,
                                      std::uint16_t& derivazione) {
    // The scan variants bypass every index, even during a pass.
    ultimo_con_ramo_scansione(derivazioni, num_derivazioni, ramo, posizione, derivazione);
}

void cerca_montante_ramo_scansione(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& montante) {
    ultimo_con_ramo_scansione(montanti, num_montanti, ramo, posizione, montante);
}

void cerca_maglia_ramo_scansione(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& maglia) {
    ultimo_con_ramo_scansione(maglie, num_maglie, ramo, posizione, maglia);
}

void cerca_derivazione_nodo_scansione(std::int32_t nodo, std::uint16_t& posizione,
                                      std::uint16_t& derivazione) {
    primo_con_nodo_scansione(derivazioni, num_derivazioni, nodo, posizione, derivazione);
}

void cerca_maglia_nodo_scansione(std::int32_t nodo, std::uint16_t& posizione, std::uint16_t& maglia) {
    primo_con_nodo_scansione(maglie, num_maglie, nodo, posizione, maglia);
}

void cerca_derivazione_ramo(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& derivazione) {
    ultimo_con_ramo(derivazioni, num_derivazioni, ramo, posizione, derivazione);
}

void cerca_montante_ramo(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& montante) {
    ultimo_con_ramo(montanti, num_montanti, ramo, posizione, montante);
}

void cerca_maglia_ramo(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& maglia) {
    ultimo_con_ramo(maglie, num_maglie, ramo, posizione, maglia);
}

void cerca_derivazione_nodo(std::int32_t nodo, std::uint16_t& posizione, std::uint16_t& derivazione) {
    primo_con_nodo(derivazioni, num_derivazioni, nodo, posizione, derivazione);
}

void cerca_maglia_nodo(std::int32_t nodo, std::uint16_t& posizione, std::uint16_t& maglia) {
    primo_con_nodo(maglie, num_maglie, nodo, posizione, maglia);
}

// True when any of the first num_derivazioni derivations stores the node.
bool derivazione_con_nodo(std::int32_t nodo) {
    std::uint16_t posizione = 0;
    std::uint16_t derivazione = 0;
    cerca_derivazione_nodo(nodo, posizione, derivazione);
    return derivazione > 0;
}

bool maglie_con_ramo(std::int32_t ramo) {
    std::uint16_t posizione = 0;
    std::uint16_t maglia = 0;
    cerca_maglia_ramo(ramo, posizione, maglia);
    return maglia > 0;
}

}  // namespace idraven
