/*
 * Measures, cuts and pads UTF-8 text by characters instead of bytes. A character is a lead byte
 * plus the continuation bytes after it, and positions for utf8_copia and utf8_cerca are 1-based.
 * utf8_valido decodes every sequence strictly. normalizza_riga keeps valid UTF-8 as it is and
 * otherwise reads each byte as Windows-1252 and re-encodes it in UTF-8, using the table of
 * 0x80..0x9F. byte_windows1252 maps a code point back to its byte.
 */
#include "base/testo.h"

namespace idraven {

namespace {

// A continuation byte has the form 10xxxxxx.
bool continuazione(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the character starting at s[i] (a stray byte counts as one character).
std::size_t lunghezza_carattere(std::string_view s, std::size_t i) {
    std::size_t j = i + 1;
    while (j < s.size() && continuazione(static_cast<unsigned char>(s[j]))) ++j;
    return j - i;
}

}  // namespace

// Counts every byte that is not a continuation byte; "è" (two bytes) counts as one.
std::size_t utf8_lunghezza(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!continuazione(c)) ++n;
    return n;
}

// The byte offset just past the first `caratteri` characters, never beyond the end of the text.
std::size_t utf8_byte_di(std::string_view s, std::size_t caratteri) {
    std::size_t i = 0;
    while (i < s.size() && caratteri > 0) {
        i += lunghezza_carattere(s, i);
        --caratteri;
    }
    return i;
}

std::string utf8_sinistra(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, utf8_byte_di(s, n)));
}

std::string utf8_destra(std::string_view s, std::size_t n) {
    std::size_t l = utf8_lunghezza(s);
    if (l <= n) return std::string(s);
    return std::string(s.substr(utf8_byte_di(s, l - n)));
}

std::string utf8_copia(std::string_view s, std::size_t pos, std::size_t n) {
    // A position of 0 is read as 1. A start past the end yields an empty string, because the
    // offset stops at the size.
    if (pos < 1) pos = 1;
    std::size_t inizio = utf8_byte_di(s, pos - 1);
    std::string_view resto = s.substr(inizio);
    return std::string(resto.substr(0, utf8_byte_di(resto, n)));
}

std::size_t utf8_cerca(std::string_view s, std::string_view cosa) {
    std::size_t b = s.find(cosa);
    // An empty search text gives 0 (not found), even though find reports a match at offset 0.
    if (cosa.empty() || b == std::string_view::npos) return 0;
    return utf8_lunghezza(s.substr(0, b)) + 1;
}

std::string utf8_riempi_destra(std::string_view s, std::size_t larghezza) {
    std::string r(s);
    std::size_t l = utf8_lunghezza(s);
    if (l < larghezza) r.append(larghezza - l, ' ');
    return r;
}

std::string utf8_riempi_sinistra(std::string_view s, std::size_t larghezza) {
    std::size_t l = utf8_lunghezza(s);
    if (l >= larghezza) return std::string(s);
    return std::string(larghezza - l, ' ') + std::string(s);
}

bool utf8_valido(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        unsigned minimo;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            minimo = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            minimo = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            minimo = 0x10000;
        } else {
            return false;
        }
        // The lead byte keeps 7 - (n + 1) payload bits: n = 1 gives a mask of 0x1F, n = 2 gives
        // 0x0F, n = 3 gives 0x07.
        unsigned codice = c & (0x3F >> n);
        for (std::size_t k = 1; k <= n; ++k) {
            // A sequence cut short by the end of the text is invalid.
            if (i + k >= s.size()) return false;
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if (!continuazione(d)) return false;
            codice = (codice << 6) | (d & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values beyond U+10FFFF and
        // UTF-16 surrogates.
        if (codice < minimo || codice > 0x10FFFF || (codice >= 0xD800 && codice <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252 (0 where the byte is undefined).
constexpr char32_t tabella_1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough here: carattere_windows1252 never yields a code point above 0xFFFD.
void aggiungi_utf8(std::string& r, unsigned cp) {
    if (cp < 0x80) {
        r += static_cast<char>(cp);
    } else if (cp < 0x800) {
        r += static_cast<char>(0xC0 | (cp >> 6));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        r += static_cast<char>(0xE0 | (cp >> 12));
        r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char32_t carattere_windows1252(unsigned char byte) {
    // Bytes undefined in Windows-1252 become U+FFFD.
    if (byte >= 0x80 && byte <= 0x9F) return tabella_1252[byte - 0x80] ? tabella_1252[byte - 0x80] : 0xFFFD;
    return byte;
}

std::optional<unsigned char> byte_windows1252(char32_t codice) {
    // Code points below 0x80 and 0xA0..0xFF are their own byte. C1 controls have no byte, and the
    // other code points are looked up in the table; its zero entries cannot match, since these
    // code points are all at least 0x100.
    if (codice < 0x80 || (codice >= 0xA0 && codice <= 0xFF)) return static_cast<unsigned char>(codice);
    if (codice <= 0x9F) return std::nullopt;
    for (unsigned k = 0; k < 32; ++k)
        if (tabella_1252[k] == codice) return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

std::string da_windows1252(std::string_view s) {
    std::string r;
    r.reserve(s.size() + 8);
    for (unsigned char c : s) aggiungi_utf8(r, carattere_windows1252(c));
    return r;
}

std::string normalizza_riga(std::string_view s) {
    // ASCII text passes unchanged either way.
    return utf8_valido(s) ? std::string(s) : da_windows1252(s);
}

}  // namespace idraven
