// How the lines of the calculation and of its reports name one user.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

// The number under which the users summary lists user u: in fire networks the summary's row
// (users of one node share a row), elsewhere u itself; 0 for no user.
std::int32_t numero_utenza_riepilogo(std::int32_t u);

// User u as every line about one user names it: "utenza" + the number the users summary
// lists it under (numero_utenza_riepilogo, 4) + " nodo" + its node (5); 0 and 0 for a number
// that is no user.
std::string nome_utenza(std::int32_t u);

}  // namespace idraven
