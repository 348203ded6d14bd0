// Import of a text DXF drawing into the drawing store: the LINE, TEXT and MTEXT entities of
// its ENTITIES section, and the segments of its polylines, become drawing lines and texts,
// reported in the listing and scaled on request.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace idraven {

// Largest magnitude of an imported coordinate: an entity with a coordinate beyond it is
// not stored (and is counted in the listing).
inline constexpr double limite_coordinata_dxf = 1.0e15;

// The value of a group as a number: blanks are skipped wherever they stand; digits, "-"
// and "." are gathered up to the first other character, then an optional exponent ("E" or
// "e", a sign, digits). Nothing readable gives 0; a number beyond the range of a double
// gives an infinity of its sign.
double leggi_numero_dxf(std::string_view riga);

// Appends the lines and texts of the DXF file to the drawing (moved to the origin of their
// extent, y turned downwards), leaving out the entities in paper space or on layers that are
// off or frozen; writes the report into the second listing (with what was found and imported
// of each entity kind, and why an entity was left out), asks a scale factor for the added
// elements with the plan's extent shown (leaving the box, or a factor that is no number or is
// refused, takes the added elements away again), rounds the added line ends to whole units
// and shows the listing. A missing or unreadable file, one that is not a whole text DXF
// drawing, or a plan whose extent does not fit the drawing changes nothing but the listing
// switch and stop_calcolo, after a message; nothing is asked.
void leggi_file_dxf(const std::filesystem::path& nome);

// The scale factor typed in the box: the line end points and text positions added after
// the first linee_prima lines and testi_prima texts multiplied by it; the drawing there
// before stays as drawn. Accepted only above 0 and when every product stays within the
// coordinates a project file holds (coordinata_massima); otherwise an error box and nothing
// changes (false).
bool scala_disegno_dxf(double fattore, int linee_prima, int testi_prima);

// The factor proposed in the scale box for a plan of the given extent: the largest 1, 2 or 5
// times a power of ten with which the plan fits the screen; 1 for a plan without extent.
double fattore_scala_proposto(double larghezza, double altezza);

// The question of the scale box: the plan's extent in drawing units and what it becomes with
// the factor.
std::string domanda_scala_dxf(double larghezza, double altezza, double fattore);

// A number as the boxes show it: up to 3 decimals, no trailing zeros.
std::string cifra_breve(double v);

}  // namespace idraven
