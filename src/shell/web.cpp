#include "shell/web.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/file_dati.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/driver/calcola_rete.h"
#include "editors/impostazioni_sito.h"
#include "input/file_rete.h"
#include "input/righe_progetto.h"
#include "platform/core/file_sicuro.h"
#include "platform/core/http.h"

namespace idraven {

std::string testo_aggiornamenti;
int versione_massima = 0;
tempi_web tempi_richieste_web;

namespace {
bool in_corso = false;
}  // namespace

bool richiesta_web_in_corso() { return in_corso; }

risposta_http richiesta_web(const std::string& indirizzo, const std::string& agente,
                            std::int64_t byte_massimi, const std::filesystem::path& file) {
    if (in_corso) {
        ui().messaggio(tipo_messaggio::avvertimento, avviso_richiesta_in_corso);
        risposta_http r;
        r.errore = avviso_richiesta_in_corso;
        return r;
    }
    in_corso = true;
    ui().apri_attesa("collegamento con il sito:\n" + indirizzo);
    struct fine_richiesta {
        ~fine_richiesta() {
            ui().chiudi_attesa();
            in_corso = false;
        }
    } fine;
    const limiti_http limiti{tempi_richieste_web.totale_ms, tempi_richieste_web.inattivo_ms, byte_massimi};
    const avanzamento_http avanzamento = [](std::int64_t fatto, std::int64_t totale) {
        return ui().aggiorna_attesa(fatto, totale);
    };
    if (file.empty()) return http().leggi(indirizzo, agente, limiti, avanzamento);
    return http().scarica(indirizzo, agente, file, limiti, avanzamento);
}

namespace {

std::string larghezza(std::string_view s, std::size_t n) {
    return utf8_riempi_destra(utf8_sinistra(s, n), n);
}

std::string leggi_tutto(const std::filesystem::path& file, bool& letto) {
    std::ifstream in(file, std::ios::binary);
    letto = static_cast<bool>(in);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes a file through a temporary file in its folder; the old file stays on failure.
bool scrivi_file_sicuro(const std::filesystem::path& file, const std::string& contenuto) {
    try {
        scrivi_file_sostituendo(file, contenuto);
        return true;
    } catch (const errore_file&) {
        return false;
    }
}

void errore(const std::string& testo) { ui().messaggio(tipo_messaggio::errore, testo); }

bool parola_valida(const std::string& parola) {
    const std::string p = maiuscolo_testo(parola);
    return p == "EXE" || p == "ARCHIVI" || p == "IMMAGINI" || p == "ESEMPI" || p == "DOCUMENTAZIONE";
}

// The folder of an update keyword (see parola_valida).
std::filesystem::path cartella_parola(const std::string& parola) {
    const std::string p = maiuscolo_testo(parola);
    if (p == "EXE") return cartella_programma_web();
    if (p == "ARCHIVI") return cartella_archivi;
    if (p == "IMMAGINI") return cartella_immagini;
    if (p == "ESEMPI") return cartella_esempi;
    if (p == "DOCUMENTAZIONE") return cartella_documentazione_base;
    return {};
}

// Appends the lines of aggiunta to contenuto, each ended by a line feed.
void accoda_righe(std::string& contenuto, const std::string& aggiunta) {
    if (!contenuto.empty() && contenuto.back() != '\n') contenuto += '\n';
    std::istringstream righe(aggiunta);
    std::string riga;
    while (std::getline(righe, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        contenuto += normalizza_riga(riga) + '\n';
    }
}

}  // namespace

std::string testo_web(std::string_view byte) { return normalizza_riga(byte); }

// --- news ---------------------------------------------------------------------------

std::vector<notizia> analizza_news(std::string_view risposta) {
    std::string testo = testo_web(risposta);
    std::erase_if(testo, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
    std::vector<std::string> campi;
    std::size_t inizio = 0;
    for (std::size_t barra; campi.size() < 800 && (barra = testo.find('|', inizio)) != std::string::npos;
         inizio = barra + 1)
        campi.push_back(utf8_sinistra(std::string_view(testo).substr(inizio, barra - inizio), 40));
    std::vector<notizia> news;
    for (std::size_t i = 0; i + 4 <= campi.size(); i += 4) {
        notizia n{campi[i], campi[i + 1], utf8_sinistra(campi[i + 2], 10), campi[i + 3], 0};
        const std::string numero = ripulito(n.numero);
        long valore = 0;
        auto [p, ec] = std::from_chars(numero.data(), numero.data() + numero.size(), valore);
        if (ec == std::errc() && p == numero.data() + numero.size()) n.indice = valore;
        news.push_back(std::move(n));
    }
    std::stable_sort(news.begin(), news.end(),
                     [](const notizia& a, const notizia& b) { return a.indice < b.indice; });
    return news;
}

std::string riga_news(const notizia& n) {
    const std::string data =
        utf8_copia(n.data, 9, 2) + "/" + utf8_copia(n.data, 6, 2) + "/" + utf8_copia(n.data, 1, 4);
    return utf8_sinistra(larghezza(n.numero, 3) + " " + larghezza(n.titolo, 20) + " " + data + " " + " " +
                             larghezza(n.autore, 20),
                         60);
}

std::string indirizzo_news(long indice) {
    return indirizzo_sito() + "php/vedo_news_singola_text.php?indice=" + std::to_string(indice);
}

bool carica_elenco_news(std::vector<notizia>& news, std::string* motivo) {
    news.clear();
    const risposta_http r =
        richiesta_web(indirizzo_sito() + "php/vedo_news_tutte_text.php", agente_blog, limite_testo_web);
    if (!r.successo()) {
        if (motivo) *motivo = r.errore;
        return false;
    }
    news = analizza_news(r.corpo);
    return true;
}

bool leggi_news(long indice, std::string& testo, std::string* motivo) {
    testo.clear();
    const risposta_http r = richiesta_web(indirizzo_news(indice), agente_blog, limite_testo_web);
    if (!r.successo()) {
        if (motivo) *motivo = r.errore;
        return false;
    }
    testo = testo_web(r.corpo);
    return true;
}

std::string indirizzo_commento() { return indirizzo_sito() + "php/inserimento_commento.php"; }

// --- software updates ---------------------------------------------------------------

std::vector<voce_aggiornamento> leggi_voci_aggiornamento(std::string_view testo_byte) {
    const std::string testo = testo_web(testo_byte);
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        std::string riga = testo.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        // the whole list: an entry is never dropped or overwritten
        righe.push_back(utf8_sinistra(riga, 80));
        inizio = fine + 1;
    }
    std::vector<voce_aggiornamento> voci;
    voce_aggiornamento v;
    std::string versione;
    for (const std::string& riga : righe) {
        const auto uguale = riga.find('=');
        if (uguale == std::string::npos || uguale + 1 == riga.size()) continue;
        const std::string chiave = maiuscolo_testo(riga.substr(0, uguale));
        const std::string valore = maiuscolo_testo(riga.substr(uguale + 1));
        if (chiave == "FILE")
            v.file = riga.substr(uguale + 1);
        else if (chiave == "CARTELLA")
            v.cartella = valore;
        else if (chiave == "MODO")
            v.modo = valore;
        else if (chiave == "COMMENTO")
            v.commento = valore;
        else if (chiave == "APPEND")
            v.append = riga.substr(uguale + 1);
        else if (chiave == "VERSIONEFILE")
            versione = valore;
        else
            continue;
        if (v.file.empty() || v.cartella.empty() || v.modo.empty() || v.commento.empty() || versione.empty())
            continue;
        std::string numero = ripulito(versione);
        std::replace(numero.begin(), numero.end(), ',', '.');
        double x = 0;
        std::from_chars(numero.data(), numero.data() + numero.size(), x);
        v.versione = static_cast<int>(x);
        voci.push_back(v);
        v = {};
        versione.clear();
    }
    return voci;
}

bool leggi_elenco_aggiornamenti() {
    testo_aggiornamenti.clear();
    const risposta_http r =
        richiesta_web(indirizzo_sito() + "idraven/aggiornamenti_idraven.txt", agente_blog, limite_testo_web);
    if (!r.successo()) {
        errore(r.errore.empty()
                   ? "elenco aggiornamenti non disponibile (HTTP " + std::to_string(r.stato) + ")"
                   : r.errore);
        return false;
    }
    testo_aggiornamenti = r.corpo;
    return true;
}

std::filesystem::path cartella_programma_web() { return cartella_sistema.parent_path(); }

namespace {

// The reader of an archive that the start-up loads from cartella, nullptr when the file
// has none.
const riga_caricamento* riga_archivio(const std::filesystem::path& cartella, const std::string& nome) {
    if (cartella != cartella_archivi) return nullptr;
    const std::string cercato = maiuscolo_testo(nome);
    for (const auto* righe : {&tabella_caricamento(), &archivi_letti_da_altre_righe()})
        for (const riga_caricamento& riga : *righe)
            if (riga.cartella == riga_caricamento::archivi && maiuscolo_testo(riga.file) == cercato)
                return &riga;
    return nullptr;
}

// The interface in place while a reader reads a file that is not yet in use: whatever the
// reader says or asks is recorded, never shown; questions get "no", dialogs are cancelled.
class ascolto_lettore final : public interfaccia_utente {
public:
    std::vector<std::string> detti;
    void messaggio(tipo_messaggio, const std::string& testo) override { detti.push_back(testo); }
    bool domanda_si_no(const std::string& testo) override {
        detti.push_back(testo);
        return false;
    }
    std::optional<std::string> chiedi_testo(const std::string& titolo, const std::string&,
                                            const std::string&) override {
        detti.push_back(titolo);
        return std::nullopt;
    }
    std::optional<std::string> chiedi_file_da_aprire(const std::string& titolo, const std::string&,
                                                     const std::string&) override {
        detti.push_back(titolo);
        return std::nullopt;
    }
    std::optional<std::string> chiedi_file_da_salvare(const std::string& titolo, const std::string&,
                                                      const std::string&, const std::string&) override {
        detti.push_back(titolo);
        return std::nullopt;
    }
    int scegli_da_lista(int) override {
        detti.push_back("scelta da un elenco");
        return 0;
    }
    void mostra_tabulato() override { detti.push_back("tabulato"); }
    void mostra_visore(int) override { detti.push_back("visore"); }
    bool mostra_form(const std::string& nome) override {
        detti.push_back(nome);
        return false;
    }
    void segnale_acustico() override {}
};

// Runs an archive reader on a file, the program's state kept: a fatal stop ends the reading,
// not the program; what the reader says is captured, not shown, and the error log stays as
// it was. True only when the reader read the file without throwing, stopping or saying a
// word; otherwise false, with the reason.
bool leggi_con_lettore(const riga_caricamento& riga, const std::filesystem::path& file, std::string& motivo) {
    struct arresto {};
    ascolto_lettore ascolto;
    interfaccia_utente& prima = ui();
    const std::function<void()> termina = termina_programma;
    const std::uint8_t stop = stop_calcolo;
    const istantanea_log_errori log;
    stop_calcolo = 0;
    termina_programma = [] { throw arresto{}; };
    installa_interfaccia(&ascolto);
    bool letto = true;
    std::string eccezione;
    try {
        riga.leggi(file);
    } catch (const arresto&) {
        letto = false;
    } catch (const std::exception& e) {
        letto = false;
        eccezione = e.what();
    } catch (...) {
        letto = false;
    }
    if (stop_calcolo != 0) letto = false;
    installa_interfaccia(&prima);
    termina_programma = termina;
    stop_calcolo = stop;
    log.ripristina();
    if (letto && ascolto.detti.empty()) return true;
    motivo = !eccezione.empty()        ? eccezione
             : !ascolto.detti.empty() ? "il lettore dell'archivio segnala: " + ascolto.detti.front()
                                      : "file incompleto o illeggibile";
    return false;
}

// A downloaded archive that can stand in for the one in use: not empty nor blank, and ending
// with a line end (a cut inside a line can still read as whole records). False with the reason.
bool archivio_plausibile(const std::string& contenuto, std::string& motivo) {
    if (contenuto.find_first_not_of(" \t\r\n") == std::string::npos) {
        motivo = "file vuoto: nessun record";
        return false;
    }
    if (contenuto.back() != '\n' && contenuto.back() != '\r') {
        motivo = "file tronco: l'ultima riga non è completa";
        return false;
    }
    return true;
}

// The kind of an archive line, for comparing the layouts of two files of one archive.
enum class genere_riga : unsigned { numero = 1, vuota = 2, testo = 4 };

genere_riga genere(std::string_view riga) {
    std::string t = ripulito(riga);
    if (t.empty()) return genere_riga::vuota;
    std::replace(t.begin(), t.end(), ',', '.');
    char* fine = nullptr;
    std::strtod(t.c_str(), &fine);
    return fine == t.c_str() + t.size() ? genere_riga::numero : genere_riga::testo;
}

// The kinds each line of a record holds in a file, record length `passo`.
std::vector<unsigned> generi_colonne(const std::vector<std::string>& righe, std::size_t passo) {
    std::vector<unsigned> c(passo, 0);
    for (std::size_t i = 0; i < righe.size(); ++i) c[i % passo] |= static_cast<unsigned>(genere(righe[i]));
    return c;
}

// The same, where a column that holds text may hold anything.
std::vector<unsigned> colonne(const std::vector<std::string>& righe, std::size_t passo) {
    std::vector<unsigned> c = generi_colonne(righe, passo);
    for (unsigned& k : c)
        if (k & static_cast<unsigned>(genere_riga::testo)) k = 7;
    return c;
}

// The lines of a record that hold text and never a number in a file: the records' names.
std::vector<bool> colonne_di_nomi(const std::vector<std::string>& righe, std::size_t passo) {
    const std::vector<unsigned> c = generi_colonne(righe, passo);
    std::vector<bool> nomi(passo);
    for (std::size_t j = 0; j < passo; ++j)
        nomi[j] = (c[j] & static_cast<unsigned>(genere_riga::testo)) != 0 &&
                  (c[j] & static_cast<unsigned>(genere_riga::numero)) == 0;
    return nomi;
}

// The longest record the layout probe looks for.
constexpr std::size_t record_massimo = 100;

// Reads the first `quante` lines of `righe` with the reader, through a temporary beside
// `accanto`: true when the reader takes them without a word.
bool legge_le_prime(const riga_caricamento& riga, const std::filesystem::path& accanto,
                    const std::vector<std::string>& righe, std::size_t quante) {
    std::string testo;
    for (std::size_t i = 0; i < quante; ++i) testo += righe[i] + "\n";
    try {
        scrittura_sicura prova(accanto);
        if (std::fwrite(testo.data(), 1, testo.size(), prova.flusso()) != testo.size() ||
            std::fflush(prova.flusso()) != 0)
            return false;
        std::string ignora;
        return leggi_con_lettore(riga, prova.temporaneo(), ignora);
    } catch (const errore_file&) {
        return false;
    }
}

// The lines of a record as the reader reads the file: the fewest lines whose removal from
// the end leaves a file it still reads without a word (1 for a reader that takes lines one by
// one or a fixed number of them); 0 when every line is needed (a file of a fixed length).
std::size_t righe_per_record(const riga_caricamento& riga, const std::filesystem::path& accanto,
                             const std::vector<std::string>& righe) {
    for (std::size_t k = 1; k <= std::min(righe.size(), record_massimo); ++k)
        if (legge_le_prime(riga, accanto, righe, righe.size() - k)) return k;
    return 0;
}

// The download against the archive whose layout it must have (as the reader reads both):
// the same lines per record, each line of a record of the same kind (a number where the
// archive has only numbers); a file that its reader needs whole, or takes line by line, has
// the archive's line count and its lines their kinds, unless both are lists of names. True
// with the lines of a record in `passo`, 0 when the file has no records to keep; false with
// the reason.
bool stessa_struttura(const riga_caricamento& riga, const std::filesystem::path& accanto,
                      const std::vector<std::string>& nuove, const std::vector<std::string>& vecchie,
                      std::size_t& passo, std::string& motivo) {
    passo = 0;
    const std::size_t passo_nuovo = righe_per_record(riga, accanto, nuove);
    const std::size_t passo_vecchio = righe_per_record(riga, accanto, vecchie);
    if (passo_nuovo != passo_vecchio) {
        motivo = "record di " + std::to_string(passo_nuovo) + " righe dove l'archivio li ha di " +
                 std::to_string(passo_vecchio);
        return false;
    }
    const auto solo_testo = [](const std::vector<std::string>& r) {
        return std::all_of(r.begin(), r.end(),
                           [](const std::string& s) { return genere(s) == genere_riga::testo; });
    };
    std::size_t colonne_record = passo_nuovo;
    const bool elenco = colonne_record == 1 && solo_testo(vecchie);
    if (elenco && !solo_testo(nuove)) {
        motivo = "numeri o righe vuote dove l'archivio ha soltanto nomi";
        return false;
    }
    if (colonne_record <= 1 && !elenco) {
        if (nuove.size() != vecchie.size()) {
            motivo = std::to_string(nuove.size()) + " righe dove l'archivio ne ha " +
                     std::to_string(vecchie.size());
            return false;
        }
        colonne_record = nuove.size();
    }
    if (colonne_record == 0) return true;
    const std::vector<unsigned> attese = colonne(vecchie, colonne_record),
                                trovate = colonne(nuove, colonne_record);
    for (std::size_t j = 0; j < colonne_record; ++j)
        if ((trovate[j] & ~attese[j]) != 0) {
            motivo = "la riga " + std::to_string(j + 1) + (passo_nuovo > 1 ? " dei record" : "") +
                     " non è del genere che l'archivio vi tiene";
            return false;
        }
    if (passo_nuovo > 1 || elenco) passo = colonne_record;
    return true;
}

// Projects call records by their position: every record of the archive (records of `passo`
// lines) is still in the download, at its place and with its name; new ones may follow.
// False with the reason.
bool stessi_record(const std::vector<std::string>& nuove, const std::vector<std::string>& vecchie,
                   std::size_t passo, std::string& motivo) {
    if (passo == 0) return true;
    const std::size_t record_vecchi = vecchie.size() / passo, record_nuovi = nuove.size() / passo;
    if (record_nuovi < record_vecchi) {
        motivo =
            std::to_string(record_nuovi) + " record dove l'archivio ne ha " + std::to_string(record_vecchi);
        return false;
    }
    const std::vector<bool> nomi = colonne_di_nomi(vecchie, passo);
    for (std::size_t r = 0; r < record_vecchi; ++r)
        for (std::size_t j = 0; j < passo; ++j) {
            const std::size_t i = r * passo + j;
            if (nomi[j] && ripulito(nuove[i]) != ripulito(vecchie[i])) {
                motivo = "il record " + std::to_string(r + 1) + " è \"" + ripulito(nuove[i]) +
                         "\" dove l'archivio ha \"" + ripulito(vecchie[i]) + "\"";
                return false;
            }
        }
    return true;
}

bool modificato_dall_utente(const std::filesystem::path& file, const std::filesystem::path& sostituto);

// The download against the archive it stands in for. The layout comes from the copy the
// installation shipped (else the archive in use); the records are those of the archive in
// use, which projects refer to, when its reader reads it without a word. Where they differ
// only by the user's own edit of the archive in use (the download keeps every shipped
// record), the download is taken: replacing an edited archive is asked about later, with a
// copy kept. False with the reason.
bool confronta_con_archivio(const riga_caricamento& riga, const std::filesystem::path& destinazione,
                            const std::filesystem::path& scaricato, std::string& motivo) {
    std::error_code ec;
    std::string ignora;
    const std::filesystem::path distribuito = archivio_distribuito(riga.file);
    const bool c_e_distribuito = std::filesystem::is_regular_file(distribuito, ec);
    const bool in_uso_letto =
        std::filesystem::is_regular_file(destinazione, ec) && leggi_con_lettore(riga, destinazione, ignora);
    if (!c_e_distribuito && !in_uso_letto) return true;
    const auto nuove = leggi_righe_file(scaricato);
    const auto modello = leggi_righe_file(c_e_distribuito ? distribuito : destinazione);
    if (!nuove || !modello) {
        motivo = "file illeggibile";
        return false;
    }
    std::size_t passo = 0;
    if (!stessa_struttura(riga, destinazione, *nuove, *modello, passo, motivo)) return false;
    if (!in_uso_letto) return stessi_record(*nuove, *modello, passo, motivo);
    const auto in_uso = leggi_righe_file(destinazione);
    if (!in_uso) {
        motivo = "archivio in uso illeggibile";
        return false;
    }
    std::string perche;
    if (stessi_record(*nuove, *in_uso, passo, perche)) return true;
    if (c_e_distribuito && modificato_dall_utente(destinazione, scaricato) &&
        stessi_record(*nuove, *modello, passo, ignora))
        return true;
    motivo = perche;
    return false;
}

// A new content for a file, written to a temporary of a random name beside it (no link
// followed there), not yet in its place; an archive's reader is kept to read it back.
struct file_scaricato {
    std::filesystem::path destinazione;
    std::shared_ptr<scrittura_sicura> scrittura;
    const riga_caricamento* lettore = nullptr;
    std::filesystem::path provvisorio() const { return scrittura->temporaneo(); }
};

// Writes contenuto to a temporary beside destinazione; nothing, with the reason, on failure.
std::optional<file_scaricato> provvisorio_per(const std::filesystem::path& destinazione,
                                              const std::string& contenuto, std::string& motivo) {
    file_scaricato f;
    f.destinazione = destinazione;
    try {
        f.scrittura = std::make_shared<scrittura_sicura>(destinazione);
        if (std::fwrite(contenuto.data(), 1, contenuto.size(), f.scrittura->flusso()) != contenuto.size() ||
            std::fflush(f.scrittura->flusso()) != 0) {
            motivo = "impossibile scrivere il file " + destinazione.string();
            return std::nullopt;
        }
    } catch (const errore_file& e) {
        motivo = e.what();
        return std::nullopt;
    }
    return f;
}

// Reads back the new content of an archive before it replaces the one in use: its reader
// must read it whole without a word, with the layout of that archive. The reader works on
// a copy, so that nothing it writes reaches the content read back; the archive in use is
// then read again. False, with the reason, when the content cannot stand in for it.
bool rileggi_archivio(const file_scaricato& f, std::string& motivo) {
    if (!f.lettore) {
        // a file the installation ships in the archives folder, that no reader here knows:
        // nothing can tell whether the download stands in for it
        std::error_code ec;
        const bool in_uso =
            std::filesystem::exists(f.destinazione, ec) && f.destinazione.parent_path() == cartella_archivi &&
            std::filesystem::exists(archivio_distribuito(f.destinazione.filename().string()), ec);
        if (in_uso)
            motivo = "nessun lettore del programma controlla il file " + f.destinazione.filename().string() +
                     ": l'archivio in uso non è sostituito";
        return !in_uso;
    }
    bool letto = false;
    const std::string contenuto = leggi_tutto(f.provvisorio(), letto);
    std::string perche;
    bool buono = letto && archivio_plausibile(contenuto, perche);
    if (letto && buono) {
        const std::optional<file_scaricato> copia = provvisorio_per(f.destinazione, contenuto, perche);
        buono = copia && leggi_con_lettore(*f.lettore, copia->provvisorio(), perche) &&
                confronta_con_archivio(*f.lettore, f.destinazione, copia->provvisorio(), perche);
    } else if (!letto) {
        perche = "file illeggibile";
    }
    if (std::filesystem::exists(f.destinazione)) {
        std::string ignora;
        leggi_con_lettore(*f.lettore, f.destinazione, ignora);
    }
    if (!buono)
        motivo = "il file non si legge come l'archivio " + std::string(f.lettore->file) + " (" + perche + ")";
    return buono;
}

// Downloads "idraven/" + nome into a temporary beside its target in cartella; an archive
// is read back by its own reader. Nothing on failure, with the reason.
std::optional<file_scaricato> scarica_provvisorio(const std::string& nome,
                                                  const std::filesystem::path& cartella,
                                                  std::string& motivo) {
    const risposta_http r =
        richiesta_web(indirizzo_sito() + "idraven/" + nome, agente_download, limite_file_web);
    if (!r.successo()) {
        motivo = r.errore;
        return std::nullopt;
    }
    std::optional<file_scaricato> f = provvisorio_per(risolvi_file_dati(cartella, nome), r.corpo, motivo);
    if (!f) return std::nullopt;
    f->lettore = riga_archivio(cartella, nome);
    if (!rileggi_archivio(*f, motivo)) return std::nullopt;
    return f;
}

// Puts a new content in its place; an archive is then read again.
bool sostituisci(const file_scaricato& f, std::string& motivo) {
    try {
        f.scrittura->completa();
    } catch (const errore_file& e) {
        motivo = "impossibile sostituire il file " + f.destinazione.string() + ": " + e.what();
        return false;
    }
    if (f.lettore) {
        std::string ignora;
        leggi_con_lettore(*f.lettore, f.destinazione, ignora);
    }
    return true;
}

void scarta(const file_scaricato& f) {
    if (f.scrittura) f.scrittura->abbandona();
}

}  // namespace

bool scarica_file_aggiornamento(const std::string& parola, const std::string& nome,
                                std::filesystem::path cartella,
                                const std::function<void(const std::string&)>& didascalia,
                                std::string* motivo) {
    auto mostra = [&](const std::string& t) {
        if (didascalia) didascalia(t);
    };
    if (!nome_semplice(nome)) {
        errore("nome di file non ammesso: " + nome);
        return false;
    }
    if (cartella.empty() && !parola_valida(parola)) {
        errore("cartella di aggiornamento sconosciuta: " + parola);
        return false;
    }
    if (cartella.empty()) cartella = cartella_parola(parola);
    mostra("Download file=" + nome);
    std::string perche;
    const std::optional<file_scaricato> f = scarica_provvisorio(nome, cartella, perche);
    if (!f || !sostituisci(*f, perche)) {
        if (motivo) *motivo = perche;
        errore("Errore di connessione internet\n" + perche);
        return false;
    }
    mostra("decompressione ....=" + indirizzo_sito() + "idraven/" + nome);
    mostra("download file=" + nome + " completato!");
    return true;
}

esito_aggiornamento esito_ultimo_aggiornamento;

namespace {

// An entry ready to be applied: its file downloaded and, for an append, the new content of
// the file it goes into, both read back.
struct voce_pronta {
    const voce_aggiornamento* voce = nullptr;
    file_scaricato file;
    std::optional<file_scaricato> accodato;
};

// Downloads the file of one entry; nothing, after a red line, when it did not arrive whole
// or its content (or the file it is appended to) cannot stand in for the one in use.
std::optional<voce_pronta> prepara_aggiornamento(const voce_aggiornamento& v, int conta,
                                                 const std::function<void(const std::string&)>& scrivi) {
    const std::filesystem::path cartella = cartella_parola(v.cartella);
    const std::string posizione = risolvi_file_dati(cartella, v.file).string();
    scrivi("download file =[" + str_intero(conta, 3) + "]" + v.file + " alla posizione=" + posizione);
    if (v.cartella == "EXE") {
        scrivi("&file di programma non installato (da installare a mano): " + v.file);
        return std::nullopt;
    }
    std::string motivo;
    std::optional<file_scaricato> f = scarica_provvisorio(v.file, cartella, motivo);
    if (!f) {
        scrivi("&download non riuscito: " + v.file + " (" + motivo + ")");
        return std::nullopt;
    }
    voce_pronta p{&v, *f, std::nullopt};
    if (v.modo == "NUOVO" && !v.append.empty()) {
        const std::filesystem::path bersaglio = risolvi_file_dati(cartella, v.append);
        bool letto = false, esiste = false;
        const std::string aggiunta = leggi_tutto(f->provvisorio(), letto);
        std::string contenuto = leggi_tutto(bersaglio, esiste);
        if (!letto) {
            scarta(*f);
            scrivi("&file scaricato illeggibile: " + v.file);
            return std::nullopt;
        }
        accoda_righe(contenuto, aggiunta);
        p.accodato = provvisorio_per(bersaglio, contenuto, motivo);
        if (p.accodato) {
            p.accodato->lettore = riga_archivio(cartella, v.append);
            if (!rileggi_archivio(*p.accodato, motivo)) {
                scarta(*p.accodato);
                p.accodato.reset();
            }
        }
        if (!p.accodato) {
            scarta(*f);
            scrivi("&accodamento rifiutato: " + v.file + " accodato a " + v.append + " (" + motivo + ")");
            return std::nullopt;
        }
    }
    return p;
}

// SHA-256 of the bytes, lower-case hex: the digest the data folders' manifest records.
std::string sha256(std::string_view dati) {
    static constexpr std::uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string m(dati);
    const std::uint64_t bit = static_cast<std::uint64_t>(m.size()) * 8;
    m += static_cast<char>(0x80);
    while (m.size() % 64 != 56) m += '\0';
    for (int i = 7; i >= 0; --i) m += static_cast<char>((bit >> (8 * i)) & 0xff);
    auto ruota = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (std::size_t blocco = 0; blocco < m.size(); blocco += 64) {
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i) {
            w[i] = 0;
            for (int j = 0; j < 4; ++j)
                w[i] = (w[i] << 8) | static_cast<unsigned char>(m[blocco + 4 * i + j]);
        }
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = ruota(w[i - 15], 7) ^ ruota(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = ruota(w[i - 2], 17) ^ ruota(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t t1 =
                hh + (ruota(e, 6) ^ ruota(e, 11) ^ ruota(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const std::uint32_t t2 =
                (ruota(a, 2) ^ ruota(a, 13) ^ ruota(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const std::uint32_t v[8] = {a, b, c, d, e, f, g, hh};
        for (int i = 0; i < 8; ++i) h[i] += v[i];
    }
    static constexpr char cifre[] = "0123456789abcdef";
    std::string esadecimale;
    for (std::uint32_t x : h)
        for (int i = 28; i >= 0; i -= 4) esadecimale += cifre[(x >> i) & 0xf];
    return esadecimale;
}

// The program's records of its data files, "<sha256> <path from the program's folder>" a
// line: the manifest of the copies the installation made, and the files updates put in place.
const char* const manifesto_dati = ".dati_copiati";
const char* const registro_aggiornamenti = ".aggiornamenti_scaricati";

std::string percorso_relativo(const std::filesystem::path& file) {
    return file.lexically_relative(cartella_programma_web()).generic_string();
}

// True when the user changed the file: it is recorded (by the installation or an update) and
// its content is no longer any recorded one, or it was never recorded (the user's own file)
// and differs from the one that would replace it.
bool modificato_dall_utente(const std::filesystem::path& file, const std::filesystem::path& sostituto) {
    bool letto = false;
    const std::string contenuto = leggi_tutto(file, letto);
    if (!letto) return false;
    const std::string cercato = percorso_relativo(file), impronta = sha256(contenuto);
    bool registrato = false;
    for (const char* nome : {manifesto_dati, registro_aggiornamenti}) {
        bool presente = false;
        std::istringstream righe(leggi_tutto(cartella_programma_web() / nome, presente));
        std::string riga;
        while (std::getline(righe, riga)) {
            const auto spazio = riga.find(' ');
            if (spazio == std::string::npos || riga.substr(spazio + 1) != cercato) continue;
            if (riga.substr(0, spazio) == impronta) return false;
            registrato = true;
        }
    }
    if (registrato) return true;
    bool nuovo_letto = false;
    const std::string nuovo = leggi_tutto(sostituto, nuovo_letto);
    return !nuovo_letto || nuovo != contenuto;
}

// Records the content of files put in place by an update.
void registra_aggiornati(const std::vector<std::filesystem::path>& file) {
    bool presente = false;
    const std::filesystem::path registro = cartella_programma_web() / registro_aggiornamenti;
    std::string righe = leggi_tutto(registro, presente);
    for (const std::filesystem::path& f : file) {
        bool letto = false;
        const std::string contenuto = leggi_tutto(f, letto);
        if (letto) righe += sha256(contenuto) + " " + percorso_relativo(f) + "\n";
    }
    scrivi_file_sicuro(registro, righe);
}

// A copy of an edited file beside it, under a name no file has.
bool copia_modificato(const std::filesystem::path& file, std::filesystem::path& copia) {
    copia = file.string() + ".modificato";
    for (int n = 2; std::filesystem::exists(copia); ++n)
        copia = file.string() + ".modificato" + std::to_string(n);
    std::error_code ec;
    return std::filesystem::copy_file(file, copia, ec) && !ec;
}

// Puts one prepared entry in place; false after a red line.
bool applica_aggiornamento(const voce_pronta& p, const std::function<void(const std::string&)>& scrivi) {
    const std::string posizione = p.file.destinazione.string();
    std::string motivo;
    if (!sostituisci(p.file, motivo)) {
        scrivi("&" + motivo);
        return false;
    }
    if (p.voce->modo == "ZIP") {
        scrivi("archivio scaricato, non decompresso: " + posizione);
    } else if (p.accodato) {
        scrivi("Leggo il file =" + posizione + " ed accodo a=" + p.accodato->destinazione.string());
        if (!sostituisci(*p.accodato, motivo)) {
            scrivi("&accodamento non riuscito: " + motivo);
            return false;
        }
    }
    scrivi("aggiornato: " + posizione);
    return true;
}

// The version recorded by the last update applied: nuova_versione.txt, -1 when none.
int versione_installata() {
    bool letto = false;
    const std::string testo = ripulito(leggi_tutto(cartella_programma_web() / "nuova_versione.txt", letto));
    int v = -1;
    if (letto) std::from_chars(testo.data(), testo.data() + testo.size(), v);
    return v;
}

}  // namespace

int esamina_aggiornamenti(int modo, const std::function<void(const std::string&)>& scrivi) {
    int conta = 0;
    versione_massima = 0;
    esito_ultimo_aggiornamento = {};
    scrivi(modo == 0 ? "%Aggiornamenti  disponibili" : "&    Esecuzione aggiornamento software");
    const std::vector<voce_aggiornamento> voci = leggi_voci_aggiornamento(testo_aggiornamenti);
    std::vector<voce_pronta> pronte;
    int falliti = 0, versione_elenco = 0;
    for (const voce_aggiornamento& v : voci) {
        if (!nome_semplice(v.file) || (!v.append.empty() && !nome_semplice(v.append))) {
            scrivi("&nome di file non ammesso: " + v.file + (v.append.empty() ? "" : " / " + v.append));
            ++falliti;
            continue;
        }
        if (!parola_valida(v.cartella)) {
            scrivi("&cartella non ammessa: " + v.cartella + " (" + v.file + ")");
            ++falliti;
            continue;
        }
        ++conta;
        versione_elenco = std::max(versione_elenco, v.versione);
        if (modo == 0) {
            scrivi(" [" + str_intero(conta, 3) + "] file=" + v.file +
                   " versione=" + std::to_string(v.versione) +
                   " posizione=" + risolvi_file_dati(cartella_parola(v.cartella), v.file).string());
            scrivi("contiene=" + v.commento);
            if (!v.append.empty()) scrivi("aggiungo al file =" + v.append);
        } else if (std::optional<voce_pronta> p = prepara_aggiornamento(v, conta, scrivi)) {
            pronte.push_back(std::move(*p));
        } else {
            ++falliti;
        }
    }
    if (modo == 0) {
        versione_massima = versione_elenco;
        if (conta > 0) {
            scrivi("%numero aggiornamenti=" + str_intero(conta, 3));
            scrivi("%versione di aggiornamento=" + str_intero(versione_massima, 2));
            const int installata = versione_installata();
            scrivi("%versione attuale software=" + (installata < 0
                                                        ? std::string("nessun aggiornamento installato")
                                                        : str_intero(installata, 2)));
        }
        return conta;
    }
    // applied whole or not at all: every file arrived before any replaces its old one
    esito_aggiornamento& esito = esito_ultimo_aggiornamento;
    // files the user changed since they were installed: replaced only when the user agrees,
    // with a copy kept beside them
    std::vector<std::filesystem::path> modificati;
    for (const voce_pronta& p : pronte) {
        if (modificato_dall_utente(p.file.destinazione, p.file.provvisorio()))
            modificati.push_back(p.file.destinazione);
        if (p.accodato && modificato_dall_utente(p.accodato->destinazione, p.accodato->provvisorio()))
            modificati.push_back(p.accodato->destinazione);
    }
    if (falliti == 0 && !modificati.empty()) {
        std::string elenco;
        for (const auto& f : modificati) elenco += "\n" + f.string();
        if (!ui().domanda_si_no_predefinito_no(
                "l'aggiornamento sostituisce file modificati dopo l'installazione:" + elenco +
                "\nne resta una copia (.modificato) accanto a ciascuno. Procedo?")) {
            scrivi("&aggiornamento annullato: file modificati non sostituiti");
            esito.annullato = true;
            pronte.clear();
        }
    }
    for (std::size_t i = 0; !esito.annullato && falliti == 0 && i < modificati.size(); ++i) {
        std::filesystem::path copia;
        if (copia_modificato(modificati[i], copia)) {
            scrivi("copia del file modificato: " + copia.string());
        } else {
            scrivi("&impossibile copiare il file modificato " + modificati[i].string());
            ++falliti;
        }
    }
    if (falliti == 0 && !pronte.empty()) {
        std::vector<std::filesystem::path> aggiornati;
        for (const voce_pronta& p : pronte) {
            if (applica_aggiornamento(p, scrivi)) {
                ++esito.aggiornati;
                aggiornati.push_back(p.file.destinazione);
                if (p.accodato) aggiornati.push_back(p.accodato->destinazione);
            } else {
                ++esito.non_riusciti;
            }
        }
        registra_aggiornati(aggiornati);
        esito.applicato = esito.non_riusciti == 0;
    } else {
        esito.non_riusciti = falliti;
    }
    // what was not put in place leaves no temporary behind
    for (const voce_pronta& p : pronte) {
        scarta(p.file);
        if (p.accodato) scarta(*p.accodato);
    }
    if (esito.applicato) versione_massima = versione_elenco;
    if (conta > 0) {
        scrivi("%numero aggiornamenti=" + str_intero(conta, 3));
        scrivi("%file aggiornati=" + str_intero(esito.aggiornati, 3) +
               "  non riusciti=" + str_intero(esito.non_riusciti, 3));
        if (esito.applicato) {
            scrivi("%software aggiornato alla versione=" + str_intero(versione_massima, 2));
            scrivi("&aggiornamenti disponibili al riavvio del programma");
        } else if (esito.aggiornati == 0) {
            scrivi("&aggiornamento non eseguito: nessun file è stato sostituito");
        } else {
            scrivi("&aggiornamento incompleto: versione non registrata");
        }
    }
    return conta;
}

std::string messaggio_esito_aggiornamento() {
    const esito_aggiornamento& e = esito_ultimo_aggiornamento;
    const std::string conti = "file aggiornati=" + std::to_string(e.aggiornati) +
                              ", non riusciti=" + std::to_string(e.non_riusciti);
    if (e.applicato)
        return "il programma è stato aggiornato alla versione=" + str_intero(versione_massima, 3) + " (" +
               conti + ")";
    if (e.annullato)
        return "aggiornamento annullato: i file modificati non sono stati sostituiti, la versione resta "
               "quella "
               "di prima";
    if (e.aggiornati == 0)
        return "aggiornamento non eseguito (" + conti +
               "): nessun file è stato sostituito, la versione resta quella di prima";
    return "aggiornamento incompleto (" + conti + "): la versione non è stata registrata";
}

void scrivi_nuova_versione(int versione) {
    const std::filesystem::path file = cartella_programma_web() / "nuova_versione.txt";
    if (!scrivi_file_sicuro(file, str_intero(versione, 2) + "\n"))
        errore("impossibile scrivere il file " + file.string());
}

// --- web examples -------------------------------------------------------------------

bool nome_semplice(std::string_view nome) {
    if (nome.empty() || nome == "." || nome.find("..") != std::string_view::npos) return false;
    return std::all_of(nome.begin(), nome.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

risposta_http scarica_url_wininet(const std::string& agente, const std::string& indirizzo,
                                  const std::filesystem::path& file, std::int64_t byte_massimi) {
    return richiesta_web(indirizzo, agente, byte_massimi, file);
}

risposta_http scarica_file_web(const std::string& indirizzo, const std::filesystem::path& file,
                               std::int64_t byte_massimi) {
    return scarica_url_wininet(agente_esempi, indirizzo, file, byte_massimi);
}

namespace {

// The date and time a file was last written, "dd/mm/yyyy hh:mm:ss" local time.
std::string data_file(const std::filesystem::path& file) {
    const std::optional<data_ora> quando = data_ultima_modifica(file);
    return quando ? testo_data_ora_breve(*quando) : "?";
}

}  // namespace

std::vector<std::string> scarica_elenco_web() {
    const std::filesystem::path file = risolvi_file_dati(cartella_esempi, "elenco_web.txt");
    const risposta_http r =
        scarica_file_web(indirizzo_sito() + "idraven/nuoviesempi/elenco_web.txt", file, limite_testo_web);
    bool letto = false;
    const std::string contenuto = leggi_tutto(file, letto);
    std::vector<std::string> nomi;
    if (!letto) {
        errore("elenco degli esempi da web non disponibile: " + file.string() +
               (r.errore.empty() ? std::string() : "\n" + r.errore));
        return nomi;
    }
    if (!r.successo())
        ui().messaggio(tipo_messaggio::avvertimento,
                       "elenco degli esempi non scaricato (" + r.errore +
                           "): è mostrato l'elenco dell'ultimo scaricamento riuscito, del " +
                           data_file(file));
    std::istringstream righe(contenuto);
    std::string riga;
    while (std::getline(righe, riga)) {
        riga = ripulito(normalizza_riga(riga));
        if (!riga.empty()) nomi.push_back(riga);
    }
    return nomi;
}

bool carica_esempio_web(const std::string& nome) {
    if (!nome_semplice(nome)) {
        errore("nome di esempio non ammesso: " + nome);
        return false;
    }
    const risposta_http r = richiesta_web(indirizzo_sito() + "idraven/nuoviesempi/" + nome + ".txt",
                                          agente_esempi, limite_file_web);
    if (!r.successo()) {
        errore("impossibile scaricare l'esempio " + nome + "\n" + r.errore);
        return false;
    }
    // kept only when the project reader reads it whole: not an empty answer, a web page or a
    // project cut short
    if (const std::string difetto = progetto_non_intero(r.corpo, nome + ".txt"); !difetto.empty()) {
        errore("impossibile scaricare l'esempio " + nome +
               "\nil sito non ha inviato un progetto leggibile (" + difetto + "): nulla è stato scritto");
        return false;
    }
    const std::filesystem::path file = risolvi_file_dati(cartella_esempi, nome + ".rete");
    bool esiste = false;
    const std::string attuale = leggi_tutto(file, esiste);
    if (esiste && attuale != r.corpo) {
        if (!ui().domanda_si_no_predefinito_no("nella cartella degli esempi esiste già il progetto " +
                                               file.string() +
                                               ", diverso dall'esempio scaricato: lo sostituisco?")) {
            ui().messaggio(tipo_messaggio::informazione,
                           "il progetto " + file.string() + " non è stato sostituito");
            return false;
        }
    }
    if (!(esiste && attuale == r.corpo) && !scrivi_file_sicuro(file, r.corpo)) {
        errore("impossibile scrivere il file " + file.string());
        return false;
    }
    calcola_rete(file.string(), 1);
    return true;
}

bool verifica_connessione_internet() {
    std::string host;
    int porta = 0;
    if (!host_porta(indirizzo_sito(), host, porta)) return false;
    return http().connessione(host, porta, 3000);
}

}  // namespace idraven
