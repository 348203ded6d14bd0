// The bill of quantities of the calculated network: pipes or ducts, valves, lockshield
// valves and terminals by code, the sheets of the archive records used, the water content
// of the plant and the expansion vessel of heating networks.
#pragma once

namespace idraven {

// The expansion vessel: the safety valve's setting is in bar, 0 (none given) up to 10 bar,
// the highest setting of a heating plant's valve; heads are compared in m of water.
inline constexpr double taratura_massima_valvola_sicurezza = 10;  // bar
inline constexpr double metri_acqua_per_bar = 10.197;
inline constexpr double atmosfera_metri_acqua = 10.33;

// The whole bill, in order: pipes, valves, lockshield valves (heating), terminals, detail
// sheets, water volume and expansion vessel (sized on all the water: pipes, terminals and
// boiler).
void report_computi();


// --- Sections of the bill ---------------------------------------------------------------

void report_computo_tubazioni();
void report_computo_valvole();
void report_computo_detentori();
void report_computo_terminali();
void report_dettagli_componenti();
void report_dettagli_detentori();
void report_volume_acqua();

}  // namespace idraven
