/*
 * Registers the component library with the base: a drawing-service object that forwards graph
 * requests to the pump, fan and fan-coil code, the table of archive files read at start-up with
 * their readers and their missing-file rule, and the resets tied to registry phases. Nothing here
 * takes effect until registra_componenti is called.
 */
#include "components/registro_componenti.h"

#include "base/avvio_programma.h"
#include "base/registro_sottosistemi.h"
#include "base/servizi_grafici.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/dimensionamento_rami.h"
#include "components/dimensionamento_tubi.h"
#include "components/discontinuita.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"

namespace idraven {

namespace {

// Each override forwards a drawing request from the base to the component function that draws it.
class pittori_componenti : public servizi_grafici {
public:
    void disegna_pompa() override { disegna_grafico_pompa(); }
    void disegna_ventilatore(std::int16_t codice, std::int16_t ramo, double portata) override {
        disegna_grafico_ventilatore(codice, ramo, portata);
    }
    void disegna_fancoil(std::int16_t codice, std::uint8_t segnale) override {
        disegna_grafico_fancoil(codice, segnale);
    }
    // Has a side effect as well as returning the name: the fan becomes ventilatore_corrente.
    std::string carica_ventilatore(std::int16_t codice) override {
        // Qualified because the member of the same name hides the free function inside the class.
        idraven::carica_ventilatore(codice);
        return ventilatore_corrente.nome.str();
    }
};

}  // namespace

void registra_componenti() {
    // Static, so the pointer handed to the base stays valid after the function returns; a second
    // call installs the same object again.
    static pittori_componenti pittori;
    installa_servizi_grafici(&pittori);
    using r = riga_caricamento;
    // Each row gives a number, the file name, the folder kind, what happens when the file is
    // missing, and its reader. The lambdas adapt readers that take other arguments, such as the
    // gas kind 1 or 2 for the two concentrate files. Only conc_ariacompressa.txt uses
    // fatale_continua.
    registra_righe_caricamento({
        {4, "discontinuita.txt", r::archivi, se_manca::fatale_fine,
         [](const std::filesystem::path& p) { leggi_discontinuita(p); }},
        {8, "fluidi.txt", r::archivi, se_manca::fatale_fine, leggi_fluidi},
        {9, "concval.txt", r::archivi, se_manca::fatale_fine, leggi_concval},
        {10, "concentrate_gas.txt", r::sistema, se_manca::fatale_fine,
         [](const std::filesystem::path& p) { leggi_concentrate_gas(p, 1); }},
        {11, "concentrate_gpl.txt", r::sistema, se_manca::fatale_fine,
         [](const std::filesystem::path& p) { leggi_concentrate_gas(p, 2); }},
        {12, "conc_ariacompressa.txt", r::sistema, se_manca::fatale_continua, leggi_conc_ariacompressa},
        {13, "serietubi.txt", r::archivi, se_manca::fatale_fine, leggi_serietubi},
        {14, "tubazioni_nuovo.txt", r::archivi, se_manca::fatale_fine, leggi_tubazioni},
        {15, "pompe.txt", r::archivi, se_manca::fatale_fine, leggi_pompe},
        {16, "detentori.txt", r::archivi, se_manca::fatale_fine, leggi_detentori},
        {17, "radiatori.txt", r::archivi, se_manca::fatale_fine, leggi_radiatori},
        {18, "valvolame.txt", r::archivi, se_manca::fatale_fine, leggi_valvolame},
        {19, "idranti.txt", r::archivi, se_manca::fatale_fine, leggi_idranti},
        {20, "irrigatori.txt", r::archivi, se_manca::fatale_fine, leggi_irrigatori},
        {21, "utenze_generiche.txt", r::archivi, se_manca::fatale_fine, leggi_utenze_generiche},
        {22, "fancoil.txt", r::archivi, se_manca::fatale_fine, leggi_fancoil},
        {24, "ventilatori.txt", r::archivi, se_manca::fatale_fine, leggi_ventilatori},
        {25, "accidentalita.txt", r::archivi, se_manca::fatale_fine, leggi_accidentalita},
        {26, "diffusori.txt", r::archivi, se_manca::fatale_fine, leggi_diffusori},
        {27, "wcanali.txt", r::sistema, se_manca::fatale_fine, leggi_wcanali},
    });
    // Runs at start-up, after the rows are registered.
    registra_operazione(fase_registro::avvio, "componenti: erogatori", [] { crea_erogatori(); });
    // Clears the pump's suction data, required point, outer node count and speed reduction for
    // each execution state.
    registra_operazione(fase_registro::stato_esecuzione, "componenti: stato delle pompe", [] {
        npsh_disponibile = 0;
        npsh_richiesto = 0;
        punto_richiesto_pompa = {};
        num_nodi_esterni = 0;
        riduzione_giri_pompa = 1;
    });
    // Clears the network's pumps and turns the subtraction of branch pumps back on.
    registra_operazione(fase_registro::pompe, "componenti: pompe della rete", [] {
        azzera_pompe_rete();
        sottrai_pompe_ramo = 1;
    });
    // Cleared again at each calculation start, so no step sizes or required point carry over from
    // the previous run.
    registra_operazione(fase_registro::inizio_calcolo,
                        "componenti: punto richiesto della pompa, passo delle portate", [] {
                            punto_richiesto_pompa = {};
                            passo_portate_rami.clear();
                        });
}

}  // namespace idraven
