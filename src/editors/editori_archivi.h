// What the record editors of the archives (fluids, radiators, lockshield valves, valves,
// water fittings and irrigators) share: the texts of their boxes, the typed numbers read
// against their ranges, the set-up run again after a message box of the form, and the closing
// of the form. The boxes take every key: a typed text that is no number, or out of the
// field's range, is refused when stored, naming the field and the range.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/valori_ammessi.h"

namespace idraven {

// True when the text holds only blanks.
bool testo_vuoto(std::string_view testo);

// The records in memory an archive write is about to change: ripristina() gives them back
// the values they had when this was made, for a write that is refused.
template <class... T>
class stato_archivio {
public:
    explicit stato_archivio(T&... v) : riferimenti_(v...), copia_(v...) {}
    void ripristina() { riferimenti_ = copia_; }

private:
    std::tuple<T&...> riferimenti_;
    std::tuple<T...> copia_;
};

// Runs scrivi (the archive file written from memory); when it throws, stato is restored and
// the error goes on to the caller, so that memory stays as the file holds it.
template <class Scrivi, class... T>
void scrivi_o_ripristina(Scrivi&& scrivi, stato_archivio<T...>& stato) {
    try {
        scrivi();
    } catch (...) {
        stato.ripristina();
        throw;
    }
}

// The state of a record editor between the form and the archive.
class teditore_archivio {
public:
    virtual ~teditore_archivio() = default;

    // Edit1..Edit10 as the form shows them.
    std::array<std::string, 11> edit{};
    // The boxes as the set-up filled them: a box left as it was keeps its stored value
    // exactly (a shown value is rounded to the box's decimals).
    std::array<std::string, 11> mostrati{};
    std::string didascalia;
    // Set by a handler when the form must close.
    bool chiudi = false;

    // The set-up of the form's activation: caption, then the fields emptied (add) or the
    // stored record shown (modify).
    virtual void iniziarc() = 0;

protected:
    // A plain message box of the form. An open form keeps what the user typed.
    void messaggio(const std::string& testo);
    void errore(const std::string& testo);
    // A refused field (errore_input set): its error box was shown, the form stays open with
    // the user's texts. True when refused.
    bool rifiutato();
    // A typed text read against minimo..massimo (valore_ammesso, a whole number when asked):
    // the number, or nothing after errore_input := 1 and an error box naming the field and
    // the range.
    std::optional<double> valore_campo(std::string_view nome, std::string_view testo, double minimo,
                                       double massimo, bool intero = false);
    // The end of the set-up: the boxes as filled are remembered.
    void ricorda_mostrati() { mostrati = edit; }
    // A new record: every box is read.
    void leggi_tutti() { mostrati.fill(std::string(1, '\0')); }
    // True when box i differs from what the set-up put there.
    bool cambiato(int i, const std::array<std::string, 11>& testi) const { return testi[i] != mostrati[i]; }
    // A typed real of box i (texts as read when the handler began) into valore: a filled box
    // left as it was keeps valore; else the number in minimo..massimo, or errore_input := 1 and an
    // error box that names the field and the range. "," is read as the decimal point.
    // True when accepted.
    bool campo_reale(std::string_view nome, const std::array<std::string, 11>& testi, int i, double& valore,
                     double minimo, double massimo);
    // The same for a whole number.
    bool campo_intero(std::string_view nome, const std::array<std::string, 11>& testi, int i,
                      std::int16_t& valore, std::int16_t minimo, std::int16_t massimo);

private:
    bool campo_reale_intero(std::string_view nome, const std::string& testo, bool invariato, double& valore,
                            double minimo, double massimo);
};

// The texts of numbers as the editors show them: Str(x:w:d) with at most `blank` leading
// blanks removed.
std::string testo_reale_editore(double x, int w, int d, int blank = 0);

// A stored real as a cell shows it: Str(x:w:d), or with as many more decimals as the value
// has, so that the text reads back as the value (0.04 in a 1-decimal column is "0.04").
std::string testo_reale_mostrato(double x, int w, int d);

}  // namespace idraven
