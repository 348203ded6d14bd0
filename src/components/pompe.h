// Pumps: the pump archive and its file, the current pump and every evaluation of it (head
// of one pump, of a group in parallel or in series, at a reduced speed, slope, efficiency,
// absorbed power, NPSH, the speed that meets a head), the best-efficiency analysis, the
// NPSH check of fire networks, the archive listing, the description line and the chart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// One pump model; curves in m of water against flow in m3/h.
struct tpompa {
    string20 nome;
    string10 attacco;  // connection diameter, as text
    std::uint8_t con_npsh = 0;
    std::uint8_t con_potenza = 0;
    std::uint8_t con_rendimento = 0;
    vettore<double, 5> prevalenza{};  // H(Q) = c1 + c2 Q + c3 Q^2 + c4 Q^3 + c5 Q^4
    vettore<double, 5> npsh{};
    vettore<double, 5> potenza{};     // cubic in Q (1..4) and a multiplier (5)
    vettore<double, 5> rendimento{};  // %
    double q_ottimale = 0;            // m3/h at best efficiency
    double h_ottimale = 0;            // m at best efficiency
    double rendimento_massimo = 0;    // %
    double qmin = 0;
    double qmax = 0;
    double riserva = 0;
};

// The range of a pump's flows (its curve's points, least and greatest), for the curve editor
// and the archive reader alike.
inline constexpr double portata_pompa_massima = 100000;  // m3/h

constexpr int max_pompe = 250;

extern vettore<tpompa, max_pompe> pompe;
extern std::int16_t num_pompe;
extern tpompa pompa_corrente;  // the copy every curve function reads

// The pump group being evaluated: 0 or 1 pump means a single one; collegamento 1 is
// parallel, any other value series; pompa_in_calcolo is the project slot (1..8) whose
// speed applies, 0 none.
extern std::uint16_t numero_pompe_gruppo;
extern std::uint8_t collegamento_pompe;
extern std::uint16_t pompa_in_calcolo;

// The system curve of the pump chart: working flow, working head, static head.
extern double curva_impianto_q;
extern double curva_impianto_h;
extern double curva_impianto_h0;

extern double npsh_disponibile;  // Pa
extern double npsh_richiesto;    // Pa
// An ASP= text of the drawing asked the NPSH check; in a fire network it gave the suction
// height and branch (dati_generali.altitudine, dati_generali.serie_detentori), and the check
// is made only then, whatever the height (0 is a height). The text pass sets it; each pass of
// the branch texts starts it at false.
extern bool aspirazione_da_testo;

// The duty a heating network asks of its pump, as the calculation's critical-circuit exam
// found it: the flow of the pump's branch at the users' design flows (m3/h) and the loss of
// the most unfavourable circuit at those flows (m). Branch 0 when the last calculation
// found none; the pump chart of that branch marks it beside the working point.
struct tpunto_richiesto_pompa {
    std::int32_t ramo = 0;
    double portata = 0;    // m3/h
    double prevalenza = 0;  // m
};
extern tpunto_richiesto_pompa punto_richiesto_pompa;

// --- Archive ------------------------------------------------------------------------

// Reads pompe.txt (31 lines a pump). A missing file is fatal; pumps beyond 250 are not
// read and are reported once.
void leggi_pompe(const std::filesystem::path& percorso);
// Writes the pumps to pompe.txt in cartella_archivi_base (cartella_archivi is set back
// to it first).
void scrivi_pompe();
// pompa_corrente := pompe[n]; a code outside 1..num_pompe leaves it unchanged.
void carica_pompa(std::int32_t n);
// False when a pump slot of the general data holds a code above num_pompe; each such code
// enters the error log as "pompa codice=" + code (3) + " inesistente nell archivio".
bool verifica_codici_pompe();

// --- Curves of pompa_corrente -----------------------------------------------------------

// Head in m at Q, the flow held in [qmin, qmax] (qmax first), never negative.
double prevalenza_pompa(double q);
double calcola_prevalenza_pompa(double q);
// Head in Pa of n equal pumps in parallel carrying the total flow Q (held in
// [n qmin, n qmax]); not held at 0. n below 2 is one pump.
double prevalenza_pompe_parallelo(std::int32_t n, double q);
// Head in Pa of n equal pumps in series; not held at 0.
double prevalenza_pompe_serie(std::int32_t n, double q);
// Head in Pa at s % of the nominal speed by the affinity laws, the flow held in
// [r qmin, r qmax] (r = s/100); not held at 0.
double prevalenza_pompa_giri(std::uint16_t s, double q);
// Metres of water column one metre of the pumped liquid makes (1 in air networks): the pump
// report and the network pump chart show a pump's heads as the pressure they make.
double metri_colonna_per_metro_liquido();
// The flow range (m3/h) of the group in project slot `slot` (1..8) whose pump is pompa_corrente:
// at a slot speed s strictly between 0 and 100 the range of one pump at that speed, r qmin ..
// r qmax (r = s/100), the speed replacing the group; else n qmin .. n qmax for a group of n >= 2
// pumps in parallel, qmin .. qmax for one pump or a series.
void range_pompa_slot(int slot, double& qlo, double& qhi);
// The head (m of the pumped liquid) of that group at q m3/h, q held in range_pompa_slot: one
// pump (n below 2), n in parallel, n in series, or one pump at the slot's reduced speed, the
// later rule overriding the earlier. The calculation, the pump report, the pump chart and the
// network export all read it.
double prevalenza_pompa_slot(int slot, double q);
// The head difference (m of the pumped liquid) of that group over 1 m3/h around q, q held in
// range_pompa_slot first: H(q - 0.5) - H(q + 0.5).
double pendenza_pompa_slot(int slot, double q);
// The pressure difference (Pa) of fan n over 10 m3/h around q: p(q - 5) - p(q + 5).
double pendenza_curva_pompe(std::int32_t n, double q);
// The flow one pump of a group of `numero` pumps carries when the group carries q: q / numero
// for pumps in parallel (collegamento 1), q for one pump or a series.
double portata_una_pompa(std::int32_t numero, std::uint8_t collegamento, double q);
// Efficiency in %: flows just outside [qmin, qmax] (within 10 %) are taken at the edge,
// flows further out give 0.
double rendimento_pompa(double q);
// The efficiency of the current group (at Q/n for pumps in parallel).
double rendimento_gruppo_pompe(double q);
// Loads pump n; the largest of 21 efficiency samples across [qmin, qmax].
double rendimento_massimo_pompa(std::int32_t n);
double npsh_pompa(double q);  // required NPSH, m, no clamp
double calcola_npsh_pompa(double q);
double potenza_assorbita_pompa(double q);
// Loads pump n; the whole speed % (0..99) whose head at Q meets Ht within 5 %, by halving
// 0..100 (at most 50 tries).
std::int16_t giri_pompa_per_prevalenza(std::int32_t n, double ht, double q);

// --- Texts and reports --------------------------------------------------------------

// Loads pump n; one line: code, name, flow range and head range.
void descrivi_pompa(std::int32_t n, stringa& testo);
void intestazione_archivio_pompe(stringa& titolo, stringa& colonne, stringa& unita);
void riga_archivio_pompe(std::uint16_t i, stringa& riga);
void mostra_archivio_pompe();
// The best-efficiency analysis of pump n (0: the pump already loaded), shown in the
// result viewer.
void analizza_pompa(std::int32_t n);
// The NPSH check of a fire network's pump: suction branch and height from an ASP= text; nothing
// without one. The pump checked is the one the suction branch feeds: the pump on that branch,
// or the first pump downstream of it along the flow, one or several pumps alike. A short NPSH,
// an ASP= on no branch, a suction branch that does not exist, that feeds no pump or more than
// one, or a pump without an NPSH curve is a check not passed (segnala_verifica_fallita).
void verifica_npsh();

// The pump chart painter: pump oggetto_grafico, from the archive (grafico_pompa_da_archivio
// 1) or in the project slot posizione_pompa_grafico with its working points.
void disegna_grafico_pompa();

// Appends the text, cut to 80 characters, to the main window's text panel
// (interfaccia_utente::riga_pannello_principale); nothing in batch mode.
void scrivi_riga_principale(std::string_view testo);

// The largest initial head (m) over the paths 1..num_percorsi, from 0: 0 when there is no
// path or none is positive.
double max_quota_iniziale_percorsi();

}  // namespace idraven
