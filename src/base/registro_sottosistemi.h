// The subsystems' part of the base's start-up and resets: each subsystem registers, once at
// start-up, the operations that allocate, prepare and reset its own state and the rows it
// reads from the data folders; the base runs them at its own steps, in registration order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace idraven {

struct riga_caricamento;

// The steps of alloca_modello, avvio_programma, nuovo_progetto and calcola_rete where the
// subsystems' own operations run.
enum class fase_registro : std::uint8_t {
    allocazione,         // alloca_modello: the subsystems' tables
    avvio,               // avvio_programma, before the archives are read
    avvio_dopo_archivi,  // avvio_programma, after the archives are read
    stato_esecuzione,    // nuovo_progetto: run state of the engine, the views and the exports
    tabelle_lavoro,      // nuovo_progetto: per-branch and per-node work tables
    contatori,           // nuovo_progetto: counts, with the nodes and branches
    caso_calcolo,        // nuovo_progetto: the calculation case, after the general data
    utenze,              // nuovo_progetto: the users' texts, with the users
    pompe,               // nuovo_progetto: the plant's pumps
    parametri,           // nuovo_progetto: the command parameters and the study's case
    sottoreti,           // nuovo_progetto: topology sets and the favoured cases, last
    inizio_calcolo,      // calcola_rete: what an earlier calculation, case or study left
    numero_fasi
};

// The step's name as the registry lists it ("nuovo_progetto/pompe", ...).
std::string nome_fase(fase_registro fase);

// An operation carries a name unique in its step ("calcolo: zone"); a name registered twice
// in the same step is a start-up fault and throws.
void registra_operazione(fase_registro fase, std::string nome, std::function<void()> operazione);
// Runs the operations of a step; an empty registry is a start-up fault and throws.
void esegui_fase(fase_registro fase);
// The names of a step's operations in the order they run.
std::vector<std::string> operazioni_fase(fase_registro fase);

// Rows of the start-up load table; the table keeps them in the order of their numbers. A
// number already registered throws and registers none of the rows.
void registra_righe_caricamento(std::vector<riga_caricamento> righe);
const std::vector<riga_caricamento>& righe_caricamento_registrate();
// Throws unless the numbers, in the table's order, run 1, 2, 3... without a gap or a repeat.
void verifica_numeri_righe(const std::vector<riga_caricamento>& righe);
// Checks the registered table; the registration calls it once every subsystem is in.
void verifica_righe_caricamento();

}  // namespace idraven
