// Geometry statistics and the users summary.
#pragma once

#include <cstdint>
#include <string>

namespace idraven {

// The six statistics lines (branches by mark); then clears the second-level riser mark of
// inlet branches. With traccia the title and one line per branch come first.
void statistiche_rami(const std::string& titolo, std::uint8_t traccia);
// "derivazioni=" with the open and closed counts; sets num_derivazioni_aperte and
// num_derivazioni_chiuse.
void riga_derivazioni();
// The users summary table of the network kind; nothing without users or in generic-users
// networks. Irrigation and aqueducts: users without an elevation take the project's default.
void riepilogo_utenze();
// The number under which the users summary lists user u: in fire networks the summary's row
// (users of one node share a row), elsewhere u itself; 0 for no user.
std::int32_t numero_utenza_riepilogo(std::int32_t u);
// The state of fire outlet u in whole words for the tables' "stato" cells ("attivo",
// "non attivo", "piu favorito", "meno favorito"); "" for another state or no user.
std::string nome_stato_utenza(std::int32_t u);

}  // namespace idraven
