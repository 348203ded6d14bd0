// The lockshield valve editor: adds a lockshield valve to the archive or changes one, pages
// through the stored ones, and prints the whole archive.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "components/detentori.h"
#include "editors/editori_archivi.h"

namespace idraven {

extern std::uint8_t modo_detentore;  // 1 add, 2 modify, 3 browse
extern std::int16_t codice_detentore;

// Edit1 description, Edit2 Dmin, Edit3 Dmax, Edit4 series; the grid rows 1..10 with the
// label (column 1) and the Kv (column 2).
class teditore_detentore : public teditore_archivio {
public:
    std::array<std::array<std::string, 3>, 11> celle{};           // [row][1 label, 2 Kv]
    std::array<std::array<std::string, 3>, 11> celle_mostrate{};  // the grid as filled
    std::int16_t posizione = 1;                                   // browse position
    std::string etichetta_posizione;                              // Label6
    std::string etichetta_serie;                                  // Label9
    bool indietro_visibile = false;
    bool avanti_visibile = false;

    void iniziarc() override;
    // The inch designations (first 11 rows) and the series names of the two lists.
    static std::vector<std::string> voci_diametri();
    static std::vector<std::string> voci_serie();
    // A pick in the diameter list (0-based): Dmin and Dmax of that row of the inch table.
    void gestdiam(int voce);
    // A pick in the series list (0-based): its number in Edit4.
    void scelgo_serie_valv(int voce);
    // "Archivio il detentore".
    void archivioildetentore();
    void vai_avanti();
    void vai_indietro();
    // The printout of every stored lockshield valve.
    static std::vector<std::string> righe_stampa_detentori();

private:
    void mostra_record(int righe);
    void mostra_posizione();
};

}  // namespace idraven
