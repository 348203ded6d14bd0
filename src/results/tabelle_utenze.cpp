/*
 * Builds the listing's tables of users: loads before the calculation, pressures and flows at
 * hydrants, irrigators, generic and compressed-air users, and two tables shown from the main
 * window. Each report sets its columns with imposta_colonne_campi, then hands a row builder and a
 * header to scrivi_tabella or scrivi_tabella_ordinata. The outlet row builders share state
 * (nodi_visitati, portata_totale_erogatori, idranti_non_verificati), so every report resets it
 * first. In variable-level runs, registra_passo_idranti runs the hydrant rows after each step to
 * keep each outlet's worst step, and segnala_passi_idranti reports those and clears them;
 * report_idranti reports failures directly only when no step was kept.
 */
#include "results/tabelle_utenze.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/geometria_rete.h"
#include "calc/note_tabelle.h"
#include "calc/statistiche_geometria.h"
#include "calc/verifica_percorsi.h"
#include "calc/verifiche_calcolo.h"
#include "calc/zone_calcolo.h"
#include "components/erogatori.h"
#include "components/nomi_utenze.h"
#include "results/righe_utenze.h"

namespace idraven {

namespace {

// The failed check of an outlet at `pressione` bar, below the minimum.
std::string riga_idrante_sotto_minima(const std::string& prefisso, std::int32_t u, double pressione) {
    return prefisso + nome_utenza(u) + " pressione=" + str_reale(pressione, 1, 3) +
           " < minima=" + str_reale(dati_generali.pressione_minima_erogatori, 1, 3) + " bar";
}

// Cuts to n characters before padding, so a longer text cannot push the following columns out of
// place.
std::string campo(std::string_view s, std::size_t n) { return utf8_riempi_destra(utf8_sinistra(s, n), n); }

// Clamped to max_nodi so a node count above the array's size never indexes past it; nodes are
// numbered from 1.
void azzera_nodi_visitati() {
    const std::int32_t n = std::min<std::int32_t>(num_nodi, max_nodi);
    for (std::int32_t k = 1; k <= n; ++k) nodi_visitati[k] = 0;
}

// Clamped before the cast, so a negative count gives 0 rows instead of wrapping to a huge unsigned
// value.
std::uint16_t righe_utenze() {
    return static_cast<std::uint16_t>(std::clamp<std::int32_t>(num_utenze, 0, max_utenze));
}

// The outputs take ten columns of the outlet tables; the last row stays the last one the
// builder wrote. Only a table of the calculation listing has an entry to correct.
void correggi_voce_tabella(bool registrata) {
    // The entry at num_tabelle is the one the table just written registered; registrata must be
    // read before writing.
    if (registrata && indice_tabelle_attivo() && num_tabelle >= 1)
        indice_tabelle[num_tabelle].num_colonne = 10;
}

// Each outlet's lowest pressure (bar) below the minimum over the settled steps of a
// variable-level run, and its step; empty when no step was recorded.
struct passo_idrante {
    int passo = 0;
    double pressione = 0;
};
// Indexed by user number, entry 0 unused; empty until the first step of a fire-fighting network is
// recorded.
std::vector<passo_idrante> peggiori_passi_idranti;

}  // namespace

void azzera_passi_idranti() { peggiori_passi_idranti.clear(); }

void registra_passo_idranti(int passo) {
    // Only fire-fighting networks record steps; otherwise the vector stays empty and
    // report_idranti reports its failures directly.
    if (!rete_antincendio()) return;
    // Resizing keeps the entries already there, so the worst values survive from step to step.
    peggiori_passi_idranti.resize(static_cast<std::size_t>(righe_utenze()) + 1);
    // the outlets below the minimum are those the table's rows name
    const double totale = portata_totale_erogatori;
    // The row builder appends each outlet below the minimum, so the list and the visited nodes
    // start empty.
    num_idranti_non_verificati = 0;
    idranti_non_verificati.clear();
    azzera_nodi_visitati();
    imposta_colonne_campi(campi_idranti());
    stringa riga;
    // The rows are built only for their side effects; the text is discarded.
    for (std::uint16_t i = 1; i <= righe_utenze(); ++i) riga_idranti(i, riga);
    for (const idrante_non_verificato& x : idranti_non_verificati) {
        // Skips a user number beyond the table's rows.
        if (x.utenza >= peggiori_passi_idranti.size()) continue;
        passo_idrante& p = peggiori_passi_idranti[x.utenza];
        // the earliest of equally low steps
        if (p.passo == 0 || x.pressione < p.pressione) p = {passo, x.pressione};
    }
    // Cleared again so the next report_idranti starts from a clean list.
    num_idranti_non_verificati = 0;
    idranti_non_verificati.clear();
    azzera_nodi_visitati();
    portata_totale_erogatori = totale;
}

void segnala_passi_idranti() {
    // Starts at 1: entry 0 never holds an outlet.
    for (std::size_t u = 1; u < peggiori_passi_idranti.size(); ++u) {
        const passo_idrante& p = peggiori_passi_idranti[u];
        if (p.passo > 0)
            differisci_verifica_utenza(static_cast<std::int32_t>(u),
                                       riga_idrante_sotto_minima("passo" + str_intero(p.passo, 3) + ": ",
                                                                 static_cast<std::int32_t>(u), p.pressione),
                                       {}, ": non servita");
    }
    // Once cleared, a later report_idranti reports its own failures directly again.
    azzera_passi_idranti();
}

std::uint16_t conta_utenze_zona() {
    std::uint16_t n = 0;
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (utenze[i].zona == zona_corrente) ++n;
    return n;
}

std::uint16_t conta_utenze_zona_irrigatori() {
    // Zone 0 means no zone calculation, so every table row counts.
    if (zona_corrente == 0) return righe_utenze();
    return conta_utenze_zona();
}

// --- Loads ------------------------------------------------------------------------------

namespace {

// Gas is checked before the sanitary kind; any other kind gets the generic fields.
campi_tabella campi_carichi() {
    if (rete_gas()) return campi_carichi_gas();
    if (rete_idrosanitaria()) return campi_carichi_idrosanitaria();
    return campi_carichi_generica();
}

}  // namespace

void intestazione_carichi(stringa& titolo, stringa& colonne, stringa& unita) {
    if (rete_gas())
        titolo = "Potenze termiche/portate UTENZE";
    else if (rete_idrosanitaria())
        titolo = "Unità di carico delle utenze";
    else
        titolo = "CARICHI IDRAULICI AI NODI";
    colonne = riga_titoli_campi(campi_carichi(), false);
    unita = riga_titoli_campi(campi_carichi(), true);
}

void intestazione_quote_ingressi(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "CARICHI IDRAULICI AI NODI DI INGRESSO";
    colonne = riga_titoli_campi(campi_quote_ingressi(), false);
    unita = riga_titoli_campi(campi_quote_ingressi(), true);
}

void report_carichi_utenze() {
    // These kinds have no load table here.
    if (rete_antincendio() || rete_aeraulica() || rete_riscaldamento()) return;
    const std::uint16_t n = righe_utenze();
    if (rete_gas_bassa()) {
        imposta_colonne_campi(campi_carichi());
        scrivi_tabella("carichi", n, riga_carichi_gas, intestazione_carichi);
    } else if (rete_generica()) {
        imposta_colonne_campi(campi_carichi());
        scrivi_tabella("carichi", n, riga_carichi_generica, intestazione_carichi);
        imposta_colonne_campi(campi_quote_ingressi());
        // The inlet count is clamped like the users' count.
        const auto ingressi =
            static_cast<std::uint16_t>(std::clamp<std::int32_t>(num_ingressi, 0, max_ingressi));
        scrivi_tabella("quote ingressi", ingressi, riga_quote_ingressi, intestazione_quote_ingressi);
        // The separator follows only the generic network's two tables.
        riga_separatore_tabulato();
    } else if (rete_idrosanitaria()) {
        imposta_colonne_campi(campi_carichi());
        scrivi_tabella("carichi", n, riga_carichi_idrosanitaria, intestazione_carichi);
    }
}

// --- Outlet results ---------------------------------------------------------------------

void intestazione_idranti(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Pressioni e portate alle utenze";
    // The zone number is added only during a zone calculation.
    if (zona_corrente > 0) titolo += " zona " + str_intero(zona_corrente, 1);
    colonne = riga_titoli_campi(campi_idranti(), false);
    unita = riga_titoli_campi(campi_idranti(), true);
}

void report_idranti() {
    // The row builder accumulates the total flow row by row, so it starts from zero.
    portata_totale_erogatori = 0;
    azzera_nodi_visitati();
    num_idranti_non_verificati = 0;
    idranti_non_verificati.clear();
    imposta_colonne_campi(campi_idranti());
    // Read before writing, since correggi_voce_tabella must know whether this table gets an index
    // entry to correct.
    const bool registrata = tabulato_secondario != 0;
    scrivi_tabella_ordinata("calcoloidranti", righe_utenze(), riga_idranti, intestazione_idranti);
    correggi_voce_tabella(registrata);
    stampa_idranti_non_verificati(static_cast<std::int16_t>(num_idranti_non_verificati));
    // each outlet below the minimum is a failed check of the calculation, decided after the
    // users' check; after variable-level steps, on its worst step (segnala_passi_idranti)
    if (peggiori_passi_idranti.empty())
        for (const idrante_non_verificato& x : idranti_non_verificati)
            differisci_verifica_utenza(x.utenza, riga_idrante_sotto_minima({}, x.utenza, x.pressione), {},
                                       ": non servita");
    // When both flags are set, the more favoured case wins.
    std::string caso = " tutte ";
    if (caso_piu_favorito != 0)
        caso = " più favorite ";
    else if (caso_meno_favorito != 0)
        caso = " meno favorite";
    scrivi_riga_tabulato("calcolo con utenze" + caso +
                         " portata totale[L/min]=" + str_reale(portata_totale_erogatori, 8, 1));
}

void intestazione_irrigatori_utenze(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Pressioni e portate agli irrigatori";
    colonne = riga_titoli_campi(campi_irrigatori(), false);
    unita = riga_titoli_campi(campi_irrigatori(), true);
}

void report_irrigatori() {
    azzera_nodi_visitati();
    imposta_colonne_campi(campi_irrigatori());
    tipo_elenco_archivio = 5;
    const bool registrata = tabulato_secondario != 0;
    scrivi_tabella_ordinata(tabella_irrigatori, righe_utenze(), riga_irrigatori,
                            intestazione_irrigatori_utenze);
    correggi_voce_tabella(registrata);
}

void intestazione_utenze_generiche(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Pressioni e portate alle utenze generiche";
    colonne = riga_titoli_campi(campi_utenze_generiche(), false);
    unita = riga_titoli_campi(campi_utenze_generiche(), true);
}

void report_utenze_generiche() {
    // No table when no user carries a terminal code.
    if (conta_utenze_con_codice() < 1) return;
    azzera_nodi_visitati();
    imposta_colonne_campi(campi_utenze_generiche());
    const bool registrata = tabulato_secondario != 0;
    scrivi_tabella_ordinata("utenzegen", righe_utenze(), riga_utenze_generiche,
                            intestazione_utenze_generiche);
    correggi_voce_tabella(registrata);
}

void intestazione_utenze_aria_compressa(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Pressioni e portate alle utenze aria compressa";
    colonne = riga_titoli_campi(campi_utenze_aria_compressa(), false);
    unita = riga_titoli_campi(campi_utenze_aria_compressa(), true);
}

void report_utenze_aria_compressa() {
    azzera_nodi_visitati();
    imposta_colonne_campi(campi_utenze_aria_compressa());
    const bool registrata = tabulato_secondario != 0;
    scrivi_tabella_ordinata("utenzeac", righe_utenze(), riga_utenze_aria_compressa,
                            intestazione_utenze_aria_compressa);
    correggi_voce_tabella(registrata);
}

// --- Tables shown from the main window --------------------------------------------------

void intestazione_apparecchi_scarico(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = titolo_tabulato;
    colonne = "DESCRIZIONE          UNITA SCARICO        PORTATA[L/SEC]";
    unita.svuota();
}

void riga_apparecchio_scarico(std::uint16_t i, stringa& riga) {
    const tunita_scarico& a = unita_scarico[i];
    // The description fills a 20-character cell, matching the column starting at 21.
    std::string r = campo(a.descrizione.str(), 20);
    // the second value of the record is the appliance's flow in L/s
    if (i <= 11) r += str_reale(a.valore1, 20, 1) + str_reale(a.valore2, 20, 2);
    riga = r;
}

void report_apparecchi_scarico() {
    titolo_tabulato = "DATI APPARECCHI SCARICO";
    // Column starts 1, 21, 41 and 61 match the three 20-character cells.
    imposta_colonne_elenco(1, 21, 41, 61);
    scrivi_tabella("carichi", 14, riga_apparecchio_scarico, intestazione_apparecchi_scarico);
    stampa_note_tabella(79);
}

void intestazione_elenco_irrigatori(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "ARCHIVIO Irrigatori numero:" + str_intero(num_irrigatori, 3);
    // Copied into titolo_tabulato so the listing's title matches the table's.
    titolo_tabulato = titolo;
    colonne = "prog..DESCRIZIONE         Qnom....Pnom....Rnom....KW......EW......KL......EL    ";
    unita = "                          mc/h    bar     m";
}

void riga_elenco_irrigatori(std::uint16_t i, stringa& riga) {
    riga.svuota();
    // A row outside the archive's range stays empty.
    if (i < 1 || i > max_erogatori) return;
    const tirrigatore& g = irrigatori[i];
    // Each number is formatted and then set into an 8-character cell, as the header's dotted
    // columns have it.
    auto valore = [](double x) { return campo(str_reale(x, 6, 3), 8); };
    const double qnom = g.qnom;
    // perdita at the nominal flow is divided by 100000, Pa to bar: 250000 Pa shows as 2.5 under
    // Pnom. Rnom is al·qnom^bl, in m.
    std::string r = campo(str_intero(i, 5), 6) + campo(g.des.str(), 20) + valore(qnom) +
                    valore(g.perdita(qnom) / 100000.0) + valore(g.al * potenza(qnom, g.bl)) + valore(g.aq) +
                    valore(g.bq) + valore(g.al) + valore(g.bl);
    // The cells total 6+20+7·8 = 82 characters, so the cut to 80 drops the last two of the bl
    // cell.
    riga = utf8_sinistra(r, 80);
}

void mostra_archivio_irrigatori() {
    azzera_tabulato(0);
    imposta_colonne_elenco(1, 7, 27, 35, 43, 51, 59, 67, 75, 81);
    // Clamped to max_erogatori, the same bound the row builder checks.
    const auto n = static_cast<std::uint16_t>(std::clamp<int>(num_irrigatori, 0, max_erogatori));
    scrivi_tabella("irrigatoriarch", n, riga_elenco_irrigatori, intestazione_elenco_irrigatori);
}

}  // namespace idraven
