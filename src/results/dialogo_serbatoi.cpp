/*
 * Builds the text entries of the tank chart chooser and turns a choice into its charts, with users
 * and inlets numbered from 1. utenze_elencate and ingressi_elencati hold the counts in 0..max, so
 * a negative count gives an empty list and an oversized one is capped. The inlet side calls
 * crea_sottoreti before reading num_ingressi or reti_ingresso, so the inlet chains exist before
 * any entry or bound uses them.
 */
#include "results/dialogo_serbatoi.h"

#include <algorithm>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/testo.h"
#include "calc/geometria_rete.h"
#include "calc/livelli_serbatoi.h"
#include "calc/sottoreti.h"

namespace idraven {

namespace {

// Example: num_utenze of -3 lists nothing, and a value above max_utenze lists max_utenze entries.
int utenze_elencate() { return std::clamp<int>(num_utenze, 0, max_utenze); }

int ingressi_elencati() {
    crea_sottoreti();
    return std::clamp<int>(num_ingressi, 0, max_ingressi);
}

}  // namespace

std::string voce_utenza_serbatoio(std::int32_t i) {
    const tutenza& u = utenze[i];
    return utf8_sinistra(
        "utenza=" + str_intero(i, 4) + " nodo=" + str_intero(u.nodo, 3) + " ramo=" + str_intero(u.ramo, 4),
        lunghezza_voce_serbatoi);
}

std::string voce_ingresso_serbatoio(std::int32_t i) {
    crea_sottoreti();
    // Index 1 of the chain's node and branch arrays gives the first node and branch that the entry
    // shows.
    const trete& catena = reti_ingresso[i];
    return utf8_sinistra("ingresso=" + str_intero(i, 4) + " nodo=" + str_intero(catena.nodo[1], 3) +
                             " ramo=" + str_intero(catena.ramo[1], 4),
                         lunghezza_voce_serbatoi);
}

std::vector<std::string> voci_utenze_serbatoi() {
    std::vector<std::string> voci;
    for (std::int32_t i = 1; i <= utenze_elencate(); ++i) voci.push_back(voce_utenza_serbatoio(i));
    return voci;
}

std::vector<std::string> voci_ingressi_serbatoi() {
    std::vector<std::string> voci;
    for (std::int32_t i = 1; i <= ingressi_elencati(); ++i) voci.push_back(voce_ingresso_serbatoio(i));
    return voci;
}

// A choice of 0, which means nothing is selected, or any number past the list does nothing.
void scelta_utenza_serbatoio(std::int32_t i) {
    if (i < 1 || i > utenze_elencate()) return;
    grafico_quote_serbatoio(i);
    // The user choice passes 1 to grafico_ingresso_serbatoio, where the inlet choice passes 0.
    grafico_ingresso_serbatoio(i, 1);
}

void scelta_ingresso_serbatoio(std::int32_t i) {
    if (i < 1 || i > ingressi_elencati()) return;
    grafico_ingresso_serbatoio(i, 0);
}

}  // namespace idraven
