// The pump data block of the listing: the measured points kept in a pump's curve file and
// the head equation of its archive record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace idraven {

// The curve file of pump `codice`: "pompa_" + code right-aligned in 3 + ".pom" (code 7 gives
// "pompa_  7.pom").
std::string nome_file_curve_pompa(std::int32_t codice);

// The data of pump `codice` from its curve file in the archives folder: the title line,
// name and connection, the ten points of flow, head, efficiency and NPSH as typed (a table
// entered in the index over exactly these lines), then the head equation of the archive
// record. False, writing nothing, when the file does not exist.
bool stampa_dati_pompa(std::int32_t codice);

// "H=" and the terms of the five head coefficients of pump `codice` whose magnitude is at
// least 1e-6 ("" terms for a code outside the archive).
std::string equazione_pompa(std::int32_t codice);

}  // namespace idraven
