// The clock of the program. Tests set it so that listings with dates are reproducible.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace idraven {

struct data_ora {
    int anno = 2000, mese = 1, giorno = 1;
    int ore = 0, minuti = 0, secondi = 0, millisecondi = 0;
    int giorno_settimana = 1;  // 1 = Sunday .. 7 = Saturday
};

data_ora adesso();                     // local date and time
std::int64_t millisecondi_monotoni();  // a steady clock for elapsed times

// Fixes the clock (tests): `adesso` answers this time; the steady clock starts from it
// and moves only through `avanza_orologio`.
void imposta_orologio(const data_ora& fisso);
void avanza_orologio(std::int64_t millisecondi);
void libera_orologio();  // back to the real clock

// The date and time as a broken-down time (no daylight-saving information).
std::tm come_tm(const data_ora& t);

std::string testo_data_breve(const data_ora& t);      // dd/mm/yyyy
std::string testo_ora_breve(const data_ora& t);       // hh:mm:ss
std::string testo_data_ora_breve(const data_ora& t);  // dd/mm/yyyy hh:mm:ss

// The local date and time of a file's last change; none when it cannot be read.
std::optional<data_ora> data_ultima_modifica(const std::filesystem::path& file);

}  // namespace idraven
