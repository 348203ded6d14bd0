// Network geometry and node look-ups: the tables of the geometry pass (inlets, exits,
// degrees, triple points) and the small look-ups every topology pass relies on.
#pragma once

#include <cstdint>
#include <string>

#include "base/vettore.h"
#include "components/rami_al_nodo.h"

namespace idraven {

inline constexpr int max_ingressi = 20;
inline constexpr int max_punti_tripli = 2000;

struct tpunto_triplo {
    vettore<std::uint16_t, 8> rami{};
    std::uint16_t nodo = 0;
    std::uint16_t num = 0;
};

extern vettore<std::uint8_t, 5000> nodi_visitati;   // scratch marks of the walks
extern vettore<std::uint16_t, 5000> rami_entranti;  // branches ending at each node
extern vettore<std::uint16_t, 5000> rami_uscenti;   // branches starting at each node
extern vettore<std::uint16_t, max_ingressi> nodo_ingresso;
extern vettore<std::uint16_t, max_ingressi> ramo_ingresso;
extern vettore<std::uint16_t, 5000> nodi_uscita;
extern std::int32_t num_nodi_uscita;
extern vettore<tpunto_triplo, max_punti_tripli> punti_tripli;
extern std::uint16_t num_punti_tripli;
extern std::uint16_t ingresso_corrente;  // the inlet the per-inlet passes work on

// A table of the engine full: the calculation ends with "tabella <cosa> piena: oltre <n>".
void tabella_piena(const std::string& cosa, int capacita);

// The geometry pass: connection check, degrees, the per-node branch table, inlets, the
// statistics lines, the inlet chains, exits, riser marks cleared and the triple points.
// stampa is passed on as the trace switch of the statistics and inlet chains.
void stampa_geometria_rete(std::uint8_t stampa);

// The same list as rami_al_nodo with the filters in this order: the given branch, inlet,
// derivation, riser, second-level riser; closed derivations get no special rule.
void rami_al_nodo_filtrati(std::int32_t nodo, std::int32_t ramo, std::uint16_t& n,
                           std::uint8_t escludi_derivazioni, std::uint8_t escludi_ingressi,
                           std::uint8_t escludi_ramo, std::uint8_t escludi_montanti,
                           std::uint8_t escludi_montanti2);
// The stored branches of the node, unfiltered; nothing for node 0 or above 5000.
void copia_rami_nodo(std::int32_t nodo, std::uint16_t& n);
// The other end of the branch; 0 for branch 0 or 5000 and above.
std::int32_t altro_nodo_ramo(std::int32_t ramo, std::int32_t nodo);
// The end of the branch across from `nodo`; 0 when the branch does not touch `nodo` or is
// not a branch of the network.
std::int32_t nodo_oltre_ramo(std::int32_t ramo, std::int32_t nodo);
// Straight-line distance in drawing units; 0 when either node is 0 or above 5000.
double distanza_nodi(std::int32_t a, std::int32_t b);
// True when the two branches are nearly in line (directions within 20 degrees, either way).
bool rami_allineati(std::int32_t ramo1, std::int32_t ramo2, std::uint8_t traccia);
bool utenza_al_nodo(std::int32_t nodo);
// The first user at the node, or 0.
std::int32_t cerca_utenza_nodo(std::int32_t nodo);
std::int32_t cerca_utenza_nodo_cad(std::int32_t nodo);
// somma := flow of the first user at the node, both halves when it is an outlet split in a
// closed chain (0 when none); codice := its code (unchanged when none).
void somma_portata_utenza_nodo(std::int32_t nodo, double& somma, std::int32_t& codice);
// Air networks: the drop of the diffusers at the node (the last user wins).
void perdita_bocchetta_nodo(std::int32_t nodo, double& perdita);
// The paths ending at the node in rami_nodo[1..n]; n stops at 10, later matches overwrite
// slot 10.
void percorsi_al_nodo(std::int32_t nodo, std::uint16_t& n);
// Adds q to the flow of the first user at the node.
void aggiungi_portata_utenza_nodo(std::int32_t percorso, std::int32_t nodo, double q);
bool maglia_contiene_ramo(std::int32_t maglia, std::int32_t ramo);
// Clears the loop mark of every branch no loop holds.
void pulisci_marche_anelli();
// Marks for the walks; numbers outside 1..5000 are ignored.
void marca_nodo(std::int32_t n);
void marca_ramo(std::int32_t n);
// Clears nodi_visitati and rami_visitati over 1..max(num_rami, num_nodi).
void azzera_marche_visita();

}  // namespace idraven
