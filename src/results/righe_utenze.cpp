/*
 * Builds the text rows of the user tables: loads for each network kind, inlet heights, and flows
 * and pressures at hydrants, irrigators, generic users and compressed-air users. Each row builder
 * first empties its output and rejects user numbers outside 1..num_utenze. It then takes its
 * widths from the matching campi_ function, so a row lines up with the headings that same function
 * gives. Most outlet builders share the node marks of nodi_visitati, so a node shared by several
 * users gets one row. riga_idranti also adds to portata_totale_erogatori and to the list of
 * unverified hydrants, and nothing in this file resets either.
 */
#include "results/righe_utenze.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "calc/geometria_rete.h"
#include "calc/portate_utenze.h"
#include "calc/sottoreti.h"
#include "calc/statistiche_geometria.h"
#include "calc/verifiche_calcolo.h"
#include "calc/zone_calcolo.h"
#include "components/erogatori.h"
#include "components/fluidi.h"

namespace idraven {

// Grows by the L/min flow of every fire-network row that riga_idranti writes; repeated calls keep
// adding.
double portata_totale_erogatori = 0;
// Raised together with each push onto idranti_non_verificati.
std::uint16_t num_idranti_non_verificati = 0;
std::vector<idrante_non_verificato> idranti_non_verificati;

namespace {

// 1 m3/h is 1000 L over 60 min, about 16.667 L/min: multiplying turns mc/h into L/min and dividing
// turns L/min back, e.g. 3 mc/h gives 50.0 L/min.
constexpr double litri_minuto_per_mc_ora = 16.667;
// Dividing a pressure in pascal by this gives bar, e.g. 150000 Pa is 1.5 bar.
constexpr double pascal_per_bar = 100000.0;

// A cell: the text padded with blanks and cut to n characters.
std::string campo(std::string_view s, std::size_t n) { return utf8_riempi_destra(utf8_sinistra(s, n), n); }

// The cell of a value that cannot be worked out, right-aligned in w.
std::string non_calcolabile(int w) { return utf8_riempi_sinistra("----", static_cast<std::size_t>(w)); }

// The flow of the user's own branch; a branch number outside 1..num_rami, such as 0, gives 0
// instead of reading the table.
double portata_ramo_utenza(const tutenza& u) {
    return u.ramo >= 1 && u.ramo <= num_rami ? rami[u.ramo].portata : 0.0;
}

std::string nome_utenza(std::uint16_t i) { return nomi_utenze[i].nome.str(); }

// A code addresses a record only when it lies in 1..num and also within max_erogatori, so a loaded
// count larger than the table cannot index past it.
bool codice_in_archivio(std::int32_t codice, std::int16_t num) {
    return codice >= 1 && codice <= std::min<int>(num, max_erogatori);
}

// The node of an outlet row: 0 when the user has none (or one outside the node table),
// or when the node is already listed; otherwise the node, now marked.
std::int32_t nodo_da_elencare(const tutenza& u) {
    const std::int32_t n = u.nodo;
    if (n < 1 || n > max_nodi) return 0;
    // A node already listed by an earlier user returns 0, so the caller writes no row.
    if (nodi_visitati[n] != 0) return 0;
    // The mark is set on the first call for the node, so a later call for any user at the same
    // node returns 0.
    nodi_visitati[n] = 1;
    return n;
}

double portata_nodo(std::int32_t nodo) {
    double q = 0;
    std::int32_t codice = 0;
    // The code that somma_portata_utenza_nodo also fills is dropped; only the summed flow is
    // returned.
    somma_portata_utenza_nodo(nodo, q, codice);
    return q;
}

// User 0 and numbers past num_utenze are rejected, which leaves the builders' rows empty.
bool utente_valido(std::uint16_t i) { return i >= 1 && i <= num_utenze; }

// A whole number right-aligned in its field.
std::string intero_in_campo(std::int32_t n, const campo_tabella& c) {
    return utf8_riempi_sinistra(str_intero(n), static_cast<std::size_t>(c.larghezza));
}

}  // namespace

// Unlike portata_ramo_utenza, which reads the user's branch, this sums the flow at the user's
// node.
double portata_utenza_ramo(std::uint16_t i) {
    if (!utente_valido(i)) return 0;
    const std::int32_t n = utenze[i].nodo;
    if (n == 0) return 0;
    return portata_nodo(n);
}

// --- Loads ------------------------------------------------------------------------------

namespace {

// Users with a name show it.
bool utenze_con_nome() {
    // Each campi_ function runs these scans, and the row builders call their campi_ function once
    // per row, so every row rescans all users.
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (!nomi_utenze[i].nome.vuoto()) return true;
    return false;
}

// Users of a zone show it.
bool utenze_con_zona() {
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (utenze[i].zona != 0) return true;
    return false;
}

// Users of a surface (tipo 30) show it.
bool utenze_con_superficie() {
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (utenze[i].tipo_utenza == 30) return true;
    return false;
}

}  // namespace

// The name heading appears only when some user has a name.
campi_tabella campi_carichi_gas() {
    return {{7, "Utenza", "", -1},
            {21, utenze_con_nome() ? "nome utenza" : "", "", 1},
            {6, "ramo", "", -1},
            {10, "POTENZA", "kW", -1}};
}

campi_tabella campi_carichi_idrosanitaria() {
    return {{7, "UTENZA", "", -1},
            {21, utenze_con_nome() ? "nome utenza" : "", "", 1},
            {6, "RAMO", "", -1},
            {8, "UNITA", "CARICO", -1}};
}

campi_tabella campi_carichi_generica() {
    campi_tabella c{{16, "UTENZA", "", 0},
                    {6, "RAMO", "", -1},
                    {6, "nodo", "", -1},
                    {9, "Q", "mc/h", -1},
                    {9, "quota", "m", -1}};
    // SUP appears only when a surface user exists, giving 7 fields instead of 6;
    // riga_carichi_generica tests that size to decide whether to write the surface cell.
    if (utenze_con_superficie()) c.push_back({9, "SUP", "mq", -1});
    c.push_back({9, "utenza", "", 2});
    return c;
}

campi_tabella campi_quote_ingressi() {
    return {{8, "ingresso", "", -1}, {6, "RAMO", "", -1}, {6, "nodo", "", -1}, {10, "quota", "m", -1}};
}

void riga_carichi_gas(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!utente_valido(i)) return;
    const tutenza& u = utenze[i];
    const campi_tabella c = campi_carichi_gas();
    const double pci = pci_fluido(dati_generali.fluido);
    double p = u.portata_utenza;
    // With pci above 0 the flow becomes a power, e.g. 2 with pci 36000 gives 2 × 36000 / 3600 =
    // 20; otherwise the flow is printed as it stands.
    if (pci > 0) p = p * pci / 3600.0;
    std::string r =
        intero_in_campo(i, c[0]) + cella_testo(c[1], nome_utenza(i)) + intero_in_campo(u.ramo, c[2]);
    // a user given by its power shows the flow it draws
    if (u.potenza > 0)
        r += "  Q=" + str_reale(u.portata_utenza, 0, 1) + " mc/h";
    else
        r += cifre_in_campo(p, c[3].larghezza, 3, 1);
    riga = r;
}

void riga_carichi_idrosanitaria(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!utente_valido(i)) return;
    const tutenza& u = utenze[i];
    const campi_tabella c = campi_carichi_idrosanitaria();
    // the load units are whole numbers
    riga = intero_in_campo(i, c[0]) + cella_testo(c[1], nome_utenza(i)) + intero_in_campo(u.ramo, c[2]) +
           utf8_riempi_sinistra(str_reale(u.portata_utenza, 0, 0), static_cast<std::size_t>(c[3].larghezza));
}

void riga_carichi_generica(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!utente_valido(i)) return;
    const tutenza& u = utenze[i];
    const campi_tabella c = campi_carichi_generica();
    std::string nome = nome_utenza(i);
    // An unnamed user shows its number instead, e.g. user 12 shows 12.
    if (nome.empty()) nome = str_intero(i);
    std::string r = cella_testo(c[0], nome) + intero_in_campo(u.ramo, c[1]) + intero_in_campo(u.nodo, c[2]) +
                    cifre_in_campo(portata_ramo_utenza(u), c[3].larghezza, 4) +
                    cifre_in_campo(u.quota, c[4].larghezza, 3, 3);
    // The surface cell is added only when the table has SUP; a user of another tipo fills it with
    // 9 blanks so the last column stays aligned.
    if (c.size() == 7)
        r += u.tipo_utenza == 30 ? cifre_in_campo(u.superficie, c[5].larghezza, 3, 3) : std::string(9, ' ');
    // Only tipi 10 and 20 with a nonzero code show the code; all others show nessuna.
    const bool con_codice = (u.tipo_utenza == 10 || u.tipo_utenza == 20) && u.codice != 0;
    r += cella_testo(c.back(), con_codice ? str_intero(u.codice) : std::string("nessuna"));
    riga = r;
}

void riga_carichi_antincendio(std::uint16_t i, stringa& riga) {
    // Unlike the other builders, an invalid user or one with code 0 gets 60 blanks rather than an
    // empty row.
    if (!utente_valido(i) || utenze[i].codice == 0) {
        riga = std::string(60, ' ');
        return;
    }
    const tutenza& u = utenze[i];
    const double q = portata_ramo_utenza(u);
    std::string stato;
    testo_stato_utenza(i, stato);
    // A code outside the hydrant records leaves the description empty.
    const std::string descrizione =
        codice_in_archivio(u.codice, num_idranti) ? descrizione_erogatore(u.codice).str() : std::string();
    // the state in whole words; the description takes the rest of the line, cut at a word
    const std::string r = campo(str_intero(u.codice, 5), 10) + campo(str_intero(u.ramo, 5), 10) +
                          campo(str_intero(u.nodo, 5), 10) + campo(testo_valore_breve(q), 10) +
                          campo(str_reale(q * litri_minuto_per_mc_ora, 10, 0), 10) +
                          campo(str_reale(u.quota, 8, 3), 10) + campo(stato, 15);
    riga = r + cella_testo(campo_tabella{80 - static_cast<int>(utf8_lunghezza(r))}, descrizione);
}

void riga_quote_ingressi(std::uint16_t k, stringa& riga) {
    riga.svuota();
    if (k < 1 || k > num_ingressi) return;
    const trete& r = reti_ingresso[k];
    const campi_tabella c = campi_quote_ingressi();
    // Element 1 of the inlet's branch and node lists fills the RAMO and nodo cells, and piniziale
    // fills the quota cell with 3 decimals.
    riga = intero_in_campo(k, c[0]) + intero_in_campo(r.ramo[1], c[1]) + intero_in_campo(r.nodo[1], c[2]) +
           cifre_in_campo(r.piniziale, c[3].larghezza, 3, 3);
}

// --- Outlets ----------------------------------------------------------------------------

campi_tabella campi_idranti() {
    // Fire networks get ten fields with pressures, verification, state and zone, and the zone
    // heading appears only when some user has a zone; other kinds keep the first five, headed
    // Utenza for generic networks.
    if (rete_antincendio())
        return {{6, "Ute", ""},       {6, "Nodo", ""},
                {8, "Q", "L/min"},    {8, "Q", "mc/h"},
                {8, "Hgeom", "m"},    {8, "P", "bar"},
                {8, "P", "mH2O"},     {7, "verif", "", 2},
                {14, "stato", "", 1}, {5, utenze_con_zona() ? "zona" : "", "", -1}};
    return {{6, rete_generica() ? "Utenza" : "Ute", ""},
            {6, "Nodo", ""},
            {8, "Q", "L/min"},
            {8, "Q", "mc/h"},
            {8, "Hgeom", "m"}};
}

campi_tabella campi_irrigatori() {
    return {{6, "IRR", ""},  {7, "Nodo", ""},  {8, "Q", "L/min"},  {8, "Q", "mc/h"}, {8, "Hgeo", "m"},
            {8, "P", "bar"}, {8, "P", "mH2O"}, {8, "Lancio", "m"}, {6, "zona", ""}};
}

campi_tabella campi_utenze_generiche() {
    return {{7, "utenza", ""}, {8, "codice", "utenza"}, {7, "Nodo", ""},  {9, "Q", "mc/h"},
            {9, "Q", "L/min"}, {9, "Hgeo", "m"},        {9, "P", "mH2O"}, {9, "P", "bar"}};
}

campi_tabella campi_utenze_aria_compressa() {
    return {{7, "utenza", ""}, {7, "Nodo", ""},   {7, "ramo", ""},
            {9, "Q", "mc/h"},  {9, "Q", "L/min"}, {9, "P", "bar"}};
}

namespace {

// A value that cannot be worked out, right-aligned in its field.
std::string non_calcolabile_in(const campo_tabella& c) { return non_calcolabile(c.larghezza); }

}  // namespace

void riga_idranti(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!utente_valido(i)) return;
    const tutenza& u = utenze[i];
    const bool antincendio = rete_antincendio();
    // outside fire networks an inactive outlet is listed too
    if (!utenza_nel_caso(i, !antincendio)) return;
    // A current zone of 0 lists every zone; any other value lists only that zone's users.
    if (zona_corrente != 0 && zona_corrente != u.zona) return;
    // The node is marked only after the case and zone filters, so a user left out does not hide
    // its node from a later user.
    const std::int32_t nodo = nodo_da_elencare(u);
    if (nodo == 0) return;
    const double q = portata_nodo(nodo);
    const campi_tabella c = campi_idranti();

    // the number the users summary gives this outlet
    std::string r = intero_in_campo(numero_utenza_riepilogo(i), c[0]) + intero_in_campo(nodo, c[1]);
    // Here q is in L/min, so dividing by 16.667 gives mc/h, e.g. 100 L/min shows 6.000 mc/h;
    // elsewhere q is in mc/h and the L/min cell multiplies instead.
    if (antincendio) {
        r += cifre_in_campo(q, c[2].larghezza, 3, 1) +
             cifre_in_campo(q / litri_minuto_per_mc_ora, c[3].larghezza, 3, 3);
        // Only fire-network rows add to the total, in L/min.
        portata_totale_erogatori += q;
    } else {
        r += cifre_in_campo(q * litri_minuto_per_mc_ora, c[2].larghezza, 3, 1) +
             cifre_in_campo(q, c[3].larghezza, 3, 3);
    }
    r += cifre_in_campo(u.quota, c[4].larghezza, 3, 1);
    if (antincendio) {
        const std::string stato = nome_stato_utenza(i);
        if (codice_in_archivio(u.codice, num_idranti)) {
            const double p = idranti[u.codice].perdita(q);
            // The same pressure in metres of water column, and below it in bar.
            const double metri = p / pascal_colonna_acqua;
            // the minimum outlet pressure is in bar
            const double bar = p / pascal_per_bar;
            // A pressure equal to the minimum passes; e.g. 150000 Pa gives 1.5 bar, which fails a
            // minimum of 2 and is recorded below.
            const bool verificato = bar >= dati_generali.pressione_minima_erogatori;
            r += cifre_in_campo(bar, c[5].larghezza, 3, 3) + cifre_in_campo(metri, c[6].larghezza, 3, 3) +
                 cella_testo(c[7], verificato ? "SI" : "NO");
            if (!verificato) {
                ++num_idranti_non_verificati;
                idranti_non_verificati.push_back({i, bar});
            }
        } else {
            // no outlet record: no pressure to show and nothing to verify
            r += non_calcolabile_in(c[5]) + non_calcolabile_in(c[6]) + cella_testo(c[7], "?");
        }
        r += cella_testo(c[8], stato);
        // A user with zone 0 gets no zone cell, so its row ends after the state.
        if (u.zona != 0) r += intero_in_campo(u.zona, c[9]);
    }
    riga = r;
}

void riga_irrigatori(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!utente_valido(i)) return;
    const tutenza& u = utenze[i];
    // Users in stato 2 get no row.
    if (u.stato == 2) return;
    if (zona_corrente != 0 && zona_corrente != u.zona) return;
    const std::int32_t nodo = nodo_da_elencare(u);
    if (nodo == 0) return;
    const double q = portata_nodo(nodo);
    const campi_tabella c = campi_irrigatori();

    // The first cell shows the user's comando, not its user number.
    std::string r = intero_in_campo(u.comando, c[0]) + intero_in_campo(nodo, c[1]) +
                    cifre_in_campo(q * litri_minuto_per_mc_ora, c[2].larghezza, 3, 3) +
                    cifre_in_campo(q, c[3].larghezza, 3, 3) + cifre_in_campo(u.quota, c[4].larghezza, 3, 2);
    if (codice_in_archivio(u.codice, num_irrigatori)) {
        const tirrigatore& g = irrigatori[u.codice];
        const double p = g.perdita(q);
        // The cells follow the order of campi_irrigatori: pressure in bar, then in metres, then
        // the lancio the irrigator gives for this flow.
        r += cifre_in_campo(p / pascal_per_bar, c[5].larghezza, 3, 3) +
             cifre_in_campo(p / pascal_colonna_acqua, c[6].larghezza, 3, 3) +
             cifre_in_campo(g.lancio(q), c[7].larghezza, 3, 2);
    } else {
        // Without a record all three cells show ----, and the zone cell still follows.
        r += non_calcolabile_in(c[5]) + non_calcolabile_in(c[6]) + non_calcolabile_in(c[7]);
    }
    r += intero_in_campo(u.zona, c[8]);
    riga = r;
}

void riga_utenze_generiche(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!utente_valido(i)) return;
    const tutenza& u = utenze[i];
    // Users in stato 2 or without a code get no row, so every listed generic user has a code to
    // show.
    if (u.stato == 2 || u.codice == 0) return;
    const std::int32_t nodo = nodo_da_elencare(u);
    if (nodo == 0) return;
    const double q = portata_nodo(nodo);
    const campi_tabella c = campi_utenze_generiche();

    // Here q is in mc/h, so the L/min cell multiplies by 16.667; the pressures follow in mH2O and
    // then bar, as campi_utenze_generiche orders them.
    std::string r = intero_in_campo(u.comando, c[0]) + intero_in_campo(u.codice, c[1]) +
                    intero_in_campo(nodo, c[2]) + cifre_in_campo(q, c[3].larghezza, 3, 3) +
                    cifre_in_campo(q * litri_minuto_per_mc_ora, c[4].larghezza, 3, 1) +
                    cifre_in_campo(u.quota, c[5].larghezza, 3, 2);
    if (codice_in_archivio(u.codice, num_generici)) {
        const double p = generici[u.codice].perdita(q);
        r += cifre_in_campo(p / pascal_colonna_acqua, c[6].larghezza, 3, 3) +
             cifre_in_campo(p / pascal_per_bar, c[7].larghezza, 3, 3);
    } else {
        r += non_calcolabile_in(c[6]) + non_calcolabile_in(c[7]);
    }
    riga = r;
}

void riga_utenze_aria_compressa(std::uint16_t i, stringa& riga) {
    riga.svuota();
    if (!utente_valido(i)) return;
    const tutenza& u = utenze[i];
    // A user without a node gets no row. Unlike the other outlet builders, this one reads the
    // branch flow and marks no node, so users sharing a node each get a row.
    if (u.nodo == 0) return;
    const double q = portata_ramo_utenza(u);
    const double d = u.fattore_correttivo;  // nozzle size of the user's command
    const campi_tabella c = campi_utenze_aria_compressa();
    std::string r = intero_in_campo(i, c[0]) + intero_in_campo(u.nodo, c[1]) + intero_in_campo(u.ramo, c[2]) +
                    cifre_in_campo(q, c[3].larghezza, 3, 3) +
                    cifre_in_campo(q * litri_minuto_per_mc_ora, c[4].larghezza, 3, 1);
    // A d of 0 would divide by zero, so the cell shows ----. Otherwise p = ((|q|/60)/d² −
    // 0.0091)/0.0093; e.g. q 6 and d 0.5 give 0.1/0.25 = 0.4, less 0.0091 is 0.3909, and over
    // 0.0093 that is about 42.032.
    if (d != 0) {
        // the pressure follows the magnitude of the flow, whatever the drawn direction
        const double p = ((std::fabs(q) / 60.0) / (d * d) - 0.0091) / 0.0093;
        r += cifre_in_campo(p, c[5].larghezza, 3, 3);
    } else {
        r += non_calcolabile_in(c[5]);
    }
    riga = r;
}

}  // namespace idraven
