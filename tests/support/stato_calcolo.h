// Shared helpers of the calculation tests: the archives and general data a test changes,
// saved and put back, and a bisection for the values the tests solve independently.
#pragma once

#include <functional>

#include "base/modello_rete.h"
#include "components/erogatori.h"
#include "components/fluidi.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"

namespace idraven::test {

// Pipes, series, outlets, fluid, general data and plant pumps as they were at salva().
struct archivi_calcolo {
    vettore<ttubo, max_tubi> tubi_;
    vettore<tserie_tubi, 100, 0> serie_;
    std::int16_t num_tubi_ = 0;
    vettore<tgenerico, max_erogatori> generici_;
    std::int16_t num_generici_ = 0;
    vettore<tidrante, max_erogatori> idranti_;
    std::int16_t num_idranti_ = 0;
    double densita_ = 0, viscosita_ = 0;
    tdati_generali dati_;
    vettore<tpompa, 8> pompe_;

    void salva() {
        tubi_ = tubi;
        serie_ = serie_tubi;
        num_tubi_ = num_tubi;
        generici_ = generici;
        num_generici_ = num_generici;
        idranti_ = idranti;
        num_idranti_ = num_idranti;
        densita_ = densita;
        viscosita_ = viscosita;
        dati_ = dati_generali;
        pompe_ = pompe_impianto;
    }
    void ripristina() const {
        tubi = tubi_;
        serie_tubi = serie_;
        num_tubi = num_tubi_;
        generici = generici_;
        num_generici = num_generici_;
        idranti = idranti_;
        num_idranti = num_idranti_;
        densita = densita_;
        viscosita = viscosita_;
        dati_generali = dati_;
        pompe_impianto = pompe_;
    }
};

// The root of f between a and b (f(a) and f(b) of opposite signs), by 200 halvings.
inline double bisezione(const std::function<double(double)>& f, double a, double b) {
    double fa = f(a);
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        if ((fm > 0) == (fa > 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

}  // namespace idraven::test
