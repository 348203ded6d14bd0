#include "base/modello_rete.h"

namespace idraven {

vettore_globale<tramo, max_rami, 0> rami;
vettore_globale<tnodo, max_nodi> nodi;
vettore_globale<tutenza, max_utenze, 0> utenze;
vettore_globale<tutenza, max_utenze, 0> utenze_appoggio;
vettore_globale<tnome_utenza, max_utenze> nomi_utenze;
vettore_globale<tpercorso, max_percorsi> percorsi;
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

}  // namespace idraven
