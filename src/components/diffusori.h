// Air diffusers: the diffuser archive and its file, the current diffuser, its pressure
// drop, throw and noise laws, and the archive listing.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// One diffuser model: three power laws of the air flow in m3/h.
struct tbocchetta {
    string30 nome;
    double qmin = 0;
    double qmax = 0;
    double qnom = 0;
    double k_perdita = 0, n_perdita = 0;  // drop, Pa
    double k_lancio = 0, n_lancio = 0;    // throw, m
    double k_rumore = 0, n_rumore = 0;    // noise, dB
    std::uint8_t ripresa = 0;             // 1 extract, 0 supply
};

// The range of a diffuser's flows (nominal, least and greatest), for the curve editor and the
// archive reader alike.
inline constexpr double portata_bocchetta_massima = 1000000;  // m3/h

constexpr int max_bocchette = 500;

extern vettore<tbocchetta, max_bocchette> bocchette;
extern std::int16_t num_bocchette;
extern tbocchetta bocchetta_corrente;

// Reads diffusori.txt (11 lines a diffuser). A missing file is fatal; diffusers beyond
// 500 are not read and are reported once.
void leggi_diffusori(const std::filesystem::path& percorso);
// Writes the diffusers to cartella_archivi + "diffusori.txt".
void scrivi_diffusori();
// bocchetta_corrente := bocchette[n] for 1 <= n <= num_bocchette; otherwise unchanged.
void carica_bocchetta(std::int32_t n);

// Each loads diffuser n, then k Q^n of its law.
double perdita_bocchetta(std::int32_t n, double q);
double lancio_bocchetta(std::int32_t n, double q);
double rumore_bocchetta(std::int32_t n, double q);

void intestazione_archivio_bocchette(stringa& titolo, stringa& colonne, stringa& unita);
void riga_archivio_bocchette(std::uint16_t i, stringa& riga);
void mostra_archivio_bocchette();

}  // namespace idraven
