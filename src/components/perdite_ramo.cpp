#include "components/perdite_ramo.h"

#include "base/modello_rete.h"
#include "base/tipi_rete.h"
#include "base/vettore.h"
#include "components/canali.h"
#include "components/tubazioni.h"

namespace idraven {

std::uint8_t sottrai_pompe_ramo = 1;

double diametro_interno_ramo(std::int32_t ramo) {
    if (ramo < 1 || ramo > max_rami) return 0;
    const std::int32_t codice = rami[ramo].tubazione;
    if (!rete_aeraulica()) {
        carica_tubo(codice);
        return tubo_corrente.diametro_interno;
    }
    // a duct: in the archive, or a circular one of -code mm; code 0 is no duct at all
    if (codice == 0) segnala_indice_fuori(codice, 1, max_canali);
    return diametro_equivalente_canale(codice);
}

}  // namespace idraven
