// Building drainage: the orientation of a drainage branch, the discharge units and flows of
// the branches, the sizing of stacks and collectors with its listing table, and the labels
// of drainage branches and of sewer channel sections in the result view.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/testo.h"
#include "base/vettore.h"
#include "input/linguaggio_comandi.h"  // num_tabelle_colonne
#include "input/valori_comandi.h"

namespace idraven {

// The drainage pipes of the archive that the collector sizing tries, in ascending diameter.
inline constexpr std::int32_t primo_tubo_scarico = 635;
inline constexpr std::int32_t ultimo_tubo_scarico = 646;

// Stack diameters [mm] by index 1..8, and the stack capacities [L/s] of the four stack
// tables (ventilation system and kind of junction) by table 1..4 and index 1..8.
inline constexpr int num_diametri_colonna = 8;
double diametro_colonna(int indice);
double portata_massima_colonna(int tabella, int indice);
// Collector diameters [mm] by index 1..7 (the labels of the result view).
double diametro_collettore(int indice);

// Roughness [m] and kinematic viscosity of water [m2/s] of the drainage capacities.
inline constexpr double scabrezza_scarichi = 0.001;
inline constexpr double viscosita_scarichi = 1.31e-6;

// The whole drainage calculation: the general and specific texts, the drainage chains from
// every appliance, the project's parameters, the discharge units of the branches and the
// sizing table.
void dimensiona_scarichi();

// Every branch's portata := the discharge units it serves, perdita := the continuous flows
// [L/s] it serves; a branch that serves a user with at least a WC's discharge units is
// marked as carrying a WC. Each appliance goes down the first path that has a branch starting at its
// node, from that branch to the path's end. With traccia 1 one listing line per appliance.
void somma_unita_scarico(std::uint8_t traccia);

// Design flow of a branch [L/s]: K sqrt(discharge units) + continuous flows, K the
// frequency coefficient of the project.
double portata_totale_scarico(std::int32_t ramo);

// Velocity [m/s] of a full circular pipe of diameter d [mm] at slope j [%], Prandtl-Colebrook
// with the drainage roughness and viscosity; 0 when d or j is not above 0.
double velocita_tubo_pieno(double d, double j);

// Wetted section of pipe `codice` filled to the height h [mm]: the circular segment's area
// a [mm2], hydraulic radius r = a / wetted perimeter [mm], and d the inner diameter [mm].
// r and a are 0 when h is not above 0 or above the diameter, or the pipe is not in the
// archive.
void sezione_parziale(std::int32_t codice, double h, double& r, double& a, double& d);

// Capacity q [L/s] and velocity v [m/s] of pipe `codice` filled to riempimento % of its
// height at slope pendenza %: both 0 when the section is empty.
void portata_riempimento(std::int32_t codice, double riempimento, double pendenza, double& q, double& v);

// The collector's pipe: the first drainage pipe whose capacity at the project's filling and
// the branch's slope carries the branch's flow, stored in the branch; q and v its capacity
// and velocity. When none does, the largest drainage pipe is stored and false returned (the
// branch keeps its pipe only when the archive has no drainage pipe at all). A branch that
// carries a WC's discharge takes no pipe below DN 90 (79 mm inside, EN 12056-2); da_minimo
// tells when that minimum, not the flow, decided the pipe.
bool dimensiona_collettore(std::int32_t ramo, std::int32_t& codice, double& v, double& q,
                           bool* da_minimo = nullptr);

// The stack's diameter index, stored in the branch: the first of the stack table whose
// capacity exceeds the flow found at the foot of the stack below the branch. tabella is
// the table used (the branch's own, else the project's; 1 when that is not 1..4),
// diametro the stack diameter written 3 wide, qc and q the continuous and the total flow
// [L/s]. False when no stack carries the flow: the largest stack is stored. A stack that
// carries a WC's discharge is at least DN 90 (EN 12056-2, System I); da_minimo tells when
// that minimum, not the flow, decided the diameter.
bool dimensiona_colonna(std::int32_t ramo, int& tabella, std::string& diametro, double& qc, double& q,
                        bool* da_minimo = nullptr);

// The table "Tubazioni di scarico" with its note page; drainage networks only.
void report_tubazioni_scarico();

// A stack's (or collector's) diameter for the result view, empty otherwise.
testo<10> etichetta_scarico_ramo(std::int32_t ramo);

// Open-channel sections of sewer networks: circular (kind 1), rectangular (2) and
// trapezoidal (3) tables, and the fixed ovoid list (4).
struct tsezione_canale {
    testo<20> nome;
    double diametro = 0;   // mm, circular
    double larghezza = 0;  // mm, rectangular and trapezoidal
    double altezza = 0;    // mm
};
inline constexpr int max_sezioni_canale = 50;
extern vettore<tsezione_canale, max_sezioni_canale> sezioni_circolari;
extern vettore<tsezione_canale, max_sezioni_canale> sezioni_rettangolari;
extern vettore<tsezione_canale, max_sezioni_canale> sezioni_trapezoidali;
inline constexpr int num_sezioni_ovoidali = 9;

// The label of section `indice` of kind `tipo`; empty for an unknown kind or index.
testo<40> descrizione_sezione(int tipo, int indice);
// The label of a sewer branch's section: kind from its detentore, index from its tubazione
// (0 taken as 4).
testo<40> etichetta_sezione_ramo(std::int32_t ramo);

}  // namespace idraven
