// The counts of the air terminals among the users.
#pragma once

#include <cstdint>

namespace idraven {

extern std::uint16_t num_bocchette_mandata;  // users of kind 1, supply terminals
extern std::uint16_t num_bocchette_ripresa;  // users of kind 2, return terminals

// Counts the users 1..num_utenze of kind 1 and of kind 2.
void conta_bocchette();

}  // namespace idraven
