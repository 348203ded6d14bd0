// Bounded texts: UTF-8 in memory, lengths and cuts counted in characters.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace idraven {

// Character-level helpers on UTF-8 text (positions are 1-based).
std::size_t utf8_lunghezza(std::string_view s);
std::size_t utf8_byte_di(std::string_view s, std::size_t caratteri);  // bytes of the first n characters
std::string utf8_sinistra(std::string_view s, std::size_t n);         // first n characters
std::string utf8_destra(std::string_view s, std::size_t n);           // last n characters
std::string utf8_copia(std::string_view s, std::size_t pos, std::size_t n);  // Pascal Copy
std::size_t utf8_cerca(std::string_view s, std::string_view cosa);           // Pascal Pos: 1-based, 0 none
std::string utf8_riempi_destra(std::string_view s, std::size_t larghezza);   // pad with blanks
std::string utf8_riempi_sinistra(std::string_view s, std::size_t larghezza);
bool utf8_valido(std::string_view s);
std::string da_windows1252(std::string_view s);
// The code point of a Windows-1252 byte (U+FFFD for the five bytes it leaves unassigned).
char32_t carattere_windows1252(unsigned char byte);
// The Windows-1252 byte of a code point; none for the C1 controls U+0080..U+009F and for
// anything the code page lacks.
std::optional<unsigned char> byte_windows1252(char32_t codice);
// A line read from a data file: UTF-8 as it is, otherwise taken as Windows-1252.
std::string normalizza_riga(std::string_view s);

// A string of at most N characters: every assignment cuts to N characters.
template <std::size_t N>
class testo {
public:
    static constexpr std::size_t capacita = N;

    testo() = default;
    testo(const char* s) : s_(utf8_sinistra(s ? std::string_view(s) : std::string_view(), N)) {}
    testo(std::string_view s) : s_(utf8_sinistra(s, N)) {}
    testo(const std::string& s) : s_(utf8_sinistra(s, N)) {}
    template <std::size_t M>
    testo(const testo<M>& altro) : s_(M <= N ? altro.str() : utf8_sinistra(altro.str(), N)) {}

    operator const std::string&() const { return s_; }
    const std::string& str() const { return s_; }
    const char* c_str() const { return s_.c_str(); }
    std::string_view vista() const { return s_; }
    std::size_t lunghezza() const { return utf8_lunghezza(s_); }
    bool vuoto() const { return s_.empty(); }
    void svuota() { s_.clear(); }

    testo& operator+=(std::string_view altro) {
        s_ = utf8_sinistra(s_ + std::string(altro), N);
        return *this;
    }

    friend bool operator==(const testo& a, const testo& b) { return a.s_ == b.s_; }
    friend bool operator==(const testo& a, std::string_view b) { return a.s_ == b; }
    friend bool operator==(const testo& a, const char* b) { return a.s_ == std::string_view(b); }
    friend bool operator==(const testo& a, const std::string& b) { return a.s_ == b; }
    friend auto operator<=>(const testo& a, const testo& b) { return a.s_ <=> b.s_; }

    friend std::string operator+(const testo& a, std::string_view b) { return a.s_ + std::string(b); }
    friend std::string operator+(const testo& a, const char* b) { return a.s_ + b; }
    friend std::string operator+(const testo& a, const std::string& b) { return a.s_ + b; }
    friend std::string operator+(std::string_view a, const testo& b) { return std::string(a) + b.s_; }
    friend std::string operator+(const char* a, const testo& b) { return a + b.s_; }
    friend std::string operator+(const std::string& a, const testo& b) { return a + b.s_; }
    template <std::size_t M>
    friend std::string operator+(const testo& a, const testo<M>& b) {
        return a.s_ + b.str();
    }

    friend std::ostream& operator<<(std::ostream& o, const testo& t) { return o << t.s_; }

private:
    std::string s_;
};

using stringa = testo<80>;   // listing lines, messages, file lines
using string40 = testo<40>;  // component descriptions
using string60 = testo<60>;  // drawing texts
using string50 = testo<50>;
using string30 = testo<30>;  // fluid names
using string21 = testo<21>;
using string20 = testo<20>;
using string10 = testo<10>;  // keywords

}  // namespace idraven
