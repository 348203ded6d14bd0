// Valves of user branches (valvolame.txt): the record, the current valve, the loss and the
// flows of the valve chart; the damper archive of air networks (never filled); the empty
// series detail table; the listings of the valve archive and of the two series name lists.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/campi_tabella.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// Flows in m3/h, losses in Pa, diameters in mm.
struct tvalvola {
    string40 descrizione;
    std::int16_t serie = 0;  // index into serie_valvole
    double dmin = 0;         // least pipe diameter the valve fits
    double dmax = 0;         // greatest pipe diameter the valve fits
    std::uint8_t gde = 0;    // opening percentage (one-pipe heating)
    double m = 0;            // exponent of the loss k Q^m; 0 selects the Kv law
    double k = 0;            // coefficient of the loss law, or Kv (m3/h at 1 bar) when m is 0
};

// The range of a valve record's numbers, for the valve form and the archive reader alike;
// the Kv law (m = 0) needs a Kv above 0. The diameters take those of the diameter tables
// (diametro_tabelle_minimo..massimo), which fill them.
inline constexpr int serie_valvola_massima = 100;
inline constexpr int gde_valvola_massimo = 100;           // %
inline constexpr double esponente_valvola_massimo = 100;  // the least is its opposite
inline constexpr double k_valvola_massimo = 1e9;
inline double k_valvola_minimo(double m) { return m == 0 ? 0.000001 : 0; }

struct tserie_valvola {
    string20 nome;
    stringa testo;
};

inline constexpr int max_valvole = 100;

extern vettore<tvalvola, max_valvole> valvolame;
extern std::int16_t num_valvole;
extern tvalvola valvola_corrente;

extern vettore<tvalvola, max_valvole> serrande;
extern std::int16_t num_serrande;  // nothing fills the damper archive: stays 0
extern tvalvola serranda_corrente;

extern vettore<tserie_valvola, 29> tabella_serie_valvole;
extern std::int16_t num_tabella_serie_valvole;  // nothing fills the table: stays 0
extern tserie_valvola serie_valvola_corrente;

extern std::int32_t valvola_grafico;  // the valve of the valve chart

// valvolame.txt, 7 lines a valve, until the end of the file. A missing file is fatal;
// records beyond the 100th are reported once and not read.
void leggi_valvolame(const std::filesystem::path& percorso);
// Valves 1..num_valvole into cartella_archivi / "valvolame.txt".
void scrivi_valvolame();

// valvola_corrente := valvolame[n] for 1 <= n <= num_valvole; otherwise it stays.
void carica_valvola(std::int32_t n);
string40 descrizione_valvola(std::int32_t n);
// Loss of valve n at the flow Q (its magnitude): k |Q|^m, or (|Q| / Kv)^2 x 100000 when m
// is 0. 0 for a code outside 1..num_valvole and for a Kv that is not positive.
double perdita_valvola(std::int32_t n, double q);
// Flow of valve n at 1 kPa (modo 1) or 25 kPa (modo 0). 0 for a code outside the archive,
// a negative exponent, a coefficient that is not positive or another mode.
double portata_valvola(std::int32_t n, int modo);

void carica_serranda(std::int32_t n);
string40 descrizione_serranda(std::int32_t n);
double perdita_serranda(std::int32_t n, double q);  // 0 outside 1..num_serrande: always 0

void carica_serie_valvola(std::int32_t n);
stringa descrizione_serie_valvola(std::int32_t n);  // always empty

// The listings "valvolearch", "valvoleserie" and "detentoriserie" in the pager.
void mostra_archivio_valvole();
// The fields of riga_archivio_valvole: its column and unit lines and cell starts.
campi_tabella campi_archivio_valvole();
void riga_archivio_valvole(std::uint16_t i, stringa& riga);
void intestazione_archivio_valvole(stringa& titolo, stringa& colonne, stringa& unita);
void mostra_serie_valvole();
void mostra_serie_detentori();

// The loss of the charted valve in m of water.
double perdita_valvola_grafico(double q);
// Chart painter of valve indice_scelto (nothing below 1): its loss in m of water between
// the flows at 1 kPa and at 25 kPa.
void disegna_grafico_valvola();

}  // namespace idraven
