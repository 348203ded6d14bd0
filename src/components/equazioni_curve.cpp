/*
 * Turns the polynomial coefficients of pumps, fans and fan-coils into equation text, one term per
 * power of Q, and checks the coefficients the archives hold. Each component function first loads
 * the record by code into its current slot (fancoil_corrente, pompa_corrente,
 * ventilatore_corrente) and then formats a 1-based coefficient vector through testo_coefficienti.
 * testo_termine_polinomio picks fixed or exponent form for each term and adds the sign and the
 * power.
 */
#include "components/equazioni_curve.h"

#include <cmath>

#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "base/vettore.h"
#include "components/fancoil.h"
#include "components/pompe.h"
#include "components/ventilatori.h"

namespace idraven {

bool coefficiente_curva_ammesso(double v) {
    // NaN and both infinities fail isfinite, so they are refused along with values past the limit.
    return std::isfinite(v) && std::fabs(v) <= coefficiente_curva_massimo;
}

std::string testo_coefficiente_non_ammesso() {
    return "Curva interpolata con un coefficiente non finito o oltre " +
           testo_limite(coefficiente_curva_massimo) +
           " in valore assoluto: non archiviabile. Controllare i punti.";
}

double leggi_coefficiente_curva(const std::string& cosa) {
    return archivio::leggi_reale(-coefficiente_curva_massimo, coefficiente_curva_massimo, cosa);
}

namespace {

// |v| in exponent form in at most 9 characters.
std::string testo_esponenziale_breve(double a) {
    std::string t;
    // Tries 3 decimals down to 0 and stops at the first text of 9 characters or fewer; if none
    // fits, the 0-decimal text is returned anyway.
    for (int decimali = 3; decimali >= 0; --decimali) {
        t = testo_esponenziale(a, decimali);
        if (t.size() <= 9) break;
    }
    return t;
}

stringa testo_coefficienti(std::string_view prefisso, const vettore<double, 5>& c) {
    std::string t(prefisso);
    // Coefficient i multiplies Q^(i-1), so index 1 is the constant term.
    for (int i = 1; i <= 5; ++i) t += testo_termine_polinomio(c[i], i);
    return stringa(t);
}

}  // namespace

std::string termine_polinomio(int i, std::string_view testo) {
    std::string t(testo);
    switch (i) {
        case 2:
            return t + "Q";
        case 3:
            return t + "Q^2";
        case 4:
            return t + "Q^3";
        case 5:
            return t + "Q^4";
        default:
            return t;
    }
}

std::string testo_termine_polinomio(double v, int i) {
    const double a = std::fabs(v);
    // Example: 0.0005 goes to exponent form; 12.5 is written with 6 decimals, cut to 10
    // characters, then its spaces are removed.
    std::string numero = (a >= 1e9 || (a > 0 && a < 0.001))
                             ? testo_esponenziale_breve(a)
                             : togli_spazi(utf8_sinistra(str_reale(a, 10, 6), 10));
    const std::string segno = v > 0 ? "+" : "-";
    // Sign and digits together are cut to 10 characters before the power of Q is added.
    return termine_polinomio(i, utf8_sinistra(segno + numero, 10));
}

stringa testo_polinomio(std::int32_t codice, int tipo) {
    carica_fancoil(codice);
    const tfancoil& f = fancoil_corrente;
    if (tipo == 1) return testo_coefficienti("W=", f.resa);
    if (tipo == 2) return stringa(" H[m]=" + str_reale(f.k, 12, 5) + " Q^" + str_reale(f.n, 12, 5));
    return stringa();
}

stringa testo_equazione_pompa(std::int32_t codice, int tipo, std::int32_t n, std::int32_t s, double scala) {
    carica_pompa(codice);
    const tpompa& p = pompa_corrente;
    if (n < 1) n = 1;
    vettore<double, 5> c{};
    for (int i = 1; i <= 5; ++i) {
        switch (tipo) {
            case 0:
                // the affinity laws: s = 100 gives the base curve
                c[i] = s > 0 ? p.prevalenza[i] * potenza_intera(3 - i, s / 100.0) : p.prevalenza[i];
                break;
            case 1:
                // Parallel pumps share the flow, as Q/n: with n = 2 the Q term is halved and the
                // Q^2 term quartered.
                c[i] = p.prevalenza[i] / potenza_intera(i - 1, n);
                break;
            case 2:
                // In series the heads add up, so every coefficient is multiplied by n.
                c[i] = n * p.prevalenza[i];
                break;
            case 3:
                c[i] = p.rendimento[i];
                break;
            case 4:
                c[i] = p.npsh[i];
                break;
            default:
                return stringa();
        }
    }
    // Only head curves (kinds 0..2) are rescaled; efficiency and NPSH are not.
    if (tipo <= 2)
        for (int i = 1; i <= 5; ++i) c[i] *= scala;
    if (tipo == 3) return p.con_rendimento ? testo_coefficienti("REND%=", c) : stringa();
    if (tipo == 4) return p.con_npsh ? testo_coefficienti(" NPSH[m]=", c) : stringa();
    return testo_coefficienti(" H[m]=", c);
}

void scrivi_equazione_pompa(std::int32_t codice, int tipo, std::int32_t n, std::int32_t s, double scala) {
    scrivi_riga_tabulato(testo_equazione_pompa(codice, tipo, n, s, scala).str());
}

stringa testo_equazione_ventilatore(std::int32_t codice, int tipo, std::int32_t n) {
    carica_ventilatore(codice);
    // Two or more fans give no text for any kind.
    if (n >= 2) return stringa();
    if (tipo == 0)
        return testo_coefficienti(" P[Pa]=", ventilatore_corrente.pressione);  // fan pressure in Pa
    if (tipo == 3 && ventilatore_con_rendimento())
        return testo_coefficienti("REND%=", ventilatore_corrente.rendimento);
    return stringa();
}

}  // namespace idraven
