// The drawing device on any QPainter target: a window's canvas, a printer page, a picture
// in memory.
#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <memory>

#include "base/dispositivo_grafico.h"

class QPaintDevice;

namespace idraven {

class dispositivo_qt : public dispositivo_grafico {
public:
    // Opens its own painter on the target for the life of the object. On a picture the
    // flood fill works too (the picture must be of 32-bit colour: see
    // dispositivo_immagine_qt).
    explicit dispositivo_qt(QPaintDevice& destinazione);
    // Draws with a painter the caller opened and will end (a print job).
    explicit dispositivo_qt(QPainter& pittore);
    ~dispositivo_qt() override;
    dispositivo_qt(const dispositivo_qt&) = delete;
    dispositivo_qt& operator=(const dispositivo_qt&) = delete;

    int larghezza() const override;
    int altezza() const override;

    void penna(colore c, int spessore, stile_penna stile) override;
    void pennello(colore c, stile_pennello stile) override;
    void carattere(const std::string& nome, int punti, bool grassetto, bool corsivo, colore c) override;

    void sposta_a(int x, int y) override;
    void linea_a(int x, int y) override;
    void rettangolo(int x1, int y1, int x2, int y2) override;
    void ellisse(int x1, int y1, int x2, int y2) override;
    void arco(int x1, int y1, int x2, int y2, double inizio, double ampiezza) override;
    void poligono(const std::vector<punto_grafico>& punti) override;
    void scrivi_testo(int x, int y, const std::string& testo) override;
    // On a picture only; on a window or printer it does nothing.
    void riempi(int x, int y, colore c, modo_riempimento modo) override;
    void immagine(int x, int y, const std::string& nome, origine_immagine origine, double scala_x,
                  double scala_y) override;

    int larghezza_testo(const std::string& testo) const override;
    int altezza_testo(const std::string& testo) const override;

protected:
    QPainter& pittore() { return *pittore_; }
    void imposta_stato();

private:

    QPaintDevice* destinazione_;
    QImage* immagine_ = nullptr;  // the target when it is a picture
    std::unique_ptr<QPainter> proprio_;
    QPainter* pittore_;
    QPen penna_;
    QBrush pennello_;
    QFont carattere_;
    QColor colore_testo_;
    QPointF posizione_;
};

// The device on a picture, converted to 32-bit colour first when needed.
class dispositivo_immagine_qt : public dispositivo_qt {
public:
    explicit dispositivo_immagine_qt(QImage& immagine);
};

// The device on a picture `fattore` times finer than the drawing: the drawing sees a surface
// of the picture's size divided by the factor, and its coordinates, pens, fonts and pictures
// are all enlarged by it, so that a drawing laid out for a window comes out at print
// resolution. The picture is to have 96 dots per inch, the resolution the drawing's fonts
// are measured at. A margin (in the drawing's pixels) leaves a white border all round: the
// drawing's surface is that much smaller and starts inside it.
class dispositivo_immagine_fine_qt : public dispositivo_immagine_qt {
public:
    dispositivo_immagine_fine_qt(QImage& immagine, double fattore, int margine = 0);

    int larghezza() const override;
    int altezza() const override;
    void riempi(int x, int y, colore c, modo_riempimento modo) override;

private:
    void imposta_scala();

    double fattore_;
    int margine_;
    int larghezza_;
    int altezza_;
};

}  // namespace idraven
