// The branch and node commands of the specific pass: each text bound to the branch or node
// nearest to it.
#pragma once

#include <cstdint>
#include <string_view>

namespace idraven {

// Kinds of the balance records in comandi_rete: ">MB=" (valore the column series,
// secondo_valore the derivation series) and ">B=" (valore the series). The series commands
// keep kinds 2, 3 and 4.
inline constexpr std::int16_t comando_bilancia_colonne = 5;
inline constexpr std::int16_t comando_bilancia_a_valle = 6;

// The duct of the bypass branch of an air network, given by a "BYP=" text; 0 (none) until a
// text of the current analysis gives it.
extern std::uint16_t canale_bypass;

// Forgets which text gave each branch its length: called as the specific pass starts.
void azzera_lunghezze_testi();
// Whether the last specific pass gave every branch its length from a text of its own, so that
// a length for every branch (TL=, LT=) gave none.
bool lunghezze_tutte_da_testi();

// The zone texts (">ZO=") of the drawing made into the zone table before the specific pass
// reads the other texts, so that num_zone is whole for every text of the pass; the pass
// echoes them in their place.
void leggi_zone_testi();
// The branch and node commands of a text (upper-cased) at its position.
void esamina_testo_specifico(std::string_view testo, double x, double y);

}  // namespace idraven
