// Projects of the previous version: a .cad drawing (lines with an attribute, texts with a
// layer) and a .tit file of general data with the same base name. Their conversion into a
// .rete project and the append of a .cad drawing to the drawing being edited.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace idraven {

// Converts base.cad + base.tit into base.rete; the name may be that of either file. The
// project is reset first; a missing .tit leaves the general data at their defaults. Nothing
// is written when the .cad is missing or either file cannot be read (the message says why):
// the answer is then false.
bool converti_vecchio_formato(const std::string& nome);

// Results of leggi_file_tit: read, missing (nothing read, nothing said), not readable
// (a message; nothing changed).
inline constexpr std::uint8_t tit_letto = 1;
inline constexpr std::uint8_t tit_mancante = 2;
inline constexpr std::uint8_t tit_non_valido = 3;
// Reads a .tit file into dati_generali; stop_calcolo := 0 in every case.
std::uint8_t leggi_file_tit(const std::filesystem::path& nome);

// Reads a .cad file into the drawing store, replacing its lines and texts; 0 (with a
// message) when it is missing or not readable, and then nothing changes. Valid lines beyond
// the store's capacity, and texts beyond it, are dropped with one warning.
std::uint8_t leggi_file_cad(const std::filesystem::path& nome);

// Appends the valid lines and the texts of a .cad file and reports how many; 0 (with a
// message, nothing appended) when the file is missing, not readable, or more than the
// store can hold.
std::uint8_t accoda_file_cad(const std::filesystem::path& nome);

// A line of a .cad file is kept when its four coordinates are 0 or more and its ends are
// 5 or more apart in x or in y.
bool linea_cad_valida(double x1, double y1, double x2, double y2);

}  // namespace idraven
