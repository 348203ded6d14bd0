// Numeric methods against exact references: hand-computed values, rational solutions of
// small systems, and fits of data sampled from known laws.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "base/errori.h"
#include "base/metodi_numerici.h"

using namespace idraven;

namespace {

// Builds a 1-based point vector: the first value goes to index 1. Index 0 and every index past the
// list keep what a default-built vettore_punti holds.
vettore_punti punti(std::initializer_list<double> valori) {
    vettore_punti v;
    int i = 0;
    for (double x : valori) v[++i] = x;
    return v;
}

// Fills a system matrix from 1, so the j-th value of the i-th list lands in A[i][j]. Rows may
// differ in length, and entries not listed stay as the matrix was built.
matrice_sistema matrice(std::initializer_list<std::initializer_list<long double>> righe) {
    matrice_sistema A;
    int i = 0;
    for (const auto& riga : righe) {
        ++i;
        int j = 0;
        for (long double a : riga) A[i][++j] = a;
    }
    return A;
}

// Same 1-based filling as punti, for the right-hand sides and the expected solutions of the linear
// systems.
vettore_sistema colonna(std::initializer_list<long double> valori) {
    vettore_sistema v;
    int i = 0;
    for (long double x : valori) v[++i] = x;
    return v;
}

}  // namespace

// --- Bisection --------------------------------------------------------------------------

TEST(Bisezione, CasiDelMetodo) {
    // One bisection case: the crossing of f1 and f2 sought in [a, b] within tol, with the expected
    // convergence flag, abscissa and value.
    struct caso {
        const char* nome;
        funzione_reale f1, f2;
        double a, b, tol;
        std::uint8_t convergenza;
        double x, fx;
    };
    const caso casi[] = {
        // 0.5 is the upper curve at 0; ten halvings of [0, 1] give a bracket of 1/1024
        {"incrocio", [](double x) { return x; }, [](double) { return 0.5; }, 0, 1, 0.001, 1, 511.0 / 1024,
         0.5},
        // no crossing: the bracket runs towards b
        {"senza incrocio", [](double x) { return x + 2; }, [](double) { return 0.0; }, 0, 1, 0.001, 1,
         1023.0 / 1024, 1023.0 / 1024 + 2},
        // a tolerance of 0 is never reached: 100 rounds, then the flag stays 0
        {"tolleranza nulla", [](double x) { return x; }, [](double) { return 0.5; }, 0, 1, 0, 0, 0.5, 0.5},
    };
    for (const caso& c : casi) {
        double x = -1, fx = -1;
        // The flag starts at 7, and x and fx at -1, so each expected value can only come from the
        // call.
        std::uint8_t conv = 7;
        bisezione_intersezione(c.f1, c.f2, x, c.a, c.b, c.tol, fx, conv);
        EXPECT_EQ(conv, c.convergenza) << c.nome;
        EXPECT_DOUBLE_EQ(x, c.x) << c.nome;
        EXPECT_DOUBLE_EQ(fx, c.fx) << c.nome;
    }
}

// Both curves are the same function, so they already agree at a. The call stops after evaluating
// each once: it puts x at the midpoint 4 of [2, 6], sets the flag to 0 and leaves fx alone.
TEST(Bisezione, CurveUgualiInAUscitaSubito) {
    double x = -1, fx = 42;
    // The flag starts at 1, so the 0 read afterwards shows the call writes it.
    std::uint8_t conv = 1;
    int chiamate = 0;
    funzione_reale f = [&](double) {
        ++chiamate;
        return 3.0;
    };
    bisezione_intersezione(f, f, x, 2, 6, 0.001, fx, conv);
    EXPECT_EQ(conv, 0);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(fx, 42);  // untouched
    EXPECT_EQ(chiamate, 2);
}

TEST(Bisezione, RendimentoPompa) {
    // efficiency curve 0.8 - 0.002 (Q - 20)^2 against 95 % of its maximum: the crossings
    // are at Q = 20 -+ sqrt(20) on either side of the best point
    funzione_reale eta = [](double q) { return 0.8 - 0.002 * (q - 20) * (q - 20); };
    funzione_reale soglia = [](double) { return 0.95 * 0.8; };
    double x = 0, fx = 0;
    std::uint8_t conv = 0;
    // On [0, 20] the curve rises from 0 to 0.8, so the only crossing with 0.76 is the left one.
    // Solving 0.002 (Q - 20)^2 = 0.04 gives 20 - 4.4721 = 15.528.
    bisezione_intersezione(eta, soglia, x, 0, 20, 0.001, fx, conv);
    EXPECT_EQ(conv, 1);
    EXPECT_NEAR(x, 20 - std::sqrt(20.0), 0.001);
    // On [20, 40] the curve falls from 0.8, so the crossing found is the right one, 24.472.
    bisezione_intersezione(eta, soglia, x, 20, 40, 0.001, fx, conv);
    EXPECT_EQ(conv, 1);
    EXPECT_NEAR(x, 20 + std::sqrt(20.0), 0.001);
}

// --- Radiator cooling --------------------------------------------------------------------

TEST(InerziaRadiatori, TrePassi) {
    serie_radiatore P, T;
    serie_inerzia_radiatori(3, P, T, 0, 80, 60, 1000, 1.3, 10000);
    // dt = 20 s; P[3] = 1000 (58/60)^1.3 = 956.885; T[3] = 78 - 20 * 956.885 / 10000
    EXPECT_DOUBLE_EQ(P[1], 1000);
    // Each P[i] follows T[i-1], so P[2] still sees 80 degrees and keeps 1000. Only P[3] feels the
    // 2 degree drop to 78, which is 20 s times 1000 over 10000.
    EXPECT_DOUBLE_EQ(P[2], 1000);
    EXPECT_NEAR(P[3], 956.885, 5e-4);
    EXPECT_DOUBLE_EQ(T[1], 80);
    EXPECT_DOUBLE_EQ(T[2], 78);
    EXPECT_NEAR(T[3], 76.086, 5e-4);
    EXPECT_EQ(P[4], 0);  // beyond n nothing is written
}

TEST(InerziaRadiatori, LimitiECapacitaNulla) {
    serie_radiatore P, T;
    // With a single sample only index 1 is written: the nominal power and the starting
    // temperature.
    serie_inerzia_radiatori(1, P, T, 0, 50, 60, 700, 1.3, 10000);
    EXPECT_EQ(P[1], 700);  // whatever T0 is
    EXPECT_EQ(T[1], 50);
    EXPECT_EQ(P[2], 0);
    // Even with no steps the nominal power is written at index 1, replacing the 700 of the call
    // before.
    serie_inerzia_radiatori(0, P, T, 0, 60, 60, 500, 1.3, 10000);
    EXPECT_EQ(P[1], 500);

    // Sixty steps of 60 s is the largest series accepted here. The next call shows that 61 steps
    // is refused.
    serie_inerzia_radiatori(60, P, T, 0, 80, 3600, 1000, 1.3, 50000);
    for (int i = 1; i <= 60; ++i) EXPECT_TRUE(std::isfinite(T[i]) && std::isfinite(P[i])) << i;
    EXPECT_THROW(serie_inerzia_radiatori(61, P, T, 0, 80, 3600, 1000, 1.3, 50000), errore_intervallo);
    // no heat capacity: no cooling law, and no infinite temperatures
    EXPECT_THROW(serie_inerzia_radiatori(17, P, T, 0, 80, 3600, 1000, 1.3, 0), errore_intervallo);
}

// --- Logarithm ---------------------------------------------------------------------------

TEST(Log10Positivo, ValoriEFuoriDominio) {
    EXPECT_NEAR(log10_positivo(1000), 3, 1e-15);
    EXPECT_EQ(log10_positivo(1), 0);
    EXPECT_NEAR(log10_positivo(0.01), -2, 1e-15);
    // Zero, negatives and NaN have no logarithm and give 0, the same result as log10 of 1.
    EXPECT_EQ(log10_positivo(0), 0);
    EXPECT_EQ(log10_positivo(-5), 0);
    EXPECT_EQ(log10_positivo(std::nan("")), 0);
}

// --- Linear systems ----------------------------------------------------------------------

TEST(SistemaGauss, SoluzioniEsatte) {
    // One linear system: the matrix, the right-hand side, the order n and the exact solution. In
    // "righe scambiate" A[1][1] is 0, so the solver has to exchange rows to find a usable pivot.
    struct caso {
        const char* nome;
        matrice_sistema A;
        vettore_sistema b;
        int n;
        vettore_sistema x;
    };
    const caso casi[] = {
        {"una incognita", matrice({{4}}), colonna({10}), 1, colonna({2.5})},
        {"righe scambiate", matrice({{0, 1}, {1, 0}}), colonna({1, 2}), 2, colonna({2, 1})},
        {"tre incognite", matrice({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}), colonna({8, -11, -3}), 3,
         colonna({2, 3, -1})},
        {"permutazione", matrice({{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}), colonna({7, 8, 9}), 3,
         colonna({8, 9, 7})},
    };
    for (const caso& c : casi) {
        vettore_sistema x;
        std::uint8_t singolare = 0;
        risolvi_sistema_gauss(c.A, c.b, c.n, x, singolare);
        // The singular flag starts at 0 and has to stay there for regular systems.
        EXPECT_EQ(singolare, 0) << c.nome;
        for (int k = 1; k <= c.n; ++k)
            EXPECT_NEAR(static_cast<double>(x[k]), static_cast<double>(c.x[k]), 1e-15) << c.nome << " x" << k;
    }
}

TEST(SistemaGauss, QuindiciIncognite) {
    // a diagonally dominant integer matrix with a known integer solution; b = A x is exact
    matrice_sistema A;
    vettore_sistema atteso, b;
    for (int i = 1; i <= 15; ++i) {
        // The expected solution alternates in sign: 1, -2, 3, -4, and so on.
        atteso[i] = i % 2 ? i : -i;
        // (7i + 3j) % 5 lies in 0..4, so each off-diagonal entry lies in -2..2. The 14 entries of
        // a row sum to at most 28 in magnitude, below the diagonal 40. For example, i = 1, j = 2
        // gives 13 % 5 - 2 = 1.
        for (int j = 1; j <= 15; ++j) A[i][j] = i == j ? 40 : (i * 7 + j * 3) % 5 - 2;
    }
    for (int i = 1; i <= 15; ++i) {
        b[i] = 0;
        for (int j = 1; j <= 15; ++j) b[i] += A[i][j] * atteso[j];
    }
    // The copy lets the test confirm afterwards that the solver worked on its own arrays.
    const matrice_sistema copia = A;
    vettore_sistema x;
    std::uint8_t singolare = 0;
    risolvi_sistema_gauss(A, b, 15, x, singolare);
    EXPECT_EQ(singolare, 0);
    for (int k = 1; k <= 15; ++k)
        EXPECT_NEAR(static_cast<double>(x[k]), static_cast<double>(atteso[k]), 1e-12);
    EXPECT_TRUE(A == copia);  // the caller's arrays are not changed
    // Order 15 is solved but order 16 is refused with errore_intervallo.
    EXPECT_THROW(risolvi_sistema_gauss(A, b, 16, x, singolare), errore_intervallo);
}

// Each case is singular, so the flag must become 1 and the values returned must be finite. In
// "colonna nulla" the third row is the sum of the first two, and x1 = x3 = 1 with any x2 solves
// it.
TEST(SistemaGauss, SingolareDaValoriFiniti) {
    struct caso {
        const char* nome;
        matrice_sistema A;
        vettore_sistema b;
        int n;
        bool compatibile;
    };
    const caso casi[] = {
        {"righe proporzionali", matrice({{1, 2}, {2, 4}}), colonna({3, 6}), 2, true},
        {"incompatibile", matrice({{1, 2}, {2, 4}}), colonna({3, 7}), 2, false},
        {"matrice nulla", matrice({{0, 0}, {0, 0}}), colonna({1, 1}), 2, false},
        {"colonna nulla", matrice({{1, 0, 2}, {3, 0, 1}, {4, 0, 3}}), colonna({3, 4, 7}), 3, true},
        {"una incognita nulla", matrice({{0}}), colonna({5}), 1, false},
    };
    for (const caso& c : casi) {
        vettore_sistema x;
        std::uint8_t singolare = 0;
        risolvi_sistema_gauss(c.A, c.b, c.n, x, singolare);
        EXPECT_EQ(singolare, 1) << c.nome;
        for (int k = 1; k <= c.n; ++k) EXPECT_TRUE(std::isfinite(static_cast<double>(x[k]))) << c.nome;
        // An incompatible system has no solution to check the residual against, so only finiteness
        // is tested.
        if (!c.compatibile) continue;
        // the values returned solve a system that has solutions
        for (int i = 1; i <= c.n; ++i) {
            long double r = 0;
            for (int j = 1; j <= c.n; ++j) r += c.A[i][j] * x[j];
            EXPECT_NEAR(static_cast<double>(r), static_cast<double>(c.b[i]), 1e-15)
                << c.nome << " riga " << i;
        }
    }
}

// The flag is only ever raised, never cleared: a regular diagonal system leaves a starting 1 in
// place while x is still solved as 2/2 and 4/2.
TEST(SistemaGauss, IlSegnaleNonVieneAzzerato) {
    vettore_sistema x;
    std::uint8_t singolare = 1;
    risolvi_sistema_gauss(matrice({{2, 0}, {0, 2}}), colonna({2, 4}), 2, x, singolare);
    EXPECT_EQ(singolare, 1);
    EXPECT_EQ(x[1], 1);
    EXPECT_EQ(x[2], 2);
}

TEST(SistemaGauss, ScambiaReali) {
    long double a = 1.5L, b = -2.25L;
    scambia_reali(a, b);
    EXPECT_EQ(a, -2.25L);
    EXPECT_EQ(b, 1.5L);
}

// --- Polynomial fit ----------------------------------------------------------------------

namespace {

// Compares c[1], c[2], ... with the expected list in order. The tolerance is relative for expected
// values above 1 in magnitude and absolute otherwise, so zero coefficients are checked at all. For
// 40 at 1e-14 the window is 4e-13.
void verifica_coefficienti(const vettore_coefficienti& c, std::initializer_list<double> attesi,
                           double tolleranza, const char* nome) {
    int j = 0;
    for (double atteso : attesi) {
        ++j;
        EXPECT_NEAR(static_cast<double>(c[j]), atteso, tolleranza * std::max(1.0, std::fabs(atteso)))
            << nome << " c" << j;
    }
}

}  // namespace

TEST(RegressionePolinomiale, CurveEsatte) {
    // The expected coefficients run from the constant term upward: c[j] multiplies x to the power
    // j - 1, so {0, 0, 1} is y = x^2.
    struct caso {
        const char* nome;
        vettore_punti x, y;
        int grado, n;
        std::initializer_list<double> c;
        double tolleranza;
    };
    const caso casi[] = {
        {"parabola", punti({1, 2, 3}), punti({1, 4, 9}), 2, 3, {0, 0, 1}, 1e-15},
        // the abscissas become 0.1, 0.2, 0.3, which binary cannot hold: rounding of the ordinates
        {"parabola scalata", punti({10, 20, 30}), punti({100, 400, 900}), 2, 3, {0, 0, 1}, 1e-12},
        // H = 40 - 0.02 Q^2 at five flows, as a quadratic and as the editors' cubic
        {"pompa grado 2",
         punti({0, 10, 20, 30, 40}),
         punti({40, 38, 32, 22, 8}),
         2,
         5,
         {40, 0, -0.02},
         1e-14},
        {"pompa grado 3",
         punti({0, 10, 20, 30, 40}),
         punti({40, 38, 32, 22, 8}),
         3,
         5,
         {40, 0, -0.02, 0},
         1e-13},
        {"ascisse negative",
         punti({-50, -40, -30, -20, -10}),
         punti({-98, -78, -58, -38, -18}),
         1,
         5,
         {2, 2},
         1e-15},
        // least squares through (0,0), (1,1), (2,1): y = 1/6 + x/2
        {"retta ai minimi quadrati", punti({0, 1, 2}), punti({0, 1, 1}), 1, 3, {1.0 / 6, 0.5}, 1e-15},
    };
    for (const caso& c : casi) {
        vettore_coefficienti coeff;
        regressione_polinomiale(c.x, c.y, c.grado, c.n, coeff);
        verifica_coefficienti(coeff, c.c, c.tolleranza, c.nome);
    }
}

TEST(RegressionePolinomiale, QuarticaSuVentiquattroPunti) {
    // y = 2 - 3x + x^2/4 - x^3/8 + x^4/128: every sample is exact in binary
    const double attesi[5] = {2, -3, 0.25, -0.125, 0.0078125};
    vettore_punti x, y;
    for (int l = 1; l <= 24; ++l) {
        x[l] = l;
        // Horner evaluation of the quartic at l. Even at l = 24 the top term is 331776 / 128 =
        // 2592, and every partial result is a dyadic value held exactly.
        y[l] = attesi[0] + l * (attesi[1] + l * (attesi[2] + l * (attesi[3] + l * attesi[4])));
    }
    const vettore_punti x0 = x;
    vettore_coefficienti c;
    regressione_polinomiale(x, y, 4, 24, c);
    // The tolerance is relative to each coefficient, down to 1e-12 times 0.0078125 for the quartic
    // term.
    for (int j = 1; j <= 5; ++j)
        EXPECT_NEAR(static_cast<double>(c[j]), attesi[j - 1], 1e-12 * std::fabs(attesi[j - 1])) << "c" << j;
    EXPECT_TRUE(x == x0);  // the caller's points are not scaled
}

TEST(RegressionePolinomiale, SistemiSingolariECapacita) {
    vettore_coefficienti c;
    // one point at x = 0 for a straight line: the slope is undetermined and left at 0
    regressione_polinomiale(punti({0}), punti({5}), 1, 1, c);
    verifica_coefficienti(c, {5, 0}, 1e-15, "un punto");
    // three points on one abscissa: a line through their mean
    regressione_polinomiale(punti({2, 2, 2}), punti({1, 2, 3}), 1, 3, c);
    // With all abscissas equal the slope is undetermined. Only the value of the line at x = 2 is
    // checked: the mean of 1, 2, 3, which is 2.
    EXPECT_NEAR(static_cast<double>(c[1] + 2 * c[2]), 2, 1e-15);
    // no points
    regressione_polinomiale(punti({}), punti({}), 3, 0, c);
    // With no points every coefficient comes back exactly 0, hence the zero tolerance.
    verifica_coefficienti(c, {0, 0, 0, 0}, 0, "nessun punto");
    // more unknowns than points
    regressione_polinomiale(punti({1, 2}), punti({3, 5}), 4, 2, c);
    // Five unknowns from two points leave the system singular, and only finiteness is required.
    for (int j = 1; j <= 5; ++j) EXPECT_TRUE(std::isfinite(static_cast<double>(c[j]))) << j;

    // Degree 15 is refused.
    EXPECT_THROW(regressione_polinomiale(punti({1, 2}), punti({3, 5}), 15, 2, c), errore_intervallo);
    // Twenty-five points are refused, while the quartic test above accepts 24.
    EXPECT_THROW(regressione_polinomiale(punti({1, 2}), punti({3, 5}), 2, 25, c), errore_intervallo);
}

// --- Power-law fit -----------------------------------------------------------------------

TEST(RegressionePotenza, Leggi) {
    // One power-law case: points x, y, their count n, and the expected constant a and exponent b
    // of y = a x^b.
    struct caso {
        const char* nome;
        vettore_punti x, y;
        int n;
        double a, b;
    };
    const double e = 1.85;
    // In "punti non positivi" the pairs (0, 40), (-3, 1) and (5, 0) are dropped. What remains is
    // (1, 2), (10, 20), (100, 200), which is y = 2x again.
    const caso casi[] = {
        {"retta", punti({1, 10, 100}), punti({2, 20, 200}), 3, 2, 1},
        {"esponente 1.85", punti({1, 2, 5, 10, 20, 50}),
         punti({3, 3 * std::pow(2, e), 3 * std::pow(5, e), 3 * std::pow(10, e), 3 * std::pow(20, e),
                3 * std::pow(50, e)}),
         6, 3, e},
        // points without a logarithm (a pump's shut-off head, a zero reading) are left out
        {"punti non positivi", punti({0, 1, 10, -3, 100, 5}), punti({40, 2, 20, 1, 200, 0}), 6, 2, 1},
    };
    for (const caso& c : casi) {
        // a and b start at -1, so each expected value comes from the call.
        double a = -1, b = -1;
        regressione_potenza(c.x, c.y, c.n, a, b);
        EXPECT_NEAR(a, c.a, 1e-12 * c.a) << c.nome;
        EXPECT_NEAR(b, c.b, 1e-12) << c.nome;
    }
}

TEST(RegressionePotenza, AscisseNonDistinte) {
    double a = -1, b = -1;
    // one abscissa: the constant through the geometric mean, sqrt(2 * 8) = 4
    regressione_potenza(punti({3, 3}), punti({2, 8}), 2, a, b);
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(a, 4, 1e-14);
    // A single positive point gives the constant through it, 5, and exponent 0.
    regressione_potenza(punti({7}), punti({5}), 1, a, b);
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(a, 5, 1e-14);
    // No abscissa is positive, so no point is usable and both results are 0.
    regressione_potenza(punti({0, -1}), punti({3, 4}), 2, a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    regressione_potenza(punti({}), punti({}), 0, a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

// --- Two-variable quartic -----------------------------------------------------------------

TEST(PolinomioDueVariabili, Termini) {
    // Index 1 is the constant term, so with only c[1] set the result is 1 whatever u and v are.
    vettore_coefficienti c;
    c[1] = 1;
    EXPECT_EQ(polinomio_due_variabili(c, 3.7, -2.1), 1);
    c[1] = 0;
    // c[14] pairs with u^2 v^2: 1.5^2 times 3^2 = 20.25.
    c[14] = 1;
    EXPECT_DOUBLE_EQ(polinomio_due_variabili(c, 1.5, 3), 1.5 * 1.5 * 9);
    // c[j] = j at u = 2, v = 3: terms 1 2 3 4 9 6 8 27 18 12 16 81 54 36 24, summed by hand
    for (int j = 1; j <= 15; ++j) c[j] = j;
    // Each term is weighted by its index: 1·1 + 2·2 + 3·3 + 4·4 + 5·9 + ... + 14·36 + 15·24 =
    // 3379.
    EXPECT_EQ(polinomio_due_variabili(c, 2, 3), 3379);
}
