// Air ducts: the properties of air by temperature and altitude, the duct table
// (wcanali.txt), the geometry, velocity and losses of a duct, the choice of a duct for a
// branch, the duct table listing, the loss chart of a duct, and the heat losses of the duct
// network.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

struct tcanale {
    std::uint16_t lato_a = 0;   // mm; the diameter of a circular duct
    std::uint16_t lato_b = 0;   // mm; 0 = circular
    std::int16_t spessore = 0;  // sheet thickness, 1/100000 m
    std::int16_t riserva = 0;
    std::uint8_t materiale = 0;  // 1 galvanised, 2 black sheet, 3 copper, 4 aluminium
    std::uint8_t classe = 0;
};

inline constexpr int max_canali = 800;
inline constexpr int canali_in_tabella = 631;  // records of wcanali.txt
inline constexpr int ultimo_canale_circolare = 43;

extern vettore<tcanale, max_canali> canali;
extern std::int16_t num_canali;  // 631 once the table is read
extern tcanale canale_corrente;

// Altitude (m) of the air density.
extern double quota_aria;
// The duct of the loss chart.
extern std::int16_t canale_grafico;

// --- Air ----------------------------------------------------------------------------

// mmHg at an altitude: pressione_atmosferica_quota.
double pressione_barometrica_quota(double quota);
// viscosita (m2/s) and densita of air at t degrees Celsius.
void imposta_aria_temperatura(double t);
// Sets quota_aria and the air from the general data and describes the air:
// "t=" + t + " Viscosità[cst]:" + viscosity + " massa vol[kg/mc]:" + density.
stringa descrizione_aria();

// --- The duct table and one duct ----------------------------------------------------

// wcanali.txt: 631 records of six whole numbers (sides A and B, thickness, a reserved
// number, material, class); record n is duct n. A missing or short file is fatal.
void leggi_wcanali(const std::filesystem::path& percorso);

// A code 1..num_canali copies its record into the current duct. Any other code keeps
// nothing of the duct loaded before: a negative code -d gives a circular galvanised duct
// of d mm (no thickness, no class), any other code the empty record (no sides, no name).
void carica_canale(std::int32_t codice);
// 1 circular (codes below 44 or above 632, negative codes included), 2 rectangular.
int tipo_canale(std::int32_t codice);
// The name of a duct series: 1 or 90 "Circol  Lam Zinc", 2 or 91 "rettang Lam Zinc"; any
// other series leaves the text as it was.
void nome_tipo_canale(int serie, stringa& testo);
// "300X200" for a rectangular duct, "D=250" for a circular one (after carica_canale); an
// empty name for a code that is no duct.
testo<15> nome_canale(std::int32_t codice);
// Geometry after carica_canale: section mm2, perimeter m, equivalent diameter mm (side A
// of a circular duct, 1.3 (A B)^0.625 / (A + B)^0.25 of a rectangular one), kg/m of sheet
// (8000 kg/m3 for galvanised and black sheet and for an unknown material, 9000 copper,
// 2800 aluminium).
double area_canale(std::int32_t codice);
double perimetro_canale(std::int32_t codice);
double diametro_equivalente_canale(std::int32_t codice);
double massa_canale_metro(std::int32_t codice);
// m/s of q m3/h (signed as q); 0 for a code below 1 or a duct without section.
double velocita_canale(std::int32_t codice, double q);
// True when the general data set a maximum duct height (mm) lower than the duct's side B.
bool canale_oltre_hmax(std::int32_t codice);

// --- Losses -------------------------------------------------------------------------

// Pa/m of duct `codice` at q m3/h (its size): Darcy-Weisbach with the Colebrook factor,
// the roughness of the duct series, air as densita and viscosita. A rectangular duct loses
// as the round duct of its equivalent diameter carrying the same flow (at that duct's
// velocity, not the one in the rectangle). 0 for a code below 1 or one that is no duct.
// A viscosity of 0 or less (air below about -190 C) is noted in the messages as
// "viscosita=0!", stops the calculation (stop_calcolo) and gives 0.
double perdita_unitaria_canale(std::int32_t codice, double q);
// Pa/m of the round duct of diameter D (mm, above 0) and relative roughness e_d at q m3/h
// (its size), for air of density densita_fluido and kinematic viscosity viscosita (above 0):
// Darcy-Weisbach with the factor 64 / Re of laminar flow up to reynolds_laminare and the
// Colebrook factor above. Sets reynolds, rugosita_relativa, and fattore_attrito when the
// Reynolds number is above 0.
double perdita_darcy_canale(double D, double e_d, double q, double densita_fluido);
// Pa of the fittings of branch `ramo` on duct `codice` at q m3/h: (somma_k_accidentali_ramo
// plus the branch's extra K leq_aggiunta) x densita v^2 / 2. The extra K belongs to this loss:
// a caller that adds it again counts it twice. 0 for a branch or a code below 1.
double perdita_concentrata_canale(std::int32_t codice, std::int32_t ramo, double q);
// The duct of branch `ramo`: the first duct of the shape (1 or 90 circular 1..43, 2 or 91
// rectangular 44..num_canali), not higher than the maximum height, whose distributed and
// concentrated losses at the branch's flow stay below perdita_ammessa x length; it becomes
// the branch's duct. `codice` is the last duct examined (unchanged when none was).
void progetta_canale(std::int32_t ramo, int forma, std::int32_t& codice, double perdita_ammessa, double q);

// --- Listing, chart, heat losses ----------------------------------------------------

// The duct table listing "canaliaria" in the pager.
void mostra_archivio_canali();
void riga_archivio_canali(std::uint16_t i, stringa& riga);
void intestazione_archivio_canali(stringa& titolo, stringa& colonne, stringa& unita);

// The loss chart of duct `codice` (air at 20 C, altitude 0) on the chart window.
void grafico_perdita_canale(std::int16_t codice);
// Its painter: the loss per metre against the flow at 1..10 m/s.
void disegna_grafico_canale();

// Heat losses of the ducts along the paths, from the air temperature of the general data,
// with their table "perditermichecanali" and the total. Each branch stores its inlet and
// outlet air temperatures and the transmittance used. A branch without flow keeps the
// air's temperature and loses nothing; the outlet temperature never passes the outside
// temperature.
void calcola_dispersioni_canali();
// The outlet temperature of air at t1 through a duct of surface s (m2) with
// transmittance u, outside temperature te, q m3/h of air of density rho (linearised law).
double temperatura_uscita_canale(double t1, double te, double u, double s, double q, double rho);

}  // namespace idraven
