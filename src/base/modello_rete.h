// The network model: branches, nodes, users, hydraulic paths and the project's general
// data, with their fixed-capacity arrays, the resets and the small queries on them.
#pragma once

#include <cstdint>
#include <string>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

constexpr int max_rami = 5000;
constexpr int max_nodi = 5000;
constexpr int max_utenze = 5000;
constexpr int max_percorsi = 9000;
constexpr int max_rami_percorso = 250;
constexpr int num_slot_pompe = 8;
constexpr int num_slot_discontinuita = 6;

// A branch.
struct tramo {
    double lunghezza = 0;                  // m
    double leq_calcolata = 0;              // m, added by the gas pipe sizing while it iterates
    double portata = 0;                    // m3/h (L/min fire fighting), signed by nodo_iniz -> nodo_fin
    double trasmittanza_usata = 0;         // W/(m2 C), air ducts
    double portata_nominale = 0;           // design flow
    double temperatura_ingresso_aria = 0;  // C, air ducts
    double perdita_ammessa = 0;            // Pa/m; the reset copies the project's value
    double leq_aggiunta = 0;               // m (a K value in duct networks)
    double posizione_detentore = 0;        // heating: lockshield position; air ducts: outlet temperature
    double perdita = 0;                    // Pa
    double trasmittanza = 0;               // W/(m2 C), 0 = project default
    std::int32_t nodo_iniz = 0;
    std::int32_t nodo_fin = 0;
    std::int32_t tubazione = 0;  // pipe code (duct code in air networks)
    std::int32_t valvola = 0;
    std::int32_t detentore = 0;
    std::uint8_t classe_hw = 0;
    std::uint8_t criterio_progetto = 0;
    std::uint8_t serie = 0;
    std::uint8_t serie_valvole = 0;
    std::uint8_t serie_detentori = 0;
    std::uint8_t numero_valvole = 0;
    std::uint8_t diametro_fisso = 0;
    std::uint8_t nessuna_serie_valvole = 0;
    std::uint8_t nessuna_serie_detentori = 0;
    std::uint8_t serie_default = 1;
    std::uint8_t valvole_default = 1;
    std::uint8_t detentori_default = 1;
    std::uint8_t marcato = 0;
    std::uint8_t criterio_default = 1;
    std::uint8_t velocita_segnalata = 0;
    vettore<std::int16_t, num_slot_discontinuita> codici_disc{};
    vettore<std::uint8_t, num_slot_discontinuita> numeri_disc{};
    vettore<double, num_slot_discontinuita> param1_disc{};
    vettore<double, num_slot_discontinuita> param2_disc{};
    std::int16_t unita_carico = 0;  // largest single-appliance load of the load-unit sizing
    std::int16_t dn_uni806 = 0;
    std::uint8_t bloccato = 0;
    std::uint8_t in_ingresso = 0;
    std::uint8_t in_derivazione = 0;
    std::uint8_t in_montante = 0;
    std::uint8_t in_montante2 = 0;
    std::uint8_t in_maglia = 0;
    std::uint8_t derivazione_chiusa = 0;
    double angolo = 0;                        // direction in degrees, 0..360
    std::int32_t tubazione_dimensionata = 0;  // pipe last chosen by the medium-pressure gas sizing
    double portata_nominale_salvata = 0;
    std::uint8_t lato_aspirazione = 0;  // 1 = suction side of a pump
    double velocita_scarico = -1;       // m/s, drainage collector at the project's filling; < 0 none
};

// A node.
struct tnodo {
    double x = 0;
    double y = 0;
    double quota = 0;        // m
    double quota_testo = 0;  // m, given by an "@" drawing text
    double riservato = 0;
};

// A user: a terminal, an outlet or a load at a node.
struct tutenza {
    std::int32_t codice = 0;
    std::int32_t ramo = 0;
    std::int32_t nodo = 0;
    std::int32_t ramo_seguente = 0;
    std::int32_t ramo_precedente = 0;
    std::uint8_t tipo_utenza = 0;
    std::uint8_t sottotipo = 0;
    std::uint8_t flag_riservato = 1;
    std::uint8_t zona = 0;
    double salto_termico = 0;  // K
    std::int16_t numero_elementi = 0;
    std::int16_t molteplicita = 1;
    double emissione = 0;  // W
    double fattore_correttivo = 0;
    double potenza = 0;               // W
    double portata_utenza = 0;        // m3/h (L/min fire fighting)
    double temperatura_ingresso = 0;  // the reset gives temperatura_mandata_utenze
    double temperatura_uscita = 0;    // the reset gives temperatura_mandata_utenze
    double temperatura_media = 0;
    double temperatura_ambiente = 0;
    double quota = 0;       // m
    double superficie = 0;  // m2
    std::uint8_t percentuale = 100;
    std::uint8_t stato = 2;  // 1 active, 2 not active, 3 most favoured, 4 least favoured
    std::uint8_t elementi_da_progetto = 1;
    std::uint8_t temperatura_ambiente_default = 1;
    std::uint8_t salto_termico_default = 1;
    std::uint8_t potenza_default = 1;
    double portata_calcolo = 0;
    std::int16_t comando = 0;  // index of the text command that created the user
};

// The label of a user.
struct tnome_utenza {
    testo<21> nome;
    std::uint16_t nodo = 0;
};

// A hydraulic path: plain branch numbers, oriented by chaining their nodes.
struct tpercorso {
    std::int16_t nodo_iniziale = 0;
    std::int16_t nodo_finale = 0;
    std::int16_t num_rami = 0;
    std::int16_t utenza = 0;
    std::uint8_t attivo = 1;
    double quota_iniziale = 0;  // m
    double quota_finale = 0;    // m
    vettore<std::int32_t, max_rami_percorso> rami{};
    double hw = 0;  // Pa
    double dq = 0;
    double h_pompe = 0;   // Pa
    double h_utenza = 0;  // Pa
    std::uint8_t chiuso = 0;
    std::uint8_t aggiunto = 0;
    std::uint8_t aspirazione = 0;

    bool operator==(const tpercorso&) const = default;
};

// The block of the paths: every record beyond toccati() still reads as a fresh one.
using tblocco_percorsi = vettore_segnato<tpercorso, max_percorsi>;

// Start and end node of a branch, saved before the engine reorients branches.
struct tnodi_ramo {
    std::int16_t nodo_iniz = 0;
    std::int16_t nodo_fin = 0;
};

// The project's general data.
struct tdati_generali {
    testo<40> intestazione1;
    testo<20> intestazione2;
    testo<80> intestazione3;
    testo<80> intestazione4;
    testo<80> intestazione5;
    vettore<std::int16_t, num_slot_pompe> codici_pompe{};
    vettore<std::int16_t, num_slot_pompe> rami_pompe{};
    vettore<double, num_slot_pompe> portata_pompe{};
    vettore<double, num_slot_pompe> prevalenza_pompe{};
    vettore<double, num_slot_pompe> rendimento_pompe{};
    vettore<double, num_slot_pompe> potenza_pompe{};
    vettore<std::uint8_t, num_slot_pompe> pompe_in_parallelo{};
    vettore<std::uint8_t, num_slot_pompe> numero_pompe{};
    vettore<std::uint8_t, num_slot_pompe> velocita_pompe = pompe_a_velocita_nominale();
    double altezza_max_canali = 0;
    double coefficiente_riservato = 0.025;
    double perdita_ammessa = 350.0;
    double velocita_ammissibile = 0;  // kept by the project reset
    std::uint8_t tipo_rete = 12;      // kept by the project reset; the program starts with 12
    std::uint8_t modo_progetto = 1;
    std::uint8_t riservato_b1 = 5;
    std::uint8_t riservato_b2 = 6;
    std::int16_t serie_progetto = 6;
    std::int16_t fluido = 14;
    std::uint8_t metodo_calcolo = 3;
    std::uint8_t riservato_b3 = 1;
    std::uint8_t tipo_terminali = 1;
    std::int16_t riservato_w1 = 1;
    std::int16_t serie_detentori = 0;
    std::int16_t serie_valvole = 0;
    std::int16_t valvola_utenze = 0;
    double diametro_minimo = 9.9;
    // One slot of the project file with a meaning per kind, read only through the accessor of
    // the meaning wanted: the supply head (m H2O) of fire, aqueduct and irrigation networks,
    // carico_alimentazione; the plant's highest point (m) in heating, altezza_impianto; the
    // default slope (%) of building and urban drainage, pendenza_default. The gas form leaves
    // there its supply pressure x 1000 (the pressure itself is pressione_gas), which nothing
    // reads. Other kinds give it no meaning.
    double pressione_alimentazione = 0;
    double pressione_valvola_sicurezza = 2.5;
    double riservato_r1 = 1.25;
    double riservato_r2 = 1.25;
    double temperatura_aria = 20.0;
    double altitudine = 0;
    double pressione_gas = 0;
    double temperatura_mandata = 75.0;
    double temperatura_esterna = -5.0;
    double temperatura_esterna_canali = 20.0;
    double volume_caldaia = 0;
    double pressione_minima_erogatori = 1.73;
    double salto_termico = 10.0;
    double temperatura_ambiente = 20.0;
    double tolleranza_canali = 40.0;
    double trasmittanza_canali = 0;
    std::uint8_t riservato_b4 = 0;
    std::uint8_t tempo_funzionamento = 1;
    std::uint8_t riservato_b5 = 2;
    std::uint8_t opzione_testi = 0;
    std::uint8_t monotubo = 0;
    std::uint8_t pompa_giri_variabili = 0;
    std::uint8_t utenze_su_ramo_vicino = 0;
    std::uint8_t riservato_b6 = 0;
    std::uint8_t ottimizzazione_selezione = 0;
    std::uint8_t riservato_b7 = 1;
    std::uint8_t ricerca_discontinuita = 0;
    std::uint8_t riservato_b8 = 0;
    std::uint8_t riservato_b9 = 0;
    std::uint8_t riservato_b10 = 0;
    std::uint8_t bilanciamento_globale = 0;
    std::uint8_t passi_quote_variabili = 0;
    std::uint8_t riservato_b11 = 19;
    std::uint8_t riservato_b12 = 19;
    std::uint8_t riservato_b13 = 21;
    std::uint8_t raccordo_ripresa = 1;
    std::uint8_t raccordo_mandata = 1;
    std::int16_t riservato_w2 = 0;
    std::int16_t riservato_w3 = 0;
    std::int16_t passo_tempo_quote = 0;  // s, 0 means 60
    double riservato_r3 = 0;             // the reset gives option 64
    double riservato_r4 = 0;             // the reset gives option 63
    double riempimento = 100.0;
    double riservato_r5 = 85.0;
    double quota_default = 0;
    std::int32_t zona_da_elaborare = 0;  // 100 = all zones
    std::uint8_t quote_variabili = 0;
    std::uint8_t riservato_b14 = 0;
    std::uint8_t riservato_b15 = 0;
    std::int16_t parametro_riscaldamento = 0;
    double parametro_scarichi = 0;

    static vettore<std::uint8_t, num_slot_pompe> pompe_a_velocita_nominale() {
        vettore<std::uint8_t, num_slot_pompe> v;
        v.riempi(100);
        return v;
    }

    // The kinds that give pressione_alimentazione each meaning.
    bool con_carico_alimentazione() const { return tipo_rete == 8 || tipo_rete == 20 || tipo_rete == 88; }
    bool con_altezza_impianto() const { return tipo_rete >= 3 && tipo_rete <= 5; }
    bool con_pendenza_default() const { return tipo_rete == 12 || tipo_rete == 30; }

    // Each meaning, 0 in a kind without it.
    double carico_alimentazione() const { return con_carico_alimentazione() ? pressione_alimentazione : 0; }
    double altezza_impianto() const { return con_altezza_impianto() ? pressione_alimentazione : 0; }
    double pendenza_default() const { return con_pendenza_default() ? pressione_alimentazione : 0; }

    void imposta_carico_alimentazione(double h) { pressione_alimentazione = h; }
    void imposta_altezza_impianto(double h) { pressione_alimentazione = h; }
    void imposta_pendenza_default(double i) { pressione_alimentazione = i; }
};

// Parameters of a parametric-study case.
struct tparametri {
    double x = 0, y = 0, z = 0, w = 0;
    double a = 0, b = 0, c = 0, d = 0;
    std::uint8_t in_studio = 0;
    std::int16_t ramo_bloccato = 0;
    double v = 0;  // pump speed, %
};

// Arrays (allocated once by alloca_modello) and their counts.
extern vettore_globale<tramo, max_rami, 0> rami;
extern vettore_globale<tnodo, max_nodi> nodi;
extern vettore_globale<tutenza, max_utenze, 0> utenze;
extern vettore_globale<tutenza, max_utenze, 0> utenze_appoggio;
extern vettore_globale<tnome_utenza, max_utenze> nomi_utenze;
extern tblocco_percorsi percorsi;
extern vettore_globale<tpercorso, max_percorsi> percorsi_sorgente;
extern vettore_globale<tpercorso, max_percorsi> percorsi_lavoro;  // the engine's third path block
extern vettore_globale<double, max_nodi> pressioni_nodi;          // Pa
extern vettore_globale<std::uint8_t, max_rami> rami_usati;
extern vettore_globale<tnodi_ramo, max_rami> nodi_rami_salvati;

extern std::int32_t num_rami;  // 0 = no network in memory
extern std::int32_t num_nodi;
extern std::int32_t num_utenze;
extern std::uint16_t num_nomi_utenze;
extern std::int16_t num_percorsi;

extern tdati_generali dati_generali;

extern double temperatura_mandata_utenze;  // C
extern tparametri studio_corrente;         // the parametric-study case being run
extern std::int16_t ramo_bloccato_studio;
extern double valore_studio;
extern double velocita_max_aspirazione;  // m/s
extern double velocita_max_mandata;      // m/s

// The project being worked on: the full name of its file (empty until it is saved or
// opened; the project reset keeps it), and 1 while example projects run from a list.
extern std::string file_progetto;
extern std::uint8_t esecuzione_esempi;

// Allocation and resets.
void alloca_modello();
void nuovo_progetto();
void azzera_ramo(int i);
void azzera_utenza(int i);
void azzera_percorso(int i);
void svuota_percorso(int i);
void svuota_percorsi();
void azzera_nodi_rami();

// Queries.
bool ramo_valido(long long i);
bool nodo_valido(long long i);
bool segmento_valido(double x1, double y1, double x2, double y2);
std::int32_t utenza_del_ramo(std::int32_t k);
bool ramo_ha_utenza(std::int32_t k);
bool controlla_rete_in_memoria();
std::int16_t conta_rami();
std::int16_t prossimo_ramo();
std::int16_t conta_nodi_rami();
std::int16_t prossimo_nodo();
bool rami_con_detentore();
bool rami_con_valvola();
std::int16_t num_pompe_presenti();

// An outlet inside a closed chain stands as two users made by one command (comando >= 1) at
// one node. Whether user u is the second of those halves (an earlier user is the first).
bool seconda_meta_erogatore(std::int32_t u);
// The flow of user u's outlet: with its other half when it is split, except in heating, where
// each half holds the whole radiator flow already.
double portata_erogatore(std::int32_t u);

// Look-up of the users by branch, by node and by outlet, from tables built at the first
// look-up after a change. Whoever changes a user's branch or node, its command, or which user
// stands at an index, calls utenze_cambiate() afterwards (azzera_utenza does); a change of
// num_utenze alone is seen. Their flows may change freely.
void utenze_cambiate();
// The last user on the branch, or 0.
std::int32_t ultima_utenza_ramo(std::int32_t ramo);
// The first user at the node, or 0.
std::int32_t prima_utenza_nodo(std::int32_t nodo);

}  // namespace idraven
