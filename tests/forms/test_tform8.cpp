// The chart window driven offscreen: layout, a chart rendered on its canvas, printing to
// a PDF file, the bar chart shown modally and a capture added to the project's pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <regex>

#include "base/cartelle.h"
#include "base/forms/tform8.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "cad/supercad.h"
#include "platform/core/jpeg.h"
#include "platform/qt/cattura_schermo_qt.h"
#include "results/cattura_schermo.h"
#include "results/forms/collegamenti_risultati.h"
#include "support/cartella_temporanea.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/pagine_pdf.h"

using namespace idraven;

namespace {

// Axes 0..10 on both sides and the red line y = x.
void retta_rossa() {
    numero_assi_y = 1;
    disegna_assi_grafico("x", "y", 0, 0, 0, 10, 10);
    traccia_funzione([](double x) { return x; }, 4, 0, 10);
    scrivi_titolo_grafico("#retta");
}

// Is there a pixel of that colour within d pixels of the point?
bool colore_vicino(const QImage& im, punto_grafico p, QRgb colore, int d = 2) {
    for (int y = p.y - d; y <= p.y + d; ++y)
        for (int x = p.x - d; x <= p.x + d; ++x)
            if (im.rect().contains(x, y) && (im.pixel(x, y) & 0xFFFFFF) == colore) return true;
    return false;
}

class Finestra8 : public ::testing::Test {
protected:
    void SetUp() override {
        dispositivo_disegno = 0;
        procedura_grafico = retta_rossa;
        didascalia_grafico = "GRAFICO";
        numero_immagini_progetto = 0;
    }
    void TearDown() override {
        procedura_grafico = nullptr;
        dispositivo_disegno = 0;
        numero_immagini_progetto = 0;
    }
};

}  // namespace

TEST_F(Finestra8, DisposizioneDeiPulsanti) {
    TForm8 f;
    numero_immagini_progetto = 4;
    f.inizia(1280, 1024);
    EXPECT_EQ(f.pos(), QPoint(0, 0));
    EXPECT_EQ(f.tela().size(), QSize(1280, 1024));
    // bh = round(40.96) = 41, bw = round(172.8) = 173, left 128, top round(860.16) = 860.
    EXPECT_EQ(f.BitBtn1->text(), "&Uscita");
    EXPECT_EQ(f.BitBtn1->geometry(), QRect(128, 860, 173, 41));
    EXPECT_EQ(f.BitBtn2->geometry(), QRect(306, 860, 519, 41));
    EXPECT_EQ(f.BitBtn3->geometry(), QRect(830, 860, 346, 41));
    EXPECT_EQ(f.BitBtn2->text(), "aggiungi alle immagini progetto posizione= 5");
    EXPECT_EQ(f.BitBtn3->text(), "Stampa");
    EXPECT_EQ(f.BitBtn1->font().family(), "Liberation Serif");
    EXPECT_EQ(f.BitBtn1->font().pointSize(), 14);
    EXPECT_EQ(spessore_penna_grafico, 2);
    EXPECT_EQ(f.windowTitle(), "GRAFICO");
}

TEST_F(Finestra8, IlGraficoSullaTela) {
    TForm8 f;
    f.inizia(1280, 1024);
    const QImage& im = f.tela();
    scala_attiva = 1;  // the world window of the drawing just made
    for (double x : {1.0, 5.0, 9.0}) EXPECT_TRUE(colore_vicino(im, punto_dispositivo(x, x), 0xFF0000)) << x;
    EXPECT_FALSE(colore_vicino(im, punto_dispositivo(8, 2), 0xFF0000, 6));
    EXPECT_EQ(im.pixel(punto_dispositivo(8, 2).x, punto_dispositivo(8, 2).y) & 0xFFFFFF, 0xFFFFFFu);
    // The x axis in black along the baseline.
    scala_attiva = 0;
    EXPECT_TRUE(colore_vicino(im, punto_dispositivo(600, area_grafico.y0), 0x000000, 1));
}

TEST_F(Finestra8, StampaSuPdfInUnaPagina) {
    TForm8 f;
    f.inizia(1280, 1024);
    test::cartella_temporanea c;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setPageOrientation(QPageLayout::Landscape);
    stampante.setOutputFileName(QString::fromStdString((c / "grafico.pdf").string()));
    f.stampa_su(stampante);
    EXPECT_EQ(test::pagine_pdf(c / "grafico.pdf"), 1);
    // The page was laid out for the printer (landscape, far more pixels than the screen).
    EXPECT_GT(area_grafico.larghezza, area_grafico.altezza);
    EXPECT_GT(area_grafico.larghezza, 5000);
    std::ifstream in(c / "grafico.pdf", std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(pdf, m, std::regex("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")));
    EXPECT_GT(std::stod(m[1]), std::stod(m[2]));
    EXPECT_EQ(dispositivo_disegno, 2);
    EXPECT_EQ(spessore_penna_grafico, 2);

    // The next chart goes to the window, not to the printer.
    f.inizia(1280, 1024);
    EXPECT_EQ(area_grafico.larghezza, 1280);
    scala_attiva = 1;
    EXPECT_TRUE(colore_vicino(f.tela(), punto_dispositivo(5, 5), 0xFF0000));
}

TEST_F(Finestra8, GraficoABarreInFinestraModale) {
    TForm8 f;
    std::vector<bool> timer;
    test::finestre_registrate finestre;
    finestre.timer = [&](bool attivi) { timer.push_back(attivi); };
    vettore<double, 24> valori{}, ascisse{};
    for (int i = 1; i <= 24; ++i) {
        valori[i] = 10 + i;
        ascisse[i] = i;
    }
    QImage vista;
    bool modale = false;
    QTimer::singleShot(0, [&] {
        modale = QApplication::activeModalWidget() == &f;
        f.inizia(1280, 1024);
        vista = f.tela().copy();
        f.BitBtn1->click();
    });
    mostra_grafico_xy("portate", "ora", "%", valori, ascisse, 24, 11, 34);
    EXPECT_TRUE(modale);
    EXPECT_EQ(timer, (std::vector<bool>{false, true}));
    ASSERT_FALSE(vista.isNull());
    // The last bar, hatched blue, reaches near the top: 34 on an axis to 35.
    // Axis 10..35: origin (64, 742), 670 high below a band of 72, slot 48, bar 32 wide
    // from 1216, round(24 x 26.8) = 643 high.
    int blu = 0;
    for (int y = 742 - 643 + 2; y < 740; ++y)
        for (int x = 1218; x < 1246; ++x)
            if ((vista.pixel(x, y) & 0xFFFFFF) == 0x0000FF) ++blu;
    EXPECT_GT(blu, 500);
}

TEST_F(Finestra8, CatturaAggiuntaAlleImmaginiDelProgetto) {
    test::ui_registrata ui;
    test::cartella_temporanea progetti;
    const auto progetti_salvata = cartella_progetti;
    const auto archivi_salvata = cartella_archivi;
    const std::string progetto_salvato = file_progetto;
    cartella_progetti = progetti.percorso();
    file_progetto = (progetti / "alfa.rete").string();
    installa_cattura_schermo_qt();
    {
        TForm8 f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QApplication::processEvents();
        const QImage finestra = f.tela();
        f.BitBtn2->click();
        // The picture is the next one of the project, in the projects folder: the chart
        // alone drawn afresh for a window of 616 x 462 at print resolution, with a margin.
        const auto file = progetti / "alfa_disegno1.jpg";
        ASSERT_TRUE(std::filesystem::exists(file));
        const immagine_rgb im = leggi_file_jpeg(file);
        EXPECT_EQ(im.larghezza, 2400);
        EXPECT_GT(im.altezza, 1200);
        EXPECT_LT(im.altezza, 486 * 3.75);
        // the red line from (1, 1) to (9, 9) of the chart laid out on 640 x 480
        int rossi = 0;
        for (std::size_t i = 0; i + 2 < im.pixel.size(); i += 3)
            rossi += im.pixel[i] > 200 && im.pixel[i + 1] < 60 && im.pixel[i + 2] < 60;
        EXPECT_GT(rossi, 2000);
        // drawn again, the layout it was drawn with
        const QImage disegno = f.immagine_documento();
        EXPECT_EQ(area_grafico.larghezza, 616);
        EXPECT_EQ(area_grafico.altezza, 462);
        scala_attiva = 1;
        for (double x : {2.0, 5.0, 8.0}) {
            const punto_grafico p = punto_dispositivo(x, x);
            EXPECT_TRUE(colore_vicino(
                disegno, {static_cast<int>((p.x + 12) * 3.75), static_cast<int>((p.y + 12) * 3.75)}, 0xFF0000,
                4))
                << x;
        }
        // no button of the window: the page ends below the chart's x axis, its labels and the
        // title's row
        scala_attiva = 0;
        const int sotto_asse = static_cast<int>((punto_dispositivo(0, area_grafico.y0).y + 12) * 3.75);
        EXPECT_LT(im.altezza - sotto_asse, 0.13 * im.altezza);
        EXPECT_EQ(numero_immagini_progetto, 1);
        EXPECT_EQ(ui->messaggi("informazione"),
                  std::vector<std::string>{"schermata=1 file=" + file.string()});
        // The window shows its chart as before; after the message the button offers the
        // next number.
        EXPECT_TRUE(f.tela() == finestra);
        EXPECT_EQ(f.BitBtn2->text(), "aggiungi alle immagini progetto posizione= 2");
        EXPECT_EQ(cartella_archivi, archivi_salvata);
        f.close();
    }
    installa_cattura_schermo({});
    installa_disegno_documento({});
    file_progetto = progetto_salvato;
    cartella_progetti = progetti_salvata;
}
