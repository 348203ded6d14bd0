#include "components/dimensionamento_tubi.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "components/discontinuita_rami.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"

namespace idraven {

std::int16_t riduzione_giri_pompa = 1;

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

// Pa of a gas branch by equivalent length: its length, its fittings and its extra length
// at the unit loss, as the calculation counts them.
double perdita_ramo_gas(std::int32_t ramo) {
    const tramo& r = rami[ramo];
    if (r.tubazione < 1) return 0;
    return perdita_ramo_tubo(ramo) + perdita_unitaria_tubo(r.tubazione, r.portata) * r.leq_aggiunta;
}

}  // namespace

void scegli_tubo_serie(int serie, std::int32_t ramo, std::int32_t& codice, double j_ammessa, double q) {
    std::int16_t primo = 0, ultimo = 0;
    tubi_della_serie(serie, primo, ultimo);
    codice = primo;
    const double lunghezza = rami[ramo].lunghezza;
    if (lunghezza <= 0) return;
    for (std::int32_t c = primo; c <= ultimo && c >= 1; ++c) {
        double j;
        if (rete_gas() && classe_pressione_gas == 1)
            j = perdita_gas_renouard(c, 1, q, pressione_media_gas) * 100000;
        else
            j = perdita_unitaria_tubo(c, q);
        // the fittings on the candidate itself; in gas networks the extra length with them
        double conc = perdita_concentrata_ramo(c, ramo, 0, q);
        if (rete_gas()) conc += j * rami[ramo].leq_aggiunta;
        const double media = (j * lunghezza + conc) / lunghezza;
        codice = c;
        if (media <= j_ammessa) return;
    }
    if (codice > ultimo) codice = ultimo;
}

void scegli_tubo_velocita(int serie, std::int32_t& codice, double q) {
    std::int16_t primo = 0, ultimo = 0;
    tubi_della_serie(serie, primo, ultimo);
    codice = primo;
    if (primo < 1 || ultimo < primo) return;
    for (codice = primo; codice < ultimo; ++codice) {
        carica_tubo(codice);
        if (velocita_massima_diametro(tubo_corrente.diametro_interno) > velocita_tubo(codice, q)) return;
    }
}

void scegli_tubo_perdita(std::int32_t ramo, int serie, double perdita_ammessa) {
    std::int16_t primo = 0, ultimo = 0;
    tubi_della_serie(serie, primo, ultimo);
    if (ramo < 1 || primo < 1 || ultimo < primo) return;
    tramo& r = rami[ramo];
    std::int32_t k = primo;
    for (; k <= ultimo; ++k) {
        r.tubazione = k;
        if (perdita_ramo_gas(ramo) < perdita_ammessa || k == ultimo) break;
    }
    // the minimum diameter: up to three pipes more, inside the series
    for (int passo = 0; passo < 3 && k < ultimo; ++passo) {
        carica_tubo(k);
        if (tubo_corrente.diametro_interno >= dati_generali.diametro_minimo) break;
        ++k;
    }
    r.tubazione = k;
}

double perdita_percorso_gas(std::int32_t percorso) {
    const tpercorso& p = percorsi[percorso];
    double somma = 0;
    for (int i = 1; i <= p.num_rami; ++i)
        if (p.rami[i] >= 1 && p.rami[i] <= num_rami) somma += perdita_ramo_gas(p.rami[i]);
    return somma;
}

bool percorsi_entro_perdita() {
    for (int p = 1; p <= num_percorsi; ++p)
        if (perdita_percorso_gas(p) >= dati_generali.perdita_ammessa) return false;
    return true;
}

bool tubo_superiore_stessa_serie(std::int32_t codice, std::int32_t ramo) {
    if (codice < 1 || codice >= max_tubi || rami[ramo].diametro_fisso == 1) return false;
    return tubi[codice + 1].serie == tubi[codice].serie && tubi[codice].serie != 0;
}

bool tubo_inferiore_stessa_serie(std::int32_t codice, std::int32_t ramo) {
    if (codice < 2 || codice > max_tubi || rami[ramo].diametro_fisso == 1) return false;
    return tubi[codice - 1].serie == tubi[codice].serie && tubi[codice].serie != 0;
}

bool aumenta_diametro_percorso(std::int32_t percorso) {
    const tpercorso& p = percorsi[percorso];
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
    std::stable_sort(ordine.begin(), ordine.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<bool> visto(static_cast<std::size_t>(num_rami) + 1, false);
    for (const auto& [lp, p] : ordine) {
        for (int i = 1; i <= percorsi[p].num_rami; ++i) {
            const std::int32_t b = percorsi[p].rami[i];
            if (b < 1 || b > num_rami) continue;
            if (!visto[b]) {
                const double x = lp > 0 ? lb[b] * dati_generali.perdita_ammessa / lp : 0;
                if (rami[b].diametro_fisso != 1) scegli_tubo_perdita(b, serie_ramo(b), x);
                visto[b] = true;
            }
            rami[b].perdita = perdita_ramo_gas(b);
        }
    }
}

void riduci_diametri_gas() {
    for (int b = 1; b <= num_rami; ++b) {
        if (rami[b].diametro_fisso == 1) continue;
        const std::int32_t k = rami[b].tubazione;
        if (!tubo_inferiore_stessa_serie(k, b)) continue;
        if (tubi[k - 1].diametro_interno < dati_generali.diametro_minimo) continue;
        rami[b].tubazione = k - 1;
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
        for (int b = 1; b <= num_rami; ++b) variazione += std::fabs(prima[b] - rami[b].leq_calcolata);
        if (num_rami > 0) variazione /= num_rami;
    } while (variazione > 0.1);
    riduci_diametri_gas();
    controlla_perdite_percorsi();
}

void progetta_aria_compressa() {
    scrivi_riga_tabulato("dimensionamento tubazioni aria compressa ..");
    imposta_fluido_rete();
    for (int b = 1; b <= num_rami; ++b) rami[b].portata_nominale = rami[b].portata;
    if (dati_generali.perdita_ammessa <= 0) return;
    const double fattore = 0.75;
    dati_generali.salto_termico = fattore;
    scrivi_riga_tabulato("%Progetto tubazioni aria compressa ");
    scrivi_riga_tabulato("%in base alle portate reali");
    scrivi_riga_tabulato("%con una perdita di carico assegnata di :" +
                         str_reale(dati_generali.perdita_ammessa, 6, 0) + " Pa/m");
    scrivi_riga_tabulato("% e con un fattore di contemporaneità   di :" + str_reale(fattore, 6, 2));
    scrivi_riga_tabulato("%escluse le derivazioni");
    scrivi_riga_tabulato("%Ramo....Q.......L.......tubo...........serie");
    scrivi_riga_tabulato("%        mc/h    m ");
    // the number fields keep their last digit (a cut to 8 would drop it)
    auto campo = [](const std::string& s, std::size_t n) {
        std::string t = s.substr(0, n);
        t.resize(n, ' ');
        return t;
    };
    for (int b = 1; b <= num_rami; ++b) {
        tramo& r = rami[b];
        if (r.in_derivazione == 1 || r.diametro_fisso == 1) continue;
        const double q = r.portata * fattore;
        const int serie = serie_ramo(b);
        std::int32_t k = 0;
        scegli_tubo_serie(serie, b, k, dati_generali.perdita_ammessa, q);
        r.tubazione = k;
        scrivi_riga_tabulato(campo("  " + str_intero(b, 4), 8) + campo(" " + str_reale(q, 8, 3), 9) +
                             campo(" " + str_reale(r.lunghezza, 8, 3), 9) +
                             campo(" " + std::string(nome_tubo(k).str()), 15) +
                             std::string(nome_serie_tubi(serie).str()));
    }
    riga_separatore_tabulato();
}

std::int32_t conta_rami_da_dimensionare() {
    std::int32_t n = num_rami;
    for (int b = 1; b <= num_rami; ++b)
        if (rami[b].diametro_fisso == 1) --n;
    return n;
}

void passo_vuoto_tubi() {}

}  // namespace idraven
