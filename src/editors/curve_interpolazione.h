// The curves of a machine from its measured points: polynomials of the flow (pump head,
// efficiency and NPSH, fan pressure and efficiency, fan-coil output) and power laws
// (fan-coil water-side drop, diffuser drop, throw and noise), each reported in the listing
// with the deviation of every point; the charts of the fitted machine; the storing of the
// machine in its archive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/metodi_numerici.h"
#include "base/vettore.h"
#include "editors/griglia_input.h"

namespace idraven {

// The measured points of the machine being processed (flows m3/h, fan-coils l/h).
extern vettore<double, 24> punti_portata;
extern vettore<double, 24> punti_prevalenza;  // head, pressure or pressure drop
extern vettore<double, 24> punti_npsh;        // NPSH, or diffuser noise
extern vettore<double, 24> punti_rendimento;  // efficiency, fan-coil output or diffuser throw
extern std::int32_t num_punti_curva;
extern std::int32_t grado_interpolazione;
extern vettore_coefficienti coefficienti_interpolazione;
// The grid rows of the points of the machine being processed (1-based, ascending): the
// rows left out for a blank cell are missing.
extern std::vector<int> righe_punti;

// The name (the column heading) and the range of a value of a grid column.
struct limiti_colonna {
    std::string nome;
    double minimo = 0;
    double massimo = 0;
};
limiti_colonna limiti_colonna_curve(std::uint8_t tipo, int colonna, bool potenza_assorbita);
// "punti usati (righe della griglia): 1 2 4 ...".
std::string testo_punti_usati();

// The polynomial reports.
enum class rapporto_curva : std::uint8_t {
    qh_pompa = 1,
    rendimento_pompa,
    npsh_pompa,
    qh_ventilatore,
    rendimento_ventilatore,
    w_fancoil,
};


// "&Accetto i dati": fits the current machine from the form, lists the fits, shows the chart
// and, on Yes, stores the machine and rewrites its archive file. A cell that is no number or
// lies outside its column's range is refused, named by column and row, and errore_input is
// set: nothing is fitted, shown or asked. A row with a blank cell in a column that has
// values is left out whole from every curve, named in a warning and in the listing with a
// red line, then the rows used are listed.
void elabora_curve(const tdati_griglia& g);

// Each fit stores its coefficients in the current record and writes its report; false,
// after a message, when the points cannot define the curve (the record keeps that curve).
bool interpola_curva_qh();
bool interpola_curva_rendimento();
bool interpola_curva_npsh();
bool interpola_curva_fancoil();
// Power law y = a Q^b of curve 1 (pressure drop), 2 (throw) or 3 (noise) over the first n
// points, through the points whose flow and value are above 0; false after a message when
// fewer than two distinct flows remain.
bool interpola_legge_potenza(int curva, std::int32_t n, double& a, double& b);
// The report of the polynomial just fitted over n points, degree coefficients + 1 lines.
void rapporto_interpolazione(rapporto_curva tipo, std::int32_t n, std::int32_t grado,
                             const std::string& intestazione);

// Chart painters of the machine just fitted.
void grafico_curve_pompa();
void grafico_curve_ventilatore();
void grafico_curve_fancoil();
void grafico_curve_bocchetta();
// k Q^n of the law the diffuser painter selected last.
double legge_potenza_corrente(double q);

}  // namespace idraven
