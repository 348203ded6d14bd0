/*
 * Defines the listing buffers, flags and logs, and sends each written line to one place: nowhere
 * in batch mode, to righe_visore while a report is assembled (tabulato_secondario 1), otherwise to
 * righe_tabulato. A buffer that fills keeps its last line as the truncation notice. The error log
 * keeps its first lines and a counting summary line, and also a set of every logged text, so
 * errors past its capacity can still be looked up. istantanea_log_errori saves and restores all
 * four parts together. tabulato_su_secondario must run before a report so that the table index is
 * emptied along with righe_visore.
 */
#include "base/tabulato.h"
#include "base/tabelle_incomplete.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/orologio.h"
#include "base/servizi_calcolo.h"
#include "base/tabelle_tabulato.h"

namespace idraven {

const char* const avviso_tabulato_troncato = "@TABULATO TRONCATO: superato il numero massimo di righe!";

trighe_tabulato righe_tabulato;
std::uint16_t num_righe_tabulato = 0;
trighe_tabulato righe_visore;
std::uint16_t num_righe_visore = 0;
std::uint8_t tabulato_secondario = 0;
std::uint8_t modo_batch = 0;
std::uint8_t modo_uscita = 0;

vettore<stringa, capacita_log_errori> log_errori;
std::uint16_t num_log_errori = 0;
std::uint16_t num_errori_rapporto = 0;
vettore<stringa, 100> messaggi;
std::uint16_t num_messaggi = 0;

std::uint8_t stop_calcolo = 0;
std::uint8_t calcolo_senza_risultati = 0;
std::uint8_t messaggi_analisi = 0;
std::uint8_t tabulato_esteso = 0;

namespace {

std::int64_t inizio_cronometro = 0;

void aggiungi_riga(trighe_tabulato& righe, std::uint16_t& conta, std::string_view riga) {
    if (conta < righe_massime_tabulato) {
        ++conta;
        righe[conta] = riga;
    } else if (righe[righe_massime_tabulato] != avviso_tabulato_troncato) {
        righe[righe_massime_tabulato] = avviso_tabulato_troncato;
    }
}

}  // namespace

void esegui_calcolo_rete(const std::string& file, std::uint8_t modo) {
    servizi_del_calcolo().calcola_rete(file, modo);
}

void scrivi_riga_tabulato(std::string_view riga) {
    stringa linea(riga);
    if (modo_batch == 1) return;
    if (tabulato_secondario == 1)
        aggiungi_riga(righe_visore, num_righe_visore, linea.str());
    else
        aggiungi_riga(righe_tabulato, num_righe_tabulato, linea.str());
}

void scrivi_riga_tabulato_testo(std::string_view testo) { scrivi_riga_tabulato(testo); }

void scrivi_riga_rossa(std::string_view testo) { scrivi_riga_tabulato("@" + std::string(testo)); }

void interrompi_calcolo(std::string_view riga) {
    // Only the first stop reason gets a red line; later limits reached as consequences only keep
    // stop_calcolo set.
    if (stop_calcolo == 0) scrivi_riga_rossa(riga);
    stop_calcolo = 1;
}

std::string tabella_incompleta;

// Reports only the first limit met, like interrompi_calcolo. tabella_incompleta keeps the name of
// the first full table until something else empties it.
void tabella_report_piena(std::string_view tabella, int capacita) {
    const std::string riga = "tabella " + std::string(tabella) + " piena: oltre " + std::to_string(capacita) +
                             ", tabella incompleta";
    if (stop_calcolo == 0) {
        scrivi_riga_rossa(riga);
        scrivi_riga_tabulato("i risultati calcolati sopra restano validi");
        registra_errore(riga);
        if (tabella_incompleta.empty()) tabella_incompleta = tabella;
    }
    stop_calcolo = 1;
}

int verifiche_fallite = 0;

void segnala_verifica_fallita(std::string_view riga) {
    scrivi_riga_rossa(riga);
    registra_errore(riga);
    ++verifiche_fallite;
}

void riga_separatore_tabulato() { scrivi_riga_tabulato(std::string(72, '-')); }

void tabulato_su_secondario() {
    modo_uscita = 4;
    num_righe_visore = 0;
    svuota_indice_tabelle();  // no entry may point into the listing emptied
    tabulato_secondario = 1;
}

void mostra_errore(std::string_view testo) { ui().messaggio(tipo_messaggio::errore, std::string(testo)); }

void mostra_avviso(std::string_view testo) {
    ui().messaggio(tipo_messaggio::avvertimento, std::string(testo));
    registra_errore(testo);
}

void errore_fatale(std::string_view testo) {
    std::string completo = "ERRORE FATALE! " + std::string(testo);
    ui().messaggio(tipo_messaggio::errore, completo);
    registra_errore(completo);
}

namespace {

// Every text logged since the log was emptied, as a kept line holds it. The log is emptied by
// setting num_log_errori to 0: the set is cleared when the next text comes.
std::unordered_set<std::string> testi_log_errori;

}  // namespace

// num_log_errori counts every error; the log keeps the first lines up to its capacity, and beyond
// them its last line says how many more were logged.
void registra_errore(std::string_view testo) {
    constexpr int righe = capacita_log_errori;
    // The log is emptied just by zeroing num_log_errori, so the set of texts is cleared here, when
    // the first text after that arrives.
    if (num_log_errori == 0) testi_log_errori.clear();
    testi_log_errori.insert(stringa(testo).str());
    // The count saturates rather than wrapping to 0, which would clear the set at the next error.
    if (num_log_errori < UINT16_MAX) ++num_log_errori;
    // Past the capacity the last line becomes a summary that counts the displaced text as well.
    // For example, the 301st error gives "altri 2": the 300th text it replaced plus the 301st.
    if (num_log_errori <= righe)
        log_errori[num_log_errori] = testo;
    else
        log_errori[righe] =
            "altri " + std::to_string(num_log_errori - righe + 1) + " errori registrati non elencati";
}

int righe_log_errori() { return std::min<int>(num_log_errori, capacita_log_errori); }

bool errore_nel_log(std::string_view testo) {
    // The count is checked because the set may still hold texts from before the log was emptied.
    return num_log_errori > 0 && testi_log_errori.contains(stringa(testo).str());
}

// Copies the kept lines, the count, the report lines and the set, so ripristina can restore a
// consistent log.
istantanea_log_errori::istantanea_log_errori()
    : righe_(log_errori), numero_(num_log_errori), rapporto_(num_errori_rapporto), testi_(testi_log_errori) {}

void istantanea_log_errori::ripristina() const {
    log_errori = righe_;
    num_log_errori = numero_;
    num_errori_rapporto = rapporto_;
    testi_log_errori = testi_;
}

void aggiungi_messaggio(std::string_view testo) {
    // Like the error count it saturates at 65535; only the first 100 messages are stored, and
    // later requests are counted but dropped.
    if (num_messaggi < UINT16_MAX) ++num_messaggi;
    if (num_messaggi <= 100) messaggi[num_messaggi] = testo;
}

void avvia_cronometro() { inizio_cronometro = millisecondi_monotoni(); }

std::string tempo_trascorso() {
    // Monotonic milliseconds turned into seconds, formatted 8 wide with 3 decimals.
    double secondi = static_cast<double>(millisecondi_monotoni() - inizio_cronometro) / 1000.0;
    return str_reale(secondi, 8, 3);
}

void nessuna_operazione() {}

}  // namespace idraven
