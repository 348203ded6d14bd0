// The six fitting slots of a branch: placing fittings, the sum of their values on a branch,
// and the listing of every fitting placed on the network.
#pragma once

#include <cstdint>
#include <vector>

#include "components/accidentalita.h"  // num_accidentalita: no air-duct fitting code above it is placed

namespace idraven {

// The first free slot (1..6) of branch `ramo`; 0 for a branch outside 1..5000, a code of 0
// or less, or when the six slots are taken.
int primo_slot_vuoto(std::int32_t ramo, std::int32_t codice);
// Places `numero` fittings of code `codice` (water archive, or the fire, gas or
// compressed-air table) in the first free slot. In a gas network a code above 8 is taken as
// a water-archive code: 9 cross, 11 bend, 22 elbow, 26 tap, 30 tee, any other none. A count
// outside 0..255 raises errore_intervallo and places nothing.
void assegna_disc_ramo(std::int32_t ramo, std::int32_t codice, std::int32_t numero);
// True when the code names a fitting of the project's network kind: the gas table (1..5, or
// an archive code standing for one), the fire table 1..7, the compressed-air table 1..8,
// the duct-fitting archive in air networks, the fittings
// archive otherwise.
bool esiste_disc_rete(std::int32_t codice);
// The name of a fitting code placed on a branch, in the network kind of the project: the
// duct-fitting archive in air networks, else the name of nome_disc_tipo_rete, after a blank
// in the kinds that the fittings archive names. Listings, the result view and its branch
// report name fittings through it.
std::string nome_disc_ramo(std::int32_t codice);
// Places an air-duct fitting with its two parameters; nothing for a branch or a code of 0
// or less, or a code above num_accidentalita.
void assegna_accid_ramo(std::int32_t ramo, std::int32_t codice, std::int32_t numero, double p1, double p2);
// Sum over the slots of the branch of count x k_disc at the branch's inner diameter: a total
// K in water networks, a total equivalent length (m) in fire, gas and compressed-air ones.
// 0 for a branch below 1.
double somma_k_ramo(std::int32_t ramo);
// The same sum at inner diameter D (mm): the fittings of the branch on another pipe.
double somma_k_ramo_al_diametro(std::int32_t ramo, double D);

// One fitting placed on a branch, as the fitting listings list them.
struct tdisc_selezionata {
    std::int32_t ramo = 0;
    std::int32_t codice = 0;
    std::int32_t numero = 0;
    double par1 = 0;
    double par2 = 0;
};
inline constexpr int max_disc_selezionate = 10000;
// Rows 1..num_disc_selezionate at [0 .. num_disc_selezionate - 1]; empty between listings.
extern std::vector<tdisc_selezionata> disc_selezionate;
extern std::int32_t num_disc_selezionate;

// Lists the fittings of branches 1..num_rami, slot by slot, leaving out slots whose code or
// count is 0; past 10000 fittings raises errore_intervallo (the list is released).
void prepara_disc_selezionate();
void rilascia_disc_selezionate();

// The listing "selezconc" of the fittings placed on the branches (every kind but air ducts);
// nothing is shown when there is none.
void elenca_selezconc();

}  // namespace idraven
