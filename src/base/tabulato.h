// The two listing buffers, the message boxes and the error log, the stop and batch flags,
// the stopwatch of the calculation time and the technical messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// Lines a listing buffer stores (line 0 is never written): the whole listing of the largest
// network the model holds, within the reach of the line counters. When a listing would go
// past it, its last stored line becomes the red truncation notice and further lines are
// dropped.
inline constexpr int righe_massime_tabulato = 65535;
extern const char* const avviso_tabulato_troncato;

// The lines of a listing, 0..righe_massime_tabulato: the store grows to the highest line
// used, and a line once stored keeps its place in memory (references to it stay valid).
class trighe_tabulato {
public:
    static constexpr int primo = 0;
    static constexpr int ultimo = righe_massime_tabulato;

    stringa& operator[](long long i) {
        if (i < 0 || i > ultimo) segnala_indice_fuori(i, primo, ultimo);
        if (static_cast<std::size_t>(i) >= righe_.size()) righe_.resize(static_cast<std::size_t>(i) + 1);
        return righe_[static_cast<std::size_t>(i)];
    }
    const stringa& operator[](long long i) const {
        if (i < 0 || i > ultimo) segnala_indice_fuori(i, primo, ultimo);
        static const stringa vuota;
        return static_cast<std::size_t>(i) < righe_.size() ? righe_[static_cast<std::size_t>(i)] : vuota;
    }

private:
    std::deque<stringa> righe_;
};

extern trighe_tabulato righe_tabulato;  // the main listing
extern std::uint16_t num_righe_tabulato;
extern trighe_tabulato righe_visore;  // the calculation listing
extern std::uint16_t num_righe_visore;
extern std::uint8_t tabulato_secondario;  // 1: new lines go to righe_visore
extern std::uint8_t modo_batch;           // 1: no listing line is written
extern std::uint8_t modo_uscita;          // 4 while a report is assembled

inline constexpr int capacita_log_errori = 300;
extern vettore<stringa, capacita_log_errori> log_errori;
extern std::uint16_t num_log_errori;  // every error logged, also those beyond the capacity
// Lines 1..righe_log_errori() of log_errori hold a text: the count, at most the capacity.
int righe_log_errori();
extern std::uint16_t num_errori_rapporto;  // lines of log_errori the error report takes
extern vettore<stringa, 100> messaggi;
extern std::uint16_t num_messaggi;  // requests, stored or not

extern std::uint8_t stop_calcolo;
// 1 after a calculation that was refused (no path, a capacity, a value out of range...),
// stopped or ended by an error: the network holds no result figures that an output may show.
// 0 after one that ran its course, and before any calculation. During a calculation, 1 until
// it has run its course. Kept by the calculation driver.
extern std::uint8_t calcolo_senza_risultati;
extern std::uint8_t messaggi_analisi;  // 1: extra progress lines of the header and the analysis
extern std::uint8_t tabulato_esteso;   // 1 extended results listing, 0 reduced

// The calculation of a project file (modo as calcola_rete), for the floors below the driver
// that run calculations; throws servizio_mancante before the driver is registered.
void esegui_calcolo_rete(const std::string& file, std::uint8_t modo);

void scrivi_riga_tabulato(std::string_view riga);
void scrivi_riga_tabulato_testo(std::string_view testo);
void scrivi_riga_rossa(std::string_view testo);
// Ends the calculation at a limit: the red line only when no stop was asked before (one
// reason is listed, not its consequences), then stop_calcolo.
void interrompi_calcolo(std::string_view riga);
// The checks of the calculation that failed (outlets or stations below their pressure, pumps
// outside their curve or short of NPSH, drainage pipes that carry less than their flow, gas
// losses above the allowed one...): each one is named by segnala_verifica_fallita in a red
// line that enters the error report, and is counted here (0 at the start of each
// calculation) for the closing verdict. Every check that can fail goes through it.
extern int verifiche_fallite;
void segnala_verifica_fallita(std::string_view riga);

// The widest entry the error report shows whole: its lines are cut at 80 columns, after
// "[nnn] " ("$[nnn] " in the batch summary).
inline constexpr std::size_t larghezza_voce_report = 73;

// The text with each run of blanks made one blank.
inline std::string spazi_singoli(std::string_view s) {
    std::string r;
    for (const char c : s)
        if (c != ' ' || r.empty() || r.back() != ' ') r += c;
    return r;
}

// A red line fitted to the error report: `riga` as it stands; when wider than
// larghezza_voce_report, the same without the padding of its numbers; else `breve`, the
// shorter wording of the same fault.
inline std::string voce_report(std::string_view riga, std::string_view breve) {
    if (utf8_lunghezza(riga) <= larghezza_voce_report) return std::string(riga);
    std::string compatta = spazi_singoli(riga);
    if (utf8_lunghezza(compatta) <= larghezza_voce_report) return compatta;
    return std::string(breve);
}
void riga_separatore_tabulato();
void tabulato_su_secondario();

void mostra_errore(std::string_view testo);
void mostra_avviso(std::string_view testo);
void errore_fatale(std::string_view testo);
void registra_errore(std::string_view testo);
// Whether the text was logged since the log was last emptied (as a kept line holds it), among
// the kept lines or past them.
bool errore_nel_log(std::string_view testo);

// The error log as it stands (kept lines, count, lines of the report, logged texts), to be put
// back after work that must leave it as it was.
class istantanea_log_errori {
public:
    istantanea_log_errori();
    void ripristina() const;

private:
    vettore<stringa, 300> righe_;
    std::uint16_t numero_;
    std::uint16_t rapporto_;
    std::unordered_set<std::string> testi_;
};
void aggiungi_messaggio(std::string_view testo);

void avvia_cronometro();
std::string tempo_trascorso();  // seconds since avvia_cronometro, Str(:8:3)

void nessuna_operazione();

}  // namespace idraven
