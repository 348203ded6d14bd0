// The double-line schema view: its canvas drawn from the project's .exp with the component
// pictures, keys that relabel and move it, the pointer position, printing to PDF, a file
// refused with its message, and the entry point that writes the file first.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <filesystem>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/tasti_virtuali.h"
#include "cad/forms/tform_img.h"
#include "cad/schema_bifilare.h"
#include "platform/qt/dispositivo_qt.h"
#include "calc/driver/calcola_rete.h"
#include "platform/qt/risorse_qt.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// A fire-fighting network: a pump on branch 1, a sprinkler below node 3, a hose reel at node 4.
const char* const schema_antincendio =
    " 8\n"
    "NODI\n"
    "   4\n"
    " 100.0, 100.0,\n"
    " 300.0, 100.0,\n"
    " 300.0, 300.0,\n"
    " 500.0, 100.0,\n"
    "RAMI\n"
    "   3\n"
    "   1,   2,  10.0, 120.5,0.350,   0,DN 50\n"
    "   2,   3,  12.5,  57.0,0.120,   0,DN 32\n"
    "   2,   4,   8.0, -63.5,0.200,   0,DN 32\n"
    "UTENZE\n"
    "   2\n"
    "sprinkler,   3,   2,\n"
    "NASPO,   4,   3,\n"
    "POMPE\n"
    "   1\n"
    "   1,   1, 120.5,  45.0,\n"
    "ingressi\n"
    "   1\n"
    "   1,   1,0\n";

int pixel_non_bianchi(const QImage& im, QRect r) {
    int n = 0;
    r = r.intersected(im.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

// The schema drawn on a clean canvas of the form's size.
QImage disegno_nuovo(TForm_img& form) {
    QImage nuova(form.tela.size(), form.tela.format());
    nuova.fill(Qt::white);
    {
        dispositivo_immagine_qt d(nuova);
        form.schema.disegna_schema(d);
    }
    return nuova;
}

class VistaBifilare : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_.scrivi("prova.exp", schema_antincendio);
        file_progetto = (cartella_ / "prova.rete").string();
        form = new TForm_img();
        form->inizia(1024, 768);
    }
    void TearDown() override {
        if (form) delete form.data();
        file_progetto.clear();
    }
    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
    QPointer<TForm_img> form;
};

TEST_F(VistaBifilare, DisegnoTastiEStampa) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(titolo_tform_img));
    EXPECT_EQ(form->tela.size(), QSize(1024, 768));
    EXPECT_TRUE(ui_->registro.empty());
    EXPECT_EQ(form->schema.num_rami(), 3);
    // The drawing fitted to the window; the sprinkler picture below node 3 (centred on it)
    // and the blue frame.
    const QRect sprinkler(form->schema.nodi[3].x - 16, form->schema.nodi[3].y, 32, 32);
    EXPECT_GT(pixel_non_bianchi(form->tela, sprinkler), 40);
    EXPECT_EQ(QColor(form->tela.pixel(0, 300)), QColor(Qt::blue));

    // "L" relabels with the lengths; an arrow moves every node by 1024 / 13 = 78.
    QTest::keyClick(form, Qt::Key_L);
    EXPECT_EQ(form->schema.modo_etichette, 2);
    const int x_prima = form->schema.nodi[3].x;
    QTest::keyClick(form, Qt::Key_Right);
    EXPECT_EQ(form->schema.nodi[3].x, x_prima + 78);
    EXPECT_EQ(form->schema.modo_etichette, 2);
    EXPECT_GT(pixel_non_bianchi(form->tela, sprinkler.translated(78, 0)), 40);
    // The old place is clean: the canvas is the moved schema drawn afresh.
    EXPECT_EQ(pixel_non_bianchi(form->tela, sprinkler), 0);
    EXPECT_TRUE(disegno_nuovo(*form) == form->tela);
    // A new label set is not drawn over the old labels either.
    QTest::keyClick(form, Qt::Key_H);
    QTest::keyClick(form, Qt::Key_L);
    EXPECT_TRUE(disegno_nuovo(*form) == form->tela);

    form->FormMouseMove(12, 34);
    EXPECT_GT(pixel_non_bianchi(form->tela, QRect(0, 0, 120, 14)), 20);

    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    const auto pdf = cartella_ / "schema.pdf";
    stampante.setOutputFileName(QString::fromStdString(pdf.string()));
    form->stampa_su(stampante);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(cartella_.leggi("schema.pdf").substr(0, 5), "%PDF-");
    EXPECT_GT(std::filesystem::file_size(pdf), 2000u);
    EXPECT_EQ(form->schema.nodi[3].x, x_prima + 78);  // coordinates given back after printing

    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(VistaBifilare, FileRifiutatoConMessaggio) {
    std::string testo = " 8\nNODI\n   1\n 1.0, 1.0,\nRAMI\n   1\n   1,   9, 1.0, 1.0,0.0, 0,DN\n";
    cartella_.scrivi("prova.exp", testo);
    ui_->svuota();
    form->inizia(1024, 768);
    ASSERT_EQ(ui_->messaggi("errore").size(), 1u);
    EXPECT_NE(ui_->messaggi("errore")[0].find("il ramo 1 indica un nodo inesistente"), std::string::npos);
}

// Every picture of the schema is among the program's resources.
TEST(ImmaginiSchema, SettantaImmaginiTrasparenti) {
    for (int k = 1; k <= num_immagini_schema; ++k) {
        std::string nome = nome_immagine_schema(k);
        nome.erase(nome.size() - 4);
        const QImage im = immagine_risorsa(QString::fromStdString(nome));
        ASSERT_FALSE(im.isNull()) << nome;
        EXPECT_EQ(im.size(), QSize(lato_immagine_schema, lato_immagine_schema)) << nome;
        EXPECT_TRUE(im.hasAlphaChannel()) << nome;
        EXPECT_EQ(qAlpha(im.pixel(0, 0)), 0) << nome;
    }
}

// The entry point of the result view: the file written first, then the view; nothing
// shown when the project has no file name.
TEST(MostraSchemaBifilare, ScriveIlFileEMostraLaVista) {
    avvio_programma(1024, 768, test::cartella_eseguibile());
    test::ui_registrata ui;
    test::cartella_temporanea cartella;
    const auto progetto = cartella.percorso() / "esempio_cross.rete";
    std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / "esempio_cross.rete", progetto);
    calcola_rete(progetto.string(), 1);
    file_progetto = progetto.string();
    ui->svuota();
    EXPECT_TRUE(mostra_schema_bifilare());
    EXPECT_TRUE(std::filesystem::exists(cartella.percorso() / "esempio_cross.exp"));
    ASSERT_EQ(ui->registro.size(), 1u);
    EXPECT_EQ(ui->registro[0].tipo, "form");
    EXPECT_EQ(ui->registro[0].testo, "TForm_img");

    file_progetto.clear();
    ui->svuota();
    EXPECT_FALSE(mostra_schema_bifilare());
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    for (const auto& r : ui->registro) EXPECT_NE(r.tipo, "form");
    nuovo_progetto();
}

}  // namespace
