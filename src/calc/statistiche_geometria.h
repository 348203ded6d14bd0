// Geometry statistics and the users summary.
#pragma once

#include <cstdint>
#include <string>

#include "components/nomi_utenze.h"  // numero_utenza_riepilogo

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
// The state of fire outlet u in whole words for the tables' "stato" cells ("attivo",
// "non attivo", "piu favorito", "meno favorito"); "" for another state or no user.
std::string nome_stato_utenza(std::int32_t u);

}  // namespace idraven
