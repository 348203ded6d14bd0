// The psychrometric processes behind CALCOLA: each reads the texts of the input fields,
// computes the states of the air, writes its result lines, fills the chart points and
// opens the chart. Also the altitude to pressure conversion of the tool's menu.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace idraven {

// The process chosen in the menu: 4 point, 1 mixing, 2 sensible, 3 water humidification,
// 13 steam humidification, 5 cooling coil, 6 summer cycle, 21 summer check, 7 winter
// cycle, 17 winter cycle with steam.
extern std::uint8_t processo_psicro;
// The altitude whose pressure the tool computes at, when one was chosen (m).
extern std::optional<double> quota_psicro;

// What the input form gives a process.
struct tcampi_psicro {
    std::array<std::string, 10> testi;       // the fields Edit1 .. Edit10
    std::array<std::string, 10> didascalie;  // their captions, for the messages
    int umidita = 0;                         // 0 relative humidity %, 1 specific humidity g/kg
    int portata = 0;                         // 0 volume flow m3/h, 1 mass flow kg/h
    bool operator==(const tcampi_psicro&) const = default;
};

// The lines of the results window.
extern std::vector<std::string> righe_psicro;

// Empties the lines and runs processo_psicro, then writes the pressure it computed at. A
// field that is not a number (the comma is a decimal point) or lies outside its range is
// named in an error box and the process computes nothing; a case that cannot be computed
// is named on the page.
void calcola_processo_psicro(const tcampi_psicro& campi);

// Result lines: the number with a decimal comma.
void riga_trattini_psicro();
void riga_valore_psicro(int larghezza, int decimali, const std::string& etichetta, const std::string& unita,
                        double valore);
void riga_risultato_psicro(const std::string& etichetta, const std::string& unita, int larghezza,
                           int decimali, double valore);
void righe_punto(double t, double phi);
void righe_punto_x(double t, double x);
void blocco_punto(const std::string& titolo, double t, double phi);

// The altitude asked in an input box (-250 .. 3000 m, the table's range): the pressure
// becomes pressione_psicro for every later calculation, is written to patm.txt in the
// program's folder and shown in mbar. A text that is not a number does nothing; an
// altitude out of the range gets a message naming the range and changes nothing.
void converti_altezza_psicro();

}  // namespace idraven
