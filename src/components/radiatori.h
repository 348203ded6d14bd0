// Radiators (radiatori.txt): the model record per section, the current copy, the output
// laws of the heating terminals (sections for a power, power of some sections, the
// one-pipe verification), the name look-ups and the archive listing.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/campi_tabella.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// Output in W, temperatures in C, flows in m3/h, dimensions in mm, masses in kg.
struct tradiatore {
    string20 nome;
    std::int16_t altezza = 0;
    std::int16_t interasse = 0;  // centre distance of the connections
    std::int16_t profondita = 0;
    std::int16_t larghezza = 0;
    testo<5> attacco;
    double e50 = 0;        // output of one section at 50 K
    double esponente = 0;  // exponent of the output law
    double acqua = 0;      // water content
    double peso = 0;
    std::uint8_t materiale = 0;  // 1 steel, 2 aluminium, 3 cast iron
    std::uint8_t riserva = 0;    // not in the file
};

// The range of a radiator record's numbers, for the radiator form and the archive reader
// alike; a water content or weight of 0 is one not given.
inline constexpr double e50_radiatore_minimo = 0.1;  // W
inline constexpr double e50_radiatore_massimo = 10000;
inline constexpr double esponente_radiatore_minimo = 0.1;
inline constexpr double esponente_radiatore_massimo = 3;
inline constexpr int misura_radiatore_massima = 10000;   // mm, at least 1
inline constexpr double acqua_radiatore_massima = 1000;  // litres
inline constexpr double peso_radiatore_massimo = 1000;   // kg

inline constexpr int max_radiatori = 1000;

extern vettore<tradiatore, max_radiatori> archivio_radiatori;
extern std::int32_t num_radiatori;
extern tradiatore radiatore_corrente;

// radiatori.txt, 11 lines a radiator, until the end of the file; a record without a name
// is read and dropped, so the codes close up. A missing file is fatal; named records
// beyond the 1000th are reported once and not kept.
void leggi_radiatori(const std::filesystem::path& percorso);
// Radiators 1..num_radiatori into the file.
void scrivi_radiatori(const std::filesystem::path& percorso);

// radiatore_corrente := archivio_radiatori[n] for n >= 1 (a range violation above 1000); a
// code of 0 or below changes nothing.
void carica_radiatore(std::int32_t n);
string20 nome_radiatore(std::int32_t n);
// The name of radiator n (1 and above), without loading it; 30 blanks above num_radiatori.
string30 descrizione_breve_radiatore(std::int16_t n);

// P the required power (W), T the water temperature entering the radiator, Ta the room
// temperature, dt the design drop across the radiator, f the output factor (0 stands for
// 1). The output of N sections is N e50 f (D / 50)^esponente, D = T - dt/2 - Ta.
//
// The sections for the power P: the fewest whose output at these temperatures is at least
// P (P / (f e50 (D/50)^esponente) rounded up). A code
// outside 1..num_radiatori leaves N as it is. A radiator that gives no output at that
// temperature (D not above 0, or no output per section) or a count beyond 65535 is a range
// violation with a message naming the radiator.
void elementi_radiatore(std::int32_t codice, std::uint16_t& n, double p, double t, double t_ambiente,
                        double salto, double f);
// The output W of N sections; 0 when D is not above 0. A code outside 1..num_radiatori
// leaves W as it is.
void potenza_radiatore(std::int32_t codice, double& w, std::uint16_t n, double t, double t_ambiente,
                       double salto, double f);
// One-pipe verification: the radiator takes p % of the flow Q (its magnitude); its own outlet temperature
// t is where its output at the mean (T + t)/2 equals 1163 Qr (T - t), found by bisection
// in [Ta, T] until the two differ by less than 2.5 W. Tm := (T + t)/2, W its output, and
// Tu := the mix of its return with the bypassed flow, T (100 - p)/100 + t p/100. When
// the flow through the radiator is at or below the least that carries heat to the room,
// W = 0, Tu = Ta and Tm = Ta. Water that enters no warmer than the room gives W = 0 and
// Tm = Tu = T. False in those two cases: the radiator gives the room nothing.
bool verifica_radiatore_monotubo(std::int32_t codice, std::uint16_t n, double& t_media, double& w, double p,
                                 double q, double t_ambiente, double t, double f, double& t_uscita);

// A dimension in 4 characters from 1000, 3 from 100 to 999, 2 below 100 (wider: whole).
std::string testo_misura_radiatore(std::int16_t valore);

// The fields of riga_archivio_radiatori: its column and unit lines and cell starts.
campi_tabella campi_archivio_radiatori();
// The archive listing "radiatori" in the pager.
void mostra_archivio_radiatori();
void riga_archivio_radiatori(std::uint16_t i, stringa& riga);
void intestazione_archivio_radiatori(stringa& titolo, stringa& colonne, stringa& unita);

}  // namespace idraven
