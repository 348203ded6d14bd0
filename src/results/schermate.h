// The pictures of the outputs and the dispatch of the DXF scheme.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "base/vettore.h"

namespace idraven {

// Shows the result view, then the charts of the project's pumps; the user captures
// pictures in both. Returns the pictures of the project (numero_immagini_progetto).
std::uint16_t raccogli_schermate();

// The output file named after the project file with `estensione` (".htm", ".DXF"), in the
// projects folder for a shipped example (fuori_dagli_esempi); a project without a file
// asks the name in the projects folder (`filtro` as "descrizione|*.est"). Nothing when the
// user cancels.
std::optional<std::filesystem::path> nome_file_uscita(std::string_view estensione, std::string_view filtro);

// Opens an output file just written with the desktop's program and says which file it is;
// where no program opens it, says that (`non_aperto`) and where the file is.
void apri_file_scritto(const std::filesystem::path& file, std::string_view non_aperto);

// Names the DXF file, sets dxf_etichette from the label item of the output form (0
// "ramo,diametro,lunghezza", 1 "ramo,portata,perdita di carico", 2 "ramo,perdita di
// carico,pressione nodi", any other none), shows "scrittura file DXF=" + name and writes
// the scheme (scrivi_schema_dxf, mode 1); a drawing that cannot be written is named in an
// error message. Without an installed writer it throws servizio_mancante before asking a
// name.
void esporta_dxf(int etichette);

// Label switches: 1 branch number, 2 diameter, 3 length, 4 flow, 5 loss, 6 node pressures;
// 7..10 unused.
extern vettore<std::uint8_t, 10> dxf_etichette;

}  // namespace idraven
