// An independent solver of the network equations for the tests: Newton's method on the
// node-link system (global gradient), dense, for networks of a few tens of unknowns.
//
// Unknowns: the flow Q of every branch (signed: positive from `da` to `a`), the flow q of
// every outlet and the head H (Pa) of every node that is not held at a fixed head.
// Equations:
//   branch  b:  H[da] - H[a] = perdita_b(Q) - pompa_b(Q)
//   outlet  u:  H[nodo] = quota_u + legge_u(q)           (a pressure-driven emitter)
//   node    n:  sum of branch flows in - out - outlets - fixed demands at n = 0
// Inlets are nodes at a fixed head. A non-return outlet is solved by active sets: those that
// come out with a backward flow are closed (q = 0, no outlet equation) and the network solved
// again; a closed one whose node head rises above what it needs at zero flow is opened again.
// A branch with a check valve is handled alike: one that comes out with a backward flow is shut
// (Q = 0, no branch equation), and opened again where the head across it would drive it forwards.
// A part that the branches left open join to no fixed head and to no outlet able to feed (a tank)
// is cut off from every supply: its flows are 0, its outlets give nothing and its nodes leave the
// system; it stands at the lowest head that opens one of its outlets (undetermined with none, and
// then nothing drives a shut branch into it). A fixed demand in such a part cannot be met: the
// solve stops, saying which user.
// The loss, pump and outlet laws are black boxes; their
// derivatives are taken by central differences, a branch or outlet derivative near zero (zero flow)
// being held at a small positive value.
//
// Two ways in:
//  - risolvi_newton on a problema_rete built by hand (closures over any law);
//  - problema_dal_modello, then risolvi_newton: the network the engine left in the model
//    (rami with nodo_iniz / nodo_fin, nodi, reti_ingresso[1..num_ingressi] with their heads,
//    utenze with their nodes and outlet data, percorsi with attivo / chiuso / nodo_finale,
//    the pump slots and dati_generali.tipo_rete), with the component library's own laws:
//      branch loss: fire fighting calcola_perdita_ramo_semplice; generic users (7, 77)
//        perdite_ramo_complete without its terminal term (the outlet is counted once, by the
//        outlet law); irrigation, air, aqueducts, heating, compressed air
//        calcola_perdita_ramo; any other kind no loss. Each is called at the trial flow put
//        in rami[b].portata; flow and loss of the branch are restored afterwards.
//      pump head: the slots whose pump (pompe_impianto) is not "nessuna" and whose branch is
//        b, at |Q| (fire flows x 0.06), read by the solver itself off the record's polynomial
//        H(q) with the slot's group (count, parallel, speed): r^2 H(q/r) at a reduced speed r
//        with q held in [r qmin, r qmax], H(q/n) for n in parallel with q in [n qmin, n qmax],
//        n H(q) for n in series, else H(q) with q in [qmin, qmax]; x pascal_per_metro. Air
//        networks pressione_ventilatore of the slot fan; none in compressed-air networks. The
//        head acts from nodo_iniz to nodo_fin.
//      check valves: a pump branch whose fittings hold the check valve (fire networks fitting
//        7, other kinds but gas the code codici_disc_parole[17] of the keyword RIT) is a
//        non_ritorno branch.
//      outlets: the first user at the end node of each active open path (the user the
//        iteration corrects) is an emitter with the terminal law of its kind: hydrants
//        tidrante::perdita (odd in q), irrigators tirrigatore::perdita, aqueducts and generic
//        users tgenerico::perdita for 1 <= code <= num_generici, diffusers perdita_bocchetta,
//        compressed-air users their supply law; no law (H = quota) for any other case.
//        In fire, irrigation, aqueduct and generic networks every one of them but a tank
//        ("SER=", user type 30) is a non-return outlet.
//        quota is the user's elevation x pascal_per_metro, 0 for heating, air and compressed air.
//        The two halves of an outlet split in a closed chain (users of one command at one
//        node, not heating) are one emitter: the law acts on the first one's flow plus the
//        other's. Every other user is a fixed demand of its current portata_utenza, but one
//        that the calculation case leaves out (utenza_eroga_nel_caso; not heating) draws nothing.
//        In one-pipe heating (kind 4, monotubo) such a user, a radiator along a circuit, gives
//        its water back to the loop at its node: its demand is taken at the end node of the
//        first active open path holding its branch (`ramo`), so the loop flow runs unchanged
//        to the circuit's end, where the end user takes what the others do not.
//      fixed heads: the start node of each inlet with piniziale x pascal_per_metro (the last inlet of a
//        node wins, as the iteration's head propagation does); 0 in heating and air
//        networks; pressione_gas x 100000 in compressed-air networks.
//    The solve starts from 1 % of a flow unit on every branch, not from the flows the engine
//    found: nothing of its iteration enters the solution. Blocked branches are not treated
//    apart. The model is left as it was (solve, then compare with the engine's figures).
//
// Comparing with the Hardy Cross results: soluzione_rete::portate_rami[b] against
// rami[b].portata, portate_utenze[u] against utenze[u].portata_utenza, carichi[n] against
// pressioni_nodi[n] (Pa, after calcola_pressioni_nodi). Flows are in the kind's unit
// (L/min in fire networks: 0.01 m3/h is 0.1667 L/min).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace idraven::test {

using legge_rete = std::function<double(double)>;

struct problema_rete {
    struct ramo {
        int da = 0;
        int a = 0;
        legge_rete perdita;  // signed loss (Pa) at the signed flow, odd: loss(-Q) = -loss(Q)
        legge_rete pompa;    // head (Pa) acting from da to a at the signed flow; empty: none
        // a check valve: no flow from a to da. Where the head across it, with the pump's at
        // zero flow, would drive flow backwards it is shut (Q = 0) and its equation dropped.
        bool non_ritorno = false;
    };
    struct utenza {
        int nodo = 0;
        double quota = 0;    // Pa: the head of the node at zero outlet loss
        legge_rete legge;    // outlet loss (Pa) at the outlet flow; empty: a fixed demand
        double domanda = 0;  // the fixed demand; with a law, the starting flow
        // an outlet open to the air: it never feeds the network. Where the head at its node
        // is below quota + legge(0) it gives nothing (q = 0) and its equation is dropped.
        bool non_ritorno = false;
    };
    struct carico_fisso {
        int nodo = 0;
        double carico = 0;  // Pa
    };
    int num_nodi = 0;            // nodes 1..num_nodi
    std::vector<ramo> rami;      // branch b is rami[b - 1]
    std::vector<utenza> utenze;  // user u is utenze[u - 1]
    std::vector<carico_fisso> carichi_fissi;
    std::vector<double> portate_iniziali;  // per branch (same order); empty: 1 % of a unit each
};

struct opzioni_newton {
    int iterazioni_massime = 100;
    double tolleranza_carico = 1e-6;   // Pa, on every branch and outlet equation
    double tolleranza_portata = 1e-9;  // flow unit, on every node balance
};

struct soluzione_rete {
    bool convergente = false;
    int iterazioni = 0;
    std::string messaggio;               // why it did not converge
    std::vector<double> portate_rami;    // [0] unused, [b] = branch b
    std::vector<double> portate_utenze;  // [0] unused, [u] = user u (fixed demands as given)
    std::vector<double> carichi;         // [0] unused, [n] = node n, Pa (0 for a node on nothing)
    std::vector<bool> chiuse;            // [0] unused, [u] = non-return outlet u gives nothing
    std::vector<bool> rami_chiusi;       // [0] unused, [b] = branch b shut by its check valve
    std::vector<double> spinte_rami;     // [0] unused, [b] = what drives branch b forwards at zero
                                         // flow: H[da] - H[a] - loss(0) + pump(0), Pa
    double residuo_carico = 0;           // largest |residual| of the head equations, Pa
    double residuo_portata = 0;          // largest |node imbalance|
};

soluzione_rete risolvi_newton(const problema_rete& problema, const opzioni_newton& opzioni = {});

// The network the engine left in the model, as described above, with `pascal_per_metro` Pa
// for a metre of head of the liquid (elevations, inlet heads, pump heads) in place of 9810.
problema_rete problema_dal_modello(double pascal_per_metro = 9810);

// The network the model holds with its blocked branches joining nothing: each is moved onto two
// nodes of its own, one of them at a fixed head, and carries neither its pump nor its check valve.
problema_rete problema_senza_rami_bloccati();
// Every branch flow (and every user flow when `con_utenze`) of the model against the Newton solver's
// on problema_senza_rami_bloccati, within `tolleranza` m3/h; googletest failures name the item.
void confronta_con_newton(bool con_utenze, double tolleranza = 0.001);

// The Darcy friction factor of water pipes, written apart from the engine's: 64/Re up to
// Re 2000; from Re 4000 the explicit laws (smooth pipe, e_d = 0: 0.316/Re^0.25 up to 1e5,
// 0.221/Re^0.237 + 0.0032 beyond; rough: 0.0055 (1 + (20000 e_d + 1e6/Re)^0.3333)); between,
// the cubic Hermite interpolation in Re that meets the laminar law at 2000 and the turbulent
// one at 4000 in value and slope.
double attrito_darcy(double re, double e_d);
// The signed Darcy loss (Pa) of a pipe at the signed flow q (m3/h): inner diameter in mm,
// length in m, relative roughness, density kg/m3, kinematic viscosity cSt.
double perdita_darcy(double q, double d_mm, double lunghezza, double e_d, double densita, double viscosita);

}  // namespace idraven::test
