// The project data and design summary that opens every listing, and the list of the
// assignments that depart from the project defaults.
#pragma once

#include <cstdint>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// A design rain of the sewer networks: h = a t^n over its duration.
struct tpioggia {
    testo<23> nome;
    double a = 0;
    double n = 0;
    double durata = 0;  // min
    double riserva = 0;
};

// The design rains, chosen by tempo_funzionamento in sewer networks. Nothing fills the
// table: its records stay empty until a source of rains is given.
extern vettore<tpioggia, 100> piogge;

// By fire calculation mode 1..4 (the fluido field of fire networks).
extern const vettore<string40, 4> modi_calcolo_antincendio;
// By default stack table 1..4 of the drainage networks.
extern const vettore<string40, 4> sistemi_colonne_scarico;

// The inlets of the calculation that run at the general data's supply head (set by the
// calculation once each inlet's head is known). The summary names that head only when some
// inlet runs at it: the listing gives every inlet's head and its source.
extern std::int32_t ingressi_carico_generale;

// The project header and the design parameters of the current network kind, then the
// variable-parameter lines. modo: 0 from the calculation, 1 from the main window (same
// output). Corrects three out-of-range general data: a sanitary series outside 1..8 becomes
// 1, a fire calculation mode outside 1..4 becomes 3, the variable-level steps 0 become 5
// and the time step 0 becomes 60.
void report_parametri_progetto(std::uint8_t modo);

// Branch by branch and user by user, the series, fixed pipes or ducts, valves, lockshield
// valves and radiator elements given by the user. Nothing for sanitary networks.
void report_assegnazioni_non_default(std::uint8_t modo);

// --- Blocks of the summary ----------------------------------------------------------------

void intestazione_dati_progetto();
void riepilogo_pompe_progetto();
void riepilogo_serie_progetto();
void riga_pressione_alimentazione();
void riepilogo_rete_aeraulica();
void riepilogo_riscaldamento();
void riepilogo_scarichi();
void riepilogo_pompe_antincendio();
void riepilogo_antincendio();
void riepilogo_gas();
void riepilogo_idrosanitario();
void riepilogo_aria_compressa();
void riepilogo_utenze_generiche();
void riepilogo_fognature();

}  // namespace idraven
