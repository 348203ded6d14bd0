/*
 * Reads and writes the one-value-per-line text files through the shared instance
 * file_testo_archivi. Opening for reading loads, checks and splits the whole file, and leggi_riga
 * then returns the lines in order. Opening for writing collects lines into a scrittura_sicura that
 * chiudi completes. A per-path hash of the content last read or written lets apri_scrittura refuse
 * a file changed on disk since then. The archivio primitives parse or format one value per line
 * and throw errors naming the file and the line, and the error classes defined here compose those
 * messages.
 */
#include "base/file_testo_archivi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <system_error>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/formato_numeri.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "platform/core/file_sicuro.h"

namespace idraven {

// The only instance: every archivio primitive and reader frame works on it, so only one data file
// can be open at a time.
tfile_testo_archivi file_testo_archivi;

namespace {

std::filesystem::path trova_su_disco(const std::filesystem::path& percorso) {
    return risolvi_file_dati(percorso.parent_path(), percorso.filename().string());
}

// What this process last read from or wrote into each file: the content's hash, by path.
std::map<std::string, std::size_t>& contenuti_noti() {
    // The map is keyed by the resolved path string and is created on first use.
    static std::map<std::string, std::size_t> noti;
    return noti;
}

// std::hash is only compared within this run, so its values need not be the same across runs.
std::size_t impronta(std::string_view dati) { return std::hash<std::string_view>{}(dati); }

// A byte no text file of the program holds: a control byte but the tab (line ends aside).
bool byte_di_controllo(char b) {
    const auto c = static_cast<unsigned char>(b);
    // CR and LF never reach this test because dividi_righe splits on them; DEL (0x7F) counts as
    // damage along with codes below 0x20 except the tab.
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// Returns nothing when the file cannot be opened or read, and apri_scrittura then skips the change
// check.
std::optional<std::size_t> impronta_su_disco(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return impronta(dati);
}

}  // namespace

std::vector<std::string> dividi_righe(std::string_view dati) {
    // The byte-order mark is dropped only at the very start of the data.
    if (dati.substr(0, 3) == "\xEF\xBB\xBF") dati.remove_prefix(3);
    while (!dati.empty() && dati.back() == '\x1A') dati.remove_suffix(1);
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    std::size_t i = 0;
    while (i < dati.size()) {
        char c = dati[i];
        // Each CR, LF or CRLF ends one line. For example, "a\r\nb" gives "a" and "b", while
        // "a\n\nb" gives "a", "" and "b".
        if (c == '\n' || c == '\r') {
            righe.push_back(normalizza_riga(dati.substr(inizio, i - inizio)));
            // The LF of a CRLF pair is skipped here so that the pair does not also end an empty
            // line.
            if (c == '\r' && i + 1 < dati.size() && dati[i + 1] == '\n') ++i;
            inizio = i + 1;
        }
        ++i;
    }
    // When the data end with a line break, inizio equals the size and no empty last line is added.
    if (inizio < dati.size()) righe.push_back(normalizza_riga(dati.substr(inizio)));
    return righe;
}

void ricorda_contenuto_file(const std::filesystem::path& file) {
    const std::filesystem::path effettivo = trova_su_disco(file);
    // The hash is recorded only when the file can be read; otherwise the old entry, if any, stays.
    if (const auto i = impronta_su_disco(effettivo)) contenuti_noti()[effettivo.string()] = *i;
}

std::optional<std::string> file_troppo_grande(const std::filesystem::path& percorso) {
    std::error_code ec;
    const std::uintmax_t dimensione = std::filesystem::file_size(trova_su_disco(percorso), ec);
    // A size that cannot be read (for example a missing file) produces no message, and a file of
    // exactly the limit is accepted.
    if (ec || dimensione <= dimensione_massima_file) return std::nullopt;
    constexpr double mega = 1024.0 * 1024.0;
    // The size is shown with one decimal and the limit with none.
    return "il file=" + percorso.string() + " è troppo grande (" +
           togli_spazi(str_reale(static_cast<double>(dimensione) / mega, 0, 1)) + " MB): il massimo è " +
           togli_spazi(str_reale(static_cast<double>(dimensione_massima_file) / mega, 0, 0)) +
           " MB, il file non è stato letto";
}

std::optional<std::vector<std::string>> leggi_righe_file(const std::filesystem::path& percorso) {
    std::filesystem::path effettivo = trova_su_disco(percorso);
    std::error_code ec;
    // A folder, an oversized file or an unreadable one gives nothing, with no message.
    if (std::filesystem::is_directory(effettivo, ec)) return std::nullopt;
    if (file_troppo_grande(effettivo)) return std::nullopt;
    std::ifstream in(effettivo, std::ios::binary);
    if (!in) return std::nullopt;
    std::string dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    // Recording the hash here lets a later apri_scrittura of the same file pass its change check.
    contenuti_noti()[effettivo.string()] = impronta(dati);
    return dividi_righe(dati);
}

tfile_testo_archivi::~tfile_testo_archivi() { abbandona(); }

void tfile_testo_archivi::errore(const std::string& cosa) const {
    throw errore_file(cosa + " " + percorso_.string());
}

void tfile_testo_archivi::assegna(const std::filesystem::path& percorso) {
    // Any pending write is discarded before the path changes.
    abbandona();
    percorso_ = percorso;
}

void tfile_testo_archivi::apri_lettura() {
    abbandona();
    effettivo_ = trova_su_disco(percorso_);
    std::ifstream in(effettivo_, std::ios::binary);
    std::error_code ec;
    // The folder test catches a path that names a directory, which an ifstream does not always
    // refuse.
    if (!in || std::filesystem::is_directory(effettivo_, ec)) errore("Impossibile leggere il file");
    // The size is checked before the bytes are loaded, so an oversized file is never read into
    // memory.
    if (const auto troppo = file_troppo_grande(effettivo_)) throw errore_file(*troppo);
    std::string dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) errore("Impossibile leggere il file");
    // The hash is recorded before the control-byte scan, so a file refused below still counts as
    // read for the change check.
    contenuti_noti()[effettivo_.string()] = impronta(dati);
    std::vector<std::string> righe = dividi_righe(dati);
    // a control byte is damage (a NUL of a cut write, a binary file in the file's place),
    // whatever line holds it and whether or not that line is read
    for (std::size_t n = 0; n < righe.size(); ++n)
        for (const char c : righe[n])
            if (byte_di_controllo(c))
                throw errore_archivio_illeggibile(
                    percorso_, "Il file " + percorso_.string() + " non si legge: alla riga " +
                                   std::to_string(n + 1) + " c'è un carattere di controllo (codice " +
                                   std::to_string(static_cast<unsigned char>(c)) +
                                   ") che un file di testo non ha: il file è danneggiato.");
    // The state is set only after every check has passed; on a throw the object stays closed
    // because of abbandona at the start.
    righe_ = std::move(righe);
    prossima_ = 0;
    modo_ = modo_file::lettura;
}

void tfile_testo_archivi::apri_scrittura() {
    abbandona();
    effettivo_ = trova_su_disco(percorso_);
    // another session of the program changed the file since this one read it: writing the
    // whole file from memory would undo that change
    const auto nota = contenuti_noti().find(effettivo_.string());
    // No entry means this process has neither read nor written the file, so there is nothing to
    // compare. A file that is gone or unreadable (attuale empty) is also written.
    if (nota != contenuti_noti().end()) {
        const auto attuale = impronta_su_disco(effettivo_);
        if (attuale && *attuale != nota->second)
            throw errore_file(
                "Il file " + percorso_.string() +
                " è stato cambiato da un'altra sessione del programma dopo che questa lo ha "
                "letto: la modifica non è stata scritta, per non cancellare quella dell'altra "
                "sessione. Il lavoro di questa sessione si conserva salvandolo con un altro "
                "nome (un progetto o un disegno); la modifica di un archivio si ripete sui dati "
                "aggiornati chiudendo e riaprendo il programma.");
    }
    // The header describes this as a temporary file in the same folder that replaces the old one
    // only when completed.
    scrittura_ = std::make_unique<scrittura_sicura>(effettivo_, percorso_.string());
    // scritto_ collects the written bytes so that chiudi can hash them without reading the file
    // back.
    scritto_.clear();
    modo_ = modo_file::scrittura;
}

void tfile_testo_archivi::chiudi() {
    if (modo_ == modo_file::scrittura) {
        // The pointer is moved out and the mode set to closed before completa, so a throw from
        // completa leaves the object closed and the known hash unchanged.
        std::unique_ptr<scrittura_sicura> s = std::move(scrittura_);
        modo_ = modo_file::chiuso;
        s->completa();
        // The written content becomes the known one, so the next write of this file by this
        // process passes unless the file changes in between.
        contenuti_noti()[effettivo_.string()] = impronta(scritto_);
        scritto_.clear();
        return;
    }
    abbandona();
}

void tfile_testo_archivi::abbandona() {
    // Dropping the writer without calling completa is what abandons a write.
    scrittura_.reset();
    righe_.clear();
    prossima_ = 0;
    modo_ = modo_file::chiuso;
}

bool tfile_testo_archivi::fine_file() const {
    // Calling this outside reading throws instead of returning an answer.
    if (modo_ != modo_file::lettura) errore("File non aperto in lettura:");
    return prossima_ >= righe_.size();
}

bool tfile_testo_archivi::solo_righe_vuote_restanti() const {
    if (modo_ != modo_file::lettura) errore("File non aperto in lettura:");
    for (std::size_t i = prossima_; i < righe_.size(); ++i)
        if (!riga_bianca(righe_[i])) return false;
    return true;
}

std::size_t tfile_testo_archivi::ultima_riga_piena() const {
    // Works in any mode and gives 0 when closed, since righe_ is then empty. For example, lines
    // "1", "2", "" and "  " give 2.
    std::size_t n = righe_.size();
    while (n > 0 && riga_bianca(righe_[n - 1])) --n;
    return n;
}

// An empty line counts as blank.
bool riga_bianca(std::string_view riga) { return riga.find_first_not_of(" \t") == std::string_view::npos; }

stringa tfile_testo_archivi::leggi_riga() {
    if (modo_ != modo_file::lettura) errore("File non aperto in lettura:");
    if (prossima_ >= righe_.size()) {
        // The file is closed before the throw, so righe_lette() becomes 0 and riga_n gives nothing
        // afterwards. For this reason leggi_archivio saves a record's first line before reading
        // the record.
        abbandona();
        throw errore_fine_file("Lettura oltre la fine del file " + percorso_.string());
    }
    return stringa(righe_[prossima_++]);
}

void tfile_testo_archivi::scrivi_riga(std::string_view riga) {
    if (modo_ != modo_file::scrittura) errore("File non aperto in scrittura:");
    // a line break inside a value would shift every following line of the file, and any
    // other control byte but the tab would make the reader refuse the file
    std::string r(riga);
    // Each control byte becomes one blank, so the line keeps its length: "a\nb" is written as "a
    // b".
    for (char& c : r)
        if (byte_di_controllo(c)) c = ' ';
    r += '\n';
    // A short write is reported through fallita on the writer.
    if (std::fwrite(r.data(), 1, r.size(), scrittura_->flusso()) != r.size()) scrittura_->fallita();
    scritto_ += r;
}

namespace archivio {

namespace {

std::string_view senza_spazi_iniziali(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    return t;
}

[[noreturn]] void riga_non_numerica(const stringa& riga) {
    // righe_lette() after a read is the 1-based number of the line just read.
    throw errore_riga_archivio(file_testo_archivi.percorso(), file_testo_archivi.righe_lette(), riga.str());
}

// Low 32 bits of the whole number the line holds: an optional sign and digits, nothing else
// but blanks around them ("12x", "1.5e1" or "12,5" are not a whole number).
std::uint32_t intero_riga() {
    stringa riga = file_testo_archivi.leggi_riga();
    std::string_view t = senza_spazi_iniziali(riga.vista());
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    bool negativo = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) riga_non_numerica(riga);
    std::uint32_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') riga_non_numerica(riga);
        // The unsigned arithmetic wraps, so a digit string of any length gives its low 32 bits
        // without an error.
        v = v * 10u + static_cast<std::uint32_t>(c - '0');
    }
    // The negation wraps as well: "-1" gives 4294967295, whose low 16 bits leggi_intero turns back
    // into -1. A lone sign leaves t empty and is refused above.
    return negativo ? 0u - v : v;
}

}  // namespace

double leggi_reale() {
    stringa riga = file_testo_archivi.leggi_riga();
    // The qualified name calls the text parser, not this overload.
    const auto v = idraven::leggi_reale(riga.vista(), true);
    if (!v) riga_non_numerica(riga);
    return *v;
}

namespace {

std::string atteso_nell_intervallo(double minimo, double massimo, const std::string& cosa, bool intero) {
    return cosa + ", un numero" + (intero ? " intero" : "") + " da " + testo_limite(minimo) + " a " +
           testo_limite(massimo);
}

}  // namespace

double valore_riga_ammesso(double v, double minimo, double massimo, const std::string& cosa, bool intero) {
    // The negated form also refuses NaN, for which both comparisons are false. With intero set,
    // 2.5 is refused even inside the range.
    if (!(v >= minimo && v <= massimo) || (intero && v != std::trunc(v))) {
        // The line quoted is the one just read, the whole line even when it holds several values.
        const std::size_t n = file_testo_archivi.righe_lette();
        throw errore_riga_archivio(file_testo_archivi.percorso(), n, file_testo_archivi.riga_n(n),
                                   atteso_nell_intervallo(minimo, massimo, cosa, intero));
    }
    return v;
}

double leggi_reale(double minimo, double massimo, const std::string& cosa) {
    return valore_riga_ammesso(leggi_reale(), minimo, massimo, cosa);
}

std::vector<double> leggi_valori_riga(int n) {
    stringa riga = file_testo_archivi.leggi_riga();
    const std::string atteso = std::to_string(n) + " numeri separati da virgole";
    std::vector<double> valori;
    std::string_view resto = riga.vista();
    for (;;) {
        const std::size_t virgola = resto.find(',');
        // When there is no further comma, substr takes the rest of the line as the last value.
        const auto v = idraven::leggi_reale(resto.substr(0, virgola));
        // The count is tested before storing the value, so "1,2,3,4" with n 3 is refused at the
        // fourth value. With n 0, every line is refused.
        if (!v || static_cast<int>(valori.size()) == n)
            throw errore_riga_archivio(file_testo_archivi.percorso(), file_testo_archivi.righe_lette(),
                                       riga.str(), atteso);
        valori.push_back(*v);
        if (virgola == std::string_view::npos) break;
        resto.remove_prefix(virgola + 1);
    }
    // Too few values, for example "1,2" with n 3, are caught only after the whole line has been
    // read.
    if (static_cast<int>(valori.size()) != n)
        throw errore_riga_archivio(file_testo_archivi.percorso(), file_testo_archivi.righe_lette(),
                                   riga.str(), atteso);
    return valori;
}

long long leggi_intero(long long minimo, long long massimo, const std::string& cosa) {
    const stringa riga = file_testo_archivi.leggi_riga();
    const auto v = idraven::leggi_intero(riga.vista());
    // A line that is not an integer, "12.5" included, gets the same message as one out of range.
    if (!v)
        throw errore_riga_archivio(
            file_testo_archivi.percorso(), file_testo_archivi.righe_lette(), riga.str(),
            atteso_nell_intervallo(static_cast<double>(minimo), static_cast<double>(massimo), cosa, true));
    valore_riga_ammesso(static_cast<double>(*v), static_cast<double>(minimo), static_cast<double>(massimo),
                        cosa, true);
    return *v;
}

// Going through uint16 keeps the low 16 bits as a two's-complement value: 65535 gives -1, and
// 70000 gives 4464.
std::int16_t leggi_intero() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(intero_riga())); }

std::uint8_t leggi_byte() { return static_cast<std::uint8_t>(intero_riga()); }

// Only the low 8 bits count, so "256" reads as false.
bool leggi_booleano() { return static_cast<std::uint8_t>(intero_riga()) != 0; }

void leggi_stringa(stringa& s) { s = file_testo_archivi.leggi_riga(); }

stringa leggi_stringa() { return file_testo_archivi.leggi_riga(); }

stringa leggi_testo(const std::string& atteso) {
    stringa riga = file_testo_archivi.leggi_riga();
    if (riga_bianca(riga.vista()))
        throw errore_riga_archivio(file_testo_archivi.percorso(), file_testo_archivi.righe_lette(),
                                   riga.str(), atteso);
    return riga;
}

namespace {

// The number a text reads back as (locale-independent); NaN when it is not a number.
double riletto(const std::string& testo) {
    double v = std::numeric_limits<double>::quiet_NaN();
    // from_chars leaves v as NaN when nothing parses, and it takes the longest number at the
    // start, so "1.5x" gives 1.5.
    std::from_chars(testo.data(), testo.data() + testo.size(), v);
    return v;
}

// The value to 12 significant digits: what the text must keep of it. Computed noise past
// them (0.30000000000000004) is not spelled out.
double a_12_cifre(double x) {
    char buf[40];
    // Scientific notation with 11 decimals keeps 12 significant digits: 0.30000000000000004
    // becomes "3.00000000000e-01", which reads back as 0.3.
    const auto fine = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 11).ptr;
    return riletto(std::string(buf, fine));
}

// Whether the text reads back as the value (to 12 significant digits).
bool rilegge_valore(const std::string& testo, double x) {
    const double r = riletto(testo);
    return r == x || r == a_12_cifre(x);
}

}  // namespace

std::string testo_reale_archivio(std::uint8_t larghezza, std::uint8_t decimali, double x) {
    std::string testo = testo_reale_per_grandezza(larghezza, decimali, x);
    // the decimals by size are a minimum: a value they would round (a density of 940.25,
    // 7850.5) gets the further decimals that keep it
    if (std::isfinite(x) && std::fabs(x) >= 1e-4) {
        const std::size_t punto = testo.find('.');
        // d starts at the decimals already in the text, and the loop below adds one at a time up
        // to 17. For example, 940.25 first gets 1 decimal ("940.3", which does not read back as
        // the value) and then "940.25".
        int d = punto == std::string::npos ? 0 : static_cast<int>(testo.size() - punto - 1);
        while (!rilegge_valore(testo, x) && d < 17) testo = togli_spazi(str_reale(x, larghezza, ++d));
    }
    return testo;
}

std::string testo_reale_per_grandezza(std::uint8_t larghezza, std::uint8_t decimali, double x) {
    int w = larghezza;
    int d = decimali;
    // Each later test overrides the earlier ones, so 1500 ends at 0 decimals and 50 at 2. Exactly
    // 100 matches none and keeps decimali. Zero and negative values pass every "<" test and end at
    // 13 decimals with width 16.
    if (x > 100) d = 1;
    if (x > 1000) d = 0;
    if (x < 100) d = 2;
    if (x < 10) d = 3;
    if (x < 1) d = 4;
    if (x < 0.1) {
        d = 12;
        w = 15;
    }
    if (x < 0.01) {
        d = 13;
        w = 16;
    }
    std::string testo = togli_spazi(str_reale(x, w, d));
    // 13 decimals can keep too few digits of a tiny coefficient (a curve's x^4 term): when
    // they lose some, the value is written with its exponent, which the reader takes as
    // well; a value the decimals hold whole keeps its decimal form
    if (x != 0 && std::fabs(x) < 1e-4 && !rilegge_valore(testo, x)) {
        testo = testo_esponenziale(x, 10);
    }
    return testo;
}

void scrivi_reale(std::uint8_t larghezza, std::uint8_t decimali, double valore) {
    file_testo_archivi.scrivi_riga(testo_reale_archivio(larghezza, decimali, valore));
}

void scrivi_intero(std::int16_t valore, std::uint8_t larghezza) {
    // Negative values go through uint16, so -1 is written as "65535", which leggi_intero reads
    // back as -1.
    file_testo_archivi.scrivi_riga(togli_spazi(str_intero(static_cast<std::uint16_t>(valore), larghezza)));
}

void scrivi_byte(std::uint8_t valore, std::uint8_t larghezza) {
    file_testo_archivi.scrivi_riga(togli_spazi(str_intero(valore, larghezza)));
}

// Any value other than 1, 2 included, is written as "0".
void scrivi_booleano(std::uint8_t valore) { file_testo_archivi.scrivi_riga(valore == 1 ? "1" : "0"); }

void scrivi_stringa(std::string_view testo) { file_testo_archivi.scrivi_riga(utf8_sinistra(testo, 80)); }

}  // namespace archivio

std::string testo_su_righe_80(const std::string& inizio, std::string_view fine) {
    // Lengths are counted in UTF-8 characters, and when the message is broken the leading blanks
    // of the second part are dropped.
    if (utf8_lunghezza(inizio) + utf8_lunghezza(fine) <= 80) return inizio + std::string(fine);
    while (!fine.empty() && fine.front() == ' ') fine.remove_prefix(1);
    return inizio + "\n" + std::string(fine);
}

std::vector<std::string> righe_di_80(const std::string& inizio, std::string_view fine) {
    const std::string testo = testo_su_righe_80(inizio, fine);
    std::vector<std::string> righe;
    std::size_t a = 0;
    // The test a <= size lets text ending in a line break, or empty text, still give a final empty
    // line.
    while (a <= testo.size()) {
        const std::size_t b = std::min(testo.find('\n', a), testo.size());
        const std::string_view riga = std::string_view(testo).substr(a, b - a);
        // The condition c == 0 pushes one empty piece for an empty line, and a line of 170
        // characters gives pieces starting at 1, 81 and 161.
        for (std::size_t c = 0, n = utf8_lunghezza(riga); c < n || c == 0; c += 80)
            righe.push_back(utf8_copia(riga, c + 1, 80));
        a = b + 1;
    }
    return righe;
}

std::uint8_t file_esiste_avviso(const std::filesystem::path& percorso) {
    std::error_code ec;
    // The name is resolved without regard to case, and a folder is not a regular file, so it gets
    // the message.
    if (std::filesystem::is_regular_file(trova_su_disco(percorso), ec)) return 0;
    mostra_errore(testo_su_righe_80("il file=" + percorso.string(), " non esiste!"));
    return 1;
}

bool apri_archivio_in_lettura(const std::filesystem::path& percorso) {
    // The path is assigned before the existence check, so the shared file names this path whatever
    // the outcome.
    file_testo_archivi.assegna(percorso);
    // A nonzero result means the file is missing: arresta_se_fatale runs and the caller gets false
    // without a file being opened.
    if (controlla_file_esiste(percorso)) {
        arresta_se_fatale();
        return false;
    }
    file_testo_archivi.apri_lettura();
    return true;
}

namespace {

std::string testo_archivio_incompleto(const std::filesystem::path& percorso, std::size_t riga_record,
                                      std::size_t righe_file, const std::string& testo_riga) {
    // A blank line is described in words instead of being quoted as empty quotes.
    std::string dove = riga_bianca(testo_riga) ? "una riga vuota" : "\"" + testo_riga + "\"";
    return "Il file " + percorso.string() + " non si legge tutto: alla riga " + std::to_string(riga_record) +
           " (" + dove + ") comincia un dato che il file non completa, perché finisce alla riga " +
           std::to_string(righe_file) + ". Una riga vuota o righe mancanti?";
}

}  // namespace

errore_archivio_incompleto::errore_archivio_incompleto(const std::filesystem::path& percorso,
                                                       std::size_t riga_record, std::size_t righe_file,
                                                       const std::string& testo_riga)
    : errore_fine_file(testo_archivio_incompleto(percorso, riga_record, righe_file, testo_riga)),
      file_nominato(percorso) {}

// testo_riga is quoted, and a blank one is described in words; the default atteso is "un numero".
errore_riga_archivio::errore_riga_archivio(const std::filesystem::path& percorso, std::size_t riga,
                                           const std::string& testo_riga, const std::string& atteso)
    : errore_archivio_illeggibile(percorso, "Il file " + percorso.string() + " non si legge: alla riga " +
                                                std::to_string(riga) + " " +
                                                (riga_bianca(testo_riga) ? "c'è una riga vuota"
                                                                         : "c'è \"" + testo_riga + "\"") +
                                                " dove il file deve avere " + atteso + ".") {}

errore_righe_in_piu::errore_righe_in_piu(const std::filesystem::path& percorso, std::size_t righe_formato,
                                         std::size_t riga, const std::string& testo_riga)
    : errore_archivio_illeggibile(percorso, "Il file " + percorso.string() + " non si legge: alla riga " +
                                                std::to_string(riga) + " c'è \"" + testo_riga +
                                                "\", oltre le " + std::to_string(righe_formato) +
                                                " righe che il file deve avere: una riga vuota o in più fra "
                                                "quelle sposta tutte le righe che la seguono.") {}

// righe_file 0 selects the message for an empty file; any other value gives the line where the
// data end.
errore_file_incompleto::errore_file_incompleto(const std::filesystem::path& percorso, std::size_t righe_file)
    : errore_fine_file(righe_file == 0
                           ? "Il file " + percorso.string() +
                                 " è vuoto: non ha nessuno dei dati che deve avere."
                           : "Il file " + percorso.string() + " è incompleto! Finisce alla riga " +
                                 std::to_string(righe_file) + ", prima di tutti i dati che deve avere."),
      file_nominato(percorso) {}

}  // namespace idraven
