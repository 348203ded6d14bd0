// The DXF file of the calculated scheme: branches as lines with arrowheads, a block of label
// texts per branch, optional frames and node pressures, and a legend. Also the branch label
// of the result view.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// The writer also reads the settings of the output choice: dxf_piu_favorito (fire case 4:
// flows of the most and losses of the least favoured case), dxf_cornice and
// dxf_rapporto_larghezza (results/dialogo_tabulato.h), and zona_scelta (cad/nuovocad.h).

// Label switches: 1 branch number, 2 diameter, 3 length, 4 flow, 5 loss, 6 node pressures;
// 7..10 unused.
extern vettore<std::uint8_t, 10> dxf_etichette;

// The label of branch i in the current vista_corrente (1 number, 2 flow, 3 loss, 4 pipe,
// 5 length, 22 angle, 30 velocity, 44 slope, 159 discharge units, 221/222 flow and 331/332
// loss of the fire cases; empty for any other view), without up to three leading blanks
// and without a final ".000", ".00" or ".0".
stringa etichetta_ramo(std::int32_t i);

// Writes the scheme as a text DXF (CR LF lines, one ENTITIES section of LINE and TEXT
// entities) through a temporary file renamed over the old one; errore_file when it cannot
// be written. Leaves origine_x/origine_y at 0 and vista_corrente at the last label view.
void scrivi_schema_dxf(const std::filesystem::path& file, int modo);

// A DXF coordinate: fixed point with 3 decimals in at least 7 characters, cut to 10.
std::string coordinata_dxf(double x);

}  // namespace idraven
