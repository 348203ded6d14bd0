// Lockshield valves (detentori.txt): the model record with up to 10 positions, the current
// copy, the loss and the equivalent Kv at a real position, the opening of a branch's
// lockshield, the balancing position for a required drop, the choice by series and
// diameter, the data printout of a model and the chart of its positions.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// Flows in m3/h, losses in Pa, Kv in m3/h at 1 bar. Position 1 is the most closed (largest
// loss), position `posizioni` the most open.
struct tdetentore {
    string40 descrizione;
    std::int16_t serie = 0;  // index into serie_detentori
    double dmin = 0;         // mm
    double dmax = 0;         // mm
    vettore<testo<5>, 10> etichette{};
    double riserva = 0;
    vettore<double, 10> kv{};
    std::int16_t posizioni = 0;  // positions in use, at most 10
};

// The range of a lockshield record's numbers, for the lockshield form and the archive reader
// alike. The diameters take those of the diameter tables (diametro_tabelle_minimo..massimo),
// which fill them.
inline constexpr int serie_detentore_massima = 100;
inline constexpr double kv_detentore_massimo = 10000000;    // m3/h at 1 bar

inline constexpr int max_detentori = 100;

extern vettore<tdetentore, max_detentori, 0> detentori;  // record 0 is never filled
extern std::int16_t num_detentori;
extern tdetentore detentore_corrente;

// The chart: the position being traced, and 1 for the window of the first half of the
// positions, 0 for the second.
extern std::int16_t detentore_posizione_grafico;
extern std::uint8_t prima_meta_posizioni;

// detentori.txt, 26 lines a model, until the end of the file. A missing file is fatal;
// records beyond the 100th are reported once and not read.
void leggi_detentori(const std::filesystem::path& percorso);
// Models 1..num_detentori into cartella_archivi / "detentori.txt", all 10 positions each.
void scrivi_detentori();

// detentore_corrente := detentori[n], n in 0..100 (a range violation outside).
void carica_detentore(std::int32_t n);
string40 nome_detentore(std::int32_t n);

// Loss of the current model at the whole position i (1..10): Q^2 x 100000 / kv[i]^2 in
// heating networks, 0 when kv[i] <= 0 and in every other network kind.
double perdita_detentore_posizione(int i, double q);
// Loss of model n at the real position x and flow Q (its magnitude), by a straight line
// between the whole positions around x. A position below 1 is taken as 1, one beyond the
// model's last position as the last.
double perdita_detentore(std::int32_t n, double x, double q);
// Kv of model n at the real position x (taken as in perdita_detentore): the Kv whose loss
// equals the interpolated loss, 1 / sqrt((1 - f) / kv[i]^2 + f / kv[j]^2) with f = x - i,
// in every network kind. The reference flow does not change it. 0 when no position of the
// pair has a positive Kv.
double kv_detentore_posizione(std::int32_t n, double x, double v);
// Opening of branch i's lockshield in percent: position x 100 / positions; 0 without a
// lockshield or for a model without positions.
double apertura_detentore_ramo(std::int32_t i);
// The real position at which model n loses dp at the flow Q (m3/h): 1 when even position
// 1 loses less than dp; the last position when that one already loses more, or dp is not
// above 0; otherwise on the straight line between the two whole positions whose losses
// bracket dp. 0 when Q is not above 0 or n is below 1. The flag is always 0.
void cerca_posizione_detentore(std::int32_t n, double& posizione, std::uint8_t& flag, double dp, double q);
// The last lockshield of series s (in archive order) whose diameter range holds D; 0 none.
std::int32_t cerca_detentore_serie(std::int32_t s, double d);
// The data printout of model n appended to the listing; nothing for n = 0.
void descrivi_detentore(std::int32_t n);

// The loss (mm of water) at the flow Q in L/h of the position detentore_posizione_grafico
// of the current model.
double curva_detentore_posizione(double q);
// The chart of model n in two windows, the first half of its positions and then the rest;
// nothing for n = 0.
void mostra_grafico_detentore(std::int32_t n);
// Painter of model oggetto_grafico: the loss against the flow of each position of the half
// that prima_meta_posizioni selects, each curve labelled with its Kv.
void disegna_grafico_detentore();

}  // namespace idraven
