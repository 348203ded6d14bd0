/*
 * Prints, path by path, how each solved path balances: its branches with signed head losses, then
 * the residual of the path's equation, followed by a legend, the hydrant summary and the pump
 * charts. verifica_cross_percorsi checks the path number, can send the listing to the secondary
 * buffer, and calls stampa_verifica_percorso for one path or for all of them.
 * stampa_verifica_percorso walks a path's branches from its last position down to the first. For
 * each branch, verso_ramo_percorso says which way it is walked, using the end nodes of the
 * previous branch kept in file-level state. That state is only correct when the walk starts at
 * position num_rami_percorso.
 */
#include "calc/verifica_percorsi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/visore.h"
#include "calc/calcolo_cross.h"
#include "calc/portate_utenze.h"
#include "calc/scarichi.h"
#include "calc/utenze_rete.h"
#include "calc/verifiche_calcolo.h"
#include "components/canali.h"
#include "components/fluidi.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "input/utenze_testo.h"

namespace idraven {

namespace {

// Show the listing after each path block.
bool mostra_blocchi = false;
// The two nodes of the last branch walked, as the walk saw it.
std::int32_t nodo_inizio_cammino = 0;
std::int32_t nodo_fine_cammino = 0;

// The text padded with blanks or cut to n characters.
std::string campo(const std::string& s, std::size_t n) { return utf8_riempi_destra(utf8_sinistra(s, n), n); }

// The branch's pipe (duct in air networks); a sewer branch's code is a channel section, named
// as its section.
std::string nome_condotto_ramo(std::int32_t ramo) {
    if (ramo_con_sezione_canale(ramo)) return etichetta_sezione_ramo(ramo).str();
    return rete_aeraulica() ? nome_canale(rami[ramo].tubazione).str() : nome_tubo(tubo_ramo(ramo)).str();
}

}  // namespace

// Two branches are taken as joined when they share a node with the last walked pair. A match in
// the stored order returns 1; a match in reversed order returns 0 and stores the nodes swapped.
// Example: stored pair 5,7, then branch 12→7 gives nf == fine, so it returns 0 and stores 7,12.
std::uint8_t verso_ramo_percorso(std::int32_t posizione, std::int32_t num_rami_percorso, std::int32_t ramo) {
    const std::int32_t ni = ramo_valido(ramo) ? rami[ramo].nodo_iniz : 0;
    const std::int32_t nf = ramo_valido(ramo) ? rami[ramo].nodo_fin : 0;
    // The first call of each walk seeds the state and always counts as forward, whatever the
    // earlier calls left.
    if (posizione == num_rami_percorso) {
        nodo_inizio_cammino = ni;
        nodo_fine_cammino = nf;
        return 1;
    }
    if (nf == nodo_inizio_cammino || ni == nodo_fine_cammino) {
        nodo_inizio_cammino = ni;
        nodo_fine_cammino = nf;
        return 1;
    }
    if (nf == nodo_fine_cammino || ni == nodo_inizio_cammino) {
        nodo_inizio_cammino = nf;
        nodo_fine_cammino = ni;
        return 0;
    }
    // When no node is shared, the branch is treated as forward and the stored pair is not changed.
    return 1;
}

void stampa_verifica_percorso(std::int32_t percorso) {
    imposta_fluido_rete();
    tpercorso& p = percorsi[percorso];
    p.hw = 0;
    const bool antincendio = rete_antincendio();
    const bool aria_compressa = rete_aria_compressa();
    const bool chiuso = p.chiuso == 1;
    // Clamping keeps the indexing of p.rami within its bounds even for a corrupt branch count.
    const int n = std::clamp<int>(p.num_rami, 0, max_rami_percorso);

    if (p.attivo == 0) scrivi_riga_tabulato(" Percorso non attivo risultati non congruenti");
    if (!chiuso)
        scrivi_riga_tabulato(
            "percorso=" + str_intero(percorso, 4) + "[aperto] QG2=" + str_reale(p.quota_finale, 7, 3) +
            " m QG1=" + str_reale(p.quota_iniziale, 7, 3) + " m nodo finale=" + str_intero(p.nodo_finale, 3) +
            " rami=" + str_intero(p.num_rami, 4));
    else
        scrivi_riga_tabulato("percorso=" + str_intero(percorso, 4) +
                             "[chiuso] rami=" + str_intero(p.num_rami, 4));
    scrivi_riga_tabulato("prog..ramo..Q........L......tubazione.........HW.......");
    scrivi_riga_tabulato(antincendio ? "            l/m      m                        Pa"
                                     : "            mc/h     m                        Pa");

    // The end user's loss is taken once for the whole path and enters delta as PU.
    double pu = 0, rapporto = 0, q_aria = 0;
    std::int32_t utenza = 0;
    perdita_utenza_percorso(percorso, pu, rapporto, 0, utenza, q_aria);
    double hw = 0, hp = 0;
    std::string segno;
    for (int u = n; u >= 1; --u) {
        const std::int32_t b = p.rami[u];
        // A skipped branch leaves the walk state at the previous valid branch.
        if (!ramo_valido(b)) continue;
        double prevalenza = 0, pendenza = 0;
        // Pump head is summed whatever the direction of the walk, and it is subtracted only in
        // delta.
        prevalenza_pompa_ramo(b, prevalenza, pendenza);
        hp += prevalenza;
        const std::uint8_t o = verso_ramo_percorso(u, n, b);
        const tidraulica_ramo d = perdite_ramo(b);
        double h = std::fabs(d.totale);
        // the outlet of a generic network counts once, as the path's end loss
        if (rete_generica()) h = std::max(0.0, h - d.terminale);
        const double q = rami[b].portata;
        // The loss is added when the flow runs the way the branch is walked; for example, o=0 with
        // q=-2 gives "+". With q exactly 0 neither test holds and segno keeps the previous
        // branch's sign.
        if ((o == 1 && q > 0) || (o == 0 && q < 0)) segno = "+";
        if ((o == 1 && q < 0) || (o == 0 && q > 0)) segno = "-";
        if (segno == "+") hw += h;
        if (segno == "-") hw -= h;
        scrivi_riga_tabulato(campo(str_intero(u, 4), 6) + campo(str_intero(b, 4), 6) +
                             campo(str_reale(q, 7, antincendio ? 1 : 3), 8) +
                             campo(str_reale(rami[b].lunghezza, 6, 1), 7) +
                             campo("   " + nome_condotto_ramo(b), 17) + segno + str_reale(h, 8, 1));
    }

    // QG is what the path's ends give against the losses: the residual of the equation the
    // iteration solves (supply pressure for compressed air, driving the flow as a head does)
    double qg = (p.quota_finale - p.quota_iniziale) * pascal_per_metro_liquido();
    // The supply pressure, given in bar, replaces the height term as a negative value in Pa: 6 bar
    // gives -600000.
    if (aria_compressa) qg = -dati_generali.pressione_gas * 100000;
    if (chiuso) qg = 0;
    // Position 1 is the path's user end, so its flow is shown as Qutenza.
    const double q_utenza = n >= 1 && ramo_valido(p.rami[1]) ? rami[p.rami[1]].portata : 0.0;
    // Worked example: hw 1200, pu 300, qg -1500, hp 0 gives delta 0.
    const double delta = hw + pu + qg - hp;

    if (aria_compressa) {
        scrivi_riga_tabulato("QG..........HW..........Qutenza.....PU.........delta");
        scrivi_riga_tabulato("Pa..........Pa..........mc/h........Pa.........");
    } else {
        scrivi_riga_tabulato("QG..........HW..........Qutenza.....PU.........HP..........delta");
        scrivi_riga_tabulato("Pa..........Pa..........mc/h........Pa.........Pa..........Pa");
    }
    std::string riga = campo(str_reale(qg, 8, 0), 12) + campo(str_reale(hw, 8, 1), 12) +
                       campo(chiuso ? std::string("----") : str_reale(q_utenza, 8, 3), 12) +
                       campo(str_reale(pu, 8, 1), 12);
    // The HP column is left out here to match the compressed-air heading, which has no HP.
    if (!aria_compressa) riga += campo(str_reale(hp, 8, 0), 12);
    // Air networks show three decimals, because their residuals are fractions of a pascal.
    riga += campo(str_reale(delta, 8, rete_aeraulica() ? 3 : 1), 12);
    scrivi_riga_tabulato(riga);
    riga_separatore_tabulato();
    if (mostra_blocchi) mostra_visore(2);
}

void legenda_verifica_cross() {
    scrivi_riga_tabulato("QG1=quota gemetrica finale percorso");
    scrivi_riga_tabulato("QG2=quota gemetrica iniziale percorso");
    scrivi_riga_tabulato("QG=QG2-QG1");
    scrivi_riga_tabulato("HW=perdite di carico dei rami del percorso");
    scrivi_riga_tabulato("PU=perdita della utenza  finale/iniziale percorso");
    scrivi_riga_tabulato("HP=prevalenza pompa/e");
    scrivi_riga_tabulato("Q utenza=portata utenza");
    scrivi_riga_tabulato(std::string("delta=residuo=[QG2-QG1+HP-HW-PU]") +
                         (rete_antincendio() ? "portate in L/m" : " portate in mc/h"));
}

void verifica_cross_percorsi(std::uint8_t mostra, std::int32_t quale) {
    // quale 0 stands for every path, so the accepted range starts at 0.
    if (quale < 0 || quale > num_percorsi) {
        mostra_errore("percorso=" + str_intero(quale) + " inesistente: la rete ha " +
                      str_intero(num_percorsi) + " percorsi");
        return;
    }
    mostra_blocchi = mostra == 1;
    if (mostra_blocchi) tabulato_su_secondario();
    if (quale == 0) {
        for (std::int32_t p = 1; p <= num_percorsi; ++p) stampa_verifica_percorso(p);
    } else {
        stampa_verifica_percorso(quale);
    }
    legenda_verifica_cross();
    if (mostra_blocchi) mostra_visore(2);
    // The flag is cleared so that a later direct call to stampa_verifica_percorso does not open
    // the viewer.
    mostra_blocchi = false;
}

void stampa_idranti_non_verificati(std::int16_t numero) {
    if (!rete_antincendio()) return;
    // a drawn outlet of the case refused for its record was not calculated: not verified either
    std::vector<std::string> non_calcolati;
    for (const terogatore_senza_legge& e : erogatori_senza_legge)
        if (e.nodo > 0 && stato_nel_caso(e.stato, false))
            non_calcolati.push_back(erogatore_senza_legge(famiglia_erogatore::idranti, e.codice, e.nodo));
    scrivi_riga_tabulato("Idranti non verificati:" +
                         str_intero(numero + static_cast<std::int32_t>(non_calcolati.size()), 3));
    for (const std::string& r : non_calcolati) scrivi_riga_rossa(r);
    scrivi_riga_tabulato(" pressione minima agli erogatori ammessa=" +
                         str_reale(dati_generali.pressione_minima_erogatori, 6, 3) + " bar");
}

void grafici_pompe_rete() {
    // Slots whose pump code or branch is below 1 are skipped.
    for (int i = 1; i <= num_slot_pompe; ++i) {
        const std::int16_t codice = dati_generali.codici_pompe[i];
        const std::int16_t ramo = dati_generali.rami_pompe[i];
        if (codice < 1 || ramo < 1) continue;
        // The slot index is stored before each chart is drawn, for the chart code to read.
        posizione_pompa_grafico = static_cast<std::int16_t>(i);
        if (rete_aeraulica()) {
            mostra_grafico_ventilatore(codice, ramo);
            continue;
        }
        const std::uint8_t n = dati_generali.numero_pompe[i];
        // The group count and the parallel flag are set only for a full-speed group. They are not
        // cleared for other slots, so an earlier slot's values stay in place.
        if (n > 0 && dati_generali.velocita_pompe[i] == 100) {
            numero_pompe_gruppo = n;
            if (dati_generali.pompe_in_parallelo[i] == 1) collegamento_pompe = 1;
        }
        mostra_grafico_pompa(codice, ramo, 0);
    }
}

}  // namespace idraven

