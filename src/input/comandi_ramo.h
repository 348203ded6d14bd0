// The branch and node commands of the specific pass: each text bound to the branch or node
// nearest to it.
#pragma once

#include <cstdint>
#include <string_view>

namespace idraven {

// The duct of the bypass branch of an air network, given by a "BYP=" text; 0 (none) until a
// text of the current analysis gives it.
extern std::uint16_t canale_bypass;

// The branch and node commands of a text (upper-cased) at its position.
void esamina_testo_specifico(std::string_view testo, double x, double y);

}  // namespace idraven
