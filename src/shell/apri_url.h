// The address of the maker's web site.
#pragma once

#include <string>

namespace idraven {

// The maker's web site, ending in "/": the setting IDRAVEN_SITO of the environment when
// given, otherwise the program's own address.
std::string indirizzo_sito();

}  // namespace idraven
