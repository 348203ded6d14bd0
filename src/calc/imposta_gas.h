// The gas set-up of a calculation: pressure class, density factor and the coefficient of
// the gas loss laws from the project's fluid.
#pragma once

#include <cstdint>

namespace idraven {

// 1: the Darcy loss is off (gas networks); the design sizing turns it on again.
extern std::uint8_t formula_attrito;

// Darcy loss off; fluid 0 becomes natural gas (11); medium pressure above 5 kPa of supply
// pressure; fattore_densita_gas and coefficiente_renouard from the fluid's viscosity and
// density; gas network; every branch's flow saved as its nominal one. A fluid without
// viscosity or density leaves no coefficient (no gas loss at all): a red line names it and
// the calculation stops.
void imposta_gas();

}  // namespace idraven
