// The water pipe loss calculator: the loss of water in one pipe stretch at a water
// temperature (verification), or the first pipe of a series within an allowable loss or
// velocity (design). Water is always computed by Darcy-Weisbach in m3/h, whatever the kind
// of the project in memory, which is left as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace idraven {

// Design criteria.
inline constexpr int criterio_perdita_ammissibile = 1;
inline constexpr int criterio_velocita_ammissibile = 2;

// Codes the pipe list shows and series the series list shows (list row + 1 is the code).
inline constexpr int tubi_calcolatore = 700;
inline constexpr int serie_calcolatore = 42;

// The calculator's state, kept between openings of its form.
struct tcalcolatore_tubi {
    std::int32_t tubo_scelto = 100;
    int serie_scelta = 8;
    int criterio = criterio_perdita_ammissibile;
    // the numbers last read from the boxes
    double temperatura = 20;
    double portata = 0.5;
    double ammissibile = 300;  // Pa (criterion 1) or m/s (criterion 2)
    double k = 0;
    double lunghezza = 1;
};
extern tcalcolatore_tubi calcolatore_tubi;

// The texts of the form's boxes, and the label the allowable box shows.
struct tcaselle_tubi {
    std::string temperatura = "20";
    std::string portata = "0.5";
    std::string ammissibile = "300";
    std::string k = "0";
    std::string lunghezza = "1";
    std::string etichetta_ammissibile = "PERD AMM [Pa/m]";
};

// Labels of the boxes.
inline constexpr const char* etichetta_temperatura_acqua = "temperatura acqua['C]";
inline constexpr const char* etichetta_portata_tubi = "portata mc/h";
inline constexpr const char* etichetta_k_tubi = "k(perdite concentrate) ";
inline constexpr const char* etichetta_lunghezza_tubi = "LUNGHEZZA[M]";

// The losses of one pipe stretch.
struct tperdite_tubo {
    double distribuita = 0;  // Pa
    double velocita = 0;     // m/s
    double concentrata = 0;  // Pa
    double totale = 0;       // Pa
};

// The lines of the pipe list (codes 1..700: the series' name in 30 characters, "  diam=",
// the pipe's name) and of the series list (series 1..42).
std::vector<std::string> elenco_tubi_calcolatore();
std::vector<std::string> elenco_serie_calcolatore();
// A series' roughness, micron, 10 wide with 1 decimal.
std::string testo_rugosita_serie(int serie);

// Set-up: pipe 100 chosen and loaded, series 8, criterion 1.
void imposta_calcolatore_tubi();
// A pick in the lists: the pipe (loaded) or the series becomes the chosen one.
void scegli_tubo_calcolatore(std::int32_t codice);
void scegli_serie_calcolatore(int serie);
// The criterion (1 or 2) and its allowable value (300 Pa, 1 m/s).
void imposta_criterio_tubi(int criterio);
// The label and the text of the allowable box under a criterion.
const char* etichetta_criterio_tubi(int criterio);
const char* testo_criterio_tubi(int criterio);

// The losses of pipe `codice` at q m3/h along the length with the k read last, water as
// viscosita and densita, by Darcy whatever the project's kind.
tperdite_tubo perdite_tubo_calcolatore(std::int32_t codice, double q);

// The design and the verification: the boxes are read (a text that is no number stops with
// its message), the page is written into righe_tabulato and shown in the result viewer.
// False when the operation ended with a message and no page.
bool progetta_tubi(const tcaselle_tubi& caselle);
bool verifica_tubo(const tcaselle_tubi& caselle);

// The loss chart of the chosen pipe, computed as water whatever the project's kind.
void grafico_tubo_calcolatore();

}  // namespace idraven
