#include "calc/verifica_idraulica.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/calcolo_cross.h"
#include "calc/portate_utenze.h"
#include "calc/utenze_rete.h"
#include "calc/verifiche_calcolo.h"

namespace idraven {

namespace {

enum class famiglia { antincendio, utenze, aria, riscaldamento, altra };

famiglia famiglia_rete() {
    if (rete_antincendio()) return famiglia::antincendio;
    if (rete_acquedotto() || rete_generica() || rete_irrigatori()) return famiglia::utenze;
    if (rete_aeraulica()) return famiglia::aria;
    if (rete_riscaldamento()) return famiglia::riscaldamento;
    return famiglia::altra;
}

// The fields of the path check of each kind: every pressure in Pa.
campi_tabella campi_verifica(famiglia f) {
    const campo_tabella perc{5, "perc", "", -1};
    switch (f) {
        case famiglia::antincendio:
        case famiglia::utenze:
            return {perc,
                    {8, "tipo", "", 2},
                    {10, "Psta", "Pa", -1},
                    {10, "Hpom", "Pa", -1},
                    {10, f == famiglia::antincendio ? "H idr" : (rete_irrigatori() ? "H irr" : "H ute"), "Pa",
                     -1},
                    {10, "HW", "Pa", -1},
                    {10, "res", "Pa", -1},
                    {7, "stato", "", 2}};
        case famiglia::aria:
            return {perc,
                    {10, "H bocch", "Pa", -1},
                    {10, "Hven", "Pa", -1},
                    {10, "HW", "Pa", -1},
                    {10, "res", "Pa", -1},
                    {7, "stato", "", 2}};
        case famiglia::riscaldamento:
            return {perc,
                    {10, "Hpom", "Pa", -1},
                    {10, "HW", "Pa", -1},
                    {10, "res", "Pa", -1},
                    {7, "stato", "", 2}};
        case famiglia::altra:
            break;
    }
    return {};
}

}  // namespace

void stampa_incrementi_portata() {
    double minimo = 0, massimo = 0, somma = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const double d = percorsi[p].dq;
        if (p == 1 || d < minimo) minimo = d;
        if (p == 1 || d > massimo) massimo = d;
        somma += d;
    }
    const double media = num_percorsi > 0 ? somma / num_percorsi : 0;
    scrivi_riga_tabulato("minimo  valore di incremento di portata nella iterazione:" +
                         str_reale(minimo, 6, 4));
    scrivi_riga_tabulato("massimo valore di incremento di portata nella iterazione:" +
                         str_reale(massimo, 6, 4));
    scrivi_riga_tabulato("valore medio di incremento di portata nella iterazione  :" +
                         str_reale(media, 6, 4));
}

void stampa_storia_iterazioni(std::uint8_t stampa) {
    int chiusi = 0, aperti = 0, attivi = 0, inattivi = 0;
    double somma = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& pc = percorsi[p];
        if (pc.chiuso == 1) ++chiusi;
        if (pc.chiuso == 0) ++aperti;
        if (percorso_risolto(p)) {
            ++attivi;
            somma += std::fabs(pc.dq);
        } else {
            ++inattivi;
        }
    }
    num_equazioni = static_cast<std::uint16_t>(attivi);
    num_percorsi_inattivi = static_cast<std::uint16_t>(inattivi);
    const double media = attivi > 0 ? somma / attivi : 0;
    if (stampa != 1) return;
    const std::string totali = num_percorsi > 0 ? str_intero(num_percorsi, 3) : std::string();
    scrivi_riga_tabulato("Percorsi idraulici chiusi=" + str_intero(chiusi, 3) +
                         " aperti=" + str_intero(aperti, 3) + " totali=" + totali + " attivi" +
                         str_intero(attivi, 4) + " non attivi=" + str_intero(inattivi, 4));
    if (rete_aeraulica()) scrivi_riga_tabulato("Percorsi idraulici =" + str_intero(num_percorsi, 3));
    if (stop_calcolo != 1)
        scrivi_riga_tabulato("Iterazioni del calcolo iterativo=" + str_intero(iterazioni_cross, 3) +
                             " scostamento medio=" + str_reale(media, 5, 3));
}

void verifica_rete_idraulica(std::uint8_t righe, std::uint8_t spiegazioni) {
    const famiglia f = famiglia_rete();
    const bool aria = f == famiglia::aria;
    const campi_tabella campi = campi_verifica(f);

    num_equazioni = 0;
    num_percorsi_inattivi = 0;
    int soddisfatti = 0;
    int non_servite = 0;
    std::vector<std::string> righe_tabella;
    // loops or inlets left without an equation by a blocked branch: no path is verified, whatever
    // its own residual
    const bool attendibili = anelli_senza_equazione() == 0;
    int senza_equazione = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& pc = percorsi[p];
        // the equations are the paths the iteration solved: one crossing a blocked branch is none
        if (!percorso_risolto(p)) {
            ++num_percorsi_inattivi;
            continue;
        }
        ++num_equazioni;
        const bool chiuso = pc.chiuso != 0;
        // the equation the iteration solved: its static head, and the terminal loss of open
        // paths (of every path in air networks)
        const double psta = aria || chiuso ? 0 : altezza_statica_percorso(p);
        double h = 0, rapporto = 0;
        if (!chiuso || aria) {
            std::int32_t u = 0;
            double q = 0;
            perdita_utenza_percorso(p, h, rapporto, 0, u, q);
        }
        // users held shut by their check valve: the head short of opening them is no failure
        double a_zero = 0;
        const bool utenza_chiusa = !chiuso && !aria && utenza_chiusa_percorso(p, a_zero);
        if (utenza_chiusa) h = a_zero;
        const double res = psta + pc.h_pompe - pc.hw - h;
        const double tolleranza =
            tolleranza_verifica_percorso(p, std::fabs(pc.hw) + std::fabs(pc.h_pompe) + std::fabs(h));
        const bool equilibrio = utenza_chiusa ? res <= tolleranza : std::fabs(res) <= tolleranza;
        // the one decision of the row: its word, the count and the summary line read it
        const bool ok = equilibrio && attendibili;
        if (ok) ++soddisfatti;
        if (equilibrio && !attendibili) ++senza_equazione;
        if (righe != 1 || f == famiglia::altra) continue;

        // the losses as the note's sum takes them: res = Psta + Hpom - H - HW
        riga_campi c(campi);
        c.intero(p);
        if (f == famiglia::aria)
            c.numero(h, 3).numero(pc.h_pompe, 3);
        else if (f == famiglia::riscaldamento)
            c.numero(pc.h_pompe, 3);
        else
            c.testo(chiuso ? "chiuso" : "aperto").numero(psta, 3).numero(pc.h_pompe, 3).numero(h, 3);
        // a residual below the last figure shown is nought; so is a closed path's HW, which
        // is its loop's closing residual
        const double risoluzione = aria ? 0.0005 : 0.05;
        const double hw = chiuso && !aria && std::fabs(pc.hw) < risoluzione ? 0.0 : pc.hw;
        c.numero(hw, 3);
        c.numero(std::fabs(res) < risoluzione ? 0.0 : res, 3);
        if (ok && !chiuso && !aria && utenza_non_servita_percorso(p)) {
            // wider than the state cell, still within the 80 columns
            righe_tabella.push_back(c.str() + "  non servita");
            ++non_servite;
        } else {
            c.testo(ok ? "OK" : "No");
            righe_tabella.push_back(c.str());
        }
    }
    if (righe == 1 && f != famiglia::altra)
        scrivi_tabella_campi("verificarete", "Verifica della rete idraulica", campi, righe_tabella);
    if (spiegazioni == 1) {
        scrivi_riga_tabulato("I percorsi idraulici sono verificati quando la differenza fra i valori");
        scrivi_riga_tabulato("delle colonne :Pstatica e HW=Perdite è minore dello 0.1% delle perdite");
        scrivi_riga_tabulato("del percorso + 0.01 Pa");
    }
    if (non_servite > 0 && righe == 1)
        scrivi_riga_tabulato("non servita=utenza senza portata: il carico che la raggiunge non la apre");

    switch (f) {
        case famiglia::utenze:
            if (rete_irrigatori()) {
                scrivi_riga_tabulato("res=Psta+Hpom-H irr-HW");
            } else {
                scrivi_riga_tabulato("res=Psta+Hpom-H ute-HW");
            }
            scrivi_riga_tabulato("Psta=differenza fra la quota geometrica finale ed iniziale");
            scrivi_riga_tabulato("Hpom=prevalenza pompa");
            scrivi_riga_tabulato(rete_irrigatori() ? "H irr=caduta di pressione irrigatore"
                                                   : "H ute=caduta di pressione utenza");
            break;
        case famiglia::antincendio:
            scrivi_riga_tabulato("res=Psta+Hpom-H idr-HW");
            scrivi_riga_tabulato("Psta=differenza fra la quota geometrica finale ed iniziale");
            scrivi_riga_tabulato("Hpom=prevalenza pompa");
            scrivi_riga_tabulato("H idr=caduta di pressione idrante/sprinkler");
            break;
        case famiglia::aria:
            scrivi_riga_tabulato("res=Hven-H bocch-HW");
            scrivi_riga_tabulato("Hpom=prevalenza ventilatore");
            scrivi_riga_tabulato("H bocch=caduta di pressione bocchetta");
            break;
        case famiglia::riscaldamento:
            scrivi_riga_tabulato("res=Hpom-HW");
            scrivi_riga_tabulato("Hpom=prevalenza pompa");
            break;
        case famiglia::altra:
            break;
    }
    scrivi_riga_tabulato("HW=perdita di carico del percorso");

    // the active paths that fail their equation: results the calculation cannot stand behind,
    // a failed check unless the iteration's own failure already is one, or the missing equations
    // are (segnala_rami_bloccati_aggirati counts them in the networks whose users it checks)
    const int u = num_equazioni - soddisfatti;
    if (u > 0) {
        const std::string riga =
            "Vi sono =" + str_intero(u, 3) + " percorsi che non rispettano le equazioni di equilibrio";
        const bool gia_contata = u == senza_equazione && rete_con_verifica_utenze();
        if (calcolo_convergente == 1 && !gia_contata)
            segnala_verifica_fallita(riga);
        else
            scrivi_riga_rossa(riga);
    } else {
        scrivi_riga_tabulato("%Tutte le equazioni di equilibrio idraulico dei percorsi sono soddisfatte");
    }
    // the iteration's own stop: a thousandth of the path's losses, and 0.01 Pa
    scrivi_riga_tabulato("scarto<0.1% delle perdite del percorso + 0.01 Pa");
}

}  // namespace idraven
