// The work list of the users found in the drawing texts, and the examiners that fill it
// from the user commands of each network kind. Each examiner binds a user text to the
// nearest node; the kind its commands make is decided once for all of them (decidi_tipo_rete).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/vettore.h"

namespace idraven {

struct tutenza_testo {
    std::uint16_t nodo = 0;
    std::uint16_t ramo = 0;
    std::uint16_t codice = 0;
    std::uint16_t tipo_utenza = 0;
    std::int16_t numero_elementi = 0;
    std::int16_t codice_utente = 0;
    std::uint8_t stato = 1;
    double portata = 0;
    double portata_bis = 0;
    double quota = 0;
    // the text gives the level (0 and below included); irrigation and aqueduct users without
    // one take the project's default level
    bool quota_data = false;
    double temperatura_ambiente = 0;
    double potenza = 0;
    double fattore = 0;
    double superficie = 0;
    std::uint8_t tamb_default = 0;
    std::uint8_t elementi_da_progetto = 0;
    std::uint8_t riservato = 0;
    std::uint16_t testo = 0;  // the drawing text that made the entry (0 none)
};

constexpr int max_utenze_testo = 5000;
extern vettore<tutenza_testo, max_utenze_testo> utenze_testo;
extern std::int32_t num_utenze_testo;
// The errors the examiners logged for users they kept (a radiator user without a radiator),
// for users away from a terminal node and for outlets whose record has no law (the network is
// calculated without them): counted in the verdict, they do not stop the calculation as
// another refused user does. Reset with the error log.
extern std::uint16_t avvisi_utenze;
// The outlet texts (hydrant, sprinkler or irrigator) refused for a record without its law: the
// record's code, the node of the outlet (0 for a total command) and its state. Reset with the
// entries.
struct terogatore_senza_legge {
    std::uint16_t codice = 0;
    std::uint16_t nodo = 0;
    std::uint8_t stato = 1;
};
extern std::vector<terogatore_senza_legge> erogatori_senza_legge;
// The codes of those records, each once, in the order first refused.
std::vector<std::uint16_t> codici_senza_legge();

// Every entry back to node 0, code 0, kind 0, state 1, flow 0 and elevation 0.
void azzera_utenze_testo();
// Counts one more entry and resets it to the defaults above, so no field of an earlier
// calculation survives, its text the current one; false when the list is full.
bool nuova_utenza_testo();

// Fills entry num_utenze_testo (already counted).
void registra_utenza_testo(std::uint16_t tipo, std::uint16_t codice, std::int32_t nodo, std::int32_t ramo,
                           std::uint8_t stato, double quota, double portata, double portata_bis,
                           double superficie);

// The gas flow of a power in kW: power x 3600 / the lower heating value of the project's
// fluid (natural gas, 11, when none is set); 0 when the fluid has no heating value.
double portata_da_potenza_gas(double potenza);

// The kinds a user text may move a drawing between without a word: radiators and fan-coils,
// generic users and aqueducts, the two sanitary kinds, building drainage and sewers. Any other
// pair is two networks of another medium or purpose (a pool is not a generic network).
int famiglia_tipo_rete(int tipo);

// The kind the drawing is calculated as: the one place the user texts set it, decided before its
// texts are checked (`prima_dell_analisi`) and again on the analysed network, before the
// examiners read it. A generic drawing takes the kind of the last examiner with a text of its
// own: fire totals, outlets, gas users, sanitary users, radiators or fan-coils, drainage users,
// air diffusers, families and tanks; a text whose kind depends on a value counts where its
// reader accepts it, families and tanks only on the analysed network. Any other kind stays,
// its own texts choosing within its family (radiators or fan-coils, the gas pressure class,
// aqueduct or generic, drainage for sewers). Gives the first text of the kind when it changed
// the kind, else 0.
std::uint16_t decidi_tipo_rete(bool prima_dell_analisi = false);

// Whether text n (upper-cased in t), a command of networks of kind tipo_testo, is read in the
// kind calculated; a text of another network is refused, named with its text, and consumed.
bool testo_del_tipo(std::uint16_t n, const std::string& t, std::uint8_t tipo_testo);

// The examiners, run in this order by the calculation after the general pass.
void esamina_totali_antincendio();     // "TSPR=", "TIDR=", "QT=", "TIRR="
void esamina_utenze_antincendio();     // "IDR=", "SPR=", "IRR="
void esamina_utenze_gas();             // "QP=", "Q=", "N="
void esamina_utenze_idro();            // "UC="
void esamina_utenze_riscaldamento();   // "FT=", "VER=", "FCH="
void esamina_utenze_scarico();         // "US=", "QC=", straight into utenze
void esamina_utenze_aria();            // "BO=", "BR="
void esamina_utenze_generiche();       // "QH=", "FAM=", "SER="
void esamina_utenze_aria_compressa();  // "QA="

// The state written at the end of a user text (1 active, 2 NO, 3 +FAV, 4 -FAV), a sign alone
// ("+", "-") being its word; later matches override.
std::uint8_t stato_da_testo(const std::string& t);

}  // namespace idraven
