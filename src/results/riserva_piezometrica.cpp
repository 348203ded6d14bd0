/*
 * Builds and draws the piezometric line of one hydraulic path and writes the fire reserve volume
 * to the listing. rami_dall_ingresso walks a path's branches from its last stored branch and
 * orients each one through catena_percorso. punti_piezometrica turns those branches into points of
 * cumulative length against node head in metres of water. disegna_piezometrica draws the axes, the
 * line in 60-point series and labels that do not overlap. mostra_piezometrica fills
 * voci_scelta_percorso, stores the chosen path in percorso_piezometrica and installs
 * disegna_piezometrica as the chart painter, in that order, before the redraw.
 */
#include "results/riserva_piezometrica.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/dispositivo_grafico.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "calc/calcolo_cross.h"
#include "components/dimensionamento_rami.h"

namespace idraven {

std::uint16_t percorso_piezometrica = 0;
// Filled from index 1 by mostra_piezometrica, one entry per path offered in the chooser.
vettore<stringa, max_voci_scelta_percorso> voci_scelta_percorso;
const char* const didascalia_scelta_percorso =
    "scegli il percorso .Numerazione del percorso seguita dai rami componenti il percorso";

namespace {

// The most points one traccia_serie_60 call takes.
constexpr int punti_per_serie = 60;

// Node pressure in Pa divided by the pressure of one metre of water column; an invalid node reads
// as 0 rather than indexing pressioni_nodi.
double carico_m(std::int32_t nodo) {
    return nodo_valido(nodo) ? pressioni_nodi[nodo] / pascal_colonna_acqua : 0.0;
}

// A branch of the path as walked from the inlet end: its nodes toward the inlet and toward
// the user.
struct ramo_orientato {
    std::int32_t ramo = 0;
    std::int32_t da = 0;
    std::int32_t a = 0;
};

// Path p's branches in reverse of their stored order. Verso 1 keeps nodo_iniz as the inlet-side
// node and any other value swaps the two nodes. An out-of-range p gives an empty list, and
// num_rami is clamped to 0..max_rami_percorso.
std::vector<ramo_orientato> rami_dall_ingresso(int p) {
    std::vector<ramo_orientato> elenco;
    if (p < 1 || p > num_percorsi) return elenco;
    const tpercorso& pc = percorsi[p];
    const int n = std::clamp<int>(pc.num_rami, 0, max_rami_percorso);
    catena_percorso catena(pc);
    std::uint8_t verso = 1;
    for (int k = n; k >= 1; --k) {
        const std::int32_t b = pc.rami[k];
        // A skipped branch does not reach catena.orienta, and verso carries the last orientation
        // on to the next valid branch.
        if (!ramo_valido(b) || b > num_rami) continue;
        verso = catena.orienta(k, verso);
        const tramo& r = rami[b];
        elenco.push_back(verso == 1 ? ramo_orientato{b, r.nodo_iniz, r.nodo_fin}
                                    : ramo_orientato{b, r.nodo_fin, r.nodo_iniz});
    }
    return elenco;
}

struct etichetta_grafico {
    std::string testo;
    double x, y;
};
// Texts moved together.
struct gruppo_etichette {
    std::vector<etichetta_grafico> testi;
};

bool si_coprono(const riquadro_testo_grafico& a, const riquadro_testo_grafico& b) {
    // Strict comparisons, so boxes that only touch along an edge do not count as covering.
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// Each group where none of its texts covers one written before: at its place, else moved up
// or down by a text's height at a time, three at most each way; a group with no such place is
// left out. The texts left out.
int scrivi_etichette_separate(const std::vector<gruppo_etichette>& gruppi) {
    std::vector<riquadro_testo_grafico> scritti;
    int omesse = 0;
    // The height of a size-12 text in chart units. With a non-positive scale every try lands on
    // the original place.
    const double passo = area_grafico.sy > 0 ? altezza_testo_grafico(12) / area_grafico.sy : 0;
    for (const gruppo_etichette& g : gruppi) {
        bool posto = false;
        // Offsets are tried nearest first and alternate sides, so a group moves only as far as it
        // must.
        for (const int k : {0, 1, -1, 2, -2, 3, -3}) {
            std::vector<riquadro_testo_grafico> riquadri;
            for (const etichetta_grafico& e : g.testi)
                riquadri.push_back(ingombro_testo_grafico(e.testo, e.x, e.y + k * passo));
            const bool libero = std::none_of(riquadri.begin(), riquadri.end(), [&](const auto& r) {
                return std::any_of(scritti.begin(), scritti.end(),
                                   [&](const auto& s) { return si_coprono(r, s); });
            });
            if (!libero) continue;
            // All texts of the group share one offset, so a node's number and its head stay
            // stacked together.
            for (const etichetta_grafico& e : g.testi) scrivi_testo_grafico(e.testo, e.x, e.y + k * passo);
            scritti.insert(scritti.end(), riquadri.begin(), riquadri.end());
            posto = true;
            break;
        }
        // Counts texts, not groups: a node group left out adds 2.
        if (!posto) omesse += static_cast<int>(g.testi.size());
    }
    return omesse;
}

}  // namespace

// One more point than branches. The first point is at x 0 with the head of the first branch's
// inlet-side node, and each branch adds its length and the head of its far node. For example,
// branches of 10 m and 5 m give x = 0, 10, 15.
std::vector<tpunto_reale> punti_piezometrica(int p) {
    std::vector<tpunto_reale> punti;
    double x = 0;
    for (const ramo_orientato& r : rami_dall_ingresso(p)) {
        if (punti.empty()) punti.push_back({0, carico_m(r.da)});
        x += rami[r.ramo].lunghezza;
        punti.push_back({x, carico_m(r.a)});
    }
    return punti;
}

void disegna_piezometrica() {
    const int p = percorso_piezometrica;
    // A path beyond num_percorsi also ends here, because the point list comes back empty.
    if (p == 0 || p > max_percorsi) return;
    const std::vector<ramo_orientato> elenco = rami_dall_ingresso(p);
    const std::vector<tpunto_reale> punti = punti_piezometrica(p);
    if (punti.empty()) return;

    double minimo = punti.front().y, massimo = punti.front().y;
    for (const tpunto_reale& q : punti) {
        minimo = std::min(minimo, q.y);
        massimo = std::max(massimo, q.y);
    }
    const double lunghezza = punti.back().x;
    // Leaves a margin below the lowest head on either sign. For example, a lowest head of 20 gives
    // 19 and a lowest head of -2 gives -2.2.
    const double ymin = minimo <= 0 ? 1.1 * minimo : 0.95 * minimo;
    double ymax = 1.05 * massimo;
    if (ymax <= ymin) ymax = ymin + 1;  // heads all 0 or all below 0: a range still to draw
    // A 10% margin past the path's end; a zero-length path still gets a width of 1.
    const double xmax = lunghezza > 0 ? 1.1 * lunghezza : 1;

    numero_assi_y = 1;
    disegna_assi_grafico("L[m]", "P[mH2O]", 1, 0, ymin, xmax, ymax);
    if (dispositivo_disegno < 3) imposta_didascalia_grafico("Piezometrica");

    // every point, in consecutive series of up to 60 that share their end points
    for (std::size_t inizio = 0;; inizio += punti_per_serie - 1) {
        vettore<double, punti_per_serie> xs{}, ys{};
        int n = 0;
        // xs and ys are filled from index 1, because n is incremented before each store.
        for (std::size_t i = inizio; i < punti.size() && n < punti_per_serie; ++i) {
            ++n;
            xs[n] = punti[i].x;
            ys[n] = punti[i].y;
        }
        traccia_serie_60(n, xs, ys, true, true, 1, 1);
        if (inizio + n >= punti.size()) break;
    }

    scala_attiva = 1;
    // A thirtieth of the drawn y range, used to lift the branch numbers off the line.
    const double dy = (area_grafico.ymax - area_grafico.ymin) / 30;
    // a node's number with its head above it (clear of it), then each branch's number above
    // its middle
    const double su = std::max(dy, area_grafico.sy > 0 ? altezza_testo_grafico(10) / area_grafico.sy : 0);
    std::vector<gruppo_etichette> gruppi;
    // Runs to elenco.size() inclusive because punti has one more entry; the last point takes the
    // far node of the last branch.
    for (std::size_t i = 0; i <= elenco.size(); ++i) {
        const tpunto_reale& q = punti[i];
        const std::int32_t nodo = i < elenco.size() ? elenco[i].da : elenco[i - 1].a;
        gruppi.push_back(
            {{{"&N=" + str_intero(nodo, 3), q.x, q.y}, {"&" + str_reale(q.y, 5, 1), q.x, q.y + su}}});
    }
    // Branch groups come after all node groups, so node labels get the first free places and
    // branch numbers are the ones dropped.
    for (std::size_t i = 0; i < elenco.size(); ++i)
        gruppi.push_back({{{"#R=" + str_intero(elenco[i].ramo, 4), (punti[i].x + punti[i + 1].x) / 2,
                            (punti[i].y + punti[i + 1].y) / 2 + dy}}});
    const int omesse = scrivi_etichette_separate(gruppi);
    std::string titolo = "PERCORSO=" + str_intero(p, 3);
    if (omesse > 0) titolo += "  etichette omesse per mancanza di spazio: " + str_intero(omesse);
    scrivi_titolo_grafico(titolo);
}

void mostra_piezometrica() {
    // Cleared first, so a cancelled or refused choice leaves nothing for the painter to draw.
    percorso_piezometrica = 0;
    const auto risposta = ui().chiedi_testo("ramo del percorso=", "ramo del percorso=", "");
    if (!risposta) return;
    std::string messaggio;
    // The branch number must be within 1..num_rami; otherwise the refusal text goes to
    // mostra_errore.
    const auto numero = valore_ammesso("ramo del percorso", *risposta, 1, num_rami, messaggio, true);
    if (!numero) return mostra_errore(messaggio);
    const auto b = static_cast<std::int32_t>(*numero);

    vettore<std::uint16_t, max_voci_scelta_percorso> slot{};
    for (int i = 1; i <= max_voci_scelta_percorso; ++i) voci_scelta_percorso[i] = "";
    int conta = 0;
    for (int p = 1; p <= num_percorsi; ++p) {
        // Skips every path for which ramo_nel_percorso returns 0.
        if (ramo_nel_percorso(p, b) == 0) continue;
        const tpercorso& pc = percorsi[p];
        std::string t;
        // Appends branch numbers until the text reaches 80 characters, then utf8_sinistra cuts it
        // to 80.
        for (int k = 1; k <= std::clamp<int>(pc.num_rami, 0, max_rami_percorso) && t.size() < 80; ++k)
            t += " " + str_intero(pc.rami[k], 3);
        // Past max_voci_scelta_percorso, conta stops growing and each further path overwrites the
        // last entry and slot.
        if (conta < max_voci_scelta_percorso) ++conta;
        slot[conta] = static_cast<std::uint16_t>(p);
        voci_scelta_percorso[conta] = "P=" + str_intero(p, 3) + " " + utf8_sinistra(t, 80);
    }
    // The index chosen in the list, with below 1 meaning cancelled; slot maps it back to the path
    // number.
    const int scelto = scegli_da_elenco(tipo_elenco_percorsi, conta);
    if (scelto < 1) return;
    percorso_piezometrica = slot[scelto];
    procedura_grafico = disegna_piezometrica;
    ridisegna_grafico();
    mostra_finestra_grafico();
}

void report_riserva_idrica() {
    double qmax = 0;
    // The largest branch flow in absolute value, so a branch with reversed flow still counts.
    for (std::int32_t b = 1; b <= num_rami; ++b) qmax = std::max(qmax, std::fabs(rami[b].portata));
    const int tempo = dati_generali.tempo_funzionamento;
    // L/min times 60/1000 gives m³/h, and minutes over 60 give hours. For example, 500 L/min for
    // 60 minutes gives 30 m³.
    const double volume = qmax * 60 / 1000 * (tempo / 60.0);
    riga_separatore_tabulato();
    scrivi_riga_tabulato("calcolo volume riserva idrica tempo=" + str_intero(tempo, 5) + " minuti");
    scrivi_riga_tabulato("portata=" + str_reale(qmax, 7, 1) +
                         " L/min volume riserva idrica[mc]=" + str_reale(volume, 7, 3));
    riga_separatore_tabulato();
}

}  // namespace idraven
