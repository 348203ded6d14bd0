#include "base/campi_tabella.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/formato_numeri.h"
#include "base/tabelle_tabulato.h"
#include "base/testo.h"

namespace idraven {

namespace {

// The power of ten of the first significant digit of a (> 0).
int esponente(double a) {
    int e = static_cast<int>(std::floor(std::log10(a)));
    // log10 may land just beside an exact power of ten
    if (std::pow(10.0, e + 1) <= a) ++e;
    if (std::pow(10.0, e) > a) --e;
    return e;
}

std::string a_destra(const std::string& t, int w) {
    return std::string(static_cast<std::size_t>(w) - t.size(), ' ') + t;
}

// x as m.mmE+ee with `decimali` decimals of the mantissa.
std::string forma_esponenziale(double x, int decimali) {
    const double a = std::fabs(x);
    int e = esponente(a);
    double m = x / std::pow(10.0, e);
    std::string mantissa = str_reale(m, 0, decimali);
    // a mantissa that rounds up to 10 moves to the next power
    if (std::fabs(*leggi_reale(mantissa)) >= 10) {
        ++e;
        m = x / std::pow(10.0, e);
        mantissa = str_reale(m, 0, decimali);
    }
    const std::string cifre_e = str_intero(std::abs(e));
    return mantissa + "E" + (e < 0 ? "-" : "+") + (cifre_e.size() < 2 ? "0" : "") + cifre_e;
}


// Negative x in w characters, where its magnitude prints as `positivo`: a zero where the
// magnitude is one, else the same figures with the sign; where the sign leaves no room,
// fewer decimals down to the place of the first significant digit, then the same figures
// (or fewer) as m.mmE-ee, then "*": never a zero or a lower digit place than the magnitude's.
std::string negativo_in_campo(double x, const std::string& positivo, int w) {
    const std::size_t spazio = static_cast<std::size_t>(w) - 1;
    const std::string p = positivo.substr(positivo.find_first_not_of(' '));
    const std::size_t prima = p.find_first_of("123456789");
    if (prima == std::string::npos) return positivo;
    if (p.size() < spazio) return a_destra("-" + p, w);
    const std::size_t e_pos = p.find('E');
    const std::string mantissa = p.substr(0, e_pos);
    const std::size_t punto = mantissa.find('.');
    if (e_pos == std::string::npos && punto != std::string::npos) {
        const int decimali = static_cast<int>(mantissa.size() - punto - 1);
        const int posto = prima > punto ? static_cast<int>(prima - punto) : 0;
        for (int k = decimali - 1; k >= posto; --k) {
            const std::string t = str_reale(x, 0, k);
            if (t.size() <= spazio && t.find_first_of("123456789") != std::string::npos)
                return a_destra(t, w);
        }
    }
    int figure = 0;
    for (std::size_t i = prima; i < mantissa.size(); ++i) figure += mantissa[i] != '.';
    for (int k = std::min(2, figure - 1); k >= 0; --k) {
        const std::string t = forma_esponenziale(x, k);
        if (t.size() <= spazio) return a_destra(t, w);
    }
    return a_destra(std::string(spazio, '*'), w);
}

}  // namespace

int decimali_significativi(double x, int cifre) {
    const double a = std::fabs(x);
    if (a == 0 || !std::isfinite(a)) return std::max(0, cifre - 1);
    const int e = esponente(a);
    if (e >= 0) return std::max(0, cifre - 1 - e);
    return std::max(cifre - 1, 2 - e);
}

std::string cifre_in_campo(double x, int w, int cifre, int decimali_minimi) {
    if (w < 2) return std::string(static_cast<std::size_t>(std::max(w, 0)), ' ');
    const int spazio = w - 1;  // the first character is the blank before the number
    if (!std::isfinite(x)) return a_destra(std::string(static_cast<std::size_t>(spazio), '*'), w);
    const double a = std::fabs(x);
    // below the tables' resolution (round-off, a loop's residual) a value prints as a zero
    if (a > 0 && a < risoluzione_tabelle) return cifre_in_campo(0.0, w, cifre, decimali_minimi);
    if (x < 0) return negativo_in_campo(x, cifre_in_campo(a, w, cifre, decimali_minimi), w);
    // a zero shows the decimals asked for, when asked
    const int d = x == 0 && decimali_minimi > 0 ? decimali_minimi
                                                : std::max(decimali_significativi(x, cifre), decimali_minimi);
    // never fewer decimals than those of the first significant digit of a value below 1
    const int d_minimo = a > 0 && a < 1 ? -esponente(a) : 0;
    // a small value of which the field holds one figure alone, and that rounds to nothing
    // at the column's own decimals (its zeros' "0.000"), is that zero, not "0.000003"
    const auto zero_della_colonna = [&](const std::string& t) {
        const int decimali_zero = decimali_minimi > 0 ? decimali_minimi : cifre - 1;
        if (a == 0 || decimali_zero <= 0 || a >= 0.5 * std::pow(10.0, -decimali_zero))
            return false;
        const std::size_t prima = t.find_first_of("123456789");
        return prima == std::string::npos || t.find_first_of("0123456789", prima + 1) == std::string::npos;
    };
    for (int k = d; k >= d_minimo; --k) {
        const std::string t = str_reale(x, 0, k);
        if (static_cast<int>(t.size()) > spazio) continue;
        if (zero_della_colonna(t)) return cifre_in_campo(0.0, w, cifre, decimali_minimi);
        return a_destra(t, w);
    }
    if (a < 1) {
        // below the field's resolution: rounded to the most decimals that fit, a value
        // that rounds to nothing (round-off such as 4.4E-16) prints as a zero
        const int k = spazio - 2;
        if (k >= 0) {
            const std::string t = str_reale(x, 0, k);
            if (t.find_first_of("123456789") == std::string::npos || zero_della_colonna(t))
                return cifre_in_campo(0.0, w, cifre, decimali_minimi);
            if (static_cast<int>(t.size()) <= spazio) return a_destra(t, w);
        }
    }
    for (int k = 2; k >= 0; --k) {
        const std::string t = forma_esponenziale(x, k);
        if (static_cast<int>(t.size()) <= spazio) return a_destra(t, w);
    }
    return a_destra(std::string(static_cast<std::size_t>(spazio), '*'), w);
}

std::string cifre_in_larghezza(double x, int w, int cifre, int decimali_minimi) {
    if (w < 1) return std::string();
    return cifre_in_campo(x, w + 1, cifre, decimali_minimi).substr(1);
}

namespace {

// A text cut in a cell of the table being built, and the mark its cell ends with.
struct testo_tagliato {
    std::string campo;   // the field's title
    std::string intero;  // the text whole
    std::string segno;   // "~1", "~2" ... in the order of the first cut
    bool scritto = false;  // a row of the table holds its cell
};
std::vector<testo_tagliato> testi_tagliati;

std::string senza_blank_finali(std::string_view t) {
    const std::size_t fine = t.find_last_not_of(' ');
    return fine == std::string_view::npos ? std::string() : std::string(t.substr(0, fine + 1));
}

// Whether t holds what reads as a mark: "~" and a digit.
bool ha_segno(std::string_view t) {
    for (std::size_t p = t.find('~'); p != std::string_view::npos; p = t.find('~', p + 1))
        if (p + 1 < t.size() && t[p + 1] >= '0' && t[p + 1] <= '9') return true;
    return false;
}

// The beginning of the note of a mark: "tubazione ~1 =".
std::string inizio_nota(std::string_view campo, std::string_view segno) {
    return (campo.empty() ? std::string() : std::string(campo) + " ") + std::string(segno) + " =";
}

// The cell of field c for t cut plainly at the field's width.
std::string cella_tagliata(const campo_tabella& c, std::string_view t) {
    const auto w = static_cast<std::size_t>(std::max(c.larghezza, 0));
    const auto rientro = static_cast<std::size_t>(std::max(c.rientro, 0));
    return utf8_riempi_destra(utf8_sinistra(std::string(rientro, ' ') + std::string(t), w), w);
}

}  // namespace

std::string riga_titoli_campi(const campi_tabella& campi, bool unita) {
    std::string r;
    for (const campo_tabella& c : campi) {
        const std::string& t = unita ? c.unita : c.titolo;
        const auto w = static_cast<std::size_t>(std::max(c.larghezza, 0));
        if (c.rientro >= 0)
            r += cella_tagliata(c, t);
        else
            r += utf8_riempi_sinistra(utf8_sinistra(t, w), w);
    }
    return senza_blank_finali(r);
}

std::string cella_testo(const campo_tabella& c, std::string_view t) {
    const auto w = static_cast<std::size_t>(std::max(c.larghezza, 0));
    const auto rientro = static_cast<std::size_t>(std::max(c.rientro, 0));
    const std::string intero = senza_blank_finali(t);
    const std::size_t spazio = w > rientro ? w - rientro : 0;
    // a text of its own holding "~1" would send the reader to another text's note: it is
    // marked and given whole as a cut text is, so that every mark in a cell ends it
    if (utf8_lunghezza(intero) <= spazio && !ha_segno(intero)) return cella_tagliata(c, intero);
    // any part left out could make the rest read as another name or size ("PVC-U110x" for
    // "PVC-U110x3,2 SN4"): the cell ends with a numbered mark, and the table gives the text
    // whole under its rows
    auto voce = std::find_if(testi_tagliati.begin(), testi_tagliati.end(), [&](const testo_tagliato& v) {
        return v.campo == c.titolo && v.intero == intero;
    });
    const std::string segno =
        voce != testi_tagliati.end() ? voce->segno : "~" + std::to_string(testi_tagliati.size() + 1);
    // no mark fits a field narrower than it: the text is cut to the field, which keeps every
    // later column in place
    if (w < segno.size()) return cella_tagliata(c, intero);
    if (voce == testi_tagliati.end()) testi_tagliati.push_back({c.titolo, intero, segno});
    // the mark takes the indent's blanks where the rest of the field cannot hold it
    if (spazio < segno.size()) return utf8_riempi_sinistra(segno, w);
    const std::string parte = senza_blank_finali(utf8_sinistra(intero, spazio - segno.size()));
    return cella_tagliata(c, parte + segno);
}

bool segna_testi_tagliati(std::string_view riga) {
    if (testi_tagliati.empty()) return false;
    for (testo_tagliato& v : testi_tagliati)
        if (!v.scritto) {
            // the mark ends its cell: another mark that begins with it ("~1" in "~12") does not count
            for (std::size_t p = riga.find(v.segno); p != std::string_view::npos && !v.scritto;
                 p = riga.find(v.segno, p + 1)) {
                const std::size_t dopo = p + v.segno.size();
                v.scritto = dopo == riga.size() || riga[dopo] < '0' || riga[dopo] > '9';
            }
        }
    return true;
}

std::vector<std::string> note_testi_tagliati() {
    std::vector<std::string> note;
    for (const testo_tagliato& v : testi_tagliati) {
        if (!v.scritto) continue;
        const std::string nota = inizio_nota(v.campo, v.segno);
        // a note is a listing line: a text that would not fit beside its mark goes on the next
        if (utf8_lunghezza(nota) + 1 + utf8_lunghezza(v.intero) >
            static_cast<std::size_t>(stringa::capacita)) {
            note.push_back(nota);
            note.push_back(v.intero);
        } else {
            note.push_back(nota + " " + v.intero);
        }
    }
    testi_tagliati.clear();
    return note;
}

void azzera_testi_tagliati() { testi_tagliati.clear(); }

std::optional<std::string> testo_della_nota(const std::vector<std::string>& note, std::string_view campo,
                                            std::string_view segno) {
    const std::string inizio = inizio_nota(campo, segno);
    for (std::size_t k = 0; k < note.size(); ++k) {
        if (note[k] == inizio && k + 1 < note.size()) return note[k + 1];
        if (note[k].starts_with(inizio + " ")) return note[k].substr(inizio.size() + 1);
    }
    return std::nullopt;
}

void aggiungi_note_testi_tagliati(std::vector<std::string>& righe) {
    for (const std::string& r : righe) segna_testi_tagliati(r);
    for (std::string& nota : note_testi_tagliati()) righe.push_back(std::move(nota));
}

std::vector<std::uint16_t> inizi_campi(const campi_tabella& campi) {
    std::vector<std::uint16_t> inizi;
    int inizio = 1;
    for (const campo_tabella& c : campi) {
        if (inizi.size() == 12) return inizi;
        inizi.push_back(static_cast<std::uint16_t>(inizio));
        inizio += c.larghezza;
    }
    if (inizi.size() < 12) inizi.push_back(static_cast<std::uint16_t>(inizio));  // the end of the last
    return inizi;
}

void imposta_colonne_campi(const campi_tabella& campi) {
    std::vector<std::uint16_t> i = inizi_campi(campi);
    i.resize(12, 0);
    imposta_colonne_elenco(i[0], i[1], i[2], i[3], i[4], i[5], i[6], i[7], i[8], i[9], i[10], i[11]);
    colonne_tabella_campi = true;  // the workbook cuts its cells at these fields
    for (std::size_t k = 0; k < campi.size() && k < 16; ++k)
        if (campi[k].virgola) colonne_tabella_virgola |= static_cast<std::uint16_t>(1u << k);
}

std::string unita_pressione_campo(std::uint8_t u) {
    static const char* const etichette[] = {"bar", "kPa", "Pa", "mH2O", "mmH2O"};
    return u <= 4 ? etichette[u] : "";
}

riga_campi& riga_campi::testo_destra(std::string_view t) {
    const auto w = static_cast<std::size_t>(larghezza());
    s_ += utf8_riempi_sinistra(utf8_destra(t, w), w);
    ++k_;
    return *this;
}

riga_campi& riga_campi::testo(std::string_view t) {
    s_ += cella_testo(campi_.at(k_), t);
    ++k_;
    return *this;
}

void scrivi_tabella_campi(std::string_view chiave, std::string_view titolo, const campi_tabella& campi,
                          const std::vector<std::string>& righe, const std::vector<std::string>& note) {
    if (righe.empty()) {  // no titles over nothing
        for (const std::string& nota : note) scrivi_riga_tabulato(nota);
        return;
    }
    imposta_colonne_campi(campi);
    scrivi_tabella(
        chiave, static_cast<std::uint16_t>(std::min<std::size_t>(righe.size(), 65535)),
        [&righe](std::uint16_t i, stringa& riga) {
            // no blanks after the last cell
            const std::string& r = righe[i - 1u];
            riga = r.substr(0, r.find_last_not_of(' ') + 1);
        },
        [&](stringa& t, stringa& colonne, stringa& unita) {
            t = titolo;
            colonne = riga_titoli_campi(campi, false);
            unita = riga_titoli_campi(campi, true);
        },
        note);
}

}  // namespace idraven
