#include "calc/gas_media_pressione.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/calcolo_cross.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"

namespace idraven {

namespace {

constexpr double atmosfera_bar = 1.01325;
constexpr int iterazioni_massime = 100;
constexpr double smorzamento = 0.25;
constexpr double tolleranza_correzione = 1;  // m3/h, mean over the paths
// and a share of the mean user flow, so that small flows are not left far from balance
constexpr double tolleranza_relativa = 1e-4;

// A path the sizing and the iteration handle: open, with branches and a user.
bool percorso_gas(std::int32_t p) {
    const tpercorso& pc = percorsi[p];
    return pc.chiuso == 0 && pc.num_rami >= 1 && pc.utenza >= 1 && pc.utenza <= num_utenze;
}

bool nodo_valido(std::int32_t n) { return n >= 1 && n <= num_nodi; }

// A path walked from its inlet end: each position's node toward the inlet (monte), toward
// the user (valle) and the sign of the drawn direction along the path (+1 toward the user).
struct passo_percorso {
    std::int32_t ramo = 0;
    std::int32_t monte = 0;
    std::int32_t valle = 0;
    double verso = 1;
};

// Positions 1..num_rami of path p (entry 0 unused; a position outside the network has ramo 0).
std::vector<passo_percorso> catena_gas(std::int32_t p) {
    const tpercorso& pc = percorsi[p];
    std::vector<passo_percorso> passi(static_cast<std::size_t>(pc.num_rami) + 1);
    catena_percorso catena(pc);
    std::uint8_t o = 1;
    for (int k = pc.num_rami; k >= 1; --k) {
        const std::int32_t b = pc.rami[k];
        if (b < 1 || b > num_rami) continue;
        o = catena.orienta(k, o);
        passi[k] = {b, catena.nodo_a(), catena.nodo_b(), o == 1 ? 1.0 : -1.0};
    }
    return passi;
}

// The inlet node and the user node of a walked path (0 when none).
std::int32_t nodo_ingresso(const std::vector<passo_percorso>& passi) {
    for (std::size_t k = passi.size() - 1; k >= 1; --k)
        if (passi[k].ramo != 0) return passi[k].monte;
    return 0;
}
std::int32_t nodo_utenza(const std::vector<passo_percorso>& passi) {
    for (std::size_t k = 1; k < passi.size(); ++k)
        if (passi[k].ramo != 0) return passi[k].valle;
    return 0;
}

double pressione_nodo(std::int32_t n) { return nodo_valido(n) ? pressioni_nodi[n] : 0; }
void imposta_pressione_nodo(std::int32_t n, double p) {
    if (nodo_valido(n)) pressioni_nodi[n] = p;
}

// The node pressures of the final flows, from the supply down every path: the squared-
// pressure law P1^2 - P2^2 = 2 x loss x pm of each branch, along its flow.
void pressioni_dalla_fornitura(const std::vector<std::vector<passo_percorso>>& catene, double p1) {
    for (std::size_t p = 1; p < catene.size(); ++p) {
        const auto& passi = catene[p];
        bool primo = true;
        for (std::size_t i = passi.size(); i-- > 1;) {
            const passo_percorso& s = passi[i];
            if (s.ramo == 0) continue;
            if (primo) imposta_pressione_nodo(s.monte, p1);
            primo = false;
            const double pa = pressione_nodo(s.monte);
            const double q = s.verso * rami[s.ramo].portata;
            // loss x pm does not depend on pm
            const double c =
                perdita_ramo_gas_media(s.ramo, rami[s.ramo].tubazione, q, pa) * std::max(pa, atmosfera_bar);
            const double quadrato = pa * pa - (q < 0 ? -2 * c : 2 * c);
            imposta_pressione_nodo(s.valle, std::sqrt(std::max(quadrato, 0.0)));
        }
    }
}

std::string cella(const std::string& t) { return utf8_riempi_destra(utf8_sinistra(t, 8), 8); }

}  // namespace

double pressione_assoluta_ingresso() { return dati_generali.pressione_gas / 100 + atmosfera_bar; }

double pressione_assoluta_utenza(std::int32_t u) {
    if (u < 1 || u > num_utenze) return atmosfera_bar;
    return utenze[u].quota + atmosfera_bar;
}

std::vector<double> lunghezze_percorsi() {
    std::vector<double> l(static_cast<std::size_t>(num_percorsi) + 1, 0);
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        for (int k = 1; k <= percorsi[p].num_rami; ++k) {
            const std::int32_t b = percorsi[p].rami[k];
            if (b >= 1 && b <= num_rami) l[p] += rami[b].lunghezza;
        }
    return l;
}

double perdita_ramo_gas_media(std::int32_t ramo, std::int32_t codice, double q, double pm) {
    // the branch loss of every gas calculation, at the branch's mean pressure, in bar
    return perdita_ramo_gas(ramo, codice, std::fabs(q), std::max(pm, atmosfera_bar)) / 100000;
}

void dimensiona_ramo_gas_media(std::int32_t ramo) {
    if (ramo < 1 || ramo > num_rami) return;
    tramo& r = rami[ramo];
    if (r.diametro_fisso != 0 && r.tubazione != 0) return;
    const int serie = r.serie_default ? dati_generali.serie_progetto : r.serie;
    if (serie < 1) return;
    std::int16_t primo = 0, ultimo = 0;
    tubi_della_serie(serie, primo, ultimo);
    const double ammessa = dati_generali.perdita_ammessa * r.lunghezza;
    std::int32_t scelto = 0;
    for (std::int32_t c = std::max<std::int32_t>(primo, 1); c <= ultimo; ++c) {
        if (!tubo_della_serie(c, serie)) continue;
        scelto = c;
        if (perdita_ramo_gas_media(ramo, c, r.portata, pressione_media_gas) <= ammessa) break;
    }
    if (scelto == 0) return;
    r.tubazione = scelto;
    r.tubazione_dimensionata = scelto;
}

void dimensiona_gas_media() {
    const std::vector<double> lunghezze = lunghezze_percorsi();
    for (std::int32_t b = 1; b <= num_rami; ++b) rami[b].tubazione_dimensionata = 0;
    const double p1 = pressione_assoluta_ingresso();
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        const tpercorso& pc = percorsi[p];
        if (pc.chiuso != 0 || pc.num_rami < 1) continue;
        if (!percorso_gas(p)) {
            scrivi_riga_rossa("percorso " + str_intero(p, 0) + " senza utenza: tubazioni non dimensionate");
            continue;
        }
        // no gradient without a length: the path's pipes stay as they are
        if (lunghezze[p] <= 0) {
            scrivi_riga_rossa("percorso " + str_intero(p, 0) +
                              " di lunghezza nulla: tubazioni non dimensionate");
            continue;
        }
        const double p2 = pressione_assoluta_utenza(pc.utenza);
        if (p1 <= p2)
            scrivi_riga_rossa("percorso " + str_intero(p, 0) +
                              ": pressione di alimentazione non superiore a quella richiesta dall'utenza");
        for (int k = 1; k <= pc.num_rami; ++k) {
            const std::int32_t b = pc.rami[k];
            if (b < 1 || b > num_rami) continue;
            dati_generali.perdita_ammessa = (p1 - p2) / lunghezze[p];
            pressione_media_gas = (p1 + p2) / 2;
            dimensiona_ramo_gas_media(b);
        }
    }
}

void iterazione_gas_media(std::int16_t limite) {
    stop_calcolo = 0;
    const double p1 = pressione_assoluta_ingresso();

    std::vector<std::vector<passo_percorso>> catene(static_cast<std::size_t>(num_percorsi) + 1);
    std::vector<double> p2(static_cast<std::size_t>(num_percorsi) + 1, 0);
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (!percorso_gas(p)) continue;
        catene[p] = catena_gas(p);
        p2[p] = pressione_assoluta_utenza(percorsi[p].utenza);
    }
    // start values: the mean of the path on its nodes, then the supply and the users
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        for (std::size_t k = 1; k < catene[p].size(); ++k) {
            imposta_pressione_nodo(catene[p][k].monte, (p1 + p2[p]) / 2);
            imposta_pressione_nodo(catene[p][k].valle, (p1 + p2[p]) / 2);
        }
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (catene[p].empty()) continue;
        imposta_pressione_nodo(nodo_ingresso(catene[p]), p1);
        imposta_pressione_nodo(nodo_utenza(catene[p]), p2[p]);
    }

    std::vector<double> correzioni(static_cast<std::size_t>(num_percorsi) + 1, 0);
    std::vector<double> rapporti(static_cast<std::size_t>(num_rami) + 1, 0);
    bool convergente = false;
    int k = 0;
    while (!convergente && k < limite && k < iterazioni_massime) {
        ++k;
        double somma_correzioni = 0, somma_portate = 0;
        for (std::int32_t p = 1; p <= num_percorsi; ++p) {
            correzioni[p] = 0;
            const auto& passi = catene[p];
            if (passi.empty()) continue;
            double ht = 0, hq = 0;
            for (std::size_t i = 1; i < passi.size(); ++i) {
                const passo_percorso& s = passi[i];
                if (s.ramo == 0) continue;
                const tramo& r = rami[s.ramo];
                const double pm =
                    k == 1 ? (p1 + p2[p]) / 2 : (pressione_nodo(s.monte) + pressione_nodo(s.valle)) / 2;
                // the flow toward the user; the loss falls along the flow
                const double q = s.verso * r.portata;
                double perdita = perdita_ramo_gas_media(s.ramo, r.tubazione, q, pm);
                if (q != 0) rapporti[s.ramo] = perdita / (q * q);
                if (q < 0) perdita = -perdita;
                imposta_pressione_nodo(s.monte, pressione_nodo(s.valle) + perdita);
                ht += perdita;
                hq += std::fabs(2 * rapporti[s.ramo] * q);
            }
            const double residuo = (p1 - p2[p]) - ht;
            correzioni[p] = hq > 0 ? smorzamento * residuo / hq : 0;
            for (std::size_t i = 1; i < passi.size(); ++i)
                if (passi[i].ramo != 0) rami[passi[i].ramo].portata += passi[i].verso * correzioni[p];
            somma_correzioni += std::fabs(correzioni[p]);
            for (std::size_t i = 1; i < passi.size(); ++i)
                if (passi[i].ramo != 0) {
                    somma_portate += std::fabs(rami[passi[i].ramo].portata);  // the user's branch
                    break;
                }
        }
        const double media = num_percorsi > 0 ? somma_correzioni / num_percorsi : 0;
        const double portata_media = num_percorsi > 0 ? somma_portate / num_percorsi : 0;
        convergente = media <= tolleranza_correzione && media <= tolleranza_relativa * portata_media;
    }
    pressioni_dalla_fornitura(catene, p1);
    iterazioni_cross = static_cast<std::uint16_t>(k);
    if (!convergente) scrivi_riga_tabulato("%IL PROCEDIMENTO NON CONVERGE!!");
}

void verifica_gas_media() {
    riga_separatore_tabulato();
    scrivi_riga_tabulato("%verifica della uguaglianza P1^2-p2^2=K L Q^1,82/D^4,82");
    scrivi_riga_tabulato("..ramo.....q....pin.....pfin....D1......KL......diff....");
    scrivi_riga_tabulato("                bar(A)  bar(A)                  ");
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const tramo& r = rami[b];
        // pin is the pressure where the flow enters the branch
        std::int32_t n_in = r.nodo_iniz, n_fin = r.nodo_fin;
        if (r.portata < 0) std::swap(n_in, n_fin);
        const double pin = pressione_nodo(n_in);
        const double pfin = pressione_nodo(n_fin);
        const double pm = (pin + pfin) / 2;
        const double d1 = pin * pin - pfin * pfin;
        const double kl = perdita_ramo_gas_media(b, r.tubazione, r.portata, pm) * 2 * pm;
        const std::string riga = cella(str_intero(b, 5)) + cella(str_reale(std::fabs(r.portata), 7, 3)) +
                                 cella(str_reale(pin, 7, 3)) + cella(str_reale(pfin, 7, 3)) +
                                 cella(str_reale(d1, 7, 3)) + cella(str_reale(kl, 7, 3)) +
                                 cella(str_reale(kl - d1, 7, 3));
        scrivi_riga_tabulato(utf8_sinistra(riga, 80));
    }
    scrivi_riga_tabulato("D1=P1^2-p2^2  KL = k x L x Q^1,82/D^4,82");
}

}  // namespace idraven
