// The result viewer's state and entry points, and its run model: how the lines of the
// second listing buffer become styled paragraphs of the viewer's text area.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/rtf.h"
#include "base/tabulato.h"
#include "base/vettore.h"

namespace idraven {

// 1 adds the line count at the end of the text; 10 marks the reduced viewer.
extern std::int16_t modo_visore;
// Visibility of "&Schemi", "&Curve pompe", "&Opzioni export", "&Piezometrica",
// "&Torna al progetto", and a sixth flag.
extern vettore<std::uint8_t, 6> pulsanti_visore;
extern std::uint8_t visore_ridotto;     // 1: the viewer takes the short caption
extern std::uint8_t serbatoi_presenti;  // 1 = the project holds a tank of the generic users
// Lines a one-page producer wrote directly into righe_tabulato.
extern std::uint16_t num_righe_pagina;

// Most lines the viewer shows: a whole listing.
inline constexpr int righe_massime_visore = righe_massime_tabulato;
// The viewer's text font.
inline constexpr const char* carattere_visore = "Courier New";

// The styled paragraph of a listing line: its first character selects the style and is
// removed ("@" red, "#" bold italic, "&" bold italic 14, "%" bold italic, "$" red bold
// italic 18); any other line stays as it is, black, regular, 12 points.
paragrafo_rtf marca_formato(std::string_view riga);

// The text area the viewer fills.
class area_visore {
public:
    virtual ~area_visore() = default;
    // Adds a paragraph at the end of the text; false when the area refuses it.
    virtual bool aggiungi_paragrafo(const paragrafo_rtf& paragrafo) = 0;
};

// A text area that keeps what it is given as a document.
class documento_visore : public area_visore {
public:
    documento_rtf documento;
    bool aggiungi_paragrafo(const paragrafo_rtf& paragrafo) override {
        documento.paragrafi.push_back(paragrafo);
        return true;
    }
};

// Adds the lines 1..num_righe_visore of righe_visore (at most righe_massime_visore; the
// count is cut to it) to the area, styled by marca_formato; empty lines are skipped. A refused line is
// reported with "linea=" and the rest still goes in. When modo_visore is 1 and there were
// lines, a footer with their count follows.
void riempi_visore(area_visore& area);

// Shows the calculation listing in the viewer and returns when it is closed. With modo 1
// the network buttons are chosen from the calculated network; other modes keep them.
void mostra_visore(std::uint8_t modo);
// For the viewer that is open: calculates the drawing in memory again (as the editor left
// it) into righe_visore, the listing the viewer then shows in place of the old one; the
// calculation's own showing opens no second viewer.
void ricalcola_nel_visore();
// Shows righe_visore modally in the viewer without its network buttons.
void mostra_visore_ridotto();
// Copies lines 1..num_righe_pagina of righe_tabulato into righe_visore and shows the
// viewer. The caller sets tabulato_secondario and num_righe_visore. The title is not used.
void copia_tabulato_su_visore(std::string_view titolo);

// The name (without folder) of the help document last chosen; empty when none. While the
// examples run the viewer shows it in place of the listing.
extern std::string file_help;

}  // namespace idraven
