/*
 * Chooses pipes, or ducts in air networks, from a series of the archive. For one branch it takes
 * the first candidate whose loss per metre or velocity stays within the limit. Gas networks are
 * sized path by path: each path's allowed loss is shared among its branches by length, the pass
 * repeats until the equivalent lengths settle, then diameters shrink where every path still holds
 * and grow where a path exceeds. The same shared tables (rami, percorsi, tubi, dati_generali) feed
 * the listing tables for compressed air, gas loss per user, the most unfavourable circuit with its
 * pump duty, and Darcy-Weisbach losses. The friction globals (reynolds, fattore_attrito, densita,
 * viscosita) must be set before calcola_attrito or read after a loss call; a loss-versus-flow
 * chart of one pipe is also drawn.
 */
#include "components/dimensionamento_tubi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "components/canali.h"
#include "components/dimensionamento_rami.h"
#include "components/discontinuita_rami.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/pompe.h"
#include "components/tubazioni.h"

namespace idraven {

// Set by esame_circuito_sfavorito to the speed found for the variable-speed pump; 1 until then.
std::int16_t riduzione_giri_pompa = 1;

// The first tabled diameter at least as large as di (mm) gives the maximum velocity: di 25 lands
// on 27.7 and gives 1.2 m/s, and anything above 155.5 gives 2.5 m/s.
double velocita_massima_diametro(double di) {
    static constexpr double diametri[] = {16.5, 21.9, 27.7, 36.1, 42.1, 53.4, 68.5, 80.75, 105.5, 130, 155.5};
    static constexpr double velocita[] = {0.7, 0.9, 1.2, 1.5, 1.7, 2.0, 2.3, 2.4, 2.5, 2.5, 2.5};
    for (int i = 0; i < 11; ++i)
        if (diametri[i] >= di) return velocita[i];
    return 2.5;
}

namespace {

// The series the branch is sized with.
int serie_ramo(std::int32_t ramo) {
    return rami[ramo].serie_default ? dati_generali.serie_progetto : rami[ramo].serie;
}

// Pa of a gas branch on its own pipe, as the calculation counts it.
double perdita_ramo_gas_tubo(std::int32_t ramo) {
    // Reads the branch's current pipe, so writing rami[ramo].tubazione changes what this returns.
    return perdita_ramo_gas(ramo, rami[ramo].tubazione, rami[ramo].portata);
}

// The codes of a series kept inside the archive it indexes and of the right shape: the
// circular duct series 90 at most to the last circular duct (43), the rectangular series
// 91 from the first rectangular duct (44) to the last duct read (num_canali, 631; its
// default range says 683), a pipe series inside 1..max_tubi.
void serie_nell_archivio(int serie, std::int16_t& primo, std::int16_t& ultimo) {
    tubi_della_serie(serie, primo, ultimo);
    int basso = 1, alto = max_tubi;
    if (serie == serie_canali_circolari) {
        alto = std::min<int>(ultimo_canale_circolare, num_canali);
    } else if (serie == serie_canali_rettangolari) {
        basso = ultimo_canale_circolare + 1;
        alto = num_canali;
    }
    if (primo < basso) primo = static_cast<std::int16_t>(basso);
    if (ultimo > alto) ultimo = static_cast<std::int16_t>(alto);
    // A range clamped to nothing becomes 0..0, so the callers find no candidate.
    if (ultimo < primo) primo = ultimo = 0;
}

// The first pipe of the series from code `primo` to `ultimo`; 0 when none.
std::int32_t primo_tubo_serie(int serie, std::int32_t primo, std::int32_t ultimo) {
    // Codes below 1 start at 1, and codes in the range that belong to another series are skipped.
    for (std::int32_t c = std::max<std::int32_t>(primo, 1); c <= ultimo; ++c)
        if (tubo_della_serie(c, serie)) return c;
    return 0;
}

// The next pipe of the series after code `codice`, up to `ultimo`; 0 when none.
std::int32_t tubo_seguente_serie(int serie, std::int32_t codice, std::int32_t ultimo) {
    return primo_tubo_serie(serie, codice + 1, ultimo);
}

}  // namespace

void scegli_tubo_serie(int serie, std::int32_t ramo, std::int32_t& codice, double j_ammessa, double q) {
    std::int16_t primo = 0, ultimo = 0;
    serie_nell_archivio(serie, primo, ultimo);
    // the candidates: the pipes of the series itself, never another series' pipe or a free
    // slot lying between its first and last code
    codice = primo_tubo_serie(serie, primo, ultimo);
    const double lunghezza = rami[ramo].lunghezza;
    // Without a length there is no loss per metre, so the first pipe of the series is kept.
    if (lunghezza <= 0) return;
    // The loop ends when no further pipe exists or the first code was 0. If no candidate meets
    // j_ammessa, codice keeps the last one tried. Example: 300, 180 and 90 Pa/m against 150
    // allowed picks the third.
    for (std::int32_t c = codice; c >= 1 && c <= ultimo; c = tubo_seguente_serie(serie, c, ultimo)) {
        // the fittings on the candidate itself; a gas branch as the calculation counts it, at
        // medium pressure at the mean pressure of the sizing
        const double perdita =
            rete_gas() ? perdita_ramo_gas(ramo, c, q, pressione_media_gas)
                       : perdita_unitaria_tubo(c, q) * lunghezza + perdita_concentrata_ramo(c, ramo, 0, q);
        // Fitting losses are spread over the length: 20 m with 1000 Pa continuous plus 200 Pa of
        // fittings gives 60 Pa/m.
        const double media = perdita / lunghezza;
        codice = c;
        if (media <= j_ammessa) return;
    }
}

void scegli_tubo_velocita(int serie, std::int32_t& codice, double q) {
    std::int16_t primo = 0, ultimo = 0;
    serie_nell_archivio(serie, primo, ultimo);
    codice = primo_tubo_serie(serie, primo, ultimo);
    for (std::int32_t c = codice; c >= 1 && c <= ultimo; c = tubo_seguente_serie(serie, c, ultimo)) {
        codice = c;
        // Loads the candidate into tubo_corrente, whose inner diameter the next line reads.
        carica_tubo(c);
        // The test is strict, so a velocity equal to the maximum is refused; with none below it,
        // the last pipe of the series stays.
        if (velocita_massima_diametro(tubo_corrente.diametro_interno) > velocita_tubo(c, q)) return;
    }
}

void scegli_tubo_perdita(std::int32_t ramo, int serie, double perdita_ammessa) {
    std::int16_t primo = 0, ultimo = 0;
    serie_nell_archivio(serie, primo, ultimo);
    const std::int32_t primo_tubo = primo_tubo_serie(serie, primo, ultimo);
    if (ramo < 1 || primo_tubo < 1) return;
    tramo& r = rami[ramo];
    std::int32_t k = primo_tubo;
    for (std::int32_t c = primo_tubo; c >= 1 && c <= ultimo; c = tubo_seguente_serie(serie, c, ultimo)) {
        k = c;
        // Written into the branch before each test because perdita_ramo_gas_tubo reads the
        // branch's own pipe. If none gets under the limit, the last pipe of the series stays.
        r.tubazione = c;
        if (perdita_ramo_gas_tubo(ramo) < perdita_ammessa) break;
    }
    // the minimum diameter: up to three pipes more, inside the series
    for (int passo = 0; passo < 3; ++passo) {
        if (tubi[k].diametro_interno >= dati_generali.diametro_minimo) break;
        const std::int32_t seguente = tubo_seguente_serie(serie, k, ultimo);
        // At the series' last pipe the search stops even if it is still below the minimum
        // diameter.
        if (seguente < 1) break;
        k = seguente;
    }
    r.tubazione = k;
}

double perdita_percorso_gas(std::int32_t percorso) {
    const tpercorso& p = percorsi[percorso];
    double somma = 0;
    for (int i = 1; i <= p.num_rami; ++i)
        if (p.rami[i] >= 1 && p.rami[i] <= num_rami) somma += perdita_ramo_gas_tubo(p.rami[i]);
    return somma;
}

bool percorsi_entro_perdita() {
    for (int p = 1; p <= num_percorsi; ++p)
        if (perdita_percorso_gas(p) >= dati_generali.perdita_ammessa) return false;
    return true;
}

bool tubo_superiore_stessa_serie(std::int32_t codice, std::int32_t ramo) {
    if (!tubo_in_archivio(codice) || rami[ramo].diametro_fisso == 1) return false;
    // Only the code just above counts, and only when it is in the same series; a fixed branch
    // never grows.
    return tubo_della_serie(codice + 1, tubi[codice].serie);
}

bool tubo_inferiore_stessa_serie(std::int32_t codice, std::int32_t ramo) {
    if (!tubo_in_archivio(codice) || rami[ramo].diametro_fisso == 1) return false;
    return tubo_della_serie(codice - 1, tubi[codice].serie);
}

bool aumenta_diametro_percorso(std::int32_t percorso) {
    const tpercorso& p = percorsi[percorso];
    // Only the first branch that can grow is moved, and only by one code per call;
    // controlla_perdite_percorsi calls this repeatedly.
    for (int i = 1; i <= p.num_rami; ++i) {
        const std::int32_t b = p.rami[i];
        if (b < 1 || b > num_rami) continue;
        const std::int32_t k = rami[b].tubazione;
        if (!tubo_superiore_stessa_serie(k, b)) continue;
        rami[b].tubazione = k + 1;
        scrivi_riga_tabulato("Ramo=" + str_intero(b, 0) +
                             " passo da diametro:" + std::string(nome_tubo(k).str()) +
                             " a diametro=" + std::string(nome_tubo(k + 1).str()));
        return true;
    }
    return false;
}

void passo_dimensionamento_gas() {
    std::vector<double> lb(static_cast<std::size_t>(num_rami) + 1, 0);
    // The length used to share the loss: drawn length plus the fittings' equivalent length left by
    // the previous pass.
    for (int b = 1; b <= num_rami; ++b) lb[b] = rami[b].lunghezza + rami[b].leq_calcolata;
    std::vector<std::pair<double, int>> ordine;
    for (int p = 1; p <= num_percorsi; ++p) {
        double lp = 0;
        for (int i = 1; i <= percorsi[p].num_rami; ++i) {
            const std::int32_t b = percorsi[p].rami[i];
            if (b >= 1 && b <= num_rami) lp += lb[b];
        }
        ordine.emplace_back(lp, p);
    }
    // Longest paths come first, and the stable sort keeps path order on ties, so each branch takes
    // its share from the longest path through it.
    std::stable_sort(ordine.begin(), ordine.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<bool> visto(static_cast<std::size_t>(num_rami) + 1, false);
    for (const auto& [lp, p] : ordine) {
        for (int i = 1; i <= percorsi[p].num_rami; ++i) {
            const std::int32_t b = percorsi[p].rami[i];
            if (b < 1 || b > num_rami) continue;
            if (!visto[b]) {
                // The branch's share of the allowance in proportion to its length: 10 m on a 50 m
                // path with 100 Pa allowed gets 20 Pa.
                const double x = lp > 0 ? lb[b] * dati_generali.perdita_ammessa / lp : 0;
                // Fixed branches are not resized but are still marked as seen.
                if (rami[b].diametro_fisso != 1) scegli_tubo_perdita(b, serie_ramo(b), x);
                visto[b] = true;
            }
            // Recomputed each time the branch is met, so the value stored is that of its current
            // pipe.
            rami[b].perdita = perdita_ramo_gas_tubo(b);
        }
    }
}

void riduci_diametri_gas() {
    for (int b = 1; b <= num_rami; ++b) {
        if (rami[b].diametro_fisso == 1) continue;
        const std::int32_t k = rami[b].tubazione;
        if (!tubo_inferiore_stessa_serie(k, b)) continue;
        // A step below the minimum diameter is not tried.
        if (tubi[k - 1].diametro_interno < dati_generali.diametro_minimo) continue;
        rami[b].tubazione = k - 1;
        // The smaller pipe stays only if every path remains strictly under the allowance. Branches
        // are tried once each in number order, so an earlier reduction can leave later branches no
        // margin.
        if (!percorsi_entro_perdita()) rami[b].tubazione = k;
    }
}

void controlla_perdite_percorsi() {
    for (int p = 1; p <= num_percorsi; ++p) {
        double perdita = perdita_percorso_gas(p);
        if (perdita <= dati_generali.perdita_ammessa) continue;
        scrivi_riga_tabulato("%Nota di calcolo");
        scrivi_riga_tabulato("percorso=" + str_intero(p, 3) + " perdita=" + str_reale(perdita, 6, 1) +
                             " maggiore di quella ammessa");
        scrivi_riga_tabulato("Aumento dei diametri dei rami ");
        // At most ten steps, each enlarging one branch by one code; the notes below are written
        // whether or not the loss came back under.
        for (int volta = 0; volta < 10 && perdita > dati_generali.perdita_ammessa; ++volta) {
            aumenta_diametro_percorso(p);
            perdita = perdita_percorso_gas(p);
        }
        scrivi_riga_tabulato("in presenza di assegnazioni assegnate da utente");
        scrivi_riga_tabulato("di diametri fissi ad alcuni rami ");
        scrivi_riga_tabulato("si sono aumentati inutilmente i diametri dei rami rimanenti");
    }
}

void dimensiona_rete_gas() {
    for (int b = 1; b <= num_rami; ++b) rami[b].leq_calcolata = 0;
    // the pass leaves leq_calcolata as it is: the mean change is 0 after one pass
    double variazione;
    do {
        std::vector<double> prima(static_cast<std::size_t>(num_rami) + 1);
        for (int b = 1; b <= num_rami; ++b) prima[b] = rami[b].leq_calcolata;
        passo_dimensionamento_gas();
        variazione = 0;
        // Mean absolute change per branch of the equivalent length; the loop stops at 0.1 or less.
        for (int b = 1; b <= num_rami; ++b) variazione += std::fabs(prima[b] - rami[b].leq_calcolata);
        if (num_rami > 0) variazione /= num_rami;
    } while (variazione > 0.1);
    // Shrinking runs before the check, so any path pushed over the limit is then enlarged again.
    riduci_diametri_gas();
    controlla_perdite_percorsi();
}

void progetta_aria_compressa() {
    scrivi_riga_tabulato("dimensionamento tubazioni aria compressa ..");
    imposta_fluido_rete();
    // The drawn flows are kept as nominal even when the sizing below is skipped.
    for (int b = 1; b <= num_rami; ++b) rami[b].portata_nominale = rami[b].portata;
    if (dati_generali.perdita_ammessa <= 0) return;
    // The factor, named in the listing as the simultaneity factor, scales each flow: 10 mc/h is
    // sized as 7.5. It is also stored in dati_generali.salto_termico.
    const double fattore = 0.75;
    dati_generali.salto_termico = fattore;
    const campi_tabella campi{
        {6, "ramo", ""}, {10, "Q", "mc/h"}, {9, "L", "m"}, {22, "tubo", "", 2}, {33, "serie", "", 2}};
    std::vector<std::string> righe;
    for (int b = 1; b <= num_rami; ++b) {
        tramo& r = rami[b];
        // Branches inside a derivation and fixed branches are left out of both the sizing and the
        // table.
        if (r.in_derivazione == 1 || r.diametro_fisso == 1) continue;
        const double q = r.portata * fattore;
        const int serie = serie_ramo(b);
        std::int32_t k = 0;
        scegli_tubo_serie(serie, b, k, dati_generali.perdita_ammessa, q);
        r.tubazione = k;
        riga_campi c(campi);
        c.intero(b)
            .numero(q, 3)
            .numero(r.lunghezza, 3)
            .testo(nome_tubo(k).str())
            .testo(nome_serie_tubi(serie).str());
        righe.push_back(c.str());
    }
    scrivi_tabella_campi("progettoariacompressa",
                         "Progetto tubazioni aria compressa, perdita di carico assegnata " +
                             str_reale(dati_generali.perdita_ammessa, 0, 0) + " Pa/m",
                         campi, righe);
    scrivi_riga_tabulato("in base alle portate reali per un fattore di contemporaneità di " +
                         str_reale(fattore, 0, 2) + ", escluse le derivazioni");
    riga_separatore_tabulato();
}

std::int32_t conta_rami_da_dimensionare() {
    std::int32_t n = num_rami;
    for (int b = 1; b <= num_rami; ++b)
        if (rami[b].diametro_fisso == 1) --n;
    return n;
}

void passo_vuoto_tubi() {}

std::vector<perdita_non_verificata> verifica_perdita_utenze() {
    std::vector<perdita_non_verificata> non_verificate;
    scegli_unita_pressione();
    const std::string unita = unita_pressione_campo(static_cast<std::uint8_t>(unita_pressione_corrente));
    // a path's row: its user, the user's node, its loss and the outcome; then its branches
    const campi_tabella campi{{5, "perc", ""},     {7, "utenza", ""},        {6, "nodo", ""},
                              {6, "ramo", ""},     {22, "tubazione", "", 2}, {10, "perdita", unita},
                              {17, "esito", "", 2}};
    std::vector<std::string> righe;
    bool interrotto = false;
    // A branch without an archive pipe sets interrotto, which also ends this outer loop; the rows
    // gathered so far are still written.
    for (std::int32_t p = 1; p <= num_percorsi && !interrotto; ++p) {
        const tpercorso& percorso = percorsi[p];
        // A path with no branches gives no row.
        if (percorso.num_rami == 0) continue;
        const double perdita = perdita_percorso_gas(p);
        const std::int32_t u = percorso.utenza;
        // a path still crossing a blocked branch has no free route: its user is cut off
        const bool tagliato = ramo_bloccato_nel_percorso(p) != 0;
        const bool verificato = !tagliato && dati_generali.perdita_ammessa > perdita;
        // Only paths with a free route and a loss at or over the allowance are returned; cut-off
        // paths are listed as not served but not returned.
        if (!verificato && !tagliato) non_verificate.push_back({p, perdita});
        riga_campi r(campi);
        r.intero(p);
        // The user and node columns stay blank when the path's user is outside 1..num_utenze.
        if (u >= 1 && u <= num_utenze)
            r.intero(u).intero(utenze[u].nodo);
        else
            r.vuoto().vuoto();
        // The branch and pipe columns are blank on a path's own row.
        r.vuoto()
            .vuoto()
            .numero(converti_pressione(perdita), 3)
            .testo(tagliato     ? "Non servita"
                   : verificato ? "Verificato"
                                : "Non verificato");
        righe.push_back(r.str());
        for (int i = 1; i <= percorso.num_rami; ++i) {
            const std::int32_t b = percorso.rami[i];
            // a branch without a pipe of the archive ends the report
            if (b < 1 || b > num_rami || !tubo_in_archivio(rami[b].tubazione)) {
                interrotto = true;
                break;
            }
            riga_campi c(campi);
            c.vuoto().vuoto().vuoto().intero(b).testo(nome_tubo(rami[b].tubazione).str());
            c.numero(converti_pressione(perdita_ramo_gas_tubo(b)), 3);
            righe.push_back(c.str());
        }
    }
    scrivi_tabella_campi("verificaperdita",
                         "VERIFICA DELLA PERDITA ALIMENTAZIONE-UTENZE per DP[" + etichetta_unita_pressione() +
                             "]=" + testo_pressione(dati_generali.perdita_ammessa).str(),
                         campi, righe);
    return non_verificate;
}

namespace {

// The pump's duty for its chart: the slot whose branch lies on the most unfavourable
// circuit (the only slot in use when none does), its branch's design flow and that
// circuit's loss.
void registra_punto_richiesto_pompa(const tpercorso& percorso, double perdita) {
    std::int32_t ramo = 0;
    // Slots are examined in order, and the first one with a pump code whose branch lies on the
    // path wins.
    for (int s = 1; s <= num_slot_pompe && ramo == 0; ++s) {
        const std::int32_t b = dati_generali.rami_pompe[s];
        if (dati_generali.codici_pompe[s] == 0 || b < 1 || b > num_rami) continue;
        for (int i = 1; i <= percorso.num_rami; ++i)
            if (percorso.rami[i] == b) ramo = b;
    }
    // When no pump branch lies on the path and exactly one pump is present, that pump's slot is
    // used.
    if (ramo == 0 && num_pompe_presenti() == 1)
        for (int s = 1; s <= num_slot_pompe; ++s)
            if (dati_generali.codici_pompe[s] != 0) ramo = dati_generali.rami_pompe[s];
    if (ramo < 1 || ramo > num_rami) return;
    // The flow's magnitude, with the head in metres of liquid obtained by dividing the path loss
    // by pascal_per_metro_liquido.
    punto_richiesto_pompa = {ramo, std::fabs(rami[ramo].portata), perdita / pascal_per_metro_liquido()};
}

}  // namespace

void esame_circuito_sfavorito() {
    punto_richiesto_pompa = {};
    // Gas, drainage and method 2 networks get no report and keep the duty cleared above.
    if (rete_gas() || rete_scarichi() || dati_generali.metodo_calcolo == 2) return;
    const bool aria = rete_aeraulica();
    double massima = 0;
    std::int32_t peggiore = 0;
    std::vector<double> perdite_peggiore;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& percorso = percorsi[p];
        double somma = 0;
        std::vector<double> perdite;
        for (int i = 1; i <= percorso.num_rami; ++i) {
            const std::int32_t b = percorso.rami[i];
            // no pipe (a code outside the pipe archive) or no duct: no report
            if (b < 1 || b > num_rami) return;
            if (aria ? rami[b].tubazione == 0 : !tubo_in_archivio(rami[b].tubazione)) return;
            // Each branch's loss is kept so the worst path's table reuses it without computing it
            // again.
            perdite.push_back(calcola_perdita_ramo(b));
            somma += perdite.back();
        }
        // The comparison is strict, so among equal totals the first path stays; the first path is
        // always taken to start, even at 0.
        if (peggiore == 0 || somma > massima) {
            massima = somma;
            peggiore = p;
            perdite_peggiore = perdite;
        }
    }
    if (peggiore == 0) return;
    const tpercorso& percorso = percorsi[peggiore];
    const std::string unita = etichetta_unita_pressione();
    const campi_tabella campi{
        {6, "ramo", ""},
        {10, "portata", rete_antincendio() ? "L/min" : "mc/h"},
        {24, aria ? "canale" : "tubazione", "", 2},
        {10, "DP ramo", unita_pressione_campo(static_cast<std::uint8_t>(unita_pressione_corrente))}};
    std::vector<std::string> righe;
    for (int i = 1; i <= percorso.num_rami; ++i) {
        const std::int32_t b = percorso.rami[i];
        const std::int32_t k = rami[b].tubazione;
        riga_campi c(campi);
        c.intero(b).numero(rami[b].portata, 3).testo(aria ? nome_canale(k).str() : nome_tubo(k).str());
        // The losses vector is 0-based, while path branches start at 1.
        c.numero(converti_pressione(perdite_peggiore[i - 1]), 3);
        righe.push_back(c.str());
    }
    // the path, and its user where it ends at one
    std::string titolo = "Esame Circuito più sfavorito PERCORSO nr:" + str_intero(peggiore);
    if (percorso.utenza >= 1 && percorso.utenza <= num_utenze)
        titolo += " UTENZA nr:" + str_intero(percorso.utenza);
    // The path's first stored branch, or 0 when it has none.
    titolo += "  RAMO:" + str_intero(percorso.num_rami > 0 ? percorso.rami[1] : 0);
    scrivi_tabella_campi("circuitosfavorito", titolo, campi, righe);
    scrivi_riga_tabulato("       Massima caduta[" + unita + "]:" + testo_pressione(massima).str());
    // Air networks record no pump duty.
    if (!aria) registra_punto_richiesto_pompa(percorso, massima);
    if (dati_generali.pompa_giri_variabili != 1) return;
    scrivi_riga_tabulato("esame pompa a giri variabili");
    // The variable-speed check uses pump slot 1 and its branch's flow, not the duty recorded
    // above.
    const std::int32_t ramo_pompa = dati_generali.rami_pompe[1];
    const double q = ramo_pompa >= 1 && ramo_pompa <= num_rami ? rami[ramo_pompa].portata : 0.0;
    const double h = massima / pascal_per_metro_liquido();
    const std::int32_t codice = dati_generali.codici_pompe[1];
    carica_pompa(codice);
    const double h_pompa = calcola_prevalenza_pompa(q);
    // The speed giving head h at flow q is stored both in riduzione_giri_pompa and as slot 1's
    // speed.
    const std::int16_t giri = giri_pompa_per_prevalenza(codice, h, q);
    riduzione_giri_pompa = giri;
    dati_generali.velocita_pompe[1] = static_cast<std::uint8_t>(giri);
    scrivi_riga_tabulato("portata nominale circuito=" + str_reale(q, 7, 3) +
                         " [mc/h] prevalenza nominale=" + str_reale(h, 7, 3) + " [m]");
    scrivi_riga_tabulato("prevalenza pompa alla portata nominale=" + str_reale(h_pompa, 7, 3) + " [m]");
    scrivi_riga_tabulato("riduzione percentuale numero di giri pompa =" + str_intero(giri, 3));
}

void tabella_perdite_darcy() {
    const bool aria = rete_aeraulica();
    const bool fuoco = rete_antincendio();
    // the fluid, said under the table
    std::vector<std::string> note;
    if (aria) {
        note = {descrizione_aria().str()};
    } else if (fuoco) {
        // Fire networks use fixed fluid properties, stated in the note under the table.
        viscosita = 1;
        densita = 1000;
        note = {"viscosità=1 cst massa volum=1000 kg/mc"};
    } else {
        densita = densita_fluido(dati_generali.fluido);
        viscosita = viscosita_fluido(dati_generali.fluido);
        note = {descrizione_fluido(static_cast<std::uint8_t>(dati_generali.fluido)).str()};
    }
    note.push_back("rugosità relativa x1000");
    // the table shows the law the calculation used: ducts by Colebrook, pipes by the explicit
    // friction factor of the pipe losses
    const std::string titolo =
        aria ? "Perdite continue: DARCY-WEISBACH, attrito di Colebrook"
             : "Perdite continue: DARCY-WEISBACH, attrito esplicito Moody (lisci: Blasius)";
    const campi_tabella campi{{6, "ramo", ""},      {8, "Q", "mc/h"},  {8, "Di", "mm"},
                              {7, "L", "m"},        {8, "vel", "m/s"}, {8, "Rug", "rel"},
                              {10, "Reynolds", ""}, {8, "f", ""},      {8, "Dp", "Pa"}};
    std::vector<std::string> righe;
    // two-pipe heating: the supply drawn and its mirrored return
    const double tratti = rete_due_tubi() ? 2 : 1;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        // Air branches use their duct code directly; other branches use tubo_ramo.
        const std::int32_t k = aria ? rami[b].tubazione : tubo_ramo(b);
        const double lunghezza = rami[b].lunghezza * tratti;
        double d = 0;
        double scabrezza = 0;
        if (aria) {
            if (k >= 1 && k <= num_canali) {
                d = diametro_equivalente_canale(k);
                // Rectangular ducts (lato_b > 0) take series 91's roughness, circular ones series
                // 90's.
                scabrezza = serie_tubi[canali[k].lato_b > 0 ? 91 : 90].rugosita;
            }
        } else if (tubo_in_archivio(k)) {
            d = tubi[k].diametro_interno;
            scabrezza = serie_tubi[tubi[k].serie].rugosita;
        }
        double q = std::fabs(rami[b].portata);
        if (fuoco) q *= 0.06;
        double e_d = 0, v = 0, re = 0, f = 0, dp = 0;
        if (d > 0) {
            // Relative roughness against the inner diameter d in mm; the table shows it multiplied
            // by 1000.
            e_d = scabrezza * 0.001 / d;
            if (aria) {
                // the duct's own loss (a rectangle loses as its equivalent round duct) with
                // its Reynolds number and factor; the velocity shown is the one in the duct
                v = velocita_canale(k, q);
                // A duct's loss uses the drawn length, never the doubled one.
                dp = perdita_unitaria_canale(k, q) * rami[b].lunghezza;
                // Read after perdita_unitaria_canale, which leaves its Reynolds number and
                // friction factor in these globals.
                re = reynolds;
                f = re > 0 ? fattore_attrito : 0;
            } else {
                v = velocita_diametro(q, d);
                // With v in m/s, d in mm and viscosity in cSt: 1 m/s in 20 mm at 1 cSt gives
                // 20000.
                re = v * 1000 * d / viscosita;
                if (re > 0) {
                    // calcola_attrito works from these globals, so they are set first and the
                    // factor is read from fattore_attrito afterwards.
                    reynolds = re;
                    rugosita = scabrezza;
                    rugosita_relativa = e_d;
                    calcola_attrito();
                    f = fattore_attrito;
                }
                // Darcy-Weisbach with d turned into metres: f 0.02, L 10 m, d 20 mm, 1000 kg/mc, 1
                // m/s gives 5000 Pa.
                dp = f * lunghezza / (d / 1000) * densita * v * v / 2;
            }
        }
        // every figure right-aligned in its field with at least three significant figures
        // a channel section's diameter, and with it velocity, roughness and Reynolds, unknown
        const bool sezione = ramo_con_sezione_canale(b);
        const std::string ignota = "----";
        riga_campi c(campi);
        c.intero(b)
            .testo_destra(cifre_in_campo(q, 8, 4))
            .testo_destra(sezione ? ignota : cifre_in_campo(d, 8, 4));
        c.numero(lunghezza, 3).testo_destra(cella_velocita_ramo(b, v, 8));
        c.testo_destra(sezione ? ignota : cifre_in_campo(e_d * 1000, 8, 3));
        c.testo_destra(sezione ? ignota : str_reale(re, 10, 0));
        // no factor without a flow or without a pipe
        if (q == 0 || d <= 0)
            c.vuoto();
        else
            c.numero(f, 3);
        c.numero(dp, 3);
        righe.push_back(c.str());
    }
    scrivi_tabella_campi("darcy", titolo, campi, righe);
    for (const std::string& n : note) scrivi_riga_tabulato(n);
    scrivi_riga_tabulato("Q=portata,Rug rel=rugosità relativa,REYNOLDS=numero di reynolds");
    scrivi_riga_tabulato("f=coefficiente di attrito,Dp=perdita di carico continua sulla lunghezza L");
    if (tratti == 2) scrivi_riga_tabulato("L=lunghezza di mandata + ritorno (il doppio del ramo disegnato)");
}

std::int16_t tubo_grafico = 0;
double temperatura_acqua_tubi = 20;

namespace {

fluido_tubo fluido_grafico_tubo = fluido_tubo::progetto;

}  // namespace

void grafico_perdita_tubo(std::int16_t codice, fluido_tubo fluido) {
    // The code and fluid are stored for disegna_grafico_tubo, which the chart window runs through
    // procedura_grafico, so they are set before the window is shown.
    tubo_grafico = codice;
    fluido_grafico_tubo = fluido;
    procedura_grafico = disegna_grafico_tubo;
    mostra_finestra_grafico();
}

void disegna_grafico_tubo() {
    carica_tubo(tubo_grafico);
    const double di = tubo_corrente.diametro_interno;
    // The velocity range depends on the inner diameter: below 27, 100 and 250 mm it narrows; 2 to
    // 8.5 m/s holds above.
    double vmin = 2.0, vmax = 8.5;
    if (di < 27) {
        vmin = 0.25;
        vmax = 3.0;
    } else if (di < 100) {
        vmin = 0.5;
        vmax = 5.0;
    } else if (di < 250) {
        vmin = 0.75;
        vmax = 7.5;
    }
    constexpr int punti = 10;
    vettore<double, 24> portate{};
    vettore<double, 24> perdite{};
    vettore<double, 24> velocita{};
    // Sets the water properties at temperatura_acqua_tubi before any loss is computed.
    imposta_acqua_temperatura(temperatura_acqua_tubi);
    for (int i = 1; i <= punti; ++i) {
        // Ten evenly spaced velocities: for di 20 mm they run from 0.25 to 3.0 m/s in steps of
        // about 0.306.
        velocita[i] = vmin + (vmax - vmin) * (i - 1) / (punti - 1);
        // Flow in mc/h from velocity times section with di in metres: 0.25 m/s in 20 mm gives
        // about 0.283 mc/h.
        portate[i] = velocita[i] * 3600 * std::numbers::pi * (di / 1000) * (di / 1000) / 4;
        perdite[i] = perdita_unitaria_tubo(tubo_grafico, portate[i], fluido_grafico_tubo);
    }
    std::string nome = nome_tubo(tubo_grafico).str();
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    imposta_didascalia_grafico("Perdita di carico distribuita per acqua:" + nome);
    numero_assi_y = 1;
    // The axes span from the first point to the last.
    disegna_assi_grafico("mc/h", "Pa/m", 0, portate[1], perdite[1], portate[punti], perdite[punti]);
    traccia_serie_24(punti, portate, perdite, true, true, 1, 4);
    for (int i = 1; i <= punti; ++i)
        scrivi_testo_grafico("$" + str_reale(velocita[i], 4, 1), portate[i], perdite[i]);
    scrivi_testo_grafico("$rosso=velocità", portate[1], perdite[punti]);
    scrivi_titolo_grafico(nome);
}

}  // namespace idraven
