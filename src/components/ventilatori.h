// Fans of air-duct networks: the fan archive and its file, the current fan, its pressure
// and efficiency at a flow, the chart limits, the archive listing and the fan chart.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// One fan model; pressure in Pa and efficiency in % against flow in m3/h.
struct tventilatore {
    testo<25> nome;
    vettore<double, 5> pressione{};  // p(Q) = c1 + c2 Q + c3 Q^2 + c4 Q^3 + c5 Q^4
    vettore<double, 5> riserva1{};
    vettore<double, 5> riserva2{};
    vettore<double, 5> rendimento{};  // a first coefficient of 0: no efficiency curve
    double riserva_a = 0;
    double riserva_b = 0;
    double scala_rendimento = 0;  // top of the chart's efficiency axis
    double qmin = 0;
    double qmax = 0;
};

// The range of a fan's flows (its curve's points, least and greatest), for the curve editor
// and the archive reader alike.
inline constexpr double portata_ventilatore_massima = 10000000;  // m3/h

constexpr int max_ventilatori = 600;

extern vettore<tventilatore, max_ventilatori> ventilatori;
extern std::int16_t num_ventilatori;
extern tventilatore ventilatore_corrente;

// Reads ventilatori.txt (26 lines a fan). A missing file is fatal; fans beyond 600 are
// not read and are reported once.
void leggi_ventilatori(const std::filesystem::path& percorso);
// Writes the fans to cartella_archivi + "ventilatori.txt".
void scrivi_ventilatori();
// ventilatore_corrente := ventilatori[n]; a code outside 1..600 is a range violation.
void carica_ventilatore(std::int32_t n);

// Pressure in Pa at Q, the flow held in [qmin, qmax] (qmax first); a negative pressure is
// returned as it is.
double pressione_ventilatore(double q);
bool ventilatore_con_rendimento();
double rendimento_ventilatore(double q);  // no clamp
// The ranges of the fan chart: flows, pressures (0.9 p(qmax) .. 1.1 p(qmin), in order),
// and the efficiency axis (both scala_rendimento, or both 0 without an efficiency curve).
void limiti_grafico_ventilatore(double& qmin, double& qmax, double& pmin, double& pmax, double& rmin,
                                double& rmax);

void intestazione_archivio_ventilatori(stringa& titolo, stringa& colonne, stringa& unita);
void riga_archivio_ventilatori(std::uint16_t i, stringa& riga);
void mostra_archivio_ventilatori();

// The fan chart painter: fan `codice` (nothing below 1) with its pressure and efficiency
// curves; with a branch, the working point at the branch's flow (the flow argument is
// then taken from the branch).
void disegna_grafico_ventilatore(std::int16_t codice, std::int16_t ramo, double q);

}  // namespace idraven
