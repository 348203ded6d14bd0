// The calculation network built from the drawing: every line a branch from the node of its
// first end point to the node of its second, end points closer than the snap tolerance in
// both x and y joined into one node.
#pragma once

#include <cstdint>

namespace idraven {

// Branches and nodes made by the last build (kept after it; the editor's set-up clears them).
extern std::uint16_t rami_costruiti;
extern std::uint16_t nodi_costruiti;
// Lines of the drawing the last build left out for want of room (nodes or branches beyond
// the model's capacity): the network built is not the drawn one.
extern int linee_scartate;

// Builds rami and nodi from the drawing lines, which stay where the user drew them. Lines
// whose end points coincide and lines that repeat a branch are skipped; a
// line that would pass 5000 branches or 5000 nodes is dropped, and one message after the build
// tells how many were (linee_scartate).
void costruisci_rete();
// The first node (in node order) within the tolerance of the point in both x and y
// (strictly); otherwise a new node at the point. 0 when a new node is needed and 5000
// exist already.
std::uint16_t trova_o_crea_nodo(double x, double y);
// The first branch built that joins nodes a and b in either direction.
void cerca_ramo_nodi(std::int32_t a, std::int32_t b, std::uint8_t& trovato, std::int32_t& ramo);
// Appends a branch from a to b, its record first reset.
void aggiungi_ramo_costruito(std::int32_t a, std::int32_t b);

}  // namespace idraven
