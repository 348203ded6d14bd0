/*
 * Supplies the program's wall-clock time and its steady time, with a test mode in which both come
 * from file-level state instead of the system clocks. imposta_orologio sets that state,
 * avanza_orologio moves it forward, and libera_orologio goes back to the real clocks. The rest
 * converts data_ora to struct tm or to dd/mm/yyyy and hh:mm:ss text, and reads a file's change
 * time as local time.
 */
#include "base/orologio.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace idraven {

namespace {

// Set by imposta_orologio and cleared by libera_orologio; ora_fissa and scostamento_ms are read
// only while it is true.
bool fisso = false;
data_ora ora_fissa;
std::int64_t scostamento_ms = 0;

// Day of the week of a date, 1 = Sunday.
int giorno_della_settimana(int anno, int mese, int giorno) {
    std::tm t{};
    t.tm_year = anno - 1900;
    t.tm_mon = mese - 1;
    t.tm_mday = giorno;
    t.tm_hour = 12;
    std::time_t s = timegm(&t);
    std::tm r{};
    gmtime_r(&s, &r);
    // tm_wday counts 0 = Sunday, so adding 1 gives the header's 1..7 range.
    return r.tm_wday + 1;
}

data_ora da_tm(const std::tm& t, int ms) {
    data_ora d;
    d.anno = t.tm_year + 1900;
    d.mese = t.tm_mon + 1;
    d.giorno = t.tm_mday;
    d.ore = t.tm_hour;
    d.minuti = t.tm_min;
    d.secondi = t.tm_sec;
    d.millisecondi = ms;
    d.giorno_settimana = t.tm_wday + 1;
    return d;
}

}  // namespace

data_ora adesso() {
    if (fisso) {
        // the fixed time moved on by what the tests advanced
        std::tm t = come_tm(ora_fissa);
        // Example: fixed at 10:00:00.900 and advanced by 250 ms, ms is 1150, so one second is
        // carried into the time_t and 150 remains as milliseconds.
        std::int64_t ms = ora_fissa.millisecondi + scostamento_ms;
        std::time_t s = timegm(&t) + static_cast<std::time_t>(ms / 1000);
        std::tm r{};
        gmtime_r(&s, &r);
        return da_tm(r, static_cast<int>(ms % 1000));
    }
    auto ora = std::chrono::system_clock::now();
    std::time_t s = std::chrono::system_clock::to_time_t(ora);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ora.time_since_epoch()).count() % 1000;
    std::tm t{};
    // The fixed branch works in UTC throughout, while the real time is converted to the local
    // zone.
    localtime_r(&s, &t);
    return da_tm(t, static_cast<int>(ms));
}

std::int64_t millisecondi_monotoni() {
    // The fixed steady clock starts at 0 and moves only by the amounts passed to avanza_orologio.
    if (fisso) return scostamento_ms;
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void imposta_orologio(const data_ora& t) {
    fisso = true;
    ora_fissa = t;
    ora_fissa.giorno_settimana = giorno_della_settimana(t.anno, t.mese, t.giorno);
    scostamento_ms = 0;
}

void avanza_orologio(std::int64_t millisecondi) { scostamento_ms += millisecondi; }

void libera_orologio() {
    fisso = false;
    scostamento_ms = 0;
}

std::tm come_tm(const data_ora& t) {
    std::tm tm{};
    tm.tm_year = t.anno - 1900;
    tm.tm_mon = t.mese - 1;
    tm.tm_mday = t.giorno;
    tm.tm_hour = t.ore;
    tm.tm_min = t.minuti;
    tm.tm_sec = t.secondi;
    return tm;
}

std::string testo_data_breve(const data_ora& t) {
    char b[32];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", t.giorno, t.mese, t.anno);
    return b;
}

std::string testo_ora_breve(const data_ora& t) {
    char b[32];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", t.ore, t.minuti, t.secondi);
    return b;
}

std::string testo_data_ora_breve(const data_ora& t) { return testo_data_breve(t) + " " + testo_ora_breve(t); }

std::optional<data_ora> data_ultima_modifica(const std::filesystem::path& file) {
    std::error_code ec;
    const auto quando = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    // file_clock is converted to system_clock and its duration before to_time_t; the sub-second
    // part is dropped, so millisecondi is 0.
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(quando)));
    std::tm locale{};
    localtime_r(&t, &locale);
    return da_tm(locale, 0);
}

}  // namespace idraven
