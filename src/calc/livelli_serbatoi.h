// Tank levels and source flows over the time steps of the variable-level calculation,
// with their reports and charts; the check of repeated branches in the paths, the bypass
// branch between two triple nodes and the stamp of a project file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/modello_rete.h"
#include "base/vettore.h"
#include "input/linguaggio_comandi.h"

namespace idraven {

// One user in one step: its branch, the flow into the tank during the step (m3/h), the
// level at the start of the step (m) and the volume taken in (m3).
struct tstoria_serbatoio {
    std::int16_t ramo = 0;
    double portata = 0;
    double livello = 0;
    double volume = 0;
};

inline constexpr int max_blocchi_serbatoi = 100;  // blocks 0..100
// max_passi_serbatoi (the command language's): steps recorded, block s + 1 holds the level after step s
inline constexpr int max_ingressi_storia = 20;

// The step being recorded (0 before the first).
extern std::uint8_t passo_corrente;
// storia_serbatoi[s][u]: user u (by its number) in step s; block 1 holds the initial levels.
extern vettore_globale<vettore<tstoria_serbatoio, max_utenze>, max_blocchi_serbatoi, 0> storia_serbatoi;
// Flow out of each source (inlet i, along its first branch) during step s, m3/h.
extern vettore<vettore<double, max_ingressi_storia>, max_blocchi_serbatoi, 0> portate_ingressi;

// Steps and time step in force: passi_quote_variabili (0 taken as 5) and passo_tempo_quote
// (0 taken as 60 s).
int passi_quote_effettivi();
int passo_tempo_effettivo();
// Seconds from the start of the run to the start of step s (block s): the levels of block s
// are those of that time, the flows of step s are solved at those levels and held for the
// step. Every table row and chart point of step s is at this time.
double tempo_passo_serbatoi(int s);

// Start of the variable-level calculation: the history is emptied, every user's initial
// level goes into block 1, and passo_corrente := 0.
void inizia_storia_serbatoi();
// After each step's solution: records the source flows, moves every tank (a "SER=" user with
// a branch and a plan area above 0) by DH = dt x q / (A x 3600), q the flow into its node,
// lists the moved tanks and sets the path-end heads from the new levels. Any other user keeps
// its level and records no flow, so it adds nothing to the tanks' volumes.
void aggiorna_quote_serbatoi(std::uint8_t ignorato = 0);
void memorizza_portate_ingressi(int passo);
// After the last step: the tank columns by user (tanks only, in user order), the source
// columns by inlet, the volume totals.
void report_serbatoi_sorgenti(std::uint8_t ignorato = 0);

// Flow chart over time (hours) of tank user `indice` (tipo 1) or of inlet `indice` (tipo 0).
void grafico_ingresso_serbatoio(std::int32_t indice, std::uint8_t tipo);
// Level chart over time (hours) of tank user `utente`.
void grafico_quote_serbatoio(std::int32_t utente);

// Lists "percorso= ... ramo= ... ripetuto" for a branch met twice in one path, at most 10
// lines.
void controlla_rami_ripetuti();
// The last branch whose two end nodes both join three branches, with the entering and the
// leaving counts different at its two ends; 0 without supply or return terminals.
std::int16_t cerca_ramo_fra_nodi_tripli();
// Over the branches of the last rami_al_nodo look-up: those ending and those starting at
// the node.
void conta_rami_entranti_uscenti(std::int32_t nodo, std::int32_t& entranti, std::int32_t& uscenti);
// Date and time of the file and its size ("" for a missing file).
void testo_data_file(const std::filesystem::path& file, std::string& testo);

}  // namespace idraven
