// Strict reading of the project files (.rete, .cad, .tit): their lines taken one at a time,
// each with the value its place requires. A missing line, or one that does not hold what
// its place requires, ends the reading with errore_formato_progetto naming the line, so a
// reader can refuse the whole file before it changes anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/utilita.h"  // maiuscolo_testo, for the readers of these files

namespace idraven {

// Largest magnitude of a drawing coordinate: a file or an import holding one beyond it is
// refused. Far beyond any drawing, and within the 32-bit pixels of the views.
inline constexpr double coordinata_massima = 1e9;

class errore_formato_progetto : public std::runtime_error {
public:
    // riga: the 1-based line; incompleto: the file ended before that line.
    errore_formato_progetto(std::size_t riga, const std::string& motivo, bool incompleto);
    std::size_t riga() const { return riga_; }
    bool incompleto() const { return incompleto_; }
    const std::string& motivo() const { return motivo_; }

private:
    std::size_t riga_;
    std::string motivo_;
    bool incompleto_;
};

// The message for a file that cannot be read: "il file=" + name, then what is wrong.
std::string messaggio_file_non_valido(const std::string& nome, const errore_formato_progetto& e);

// Without blanks of any kind at either end: spaces, tabs, line and page breaks, the
// non-breaking spaces and the other Unicode spaces.
std::string_view senza_spazi_esterni_riga(std::string_view s);

// A number field: blanks around it allowed, "," read as "." when virgola_decimale.
bool numero_campo(std::string_view campo, double& valore, bool virgola_decimale = false);

// The lines of a file read one after the other.
class lettore_righe_progetto {
public:
    explicit lettore_righe_progetto(std::vector<std::string> righe) : righe_(std::move(righe)) {}

    // The 1-based number of the last line taken (0 before the first).
    std::size_t riga_corrente() const { return prossima_; }
    bool finito() const { return prossima_ >= righe_.size(); }
    // The lines not yet taken, and the next of them without taking it (empty at the end).
    std::size_t righe_restanti() const { return righe_.size() - prossima_; }
    std::string_view successiva() const { return finito() ? std::string_view() : righe_[prossima_]; }
    // Line n (1-based) as read; empty outside the file.
    std::string_view riga(std::size_t n) const {
        return n >= 1 && n <= righe_.size() ? std::string_view(righe_[n - 1]) : std::string_view();
    }

    // The next line, whole; past the end the file is incomplete.
    const std::string& prossima();
    // The next line as one value. Whole numbers: an integer field -32768..65535 keeps its
    // low 16 bits (a 16-bit value is written as its unsigned value); a byte 0..255; a flag
    // 0..255, true when not 0; a word 0..65535. Reals: "," is the decimal point.
    double reale();
    std::int16_t intero();
    std::uint8_t byte();
    bool booleano();
    std::uint16_t parola();

    // Ends the reading at the current line.
    [[noreturn]] void errore(const std::string& motivo) const;

private:
    long long intero_tra(long long minimo, long long massimo);

    std::vector<std::string> righe_;
    std::size_t prossima_ = 0;
};

// The fields of a comma list, each a number; false when one is not. With esatti the list
// must have exactly n fields, otherwise at least n (the later ones are not read).
bool campi_numerici(std::string_view testo, std::size_t n, bool esatti, std::vector<double>& valori);

}  // namespace idraven
