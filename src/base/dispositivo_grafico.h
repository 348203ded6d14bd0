// The abstract drawing device: everything the plot layer, the drawing primitives and the
// symbols draw goes through it (QPainter on screen, printer and image; the DXF writer;
// a recording device in tests).
#pragma once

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

struct punto_grafico {
    int x = 0;
    int y = 0;
    bool operator==(const punto_grafico&) const = default;
};

class dispositivo_grafico {
public:
    virtual ~dispositivo_grafico() = default;

    virtual int larghezza() const = 0;
    virtual int altezza() const = 0;

    virtual void penna(colore c, int spessore, stile_penna stile) = 0;
    virtual void pennello(colore c, stile_pennello stile) = 0;
    virtual void carattere(const std::string& nome, int punti, bool grassetto, bool corsivo, colore c) = 0;

    virtual void sposta_a(int x, int y) = 0;
    virtual void linea_a(int x, int y) = 0;
    virtual void rettangolo(int x1, int y1, int x2, int y2) = 0;
    virtual void ellisse(int x1, int y1, int x2, int y2) = 0;
    virtual void poligono(const std::vector<punto_grafico>& punti) = 0;
    virtual void scrivi_testo(int x, int y, const std::string& testo) = 0;
    virtual void riempi(int x, int y, colore c, modo_riempimento modo) = 0;

    virtual int larghezza_testo(const std::string& testo) const = 0;
    virtual int altezza_testo(const std::string& testo) const = 0;
};

}  // namespace idraven
