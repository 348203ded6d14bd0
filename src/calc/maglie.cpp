/*
 * Finds the network's loops by walking round faces of the drawing. calcola_angoli_rami first gives
 * each branch its direction. From each branch of each triple point, percorri_maglia then follows
 * prossimo_ramo_maglia, turning the same way each time as the accumulated turn decides, until it
 * comes back to the start node. cerca_maglie keeps a walk only when it closed and its branch set
 * differs from every loop already kept; otherwise it reuses that slot of maglie. The global
 * rami_nodo table is shared with rami_al_nodo and rewritten at every look-up.
 */
#include "calc/maglie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/rami_al_nodo.h"

namespace idraven {

namespace {

constexpr double gradi_per_radiante = 180.0 / std::numbers::pi;
constexpr std::uint8_t modo_piu_stretto = 2;

bool nodo_valido(std::int32_t n) { return n >= 1 && n <= max_nodi; }

// The walk cannot store another branch: the set's own red line stops the calculation.
bool maglia_piena(const trete& m) { return m.nn >= trete::max_nodi_set || m.nr >= trete::max_rami_set; }

// A branch with both ends in one node (a line shorter than the snap tolerance) bounds no
// face: a walk that took it would list a face a second time with it.
bool ramo_chiuso_su_nodo(std::int32_t r) { return rami[r].nodo_iniz == rami[r].nodo_fin; }

// The first node with more branches than the node table keeps (the walks would not see them
// all and could close wrong loops); 0 when none.
std::int32_t nodo_con_rami_esclusi() {
    const std::int32_t n_nodi = std::min<std::int32_t>(num_nodi, max_nodi);
    const std::int32_t n_rami = std::min<std::int32_t>(num_rami, max_rami);
    std::vector<int> conto(static_cast<std::size_t>(n_nodi) + 1, 0);
    for (std::int32_t r = 1; r <= n_rami; ++r) {
        const tramo& b = rami[r];
        if (b.nodo_iniz >= 1 && b.nodo_iniz <= n_nodi) ++conto[b.nodo_iniz];
        // A branch closed on one node counts once for that node.
        if (b.nodo_fin != b.nodo_iniz && b.nodo_fin >= 1 && b.nodo_fin <= n_nodi) ++conto[b.nodo_fin];
    }
    for (std::int32_t j = 1; j <= n_nodi; ++j)
        if (conto[j] > max_rami_per_nodo) return j;
    return 0;
}

// Whether loop m holds the branches of loop nuova (the walks store each branch once).
bool stessi_rami(const trete& m, const trete& nuova) {
    if (m.nr != nuova.nr) return false;
    int uguali = 0;
    // Because each walk stores a branch only once, equal counts that all match mean the two loops
    // have the same set of branches. Two empty loops also compare equal.
    for (int p = 1; p <= m.nr; ++p)
        for (int q = 1; q <= nuova.nr; ++q)
            if (m.ramo[p] == nuova.ramo[q]) ++uguali;
    return uguali == m.nr;
}

// The loops kept so far by the set of their branches, so that a walk is judged a repetition
// against those only that hold the same branches.
class maglie_tenute {
public:
    // True when loop k repeats a kept one; otherwise k is kept.
    bool ripetuta_o_tieni(std::int32_t k) {
        // Loops are grouped under a key computed from their branches. Only loops in the same group
        // are compared branch by branch, so two different sets with the same key are still told
        // apart.
        auto& stessi = per_rami_[chiave(maglie[k])];
        for (const std::int32_t i : stessi)
            if (stessi_rami(maglie[i], maglie[k])) return true;
        stessi.push_back(k);
        return false;
    }

private:
    static std::uint64_t chiave(const trete& m) {
        std::vector<std::uint16_t> r(static_cast<std::size_t>(m.nr));
        for (int p = 1; p <= m.nr; ++p) r[static_cast<std::size_t>(p - 1)] = m.ramo[p];
        // Sorting makes the key independent of the order in which the walk met the branches. The
        // same loop walked from another start therefore gets the same key.
        std::sort(r.begin(), r.end());
        std::uint64_t h = 1469598103934665603ull;
        for (const std::uint16_t b : r) h = (h ^ b) * 1099511628211ull;
        return h;
    }
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> per_rami_;
};

}  // namespace

double direzione(double a, double b) {
    double r = 0;
    if (b != 0) {
        // The angle is the arctangent of |a / b| moved into its quadrant. For example, a = 1 and b
        // = -1 give 45, then 180 - 45 = 135.
        r = std::fabs(std::atan(a / b)) * gradi_per_radiante;
        if (a > 0 && b < 0)
            r = 180 - r;
        else if (a < 0 && b < 0)
            r = 180 + r;
        else if (a < 0 && b > 0)
            r = 360 - r;
    } else {
        r = a > 0 ? 90 : a < 0 ? 270 : 0;
    }
    // When a is 0 this overrides the result: 180 for a negative b, 0 otherwise. So a = b = 0 gives
    // 0.
    if (a == 0) r = b < 0 ? 180 : 0;
    if (r >= 360) r -= 360;  // 360 - r of a vanishing r
    return r;
}

void calcola_angoli_rami() {
    const std::int32_t n = std::min<std::int32_t>(num_rami, max_rami);
    for (std::int32_t r = 1; r <= n; ++r) {
        tramo& b = rami[r];
        // A branch with an end outside 1..max_nodi gets angle 0 and is not read further.
        if (!nodo_valido(b.nodo_iniz) || !nodo_valido(b.nodo_fin)) {
            b.angolo = 0;
            continue;
        }
        const tnodo& na = nodi[b.nodo_iniz];
        const tnodo& nb = nodi[b.nodo_fin];
        // The first axis is x from start to end. The second is y taken start minus end, so an end
        // with smaller y gives a positive component.
        b.angolo = direzione(na.y - nb.y, nb.x - na.x);
    }
}

double direzione_uscita(std::int32_t ramo, std::int32_t nodo) {
    if (ramo <= 0 || nodo <= 0 || ramo > max_rami) return 0;
    const tramo& b = rami[ramo];
    if (nodo == b.nodo_iniz) return b.angolo;
    // From any node other than the start, the direction is reversed by 180 degrees and kept in
    // 0..360. For example, 90 becomes 270 and 270 becomes 90.
    return b.angolo <= 180 ? b.angolo + 180 : b.angolo - 180;
}

double differenza_angoli(double a, double b) {
    // The result is reduced to -180..180. For example, a = 350 and b = 10 give 10 - 350 + 360 =
    // 20, while a = 10 and b = 350 give -20.
    if (b <= 180) return a <= b + 180 ? b - a : b - a + 360;
    return a <= b - 180 ? b - a - 360 : b - a;
}

std::int32_t prossimo_ramo_maglia(std::int32_t ramo, std::int32_t nodo, std::uint8_t modo) {
    std::uint16_t n = 0;
    rami_al_nodo(nodo, ramo, n, 1, 1, 1, 1);
    std::uint16_t tenuti = 0;
    for (int j = 1; j <= n; ++j)
        if (!ramo_chiuso_su_nodo(rami_nodo[j])) rami_nodo[++tenuti] = rami_nodo[j];
    for (int j = tenuti + 1; j <= n; ++j) rami_nodo[j] = 0;
    n = tenuti;
    if (n == 0) return 0;
    // A single candidate is taken without any angle computed.
    if (n == 1) return rami_nodo[1];

    const double riferimento = direzione_uscita(ramo, nodo);
    // Best candidate of each kind; >= and <= give ties to the later one.
    std::int32_t piu_vicino = 0, orario_vicino = 0, orario_lontano = 0, anti_vicino = 0, anti_lontano = 0;
    double d_vicino = 0, d_orario_vicino = 0, d_orario_lontano = 0, d_anti_vicino = 0, d_anti_lontano = 0;
    for (int j = 1; j <= n; ++j) {
        const std::int32_t c = rami_nodo[j];
        // The difference is the reference minus the candidate's leaving direction. Positive values
        // are classed as orario, the rest, zero included, as anti.
        const double diff = differenza_angoli(direzione_uscita(c, nodo), riferimento);
        const double d = std::fabs(diff);
        if (piu_vicino == 0 || d <= d_vicino) {
            piu_vicino = c;
            d_vicino = d;
        }
        if (diff > 0) {
            if (orario_vicino == 0 || d <= d_orario_vicino) {
                orario_vicino = c;
                d_orario_vicino = d;
            }
            if (orario_lontano == 0 || d >= d_orario_lontano) {
                orario_lontano = c;
                d_orario_lontano = d;
            }
        } else {
            if (anti_vicino == 0 || d <= d_anti_vicino) {
                anti_vicino = c;
                d_anti_vicino = d;
            }
            if (anti_lontano == 0 || d >= d_anti_lontano) {
                anti_lontano = c;
                d_anti_lontano = d;
            }
        }
    }
    if (modo == modo_piu_stretto) return piu_vicino;
    // Modo 0 prefers the nearest anti candidate. Only when there is none does it take the farthest
    // orario one; modo 1 mirrors this.
    if (modo == 0) return anti_vicino != 0 ? anti_vicino : orario_lontano;
    return orario_vicino != 0 ? orario_vicino : anti_lontano;
}

void percorri_maglia(std::int32_t k, std::int32_t nodo, std::int32_t ramo, std::uint8_t /*traccia*/) {
    // Walks include closed derivations. cerca_maglie sets this back to 0 once all walks are done.
    includi_derivazioni_chiuse = 1;
    trete& m = maglie[k];
    m.azzera();
    m.addramonodo(ramo, nodo);
    m.nodoiniz = static_cast<std::uint16_t>(nodo);
    m.tipo = 3;

    const double d0 = direzione_uscita(ramo, nodo);
    const std::int32_t e = altro_nodo_ramo(ramo, nodo);
    // The first turn takes the tightest branch, with no direction chosen yet. The sign of that
    // turn then fixes the way the walk keeps turning.
    const std::int32_t f = prossimo_ramo_maglia(ramo, e, modo_piu_stretto);
    if (f == 0) {
        m.valido = false;
        return;
    }
    const double g = direzione_uscita(f, e);
    double s = differenza_angoli(g, d0);
    m.addramonodo(f, e);
    std::uint8_t senso = s > 0 ? 0 : 1;
    std::int32_t corrente = f;
    double precedente = g;
    std::int32_t qui = altro_nodo_ramo(f, e);

    for (int passo = 1;; ++passo) {
        const std::int32_t j = prossimo_ramo_maglia(corrente, qui, senso);
        const double dir = direzione_uscita(j, qui);
        // The signed turn accumulates over the whole walk, and each new step's modo follows the
        // sign of the running total.
        s += differenza_angoli(dir, precedente);
        precedente = dir;
        senso = s > 0 ? 0 : 1;
        // The walk fails on no way on, a branch met again or a full set. The branch that ended it
        // is still added to the loop.
        if (j == 0 || m.appartieneramo(j) || maglia_piena(m)) {
            m.valido = false;
            m.addramonodo(j, qui);
            return;
        }
        m.addramonodo(j, qui);
        corrente = j;
        qui = altro_nodo_ramo(j, qui);
        // Reaching the start node closes the loop. A walk cut off by max_passi_maglia also ends
        // here, with nodofinale set to the node where it stopped.
        if (qui == nodo || passo >= max_passi_maglia) {
            m.nodofinale = static_cast<std::uint16_t>(qui);
            return;
        }
    }
}

bool maglia_ripetuta(std::int32_t k) {
    if (k <= 1) return false;
    for (std::int32_t i = 1; i < k; ++i)
        if (stessi_rami(maglie[i], maglie[k])) return true;
    return false;
}

void cerca_maglie(std::uint8_t traccia) {
    num_maglie = 0;
    calcola_angoli_rami();
    marca_montanti = 0;
    marca_maglie = 1;
    azzera_marche_visita();
    // A node with more branches than rami_nodo holds would hide some of them from the walks, so no
    // loop is searched at all.
    if (const std::int32_t nodo = nodo_con_rami_esclusi(); nodo != 0) {
        // the geometry pass has already reported the node and stopped the calculation
        interrompi_calcolo("nodo " + std::to_string(nodo) + " con oltre " +
                           std::to_string(max_rami_per_nodo) +
                           " rami: maglie non cercate, calcolo interrotto");
        return;
    }
    const int tripli = std::min<int>(num_punti_tripli, max_punti_tripli);
    maglie_tenute tenute;
    for (int i = 1; i <= tripli; ++i) {
        const tpunto_triplo& p = punti_tripli[i];
        for (int j = 1; j <= p.num; ++j) {
            const std::uint16_t r = p.rami[j];
            // Inlet branches and branches closed on one node never start a walk.
            if (r == 0 || rami[r].in_ingresso == 1 || ramo_chiuso_su_nodo(r)) continue;
            // The check comes before the slot is taken, so num_maglie never goes past
            // max_sottoreti.
            if (num_maglie >= max_sottoreti) {
                scrivi_riga_rossa("tabella maglie piena: oltre " + std::to_string(max_sottoreti) +
                                  " maglie, calcolo interrotto");
                stop_calcolo = 1;
                includi_derivazioni_chiuse = 0;
                return;
            }
            ++num_maglie;
            percorri_maglia(num_maglie, p.nodo, r, traccia);
            if (traccia == 1) maglie[num_maglie].vedorami(num_maglie);
            // Dropping the walk lowers num_maglie, so the next walk overwrites the same slot. Only
            // valid walks reach the repeat check and are kept in tenute.
            if (!maglie[num_maglie].valido || tenute.ripetuta_o_tieni(num_maglie)) --num_maglie;
        }
    }
    includi_derivazioni_chiuse = 0;
}

}  // namespace idraven
