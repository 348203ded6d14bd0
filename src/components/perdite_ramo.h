// Branch hydraulics and losses.
#pragma once

#include <cstdint>

namespace idraven {

// 1: the branch loss is stored net of the pumps and fans on the branch.
extern std::uint8_t sottrai_pompe_ramo;

// Inner diameter (mm) of the branch's pipe, which it loads (a code outside the archive
// leaves the current pipe); in air-duct networks the diameter of its duct (a negative code
// -d: d), a duct code of 0 being a range violation. 0 for a branch outside 1..5000.
double diametro_interno_ramo(std::int32_t ramo);

// The loss of the branch in Pa, signed by its flow: distributed and fitting losses of its
// pipe, its extra loss, its valve and its lockshield valve (terminal losses and ducts are
// not counted here). Stores it in tramo.perdita, net of the pumps (fans) of the
// branch when sottrai_pompe_ramo is set and the network is not gas; returns it before the
// pumps. 0 for a branch outside 1..num_rami or without flow.
double calcola_perdita_ramo(std::int32_t ramo);

}  // namespace idraven
