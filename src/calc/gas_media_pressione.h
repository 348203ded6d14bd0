// Medium-pressure gas networks: pipes sized path by path from the pressure drop available
// between the supply and each user, flows and node pressures (bar absolute, pressioni_nodi)
// from the declared loads, each station's pressure checked, and the squared-pressure check of every branch.
#pragma once

#include <cstdint>
#include <vector>

namespace idraven {

// Absolute supply pressure (bar) from the supply pressure in kPa above the atmosphere.
double pressione_assoluta_ingresso();
// Absolute pressure (bar) required at user u: its pressure above the atmosphere (quota).
double pressione_assoluta_utenza(std::int32_t u);

// Total length (m) of every path, indexed 1..num_percorsi (entry 0 unused).
std::vector<double> lunghezze_percorsi();

// Pipes of every open path's branches, from the user's end to the inlet, at the path's
// gradient (P1 - P2) / L and mean pressure (P1 + P2) / 2; the last path through a branch
// decides its pipe. A path of zero length, or without a user, is named in a red line and
// leaves its branches' pipes as they are.
void dimensiona_gas_media();
// The pipe of one branch at perdita_ammessa (bar/m) and pressione_media_gas: the first of
// its series whose branch loss is not above perdita_ammessa x L, else the series' last. A
// pipe fixed by the user stays.
void dimensiona_ramo_gas_media(std::int32_t ramo);

// The node pressures (bar absolute) of the declared loads: each station draws its load, the
// pressures follow from the supply down every path by the squared-pressure law (a branch
// without flow passes its pressure on); every other node is left without one. Each station
// that gets less than the pressure it requires is named once in a red line, fails a check of
// the calculation, and is counted in stazioni_sotto_pressione (closing line of
// verifica_gas_media). iterazioni_cross is 1.
void iterazione_gas_media(std::int16_t limite);
extern int stazioni_sotto_pressione;

// Branch loss (bar) of the medium-pressure law at |q| and mean pressure pm (bar absolute).
double perdita_ramo_gas_media(std::int32_t ramo, std::int32_t codice, double q, double pm);

// The listing table of P1^2 - P2^2 against K L Q^1.82 / D^4.82 x 2, branch by branch, from
// the pressures of the last iterazione_gas_media; a branch with an end it did not reach shows
// "----".
void verifica_gas_media();

}  // namespace idraven
