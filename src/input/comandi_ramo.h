// The branch and node commands of the specific pass: each text bound to the branch or node
// nearest to it.
#pragma once

#include <string_view>

namespace idraven {

// The branch and node commands of a text (upper-cased) at its position.
void esamina_testo_specifico(std::string_view testo, double x, double y);

}  // namespace idraven
