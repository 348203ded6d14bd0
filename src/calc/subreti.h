// Sub-networks (groups of touching loops) and second-level risers.
#pragma once

#include <cstdint>

#include "base/vettore.h"

namespace idraven {

inline constexpr int max_subreti = 100;
inline constexpr int posti_subrete = 100;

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
extern std::uint16_t num_subreti;  // reset only with the project

// The first sub-network whose loop list holds the loop and its first external node of kind
// 1 or 3 (0 when it has none); both 0 when no sub-network holds the loop.
void nodo_uscita_maglia(std::uint16_t maglia, std::uint16_t& subrete, std::uint16_t& uscita);

}  // namespace idraven
