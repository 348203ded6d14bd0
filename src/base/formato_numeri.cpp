/*
 * Converts numbers to and from text in fixed C-locale formats: fixed point with hand rounding,
 * scientific notation with a four-digit exponent, the shortest round-trip form, padded integers,
 * and strict parsers. str_reale sizes the exact binary expansion with decimali_esatti and then
 * rounds the digit string itself. str_reale_esponenziale builds on testo_esponenziale and hands
 * NaN and infinities to str_reale. testo_valore_larghezza feeds str_reale into
 * valore_in_caratteri. leggi_reale checks the grammar by hand before std::from_chars and uses
 * sotto_il_minimo to tell underflow from overflow.
 */
#include "base/formato_numeri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace idraven {

namespace {

// Number of decimals of the exact expansion of a finite double.
int decimali_esatti(double x) {
    if (x == 0.0) return 0;
    int esponente;
    double mantissa = std::frexp(std::fabs(x), &esponente);  // x = m * 2^e, 0.5 <= m < 1
    // Scaling the mantissa by 2^53 turns the significand into an exact integer, so x = intera *
    // 2^(esponente - 53).
    long long intera = static_cast<long long>(std::ldexp(mantissa, 53));
    int q = esponente - 53;  // x = intera * 2^q
    // Trailing zero bits are shifted out so q becomes the true lowest power of two, and 2^-k needs
    // exactly k decimals. For example, 0.125 gives mantissa 0.5, exponent -2, intera 2^52 and q
    // -55; after 52 shifts intera is 1 and q is -3, so the result is 3.
    while (intera != 0 && (intera & 1) == 0) {
        intera >>= 1;
        ++q;
    }
    return q < 0 ? -q : 0;
}

}  // namespace

std::string testo_esponenziale(double x, int decimali) {
    char testo[64];
    // The precision is clamped to 0..30 so the 64-byte buffer is always large enough;
    // std::to_chars ignores the locale and writes a lowercase e, which the loop below turns into
    // E.
    const auto fine = std::to_chars(testo, testo + sizeof testo, x, std::chars_format::scientific,
                                    std::clamp(decimali, 0, 30))
                          .ptr;
    std::string r(testo, fine);
    for (char& c : r)
        if (c == 'e') c = 'E';
    return r;
}

std::string str_reale(double x, int w, int d) {
    if (d < 0) d = 0;
    std::string r;
    if (std::isnan(x)) {
        r = "Nan";
    } else if (std::isinf(x)) {
        r = x > 0 ? "+Inf" : "-Inf";
    } else {
        // The exact decimal expansion, then rounding by hand: ties away from zero means
        // "round the magnitude up when the first dropped digit is 5 or more".
        int esatti = decimali_esatti(x);
        // Asking for at least as many decimals as the exact expansion has makes to_chars write the
        // value without rounding, so the only rounding is the one done below.
        int precisione = esatti > d ? esatti : d;
        // A finite double has at most 309 integer digits, so 400 extra bytes cover them, the point
        // and the decimals.
        std::vector<char> buf(static_cast<std::size_t>(precisione) + 400);
        const auto fine = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                                        std::chars_format::fixed, precisione)
                              .ptr;
        std::string cifre(buf.data(), fine);
        std::size_t punto = cifre.find('.');
        std::string intera = punto == std::string::npos ? cifre : cifre.substr(0, punto);
        std::string frazione = punto == std::string::npos ? std::string() : cifre.substr(punto + 1);
        // Only the first dropped digit decides, which is enough because the expansion is exact:
        // 2.5 with d 0 gives 3, and -2.5 gives -3.
        bool arrotonda =
            frazione.size() > static_cast<std::size_t>(d) && frazione[static_cast<std::size_t>(d)] >= '5';
        std::string tutte = intera + frazione.substr(0, static_cast<std::size_t>(d));
        if (arrotonda) {
            // The carry moves left through 9s, and if every digit was 9 a 1 is prepended. For
            // example, 9.96 with d 1: tutte 99 becomes 00, then 100, which is read as 10.0.
            int i = static_cast<int>(tutte.size()) - 1;
            while (i >= 0) {
                if (tutte[static_cast<std::size_t>(i)] == '9') {
                    tutte[static_cast<std::size_t>(i)] = '0';
                    --i;
                } else {
                    ++tutte[static_cast<std::size_t>(i)];
                    break;
                }
            }
            if (i < 0) tutte.insert(tutte.begin(), '1');
        }
        // tutte always ends with exactly d fraction digits, so the integer part is everything
        // before them, including any prepended carry.
        std::size_t n_intera = tutte.size() - static_cast<std::size_t>(d);
        r = tutte.substr(0, n_intera);
        if (d > 0) r += "." + tutte.substr(n_intera);
        // A value that rounds to all zeros, such as -0.004 with d 2, prints 0.00 with no minus;
        // negative zero is also printed without a sign.
        bool zero = tutte.find_first_not_of('0') == std::string::npos;
        if (x < 0 && !zero) r = "-" + r;
    }
    // Padding only widens, so a result longer than w is returned whole.
    if (static_cast<int>(r.size()) < w) r.insert(0, static_cast<std::size_t>(w) - r.size(), ' ');
    return r;
}

std::string str_reale_esponenziale(double x, int w) {
    if (std::isnan(x) || std::isinf(x)) return str_reale(x, w, 0);
    // Subtracting 8 leaves room for the sign, the point, E, the exponent sign and four exponent
    // digits; w 12 gives 4 significant digits, printed with 3 decimals.
    const int cifre = std::clamp(w - 8, 2, 18);
    const std::string s = testo_esponenziale(std::fabs(x), cifre - 1);
    const std::size_t e = s.find('E');
    // The exponent is parsed again and rewritten zero-padded to four digits; an exponent that is
    // already longer is not padded.
    const int esponente = std::stoi(s.substr(e + 1));
    const std::string cifre_esponente = std::to_string(std::abs(esponente));
    const std::string coda = std::string("E") + (esponente < 0 ? '-' : '+') +
                             std::string(4 - std::min<std::size_t>(4, cifre_esponente.size()), '0') +
                             cifre_esponente;
    // The sign column holds a minus only for negative nonzero values and a blank otherwise. For
    // example, -0.5 at w 12 gives s 5.000E-01 and the result -5.000E-0001.
    std::string r = (std::signbit(x) && x != 0 ? "-" : " ") + s.substr(0, e) + coda;
    if (static_cast<int>(r.size()) < w) r.insert(0, static_cast<std::size_t>(w) - r.size(), ' ');
    return r;
}

std::string reale_esatto(double x) {
    char testo[32];
    // With no format argument std::to_chars writes the shortest text that reads back to the same
    // double, which fits in 32 bytes.
    const auto fine = std::to_chars(testo, testo + sizeof testo, x).ptr;
    return std::string(testo, fine);
}

std::string str_intero(long long n, int w) {
    std::string r = std::to_string(n);
    if (static_cast<int>(r.size()) < w) r.insert(0, static_cast<std::size_t>(w) - r.size(), ' ');
    return r;
}

std::string valore_in_caratteri(std::string_view testo, std::size_t n) {
    const std::size_t lunghezza = utf8_lunghezza(testo);
    if (lunghezza <= n) return std::string(testo);
    const std::size_t in_piu = lunghezza - n;
    // If the surplus characters on the left are all blanks, dropping them loses no digit, so "
    // 12.345" in 6 becomes "12.345"; otherwise the field is filled with asterisks instead of a cut
    // number.
    if (utf8_sinistra(testo, in_piu).find_first_not_of(' ') == std::string::npos)
        return utf8_destra(testo, n);
    return std::string(n, '*');
}

stringa testo_valore_larghezza(int w, double x) {
    const double a = std::fabs(x);
    // For example, -123.456 gets 1 decimal (-123.5) and is padded to w before being capped at 10
    // characters.
    const int decimali = a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    return stringa(valore_in_caratteri(str_reale(x, w, decimali), 10));
}

namespace {

std::string_view senza_spazi_esterni(std::string_view t) {
    auto spazio = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && spazio(t.front())) t.remove_prefix(1);
    while (!t.empty() && spazio(t.back())) t.remove_suffix(1);
    return t;
}

bool cifra(char c) { return c >= '0' && c <= '9'; }

// Whether a literal out of the range of a double (already checked as one) is too small
// rather than too large: its decimal exponent, from the mantissa's first significant digit
// and the written exponent, is below 0.
bool sotto_il_minimo(std::string_view t) {
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    const std::size_t e = t.find_first_of("eE");
    const std::string_view mantissa = t.substr(0, e);
    // A mantissa without a point is treated as having one at its end.
    const std::size_t punto = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t prima = mantissa.find_first_of("123456789");
    // A mantissa with no nonzero digit can only underflow.
    if (prima == std::string_view::npos) return true;
    // This is the decimal exponent of the first significant digit: 12e400 gives 1 + 400 = 401, too
    // large; 0.00012e-400 gives -4 - 400 = -404, too small.
    long long esponente =
        prima < punto ? static_cast<long long>(punto - prima) - 1 : -static_cast<long long>(prima - punto);
    if (e != std::string_view::npos) {
        std::string_view scritto = t.substr(e + 1);
        const bool negativo = !scritto.empty() && scritto.front() == '-';
        if (!scritto.empty() && (scritto.front() == '+' || scritto.front() == '-')) scritto.remove_prefix(1);
        long long n = 0;
        // The sum is capped at 10^12 so a very long written exponent cannot overflow the integer.
        for (const char c : scritto) n = std::min<long long>(n * 10 + (c - '0'), 1'000'000'000'000LL);
        esponente += negativo ? -n : n;
    }
    return esponente < 0;
}

}  // namespace

std::optional<double> leggi_reale(std::string_view testo, bool virgola_decimale) {
    // The field is copied so commas can be rewritten and from_chars gets a contiguous, terminated
    // buffer.
    std::string t(senza_spazi_esterni(testo));
    if (virgola_decimale)
        for (char& c : t)
            if (c == ',') c = '.';
    // sign? digits [. digits] [e sign? digits], with at least one digit in the mantissa
    std::size_t i = 0;
    // The grammar is checked by hand because from_chars alone would also accept inf and nan.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t cifre = 0;
    while (i < t.size() && cifra(t[i])) ++i, ++cifre;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && cifra(t[i])) ++i, ++cifre;
    }
    // At least one mantissa digit is required, so "." and "-" fail here while ".5" and "5." pass
    // this check.
    if (cifre == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t esp = 0;
        while (i < t.size() && cifra(t[i])) ++i, ++esp;
        // An E with no digits after it, as in 1e or 1e+, rejects the whole field.
        if (esp == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    const char* inizio = t.c_str();
    // from_chars does not accept a leading plus, so it is skipped; a minus is left for from_chars
    // to read.
    if (*inizio == '+') ++inizio;
    double valore = 0;
    auto [fine, errore] = std::from_chars(inizio, t.data() + t.size(), valore);
    if (errore == std::errc::result_out_of_range) {
        // overflow reads as a number out of any range; underflow as zero
        if (!sotto_il_minimo(inizio)) return std::nullopt;
        valore = 0;
    } else if (errore != std::errc() || fine != t.data() + t.size()) {
        return std::nullopt;
    }
    return valore;
}

std::optional<long long> leggi_intero(std::string_view testo) {
    std::string_view t = senza_spazi_esterni(testo);
    // from_chars reads only an optional minus, so one leading plus is dropped, and an empty field
    // or a second plus is rejected.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return std::nullopt;
    long long valore = 0;
    auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), valore);
    // Out-of-range values and any leftover text, such as .5 or e3, give nullopt.
    if (errore != std::errc() || fine != t.data() + t.size()) return std::nullopt;
    return valore;
}

}  // namespace idraven
