/*
 * Stateless numeric routines: curve-crossing bisection, radiator cooling, linear solving and
 * least-squares fits. regressione_polinomiale builds the normal equations, clears the singular
 * flag itself and hands the system to risolvi_sistema_gauss. The other routines stand alone. Every
 * array is read and written from index 1.
 */
#include "base/metodi_numerici.h"

#include <cmath>

#include "base/errori.h"
#include "base/utilita.h"

namespace idraven {

namespace {

constexpr int giri_massimi_bisezione = 100;

// x^n in extended precision, x^0 = 1 also for x = 0.
long double potenza_estesa(long double x, int n) {
    // A loop rather than pow, so n <= 0 gives 1 and 0^0 is 1. The constant terms of the normal
    // equations rely on this.
    long double prodotto = 1;
    for (int i = 0; i < n; ++i) prodotto *= x;
    return prodotto;
}

}  // namespace

void bisezione_intersezione(const funzione_reale& f1, const funzione_reale& f2, double& x, double a, double b,
                            double tol, double& fx, std::uint8_t& convergenza) {
    convergenza = 0;
    double basso = a;
    double alto = b;
    x = (a + b) / 2;
    const double f1a = f1(a);
    const double f2a = f2(a);
    // The upper curve is chosen once at a. Afterwards d > 0 always means the crossing still lies
    // to the right of x.
    const funzione_reale* superiore;
    const funzione_reale* inferiore;
    if (f1a > f2a) {
        superiore = &f1;
        inferiore = &f2;
    } else if (f2a > f1a) {
        superiore = &f2;
        inferiore = &f1;
    } else {
        // A NaN at a fails both comparisons and also ends here.
        return;  // equal at a (or not comparable): no upper curve
    }
    for (int giri = 1;; ++giri) {
        x = (basso + alto) / 2;
        // The midpoint is set before this test, so a failed run still leaves x at the latest
        // midpoint.
        if (giri > giri_massimi_bisezione) {
            convergenza = 0;
            return;
        }
        const double su = (*superiore)(x);
        const double d = su - (*inferiore)(x);
        // Example: f1 = 2 - x, f2 = x on [0, 2]. f1 is upper, d(1) = 0, so alto becomes 1 and the
        // bracket shrinks towards the crossing.
        if (d > 0)
            basso = x;
        else
            alto = x;
        fx = su;
        if (alto - basso < tol) {
            convergenza = 1;
            return;
        }
    }
}

void serie_inerzia_radiatori(std::uint16_t n, serie_radiatore& P, serie_radiatore& T, double t0, double T0,
                             double t1, double Pn, double e, double C) {
    // Written as !(C > 0) so that a NaN capacity is rejected too.
    if (!(C > 0))
        throw errore_intervallo("Errore di calcolo: capacità termica del radiatore nulla o negativa");
    T[1] = T0;
    P[1] = Pn;
    if (n < 2) return;
    // dt divides the span into n steps, yet only n - 1 recurrences follow.
    const double dt = (t1 - t0) / n;
    for (int i = 2; i <= n; ++i) {
        // Example: T[i-1] = 80 gives (80 - 20) / 60 = 1, so r = 1 and P[i] = Pn for any e.
        const double r = potenza((T[i - 1] - 20) / 60, e);
        P[i] = Pn * r;
        T[i] = T[i - 1] - dt * Pn * r / C;
    }
}

double log10_positivo(double x) {
    // !(x > 0) also turns NaN into 0.
    if (!(x > 0)) return 0;
    return std::log(x) / std::log(10.0);
}

void scambia_reali(long double& a, long double& b) {
    long double t = a;
    a = b;
    b = t;
}

void risolvi_sistema_gauss(matrice_sistema A, vettore_sistema b, std::int32_t n, vettore_sistema& x,
                           std::uint8_t& singolare) {
    // Make column m zero above row m, combining each row with the one below it.
    for (std::int32_t m = n; m >= 2; --m) {
        for (std::int32_t i = 1; i <= m - 1; ++i) {
            if (A[i][m] == 0) continue;
            // Swapping moves the nonzero entry down. The next i then combines it with the row
            // below it, so column m clears from the top down.
            if (A[i + 1][m] == 0) {
                for (std::int32_t j = 1; j <= n; ++j) scambia_reali(A[i][j], A[i + 1][j]);
                scambia_reali(b[i], b[i + 1]);
                continue;
            }
            // Example: A[i][m] = 2, A[i+1][m] = 4 gives f = -0.5. Row i+1 is scaled in place (f is
            // never 0) and added to row i, giving 2 - 2 = 0.
            const long double f = -A[i][m] / A[i + 1][m];
            for (std::int32_t j = 1; j <= n; ++j) {
                A[i + 1][j] *= f;
                A[i][j] += A[i + 1][j];
            }
            b[i + 1] *= f;
            b[i] += b[i + 1];
        }
    }
    // Only ever set, never cleared.
    for (std::int32_t k = 1; k <= n; ++k)
        if (A[k][k] == 0) singolare = 1;
    // Forward substitution; a zero diagonal leaves its unknown at 0.
    for (std::int32_t k = 1; k <= n; ++k) {
        long double somma = 0;
        for (std::int32_t j = 1; j <= k - 1; ++j) somma += A[k][j] * x[j];
        // The system is now lower-triangular, so row k needs only x[1..k-1], which are already
        // computed.
        x[k] = A[k][k] == 0 ? 0 : (b[k] - somma) / A[k][k];
    }
}

void regressione_polinomiale(vettore_punti x, vettore_punti y, std::int32_t g, std::int32_t n,
                             vettore_coefficienti& c) {
    long double scala = 1;
    // Example: a largest abscissa of 250 gives log 2.39, k = 2 and scala = 1000, so abscissas fall
    // below 1 and high powers stay small.
    const double logaritmo = log10_positivo(std::fabs(massimo_vettore(x, n)));
    if (logaritmo >= 1 && logaritmo < 300) {
        const auto k = static_cast<std::int32_t>(logaritmo);  // towards zero
        scala = potenza_intera(k + 1, 10.0);
    }
    for (std::int32_t l = 1; l <= n; ++l) x[l] = static_cast<double>(x[l] / scala);

    const std::int32_t N = g + 1;
    matrice_sistema M;
    vettore_sistema r;
    for (std::int32_t j = 1; j <= N; ++j) {
        for (std::int32_t i = 1; i <= N; ++i) {
            long double somma = 0;
            // Entry (j, i) is the sum of x^(i+j-2), a symmetric matrix.
            for (std::int32_t l = 1; l <= n; ++l) somma += potenza_estesa(x[l], i + j - 2);
            M[j][i] = somma;
        }
        long double somma = 0;
        for (std::int32_t l = 1; l <= n; ++l) somma += potenza_estesa(x[l], j - 1) * y[l];
        r[j] = somma;
    }
    std::uint8_t singolare = 0;
    vettore_sistema soluzione;
    risolvi_sistema_gauss(M, r, N, soluzione, singolare);
    // Undoes the scaling: the coefficient of x^(j-1) is divided by scala^(j-1).
    for (std::int32_t j = 1; j <= N; ++j) c[j] = soluzione[j] / potenza_estesa(scala, j - 1);
}

void regressione_potenza(const vettore_punti& x, const vettore_punti& y, std::int32_t n, double& a,
                         double& b) {
    double Sx = 0, Sy = 0, Sxy = 0, Sxx = 0;
    std::int32_t punti = 0;
    bool ascisse_distinte = false;
    double prima_ascissa = 0;
    for (std::int32_t l = 1; l <= n; ++l) {
        // The negated test also drops NaN values.
        if (!(x[l] > 0) || !(y[l] > 0)) continue;
        const double X = log10_positivo(x[l]);
        const double Y = log10_positivo(y[l]);
        if (punti == 0)
            prima_ascissa = x[l];
        else if (x[l] != prima_ascissa)
            ascisse_distinte = true;
        ++punti;
        Sx += X;
        Sy += Y;
        Sxy += X * Y;
        Sxx += X * X;
    }
    if (punti == 0) {
        a = 0;
        b = 0;
        return;
    }
    const double denominatore = Sx * Sx - punti * Sxx;
    // Equal abscissas make the denominator zero only in exact arithmetic. Rounding can leave it
    // tiny, so the distinct-abscissa flag is checked as well.
    if (!ascisse_distinte || denominatore == 0) {
        b = 0;
        // 10 raised to the mean of log y is the geometric mean.
        a = potenza(10, Sy / punti);
        return;
    }
    b = (Sx * Sy - punti * Sxy) / denominatore;
    a = potenza(10, (Sy - b * Sx) / punti);
}

double polinomio_due_variabili(const vettore_coefficienti& c, double u_, double v_) {
    const long double u = u_;
    const long double v = v_;
    const long double u2 = u * u, v2 = v * v;
    const long double termini[15] = {1,      u,      v,       u2,      v2,         u * v,   u2 * u,    v2 * v,
                                     u * v2, u2 * v, u2 * u2, v2 * v2, u * v2 * v, u2 * v2, u2 * u * v};
    long double somma = 0;
    // c[j] pairs with termini[j-1], because c starts at 1.
    for (int j = 1; j <= 15; ++j) somma += c[j] * termini[j - 1];
    return static_cast<double>(somma);
}

}  // namespace idraven
