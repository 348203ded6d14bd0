// The commands of the main menu: each sets the globals its target reads, checks what it
// needs (a network in memory, a number in range, a non-empty archive) and opens the target.
// The menu of the main window only calls them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace idraven {

// How a command opens a form by name: through the services interface, with the notice
// "Funzione non ancora disponibile" when there is no such form; false then.
bool apri_form_comando(const std::string& nome);
// The internet test of the web commands: a TCP connection to the site's host and port.
bool connessione_internet();

// The maker's support e-mail address (the setting of sistema/sito_web.txt).
std::string indirizzo_email_assistenza();

// --- FILE ---------------------------------------------------------------------------
void comando_nuovo();
void comando_apri();
// The recent list in the chooser; a project chosen is started once the chooser has closed.
// An empty or unreadable list says "Archivio recenti vuoto!!".
void comando_progetti_recenti();
void comando_ottimizzazione();

// --- Grafici ------------------------------------------------------------------------
void comando_schemi_grafici();
void grafico_tubazione_archivio();
void grafico_pompe_archivio();
void grafico_valvole_archivio();
void grafico_detentori_archivio();
void grafico_ventilatori_archivio();
void grafico_fancoil_archivio();
void grafico_idranti_archivio();
void grafico_irrigatori_archivio();
void grafico_generici_archivio();
void grafico_bocchette_archivio();
void grafico_aria_archivio();
void grafico_discontinuita_aria();
// A branch number asked; 1..num_rami gives its report, a greater one a message, anything
// else nothing.
void comando_dettagli_ramo();
// A path number asked; 1..num_percorsi gives its check, anything else nothing.
void comando_percorsi_idraulici();

// Runs a chart of an archive machine alone: one machine, no parallel or series group, and
// for pumps no working points of the network; all restored afterwards.
void grafico_macchina_archivio(bool pompa, const std::function<void()>& grafico);
// After an archive chart: asks whether to write the machine's data to an .xlsx workbook
// (famiglia 1 pump, 2 fan, 3 fan-coil) and writes it under the chosen name.
void offri_dati_excel(std::int32_t codice, int famiglia);
// The workbook name as written: ".xlsx" appended unless it already ends so (any case).
std::string nome_file_excel(const std::string& nome);

// --- ARCHIVI ------------------------------------------------------------------------
void archivio_tubazioni();
void archivio_detentori();
void dettagli_detentori();
void archivio_accidentalita_canali();
void dettagli_accidentalita_aria();
void tabelle_scarichi();
void lunghezze_equivalenti_gas();

// --- WEB ----------------------------------------------------------------------------
// The mail link on the default mail program.
std::string collegamento_email_autore();
void scrivi_all_autore();
void blog_software();
void pagina_web_software();

// --- DATI ---------------------------------------------------------------------------
void aggiungo_fluido();
void modifico_fluido();
void aggiungo_discontinuita();
void modifico_discontinuita();
void aggiungo_valvola();
void modifico_valvola();
void aggiungo_detentore();
void modifico_detentore();
void aggiungo_radiatore();
void modifico_radiatore();
void aggiungo_irrigatore();
void modifico_irrigatore();
// The curve editor of a machine (tipo 1 pump, 2 fan, 3 fan-coil, 5 air diffuser): modo 1
// adds one with the next code, modo 2 modifies the one chosen from the list.
void apri_macchina(std::uint8_t tipo, std::uint8_t modo);

// --- UTILITY ------------------------------------------------------------------------
void esegui_tutti_gli_esempi();

}  // namespace idraven
