// The abstract drawing device: everything the plot layer, the drawing primitives and the
// symbols draw goes through it (QPainter on window, printer and picture; the DXF writer;
// a recording device in tests).
//
// Coordinates are device units as 32-bit integers: x to the right and y downwards from
// the top-left corner. Callers clamp their values into the 32-bit range; a device must
// accept any such value (far outside its surface) without failing.
//
// State: the pen (colour, width, style) strokes lines and outlines; the brush (colour,
// style) fills rectangles, ellipses and polygons, and gives texts their background
// unless its style is `vuoto`; the font (name as the program names it, size in points,
// colour) writes texts. Each stays until it is set again. A device starts with a black
// pen of width 1, a white solid brush and a 10-point font.
//
// What a DXF writer implements: larghezza/altezza are the extent of its drawing in
// device units; penna maps the colour to the nearest colour index and the style to a
// line type (width may be kept as the entity's line weight); sposta_a/linea_a, the
// outlines of rettangolo and poligono become LINE or LWPOLYLINE entities, ellisse a
// CIRCLE (equal sides) or an ELLIPSE, arco an ARC (its angles mirrored by the y flip);
// scrivi_testo a TEXT whose height is the font size
// in device units (points scaled as on the device the drawing stands for), its insertion
// point the top-left corner given; the brush fills become HATCH entities or are left out
// when the brush is `vuoto`; riempi (flood fill) has no vector equivalent and may do
// nothing. larghezza_testo/altezza_testo estimate the text's extent with the same height.
// A DXF y axis points upwards: the writer flips y (Y = altezza - y).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/colori.h"

namespace idraven {

enum class stile_penna { continua, tratteggiata, punteggiata, tratto_punto, nessuna };
enum class stile_pennello {
    pieno,
    vuoto,
    orizzontale,
    verticale,
    diagonale_avanti,
    diagonale_indietro,
    incrociato,
    diagonale_incrociato
};
enum class modo_riempimento { fino_al_bordo, sulla_superficie };
// Where a picture comes from: a file, or a picture of the program's own by name.
enum class origine_immagine { file, risorsa };

struct punto_grafico {
    int x = 0;
    int y = 0;
    bool operator==(const punto_grafico&) const = default;
};

class dispositivo_grafico {
public:
    virtual ~dispositivo_grafico() = default;

    // Size of the drawing surface (a window's canvas, a printer page, a picture).
    virtual int larghezza() const = 0;
    virtual int altezza() const = 0;

    virtual void penna(colore c, int spessore, stile_penna stile) = 0;
    virtual void pennello(colore c, stile_pennello stile) = 0;
    virtual void carattere(const std::string& nome, int punti, bool grassetto, bool corsivo, colore c) = 0;

    // The pen position: linea_a draws from it to the point, which becomes the new one.
    virtual void sposta_a(int x, int y) = 0;
    virtual void linea_a(int x, int y) = 0;
    // Rectangles and ellipses inside the box x1..x2-1, y1..y2-1: outlined with the pen,
    // filled with the brush.
    virtual void rettangolo(int x1, int y1, int x2, int y2) = 0;
    virtual void ellisse(int x1, int y1, int x2, int y2) = 0;
    // The arc of the ellipse of that box from angle `inizio` through `ampiezza` degrees,
    // angles counter-clockwise as seen on the surface, 0 at three o'clock; a negative
    // sweep runs clockwise, a sweep of 360 or more is the whole ellipse. Stroked with the
    // pen, never filled. By default a polyline of steps of at most 5 degrees.
    virtual void arco(int x1, int y1, int x2, int y2, double inizio, double ampiezza);
    // A closed polygon, outlined with the pen and filled with the brush.
    virtual void poligono(const std::vector<punto_grafico>& punti) = 0;
    // A text with its top-left corner at the point.
    virtual void scrivi_testo(int x, int y, const std::string& testo) = 0;
    // Fills with the brush colour from the point: up to a border of colour c, or over the
    // connected area of colour c. Devices that cannot read their surface back do nothing.
    virtual void riempi(int x, int y, colore c, modo_riempimento modo) = 0;

    // A picture with its top-left corner at the point, stretched by the two factors (1: its
    // own size, products truncated), drawn transparent: its transparent pixels, or for a
    // picture without transparency those of its bottom-left pixel's colour, are left out.
    // A picture that cannot be read draws nothing. By default nothing is drawn.
    virtual void immagine(int x, int y, const std::string& nome, origine_immagine origine, double scala_x,
                          double scala_y);

    // Extent of a text in the current font.
    virtual int larghezza_testo(const std::string& testo) const = 0;
    virtual int altezza_testo(const std::string& testo) const = 0;
};

// Where a drawing goes when no device is set: nowhere.
class dispositivo_nullo : public dispositivo_grafico {
public:
    int larghezza() const override { return 0; }
    int altezza() const override { return 0; }
    void penna(colore, int, stile_penna) override {}
    void pennello(colore, stile_pennello) override {}
    void carattere(const std::string&, int, bool, bool, colore) override {}
    void sposta_a(int, int) override {}
    void linea_a(int, int) override {}
    void rettangolo(int, int, int, int) override {}
    void ellisse(int, int, int, int) override {}
    void arco(int, int, int, int, double, double) override {}
    void poligono(const std::vector<punto_grafico>&) override {}
    void scrivi_testo(int, int, const std::string&) override {}
    void riempi(int, int, colore, modo_riempimento) override {}
    void immagine(int, int, const std::string&, origine_immagine, double, double) override {}
    int larghezza_testo(const std::string&) const override { return 0; }
    int altezza_testo(const std::string&) const override { return 0; }
};

// Where drawing goes: 1 the drawing editor, 2 the result view, above 2 the printer; the
// chart window draws on its own canvas below 3 and on the printer page above 2.
extern std::uint16_t dispositivo_disegno;

}  // namespace idraven
