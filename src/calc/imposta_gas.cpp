/*
 * Prepares a gas calculation. It sets the friction formula, picks the fluid (a default when none
 * is set) and the pressure class from the supply pressure, and derives the loss coefficient from
 * the fluid's viscosity and density. It then marks the network type and saves every branch's flow
 * as its nominal flow.
 */
#include "calc/imposta_gas.h"

#include <string>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "components/fluidi.h"
#include "components/perdite_tubi.h"

namespace idraven {

std::uint8_t formula_attrito = 0;

namespace {

constexpr int gas_naturale = 11;
constexpr double soglia_media_pressione = 5;  // kPa above the atmosphere
constexpr double costante_bassa_pressione = 2320000;
constexpr double costante_media_pressione = 26.071;

}  // namespace

void imposta_gas() {
    formula_attrito = 1;
    if (dati_generali.fluido == 0) dati_generali.fluido = gas_naturale;
    // The class is 1 (medium pressure) only when the supply pressure is strictly above 5 kPa, so
    // exactly 5 stays low pressure.
    classe_pressione_gas = dati_generali.pressione_gas > soglia_media_pressione ? 1 : 0;

    const double nu = viscosita_fluido(dati_generali.fluido);
    const double rho = densita_fluido(dati_generali.fluido);
    if (nu > 0 && rho > 0) {
        // For example, nu = 22 and rho = 1.22 give a factor of 1, so the coefficient equals the
        // class constant.
        fattore_densita_gas = potenza(22 / nu, -0.2) * rho / 1.22;
        coefficiente_renouard = fattore_densita_gas * (classe_pressione_gas == 1 ? costante_media_pressione
                                                                                 : costante_bassa_pressione);
    } else {
        // never the coefficient of an earlier calculation: no loss law, no calculation
        fattore_densita_gas = 0;
        coefficiente_renouard = 0;
        const std::string riga = "fluido " + str_intero(dati_generali.fluido, 0) +
                                 " senza viscosità o densità: perdite del gas non calcolabili";
        scrivi_riga_rossa(riga);
        registra_errore(riga);
        stop_calcolo = 1;
    }

    dati_generali.tipo_rete = 1;
    // Every branch's current flow is kept in portata_nominale_salvata before any gas pass changes
    // it.
    for (std::int32_t b = 1; b <= num_rami; ++b) rami[b].portata_nominale_salvata = rami[b].portata;
}

}  // namespace idraven
