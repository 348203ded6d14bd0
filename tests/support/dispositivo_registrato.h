// A drawing device for tests: records every call as one line of text.
#pragma once

#include <string>
#include <vector>

#include "base/dispositivo_grafico.h"

namespace idraven::test {

class dispositivo_registrato : public dispositivo_grafico {
public:
    dispositivo_registrato(int larghezza = 640, int altezza = 480)
        : larghezza_(larghezza), altezza_(altezza) {}

    std::vector<std::string> chiamate;

    int larghezza() const override { return larghezza_; }
    int altezza() const override { return altezza_; }
    void penna(colore c, int spessore, stile_penna stile) override;
    void pennello(colore c, stile_pennello stile) override;
    void carattere(const std::string& nome, int punti, bool grassetto, bool corsivo, colore c) override;
    void sposta_a(int x, int y) override;
    void linea_a(int x, int y) override;
    void rettangolo(int x1, int y1, int x2, int y2) override;
    void ellisse(int x1, int y1, int x2, int y2) override;
    void poligono(const std::vector<punto_grafico>& punti) override;
    void scrivi_testo(int x, int y, const std::string& testo) override;
    void riempi(int x, int y, colore c, modo_riempimento modo) override;
    // "immagine x,y nome file|risorsa sx sy"
    void immagine(int x, int y, const std::string& nome, origine_immagine origine, double scala_x,
                  double scala_y) override;
    // fixed metrics: 8 pixels a character, 16 a line
    int larghezza_testo(const std::string& testo) const override;
    int altezza_testo(const std::string& testo) const override;

private:
    int larghezza_, altezza_;
};

// The recorded calls that draw outside the device's surface: points of moves, lines,
// rectangles, ellipses and polygons outside 0..W x 0..H, texts whose box (8 pixels a
// character, 16 high, from the top-left corner given) passes an edge.
std::vector<std::string> fuori_dal_disegno(const dispositivo_registrato& d);

}  // namespace idraven::test
