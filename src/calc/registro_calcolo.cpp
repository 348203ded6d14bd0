/*
 * Registers the calculation engine with the start-up base: three files to load (the UNI EN 806
 * tables from the system folder, the aqueduct and its demand from the archives) and one operation
 * for each registry phase, which allocates the zone and comparison tables, builds the subnets,
 * sets the grid parameters and brings the engine's shared globals back to their starting values.
 * The phase names given to registra_operazione decide when each operation runs.
 */
#include "calc/registro_calcolo.h"

#include "base/avvio_programma.h"
#include "base/registro_sottosistemi.h"
#include "base/tabelle_incomplete.h"
#include "base/tabulato.h"
#include "calc/acquedotto.h"
#include "calc/calcolo_cross.h"
#include "calc/flussi_aria.h"
#include "calc/geometria_rete.h"
#include "calc/prospetti_uni806.h"
#include "calc/sottoreti.h"
#include "calc/subreti.h"
#include "calc/verifiche_calcolo.h"
#include "calc/zone_calcolo.h"
#include "components/pompe_rete.h"
#include "input/assegnazioni_rami.h"

namespace idraven {

void registra_calcolo() {
    using r = riga_caricamento;
    // The row names only prospetto1.txt, but its reader ignores the path and reads all eight
    // tables through leggi_prospetti_uni806, which throws at the first missing or damaged file.
    registra_righe_caricamento({
        {32, "prospetto1.txt", r::sistema, se_manca::lettore,
         [](const std::filesystem::path&) { leggi_prospetti_uni806(); }},
        {33, "acquedotto.txt", r::archivi, se_manca::avviso, leggi_acquedotto},
        {34, "domanda_acquedotto.txt", r::archivi, se_manca::avviso, leggi_domanda_acquedotto},
    });
    registra_operazione(fase_registro::allocazione, "calcolo: tabelle delle zone e sottoreti", [] {
        portate_zone.alloca_al_primo_uso();
        perdite_zone.alloca_al_primo_uso();
        velocita_zone.alloca_al_primo_uso();
        tubi_confronto.alloca_al_primo_uso();
        // the engine's topology sets are part of the model's allocation
        crea_sottoreti();
    });
    registra_operazione(fase_registro::avvio, "calcolo: sottoreti", [] { crea_sottoreti(); });
    registra_operazione(fase_registro::avvio_dopo_archivi, "calcolo: parametri della griglia",
                        [] { imposta_parametri_griglia(); });
    registra_operazione(fase_registro::stato_esecuzione,
                        "calcolo: zona, ora, subreti, messaggi, punti di lavoro", [] {
                            // Zone, demand hour, subnet count, message count and working points
                            // all start from 0, so a new run counts from scratch.
                            zona_corrente = 0;
                            ora_domanda = 0;
                            num_subreti = 0;
                            messaggi_analisi = 0;
                            num_punti_lavoro = 0;
                        });
    // Clearing the marks keeps visits from an earlier walk of the network from blocking nodes in
    // the next one.
    registra_operazione(fase_registro::tabelle_lavoro, "calcolo: nodi visitati",
                        [] { nodi_visitati.riempi(0); });
    registra_operazione(fase_registro::contatori, "calcolo: zone", [] { num_zone = 0; });
    registra_operazione(fase_registro::caso_calcolo, "calcolo: caso di calcolo", [] {
        caso_calcolo = 3;
        caso_favoriti_escluso = 0;
    });
    registra_operazione(fase_registro::pompe, "calcolo: ramo di bypass", [] { ramo_bypass = 0; });
    registra_operazione(fase_registro::sottoreti, "calcolo: sottoreti e casi favoriti", [] {
        azzera_sottoreti();
        caso_piu_favorito = 0;
        caso_meno_favorito = 0;
    });
    // a calculation refused before its iteration ran none
    registra_operazione(fase_registro::inizio_calcolo, "calcolo: convergenza e iterazioni", [] {
        calcolo_convergente = 0;
        iterazioni_cross = 0;
    });
    registra_operazione(fase_registro::inizio_calcolo, "calcolo: utenze non servite e verifiche fallite", [] {
        // Each calculation starts with no unserved users, no per-user or per-pump steps, no failed
        // checks and no incomplete tables left from the previous one.
        azzera_utenze_non_servite();
        azzera_passi_utenze();
        azzera_passi_pompe();
        verifiche_fallite = 0;
        tabella_incompleta.clear();
    });
}

}  // namespace idraven
