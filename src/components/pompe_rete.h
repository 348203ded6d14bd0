// The pumps placed in the eight pump slots of the project.
#pragma once

#include <cstdint>
#include <string>

#include "base/vettore.h"
#include "components/pompe.h"
#include "components/ventilatori.h"

namespace idraven {

// Copies of the slot pumps; a record named "nessuna" marks an empty slot.
extern vettore<tpompa, 8> pompe_impianto;
// In air networks the slot fans (the slot's pump record then has an empty name).
extern vettore<tventilatore, 8> ventilatori_impianto;

// The first valve of series `serie` whose diameter range holds the branch's inner
// diameter; 0 when none.
void scegli_valvola_ramo(std::int32_t ramo, int serie, std::int32_t& codice);
// valvola := codice and numero_valvole := numero; nothing for branch or count 0.
void imposta_valvola_ramo(std::int32_t codice, std::int32_t ramo, int numero);
// Gives the user branches the users' valve series (a branch that has its own keeps it) and
// every branch with a series its valve, with the listing lines.
void assegna_valvole_utenze();

// Flow conversions: m3/h to L/min (Q / 0.06) and back (Q x 0.06).
double da_mch_a_lmin(double q);
double da_lmin_a_mch(double q);

// Fills pompe_impianto (and ventilatori_impianto in air networks) from the eight slots; a
// code outside the archive leaves its slot empty ("nessuna"). Nothing for gas, sanitary
// and drainage networks.
void carica_pompe_impianto();
// No pump in the plant: the slots and the general data's pump fields back to their defaults.
void azzera_pompe_rete();
// The kinds whose general data form shows the pumps' yearly operating hours (heating, generic
// networks and pools): only there does a pump report give the hours and the yearly energy.
bool ore_funzionamento_nel_modulo(int tipo);
// The "Esame dati" report of every loaded slot on a branch; nominale 1 the nominal working
// point, 0 the real one. Returns true. `conta` false: a flow off the range is written but not
// counted again (a calculation by zones has counted each zone's, verifica_range_pompe). The
// failed-check lines start with `prefisso` (the case of a two-case run: "+favorite: ").
bool rapporto_pompe(int nominale, bool conta = true, const std::string& prefisso = {});
// Each loaded slot on a branch whose flow lies off the range of what runs (range_pompa_slot;
// a fan's [qmin, qmax]) or runs against it (a negative flow, named so) is a failed check, its
// line after `prefisso` (a zone's); a branch without flow (outside the zone) is not judged.
void verifica_range_pompe(const std::string& prefisso);
// The same check over a run of steps (variable levels, hours of demand): registra_passo_pompe
// after each settled step keeps, for each slot, the step whose flow lies farthest off its range,
// a flow against the pump farther than any and the larger the farther (the earliest of equal
// ones); segnala_passi_pompe then writes one failed check per slot so
// kept, after nome_passo and the step's number ("passo  3: "), and forgets the steps.
void azzera_passi_pompe();
void registra_passo_pompe(int passo);
void segnala_passi_pompe(const std::string& nome_passo);
// The report of one slot: curve equations, working point, power, range, efficiency (with the
// yearly hours and energy where ore_funzionamento_nel_modulo), range check, and the slot's
// results in dati_generali (portata_pompe .. potenza_pompe). The speed law applies only for a
// slot speed strictly between 0 and 100. A flow off the range (a negative one named as against
// the pump, with no power) is a failed check, after `prefisso`, only at the real point
// (nominale 0); in heating the design flow of the pump's branch is judged there too,
// against the same range, and one failed check names the pump once. A pump's heads, read in
// metres of the pumped liquid, are shown and stored as the pressure they make, in metres of
// water column.
void esame_pompa_rete(std::int32_t ramo, int slot, int nominale, bool conta = true,
                      const std::string& prefisso = {});
// The working point of slot `slot` at the flow its branch carries now (m3/h; a fire network's
// L/min converted): the head the calculation reads there, in metres of water column (a fan's
// pressure, Pa), its hydraulic power, the efficiency in % (0 without an efficiency curve) and
// the absorbed power (the hydraulic power where there is no efficiency). All 0 for a slot
// without a loaded pump or without a branch. The current pump and fan are left as they were.
struct punto_lavoro_pompa {
    double portata = 0, prevalenza = 0, potenza = 0, rendimento = 0, assorbita = 0;
};
punto_lavoro_pompa punto_lavoro_slot(int slot);
// The step whose flows the branches hold after a run of steps, named as that run's lines name
// it ("ora 24", "passo  5"); empty after the design run. The drivers of demand hours and
// variable levels set it at each step they run; the energy summary names it and clears it.
extern std::string passo_portate_rami;
// Whether the kind's nominal flows are an estimate the iteration replaces rather than design
// flows (heating), which the real point's range check judges.
bool portate_nominali_stimate();
// W of q m3/h through h: metres of water column (Q x pressure / 3600), for air networks Pa.
double potenza_idraulica(double q, double h, bool aria);

}  // namespace idraven
