// The bill of quantities of the calculated network: pipes or ducts, valves, lockshield
// valves and terminals by code, the sheets of the archive records used, the water content
// of the plant and the expansion vessel of heating networks.
#pragma once

namespace idraven {

// The whole bill, in order: pipes, valves, lockshield valves (heating), terminals, detail
// sheets, water volume and expansion vessel.
void report_computi();

// Water content of the pipes, litres: sum of L * pi * Di^2 / 4 over the branches.
double volume_acqua_impianto();

// --- Sections of the bill ---------------------------------------------------------------

void report_computo_tubazioni();
void report_computo_valvole();
void report_computo_detentori();
void report_computo_terminali();
void report_dettagli_componenti();
void report_dettagli_detentori();
void report_volume_acqua();

}  // namespace idraven
