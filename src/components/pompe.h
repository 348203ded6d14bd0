// Pumps: the pump record and the results of the NPSH check.
#pragma once

#include <cstdint>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// One pump model; curves in m of water against flow in m3/h.
struct tpompa {
    string20 nome;
    string10 attacco;
    std::uint8_t con_npsh = 0;
    std::uint8_t con_potenza = 0;
    std::uint8_t con_rendimento = 0;
    vettore<double, 5> prevalenza{};  // H(Q) = c1 + c2 Q + c3 Q^2 + c4 Q^3 + c5 Q^4
    vettore<double, 5> npsh{};
    vettore<double, 5> potenza{};     // cubic in Q (1..4) and a multiplier (5)
    vettore<double, 5> rendimento{};  // %
    double q_ottimale = 0;
    double h_ottimale = 0;
    double rendimento_massimo = 0;
    double qmin = 0;
    double qmax = 0;
    double riserva = 0;
};

extern double npsh_disponibile;  // Pa
extern double npsh_richiesto;    // Pa

}  // namespace idraven
