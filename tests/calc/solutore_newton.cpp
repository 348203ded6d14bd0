#include "solutore_newton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tipi_rete.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "components/diffusori.h"
#include "components/erogatori.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/ventilatori.h"

namespace idraven::test {

namespace {

// Smallest derivative of a branch or outlet law (Pa per flow unit): a loss law is flat at
// zero flow.
constexpr double derivata_minima = 1e-3;

double derivata(const legge_rete& f, double x) {
    const double h = std::max(1e-7, 1e-6 * std::fabs(x));
    return (f(x + h) - f(x - h)) / (2 * h);
}

// Solves a x = b in place by Gaussian elimination with partial pivoting; false when singular.
bool risolvi_lineare(std::vector<std::vector<double>>& a, std::vector<double>& b) {
    const std::size_t n = b.size();
    double scala = 0;
    for (const auto& riga : a)
        for (double v : riga) scala = std::max(scala, std::fabs(v));
    if (scala == 0) return n == 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        if (std::fabs(a[p][k]) < 1e-13 * scala) return false;
        std::swap(a[p], a[k]);
        std::swap(b[p], b[k]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            if (f == 0) continue;
            for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    for (std::size_t k = n; k-- > 0;) {
        double s = b[k];
        for (std::size_t j = k + 1; j < n; ++j) s -= a[k][j] * b[j];
        b[k] = s / a[k][k];
    }
    return true;
}

// The unknowns and equations of one problem.
class sistema {
public:
    sistema(const problema_rete& p, const std::vector<bool>& chiuse, const std::vector<bool>& rami_chiusi)
        : p_(p), chiuse_(chiuse), rami_chiusi_(rami_chiusi) {
        fisso_.assign(p.num_nodi + 1, false);
        carico_fisso_.assign(p.num_nodi + 1, 0.0);
        for (const auto& c : p.carichi_fissi)
            if (valido(c.nodo)) {
                fisso_[c.nodo] = true;
                carico_fisso_[c.nodo] = c.carico;
            }
        std::vector<bool> toccato(p.num_nodi + 1, false);
        for (const auto& r : p.rami) {
            if (valido(r.da)) toccato[r.da] = true;
            if (valido(r.a)) toccato[r.a] = true;
        }
        for (std::size_t u = 0; u < p.utenze.size(); ++u) {
            if (!p.utenze[u].legge) continue;
            erogatori_.push_back(static_cast<int>(u));
            if (valido(p.utenze[u].nodo)) toccato[p.utenze[u].nodo] = true;
        }
        trova_parti_staccate(toccato);
        indice_nodo_.assign(p.num_nodi + 1, -1);
        const int base = num_rami() + static_cast<int>(erogatori_.size());
        for (int n = 1; n <= p.num_nodi; ++n)
            if (toccato[n] && !fisso_[n] && !staccato_[n]) {
                indice_nodo_[n] = base + static_cast<int>(nodi_liberi_.size());
                nodi_liberi_.push_back(n);
            }
    }

    int num_rami() const { return static_cast<int>(p_.rami.size()); }
    int dimensione() const { return num_rami() + static_cast<int>(erogatori_.size() + nodi_liberi_.size()); }
    bool equazione_di_carico(int i) const { return i < num_rami() + static_cast<int>(erogatori_.size()); }
    const std::vector<int>& erogatori() const { return erogatori_; }
    const std::vector<int>& nodi_liberi() const { return nodi_liberi_; }

    std::vector<double> iniziale() const {
        std::vector<double> x(dimensione(), 0.0);
        for (int b = 0; b < num_rami(); ++b)
            x[b] = b < static_cast<int>(p_.portate_iniziali.size()) ? p_.portate_iniziali[b] : 0.01;
        for (std::size_t k = 0; k < erogatori_.size(); ++k)
            x[num_rami() + k] = p_.utenze[erogatori_[k]].domanda;
        double medio = 0;
        for (const auto& c : p_.carichi_fissi) medio += c.carico;
        if (!p_.carichi_fissi.empty()) medio /= static_cast<double>(p_.carichi_fissi.size());
        for (int n : nodi_liberi_) x[indice_nodo_[n]] = medio;
        return x;
    }

    double carico(const std::vector<double>& x, int n) const {
        if (!valido(n)) return 0;
        if (fisso_[n]) return carico_fisso_[n];
        if (staccato_[n]) return std::isfinite(carico_parte_[n]) ? carico_parte_[n] : 0;
        return indice_nodo_[n] >= 0 ? x[indice_nodo_[n]] : 0;
    }

    std::vector<double> residui(const std::vector<double>& x) const {
        std::vector<double> f(dimensione(), 0.0);
        for (int b = 0; b < num_rami(); ++b) f[b] = ramo_fermo(b) ? x[b] : spinta(x, b, x[b]);
        for (std::size_t k = 0; k < erogatori_.size(); ++k) {
            const auto& u = p_.utenze[erogatori_[k]];
            const double q = x[num_rami() + k];
            f[num_rami() + k] = erogatore_fermo(erogatori_[k]) ? q : carico(x, u.nodo) - u.quota - u.legge(q);
        }
        for (int b = 0; b < num_rami(); ++b) {
            const auto& r = p_.rami[b];
            if (libero(r.da)) f[indice_nodo_[r.da]] -= x[b];
            if (libero(r.a)) f[indice_nodo_[r.a]] += x[b];
        }
        for (std::size_t u = 0; u < p_.utenze.size(); ++u) {
            const auto& ut = p_.utenze[u];
            if (!libero(ut.nodo)) continue;
            f[indice_nodo_[ut.nodo]] -=
                ut.legge ? x[num_rami() + posizione_erogatore(static_cast<int>(u))] : ut.domanda;
        }
        return f;
    }

    std::vector<std::vector<double>> jacobiana(const std::vector<double>& x) const {
        const int n = dimensione();
        std::vector<std::vector<double>> j(n, std::vector<double>(n, 0.0));
        for (int b = 0; b < num_rami(); ++b) {
            const auto& r = p_.rami[b];
            if (libero(r.da)) j[indice_nodo_[r.da]][b] -= 1;
            if (libero(r.a)) j[indice_nodo_[r.a]][b] += 1;
            if (ramo_fermo(b)) {
                j[b][b] = 1;
                continue;
            }
            double g = derivata(r.perdita, x[b]);
            if (r.pompa) g -= derivata(r.pompa, x[b]);
            if (std::fabs(g) < derivata_minima) g = derivata_minima;
            j[b][b] = -g;
            if (libero(r.da)) j[b][indice_nodo_[r.da]] += 1;
            if (libero(r.a)) j[b][indice_nodo_[r.a]] -= 1;
        }
        for (std::size_t k = 0; k < erogatori_.size(); ++k) {
            const int i = num_rami() + static_cast<int>(k);
            const auto& u = p_.utenze[erogatori_[k]];
            if (libero(u.nodo)) j[indice_nodo_[u.nodo]][i] -= 1;
            if (erogatore_fermo(erogatori_[k])) {
                j[i][i] = 1;
                continue;
            }
            double g = derivata(u.legge, x[i]);
            if (std::fabs(g) < derivata_minima) g = derivata_minima;
            j[i][i] = -g;
            if (libero(u.nodo)) j[i][indice_nodo_[u.nodo]] += 1;
        }
        return j;
    }

    // Head across branch b (index) at flow q less its loss, with its pump's head: what drives
    // flow from da to a.
    double spinta(const std::vector<double>& x, int b, double q) const {
        const auto& r = p_.rami[b];
        return carico(x, r.da) - carico(x, r.a) - r.perdita(q) + (r.pompa ? r.pompa(q) : 0.0);
    }

    // The flows held at nought (branches shut or cut off, outlets closed or cut off) set to it.
    void azzera_fermi(std::vector<double>& x) const {
        for (int b = 0; b < num_rami(); ++b)
            if (ramo_fermo(b)) x[b] = 0;
        for (std::size_t k = 0; k < erogatori_.size(); ++k)
            if (erogatore_fermo(erogatori_[k])) x[num_rami() + k] = 0;
    }
    // What drives branch b (index) forwards at zero flow; nothing where an end lies in a part cut
    // off from every supply with no outlet to set its head.
    double spinta_a_zero(const std::vector<double>& x, int b) const {
        const auto& r = p_.rami[b];
        for (const int n : {r.da, r.a})
            if (valido(n) && staccato_[n] && !std::isfinite(carico_parte_[n])) return 0;
        return spinta(x, b, 0.0);
    }
    // User u (index) stands in a part cut off from every supply.
    bool staccata(int u) const { return valido(p_.utenze[u].nodo) && staccato_[p_.utenze[u].nodo]; }
    // The first fixed demand that stands in a part cut off from every supply, -1 none: no flow
    // can meet it.
    int domanda_staccata() const {
        for (std::size_t u = 0; u < p_.utenze.size(); ++u)
            if (!p_.utenze[u].legge && p_.utenze[u].domanda != 0 && staccata(static_cast<int>(u)))
                return static_cast<int>(u);
        return -1;
    }

private:
    bool valido(int n) const { return n >= 1 && n <= p_.num_nodi; }
    bool ramo_fermo(int b) const {
        const auto& r = p_.rami[b];
        return rami_chiusi_[b] || (valido(r.da) && staccato_[r.da]) || (valido(r.a) && staccato_[r.a]);
    }
    bool erogatore_fermo(int u) const { return chiuse_[u] || staccata(u); }

    // The parts joined by the branches not shut that hold no fixed head and no outlet able to
    // feed (a law without a check): they carry nothing, and their nodes are no unknowns. Each
    // stands at the lowest head that opens one of its outlets (water above it would drain
    // through it); with no outlet its head is undetermined (NaN). A node on no branch and no
    // outlet is on nothing, not cut off.
    void trova_parti_staccate(const std::vector<bool>& toccato) {
        std::vector<int> padre(p_.num_nodi + 1);
        for (int n = 0; n <= p_.num_nodi; ++n) padre[n] = n;
        const auto radice = [&padre](int n) {
            while (padre[n] != n) n = padre[n] = padre[padre[n]];
            return n;
        };
        for (std::size_t b = 0; b < p_.rami.size(); ++b)
            if (!rami_chiusi_[b] && valido(p_.rami[b].da) && valido(p_.rami[b].a))
                padre[radice(p_.rami[b].da)] = radice(p_.rami[b].a);
        std::vector<bool> alimentata(p_.num_nodi + 1, false);
        for (int n = 1; n <= p_.num_nodi; ++n)
            if (fisso_[n]) alimentata[radice(n)] = true;
        for (std::size_t u = 0; u < p_.utenze.size(); ++u) {
            const auto& ut = p_.utenze[u];
            if (ut.legge && !ut.non_ritorno && !chiuse_[u] && valido(ut.nodo))
                alimentata[radice(ut.nodo)] = true;
        }
        const double nessuno = std::numeric_limits<double>::quiet_NaN();
        std::vector<double> apertura(p_.num_nodi + 1, nessuno);
        for (const auto& ut : p_.utenze) {
            if (!ut.legge || !ut.non_ritorno || !valido(ut.nodo)) continue;
            double& a = apertura[radice(ut.nodo)];
            const double h = ut.quota + ut.legge(0);
            if (!(a <= h)) a = h;
        }
        staccato_.assign(p_.num_nodi + 1, false);
        carico_parte_.assign(p_.num_nodi + 1, nessuno);
        for (int n = 1; n <= p_.num_nodi; ++n)
            if (toccato[n] && !alimentata[radice(n)]) {
                staccato_[n] = true;
                carico_parte_[n] = apertura[radice(n)];
            }
    }

    bool libero(int n) const { return valido(n) && indice_nodo_[n] >= 0; }
    int posizione_erogatore(int u) const {
        return static_cast<int>(std::find(erogatori_.begin(), erogatori_.end(), u) - erogatori_.begin());
    }

    const problema_rete& p_;
    const std::vector<bool>& chiuse_;       // per user: a non-return outlet held closed
    const std::vector<bool>& rami_chiusi_;  // per branch: shut by its check valve
    std::vector<bool> fisso_;
    std::vector<double> carico_fisso_;
    std::vector<int> erogatori_;    // users with an outlet law, in user order
    std::vector<int> nodi_liberi_;  // nodes whose head is unknown
    std::vector<int> indice_nodo_;  // node -> its unknown, -1 none
    std::vector<bool> staccato_;        // per node: in a part cut off from every supply
    std::vector<double> carico_parte_;  // per node cut off: its part's head (NaN: undetermined)
};

// Largest head and flow residuals.
std::pair<double, double> residui_massimi(const sistema& s, const std::vector<double>& f) {
    double h = 0, q = 0;
    for (int i = 0; i < static_cast<int>(f.size()); ++i) {
        if (s.equazione_di_carico(i))
            h = std::max(h, std::fabs(f[i]));
        else
            q = std::max(q, std::fabs(f[i]));
    }
    return {h, q};
}

// Merit of a residual: heads counted per kPa, flows per 0.001 of the unit.
double merito(const sistema& s, const std::vector<double>& f) {
    double m = 0;
    for (int i = 0; i < static_cast<int>(f.size()); ++i) {
        const double v = s.equazione_di_carico(i) ? f[i] / 1000 : f[i] / 1e-3;
        m += v * v;
    }
    return m;
}

}  // namespace

namespace {

// One solve with the given outlets and branches held shut, from x (empty: the problem's own
// start), which is left at the last iterate.
soluzione_rete risolvi_con(const problema_rete& problema, const opzioni_newton& opzioni,
                           const std::vector<bool>& chiuse, const std::vector<bool>& rami_chiusi,
                           std::vector<double>& x, bool avanti) {
    soluzione_rete sol;
    const sistema s(problema, chiuse, rami_chiusi);
    if (x.empty()) x = s.iniziale();
    if (x.size() != static_cast<std::size_t>(s.dimensione())) {
        // the unknowns changed with the parts cut off: start again, keeping the flows
        std::vector<double> y = s.iniziale();
        for (int b = 0; b < s.num_rami(); ++b) y[b] = x[b];
        x = y;
    }
    s.azzera_fermi(x);
    std::vector<double> f = s.residui(x);
    const int senza_alimentazione = s.domanda_staccata();
    if (senza_alimentazione >= 0)
        sol.messaggio = "utenza " + std::to_string(senza_alimentazione + 1) +
                        ": domanda fissa in una parte senza alimentazione";
    for (int it = 0; senza_alimentazione < 0; ++it) {
        const auto [rh, rq] = residui_massimi(s, f);
        sol.residuo_carico = rh;
        sol.residuo_portata = rq;
        sol.iterazioni = it;
        if (rh < opzioni.tolleranza_carico && rq < opzioni.tolleranza_portata) {
            sol.convergente = true;
            break;
        }
        if (it >= opzioni.iterazioni_massime) {
            sol.messaggio = "nessuna convergenza in " + std::to_string(it) + " iterazioni";
            break;
        }
        auto j = s.jacobiana(x);
        std::vector<double> dx = f;
        if (!risolvi_lineare(j, dx)) {
            sol.messaggio = "sistema singolare (nodi senza carico fisso?)";
            break;
        }
        // Newton step x - dx, halved while the merit does not fall; with `avanti` no check valve
        // that carries flow forwards goes more than nine tenths of the way to nought in one step
        const double m0 = merito(s, f);
        double passo = 1;
        if (avanti)
            for (int b = 0; b < s.num_rami(); ++b)
                if (problema.rami[b].non_ritorno && x[b] > 0 && dx[b] > 0.9 * x[b])
                    passo = std::min(passo, 0.9 * x[b] / dx[b]);
        std::vector<double> prova(x.size());
        std::vector<double> fp;
        for (int k = 0; k < 30; ++k, passo /= 2) {
            for (std::size_t i = 0; i < x.size(); ++i) prova[i] = x[i] - passo * dx[i];
            fp = s.residui(prova);
            if (merito(s, fp) < m0) break;
        }
        x = prova;
        f = fp;
    }
    sol.portate_rami.assign(problema.rami.size() + 1, 0.0);
    for (int b = 0; b < s.num_rami(); ++b) sol.portate_rami[b + 1] = x[b];
    sol.portate_utenze.assign(problema.utenze.size() + 1, 0.0);
    for (std::size_t u = 0; u < problema.utenze.size(); ++u)
        sol.portate_utenze[u + 1] = problema.utenze[u].domanda;
    for (std::size_t k = 0; k < s.erogatori().size(); ++k)
        sol.portate_utenze[s.erogatori()[k] + 1] = x[s.num_rami() + k];
    sol.carichi.assign(problema.num_nodi + 1, 0.0);
    for (int n = 1; n <= problema.num_nodi; ++n) sol.carichi[n] = s.carico(x, n);
    sol.chiuse.assign(problema.utenze.size() + 1, false);
    for (std::size_t u = 0; u < problema.utenze.size(); ++u)
        sol.chiuse[u + 1] = chiuse[u] || (problema.utenze[u].legge && s.staccata(static_cast<int>(u)));
    sol.rami_chiusi.assign(problema.rami.size() + 1, false);
    sol.spinte_rami.assign(problema.rami.size() + 1, 0.0);
    for (int b = 0; b < s.num_rami(); ++b) {
        sol.rami_chiusi[b + 1] = rami_chiusi[b];
        sol.spinte_rami[b + 1] = s.spinta_a_zero(x, b);
    }
    return sol;
}

}  // namespace

soluzione_rete risolvi_newton(const problema_rete& problema, const opzioni_newton& opzioni) {
    std::vector<bool> chiuse(problema.utenze.size(), false);
    std::vector<bool> rami_chiusi(problema.rami.size(), false);
    soluzione_rete sol;
    // A set solves from the problem's own start until a check valve opens again: from then on each
    // starts from the last solution, that branch at a small forward flow, as a pump branch whose
    // curve allows a backward solution too would slide back to it from the start. A branch is shut
    // by a backward flow beyond the flow tolerance, not by the round-off of a dead end's nought.
    std::vector<double> x;
    bool dall_ultima = false;
    for (int giro = 0; giro < 50; ++giro) {
        sol = risolvi_con(problema, opzioni, chiuse, rami_chiusi, x, dall_ultima);
        if (!sol.convergente) {
            // a set that drives a check valve backwards, or holds it at nought, is not the
            // network's: shut it and go on
            const double soglia = dall_ultima ? 1e-6 : -opzioni.tolleranza_portata;
            bool a_ritroso = false;
            for (std::size_t b = 0; b < problema.rami.size(); ++b)
                if (problema.rami[b].non_ritorno && !rami_chiusi[b] && sol.portate_rami[b + 1] < soglia)
                    rami_chiusi[b] = a_ritroso = true;
            if (!a_ritroso) return sol;
            x.clear();
            continue;
        }
        bool cambiate = false;
        for (std::size_t u = 0; u < problema.utenze.size(); ++u) {
            const auto& ut = problema.utenze[u];
            if (!ut.non_ritorno || !ut.legge || ut.nodo < 1 || ut.nodo > problema.num_nodi) continue;
            const double eccesso = sol.carichi[static_cast<std::size_t>(ut.nodo)] - ut.quota - ut.legge(0);
            if (!chiuse[u] && sol.portate_utenze[u + 1] < 0) {
                chiuse[u] = true;
                cambiate = true;
            } else if (chiuse[u] && eccesso > 1e-3) {
                chiuse[u] = false;
                cambiate = true;
            }
        }
        for (std::size_t b = 0; b < problema.rami.size(); ++b) {
            if (!problema.rami[b].non_ritorno) continue;
            if (!rami_chiusi[b] && sol.portate_rami[b + 1] < -opzioni.tolleranza_portata) {
                rami_chiusi[b] = true;
                cambiate = true;
            } else if (rami_chiusi[b] && sol.spinte_rami[b + 1] > 1e-3) {
                rami_chiusi[b] = false;
                x[b] = 0.01;
                dall_ultima = cambiate = true;
            }
        }
        if (!cambiate) return sol;
        if (!dall_ultima) x.clear();
    }
    sol.convergente = false;
    sol.messaggio = "le utenze e i rami di non ritorno non trovano un assetto stabile";
    return sol;
}

namespace {

// Calls f with the branch carrying q; the branch's flow and loss are restored.
template <class F>
double con_portata(std::int32_t b, double q, F f) {
    tramo& r = rami[b];
    const double portata = r.portata, perdita = r.perdita;
    r.portata = q;
    const double v = f();
    r.portata = portata;
    r.perdita = perdita;
    return v;
}

double perdita_libreria(std::int32_t b, double q) {
    const double h = con_portata(b, q, [b] {
        if (rete_antincendio()) return std::fabs(calcola_perdita_ramo_semplice(b));
        if (rete_generica()) {
            const tidraulica_ramo d = perdite_ramo_complete(b);
            return std::max(0.0, std::fabs(d.totale) - d.terminale);
        }
        if (rete_irrigatori() || rete_aeraulica() || rete_acquedotto() || rete_riscaldamento() ||
            rete_aria_compressa())
            return std::fabs(calcola_perdita_ramo(b));
        return 0.0;
    });
    return q < 0 ? -h : h;
}

bool pompe_sul_ramo(std::int32_t b) {
    if (rete_aria_compressa()) return false;
    for (int i = 1; i <= num_slot_pompe; ++i)
        if (!(pompe_impianto[i].nome == "nessuna") && dati_generali.rami_pompe[i] == b) return true;
    return false;
}

// The head (m of the liquid) of the group in slot i at qa m3/h, from its archive curve
// H(q) = c1 + c2 q + .. + c5 q^4 of one pump: at a reduced speed r = s/100 (0 < s < 100) one
// pump, r^2 H(q/r) with q held in [r qmin, r qmax]; else n >= 2 in parallel H(q/n) with q in
// [n qmin, n qmax], n >= 1 in series n H(q) with q in [qmin, qmax]; else H(q), q in [qmin, qmax].
double testa_gruppo(int i, double qa) {
    const tpompa& p = pompe_impianto[i];
    const auto curva = [&p](double x) {
        double h = 0;
        for (int k = 5; k >= 1; --k) h = h * x + p.prevalenza[k];
        return h;
    };
    const auto tenuta = [](double x, double lo, double hi) { return std::clamp(x, lo, std::max(lo, hi)); };
    const int s = dati_generali.velocita_pompe[i];
    const int n = dati_generali.numero_pompe[i];
    if (s > 0 && s < 100) {
        const double r = s / 100.0;
        return r * r * curva(tenuta(qa, r * p.qmin, r * p.qmax) / r);
    }
    if (n >= 2 && dati_generali.pompe_in_parallelo[i] == 1)
        return curva(tenuta(qa, n * p.qmin, n * p.qmax) / n);
    const double h = curva(tenuta(qa, p.qmin, p.qmax));
    if (n >= 1 && dati_generali.pompe_in_parallelo[i] == 0) return n * h;
    return n < 1 ? std::max(h, 0.0) : h;
}

double pompa_libreria(std::int32_t b, double q, double pascal_per_metro) {
    const tventilatore ventilatore_salvato = ventilatore_corrente;
    const double qa = std::fabs(q);
    double totale = 0;
    for (int i = 1; i <= num_slot_pompe; ++i) {
        if (pompe_impianto[i].nome == "nessuna" || dati_generali.rami_pompe[i] != b) continue;
        if (rete_aeraulica()) {
            ventilatore_corrente = ventilatori_impianto[i];
            totale += pressione_ventilatore(qa);
        } else {
            totale += testa_gruppo(i, rete_antincendio() ? qa * 0.06 : qa) * pascal_per_metro;
        }
    }
    ventilatore_corrente = ventilatore_salvato;
    return totale;
}

// The check valve's fitting: code 7 of the fire fittings; elsewhere the archive code the options
// give the keyword RIT, the 17th fitting keyword (none in gas networks).
bool valvola_di_ritegno(std::int32_t b) {
    if (rete_gas()) return false;
    const int codice = rete_antincendio() ? 7 : codici_disc_parole[17];
    if (codice < 1) return false;
    for (int s = 1; s <= num_slot_discontinuita; ++s)
        if (rami[b].codici_disc[s] == codice && rami[b].numeri_disc[s] > 0) return true;
    return false;
}

double dispari(double q, const std::function<double(double)>& f) { return q < 0 ? -f(-q) : f(q); }

// The outlet law of user u in the current kind; empty when the kind has none for it.
legge_rete legge_utenza(std::int32_t u) {
    const std::int32_t c = utenze[u].codice;
    if (rete_aeraulica())
        return [c](double q) { return dispari(q, [c](double v) { return perdita_bocchetta(c, v); }); };
    if (rete_aria_compressa()) {
        const double f = utenze[u].fattore_correttivo;
        if (f == 0) return {};
        return [f](double q) { return ((q / 60) / (f * f) - 0.0091) / 0.0093 * 100000; };
    }
    if (rete_antincendio() && c >= 1 && c <= num_idranti)
        return [c](double q) { return dispari(q, [c](double v) { return idranti[c].perdita(v); }); };
    if (rete_irrigatori() && c >= 1 && c <= std::min<int>(num_irrigatori, max_erogatori))
        return [c](double q) { return dispari(q, [c](double v) { return irrigatori[c].perdita(v); }); };
    if ((rete_acquedotto() || rete_generica()) && c >= 1 && c <= num_generici)
        return [c](double q) { return dispari(q, [c](double v) { return generici[c].perdita(v); }); };
    return {};
}

}  // namespace

problema_rete problema_dal_modello(double pascal_per_metro) {
    problema_rete p;
    p.num_nodi = num_nodi;
    const bool senza_quote = rete_riscaldamento() || rete_aeraulica() || rete_aria_compressa();
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        problema_rete::ramo r;
        r.da = rami[b].nodo_iniz;
        r.a = rami[b].nodo_fin;
        r.perdita = [b](double q) { return perdita_libreria(b, q); };
        if (pompe_sul_ramo(b)) {
            r.pompa = [b, pascal_per_metro](double q) { return pompa_libreria(b, q, pascal_per_metro); };
            r.non_ritorno = valvola_di_ritegno(b);
        }
        p.rami.push_back(r);
    }

    // the user each active open path ends at: the first one standing at its end node
    std::map<std::int32_t, double> erogatori;  // user -> its path's end elevation (m)
    std::vector<std::int32_t> fine_percorso(static_cast<std::size_t>(num_percorsi) + 1, 0);  // its user
    for (std::int32_t k = 1; k <= num_percorsi; ++k) {
        const tpercorso& pc = percorsi[k];
        if (pc.attivo != 1 || pc.chiuso != 0 || pc.num_rami < 1) continue;
        for (std::int32_t u = 1; u <= num_utenze; ++u)
            if (utenze[u].nodo == pc.nodo_finale) {
                erogatori[u] = pc.quota_finale;
                fine_percorso[static_cast<std::size_t>(k)] = u;
                break;
            }
    }
    // One-pipe heating: a radiator along a circuit takes its share of the loop flow through its
    // valve and gives it back to the loop at its own node, the rest passing its by-pass; no
    // water leaves the loop there. Its flow leaves the circuit with the loop's at the end of
    // the circuit: its demand is counted at the end node of the first active open path that
    // holds its branch (at its own node when none does).
    const auto nodo_domanda = [&fine_percorso](std::int32_t u) -> std::int32_t {
        if (!rete_riscaldamento() || rete_due_tubi()) return utenze[u].nodo;
        for (std::int32_t k = 1; k <= num_percorsi; ++k) {
            const tpercorso& pc = percorsi[k];
            if (fine_percorso[static_cast<std::size_t>(k)] == 0) continue;
            for (int j = 1; j <= pc.num_rami; ++j)
                if (pc.rami[j] == utenze[u].ramo) return pc.nodo_finale;
        }
        return utenze[u].nodo;
    };
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        problema_rete::utenza ut;
        ut.nodo = utenze[u].nodo;
        ut.domanda = utenze[u].portata_utenza;
        const auto e = erogatori.find(u);
        if (e == erogatori.end()) {
            ut.nodo = nodo_domanda(u);
            // a user left out of the calculation case draws nothing (heating: every user draws)
            if (!rete_riscaldamento() && !utenza_eroga_nel_caso(u)) ut.domanda = 0;
        } else {
            ut.quota = senza_quote ? 0 : e->second * pascal_per_metro;
            ut.legge = legge_utenza(u);
            if (!ut.legge) ut.legge = [](double) { return 0.0; };
            ut.non_ritorno =
                (rete_antincendio() || rete_irrigatori() || rete_acquedotto() || rete_generica()) &&
                utenze[u].tipo_utenza != 30;
            // the other half of an outlet split in a closed chain: one emitter, on both flows
            double altra_meta = 0;
            for (std::int32_t v = 1; v <= num_utenze; ++v)
                if (v != u && utenze[u].comando >= 1 && !rete_riscaldamento() && utenze[v].nodo == ut.nodo &&
                    utenze[v].comando == utenze[u].comando)
                    altra_meta += utenze[v].portata_utenza;
            if (altra_meta != 0)
                ut.legge = [legge = ut.legge, altra_meta](double q) { return legge(q + altra_meta); };
        }
        p.utenze.push_back(ut);
    }

    std::map<int, double> fissi;
    for (std::int32_t j = 1; j <= num_ingressi; ++j) {
        double h = reti_ingresso[j].piniziale * pascal_per_metro;
        if (rete_riscaldamento() || rete_aeraulica()) h = 0;
        if (rete_aria_compressa()) h = dati_generali.pressione_gas * 100000;
        fissi[reti_ingresso[j].nodoiniz] = h;
    }
    for (const auto& [nodo, carico] : fissi) p.carichi_fissi.push_back({nodo, carico});
    return p;
}

namespace {

double attrito_turbolento(double re, double e_d) {
    if (e_d > 0) return 0.0055 * (1 + std::pow(20000 * e_d + 1e6 / re, 0.3333));
    return re <= 1e5 ? 0.316 / std::pow(re, 0.25) : 0.221 / std::pow(re, 0.237) + 0.0032;
}

}  // namespace

double attrito_darcy(double re, double e_d) {
    if (re <= 2000) return 64 / re;
    if (re >= 4000) return attrito_turbolento(re, e_d);
    // Hermite: values and slopes (by Re) at both ends, on t in [0, 1]
    const double h = 2000;
    const double f0 = 64 / 2000.0, d0 = -64 / (2000.0 * 2000.0);
    const double f1 = attrito_turbolento(4000, e_d);
    const double passo = 1e-3;
    const double d1 =
        (attrito_turbolento(4000 + passo, e_d) - attrito_turbolento(4000 - passo, e_d)) / (2 * passo);
    const double t = (re - 2000) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * f0 + (t3 - 2 * t2 + t) * h * d0 + (-2 * t3 + 3 * t2) * f1 +
           (t3 - t2) * h * d1;
}

double perdita_darcy(double q, double d_mm, double lunghezza, double e_d, double densita, double viscosita) {
    if (q == 0 || d_mm <= 0) return 0;
    const double d = d_mm / 1000;
    const double v = std::fabs(q) / 3600 / (3.14159265358979 * d * d / 4);
    const double re = v * d / (viscosita * 1e-6);
    const double perdita = attrito_darcy(re, e_d) * lunghezza / d * densita * v * v / 2;
    return q > 0 ? perdita : -perdita;
}

problema_rete problema_senza_rami_bloccati() {
    problema_rete p = problema_dal_modello();
    for (std::int32_t b = 1; b <= num_rami; ++b)
        if (rami[b].bloccato != 0) {
            auto& r = p.rami[static_cast<std::size_t>(b - 1)];
            r.da = ++p.num_nodi;
            r.a = ++p.num_nodi;
            r.pompa = nullptr;
            r.non_ritorno = false;
            p.carichi_fissi.push_back({r.da, 0});
        }
    return p;
}

void confronta_con_newton(bool con_utenze, double tolleranza) {
    const soluzione_rete s = risolvi_newton(problema_senza_rami_bloccati());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    for (std::int32_t b = 1; b <= num_rami; ++b)
        EXPECT_NEAR(rami[b].portata, s.portate_rami[static_cast<std::size_t>(b)], tolleranza) << "ramo " << b;
    if (!con_utenze) return;
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        EXPECT_NEAR(utenze[u].portata_utenza, s.portate_utenze[static_cast<std::size_t>(u)], tolleranza)
            << "utenza " << u;
}

}  // namespace idraven::test
