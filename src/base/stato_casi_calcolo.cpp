/*
 * Defines the state of the calculation cases, the test for a calculated pair of fire cases with
 * their names, and the reset of the two command tables.
 */
#include "base/stato_casi_calcolo.h"

#include "base/tabulato.h"
#include "base/tipi_rete.h"

namespace idraven {

std::string nome_caso_favoriti(int caso) {
    return caso == 1 ? "caso più favoriti" : caso == 2 ? "caso meno favoriti" : "";
}

// Starts at 3, the active users case, so due_casi_favoriti is false until a calculation of both
// cases sets 4.
std::uint16_t caso_calcolo = 3;
std::uint16_t caso_favoriti_escluso = 0;

// A run that left no results offers no case of its own: the slots hold another run's figures.
bool due_casi_favoriti() {
    return rete_antincendio() && caso_calcolo == 4 && caso_favoriti_escluso == 0 &&
           calcolo_senza_risultati == 0;
}
std::uint8_t caso_piu_favorito = 0;
std::uint8_t caso_meno_favorito = 0;
std::int32_t num_zone = 0;
vettore<tcomando_zona, max_comandi_zona> comandi_zona{};
vettore<tcomando_rete, max_comandi_zona> comandi_rete{};
std::int32_t num_comandi_serie = 0;
std::uint8_t zona_corrente = 0;
std::uint16_t num_punti_lavoro = 0;
bool caso_non_convergente = false;
vettore<double, 4> punti_lavoro_q{};
vettore_globale<vettore<double, max_rami>, max_slot_zone> portate_zone;
vettore_globale<vettore<double, max_rami>, max_slot_zone> velocita_zone;

void azzera_comandi_zona_rete() {
    comandi_zona.riempi(tcomando_zona{});
    comandi_rete.riempi(tcomando_rete{});
    // The counts are reset with the tables, so readers of num_zone and num_comandi_serie see both
    // tables empty.
    num_zone = 0;
    num_comandi_serie = 0;
}

}  // namespace idraven
