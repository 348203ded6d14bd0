// Parametric studies: one network file calculated over the cases of a script (free cases)
// or with X searched by bisection until a branch, or all users, take an assigned flow; the
// case report side by side. The form only edits the script, the grid and the switches.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/modello_rete.h"

namespace idraven {

constexpr int max_casi_studio = 20;
constexpr int max_rami_studio = 4000;

struct tstudio_parametrico {
    std::vector<std::array<double, max_rami_studio + 1>> portate_casi;     // [1..20][1..4000], m3/h
    std::vector<std::array<std::int16_t, max_rami_studio + 1>> tubi_casi;  // pipe codes
    double x_minimo = 0, x_massimo = 0;
    double tolleranza = 0;
    double portata_obiettivo = 0;  // m3/h
    double incremento_ciclo = 0;
    double costo_energia = 0;         // per kWh
    std::int16_t ramo_obiettivo = 0;  // 0: the total flow of the users
    std::int16_t num_casi = 0;
    std::uint16_t num_cicli = 0;
    std::uint16_t ore_annue = 0;
    std::uint16_t anni_ammortamento = 0;
    std::array<double, max_casi_studio + 1> giri_caso{};
    std::array<double, max_casi_studio + 1> costo_tubi_caso{};
    std::array<double, max_casi_studio + 1> potenza_tubi_caso{};  // W
    std::array<std::string, max_casi_studio + 1> testo_xyzw_caso, testo_abcd_caso;
    std::array<tparametri, max_casi_studio + 1> parametri_caso{};
    std::array<double, max_casi_studio + 1> rend_pompa_caso{}, w_pompa_caso{}, h_pompa_caso{};
    std::string file_studio;
};

extern tstudio_parametrico studio_parametrico;

// The state the form edits: the script lines, the ten grid values as typed (rows 0..9:
// minimum X, maximum X, branch, assigned flow, tolerance, cycle increment, cycles, energy
// cost, hours per year, years of amortisation), "Qassegnata" and the cycle switches.
extern std::vector<std::string> script_studio;
extern std::array<std::string, 10> griglia_studio;
extern std::uint8_t q_assegnata;
extern std::uint8_t ciclo_y, ciclo_z, ciclo_w;
extern std::uint8_t tipo_report;  // 1 "report_variabili", 2 "rinterrogazione" (adds the X row)
// Case calculations made by the last study run.
extern int calcoli_studio;

extern const std::array<const char*, 10> etichette_griglia_studio;

// Clears the parameter records (their in_studio kept) and the study record.
void azzera_studio_parametrico();
// Cycle choice 0 none, 1 Y+, 2 Z+, 3 W+.
void scegli_ciclo_studio(int voce);
int ciclo_studio_scelto();
// Reads the script: X=, Y=, Z=, W=, BLO=, V=, FILE= and the closing "ESE" lines.
void interpreta_script_ese();
// Grid row r (0..9) into the study record; false with the message text naming the row when
// the value is not a number or (cycles, hours, years) lies outside 0..65535. An empty cell
// reads as 0.
bool leggi_valore_griglia(int r, const std::string& valore, std::string& errore);
bool leggi_griglia_studio(std::string& errore);
// The sum of portata_utenza over all users.
double portata_totale_utenze();
// The network file of the study: a relative name is looked up in cartella_esempi.
std::string file_studio_risolto();
// Runs the study (free cases or assigned flow) and writes its report; false when it was
// refused with a message. Leaves no study state behind: in_studio and the study
// parameters are cleared however it ends.
bool esegui_studio_parametrico();
bool esegui_caso_parametrico(const std::string& file, int k);
bool esegui_casi_script();
void report_parametri_casi();
void report_studio_parametrico(int n, const std::string& riga_file, const std::string& riga_condizione);
void report_casi_parametrici(const std::string& riga_file, const std::string& riga_condizione, int f, int g);

}  // namespace idraven
