#include "calc/gas_media_pressione.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "calc/calcolo_cross.h"
#include "calc/utenze_rete.h"
#include "calc/verifiche_calcolo.h"
#include "components/insiemi_rete.h"
#include "components/perdite_tubi.h"
#include "components/rami_al_nodo.h"
#include "components/tubazioni.h"
#include "input/controlli_input.h"

namespace idraven {

int stazioni_sotto_pressione = 0;

namespace {

constexpr double atmosfera_bar = 1.01325;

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

// The user node of a walked path (0 when none).
std::int32_t nodo_utenza(const std::vector<passo_percorso>& passi) {
    for (std::size_t k = 1; k < passi.size(); ++k)
        if (passi[k].ramo != 0) return passi[k].valle;
    return 0;
}

// The nodes whose pressure this calculation gave (pressioni_nodi of the others is not its own).
std::vector<std::uint8_t> nodi_raggiunti;

bool raggiunto(std::int32_t n) {
    return nodo_valido(n) && static_cast<std::size_t>(n) < nodi_raggiunti.size() &&
           nodi_raggiunti[static_cast<std::size_t>(n)] != 0;
}
double pressione_nodo(std::int32_t n) { return nodo_valido(n) ? pressioni_nodi[n] : 0; }
void imposta_pressione_nodo(std::int32_t n, double p) {
    if (!nodo_valido(n)) return;
    pressioni_nodi[n] = p;
    if (static_cast<std::size_t>(n) < nodi_raggiunti.size()) nodi_raggiunti[static_cast<std::size_t>(n)] = 1;
}

// A branch without flow (a stub without a station) has the same pressure at both ends: the
// node it leads to takes the pressure of the node the walk reached.
void pressioni_rami_senza_portata() {
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        for (std::int32_t b = 1; b <= num_rami; ++b) {
            if (rami[b].portata != 0) continue;
            const std::int32_t a = rami[b].nodo_iniz, c = rami[b].nodo_fin;
            if (raggiunto(a) == raggiunto(c)) continue;
            if (raggiunto(a))
                imposta_pressione_nodo(c, pressione_nodo(a));
            else
                imposta_pressione_nodo(a, pressione_nodo(c));
            cambiato = true;
        }
    }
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

void iterazione_gas_media(std::int16_t /*limite*/) {
    stop_calcolo = 0;
    stazioni_sotto_pressione = 0;
    const double p1 = pressione_assoluta_ingresso();
    // Each reducing station draws its declared load: the branch flows stay those of the loads,
    // and the squared-pressure law gives the node pressures from the supply down every path.
    std::vector<std::vector<passo_percorso>> catene(static_cast<std::size_t>(num_percorsi) + 1);
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        if (percorso_gas(p)) catene[p] = catena_gas(p);
    // every figure is of this calculation: the nodes start with no pressure
    nodi_raggiunti.assign(static_cast<std::size_t>(num_nodi) + 1, 0);
    for (std::int32_t n = 1; n <= num_nodi; ++n) pressioni_nodi[n] = 0;
    pressioni_dalla_fornitura(catene, p1);
    pressioni_rami_senza_portata();
    iterazioni_cross = 1;
    // then every station, once, against the pressure it requires
    std::vector<std::uint8_t> verificata(static_cast<std::size_t>(num_utenze) + 1, 0);
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (catene[p].empty()) continue;
        const std::int32_t u = percorsi[p].utenza;
        if (verificata[static_cast<std::size_t>(u)] != 0) continue;
        verificata[static_cast<std::size_t>(u)] = 1;
        const std::int32_t n = nodo_utenza(catene[p]);
        const double richiesta = pressione_assoluta_utenza(u);
        const double arriva = pressione_nodo(n);
        if (arriva >= richiesta) continue;
        ++stazioni_sotto_pressione;
        const std::string riga = nome_utenza(u) + " pressione=" +
                                 str_reale(arriva, 1, 3) + " < richiesta=" + str_reale(richiesta, 1, 3) +
                                 " bar(A)";
        segnala_verifica_fallita(riga);
    }
}

void verifica_gas_media() {
    const campi_tabella campi{{6, "ramo", ""},        {10, "q", "mc/h"},   {10, "pin", "bar(A)"},
                              {10, "pfin", "bar(A)"}, {10, "D1", "bar^2"}, {10, "KL", "bar^2"},
                              {10, "diff", "bar^2"}};
    std::vector<std::string> righe;
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        const tramo& r = rami[b];
        // pin is the pressure where the flow enters the branch
        std::int32_t n_in = r.nodo_iniz, n_fin = r.nodo_fin;
        if (r.portata < 0) std::swap(n_in, n_fin);
        riga_campi c(campi);
        c.intero(b).numero(std::fabs(r.portata), 3);
        if (raggiunto(n_in) && raggiunto(n_fin)) {
            const double pin = pressione_nodo(n_in);
            const double pfin = pressione_nodo(n_fin);
            const double pm = (pin + pfin) / 2;
            const double d1 = pin * pin - pfin * pfin;
            const double kl = perdita_ramo_gas_media(b, r.tubazione, r.portata, pm) * 2 * pm;
            // the pressures and their squares to the fourth figure: diff is their small difference
            c.numero(pin, 4).numero(pfin, 4).numero(d1, 4).numero(kl, 4).numero(kl - d1, 3);
        } else {
            // a branch the supply does not reach has no pressure of this calculation
            for (int k = 0; k < 5; ++k) c.testo_destra("----");
        }
        righe.push_back(c.str());
    }
    scrivi_tabella_campi("verificagasmedia", "verifica della uguaglianza P1^2-p2^2=K L Q^1,82/D^4,82", campi,
                         righe);
    scrivi_riga_tabulato("D1=P1^2-p2^2  KL = k x L x Q^1,82/D^4,82");
    scrivi_riga_tabulato(stazioni_sotto_pressione == 0
                             ? "%ogni utenza riceve la propria portata alla pressione richiesta"
                             : "@" + str_intero(stazioni_sotto_pressione) +
                                   " utenze sotto la pressione richiesta: la rete non le serve");
}

}  // namespace idraven
