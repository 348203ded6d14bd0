#include "calc/utenze_rete.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/zone_calcolo.h"
#include "components/diffusori.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "input/analisi_testi.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/utenze_testo.h"

namespace idraven {

namespace {

// The user array is full: the calculation ends with one red line.
void utenze_esaurite() {
    interrompi_calcolo("tabella utenze piena: oltre " + std::to_string(max_utenze) +
                       " utenze, calcolo interrotto");
}

bool posto_per_utenze(int quante) {
    if (num_utenze + quante <= max_utenze) return true;
    utenze_esaurite();
    return false;
}

// The drawing text that made user u (0 none).
std::uint16_t testo_utenza(const tutenza& u) {
    return u.comando >= 1 && u.comando <= num_utenze_testo ? utenze_testo[u.comando].testo : 0;
}

// User a is dropped for the later user b at its node and branch: its demand is lost, so its
// text is named ignored in a counted red line. A text repeating itself (one outlet placed
// twice at a node) loses nothing.
void utenza_sostituita(const tutenza& a, const tutenza& b) {
    const std::uint16_t n = testo_utenza(a);
    if (n != 0 && n == testo_utenza(b)) return;
    const std::string motivo = "nodo " + std::to_string(a.nodo) + " con un'altra utenza";
    if (n == 0) {
        segnala_errore_rete(0, "utenza ripetuta ignorata: " + motivo);
        return;
    }
    segnala_testo_ignorato(n, "utenza " + testo_intero(n), motivo + " (vale l'ultima)", motivo, "ignorata");
}

// A generic or aqueduct user whose code (1 and above) names a record without its outlet law
// would draw its flow at no loss: it is refused, named and counted as the examiners count a
// refused outlet, and the network is calculated without it.
bool utenza_senza_legge(const tutenza_testo& t) {
    if ((!rete_generica() && !rete_acquedotto()) || t.codice < 1 || tgenerico::codice_con_legge(t.codice))
        return false;
    const auto prima = num_log_errori;
    const std::string nominato = erogatore_senza_legge(famiglia_erogatore::generici, t.codice, t.nodo);
    if (t.testo >= 1 && t.testo <= num_testi)
        segnala_testo_ignorato(t.testo, maiuscolo(stringa(testi[t.testo].str())).str(), nominato,
                               erogatore_senza_legge(famiglia_erogatore::generici, t.codice));
    else
        segnala_errore_rete(0, nominato);
    avvisi_utenze = static_cast<std::uint16_t>(avvisi_utenze + (num_log_errori - prima));
    erogatori_senza_legge.push_back({t.codice, t.nodo, t.stato});
    return true;
}

// The users refused for their record are given back, as the examiners give back a refused
// outlet: the work list and its count, read by every line that counts the users found, hold
// the users calculated.
void togli_utenze_senza_legge() {
    const std::int32_t n = std::min<std::int32_t>(num_utenze_testo, max_utenze_testo);
    std::int32_t tenute = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (utenza_senza_legge(utenze_testo[i])) continue;
        if (++tenute != i) utenze_testo[tenute] = utenze_testo[i];
    }
    num_utenze_testo = tenute;
}

// |perdita / q|, 0 without flow.
double rapporto_perdita(double perdita, double q) { return q != 0 ? std::fabs(perdita / q) : 0; }

// Users with a terminal code (>= 1) in each state 1..4.
void conta_stati_utenze(int conti[5]) {
    for (int s = 0; s <= 4; ++s) conti[s] = 0;
    for (std::int32_t i = 1; i <= num_utenze; ++i) {
        const tutenza& u = utenze[i];
        if (u.codice >= 1 && u.stato >= 1 && u.stato <= 4) ++conti[u.stato];
    }
}

// The outlet law of code c at a forward flow q (Pa); 0 where the kind has no outlet of that
// code (a user held at its own level).
double legge_erogatore(std::int32_t c, double q) {
    if (rete_antincendio())
        return c >= 1 && c <= std::min<int>(num_idranti, max_erogatori) ? idranti[c].perdita(q) : 0;
    if (rete_irrigatori())
        return c >= 1 && c <= std::min<int>(num_irrigatori, max_erogatori) ? irrigatori[c].perdita(q) : 0;
    return c >= 1 && c <= std::min<int>(num_generici, max_erogatori) ? generici[c].perdita(q) : 0;
}

}  // namespace

bool utenza_serbatoio(std::int32_t u) { return utenze[u].tipo_utenza == tipo_utenza_serbatoio; }

double perdita_riflusso(double q) { return q < 0 ? q / (1e-6 * unita_portata()) * 100000 : 0; }

void rami_laterali_nodo(std::int32_t nodo, std::int32_t& ramo_sx, std::int32_t& ramo_dx) {
    ramo_sx = 0;
    ramo_dx = 0;
    std::uint16_t j = 0;
    std::uint16_t d = 0;
    cerca_derivazione_nodo(nodo, j, d);
    if (d == 0) return;
    const trete& der = derivazioni[d];
    if (der.chiusa) {
        // node j lies between branch j and branch j + 1 of the chain
        if (j < der.nr) {
            ramo_sx = der.ramo[j];
            ramo_dx = der.ramo[j + 1];
        }
    } else if (j >= 2 && j <= der.nr + 1) {
        // node 1 is the junction; node j is reached from it through branch j - 1
        ramo_dx = der.ramo[j - 1];
    }
}

bool crea_utenza_comando(std::int32_t i, std::int32_t ramo_dx, std::int32_t ramo_sx, double valore) {
    if (!posto_per_utenze(1)) return false;
    ++num_utenze;
    const tutenza_testo& t = utenze_testo[i];
    tutenza& u = utenze[num_utenze];
    // a fresh record (the user labels are not touched)
    u = tutenza{};
    u.temperatura_ingresso = temperatura_mandata_utenze;
    u.temperatura_uscita = temperatura_mandata_utenze;

    u.ramo = ramo_dx != 0 ? ramo_dx : ramo_sx;
    u.ramo_precedente = ramo_dx;
    u.ramo_seguente = ramo_sx;
    u.nodo = t.nodo;
    u.comando = static_cast<std::int16_t>(i);
    utenze_cambiate();
    u.stato = t.stato;
    u.codice = t.codice;
    u.tipo_utenza = static_cast<std::uint8_t>(std::min<std::uint16_t>(t.tipo_utenza, 255));
    u.portata_utenza = valore;
    u.portata_calcolo = valore;
    u.quota = t.quota;
    u.numero_elementi = t.numero_elementi;
    u.elementi_da_progetto = t.elementi_da_progetto;
    u.superficie = t.superficie;
    u.potenza = t.potenza;  // the whole demand, also for each half of a split user
    u.temperatura_ambiente = t.temperatura_ambiente;
    u.fattore_correttivo = t.fattore;
    u.temperatura_ambiente_default = t.tamb_default;

    if (rete_riscaldamento()) {
        if (u.tipo_utenza == 1) {
            if (dati_generali.salto_termico == 0) dati_generali.salto_termico = 10.0;
            u.salto_termico = dati_generali.salto_termico;
            u.portata_utenza = u.potenza / (u.salto_termico * 1163.0);
        } else if (u.tipo_utenza == 2) {
            u.salto_termico = dati_generali.salto_termico;
            const std::int32_t c = u.codice;
            if (c >= 1 && c <= std::min<int>(num_fancoil, max_fancoil)) {
                u.portata_utenza = archivio_fancoil[c].qnom / 1000.0;
            } else {
                u.portata_utenza = 0;
                registra_errore("fan-coil inesistente: codice=" + str_intero(c) +
                                " nodo=" + str_intero(u.nodo));
            }
        }
    }
    return true;
}

void associa_utenze_rami(std::uint8_t stampa) {
    if (stampa == 1) {
        riga_separatore_tabulato();
        scrivi_riga_tabulato("%Esame utenze dei comandi grafici");
    }
    togli_utenze_senza_legge();
    if (stampa == 1) scrivi_riga_tabulato("utenze totali trovate=" + str_intero(num_utenze_testo, 3));
    const std::int32_t n = std::min<std::int32_t>(num_utenze_testo, max_utenze_testo);
    for (std::int32_t i = 1; i <= n; ++i) {
        const tutenza_testo& t = utenze_testo[i];
        if (rete_aeraulica()) {
            if (!crea_utenza_comando(i, 0, 0, t.portata)) return;
            utenze[num_utenze].ramo = t.ramo;
            utenze_cambiate();
            continue;
        }
        std::int32_t ramo_sx = 0;
        std::int32_t ramo_dx = 0;
        rami_laterali_nodo(t.nodo, ramo_sx, ramo_dx);
        if (ramo_sx != 0 && ramo_dx != 0) {
            // both halves or neither
            if (!posto_per_utenze(2)) return;
            crea_utenza_comando(i, ramo_dx, 0, t.portata / 2);
            crea_utenza_comando(i, 0, ramo_sx, t.portata / 2);
        } else if (!crea_utenza_comando(i, ramo_dx, 0, t.portata)) {
            return;
        }
    }
}

void elimina_utenze_ripetute(std::uint8_t stampa) {
    riga_separatore_tabulato();
    if (stampa == 1) scrivi_riga_tabulato("%Esame utenze ripetute..");
    const std::int32_t n = num_utenze;
    std::vector<std::uint8_t> ripetuta(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t j = 1; j <= n; ++j) utenze_appoggio[j] = utenze[j];
    for (std::int32_t j = 1; j <= n; ++j) {
        const tutenza& a = utenze_appoggio[j];
        for (std::int32_t k = j + 1; k <= n; ++k) {
            const tutenza& b = utenze_appoggio[k];
            if (a.nodo != b.nodo || a.ramo != b.ramo) continue;
            ripetuta[j] = 1;
            scrivi_riga_tabulato("ripetuta utenza=" + str_intero(j, 3) + " nodo=" + str_intero(a.nodo, 4) +
                                 " ramo=" + str_intero(a.ramo, 4));
            utenza_sostituita(a, b);
        }
    }
    std::int32_t tenute = 0;
    for (std::int32_t j = 1; j <= n; ++j)
        if (ripetuta[j] == 0) utenze[++tenute] = utenze_appoggio[j];
    if (tenute < n) scrivi_riga_tabulato("Eliminate " + str_intero(n - tenute, 3) + " utenze");
    num_utenze = tenute;
    utenze_cambiate();
    riga_separatore_tabulato();
}

void assegna_utenze_percorsi(std::uint8_t /*traccia*/) {
    const std::int32_t np = std::min<std::int32_t>(num_percorsi, max_percorsi);
    for (std::int32_t p = 1; p <= np; ++p) percorsi[p].attivo = 1;
    // each open path takes the users of its end node in their order: the last one is its
    // user, the last active or inactive one its state
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> utenze_del_nodo;
    for (std::int32_t j = 1; j <= num_utenze; ++j) utenze_del_nodo[utenze[j].nodo].push_back(j);
    for (std::int32_t p = 1; p <= np; ++p) {
        tpercorso& q = percorsi[p];
        if (q.chiuso == 1) continue;
        const auto i = utenze_del_nodo.find(q.nodo_finale);
        if (i == utenze_del_nodo.end()) continue;
        for (const std::int32_t j : i->second) {
            const tutenza& u = utenze[j];
            q.utenza = static_cast<std::int16_t>(j);
            if (u.stato == 1) q.attivo = 1;
            if (u.stato == 2) q.attivo = 0;
        }
    }
}

namespace {
// A calculation case that finds no outlet in its state: the message shown and the red line
// that counts it.
struct caso_senza_utenze {
    const char* messaggio;
    const char* riga;
};

// The case's words when it finds no outlet in its state among `conti` (the outlets by state);
// nullptr when it finds one.
const caso_senza_utenze* modo_senza_utenze(const int conti[5]) {
    static constexpr caso_senza_utenze casi[] = {
        {" hai scelto la modalità di calcolo più favoriti ma non ce ne sono!",
         "caso più favoriti senza utenze +FAV: calcolo non eseguito"},
        {" hai scelto la modalità di calcolo meno favoriti ma non ce ne sono!",
         "caso meno favoriti senza utenze -FAV: calcolo non eseguito"},
        {" hai scelto la modalità di calcolo ATTIVI ma non ce ne sono!",
         "caso ATTIVI senza utenze attive: calcolo non eseguito"},
        {" hai scelto la modalità di calcolo più favoriti/meno favoriti  ma non ce ne sono",
         "caso più/meno favoriti senza utenze +FAV/-FAV: calcolo non eseguito"},
    };
    switch (caso_calcolo) {
        case 1:
            if (conti[3] == 0) return &casi[0];
            break;
        case 2:
            if (conti[4] == 0) return &casi[1];
            break;
        case 3:
            if (conti[1] == 0) return &casi[2];
            break;
        case 4:
            if (conti[3] == 0 && conti[4] == 0) return &casi[3];
            break;
        default:
            break;
    }
    return nullptr;
}
}  // namespace

bool controlla_utenze_favorite() {
    int conti[5];
    conta_stati_utenze(conti);
    const caso_senza_utenze* caso = modo_senza_utenze(conti);
    if (caso == nullptr) return true;
    mostra_errore(caso->messaggio);
    // nothing is calculated: the listing and the verdict say why
    scrivi_riga_rossa(caso->riga);
    registra_errore(caso->riga);
    return false;
}

std::uint16_t caso_favoriti_calcolabile() {
    caso_favoriti_escluso = 0;
    if (!rete_antincendio() || caso_calcolo != 4) return caso_calcolo;
    int conti[5];
    conta_stati_utenze(conti);
    // a case with no outlet to calculate (none drawn, or all refused) would be a network at
    // zero flow compared with the other: it is named, counted and left out with the comparison
    const int senza = conti[3] == 0 ? 1 : conti[4] == 0 ? 2 : 0;
    if (senza == 0 || conti[3] + conti[4] == 0) return caso_calcolo;
    const std::string riga = std::string(senza == 1 ? "caso più favoriti" : "caso meno favoriti") +
                             " senza utenze calcolabili: caso e confronto non calcolati";
    scrivi_riga_rossa(riga);
    registra_errore(riga);
    caso_favoriti_escluso = static_cast<std::uint16_t>(senza);
    return senza == 1 ? 2 : 1;
}

bool modo_senza_erogatori_rifiutati() {
    if (!rete_antincendio()) return false;
    int conti[5];
    conta_stati_utenze(conti);
    if (modo_senza_utenze(conti) == nullptr) return false;
    for (const terogatore_senza_legge& e : erogatori_senza_legge)
        if (e.nodo > 0 && e.stato >= 1 && e.stato <= 4) ++conti[e.stato];
    return modo_senza_utenze(conti) == nullptr;
}

void perdita_utenza_percorso(std::int32_t percorso, double& perdita, double& rapporto, std::uint8_t traccia,
                             std::int32_t& utenza, double& portata) {
    perdita = 0;
    rapporto = 0;
    utenza = 0;
    portata = 0;
    if (percorso < 1 || percorso > max_percorsi) return;
    const std::int32_t nodo = percorsi[percorso].nodo_finale;
    utenza = cerca_utenza_nodo(nodo);
    double q = 0;
    std::int32_t c = 0;
    somma_portata_utenza_nodo(nodo, q, c);
    if (traccia == 1)
        scrivi_riga_tabulato(" nodo utenza=" + str_intero(nodo, 4) + " q=" + str_reale(q, 8, 3));

    if (rete_aeraulica()) {
        // a code that names no loaded diffuser has no drop (not the one loaded last)
        if (c >= 1 && c <= num_bocchette) perdita = perdita_bocchetta(c, q);
        portata = q;
        rapporto = rapporto_perdita(perdita, q);
    } else if (rete_aria_compressa()) {
        if (utenza == 0) return;
        const double f = utenze[utenza].fattore_correttivo;
        if (f == 0) return;  // an outlet without a coefficient has no law
        const double x = (q / 60.0) / (f * f);
        perdita = (x - 0.0091) / 0.0093 * 100000.0;
        rapporto = rapporto_perdita(perdita, q);
    } else if (rete_antincendio() || rete_irrigatori() || rete_acquedotto() || rete_generica()) {
        // water drawn back into anything but a tank meets a closed check valve
        const bool riflusso = q < 0 && !(utenza != 0 && utenza_serbatoio(utenza));
        perdita = riflusso ? perdita_riflusso(q) : legge_erogatore(c, q);
        rapporto = rapporto_perdita(perdita, q);
    }
}

namespace {

// The water users (not tanks) at the end of path p that get no more than a negligible flow,
// either way: their flow sum and code.
bool senza_portata(std::int32_t percorso, double& q, std::int32_t& c) {
    q = 0;
    c = 0;
    if (percorso < 1 || percorso > max_percorsi) return false;
    if (!rete_antincendio() && !rete_irrigatori() && !rete_acquedotto() && !rete_generica()) return false;
    const std::int32_t nodo = percorsi[percorso].nodo_finale;
    const std::int32_t u = cerca_utenza_nodo(nodo);
    if (u == 0 || utenza_serbatoio(u)) return false;
    somma_portata_utenza_nodo(nodo, q, c);
    return std::fabs(q) <= portata_trascurabile();
}

}  // namespace

bool utenza_chiusa_percorso(std::int32_t percorso, double& perdita) {
    perdita = 0;
    double q = 0;
    std::int32_t c = 0;
    if (!senza_portata(percorso, q, c) || q > 0) return false;
    perdita = legge_erogatore(c, 0);
    return true;
}

bool utenza_non_servita_percorso(std::int32_t percorso) {
    double q = 0;
    std::int32_t c = 0;
    return senza_portata(percorso, q, c);
}

double pendenza_utenza_percorso(std::int32_t percorso) {
    if (percorso < 1 || percorso > max_percorsi) return 0;
    const std::int32_t nodo = percorsi[percorso].nodo_finale;
    const std::int32_t u = cerca_utenza_nodo(nodo);
    if (u == 0) return 0;
    double totale = 0;
    std::int32_t c = 0;
    somma_portata_utenza_nodo(nodo, totale, c);
    double& q = utenze[u].portata_utenza;
    const double salvata = q;
    const double d = 1e-4 * std::fabs(salvata) + 1e-6 * unita_portata();
    // the differences stay on the side of zero flow the outlet is on: a check valve, or a law
    // that starts at zero flow, has a corner there
    const double avanti = totale < 0 && totale + d > 0 ? 0 : d;
    const double indietro = totale >= 0 && totale - d < 0 ? 0 : d;
    const auto perdita_a = [&](double x) {
        q = salvata + x;
        double h = 0, rapporto = 0, portata = 0;
        std::int32_t utenza = 0;
        perdita_utenza_percorso(percorso, h, rapporto, 0, utenza, portata);
        return h;
    };
    const double h1 = perdita_a(avanti);
    const double h2 = perdita_a(-indietro);
    q = salvata;
    // an air outlet drawing backwards is taken with the slope of its forward law
    return std::fabs(h1 - h2) / (avanti + indietro);
}

void somma_portate_derivazioni(std::uint8_t /*traccia*/) {
    // the flows of the users standing on each node
    std::vector<double> al_nodo(static_cast<std::size_t>(max_nodi) + 1, 0.0);
    for (std::int32_t i = 1; i <= num_utenze; ++i) {
        const std::int32_t n = utenze[i].nodo;
        if (n >= 1 && n <= max_nodi) al_nodo[static_cast<std::size_t>(n)] += utenze[i].portata_utenza;
    }
    const int nd = std::min<int>(num_derivazioni, max_sottoreti);
    for (int d = 1; d <= nd; ++d) {
        trete& der = derivazioni[d];
        double q = 0;
        for (int j = 1; j <= der.nodi_memorizzati(); ++j) {
            const std::uint16_t n = der.nodo[j];
            if (n >= 1 && n <= max_nodi) q += al_nodo[n];
        }
        der.q = q;
    }
}

}  // namespace idraven
