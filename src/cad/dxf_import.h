// Import of a text DXF drawing into the drawing store: its LINE, TEXT and MTEXT entities
// become drawing lines and texts, reported in the listing and scaled on request.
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

// Appends the lines and texts of the DXF file to the drawing (y turned downwards, moved to
// positive coordinates), writes the report into the second listing, asks a scale factor
// for the whole drawing and shows the listing. A missing or unreadable file changes
// nothing but the listing switch and stop_calcolo, after a message.
void leggi_file_dxf(const std::filesystem::path& nome);

// The scale factor typed in the box: every line end point and text position of the
// drawing multiplied by it. Accepted only above 0 and when every product stays within the
// 32-bit device range; otherwise an error box and nothing changes (false).
bool scala_disegno_dxf(double fattore);

}  // namespace idraven
