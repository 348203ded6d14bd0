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

// Water (998 kg/m3, 1 cSt) and two pipes of one steel series (40 micron): DN25 (27.3 mm
// inside) in slot 1, DN40 (41.9 mm) in slot 2.
inline void acqua_in_tubi_acciaio() {
    tubi[1] = ttubo{"DN25", 33.7, 27.3, 1, 0};
    tubi[2] = ttubo{"DN40", 48.3, 41.9, 1, 0};
    num_tubi = 2;
    serie_tubi[1].nome = "acciaio";
    serie_tubi[1].rugosita = 40;
    serie_tubi[1].classe = 1;
    densita = 998;
    viscosita = 1.0;
}

// No plant pump: every slot unnamed and placed nowhere.
inline void senza_pompe_impianto() {
    for (int i = 1; i <= num_slot_pompe; ++i) {
        pompe_impianto[i].nome = "nessuna";
        dati_generali.codici_pompe[i] = 0;
        dati_generali.rami_pompe[i] = 0;
    }
}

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
