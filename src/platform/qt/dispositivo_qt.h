// The drawing device on a picture in memory: a window keeps the picture and paints it.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include "base/dispositivo_grafico.h"

namespace idraven {

class dispositivo_immagine_qt : public dispositivo_grafico {
public:
    // Draws on the picture for the life of the object (the picture is converted to 32-bit
    // colour first when needed).
    explicit dispositivo_immagine_qt(QImage& immagine);
    ~dispositivo_immagine_qt() override;
    dispositivo_immagine_qt(const dispositivo_immagine_qt&) = delete;
    dispositivo_immagine_qt& operator=(const dispositivo_immagine_qt&) = delete;

    int larghezza() const override;
    int altezza() const override;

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

    int larghezza_testo(const std::string& testo) const override;
    int altezza_testo(const std::string& testo) const override;

private:
    void apri();

    QImage& immagine_;
    QPainter pittore_;
    QPen penna_;
    QBrush pennello_;
    QFont carattere_;
    QColor colore_testo_;
    QPoint posizione_;
};

}  // namespace idraven
