// The air duct loss calculator: the loss of air in one duct stretch at a temperature and
// an altitude (verification), and the sizing of a circular or rectangular duct by
// allowable loss (the ducts within a tolerance of the target), allowable velocity or
// static regain (design).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace idraven {

// Design criteria and duct families.
inline constexpr int criterio_canali_perdita = 1;
inline constexpr int criterio_canali_velocita = 2;
inline constexpr int criterio_canali_recupero = 3;
inline constexpr int famiglia_canali_circolari = 1;
inline constexpr int famiglia_canali_rettangolari = 2;

// Candidate lines the allowable-loss design lists at most.
inline constexpr int candidati_massimi_canali = 20;

// The calculator's state, kept between openings of its form.
struct tcalcolatore_canali {
    std::int32_t canale_scelto = 10;
    int criterio = criterio_canali_perdita;
    int famiglia = famiglia_canali_circolari;
    // the numbers last read from the boxes
    double temperatura = 20;
    double portata = 6000;     // m3/h
    double ammissibile = 0.8;  // Pa/m, m/s, or the upstream velocity of the static regain
    double k = 0;
    double lunghezza = 10;
    double rugosita = 250.0;  // micron
    double tolleranza = 30;   // %
    double densita_aria = 0;  // kg/m3 at the temperature and altitude read
};
extern tcalcolatore_canali calcolatore_canali;

// The texts of the form's boxes, and the label the allowable box shows.
struct tcaselle_canali {
    std::string temperatura = "20";
    std::string portata = "6000";
    std::string ammissibile = "0.8";
    std::string k = "0";
    std::string lunghezza = "10";
    std::string rugosita = "     250.0";
    std::string tolleranza = "30";
    std::string quota = "0";
    std::string etichetta_ammissibile = "PERD AMM [Pa/m]";
};

// Labels of the boxes.
inline constexpr const char* etichetta_temperatura_aria = "temperatura aria['C]";
inline constexpr const char* etichetta_portata_canali = "portata mc/h";
inline constexpr const char* etichetta_k_canali = "k(perdite concentrate) ";
inline constexpr const char* etichetta_lunghezza_canali = "LUNGHEZZA[M]";
inline constexpr const char* etichetta_rugosita_canali = "rugosita[micron]";
inline constexpr const char* etichetta_tolleranza_canali = "tolleranza %";
inline constexpr const char* etichetta_quota_canali = "altezza SLM [m]";

// The losses of one duct stretch.
struct tperdite_canale {
    double distribuita = 0;  // Pa
    double velocita = 0;     // m/s in the duct's own section
    double concentrata = 0;  // Pa
    double totale = 0;       // Pa
};

// The lines of the duct list: the names of ducts 1..num_canali.
std::vector<std::string> elenco_canali_calcolatore();
// The calculator's roughness, 10 wide with 1 decimal.
std::string testo_rugosita_canali();

// Set-up: duct 10, criterion 1, circular ducts.
void imposta_calcolatore_canali();
// A duct picked in the list becomes the chosen one and is loaded.
void scegli_canale_calcolatore(std::int32_t codice);
// The criterion (1, 2 or 3): the allowable value becomes 0.8 Pa/m or 1 m/s; the static
// regain keeps the value it finds.
void imposta_criterio_canali(int criterio);
// The label and the text of the allowable box under criteria 1 and 2 (null under 3: the
// box keeps its label and text).
const char* etichetta_criterio_canali(int criterio);
const char* testo_criterio_canali(int criterio);
void imposta_famiglia_canali(int famiglia);

// Pa/m of duct `codice` at q m3/h with the calculator's roughness and air (viscosita and
// densita_aria): Darcy-Weisbach with the Colebrook factor; a rectangular duct loses as the
// round duct of its equivalent diameter carrying the same flow. Leaves reynolds,
// rugosita_relativa and fattore_attrito. 0 for a code below 1 or no duct.
double perdita_unitaria_calcolatore(std::int32_t codice, double q);
// The losses of duct `codice` at q m3/h along the length with the k read last.
tperdite_canale perdite_canale_calcolatore(std::int32_t codice, double q);

// The verification and the design: the boxes are read (a text that is no number stops with
// its message), the page is written into righe_tabulato and shown in the result viewer.
// False when the operation ended with a message and no page.
bool verifica_canale(const tcaselle_canali& caselle);
bool progetta_canali(const tcaselle_canali& caselle);

// The loss chart of the chosen duct.
void grafico_canale_calcolatore();

}  // namespace idraven
