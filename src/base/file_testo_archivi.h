// The one text file of the archives and tables: one value a line, read and written through
// ten line primitives.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errori.h"
#include "base/testo.h"
#include "platform/core/file_sicuro.h"

namespace idraven {

// A text file opened either for reading or for writing.
// Reading: the whole file is taken at opening (a file larger than dimensione_massima_file
// throws errore_file with the message of file_troppo_grande); lines end with LF, CRLF or CR; a line that
// is not valid UTF-8 is read as Windows-1252; a final line end adds no empty line. A control
// byte other than tab, CR and LF anywhere in the file (a NUL included) is damage: opening
// throws errore_archivio_illeggibile naming the file and the line. Reading past the last line
// throws errore_fine_file (and closes the file).
// Writing: a control byte in a line (a line break included) is written as a blank, tabs
// aside; lines end with LF and go to a temporary file in the same folder, which replaces
// the old file only when chiudi completes; until then the old file stays as it was. A file
// that cannot be created or completed throws errore_file naming it. A file that changed on
// disk since this process last read or wrote it (another session of the program on the same
// folder) is not written: errore_file names it.
// File names are matched case-insensitively inside their folder.
class tfile_testo_archivi {
public:
    tfile_testo_archivi() = default;
    tfile_testo_archivi(const tfile_testo_archivi&) = delete;
    tfile_testo_archivi& operator=(const tfile_testo_archivi&) = delete;
    ~tfile_testo_archivi();

    void assegna(const std::filesystem::path& percorso);
    const std::filesystem::path& percorso() const { return percorso_; }

    // Opening closes (and, for a write, abandons) a file left open.
    void apri_lettura();
    void apri_scrittura();
    // Ends the reading, or completes the writing (the file replaces the old one).
    void chiudi();
    // Closes without completing: an unfinished write leaves the old file untouched.
    void abbandona();

    bool aperto() const { return modo_ != modo_file::chiuso; }
    bool in_lettura() const { return modo_ == modo_file::lettura; }
    bool in_scrittura() const { return modo_ == modo_file::scrittura; }
    // True when every line has been read.
    bool fine_file() const;
    // True when the lines not yet read are all blank (or none is left): the blank lines an
    // editor leaves at the end of a file.
    bool solo_righe_vuote_restanti() const;
    // The last line that is not blank, 0 when there is none: where the file's data end.
    std::size_t ultima_riga_piena() const;

    stringa leggi_riga();  // the first 80 characters of the next line
    // Lines of the open file read so far, and the line (1-based) they went up to.
    std::size_t righe_lette() const { return prossima_; }
    std::size_t numero_righe() const { return righe_.size(); }
    // The text of line n (1-based) of the file open for reading; empty beyond its end.
    std::string riga_n(std::size_t n) const { return n >= 1 && n <= righe_.size() ? righe_[n - 1] : ""; }
    void scrivi_riga(std::string_view riga);

private:
    enum class modo_file { chiuso, lettura, scrittura };

    [[noreturn]] void errore(const std::string& cosa) const;

    std::filesystem::path percorso_;   // as assigned
    std::filesystem::path effettivo_;  // as found on disk
    modo_file modo_ = modo_file::chiuso;
    std::vector<std::string> righe_;
    std::size_t prossima_ = 0;
    std::unique_ptr<scrittura_sicura> scrittura_;
    std::string scritto_;  // the content of the write, to know the file afterwards
};

extern tfile_testo_archivi file_testo_archivi;

// Takes the file's content on disk as the one this process knows (after writing it by other
// means than tfile_testo_archivi).
void ricorda_contenuto_file(const std::filesystem::path& file);

// Every line of a text file, whole, read as tfile_testo_archivi reads them (line ends,
// Windows-1252). Nothing when the file cannot be read or is larger than
// dimensione_massima_file. For the tables whose lines are longer than the 80 characters of
// the line primitives.
std::optional<std::vector<std::string>> leggi_righe_file(const std::filesystem::path& percorso);

// The lines of a file's bytes as the readers take them: a leading byte-order mark and the
// end-of-file marks (code 26) an old editor leaves after the last byte dropped, CR, LF or
// CRLF ending a line, each line normalised (Windows-1252 read as such).
std::vector<std::string> dividi_righe(std::string_view dati);

// The largest project, archive or script file a reader takes: far beyond any real one, so a
// wrong or damaged file is refused at once instead of filling the memory.
inline constexpr std::uintmax_t dimensione_massima_file = 20u * 1024u * 1024u;
// For a file larger than dimensione_massima_file, the message that refuses it ("il file=" +
// path + " è troppo grande (" + its size + ")..."); nothing otherwise.
std::optional<std::string> file_troppo_grande(const std::filesystem::path& percorso);

// The line primitives on file_testo_archivi, open for reading or for writing.
namespace archivio {

// One line with every "," read as "."; the whole line (blanks around it aside) must be a
// number, else errore_riga_archivio names the file and the line.
double leggi_reale();
// leggi_reale within minimo..massimo: a value outside throws errore_riga_archivio naming the
// file, the line, what it holds (cosa) and the range.
double leggi_reale(double minimo, double massimo, const std::string& cosa);
// v, read from the line just read, within minimo..massimo (a whole number when asked): else
// errore_riga_archivio naming the file, the line, what it holds (cosa) and the range. The one
// range check of every ranged reader, a line of several values included.
double valore_riga_ammesso(double v, double minimo, double massimo, const std::string& cosa,
                           bool intero = false);
// One line of exactly n numbers separated by "," (decimal point "."); anything else, a value
// missing or one too many included, throws errore_riga_archivio.
std::vector<double> leggi_valori_riga(int n);
// One line as a whole number: an optional sign and digits, blanks around them aside; the low
// 16 / 8 bits are kept. Any other line throws errore_riga_archivio.
std::int16_t leggi_intero();
std::uint8_t leggi_byte();
// The one rule for a whole-number field: the line holds an integer (sign, digits, blanks
// around them) within minimo..massimo; a fraction ("12.5"), any other text or a value
// outside throws errore_riga_archivio naming the file, the line, what it holds (cosa) and the
// range.
long long leggi_intero(long long minimo, long long massimo, const std::string& cosa);
bool leggi_booleano();  // true when the low 8 bits are not 0
void leggi_stringa(stringa& s);
stringa leggi_stringa();
// One line of a file of texts one a line, where a blank line is one put in (moving every
// line after it) or a text lost: it throws errore_riga_archivio naming it, with what the
// line should hold.
stringa leggi_testo(const std::string& atteso);

// The real as testo_reale_archivio writes it: the decimals chosen by its size are a minimum,
// more are added until the text reads back as the value. Always with "." whatever the
// process's locale.
void scrivi_reale(std::uint8_t larghezza, std::uint8_t decimali, double valore);
void scrivi_intero(std::int16_t valore, std::uint8_t larghezza);  // written as unsigned 16-bit
void scrivi_byte(std::uint8_t valore, std::uint8_t larghezza);
void scrivi_booleano(std::uint8_t valore);    // "1" only for exactly 1
void scrivi_stringa(std::string_view testo);  // the first 80 characters

// The text of scrivi_reale, without writing it: whole, however long (1e100 takes 101
// characters), so that it reads back as the value.
std::string testo_reale_archivio(std::uint8_t larghezza, std::uint8_t decimali, double valore);
// The decimals chosen by the value's size (0 above 1000, 1 above 100, the given ones at
// exactly 100, 2 from 10, 3 from 1, 4 from 0.1, 12 from 0.01, 13 below, for zero and for
// negative values), rounded, without blanks; a value below 1e-4 that they would not keep is
// written with its exponent. What an archive's grid shows.
std::string testo_reale_per_grandezza(std::uint8_t larghezza, std::uint8_t decimali, double valore);

}  // namespace archivio

// A message whole: the end goes on a line of its own when the whole passes 80 columns.
std::string testo_su_righe_80(const std::string& inizio, std::string_view fine);
// testo_su_righe_80 as lines of at most 80 columns, a line longer than that (a long path)
// continued on the next lines.
std::vector<std::string> righe_di_80(const std::string& inizio, std::string_view fine);

// 0 when the file exists; else an error box "il file=" + path + " non esiste!" (whole, the
// end on a second line past 80 columns) and 1. Does not touch file_testo_archivi.
std::uint8_t file_esiste_avviso(const std::filesystem::path& percorso);

// What the errors of a data file that cannot be read share: the file, for start-up to
// put the shipped copy in its place.
class file_nominato {
public:
    const std::filesystem::path& file() const { return file_; }

protected:
    explicit file_nominato(std::filesystem::path file) : file_(std::move(file)) {}
    ~file_nominato() = default;

private:
    std::filesystem::path file_;
};

// A data file whose content cannot be used; the message names the file and what is wrong.
class errore_archivio_illeggibile : public errore_file, public file_nominato {
public:
    errore_archivio_illeggibile(const std::filesystem::path& percorso, const std::string& messaggio)
        : errore_file(messaggio), file_nominato(percorso) {}
};

// An archive that ends inside a record: its message names the file, the line where the
// record starts and what is there, and the last line of the file.
class errore_archivio_incompleto : public errore_fine_file, public file_nominato {
public:
    errore_archivio_incompleto(const std::filesystem::path& percorso, std::size_t riga_record,
                               std::size_t righe_file, const std::string& testo_riga);
};

// An archive line that should hold a number and does not: its message names the file, the
// line and what is there.
class errore_riga_archivio : public errore_archivio_illeggibile {
public:
    errore_riga_archivio(const std::filesystem::path& percorso, std::size_t riga,
                         const std::string& testo_riga, const std::string& atteso = "un numero");
};

// A line holding nothing but blanks and tabs: the one test of a blank line for every reader.
bool riga_bianca(std::string_view riga);

// A file of a fixed number of lines holding a line beyond them that is not blank: the
// message names the file and the first such line.
class errore_righe_in_piu : public errore_archivio_illeggibile {
public:
    errore_righe_in_piu(const std::filesystem::path& percorso, std::size_t righe_formato, std::size_t riga,
                        const std::string& testo_riga);
};

// A file that ends before its format does: a file of a fixed number of lines cut short
// (righe_file: its last line that is not blank), or a file with no line that is not blank
// (righe_file 0: "vuoto").
class errore_file_incompleto : public errore_fine_file, public file_nominato {
public:
    errore_file_incompleto(const std::filesystem::path& percorso, std::size_t righe_file);
};

// A data file its reader needs and does not find, for start-up to put the shipped copy in its
// place; without one, start-up says the message and goes on without the file.
// senza_copia: what the reader did in its place, said after the message when there is no
// shipped copy.
class errore_file_mancante : public errore_archivio_illeggibile {
public:
    errore_file_mancante(const std::filesystem::path& percorso, const std::string& messaggio,
                         std::string senza_copia = {})
        : errore_archivio_illeggibile(percorso, messaggio), senza_copia_(std::move(senza_copia)) {}
    const std::string& senza_copia() const { return senza_copia_; }

private:
    std::string senza_copia_;
};

// --- Frames of the readers and writers ----------------------------------------------

// Reader of a file of records: a missing file is fatal (controlla_file_esiste, then
// arresta_se_fatale); else leggi_record runs until the end of the file, blank lines at its
// end aside. The file is closed on every path; an error aborts the action with the records
// read so far kept. A file that ends inside a record, or holds no record at all, throws
// errore_archivio_incompleto; with vuoto_ammesso, a file with no record (a list the user
// emptied) reads as empty. Returns false when the file was missing.
template <class F>
bool leggi_archivio(const std::filesystem::path& percorso, F&& leggi_record, bool vuoto_ammesso = false);

// Reader of a file of a fixed number of lines (line i holds item i): as leggi_archivio, but
// leggi runs once and its reading is the file's format. A file shorter than the format throws
// errore_file_incompleto; a line not blank after it (a line put inside moves the last one
// out) throws errore_righe_in_piu. Blank lines at the end are no damage. Returns false when
// the file was missing.
template <class F>
bool leggi_file_completo(const std::filesystem::path& percorso, F&& leggi);

// What a file of a fixed number of lines does with lines not blank after them.
enum class righe_oltre {
    rifiutate,  // errore_righe_in_piu, as leggi_file_completo
    ignorate,   // a format that reads only its first lines
};

// The one reader of a file whose format fixes its number of lines (righe_formato): as
// leggi_file_completo, with leggi_riga(i) run for each line i = 1..righe_formato. A file whose
// data end before its last line (blank lines after them aside) is cut short: it throws
// errore_file_incompleto naming the line where it ends ("vuoto" with none) before any line is
// taken. Returns false when the file was missing.
template <class F>
bool leggi_file_di_righe(const std::filesystem::path& percorso, std::size_t righe_formato, F&& leggi_riga,
                         righe_oltre oltre = righe_oltre::rifiutate);

// Writer: scrivi runs with file_testo_archivi open for writing; the new file replaces the
// old one only when scrivi ends normally.
template <class F>
void scrivi_archivio(const std::filesystem::path& percorso, F&& scrivi);

bool apri_archivio_in_lettura(const std::filesystem::path& percorso);  // false: missing

template <class F>
bool leggi_archivio(const std::filesystem::path& percorso, F&& leggi_record, bool vuoto_ammesso) {
    if (!apri_archivio_in_lettura(percorso)) return false;
    std::size_t inizio = 0;
    std::size_t righe = file_testo_archivi.numero_righe();
    std::string testo_inizio;
    if (file_testo_archivi.solo_righe_vuote_restanti() && !vuoto_ammesso) {
        file_testo_archivi.abbandona();
        throw errore_file_incompleto(percorso, 0);
    }
    try {
        while (!file_testo_archivi.solo_righe_vuote_restanti()) {
            inizio = file_testo_archivi.righe_lette() + 1;
            testo_inizio = file_testo_archivi.riga_n(inizio);
            leggi_record();
        }
    } catch (const errore_fine_file&) {
        file_testo_archivi.abbandona();
        throw errore_archivio_incompleto(percorso, inizio, righe, testo_inizio);
    } catch (...) {
        file_testo_archivi.abbandona();
        throw;
    }
    file_testo_archivi.chiudi();
    return true;
}

template <class F>
bool leggi_file_completo(const std::filesystem::path& percorso, F&& leggi) {
    if (!apri_archivio_in_lettura(percorso)) return false;
    // where the data end: blank lines after the last one are not data (none at all: empty)
    const std::size_t righe = file_testo_archivi.ultima_riga_piena();
    try {
        leggi();
        if (!file_testo_archivi.solo_righe_vuote_restanti()) {
            const std::size_t formato = file_testo_archivi.righe_lette();
            std::size_t n = formato + 1;
            while (riga_bianca(file_testo_archivi.riga_n(n))) ++n;
            throw errore_righe_in_piu(percorso, formato, n, file_testo_archivi.riga_n(n));
        }
    } catch (const errore_fine_file&) {
        file_testo_archivi.abbandona();
        throw errore_file_incompleto(percorso, righe);
    } catch (...) {
        file_testo_archivi.abbandona();
        throw;
    }
    file_testo_archivi.chiudi();
    return true;
}

template <class F>
bool leggi_file_di_righe(const std::filesystem::path& percorso, std::size_t righe_formato, F&& leggi_riga,
                         righe_oltre oltre) {
    return leggi_file_completo(percorso, [&] {
        if (file_testo_archivi.ultima_riga_piena() < righe_formato)
            throw errore_file_incompleto(percorso, file_testo_archivi.ultima_riga_piena());
        for (std::size_t i = 1; i <= righe_formato; ++i) leggi_riga(i);
        if (oltre == righe_oltre::ignorate)
            while (!file_testo_archivi.fine_file()) file_testo_archivi.leggi_riga();
    });
}

template <class F>
void scrivi_archivio(const std::filesystem::path& percorso, F&& scrivi) {
    file_testo_archivi.assegna(percorso);
    file_testo_archivi.apri_scrittura();
    try {
        scrivi();
    } catch (...) {
        file_testo_archivi.abbandona();
        throw;
    }
    file_testo_archivi.chiudi();
}

}  // namespace idraven
