/*
 * Carries out the program's drawing calls on a QPainter. The painter is either one this object
 * opens on a paint device or one lent by the caller. The current pen, brush and font are kept as
 * members and pushed into the painter by imposta_stato, which must run again whenever the painter
 * is reopened. riempi does exactly that after ending the painter to edit the QImage pixel by
 * pixel. dispositivo_immagine_fine_qt draws the same logical coordinates onto a larger picture
 * through a scale and a margin, and applies them again after each fill.
 */
#include "platform/qt/dispositivo_qt.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/qt/caratteri_qt.h"
#include "platform/qt/risorse_qt.h"

namespace idraven {

namespace {

Qt::PenStyle stile_qt(stile_penna s) {
    switch (s) {
        case stile_penna::continua:
            return Qt::SolidLine;
        case stile_penna::tratteggiata:
            return Qt::DashLine;
        case stile_penna::punteggiata:
            return Qt::DotLine;
        case stile_penna::tratto_punto:
            return Qt::DashDotLine;
        case stile_penna::nessuna:
            return Qt::NoPen;
    }
    // A value outside the enumeration gives a solid line.
    return Qt::SolidLine;
}

Qt::BrushStyle stile_qt(stile_pennello s) {
    switch (s) {
        case stile_pennello::pieno:
            return Qt::SolidPattern;
        case stile_pennello::vuoto:
            return Qt::NoBrush;
        case stile_pennello::orizzontale:
            return Qt::HorPattern;
        case stile_pennello::verticale:
            return Qt::VerPattern;
        case stile_pennello::diagonale_avanti:
            return Qt::BDiagPattern;
        case stile_pennello::diagonale_indietro:
            return Qt::FDiagPattern;
        case stile_pennello::incrociato:
            return Qt::CrossPattern;
        case stile_pennello::diagonale_incrociato:
            return Qt::DiagCrossPattern;
    }
    // A value outside the enumeration gives a solid fill.
    return Qt::SolidPattern;
}

// Rectangles and ellipses keep to a box this far around the surface: beyond it they
// only cover the whole surface, and the painter's integer geometry stays exact.
constexpr int limite_box = 1 << 24;

// Clamps to ±2^24 = 16,777,216; for example, -50,000,000 becomes -16,777,216.
int nel_limite(int v) { return v < -limite_box ? -limite_box : (v > limite_box ? limite_box : v); }

// The box x1..x2-1, y1..y2-1 as Qt draws an outline of width 1 over it.
QRect box(int x1, int y1, int x2, int y2) {
    // Worked example: box(10, 20, 30, 40) first makes the QRect (10,20)-(29,39), then shrinks it
    // to 19 x 19. Qt's width-1 outline of that rectangle covers 20 pixels, x 10..29 and y 20..39.
    return QRect(QPoint(nel_limite(x1), nel_limite(y1)), QPoint(nel_limite(x2) - 1, nel_limite(y2) - 1))
        .normalized()
        .adjusted(0, 0, -1, -1);
}

// Any other format is converted, so the painter and the pixel and setPixel calls in riempi work on
// 32-bit pixels. The caller's QImage is replaced by the converted copy.
QImage& a_32_bit(QImage& immagine) {
    if (immagine.format() != QImage::Format_ARGB32_Premultiplied && immagine.format() != QImage::Format_RGB32)
        immagine = immagine.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return immagine;
}

}  // namespace

dispositivo_qt::dispositivo_qt(QPaintDevice& destinazione)
    : destinazione_(&destinazione),
      proprio_(std::make_unique<QPainter>()),
      pittore_(proprio_.get()),
      penna_(Qt::black, 1),
      pennello_(Qt::white, Qt::SolidPattern),
      carattere_(carattere_qt("Arial", 10)),
      colore_testo_(Qt::black) {
    // Only a QImage target enables riempi, which edits pixels directly.
    if (destinazione.devType() == QInternal::Image) immagine_ = static_cast<QImage*>(&destinazione);
    // The painter stays active for the whole life of the object and is ended by the destructor.
    pittore_->begin(destinazione_);
    imposta_stato();
}

// The caller's painter is borrowed, so proprio_ stays empty. riempi therefore does nothing, and
// the destructor leaves this painter open. Its pen, brush and font are replaced with the defaults.
dispositivo_qt::dispositivo_qt(QPainter& pittore)
    : destinazione_(pittore.device()),
      pittore_(&pittore),
      penna_(Qt::black, 1),
      pennello_(Qt::white, Qt::SolidPattern),
      carattere_(carattere_qt("Arial", 10)),
      colore_testo_(Qt::black) {
    imposta_stato();
}

dispositivo_qt::~dispositivo_qt() {
    // Ends only a painter that this object opened.
    if (proprio_ && proprio_->isActive()) proprio_->end();
}

void dispositivo_qt::imposta_stato() {
    pittore_->setPen(penna_);
    pittore_->setBrush(pennello_);
    pittore_->setFont(carattere_);
}

dispositivo_immagine_qt::dispositivo_immagine_qt(QImage& immagine) : dispositivo_qt(a_32_bit(immagine)) {}

dispositivo_immagine_fine_qt::dispositivo_immagine_fine_qt(QImage& immagine, double fattore, int margine)
    : dispositivo_immagine_qt(immagine),
      fattore_(std::isfinite(fattore) && fattore > 0 ? fattore : 1),
      margine_(std::max(margine, 0)),
      larghezza_(std::max(static_cast<int>(std::lround(immagine.width() / fattore_)) - 2 * margine_, 0)),
      altezza_(std::max(static_cast<int>(std::lround(immagine.height() / fattore_)) - 2 * margine_, 0)) {
    imposta_scala();
}

void dispositivo_immagine_fine_qt::imposta_scala() {
    pittore().setRenderHint(QPainter::SmoothPixmapTransform);
    pittore().setRenderHint(QPainter::TextAntialiasing);
    // The scale comes before the translate, so the margin is in logical units: margin 10 at factor
    // 4 moves the drawing by 40 pixels.
    pittore().scale(fattore_, fattore_);
    pittore().translate(margine_, margine_);
}

int dispositivo_immagine_fine_qt::larghezza() const { return larghezza_; }
int dispositivo_immagine_fine_qt::altezza() const { return altezza_; }

// The fill starts at the picture's pixel under the drawing's point; the painter opened
// again after it takes the scale back.
void dispositivo_immagine_fine_qt::riempi(int x, int y, colore c, modo_riempimento modo) {
    // Maps to the centre of the logical pixel. With x = 0, margin 10 and factor 4, floor(10.5 * 4)
    // = 42, which lies inside picture pixels 40..43.
    const double px = std::floor((x + margine_ + 0.5) * fattore_),
                 py = std::floor((y + margine_ + 0.5) * fattore_);
    // A point beyond the clamp box is not filled.
    if (!(std::abs(px) < limite_box && std::abs(py) < limite_box)) return;
    dispositivo_immagine_qt::riempi(static_cast<int>(px), static_cast<int>(py), c, modo);
    // When the base fill returns early, the painter still holds its scale. Resetting first keeps
    // imposta_scala from applying the scale twice.
    pittore().resetTransform();
    imposta_scala();
}

int dispositivo_qt::larghezza() const { return destinazione_ ? destinazione_->width() : 0; }
int dispositivo_qt::altezza() const { return destinazione_ ? destinazione_->height() : 0; }

void dispositivo_qt::penna(colore c, int spessore, stile_penna stile) {
    // A width below 1 becomes 1.
    penna_ = QPen(colore_qt(c), spessore < 1 ? 1 : spessore, stile_qt(stile));
    pittore_->setPen(penna_);
}

void dispositivo_qt::pennello(colore c, stile_pennello stile) {
    pennello_ = QBrush(colore_qt(c), stile_qt(stile));
    pittore_->setBrush(pennello_);
}

void dispositivo_qt::carattere(const std::string& nome, int punti, bool grassetto, bool corsivo, colore c) {
    carattere_ = carattere_qt(nome, punti, grassetto, corsivo);
    colore_testo_ = colore_qt(c);
    pittore_->setFont(carattere_);
}

void dispositivo_qt::sposta_a(int x, int y) { posizione_ = QPointF(x, y); }

// In real coordinates, so that a line to a point far outside the surface keeps its slope.
void dispositivo_qt::linea_a(int x, int y) {
    const QPointF fine(x, y);
    pittore_->drawLine(QLineF(posizione_, fine));
    posizione_ = fine;
}

void dispositivo_qt::rettangolo(int x1, int y1, int x2, int y2) { pittore_->drawRect(box(x1, y1, x2, y2)); }

void dispositivo_qt::ellisse(int x1, int y1, int x2, int y2) { pittore_->drawEllipse(box(x1, y1, x2, y2)); }

// Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock.
void dispositivo_qt::arco(int x1, int y1, int x2, int y2, double inizio, double ampiezza) {
    // NaN, infinity or a zero sweep draws nothing. A sweep beyond a full turn is clamped to ±360
    // degrees.
    if (!std::isfinite(inizio) || !std::isfinite(ampiezza) || ampiezza == 0) return;
    ampiezza = std::clamp(ampiezza, -360.0, 360.0);
    // Example: a start of 450 and a sweep of 90 degrees give a = fmod(450, 360) * 16 = 1440 and b
    // = 1440.
    const int a = static_cast<int>(std::lround(std::fmod(inizio, 360.0) * 16));
    const int b = static_cast<int>(std::lround(ampiezza * 16));
    const QBrush salvato = pittore_->brush();
    pittore_->setBrush(Qt::NoBrush);
    pittore_->drawArc(box(x1, y1, x2, y2), a, b);
    pittore_->setBrush(salvato);
}

void dispositivo_qt::poligono(const std::vector<punto_grafico>& punti) {
    QPolygonF p;
    for (const auto& q : punti) p << QPointF(q.x, q.y);
    // drawPolygon closes the outline and fills it with the current brush. Unlike box, the points
    // are not clamped.
    pittore_->drawPolygon(p);
}

// The text's top-left corner at (x, y), on the brush colour unless the brush is empty.
void dispositivo_qt::scrivi_testo(int x, int y, const std::string& testo) {
    const QString t = QString::fromStdString(testo);
    // Metrics are taken for the target device so that sizes match its resolution.
    const QFontMetrics m(carattere_, destinazione_);
    const int xx = nel_limite(x);
    const int yy = nel_limite(y);
    // The background spans the text's advance and the font's full height.
    if (pennello_.style() != Qt::NoBrush)
        pittore_->fillRect(QRect(xx, yy, m.horizontalAdvance(t), m.height()), pennello_.color());
    pittore_->setPen(colore_testo_);
    // drawText takes the baseline, so the top-left y is moved down by the ascent. The line pen is
    // restored afterwards because drawing the text borrowed the text colour as the pen.
    pittore_->drawText(QPoint(xx, yy + m.ascent()), t);
    pittore_->setPen(penna_);
}

// Fills with the brush colour from (x, y): up to a border of colour c, or over the
// connected area that has colour c.
void dispositivo_qt::riempi(int x, int y, colore c, modo_riempimento modo) {
    // Requires an owned painter on a QImage and a start point inside the image; otherwise nothing
    // happens.
    if (!immagine_ || !proprio_ || !immagine_->rect().contains(x, y)) return;
    // The painter is ended so that the QImage can be changed pixel by pixel. It is reopened and
    // its state restored at the end.
    pittore_->end();
    // Colours are compared without alpha.
    const QRgb confine = colore_qt(c).rgb() & 0xFFFFFF;
    const QRgb nuovo = pennello_.color().rgb();
    const int w = immagine_->width();
    const int h = immagine_->height();
    auto riempibile = [&](int px, int py) {
        QRgb p = immagine_->pixel(px, py) & 0xFFFFFF;
        return modo == modo_riempimento::fino_al_bordo ? p != confine : p == confine;
    };
    // The explicit stack avoids deep recursion on large areas. visto fills each pixel at most
    // once, which also stops the loop when the new colour is itself fillable, as when an area of
    // colour c is filled with c.
    std::vector<bool> visto(static_cast<std::size_t>(w) * h, false);
    std::vector<QPoint> pila{QPoint(x, y)};
    while (!pila.empty()) {
        QPoint q = pila.back();
        pila.pop_back();
        if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) continue;
        std::size_t i = static_cast<std::size_t>(q.y()) * w + q.x();
        if (visto[i] || !riempibile(q.x(), q.y())) continue;
        visto[i] = true;
        immagine_->setPixel(q, nuovo);
        pila.push_back(QPoint(q.x() + 1, q.y()));
        pila.push_back(QPoint(q.x() - 1, q.y()));
        pila.push_back(QPoint(q.x(), q.y() + 1));
        pila.push_back(QPoint(q.x(), q.y() - 1));
    }
    pittore_->begin(destinazione_);
    imposta_stato();
}

void dispositivo_qt::immagine(int x, int y, const std::string& nome, origine_immagine origine, double scala_x,
                              double scala_y) {
    // A resource name goes through immagine_risorsa; any other name is loaded as a file path. A
    // picture that fails to load draws nothing.
    QImage figura = origine == origine_immagine::risorsa ? immagine_risorsa(QString::fromStdString(nome))
                                                         : QImage(QString::fromStdString(nome));
    if (figura.isNull()) return;
    if (!figura.hasAlphaChannel()) {
        // the colour of the bottom-left pixel is the transparent one
        const QRgb trasparente = figura.pixel(0, figura.height() - 1);
        // Every pixel whose RGB matches that colour becomes fully transparent.
        figura = figura.convertToFormat(QImage::Format_ARGB32);
        for (int r = 0; r < figura.height(); ++r) {
            QRgb* riga = reinterpret_cast<QRgb*>(figura.scanLine(r));
            for (int c = 0; c < figura.width(); ++c)
                if ((riga[c] & 0xFFFFFF) == (trasparente & 0xFFFFFF)) riga[c] = 0;
        }
    }
    // With a non-finite or non-positive scale, or 1 on both axes, the picture is drawn at its
    // natural size.
    if (std::isfinite(scala_x) && std::isfinite(scala_y) && scala_x > 0 && scala_y > 0 &&
        (scala_x != 1 || scala_y != 1)) {
        // Sizes are truncated: 3 pixels at scale 0.3 give 0.9, then 0, and the picture is not
        // drawn. A size above 20000 is not drawn either.
        const double w = std::trunc(figura.width() * scala_x), h = std::trunc(figura.height() * scala_y);
        if (w < 1 || h < 1 || w > 20000 || h > 20000) return;
        figura = figura.scaled(static_cast<int>(w), static_cast<int>(h), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    }
    pittore_->drawImage(QPoint(x, y), figura);
}

int dispositivo_qt::larghezza_testo(const std::string& testo) const {
    // Measured with the current font on the target device, the same way scrivi_testo sizes its
    // background.
    return QFontMetrics(carattere_, destinazione_).horizontalAdvance(QString::fromStdString(testo));
}

int dispositivo_qt::altezza_testo(const std::string&) const {
    // Returns the font's line height, whatever the text.
    return QFontMetrics(carattere_, destinazione_).height();
}

}  // namespace idraven
