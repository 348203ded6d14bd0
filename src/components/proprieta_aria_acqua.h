// Properties of air and water by temperature, the atmospheric pressure by altitude, and
// the rows of the inch-size diameter table.
#pragma once

#include <cstdint>

namespace idraven {

// Atmospheric pressure in mmHg at an altitude in m: the ISO 2533 standard atmosphere from
// -250 m to 3000 m, held at the end values beyond them. The one barometric law of the
// program.
double pressione_atmosferica_quota(double quota);

// Kinematic viscosity of air, cSt, at t degrees Celsius.
double viscosita_aria(double t);
// Density of air, kg/m3, at t degrees Celsius and the altitude quota_aria; 0 at or below
// absolute zero.
double densita_aria(double t);

// Density of water, kg/m3, and its kinematic viscosity, cSt, at t degrees Celsius.
double densita_acqua(double t);
double viscosita_acqua(double t);

// The two diameters (mm) of row riga of the inch-size table: row 0 is read as 1, a row
// above 13 as 13.
void diametri_tabella_pollici(int riga, double& d1, double& d2);

}  // namespace idraven
