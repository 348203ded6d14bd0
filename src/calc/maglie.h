// Loop detection: walks round the faces of the drawn network from every triple point and
// keeps each closed walk once as a loop of `maglie`.
#pragma once

#include <cstdint>

namespace idraven {

// Steps of one walk after its first turn.
inline constexpr int max_passi_maglia = 498;

// The angle in degrees, 0 <= result < 360, of the vector with component b along the first
// axis and a along the second.
double direzione(double a, double b);
// Sets `angolo` of every branch 1..num_rami (0 for a branch of zero length).
void calcola_angoli_rami();
// The direction of the branch as seen leaving the node (0..360); 0 when either number is 0
// or the branch is above 5000.
double direzione_uscita(std::int32_t ramo, std::int32_t nodo);
// The signed difference b - a reduced to -180..180, for a and b in 0..360.
double differenza_angoli(double a, double b);
// The branch by which a walk that arrived by `ramo` leaves the node: among the branches that
// are neither derivation, inlet, riser nor `ramo`, modo 2 the one nearest to the way back,
// modo 0 the first anticlockwise from it (else the farthest clockwise), modo 1 the first
// clockwise (else the farthest anticlockwise). Ties go to the later branch; 0 when none.
std::int32_t prossimo_ramo_maglia(std::int32_t ramo, std::int32_t nodo, std::uint8_t modo);
// One walk from node `nodo` along `ramo` into maglie[k]; `valido` false when it fails.
void percorri_maglia(std::int32_t k, std::int32_t nodo, std::int32_t ramo, std::uint8_t traccia);
// True when loop k has the same branches as an earlier loop.
bool maglia_ripetuta(std::int32_t k);
// Fills maglie[1..num_maglie]; with traccia = 1 every walk is listed.
void cerca_maglie(std::uint8_t traccia);

}  // namespace idraven
