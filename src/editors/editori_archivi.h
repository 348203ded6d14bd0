// What the record editors of the archives (fluids, radiators, lockshield valves, valves,
// water fittings and irrigators) share: the texts of their boxes, the numeric key filter,
// the set-up run again after a message box of the form, and the closing of the form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace idraven {

// Keys of the numeric boxes: the digits, "." and Backspace pass; any other key is refused
// with the question sound. True when the key passes.
bool tasto_numerico_ammesso(char32_t tasto);
bool filtra_tasto_numerico(char32_t tasto);
inline constexpr char32_t tasto_backspace = 8;

// A typed real: "," is refused by the boxes, so only "." is read; blanks around it aside.
bool testo_vuoto(std::string_view testo);

// The state of a record editor between the form and the archive.
class teditore_archivio {
public:
    virtual ~teditore_archivio() = default;

    // Edit1..Edit10 as the form shows them.
    std::array<std::string, 11> edit{};
    std::string didascalia;
    // Set by a handler when the form must close.
    bool chiudi = false;

    // The set-up of the form's activation: caption, then the fields emptied (add) or the
    // stored record shown (modify).
    virtual void iniziarc() = 0;

protected:
    // A plain message box of the form; the form is then active again, so its set-up runs
    // again unless it is closing.
    void messaggio(const std::string& testo);
    void errore(const std::string& testo);
    // After a field check showed its error box: the set-up again.
    void riattiva();
    // A refused field (errore_input set): its error box, then the set-up again with the form
    // open. True when refused.
    bool rifiutato();
};

// The texts of numbers as the editors show them: Str(x:w:d) with at most `blank` leading
// blanks removed.
std::string testo_reale_editore(double x, int w, int d, int blank = 0);

}  // namespace idraven
