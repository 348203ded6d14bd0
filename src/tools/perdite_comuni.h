// What the two loss calculators share: reading their boxes and writing their one-page
// result into the listing buffer.
#pragma once

#include <string>
#include <string_view>

namespace idraven {

// Lines a calculator page holds: a line beyond the last replaces the last.
inline constexpr int righe_massime_pagina_perdite = 100;

// The number typed in a box ("," taken as the decimal point). A text that is no number
// shows the error box label + " :valore:" + text + " illegale!" and gives false, with
// valore unchanged.
bool leggi_casella(std::string_view etichetta, std::string_view testo, double& valore);

// The range a box accepts: from minimo to massimo, each end included unless it is marked
// as excluded.
struct tintervallo_casella {
    double minimo;
    double massimo;
    bool minimo_escluso = false;
    bool massimo_escluso = false;
};
// The physical bounds of the calculators' fields: flows (m3/h or kg/h), lengths (m),
// allowable losses or velocities, concentrated loss coefficients, roughness (micron), powers (W).
inline constexpr double massimo_portata_casella = 1e7;
inline constexpr double massimo_lunghezza_casella = 1e5;
inline constexpr double massimo_ammissibile_casella = 1e6;
inline constexpr double massimo_k_casella = 1e4;
inline constexpr double massimo_rugosita_casella = 1e5;
inline constexpr double massimo_potenza_casella = 1e9;

// The fastest flow a stretch carries, m/s: water in a pipe (beyond it erosion, noise and
// water hammer rule it out), air in a duct (Mach 0.3: beyond it the air's density changes
// along the duct and the incompressible loss no longer holds). A flow that would run faster
// in the stretch calculated is refused: no real pipe or duct carries it.
inline constexpr double velocita_massima_acqua = 15;
inline constexpr double velocita_massima_aria = 100;
// The message that refuses a flow of velocita m/s in the stretch named, beyond massimo.
std::string messaggio_velocita_eccessiva(std::string_view tratto, double velocita, double massimo);

// The range in words: "da -50 a 60", "maggiore di 0", "non negativo".
std::string testo_intervallo(const tintervallo_casella& intervallo);
// The field's name from its label: blanks squeezed, the closing ":" removed.
std::string nome_casella(std::string_view etichetta);
// As leggi_casella, then the number must lie in the range: outside it the error box names
// the field and its range and gives false, with valore unchanged.
bool leggi_casella_intervallo(std::string_view etichetta, std::string_view testo, double& valore,
                              const tintervallo_casella& intervallo);
// The message for a value out of its field's range.
std::string messaggio_fuori_intervallo(std::string_view etichetta, double valore,
                                       const tintervallo_casella& intervallo);

// A number of a result line: Str(x:10:decimali).
std::string valore(double x, int decimali);

// A notice box of the calculator (the project's error log is left alone).
void avviso_perdite(std::string_view testo);

// Empties the page (num_righe_pagina := 0) and adds one line to it.
void svuota_pagina_perdite();
void riga_pagina_perdite(std::string_view riga);

// Shows lines 1..num_righe_pagina in the result viewer under the title.
void mostra_pagina_perdite(std::string_view titolo);

}  // namespace idraven
