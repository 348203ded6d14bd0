// Topology sets: the inlet chains, derivations, loops, risers and riser groups of the
// network, each a set of branches and nodes.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

class trete {
public:
    static constexpr int max_rami_set = 250;  // branches kept
    static constexpr int posti_lista = 500;   // room of the branch and node lists
    static constexpr int max_ingressi_set = 20;

    std::uint16_t nr = 0;  // branches in ramo
    std::uint16_t nn = 0;  // addnodo calls since the last reset
    std::uint16_t nd = 0;
    std::uint16_t nodoiniz = 0;
    std::uint16_t nodofinale = 0;
    std::uint16_t nodox = 0;  // scratch: last node scanned by appartienenodo
    std::uint16_t tipo = 0;   // 2 closed derivation, 3 loop from a triple point, else 0
    std::uint16_t piede = 0;
    std::uint16_t numingr = 0;
    bool chiusa = false;
    bool mandata = false;  // air networks: delivery side of a one-way derivation
    vettore<std::uint16_t, max_ingressi_set> nodoingressorete{};
    vettore<std::uint16_t, max_ingressi_set> ramoingressorete{};
    vettore<std::uint8_t, max_ingressi_set> tipo_nodo{};
    vettore<std::uint16_t, posti_lista> ramo{};
    vettore<std::uint16_t, posti_lista> nodo{};
    double piniziale = 0;  // head at the inlet, m
    double q = 0;          // flow of the set, m3/h
    bool valido = true;

    // Empties the set; nodox, mandata, ramoingressorete, tipo_nodo and q keep their values.
    void azzera();
};

constexpr int max_sottoreti = 1500;
using tinsieme_reti = vettore_globale<trete, max_sottoreti>;

extern tinsieme_reti derivazioni;
extern tinsieme_reti reti_ingresso;
extern tinsieme_reti maglie;
extern tinsieme_reti montanti;
extern tinsieme_reti montanti2;
extern tinsieme_reti reti_riserva;

extern std::uint16_t num_derivazioni;
extern std::uint16_t num_maglie;
extern std::uint16_t num_montanti;
extern std::uint16_t num_montanti2;
extern std::uint16_t num_derivazioni_chiuse;
extern std::uint16_t num_derivazioni_aperte;

// Creates the six arrays of empty sets; once for the whole run (a later call does nothing).
void crea_sottoreti();
// Empties every set but those of reti_riserva, and zeroes the counters.
void azzera_sottoreti();

}  // namespace idraven
