// The fluid archive (fluidi.txt), the fuels among its fluids, and the density and
// viscosity of the fluid being calculated.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

struct tfluido {
    string30 nome;
    double viscosita = 0;      // cSt
    double densita = 0;        // kg/m3
    double pci = 0;            // kJ/m3 (the gas flows are m3/h); above 0 a fuel
    std::uint8_t formula = 1;  // loss formula 1..6 (nomi_formule_fluido)
    std::int16_t codice = 0;   // the record's index
    std::int16_t codice2 = 0;  // the record's index
};

// The range of a fluid record's numbers, for the record form and the archive reader alike:
// a viscosity or a density of 0 gives no loss law.
inline constexpr double viscosita_fluido_minima = 0.01;  // cSt
inline constexpr double viscosita_fluido_massima = 1000;
inline constexpr double densita_fluido_minima = 0.01;  // kg/m3
inline constexpr double densita_fluido_massima = 30000;
inline constexpr double pci_fluido_massimo = 1000000;  // kJ/m3

inline constexpr int max_fluidi = 200;
inline constexpr int max_fluidi_combustibili = 19;

extern vettore<tfluido, max_fluidi> fluidi;
extern std::int16_t num_fluidi;
extern tfluido fluido_corrente;  // working copy of the reader and the writer

// The fuels of the archive by code: the first 18, then the last one of the file in place 19.
extern vettore<std::int16_t, max_fluidi_combustibili> fluidi_combustibili;
extern std::int16_t num_fluidi_combustibili;

// 1 "DARCY", 2 "RENOUARDT", 3..6 "HAZEN-WILLIAMS" ghisa, acciaio, inox, plastica: a fluid's
// formula is one of them.
inline constexpr int numero_formule_fluido = 6;
extern const vettore<string40, numero_formule_fluido> nomi_formule_fluido;

// The fluid of the current calculation: kg/m3, and cSt (m2/s in air-duct networks).
extern double densita;
extern double viscosita;

// fluidi.txt, 7 lines a record: name, viscosity, density, heating value, formula, two
// codes (replaced by the record's index). A viscosity, density, heating value or formula
// outside its range is an unreadable archive naming the line. A missing file is fatal. At most 200 fluids:
// further records are reported once and not read.
void leggi_fluidi(const std::filesystem::path& percorso);
// Writes fluids 1..num_fluidi to cartella_archivi / "fluidi.txt".
void scrivi_fluidi();

// Density, heating value and name accept every code 1..200; viscosity only the loaded
// codes 1..num_fluidi. Other codes give 0 or "".
double densita_fluido(int codice);
double pci_fluido(int codice);
double viscosita_fluido(int codice);
string30 nome_fluido(int codice);
string20 nome_fluido_breve(int codice);

// "Fluido:" + name (12) + viscosity, density and, for a fuel, heating value; "" for code
// 0; a code above 200 is a range violation.
stringa componi_descrizione_fluido(int codice);
stringa descrizione_fluido(std::uint8_t codice);

// The archive listing "fluidi" in the pager.
void mostra_archivio_fluidi();
void riga_archivio_fluidi(std::uint16_t i, stringa& riga);
void intestazione_archivio_fluidi(stringa& titolo, stringa& colonne, stringa& unita);

// densita and viscosita from the project's fluid (fire-fighting and air-duct networks
// keep theirs; aqueducts take fluid 2 for good).
void imposta_fluido_acqua();
// densita and viscosita of water at t degrees Celsius.
void imposta_acqua_temperatura(double t);

// Liquid water from 0 to 150 degrees Celsius: as dense (917..1000 kg/m3) and no more viscous
// (1.8 cSt, water at 0 degrees) than water. An oil or a mixture as dense as water is not.
bool liquido_acqua(double densita_kg_m3, double viscosita_cst);
// Pa per metre of head of the liquid being calculated (its specific weight, N/m3), for every
// level, inlet head, user head and pump head: densita x 9.81, the water column
// (pascal_colonna_acqua) for water (liquido_acqua). Fire-fighting networks carry water; in
// gas, compressed-air and air-duct networks a head is a pressure in water column.
double pascal_per_metro_liquido();

// The main listing in the result viewer.
void mostra_tabulato_rtf();

}  // namespace idraven
