// Sub-networks (groups of touching loops) and second-level risers.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

inline constexpr int max_subreti = 100;
inline constexpr int posti_subrete = 100;
// Rounds of the second-level riser search.
inline constexpr int max_cicli_montanti2 = 11;

// Kinds of the external nodes of a sub-network.
inline constexpr std::uint16_t esterno_da_classificare = 0;
inline constexpr std::uint16_t esterno_uscita = 1;         // "OUT": the way out toward the inlet
inline constexpr std::uint16_t esterno_ingresso = 2;       // "IN ": reached by a riser of another group
inline constexpr std::uint16_t esterno_alimentazione = 3;  // "AL ": the feed node of the inlet

struct tsubrete {
    std::uint16_t num_maglie_subrete = 0;
    std::uint16_t num_nodi_subrete = 0;
    std::uint16_t num_nodi_esterni = 0;
    vettore<std::uint16_t, posti_subrete> nodi_subrete{};
    vettore<std::uint16_t, posti_subrete> maglie_subrete{};  // indices into maglie
    vettore<std::uint16_t, posti_subrete> tipi_esterni{};    // 0 none, 1 exit, 2 entry, 3 feed node
    vettore<std::uint16_t, posti_subrete> nodi_esterni{};
};

extern vettore<tsubrete, max_subreti> subreti;
extern std::uint16_t num_subreti;  // grows over the inlets of one analysis
// The group being collected; an empty slot is 0.
extern vettore<std::uint16_t, posti_subrete> nodi_subrete_corrente;
extern vettore<std::uint16_t, posti_subrete> maglie_subrete_corrente;

// Empties the sub-network table, the work lists, the loops and the second-level risers:
// every analysis calls it first, so that it starts as the first one after start-up.
void azzera_maglie_subreti();

// The sub-networks reached from the current inlet, added to the table once each; a group
// stored for an earlier inlet takes the nodes this inlet finds. Loops that no group collects
// give two warning lines and stop the calculation.
void cerca_sottoreti_ingresso(std::uint8_t traccia);
// Classifies the external nodes of every sub-network and builds the second-level risers
// from each exit toward the inlet; traccia = 1 lists them.
void cerca_subreti_montanti(std::uint8_t traccia);

// The first sub-network whose loop list holds the loop and its first external node of kind
// 1 or 3 (0 when it has none); both 0 when no sub-network holds the loop.
void nodo_uscita_maglia(std::uint16_t maglia, std::uint16_t& subrete, std::uint16_t& uscita);
// The first sub-network whose external nodes hold the node, with the node's position;
// both 0 when none.
void cerca_nodo_esterno(std::int32_t nodo, std::uint16_t& subrete, std::uint16_t& posizione,
                        std::uint8_t traccia);
// The loops 1..num_maglie whose nodes hold the node.
std::uint16_t num_maglie_nodo(std::int32_t nodo);
// The branches of triple point i marked neither derivation nor riser.
std::uint16_t rami_liberi_punto_triplo(std::int32_t i);

}  // namespace idraven
