/*
 * Keeps the work-session log as a text file: a count line, then three lines per session giving
 * start, end and minutes, newest first. leggi_attivita fills sessioni_lavoro from the file.
 * registra_sessione_lavoro reads it, then rewrites it with the count, the current session and the
 * older entries, dropping the last when 100 are held. elenca_sessioni_lavoro reads it and lists it
 * in the reduced viewer, and minuti_tra measures a session in local time.
 */
#include "shell/attivita.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/tabulato.h"
#include "base/visore.h"

namespace idraven {

namespace fs = std::filesystem;

tsessioni_lavoro sessioni_lavoro;

namespace {

std::time_t secondi_locali(const data_ora& t) {
    std::tm tm = come_tm(t);
    // -1 lets mktime decide daylight saving itself, so a session across a clock change is measured
    // in elapsed seconds.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace

std::int64_t minuti_tra(const data_ora& a, const data_ora& b) {
    double secondi = std::difftime(secondi_locali(b), secondi_locali(a));
    // Example: 10:00:00.900 to 10:01:59.100 gives 119 - 0.8 = 118.2 seconds, truncated to 1
    // minute.
    secondi += (b.millisecondi - a.millisecondi) / 1000.0;
    return static_cast<std::int64_t>(std::fabs(secondi) / 60.0);
}

void leggi_attivita(const fs::path& file, std::int32_t& n) {
    if (!fs::exists(file)) {
        // n is not touched on this path, so callers preset it.
        scrivi_archivio(file, [] { archivio::scrivi_stringa("0"); });
        ui().messaggio(tipo_messaggio::informazione, "nessuna attività registrata!");
        return;
    }
    std::optional<std::vector<std::string>> lette = leggi_righe_file(file);
    if (!lette) throw errore_file("Impossibile leggere il file " + file.string());
    const std::vector<std::string>& righe = *lette;
    if (righe.empty()) return;
    std::optional<double> valore = leggi_reale(stringa(righe[0]).str());
    if (!valore) return;
    // The table holds 100 entries; an entry counts only when its three lines are there.
    double dichiarate = std::clamp(std::trunc(*valore), 0.0, double(max_sessioni_lavoro));
    std::int32_t presenti = static_cast<std::int32_t>((righe.size() - 1) / 3);
    // Example: a first line of 5 with 13 lines in all gives 4 complete entries, so n is 4; a
    // negative count gives 0.
    n = std::min(static_cast<std::int32_t>(dichiarate), presenti);
    for (std::int32_t i = 1; i <= n; ++i) {
        std::size_t riga = 1 + 3 * static_cast<std::size_t>(i - 1);
        sessioni_lavoro.inizio[i] = righe[riga];
        sessioni_lavoro.fine[i] = righe[riga + 1];
        sessioni_lavoro.minuti[i] = righe[riga + 2];
    }
}

void registra_sessione_lavoro(const fs::path& file) {
    fine_sessione = adesso();
    std::int64_t minuti = minuti_tra(inizio_sessione, fine_sessione);
    // Preset because leggi_attivita leaves n alone when the first line is not a number.
    std::int32_t n = 0;
    if (fs::exists(file)) leggi_attivita(file, n);
    // With 100 entries already held, the new session takes the head and the hundredth is dropped.
    std::int32_t totale = std::min(n + 1, max_sessioni_lavoro);
    std::vector<std::string> righe;
    righe.push_back(str_intero(totale, 3));
    righe.push_back(testo_data_ora_breve(inizio_sessione));
    righe.push_back(testo_data_ora_breve(fine_sessione));
    righe.push_back(str_intero(minuti, 6));
    for (std::int32_t i = 1; i <= totale - 1; ++i) {
        righe.push_back(sessioni_lavoro.inizio[i]);
        righe.push_back(sessioni_lavoro.fine[i]);
        righe.push_back(sessioni_lavoro.minuti[i]);
    }
    scrivi_archivio(file, [&] {
        for (const auto& r : righe) archivio::scrivi_stringa(r);
    });
}

void elenca_sessioni_lavoro() {
    elenca_sessioni_lavoro(risolvi_file_dati(cartella_archivi_base, "attivita.txt"));
}

void elenca_sessioni_lavoro(const fs::path& file) {
    tabulato_su_secondario();
    std::int32_t n = 0;
    leggi_attivita(file, n);
    // A missing or empty log lists nothing and opens no viewer, though the secondary buffer has
    // already been selected.
    if (n == 0) return;
    scrivi_riga_tabulato("%Sessioni di lavoro  del software IDRAVEN");
    scrivi_riga_tabulato("%prog " + utf8_riempi_destra("data/ora inizio", 25) +
                         utf8_riempi_destra("   data/ora fine", 25) + utf8_riempi_destra("     minuti", 15));
    for (std::int32_t i = 1; i <= n; ++i) {
        // Each cell is cut to its width and then padded to it, counting UTF-8 characters.
        auto cella = [](const std::string& s, std::size_t larghezza) {
            return utf8_riempi_destra(utf8_sinistra(s, larghezza), larghezza);
        };
        scrivi_riga_tabulato(cella(str_intero(i, 2), 5) + cella(sessioni_lavoro.inizio[i], 25) + "   " +
                             cella(sessioni_lavoro.fine[i], 25) + "   " +
                             cella(sessioni_lavoro.minuti[i], 10));
    }
    mostra_visore_ridotto();
}

}  // namespace idraven
