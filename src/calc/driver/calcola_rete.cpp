#include "calc/driver/calcola_rete.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "base/avanzamento.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/linee_marcate.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/registro_sottosistemi.h"
#include "base/tabelle_incomplete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "calc/acquedotto.h"
#include "calc/analisi_geometria.h"
#include "calc/bilanciamento.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/driver/dimensionamento_progetto.h"
#include "calc/file_utente.h"
#include "calc/flussi_aria.h"
#include "calc/gas_media_pressione.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/pressioni_nodi.h"
#include "calc/sottoreti.h"
#include "calc/statistiche_geometria.h"
#include "calc/utenze_rete.h"
#include "calc/verifica_percorsi.h"
#include "calc/verifiche_calcolo.h"
#include "calc/zone_comandi.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/dimensionamento_rami.h"
#include "components/dimensionamento_tubi.h"
#include "components/discontinuita_rami.h"
#include "components/fluidi.h"
#include "components/insiemi_rete.h"
#include "components/pompe.h"
#include "components/pompe_rete.h"
#include "input/controlli_input.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/elenchi_disegno.h"
#include "input/file_rete.h"
#include "input/linguaggio_comandi.h"
#include "input/parti_nodi.h"
#include "input/utenze_testo.h"
#include "input/valori_comandi.h"
#include "results/computi.h"
#include "results/dati_progetto.h"
#include "results/prevalenze_percorsi.h"
#include "results/riserva_piezometrica.h"
#include "results/tabelle_rami.h"
#include "results/tabelle_terminali.h"
#include "results/tabelle_utenze.h"
#include "results/tabelle_valvole.h"
#include "results/tempi_sorgenti.h"

namespace idraven {


bool intestazione_tabulato(const std::string& file) {
    nuovo_progetto();
    file_progetto = file;
    scrivi_riga_tabulato(utf8_sinistra("%Tabulato di calcolo " + testo_data_ora_breve(adesso()), 80) +
                         " utente:");
    for (const std::string& riga : righe_di_80("%file=", file)) scrivi_riga_tabulato(riga);
    return leggi_file_rete(file) < rete_mancante;
}

bool leggi_rete_da_calcolare(const std::string& file) {
    if (modo_batch == 1) ui().titolo_finestra_principale("eseguo=" + file);
    // A missing or unreadable file has already been reported by the reader, by name.
    return intestazione_tabulato(file);
}

namespace {

// A suction height serves only the NPSH check of a fire network's pumps: an ASP= text where
// that check is not made is a datum the calculation does not use, named on its text.
void segnala_aspirazione_non_usata() {
    if (!aspirazione_da_testo || (rete_antincendio() && num_pompe_presenti() >= 1)) return;
    const std::string motivo = rete_antincendio() ? "nessuna pompa" : "NPSH verificato solo in antincendio";
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        const std::string t = maiuscolo(stringa(testi[n].str())).str();
        if (t.starts_with(chiave_di(parola_chiave::ASP))) segnala_testo_ignorato(n, t, motivo, motivo);
    }
}

// The count a project file declares on its "chiave=N" line among its first lines, 0 when none.
long long dichiarati_nel_file(const std::string& file, std::string_view chiave) {
    std::ifstream f(file, std::ios::binary);
    std::string riga;
    for (int n = 0; n < 6 && std::getline(f, riga); ++n) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (!riga.starts_with(chiave)) continue;
        long long v = 0;
        const auto r = std::from_chars(riga.data() + chiave.size(), riga.data() + riga.size(), v);
        return r.ec == std::errc() ? v : 0;
    }
    return 0;
}

// A project file with more lines or texts than the drawing holds is read up to the capacity:
// the network left is not the drawn one. One red line says which capacity, and nothing is
// calculated.
bool file_oltre_la_capacita(const std::string& file) {
    struct voce {
        const char* chiave;
        const char* nome;
        long long capacita;
    };
    for (const voce& v : {voce{"rami=", "linee", max_linee}, voce{"testi=", "testi", max_testi}}) {
        const long long dichiarati = dichiarati_nel_file(file, v.chiave);
        if (dichiarati <= v.capacita) continue;
        const std::string riga = "il file ha " + str_intero(dichiarati) + " " + v.nome +
                                 ", il disegno ne tiene " + str_intero(v.capacita) + ": calcolo non eseguito";
        scrivi_riga_rossa(riga);
        registra_errore(riga);
        return true;
    }
    return false;
}

// Calculations started in this run; one started from the viewer of another calculation
// (the project edited and calculated again) ends after it.
unsigned calcoli_avviati = 0;

// The way out of every calculation, early or not. Only a calculation that ran its course
// without a stop leaves results behind; a refusal, a stop or an error leaves none. A
// calculation that another one followed, inside its viewer, leaves that one's verdict.
struct fine_calcolo {
    bool completo = false;
    unsigned numero = ++calcoli_avviati;
    fine_calcolo() { calcolo_senza_risultati = 1; }
    // the calculation ran its course: what is shown from now on (the batch summary) says so
    void completato() {
        completo = true;
        calcolo_senza_risultati = 0;
    }
    ~fine_calcolo() {
        // a report table cut after the results leaves them standing
        const bool fermato = stop_calcolo != 0 && tabella_incompleta.empty();
        if (numero == calcoli_avviati)
            calcolo_senza_risultati = !completo || fermato || std::uncaught_exceptions() > 0 ? 1 : 0;
        chiudi_finestra_avanzamento();
        stop_calcolo = 0;
        animazione_abilitata = 1;
    }
};

bool rete_con_progetto() {
    return rete_riscaldamento() || rete_antincendio() || rete_generica() || rete_aeraulica() ||
           rete_acquedotto() || rete_irrigatori() || rete_aria_compressa();
}

// What each kind prepares before the sizing block: pipes, users' flows, valves, pumps.
void preparazione_per_tipo() {
    if (rete_aeraulica() && dati_generali.ricerca_discontinuita == 1) analizza_diramazioni_passaggi(1, 1);
    imposta_fluido_acqua();
    // irrigation too: a pipe-less branch would otherwise be calculated without losses
    if (rete_aria_compressa() || rete_gas() || rete_aeraulica() || rete_generica() || rete_antincendio() ||
        rete_acquedotto() || rete_irrigatori())
        dimensiona_tubazioni();
    for (const std::int16_t tipo : {2, 3, 4}) analizza_comandi_serie(0, tipo);
    if (rete_idrosanitaria()) assegna_portate_utenze();
    if (rete_riscaldamento()) {
        mostra_avanzamento("   calcoli riscaldamento");
        assegna_portate_riscaldamento();
        dimensiona_tubazioni();
    }
    if (!rete_gas_bassa() && !rete_idrosanitaria() && !rete_scarichi()) assegna_valvole_utenze();
    allinea_nomi_utenze();
    if (rete_riscaldamento() || rete_antincendio() || rete_generica() || rete_acquedotto() ||
        rete_aeraulica() || rete_irrigatori()) {
        carica_pompe_impianto();
        rapporto_pompe(1);
    }
}

// The pump of a heating network overcomes the most unfavourable circuit with its lockshield
// fully open: the circuits are examined after the balancing has chosen the lockshields,
// each of them fully open for the examination, then back at its setting.
void circuito_sfavorito_detentori_aperti() {
    std::vector<std::pair<std::int32_t, double>> posizioni;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        tramo& r = rami[b];
        if (r.detentore <= 0) continue;
        posizioni.emplace_back(b, r.posizione_detentore);
        carica_detentore(r.detentore);
        r.posizione_detentore = detentore_corrente.posizioni;
    }
    esame_circuito_sfavorito();
    for (const auto& [b, p] : posizioni) rami[b].posizione_detentore = p;
}

// The sizing block: parameters and loads reported, the pump or supply check, the
// balancing; false when the calculation must end there.
bool blocco_progetto() {
    if (dati_generali.fluido < 1) dati_generali.fluido = 3;
    if (rete_aeraulica()) esame_circuito_sfavorito();
    if (caso_calcolo > 4) caso_calcolo = 3;
    report_parametri_progetto(0);
    report_carichi_utenze();
    if (rete_aeraulica())
        elenca_discselez();
    else
        elenca_selezconc();
    avanza_barra_calcolo(50);
    if (!rete_aria_compressa() && controlla_pompe_o_pressione()) return false;
    if (rete_antincendio()) {
        riepilogo_utenze();
        report_casi_favoriti(caso_favoriti_calcolabile());
    }
    if (rete_riscaldamento()) {
        mostra_avanzamento("   bilanciamento con detentori");
        bilancia_colonne();
        bilancia_a_valle();
        esegui_bilanciamento_globale();
        circuito_sfavorito_detentori_aperti();
    }
    if (rete_aeraulica() && dati_generali.bilanciamento_globale == 1) esegui_bilanciamento_globale();
    return true;
}

void mostra_risultato();

// Only an error stops a calculation, and its red line says which: the branch table and the
// listing are shown with it, closed by a red line of its own (also in the error report, so
// that a batch summary says it) so that the figures above are never taken for results.
void fine_per_errore() {
    // flows the error left invalid: no check is made on them
    if (!caso_non_convergente) report_calcolo_rami(0, false);
    const char* const interrotto = "calcolo interrotto: risultati non validi";
    segnala_verifiche_differite();
    scrivi_riga_rossa(interrotto);
    registra_errore(interrotto);
    stampa_errori_calcolo();
    mostra_risultato();
}

// The main case: the users' case solved (compressed air re-sized and solved again), the
// kinds' outlet reports and the water volume; false when a stop ends the calculation.
bool caso_principale() {
    const bool variabili = dati_generali.quote_variabili != 0;
    if (!rete_antincendio() && !rete_gas() && !rete_idrosanitaria() && !variabili &&
        !riscaldamento_senza_pompe()) {
        avanza_barra_calcolo(60);
        // heating networks take no zones: a zone text must not leave them unsolved
        if (num_zone == 0 || rete_riscaldamento()) calcola_caso_utenze(3);
        if (rete_aria_compressa() && stop_calcolo == 0) {
            riga_separatore_tabulato();
            // the design works at a simultaneity of 0.75; the project keeps its own factor
            const double fattore = dati_generali.salto_termico;
            progetta_aria_compressa();
            dati_generali.salto_termico = fattore;
            scrivi_riga_tabulato("Ricalcolo..");
            calcolo_cross(1, 0, 500);
            // the flows of the re-sized network: the table the design stands on
            report_calcolo_rami(1, true);
        }
        avanza_barra_calcolo(70);
    }
    if (rete_acquedotto()) report_utenze_generiche();
    if (rete_irrigatori()) report_irrigatori();
    if (rete_aeraulica()) report_bocchette();
    volume_acqua_rete();
    if (!variabili && stop_calcolo == 1) {
        fine_per_errore();
        return false;
    }
    return true;
}

// The reports of each kind after the main case, and the checks that close the listing.
void rapporti_per_tipo() {
    const bool variabili = dati_generali.quote_variabili != 0;
    if (!variabili && !rete_antincendio() && !rete_idrosanitaria() && !rete_gas())
        report_componenti_perdite(1);
    if (rete_aria_compressa()) report_utenze_aria_compressa();
    if (rete_riscaldamento() || rete_generica() || rete_irrigatori() || rete_acquedotto())
        report_valvole_rami();
    if (rete_antincendio()) stampa_lunghezze_equivalenti_antincendio();
    if (!rete_riscaldamento() && num_zone > 0) calcolo_a_zone();
    if (variabili) calcolo_quote_variabili();
    if (!rete_gas() && !rete_scarichi() && !rete_irrigatori() && !rete_antincendio() &&
        !rete_aria_compressa() && !rete_idrosanitaria())
        tabella_perdite_darcy();
    if (rete_aeraulica() && dati_generali.ricerca_discontinuita == 1) {
        analizza_diramazioni_passaggi(1, 1);
        elenca_discselez();
    }
    if (rete_gas())
        calcolo_rete_gas();
    else if (rete_idrosanitaria())
        calcolo_rete_idrosanitaria();
    else if (rete_riscaldamento())
        calcolo_corpi_termici();
    if (rete_acquedotto()) report_portate_nominali();
    if (rete_antincendio() && num_pompe_presenti() >= 1) verifica_npsh();
    segnala_aspirazione_non_usata();
    if (rete_acquedotto() && dati_generali.serie_detentori == 1) calcolo_curva_domanda();
    if (num_ingressi > 1 && (rete_acquedotto() || rete_generica())) {
        report_portate_per_sorgente(0);
        report_tempi_percorrenza();
    }
    controlla_quote_iniziali();
    if (rete_aeraulica()) {
        bool trovato = false;
        controlla_terminali_percorsi(trovato);
    } else {
        controlla_portate_negative(derivazione_negativa);
    }
    if (rete_antincendio()) report_riserva_idrica();
    stampa_testi_disegno();
    if (riscaldamento_senza_pompe()) {
        riga_separatore_tabulato();
        scrivi_riga_tabulato("nel calcolo RISCALDAMENTO occorre sempre definire almeno una pompa!");
        riga_separatore_tabulato();
    }
    stampa_portate_negative();
    segnala_rami_bloccati_aggirati();
    segnala_utenze_isolate();
    segnala_utenze_non_servite();
    segnala_verifiche_differite();
    if (rete_piscina()) {
        report_verifica_velocita();
        report_ingressi_vasche();
    }
    if (rete_aeraulica()) calcola_dispersioni_canali();
    report_riassunto_energetico();
}

// The listing shown (or the batch summary) at the end of a calculation.
void mostra_risultato() {
    // the calculation is over: its progress window must not stand over the listing
    chiudi_finestra_avanzamento();
    if (modo_batch == 0)
        mostra_visore(1);
    else if (studio_corrente.in_studio == 0)
        riepilogo_calcolo();
}

// A network whose analysis found no path from an inlet to a user (no inlet, a part that
// touches nothing, ...) has nothing to calculate: its sizing and tables would be figures of
// an empty network. The calculation ends with a red line and the error report that names
// the cause. Air networks build their paths later, from their own analysis.
bool rete_senza_percorsi() {
    if (rete_aeraulica()) return false;
    // outlets refused for a record without its law: the rest is calculated without them, and
    // when they leave no user that record is the cause
    // (in fire networks, when they were all the outlets the chosen case needs)
    const bool tutti_senza_legge =
        !erogatori_senza_legge.empty() && (num_utenze < 1 || modo_senza_erogatori_rifiutati());
    if (num_percorsi > 0 && !tutti_senza_legge) return false;
    if (!tutti_senza_legge) {
        scrivi_riga_rossa("nessun percorso dagli ingressi alle utenze: calcolo non eseguito");
        stampa_errori_calcolo();
        return true;
    }
    for (const std::uint16_t c : codici_senza_legge()) {
        const std::string riga = erogatore_senza_legge(famiglia_della_rete(), c) + ": calcolo non eseguito";
        scrivi_riga_rossa(riga);
        registra_errore(riga);
    }
    stampa_errori_calcolo();
    return true;
}

// An air network whose analysis stopped (supply and return joined through the unit, a full
// path table) has no flows worth sizing or balancing: the red lines of the analysis and the
// error report close the calculation.
bool aeraulica_interrotta() {
    if (!rete_aeraulica() || stop_calcolo == 0) return false;
    stampa_errori_calcolo();
    return true;
}

// More zones than result slots: no zone can be calculated, and with zones the active-users
// case is not run either, so every figure would be of an unsolved network. The calculation
// ends with a red line and the error report. Heating networks take no zones.
bool troppe_zone() {
    if (rete_riscaldamento() || num_zone <= max_slot_zone) return false;
    const std::string riga = "zone=" + str_intero(num_zone) + " oltre le " + str_intero(max_slot_zone) +
                             " ammesse: calcolo non eseguito";
    scrivi_riga_rossa(riga);
    registra_errore(riga);
    stampa_errori_calcolo();
    return true;
}

// In the kinds whose inlet heads drive the flows each inlet's head is its own: its "H=" text;
// else, when its chain starts with a pump, the level of the tank the pump lifts from (the
// reference level, 0 m); else the supply head of the general data where the kind's form
// shows it; else, with a pump further on, 0 m. An inlet with none of these would be solved
// from 0 m and every user reversed: it is named in a red line and nothing is calculated.
// The listing says which head each inlet takes and where it comes from.
bool pompa_sul_ramo(std::int32_t ramo) {
    for (int k = 1; k <= num_slot_pompe; ++k)
        if (dati_generali.codici_pompe[k] != 0 && dati_generali.rami_pompe[k] == ramo) return true;
    return false;
}

bool pompa_in_partenza(const trete& ingresso) {
    for (int k = 1; k <= std::min<int>(ingresso.nr, trete::max_rami_set); ++k)
        if (pompa_sul_ramo(ingresso.ramo[k])) return true;
    return false;
}

bool pompa_a_valle(const trete& ingresso) {
    if (ingresso.nr < 1) return false;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (ramo_nel_percorso(p, ingresso.ramo[1]) == 0) continue;
        for (int k = 1; k <= num_slot_pompe; ++k)
            if (dati_generali.codici_pompe[k] != 0 && ramo_nel_percorso(p, dati_generali.rami_pompe[k]) != 0)
                return true;
    }
    return false;
}

bool ingressi_senza_carico() {
    if (!rete_generica() && !rete_acquedotto() && !rete_antincendio() && !rete_irrigatori()) return false;
    const double generale = dati_generali.carico_alimentazione();  // where the kind's form shows one
    bool mancano = false;
    ingressi_carico_generale = 0;
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(num_ingressi, max_sottoreti); ++i) {
        trete& r = reti_ingresso[i];
        std::string origine;
        if (r.piniziale_data) {
            origine = "H= del testo dell'ingresso";
        } else if (pompa_in_partenza(r)) {
            r.piniziale = 0;
            origine = "livello serbatoio, pompa in partenza";
        } else if (generale > 0) {
            r.piniziale = generale;
            origine = "pressione alimentazione dati generali";
            ++ingressi_carico_generale;
        } else if (pompa_a_valle(r)) {
            r.piniziale = 0;
            origine = "quota di riferimento, pompa a valle";
        } else {
            const std::string riga = "ingresso" + str_intero(i, 3) + " nodo" + str_intero(r.nodoiniz, 5) +
                                     " senza H= né P alimentazione: calcolo non eseguito";
            scrivi_riga_rossa(riga);
            registra_errore(riga);
            mancano = true;
            continue;
        }
        if (r.nodoiniz >= 1 && r.nodoiniz <= num_nodi) pressioni_nodi[r.nodoiniz] = r.piniziale;
        scrivi_riga_tabulato("ingresso" + str_intero(i, 3) + " nodo" + str_intero(r.nodoiniz, 5) +
                             " carico=" + str_reale(r.piniziale, 8, 2) + " m: " + origine);
    }
    if (mancano) stampa_errori_calcolo();
    return mancano;
}

// The connected parts of the network: for each node the smallest node of its part (0 for a
// node no branch touches).
std::vector<std::int32_t> parti_rete() {
    parti_nodi parti(num_nodi);
    const auto valido = [](std::int32_t n) { return n >= 1 && n <= num_nodi; };
    std::vector<std::uint8_t> toccato(static_cast<std::size_t>(num_nodi) + 1, 0);
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const std::int32_t a = rami[b].nodo_iniz;
        const std::int32_t c = rami[b].nodo_fin;
        if (!valido(a) || !valido(c)) continue;
        toccato[static_cast<std::size_t>(a)] = toccato[static_cast<std::size_t>(c)] = 1;
        parti.unisci(a, c);
    }
    std::vector<std::int32_t> parte(static_cast<std::size_t>(num_nodi) + 1, 0);
    for (std::int32_t n = 1; n <= num_nodi; ++n)
        if (toccato[static_cast<std::size_t>(n)]) parte[static_cast<std::size_t>(n)] = parti.radice(n);
    return parte;
}

// The branches of a list named in a red line that ends with `coda`: every branch when the
// whole line fits the listing and the batch summary's error lines ("$[  1] " before it),
// else as many as fit before " ..." for the rest.
std::string riga_con_rami(const std::string& testa, const std::vector<std::int32_t>& elenco,
                          const std::string& coda) {
    constexpr std::size_t larghezza = larghezza_voce_report;
    std::string tutti;
    for (const std::int32_t b : elenco) tutti += " " + str_intero(b);
    if (testa.size() + tutti.size() + coda.size() <= larghezza) return testa + tutti + coda;
    std::string nomi;
    for (const std::int32_t b : elenco) {
        const std::string voce = " " + str_intero(b);
        if (testa.size() + nomi.size() + voce.size() + 4 + coda.size() > larghezza) break;
        nomi += voce;
    }
    return testa + nomi + " ..." + coda;
}

// "gas bassa pressione" or "gas media pressione", as a gas refusal names the network.
std::string nome_rete_gas() { return rete_gas_media() ? "gas media pressione" : "gas bassa pressione"; }

// A tree-calculated kind as a loop refusal names it: in full, or after "la rete".
std::string nome_rete_ad_albero(bool breve) {
    if (rete_gas()) return breve ? "gas" : nome_rete_gas();
    if (rete_idrosanitaria()) return breve ? "idrosanitaria" : "rete idrosanitaria";
    if (rete_scarichi()) return breve ? "di scarico" : "rete di scarico";
    return breve ? "aeraulica" : "rete aeraulica";
}

// A network of a kind calculated as a tree, closed in a loop, is refused before anything is
// calculated, naming its first loop's branches (it used to leave out the users the loop took
// the end branch of, or carry nothing in the loop, and pass every check). Kinds that search
// their loops name the first closed path or loop found; the others the drawing's first loop.
// Drainage, known once the analysis has read the texts, is checked right after it: the
// analysis sizes no drainage network with a loop.
bool rete_ad_albero_con_maglie() {
    if (!rete_calcolata_ad_albero()) return false;
    std::vector<std::int32_t> anello;
    if (!rete_scarichi() && !rete_aeraulica()) {
        for (std::int32_t p = 1; p <= num_percorsi && anello.empty(); ++p) {
            const tpercorso& c = percorsi[p];
            if (c.chiuso != 1) continue;
            for (int k = 1; k <= std::min<int>(c.num_rami, max_rami_percorso); ++k)
                if (c.rami[k] >= 1 && c.rami[k] <= num_rami) anello.push_back(c.rami[k]);
        }
        if (anello.empty() && num_maglie > 0)
            for (int k = 1; k <= maglie[1].nr; ++k) anello.push_back(maglie[1].ramo[k]);
    }
    // an air network's bypass branch closes the one loop that kind calculates
    if (anello.empty()) anello = prima_maglia_disegno(rete_aeraulica() ? ramo_bypass : 0);
    if (anello.empty()) return false;
    std::sort(anello.begin(), anello.end());
    const std::string riga =
        riga_con_rami(nome_rete_ad_albero(false) + " con maglia, rami", anello, ": calcolo non eseguito");
    scrivi_riga_rossa(riga);
    registra_errore(riga);
    scrivi_riga_tabulato("la rete " + nome_rete_ad_albero(true) +
                         " si calcola ad albero: aprire la maglia togliendo un suo ramo");
    stampa_errori_calcolo();
    return true;
}

// A gas network fed from more than one inlet, at either pressure: the loads' flows are carried
// path by path from one supply, so their split between two inlets is not calculated. It is
// refused before anything is calculated, naming each inlet by its first branch (a line drawn
// against the flow at a free end starts an inlet of its own). At low pressure it used to
// share the load between the inlets whatever the pipes, or leave out a user an inlet ended
// at, and pass every path.
bool gas_con_piu_ingressi() {
    if (!rete_gas() || num_ingressi <= 1) return false;
    std::vector<std::int32_t> primi;
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(num_ingressi, max_sottoreti); ++i)
        primi.push_back(reti_ingresso[i].nr >= 1 ? reti_ingresso[i].ramo[1] : 0);
    const std::string riga =
        riga_con_rami(nome_rete_gas() + " con " + str_intero(num_ingressi) + " ingressi, rami", primi,
                      ": calcolo non eseguito");
    scrivi_riga_rossa(riga);
    registra_errore(riga);
    scrivi_riga_tabulato("la ripartizione della portata fra più ingressi non è calcolata;");
    scrivi_riga_tabulato("un ramo disegnato contro il flusso apre un ingresso: verificare il verso");
    stampa_errori_calcolo();
    return true;
}

// Pipes and users drawn apart from the network: users in a part that touches no inlet have
// nothing to feed them, and a part with an inlet of its own would get paths that run from
// one part's inlet to the other part's users. Either way the iteration would solve paths
// that are not there: each such part (every fed part but the largest, every part with a
// user and no inlet) is named by its branches in a red line and nothing is calculated.
// Pipes apart with neither inlet nor user carry no flow and stay in the listing as drawn; a
// lone branch is the connection check's (its own error line). Air networks build their own
// paths.
bool parti_staccate() {
    if (rete_aeraulica() || num_nodi < 1) return false;
    const std::vector<std::int32_t> parte = parti_rete();
    std::vector<std::uint8_t> alimentata(static_cast<std::size_t>(num_nodi) + 1, 0);
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(num_ingressi, max_sottoreti); ++i) {
        const std::int32_t n = reti_ingresso[i].nodoiniz;
        if (n >= 1 && n <= num_nodi)
            alimentata[static_cast<std::size_t>(parte[static_cast<std::size_t>(n)])] = 1;
    }
    std::vector<std::vector<std::int32_t>> rami_parte(static_cast<std::size_t>(num_nodi) + 1);
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const std::int32_t a = rami[b].nodo_iniz;
        if (a < 1 || a > num_nodi || rami[b].nodo_fin < 1 || rami[b].nodo_fin > num_nodi) continue;
        rami_parte[static_cast<std::size_t>(parte[static_cast<std::size_t>(a)])].push_back(b);
    }
    std::vector<std::uint8_t> con_utenze(static_cast<std::size_t>(num_nodi) + 1, 0);
    for (std::int32_t u = 1; u <= std::min<std::int32_t>(num_utenze, max_utenze); ++u) {
        const std::int32_t n = utenze[u].nodo;
        if (n >= 1 && n <= num_nodi)
            con_utenze[static_cast<std::size_t>(parte[static_cast<std::size_t>(n)])] = 1;
    }
    // the network proper: the largest part with an inlet
    std::int32_t principale = 0;
    for (std::int32_t p = 1; p <= num_nodi; ++p)
        if (alimentata[static_cast<std::size_t>(p)] &&
            (principale == 0 || rami_parte[static_cast<std::size_t>(p)].size() >
                                    rami_parte[static_cast<std::size_t>(principale)].size()))
            principale = p;
    bool trovate = false;
    for (std::int32_t p = 1; p <= num_nodi; ++p) {
        const auto& elenco = rami_parte[static_cast<std::size_t>(p)];
        if (p == principale || elenco.size() < 2) continue;
        if (!alimentata[static_cast<std::size_t>(p)] && !con_utenze[static_cast<std::size_t>(p)]) continue;
        const std::string testa = alimentata[static_cast<std::size_t>(p)]
                                      ? "parte staccata con un suo ingresso, rami"
                                      : "parte di rete senza ingresso, rami";
        const std::string riga = riga_con_rami(testa, elenco, ": calcolo non eseguito");
        scrivi_riga_rossa(riga);
        registra_errore(riga);
        trovate = true;
    }
    // a return drawn as a network of its own is the commonest such part in heating
    if (trovate && rete_riscaldamento())
        scrivi_riga_tabulato("riscaldamento: il ritorno non si disegna, il calcolo lo conta come la mandata");
    if (trovate) stampa_errori_calcolo();
    return trovate;
}

// A user that no branch takes (its text on a junction, or far from any terminal node)
// would be left out of every figure without a word: each is named in a red line.
void segnala_utenze_senza_ramo() {
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(num_utenze, max_utenze); ++i) {
        if (!utenza_esclusa(i)) continue;
        const std::string riga = nome_utenza(i) + " senza ramo: esclusa dal calcolo";
        scrivi_riga_rossa(riga);
        registra_errore(riga);
        // heating sums each derivation's users by node: on a junction it would be summed into
        // every derivation leaving it
        if (rete_riscaldamento()) utenze[i].portata_utenza = 0;
    }
}

// A branch without a length (no length text, or 0) has no friction loss in any figure; the
// error report lists it at the end, and a red line says so before the results.
void segnala_rami_senza_lunghezza() {
    constexpr std::string_view nulle = ": perdite distribuite nulle";
    if (const std::string riga = riga_rami_senza_lunghezza(80 - nulle.size()); !riga.empty())
        scrivi_riga_rossa(riga + std::string(nulle));
}

// Bill of quantities, error report, verdict and the listing shown.
void righe_finali() {
    scrivi_riga_tabulato("%-----------Computi-----------");
    report_computi();
    avanza_barra_calcolo(80);
    riga_separatore_tabulato();
    stampa_errori_calcolo();
    if (!rete_gas() && !rete_idrosanitaria() && !rete_scarichi()) {
        scrivi_riga_tabulato(verdetto_calcolo());
        for (const std::string& r : altre_cause_verdetto()) scrivi_riga_tabulato(r);
        scrivi_riga_tabulato("%numero linee tabulato=" + str_intero(num_righe_visore, 5));
        scrivi_riga_tabulato("%Tempo di calcolo=" + tempo_trascorso() + " secondi");
    } else {
        for (const std::string& r : verdetto_verifiche()) scrivi_riga_tabulato(r);
    }
    mostra_risultato();
}

}  // namespace

void calcola_rete(const std::string& file, std::uint8_t modo) {
    fine_calcolo fine;
    esegui_fase(fase_registro::inizio_calcolo);
    azzera_verifiche_differite();
    // no outlet is judged on the steps of an earlier run, and the design run draws at the full
    // demand whatever hour an earlier demand run ended on
    azzera_passi_idranti();
    ora_domanda = 0;
    animazione_abilitata = 0;
    avvia_cronometro();
    if (modo_batch == 0) {
        messaggi_analisi = 1;
        tabulato_su_secondario();
        apri_finestra_avanzamento();
        avanza_barra_calcolo(0);
    }
    if (modo == 1 && !leggi_rete_da_calcolare(file)) {
        ui().messaggio(tipo_messaggio::informazione, "errore nella lettura del file");
        return;
    }
    if (modo == 1 && file_oltre_la_capacita(file)) {
        stampa_errori_calcolo();
        mostra_risultato();
        return;
    }
    costruisci_rete();
    if (num_rami < 1) {
        ui().messaggio(tipo_messaggio::informazione, "nessun ramo della rete!");
        return;
    }
    // lines left out at the capacity: what could be calculated is not the drawn network
    if (linee_scartate > 0) {
        const std::string riga = str_intero(linee_scartate) + (linee_scartate == 1 ? " linea" : " linee") +
                                 " del disegno oltre la capacità di " + str_intero(max_nodi) +
                                 " nodi e rami: calcolo non eseguito";
        scrivi_riga_rossa(riga);
        registra_errore(riga);
        stampa_errori_calcolo();
        mostra_risultato();
        return;
    }
    // a value no network can have (not finite, out of its range) is named, and nothing is
    // calculated on it
    if (!controlla_valori_comandi()) {
        stampa_errori_calcolo();
        mostra_risultato();
        return;
    }
    mostra_avanzamento("Analisi geometria..");
    avanza_barra_calcolo(10);
    analizza_geometria();
    scegli_unita_pressione();
    if (valori_rifiutati_nel_tipo_finale) {
        stampa_errori_calcolo();
        mostra_risultato();
        return;
    }
    // an analysis stopped at a capacity (a full topology table) leaves the network partly
    // analysed: its red line names the capacity, and nothing is checked or calculated on it
    if (stop_calcolo == 1 && !rete_aeraulica()) {
        registra_errore("analisi della rete interrotta a una capacità: calcolo non eseguito");
        stampa_errori_calcolo();
        mostra_risultato();
        return;
    }
    // the analysis decides the kind: drainage whatever the header once a text is a drainage user
    if (rete_scarichi() && rete_ad_albero_con_maglie()) {
        mostra_risultato();
        return;
    }
    controlla_rete_disegnata();
    for (int i = 1; i <= max_rami; ++i) rami_visitati[i] = 0;
    // drainage ends with the tables of its sizing; a direct run shows them, or the user would
    // see nothing of the calculation
    if (rete_scarichi()) {
        // a drainage check that failed, or an error the data logged, is named in the error
        // report and the verdict
        segnala_aspirazione_non_usata();
        if (const std::vector<std::string> v = verdetto_verifiche(); !v.empty()) {
            stampa_errori_calcolo();
            for (const std::string& r : v) scrivi_riga_tabulato(r);
        }
        fine.completato();
        mostra_risultato();  // in batch runs its summary
        return;
    }
    if (rete_senza_percorsi() || aeraulica_interrotta() || troppe_zone() || parti_staccate() ||
        rete_ad_albero_con_maglie() || gas_con_piu_ingressi()) {
        mostra_risultato();
        return;
    }
    if (ingressi_senza_carico()) {
        mostra_risultato();
        return;
    }
    segnala_utenze_senza_ramo();
    segnala_pompe_su_rami_ciechi();
    segnala_rami_senza_lunghezza();
    if (rete_antincendio() && !controlla_utenze_favorite()) {
        stampa_errori_calcolo();
        mostra_risultato();
        return;
    }
    avanza_barra_calcolo(40);

    preparazione_per_tipo();
    if (rete_con_progetto() && !blocco_progetto()) return;
    // an error of the analysis or of the preparation must end the calculation here: the
    // iteration of the main case starts by clearing the stop
    if (stop_calcolo == 1) {
        fine_per_errore();
        return;
    }
    if (!caso_principale()) return;
    rapporti_per_tipo();
    fine.completato();
    righe_finali();
}

}  // namespace idraven
