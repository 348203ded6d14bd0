// Fan-coils (fancoil.txt): the model record, the current copy that every law reads, the
// water-side loss and the heat output laws in the water flow (l/h), the outlet temperature
// of a unit, the archive listing and the chart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

struct tfancoil {
    testo<25> nome;
    string10 attacco;           // connection size
    double wnom = 0;            // nominal output, W
    double qnom = 0;            // nominal water flow, l/h
    double hnom = 0;            // nominal head loss, m of water
    double acqua = 0;           // water content, m3 (the listing shows litres)
    double riserva = 0;         // stored and read back only
    vettore<double, 5> resa{};  // output W = c1 + c2 Q + c3 Q^2 + c4 Q^3 (Q in l/h); c5 only stored
    double qmin = 0;            // least water flow, l/h
    double qmax = 0;            // greatest water flow, l/h
    double k = 0;               // water-side loss k Q^n, m of water
    double n = 0;
    std::uint8_t potenza_costante = 0;  // 1: the output is wnom at every flow
};

// The ranges of a fan-coil record, each read by the curve editor's box and the archive reader
// alike. The nominal flow: the editor's points are percentages of it, up to
// `percento_fancoil_massimo`, so the least and greatest flows it saves reach
// `portata_punto_fancoil_massima`; a unit without a flow has no curve.
inline constexpr double portata_fancoil_minima = 1;      // l/h
inline constexpr double portata_fancoil_massima = 5000;  // l/h
inline constexpr double percento_fancoil_massimo = 1000;
inline constexpr double portata_punto_fancoil_massima =
    portata_fancoil_massima * percento_fancoil_massimo / 100;

// The nominal output: the largest units built give some tens of kW; a unit of 0 W gives no
// heat at any flow.
inline constexpr double potenza_fancoil_minima = 1;        // W
inline constexpr double potenza_fancoil_massima = 100000;  // W
// The nominal water-side head loss: catalogue units stay within a few metres.
inline constexpr double prevalenza_fancoil_massima = 10;  // m of water
// The water content, stored in m3 and typed in litres: catalogue units hold some litres.
inline constexpr double acqua_fancoil_massima_litri = 100;
inline constexpr double acqua_fancoil_massima = acqua_fancoil_massima_litri / 1000;  // m3

inline constexpr int max_fancoil = 300;

// The least water content of a unit, m3: the one rule of the archive reader and the curve
// editor. A constant-output unit gives wnom at any flow and may hold none; any other holding
// none would give no output at any flow (resa_fancoil).
inline double acqua_fancoil_minima(std::uint8_t potenza_costante) {
    return potenza_costante == 1 ? 0 : std::numeric_limits<double>::denorm_min();
}

extern vettore<tfancoil, max_fancoil> archivio_fancoil;
extern std::int16_t num_fancoil;
// The copy the laws read; also the work record of the curve editor, and the record the
// reader and the writer pass every fan-coil through.
extern tfancoil fancoil_corrente;

// fancoil.txt, 17 lines a fan-coil, until the end of the file. A missing file is fatal; a
// 301st record is a range violation that ends the loading with the first 300 kept.
void leggi_fancoil(const std::filesystem::path& percorso);
// Fan-coils 1..num_fancoil into cartella_archivi / "fancoil.txt".
void scrivi_fancoil();

// fancoil_corrente := archivio_fancoil[n] for 1 <= n <= num_fancoil; any other code leaves
// the current copy as it is.
void carica_fancoil(std::int32_t n);
testo<25> nome_fancoil(std::int32_t n);

// The laws of fancoil_corrente (the caller loads it first).
// Water-side loss k Q^n, m of water, Q in l/h (no clamp to qmin..qmax).
double perdita_fancoil(double q);
// Output at a 50 K difference between water and room, W: wnom for a constant-output unit,
// 0 when acqua is 0, else the cubic of resa in Q (l/h).
double resa_fancoil(double q);
// Output W = (Tin - Ta) resa(1000 Q) / 50 and outlet temperature Tout = Tin - W / (1162 Q),
// Q in m3/h. The code is not read. A flow of 0 (no water through the unit) gives W = 0
// and Tout = Tin.
void resa_uscita_fancoil(std::int32_t codice, double& w, double& t_uscita, double q, double t_ingresso,
                         double t_ambiente);

// Painter of the chart of fan-coil n: output and water-side loss against the water flow
// from qmin to qmax, on two y axes; the window's caption names the unit. The flag is not
// read. leggi_fancoil installs it as the fan-coil chart's painter.
void disegna_grafico_fancoil(std::int32_t n, std::uint8_t segnale);

// The archive listing "fancoil" in the pager.
void mostra_archivio_fancoil();
void riga_archivio_fancoil(std::uint16_t i, stringa& riga);
void intestazione_archivio_fancoil(stringa& titolo, stringa& colonne, stringa& unita);

}  // namespace idraven
