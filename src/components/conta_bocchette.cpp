/*
 * Counts the supply and return terminals among the users, scanning at most max_utenze entries even
 * when num_utenze is larger.
 */
#include "components/conta_bocchette.h"

#include "base/modello_rete.h"

namespace idraven {

std::uint16_t num_bocchette_mandata = 0;
std::uint16_t num_bocchette_ripresa = 0;

void conta_bocchette() {
    num_bocchette_mandata = 0;
    num_bocchette_ripresa = 0;
    const std::int32_t n = num_utenze < max_utenze ? num_utenze : max_utenze;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (utenze[i].tipo_utenza == 1) ++num_bocchette_mandata;
        if (utenze[i].tipo_utenza == 2) ++num_bocchette_ripresa;
    }
}

}  // namespace idraven
