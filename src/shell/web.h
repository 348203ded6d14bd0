// The maker's web site: the blog's news, the software update list and the web examples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/http.h"

namespace idraven {

// User agents of the requests.
inline constexpr const char* agente_blog = "Mozilla/5.0 (Windows; U; Windows NT 6.0; it;";
inline constexpr const char* agente_download =
    "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";
inline constexpr const char* agente_esempi = "idraven";
inline constexpr const char* etichetta_news = "N....titolo...............data.......autore";

// --- requests -----------------------------------------------------------------------
// The largest answers: a text (news, update list, examples list) and a file (an example,
// an update file).
inline constexpr std::int64_t limite_testo_web = std::int64_t{1} << 20;
inline constexpr std::int64_t limite_file_web = std::int64_t{20} << 20;
// The time limits of every request: the whole request, and with no byte arriving. Tests
// shorten them.
struct tempi_web {
    int totale_ms = 60000;
    int inattivo_ms = 15000;
};
extern tempi_web tempi_richieste_web;
// One request to the site, with the wait window and its "Annulla" while it runs; into
// file when given (replaced only by a whole 200 answer), else into the answer's corpo.
// While another request runs it is refused with a message.
risposta_http richiesta_web(const std::string& indirizzo, const std::string& agente,
                            std::int64_t byte_massimi, const std::filesystem::path& file = {});
bool richiesta_web_in_corso();
inline constexpr const char* avviso_richiesta_in_corso =
    "è già in corso un collegamento con il sito: attendere che finisca o annullarlo";

// Response bytes as text: UTF-8 as it is, otherwise Windows-1252.
std::string testo_web(std::string_view byte);

// --- news ---------------------------------------------------------------------------
struct notizia {
    std::string numero, titolo, data, autore;
    long indice = 0;  // the number read as a number
};
// The news of a list response, ordered by their number (lowest first).
std::vector<notizia> analizza_news(std::string_view risposta);
// One list line of a news.
std::string riga_news(const notizia& n);
// The address of one news: site + "php/vedo_news_singola_text.php?indice=" + number.
std::string indirizzo_news(long indice);
// GET of the news list: the news, or false and no news on failure (the reason in motivo
// when given).
bool carica_elenco_news(std::vector<notizia>& news, std::string* motivo = nullptr);
// GET of one news: its text, or false (the reason in motivo when given).
bool leggi_news(long indice, std::string& testo, std::string* motivo = nullptr);
// The comment page of the site.
std::string indirizzo_commento();

// --- software updates ---------------------------------------------------------------
// FILE and APPEND keep their case (names of files on the site and on disk); the other
// values are upper-cased.
struct voce_aggiornamento {
    std::string file, cartella, modo, commento, append;
    int versione = 0;
};
extern std::string testo_aggiornamenti;
extern int versione_massima;

// The complete entries of an update list, in order (see esamina_aggiornamenti).
std::vector<voce_aggiornamento> leggi_voci_aggiornamento(std::string_view testo);
// GET of the update list into testo_aggiornamenti; false (and an empty text) on failure.
bool leggi_elenco_aggiornamenti();
// Works through testo_aggiornamenti: modo 0 lists the entries, modo 1 applies them. An
// update is applied whole or not at all: every file is downloaded (an archive read back by
// its reader) before any replaces its old one; versione_massima is the version reached, 0
// when nothing was applied. Lines go to scrivi ("%" bold italic, "&" red). Answers the
// number of entries.
int esamina_aggiornamenti(int modo, const std::function<void(const std::string&)>& scrivi);
// What the last execution did.
struct esito_aggiornamento {
    int aggiornati = 0;    // files put in place
    int non_riusciti = 0;  // entries that failed
    bool applicato = false;
    bool annullato = false;  // the user kept the files they had changed
};
extern esito_aggiornamento esito_ultimo_aggiornamento;
// The closing message of the last execution.
std::string messaggio_esito_aggiornamento();
// Downloads "idraven/" + nome into cartella (or the folder of the keyword when empty),
// over the file of that name whatever the case of its letters. didascalia receives the
// progress captions. False after "Errore di connessione internet" and the reason; motivo
// (when given) receives the reason.
bool scarica_file_aggiornamento(const std::string& parola, const std::string& nome,
                                std::filesystem::path cartella,
                                const std::function<void(const std::string&)>& didascalia = {},
                                std::string* motivo = nullptr);
// Writes nuova_versione.txt in the program's folder.
void scrivi_nuova_versione(int versione);
// The program's folder (the parent of the system folder).
std::filesystem::path cartella_programma_web();

// --- web examples -------------------------------------------------------------------
// A plain file name: letters, digits, "_", "-" and "." without "..", no separator.
bool nome_semplice(std::string_view nome);
// Downloads an address into a file with the given agent; only a complete 200 answer
// replaces the file.
risposta_http scarica_url_wininet(const std::string& agente, const std::string& indirizzo,
                                  const std::filesystem::path& file, std::int64_t byte_massimi);
risposta_http scarica_file_web(const std::string& indirizzo, const std::filesystem::path& file,
                               std::int64_t byte_massimi);
// Downloads elenco_web.txt and answers its names. When the download fails the local copy
// of the last successful one is used, and a warning says so with its date; none, with a
// message, when there is no copy.
std::vector<std::string> scarica_elenco_web();
// Downloads one example into the examples folder and calculates it; a name that is not
// plain or a failed download gives a message and nothing else. A project of that name
// already in the folder (any case) is replaced only when the user agrees, unless it is the
// same; when not replaced nothing is calculated. True when calculated.
bool carica_esempio_web(const std::string& nome);

// The internet test of the web commands: a TCP connection to the site's host and port.
bool verifica_connessione_internet();

}  // namespace idraven
