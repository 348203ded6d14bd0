#include "tools/psicro_aria.h"

#include <cmath>
#include <limits>

#include "components/proprieta_aria_acqua.h"

namespace idraven {

double pressione_psicro = pressione_pa_da_quota(0);
double efficienza_umidificazione = 0;
vettore<tpunto_psicro, 10> punti_grafico_psicro;

void azzera_punti_grafico() {
    for (tpunto_psicro& p : punti_grafico_psicro) p = tpunto_psicro{};
}

bool punto_psicro_vuoto(int k) {
    const tpunto_psicro& p = punti_grafico_psicro[k];
    return p.t_punto == 0 && p.x_punto == 0;
}

namespace {

// Hyland and Wexler, Pa, over ice below 0 C and over liquid water from 0 C.
double pressione_saturazione_ghiaccio(double T) {
    return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T +
                    2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T));
}

double pressione_saturazione_acqua(double T) {
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

// Steps of the bisections of the dew point and the wet bulb: 160 K halved 40 times.
constexpr int passi_bisezione = 40;
constexpr double temperatura_minima_ricerca = -100;

}  // namespace

double pressione_saturazione(double t) {
    const double T = t + 273.15;
    return t < 0 ? pressione_saturazione_ghiaccio(T) : pressione_saturazione_acqua(T);
}

double umidita_specifica(double t, double phi) {
    return 1000 * 0.622 * (phi / 100) / (pressione_psicro / pressione_saturazione(t) - phi / 100);
}

double umidita_relativa(double t, double x) {
    const double w = x / 1000;
    return 100 * w * pressione_psicro / (pressione_saturazione(t) * (0.622 + w));
}

double entalpia_aria(double t, double x) { return 1.004 * t + (x / 1000) * (2490 + 1.926 * t); }

double temperatura_da_entalpia(double h, double x) { return (h - 2.49 * x) / (1.004 + 0.001926 * x); }

double volume_specifico(double t, double x) {
    return (273 + t) * 287 / (pressione_psicro - umidita_relativa(t, x) * pressione_saturazione(t) / 100);
}

double umidita_saturazione(double t) {
    const double ps = pressione_saturazione(t);
    return 622 * ps / (pressione_psicro - ps);
}

std::optional<double> temperatura_rugiada(double t, double phi) {
    const double x0 = umidita_specifica(t, phi);
    if (!(x0 > 0)) return std::nullopt;
    // saturated air of the same specific humidity, over ice below 0 C
    double basso = temperatura_minima_ricerca, alto = t;
    for (int n = 0; n < passi_bisezione; ++n) {
        const double m = (basso + alto) / 2;
        if (x0 >= umidita_saturazione(m))
            basso = m;
        else
            alto = m;
    }
    return (basso + alto) / 2;
}

double temperatura_bulbo_umido(double t, double x) {
    // thermodynamic wet bulb: the specific humidity that saturating the air adiabatically at
    // tb brings it to, with the water at tb (ice below 0 C); it rises with tb
    const double W = x / 1000;
    auto umidita_raggiunta = [t](double tb) {
        const double Ws = umidita_saturazione(tb) / 1000;
        if (tb >= 0) return ((2501 - 2.326 * tb) * Ws - 1.006 * (t - tb)) / (2501 + 1.86 * t - 4.186 * tb);
        return ((2830 - 0.24 * tb) * Ws - 1.006 * (t - tb)) / (2830 + 1.86 * t - 2.1 * tb);
    };
    double basso = temperatura_minima_ricerca, alto = t;
    for (int n = 0; n < passi_bisezione; ++n) {
        const double m = (basso + alto) / 2;
        if (umidita_raggiunta(m) <= W)
            basso = m;
        else
            alto = m;
    }
    return (basso + alto) / 2;
}

namespace {

// Enthalpy of the water that condenses out of the air, kJ/kg: liquid from 0 C, ice below.
double entalpia_condensa(double t) { return t >= 0 ? 4.186 * t : -333.4 + 2.1 * t; }

}  // namespace

double porta_a_saturazione(double& t, double& x) {
    if (!(x > umidita_saturazione(t))) return 0;
    const double h = entalpia_aria(t, x);
    // saturated air at ts and the fog x - xs(ts) together have the enthalpy h: below it at t,
    // above it where saturation reaches x
    auto scarto = [&](double ts) {
        const double xs = umidita_saturazione(ts);
        return entalpia_aria(ts, xs) + (x - xs) / 1000 * entalpia_condensa(ts) - h;
    };
    double basso = t, alto = t;
    do alto += 5;
    while (umidita_saturazione(alto) < x && alto < 100);
    for (int n = 0; n < 60; ++n) {
        const double m = (basso + alto) / 2;
        (scarto(m) < 0 ? basso : alto) = m;
    }
    const double ts = (basso + alto) / 2;
    const double xs = umidita_saturazione(ts);
    const double nebbia = x - xs;
    t = ts;
    x = xs;
    return nebbia;
}

double curva_umidita_relativa(double t, int phi) { return umidita_specifica(t, phi); }

double pressione_da_quota(double z) { return pressione_atmosferica_quota(z); }

double pressione_pa_da_quota(double z) { return pressione_da_quota(z) * (101325.0 / 760); }

bool miscela_adiabatica(double t1, double phi1, double V1, double t2, double phi2, double V2, double& tM,
                        double& phiM, double& hM, double& xM, double* nebbia) {
    const double x1 = umidita_specifica(t1, phi1);
    const double x2 = umidita_specifica(t2, phi2);
    const double vs1 = volume_specifico(t1, x1);
    const double vs2 = volume_specifico(t2, x2);
    if (!(vs1 > 0) || !(vs2 > 0)) return false;
    const double m1 = V1 / vs1;
    const double m2 = V2 / vs2;
    if (m1 + m2 == 0 || !std::isfinite(m1 + m2)) return false;
    // dry air, water and enthalpy are conserved: the mixture's temperature follows from its
    // enthalpy and specific humidity
    xM = (m1 * x1 + m2 * x2) / (m1 + m2);
    const double h = (m1 * entalpia_aria(t1, x1) + m2 * entalpia_aria(t2, x2)) / (m1 + m2);
    tM = temperatura_da_entalpia(h, xM);
    const double fog = porta_a_saturazione(tM, xM);
    if (nebbia) *nebbia = fog;
    hM = entalpia_aria(tM, xM);
    phiM = umidita_relativa(tM, xM);
    return true;
}

void scambio_sensibile(double t1, double phi1, double m, double t2, double& x, double& phi2, double& h1,
                       double& h2, double& Q) {
    x = umidita_specifica(t1, phi1);
    phi2 = umidita_relativa(t2, x);
    h1 = entalpia_aria(t1, x);
    h2 = entalpia_aria(t2, x);
    Q = (h2 - h1) * m / 3600;
}

void umidifica_con_acqua(double t1, double phi1, double tw, double eff, double& t2, double& x2) {
    const double x1 = umidita_specifica(t1, phi1);
    const double h1 = entalpia_aria(t1, x1);
    // saturation reached by the humidifier along the wet-bulb line, below 0 C too: the water
    // brings its own enthalpy
    double basso = temperatura_minima_ricerca, alto = t1 + 20, ts = 0, hs = 0;
    for (int n = 1;; ++n) {
        ts = (basso + alto) / 2;
        const double xs = umidita_saturazione(ts);
        const double dh = (xs - x1) * 0.004186 * tw;
        hs = entalpia_aria(ts, xs);
        const double diff = hs - (h1 + dh);
        if (diff > 0)
            alto = ts;
        else
            basso = ts;
        if (std::fabs(diff) < 0.001 || n > 60) break;
    }
    t2 = t1 - (t1 - ts) * eff / 100;
    // the outlet at t2 on the same enthalpy
    double xb = x1, xa = umidita_saturazione(ts), xm = x1;
    for (int n = 1;; ++n) {
        xm = (xb + xa) / 2;
        const double h = entalpia_aria(t2, xm);
        if (h >= hs)
            xa = xm;
        else
            xb = xm;
        if (std::fabs(h - hs) < 0.001 || n > 60) break;
    }
    x2 = xm;
}

void umidifica_con_vapore(double t1, double x1, double tv, double& t2, double& x2) {
    const double dx = x2 - x1;
    const double h1 = entalpia_aria(t1, x1);
    const double hv = (1.926 * tv + 2490) * dx / 1000;
    // steam colder than the air cools it a little: the search spans both sides
    double basso = t1 - 30, alto = t1 + 30, m = t1;
    for (int n = 1;; ++n) {
        m = (basso + alto) / 2;
        const double diff = h1 + hv - entalpia_aria(m, x1 + dx);
        if (diff > 0)
            basso = m;
        else
            alto = m;
        if (n >= 100 || std::fabs(diff) <= 0.01) break;
    }
    t2 = m;
    x2 = x1 + dx;
}

void batteria_con_bypass(double t1, double x1, double tb, double BF, double& t2, double& x2, double* nebbia) {
    t2 = t1 - (1 - BF) * (t1 - tb);
    // a coil at or above the inlet's dew point is dry: it condenses nothing
    const double xs = umidita_saturazione(tb);
    x2 = xs < x1 ? x1 - (1 - BF) * (x1 - xs) : x1;
    const double fog = porta_a_saturazione(t2, x2);
    if (nebbia) *nebbia = fog;
}

void umidifica_fino_a_retta(int modo, double t1, double x1, double tw, double a, double b, double& t,
                            double& x) {
    const double dh = modo == 0 ? 4.186 * tw * 0.05 / 1000 : (1.926 * tw + 2490) * 0.001 * 0.05;
    t = t1;
    x = x1;
    double h = entalpia_aria(t1, x1);
    for (int n = 1;; ++n) {
        const double obiettivo = h + dh;
        x += 0.05;
        double basso = t - 40, alto = t, m = t;
        // at most 60 midpoints: the target may lie outside max(0, t - 40) .. t
        for (int k = 1; k <= 60; ++k) {
            m = (basso + alto) / 2;
            if (m < 0) m = 0;
            const double hm = entalpia_aria(m, x);
            if (obiettivo > hm)
                basso = m;
            else
                alto = m;
            if (std::fabs(obiettivo - hm) < 0.05) break;
        }
        t = m;
        h = obiettivo;
        if (n > 100 || std::fabs(1000 * (a * t + b) - x) <= 0.1) break;
    }
}

std::optional<double> temperatura_preriscaldamento(double x2, double t0, double x1) {
    const double voluta = efficienza_umidificazione;
    double t = t0;
    for (int k = 0; k <= 500; ++k) {
        const double tw = temperatura_bulbo_umido(t, x1);
        const double salto = umidita_saturazione(tw) - x1;
        const double e = salto > 0 ? (x2 - x1) * 100 / salto : std::numeric_limits<double>::infinity();
        if (k == 0 && e < voluta - 0.01) return std::nullopt;
        if (e <= voluta + 0.01) return t;
        t += 0.05;
    }
    return std::nullopt;
}

}  // namespace idraven
