#include "calc/subreti.h"

#include <algorithm>

namespace idraven {

vettore<tsubrete, max_subreti> subreti;
std::uint16_t num_subreti = 0;

void nodo_uscita_maglia(std::uint16_t maglia, std::uint16_t& subrete, std::uint16_t& uscita) {
    subrete = 0;
    uscita = 0;
    const int n = std::min<int>(num_subreti, max_subreti);
    for (int s = 1; s <= n; ++s) {
        const tsubrete& sr = subreti[s];
        const int nm = std::min<int>(sr.num_maglie_subrete, posti_subrete);
        bool trovata = false;
        for (int k = 1; k <= nm && !trovata; ++k) trovata = sr.maglie_subrete[k] == maglia;
        if (!trovata) continue;
        subrete = static_cast<std::uint16_t>(s);
        const int ne = std::min<int>(sr.num_nodi_esterni, posti_subrete);
        for (int k = 1; k <= ne; ++k)
            if (sr.tipi_esterni[k] == 1 || sr.tipi_esterni[k] == 3) {
                uscita = sr.nodi_esterni[k];
                break;
            }
        return;
    }
}

}  // namespace idraven
