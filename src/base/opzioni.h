// The numeric options, the input settings, the software switches and the small settings
// files and fixed tables that start-up reads.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

inline constexpr int numero_opzioni = 120;
extern vettore<double, numero_opzioni> opzioni;  // option k at position k
extern vettore<double, 18> parametri_input;  // value 16: snap tolerance of the network building
extern vettore<std::uint8_t, 2> interruttori_input;
extern std::string directory_lavoro;  // the work folder: line 76 of opzioni.txt

// Options used as archive codes, switches or whole numbers: their value must be a whole
// number within opzione_intera_minima..opzione_intera_massima.
bool opzione_codice(int k);
inline constexpr double opzione_intera_minima = 0;
inline constexpr double opzione_intera_massima = 65535;
// A value option k can take (finite; a code option whole and within its range).
bool opzione_accettabile(int k, double v);
extern std::int32_t impostazione_cad;  // option 74, truncated, copied at start-up

// The software switches of opzioni_tutte.txt: [0] quick help of the drawing editor
// (0 = shown), [1] on-screen keyboard (1 = on), [2] documentation from the web (1 = web).
extern vettore<std::uint8_t, 2, 0> opzioni_programma;

// Archive fitting codes of the fitting keywords, from options 36..52.
extern vettore<std::int32_t, 17> codici_disc_parole;

// The diameters of codici_diametri and of the inch-size table, in mm, those of the valve and
// lockshield records the inch-size table fills, of the pipes and of the fittings' diameter
// points: one range for their readers, their archive grids and the record forms. 0 is kept: a
// valve's minimum diameter 0 means "any". The bound is the one the diameter tables have always
// admitted (a last row of 9999 mm stands for "anything larger").
inline constexpr double diametro_tabelle_minimo = 0;
inline constexpr double diametro_tabelle_massimo = 10000;

// The range of a fitting's equivalent length in the fixed tables (fire fighting, gas, LPG,
// compressed air): real tables stay within a few tens of metres for the largest fittings.
inline constexpr double lunghezza_equivalente_massima = 100;  // m

// 17 rows of 4 values: diameter, minimum, maximum, pipe code.
constexpr int righe_codici_diametri = 17;  // lines of codici_diametri.txt
extern vettore<vettore<double, 4>, 17> codici_diametri;

// The inch-size table of diametri2.txt (13 rows used).
struct tdiametro_pollici {
    string20 nome;
    double diametro_min = 0;  // mm
    double diametro_max = 0;  // mm
};
inline constexpr int righe_diametri_pollici = 13;
extern vettore<tdiametro_pollici, 20> tabella_diametri_pollici;

// The names of the valve and lockshield valve series.
extern vettore<string40, 50> serie_valvole;
extern std::int32_t num_serie_valvole;
extern vettore<string40, 50> serie_detentori;
extern std::int32_t num_serie_detentori;

// Fire-network fittings: equivalent lengths (m) at the 12 diameter points, and names
// (the eighth name is never filled).
extern vettore<vettore<double, 12>, 7> leq_conc_antincendio;
extern vettore<string20, 8> nomi_conc_antincendio;

extern vettore<stringa, 8> nomi_serie_uni806;  // the lines of uni806.txt

// Keyword n of command code n.
extern vettore<string10, 150> parole_chiave;
// [c]: the explanation of command code c (1..135); [0] the heading line of the file.
extern vettore<stringa, 198, 0> spiegazioni_comandi;

double opzione_reale(int k);  // option k for 1 <= k <= 120, else 0
// Option k truncated, for 1 <= k <= 120 (a range violation outside 0..65535), else 0.
std::uint16_t opzione_intera(int k);
void azzera_parametri_input();

// opzioni.txt: 120 lines, option k on line k, line 76 the work folder (directory_lavoro). A
// line that holds no number, or a number the option cannot take (an archive code, switch or
// whole number outside 0..65535 or with a fraction), and the lines missing at the end give
// their options the value of the delivered file (the refused lines written back), with one
// warning naming the file, those lines and what is wrong with each. Then options 36..52, 56,
// 63, 64 and 74 are copied into the globals that use them.
void leggi_opzioni(const std::filesystem::path& percorso);
// Writes opzioni.txt into cartella_archivi, then copies option 56 (truncated) into
// parametri_input.
void scrivi_opzioni();

// opzioni_tutte.txt in cartella_archivi_base: three lines "SI" or "NO" (a line missing at the
// end is "NO"). The installation does not ship it: when missing the switches are "SI", "SI",
// "NO" (documentation from the local folder) and the file is created, unless the folder cannot
// be written. Any other line, a blank one inside, a line beyond the three or a file with none
// throws naming the file (and the line), the switches at those defaults.
void leggi_opzioni_tutte();
void scrivi_opzioni_tutte();

// Readers and writers of the small tables. Every reader ends the program when its file is
// missing, or shorter than its format where it has one (fatal message with the name).
void scrivi_codici_diametri(const std::filesystem::path& percorso);
void leggi_diametri2(const std::filesystem::path& percorso);  // 13 names, then 13 x 2 reals
void scrivi_diametri2(const std::filesystem::path& percorso);
void leggi_valvole_serie(const std::filesystem::path& percorso);  // the non-empty lines, at most 50
void scrivi_valvole_serie(const std::filesystem::path& percorso);
void leggi_detentori_serie(const std::filesystem::path& percorso);
void scrivi_detentori_serie(const std::filesystem::path& percorso);
void leggi_uni806(const std::filesystem::path& percorso);                   // 8 lines
void leggi_parole_chiave(const std::filesystem::path& percorso);            // 135 lines
void leggi_spiegazioni_comandi(const std::filesystem::path& percorso);      // heading + 135 lines

}  // namespace idraven
