#include "calc/driver/casi_calcolo.h"

#include <cmath>
#include <string>

#include "base/formato_numeri.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/acquedotto.h"
#include "calc/analisi_geometria.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/dimensionamento_progetto.h"
#include "calc/livelli_serbatoi.h"
#include "calc/portate_utenze.h"
#include "calc/pressioni_nodi.h"
#include "calc/verifica_idraulica.h"
#include "calc/verifiche_calcolo.h"
#include "calc/zone_comandi.h"
#include "components/dimensionamento_rami.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "input/disegno.h"
#include "results/prevalenze_percorsi.h"
#include "results/rapporti_casi.h"
#include "results/tabelle_rami.h"
#include "results/tabelle_utenze.h"

namespace idraven {

namespace {

// The working flow of pump slot 1 after a solution, at the next free index (at most 4).
void memorizza_punto_lavoro() {
    if (num_pompe_presenti() <= 0 || num_punti_lavoro >= 4) return;
    const std::uint16_t n = ++num_punti_lavoro;
    const std::int32_t ramo = dati_generali.rami_pompe[1];
    punti_lavoro_q[n] = ramo_valido(ramo) ? rami[ramo].portata : 0.0;
}

}  // namespace

void calcola_caso_utenze(std::uint16_t caso) {
    if (caso != 1 && caso != 2) caso = 3;
    caso_piu_favorito = caso == 1 ? 1 : 0;
    caso_meno_favorito = caso == 2 ? 1 : 0;
    if (caso == 1) {
        riga_separatore_tabulato();
        scrivi_riga_tabulato("%------------Calcolo con utenze più favorite-------------------");
    } else if (caso == 2) {
        riga_separatore_tabulato();
        scrivi_riga_tabulato("%------------Calcolo con utenze meno favorite------------------");
    } else if (rete_antincendio()) {
        scrivi_riga_tabulato("%------------Calcolo con utenze attive--------------------------");
    }

    if (rete_antincendio()) assegna_portate_utenze();
    num_equazioni = conta_percorsi_attivi();
    if (rete_antincendio() || rete_irrigatori() || rete_generica() || rete_acquedotto()) {
        assegna_quote_utenze_percorsi();
        report_prevalenze_percorsi(0);
        controlla_quote_pompe();
    }
    if (!rete_aria_compressa()) verifica_velocita_nominali();
    caso_non_convergente = false;
    calcolo_cross(1, 0, 500);
    if (calcolo_convergente == 0 && stop_calcolo == 0) {
        // flows of an iteration that did not settle are no results: no table shows them
        const char* const riga = "calcolo iterativo non convergente: risultati non validi";
        scrivi_riga_rossa(riga);
        registra_errore(riga);
        caso_non_convergente = true;
        stop_calcolo = 1;
        return;
    }
    memorizza_punto_lavoro();
    verifica_rete_idraulica(1, 1);
    // the node table of this case under the case's own heading, which the branch table writes;
    // compressed air is re-sized after this table: the re-sized network's table is the checked one
    report_calcolo_rami(0, !rete_aria_compressa());
    if (zona_corrente == 0 && rete_con_quote_nodi()) calcola_pressioni_nodi();
    if (rete_antincendio()) report_idranti();
    // in the cases of the most and least favoured users a pump's failed check names its case
    if (num_pompe_presenti() > 0)
        rapporto_pompe(0, true, caso == 3 ? std::string{} : std::string(nome_breve_caso(caso)) + ": ");
}

void report_casi_favoriti(std::uint16_t caso) {
    if (caso == 1 || caso == 2) {
        calcola_caso_utenze(caso);
        return;
    }
    if (caso != 4) {
        calcola_caso_utenze(3);
        return;
    }
    calcola_caso_utenze(1);
    if (stop_calcolo != 0) return;
    memorizza_risultati_zona(1);
    calcola_caso_utenze(2);
    if (stop_calcolo != 0) return;
    memorizza_risultati_zona(2);
    // the branches keep the least favoured case's flows: the energy summary names it
    passo_portate_rami = nome_caso_favoriti(2);
    riga_separatore_tabulato();
    scrivi_riga_tabulato("Report portate perdite velocità nei casi più favorite meno favorite");
    report_rami_zone_casi(1, 0);
    report_rami_zone_casi(2, 0);
    report_rami_zone_casi(3, 0);
    scrivi_riga_tabulato("portate in L/min perdite in " + etichetta_unita_pressione() + " velocità in m/s");
    riga_separatore_tabulato();
    report_confronto_favoriti();
}

void calcolo_a_zone() {
    if (rete_riscaldamento() || num_zone <= 0) return;
    if (num_zone > max_slot_zone) {
        scrivi_riga_rossa("zone=" + str_intero(num_zone) + " oltre le " + str_intero(max_slot_zone) +
                          " ammesse: calcolo a zone non eseguito");
        return;
    }
    mostra_avanzamento("   calcolo a zone");
    azzera_passi_utenze();
    for (std::int32_t z = 1; z <= num_zone; ++z) {
        attiva_utenze_zona(z);
        calcola_zona(static_cast<std::int16_t>(z), 1);
        zona_corrente = static_cast<std::uint8_t>(z);
        scrivi_riga_tabulato("   zona=" + str_intero(z, 3) + "/" + str_intero(num_zone, 3));
        assegna_portate_utenze();
        // the heads that drive the zone's paths, as the other cases set them: without them a
        // zone would run on no inlet head at all
        if (rete_antincendio() || rete_irrigatori() || rete_generica() || rete_acquedotto())
            assegna_quote_utenze_percorsi();
        // the zone's own active paths: an earlier zone's count would end the run early or never
        num_equazioni = conta_percorsi_attivi();
        calcolo_cross(1, 0, 350);
        // the branches keep the last zone's flows: the energy summary names it
        passo_portate_rami = "zona" + str_intero(z, 3);
        const std::string zona = passo_portate_rami + ": ";
        if (calcolo_convergente != 1 && stop_calcolo == 0)
            segnala_non_convergente(zona);
        // the flows of an iteration that did not settle are checked by nothing
        report_calcolo_rami(0, calcolo_convergente == 1, zona);
        // a sewer's users are inflows at no pressure, not outlets: no outlet table
        if (!rete_fognature()) report_irrigatori();
        if (calcolo_convergente == 1) {
            // each user is named once, on its worst run, after the last one
            registra_zona_utenze(z);
            // each zone drives the pumps at its own flow: the report after the zones shows the last
            verifica_range_pompe(zona);
        }
        volume_acqua_rete();
        memorizza_risultati_zona(z);
        if (stop_calcolo != 0) return;
    }
    rapporto_pompe(0, false);
    report_rami_zone_casi(1, 1);
    report_rami_zone_casi(2, 1);
    report_rami_zone_casi(3, 1);
    for (std::int32_t b = 1; b <= num_rami && b <= max_linee; ++b) linee_marcate[b] = 0;
}

void calcolo_quote_variabili() {
    inizia_storia_serbatoi();
    azzera_passi_pompe();
    azzera_passi_idranti();
    mostra_avanzamento("calcolo quote variabili");
    if (dati_generali.passi_quote_variabili == 0) dati_generali.passi_quote_variabili = 5;
    if (dati_generali.passo_tempo_quote <= 0) dati_generali.passo_tempo_quote = 60;
    const int passi = dati_generali.passi_quote_variabili;
    for (int j = 1; j <= passi; ++j) {
        const long long t = static_cast<long long>(dati_generali.passo_tempo_quote) * j;
        riga_separatore_tabulato();
        scrivi_riga_tabulato("%Calcolo con quote serbatoi variabili iterazione=" + str_intero(j, 3) +
                             " tempo=" + str_intero(t, 6) + " sec");
        riga_separatore_tabulato();
        assegna_portate_utenze();
        assegna_carichi_nodi(false);
        num_equazioni = conta_percorsi_attivi();
        calcolo_cross(1, 0, 500);
        passo_portate_rami = "passo" + str_intero(j, 3);
        const std::string passo = "quote variabili " + passo_portate_rami + ": ";
        if (calcolo_convergente != 1 && stop_calcolo == 0)
            segnala_non_convergente(passo);
        verifica_rete_idraulica(1, j == 1 ? 1 : 0);
        report_calcolo_rami(0, calcolo_convergente == 1, passo);
        // the users are judged on every settled step, not on the last one alone
        if (calcolo_convergente == 1) {
            registra_passo_utenze(passo_portate_rami + ": ");
            registra_passo_pompe(j);
            registra_passo_idranti(j);
        }
        aggiorna_quote_serbatoi(1);
        // an outlet table of flows that did not settle would count outlets on no result
        if (j == passi && calcolo_convergente == 1) report_idranti();
        if (stop_calcolo != 0) break;
    }
    // each pump on the step that drove it farthest off its curve
    segnala_passi_pompe("passo");
    segnala_passi_idranti();
    report_serbatoi_sorgenti(1);
}

}  // namespace idraven
