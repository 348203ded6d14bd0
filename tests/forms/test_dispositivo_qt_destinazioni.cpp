// The Qt drawing device on its targets: coordinates anywhere in the 32-bit range, a
// printer page with the printer's own text metrics, and the names of the program's fonts.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "base/colori.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/dispositivo_qt.h"
#include "support/cartella_temporanea.h"
#include "support/pagine_pdf.h"

using namespace idraven;

namespace {
QRgb rgb(const QImage& im, int x, int y) { return im.pixel(x, y) & 0xFFFFFF; }
}  // namespace

// Lines keep their slope into the picture and nothing fails, whatever the pen.
TEST(DispositivoQt, CoordinateEstreme) {
    QImage im(100, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        dispositivo_immagine_qt d(im);
        d.penna(colori::nero, 5, stile_penna::tratteggiata);
        d.sposta_a(-2147483647 - 1, 2147483647);
        d.linea_a(2147483647, -2147483647 - 1);
        d.pennello(colori::blu, stile_pennello::pieno);
        d.rettangolo(-2147483647 - 1, 90, 2147483647, 2147483647);
        d.ellisse(2147483600, 0, 2147483647, 50);
        d.poligono({{0, 0}, {2147483647, 0}, {0, 2147483647}});
        d.scrivi_testo(2147483647, 2147483647, "fuori");
        d.penna(colori::rosso, 1, stile_penna::continua);
        d.sposta_a(0, 50);
        d.linea_a(2000000000, 50);  // a horizontal line out of the picture to the right
    }
    EXPECT_EQ(rgb(im, 50, 95), 0x0000FFu);  // the rectangle covers the bottom band
    EXPECT_EQ(rgb(im, 99, 50), 0xFF0000u);
}

// On a printer the size is the page's and texts are measured at the printer's resolution.
TEST(DispositivoQt, PaginaDellaStampante) {
    test::cartella_temporanea c;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(QString::fromStdString((c / "pagina.pdf").string()));
    QPainter pittore(&stampante);
    {
        dispositivo_qt d(pittore);
        EXPECT_EQ(d.larghezza(), stampante.width());
        EXPECT_EQ(d.altezza(), stampante.height());
        d.carattere("times new roman", 10, false, false, colori::nero);
        // 10 points at 1200 dpi: about 167 pixels from line to line.
        EXPECT_GT(d.altezza_testo("Ag"), 120);
        d.scrivi_testo(100, 100, "pagina");
        d.riempi(10, 10, colori::nero, modo_riempimento::fino_al_bordo);  // not on a printer: nothing
    }
    pittore.end();
    EXPECT_EQ(test::pagine_pdf(c / "pagina.pdf"), 1);
}

TEST(DispositivoQt, NomiDeiCaratteri) {
    EXPECT_EQ(famiglia_carattere("times new roman"), "Liberation Serif");
    EXPECT_EQ(famiglia_carattere("COURIER NEW"), "Liberation Mono");
    EXPECT_EQ(carattere_qt("COURIER NEW", 9).family(), "Liberation Mono");
}
