/*
 * Keeps the shared recent-project table `progetti_recenti` in step with its text file, four lines
 * an entry, and also appends and opens favourite paths and builds the project table of a folder.
 * Reading fills the table from the file. Adding a project first reads the file again, then
 * updates, appends or shifts in an entry, then rewrites the whole file, so table and file agree
 * after each add. The folder table reads every project's header, which overwrites the network kind
 * and drawing counts in memory, so a guard object puts them back once the table is built.
 */
#include "shell/elencoprogetti.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tipi_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "shell/flusso_progetto.h"

namespace idraven {

namespace {

const char* const nome_file_recenti = "recenti.txt";

const char* const nome_file_preferiti = "elenco_file.txt";

// Resolved afresh on each call, so a change to `cartella_archivi_base` after start-up is followed
// by every read and write.
std::filesystem::path percorso_recenti() {
    return risolvi_file_dati(cartella_archivi_base, nome_file_recenti);
}

// A count line: the whole number it holds; none when it holds no number that fits 16 bits.
std::optional<std::uint16_t> numero_riga(const std::string& riga) {
    std::optional<double> v = leggi_reale(riga);
    if (!v) return std::nullopt;
    // The fraction is dropped before the range test: 12.7 gives 12, and -0.5 truncates to -0,
    // which passes `n >= 0` and gives 0.
    double n = std::trunc(*v);
    // Written as a negated test so that NaN, for which every comparison is false, is refused too.
    if (!(n >= 0 && n <= 65535)) return std::nullopt;
    return static_cast<std::uint16_t>(n);
}

// The text stored in the date field of an entry when it is added or found again.
std::string adesso_testo() { return testo_data_ora_breve(adesso()); }

}  // namespace

bool leggi_progetti_recenti() {
    tprogetti_recenti& r = progetti_recenti;
    // Only the count is reset, not the contents, so a missing or unreadable file leaves no entries
    // counted.
    r.numero = 0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(risolvi_file_dati(cartella_archivi_base, nome_file_recenti), ec)) {
        // The writer callback writes nothing, so this creates an empty file that the next call
        // will find.
        scrivi_archivio(percorso_recenti(), [] {});
        return false;
    }
    std::optional<std::vector<std::string>> righe = leggi_righe_file(percorso_recenti());
    if (!righe) return false;
    // Lines past the end read as empty text, so an entry cut short never indexes past the vector.
    auto riga = [&](std::size_t i) { return i < righe->size() ? (*righe)[i] : std::string(); };
    for (std::size_t i = 0; i < righe->size(); i += 4) {
        std::optional<std::uint16_t> tipo = numero_riga(riga(i + 1));
        std::optional<std::uint16_t> linee = numero_riga(riga(i + 2));
        // An entry with a bad kind or line count is dropped without taking a place, so later
        // entries move up.
        if (!tipo || !linee) continue;
        // Once the table is full, every further entry lands on the last place. With a limit of 10,
        // the eleventh and twelfth entries both overwrite entry 10, and the twelfth stays.
        int voce = r.numero < max_progetti_recenti ? r.numero + 1 : max_progetti_recenti;
        imposta_progetto_recente(voce, riga(i), riga(i + 3), *tipo, *linee);
        r.numero = static_cast<std::uint16_t>(voce);
    }
    return true;
}

void scrivi_progetti_recenti() {
    scrivi_archivio(percorso_recenti(), [] {
        const tprogetti_recenti& r = progetti_recenti;
        for (int i = 1; i <= r.numero; ++i) {
            std::string nome = r.nome[i].str();
            // Strips ".rete" only when something comes before it. Counts are written at widths 2
            // and 4, in the same four-line order `leggi_progetti_recenti` reads back.
            if (nome.size() > 5 && nome.ends_with(".rete")) nome.resize(nome.size() - 5);
            file_testo_archivi.scrivi_riga(nome);
            file_testo_archivi.scrivi_riga(str_intero(r.tipo[i], 2));
            file_testo_archivi.scrivi_riga(str_intero(r.linee[i], 4));
            file_testo_archivi.scrivi_riga(r.data[i].str());
        }
    });
}

int cerca_progetto_recente(const std::string& nome_file) {
    tprogetti_recenti& r = progetti_recenti;
    if (r.numero == 0) return 0;
    // The key drops the last five characters whatever they are, so "a.rete" gives "a". A name
    // shorter than five characters gives an empty key.
    std::string chiave = nome_file.size() >= 5 ? nome_file.substr(0, nome_file.size() - 5) : std::string();
    for (int e = 1; e <= r.numero; ++e) {
        if (r.nome[e] == chiave) {
            // A match refreshes the date and rewrites the file at once, even when the caller then
            // overwrites the entry.
            r.data[e] = adesso_testo();
            scrivi_progetti_recenti();
            return e;
        }
    }
    return 0;
}

void imposta_progetto_recente(int voce, const std::string& nome, const std::string& data, std::uint16_t tipo,
                              std::uint16_t linee) {
    if (voce < 1 || voce > max_progetti_recenti) return;
    tprogetti_recenti& r = progetti_recenti;
    r.nome[voce] = nome;
    r.data[voce] = data;
    r.tipo[voce] = tipo;
    r.linee[voce] = linee;
}

void scorri_progetti_recenti() {
    tprogetti_recenti& r = progetti_recenti;
    // Copies run from low to high places, so each value is read before it is overwritten. The last
    // place keeps its old values until the caller sets it.
    for (int i = 1; i < max_progetti_recenti; ++i)
        imposta_progetto_recente(i, r.nome[i + 1].str(), r.data[i + 1].str(), r.tipo[i + 1], r.linee[i + 1]);
}

void aggiungi_progetto_recente(const std::string& nome_file) {
    std::error_code ec;
    // Checked before reading because the reader creates a missing file, after which a new file and
    // a failed read could no longer be told apart.
    const bool esisteva = std::filesystem::is_regular_file(percorso_recenti(), ec);
    // a file that exists but cannot be read is left as it is
    if (!leggi_progetti_recenti() && esisteva) return;
    tprogetti_recenti& r = progetti_recenti;
    std::string nome = percorso_progetto(nome_file).str();
    std::string data = adesso_testo();
    std::uint16_t tipo = dati_generali.tipo_rete;
    std::uint16_t linee = num_linee;
    // A match already gets its date refreshed and the file rewritten inside
    // `cerca_progetto_recente`.
    int e = cerca_progetto_recente(nome);
    if (e > 0) {
        imposta_progetto_recente(e, nome, data, tipo, linee);
    } else if (r.numero < max_progetti_recenti) {
        ++r.numero;
        imposta_progetto_recente(r.numero, nome, data, tipo, linee);
    } else {
        // With no match and a full table, entry 1 falls out, the rest move down one place, and the
        // project takes the last place.
        scorri_progetti_recenti();
        imposta_progetto_recente(max_progetti_recenti, nome, data, tipo, linee);
    }
    scrivi_progetti_recenti();
}

// --- Favourites ------------------------------------------------------------------------------

void aggiungi_preferito(const std::string& percorso) {
    const std::filesystem::path file = risolvi_file_dati(cartella_archivi, nome_file_preferiti);
    std::string riga = percorso;
    // Line breaks inside the path become spaces, so each path stays one line and the line numbers
    // used by `comando_preferiti` hold.
    std::replace(riga.begin(), riga.end(), '\n', ' ');
    std::replace(riga.begin(), riga.end(), '\r', ' ');
    // a last line without its line break would take the new one
    char ultimo = '\n';
    // Only the last byte is read. A missing or empty file keeps '\n', so no extra break is
    // written.
    if (std::ifstream l(file, std::ios::binary | std::ios::ate); l && l.tellg() > 0) {
        l.seekg(-1, std::ios::end);
        l.get(ultimo);
    }
    std::ofstream f(file, std::ios::app | std::ios::binary);
    if (f) f << (ultimo == '\n' ? "" : "\n") << riga << '\n';
    // Testing after the write also reports a stream that failed while writing, not only one that
    // could not be opened.
    if (!f) ui().messaggio(tipo_messaggio::errore, "impossibile scrivere il file " + file.string());
}

void comando_preferiti() {
    // The choice is taken as a line number of the favourites file, counted from 1; 0 or less means
    // nothing was chosen.
    const int voce = ui().scegli_da_lista(60);
    if (voce < 1) return;
    const std::optional<std::vector<std::string>> righe =
        leggi_righe_file(risolvi_file_dati(cartella_archivi, nome_file_preferiti));
    // An unreadable file or a number past the last line does nothing.
    if (!righe || voce > static_cast<int>(righe->size())) return;
    const std::string file = (*righe)[static_cast<std::size_t>(voce - 1)];
    if (file.empty()) return;
    avvia_progetto(file, 0);
}

// --- Project table of a folder ---------------------------------------------------------------

std::vector<std::filesystem::path> progetti_cartella(const std::filesystem::path& cartella) {
    std::vector<std::filesystem::path> file;
    std::error_code ec;
    // Errors end the scan quietly: an unreadable folder gives an empty list, and an error part way
    // through keeps the files found so far.
    for (std::filesystem::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        std::error_code ec_voce;
        if (!it->is_regular_file(ec_voce)) continue;
        std::string est = it->path().extension().string();
        // The extension is compared without case, so "X.RETE" counts as a project.
        std::transform(est.begin(), est.end(), est.begin(), [](unsigned char c) { return std::tolower(c); });
        if (est == ".rete") file.push_back(it->path());
    }
    std::sort(file.begin(), file.end());
    return file;
}

namespace {

// The date of the file's last change as the system writes it (dd/mm/yyyy).
std::string data_file(const std::filesystem::path& file) {
    const std::optional<data_ora> quando = data_ultima_modifica(file);
    // Ten spaces keep the later columns aligned when the date cannot be read.
    if (!quando) return std::string(10, ' ');
    return utf8_sinistra(testo_data_breve(*quando), 10);
}

}  // namespace

// The name is padded and then cut to exactly 40 columns, so longer names are truncated. Called on
// its own, this leaves the header's kind and counts in memory.
std::string formatta_riga_progetto(const std::filesystem::path& file) {
    std::string sommario;
    leggi_intestazione_rete(file, sommario);
    return utf8_sinistra(utf8_riempi_destra(file.filename().string(), 40), 40) + " " + data_file(file) +
           "  " + sommario;
}

std::vector<std::string> elenco_progetti_cartella(const std::filesystem::path& cartella) {
    // The folder is listed only once, and that same list is used for the count line and for the
    // rows.
    return elenco_progetti_cartella(cartella, progetti_cartella(cartella));
}

std::vector<std::string> elenco_progetti_cartella(const std::filesystem::path& cartella,
                                                  const std::vector<std::filesystem::path>& file) {
    std::vector<std::string> righe;
    // Returning before the guard is built means an empty folder touches no state.
    if (file.empty()) return righe;
    // the header reader sets the kind and the drawing counts: the project in memory keeps its own,
    // and the kind its drawing was given apart from the kind its last calculation decided
    struct conserva {
        decltype(dati_generali.tipo_rete) tipo = dati_generali.tipo_rete;
        std::uint8_t disegnato = tipo_rete_disegnato();
        std::uint16_t linee = num_linee, testi = num_testi, immagini = num_immagini, aree = num_aree;
        // The destructor restores the saved values on every exit from the function, including an
        // exception thrown by a header read.
        ~conserva() {
            dati_generali.tipo_rete = tipo;
            // When the saved kind equalled the drawn kind, the kind is worked out from the drawing
            // again; otherwise the drawn kind is recorded as decided.
            if (tipo == disegnato)
                tipo_rete_dal_disegno();
            else
                registra_tipo_rete_deciso(disegnato);
            num_linee = linee;
            num_testi = testi;
            num_immagini = immagini;
            num_aree = aree;
        }
    } conservato;
    // The count takes width 4 and is followed by the folder path.
    righe.push_back("trovati :" + str_intero(static_cast<long>(file.size()), 4) +
                    " progetti su:" + cartella.string());
    righe.push_back("FILE                                     data        tipo           rami  testi ");
    for (const auto& f : file) righe.push_back(formatta_riga_progetto(f));
    return righe;
}

}  // namespace idraven
