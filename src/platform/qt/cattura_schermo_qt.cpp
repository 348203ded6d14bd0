/*
 * Builds immagine_rgb pictures from Qt. cattura_schermo_qt reads a screen rectangle through the
 * primary screen; if that fails, it paints the front window's own picture over a white area.
 * disegno_documento_qt asks the front window for its document drawing. Both convert to RGB888 and
 * copy row by row, because a QImage row may be padded beyond w * 3 bytes.
 */
#include "platform/qt/cattura_schermo_qt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstring>


namespace idraven {

namespace {

// The window in front: the modal one, the active one, or the last visible one.
QWidget* finestra_davanti() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    // Among the visible, non-minimised top-level widgets, the last one in Qt's list wins. If there
    // is none, the result is nullptr.
    QWidget* ultima = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized()) ultima = w;
    return ultima;
}

QImage leggi_rettangolo(int x, int y, int w, int h) {
    if (QScreen* schermo = QGuiApplication::primaryScreen()) {
        // Window id 0 asks for the desktop. A platform that cannot read it returns a null pixmap,
        // and the fallback below runs.
        const QPixmap p = schermo->grabWindow(0, x, y, w, h);
        if (!p.isNull()) return p.toImage();
    }
    QImage area(w, h, QImage::Format_RGB32);
    area.fill(Qt::white);
    if (QWidget* f = finestra_davanti()) {
        const QPoint origine = f->mapToGlobal(QPoint(0, 0));
        QPainter p(&area);
        // The window is placed at its global position relative to the rectangle's corner. Any part
        // of the area it does not cover stays white.
        p.drawPixmap(origine.x() - x, origine.y() - y, f->grab());
    }
    return area;
}

}  // namespace

immagine_rgb cattura_schermo_qt(int x, int y, int w, int h) {
    // The picture starts white at w x h, so a null capture still returns that size. A negative
    // size throws errore_intervallo.
    immagine_rgb risultato(w, h);
    QImage area = leggi_rettangolo(x, y, w, h);
    if (area.isNull()) return risultato;
    // A capture of any other size is stretched to exactly w x h, so each row has w * 3 bytes to
    // copy.
    if (area.size() != QSize(w, h)) area = area.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    area = area.convertToFormat(QImage::Format_RGB888);
    for (int riga = 0; riga < h; ++riga)
        std::memcpy(risultato.pixel.data() + static_cast<std::size_t>(riga) * w * 3, area.constScanLine(riga),
                    static_cast<std::size_t>(w) * 3);
    return risultato;
}

std::optional<immagine_rgb> disegno_documento_qt() {
    // Both a missing window and a window of any other type give nullopt.
    auto* finestra = dynamic_cast<finestra_con_disegno_documento*>(finestra_davanti());
    if (!finestra) return std::nullopt;
    const QImage disegno = finestra->immagine_documento().convertToFormat(QImage::Format_RGB888);
    if (disegno.isNull()) return std::nullopt;
    const int w = disegno.width(), h = disegno.height();
    immagine_rgb risultato(w, h);
    for (int riga = 0; riga < h; ++riga)
        std::memcpy(risultato.pixel.data() + static_cast<std::size_t>(riga) * w * 3,
                    disegno.constScanLine(riga), static_cast<std::size_t>(w) * 3);
    return risultato;
}

}  // namespace idraven
