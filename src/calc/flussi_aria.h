// Air network flows and the bypass loop.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint16_t ramo_bypass;  // 0 none

// Start of the air elaboration: every branch's loss and flow go to 0.
void elabora_rete_aeraulica();
// The whole air pass: texts and terminals, the bypass branch (with its "BYP=" duct), the
// supply paths and their flows, the suction paths (reversed, fan end first) and their flows,
// and the bypass loop path.
void cerca_rami_bypass();
// Each terminal's |Q| goes onto the first path (in path order) through its node, from the
// terminal toward the fan. num_equazioni := num_percorsi.
void elabora_portate_mandata(std::uint8_t traccia);
// The same over the suction paths primo..ultimo (reversed: fan end first): |Q| goes onto
// the branch that leaves the terminal's node and every branch on toward the fan. Every
// suction path of the range gets aspirazione 1. num_equazioni := num_percorsi.
void elabora_portate_aspirazione(std::uint8_t traccia, std::int32_t primo, std::int32_t ultimo);
// Reverses the branch order of the paths primo..ultimo; each gets as end node the start node
// of its (new) last branch.
void inverti_percorsi(std::int32_t primo, std::int32_t ultimo);
// With a bypass branch: one more path, active and marked aggiunto, made of path 1 up to the
// bypass, the bypass branch and the first branch of the last suction path that touches it.
void crea_percorso_bypass();

}  // namespace idraven
