// The output choice of the result viewer: the settings it stores for the DXF scheme, which
// of its controls a choice shows, and the run of the chosen output.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/vettore.h"

namespace idraven {

// Settings of the output choice; they outlive the form and the DXF scheme writer reads
// them. The zone of the scheme is zona_scelta (base/stato_vista.h).
extern std::uint8_t dxf_piu_favorito;         // 1: fire case 4, the most favoured outlets' case
extern std::uint8_t dxf_meno_favorito;        // 1: fire case 4, the least favoured outlets' case
extern std::uint8_t dxf_cornice;              // 1: the scheme's data are framed
extern std::uint16_t dxf_rapporto_larghezza;  // drawing width in characters, 50..200
inline constexpr std::uint16_t rapporto_larghezza_minimo = 50;
inline constexpr std::uint16_t rapporto_larghezza_massimo = 200;
inline constexpr std::uint16_t rapporto_larghezza_iniziale = 150;

// Items of the output choice (-1: none chosen).
enum voce_output : int {
    output_nessuno = -1,
    output_word = 0,
    output_excel = 1,
    output_dxf = 2,
    output_html = 3
};

// What the user set on the form.
struct scelta_output {
    int voce = output_nessuno;
    int etichette = -1;  // item of the DXF label group, -1 none
    bool piu_favorito = false;
    bool meno_favorito = false;
    bool cornice = false;
    int rapporto_larghezza = rapporto_larghezza_iniziale;
    int zona = 1;
};

// The controls shown for an item of the output choice.
struct controlli_output {
    bool rapporto = false;  // "rapporto larghezza ..." and its number box
    bool cornice = false;   // "Incornicio i dati"
    bool zona = false;      // "Zona=" and its number box
    bool casi = false;      // "+favorito" and "-favorito"
    std::int32_t zona_massima = 0;
};
// DXF controls for item 2 only; the zone box with zones, the case switches for a
// fire-fighting network calculated in case 4.
controlli_output controlli_scelta_output(int voce);

// The three lines of the form's note box.
std::vector<std::string> note_scelta_output();

// Stores the settings (the width ratio held in 50..200, the zone in 1..num_zone and only
// when the project has zones) and runs the chosen output: 0 the Word document, 1 the
// workbook of the tables, 2 the DXF scheme with the label item `etichette`, 3 the HTML
// page; no item runs nothing. `didascalia` receives the captions the Word output gives
// the form. Returns the item run, output_nessuno for none.
int esegui_scelta_output(const scelta_output& s,
                         const std::function<void(const std::string&)>& didascalia = {});

}  // namespace idraven
