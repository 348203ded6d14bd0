// Zones and series commands downstream of a point.
#pragma once

#include <cstdint>

namespace idraven {

// Zone `zona` (record `zona` of comandi_zona, kind 1): the node nearest to its text, the
// branches downstream of it marked in linee_marcate, and the users at the end nodes of the
// open paths through the node made active (stato 1) and bound to the zone. With stampa 1 the
// zone's heading and its "rami" line go to the listing. A zone outside 1..num_zone clears
// the marks 1..num_percorsi only; a record of another kind clears every mark and does
// nothing else.
void calcola_zona(std::int16_t zona, std::uint8_t stampa);

// Marks, along path `percorso` from its end node, every branch up to `nodo`, and the branch
// beyond the node on the path.
void marca_rami_a_valle(std::int32_t percorso, std::int32_t nodo);

// Every zone in turn, without listing lines (a separator only); each user is left bound to
// the last zone that reaches it, and every line mark is cleared at the end.
void calcola_tutte_zone();

// The downstream commands of kind `tipo` (2 ">SV=" valve series, 3 ">ST=" pipe or duct
// series, 4 ">T=" pipe), in table order: every branch of an open path that lies between the
// command's branch and the path's end takes the value; the command's branch keeps its own.
// Any other kind does nothing; no listing lines. A series that does not fit a branch (outside
// 0..255) writes a red line naming the command, assigns nothing and stops the calculation.
void analizza_comandi_serie(std::uint8_t stampa, std::int16_t tipo);

// The sum of the users' nominal flows (portata_utenza of users 1..num_utenze); 0 without
// users.
double somma_portate_utenze();

}  // namespace idraven
