// The log of the work sessions (attivita.txt in the archives folder): each exit through
// the exit command adds the session at its head, newest first, at most 100 sessions.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/orologio.h"
#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

inline constexpr int max_sessioni_lavoro = 100;

// The log as read, entries 1..n: start and end date-times and minutes, as written.
struct tsessioni_lavoro {
    vettore<string30, max_sessioni_lavoro> inizio;
    vettore<string30, max_sessioni_lavoro> fine;
    vettore<string10, max_sessioni_lavoro> minuti;
};

extern tsessioni_lavoro sessioni_lavoro;

// Reads the log into sessioni_lavoro and sets n to the number of entries read. A missing
// file is created with "0" and announced; n is left as it was when the file is missing
// or its first line is not a number.
void leggi_attivita(const std::filesystem::path& file, std::int32_t& n);

// Stamps fine_sessione and rewrites the log with the current session at its head.
void registra_sessione_lavoro(const std::filesystem::path& file);

// Lists the log of the archives folder (or of the given file) in the reduced viewer.
void elenca_sessioni_lavoro();
void elenca_sessioni_lavoro(const std::filesystem::path& file);

// The whole minutes from a to b (never negative).
std::int64_t minuti_tra(const data_ora& a, const data_ora& b);

}  // namespace idraven
