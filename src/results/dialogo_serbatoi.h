// The entries of the tank and user chart chooser and the charts a choice opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace idraven {

// Entries are cut at this many characters.
inline constexpr int lunghezza_voce_serbatoi = 40;

// "utenza=   7 nodo= 12 ramo=  15": user i with its node and branch.
std::string voce_utenza_serbatoio(std::int32_t i);
// "ingresso=   1 nodo=  3 ramo=   5": inlet i with the first node and branch of its chain.
std::string voce_ingresso_serbatoio(std::int32_t i);

// The entries of every user 1..num_utenze and of every inlet 1..num_ingressi, in their
// numbering order: the position of an entry + 1 is the user's or the inlet's number.
std::vector<std::string> voci_utenze_serbatoi();
std::vector<std::string> voci_ingressi_serbatoi();

// A choice in the user list (1-based, 0 = nothing selected): the level chart of the tank,
// then its flow chart. Nothing outside 1..num_utenze.
void scelta_utenza_serbatoio(std::int32_t i);
// A choice in the inlet list: the inlet's flow chart. Nothing outside 1..num_ingressi.
void scelta_ingresso_serbatoio(std::int32_t i);

}  // namespace idraven
