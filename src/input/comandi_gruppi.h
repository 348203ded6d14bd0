// The group pipe commands of the specific pass: one pipe to a whole family of branches
// found by the topology analysis.
#pragma once

#include <cstdint>
#include <string_view>

namespace idraven {

// The group commands of text n (upper-cased), before its branch and node commands.
void esamina_testi_gruppi(std::uint16_t n, std::string_view testo);

}  // namespace idraven
