/*
 * Implements the recording device. Each drawing call appends one text line to chiamate, made of a
 * keyword and its arguments, with colours as #RRGGBB hex and points as x,y. Text metrics are fixed
 * at 8 pixels a character and 16 a line. fuori_dal_disegno reads those lines back, parsing the
 * keyword and the coordinates, to list the calls that pass the device's width and height. The
 * recorders and the parser share the line formats, so changing one format means changing both.
 */
#include "support/dispositivo_registrato.h"

#include <cstdio>

#include "base/testo.h"

namespace idraven::test {

namespace {

std::string esadecimale(colore c) {
    char b[16];
    // Only the low 24 bits of the colour are printed, so a higher byte is dropped: 0x12345678
    // prints as #345678, and %06X pads 0xFF to #0000FF.
    std::snprintf(b, sizeof b, "#%06X", c & 0xFFFFFFu);
    return b;
}

std::string xy(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

void dispositivo_registrato::penna(colore c, int spessore, stile_penna stile) {
    // The enum styles are recorded as their integer values.
    chiamate.push_back("penna " + esadecimale(c) + " " + std::to_string(spessore) + " " +
                       std::to_string(static_cast<int>(stile)));
}
void dispositivo_registrato::pennello(colore c, stile_pennello stile) {
    chiamate.push_back("pennello " + esadecimale(c) + " " + std::to_string(static_cast<int>(stile)));
}
void dispositivo_registrato::carattere(const std::string& nome, int punti, bool grassetto, bool corsivo,
                                       colore c) {
    chiamate.push_back("carattere " + nome + " " + std::to_string(punti) + (grassetto ? " G" : "") +
                       (corsivo ? " C" : "") + " " + esadecimale(c));
}
void dispositivo_registrato::sposta_a(int x, int y) { chiamate.push_back("sposta " + xy(x, y)); }
void dispositivo_registrato::linea_a(int x, int y) { chiamate.push_back("linea " + xy(x, y)); }
void dispositivo_registrato::rettangolo(int x1, int y1, int x2, int y2) {
    chiamate.push_back("rettangolo " + xy(x1, y1) + " " + xy(x2, y2));
}
void dispositivo_registrato::ellisse(int x1, int y1, int x2, int y2) {
    chiamate.push_back("ellisse " + xy(x1, y1) + " " + xy(x2, y2));
}
void dispositivo_registrato::poligono(const std::vector<punto_grafico>& punti) {
    std::string s = "poligono";
    for (const auto& p : punti) s += " " + xy(p.x, p.y);
    chiamate.push_back(s);
}
void dispositivo_registrato::scrivi_testo(int x, int y, const std::string& testo) {
    chiamate.push_back("testo " + xy(x, y) + " " + testo);
}
void dispositivo_registrato::riempi(int x, int y, colore c, modo_riempimento modo) {
    chiamate.push_back("riempi " + xy(x, y) + " " + esadecimale(c) + " " +
                       std::to_string(static_cast<int>(modo)));
}
int dispositivo_registrato::larghezza_testo(const std::string& testo) const {
    // Counts code points, not bytes, so "è" (two UTF-8 bytes) is 8 pixels wide. fuori_dal_disegno
    // sizes a text's box with the same 8 and 16.
    return static_cast<int>(utf8_lunghezza(testo)) * 8;
}
int dispositivo_registrato::altezza_testo(const std::string&) const { return 16; }

void dispositivo_registrato::immagine(int x, int y, const std::string& nome, origine_immagine origine,
                                      double scala_x, double scala_y) {
    char b[64];
    // %g drops trailing zeros, so 1.0 prints as 1 and 0.5 as 0.5. The leading space joins the
    // scales to the origin word.
    std::snprintf(b, sizeof b, " %g %g", scala_x, scala_y);
    chiamate.push_back("immagine " + xy(x, y) + " " + nome +
                       (origine == origine_immagine::file ? " file" : " risorsa") + b);
}

std::vector<std::string> fuori_dal_disegno(const dispositivo_registrato& d) {
    const int W = d.larghezza(), H = d.altezza();
    // Edges are inclusive, so a point at x = W or y = H counts as inside. The sums with a text's
    // width are done in long.
    auto dentro = [&](long x, long y) { return x >= 0 && x <= W && y >= 0 && y <= H; };
    std::vector<std::string> fuori;
    for (const std::string& c : d.chiamate) {
        const auto spazio = c.find(' ');
        // A line with no arguments, such as a polygon with no points, is skipped.
        if (spazio == std::string::npos) continue;
        const std::string tipo = c.substr(0, spazio);
        bool ok = true;
        if (tipo == "testo") {
            int x = 0, y = 0, n = 0;
            // %n gives the offset just past the blank after the coordinates, so the rest of the
            // line is the text itself. Lines whose coordinates do not parse are skipped. Example:
            // "testo 630,10 abc" has a width of 24, so its far corner is 654,26, which is outside
            // a 640-wide device.
            if (std::sscanf(c.c_str(), "testo %d,%d %n", &x, &y, &n) < 2) continue;
            const long larga = static_cast<long>(utf8_lunghezza(c.substr(static_cast<std::size_t>(n)))) * 8;
            ok = dentro(x, y) && dentro(x + larga, y + 16);
        } else if (tipo == "sposta" || tipo == "linea" || tipo == "rettangolo" || tipo == "ellisse" ||
                   tipo == "poligono") {
            std::size_t i = spazio + 1;
            while (ok && i < c.size()) {
                int x = 0, y = 0, n = 0;
                // Reads one x,y pair at a time, then skips the blanks before the next pair. Only
                // the corners given are checked, and the loop stops at the first point outside.
                if (std::sscanf(c.c_str() + i, "%d,%d%n", &x, &y, &n) < 2) break;
                ok = dentro(x, y);
                i += static_cast<std::size_t>(n);
                while (i < c.size() && c[i] == ' ') ++i;
            }
        }
        // Pen, brush, font, fill and image lines keep ok true, so they are never listed.
        if (!ok) fuori.push_back(c);
    }
    return fuori;
}

}  // namespace idraven::test
