// Pipe sizing: the single-branch choices from a series, the low-pressure gas sizing and the
// compressed-air design.
#pragma once

#include <cstdint>
#include <vector>

#include "components/perdite_tubi.h"

namespace idraven {

extern std::int16_t riduzione_giri_pompa;  // speed % found for a variable-speed pump
extern std::int16_t tubo_grafico;          // the pipe of the loss chart
extern double temperatura_acqua_tubi;      // C, the water of that chart

// m/s allowed in a pipe of inner diameter `di` mm (2.5 above 155.5 mm).
double velocita_massima_diametro(double di);

// Every choice from a series takes only the pipes of the archive whose series is `serie`
// (tubo_della_serie), in code order from the series' first to its last code: a pipe of
// another series or a free slot lying inside that range is passed over.
//
// The first pipe of series `serie` whose mean loss per metre on branch `ramo` at q (its
// own fittings evaluated on the candidate) is at most `j_ammessa` Pa/m; the last pipe when
// none is (0 for an empty series); the first pipe for a branch of length 0. The branch is
// not written.
void scegli_tubo_serie(int serie, std::int32_t ramo, std::int32_t& codice, double j_ammessa, double q);
// The first pipe of the series whose velocity at q stays below the limit of its diameter;
// the last pipe when none does.
void scegli_tubo_velocita(int serie, std::int32_t& codice, double q);
// Writes into the branch the first pipe of the series whose branch loss by equivalent
// length is below `perdita_ammessa` Pa (the last pipe when none is), then moves up at most
// three pipes of the series, never past its last, while its inner diameter is below the
// project's minimum.
void scegli_tubo_perdita(std::int32_t ramo, int serie, double perdita_ammessa);

// Pa of a path by equivalent length: the sum of perdita_ramo_tubo over its branches.
double perdita_percorso_gas(std::int32_t percorso);
// True when every path loses less than the project's allowed loss.
bool percorsi_entro_perdita();
// Pipe k + 1 (k - 1) is a pipe of the archive in the series of pipe k and the branch is not
// fixed.
bool tubo_superiore_stessa_serie(std::int32_t codice, std::int32_t ramo);
bool tubo_inferiore_stessa_serie(std::int32_t codice, std::int32_t ramo);
// Raises one branch of the path (the first in path order that can go up) to the next pipe
// of its series and lists it; false when none could.
bool aumenta_diametro_percorso(std::int32_t percorso);

// The low-pressure gas sizing with its notes.
void passo_dimensionamento_gas();
void riduci_diametri_gas();
void controlla_perdite_percorsi();
void dimensiona_rete_gas();

// Compressed-air design at the allowed unit loss with a simultaneity factor of 0.75.
void progetta_aria_compressa();

// num_rami less the branches whose pipe is fixed.
std::int32_t conta_rami_da_dimensionare();

// Gas networks: the report "VERIFICA DELLA PERDITA ALIMENTAZIONE-UTENZE", each path's loss
// (its branches by equivalent length, the extra length counted once) against the allowed
// loss, and its branches; it ends at a branch without a pipe of the archive. The paths
// whose loss is not below the allowed one, for the calculation's verdict.
struct perdita_non_verificata {
    std::int32_t percorso = 0;
    double perdita = 0;  // Pa
};
std::vector<perdita_non_verificata> verifica_perdita_utenze();

// The most unfavoured circuit: the path of largest branch-loss sum and its branches; with a
// variable-speed pump the speed of slot 1 that meets that loss at its branch's flow.
// Nothing for gas and drainage networks, calculation method 2, or a path branch with no
// pipe of the archive (no duct).
void esame_circuito_sfavorito();

// The Darcy loss table of every branch (table "darcy" of the calculation listing). In air
// networks a duct's series is 91 when it is rectangular (lato_b above 0), else 90; a duct
// code outside the archive (1..num_canali) or a pipe code outside 1..num_tubi gives a row
// of zeros for that branch.
void tabella_perdite_darcy();

// The water loss chart of pipe `codice` on the chart window (shown modally), its losses
// those of `fluido`.
void grafico_perdita_tubo(std::int16_t codice, fluido_tubo fluido = fluido_tubo::progetto);
// Its painter: ten points of the unit loss (Pa/m) against the flow over the velocity range
// of the pipe's inner diameter, water at temperatura_acqua_tubi, red velocity labels.
void disegna_grafico_tubo();
void passo_vuoto_tubi();

}  // namespace idraven
