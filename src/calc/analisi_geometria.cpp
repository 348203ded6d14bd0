#include "calc/analisi_geometria.h"

#include <algorithm>
#include <utility>

#include "base/avanzamento.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "calc/calcolo_cross.h"
#include "calc/catene_ingresso.h"
#include "calc/derivazioni.h"
#include "calc/flussi_aria.h"
#include "calc/geometria_rete.h"
#include "calc/livelli_serbatoi.h"
#include "calc/maglie.h"
#include "calc/percorsi.h"
#include "calc/scarichi.h"
#include "calc/sottoreti.h"
#include "calc/statistiche_geometria.h"
#include "calc/subreti.h"
#include "calc/utenze_rete.h"
#include "calc/zone_calcolo.h"
#include "calc/zone_comandi.h"
#include "components/rami_al_nodo.h"
#include "input/analisi_testi.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/utenze_testo.h"
#include "input/valori_comandi.h"

namespace idraven {

std::uint16_t percorsi_ingresso_precedente = 0;

void mostra_avanzamento(const std::string& testo) {
    if (modo_batch == 1) return;
    ui().riga_pannello_principale(utf8_sinistra(testo, 80));
}

namespace {

void riga_extra(const std::string& riga) {
    if (messaggi_analisi == 1) scrivi_riga_tabulato(riga);
}

void avanzamento_extra(const std::string& riga) {
    if (messaggi_analisi == 1) mostra_avanzamento(riga);
}

}  // namespace

// Every switch, counter and set of the topology starts as at the first run, so that the
// same drawing always gives the same topology whatever was analysed before.
void azzera_stato_topologia() {
    azzera_sottoreti();
    azzera_maglie_subreti();
    includi_derivazioni_chiuse = 0;
    marca_montanti = 0;
    marca_maglie = 0;
    num_ingressi = 0;
    num_nodi_uscita = 0;
    num_punti_tripli = 0;
    ingresso_corrente = 0;
    percorsi_ingresso_precedente = 0;
    azzera_percorsi();
    azzera_marche_visita();
    // A drawing calculated again in memory keeps its branches: their topology marks go too.
    for (std::int32_t r = 1; r <= num_rami && r <= max_rami; ++r) {
        tramo& b = rami[r];
        b.in_ingresso = 0;
        b.in_derivazione = 0;
        b.in_montante = 0;
        b.in_montante2 = 0;
        b.in_maglia = 0;
        b.derivazione_chiusa = 0;
    }
}

namespace {

// the error entries of the refused general texts: they do not stop the path search
std::uint16_t errori_testi_generali = 0;

}  // namespace

void esame_comandi_grafici() {
    scrivi_riga_tabulato("%Esame comandi  input grafico...");
    // the texts and users bind to the drawing through one index of it
    const passata_indice_disegno indice;
    const std::uint16_t errori_prima = num_log_errori;
    decidi_tipo_rete();
    analizza_testi_generali();
    errori_testi_generali = static_cast<std::uint16_t>(num_log_errori - errori_prima);
    num_utenze_testo = 0;
    esamina_totali_antincendio();
    esamina_utenze_antincendio();
    esamina_utenze_gas();
    esamina_utenze_idro();
    esamina_utenze_riscaldamento();
    esamina_utenze_scarico();
    esamina_utenze_aria();
    esamina_utenze_generiche();
    esamina_utenze_aria_compressa();
    scrivi_riga_tabulato("fine analisi utenze");
}

void analizza_geometria() {
    // the derivations, risers and loops are looked up through one index of them
    const passata_indice_sottoreti indice_sottoreti;
    azzera_stato_topologia();
    stop_calcolo = 0;
    num_log_errori = 0;
    avvisi_utenze = 0;

    scrivi_riga_tabulato("   esame preliminare della rete");
    stampa_geometria_rete(0);

    scrivi_riga_tabulato("ricerca diramazioni aperte");
    riga_extra("ricerca diramazioni aperte...");
    cerca_derivazioni_aperte(0);
    cerca_derivazioni_chiuse(0);
    // a table filled up: the network is known only in part, so nothing is said of its users
    if (stop_calcolo != 0) return;

    mostra_avanzamento("   analisi utenze cad");
    avanzamento_extra("analisi utenze cad");
    esame_comandi_grafici();

    if (rete_di_canali()) {
        num_percorsi = 0;
        mostra_avanzamento("   elaborazione rete aeraulica");
        elabora_rete_aeraulica();
        cerca_rami_bypass();
        return;
    }
    // drainage is sized as a tree: a drawn loop is refused by the check after the analysis
    // (the texts above made the kind), and nothing is sized on it; the texts that made a
    // drawing of another kind drainage are still named
    if (rete_scarichi()) {
        if (prima_maglia_disegno().empty())
            dimensiona_scarichi();
        else
            controlla_valori_tipo_finale();
        return;
    }

    mostra_avanzamento("   analisi utenze globali");
    avanzamento_extra("analisi utenze globali..");
    avanzamento_extra("associazione utenze ai rami e nodi");
    associa_utenze_rami(1);

    avanza_barra_calcolo(20);
    num_percorsi = 0;

    if (num_log_errori - errori_testi_generali - avvisi_utenze == 0) {
        elimina_utenze_ripetute(1);
        if (!rete_antincendio()) riepilogo_utenze();
        mostra_avanzamento("   ricerca percorsi");
        avanzamento_extra("%Ricerca percorsi..");
        percorsi_ingresso_precedente = 0;
        for (std::int32_t i = 1; i <= num_ingressi; ++i) {
            ingresso_corrente = static_cast<std::uint16_t>(i);
            cerca_montanti(0);
            mostra_avanzamento("   ricerca maglie chiuse");
            avanzamento_extra("ricerca maglie..");
            cerca_maglie(0);
            pulisci_marche_anelli();
            cerca_sottoreti_ingresso(0);
            cerca_subreti_montanti(0);
            // a full table stopped the analysis: its red line is the last word on the paths
            if (stop_calcolo != 0) return;
            cerca_percorsi(0);
            if (modo_batch == 0) riassunto_geometria_ingresso(static_cast<std::uint16_t>(i));
        }
        avanza_barra_calcolo(30);
        avanzamento_extra("  aggiungo maglie chiuse ai percorsi..");
        aggiungi_maglie_percorsi(0);
        scrivi_riga_tabulato("percorsi totali trovati=" + str_intero(num_percorsi, 4));
        controlla_percorsi_ingresso();
    }

    controlla_rami_ripetuti();

    riga_extra("   completa analisi testi cad..");
    analizza_testi_specifici();
    quote_nodi_da_testi();
    riga_extra("assegnazione  utenze ai percorsi..");
    assegna_utenze_percorsi(0);
    if (num_zone > 0) calcola_tutte_zone();
    if (rete_antincendio()) {
        riga_extra("%Esame più/meno favoriti..");
        esamina_erogatori_aree();
    }
    if (rete_riscaldamento()) riga_extra("%dDimensionamento tubazioni..");
    if (rete_acquedotto() || rete_irrigatori() || rete_generica() || rete_gas()) allinea_nomi_utenze();
}

void riassunto_geometria_ingresso(std::uint16_t ingresso) {
    if (modo_batch == 1) return;
    riga_separatore_tabulato();
    std::string titolo = "%Esame della rete";
    if (ingresso == 1 && num_ingressi > 0) titolo += " (separata per ogni ingresso)";
    scrivi_riga_tabulato(titolo);
    scrivi_riga_tabulato("ingresso=" + str_intero(ingresso, 0));
    scrivi_riga_tabulato("rami e nodi ingresso");
    if (ingresso >= 1 && ingresso <= max_sottoreti) reti_ingresso[ingresso].vedo();
    scrivi_riga_tabulato("numero rami         =" + str_intero(num_rami, 4));
    scrivi_riga_tabulato("numero nodi         =" + str_intero(num_nodi, 4));
    riga_derivazioni();
    scrivi_riga_tabulato("Montanti     =" + str_intero(num_montanti, 3));
    scrivi_riga_tabulato("Maglie       =" + str_intero(num_maglie, 3));
    scrivi_riga_tabulato("Subreti      =" + str_intero(num_subreti, 3));
    scrivi_riga_tabulato("Montanti 2   =" + str_intero(num_montanti2, 3));
    scrivi_riga_tabulato("punti tripli(nodi cui convergono più di 2 rami) =" +
                         str_intero(num_punti_tripli, 3));
    scrivi_riga_tabulato("Percorsi parziali =" + str_intero(num_percorsi - percorsi_ingresso_precedente, 3));
    scrivi_riga_tabulato("Percorsi totali   =" + str_intero(num_percorsi, 3));
    percorsi_ingresso_precedente = static_cast<std::uint16_t>(num_percorsi);
    scrivi_riga_tabulato("Tipologia dei rami");
    statistiche_rami("", 0);
    scrivi_riga_tabulato("utenze  trovate=" + str_intero(num_utenze_testo, 3));
    const double somma = somma_portate_utenze();
    if (rete_idrosanitaria())
        scrivi_riga_tabulato("numero unità di carico=" + str_reale(somma, 5, 0));
    else
        scrivi_riga_tabulato("portata nominale rete con le utenze tutte attive=" + str_reale(somma, 6, 3) +
                             (rete_antincendio() ? " L/min" : " mc/h"));
}

void scambia_nomi_utenze(std::int32_t a, std::int32_t b) { std::swap(nomi_utenze[a], nomi_utenze[b]); }

void allinea_nomi_utenze() {
    for (std::int32_t i = 1; i <= num_nomi_utenze; ++i) {
        const std::int32_t b = nomi_utenze[i].nodo;
        for (std::int32_t j = 1; j <= num_utenze; ++j) {
            if (j == i || utenze[j].nodo != b) continue;
            scambia_nomi_utenze(i, j);
            break;
        }
    }
}

void esamina_erogatori_aree() {
    if (num_aree == 0) return;
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%Esame erogatori compresi nelle aree rettangolari");
    for (int i = 1; i <= num_aree; ++i) {
        const tarea& a = aree[i];
        std::int32_t esaminato = -1;  // node of the user examined just before, none yet
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            tutenza& ut = utenze[u];
            if (ut.nodo == esaminato) continue;
            esaminato = ut.nodo;
            if (!nodo_valido(ut.nodo)) continue;
            const double x = nodi[ut.nodo].x;
            const double y = nodi[ut.nodo].y;
            // corners in either order: a rectangle drawn from any corner holds the same nodes
            if (x < std::min(a.x1, a.x2) || x > std::max(a.x1, a.x2) || y < std::min(a.y1, a.y2) ||
                y > std::max(a.y1, a.y2))
                continue;
            if (a.tipo == 2) {
                ut.stato = 4;
                scrivi_riga_tabulato("nodo=" + str_intero(ut.nodo, 4) + " -favorito");
            } else if (a.tipo == 1) {
                ut.stato = 3;
                scrivi_riga_tabulato("nodo=" + str_intero(ut.nodo, 4) + " +favorito");
            }
        }
    }
}

}  // namespace idraven
