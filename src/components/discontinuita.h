// Fittings of water, gas, fire-fighting and compressed-air networks: the water archive of
// K values by diameter, the fixed equivalent-length tables of the other kinds, and the value
// of one fitting on a branch in the network kind of the project.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// One fitting of the water archive.
struct tdiscontinuita {
    string30 nome;
    double k = 0;                   // fixed K, used when the diameter table gives nothing
    vettore<double, 4> diametri{};  // mm, ascending; a point of 0 or less ends the table
    vettore<double, 4> valori{};    // K at each diameter point
};

// The range of a fitting record's numbers, for the fitting form and the archive reader alike
// (its diameter points, inner diameters of a branch, within diametro_tabelle_minimo..
// diametro_tabelle_massimo).
inline constexpr double k_discontinuita_massimo = 1000;

inline constexpr int max_discontinuita = 200;
// Records 1..num_discontinuita; slot 0 and the slots beyond the count stay empty.
extern vettore<tdiscontinuita, max_discontinuita, 0> discontinuita;
extern std::int32_t num_discontinuita;

// Equivalent lengths (m) of gas fittings 1..5 by diameter class 1..4: fuel gas and LPG.
extern vettore<vettore<double, 4>, 5> k_concentrate_gas;
extern vettore<vettore<double, 4>, 5> k_concentrate_gpl;
// Equivalent lengths (m) of compressed-air fittings 1..8 by diameter class 1..7, their
// names and the diameters (mm) that head the classes (kept, not used by the class choice).
extern vettore<vettore<double, 7>, 8> k_conc_ariacompressa;
extern vettore<string20, 8> nomi_conc_ariacompressa;
extern vettore<double, 7> diametri_conc_ariacompressa;

// What the fitting values of a branch need from the pipe archive and from the branch
// hydraulics: the series of the branch's pipe (0 when none) and the inner diameter of the
// branch (mm, loading its pipe). The units that own those answers install them; a value
// asked before that raises errore_intervallo, so no figure rests on a made-up diameter or
// series.
struct tfonti_ramo_disc {
    std::function<int(std::int32_t ramo)> serie_tubo;
    std::function<double(std::int32_t ramo)> diametro_interno;
};
extern tfonti_ramo_disc fonti_ramo_disc;
// The two answers, raising errore_intervallo while they are not installed.
int serie_tubo_ramo_disc(std::int32_t ramo);
double diametro_ramo_disc(std::int32_t ramo);

// --- Values -------------------------------------------------------------------------

// The value of fitting `codice` on branch `ramo` at inner diameter D (mm), by network
// kind: fire fighting, the equivalent length times the series factor of the branch; gas,
// the gas equivalent length; compressed air, its equivalent length; every other kind the
// archive K. 0 for a code outside the table of the kind.
double k_disc(std::int32_t codice, std::int32_t ramo, double D);
// K of archive record `codice` (0..200, a range violation beyond) at D: interpolated on
// the diameter points, D below the first point raised to it, above the last the K of the
// last valid point; without points the fixed K.
double k_disc_archivio(std::int32_t codice, double D);
// Equivalent length (m) of fire fitting 1..7 at D, interpolated on the 12 diameter points
// of codici_diametri (second value of rows 1..12), D clamped to them; 0 for other codes.
double k_disc_antincendio(std::int32_t codice, double D);
// The multiplier of fire equivalent lengths on a branch: the equivalent-length factor of the
// Hazen-Williams class of its pipe's series (fattore_leq_hazen_williams); 0 for branch 0.
double fattore_serie_antincendio(std::int32_t ramo);
// Equivalent length (m) of gas fitting 1..5 at D for the project fluid (13 LPG, every
// other fluid the fuel-gas table); 0 for other codes.
double k_disc_gas(std::int32_t codice, double D);
int classe_diametro_gas(double D);  // 1 up to 22.5 mm, 2 up to 57.5, 3 up to 80, 4 above
// The inner diameters (mm) of gas class 1..4 as the tables head them: "<=22.5", "22.5-57.5",
// "57.5-80", ">80".
std::string testo_classe_diametro_gas(int classe);
// Equivalent length (m) of compressed-air fitting 1..8 at D; 0 for other codes.
double k_disc_ariacompressa(std::int32_t codice, double D);
int classe_diametro_ariacompressa(double D);  // bounds 25, 40, 50, 80, 100, 125 mm
// The inner diameter D (mm) of a branch as a field of `larghezza` characters (cifre_in_campo
// with at least `decimali` decimals). Where the fittings take a diameter class (gas,
// compressed air) the figure reads in the class of D: it gains decimals, up to 4, where a
// bound needs them (22.54 mm prints "22.54", not "22.5" of the class up to 22.5 mm), and a
// D above a bound that no figure in the field can show prints as that bound after ">"
// (22.50004 mm: ">22.5").
std::string testo_diametro_classe(double D, int larghezza, int decimali);

// --- Names --------------------------------------------------------------------------

// The name of a fitting code in the network kind of the project: the gas names (1..5), the
// compressed-air table (1..8), the fire table (1..8, "disc antinc fuori campo!" beyond), the
// fittings archive for any other code; none for a code of 0 or less. archivio: the kind has
// no table of its own and names every fitting by the archive.
struct nome_discontinuita {
    std::string nome;
    bool archivio = false;
};
nome_discontinuita nome_disc_tipo_rete(std::int32_t codice);
// That name, as the branch commands echo it and the options show it (at most 50 characters).
testo<50> nome_disc_rete(std::int32_t codice);
// " " followed by the name of archive record i.
std::string nome_disc_archivio(std::int32_t i);
// 1 "Gomito", 2 "Curva 90°", 3 "TEE", 4 "Croce", 5 "Rubinetto"; "" for other codes.
std::string nome_disc_gas(std::int32_t codice);

// --- Files --------------------------------------------------------------------------

// discontinuita.txt in cartella_archivi, 10 lines a record: name, K, then d1, v1 .. d4,
// v4. More than 200 records raise errore_intervallo with the records read so far kept.
void leggi_discontinuita();
// The same records from another file of that layout.
void leggi_discontinuita(const std::filesystem::path& percorso);
void scrivi_discontinuita();
// concentrate_gas.txt (tabella 1, k_concentrate_gas) or concentrate_gpl.txt (tabella 2,
// k_concentrate_gpl): 20 numbers, fitting 1 to 5, each its classes 1 to 4. A missing file
// is fatal; a short or damaged one throws naming the file (and the line) and leaves the
// table as it was.
void leggi_concentrate_gas(const std::filesystem::path& percorso, int tabella);
// conc_ariacompressa.txt: 8 names, 7 diameters, 56 numbers. A missing file is reported
// with the fatal message and stop_calcolo and does not end the program; a short or damaged
// one throws naming the file (and the line). The tables stay as they were.
void leggi_conc_ariacompressa(const std::filesystem::path& percorso);

// The archive listing "concentrate".
void mostra_archivio_concentrate();

}  // namespace idraven
