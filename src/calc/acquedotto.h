// Aqueduct data, the 24-hour demand curve with its reports and charts, and the flow
// comparison of several calculated projects.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/modello_rete.h"
#include "base/testo.h"
#include "base/vettore.h"
#include "calc/zone_calcolo.h"
#include "components/erogatori.h"

namespace idraven {

// Number of families and simultaneity coefficient (per mille), records 1..100.
struct ttabella_acquedotto {
    vettore<std::uint16_t, 100, 0> famiglie{};
    vettore<std::uint16_t, 100, 0> coefficiente{};
};
extern ttabella_acquedotto tabella_acquedotto;

// Hours computed by the last demand calculation: the last hour whose demand is above 0.
extern std::int16_t ore_domanda;
// Points of the demand charts (demand and total flow of each hour) and the coefficients of
// the fitted polynomial, constant term first.
extern vettore<double, 24> x_grafico;
extern vettore<double, 24> y_grafico;
extern vettore<double, 5> coeff_grafico;

// Absolute branch loss (Pa) of each slot, beside the flows of portate_zone (and their
// velocities, velocita_zone); allocated on first use.
extern vettore_globale<vettore<double, max_rami>, max_slot_zone> perdite_zone;
// Pipe code of every branch of each compared project, and the projects' file names.
extern vettore_globale<vettore<std::int16_t, max_rami>, max_slot_zone> tubi_confronto;
// Whole paths: a name cut short would calculate another file.
extern vettore<testo<4096>, 5> nomi_confronto;
extern std::int16_t num_confronti;

// The records of acquedotto.txt: every one is written, so a file holds exactly these.
inline constexpr int record_acquedotto = 100;
// An hour's demand in percent of the largest: the range of the file and of its grid.
inline constexpr int domanda_oraria_minima = 0;
inline constexpr int domanda_oraria_massima = 100;
// A record's number of families and its coefficient: the range of the file and of its grid.
inline constexpr int valore_acquedotto_massimo = 65535;

// acquedotto.txt: the 100 records as pairs of lines, blank lines at the end aside. A missing
// file is reported (file_esiste_avviso); any other file that is not exactly that throws
// naming the file (and the line), and the table stays as it was.
void leggi_acquedotto(const std::filesystem::path& percorso);
// domanda_acquedotto.txt: the 24 hours, one whole number from domanda_oraria_minima to
// domanda_oraria_massima a line, blank lines at the end aside. A missing file is reported;
// any other file that is not exactly that throws naming the file (and the line), and the
// demand stays as it was.
void leggi_domanda_acquedotto(const std::filesystem::path& percorso);
// The 100 records as two lines each (families in 4, coefficient in 6), and the 24 hours in
// 6. A file that cannot be written is reported and the old one stays as it was.
void scrivi_acquedotto(const std::filesystem::path& percorso);
void scrivi_domanda_acquedotto(const std::filesystem::path& percorso);

// Simultaneity coefficient (0..1) of a number of families, interpolated in the fixed table;
// 0.075 beyond 1000 families, 0 for none.
double coeff_contemporaneita(long long famiglie);

// Whether the hour's demand scales user u's outlet law (its code is a generic user's); a user
// without one keeps its flow at every hour.
bool segue_domanda_oraria(std::int32_t u);

// The 24-hour run: one Hardy Cross solution per hour of demand on the network as the
// nominal calculation left it, the flows, losses and velocities of hour h in slot h, then
// the branch, user and total tables. ora_domanda is left at the last hour.
void calcolo_curva_domanda();
// Flows by hour of the branches (per_rami true) or of the users, in blocks of 8 hours.
void report_portate_domanda(bool per_rami);
// Demand and total user flow of every hour; fills x_grafico and y_grafico.
void report_totali_domanda();

// Total flow against demand, both in % of their largest, with the fitted degree-4 curve.
// Fewer than 5 distinct demands or no flow: a message and no chart.
void grafico_domanda_acquedotto();
void disegna_curva_domanda();
// The demand of each hour up to the first hour of zero demand, as bars.
void istogramma_domanda_acquedotto();

// Flows and pipe codes of every branch into slot 1..24, the file name into slot 1..5.
void memorizza_portate_confronto(std::int32_t slot, std::string_view nome);
// The flows and pipes of the n compared projects side by side, then the viewer.
void report_confronto_portate(std::int32_t n);

}  // namespace idraven
