#include "calc/flussi_aria.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/catene_ingresso.h"
#include "calc/geometria_rete.h"
#include "calc/livelli_serbatoi.h"
#include "calc/percorsi.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "components/conta_bocchette.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/comandi_ramo.h"

namespace idraven {

std::uint16_t ramo_bypass = 0;

namespace {

bool ramo_valido(std::int32_t b) { return b >= 1 && b <= num_rami && b < max_rami; }

int rami_in_percorso(const tpercorso& p) { return std::clamp<int>(p.num_rami, 0, max_rami_percorso); }

// The node of `nodo`'s branch b on the far side, walking the path by chaining; when b does
// not touch `nodo` the chain is broken and the drawn end `di_riserva` is taken.
std::int32_t oltre(std::int32_t b, std::int32_t nodo, std::int32_t di_riserva) {
    const std::int32_t n = nodo_oltre_ramo(b, nodo);
    return n != 0 ? n : di_riserva;
}

// Position of the entry of supply path p that leaves the terminal's node k toward the fan:
// the nodes are chained from the path's end node (the terminal end) on; 0 when none.
int entrata_mandata(const tpercorso& p, std::int32_t k) {
    std::int32_t nodo = p.nodo_finale;
    for (int h = 1; h <= rami_in_percorso(p); ++h) {
        const std::int32_t b = p.rami[h];
        if (!ramo_valido(b)) continue;
        const std::int32_t lato_terminale = nodo_oltre_ramo(b, nodo) != 0 ? nodo : rami[b].nodo_fin;
        if (lato_terminale == k) return h;
        nodo = oltre(b, lato_terminale, rami[b].nodo_iniz);
    }
    return 0;
}

// The same on a reversed suction path (fan end first): chained back from its end node, the
// grille end.
int entrata_aspirazione(const tpercorso& p, std::int32_t k) {
    std::int32_t nodo = p.nodo_finale;
    for (int h = rami_in_percorso(p); h >= 1; --h) {
        const std::int32_t b = p.rami[h];
        if (!ramo_valido(b)) continue;
        const std::int32_t lato_terminale = nodo_oltre_ramo(b, nodo) != 0 ? nodo : rami[b].nodo_iniz;
        if (lato_terminale == k) return h;
        nodo = oltre(b, lato_terminale, rami[b].nodo_fin);
    }
    return 0;
}

void aggiungi_portata(const tpercorso& p, int da, int a, double q) {
    for (int h = da; h <= a; ++h)
        if (ramo_valido(p.rami[h])) rami[p.rami[h]].portata += q;
}

std::int32_t utenze_in_tabella() { return std::clamp<std::int32_t>(num_utenze, 0, max_utenze); }

// The first branch of the suction paths ultimo_mandata+1..num_percorsi that a supply path
// 1..ultimo_mandata holds too; 0 when the two sides share none.
std::int32_t ramo_mandata_e_aspirazione(std::int32_t ultimo_mandata) {
    std::vector<std::uint8_t> in_mandata(static_cast<std::size_t>(max_rami) + 1, 0);
    for (std::int32_t p = 1; p <= ultimo_mandata; ++p)
        for (int h = 1; h <= rami_in_percorso(percorsi[p]); ++h)
            if (ramo_valido(percorsi[p].rami[h])) in_mandata[percorsi[p].rami[h]] = 1;
    for (std::int32_t p = ultimo_mandata + 1; p <= num_percorsi; ++p)
        for (int h = 1; h <= rami_in_percorso(percorsi[p]); ++h) {
            const std::int32_t b = percorsi[p].rami[h];
            if (ramo_valido(b) && in_mandata[b] != 0) return b;
        }
    return 0;
}

// Supply and return joined other than through the bypass: the supply paths run on through the
// unit to the grilles and the suction paths to the diffusers, so each pass would add its
// terminals' air to the other side as well. The network is refused: no flow is left.
bool mandata_e_ripresa_unite(std::int32_t ultimo_mandata) {
    const std::int32_t b = ramo_mandata_e_aspirazione(ultimo_mandata);
    if (b == 0) return false;
    elabora_rete_aeraulica();
    const std::string causa = (ramo_bypass == 0 ? "ripresa e mandata unite senza ramo bypass: ramo "
                                                : "ripresa e mandata unite fuori dal bypass: ramo ") +
                              str_intero(b, 4) + " comune ai due lati";
    const char* const rimedio = "separare ripresa e mandata o unirle con un ramo bypass: calcolo interrotto";
    scrivi_riga_rossa(causa);
    registra_errore(causa);
    interrompi_calcolo(rimedio);
    return true;
}

}  // namespace

void elabora_rete_aeraulica() {
    for (std::int32_t r = 1; r <= num_rami && r < max_rami; ++r) {
        rami[r].perdita = 0;
        rami[r].portata = 0;
    }
}

void elabora_portate_mandata(std::uint8_t /*traccia*/) {
    for (std::int32_t u = 1; u <= utenze_in_tabella(); ++u) {
        const std::int32_t k = utenze[u].nodo;
        if (k == 0) continue;
        const double q = std::abs(utenze[u].portata_utenza);
        for (std::int32_t p = 1; p <= num_percorsi; ++p) {
            const tpercorso& pc = percorsi[p];
            const int h = entrata_mandata(pc, k);
            if (h == 0) continue;
            aggiungi_portata(pc, h, rami_in_percorso(pc), q);
            break;
        }
    }
    num_equazioni = static_cast<std::uint16_t>(std::max<std::int32_t>(num_percorsi, 0));
}

void elabora_portate_aspirazione(std::uint8_t /*traccia*/, std::int32_t primo, std::int32_t ultimo) {
    primo = std::max<std::int32_t>(primo, 1);
    ultimo = std::min<std::int32_t>(ultimo, num_percorsi);
    // every suction path is one: the balancing reads the mark to pick its grille branch
    for (std::int32_t p = primo; p <= ultimo; ++p) percorsi[p].aspirazione = 1;
    for (std::int32_t u = 1; u <= utenze_in_tabella(); ++u) {
        const std::int32_t k = utenze[u].nodo;
        if (k == 0) continue;
        const double q = std::abs(utenze[u].portata_utenza);
        for (std::int32_t p = primo; p <= ultimo; ++p) {
            const tpercorso& pc = percorsi[p];
            const int h = entrata_aspirazione(pc, k);
            if (h == 0) continue;
            // the fan end comes first: the terminal's air runs through entries h down to 1
            aggiungi_portata(pc, 1, h, q);
            break;
        }
    }
    num_equazioni = static_cast<std::uint16_t>(std::max<std::int32_t>(num_percorsi, 0));
}

void inverti_percorsi(std::int32_t primo, std::int32_t ultimo) {
    primo = std::max<std::int32_t>(primo, 1);
    ultimo = std::min<std::int32_t>(ultimo, num_percorsi);
    for (std::int32_t p = primo; p <= ultimo; ++p) {
        tpercorso& pc = percorsi[p];
        const int n = rami_in_percorso(pc);
        for (int h = 1; h <= n / 2; ++h) std::swap(pc.rami[h], pc.rami[n - h + 1]);
        if (n >= 1 && ramo_valido(pc.rami[n]))
            pc.nodo_finale = static_cast<std::int16_t>(rami[pc.rami[n]].nodo_iniz);
    }
}

void crea_percorso_bypass() {
    if (ramo_bypass == 0 || !ramo_valido(ramo_bypass) || num_percorsi < 1) return;
    if (num_percorsi >= max_percorsi) {
        interrompi_calcolo("percorsi oltre " + std::to_string(max_percorsi) +
                           ": percorso bypass non creato, calcolo interrotto");
        return;
    }
    const std::int32_t b1 = rami[ramo_bypass].nodo_iniz;
    const std::int32_t b2 = rami[ramo_bypass].nodo_fin;
    auto tocca = [&](std::int32_t b) {
        return ramo_valido(b) && (rami[b].nodo_iniz == b1 || rami[b].nodo_iniz == b2 ||
                                  rami[b].nodo_fin == b1 || rami[b].nodo_fin == b2);
    };

    const std::int32_t p = num_percorsi + 1;
    const tpercorso& primo = percorsi[1];
    const tpercorso& aspirazione = percorsi[p - 1];
    tpercorso nuovo{};
    nuovo.nodo_finale = primo.nodo_finale;
    nuovo.aggiunto = 1;
    nuovo.attivo = 1;
    percorsi[p] = nuovo;
    num_percorsi = static_cast<std::int16_t>(p);

    for (int h = 1; h <= rami_in_percorso(primo); ++h) {
        aggiungi_ramo_percorso(p, primo.rami[h]);
        if (tocca(primo.rami[h])) break;
    }
    aggiungi_ramo_percorso(p, ramo_bypass);
    for (int h = 1; h <= rami_in_percorso(aspirazione); ++h) {
        const std::int32_t b = aspirazione.rami[h];
        if (!tocca(b)) continue;
        aggiungi_ramo_percorso(p, b);
        const tramo& t = rami[b];
        if (t.nodo_iniz != b1 && t.nodo_iniz != b2 && t.nodo_fin == b2)
            scrivi_riga_tabulato("prg=" + str_intero(h, 3) + " ramo=" + str_intero(b, 4));
        break;
    }
}

void cerca_rami_bypass() {
    num_derivazioni = 0;
    for (int i = 1; i <= derivazioni.toccati(); ++i) derivazioni[i].azzera();  // the rest are empty
    for (std::int32_t r = 1; r <= num_rami && r < max_rami; ++r) rami[r].in_derivazione = 0;
    for (int p = 1; p <= percorsi.toccati(); ++p) percorsi[p].attivo = 1;  // the rest are new: active

    analizza_testi_generali();
    analizza_testi_specifici();
    associa_utenze_rami(0);

    num_percorsi = 0;
    num_derivazioni = 0;
    conta_bocchette();

    ramo_bypass = static_cast<std::uint16_t>(std::max<std::int16_t>(cerca_ramo_fra_nodi_tripli(), 0));
    if (ramo_bypass != 0) {
        assegna_tubazione_ramo(ramo_bypass, canale_bypass);
        scrivi_riga_tabulato("ramo bypass=" + str_intero(ramo_bypass, 4));
    }
    if (stop_calcolo != 0) return;

    percorsi_mandata_aspirazione(1, 0);
    elabora_portate_mandata(0);
    if (stop_calcolo != 0) return;

    const std::int32_t n = num_percorsi;
    percorsi_mandata_aspirazione(0, 0);
    if (stop_calcolo == 0 && mandata_e_ripresa_unite(n)) return;
    if (num_percorsi > n) {
        inverti_percorsi(n + 1, num_percorsi);
        elabora_portate_aspirazione(0, n + 1, num_percorsi);
    }
    if (stop_calcolo != 0) return;

    crea_percorso_bypass();
}

}  // namespace idraven
