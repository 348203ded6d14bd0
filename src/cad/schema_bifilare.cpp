/*
 * Reads a network from exported text into nodes, branches, users, pumps and inlets, and draws it
 * as a double-line schematic on a dispositivo_grafico. leggi_testo_exp checks every section into a
 * scratch object and only then replaces the members, so a rejected file leaves the network already
 * shown as it was. disegna_schema sets the shared drawing state (stampante_, fx_, fy_, larghezza_,
 * posa_) for one pass and resets it at the end. It draws junctions, branch lines, arrows and
 * pictures first, registering each with the label placer, then writes node numbers, branch values
 * and users' captions where they fit. Every list keeps a placeholder in slot 0, so items are
 * numbered from 1.
 */
#include "cad/schema_bifilare.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string_view>

#include "base/colori.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tasti_virtuali.h"
#include "base/testo.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "cad/file_exp.h"
#include "cad/formato_exp.h"
#include "cad/schema_dxf.h"

namespace idraven {

namespace {

// Degrees per radian; dividing degrees by it gives radians and multiplying radians by it gives
// degrees.
constexpr double gradi_radiante = 180 / std::numbers::pi;

// Picture k (1-based, as used by nome_immagine_schema and the constructor) has its file name at
// position k - 1.
const char* const nomi_immagini[num_immagini_schema] = {"rubinetto_h.bmp",
                                                        "rubinetto_v.bmp",
                                                        "VALVOLA_nonritorno_h.bmp",
                                                        "VALVOLA_nonritorno_v.bmp",
                                                        "VALVOLA.bmp",
                                                        "saracinesca_v.bmp",
                                                        "saracinesca_h.bmp",
                                                        "VALVOLA_sfera.bmp",
                                                        "pompa_h.bmp",
                                                        "pompa_v.bmp",
                                                        "serbatoio.bmp",
                                                        "serbatoio_grande.bmp",
                                                        "VALVOLA_gas_h.bmp",
                                                        "VALVOLA_gas_v.bmp",
                                                        "contatore_gas_h.bmp",
                                                        "contatore_gas_v.bmp",
                                                        "cucina.bmp",
                                                        "stufa_gas.bmp",
                                                        "scaldabagno.bmp",
                                                        "forno_gas.bmp",
                                                        "caldaia.bmp",
                                                        "generica_gas.bmp",
                                                        "idrante.bmp",
                                                        "sprinkler_dx.bmp",
                                                        "sprinkler_sx.bmp",
                                                        "sprinkler_su.bmp",
                                                        "sprinkler_giu.bmp",
                                                        "naspo_dx.bmp",
                                                        "naspo_sx.bmp",
                                                        "naspo_su.bmp",
                                                        "naspo_giu.bmp",
                                                        "circolatore_h.bmp",
                                                        "circolatore_v.bmp",
                                                        "radiatore_acc_dx.bmp",
                                                        "radiatore_acc_sx.bmp",
                                                        "radiatore_all_dx.bmp",
                                                        "radiatore_all_sx.bmp",
                                                        "pistola_ac_sx.bmp",
                                                        "pistola_ac_dx.bmp",
                                                        "pistola_ac_giu.bmp",
                                                        "pistola_ac_su.bmp",
                                                        "serbatoio_ac.bmp",
                                                        "serbatoio_ac.bmp",
                                                        "contatore_acqua_h.bmp",
                                                        "contatore_acqua_v.bmp",
                                                        "bidet.bmp",
                                                        "vaso_wc.bmp",
                                                        "lavastoviglie.bmp",
                                                        "lavatrice.bmp",
                                                        "lavello.bmp",
                                                        "lavello_cucina.bmp",
                                                        "vasca.bmp",
                                                        "doccia.bmp",
                                                        "irrigatore_dx.bmp",
                                                        "irrigatore_sx.bmp",
                                                        "irrigatore_giu.bmp",
                                                        "irrigatore_su.bmp",
                                                        "ELETTROVAL_h.bmp",
                                                        "ELETTROVAL_V.bmp",
                                                        "bocchetta_mandata.bmp",
                                                        "bocchetta_ripresa.bmp",
                                                        "fan_sx.bmp",
                                                        "fan_dx.bmp",
                                                        "fan_su.bmp",
                                                        "fan_giu.bmp",
                                                        "filtro_aria.bmp",
                                                        "filtro_piscina.bmp",
                                                        "piscina_vasca.bmp",
                                                        "vasca_compenso.bmp",
                                                        "serranda_aria.bmp"};

// Trims spaces and tabs from both ends; a carriage return is dropped only at the end.
std::string_view senza_blanchi(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A number field: blanks around it, "," not allowed inside (it is the separator).
bool numero(std::string_view s, double& v) {
    // A leading '+' is removed by hand because std::from_chars does not accept one. The whole
    // field must be consumed and the value must be finite: "1.5x" fails at the check on r.ptr, and
    // "inf" parses but is refused by std::isfinite.
    s = senza_blanchi(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// A whole number, truncated; outside the 16-bit range (or not a number) it is not one.
bool intero16(std::string_view s, std::int16_t& n) {
    // Example: "-3.7" truncates to -3 and is accepted; "40000" parses but is outside int16 and
    // gives false, leaving n unchanged.
    double v = 0;
    if (!numero(s, v)) return false;
    v = std::trunc(v);
    if (v < -32768 || v > 32767) return false;
    n = static_cast<std::int16_t>(v);
    return true;
}

// Always returns at least one field: an empty line gives one empty field, "a,,b" gives three with
// an empty middle one, and a trailing separator gives an empty last field.
std::vector<std::string_view> campi(std::string_view riga) {
    std::vector<std::string_view> c;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = riga.find(formato_exp::separatore, inizio);
        if (fine == std::string_view::npos) {
            c.push_back(riga.substr(inizio));
            return c;
        }
        c.push_back(riga.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
}

// Thrown by every check while reading; leggi_testo_exp catches it and shows motivo as the reason
// the file cannot be shown.
struct rifiuto {
    std::string motivo;
};

// Splits the whole text on '\n', drops a trailing '\r' from each line and normalises it. A final
// '\n' adds no empty last line, because the loop stops when inizio reaches the end.
class righe_exp {
public:
    explicit righe_exp(std::string_view testo) {
        std::size_t inizio = 0;
        while (inizio < testo.size()) {
            std::size_t fine = testo.find('\n', inizio);
            if (fine == std::string_view::npos) fine = testo.size();
            std::string_view r = testo.substr(inizio, fine - inizio);
            if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
            righe_.push_back(normalizza_riga(r));
            inizio = fine + 1;
        }
    }
    // Hands out the lines in order. Running past the last one throws, so a truncated file is
    // rejected wherever a line is missing.
    const std::string& prossima() {
        if (k_ >= righe_.size()) throw rifiuto{"file incompleto"};
        return righe_[k_++];
    }
    // A section's count line, within 0..massimo.
    int conteggio(const char* sezione, int massimo) {
        // Consumes two lines, the section header and the count. A count below zero, above massimo
        // or not a whole number rejects the file.
        prossima();  // the section header, not checked
        std::int16_t n = 0;
        if (!intero16(prossima(), n) || n < 0)
            throw rifiuto{std::string("numero di elementi illeggibile nella sezione ") + sezione};
        if (n > massimo)
            throw rifiuto{std::string("più di ") + std::to_string(massimo) + " elementi nella sezione " +
                          sezione};
        return n;
    }

private:
    std::vector<std::string> righe_;
    std::size_t k_ = 0;
};

// The numbers of fields da, da + 1, ... up to n of them, stopping at the first field that is
// not one.
std::vector<double> numeri(const std::vector<std::string_view>& c, std::size_t da, std::size_t n) {
    // The result can be shorter than n, when a field does not parse or the fields run out; callers
    // check its size to decide whether the line is readable.
    std::vector<double> v;
    for (std::size_t k = da; k < c.size() && v.size() < n; ++k) {
        double x = 0;
        if (!numero(c[k], x)) break;
        v.push_back(x);
    }
    return v;
}

void controlla(bool buono, const std::string& motivo) {
    if (!buono) throw rifiuto{motivo};
}

// Truncates and rejects values outside int16, so an out-of-range index in the file aborts the read
// instead of wrapping.
std::int16_t a16(double v) {
    v = std::trunc(v);
    if (v < -32768 || v > 32767) throw rifiuto{"valore fuori dai limiti"};
    return static_cast<std::int16_t>(v);
}

// Node coordinates are limited to ±1e9, the same bound sposta_sx clamps to when panning.
std::int32_t a32(double v) {
    v = std::trunc(v);
    if (v < -1e9 || v > 1e9) throw rifiuto{"coordinata fuori dai limiti"};
    return static_cast<std::int32_t>(v);
}

// A pixel position: the nearest whole pixel.
int pos(double v) {
    // A value that is not finite becomes 0. The clamp to ±2e9 keeps the conversion within the
    // range of a 32-bit int.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::round(v), -2e9, 2e9));
}

// A branch's flow as written, without its sign: the arrow gives the direction.
std::string portata_scritta(const tobj_ramo& b) {
    // Example: "-12.5" is shown as "12.5"; freccia_ramo turns the arrow for a negative q.
    return b.testo_q.starts_with('-') ? b.testo_q.substr(1) : b.testo_q;
}

}  // namespace

void tobj_graph::setta_dim(double l, double a) {
    // Rounded and clamped, so sizes outside int16 saturate instead of wrapping.
    largh = static_cast<std::int16_t>(std::clamp(std::round(l), -32768.0, 32767.0));
    alt = static_cast<std::int16_t>(std::clamp(std::round(a), -32768.0, 32767.0));
}

std::string nome_immagine_schema(int indice) {
    // Numbers outside 1..num_immagini_schema give an empty name.
    if (indice < 1 || indice > num_immagini_schema) return {};
    return nomi_immagini[indice - 1];
}

// Gives the direction from point 1 to point 2 in radians, in the range 0 to 2π. When x differs by
// less than 5 the direction snaps to exactly 90° or 270°, which lets incrocio_bordi treat the edge
// as vertical. Example: (0,0) to (10,10) gives atan(1) = 45° and so π/4. (10,0) to (0,0) gives
// 180° through the second case. Equal y with x1 < x2 matches none of the four cases and gives 0.
double angolo_ramo_schema(double x1, double y1, double x2, double y2) {
    double gradi = 0;
    if (std::fabs(x1 - x2) < 5) {
        gradi = y2 > y1 ? 90 : 270;
    } else {
        const double r = std::atan(std::fabs((y1 - y2) / (x1 - x2))) * gradi_radiante;
        if (x1 < x2 && y1 < y2)
            gradi = r;
        else if (x2 < x1 && y2 >= y1)
            gradi = 180 - r;
        else if (x2 < x1 && y2 < y1)
            gradi = 180 + r;
        else if (x1 < x2 && y2 < y1)
            gradi = 360 - r;
        else
            gradi = 0;
    }
    return gradi / gradi_radiante;
}

// Angles are in degrees. The result is the crossing of the line through a at angolo_a and the line
// through b at angolo_b. Example: a = (0,0) at 0° and b = (10,5) at 90°. b is vertical, so x = 10,
// and the slope from a is 0, so y = 0 + 0·(10 - 0) = 0, giving (10,0).
void incrocio_bordi(double xa, double ya, double angolo_a, double xb, double yb, double angolo_b, double& x,
                    double& y) {
    auto verticale = [](double a) { return std::fabs(a - 90) < 1e-9 || std::fabs(a - 270) < 1e-9; };
    auto pendenza = [](double a) {
        const double m = std::tan(a / gradi_radiante);
        // Slopes below 1e-5 count as exactly horizontal, so angles that differ only by rounding
        // meet cleanly.
        return std::fabs(m) < 0.00001 ? 0.0 : m;
    };
    const bool va = verticale(angolo_a), vb = verticale(angolo_b);
    if (va && vb) {
        x = xa;
        y = (ya + yb) / 2;
        return;
    }
    if (va || vb) {
        const double xv = va ? xa : xb;
        const double m = va ? pendenza(angolo_b) : pendenza(angolo_a);
        const double x0 = va ? xb : xa, y0 = va ? yb : ya;
        x = xv;
        y = y0 + m * (xv - x0);
        return;
    }
    const double ma = pendenza(angolo_a), mb = pendenza(angolo_b);
    if (std::fabs(ma - mb) < 1e-9) {
        // parallel edges (a straight run through the node): they meet halfway
        x = (xa + xb) / 2;
        y = (ya + yb) / 2;
        return;
    }
    // Solves ya + ma·(x - xa) = yb + mb·(x - xb) for x; the parallel check above keeps ma - mb
    // away from zero.
    x = (yb - ya + ma * xa - mb * xb) / (ma - mb);
    y = ya + ma * (x - xa);
}

// Slot 0 of each list is a placeholder, so counts are size - 1 and real entries start at 1. Each
// picture gets its file name and the square size lato_immagine_schema.
schema_bifilare::schema_bifilare() {
    nodi.resize(1);
    rami.resize(1);
    utenze.resize(1);
    pompe.resize(1);
    ingressi.resize(1);
    for (int k = 1; k <= num_immagini_schema; ++k) {
        immagini[k].inizia();
        immagini[k].setta_tutto(0, 0, nomi_immagini[k - 1]);
        immagini[k].setta_dim(lato_immagine_schema, lato_immagine_schema);
    }
}

bool schema_bifilare::leggi_file_exp(const std::filesystem::path& file) {
    // Read in binary, so '\r' reaches the parser, which strips it line by line.
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        mostra_errore("il file=" + file.string() + " non esiste1");
        return false;
    }
    const std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!leggi_testo_exp(testo, file.string())) return false;
    // the project's file was just written with the flows of the case or zone shown
    const std::string caso = voce_caso_mostrato();
    // voce_portate is changed only after a successful read; it holds the shown case or, when there
    // is none, the shown zone.
    voce_portate = caso.empty() ? voce_zona_mostrata() : caso;
    return true;
}

// The sections come in a fixed order: the type line, then NODI, RAMI, UTENZE, POMPE and ingressi,
// each as header, count and one line per item. All parsing goes into the local s. Any rifiuto
// leaves this object's network untouched; modo_etichette and voce_portate are never touched here.
bool schema_bifilare::leggi_testo_exp(std::string_view testo, const std::string& nome) {
    schema_bifilare s;
    try {
        righe_exp r(testo);
        std::int16_t tipo = 0;
        controlla(intero16(r.prossima(), tipo), "tipo di rete illeggibile");
        s.tipo_rete = tipo;

        const int nn = r.conteggio("NODI", max_nodi_schema);
        for (int i = 1; i <= nn; ++i) {
            const auto v = numeri(campi(r.prossima()), 0, 2);
            controlla(v.size() == 2, "nodo " + std::to_string(i) + " illeggibile");
            // Only x and y come from the file; the third member starts at 0.
            s.nodi.push_back({a32(v[0]), a32(v[1]), 0});
        }

        const int nr = r.conteggio("RAMI", max_rami_schema);
        for (int i = 1; i <= nr; ++i) {
            const auto c = campi(r.prossima());
            // n1, n2, length and flow; then the loss text, the valve field (or the damper
            // marker) and the name after the last comma
            const auto v = numeri(c, 0, 4);
            // At least five fields are needed because the loss text is taken from field 4.
            controlla(v.size() == 4 && c.size() >= 5, "ramo " + std::to_string(i) + " illeggibile");
            double perdita = 0, valvola = 0;
            tobj_ramo b;
            b.n1 = a16(v[0]);
            b.n2 = a16(v[1]);
            b.lungh = v[2];
            b.q = v[3];
            // The written texts are kept as they are for the labels; lungh, q and h hold the
            // parsed numbers.
            b.testo_l = senza_blanchi(c[2]);
            b.testo_q = senza_blanchi(c[3]);
            b.testo_h = senza_blanchi(c[4]);
            // h is set only when the loss text is a number; otherwise it keeps its default.
            if (numero(c[4], perdita)) b.h = perdita;
            // With exactly six fields, field 5 is the name (the last field), so the valve code is
            // read from field 5 only when there are at least seven fields.
            if (c.size() > 6 && numero(c[5], valvola)) b.codv = a16(valvola);
            b.dest = stringa(formato_exp::testo_campo(senza_blanchi(c.back())));
            // Node numbers are checked against this file's own node count, since the members are
            // not replaced yet.
            controlla(b.n1 >= 1 && b.n1 <= nn && b.n2 >= 1 && b.n2 <= nn,
                      "il ramo " + std::to_string(i) + " indica un nodo inesistente");
            s.rami.push_back(b);
        }

        const int nu = r.conteggio("UTENZE", max_utenze_schema);
        for (int i = 1; i <= nu; ++i) {
            const auto c = campi(r.prossima());
            utenza_schema u;
            // Fields 1..3 are node, branch and an optional third value. Branch 0 is allowed for
            // users and inlets, while a pump needs a real branch.
            u.etichetta = maiuscolo(stringa(formato_exp::testo_campo(c[0])));
            const auto v = numeri(c, 1, 3);
            controlla(v.size() >= 2, "utenza " + std::to_string(i) + " illeggibile");
            u.nodo = a16(v[0]);
            u.ramo = a16(v[1]);
            u.quarto = v.size() > 2 ? a16(v[2]) : 0;
            controlla(u.nodo >= 1 && u.nodo <= nn && u.ramo >= 0 && u.ramo <= nr,
                      "l'utenza " + std::to_string(i) + " indica un nodo o un ramo inesistente");
            s.utenze.push_back(u);
        }

        const int np = r.conteggio("POMPE", max_pompe_schema);
        for (int i = 1; i <= np; ++i) {
            const auto v = numeri(campi(r.prossima()), 0, 2);
            controlla(v.size() == 2, "pompa " + std::to_string(i) + " illeggibile");
            pompa_schema p{a16(v[0]), a16(v[1])};
            controlla(p.ramo >= 1 && p.ramo <= nr,
                      "la pompa " + std::to_string(i) + " indica un ramo inesistente");
            s.pompe.push_back(p);
        }

        const int ni = r.conteggio("ingressi", max_ingressi_schema);
        for (int i = 1; i <= ni; ++i) {
            const auto v = numeri(campi(r.prossima()), 0, 3);
            controlla(v.size() >= 2, "ingresso " + std::to_string(i) + " illeggibile");
            ingresso_schema g{a16(v[0]), a16(v[1]), v.size() > 2 ? a16(v[2]) : std::int16_t{0}};
            controlla(g.nodo >= 1 && g.nodo <= nn && g.ramo >= 0 && g.ramo <= nr,
                      "l'ingresso " + std::to_string(i) + " indica un nodo o un ramo inesistente");
            s.ingressi.push_back(g);
        }

        // Each node may be the end of at most four branches, the most rami_al_nodo returns and
        // disegna_giunto joins. A branch with both ends at the same node counts twice.
        for (int n = 1; n <= nn; ++n) {
            int quanti = 0;
            for (int i = 1; i <= nr; ++i) quanti += (s.rami[i].n1 == n) + (s.rami[i].n2 == n);
            controlla(quanti <= 4, "più di 4 rami affluenti al nodo " + std::to_string(n));
        }
    } catch (const rifiuto& e) {
        mostra_errore("il file=" + nome + " non può essere mostrato in formato bifilare: " + e.motivo);
        return false;
    }
    // Reached only when every check passed; the whole network is replaced at once.
    tipo_rete = s.tipo_rete;
    nodi = std::move(s.nodi);
    rami = std::move(s.rami);
    utenze = std::move(s.utenze);
    pompe = std::move(s.pompe);
    ingressi = std::move(s.ingressi);
    return true;
}

std::vector<int> schema_bifilare::rami_al_nodo(int n) const {
    std::vector<int> r;
    // Returns at most the first four branches in number order; a branch with both ends at n is
    // listed once.
    for (int i = 1; i <= num_rami() && r.size() < 4; ++i)
        if (rami[i].n1 == n || rami[i].n2 == n) r.push_back(i);
    return r;
}

verso_ramo schema_bifilare::direzione_ramo_schema(int i, bool inverso) const {
    // A branch number out of range gives destra.
    if (i < 1 || i > num_rami()) return verso_ramo::destra;
    const auto& a = nodi[rami[i].n1];
    const auto& b = nodi[rami[i].n2];
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    verso_ramo v;
    // The larger axis wins, and a tie goes vertical. Example: dx = 10, dy = -10 gives su; dx = 10,
    // dy = 3 gives destra. With inverso each direction is swapped for its opposite.
    if (std::fabs(dy) >= std::fabs(dx))
        v = dy >= 0 ? verso_ramo::giu : verso_ramo::su;
    else
        v = dx > 0 ? verso_ramo::destra : verso_ramo::sinistra;
    if (!inverso) return v;
    switch (v) {
        case verso_ramo::destra:
            return verso_ramo::sinistra;
        case verso_ramo::sinistra:
            return verso_ramo::destra;
        case verso_ramo::giu:
            return verso_ramo::su;
        default:
            return verso_ramo::giu;
    }
}

bool schema_bifilare::primo_nodo_ingresso(int n) const {
    // Slot 0 is skipped; any inlet at n counts.
    for (std::size_t k = 1; k < ingressi.size(); ++k)
        if (ingressi[k].nodo == n) return true;
    return false;
}

bool schema_bifilare::primo_ramo_ingresso(int i) const {
    for (std::size_t k = 1; k < ingressi.size(); ++k)
        if (ingressi[k].ramo == i) return true;
    return false;
}

bool schema_bifilare::nodo_utenza(int n) const {
    for (int u = 1; u <= num_utenze(); ++u)
        if (utenze[u].nodo == n) return true;
    return false;
}

// Sets the branch's edge points at one end: 30·fx_ along the branch from the node, ±4·fx_ across
// it. Radius 0 brings the lines right to the node at an inlet's start node or a user's end node.
// Example: node (100,100), other end (200,100), fx_ = 1 gives c = 0 and point (130,100), with a =
// (130,104) and b = (130,96).
void schema_bifilare::bordi_ramo_al_nodo(int i, int estremo) {
    tobj_ramo& b = rami[i];
    const int a = estremo == 1 ? b.n1 : b.n2;
    const int altro = estremo == 1 ? b.n2 : b.n1;
    const double xa = nodi[a].x, ya = nodi[a].y;
    const double c = angolo_ramo_schema(xa, ya, nodi[altro].x, nodi[altro].y);
    double r = 30 * fx_;
    if ((estremo == 1 && primo_nodo_ingresso(a)) || (estremo == 2 && nodo_utenza(a))) r = 0;
    const double px = xa + r * std::cos(c), py = ya + r * std::sin(c);
    // The offset is perpendicular to the branch. Seen from the other end the angle turns by π, so
    // that end's a and b swap sides; this is why the lines pair x1a with x2b and x1b with x2a.
    const double ox = -4 * fx_ * std::sin(c), oy = 4 * fx_ * std::cos(c);
    if (estremo == 1) {
        b.x1 = xa;
        b.y1 = ya;
        b.x1a = px + ox;
        b.y1a = py + oy;
        b.x1b = px - ox;
        b.y1b = py - oy;
    } else {
        b.x2 = xa;
        b.y2 = ya;
        b.x2a = px + ox;
        b.y2a = py + oy;
        b.x2b = px - ox;
        b.y2b = py - oy;
    }
}

// Draws the corners where the branches at node n meet. Each arm ends 30·fx_ from the node with
// edges ±12·fx_ across it. Arms are sorted by angle, largest first, and facing edges of
// neighbouring arms are joined at their crossing.
void schema_bifilare::disegna_giunto(dispositivo_grafico& d, int n) {
    struct braccio {
        double angolo;  // degrees
        double xp, yp;  // edge on the side of larger angles
        double xm, ym;  // edge on the side of smaller angles
    };
    std::vector<braccio> b;
    const double xn = nodi[n].x, yn = nodi[n].y;
    for (int i : rami_al_nodo(n)) {
        const int altro = rami[i].n1 == n ? rami[i].n2 : rami[i].n1;
        const double c = angolo_ramo_schema(xn, yn, nodi[altro].x, nodi[altro].y);
        const double px = xn + 30 * fx_ * std::cos(c), py = yn + 30 * fx_ * std::sin(c);
        const double ox = -12 * fx_ * std::sin(c), oy = 12 * fx_ * std::cos(c);
        b.push_back({c * gradi_radiante, px + ox, py + oy, px - ox, py - oy});
    }
    // A node with fewer than two branches has no corner to draw.
    if (b.size() < 2) return;
    // stable_sort keeps the branch-number order for equal angles.
    std::stable_sort(b.begin(), b.end(),
                     [](const braccio& p, const braccio& q) { return p.angolo > q.angolo; });
    // Black on a printer, blue on screen.
    d.penna(stampante_ ? colori::nero : colori::blu, 1, stile_penna::continua);
    // Joins p's smaller-angle edge with q's larger-angle edge at their crossing. Both lines are
    // also recorded in posa_, so that labels stay off them.
    auto unisci = [&](const braccio& p, const braccio& q) {
        double x = 0, y = 0;
        incrocio_bordi(p.xm, p.ym, p.angolo, q.xp, q.yp, q.angolo, x, y);
        d.sposta_a(pos(x), pos(y));
        d.linea_a(pos(p.xm), pos(p.ym));
        d.sposta_a(pos(x), pos(y));
        d.linea_a(pos(q.xp), pos(q.yp));
        if (posa_) {
            posa_->linea(pos(x), pos(y), pos(p.xm), pos(p.ym), 1);
            posa_->linea(pos(x), pos(y), pos(q.xp), pos(q.yp), 1);
        }
    };
    for (std::size_t k = 0; k + 1 < b.size(); ++k)
        if (b[k].angolo - b[k + 1].angolo > 30) unisci(b[k], b[k + 1]);
    // The wrap-around pair, from the smallest angle back to the largest, is always joined.
    unisci(b.back(), b.front());
}

void schema_bifilare::freccia_ramo(dispositivo_grafico& d, int i) {
    const tobj_ramo& b = rami[i];
    const double xa = nodi[b.n1].x, ya = nodi[b.n1].y, xb = nodi[b.n2].x, yb = nodi[b.n2].y;
    const double xm = (xa + xb) / 2, ym = (ya + yb) / 2;
    // a branch whose listing flow reads zero has no direction
    if (cella_nulla(b.testo_q)) return;
    // Points from n1 to n2, turned by π when q is negative; the arrow sits centred on the branch's
    // midpoint.
    double c = std::atan2(yb - ya, xb - xa);
    if (b.q < 0) c += std::numbers::pi;
    // Length is 3.5% of the device width, truncated. Example: width 800 gives l = 28, a shaft from
    // -14 to +14 around the midpoint, and two 14-long heads.
    const double l = std::trunc(0.035 * larghezza_);
    const double ux = std::cos(c), uy = std::sin(c);
    const double xp = xm + l / 2 * ux, yp = ym + l / 2 * uy;
    // Yellow marks a branch that is some inlet's branch, red any other.
    d.penna(primo_ramo_ingresso(i) ? colori::giallo : colori::rosso, 2, stile_penna::continua);
    d.sposta_a(pos(xm - l / 2 * ux), pos(ym - l / 2 * uy));
    d.linea_a(pos(xp), pos(yp));
    if (posa_) posa_->linea(pos(xm - l / 2 * ux), pos(ym - l / 2 * uy), pos(xp), pos(yp), 2);
    // The two head strokes go back from the tip at 15° on each side of the reversed direction.
    for (double s : {15.0, -15.0}) {
        const double a = c + std::numbers::pi + s / gradi_radiante;
        d.sposta_a(pos(xp), pos(yp));
        d.linea_a(pos(xp + l / 2 * std::cos(a)), pos(yp + l / 2 * std::sin(a)));
        if (posa_)
            posa_->linea(pos(xp), pos(yp), pos(xp + l / 2 * std::cos(a)), pos(yp + l / 2 * std::sin(a)), 2);
    }
}

void schema_bifilare::disegna_ramo_doppio(dispositivo_grafico& d, int i) {
    const tobj_ramo& b = rami[i];
    std::string t;
    // Mode 1 shows the flow without its sign, 2 the length text, 3 the branch number, 4 the name,
    // and 5 the loss text; any other mode shows nothing.
    switch (modo_etichette) {
        case 1:
            t = portata_scritta(b);
            break;
        case 2:
            t = b.testo_l;
            break;
        case 3:
            t = str_intero(i, 4);
            break;
        case 4:
            t = b.dest.str();
            break;
        case 5:
            t = b.testo_h;
            break;
        default:
            break;
    }
    // Leading spaces are cut, so a value that is only spaces draws nothing.
    t.erase(0, t.find_first_not_of(' '));
    if (t.empty()) return;
    d.carattere("Arial", 12, false, false, colori::nero);
    d.pennello(colori::bianco, stile_pennello::vuoto);
    // Without a placer the text goes at the midpoint of one of the two lines. With one, a text
    // that finds no free place is not written.
    if (!posa_) {
        d.scrivi_testo(pos((b.x1b + b.x2a) / 2), pos((b.y1b + b.y2a) / 2), t);
        return;
    }
    // beside the branch, clear of its two lines (12 pixels each side), its arrow and pictures
    const double w = d.larghezza_testo(t), h = d.altezza_testo(t);
    const auto posto = posa_->presso_segmento(nodi[b.n1].x, nodi[b.n1].y, nodi[b.n2].x, nodi[b.n2].y, w, h,
                                              12 * fx_ + 3);
    if (posto) d.scrivi_testo(pos(posto->x1), pos(posto->y1), t);
}

void schema_bifilare::scrivi_presso(dispositivo_grafico& d, double x, double y, const std::string& testo,
                                    bool al_punto) {
    if (!posa_) {
        d.scrivi_testo(pos(x), pos(y), testo);
        return;
    }
    const double w = d.larghezza_testo(testo), h = d.altezza_testo(testo);
    // With al_punto, a box whose top-left corner is the point itself goes to presso_punto in
    // prima; a gap of 3 is asked for, and no place means no text.
    std::vector<riquadro_etichetta> prima;
    if (al_punto)
        prima.push_back({static_cast<double>(pos(x)), static_cast<double>(pos(y)), pos(x) + w, pos(y) + h});
    if (const auto posto = posa_->presso_punto(pos(x), pos(y), w, h, 3, prima))
        d.scrivi_testo(pos(posto->x1), pos(posto->y1), testo);
}

void schema_bifilare::disegna_rami_schema(dispositivo_grafico& d) {
    for (int i = 1; i <= num_rami(); ++i) {
        // The edge points are worked out again on every draw, because the nodes may have been
        // scaled for printing, panned or fitted since the last one.
        bordi_ramo_al_nodo(i, 1);
        bordi_ramo_al_nodo(i, 2);
        const tobj_ramo& b = rami[i];
        d.penna(colori::nero, 3, stile_penna::continua);
        d.sposta_a(pos(b.x1a), pos(b.y1a));
        // a pairs with b of the other end to stay on one side of the axis. With the example in
        // bordi_ramo_al_nodo, (130,104) joins (170,104) at the other end.
        d.linea_a(pos(b.x2b), pos(b.y2b));
        d.sposta_a(pos(b.x1b), pos(b.y1b));
        d.linea_a(pos(b.x2a), pos(b.y2a));
        if (posa_) {
            posa_->linea(pos(b.x1a), pos(b.y1a), pos(b.x2b), pos(b.y2b), 3);
            posa_->linea(pos(b.x1b), pos(b.y1b), pos(b.x2a), pos(b.y2a), 3);
        }
        freccia_ramo(d, i);
    }
}

void schema_bifilare::immagine(dispositivo_grafico& d, double x, double y, int indice) {
    if (indice < 1 || indice > num_immagini_schema) return;
    std::string nome = immagini[indice].img;
    // The picture is loaded as a resource named by the file name without its last four characters.
    if (nome.size() > 4) nome.erase(nome.size() - 4);  // the resource: the name without ".bmp"
    // On a printer pictures scale by fx_/2 across and fy_/4 down. Example: fx_ = 4 and fy_ = 8
    // give 2 and 2. The recorded box uses the same scale.
    const double sx = stampante_ ? fx_ / 2 : 1, sy = stampante_ ? fy_ / 4 : 1;
    d.immagine(pos(x), pos(y), nome, origine_immagine::risorsa, sx, sy);
    if (posa_)
        posa_->occupa({static_cast<double>(pos(x)), static_cast<double>(pos(y)),
                       pos(x) + lato_immagine_schema * sx, pos(y) + lato_immagine_schema * sy});
}

void schema_bifilare::disegna_componente_ramo(dispositivo_grafico& d, int i, int indice) {
    if (i < 1 || i > num_rami()) return;
    const tobj_ramo& b = rami[i];
    // The component sits one third of the way from n1 to n2.
    const double ax = nodi[b.n1].x + (static_cast<double>(nodi[b.n2].x) - nodi[b.n1].x) / 3;
    const double ay = nodi[b.n1].y + (static_cast<double>(nodi[b.n2].y) - nodi[b.n1].y) / 3;
    const verso_ramo v = direzione_ramo_schema(i);
    const bool verticale = v == verso_ramo::giu || v == verso_ramo::su;
    // On vertical branches some pictures are replaced by the second number of their pair in
    // gemelli.
    if (verticale) {
        static const int gemelli[][2] = {{32, 33}, {44, 45}, {13, 14}, {58, 59}, {9, 10}, {7, 6}};
        for (const auto& g : gemelli)
            if (indice == g[0]) {
                indice = g[1];
                break;
            }
    }
    // Picture 62 is turned into 62..65 according to the branch's direction.
    if (indice == 62) {
        indice = v == verso_ramo::sinistra ? 63 : v == verso_ramo::giu ? 65 : v == verso_ramo::su ? 64 : 62;
    }
    const double w = immagini[indice].largh, h = immagini[indice].alt;
    double x = ax, y = ay;
    // The picture is centred across the branch: horizontally on vertical branches, vertically on
    // horizontal ones.
    if (verticale)
        x -= w / 2;
    else
        y -= h / 2;
    if (indice == 45) y -= 0.6 * h;
    if (indice == 46) x -= 0.4 * w;
    immagine(d, x, y, indice);
}

void schema_bifilare::disegna_alimentazione(dispositivo_grafico& d, int k, int indice) {
    // k must name a real inlet, 1..size - 1.
    if (k < 1 || k >= static_cast<int>(ingressi.size())) return;
    const ingresso_schema& g = ingressi[k];
    const verso_ramo v = direzione_ramo_schema(g.ramo);
    const bool verticale = v == verso_ramo::giu || v == verso_ramo::su;
    // With indice 0 the picture follows the network type; types not listed draw nothing.
    if (indice == 0) {
        switch (tipo_rete) {
            case 10:
                indice = 66;
                break;
            case 1:
            case 5:
                indice = 15;
                break;
            case 3:
            case 4:
                indice = 21;
                break;
            case 2:
                indice = verticale ? 45 : 44;
                break;
            case 20:
                indice = 12;
                break;
            default:
                return;
        }
    }
    const double w = immagini[indice].largh, h = immagini[indice].alt;
    // The picture is placed at the inlet's node and centred across its branch's direction. With
    // branch 0, direzione_ramo_schema gives destra.
    double x = nodi[g.nodo].x, y = nodi[g.nodo].y;
    if (verticale)
        x -= w / 2;
    else
        y -= h / 2;
    if (indice == 29 || indice == 30 || indice == 66) y -= 0.8 * h;
    immagine(d, x, y, indice);
}

int schema_bifilare::immagine_da_etichetta(const std::string& etichetta) const {
    const std::string e = maiuscolo_stringa(etichetta);
    // Type 1: an empty label gives 22, otherwise the first three letters choose the picture; 0
    // means no picture.
    if (tipo_rete == 1) {
        if (e.empty()) return 22;
        const std::string p = e.substr(0, 3);
        if (p == "STU") return 18;
        if (p == "SCA") return 19;
        if (p == "FOR") return 20;
        if (p == "CUC") return 17;
        if (p == "CAL") return 21;
        return 0;
    }
    if (tipo_rete == 2) {
        // These are checked in order, so "LAVAS" must stay before "LAVA": a label starting "LAVAS"
        // gets 48, not 51.
        static const std::pair<const char*, int> prefissi[] = {{"LAVAS", 48}, {"LAVAT", 49}, {"LAVE", 50},
                                                               {"LAVA", 51},  {"VAS", 52},   {"BID", 46},
                                                               {"DOC", 53},   {"WC", 47}};
        for (const auto& [p, n] : prefissi)
            if (e.starts_with(p)) return n;
    }
    return 0;
}

void schema_bifilare::immagini_da_etichette() {
    // disegna_terminale reads these numbers for types 1 and 2, so pittore_rete calls this before
    // drawing those users.
    for (int u = 1; u <= num_utenze(); ++u)
        utenze[u].immagine = static_cast<std::int16_t>(immagine_da_etichetta(utenze[u].etichetta.str()));
}

// Picks the user's picture from the network type and the direction of the user's branch, and
// places it beside the user's node by that direction. It then records the user's caption, which
// disegna_schema writes after all the pictures.
void schema_bifilare::disegna_terminale(dispositivo_grafico& d, int u, const std::string& testo) {
    const utenza_schema& t = utenze[u];
    const verso_ramo v = direzione_ramo_schema(t.ramo);
    // k is 0 for right, 1 for left, 2 for down and 3 for up; per_verso picks the picture for it.
    const int k = v == verso_ramo::destra ? 0 : v == verso_ramo::sinistra ? 1 : v == verso_ramo::giu ? 2 : 3;
    const std::string e = t.etichetta.str();
    int indice = 0;
    auto per_verso = [k](int a, int b, int c, int dd) { return k == 0 ? a : k == 1 ? b : k == 2 ? c : dd; };
    switch (tipo_rete) {
        case 99:
            indice = per_verso(39, 38, 40, 41);
            break;
        case 20:
        case 7:
            indice = per_verso(1, 1, 2, 2);
            break;
        case 3:
        case 4:
            indice = per_verso(35, 34, 34, 35);
            break;
        case 77:
            indice = 68;
            break;
        case 88:
            indice = per_verso(54, 55, 56, 57);
            break;
        case 10:
            indice = e.starts_with("MANDATA") ? 60 : e.starts_with("RIPRESA") ? 61 : 0;
            break;
        case 8:
            if (e.starts_with("IDRANTE"))
                indice = 23;
            else if (e.starts_with("SPRINKLER"))
                indice = per_verso(24, 25, 27, 26);
            else if (e.starts_with("NASPO"))
                indice = per_verso(28, 29, 31, 30);
            break;
        case 1:
        case 2:
            // Types 1 and 2 use the picture stored by immagini_da_etichette.
            indice = t.immagine;
            break;
        default:
            break;
    }
    const double xn = nodi[t.nodo].x, yn = nodi[t.nodo].y;
    if (indice != 0) {
        const double w = immagini[indice].largh, h = immagini[indice].alt;
        const bool acquedotto = tipo_rete == 20;
        // Type 20 pictures are raised 0.65·h and moved 0.35·w; the others are centred.
        const double alza = acquedotto ? 0.65 * h : h / 2;
        const double sposta = acquedotto ? 0.35 * w : w / 2;
        double x = xn, y = yn;
        switch (k) {
            case 0:
                // Rightward branches raise the picture only for these types; the others keep the
                // node's y as its top.
                if (tipo_rete == 3 || tipo_rete == 4 || tipo_rete == 6 || tipo_rete == 7 || tipo_rete == 10 ||
                    tipo_rete == 20 || tipo_rete == 88)
                    y -= alza;
                break;
            case 1:
                x -= w;
                y -= alza;
                break;
            case 3:
                x -= sposta;
                y -= h;
                break;
            default:
                x -= sposta;
                break;
        }
        immagine(d, x, y, indice);
    }
    std::string scritta = testo;
    // For type 1 the caption is the flow of the user's branch, without sign, in place of testo.
    if (tipo_rete == 1) scritta = portata_scritta(rami[t.ramo]);
    // once per user, however often its picture is drawn
    if (!scritta.empty() && std::none_of(scritte_terminali_.begin(), scritte_terminali_.end(),
                                         [u](const auto& s) { return s.first == u; }))
        scritte_terminali_.emplace_back(u, scritta);
}

void schema_bifilare::pittore_rete(dispositivo_grafico& d) {
    // Draws every user's picture and records each caption once.
    auto terminali = [&](const std::string& testo = {}) {
        for (int u = 1; u <= num_utenze(); ++u) disegna_terminale(d, u, testo);
    };
    // scelta maps a branch's codv to a picture number; 0 skips the branch.
    auto su_rami = [&](auto scelta) {
        for (int i = 1; i <= num_rami(); ++i)
            if (const int n = scelta(rami[i].codv); n != 0) disegna_componente_ramo(d, i, n);
    };
    const int ni = static_cast<int>(ingressi.size()) - 1;
    switch (tipo_rete) {
        case 1:
            immagini_da_etichette();
            disegna_alimentazione(d, 1, 0);
            terminali();
            // Any non-zero valve code draws picture 13 on a type 1 network; the users are drawn
            // again after it, without new captions.
            su_rami([](int c) { return c != 0 ? 13 : 0; });
            terminali();
            break;
        case 2:
            immagini_da_etichette();
            terminali();
            disegna_alimentazione(d, 1, 0);
            break;
        case 3:
        case 4:
            disegna_alimentazione(d, 1, 0);
            terminali();
            break;
        case 7:
            terminali();
            su_rami([](int c) {
                return c >= 19 && c <= 29 ? 7 : c == 58 ? 3 : (c == 59 || c == 65) ? 67 : 0;
            });
            break;
        case 8:
            terminali();
            break;
        case 10:
            terminali();
            disegna_alimentazione(d, 1, 66);
            su_rami([](int c) { return c == 70 ? 70 : 0; });
            break;
        case 12:
            disegna_rami_schema(d);
            break;
        case 20:
            for (int k = 1; k <= ni; ++k) disegna_alimentazione(d, k, 0);
            terminali();
            // User 1 is drawn once more after the rest.
            if (num_utenze() >= 1) disegna_terminale(d, 1, {});
            break;
        case 77:
            terminali();
            su_rami([](int c) { return c == 65 ? 67 : 0; });
            for (int k = 1; k <= ni; ++k) disegna_alimentazione(d, k, ingressi[k].vasca == 1 ? 69 : 68);
            break;
        case 88:
            disegna_rami_schema(d);
            terminali();
            su_rami([](int c) { return c == 68 ? 58 : 0; });
            break;
        case 99:
            disegna_alimentazione(d, 1, 43);
            terminali();
            break;
        default:
            break;
    }
}

void schema_bifilare::disegna_schema(dispositivo_grafico& d, bool stampante, double fattore_x,
                                     double fattore_y) {
    // Printer factors are used only when they are finite and positive, and only for printing;
    // otherwise both are 1.
    stampante_ = stampante;
    fx_ = stampante && std::isfinite(fattore_x) && fattore_x > 0 ? fattore_x : 1;
    fy_ = stampante && std::isfinite(fattore_y) && fattore_y > 0 ? fattore_y : 1;
    larghezza_ = d.larghezza();
    // Nodes are scaled in place for printing and put back from this copy at the end.
    const auto salvati = nodi;
    if (stampante)
        for (auto& n : nodi) {
            n.x = pos(n.x * fx_);
            n.y = pos(n.y * fy_);
        }

    d.penna(colori::blu, 3, stile_penna::continua);
    d.pennello(colori::bianco, stile_pennello::vuoto);
    // Frame around the whole device.
    d.rettangolo(0, 0, d.larghezza(), d.altezza());

    // Lines, arrows and pictures first; then every text where it covers none of them and no
    // other text: node numbers, branch values, users' values. A text with no free place is
    // left out.
    posa_etichette posa;
    // posa_ points at a local, so every text placement must happen inside this call.
    posa_ = &posa;
    scritte_terminali_.clear();
    // Clears posa_ on every way out of this function, an exception included, so it never points at
    // the destroyed placer.
    struct fine_posa {
        schema_bifilare* s;
        ~fine_posa() { s->posa_ = nullptr; }
    } fine{this};

    // each title with the unit of the values shown, the listing's: sanitary networks give load
    // units in place of flows, the losses are in the project's pressure unit; flows and losses
    // name the case or zone they belong to
    const bool unita_carico = tipo_rete == 2 || tipo_rete == 16;
    // Titles for flows and losses name the case or zone, when there is one.
    const std::string voce = voce_portate.empty() ? std::string() : ", " + voce_portate;
    std::string titolo;
    if (modo_etichette == 1)
        titolo = (unita_carico ? "unità di carico" : "portate in " + unita_portate_tipo(tipo_rete)) + voce;
    else if (modo_etichette == 2)
        titolo = "lunghezze in m";
    else if (modo_etichette == 4)
        titolo = "diametri tubazioni";
    else if (modo_etichette == 5)
        titolo = "perdite di carico in " + etichetta_unita_pressione() + voce;
    if (!titolo.empty()) {
        d.carattere("Arial", 16, false, false, colori::rosso);
        // from the middle, or further left where the title would run past the window's edge
        const int largo = d.larghezza_testo(titolo);
        // Example: a width of 800 and a title 500 wide give min(400, 295) = 295. A title 900 wide
        // gives max(5, -105) = 5.
        const int x = std::max(5, std::min(d.larghezza() / 2, d.larghezza() - largo - 5));
        d.scrivi_testo(x, 10, titolo);
        posa.occupa(
            {static_cast<double>(x), 10.0, static_cast<double>(x + largo), 10.0 + d.altezza_testo(titolo)});
    }

    // no value in the title's band or cut by the window's edges
    const double W = d.larghezza(), H = d.altezza(), fuori = 1e9;
    // Huge boxes over the title band and beyond each window edge, so no value is placed there.
    for (const riquadro_etichetta& r : {riquadro_etichetta{-fuori, -fuori, fuori, alto_titolo_schema},
                                        {-fuori, H, fuori, fuori},
                                        {-fuori, -fuori, 0, fuori},
                                        {W, -fuori, fuori, fuori}})
        posa.occupa(r);

    // each value nearer its own branch's axis (node) than any other's
    posa.margine(6);
    // Registers every node and branch axis with the placer before anything is drawn.
    for (int n = 1; n <= num_nodi(); ++n) posa.nodo(pos(nodi[n].x), pos(nodi[n].y));
    for (int i = 1; i <= num_rami(); ++i)
        posa.ramo(nodi[rami[i].n1].x, nodi[rami[i].n1].y, nodi[rami[i].n2].x, nodi[rami[i].n2].y);

    // Junction corners are drawn only where at least two branches meet.
    for (int n = 1; n <= num_nodi(); ++n)
        if (rami_al_nodo(n).size() >= 2) disegna_giunto(d, n);

    disegna_rami_schema(d);

    // Pump picture: 32 for types 3 and 4, 62 for type 10 (then turned by direction), 9 otherwise.
    const int pompa = (tipo_rete == 3 || tipo_rete == 4) ? 32 : tipo_rete == 10 ? 62 : 9;
    for (std::size_t k = 1; k < pompe.size(); ++k) disegna_componente_ramo(d, pompe[k].ramo, pompa);

    pittore_rete(d);

    d.carattere("Arial", 10, false, false, colori::nero);
    d.pennello(colori::bianco, stile_pennello::vuoto);
    // Node numbers go first, so branch values and captions placed later avoid them.
    for (int n = 1; n <= num_nodi(); ++n) scrivi_presso(d, nodi[n].x, nodi[n].y, str_intero(n, 2), true);

    for (int i = 1; i <= num_rami(); ++i) disegna_ramo_doppio(d, i);

    d.carattere("Arial", 12, false, false, colori::blu);
    d.pennello(colori::bianco, stile_pennello::vuoto);
    // The captions recorded by disegna_terminale, each written once near its user's node.
    for (const auto& [u, scritta] : scritte_terminali_)
        scrivi_presso(d, nodi[utenze[u].nodo].x, nodi[utenze[u].nodo].y, scritta, true);
    scritte_terminali_.clear();

    // Restores the screen positions and the default scales, so later screen draws and clicks use
    // unscaled values.
    if (stampante) nodi = salvati;
    stampante_ = false;
    fx_ = fy_ = 1;
}

void schema_bifilare::adatta_finestra(int W, int H) {
    // Fewer than one node, or a window under 100 pixels either way, leaves the nodes unchanged.
    if (num_nodi() < 1 || W < 100 || H < 100) return;
    double xmin = nodi[1].x, xmax = xmin, ymin = nodi[1].y, ymax = ymin;
    for (int n = 1; n <= num_nodi(); ++n) {
        xmin = std::min<double>(xmin, nodi[n].x);
        xmax = std::max<double>(xmax, nodi[n].x);
        ymin = std::min<double>(ymin, nodi[n].y);
        ymax = std::max<double>(ymax, nodi[n].y);
    }
    // room around the nodes for a picture and a value, below the title's band
    const double margine = 2 * lato_immagine_schema + 16;
    // Room left for the nodes after the margins on each side and the title band.
    const double largo = W - 2 * margine, basso = H - alto_titolo_schema - 2 * margine;
    // A floor of 1 keeps a single node, or nodes all on one line, from dividing by zero.
    const double dx = std::max(xmax - xmin, 1.0), dy = std::max(ymax - ymin, 1.0);
    // The scale fits both directions and stays within 0.05..4. Example: room 600×400 for a span of
    // 100×50 gives min(6, 8) = 6, clamped to 4. The drawing is then centred with ox = margine +
    // (600 - 400)/2 = margine + 100.
    const double k = std::clamp(std::min(largo / dx, basso / dy), 0.05, 4.0);
    const double ox = margine + (largo - (xmax - xmin) * k) / 2;
    const double oy = alto_titolo_schema + margine + (basso - (ymax - ymin) * k) / 2;
    for (int n = 1; n <= num_nodi(); ++n) {
        nodi[n].x = pos(ox + (nodi[n].x - xmin) * k);
        nodi[n].y = pos(oy + (nodi[n].y - ymin) * k);
    }
}

void schema_bifilare::scrivi_posizione(dispositivo_grafico& d, int x, int y) const {
    d.carattere("Arial", 10, false, false, colori::nero);
    d.pennello(colori::bianco, stile_pennello::pieno);
    d.scrivi_testo(0, 0, "X=" + str_intero(x, 4) + " y=" + str_intero(y, 4));
}

esito_tasto_schema schema_bifilare::sposta_sx(int t, int W, int H) {
    // Esc closes and 'S' prints, before any panning.
    if (t == tasto::esc) return esito_tasto_schema::chiudi;
    if (t == 'S') return esito_tasto_schema::stampa;
    // A pan step is 1/13 of the width or 1/7 of the height. Example: W = 1300 gives 100.
    const int dx = W / 13, dy = H / 7;
    int mx = 0, my = 0;
    switch (t) {
        case tasto::sinistra:
        case tasto::tastierino_0 + 4:
            mx = -dx;
            break;
        case tasto::destra:
        case tasto::tastierino_0 + 6:
            mx = dx;
            break;
        case tasto::su:
        case tasto::tastierino_0 + 8:
        case tasto::tastierino_0 + 9:
        // pagina_giu moves the nodes up and pagina_su moves them down, together with the keypad
        // keys listed with each.
        case tasto::pagina_giu:
            my = -dy;
            break;
        case tasto::giu:
        case tasto::tastierino_0 + 2:
        case tasto::tastierino_0 + 3:
        case tasto::pagina_su:
            my = dy;
            break;
        case 'Q':
            modo_etichette = 1;
            break;
        case 'L':
            modo_etichette = 2;
            break;
        case 'D':
            modo_etichette = 4;
            break;
        case 'H':
            modo_etichette = 5;
            break;
        default:
            break;
    }
    // The sum is taken in long long and clamped to ±1e9, so panning never overflows int32. Label
    // keys and unknown keys move nothing but still ask for a redraw.
    for (auto& n : nodi) {
        n.x = static_cast<std::int32_t>(
            std::clamp<long long>(static_cast<long long>(n.x) + mx, -1000000000, 1000000000));
        n.y = static_cast<std::int32_t>(
            std::clamp<long long>(static_cast<long long>(n.y) + my, -1000000000, 1000000000));
    }
    return esito_tasto_schema::ridisegna;
}

bool mostra_schema_bifilare() {
    // The form is shown only after the export file has been written; on failure nothing is shown
    // and false is returned.
    if (!scrivi_file_exp()) return false;
    ui().mostra_form("TForm_img");
    return true;
}

}  // namespace idraven
