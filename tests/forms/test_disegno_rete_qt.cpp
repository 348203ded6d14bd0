// The drawing primitives and symbols on a picture through the Qt device: arcs, a branch
// coloured by velocity with its arrow, a tank, a lockshield gauge and the frame.
#include <gtest/gtest.h>

#include <QImage>

#include "base/colori.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/stato_vista.h"
#include "cad/supercad.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "input/primitive_disegno.h"
#include "input/simboli_disegno.h"
#include "input/vista.h"
#include "platform/qt/dispositivo_qt.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

QRgb rgb(const QImage& im, int x, int y) { return im.pixel(x, y) & 0xFFFFFF; }

using DisegnoReteQt = test::progetto_pulito<>;

}  // namespace

TEST_F(DisegnoReteQt, ArchiSulQuadrante) {
    QImage im(100, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        dispositivo_immagine_qt d(im);
        d.penna(colori::rosso, 3, stile_penna::continua);
        d.pennello(colori::blu, stile_pennello::pieno);  // an arc is never filled
        d.arco(10, 10, 91, 91, 90, 90);                  // centre (50, 50), radius 40: top to left
    }
    EXPECT_EQ(rgb(im, 50, 10), 0xFF0000u);  // top
    EXPECT_EQ(rgb(im, 10, 50), 0xFF0000u);  // left
    EXPECT_EQ(rgb(im, 22, 22), 0xFF0000u);  // 135 degrees
    EXPECT_EQ(rgb(im, 78, 78), 0xFFFFFFu);  // 315 degrees: not on the arc
    EXPECT_EQ(rgb(im, 50, 50), 0xFFFFFFu);  // not filled
}

TEST_F(DisegnoReteQt, RamoSerbatoioEDetentoreNellaVista) {
    const auto tubi_salvati = tubi;
    const std::int16_t num_tubi_salvato = num_tubi;
    const std::uint8_t tipo = dati_generali.tipo_rete;
    dati_generali.tipo_rete = 7;  // a network whose flows give velocities
    imposta_schermo(1400, 1050);
    larghezza_video = 800;
    altezza_video = 600;
    // a pipe of the archive: a name, an inner diameter, within the archive's count
    tubi[5].nome = "DN100 prova";
    tubi[5].diametro_interno = 100;
    if (num_tubi < 5) num_tubi = 5;
    nodi[1] = {100, 300};
    nodi[2] = {500, 300};
    num_nodi = 2;
    rami[1].nodo_iniz = 1;
    rami[1].nodo_fin = 2;
    rami[1].tubazione = 5;
    rami[1].portata = 56.5487;  // 2 m/s: green
    num_rami = 1;

    QImage im(800, 600, QImage::Format_RGB32);
    im.fill(Qt::black);
    {
        dispositivo_immagine_qt d(im);
        imposta_tela_dispositivo(2, &d);
        dispositivo_disegno = 2;
        vista_corrente = 30;
        disegna_cornice(2);
        disegna_linea_freccia(1, colori::nero, 2);
        disegna_serbatoio(2, 50, 600, 100);
        disegna_apertura_detentore(300, 450, 25);
        imposta_tela_dispositivo(2, nullptr);
    }
    vista_corrente = 0;
    dispositivo_disegno = 0;
    larghezza_video = altezza_video = 0;
    tubi = tubi_salvati;
    num_tubi = num_tubi_salvato;
    dati_generali.tipo_rete = tipo;

    EXPECT_EQ(rgb(im, 2, 2), 0x000000u);      // outside the frame
    EXPECT_EQ(rgb(im, 4, 300), 0xFF0000u);    // the red frame
    EXPECT_EQ(rgb(im, 50, 50), 0xFFFFFFu);    // cleared inside it
    EXPECT_EQ(rgb(im, 300, 300), 0x008000u);  // the branch in its velocity colour
    EXPECT_EQ(rgb(im, 490, 301), 0x008000u);  // its arrow head at the end node
    // the tank at the node nearest to (600, 100), (500, 300): s = 20, h = 10, 60 high, the
    // level line 50 above the base
    EXPECT_EQ(rgb(im, 500, 245), 0x0000FFu);
    EXPECT_EQ(rgb(im, 530, 270), 0x0000FFu);
    EXPECT_EQ(rgb(im, 515, 250), 0x0000FFu);
    EXPECT_EQ(rgb(im, 515, 245), 0xFFFFFFu);
    // the gauge: a quarter open, red from the top to the left, blue elsewhere
    EXPECT_EQ(rgb(im, 300 - 21, 450 - 21), 0xFF0000u);
    EXPECT_EQ(rgb(im, 300 + 21, 450 + 21), 0x0000FFu);
    EXPECT_EQ(rgb(im, 300 + 30, 450), 0x0000FFu);
}
