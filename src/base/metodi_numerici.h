// Numeric methods shared by the component models, the archive editors and the calculation
// engine: the crossing of two curves, the cooling of a radiator, small linear systems,
// least-squares polynomial and power-law fits, and a two-variable quartic.
//
// The routines keep no state, take their arrays by value (the caller's arrays are never
// changed) and allocate nothing. Linear systems, the normal equations of the polynomial fit
// and the two-variable polynomial are computed in extended precision (long double). Every
// index is checked against the capacity of its array: more than 24 points, more than 15
// coefficients or unknowns, or more than 60 radiator steps raise errore_intervallo.
#pragma once

#include <cstdint>
#include <functional>

#include "base/vettore.h"

namespace idraven {

using vettore_punti = vettore<double, 24>;                      // abscissas or ordinates of a fit
using vettore_coefficienti = vettore<long double, 15>;          // polynomial coefficients
using vettore_sistema = vettore<long double, 15>;               // right-hand side or solution
using matrice_sistema = vettore<vettore<long double, 15>, 15>;  // A[row][column]
using serie_radiatore = vettore<double, 60>;
using funzione_reale = std::function<double(double)>;

// Where the curves f1 and f2 cross inside [a, b], by bisection: the curve that is higher at
// a stays the upper one, and the bracket keeps the points where it is still above. At most
// 100 rounds. convergenza := 1 when the bracket becomes narrower than tol (x is then its last
// midpoint and fx the upper curve there); 0 after 100 rounds, and at once when the curves
// are equal at a (x is then the midpoint of [a, b] and fx is not touched). Whether the curves
// really cross is not checked: without a crossing x ends near b.
void bisezione_intersezione(const funzione_reale& f1, const funzione_reale& f2, double& x, double a, double b,
                            double tol, double& fx, std::uint8_t& convergenza);

// The cooling of a radiator that no longer receives heat, in n steps of (t1 - t0) / n
// seconds: P[1] = Pn, T[1] = T0; then P[i] = Pn·((T[i-1] - 20) / 60)^e and
// T[i] = T[i-1] - dt·P[i] / C. P in W, C in J/K, temperatures in °C. With n < 2 only the
// first entries are set. A heat capacity C that is not positive has no cooling law: it
// raises errore_intervallo.
void serie_inerzia_radiatori(std::uint16_t n, serie_radiatore& P, serie_radiatore& T, double t0, double T0,
                             double t1, double Pn, double e, double C);

// ln x / ln 10 for x > 0; 0 for any other x (no logarithm, and a finite value for callers).
double log10_positivo(double x);

// Solves A·x = b for n unknowns (1..15) by eliminating with adjacent rows from the last
// column backwards, which leaves a lower-triangular system, then substituting forwards.
// singolare := 1 when a diagonal entry is 0 after the elimination (it is never cleared: the
// caller clears it); the unknown of that row is then 0, so every value stays finite, and a
// consistent singular system gets one of its solutions.
void risolvi_sistema_gauss(matrice_sistema A, vettore_sistema b, std::int32_t n, vettore_sistema& x,
                           std::uint8_t& singolare);

// Least-squares polynomial of degree g (at most 14) through the first n points (at most 24):
// y = c[1] + c[2]·x + ... + c[g+1]·x^g. The abscissas are divided by 10^(k+1) while the
// normal equations are built, k being the integer part of the decimal logarithm of the
// largest abscissa, when k >= 1. A singular system is not reported: its finite values are
// returned as they are.
void regressione_polinomiale(vettore_punti x, vettore_punti y, std::int32_t g, std::int32_t n,
                             vettore_coefficienti& c);

// Least squares of log y against log x: y = a·x^b through the first n points (at most 24).
// Points whose x or y is not positive have no logarithm and are left out. When fewer than
// two distinct abscissas remain, the law is the constant b = 0, a = the geometric mean of
// the ordinates left (a = b = 0 when none is left).
void regressione_potenza(const vettore_punti& x, const vettore_punti& y, std::int32_t n, double& a,
                         double& b);

// The complete polynomial of degree 4 in u and v, evaluated in extended precision, with its
// coefficients in this order: 1, u, v, u², v², u·v, u³, v³, u·v², u²·v, u⁴, v⁴, u·v³, u²·v²,
// u³·v.
double polinomio_due_variabili(const vettore_coefficienti& c, double u, double v);

void scambia_reali(long double& a, long double& b);

}  // namespace idraven
