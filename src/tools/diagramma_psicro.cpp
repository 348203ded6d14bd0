#include "tools/diagramma_psicro.h"

#include <algorithm>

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

void apri(double tmin, double tmax, double xmin, double xmax, bool curve) {
    if (!controlla_assi_grafica("tbs", "X[g/kg]", tmin, xmin, tmax, xmax)) return;
    procedura_grafica = [=] { disegna_diagramma_psicro(tmin, tmax, xmin, xmax, curve); };
    mostra_grafica();
}

}  // namespace

void disegna_diagramma_psicro(double tmin, double tmax, double xmin, double xmax, bool curve_umidita) {
    prepara_dispositivo_grafica();
    cornice_grafica();
    if (!assi_grafica("tbs", "X[g/kg]", 15, tmin, xmin, tmax, xmax)) return;
    traccia_funzione_grafica([](double t) { return umidita_specifica(t, 100); }, 1, tmin, tmax);
    if (curve_umidita)
        for (const int phi : {90, 80, 70, 60, 50, 40, 30, 20})
            traccia_funzione_grafica([phi](double t) { return curva_umidita_relativa(t, phi); }, 1, tmin,
                                     tmax);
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

void grafico_psicro_fisso() { apri(-5, 50, 0, 30, false); }

void grafico_psicro_verifica() { apri(-5, 50, 0, 25, false); }

void grafico_psicro_punto() {
    // air without vapour has no dew point: the wet-bulb point is then the leftmost
    const double sinistra = punto_psicro_vuoto(2) ? P(3).t_punto : P(2).t_punto;
    apri(sinistra - 2, P(1).t_punto + 2, P(1).x_punto - 2, P(3).x_punto + 2, false);
}

void grafico_psicro_inverno() {
    double tmin = -5, tmax = 0, xmin = 0, xmax = 0;
    for (const tpunto_psicro& p : punti_grafico_psicro) {
        tmin = std::min(tmin, p.t_punto);
        tmax = std::max(tmax, p.t_punto);
        xmin = std::min(xmin, p.x_punto);
        xmax = std::max(xmax, p.x_punto);
    }
    apri(tmin, tmax, xmin, xmax, true);
}

}  // namespace idraven
