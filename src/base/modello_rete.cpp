#include "base/modello_rete.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/grafaria.h"
#include "base/opzioni.h"
#include "base/registro_sottosistemi.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/visore.h"

namespace idraven {

vettore_globale<tramo, max_rami, 0> rami;
vettore_globale<tnodo, max_nodi> nodi;
vettore_globale<tutenza, max_utenze, 0> utenze;
vettore_globale<tutenza, max_utenze, 0> utenze_appoggio;
vettore_globale<tnome_utenza, max_utenze> nomi_utenze;
tblocco_percorsi percorsi;
vettore_globale<tpercorso, max_percorsi> percorsi_sorgente;
vettore_globale<tpercorso, max_percorsi> percorsi_lavoro;
vettore_globale<double, max_nodi> pressioni_nodi;
vettore_globale<std::uint8_t, max_rami> rami_usati;
vettore_globale<tnodi_ramo, max_rami> nodi_rami_salvati;

std::int32_t num_rami = 0;
std::int32_t num_nodi = 0;
std::int32_t num_utenze = 0;
std::uint16_t num_nomi_utenze = 0;
std::int16_t num_percorsi = 0;

tdati_generali dati_generali;

double temperatura_mandata_utenze = 75.0;
tparametri studio_corrente;
std::int16_t ramo_bloccato_studio = 0;
double valore_studio = 0;
double velocita_max_aspirazione = 3.0;
double velocita_max_mandata = 3.5;
std::string file_progetto;
std::uint8_t esecuzione_esempi = 0;

void alloca_modello() {
    rami.alloca();
    utenze.alloca();
    rami_usati.alloca();
    // the path blocks are large, and the other tables' reset is their empty record: each is
    // allocated when first used
    percorsi.alloca_al_primo_uso();
    percorsi_sorgente.alloca_al_primo_uso();
    percorsi_lavoro.alloca_al_primo_uso();
    utenze_appoggio.alloca_al_primo_uso();
    nodi_rami_salvati.alloca_al_primo_uso();
    nomi_utenze.alloca_al_primo_uso();
    nodi.alloca_al_primo_uso();
    pressioni_nodi.alloca_al_primo_uso();
    esegui_fase(fase_registro::allocazione);
}

// Run state of the engine, the views and the exports.
static void azzera_stato_esecuzione() {
    esegui_fase(fase_registro::stato_esecuzione);
    num_log_errori = 0;
    numero_immagini_progetto = 0;
    schermata_presente.riempi(0);
    serbatoi_presenti = 0;
    velocita_max_aspirazione = 3.0;
    velocita_max_mandata = 3.5;
}

static void azzera_dati_generali() {
    // a new project keeps the kind drawn, not one a calculation decided
    const std::uint8_t tipo = tipo_rete_disegnato();
    const double velocita = dati_generali.velocita_ammissibile;
    dati_generali = tdati_generali{};
    dati_generali.tipo_rete = tipo;
    tipo_rete_dal_disegno();
    dati_generali.velocita_ammissibile = velocita;
    dati_generali.riservato_r3 = opzione_reale(64);
    dati_generali.riservato_r4 = opzione_reale(63);
}

void nuovo_progetto() {
    // the run's state
    azzera_stato_esecuzione();
    // working tables, node pressures, table index
    esegui_fase(fase_registro::tabelle_lavoro);
    pressioni_nodi.azzera();
    indice_tabelle.azzera();
    // counts
    num_nodi = 0;
    num_rami = 0;
    classe_pressione_gas = 0;
    esegui_fase(fase_registro::contatori);
    // general data and calculation case
    azzera_dati_generali();
    esegui_fase(fase_registro::caso_calcolo);
    // branch marks, users' supply temperature
    azzera_marca_rami();
    temperatura_mandata_utenze = dati_generali.temperatura_mandata;
    // path and user counts
    num_percorsi = 0;
    num_utenze = 0;
    num_nomi_utenze = 0;
    esegui_fase(fase_registro::utenze);
    // branch and user records
    for (int i = 1; i <= max_rami; ++i) {
        azzera_ramo(i);
        azzera_utenza(i);
    }
    // node records
    nodi.azzera();
    // pumps, path records and sets, tables, stop flag
    esegui_fase(fase_registro::pompe);
    svuota_percorsi();
    num_tabelle = 0;
    stop_calcolo = 0;
    // input parameters
    azzera_parametri_input();
    // a parametric-study case reaches the network through the reset
    esegui_fase(fase_registro::parametri);
    if (studio_corrente.in_studio) {
        ramo_bloccato_studio = studio_corrente.ramo_bloccato;
        valore_studio = studio_corrente.v;
        // a number beyond the capacity names no branch
        if (ramo_bloccato_studio > 0 && ramo_bloccato_studio <= max_rami)
            rami[ramo_bloccato_studio].bloccato = 1;
    }
    // sub-networks
    esegui_fase(fase_registro::sottoreti);
}

void azzera_ramo(int i) {
    tramo& r = rami[i];
    r = tramo{};
    r.perdita_ammessa = dati_generali.perdita_ammessa;
    rami_usati[i] = 1;
}

void azzera_utenza(int i) {
    tutenza& u = utenze[i];
    u = tutenza{};
    u.temperatura_ingresso = temperatura_mandata_utenze;
    u.temperatura_uscita = temperatura_mandata_utenze;
    nomi_utenze.azzera(i);
    utenze_cambiate();
}

void azzera_percorso(int i) {
    tpercorso& p = percorsi[i];
    p.num_rami = 0;
    p.attivo = 1;
    p.quota_iniziale = 0;
    p.quota_finale = 0;
    p.rami.riempi(0);
    p.hw = 0;
    p.aggiunto = 0;
}

void svuota_percorso(int i) {
    if (i == 0) return;
    tpercorso& p = percorsi[i];
    p.rami.riempi(0);
    p.num_rami = 0;
    p.nodo_iniziale = 0;
    p.quota_iniziale = 0;
    p.quota_finale = 0;
}

// Every path record back to a fresh one: those beyond toccati() are already (a block never
// allocated holds fresh records too).
void svuota_percorsi() {
    num_percorsi = 0;
    for (int i = 1; i <= percorsi.toccati(); ++i) percorsi.azzera(i);
    percorsi.dimentica_toccati();
}

void azzera_nodi_rami() {
    for (int i = 1; i <= max_rami; ++i) {
        rami[i].nodo_iniz = 0;
        rami[i].nodo_fin = 0;
    }
}

bool ramo_valido(long long i) { return i >= 1 && i <= num_rami; }

bool nodo_valido(long long i) { return i >= 1 && i <= num_nodi; }

bool segmento_valido(double x1, double y1, double x2, double y2) {
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) return false;
    return std::fabs(x2 - x1) >= 5 || std::fabs(y2 - y1) >= 5;
}

std::int32_t utenza_del_ramo(std::int32_t k) {
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (utenze[i].ramo == k) return i;
    return 0;
}

bool ramo_ha_utenza(std::int32_t k) { return utenza_del_ramo(k) != 0; }

bool controlla_rete_in_memoria() {
    if (num_rami != 0) return true;
    mostra_avviso("NESSUNA RETE IN MEMORIA!");
    return false;
}

std::int16_t conta_rami() { return controlla_intervallo<std::int16_t>(num_rami, 0, 32767); }

std::int16_t prossimo_ramo() { return controlla_intervallo<std::int16_t>(num_rami + 1LL, 0, 32767); }

std::int16_t conta_nodi_rami() {
    std::vector<bool> visto(max_nodi + 1, false);
    std::int16_t n = 0;
    auto conta = [&](std::int32_t nodo) {
        if (!visto[nodo]) {
            visto[nodo] = true;
            ++n;
        }
    };
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const tramo& r = rami[i];
        // a node number beyond the capacity names no node
        if (r.nodo_iniz < 1 || r.nodo_iniz > max_nodi || r.nodo_fin < 1 || r.nodo_fin > max_nodi) continue;
        conta(r.nodo_iniz);
        conta(r.nodo_fin);
    }
    return n;
}

std::int16_t prossimo_nodo() { return static_cast<std::int16_t>(conta_nodi_rami() + 1); }

bool rami_con_detentore() {
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (rami[i].detentore > 0) return true;
    return false;
}

bool rami_con_valvola() {
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (rami[i].valvola > 0) return true;
    return false;
}

std::int16_t num_pompe_presenti() {
    std::int16_t n = 0;
    for (int i = 1; i <= num_slot_pompe; ++i)
        if (dati_generali.codici_pompe[i] != 0) ++n;
    return n;
}

namespace {

bool stesso_erogatore(const tutenza& a, const tutenza& b) {
    return a.comando >= 1 && a.nodo == b.nodo && a.comando == b.comando;
}

// The look-up tables of the users: per branch its last user, per node its first, per user
// the next user of the same outlet (same node and command, in user order) and the first of
// its outlet. Built at the first look-up after utenze_cambiate() or a change of num_utenze.
struct tindici_utenze {
    bool validi = false;
    std::int32_t num_utenze = 0;
    std::vector<std::int32_t> ultima_per_ramo;
    std::vector<std::int32_t> prima_per_nodo;
    std::vector<std::int32_t> prima_stesso_erogatore;
    std::vector<std::int32_t> seguente_stesso_erogatore;
};

tindici_utenze indici;

void costruisci_indici_utenze() {
    const std::int32_t n = num_utenze;
    indici.num_utenze = n;
    indici.ultima_per_ramo.assign(static_cast<std::size_t>(max_rami) + 1, 0);
    indici.prima_per_nodo.assign(static_cast<std::size_t>(max_nodi) + 1, 0);
    indici.prima_stesso_erogatore.assign(static_cast<std::size_t>(n) + 1, 0);
    indici.seguente_stesso_erogatore.assign(static_cast<std::size_t>(n) + 1, 0);
    std::unordered_map<std::int64_t, std::int32_t> ultima_per_erogatore;
    for (std::int32_t u = 1; u <= n; ++u) {
        const tutenza& t = utenze[u];
        if (t.ramo >= 0 && t.ramo <= max_rami) indici.ultima_per_ramo[t.ramo] = u;
        if (t.nodo >= 0 && t.nodo <= max_nodi && indici.prima_per_nodo[t.nodo] == 0)
            indici.prima_per_nodo[t.nodo] = u;
        indici.prima_stesso_erogatore[u] = u;
        if (t.comando < 1) continue;
        const std::int64_t chiave =
            (static_cast<std::int64_t>(t.nodo) << 32) ^ static_cast<std::uint32_t>(t.comando);
        auto [it, nuovo] = ultima_per_erogatore.try_emplace(chiave, u);
        if (!nuovo) {
            indici.seguente_stesso_erogatore[it->second] = u;
            indici.prima_stesso_erogatore[u] = indici.prima_stesso_erogatore[it->second];
            it->second = u;
        }
    }
    indici.validi = true;
}

const tindici_utenze& indici_utenze() {
    if (!indici.validi || indici.num_utenze != num_utenze) costruisci_indici_utenze();
    return indici;
}

// The scans the tables stand for. A build without NDEBUG (the sanitizer tests) checks every
// answer of the tables against them: a change of the users not followed by utenze_cambiate()
// fails there instead of giving a stale answer.
std::int32_t ultima_utenza_ramo_scansione(std::int32_t ramo) {
    for (std::int32_t u = num_utenze; u >= 1; --u)
        if (utenze[u].ramo == ramo) return u;
    return 0;
}

std::int32_t prima_utenza_nodo_scansione(std::int32_t nodo) {
    for (std::int32_t u = 1; u <= num_utenze; ++u)
        if (utenze[u].nodo == nodo) return u;
    return 0;
}

bool seconda_meta_erogatore_scansione(std::int32_t u) {
    for (std::int32_t v = 1; v < u; ++v)
        if (stesso_erogatore(utenze[u], utenze[v])) return true;
    return false;
}

double portata_erogatore_scansione(std::int32_t u) {
    double q = utenze[u].portata_utenza;
    for (std::int32_t v = 1; v <= num_utenze; ++v)
        if (v != u && stesso_erogatore(utenze[u], utenze[v])) q += utenze[v].portata_utenza;
    return q;
}

template <class T, class F>
T verificata(T dalle_tabelle, [[maybe_unused]] F scansione) {
#ifndef NDEBUG
    const T atteso = scansione();
    bool uguali = dalle_tabelle == atteso;
    if constexpr (std::is_floating_point_v<T>)
        uguali = uguali || (std::isnan(dalle_tabelle) && std::isnan(atteso));
    if (!uguali)
        throw std::logic_error("tabelle delle utenze non aggiornate: manca utenze_cambiate()");
#endif
    return dalle_tabelle;
}

}  // namespace

void utenze_cambiate() { indici.validi = false; }

std::int32_t ultima_utenza_ramo(std::int32_t ramo) {
    if (ramo < 0 || ramo > max_rami) return ultima_utenza_ramo_scansione(ramo);
    return verificata(indici_utenze().ultima_per_ramo[static_cast<std::size_t>(ramo)],
                      [ramo] { return ultima_utenza_ramo_scansione(ramo); });
}

std::int32_t prima_utenza_nodo(std::int32_t nodo) {
    if (nodo < 0 || nodo > max_nodi) return prima_utenza_nodo_scansione(nodo);
    return verificata(indici_utenze().prima_per_nodo[static_cast<std::size_t>(nodo)],
                      [nodo] { return prima_utenza_nodo_scansione(nodo); });
}

bool seconda_meta_erogatore(std::int32_t u) {
    if (u < 1 || u > num_utenze) return seconda_meta_erogatore_scansione(u);
    return verificata(indici_utenze().prima_stesso_erogatore[static_cast<std::size_t>(u)] != u,
                      [u] { return seconda_meta_erogatore_scansione(u); });
}

double portata_erogatore(std::int32_t u) {
    double q = utenze[u].portata_utenza;
    if (utenze[u].comando < 1 || rete_riscaldamento()) return q;
    if (u < 1 || u > num_utenze) return portata_erogatore_scansione(u);
    // the other users of the outlet in user order, as the scan adds them
    const tindici_utenze& t = indici_utenze();
    for (std::int32_t v = t.prima_stesso_erogatore[static_cast<std::size_t>(u)]; v != 0;
         v = t.seguente_stesso_erogatore[static_cast<std::size_t>(v)])
        if (v != u) q += utenze[v].portata_utenza;
    return verificata(q, [u] { return portata_erogatore_scansione(u); });
}

}  // namespace idraven
