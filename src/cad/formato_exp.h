// The layout of the network export file (.exp): its sections in order, the widths of its
// numeric fields and the codes it carries. The writer and the reader of the double-line
// schema share it.
#pragma once

#include <string>
#include <string_view>

namespace idraven::formato_exp {

// Section headers, in file order (the first line of the file is the network kind).
inline constexpr const char* sezione_nodi = "NODI";
inline constexpr const char* sezione_rami = "RAMI";
inline constexpr const char* sezione_utenze = "UTENZE";
inline constexpr const char* sezione_pompe = "POMPE";
inline constexpr const char* sezione_ingressi = "ingressi";

// Field separator; every numeric field of a data line is followed by it.
inline constexpr char separatore = ',';
// A comma inside a text field ("110x3,2") is written as this and read back as a comma.
inline constexpr char virgola_nel_testo = ';';
// A semicolon of the text is written with this before it; the backslashes that stand right
// before a comma or semicolon of the text are doubled. Any other backslash stands as it is.
inline constexpr char segno_escape = '\\';

// A text field as written: commas as virgola_nel_testo, semicolons escaped.
inline std::string campo_testo(std::string_view t) {
    std::string r;
    std::size_t barre = 0;  // backslashes just written
    for (const char c : t) {
        if (c == separatore || c == virgola_nel_testo) {
            r.append(barre, segno_escape);
            if (c == virgola_nel_testo) r += segno_escape;
            r += virgola_nel_testo;
            barre = 0;
            continue;
        }
        barre = c == segno_escape ? barre + 1 : 0;
        r += c;
    }
    return r;
}

// The text of a field as campo_testo wrote it. n backslashes before virgola_nel_testo give
// n / 2 of them, then a semicolon for odd n and a comma for even n; a file with no
// backslash before a semicolon (every file written before the escape) reads each
// virgola_nel_testo as a comma.
inline std::string testo_campo(std::string_view t) {
    std::string r;
    std::size_t barre = 0;
    for (const char c : t) {
        if (c == segno_escape) {
            ++barre;
            continue;
        }
        if (c == virgola_nel_testo) {
            r.append(barre / 2, segno_escape);
            r += barre % 2 == 1 ? virgola_nel_testo : separatore;
        } else {
            r.append(barre, segno_escape);
            r += c;
        }
        barre = 0;
    }
    r.append(barre, segno_escape);
    return r;
}
// The network kind on line 1: an integer in 2 characters.
inline constexpr int larghezza_tipo_rete = 2;
// Counts and whole-number fields: n:4. Reals: x:6:3; a branch's length, flow and loss are
// the listing's cells, without blanks: the schema prints them as written.
inline constexpr int larghezza_intero = 4;
inline constexpr int larghezza_reale = 6;
inline constexpr int decimali_reale = 3;

// Branch line: start node, end node, length, flow (signed), loss, [marker], valve field, name.
// The marker is written before the valve field on one branch of an air-duct network: the
// schema draws an air damper there.
inline constexpr int marcatore_serranda = 70;
// Valve field of a gas branch with a tap among its fittings.
inline constexpr int codice_rubinetto = 5;
// User line: label, node, branch, and an empty fourth field.
// Pump line: branch, pump code, flow, head (m).
// Inlet line: first node, first branch, tank flag (text, last).
inline constexpr const char* vasca_compenso_si = "1";
inline constexpr const char* vasca_compenso_no = "0";

}  // namespace idraven::formato_exp
