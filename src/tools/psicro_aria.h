// Moist air at one total pressure: saturation pressure, specific and relative humidity,
// enthalpy, specific volume, dew point and wet bulb, the elementary transformations the
// psychrometric processes are built from, the altitude-pressure table and the labelled
// points of the psychrometric chart.
//
// Units: temperatures C, relative humidity % (0..100), specific humidity g per kg of dry
// air, enthalpy kJ/kg of dry air, specific volume m3/kg of dry air, pressures Pa, mass
// flows kg/h, volume flows m3/h.
#pragma once

#include <optional>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// Total pressure of every formula, Pa (the standard atmosphere at sea level at start-up).
extern double pressione_psicro;
// Efficiency of the adiabatic humidifier of the winter cycles, %.
extern double efficienza_umidificazione;

struct tpunto_psicro {
    double t_punto = 0;  // C, across
    double x_punto = 0;  // g/kg, up
    string10 etichetta_punto;
};
// The labelled points of the chart; an entry at (0, 0) is empty.
extern vettore<tpunto_psicro, 10> punti_grafico_psicro;
void azzera_punti_grafico();
bool punto_psicro_vuoto(int k);

// Saturation pressure of water vapour, Pa (Hyland and Wexler: over ice below 0 C).
double pressione_saturazione(double t);
double umidita_specifica(double t, double phi);
double umidita_relativa(double t, double x);
double entalpia_aria(double t, double x);
// The temperature of air of specific humidity x and enthalpy h (the inverse of entalpia_aria).
double temperatura_da_entalpia(double h, double x);
double volume_specifico(double t, double x);
double umidita_saturazione(double t);
// Dew point of air at t and phi (frost point below 0 C), to 0.001 K; nothing for air
// without vapour.
std::optional<double> temperatura_rugiada(double t, double phi);
// Thermodynamic wet-bulb temperature, to 0.001 K.
double temperatura_bulbo_umido(double t, double x);
// umidita_specifica(t, phi) for phi 100, 90, ... 20 (the chart's curves).
double curva_umidita_relativa(double t, int phi);
// Atmospheric pressure at an altitude in m, mm of mercury.
double pressione_da_quota(double z);
// The same pressure in Pa.
double pressione_pa_da_quota(double z);

// Air at (t, x) beyond saturation brought to saturation at its enthalpy: the water above
// saturation stays in the air as fog (water from 0 C, ice below) with its own enthalpy.
// Answers the fog, g/kg, with t and x the saturated air; 0, with t and x as they were, for
// air that is not beyond saturation.
double porta_a_saturazione(double& t, double& x);

// Adiabatic mixing of two streams given by their volume flows (or two numbers in that
// ratio): false, with nothing set, when the two mass flows add up to 0. Dry air, water and
// enthalpy are balanced; a mixture beyond saturation is brought to saturation at its
// enthalpy, the fog (g/kg) in nebbia when given.
bool miscela_adiabatica(double t1, double phi1, double V1, double t2, double phi2, double V2, double& tM,
                        double& phiM, double& hM, double& xM, double* nebbia = nullptr);
// Heating or cooling at constant specific humidity; Q in kW.
void scambio_sensibile(double t1, double phi1, double m, double t2, double& x, double& phi2, double& h1,
                       double& h2, double& Q);
// Humidification with water at tw and efficiency eff (%).
void umidifica_con_acqua(double t1, double phi1, double tw, double eff, double& t2, double& x2);
// Humidification with steam at tv up to the specific humidity x2 (kept as given).
void umidifica_con_vapore(double t1, double x1, double tv, double& t2, double& x2);
// Coil at tb with bypass factor BF (0..1); at or above the inlet's dew point the coil is
// dry and the specific humidity stays. An outlet beyond saturation is brought to saturation
// at its enthalpy: its fog (g/kg, in nebbia when given) is water the coil takes out.
void batteria_con_bypass(double t1, double x1, double tb, double BF, double& t2, double& x2,
                         double* nebbia = nullptr);
// Humidification (modo 0 water, 1 steam at tw) in steps of 0.05 g/kg until the point meets
// the line x/1000 = a t + b (or after 101 steps).
void umidifica_fino_a_retta(int modo, double t1, double x1, double tw, double a, double b, double& t,
                            double& x);
// The preheating temperature that lets the humidifier of efficienza_umidificazione bring
// air of specific humidity x1 to x2: the first of t0, t0 + 0.05, ... up to t0 + 25 whose
// efficiency is not above the wanted one by more than 0.01; nothing when the efficiency at
// t0 is already below the wanted one by more than 0.01, or when no temperature qualifies.
std::optional<double> temperatura_preriscaldamento(double x2, double t0, double x1);

}  // namespace idraven
