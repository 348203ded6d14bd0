/*
 * Writes geometry statistics to the report: branch counts by mark, the open and closed derivation
 * counts, and the users summary table. The summary's columns depend on the network kind.
 * campi_riepilogo_utenze declares the fields and riga_utenza fills them in the same order, kind by
 * kind, so a column added to one must be added to the other. riepilogo_utenze first sets default
 * elevations, then builds one row per run of users on the same node.
 */
#include "calc/statistiche_geometria.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/verifiche_calcolo.h"
#include "components/erogatori.h"
#include "input/utenze_testo.h"

namespace idraven {

namespace {

// The width each summary row is cut or padded to by utf8_sinistra.
constexpr int larghezza_riga = 80;

std::int32_t rami_in_tabella() { return std::clamp<std::int32_t>(num_rami, 0, max_rami); }

// Accepts only codes that index a filled slot of generici, so generici[codice] can be read after
// this check.
bool codice_generico(std::int32_t codice) {
    return codice >= 1 && codice <= std::min<int>(num_generici, max_erogatori);
}

// The fields of the users' summary of the kind: user, branch, node, then the kind's own.
campi_tabella campi_riepilogo_utenze() {
    campi_tabella c{{6, "utenza", "", -1}, {6, "ramo", "", -1}, {6, "nodo", "", -1}};
    if (rete_idrosanitaria()) {
        c.push_back({8, "UC", "", -1});
    } else if (rete_acquedotto()) {
        c.insert(c.end(), {{6, "fam", "", -1}, {10, "Q", "mc/h", -1}, {8, "H", "m", -1}});
        // the generic users' names, when one is given
        for (std::int32_t u = 1; u <= std::min<std::int32_t>(num_utenze, max_utenze); ++u)
            if (codice_generico(utenze[u].codice)) {
                // One name column is enough for the whole table, so the loop stops at the first
                // user with a generic code.
                c.push_back({22, "utenza", "", 2});
                break;
            }
    } else if (rete_antincendio()) {
        c.insert(c.end(),
                 {{10, "Q", "L/min", -1}, {8, "H", "m", -1}, {16, "stato", "", 2}, {11, "tipo", "", 2}});
    } else if (rete_irrigatori()) {
        c.insert(c.end(), {{10, "Q", "mc/h", -1}, {8, "quota", "m", -1}, {8, "DP", "m", -1}});
    } else if (rete_gas_media()) {
        c.insert(c.end(), {{10, "Q", "stmc/h", -1}, {8, "quota", "m", -1}});
    } else if (rete_riscaldamento() || rete_gas_bassa() || rete_aria_compressa()) {
        c.push_back({10, "Q", "mc/h", -1});
    } else {
        c.insert(c.end(), {{10, "Q", "mc/h", -1}, {8, "quota", "m", -1}});
    }
    return c;
}

// The row of user u, the number shown being `numero`.
std::string riga_utenza(const campi_tabella& campi, std::int32_t u, std::int32_t numero) {
    const tutenza& ut = utenze[u];
    riga_campi c(campi);
    // The first three cells are the same for every kind; the kind's own cells follow in the order
    // of campi_riepilogo_utenze.
    c.intero(numero).intero(ut.ramo).intero(ut.nodo);
    if (rete_idrosanitaria()) {
        // load units are whole numbers but for the half unit
        const double uc = ut.portata_utenza;
        // A whole load is printed as an integer, for example 2.0 as 2, while 0.5 keeps three
        // decimals.
        return (uc == std::trunc(uc) ? c.intero(static_cast<long long>(uc)) : c.numero(uc, 3)).str();
    }
    double portata = ut.portata_utenza;
    std::int32_t codice = ut.codice;
    const bool antincendio = rete_antincendio();
    const bool irrigazione = rete_irrigatori();
    // In fire and irrigation networks the row shows the portata and codice that
    // somma_portata_utenza_nodo leaves for the node, since only one row is printed per node.
    if (antincendio || irrigazione) somma_portata_utenza_nodo(ut.nodo, portata, codice);
    if (rete_acquedotto()) {
        // The families cell is the user's own flow divided by 0.36, for example 0.72 mc/h gives 2.
        c.intero(std::lround(ut.portata_utenza / 0.36)).numero(portata, 4).numero(ut.quota, 3);
        if (codice_generico(codice)) c.testo(generici[codice].des.str());
        return c.str();
    }
    c.numero(portata, 4);
    // These kinds declare only the Q field, so the row ends here.
    if (rete_riscaldamento() || rete_gas_bassa() || rete_aria_compressa()) return c.str();
    c.numero(ut.quota, 3);
    if (antincendio) {
        c.testo(nome_stato_utenza(u))
            .testo(ut.tipo_utenza == 10   ? "idrante"
                   : ut.tipo_utenza == 11 ? "sprinkler"
                                          : "");
    }
    if (irrigazione && codice >= 1 && codice <= max_erogatori)
        c.numero(irrigatori[codice].perdita(portata) / pascal_colonna_acqua, 3);
    return c.str();
}

std::string titolo_riepilogo_utenze() {
    if (rete_riscaldamento()) return "Riepilogo utenze riscaldamento";
    if (rete_gas()) return "Riepilogo utenze gas";
    if (rete_antincendio()) return "Riepilogo utenze antincendio";
    if (rete_irrigatori()) return "Riepilogo irrigatori";
    return "Riepilogo utenze";
}

}  // namespace

std::string nome_stato_utenza(std::int32_t u) {
    if (u < 1 || u > std::min<std::int32_t>(num_utenze, max_utenze)) return "";
    switch (utenze[u].stato) {
        // States 0 and 1 both print as active.
        case 0:
        case 1:
            return "attivo";
        case 2:
            return "non attivo";
        case 3:
            return "piu favorito";
        case 4:
            return "meno favorito";
        default:
            return "";
    }
}

void statistiche_rami(const std::string& titolo, std::uint8_t traccia) {
    const std::int32_t n = rami_in_tabella();
    if (traccia == 1) scrivi_riga_tabulato(titolo);
    int derivazione = 0, ingresso = 0, montante = 0, montante2 = 0, anello = 0, chiusa = 0;
    for (std::int32_t r = 1; r <= n; ++r) {
        const tramo& b = rami[r];
        if (traccia == 1)
            scrivi_riga_tabulato("ramo=" + str_intero(r, 4) + " D=" + str_intero(b.in_derivazione) +
                                 " I=" + str_intero(b.in_ingresso) + " M=" + str_intero(b.in_montante) +
                                 " M2=" + str_intero(b.in_montante2) + " A=" + str_intero(b.in_maglia) +
                                 " DC=" + str_intero(b.derivazione_chiusa));
        // A mark counts only when it is exactly 1; any other value adds nothing.
        derivazione += b.in_derivazione == 1;
        ingresso += b.in_ingresso == 1;
        montante += b.in_montante == 1;
        montante2 += b.in_montante2 == 1;
        anello += b.in_maglia == 1;
        chiusa += b.derivazione_chiusa == 1;
    }
    scrivi_riga_tabulato("Rami  Derivazioni  =" + str_intero(derivazione, 3));
    scrivi_riga_tabulato("  \"   Ingressi     =" +
                         (ingresso == 0 ? std::string("nessuno!") : str_intero(ingresso, 3)));
    scrivi_riga_tabulato("  \"   Montanti     =" + str_intero(montante, 3));
    scrivi_riga_tabulato("  \"   Montanti 2   =" + str_intero(montante2, 3));
    scrivi_riga_tabulato("  \"   Anelli/maglie=" + str_intero(anello, 3));
    scrivi_riga_tabulato("  \"  derivazioni chiuse=" + str_intero(chiusa, 3));
    // Runs after the lines are printed, so the "Montanti 2" count still includes inlet branches.
    for (std::int32_t r = 1; r <= n; ++r)
        if (rami[r].in_ingresso == 1) rami[r].in_montante2 = 0;
}

void riga_derivazioni() {
    // The counts come from the table capped at max_sottoreti. The printed total is num_derivazioni
    // itself, and the open count is the capped total minus the closed ones.
    const int n = std::min<int>(num_derivazioni, max_sottoreti);
    std::uint16_t chiuse = 0;
    for (int i = 1; i <= n; ++i) chiuse += derivazioni[i].chiusa ? 1 : 0;
    num_derivazioni_chiuse = chiuse;
    num_derivazioni_aperte = static_cast<std::uint16_t>(n - chiuse);
    scrivi_riga_tabulato("derivazioni=" + str_intero(num_derivazioni, 3) +
                         " aperte=" + str_intero(num_derivazioni_aperte, 3) +
                         " chiuse=" + str_intero(num_derivazioni_chiuse, 3));
}

void riepilogo_utenze() {
    if (num_utenze <= 0 || rete_generica()) return;
    const std::int32_t n = std::min<std::int32_t>(num_utenze, max_utenze);
    const double quota_default = dati_generali.quota_default;
    // a level the text gives is the user's, at any height: only a user without one takes the default
    if ((rete_irrigatori() || rete_acquedotto()) && quota_default != 0)
        for (std::int32_t u = 1; u <= n; ++u) {
            // A comando outside the text users' table counts as a user with no level given.
            const std::int32_t c = utenze[u].comando;
            if (c < 1 || c > std::min<std::int32_t>(num_utenze_testo, max_utenze_testo) ||
                !utenze_testo[c].quota_data)
                utenze[u].quota = quota_default;
        }

    const campi_tabella campi = campi_riepilogo_utenze();
    std::vector<std::string> righe_tabella;
    // Families sum over every user, including those folded into an earlier row.
    double famiglie = 0;
    std::int32_t righe = 0;
    bool prima = true;
    std::int32_t nodo_precedente = 0;
    for (std::int32_t u = 1; u <= n; ++u) {
        famiglie += utenze[u].portata_utenza / 0.36;
        // Only consecutive users on the same node fold into one row; the same node met again later
        // starts a new row.
        if (!prima && utenze[u].nodo == nodo_precedente) continue;
        prima = false;
        nodo_precedente = utenze[u].nodo;
        ++righe;
        righe_tabella.push_back(
            utf8_sinistra(riga_utenza(campi, u, rete_antincendio() ? righe : u), larghezza_riga));
    }
    // the outlets refused for a record without its law stand under the table, named as not calculated
    std::vector<std::string> non_calcolate;
    for (const terogatore_senza_legge& e : erogatori_senza_legge)
        if (e.nodo > 0)
            non_calcolate.push_back(erogatore_senza_legge(famiglia_della_rete(), e.codice, e.nodo));
    scrivi_tabella_campi("riepilogoutenze", titolo_riepilogo_utenze(), campi, righe_tabella, non_calcolate);
    if (rete_acquedotto()) scrivi_riga_tabulato("famiglie totali=" + str_reale(famiglie, 5, 0));
}

}  // namespace idraven
