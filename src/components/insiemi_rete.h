// Topology sets: the inlet chains, derivations, loops, risers and riser groups of the
// network, each a set of branches and nodes.
#pragma once

#include <cstdint>
#include <functional>

#include "base/vettore.h"

namespace idraven {

class trete {
public:
    static constexpr int max_rami_set = 250;  // branches kept
    static constexpr int posti_lista = 500;   // room of the branch and node lists
    static constexpr int max_ingressi_set = 20;
    static constexpr int max_nodi_set = 249;  // nodes stored; nn goes on counting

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
    bool piniziale_data = false;  // the head comes from the inlet's own "H=" text
    double q = 0;          // flow of the set, m3/h
    bool valido = true;

    // Empties the set; nodox, mandata, ramoingressorete, tipo_nodo and q keep their values.
    void azzera();

    // Adds a branch (1..5000, others ignored) and sets the marks of marca_montanti and
    // marca_maglie on it. A 251st branch is not stored: the calculation is stopped with a
    // red line in the listing.
    void addramo(std::int32_t nramo);
    // Counts a node and stores it (1..5000) while fewer than 250 are counted; a node counted
    // beyond the stored ones stops the calculation with a red line in the listing.
    void addnodo(std::int32_t nnodo);
    void addramonodo(std::int32_t nramo, std::int32_t nnodo);
    // Appends an inlet entry; a 21st entry is not stored and stops the calculation.
    void addingresso(std::int32_t ramo_ingresso, std::int32_t nodo_ingresso);

    std::uint16_t conto() const { return nr; }
    // Nodes actually held in nodo: nn, at most 249. Every walk over the nodes stops here.
    int nodi_memorizzati() const;
    // Stored nodes where more than two branches meet, derivation and riser branches excluded.
    std::uint16_t contotripli() const;
    void vedo() const;
    void vedorami(std::uint16_t numero) const;
    void azzera_flag_rami() const;
    std::uint16_t cercapsznodo(std::int32_t n) const;
    std::uint16_t cercapszramo(std::int32_t r) const;
    double max_portata() const;
    // Branches of the set without a pipe get the code.
    void assegna_diametro(std::int32_t codice) const;
    bool appartieneramo(std::int32_t r) const;
    bool esistegiaramo() const;
    bool esistegianodo() const;
    bool appartienenodo(std::int32_t n);
    // The pipe command on every branch of the set.
    void assegna_codici(double codice) const;
};

constexpr int max_sottoreti = 1500;

// The sets of one family. Every set beyond toccati() has not been reached for writing since
// the last azzera_sottoreti, and so still holds what azzera left in it.
using tinsieme_reti = vettore_segnato<trete, max_sottoreti>;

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

// When 1, every branch added to a set gets the riser (marca_montanti) or loop (marca_maglie)
// mark. Kept from one analysis to the next.
extern std::uint8_t marca_montanti;
extern std::uint8_t marca_maglie;

// Creates the six arrays of empty sets; once for the whole run (a later call does nothing).
void crea_sottoreti();
// Empties every set but those of reti_riserva, and zeroes the counters.
void azzera_sottoreti();

// Called after a change of a set's lists or counts made outside its members (the members
// call it themselves): the look-ups below then read the sets again.
void sottoreti_modificate();
// While one lives, the look-ups below answer from a table of every branch and node of the
// derivations, risers and loops, built at the first look-up and again after any change made
// through the members of trete (or announced with sottoreti_modificate). Outside, and for
// lists written directly, they scan the sets.
class passata_indice_sottoreti {
public:
    passata_indice_sottoreti();
    ~passata_indice_sottoreti();
    passata_indice_sottoreti(const passata_indice_sottoreti&) = delete;
    passata_indice_sottoreti& operator=(const passata_indice_sottoreti&) = delete;
};

// The last derivation, riser or loop whose branches hold the branch, with the branch's
// position in it; both 0 when none.
void cerca_derivazione_ramo(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& derivazione);
void cerca_montante_ramo(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& montante);
void cerca_maglia_ramo(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& maglia);
// The first derivation whose nodes hold the node, with its position; both 0 when none.
void cerca_derivazione_nodo(std::int32_t nodo, std::uint16_t& posizione, std::uint16_t& derivazione);
// The first loop whose nodes hold the node, with its position; both 0 when none.
void cerca_maglia_nodo(std::int32_t nodo, std::uint16_t& posizione, std::uint16_t& maglia);
// While a passata_indice_sottoreti lives, calls trovato(set, position of the node in it) for
// each set of insiemi[1..n] (derivations, risers, riser groups or loops) that holds the node,
// in set order, until it answers true, and returns true; otherwise returns false at once and
// the caller scans.
bool scorri_insiemi_con_nodo(const tinsieme_reti& insiemi, int n, std::int32_t nodo,
                             const std::function<bool(int, std::uint16_t)>& trovato);
// The same answers by a plain scan of the sets.
void cerca_derivazione_ramo_scansione(std::int32_t ramo, std::uint16_t& posizione,
                                      std::uint16_t& derivazione);
void cerca_montante_ramo_scansione(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& montante);
void cerca_maglia_ramo_scansione(std::int32_t ramo, std::uint16_t& posizione, std::uint16_t& maglia);
void cerca_derivazione_nodo_scansione(std::int32_t nodo, std::uint16_t& posizione,
                                      std::uint16_t& derivazione);
void cerca_maglia_nodo_scansione(std::int32_t nodo, std::uint16_t& posizione, std::uint16_t& maglia);
bool derivazione_con_nodo(std::int32_t nodo);
// Whether a loop holds the branch: the one test of a branch being in a loop.
bool maglie_con_ramo(std::int32_t ramo);

}  // namespace idraven
