#include "input/costruzione_rete.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "input/analisi_testi.h"
#include "input/disegno.h"
#include "input/editazione_entita_cad.h"

namespace idraven {

std::uint16_t rami_costruiti = 0;
std::uint16_t nodi_costruiti = 0;

int linee_scartate = 0;

namespace {

constexpr int indice_tolleranza = 16;
constexpr double tolleranza_aggancio = 15.0;

// The network holds as many nodes and branches as the model.
constexpr int max_nodi_rete = max_nodi;
constexpr int max_rami_rete = max_rami;

// The look-ups of the build while it runs: the nodes by cells of the drawing as wide as the
// snap tolerance (a node within the tolerance of a point lies in the point's cell or in a
// neighbouring one) and the branches by their pair of nodes. The answers are those of a scan:
// the lowest number that qualifies.
struct tindice_costruzione {
    bool attivo = false;
    bool celle_valide = false;
    double lato = 0;
    std::unordered_map<std::uint64_t, std::vector<std::uint16_t>> celle;
    std::unordered_map<std::uint64_t, std::int32_t> rami_per_nodi;
};

tindice_costruzione indice_costruzione;

// The cell of a point; false when the point is not finite or too far out for a cell number.
bool cella_di(double x, double y, std::int64_t& cx, std::int64_t& cy) {
    const double qx = x / indice_costruzione.lato;
    const double qy = y / indice_costruzione.lato;
    if (!(std::fabs(qx) < 1e15 && std::fabs(qy) < 1e15)) return false;
    cx = static_cast<std::int64_t>(std::floor(qx));
    cy = static_cast<std::int64_t>(std::floor(qy));
    return true;
}

std::uint64_t chiave_cella(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffu) ^
           (static_cast<std::uint64_t>(cy) >> 32) * 0x9e3779b97f4a7c15ull;
}

std::uint64_t chiave_nodi(std::int32_t a, std::int32_t b) {
    const auto p = static_cast<std::uint32_t>(std::min(a, b));
    const auto q = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(p) << 32) | q;
}

void indicizza_nodo(std::uint16_t i) {
    std::int64_t cx = 0, cy = 0;
    if (cella_di(nodi[i].x, nodi[i].y, cx, cy))
        indice_costruzione.celle[chiave_cella(cx, cy)].push_back(i);
    else if (std::isfinite(nodi[i].x) && std::isfinite(nodi[i].y))
        indice_costruzione.celle_valide = false;  // a node far out: the rest of the build scans
}

// While it lives (one build), the look-ups of the build use the index.
class indice_attivo {
public:
    indice_attivo() {
        indice_costruzione = tindice_costruzione{};
        indice_costruzione.lato = parametri_input[indice_tolleranza];
        // a point that is not finite, or an odd tolerance, is looked up by a scan
        const double lato = indice_costruzione.lato;
        indice_costruzione.celle_valide = std::isfinite(lato) && lato > 0;
        indice_costruzione.attivo = true;
    }
    ~indice_attivo() { indice_costruzione = tindice_costruzione{}; }
    indice_attivo(const indice_attivo&) = delete;
    indice_attivo& operator=(const indice_attivo&) = delete;
};

std::string messaggio_scartate(int n) {
    return n == 1 ? ", 1 linea del disegno non è stata inserita nella rete"
                  : ", " + std::to_string(n) + " linee del disegno non sono state inserite nella rete";
}

}  // namespace

std::uint16_t trova_o_crea_nodo(double x, double y) {
    const double tolleranza = parametri_input[indice_tolleranza];
    const auto vicino = [&](int i) {
        return std::fabs(nodi[i].x - x) < tolleranza && std::fabs(nodi[i].y - y) < tolleranza;
    };
    std::int64_t cx = 0, cy = 0;
    const tindice_costruzione& ic = indice_costruzione;
    const bool con_celle = ic.attivo && ic.celle_valide && tolleranza == ic.lato;
    if (con_celle && cella_di(x, y, cx, cy)) {
        // two cells around: the rounding of x / lato never hides a neighbour
        int trovato = 0;
        for (std::int64_t i = cx - 2; i <= cx + 2; ++i)
            for (std::int64_t j = cy - 2; j <= cy + 2; ++j) {
                const auto c = indice_costruzione.celle.find(chiave_cella(i, j));
                if (c == indice_costruzione.celle.end()) continue;
                for (const std::uint16_t n : c->second)
                    if (n <= nodi_costruiti && (trovato == 0 || n < trovato) && vicino(n)) trovato = n;
            }
        if (trovato > 0) return static_cast<std::uint16_t>(trovato);
    } else if (!con_celle || (std::isfinite(x) && std::isfinite(y))) {
        // (a point that is not finite is near no node)
        for (int i = 1; i <= nodi_costruiti; ++i)
            if (vicino(i)) return static_cast<std::uint16_t>(i);
    }
    if (nodi_costruiti >= max_nodi_rete) return 0;
    ++nodi_costruiti;
    // a node number reused from an earlier build keeps nothing of it
    nodi[nodi_costruiti] = tnodo{};
    nodi[nodi_costruiti].x = x;
    nodi[nodi_costruiti].y = y;
    if (con_celle) indicizza_nodo(nodi_costruiti);
    return nodi_costruiti;
}

void cerca_ramo_nodi(std::int32_t a, std::int32_t b, std::uint8_t& trovato, std::int32_t& ramo) {
    trovato = 0;
    ramo = 0;
    if (indice_costruzione.attivo) {
        const auto r = indice_costruzione.rami_per_nodi.find(chiave_nodi(a, b));
        if (r != indice_costruzione.rami_per_nodi.end() && r->second <= rami_costruiti) {
            trovato = 1;
            ramo = r->second;
        }
        return;
    }
    for (int k = 1; k <= rami_costruiti; ++k) {
        const tramo& r = rami[k];
        if ((r.nodo_iniz == a && r.nodo_fin == b) || (r.nodo_iniz == b && r.nodo_fin == a)) {
            trovato = 1;
            ramo = k;
            return;
        }
    }
}

void aggiungi_ramo_costruito(std::int32_t a, std::int32_t b) {
    const int k = ++rami_costruiti;
    // nothing of an earlier calculation survives on the branch, except a block that the
    // parametric study set with the project reset
    const std::uint8_t bloccato = rami[k].bloccato;
    azzera_ramo(k);
    rami[k].bloccato = bloccato;
    rami[k].nodo_iniz = a;
    rami[k].nodo_fin = b;
    if (indice_costruzione.attivo) indice_costruzione.rami_per_nodi.try_emplace(chiave_nodi(a, b), k);
}

void costruisci_rete() {
    num_log_errori = 0;
    num_errori_rapporto = 0;
    num_pompe_testi = 0;
    stop_calcolo = 0;
    // every calculation analyses the drawing's texts afresh: the consumed marks of an earlier
    // calculation would make this one skip those texts, and its error marks would flag texts
    // corrected since
    for (int i = 1; i <= num_testi; ++i) {
        testi_marcati[i] = 0;
        testi_errore[i] = 0;
        testi_ignorati[i] = 0;
    }
    parametri_input[indice_tolleranza] = tolleranza_aggancio;
    azzera_nodi_rami();
    if (num_linee == 0) {
        rami_costruiti = 0;
        nodi_costruiti = 0;
        num_rami = 0;
        num_nodi = 0;
        return;
    }
    rami_costruiti = 0;
    nodi_costruiti = 0;
    const indice_attivo indice_nodi_rami;
    // lines dropped for want of nodes or branches, reported once after the build
    int scartate_nodi = 0;
    int scartate_rami = 0;
    linee_scartate = 0;
    for (int i = 1; i <= num_linee; ++i) {
        const double x1 = linee_x1[i], y1 = linee_y1[i], x2 = linee_x2[i], y2 = linee_y2[i];
        if (x1 == x2 && y1 == y2) continue;
        const int nodi_prima = nodi_costruiti;
        const std::uint16_t a = trova_o_crea_nodo(x1, y1);
        const std::uint16_t b = a == 0 ? 0 : trova_o_crea_nodo(x2, y2);
        if (a == 0 || b == 0) {
            nodi_costruiti = nodi_prima;  // no node without a branch
            ++scartate_nodi;
            continue;
        }
        std::uint8_t trovato = 0;
        std::int32_t ramo = 0;
        cerca_ramo_nodi(a, b, trovato, ramo);
        if (trovato == 1) continue;
        if (rami_costruiti >= max_rami_rete) {
            ++scartate_rami;
            continue;
        }
        aggiungi_ramo_costruito(a, b);
    }
    if (scartate_nodi > 0)
        mostra_errore(" il numero dei nodi eccede il massimo:" + str_intero(max_nodi_rete, 3) +
                      messaggio_scartate(scartate_nodi));
    if (scartate_rami > 0)
        mostra_errore(" il numero dei rami eccede il massimo:" + str_intero(max_rami_rete, 3) +
                      messaggio_scartate(scartate_rami));
    linee_scartate = scartate_nodi + scartate_rami;
    num_rami = rami_costruiti;
    num_nodi = nodi_costruiti;
    stop_calcolo = 0;
}

}  // namespace idraven
