#include "tools/diagramma_psicro.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/assi_grafica.h"
#include "tools/psicro_aria.h"

namespace idraven {

std::uint8_t codice_grafico_psicro = 0;

namespace {

const tpunto_psicro& P(int k) { return punti_grafico_psicro[k]; }

// A segment between two entries; an empty entry has no point to join.
void segmento(int i, int j) {
    if (punto_psicro_vuoto(i) || punto_psicro_vuoto(j)) return;
    traccia_segmento_grafica(P(i).t_punto, P(i).x_punto, P(j).t_punto, P(j).x_punto);
}

void apri(double tmin, double tmax, double xmin, double xmax) {
    if (!controlla_assi_grafica("tbs", "X[g/kg]", tmin, xmin, tmax, xmax)) return;
    procedura_grafica = [=] { disegna_diagramma_psicro(tmin, tmax, xmin, xmax); };
    mostra_grafica();
}

// The temperature where the curve of phi % reaches the specific humidity x (the curve
// rises with t), searched within t1 .. t2.
double temperatura_a_umidita(int phi, double x, double t1, double t2) {
    double basso = t1, alto = t2;
    for (int n = 0; n < 50; ++n) {
        const double m = (basso + alto) / 2;
        (curva_umidita_relativa(m, phi) < x ? basso : alto) = m;
    }
    return (basso + alto) / 2;
}

// The temperature of the column of the relative-humidity labels: where saturation reaches
// 90 % of the chart's height, the curves there spread evenly one above the other.
double colonna_etichette_umidita(double t1, double t2, double x1, double x2) {
    const double x = x1 + 0.9 * (x2 - x1);
    if (curva_umidita_relativa(t2, 100) < x) return t2 - 0.12 * (t2 - t1);
    return std::max(t1 + 0.05 * (t2 - t1), temperatura_a_umidita(100, x, t1, t2));
}

// The label of the curve of phi % in the column at t.
void etichetta_curva_umidita(int phi, double t, double x1, double x2) {
    const double x = curva_umidita_relativa(t, phi);
    if (!(x > x1) || !(x < x2)) return;
    imposta_colore_grafica(1);
    scrivi_testo_grafica(std::to_string(phi) + "%", t, x);
}

// Enthalpy of air at t on the line of enthalpy h: the specific humidity.
double umidita_a_entalpia(double h, double t) { return 1000 * (h - 1.004 * t) / (2490 + 1.926 * t); }

// A round step for about ten lines over the span.
double passo_entalpia(double ampiezza) {
    for (const double passo : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
        if (ampiezza / passo <= 15) return passo;
    return 100;
}

// The lines of constant enthalpy in gray, from the saturation curve down, each with its
// value in kJ/kg at its upper end.
void disegna_linee_entalpia(double t1, double t2, double x1, double x2) {
    const double xbasso = std::max(0.0, x1);
    const double hmin = entalpia_aria(t1, xbasso);
    const double hmax = entalpia_aria(t2, std::max(xbasso, std::min(x2, umidita_saturazione(t2))));
    if (!(hmax > hmin)) return;
    const double passo = passo_entalpia(hmax - hmin);
    struct etichetta {
        std::string testo;
        double t, x;
    };
    std::vector<etichetta> valori;
    for (double h = std::ceil(hmin / passo) * passo; h <= hmax; h += passo) {
        // from the saturation curve (the line falls with t, the curve rises) to x = 0
        double basso = -100, alto = h / 1.004;
        for (int n = 0; n < 60; ++n) {
            const double m = (basso + alto) / 2;
            (umidita_a_entalpia(h, m) > umidita_saturazione(m) ? basso : alto) = m;
        }
        const double inizio = std::max(t1, basso), fine = std::min(t2, h / 1.004);
        if (!(fine > inizio)) continue;
        traccia_funzione_grafica([h](double t) { return umidita_a_entalpia(h, t); }, 7, inizio, fine);
        // the value where the line enters the chart from above or from the curve
        double te = inizio;
        const bool dall_alto = umidita_a_entalpia(h, te) > x2;
        if (dall_alto) te = std::min(fine, temperatura_da_entalpia(h, x2));
        const double xe = umidita_a_entalpia(h, te);
        // a line that enters at the left edge keeps its value off the axis labels
        if (xe < x1 || xe > x2 + 1e-9 || te < t1 + 0.05 * (t2 - t1)) continue;
        // above the saturation end, or just under the top beside a line entering there
        if (dall_alto)
            valori.push_back(
                {etichetta_asse_grafica(h, passo), te + 0.005 * (t2 - t1), x2 - 0.01 * (x2 - x1)});
        else
            valori.push_back(
                {etichetta_asse_grafica(h, passo), te - 0.035 * (t2 - t1), xe + 0.035 * (x2 - x1)});
    }
    // the values in the lines' gray, the unit beside the last
    imposta_colore_grafica(7);
    if (!valori.empty()) valori.back().testo += " kJ/kg";
    for (const etichetta& e : valori) scrivi_testo_grafica(e.testo, e.t, e.x);
}

}  // namespace

void disegna_diagramma_psicro(double tmin, double tmax, double xmin, double xmax) {
    prepara_dispositivo_grafica();
    cornice_grafica();
    if (!assi_grafica("tbs", "X[g/kg]", 15, tmin, xmin, tmax, xmax)) return;
    // the curves fill the axes as rounded
    const double t1 = x_min_grafica, t2 = x_max_grafica;
    disegna_linee_entalpia(t1, t2, y_min_grafica, y_max_grafica);
    const double colonna = colonna_etichette_umidita(t1, t2, y_min_grafica, y_max_grafica);
    for (int phi = 10; phi <= 100; phi += 10) {
        traccia_funzione_grafica([phi](double t) { return curva_umidita_relativa(t, phi); }, 1, t1, t2);
        etichetta_curva_umidita(phi, colonna, y_min_grafica, y_max_grafica);
    }
    imposta_colore_grafica(4);
    disegna_punti_psicro();
}

void disegna_punti_psicro() {
    for (int k = 1; k <= 10; ++k) {
        if (punto_psicro_vuoto(k)) continue;
        const tpunto_psicro& p = P(k);
        if (p.t_punto != 0 && p.x_punto != 0) imposta_colore_grafica(0);
        if (k == 1) imposta_colore_grafica(4);
        scrivi_testo_grafica(p.etichetta_punto.str(), p.t_punto, p.x_punto);
        disegna_cerchio_grafica(0.2, p.t_punto, p.x_punto);
    }
    imposta_colore_grafica(2);
    const std::uint8_t codice = codice_grafico_psicro;
    switch (codice) {
        case 0:
            segmento(1, 2);
            segmento(1, 3);
            return;
        case 1:
        case 2:
        case 10:
            segmento(1, 2);
            break;
        case 3:
            segmento(1, 3);
            break;
        case 4:
        case 5:
            segmento(3, 4);
            segmento(1, 5);
            if (P(6).t_punto != 0 && P(6).x_punto != 0) segmento(5, 6);
            break;
        case 6:
            imposta_colore_grafica(2);
            if (P(7).t_punto != 0) segmento(6, 7);
            imposta_colore_grafica(0);
            segmento(3, 4);
            segmento(4, 5);
            if (P(6).t_punto != 0) segmento(5, 6);
            imposta_colore_grafica(4);
            if (P(7).t_punto == 0)
                segmento(1, 6);
            else
                segmento(1, 7);
            break;
        default:
            break;
    }
    imposta_colore_grafica(0);
    segmento(1, 2);
    if (codice == 7) {
        imposta_colore_grafica(0);
        segmento(3, 4);
        segmento(1, 5);
        segmento(5, 4);
    }
}

namespace {

// The fixed axes, widened (in steps of 5) to hold every point of the table with room for its
// label: no point runs past an axis.
void apri_fisso(double tmin, double tmax, double xmin, double xmax) {
    for (int k = 1; k <= 10; ++k) {
        if (punto_psicro_vuoto(k)) continue;
        const tpunto_psicro& p = P(k);
        tmin = std::min(tmin, 5 * std::floor((p.t_punto - 2) / 5));
        tmax = std::max(tmax, 5 * std::ceil((p.t_punto + 2) / 5));
        xmax = std::max(xmax, 5 * std::ceil((p.x_punto + 1) / 5));
    }
    apri(tmin, tmax, xmin, xmax);
}

}  // namespace

void grafico_psicro_fisso() { apri_fisso(-5, 50, 0, 30); }

void grafico_psicro_verifica() { apri_fisso(-5, 50, 0, 25); }

void grafico_psicro_punto() {
    // air without vapour has no dew point: the wet-bulb point is then the leftmost
    const double sinistra = punto_psicro_vuoto(2) ? P(3).t_punto : P(2).t_punto;
    apri(sinistra - 2, P(1).t_punto + 2, P(1).x_punto - 2, P(3).x_punto + 2);
}

void grafico_psicro_inverno() {
    double tmin = -5, tmax = 0, xmin = 0, xmax = 0;
    for (const tpunto_psicro& p : punti_grafico_psicro) {
        tmin = std::min(tmin, p.t_punto);
        tmax = std::max(tmax, p.t_punto);
        xmin = std::min(xmin, p.x_punto);
        xmax = std::max(xmax, p.x_punto);
    }
    // room above and to the right of the highest and warmest points for their labels
    apri(tmin, tmax + 2, xmin, xmax + 1);
}

}  // namespace idraven
