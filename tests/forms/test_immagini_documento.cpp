// The pictures of the documents: the capture key on the result view draws the whole network
// off the screen at print resolution, whatever part of it the window shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/stato_vista.h"
#include "cad/forms/tcad_form1.h"
#include "cad/vista_risultati.h"
#include "calc/driver/calcola_rete.h"
#include "input/vista.h"
#include "platform/core/jpeg.h"
#include "platform/qt/cattura_schermo_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "results/cattura_schermo.h"
#include "results/forms/collegamenti_risultati.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class interfaccia_muta : public interfaccia_qt {
public:
    std::vector<std::string> messaggi;
    void messaggio(tipo_messaggio, const std::string& testo) override { messaggi.push_back(testo); }
    void mostra_tabulato() override {}
    void mostra_visore(int) override {}
    bool domanda_si_no(const std::string&) override { return false; }
    int scegli_da_lista(int) override { return 0; }
};

bool bianco(std::uint32_t c) {
    return ((c >> 16) & 0xFF) > 235 && ((c >> 8) & 0xFF) > 235 && (c & 0xFF) > 235;
}

// Is anything drawn within d pixels of the point?
bool disegnato_vicino(const immagine_rgb& im, double x, double y, int d) {
    for (int yy = static_cast<int>(y) - d; yy <= static_cast<int>(y) + d; ++yy)
        for (int xx = static_cast<int>(x) - d; xx <= static_cast<int>(x) + d; ++xx)
            if (xx >= 0 && yy >= 0 && xx < im.larghezza && yy < im.altezza &&
                !bianco(im.colore_pixel(xx, yy)))
                return true;
    return false;
}

class ImmaginiDocumento : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        installa_interfaccia(&ui_);
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        progetti_salvata_ = cartella_progetti;
        cartella_progetti = progetti_.percorso();
        installa_cattura_schermo_qt();
    }
    void TearDown() override {
        Tcad_form1::istanza().hide();
        installa_cattura_schermo({});
        installa_disegno_documento({});
        cartella_progetti = progetti_salvata_;
        installa_interfaccia(nullptr);
        libera_orologio();
        progetto_pulito::TearDown();
    }

    test::cartella_temporanea progetti_;
    std::filesystem::path progetti_salvata_;
    interfaccia_muta ui_;
};

TEST_F(ImmaginiDocumento, LaCatturaDellaVistaHaTuttaLaRete) {
    calcola_rete((cartella_esempi / "semplice_idranti_rett.rete").string(), 1);
    ASSERT_GT(num_rami, 0);
    vista_iniziale = 1;
    Tcad_form1& f = Tcad_form1::istanza();
    f.vai_attivazione(1024, 768);
    f.show();
    QApplication::setActiveWindow(&f);
    f.setFocus();
    // the window shows a corner of the network, much enlarged
    for (int i = 0; i < 6; ++i) QTest::keyClick(&f, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(&f, Qt::Key_Right);
    QTest::keyClick(&f, Qt::Key_Q);  // the flows: no legend beside the network
    const std::int32_t ox = origine_x, oy = origine_y;
    const double scala = scala_zoom_vista;
    const QImage tela = f.tela();

    QTest::keyClick(&f, Qt::Key_Print);
    const auto file = progetti_ / "semplice_idranti_rett_disegno1.jpg";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(numero_immagini_progetto, 1);
    EXPECT_EQ(ui_.messaggi, std::vector<std::string>{"schermata=1 file=" + file.string()});
    // the window keeps what it showed
    EXPECT_EQ(origine_x, ox);
    EXPECT_EQ(origine_y, oy);
    EXPECT_EQ(scala_zoom_vista, scala);
    EXPECT_TRUE(f.tela() == tela);

    const immagine_rgb im = leggi_file_jpeg(file);
    EXPECT_EQ(im.larghezza, 2400);
    EXPECT_GE(im.altezza, 0.55 * 2400 - 3);
    EXPECT_LE(im.altezza, 1.45 * 2400);
    // Where the network lies on the page: fitted to 800 pixels, drawn three times finer.
    const std::int32_t ox_vista = origine_x, oy_vista = origine_y;
    const double scala_vista = scala_zoom_vista;
    const int H = im.altezza / 3;
    adatta_vista_rete(800, H);
    for (std::int32_t n = 1; n <= num_nodi; ++n) {
        const double x = 3 * (nodi[n].x - origine_x) * scala_zoom_vista;
        const double y = 3 * (nodi[n].y - origine_y) * scala_zoom_vista;
        EXPECT_GE(x, 0.04 * im.larghezza) << "nodo " << n;
        EXPECT_LE(x, 0.96 * im.larghezza) << "nodo " << n;
        EXPECT_GE(y, 0.08 * im.altezza) << "nodo " << n;
        EXPECT_LE(y, 0.96 * im.altezza) << "nodo " << n;
        EXPECT_TRUE(disegnato_vicino(im, x, y, 6)) << "nodo " << n;
    }
    // A white page: no band of the window or of the desktop across it (a line or the frame
    // is a few rows thick), the corners white.
    int banda = 0, banda_massima = 0;
    for (int y = 0; y < im.altezza; ++y) {
        int scuri = 0;
        for (int x = 0; x < im.larghezza; x += 2) scuri += !bianco(im.colore_pixel(x, y));
        banda = scuri > im.larghezza / 4 ? banda + 1 : 0;
        banda_massima = std::max(banda, banda_massima);
    }
    EXPECT_LT(banda_massima, 30);
    EXPECT_TRUE(bianco(im.colore_pixel(im.larghezza - 2, im.altezza - 2)));
    EXPECT_TRUE(bianco(im.colore_pixel(1, im.altezza - 2)));
    origine_x = ox_vista;
    origine_y = oy_vista;
    scala_zoom_vista = scala_vista;
}

}  // namespace
