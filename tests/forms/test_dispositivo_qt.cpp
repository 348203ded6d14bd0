// The drawing device on a picture: rectangles cover x1..x2-1, flood fill stops at its
// border colour or keeps to its surface colour.
#include <gtest/gtest.h>

#include <QImage>

#include "base/colori.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/dispositivo_qt.h"

using namespace idraven;

namespace {
QRgb rgb(const QImage& im, int x, int y) { return im.pixel(x, y) & 0xFFFFFF; }
}  // namespace

TEST(DispositivoImmagine, RettangoloERiempimenti) {
    QImage im(40, 30, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        dispositivo_immagine_qt d(im);
        EXPECT_EQ(d.larghezza(), 40);
        d.penna(colori::rosso, 1, stile_penna::continua);
        d.pennello(colori::bianco, stile_pennello::vuoto);
        d.rettangolo(5, 5, 15, 12);  // outline on x 5..14, y 5..11
        d.pennello(colori::blu, stile_pennello::pieno);
        d.riempi(8, 8, colori::rosso, modo_riempimento::fino_al_bordo);
        d.pennello(colori::verde, stile_pennello::pieno);
        d.riempi(30, 25, colori::bianco, modo_riempimento::sulla_superficie);
        d.riempi(100, 100, colori::bianco, modo_riempimento::sulla_superficie);  // outside: nothing
    }
    EXPECT_EQ(rgb(im, 5, 5), 0xFF0000u);
    EXPECT_EQ(rgb(im, 14, 11), 0xFF0000u);
    EXPECT_EQ(rgb(im, 15, 8), 0x008000u);  // outside the outline
    EXPECT_EQ(rgb(im, 8, 8), 0x0000FFu);   // inside, filled up to the red border
    EXPECT_EQ(rgb(im, 13, 10), 0x0000FFu);
    EXPECT_EQ(rgb(im, 0, 0), 0x008000u);
}

TEST(DispositivoImmagine, NomiDeiCaratteri) {
    EXPECT_EQ(famiglia_carattere("TIMES NEW ROMAN"), "Liberation Serif");
    EXPECT_EQ(famiglia_carattere("courier new"), "Liberation Mono");
    EXPECT_EQ(famiglia_carattere("Verdana"), "Liberation Sans");
    EXPECT_EQ(famiglia_carattere("Arial"), "Liberation Sans");
    EXPECT_EQ(famiglia_carattere("Symbol"), "Symbol");
}
