// The curve editor of the machine archives (pumps, fans, fan-coils, air diffusers): its
// parameters, the contents of its boxes and grid, the curve files that keep the measured
// points of each machine, the sample data and the set-up texts of the form.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace idraven {

// Machine families.
inline constexpr std::uint8_t macchina_pompa = 1;
inline constexpr std::uint8_t macchina_ventilatore = 2;
inline constexpr std::uint8_t macchina_fancoil = 3;
inline constexpr std::uint8_t macchina_bocchetta = 5;

// Set by the opener before the form is shown: the family, 1 add or 2 modify, the code.
extern std::uint8_t tipo_macchina;
extern std::uint8_t modo_macchina;
extern std::uint16_t codice_macchina;

inline constexpr int righe_griglia_curve = 10;   // point rows of the grid
inline constexpr int colonne_griglia_curve = 4;  // data columns

// What the form shows: Edit1..Edit7, the grid cells (row 1..10, column 1..4; row 0 and
// column 0 hold the headings), and CheckBox1 (column 3 holds absorbed power).
struct tdati_griglia {
    std::array<std::string, 8> edit{};  // edit[1]..edit[7]
    std::array<std::array<std::string, colonne_griglia_curve + 1>, righe_griglia_curve + 1> celle{};
    bool potenza_assorbita = false;

    std::string& cella(int riga, int colonna) { return celle.at(riga).at(colonna); }
    const std::string& cella(int riga, int colonna) const { return celle.at(riga).at(colonna); }
};

// Point rows of the family: 4 for fan-coils, 10 for the others.
int righe_punti_famiglia(std::uint8_t tipo);
// Data columns of the grid: 4 for pumps and diffusers, 3 for fans and fan-coils.
int colonne_dati_famiglia(std::uint8_t tipo);
// The heading of a data column (1..4); column 3 of pumps and fans follows the check box.
std::string intestazione_colonna_curve(std::uint8_t tipo, int colonna, bool potenza_assorbita);

// The archive count of the current family plus one.
std::uint16_t codice_nuova_macchina();

// "pompa_  7.pom", "ventilatore_ 12.ven", "fancoil_123.fan", "bocchetta_  1.boc".
std::string nome_file_curve(std::uint8_t tipo, std::uint16_t codice);
std::filesystem::path percorso_file_curve(std::uint8_t tipo, std::uint16_t codice);

// Empties Edit1..Edit7 and the data cells of rows 1..10.
void azzera_griglia_curve(tdati_griglia& g);
// "&Pulisci la griglia": the same.
void pulisci_griglia_curve(tdati_griglia& g);
// "&Esempio di prova" of the current family.
void carica_prova(tdati_griglia& g);

// The curve file of the current machine from the form as it stands, cells as typed (nothing
// for code 0); elabora_curve writes it when it stores the machine. False, after an error box
// naming the file, when the file cannot be written (the old file stays as it was).
bool scrivi_file_curve(const tdati_griglia& g);
// Modify mode: the form from the machine's curve file when it exists; nothing otherwise.
void leggi_file_curve(tdati_griglia& g);

// The set-up of the form after the layout: headings emptied and written, then add mode
// (new code, empty description) or modify mode (curve file, then the current record). The
// caption is returned.
std::string inizia_griglia_curve(tdati_griglia& g);

}  // namespace idraven
