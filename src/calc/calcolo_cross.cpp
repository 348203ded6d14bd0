#include "calc/calcolo_cross.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/geometria_rete.h"
#include "calc/misure_calcolo_cross.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "calc/verifica_idraulica.h"
#include "calc/verifiche_calcolo.h"
#include "components/diffusori.h"
#include "components/dimensionamento_rami.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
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

misure_calcolo_cross misure;

double cpu_thread() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Adds the thread CPU time of its scope to one stage of `misure`.
class cronometro {
public:
    explicit cronometro(double& stadio) : stadio_(stadio), inizio_(cpu_thread()) {}
    ~cronometro() { stadio_ += cpu_thread() - inizio_; }
    cronometro(const cronometro&) = delete;
    cronometro& operator=(const cronometro&) = delete;

private:
    double& stadio_;
    double inizio_;
};

struct valutazione {
    double r = 0;      // residual, Pa
    double scala = 0;  // the path's losses: branch losses, pump heads, terminal loss (Pa)
};

// The terminal loss (Pa) of path p at its user's current flow; 0 when `conta` is false.
double perdita_terminale(std::int32_t p, bool conta) {
    double hu = 0, rapporto = 0, q = 0;
    std::int32_t u = 0;
    if (conta) perdita_utenza_percorso(p, hu, rapporto, 0, u, q);
    return hu;
}

// Head (Pa) at the inlet end of an open path, the datum of its equation.
double carico_ingresso(const tpercorso& pc) {
    if (rete_aria_compressa()) return dati_generali.pressione_gas * 100000;
    return pc.quota_iniziale * pascal_per_metro_liquido();
}

// Per branch number: 1 where a pump slot stands on the branch. Elsewhere the pump head is 0
// and nothing is written, so the slots need not be read.
std::vector<std::uint8_t> rami_con_pompa() {
    std::vector<std::uint8_t> con_pompa(static_cast<std::size_t>(num_rami) + 1, 0);
    for (int i = 1; i <= num_slot_pompe; ++i) {
        const std::int32_t b = dati_generali.rami_pompe[i];
        if (b >= 1 && b <= num_rami) con_pompa[static_cast<std::size_t>(b)] = 1;
    }
    return con_pompa;
}

struct sistema_percorsi;

// Branch losses (perdita_ramo_calcolo) of one pass at fixed flows, each computed once
// however many paths walk the branch, and taken from the run's own evaluations where one was
// made at that very flow.
struct perdite_note {
    std::vector<double> perdita;
    std::vector<std::uint8_t> nota;
    std::vector<std::uint8_t> con_pompa;
    const sistema_percorsi* sistema = nullptr;
    void azzera(const sistema_percorsi& s) {
        perdita.assign(static_cast<std::size_t>(num_rami) + 1, 0.0);
        nota.assign(static_cast<std::size_t>(num_rami) + 1, 0);
        con_pompa = rami_con_pompa();
        sistema = &s;
    }
    double operator()(std::int32_t b);
};

// The branch pass of path p at the current flows: signed losses (stored in the branches),
// pump heads, terminal loss, node heads of an open path; fills hw, h_pompe, h_utenza. The
// final pass of a run, which the listing reads.
valutazione valuta_percorso(std::int32_t p, perdite_note& perdite) {
    tpercorso& pc = percorsi[p];
    const bool aria = rete_aeraulica();
    const bool compressa = rete_aria_compressa();
    const bool aperto = pc.chiuso == 0;
    double hw = 0, hp_tot = 0, hn = 0, h = 0, scala = 0;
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
        h = perdite(b);
        if ((o == 0 && q > 0) || (o == 1 && q < 0)) h = -h;
        double hp = 0;
        if (!compressa && perdite.con_pompa[static_cast<std::size_t>(b)]) {
            double pendenza = 0;
            prevalenza_pompa_ramo(b, hp, pendenza);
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
        scala += std::fabs(h) + std::fabs(hp);
    }
    // air suction paths run against the flow: their fan head turns with the user-end branch
    if (aria && h < 0) hp_tot = -hp_tot;
    double hu = perdita_terminale(p, aperto || aria);
    // users their check valve holds shut: the equation holds while the head reaching them
    // does not open them, whatever the valve's round-off reaction
    double a_zero = 0;
    const bool chiusa = aperto && !aria && utenza_chiusa_percorso(p, a_zero);
    if (chiusa) hu = a_zero;
    pc.h_utenza = hu;
    valutazione v;
    v.r = (aperto && !aria ? altezza_statica_percorso(p) : 0) - hw - hu + hp_tot;
    if (chiusa) v.r = std::max(v.r, 0.0);
    v.scala = scala + std::fabs(hu);
    pc.h_pompe = hp_tot;
    pc.hw = hw;
    return v;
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

// The rule of percorso_risolto, for path p (in range) whose first blocked branch is `bloccato`.
bool risolto(std::int32_t p, std::int32_t bloccato) { return percorsi[p].attivo != 0 && bloccato == 0; }

// The paths the run solves (percorso_risolto); each blocked branch that leaves a path out is
// named once. Each path is scanned once, and none when no branch is blocked.
std::vector<std::uint8_t> percorsi_risolti() {
    std::vector<std::uint8_t> risolti(static_cast<std::size_t>(num_percorsi) + 1, 0);
    if (!ramo_bloccato_presente()) {
        for (std::int32_t p = 1; p <= num_percorsi; ++p) risolti[static_cast<std::size_t>(p)] = risolto(p, 0);
        return risolti;
    }
    std::vector<std::uint8_t> nominato(static_cast<std::size_t>(num_rami) + 1, 0);
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const std::int32_t b = primo_ramo_bloccato(p);
        if (b != 0 && !nominato[static_cast<std::size_t>(b)]) {
            nominato[static_cast<std::size_t>(b)] = 1;
            scrivi_riga_tabulato("ramo=" + str_intero(b, 3) + " bloccato");
        }
        risolti[static_cast<std::size_t>(p)] = risolto(p, b) ? 1 : 0;
    }
    return risolti;
}

// The loss sum and the loss of each path the last run evaluated at its final flows (a path it
// did not solve: no sum, -1).
struct valutazione_salvata {
    double scala = -1;
    double hw = 0;
};
std::vector<valutazione_salvata> scala_finale;

// Evaluates every solved path at the final flows (heads, sums, branch losses) without
// correcting; true when every one is within tolerance.
bool valutazione_finale(const std::vector<std::uint8_t>& risolti, const sistema_percorsi& s) {
    for (std::int32_t n = 1; n <= num_nodi; ++n)
        if (!carico_fisso[n]) carico[n] = 0;
    bool tutti = true;
    scala_finale.assign(static_cast<std::size_t>(num_percorsi) + 1, valutazione_salvata{});
    perdite_note perdite;
    perdite.azzera(s);
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (!risolti[static_cast<std::size_t>(p)]) continue;
        const valutazione v = valuta_percorso(p, perdite);
        scala_finale[static_cast<std::size_t>(p)] = {v.scala, percorsi[p].hw};
        if (!(std::fabs(v.r) <= tolleranza_percorso(v.scala))) tutti = false;
    }
    for (std::int32_t n = 1; n <= num_nodi; ++n) pressioni_nodi[n] = carico[n];
    return tutti;
}

// --- Newton on the path corrections -----------------------------------------------------
//
// Every active path p has its equation r_p = 0 (valuta_percorso) and its correction dq_p,
// added to each of its branches along its walk and, for an open path, to the user at its end.
// The corrections of one iteration are solved together from the joint derivatives:
//   J dq = r,  J_pq = sum over the branches b of p and q of s_pb s_qb dphi_b/dq
//                     + the terminal slope of the user both end at,
// phi_b being the branch's head drop along its drawn direction (loss less pump head) and s_pb
// +1 where the path walks b along its drawing, -1 against. J is symmetric and positive, but
// dense wherever many paths share their way from the inlet: it is factorized in the basis of
// path differences below, where it is sparse; conjugate gradients on J itself, preconditioned
// by its diagonal, are the fallback where that factor cannot be trusted.

struct passo_ramo {
    std::int32_t ramo = 0;  // index into the run's branch list
    double segno = 0;       // +1 along the drawn direction
    bool operator==(const passo_ramo&) const = default;
};

// J in the basis of path differences. Each path i but the first of its way takes a parent
// pi(i), an earlier path that shares with it the longest start from the inlet end; its new
// column is c_i - c_pi (c: the path's signed branches and end user), nonzero only where the
// two part. With U the unit matrix less the parent links (column i: e_i - e_pi), C U holds
// those short columns and J' = U^T J U = (C U)^T W (C U) is sparse: J x = r is J' y = U^T r,
// x = U y. Paths that depend on one another (two ways round a loop to one user) make J
// singular, and its corrections are then not one: the ones taken are those the gradients
// reach from zero, the solution of least sum D_i x_i^2 (D the diagonal of J). So what is
// factorized, with a fill-reducing order, is U^T (J + eps D) U, and the solution is refined
// on J itself: each step keeps x in the span the gradients search, and the limit is that
// solution (the only one where J is regular). A parent takes few children, so that U^T D U
// stays sparse too.
struct fattore_percorsi {
    using matrice = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
    struct contributo {
        int riga;      // the branch, then the group, then the path whose weight it takes
        int valore;    // index into the values of jp
        double coef;   // product of the two column entries
    };
    std::vector<int> liberi;   // the paths it was built for (indices into the system's paths)
    std::vector<int> padre;    // per free path: the free index of its parent, -1 none
    std::vector<contributo> contributi;
    matrice jp;                // U^T (J + eps D) U, lower triangle
    Eigen::SimplicialLDLT<matrice, Eigen::Lower, Eigen::AMDOrdering<int>> ldlt;
    bool valido = false;
    // the solve's work vectors, kept from one iteration to the next
    std::vector<double> soluzione, prova, res, jx, per_ramo, per_gruppo;
    Eigen::VectorXd b, y;
};

struct sistema_percorsi {
    std::vector<std::int32_t> percorsi;  // the solved paths
    std::vector<std::size_t> inizio;     // the steps of path i: passi[inizio[i] .. inizio[i + 1])
    std::vector<passo_ramo> passi;
    std::vector<std::int32_t> rami;     // the branches the paths walk
    std::vector<int> locale;            // per branch number: its index into rami, -1 none
    std::vector<int> gruppo;            // per path: its end user's group, -1 none
    std::vector<std::int32_t> utenze;   // per group: the user the corrections go to
    std::vector<std::int32_t> modello;  // per group: a path ending there
    // at the current flows
    std::vector<double> hs, hp, pendenza;     // per branch: signed loss, pump head, derivative
    std::vector<double> r, scala, terminale;  // per path: residual and loss sum; per group slope
    std::vector<std::uint8_t> con_pompa;      // per branch: a pump slot stands on it
    // per branch: whether it was evaluated at its own flow, the flow of the last such
    // evaluation, the signed loss found and the loss that evaluation left in the branch record
    std::vector<std::uint8_t> noto;
    std::vector<double> flusso_noto, hs_noto, perdita_nota;
    std::vector<double> hu_gruppo;  // per group: terminal loss of the current pass
    std::unique_ptr<fattore_percorsi> fattore = std::make_unique<fattore_percorsi>();
};

sistema_percorsi costruisci_sistema(const std::vector<std::uint8_t>& risolti) {
    sistema_percorsi s;
    std::vector<int>& locale = s.locale;
    locale.assign(static_cast<std::size_t>(num_rami) + 1, -1);
    std::vector<int> gruppo_nodo(static_cast<std::size_t>(num_nodi) + 1, -1);
    std::size_t passi = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        if (risolti[static_cast<std::size_t>(p)]) {
            passi += static_cast<std::size_t>(std::max<int>(percorsi[p].num_rami, 0));
            s.percorsi.push_back(p);
        }
    s.passi.reserve(passi);
    s.inizio.reserve(s.percorsi.size() + 1);
    s.gruppo.reserve(s.percorsi.size());
    for (const std::int32_t p : s.percorsi) {
        tpercorso& pc = percorsi[p];
        s.inizio.push_back(s.passi.size());
        catena_percorso catena(pc);
        for (int k = pc.num_rami; k >= 1; --k) {
            const std::int32_t b = pc.rami[k];
            if (b < 1 || b > num_rami) continue;
            orientazione[k] = catena.orienta(k, orientazione[k]);
            if (locale[b] < 0) {
                locale[b] = static_cast<int>(s.rami.size());
                s.rami.push_back(b);
            }
            s.passi.push_back({locale[b], orientazione[k] == 1 ? 1.0 : -1.0});
        }
        const std::int32_t primo = pc.rami[1];
        if (primo >= 1 && primo <= num_rami)
            pc.nodo_iniziale = static_cast<std::int16_t>(rami[primo].nodo_iniz);
        int g = -1;
        const std::int32_t n = pc.nodo_finale;
        const std::int32_t u = pc.chiuso == 0 && n >= 1 && n <= num_nodi ? cerca_utenza_nodo(n) : 0;
        if (u > 0) {
            if (gruppo_nodo[n] < 0) {
                gruppo_nodo[n] = static_cast<int>(s.utenze.size());
                s.utenze.push_back(u);
                s.modello.push_back(p);
            }
            g = gruppo_nodo[n];
        }
        s.gruppo.push_back(g);
    }
    s.inizio.push_back(s.passi.size());
    const std::vector<std::uint8_t> con_pompa = rami_con_pompa();
    s.con_pompa.resize(s.rami.size());
    for (std::size_t i = 0; i < s.rami.size(); ++i)
        s.con_pompa[i] = con_pompa[static_cast<std::size_t>(s.rami[i])];
    s.noto.assign(s.rami.size(), 0);
    s.flusso_noto.assign(s.rami.size(), 0);
    s.hs_noto.assign(s.rami.size(), 0);
    s.perdita_nota.assign(s.rami.size(), 0);
    return s;
}

// The factor of the last run and the layout of the system it was built for: a run on the same
// paths (the cases, zones and time steps of one network) takes up its order and pattern.
struct fattore_conservato {
    std::vector<std::size_t> inizio;
    std::vector<passo_ramo> passi;
    std::vector<int> gruppo;
    std::size_t rami = 0;
    std::size_t utenze = 0;
    std::unique_ptr<fattore_percorsi> fattore;
};
fattore_conservato ultimo_fattore;

bool stessa_forma(const fattore_conservato& c, const sistema_percorsi& s) {
    return c.rami == s.rami.size() && c.utenze == s.utenze.size() && c.inizio == s.inizio &&
           c.gruppo == s.gruppo && c.passi == s.passi;
}

void riprendi_fattore(sistema_percorsi& s) {
    if (ultimo_fattore.fattore && stessa_forma(ultimo_fattore, s))
        s.fattore = std::move(ultimo_fattore.fattore);
}

void conserva_fattore(sistema_percorsi& s) {
    if (!stessa_forma(ultimo_fattore, s)) {
        ultimo_fattore.inizio = s.inizio;
        ultimo_fattore.passi = s.passi;
        ultimo_fattore.gruppo = s.gruppo;
        ultimo_fattore.rami = s.rami.size();
        ultimo_fattore.utenze = s.utenze.size();
    }
    ultimo_fattore.fattore = std::move(s.fattore);
}

// Signed loss and pump head of branch b at flow q (its flow is left at q); `pompa` false
// where no pump slot stands on the branch.
void perdita_e_pompa(std::int32_t b, double q, bool pompa, double& hs, double& hp, double& pendenza) {
    rami[b].portata = q;
    const double h = perdita_ramo_calcolo(b);
    hs = q < 0 ? -h : h;
    hp = 0;
    pendenza = 0;
    if (pompa && !rete_aria_compressa()) prevalenza_pompa_ramo(b, hp, pendenza);
}

// Whether the last evaluation of local branch i stands for one at flow q. A branch's loss
// depends on its flow alone: at the very flow of its last evaluation it is that one's. Pump
// branches are always evaluated (their head may write a listing line), and so is every air
// duct: its fittings read the neighbouring branches' flows.
bool valutazione_ripresa(const sistema_percorsi& s, std::size_t i, double q) {
    return s.noto[i] && !s.con_pompa[i] && !rete_aeraulica() &&
           std::bit_cast<std::uint64_t>(q) == std::bit_cast<std::uint64_t>(s.flusso_noto[i]);
}

// The signed loss of local branch i at its own flow q; where the last evaluation stands for
// it, the branch record is left as that evaluation left it.
void valuta_ramo(sistema_percorsi& s, std::size_t i, double q, double& pendenza_pompa) {
    const std::int32_t b = s.rami[i];
    if (valutazione_ripresa(s, i, q)) {
        rami[b].portata = q;
        rami[b].perdita = s.perdita_nota[i];
        s.hs[i] = s.hs_noto[i];
        s.hp[i] = 0;
        pendenza_pompa = 0;
        return;
    }
    perdita_e_pompa(b, q, s.con_pompa[i] != 0, s.hs[i], s.hp[i], pendenza_pompa);
    s.noto[i] = 1;
    s.flusso_noto[i] = q;
    s.hs_noto[i] = s.hs[i];
    s.perdita_nota[i] = rami[b].perdita;
}

double perdite_note::operator()(std::int32_t b) {
    const std::size_t k = static_cast<std::size_t>(b);
    if (!nota[k]) {
        const int i = sistema != nullptr ? sistema->locale[k] : -1;
        // the loss is never negative: the signed one kept gives it back exactly
        if (i >= 0 && valutazione_ripresa(*sistema, static_cast<std::size_t>(i), rami[b].portata))
            perdita[k] = std::fabs(sistema->hs_noto[static_cast<std::size_t>(i)]);
        else
            perdita[k] = perdita_ramo_calcolo(b);
        nota[k] = 1;
    }
    return perdita[k];
}

// Residuals (and, with `derivate`, the slopes) of every solved path at the current flows.
void valuta_sistema(sistema_percorsi& s, bool derivate) {
    const std::size_t nr = s.rami.size();
    s.hs.assign(nr, 0);
    s.hp.assign(nr, 0);
    s.pendenza.assign(nr, 0);
    const double unita = unita_portata();
    for (std::size_t i = 0; i < nr; ++i) {
        const std::int32_t b = s.rami[i];
        const double q = rami[b].portata;
        double pendenza_pompa = 0;
        if (derivate) {
            const double d = 1e-4 * std::fabs(q) + 1e-6 * unita;
            double h1 = 0, h2 = 0, p1 = 0, p2 = 0, x = 0;
            perdita_e_pompa(b, q + d, s.con_pompa[i] != 0, h1, p1, x);
            perdita_e_pompa(b, q - d, s.con_pompa[i] != 0, h2, p2, x);
            s.pendenza[i] = (h1 - h2) / (2 * d);
        }
        valuta_ramo(s, i, q, pendenza_pompa);
        if (derivate && s.hp[i] != 0) {
            // the curve's slope is per m3/h (fans: per 10 m3/h)
            if (rete_antincendio()) pendenza_pompa *= 0.06;
            if (rete_aeraulica()) pendenza_pompa /= 10;
            s.pendenza[i] += std::fabs(pendenza_pompa);
        }
        rami[b].portata = q;
    }
    const bool aria = rete_aeraulica();
    const std::size_t n = s.percorsi.size();
    s.r.assign(n, 0);
    s.scala.assign(n, 0);
    // the terminal loss of an open path depends on its end node only: once per group
    s.hu_gruppo.assign(s.utenze.size(), std::numeric_limits<double>::quiet_NaN());
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t p = s.percorsi[i];
        const bool aperto = percorsi[p].chiuso == 0;
        double hw = 0, pompe = 0, scala = 0, ultimo = 0;
        for (std::size_t k = s.inizio[i]; k < s.inizio[i + 1]; ++k) {
            const passo_ramo& st = s.passi[k];
            ultimo = st.segno * s.hs[st.ramo];
            hw += ultimo;
            pompe += st.segno * s.hp[st.ramo];
            scala += std::fabs(s.hs[st.ramo]) + std::fabs(s.hp[st.ramo]);
        }
        // air suction paths run against the flow: their fan head turns with the user-end branch
        if (aria && ultimo < 0) pompe = -pompe;
        const int g = s.gruppo[i];
        double hu = 0;
        if (g < 0) {
            hu = perdita_terminale(p, aperto || aria);
        } else {
            double& noto = s.hu_gruppo[static_cast<std::size_t>(g)];
            if (std::isnan(noto)) noto = perdita_terminale(p, true);
            hu = noto;
        }
        const double statica = aperto && !aria ? altezza_statica_percorso(p) : 0;
        s.r[i] = statica - hw - hu + pompe;
        s.scala[i] = scala + std::fabs(hu);
    }
    if (!derivate) return;
    s.terminale.assign(s.utenze.size(), 0);
    for (std::size_t g = 0; g < s.utenze.size(); ++g) s.terminale[g] = pendenza_utenza_percorso(s.modello[g]);
}

// y = J x.
void prodotto(const sistema_percorsi& s, const std::vector<double>& x, std::vector<double>& y,
              std::vector<double>& per_ramo, std::vector<double>& per_gruppo) {
    const std::size_t n = s.percorsi.size();
    per_ramo.assign(s.rami.size(), 0);
    per_gruppo.assign(s.utenze.size(), 0);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = s.inizio[i]; k < s.inizio[i + 1]; ++k)
            per_ramo[s.passi[k].ramo] += s.passi[k].segno * x[i];
        if (s.gruppo[i] >= 0) per_gruppo[s.gruppo[i]] += x[i];
    }
    for (std::size_t b = 0; b < per_ramo.size(); ++b) per_ramo[b] *= s.pendenza[b];
    for (std::size_t g = 0; g < per_gruppo.size(); ++g) per_gruppo[g] *= s.terminale[g];
    y.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        double v = 0;
        for (std::size_t k = s.inizio[i]; k < s.inizio[i + 1]; ++k)
            v += s.passi[k].segno * per_ramo[s.passi[k].ramo];
        if (s.gruppo[i] >= 0) v += per_gruppo[s.gruppo[i]];
        y[i] = v;
    }
}

// The parents and the pattern of the factorized matrix for the free paths `liberi` (indices
// into s.percorsi).
void costruisci_fattore(const sistema_percorsi& s, const std::vector<int>& liberi, fattore_percorsi& f) {
    const int n = static_cast<int>(liberi.size());
    const int righe_rami = static_cast<int>(s.rami.size());
    f.liberi = liberi;
    f.padre.assign(static_cast<std::size_t>(n), -1);
    f.contributi.clear();
    f.valido = false;
    const auto passi_di = [&](int i) {
        const std::size_t p = static_cast<std::size_t>(liberi[static_cast<std::size_t>(i)]);
        return std::pair{s.inizio[p], s.inizio[p + 1]};
    };

    // the parents: a tree of the paths' steps from the inlet end, each node keeping the
    // shortest path through it; a path takes as parent the shortest earlier one through the
    // deepest node it shares, when what that one walks further is shorter than the shared start
    std::unordered_map<std::uint64_t, int> figli;
    std::vector<int> migliore{-1};
    std::vector<std::size_t> lunghezza_migliore{std::numeric_limits<std::size_t>::max()};
    std::vector<std::size_t> lunghezza(static_cast<std::size_t>(n));
    std::vector<int> figli_di(static_cast<std::size_t>(n), 0);
    constexpr int max_figli = 4;
    std::vector<int> via;
    for (int i = 0; i < n; ++i) {
        const auto [da, a] = passi_di(i);
        lunghezza[static_cast<std::size_t>(i)] = a - da;
        int nodo = 0, nodo_comune = 0;
        std::size_t comuni = 0;
        bool nuovo = false;
        via.clear();
        for (std::size_t k = da; k < a; ++k) {
            const std::uint64_t chiave = (static_cast<std::uint64_t>(nodo) << 32) |
                                         (static_cast<std::uint64_t>(s.passi[k].ramo) << 1) |
                                         (s.passi[k].segno < 0 ? 1u : 0u);
            const auto [it, inserito] = figli.try_emplace(chiave, static_cast<int>(migliore.size()));
            if (inserito) {
                migliore.push_back(-1);
                lunghezza_migliore.push_back(std::numeric_limits<std::size_t>::max());
                nuovo = true;
            } else if (!nuovo) {
                comuni = k - da + 1;
                nodo_comune = it->second;
            }
            nodo = it->second;
            via.push_back(nodo);
        }
        if (comuni > 0) {
            const int q = migliore[static_cast<std::size_t>(nodo_comune)];
            if (q >= 0 && lunghezza[static_cast<std::size_t>(q)] - comuni < comuni) {
                f.padre[static_cast<std::size_t>(i)] = q;
                ++figli_di[static_cast<std::size_t>(q)];
            }
        }
        for (const int v : via) {
            const std::size_t nv = static_cast<std::size_t>(v);
            const int m = migliore[nv];
            if (lunghezza[static_cast<std::size_t>(i)] < lunghezza_migliore[nv] ||
                (m >= 0 && figli_di[static_cast<std::size_t>(m)] >= max_figli)) {
                lunghezza_migliore[nv] = lunghezza[static_cast<std::size_t>(i)];
                migliore[nv] = i;
            }
        }
    }

    // the columns of C U, gathered by row: a row per branch, per group, then per path (the
    // rows of U, weighted by eps D)
    const int righe_percorsi = righe_rami + static_cast<int>(s.utenze.size());
    std::vector<std::vector<std::pair<int, double>>> righe(static_cast<std::size_t>(righe_percorsi + n));
    std::vector<std::pair<int, double>> colonna;
    const auto aggiungi = [&](int i, double fattore) {
        const auto [da, a] = passi_di(i);
        for (std::size_t k = da; k < a; ++k)
            colonna.emplace_back(s.passi[k].ramo, fattore * s.passi[k].segno);
        const int g = s.gruppo[static_cast<std::size_t>(liberi[static_cast<std::size_t>(i)])];
        if (g >= 0) colonna.emplace_back(righe_rami + g, fattore);
    };
    for (int i = 0; i < n; ++i) {
        colonna.clear();
        aggiungi(i, 1);
        if (f.padre[static_cast<std::size_t>(i)] >= 0) aggiungi(f.padre[static_cast<std::size_t>(i)], -1);
        std::sort(colonna.begin(), colonna.end());
        for (std::size_t k = 0; k < colonna.size();) {
            const int riga = colonna[k].first;
            double c = 0;
            for (; k < colonna.size() && colonna[k].first == riga; ++k) c += colonna[k].second;
            if (c != 0) righe[static_cast<std::size_t>(riga)].emplace_back(i, c);
        }
        righe[static_cast<std::size_t>(righe_percorsi + i)].emplace_back(i, 1.0);
        if (f.padre[static_cast<std::size_t>(i)] >= 0)
            righe[static_cast<std::size_t>(righe_percorsi + f.padre[static_cast<std::size_t>(i)])]
                .emplace_back(i, -1.0);
    }

    // each row names a column at most once (the steps are merged above; a path's row holds
    // the path and its children): the products below rely on it
    // the lower triangle: an entry for each pair of columns sharing a row, and every diagonal,
    // gathered column by column through the rows each column meets (in row order, so that each
    // entry sums its contributions in the same order on every build)
    std::vector<std::size_t> inizio_col(static_cast<std::size_t>(n) + 1, 0);
    for (const auto& r : righe)
        for (const auto& [a, ca] : r) ++inizio_col[static_cast<std::size_t>(a) + 1];
    for (int c = 0; c < n; ++c)
        inizio_col[static_cast<std::size_t>(c) + 1] += inizio_col[static_cast<std::size_t>(c)];
    std::vector<int> righe_col(inizio_col.back());
    {
        std::vector<std::size_t> libero(inizio_col.begin(), inizio_col.end() - 1);
        for (std::size_t r = 0; r < righe.size(); ++r)
            for (const auto& [a, ca] : righe[r])
                righe_col[libero[static_cast<std::size_t>(a)]++] = static_cast<int>(r);
    }
    std::vector<int> visto(static_cast<std::size_t>(n), -1), interni_col;
    std::vector<int> esterni_v(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> interni_v;
    std::vector<fattore_percorsi::contributo> della_colonna;
    std::size_t coppie = 0;
    for (const auto& r : righe) coppie += r.size() * (r.size() + 1) / 2;
    f.contributi.reserve(coppie);
    for (int b = 0; b < n; ++b) {
        interni_col.clear();
        della_colonna.clear();
        visto[static_cast<std::size_t>(b)] = b;
        interni_col.push_back(b);
        for (std::size_t k = inizio_col[static_cast<std::size_t>(b)];
             k < inizio_col[static_cast<std::size_t>(b) + 1]; ++k) {
            const int r = righe_col[k];
            const auto& riga = righe[static_cast<std::size_t>(r)];
            double cb = 0;
            for (const auto& [c, cc] : riga)
                if (c == b) cb = cc;
            for (const auto& [a, ca] : riga) {
                if (a < b) continue;
                if (visto[static_cast<std::size_t>(a)] != b) {
                    visto[static_cast<std::size_t>(a)] = b;
                    interni_col.push_back(a);
                }
                della_colonna.push_back({r, a, ca * cb});  // valore: the row, until placed
            }
        }
        std::sort(interni_col.begin(), interni_col.end());
        const int base = static_cast<int>(interni_v.size());
        for (std::size_t t = 0; t < interni_col.size(); ++t)
            visto[static_cast<std::size_t>(interni_col[t])] = -2 - (base + static_cast<int>(t));
        interni_v.insert(interni_v.end(), interni_col.begin(), interni_col.end());
        esterni_v[static_cast<std::size_t>(b) + 1] = static_cast<int>(interni_v.size());
        for (fattore_percorsi::contributo c : della_colonna) {
            c.valore = -2 - visto[static_cast<std::size_t>(c.valore)];
            f.contributi.push_back(c);
        }
        for (const int a : interni_col) visto[static_cast<std::size_t>(a)] = b;
    }
    f.jp.resize(n, n);
    f.jp.resizeNonZeros(static_cast<Eigen::Index>(interni_v.size()));
    std::copy(esterni_v.begin(), esterni_v.end(), f.jp.outerIndexPtr());
    std::copy(interni_v.begin(), interni_v.end(), f.jp.innerIndexPtr());
    f.ldlt.analyzePattern(f.jp);
    f.valido = f.ldlt.info() == Eigen::Success;
}

// J x = r for the free paths by the factor of U^T (J + eps D) U (the others keep x = 0),
// refined on J until the residual is within `obiettivo` (squared norm). False, with x
// untouched, where the factor cannot be trusted: not positive, or a residual that does not
// fall fast.
bool correzioni_fattorizzate(sistema_percorsi& s, const std::vector<int>& liberi,
                             const std::vector<double>& d_jj, double obiettivo, std::vector<double>& x) {
    constexpr double eps = 1e-8;
    fattore_percorsi& f = *s.fattore;
    const double inizio = cpu_thread();
    // the factorization's time is taken out of the solve's, which the caller times
    const auto fattorizzato = [&] {
        const double t = cpu_thread() - inizio;
        misure.fattorizza += t;
        misure.risolvi -= t;
    };
    if (f.liberi != liberi) costruisci_fattore(s, liberi, f);
    if (!f.valido) {
        fattorizzato();
        return false;
    }
    const std::size_t n = liberi.size();
    const std::size_t righe_rami = s.rami.size();
    const std::size_t righe_percorsi = righe_rami + s.utenze.size();
    double* valori = f.jp.valuePtr();
    std::fill(valori, valori + f.jp.nonZeros(), 0.0);
    for (const auto& c : f.contributi) {
        const std::size_t r = static_cast<std::size_t>(c.riga);
        const double peso = r < righe_rami ? s.pendenza[r]
                            : r < righe_percorsi
                                ? s.terminale[r - righe_rami]
                                : eps * d_jj[static_cast<std::size_t>(liberi[r - righe_percorsi])];
        valori[c.valore] += peso * c.coef;
    }
    f.ldlt.factorize(f.jp);
    fattorizzato();
    misure.nnz_matrice = static_cast<std::size_t>(f.jp.nonZeros());
    misure.nnz_fattore = static_cast<std::size_t>(f.ldlt.matrixL().nestedExpression().nonZeros());
    if (f.ldlt.info() != Eigen::Success || !(f.ldlt.vectorD().minCoeff() > 0)) return false;

    std::vector<double>& soluzione = f.soluzione;
    std::vector<double>& prova = f.prova;
    std::vector<double>& res = f.res;
    std::vector<double>& jx = f.jx;
    soluzione.assign(s.percorsi.size(), 0);
    res.assign(s.percorsi.size(), 0);
    for (const int i : liberi) res[static_cast<std::size_t>(i)] = s.r[static_cast<std::size_t>(i)];
    Eigen::VectorXd& b = f.b;
    Eigen::VectorXd& y = f.y;
    b.resize(static_cast<Eigen::Index>(n));
    // refined down to round-off, not just to the target: the corrections are then those of
    // the exact step, whichever way they were found
    double precedente = std::numeric_limits<double>::infinity();
    for (int passo = 0; passo < 12; ++passo) {
        for (std::size_t i = 0; i < n; ++i) {
            const int p = f.padre[i];
            b(static_cast<Eigen::Index>(i)) =
                res[static_cast<std::size_t>(liberi[i])] -
                (p >= 0 ? res[static_cast<std::size_t>(liberi[static_cast<std::size_t>(p)])] : 0);
        }
        y = f.ldlt.solve(b);
        prova = soluzione;
        for (std::size_t i = 0; i < n; ++i) {
            const double yi = y(static_cast<Eigen::Index>(i));
            prova[static_cast<std::size_t>(liberi[i])] += yi;
            if (f.padre[i] >= 0)
                prova[static_cast<std::size_t>(liberi[static_cast<std::size_t>(f.padre[i])])] -= yi;
        }
        prodotto(s, prova, jx, f.per_ramo, f.per_gruppo);
        double norma = 0;
        for (const int i : liberi) {
            const std::size_t k = static_cast<std::size_t>(i);
            norma += (s.r[k] - jx[k]) * (s.r[k] - jx[k]);
        }
        if (!std::isfinite(norma) || !(norma < precedente)) break;
        soluzione.swap(prova);
        for (const int i : liberi)
            res[static_cast<std::size_t>(i)] =
                s.r[static_cast<std::size_t>(i)] - jx[static_cast<std::size_t>(i)];
        const bool lenta = !(norma < 0.25 * precedente);
        precedente = norma;
        if (norma == 0 || lenta) break;
    }
    if (!(precedente <= obiettivo)) return false;
    x = soluzione;
    return true;
}

// The corrections of every path together: J x = r to a residual far below what a path may keep
// (`trascurabile`, Pa), by the sparse factor, else by conjugate gradients preconditioned by the
// diagonal of J. A path without slope (no law on any of its branches nor at its end) gets no
// correction, as path by path. Paths that depend on one another (two open paths to a user
// without law, through the two sides of a loop that is a path too) make J singular: the
// rounding of r then has no solution, and the gradients keep the corrections of the smallest
// residual met.
std::vector<double> correzioni_congiunte(sistema_percorsi& s, double trascurabile) {
    const std::size_t n = s.percorsi.size();
    std::vector<double> diagonale(n, 0);
    double massimo = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double d = 0;
        for (std::size_t k = s.inizio[i]; k < s.inizio[i + 1]; ++k) d += s.pendenza[s.passi[k].ramo];
        if (s.gruppo[i] >= 0) d += s.terminale[s.gruppo[i]];
        diagonale[i] = d;
        massimo = std::max(massimo, d);
    }
    const std::vector<double> d_jj = diagonale;
    std::vector<double> x(n, 0), res(n, 0), z(n, 0), dir(n, 0), jd, per_ramo, per_gruppo;
    double norma0 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool libero = diagonale[i] > 1 / std::exp(10.0) && diagonale[i] > 1e-12 * massimo;
        diagonale[i] = libero ? 1 / diagonale[i] : 0;
        res[i] = libero ? s.r[i] : 0;
        norma0 += res[i] * res[i];
    }
    const double obiettivo = std::max(1e-16 * norma0, trascurabile * trascurabile);
    if (norma0 <= obiettivo) return x;
    std::vector<int> liberi;
    for (std::size_t i = 0; i < n; ++i)
        if (diagonale[i] != 0) liberi.push_back(static_cast<int>(i));
    if (correzioni_fattorizzate(s, liberi, d_jj, obiettivo, x)) return x;
    std::vector<double> migliore = x;
    double norma_migliore = norma0;
    double rz = 0;
    for (std::size_t i = 0; i < n; ++i) {
        z[i] = diagonale[i] * res[i];
        dir[i] = z[i];
        rz += res[i] * z[i];
    }
    const int massime = static_cast<int>(std::min<std::size_t>(4 * n + 20, 2000));
    for (int k = 0; k < massime; ++k) {
        prodotto(s, dir, jd, per_ramo, per_gruppo);
        double dj = 0;
        for (std::size_t i = 0; i < n; ++i) dj += dir[i] * jd[i];
        if (!(dj > 0)) break;
        const double alfa = rz / dj;
        double norma = 0;
        for (std::size_t i = 0; i < n; ++i) {
            x[i] += alfa * dir[i];
            if (diagonale[i] != 0) res[i] -= alfa * jd[i];
            norma += res[i] * res[i];
        }
        if (norma < norma_migliore) {
            norma_migliore = norma;
            migliore = x;
        }
        if (norma <= obiettivo) break;
        double rz_nuovo = 0;
        for (std::size_t i = 0; i < n; ++i) {
            z[i] = diagonale[i] * res[i];
            rz_nuovo += res[i] * z[i];
        }
        const double beta = rz_nuovo / rz;
        rz = rz_nuovo;
        for (std::size_t i = 0; i < n; ++i) dir[i] = z[i] + beta * dir[i];
    }
    return migliore;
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

double tolleranza_percorso(double perdite) { return 1e-3 * std::fabs(perdite) + 0.01; }

double tolleranza_verifica_percorso(std::int32_t p, double perdite) {
    // the run's own sum while the path still holds the sums of that evaluation
    if (p >= 1 && static_cast<std::size_t>(p) < scala_finale.size()) {
        const valutazione_salvata& v = scala_finale[static_cast<std::size_t>(p)];
        if (v.scala >= 0 && v.hw == percorsi[p].hw) return tolleranza_percorso(v.scala);
    }
    return tolleranza_percorso(perdite);
}

double altezza_statica_percorso(std::int32_t p) {
    const tpercorso& pc = percorsi[p];
    if (rete_aria_compressa()) return dati_generali.pressione_gas * 100000;
    if (rete_riscaldamento() || rete_aeraulica()) return 0;
    return (pc.quota_iniziale - pc.quota_finale) * pascal_per_metro_liquido();
}

double perdita_ramo_calcolo(std::int32_t ramo) {
    if (rete_perdite_semplici()) return std::fabs(calcola_perdita_ramo_semplice(ramo));
    if (rete_generica()) {
        // the outlet is the path's terminal loss, not the branch's
        const tidraulica_ramo d = perdite_ramo_complete(ramo);
        const double h = std::fabs(d.totale) - d.terminale;
        return h > 0 ? h : 0;
    }
    if (rete_irrigatori() || rete_aeraulica() || rete_acquedotto() || rete_riscaldamento() ||
        rete_aria_compressa() || rete_fognature())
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
            // the curves' metres are metres of the pumped liquid; both hold q in the slot's range
            const double liquido = pascal_per_metro_liquido();
            testa = prevalenza_pompa_slot(i, q) * liquido;
            pendenza = pendenza_pompa_slot(i, q) * liquido;
        }
        prevalenza += testa;
        trovata = true;
    }
    if (trovata && prevalenza < 0)
        scrivi_riga_tabulato("Q=" + str_reale(q, 7, 1) + " RAMO=" + str_intero(ramo, 4) +
                             " h=" + str_reale(prevalenza, 7, 1));
}

std::int32_t primo_ramo_bloccato(std::int32_t p) { return ramo_bloccato_nel_percorso(p); }

bool percorso_con_ramo_bloccato(std::int32_t p) { return primo_ramo_bloccato(p) != 0; }

bool percorso_risolto(std::int32_t p) {
    return p >= 1 && p <= num_percorsi && percorsi[p].attivo != 0 && risolto(p, primo_ramo_bloccato(p));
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
    misure = {};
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
    scala_finale.clear();

    if (num_percorsi == 0 && num_log_errori > 0) {
        // the path search was skipped: there is nothing that could be solved
        scrivi_riga_rossa("calcolo iterativo non eseguito per errori nei dati della rete");
        iterazioni_cross = 0;
        ripristina_nodi_rami();
        return;
    }

    std::optional<cronometro> stadio(std::in_place, misure.bloccati);
    prepara_carichi();
    const std::vector<std::uint8_t> risolti = percorsi_risolti();
    // an active path the run does not solve (a blocked one) is no equation
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        if (!risolti[static_cast<std::size_t>(p)] && percorsi[p].attivo != 0 && num_equazioni > 0)
            --num_equazioni;

    stadio.emplace(misure.sistema);
    sistema_percorsi sistema = costruisci_sistema(risolti);
    riprendi_fattore(sistema);
    misure.percorsi = sistema.percorsi.size();
    misure.passi = sistema.passi.size();
    misure.rami = sistema.rami.size();
    stadio.reset();
    const std::size_t n = sistema.percorsi.size();
    const double soglia = portata_trascurabile();
    std::vector<double> salvate_rami(sistema.rami.size()), salvate_utenze(sistema.utenze.size());
    const auto salva = [&] {
        for (std::size_t b = 0; b < sistema.rami.size(); ++b) salvate_rami[b] = rami[sistema.rami[b]].portata;
        for (std::size_t g = 0; g < sistema.utenze.size(); ++g)
            salvate_utenze[g] = utenze[sistema.utenze[g]].portata_utenza;
    };
    const auto ripristina = [&] {
        for (std::size_t b = 0; b < sistema.rami.size(); ++b) rami[sistema.rami[b]].portata = salvate_rami[b];
        for (std::size_t g = 0; g < sistema.utenze.size(); ++g)
            utenze[sistema.utenze[g]].portata_utenza = salvate_utenze[g];
    };
    // the steps add to a copy of the branch flows, in the same order as to the records
    std::vector<double> portate(sistema.rami.size());
    const auto applica = [&](const std::vector<double>& x, double t) {
        for (std::size_t b = 0; b < sistema.rami.size(); ++b) portate[b] = rami[sistema.rami[b]].portata;
        for (std::size_t i = 0; i < n; ++i) {
            const double dq = t * x[i];
            for (std::size_t k = sistema.inizio[i]; k < sistema.inizio[i + 1]; ++k)
                portate[static_cast<std::size_t>(sistema.passi[k].ramo)] += sistema.passi[k].segno * dq;
            if (sistema.gruppo[i] >= 0) utenze[sistema.utenze[sistema.gruppo[i]]].portata_utenza += dq;
            percorsi[sistema.percorsi[i]].dq = dq;
        }
        for (std::size_t b = 0; b < sistema.rami.size(); ++b) rami[sistema.rami[b]].portata = portate[b];
    };
    const auto scarto = [&] {
        double m = 0;
        for (double r : sistema.r) m += r * r;
        return m;
    };

    std::uint16_t it = 0;
    std::uint16_t ok = 0;
    bool arrivato = false;
    std::vector<double> variazione_rami, variazione_utenze;
    while (true) {
        ++it;
        stadio.emplace(misure.valuta);
        valuta_sistema(sistema, true);
        stadio.reset();
        ok = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (std::fabs(sistema.r[i]) <= tolleranza_percorso(sistema.scala[i])) ++ok;
        const double m0 = scarto();
        double trascurabile = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = tolleranza_percorso(sistema.scala[i]);
            if (i == 0 || t < trascurabile) trascurabile = t;
        }
        stadio.emplace(misure.risolvi);
        const std::vector<double> x = correzioni_congiunte(sistema, 1e-4 * trascurabile);
        stadio.emplace(misure.applica);
        // the change each branch and each user would take: within 0.1 % of its flow (or a
        // ten-thousandth of a m3/h)
        variazione_rami.assign(sistema.rami.size(), 0);
        variazione_utenze.assign(sistema.utenze.size(), 0);
        double somma = 0;
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = sistema.inizio[i]; k < sistema.inizio[i + 1]; ++k)
                variazione_rami[sistema.passi[k].ramo] += sistema.passi[k].segno * x[i];
            if (sistema.gruppo[i] >= 0) variazione_utenze[sistema.gruppo[i]] += x[i];
            somma += std::fabs(x[i]);
        }
        bool fermi = true;
        for (std::size_t b = 0; b < sistema.rami.size() && fermi; ++b)
            fermi = std::fabs(variazione_rami[b]) <=
                    errore_relativo_portate * std::fabs(rami[sistema.rami[b]].portata) + soglia;
        for (std::size_t g = 0; g < sistema.utenze.size() && fermi; ++g)
            fermi = std::fabs(variazione_utenze[g]) <=
                    errore_relativo_portate * std::fabs(utenze[sistema.utenze[g]].portata_utenza) + soglia;
        const double e = n > 0 ? somma / static_cast<double>(n) : 0;
        storia_errori[it] = e;
        scrivi_riga_tabulato("iterazione=  " + str_intero(it, 3) + "      errore medio=" +
                             str_reale(e, 6, 3) + " percorsi ok=" + str_intero(ok, 4));
        stadio.reset();
        if (stop_calcolo == 1) break;
        if (ok >= n && fermi) {
            const cronometro c(misure.applica);
            applica(x, 1);
            arrivato = true;
            break;
        }
        if (it > iterazioni_cross) break;
        // the whole step, halved while the residuals do not fall; where no part of it makes them
        // fall (a law with a corner), the whole step
        stadio.emplace(misure.applica);
        salva();
        double t = 1;
        bool migliora = false;
        for (int k = 0; k < 12 && !migliora; ++k, t /= 2) {
            applica(x, t);
            stadio.emplace(misure.valuta);
            valuta_sistema(sistema, false);
            stadio.emplace(misure.applica);
            migliora = scarto() < m0;
            if (!migliora) ripristina();
        }
        if (!migliora) applica(x, 1);
        stadio.reset();
    }
    stadio.emplace(misure.finale);
    conserva_fattore(sistema);
    const bool finale_ok = valutazione_finale(risolti, sistema);
    // an outlet cut off by a blocked branch is in no equation: it gets nothing, not the flow it asks
    if (ramo_bloccato_presente() && rete_con_verifica_utenze())
        for (std::int32_t u = 1; u <= num_utenze; ++u)
            if (utenza_eroga_nel_caso(u) && utenza_isolata(u)) utenze[u].portata_utenza = 0;

    calcolo_convergente = arrivato && finale_ok && stop_calcolo != 1 ? 1 : 0;
    iterazioni_cross = it;
    stampa_storia_iterazioni(stampa);
    stampa_incrementi_portata();
    ripristina_nodi_rami();
}

const misure_calcolo_cross& misure_ultimo_calcolo_cross() { return misure; }

}  // namespace idraven
