// The work list of the users found in the drawing texts.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

struct tutenza_testo {
    std::uint16_t nodo = 0;
    std::uint16_t ramo = 0;
    std::uint16_t codice = 0;
    std::uint16_t tipo_utenza = 0;
    std::int16_t numero_elementi = 0;
    std::int16_t codice_utente = 0;
    std::uint8_t stato = 1;
    double portata = 0;
    double portata_bis = 0;
    double quota = 0;
    double temperatura_ambiente = 0;
    double potenza = 0;
    double fattore = 0;
    double superficie = 0;
    std::uint8_t tamb_default = 0;
    std::uint8_t elementi_da_progetto = 0;
    std::uint8_t riservato = 0;
};

constexpr int max_utenze_testo = 5000;
extern vettore<tutenza_testo, max_utenze_testo> utenze_testo;
extern std::int32_t num_utenze_testo;

// Every entry back to node 0, code 0, kind 0, state 1, flow 0 and elevation 0.
void azzera_utenze_testo();

}  // namespace idraven
