// The topology sets, with the engine's look-ups on them that read its inlet and
// sub-network tables.
#pragma once

#include <cstdint>

#include "components/insiemi_rete.h"

namespace idraven {

// The first loop whose nodes hold the node, with its position; when found, uscita is the
// exit node of the sub-network that holds the loop.
void cerca_maglia_nodo(std::int32_t nodo, std::uint16_t& posizione, std::uint16_t& maglia,
                       std::uint16_t& uscita);
// The node when it is the feed node of the current inlet (1..20), otherwise 0.
std::int32_t nodo_finale_ingresso(std::int32_t nodo);
// The same without the check on ingresso_corrente.
std::int32_t nodo_finale_ingresso_corrente(std::int32_t nodo);
// The node when it is the inlet node of some inlet chain, otherwise 0.
std::int32_t nodo_iniziale_ingressi(std::int32_t nodo);

}  // namespace idraven
