#include "calc/pressioni_nodi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/visore.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/fluidi.h"
#include "components/rami_al_nodo.h"

namespace idraven {

std::int32_t ingresso_del_nodo(std::int16_t nodo) {
    for (std::int32_t i = 1; i <= num_ingressi; ++i)
        if (reti_ingresso[i].nodoiniz == nodo) return i;
    return 0;
}

namespace {

// The kinds whose users carry a head of their own ("H=" of the user command, a tank's level):
// the head the calculation holds at the user's outlet.
bool utenze_con_carico() {
    return rete_generica() || rete_acquedotto() || rete_antincendio() || rete_irrigatori();
}

// Fields of the node table: node, elevation, the user's head (only in the kinds above), head,
// pressure. Numbers stand right-aligned in their fields, titles over them.
constexpr std::size_t larghezza_nodo = 8;
constexpr std::size_t larghezza_valore = 10;

std::string a_destra_in(std::string_view s, std::size_t w) {
    return utf8_riempi_sinistra(s, w);
}

// A figure with at least three significant figures: three decimals from 1 up to 1000, fewer
// above (four or more figures), more below 1; a value below the tables' resolution is 0.
std::string cifre_valore(double x) {
    if (!std::isfinite(x)) return "----";
    const double a = std::fabs(x);
    int decimali = 3;
    if (a < risoluzione_tabelle) return str_reale(0.0, 1, 3);
    if (a < 1)
        decimali = std::min(6, 2 - static_cast<int>(std::floor(std::log10(a))));
    else if (a >= 100000)
        decimali = 0;
    else if (a >= 10000)
        decimali = 1;
    else if (a >= 1000)
        decimali = 2;
    return str_reale(x, 1, decimali);
}

std::string cella_valore(double x) { return a_destra_in(cifre_valore(x), larghezza_valore); }

// The head of the first user at each node, in m (NaN where no user stands), gathered when
// the table's header is written.
std::vector<double> carichi_utenze;

void raccogli_carichi_utenze() {
    carichi_utenze.assign(static_cast<std::size_t>(num_nodi) + 1, std::nan(""));
    for (std::int32_t u = std::min<std::int32_t>(num_utenze, max_utenze); u >= 1; --u) {
        const std::int32_t n = utenze[u].nodo;
        if (n >= 1 && n <= num_nodi) carichi_utenze[static_cast<std::size_t>(n)] = utenze[u].quota;
    }
}

double carico_utenza_nodo(std::uint16_t i) {
    if (carichi_utenze.size() != static_cast<std::size_t>(num_nodi) + 1) raccogli_carichi_utenze();
    return carichi_utenze[i];
}

}  // namespace

void calcola_pressioni_nodi() {
    if (rete_aeraulica()) return;
    // The inlet heads first, in Pa: a neighbour visited before its inlet never reads the
    // head in m the solver keeps there. Medium-pressure gas has its supply pressure (bar)
    // at the inlet from its own calculation.
    for (std::int32_t n = 1; n <= num_nodi && !rete_gas_media(); ++n) {
        const std::int32_t i = ingresso_del_nodo(static_cast<std::int16_t>(n));
        if (i != 0) pressioni_nodi[n] = reti_ingresso[i].piniziale * pascal_per_metro_liquido();
    }
    for (std::int32_t n = 1; n <= num_nodi; ++n) {
        if (ingresso_del_nodo(static_cast<std::int16_t>(n)) != 0 || pressioni_nodi[n] != 0) continue;
        std::uint16_t k = 0;
        rami_al_nodo(n, 0, k, 0, 0, 0, 0);
        if (k == 0) continue;
        const std::int32_t b = rami_nodo[1];
        const std::int32_t altro = altro_nodo_ramo(b, n);
        if (altro < 1 || altro > num_nodi) continue;
        const double q = rami[b].portata;
        const double l = std::fabs(rami[b].perdita);
        const double h = pressioni_nodi[altro];
        const bool iniziale = rami[b].nodo_iniz == n;
        if (q == 0) {  // no flow, no loss: a closed outlet stands at its neighbour's head
            pressioni_nodi[n] = h;
            continue;
        }
        // upstream when the flow leaves the node along the branch
        const bool a_monte = (q > 0) == iniziale;
        pressioni_nodi[n] = a_monte ? h + l : h - l;
    }
    const bool carichi = utenze_con_carico();
    std::uint16_t c[7] = {1, 0, 0, 0, 0, 0, 0};
    const int campi = carichi ? 5 : 4;
    c[1] = static_cast<std::uint16_t>(1 + larghezza_nodo);
    for (int k = 2; k <= campi; ++k) c[k] = static_cast<std::uint16_t>(c[k - 1] + larghezza_valore);
    imposta_colonne_elenco(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    scrivi_tabella("nodi", static_cast<std::uint16_t>(num_nodi), riga_pressioni_nodi,
                   intestazione_pressioni_nodi);
    scrivi_riga_tabulato("QG= quota geometrica QP=pressione totale");
    scrivi_riga_tabulato("QG: quota del nodo (testo @; 0 dove manca)");
    if (rete_gas()) {
        scrivi_riga_tabulato("P=QP: pressione del gas al nodo; la colonna di gas fra le quote");
        scrivi_riga_tabulato("  è trascurata, come nel calcolo");
    } else {
        scrivi_riga_tabulato("P=QP-QG: pressione al nodo, QG come colonna del liquido");
    }
    if (carichi) {
        scrivi_riga_tabulato("Hgeom: altezza geometrica dell'utenza (H= del suo comando)");
        scrivi_riga_tabulato("P al nodo della rete, senza l'altezza Hgeom dell'utenza");
    }
}

void intestazione_pressioni_nodi(stringa& titolo, stringa& colonne, stringa& unita) {
    titolo = "Pressioni ai nodi";
    raccogli_carichi_utenze();  // the rows of this table read them
    const bool carichi = utenze_con_carico();
    std::string u = etichetta_unita_pressione();
    if (rete_gas_media()) u += "(A)";  // the gas calculation's pressures are absolute
    std::string c = a_destra_in("Nodo", larghezza_nodo - 2) + "  " + a_destra_in("QG", larghezza_valore);
    std::string m = std::string(larghezza_nodo, ' ') + a_destra_in("m", larghezza_valore);
    if (carichi) {
        c += a_destra_in("Hgeom", larghezza_valore);
        m += a_destra_in("m", larghezza_valore);
    }
    c += a_destra_in("QP", larghezza_valore) + a_destra_in("P", larghezza_valore);
    m += a_destra_in(u, larghezza_valore) + a_destra_in(u, larghezza_valore);
    colonne = c;
    unita = m;
}

void riga_pressioni_nodi(std::uint16_t i, stringa& riga) {
    riga = "";
    if (i < 1 || i > num_nodi) return;
    double p = pressioni_nodi[i];
    if (rete_gas_media()) p *= 100000;
    // the node's own elevation: at a user the calculation holds the user's head in quota, at
    // an inlet the inlet's head
    const double quota = nodi[i].quota_testo;
    std::string r = a_destra_in(str_intero(i, 4), larghezza_nodo - 2) + "  " + cella_valore(quota);
    if (utenze_con_carico()) {
        const double h = carico_utenza_nodo(i);
        r += std::isnan(h) ? std::string(larghezza_valore, ' ') : cella_valore(h);
    }
    // the elevation as a column of the liquid, as the calculation converts every head; a gas
    // calculation neglects its gas column
    const double pascal_per_metro = rete_gas() ? 0.0 : pascal_per_metro_liquido();
    r += cella_valore(converti_pressione(p)) + cella_valore(converti_pressione(p - quota * pascal_per_metro));
    riga = r;
}

namespace {

// The network has a head to start from: the supply head of the general data, or an inlet's own
// "H=", which is a level whatever its sign (only a missing one is no head).
bool carico_iniziale_dato() {
    if (dati_generali.carico_alimentazione() > 0) return true;
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(num_ingressi, max_sottoreti); ++i)
        if (reti_ingresso[i].piniziale_data) return true;
    return false;
}

}  // namespace

bool controlla_pompe_o_pressione() {
    if (rete_gas_bassa() || rete_idrosanitaria() || rete_scarichi()) return false;
    // a heating plant's height is no supply head: a heating circuit drawn without a pump goes on
    // to its nominal calculation, whose listing says that heating needs one
    if (rete_riscaldamento()) return false;
    if (num_pompe_presenti() >= 1 || modo_batch != 0 || carico_iniziale_dato()) return false;
    ui().messaggio(tipo_messaggio::informazione,
                   rete_aeraulica()
                       ? "non è stato definito nessun ventilatore! viene eseguito solo il calcolo nominale"
                       : "non sono state definite nè pompe nè pressione di ingresso! viene eseguito solo il "
                         "calcolo nominale");
    return true;
}

void controlla_quote_iniziali() {
    if (rete_gas() || rete_idrosanitaria() || rete_scarichi() || rete_riscaldamento() || rete_aeraulica())
        return;
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        if (percorsi[p].quota_finale > 0) return;
    if (num_pompe_presenti() > 0 || rete_aria_compressa() || carico_iniziale_dato()) return;
    riga_separatore_tabulato();
    scrivi_riga_tabulato("in mancanza di assegnazione di pompe occorre assegnare ");
    scrivi_riga_tabulato("le quote piezometriche iniziali!");
    riga_separatore_tabulato();
}

bool riscaldamento_senza_pompe() { return rete_riscaldamento() && num_pompe_presenti() == 0; }

double pressione_media_ramo(std::int16_t i) {
    const tramo& r = rami[i];
    return (pressioni_nodi[r.nodo_iniz] + pressioni_nodi[r.nodo_fin]) / 2;
}

void conta_utenze_per_stato(std::int16_t& attive, std::int16_t& non_attive, std::int16_t& piu_favorite,
                            std::int16_t& meno_favorite) {
    attive = non_attive = piu_favorite = meno_favorite = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        if (utenze[u].codice < 1) continue;
        switch (utenze[u].stato) {
            case 1:
                ++attive;
                break;
            case 2:
                ++non_attive;
                break;
            case 3:
                ++piu_favorite;
                break;
            case 4:
                ++meno_favorite;
                break;
            default:
                break;
        }
    }
}

}  // namespace idraven
