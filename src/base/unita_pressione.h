// Pressure display units: the unit chosen for each group of network kinds, kept in
// unita_pressione.txt, the conversions from Pa and the unit labels. Also two small tables of
// the archives folder: the Hazen-Williams C values of the fire-fighting pipe materials
// (kantincendio.txt) and the drainage load-unit table (unitascarico3.txt).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// Pa per metre of water column: the unit mH2O (mmH2O a thousandth of it), the metres of the
// pump, fan-coil and outlet curves and the heads of the networks that carry water.
inline constexpr double pascal_colonna_acqua = 9810.0;

// --- Units by group of network kinds ----------------------------------------------------

inline constexpr int numero_gruppi_unita = 7;
inline constexpr int numero_voci_unita = 5;

// 1 "Gas bassa pressione", 2 "Gas media pressione", 3 "riscaldamento", 4 "reti generiche",
// 5 "antincendio", 6 "acquedotti", 7 "irrigatori".
extern const char* const nomi_gruppi_unita[numero_gruppi_unita];
// The unit list, by item number 1..5: "Pa", "kPa", "bar", "mmH2O", "mH2O".
extern const char* const nomi_voci_unita[numero_voci_unita];

// The unit of each group as an item number of the unit list (1..5; other values choose
// nothing).
extern vettore<std::uint8_t, numero_gruppi_unita> unita_gruppi;
// The units of a program without unita_pressione.txt: Pa for low-pressure gas, mH2O for
// aqueducts, kPa for heating, bar for the others.
inline constexpr std::uint8_t unita_gruppi_predefinite[numero_gruppi_unita] = {1, 3, 2, 3, 3, 5, 3};
// The unit code of the current network: 0 bar, 1 kPa, 2 Pa, 3 mH2O, 4 mmH2O.
extern std::uint8_t unita_pressione_corrente;

// The group of the current network kind (tests in table order, the later one winning):
// air ducts, building drainage and low-pressure gas 1; heating 3; fire fighting 5; generic
// users and pools 4; aqueducts 6; irrigation 7; medium-pressure gas and compressed air 2.
// 0 for the kinds without a group (sanitary water, sewers, return air, mixed).
std::uint8_t gruppo_unita_pressione();
// The unit code of an item of the unit list: 1 -> 2 (Pa), 2 -> 1 (kPa), 3 -> 0 (bar),
// 4 -> 4 (mmH2O), 5 -> 3 (mH2O); -1 for any other item.
int codice_unita_da_voce(int voce);
// The name of an item of the unit list; "" outside 1..5.
std::string nome_voce_unita(int voce);

// unita_pressione_corrente := the unit of the current kind's group. Sanitary networks, the
// kinds without a group and a group whose item is outside 1..5 keep the unit as it is.
void scegli_unita_pressione();
// p (Pa) in unit u (0 bar, 1 kPa, 2 Pa, 3 mH2O, 4 mmH2O; Pa for any other code).
double valore_unita_pressione(std::uint8_t u, double p);
// scegli_unita_pressione, then p (Pa) in the current unit: bar p/100000, kPa p/1000, Pa p,
// mH2O p/9810, mmH2O p/9.81; 0 for a code outside 0..4.
double converti_pressione(double p);
// The label of a value on the network drawings: x in 6 characters with its decimals by size
// (testo_valore_larghezza), below 0.01 with three significant figures; in sanitary networks "UC=" and x
// rounded to a whole number in 3 characters (empty below 0.0001); empty for round-off (|x| below
// risoluzione_tabelle). At most 10 characters, never a cut number.
string10 formatta_valore_schema(double x);
// converti_pressione of p as a drawing label (formatta_valore_schema).
string10 testo_pressione(double p);
// scegli_unita_pressione, then "bar", "kPa", "Pa", "mH2O" or "mmH2O"; "" for another code.
std::string etichetta_unita_pressione();

// One line per group: the group name padded to 20 characters, then its unit name padded
// to 10.
std::vector<std::string> righe_unita_gruppi();

// unita_pressione.txt: 7 lines, line g the item number (1..5) of group g. A line that is not
// a whole number in 1..5, or a file cut short, is an unreadable file named with its line
// (errore_riga_archivio) and no group changes; a missing file sets unita_gruppi_predefinite
// and throws errore_file_mancante, which says so.
void leggi_unita_pressione(const std::filesystem::path& percorso);
void scrivi_unita_pressione(const std::filesystem::path& percorso);  // 7 numbers, no padding

// --- Hazen-Williams C values --------------------------------------------------------------

// Material classes 1..4: cast iron, steel, stainless steel or copper, plastic.
extern vettore<std::uint16_t, 4> coefficienti_hw;
// The range of a C value, for the file and the table editor alike: the C of real pipes lies
// well within it; a C of 0 has no loss law.
inline constexpr int coefficiente_hw_minimo = 30;
inline constexpr int coefficiente_hw_massimo = 200;

// kantincendio.txt: 4 lines, the C value of class k in 3 characters. A missing file is
// first created with the defaults; each of the 4 lines must be a whole number in
// coefficiente_hw_minimo..coefficiente_hw_massimo, else the file is unreadable, named with its
// line, and no value is taken. When the file still cannot be found: the box
// " il file =" + path + " non esiste!".
void leggi_kantincendio(const std::filesystem::path& percorso);
// coefficienti_hw := 100, 120, 140, 150, written as the file.
void crea_kantincendio(const std::filesystem::path& percorso);
void scrivi_kantincendio(const std::filesystem::path& percorso);

// --- Drainage load units --------------------------------------------------------------------

struct tunita_scarico {
    testo<3> codice;
    double valore1 = 0;  // discharge units
    double valore2 = 0;
    string40 descrizione;
};

inline constexpr int numero_unita_scarico = 30;
extern vettore<tunita_scarico, numero_unita_scarico> unita_scarico;
extern vettore<testo<3>, numero_unita_scarico> codici_unita_scarico;
extern std::int32_t num_unita_scarico;  // the last record with a code

// The start-up entry of the load-unit table: it reads the table that the editor saves,
// unitascarico3.txt beside the given file, when there is one (nothing is said when not).
void leggi_unitascarico2(const std::filesystem::path& percorso);
// unitascarico3.txt in cartella_archivi, the 30 records, one a line:
// code + "," + first value Str(:3:1) + "," + second value Str(:4:1) + "," + description.
void scrivi_unitascarico3();
// Reads a file written by scrivi_unitascarico3 into unita_scarico: its 30 lines (the
// description is the rest of the line, commas included; lines after the 30th are not read).
// A file of fewer lines throws errore_file_incompleto naming the line where it ends; a blank
// line or a value that is not a number throws errore_riga_archivio naming the file and the
// line; either way the table stays as it was. False, after the box
// " il file =" + path + " non esiste!", when the file is missing.
bool leggi_unitascarico3(const std::filesystem::path& percorso);

// The text before the first "," of the line, which keeps the text after that comma; with no
// comma the whole line, which becomes empty.
stringa estrai_campo_virgola(stringa& riga);

}  // namespace idraven
