// Result tables of the terminal units: radiators and fan-coils with their emission, the
// plant's supply and return temperatures, the fan-coil losses and the air diffusers.
#pragma once

#include <cstdint>

#include "base/testo.h"

namespace idraven {

// Fills the terminals' emission (totale := their sum in W), then writes the emitter table of
// the terminal kind (nominal or real variant by calcolo_reale), its note page and the total
// lines; the real variant adds the supply and return temperatures. The third argument is
// the calling sequence's report flag and changes nothing here.
void report_emissione_corpi_termici(std::uint8_t nominale, double& totale, std::uint8_t report = 1);
// The same with the total discarded (main window entry).
void report_corpi_termici(std::uint8_t nominale);
// Key "reportperditefancoil": the water-side loss of every fan-coil, then a separator.
void report_perdite_fancoil();
// Key "reportperditediffusori": flow, loss, throw and noise of every air diffuser.
void report_bocchette();

// The highest user whose branch is k; 0 when none.
std::int32_t ultima_utenza_del_nodo(std::int32_t k);

// --- Rows and headers (row i is user i) ---------------------------------------------------

void intestazione_radiatori(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_radiatori_dettagli(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_fancoil(stringa& titolo, stringa& colonne, stringa& unita);
void intestazione_perdite_terminali(stringa& titolo, stringa& colonne, stringa& unita);
// Radiators (nominal) and fan-coils; a fan-coil row stores the outlet temperature into the
// user's temperatura_uscita.
void riga_corpi_termici(std::uint16_t i, stringa& riga);
void riga_radiatori_dettagli(std::uint16_t i, stringa& riga);
void riga_perdite_fancoil(std::uint16_t i, stringa& riga);
void riga_bocchette(std::uint16_t i, stringa& riga);

}  // namespace idraven
