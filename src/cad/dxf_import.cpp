#include "cad/dxf_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "base/valori_ammessi.h"
#include "base/visore.h"
#include "input/disegno.h"
#include "input/righe_progetto.h"

namespace idraven {

namespace {

// Bytes kept of one file line: far more than the 80 characters any use of a line needs;
// the rest of a longer line is skipped.
constexpr std::size_t byte_massimi_riga = 1024;

// How every refused import ends its message.
constexpr std::string_view nulla_importato = "non è stato importato nulla";

// The file read line by line (LF or CR LF), each line cut to byte_massimi_riga bytes and
// taken as UTF-8 or, when it is not valid UTF-8, as Windows-1252. Lines can be put back.
class lettore_righe_dxf {
public:
    explicit lettore_righe_dxf(std::ifstream& f) : f_(f), buffer_(1 << 16) {}

    // The next line; nothing at the end of the file.
    std::optional<std::string> leggi() {
        if (!rimesse_.empty()) {
            std::string r = std::move(rimesse_.back());
            rimesse_.pop_back();
            return r;
        }
        std::string riga;
        bool trovata = false;
        bool cr_finale = false;
        for (;;) {
            if (pos_ == letti_) {
                if (fine_) break;
                f_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
                letti_ = static_cast<std::size_t>(f_.gcount());
                pos_ = 0;
                if (letti_ == 0) {
                    fine_ = true;
                    break;
                }
            }
            trovata = true;
            const char c = buffer_[pos_++];
            if (c == '\n') break;
            cr_finale = c == '\r';
            if (riga.size() < byte_massimi_riga) riga.push_back(c);
        }
        if (!trovata) return std::nullopt;
        if (cr_finale && !riga.empty() && riga.back() == '\r') riga.pop_back();
        return normalizza_riga(riga);
    }
    // The lines put back are read again, the last one put back first.
    void rimetti(std::string riga) { rimesse_.push_back(std::move(riga)); }

private:
    std::ifstream& f_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t letti_ = 0;
    bool fine_ = false;
    std::vector<std::string> rimesse_;
};

std::string_view senza_spazi(std::string_view riga) {
    const auto inizio = riga.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return {};
    riga.remove_prefix(inizio);
    return riga.substr(0, riga.find_last_not_of(" \t") + 1);
}

// The group code of a code line: a whole number between blanks; nothing otherwise.
std::optional<int> codice_gruppo(std::string_view riga) {
    riga = senza_spazi(riga);
    if (riga.empty()) return std::nullopt;
    int codice = 0;
    const auto [fine, errore] = std::from_chars(riga.data(), riga.data() + riga.size(), codice);
    if (errore != std::errc{} || fine != riga.data() + riga.size()) return std::nullopt;
    return codice;
}

// One group: its code line as it stands, the code and the value line.
struct gruppo_dxf {
    std::string riga_codice;
    int codice = 0;
    std::string valore;
};

// The next group; nothing at the end of the file or when the next line is no code (that
// line is put back).
std::optional<gruppo_dxf> leggi_coppia(lettore_righe_dxf& file) {
    auto riga_codice = file.leggi();
    if (!riga_codice) return std::nullopt;
    const auto codice = codice_gruppo(*riga_codice);
    if (!codice) {
        file.rimetti(std::move(*riga_codice));
        return std::nullopt;
    }
    auto valore = file.leggi();
    if (!valore) return std::nullopt;
    return gruppo_dxf{std::move(*riga_codice), *codice, std::move(*valore)};
}

void rimetti_coppia(lettore_righe_dxf& file, gruppo_dxf g) {
    file.rimetti(std::move(g.valore));
    file.rimetti(std::move(g.riga_codice));
}

// The groups of the current entity up to the code 0 of the next one, which is put back.
template <class F>
void leggi_coppie_entita(lettore_righe_dxf& file, F&& usa) {
    while (auto g = leggi_coppia(file)) {
        if (g->codice == 0) {
            rimetti_coppia(file, std::move(*g));
            return;
        }
        usa(*g);
    }
}

// Upper case, accented letters too (the Latin-1 ones: "à" as "À").
std::string nome_maiuscolo(std::string_view riga) {
    std::string r = maiuscolo_testo(senza_spazi(riga));
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        const auto b = static_cast<unsigned char>(r[i + 1]);
        if (static_cast<unsigned char>(r[i]) == 0xC3 && b >= 0xA0 && b <= 0xBE && b != 0xB7)
            r[i + 1] = static_cast<char>(b - 0x20);
    }
    return r;
}

// An entity name: letters, digits and "_", with at least one letter.
bool nome_entita(std::string_view nome) {
    if (nome.empty() || nome.size() > 40) return false;
    bool lettera = false;
    for (char c : nome) {
        if (c >= 'A' && c <= 'Z') {
            lettera = true;
        } else if (!(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return lettera;
}

void aggiungi_utf8(std::string& s, std::uint32_t c) {
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// An MTEXT text without its formatting: "{" and "}" dropped; a paragraph or column break
// and the non-breaking blank become a blank; the codes with a value (font, height, colour,
// tracking, slant, width, alignment, paragraph) are dropped up to their ";"; underline,
// overline and strike-through dropped; a stacked fraction kept as "a/b"; "\U+hhhh" the
// character; "\\", "\{" and "\}" the character itself. An unknown code stays as it is.
std::string testo_mtext_semplice(std::string_view t) {
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '{' || c == '}') continue;
        if (c != '\\' || i + 1 >= t.size()) {
            r.push_back(c);
            continue;
        }
        const char k = t[++i];
        switch (k) {
            case 'P':
            case 'N':
            case 'X':
            case '~':
                r.push_back(' ');
                break;
            case '\\':
            case '{':
            case '}':
                r.push_back(k);
                break;
            case 'L':
            case 'l':
            case 'O':
            case 'o':
            case 'K':
            case 'k':
                break;
            case 'S': {
                const std::size_t fine = t.find(';', i + 1);
                const std::string_view pila =
                    t.substr(i + 1, fine == std::string_view::npos ? fine : fine - i - 1);
                for (char d : pila) r.push_back(d == '^' || d == '#' ? '/' : d);
                i = fine == std::string_view::npos ? t.size() : fine;
                break;
            }
            case 'U': {
                std::uint32_t codice = 0;
                const char* inizio = t.data() + i + 2;
                if (i + 6 <= t.size() && t[i + 1] == '+' &&
                    std::from_chars(inizio, inizio + 4, codice, 16).ptr == inizio + 4) {
                    aggiungi_utf8(r, codice);
                    i += 5;
                } else {
                    r += "\\U";
                }
                break;
            }
            case 'A':
            case 'C':
            case 'c':
            case 'F':
            case 'f':
            case 'H':
            case 'p':
            case 'Q':
            case 'T':
            case 'W': {
                const std::size_t fine = t.find(';', i + 1);
                i = fine == std::string_view::npos ? t.size() : fine;
                break;
            }
            default:
                r.push_back('\\');
                r.push_back(k);
                break;
        }
    }
    return std::string(senza_spazi(r));
}

// The special codes of a text: "%%c" the diameter sign, "%%d" the degree sign, "%%p" the
// plus-minus sign, "%%%" a "%", "%%nnn" the character of that code; the underline and
// overline switches "%%u", "%%o" dropped; "\U+hhhh" the character.
std::string codici_speciali_dxf(std::string_view t) {
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '%' && i + 2 < t.size() && t[i + 1] == '%') {
            const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(t[i + 2])));
            if (k == 'c' || k == 'd' || k == 'p' || k == '%' || k == 'u' || k == 'o') {
                if (k == 'c') r += "\xC3\x98";
                if (k == 'd') r += "\xC2\xB0";
                if (k == 'p') r += "\xC2\xB1";
                if (k == '%') r += "%";
                i += 2;
                continue;
            }
            std::uint32_t codice = 0;
            const char* inizio = t.data() + i + 2;
            const char* fine = t.data() + std::min(t.size(), i + 5);
            const auto [p, ec] = std::from_chars(inizio, fine, codice);
            if (ec == std::errc() && p == fine && fine - inizio == 3 && codice > 0 && codice < 256) {
                aggiungi_utf8(r, codice);
                i += 4;
                continue;
            }
        }
        if (t[i] == '\\' && i + 6 < t.size() && (t[i + 1] == 'U' || t[i + 1] == 'u') && t[i + 2] == '+') {
            std::uint32_t codice = 0;
            const char* inizio = t.data() + i + 3;
            if (std::from_chars(inizio, inizio + 4, codice, 16).ptr == inizio + 4) {
                aggiungi_utf8(r, codice);
                i += 6;
                continue;
            }
        }
        r.push_back(t[i]);
    }
    return r;
}

// A whole-number group (flags, colour): a value beyond a 16-bit group counts as 0.
int intero_dxf(std::string_view valore) {
    const double v = leggi_numero_dxf(valore);
    return v >= -32768 && v <= 65535 ? static_cast<int>(v) : 0;
}

bool coordinata_valida(double v) { return std::fabs(v) <= limite_coordinata_dxf; }

std::string coordinata(double v) { return utf8_sinistra(str_reale(v, 8, 3), 10); }

void elenca_linee(int da, int a) {
    for (int i = da; i <= a; ++i) {
        const double l = std::hypot(linee_x2[i] - linee_x1[i], linee_y2[i] - linee_y1[i]);
        scrivi_riga_tabulato("linea[" + str_intero(i, 4) + "] x1=" + coordinata(linee_x1[i]) +
                             " y1=" + coordinata(linee_y1[i]) + " x2=" + coordinata(linee_x2[i]) +
                             " y2=" + coordinata(linee_y2[i]) + " L=" + str_reale(l, 7, 3));
    }
}

void elenca_testi(int da, int a) {
    for (int i = da; i <= a; ++i)
        scrivi_riga_tabulato("testo[" + str_intero(i, 4) + "] x1=" + coordinata(testi_x[i]) +
                             " y1=" + coordinata(testi_y[i]) + " testo=" + testi[i].str());
}

// A fit figure: 6 wide with 1 decimal, or below 1 as a percentage 3 wide.
std::string cifra_adattamento(double f) { return f < 1 ? str_reale(f * 100, 3, 1) : str_reale(f, 6, 1); }

// A line stored as read: its ends are rounded once the scale has been applied.
void nuova_linea(double x1, double y1, double x2, double y2) {
    const int i = ++num_linee;
    linee_x1[i] = x1;
    linee_y1[i] = y1;
    linee_x2[i] = x2;
    linee_y2[i] = y2;
    linee_marcate[i] = 0;
    linee_tipo_cad[i] = 1;
}

void nuovo_testo(double x, double y, const std::string& t) {
    const int i = ++num_testi;
    testi_x[i] = x;
    testi_y[i] = y;
    testi[i] = t;
    testi_piano[i] = 0;
    testi_marcati[i] = 0;
    testi_errore[i] = 0;
    testi_ignorati[i] = 0;
    testi_stato[i] = 0;
    testi_ramo[i] = 0;
}

// What the file held of one entity kind.
struct conteggio_entita {
    int trovate = 0;
    int importate = 0;
    int segmenti = 0;  // polylines: the lines they gave
    int archi = 0;     // polylines: arc segments taken as straight lines
    int nascoste = 0;  // on a layer that is off or frozen
    int carta = 0;     // in paper space (group 67 = 1): the sheet, not the plan
    int origine = 0;   // texts at (0,0)
};

// A layer of the file that is off (negative colour) or frozen (flag 1), and the entities on
// it that were left out.
struct piano_nascosto {
    std::string nome;
    bool spento = false;
    bool congelato = false;
    int escluse = 0;
};

struct vertice_dxf {
    double x = 0, y = 0;
    bool arco = false;
};

// The extrusion direction of an entity stored in its object coordinates (groups 210, 220,
// 230; the world z axis when absent), and the arbitrary-axis rule that takes a point of
// those coordinates to the world: the object x axis is the world y axis (when the extrusion
// lies within 1/64 of the world z axis) or the world z axis, crossed with the extrusion;
// the object y axis is the extrusion crossed with the object x axis.
struct estrusione_dxf {
    double nx = 0, ny = 0, nz = 1;

    // Takes a group 210/220/230; false for any other group.
    bool leggi(const gruppo_dxf& g) {
        if (g.codice == 210) nx = leggi_numero_dxf(g.valore);
        else if (g.codice == 220) ny = leggi_numero_dxf(g.valore);
        else if (g.codice == 230) nz = leggi_numero_dxf(g.valore);
        else return false;
        return true;
    }

    // The world x and y of the object point (x, y, z).
    void nel_mondo(double& x, double& y, double z) const {
        const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (!(n > 0) || !std::isfinite(n)) return;  // no direction: taken as the world z axis
        const double zx = nx / n, zy = ny / n, zz = nz / n;
        if (zx == 0 && zy == 0 && zz == 1) return;
        double ax, ay, az;
        if (std::fabs(zx) < 1.0 / 64 && std::fabs(zy) < 1.0 / 64) {
            ax = zz, ay = 0, az = -zx;  // (0, 1, 0) x N
        } else {
            ax = -zy, ay = zx, az = 0;  // (0, 0, 1) x N
        }
        const double la = std::sqrt(ax * ax + ay * ay + az * az);
        ax /= la, ay /= la, az /= la;
        const double bx = zy * az - zz * ay, by = zz * ax - zx * az;  // N x Ax
        const double wx = x * ax + y * bx + z * zx;
        const double wy = x * ay + y * by + z * zy;
        x = wx;
        y = wy;
    }
};

// The whole scan of the file and what it added.
class importazione_dxf {
public:
    explicit importazione_dxf(lettore_righe_dxf& file) : file_(file) {}

    void leggi();

    int righe_lette = 0;
    int linee_ignorate = 0;                                // beyond the store's capacity
    int testi_ignorati = 0;                                // beyond the store's capacity
    int entita_fuori_scala = 0;                            // a coordinate beyond limite_coordinata_dxf
    std::map<std::string, conteggio_entita> lette;         // the kinds the import reads
    std::map<std::string, int> ignorate;                   // the other kinds
    std::map<std::string, piano_nascosto> piani_nascosti;  // by upper-case name

private:
    enum class esito { aggiunta, nulla, fuori_scala, piena };
    esito aggiungi_linea(double x1, double y1, double x2, double y2);
    bool su_piano_nascosto(const std::string& piano, conteggio_entita& c);
    // An entity left out: in paper space, or on a layer that is off or frozen; counted.
    bool esclusa(bool carta, const std::string& piano, conteggio_entita& c);
    void piano();
    void linea();
    void testo(bool mtext);
    void polilinea_leggera();
    void polilinea();
    void segmenti(const std::vector<vertice_dxf>& v, bool chiusa, conteggio_entita& c);

    lettore_righe_dxf& file_;
};

importazione_dxf::esito importazione_dxf::aggiungi_linea(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return esito::nulla;
    if (!coordinata_valida(x1) || !coordinata_valida(y1) || !coordinata_valida(x2) || !coordinata_valida(y2))
        return esito::fuori_scala;
    if (num_linee >= max_linee) {
        ++linee_ignorate;
        return esito::piena;
    }
    nuova_linea(x1, y1, x2, y2);
    return esito::aggiunta;
}

bool importazione_dxf::su_piano_nascosto(const std::string& piano, conteggio_entita& c) {
    const auto it = piani_nascosti.find(nome_maiuscolo(piano));
    if (it == piani_nascosti.end()) return false;
    ++it->second.escluse;
    ++c.nascoste;
    return true;
}

bool importazione_dxf::esclusa(bool carta, const std::string& piano, conteggio_entita& c) {
    if (!carta) return su_piano_nascosto(piano, c);
    ++c.carta;
    return true;
}

// A LAYER of the layer table: its name (2), colour (62, negative when off) and flags (70).
void importazione_dxf::piano() {
    piano_nascosto p;
    leggi_coppie_entita(file_, [&](const gruppo_dxf& g) {
        if (g.codice == 2) p.nome = std::string(senza_spazi(g.valore));
        if (g.codice == 62) p.spento = intero_dxf(g.valore) < 0;
        if (g.codice == 70) p.congelato = (intero_dxf(g.valore) & 1) != 0;
    });
    if (!p.nome.empty() && (p.spento || p.congelato)) piani_nascosti[nome_maiuscolo(p.nome)] = p;
}

void importazione_dxf::linea() {
    conteggio_entita& c = lette["LINE"];
    ++c.trovate;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string piano = "0";
    bool carta = false;
    leggi_coppie_entita(file_, [&](const gruppo_dxf& g) {
        if (g.codice == 8) piano = g.valore;
        if (g.codice == 67) carta = intero_dxf(g.valore) == 1;
        if (g.codice == 10) x1 = leggi_numero_dxf(g.valore);
        if (g.codice == 20) y1 = leggi_numero_dxf(g.valore);
        if (g.codice == 11) x2 = leggi_numero_dxf(g.valore);
        if (g.codice == 21) y2 = leggi_numero_dxf(g.valore);
    });
    if (esclusa(carta, piano, c)) return;
    const esito e = aggiungi_linea(x1, y1, x2, y2);
    if (e == esito::aggiunta) ++c.importate;
    if (e == esito::fuori_scala) ++entita_fuori_scala;
}

// TEXT: its text is group 1; MTEXT: groups 3, then 1, without formatting. Both cut to 60.
void importazione_dxf::testo(bool mtext) {
    conteggio_entita& c = lette[mtext ? "MTEXT" : "TEXT"];
    ++c.trovate;
    double x = 0, y = 0, z = 0;
    estrusione_dxf estrusione;
    std::string piano = "0", parti, finale;
    bool carta = false;
    leggi_coppie_entita(file_, [&](gruppo_dxf& g) {
        if (!mtext && estrusione.leggi(g)) {
            return;
        } else if (g.codice == 8) {
            piano = g.valore;
        } else if (g.codice == 67) {
            carta = intero_dxf(g.valore) == 1;
        } else if (g.codice == 10) {
            x = leggi_numero_dxf(g.valore);
        } else if (g.codice == 20) {
            y = leggi_numero_dxf(g.valore);
        } else if (g.codice == 30) {
            z = leggi_numero_dxf(g.valore);
        } else if (g.codice == 1) {
            finale = std::move(g.valore);
        } else if (g.codice == 3 && mtext && parti.size() < 4 * byte_massimi_riga) {
            parti += g.valore;
        }
    });
    if (esclusa(carta, piano, c)) return;
    estrusione.nel_mondo(x, y, z);  // the origin test is on the world point
    if (x == 0 && y == 0) {
        ++c.origine;
        return;
    }
    std::string t = parti + finale;
    t = codici_speciali_dxf(mtext ? testo_mtext_semplice(t) : t);
    t = utf8_sinistra(t, 60);
    if (!coordinata_valida(x) || !coordinata_valida(y)) {
        ++entita_fuori_scala;
    } else if (num_testi >= max_testi) {
        ++testi_ignorati;
    } else {
        nuovo_testo(x, y, t);
        ++c.importate;
    }
}

// The segments between consecutive vertices, and the closing one of a closed polyline.
void importazione_dxf::segmenti(const std::vector<vertice_dxf>& v, bool chiusa, conteggio_entita& c) {
    const std::size_t n = v.size();
    const std::size_t quanti = chiusa && n > 2 ? n : (n > 0 ? n - 1 : 0);
    bool aggiunta = false, fuori = false;
    for (std::size_t i = 0; i < quanti; ++i) {
        const vertice_dxf& a = v[i];
        const vertice_dxf& b = v[(i + 1) % n];
        const esito e = aggiungi_linea(a.x, a.y, b.x, b.y);
        if (e == esito::aggiunta) {
            aggiunta = true;
            ++c.segmenti;
            if (a.arco) ++c.archi;
        }
        if (e == esito::fuori_scala) fuori = true;
    }
    if (aggiunta) ++c.importate;
    if (fuori) ++entita_fuori_scala;
}

// LWPOLYLINE: flag 1 of group 70 closes it; each group 10 starts a vertex, 20 is its y, 42
// its bulge (an arc to the next vertex).
void importazione_dxf::polilinea_leggera() {
    conteggio_entita& c = lette["LWPOLYLINE"];
    ++c.trovate;
    std::vector<vertice_dxf> v;
    int bandiere = 0;
    double quota = 0;
    estrusione_dxf estrusione;
    std::string piano = "0";
    bool carta = false;
    leggi_coppie_entita(file_, [&](const gruppo_dxf& g) {
        if (estrusione.leggi(g)) {
            return;
        } else if (g.codice == 8) {
            piano = g.valore;
        } else if (g.codice == 38) {
            quota = leggi_numero_dxf(g.valore);
        } else if (g.codice == 67) {
            carta = intero_dxf(g.valore) == 1;
        } else if (g.codice == 10) {
            v.push_back({leggi_numero_dxf(g.valore), 0, false});
        } else if (g.codice == 20 && !v.empty()) {
            v.back().y = leggi_numero_dxf(g.valore);
        } else if (g.codice == 42 && !v.empty()) {
            v.back().arco = leggi_numero_dxf(g.valore) != 0;
        } else if (g.codice == 70) {
            bandiere = intero_dxf(g.valore);
        }
    });
    if (esclusa(carta, piano, c)) return;
    for (vertice_dxf& w : v) estrusione.nel_mondo(w.x, w.y, quota);
    segmenti(v, (bandiere & 1) != 0, c);
}

// POLYLINE with its VERTEX entities up to SEQEND: flag 1 closes it; meshes (flags 16 and
// 64) are not read; spline frame points (vertex flag 16) are not vertices of the line.
void importazione_dxf::polilinea() {
    conteggio_entita& c = lette["POLYLINE"];
    ++c.trovate;
    int bandiere = 0;
    double quota = 0;
    estrusione_dxf estrusione;
    std::string piano = "0";
    bool carta = false;
    leggi_coppie_entita(file_, [&](const gruppo_dxf& g) {
        estrusione.leggi(g);
        if (g.codice == 8) piano = g.valore;
        if (g.codice == 30) quota = leggi_numero_dxf(g.valore);
        if (g.codice == 67) carta = intero_dxf(g.valore) == 1;
        if (g.codice == 70) bandiere = intero_dxf(g.valore);
    });
    std::vector<vertice_dxf> v;
    while (auto g = leggi_coppia(file_)) {
        const std::string nome = nome_maiuscolo(g->valore);
        if (g->codice != 0 || (nome != "VERTEX" && nome != "SEQEND")) {
            rimetti_coppia(file_, std::move(*g));
            break;
        }
        if (nome == "SEQEND") break;
        vertice_dxf w;
        int bandiere_vertice = 0;
        leggi_coppie_entita(file_, [&](const gruppo_dxf& h) {
            if (h.codice == 10) w.x = leggi_numero_dxf(h.valore);
            if (h.codice == 20) w.y = leggi_numero_dxf(h.valore);
            if (h.codice == 42) w.arco = leggi_numero_dxf(h.valore) != 0;
            if (h.codice == 70) bandiere_vertice = intero_dxf(h.valore);
        });
        if ((bandiere_vertice & 16) == 0) v.push_back(w);
    }
    if ((bandiere & (16 | 64)) != 0 || esclusa(carta, piano, c)) return;
    // a 2D polyline's vertices are in its object coordinates, a 3D one's (flag 8) in the world's
    if ((bandiere & 8) == 0)
        for (vertice_dxf& w : v) estrusione.nel_mondo(w.x, w.y, quota);
    segmenti(v, (bandiere & 1) != 0, c);
}

// The scan, group by group: a group 0 names an entity or a section mark; a line out of step
// with the groups is skipped. Layers are read in the TABLES section, entities in the
// ENTITIES section only (the blocks hold definitions, not the plan).
void importazione_dxf::leggi() {
    std::string sezione;
    for (;;) {
        auto g = leggi_coppia(file_);
        if (!g) {
            if (!file_.leggi()) break;
            ++righe_lette;
            continue;
        }
        righe_lette += 2;
        if (g->codice != 0) continue;
        const std::string nome = nome_maiuscolo(g->valore);
        if (nome == "SECTION") {
            sezione.clear();
            if (auto h = leggi_coppia(file_)) {
                if (h->codice == 2)
                    sezione = nome_maiuscolo(h->valore);
                else
                    rimetti_coppia(file_, std::move(*h));
            }
            continue;
        }
        if (nome == "ENDSEC") {
            sezione.clear();
        } else if (sezione == "TABLES" && nome == "LAYER") {
            piano();
        } else if (sezione != "ENTITIES") {
            continue;
        } else if (nome == "LINE") {
            linea();
        } else if (nome == "TEXT" || nome == "MTEXT") {
            testo(nome == "MTEXT");
        } else if (nome == "LWPOLYLINE") {
            polilinea_leggera();
        } else if (nome == "POLYLINE") {
            polilinea();
        } else if (nome_entita(nome)) {
            ++ignorate[nome];
        }
    }
}

// A text DXF drawing begins with a section (after comments, group 999) and ends with the
// group 0 EOF (followed at most by blanks or an end-of-file mark).
// A binary DXF: its 22-byte sentinel, a line ending in "Binary DXF" then CR, LF, SUB and a
// zero byte. The stream is left at its start.
bool dxf_binario(std::ifstream& f) {
    char testa[22] = {};
    f.read(testa, sizeof testa);
    const bool binario = f.gcount() == static_cast<std::streamsize>(sizeof testa) &&
                         std::string_view(testa, 22).substr(8, 10) == "Binary DXF" &&
                         std::string_view(testa + 18, 4) == std::string_view("\r\n\x1A\0", 4);
    f.clear();
    f.seekg(0);
    return binario;
}

bool disegno_dxf_completo(std::ifstream& f) {
    {
        lettore_righe_dxf inizio(f);
        std::optional<gruppo_dxf> g;
        do {
            g = leggi_coppia(inizio);
        } while (g && g->codice == 999);
        if (!g || g->codice != 0 || nome_maiuscolo(g->valore) != "SECTION") return false;
    }
    f.clear();
    f.seekg(0, std::ios::end);
    const std::streamoff dimensione = f.tellg();
    const std::streamoff coda = std::min<std::streamoff>(dimensione, 512);
    std::string fine(static_cast<std::size_t>(coda), '\0');
    f.seekg(dimensione - coda);
    f.read(fine.data(), coda);
    if (!f) return false;
    while (!fine.empty() && (fine.back() == ' ' || fine.back() == '\t' || fine.back() == '\r' ||
                             fine.back() == '\n' || fine.back() == '\x1a' || fine.back() == '\0'))
        fine.pop_back();
    std::vector<std::string_view> righe;
    std::string_view resto(fine);
    for (int i = 0; i < 2; ++i) {
        const std::size_t a_capo = resto.rfind('\n');
        righe.push_back(senza_spazi(a_capo == std::string_view::npos ? resto : resto.substr(a_capo + 1)));
        if (a_capo == std::string_view::npos) break;
        resto = resto.substr(0, a_capo);
    }
    for (std::string_view& r : righe)
        if (!r.empty() && r.back() == '\r') r = senza_spazi(r.substr(0, r.size() - 1));
    return righe.size() == 2 && maiuscolo_testo(righe[0]) == "EOF" && codice_gruppo(righe[1]) == 0;
}

// A listing line whole: fine on the next line where the whole passes 80 columns.
void scrivi_righe_tabulato(const std::string& inizio, std::string_view fine) {
    for (const std::string& riga : righe_di_80(inizio, fine)) scrivi_riga_tabulato(riga);
}

// The kinds counted in the listing: those read, in this order, then the others.
void elenca_entita(const importazione_dxf& imp) {
    if (imp.lette.empty() && imp.ignorate.empty()) return;
    scrivi_riga_tabulato("%entità del file dxf per tipo:");
    auto nome = [](const std::string& n) { return utf8_riempi_destra(n, 12); };
    for (const char* tipo : {"LINE", "LWPOLYLINE", "POLYLINE", "TEXT", "MTEXT"}) {
        const auto it = imp.lette.find(tipo);
        if (it == imp.lette.end()) continue;
        const conteggio_entita& c = it->second;
        std::string riga =
            nome(tipo) + "trovate:" + str_intero(c.trovate, 4) + " importate:" + str_intero(c.importate, 4);
        std::string archi;
        if (std::string_view(tipo).ends_with("POLYLINE")) {
            riga += " in" + str_intero(c.segmenti, 4) + " segmenti";
            if (c.archi > 0) archi = " (" + str_intero(c.archi) + " archi resi diritti)";
        }
        scrivi_righe_tabulato(riga, archi);
        // why the others were left out, under the kind: the first reason, then the others
        std::vector<std::string> perche;
        if (c.nascoste > 0) perche.push_back(str_intero(c.nascoste) + " su piani spenti o congelati");
        if (c.carta > 0) perche.push_back(str_intero(c.carta) + " nello spazio carta");
        if (c.origine > 0) perche.push_back(str_intero(c.origine) + " nel punto 0,0");
        if (perche.empty()) continue;
        std::string altre;
        for (std::size_t i = 1; i < perche.size(); ++i) altre += (i == 1 ? " " : ", ") + perche[i];
        scrivi_righe_tabulato(nome("") + "escluse: " + perche[0] + (altre.empty() ? "" : ","), altre);
    }
    for (const auto& [tipo, n] : imp.ignorate)
        scrivi_riga_tabulato(nome(tipo) + "trovate:" + str_intero(n, 4) + " importate:   0 (tipo non letto)");
    bool titolo = false;
    for (const auto& [chiave, p] : imp.piani_nascosti) {
        if (p.escluse == 0) continue;
        if (!titolo) scrivi_riga_tabulato("%entità non importate perché su piani non visibili:");
        titolo = true;
        const char* stato = p.spento && p.congelato ? "spento e congelato"
                            : p.spento              ? "spento"
                                                    : "congelato";
        scrivi_righe_tabulato("piano " + p.nome,
                              " (" + std::string(stato) + "):" + str_intero(p.escluse, 5) + " entità");
    }
}

// The added lines' ends rounded to whole units; a line that this leaves without length is
// removed. Answers how many were removed.
int arrotonda_linee_aggiunte(int linee_prima) {
    int tenute = linee_prima;
    for (int i = linee_prima + 1; i <= num_linee; ++i) {
        const double x1 = std::round(linee_x1[i]), y1 = std::round(linee_y1[i]);
        const double x2 = std::round(linee_x2[i]), y2 = std::round(linee_y2[i]);
        if (x1 == x2 && y1 == y2) continue;
        ++tenute;
        linee_x1[tenute] = x1;
        linee_y1[tenute] = y1;
        linee_x2[tenute] = x2;
        linee_y2[tenute] = y2;
        linee_marcate[tenute] = linee_marcate[i];
        linee_tipo_cad[tenute] = linee_tipo_cad[i];
    }
    const int tolte = num_linee - tenute;
    num_linee = tenute;
    return tolte;
}

std::string numero_esteso(double v) { return togli_spazi(str_reale(v, 0, 3)); }

}  // namespace

std::string cifra_breve(double v) {
    if (v != 0 && std::fabs(v) < 0.001) {
        char buffer[400];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
        return std::string(buffer, r.ptr);
    }
    std::string t = numero_esteso(v);
    while (t.ends_with('0')) t.pop_back();
    if (t.ends_with('.')) t.pop_back();
    return t == "-0" ? "0" : t;
}

namespace {}  // namespace

double leggi_numero_dxf(std::string_view riga) {
    std::string numero;
    std::size_t i = 0;
    auto salta_spazi = [&] {
        while (i < riga.size() && riga[i] == ' ') ++i;
    };
    for (;; ++i) {
        salta_spazi();
        if (i >= riga.size()) break;
        const char c = riga[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            numero.push_back(c);
            continue;
        }
        if ((c == 'E' || c == 'e') && !numero.empty()) {
            std::size_t j = i + 1;
            std::string esponente = "e";
            while (j < riga.size() && riga[j] == ' ') ++j;
            if (j < riga.size() && (riga[j] == '+' || riga[j] == '-')) esponente.push_back(riga[j++]);
            bool cifre = false;
            for (;; ++j) {
                while (j < riga.size() && riga[j] == ' ') ++j;
                if (j >= riga.size() || riga[j] < '0' || riga[j] > '9') break;
                esponente.push_back(riga[j]);
                cifre = true;
            }
            if (cifre) numero += esponente;
        }
        break;
    }
    double valore = 0;
    const char* fine = numero.data() + numero.size();
    const auto [p, errore] = std::from_chars(numero.data(), fine, valore);
    if (p != fine) return 0;
    if (errore == std::errc::result_out_of_range) {
        // too large a magnitude (a value too small to hold is 0)
        const auto e = numero.find('e');
        const bool esponente_negativo =
            e != std::string::npos && e + 1 < numero.size() && numero[e + 1] == '-';
        if (esponente_negativo) return 0;
        return numero[0] == '-' ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
    }
    if (errore != std::errc{}) return 0;
    return valore;
}

bool scala_disegno_dxf(double fattore, int linee_prima, int testi_prima) {
    bool entro = fattore > 0 && std::isfinite(fattore);
    auto controlla = [&](double v) {
        if (!(std::fabs(v * fattore) <= coordinata_massima)) entro = false;
    };
    for (int i = linee_prima + 1; entro && i <= num_linee; ++i) {
        controlla(linee_x1[i]);
        controlla(linee_y1[i]);
        controlla(linee_x2[i]);
        controlla(linee_y2[i]);
    }
    for (int i = testi_prima + 1; entro && i <= num_testi; ++i) {
        controlla(testi_x[i]);
        controlla(testi_y[i]);
    }
    if (!entro) {
        mostra_errore(
            "fattore moltiplicativo non accettato: deve essere maggiore di 0 e lasciare il disegno "
            "entro i limiti delle coordinate; il disegno non è stato modificato");
        return false;
    }
    for (int i = linee_prima + 1; i <= num_linee; ++i) {
        linee_x1[i] *= fattore;
        linee_y1[i] *= fattore;
        linee_x2[i] *= fattore;
        linee_y2[i] *= fattore;
    }
    for (int i = testi_prima + 1; i <= num_testi; ++i) {
        testi_x[i] *= fattore;
        testi_y[i] *= fattore;
    }
    return true;
}

double fattore_scala_proposto(double larghezza, double altezza) {
    double adatta = std::numeric_limits<double>::infinity();
    if (larghezza > 0) adatta = std::min(adatta, larghezza_schermo / larghezza);
    if (altezza > 0) adatta = std::min(adatta, altezza_schermo / altezza);
    if (!std::isfinite(adatta) || !(adatta > 0)) return 1;
    const int esponente = static_cast<int>(std::floor(std::log10(adatta)));
    // read back from its text, so that the factor is the decimal it is shown as
    auto fattore = [esponente](int cifra) {
        const std::string t = std::to_string(cifra) + "e" + std::to_string(esponente);
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    };
    for (const int m : {5, 2}) {
        if (fattore(m) <= adatta) return fattore(m);
    }
    return fattore(1);
}

std::string domanda_scala_dxf(double larghezza, double altezza, double fattore) {
    return "immetti il fattore moltiplicativo (se minore di 1 riduci le dimensioni originarie, maggiore di 1 "
           "aumenti).\nIl disegno dxf misura " +
           cifra_breve(larghezza) + " x " + cifra_breve(altezza) + " unità del disegno; con il fattore " +
           cifra_breve(fattore) + " misurerà " + cifra_breve(larghezza * fattore) + " x " +
           cifra_breve(altezza * fattore) + ".";
}

void leggi_file_dxf(const std::filesystem::path& nome) {
    stop_calcolo = 1;
    tabulato_su_secondario();
    const int linee_prima = num_linee;
    const int testi_prima = num_testi;
    const std::string nome_file = nome.string();

    std::error_code ec;
    if (!std::filesystem::exists(nome, ec)) {
        mostra_errore("Il file :" + nome_file + " non esiste!");
        return;
    }
    std::ifstream f;
    if (!std::filesystem::is_directory(nome, ec)) f.open(nome, std::ios::binary);
    if (!f.is_open()) {
        ui().messaggio(tipo_messaggio::avvertimento,
                       "Errore di accesso al file:" + nome_file + "(aperto in AUTOCAD?)");
        return;
    }
    if (dxf_binario(f)) {
        mostra_errore(
            "Il file :" + nome_file +
            " è un disegno DXF binario, che il programma non legge: salvarlo come DXF di testo (ASCII) "
            "e importare quello; " +
            std::string(nulla_importato));
        return;
    }
    if (!disegno_dxf_completo(f)) {
        mostra_errore(
            "Il file :" + nome_file +
            " non è un disegno DXF (vuoto, troncato o di un altro formato): " + std::string(nulla_importato));
        return;
    }
    f.clear();
    f.seekg(0);

    lettore_righe_dxf file(f);
    importazione_dxf imp(file);
    imp.leggi();
    f.close();

    // The extent of the added lines and texts; the added elements are moved to its origin.
    double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    bool primo = true;
    auto punto = [&](double x, double y) {
        if (primo) {
            min_x = max_x = x;
            min_y = max_y = y;
            primo = false;
        }
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    };
    for (int i = linee_prima + 1; i <= num_linee; ++i) {
        punto(linee_x1[i], linee_y1[i]);
        punto(linee_x2[i], linee_y2[i]);
    }
    for (int i = testi_prima + 1; i <= num_testi; ++i) punto(testi_x[i], testi_y[i]);
    // once turned, y runs up to 1.1 times the height
    if (max_x - min_x > coordinata_massima || 1.1 * (max_y - min_y) > coordinata_massima) {
        num_linee = linee_prima;
        num_testi = testi_prima;
        mostra_errore("Il disegno dxf " + nome_file + " è troppo esteso: x da " + numero_esteso(min_x) +
                      " a " + numero_esteso(max_x) + ", y da " + numero_esteso(min_y) + " a " +
                      numero_esteso(max_y) + "; il disegno può estendersi al massimo per " +
                      numero_esteso(coordinata_massima / 1.1) + " unità: " + std::string(nulla_importato));
        return;
    }
    const double dx = -min_x;
    const double dy = -min_y;
    for (int i = linee_prima + 1; i <= num_linee; ++i) {
        linee_x1[i] += dx;
        linee_x2[i] += dx;
        linee_y1[i] += dy;
        linee_y2[i] += dy;
    }
    for (int i = testi_prima + 1; i <= num_testi; ++i) {
        testi_x[i] += dx;
        testi_y[i] += dy;
    }
    max_x -= min_x;
    max_y -= min_y;
    const double spostato_x = min_x, spostato_y = min_y;
    min_x = min_y = 0;

    // What was left out, first: a long listing may not keep its end.
    if (imp.linee_ignorate > 0)
        scrivi_riga_tabulato("@raggiunto il limite di " + str_intero(max_linee) + " linee: ignorate " +
                             str_intero(imp.linee_ignorate) + " linee del file dxf");
    if (imp.testi_ignorati > 0)
        scrivi_riga_tabulato("@raggiunto il limite di " + str_intero(max_testi) + " testi: ignorati " +
                             str_intero(imp.testi_ignorati) + " testi del file dxf");
    if (imp.entita_fuori_scala > 0)
        scrivi_riga_tabulato("@ignorate " + str_intero(imp.entita_fuori_scala) +
                             " entità del file dxf con coordinate oltre 1E15");

    // The lists, the y axis turned, the lists again.
    scrivi_riga_tabulato("%rami prima");
    elenca_linee(linee_prima + 1, num_linee);
    scrivi_riga_tabulato("%testi");
    elenca_testi(testi_prima + 1, num_testi);
    for (int i = linee_prima + 1; i <= num_linee; ++i) {
        linee_y1[i] = 1.1 * max_y - linee_y1[i];
        linee_y2[i] = 1.1 * max_y - linee_y2[i];
    }
    for (int i = testi_prima + 1; i <= num_testi; ++i) testi_y[i] = 1.1 * max_y - testi_y[i];
    scrivi_riga_tabulato("%rami ");
    elenca_linee(linee_prima + 1, num_linee);
    scrivi_riga_tabulato("%testi");
    elenca_testi(testi_prima + 1, num_testi);

    // The summary.
    scrivi_righe_tabulato("%lettura file dxf=", nome_file);
    scrivi_riga_tabulato("TROVATE LINEE TESTO:" + str_intero(imp.righe_lette, 4));
    scrivi_riga_tabulato("TESTI        :" + str_intero(num_testi - testi_prima, 4));
    scrivi_riga_tabulato("RAMI LETTI        :" + str_intero(num_linee - linee_prima, 4));
    scrivi_riga_tabulato("minimo x=" + str_reale(min_x, 10, 3) + " massimo x=" + str_reale(max_x, 10, 3));
    scrivi_riga_tabulato("minimo y=" + str_reale(min_y, 10, 3) + " massimo y=" + str_reale(max_y, 10, 3));
    if (spostato_x != 0 || spostato_y != 0)
        scrivi_righe_tabulato(
            "%disegno spostato nell'origine: nel file parte da x=" + numero_esteso(spostato_x),
            " y=" + numero_esteso(spostato_y));
    elenca_entita(imp);
    // Decimal commas in the added texts that begin with a digit.
    int corretti = 0;
    for (int i = testi_prima + 1; i <= num_testi; ++i) {
        std::string t = testi[i].str();
        if (utf8_lunghezza(t) <= 1 || t[0] < '0' || t[0] > '9' || t.find(',') == std::string::npos) continue;
        for (char& c : t)
            if (c == ',') c = '.';
        testi[i] = t;
        ++corretti;
    }
    if (corretti > 0)
        scrivi_riga_tabulato("%! Ho trovato e corretto " + str_intero(corretti, 3) +
                             " lunghezze con la virgola anzichè il punto decimale");

    // The drawing against the screen (no figure for an axis whose largest value is 0).
    if (max_x > 0) {
        const double fx = larghezza_schermo / max_x;
        if (fx <= 1)
            scrivi_riga_tabulato("il disegno dxf occupa la frazione orizzontale =" + cifra_adattamento(fx) +
                                 " dello schermo");
        else
            scrivi_riga_tabulato("il video del PC occupa in orizzontale =" + cifra_adattamento(fx) +
                                 " volte il disegno dxf");
    }
    if (max_y > 0) {
        const double fy = altezza_schermo / max_y;
        if (fy <= 1)
            scrivi_riga_tabulato("il disegno dxf occupa la frazione verticale   =" + cifra_adattamento(fy) +
                                 " dello schermo");
        else
            scrivi_riga_tabulato("il video del PC occupa in verticale   =" + cifra_adattamento(fy) +
                                 " volte il disegno dxf");
    }

    if (num_linee == linee_prima && num_testi == testi_prima) {
        const std::string perche = "non ha linee né testi da importare nello spazio del modello:";
        // the path whole, then the message on lines of whole words
        scrivi_righe_tabulato("@Il file :", nome_file);
        scrivi_riga_tabulato("@" + perche);
        scrivi_riga_tabulato("@" + std::string(nulla_importato));
        mostra_errore("Il file :" + nome_file + " " + perche + " " + std::string(nulla_importato));
        mostra_visore(2);
        return;
    }

    // The scale of the whole drawing, then the added line ends rounded to whole units.
    const std::string titolo =
        "immetti il fattore moltiplicativo( se minore di 1 riduci le dimensioni originarie,maggiore di1 "
        "aumenti)";
    // Leaving the box, or a factor that is no number or is refused, imports nothing.
    const double proposto = fattore_scala_proposto(max_x, max_y);
    const auto risposta =
        ui().chiedi_testo(titolo, domanda_scala_dxf(max_x, max_y, proposto), cifra_breve(proposto));
    const auto fattore = risposta ? numero_digitato(*risposta) : std::nullopt;
    if (risposta && !fattore)
        ui().messaggio(tipo_messaggio::errore, "fattore moltiplicativo non numerico: " + *risposta +
                                                   ". Il disegno dxf non è stato importato.");
    if (!fattore || !scala_disegno_dxf(*fattore, linee_prima, testi_prima)) {
        num_linee = linee_prima;
        num_testi = testi_prima;
        scrivi_riga_tabulato(risposta ? "@fattore moltiplicativo non accettato: il disegno resta com'era"
                                      : "@importazione annullata: il disegno resta com'era");
        mostra_visore(2);
        return;
    }
    if (const int tolte = arrotonda_linee_aggiunte(linee_prima); tolte > 0)
        scrivi_riga_tabulato("%! " + str_intero(tolte) +
                             " linee più corte di un'unità dopo la scala: non importate");

    // The report.
    mostra_visore(2);
}

}  // namespace idraven
