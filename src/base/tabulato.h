// The two listing buffers, the message boxes and the error log, the stop and batch flags,
// the stopwatch of the calculation time and the technical messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/testo.h"
#include "base/vettore.h"

namespace idraven {

// Lines a listing buffer stores (line 0 is never written). When a listing would go past
// it, its last stored line becomes the red truncation notice and further lines are dropped.
inline constexpr int righe_massime_tabulato = 17999;
extern const char* const avviso_tabulato_troncato;

extern vettore<stringa, 18000, 0> righe_tabulato;  // the main listing
extern std::uint16_t num_righe_tabulato;
extern vettore<stringa, 18000, 0> righe_visore;  // the calculation listing
extern std::uint16_t num_righe_visore;
extern std::uint8_t tabulato_secondario;  // 1: new lines go to righe_visore
extern std::uint8_t modo_batch;           // 1: no listing line is written
extern std::uint8_t modo_uscita;          // 4 while a report is assembled

extern vettore<stringa, 300> log_errori;
extern std::uint16_t num_log_errori;
extern vettore<stringa, 100> messaggi;
extern std::uint16_t num_messaggi;  // requests, stored or not

extern std::uint8_t stop_calcolo;

void scrivi_riga_tabulato(std::string_view riga);
void scrivi_riga_tabulato_testo(std::string_view testo);
void scrivi_riga_rossa(std::string_view testo);
// Ends the calculation at a limit: the red line only when no stop was asked before (one
// reason is listed, not its consequences), then stop_calcolo.
void interrompi_calcolo(std::string_view riga);
void riga_separatore_tabulato();
void tabulato_su_secondario();

void mostra_errore(std::string_view testo);
void mostra_avviso(std::string_view testo);
void errore_fatale(std::string_view testo);
void registra_errore(std::string_view testo);
void aggiungi_messaggio(std::string_view testo);

void avvia_cronometro();
std::string tempo_trascorso();  // seconds since avvia_cronometro, Str(:8:3)

void nessuna_operazione();

}  // namespace idraven
