// The result viewer window: layout on two screens, buttons and their rules, captions,
// the styled listing, RTF saving, printing, the pop-up and the help document.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/cartelle.h"
#include "base/forms/toutput_rtf.h"
#include "base/modello_rete.h"
#include "base/rtf.h"
#include "base/servizi_calcolo.h"
#include "base/stato_vista.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/visore.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/documentazione.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/servizi_sostituiti.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// A calculation that writes a listing of its own, or fails halfway through it.
struct calcolo_registrato : servizi_calcolo {
    // One entry per call, in order: the project file and the mode, which the return-to-project
    // test compares with the project name and mode 0.
    std::vector<std::pair<std::string, int>> chiamate;
    bool fallisce = false;
    // Empties the listing and writes a single red line before anything else, so a calculation that
    // throws leaves exactly that line behind; only a successful run goes on to show the listing
    // with mode 1.
    void calcola_rete(const std::string& file, std::uint8_t modo) override {
        chiamate.emplace_back(file, modo);
        num_righe_visore = 0;
        // The listing is 1-based: the pre-increment puts the line at index 1 and leaves the count
        // at 1. The "@" mark makes it red and is gone from the shown text, "rete ricalcolata".
        righe_visore[++num_righe_visore] = "@rete ricalcolata";
        if (fallisce) throw std::runtime_error("interrotto");
        // The test expects this to refill the viewer already open: no new "visore" entry is logged
        // by the recording interface.
        mostra_visore(1);
    }
    // Left empty because no viewer test needs these two services to do anything.
    void report_parametri_scarichi() override {}
    void verifica_percorso_derivazione(std::uint8_t, std::int32_t) override {}
};

// Each line's first character picks its style: "$" red 18-point bold italic, "%" and "#" bold
// italic, "@" red, "&" 14-point bold italic, no mark plain. The empty line is not shown, and the
// last "@" alone gives an empty red line; the units and accents exercise UTF-8 text.
const std::vector<std::string> tabulato_di_prova = {"$CALCOLO RETE IDRICA",
                                                    "",
                                                    "%ramo  portata   perdita",
                                                    "  1    12.50 m³/h  350 Pa",
                                                    "@velocità oltre 2 m/s nel ramo 1",
                                                    "#nota: temperatura 60 °C",
                                                    "&Riepilogo",
                                                    "@"};

// Each test gets a new viewer over the sample listing, with the globals it reads reset before and
// after the test.
class Visore : public ::testing::Test {
protected:
    test::ui_registrata ui;
    // QPointer becomes null if the window is deleted elsewhere, and deleting a null pointer does
    // nothing, so TearDown works either way.
    QPointer<Toutput_rtf> finestra;
    // The two folders are saved when the fixture is built and put back in TearDown, because the
    // help-document test points the documentation folder elsewhere.
    fs::path archivi_salvati = cartella_archivi;
    fs::path documentazione_salvata = cartella_documentazione;

    void SetUp() override {
        stato_iniziale();
        // Set to 1 here; the test with a window that empties the listing expects it back at 0
        // afterwards.
        tabulato_secondario = 1;
        num_righe_visore = 0;
        // Pre-increment stores the first line at index 1; the count ends at 8, the size of the
        // sample.
        for (const auto& r : tabulato_di_prova) righe_visore[++num_righe_visore] = r;
        // Built after the listing is filled; nothing is laid out until a test calls inizia.
        finestra = new Toutput_rtf();
    }
    void TearDown() override {
        delete finestra.data();
        stato_iniziale();
        file_progetto.clear();
        cartella_archivi = archivi_salvati;
        cartella_documentazione = documentazione_salvata;
    }

    // Every global the viewer reads for layout, buttons, caption, help and the links to other
    // windows; called in both SetUp and TearDown so one test's changes never reach the next.
    static void stato_iniziale() {
        // This name appears in the caption that TitoloDellaFinestra expects.
        file_progetto = "/progetti/palazzina.rete";
        visore_ridotto = 0;
        modo_visore = 0;
        pulsanti_visore.riempi(0);
        serbatoi_presenti = 0;
        dati_generali.tipo_rete = 2;
        dati_generali.quote_variabili = 0;
        dati_generali.codici_pompe.riempi(0);
        esecuzione_esempi = 0;
        file_help.clear();
        num_rami = 0;
        num_log_errori = 0;
        vista_iniziale = 0;
        tabulato_secondario = 0;
        num_righe_visore = 0;
        modo_uscita = 0;
    }

    // The buttons in their on-screen order, left to right, which is also the order of the widths
    // and point sizes in misure_schermo.
    std::vector<QPushButton*> riga_pulsanti() const {
        return {finestra->BitBtn1,      finestra->SpeedButton1, finestra->SpeedButton2,
                finestra->SpeedButton3, finestra->SpeedButton5, finestra->SpeedButton4,
                finestra->BitBtn2,      finestra->SpeedButton6, finestra->SpeedButton8};
    }
    // Uses isHidden, not isVisible: most tests never show the window, and isVisible would then be
    // false for every button.
    std::vector<QString> visibili() const {
        std::vector<QString> r;
        for (QPushButton* b : riga_pulsanti())
            if (!b->isHidden()) r.push_back(b->text());
        return r;
    }
    // One string per text block, i.e. per shown line, with its style mark already removed.
    std::vector<std::string> testo_righe() const {
        std::vector<std::string> r;
        for (QTextBlock b = finestra->RichEdit1->document()->begin(); b.isValid(); b = b.next())
            r.push_back(b.text().toStdString());
        return r;
    }
};

// Expected geometry for one screen size: the text area, the button row's top and height, each
// button's width and point size, and the reduced Esci width.
struct misure_schermo {
    int SW, SH;
    int larghezza_testo, altezza_testo, alto_pulsanti, altezza_pulsanti;
    std::vector<int> larghezze;  // Esci .. grafici serbatoi
    std::vector<int> punti;
    int esci_ridotto;
};

// The widths are multiples of u: 135 and 169 are 1.25u, 86 and 108 are 0.8u, 119 and 149 are 1.1u.
// The button row starts 3 pixels under the text: 5 + 634 + 3 = 642 and 5 + 845 + 3 = 853.
TEST_F(Visore, DisposizionePerDueSchermi) {
    // u = SW / 9.5 and h = SH x 0.0625, rounded: 108 and 48; 135 and 64
    const misure_schermo casi[] = {
        {1024,
         768,
         1004,
         634,
         642,
         48,
         {135, 86, 108, 108, 108, 108, 119, 108, 119},
         {16, 16, 10, 10, 12, 10, 12, 12, 12},
         270},
        {1280,
         1024,
         1254,
         845,
         853,
         64,
         {169, 108, 135, 135, 135, 135, 149, 135, 149},
         {16, 16, 12, 16, 12, 12, 12, 12, 12},
         338},
    };
    // All flags on and a tank present, so all nine buttons are shown and each has its place in the
    // row.
    pulsanti_visore.riempi(1);
    serbatoi_presenti = 1;
    for (const auto& c : casi) {
        // Reset on each round because the end of the loop sets it to 10.
        modo_visore = 0;
        finestra->inizia(c.SW, c.SH);
        EXPECT_EQ(finestra->pos(), QPoint(0, 0));
        EXPECT_EQ(finestra->RichEdit1->geometry(), QRect(5, 5, c.larghezza_testo, c.altezza_testo));
        EXPECT_EQ(finestra->RichEdit1->font().family(), "Liberation Mono");
        EXPECT_EQ(finestra->RichEdit1->font().pointSize(), 16);
        EXPECT_TRUE(finestra->RichEdit1->isReadOnly());  // what is shown is what is printed
        auto pulsanti = riga_pulsanti();
        // The row starts at x = 5 and each button starts one pixel past the previous one: on 1024
        // wide, Esci at 5, Stampa at 5 + 135 + 1 = 141, and so on.
        int sinistra = 5;
        for (std::size_t i = 0; i < pulsanti.size(); ++i) {
            SCOPED_TRACE(pulsanti[i]->text().toStdString() + " " + std::to_string(c.SW));
            EXPECT_EQ(pulsanti[i]->geometry(),
                      QRect(sinistra, c.alto_pulsanti, c.larghezze[i], c.altezza_pulsanti));
            EXPECT_EQ(pulsanti[i]->font().pointSize(), c.punti[i]);
            EXPECT_EQ(pulsanti[i]->font().family(), "Liberation Serif");
            sinistra += c.larghezze[i] + 1;
        }
        // Mode 10 widens Esci to 2.5u: 2.5 × 108 = 270, 2.5 × 135 = 337.5 rounded to 338.
        modo_visore = 10;
        finestra->inizia(c.SW, c.SH);
        EXPECT_EQ(finestra->BitBtn1->width(), c.esci_ridotto);
    }
}

TEST_F(Visore, PulsantiDellaReteEGraficiSerbatoi) {
    const std::vector<QString> tutti = {
        "&Esci",           "Stam&pa",       "&Salva come testo",  "&Schemi",          "&Curve pompe",
        "&Opzioni export", "&Piezometrica", "&Torna al progetto", "&grafici serbatoi"};
    // Every flag on and a tank present: all nine buttons are expected, in row order.
    pulsanti_visore.riempi(1);
    serbatoi_presenti = 1;
    finestra->inizia(1280, 1024);
    EXPECT_EQ(visibili(), tutti);

    // the flags decide the five; the tank charts follow the project, never in aqueducts
    pulsanti_visore[2] = 0;
    // With flags 2 and 4 cleared and network type 20, the expected row loses "&Curve pompe",
    // "&Piezometrica" and "&grafici serbatoi".
    pulsanti_visore[4] = 0;
    dati_generali.tipo_rete = 20;
    finestra->inizia(1280, 1024);
    EXPECT_EQ(visibili(), (std::vector<QString>{"&Esci", "Stam&pa", "&Salva come testo", "&Schemi",
                                                "&Opzioni export", "&Torna al progetto"}));
    // the buttons shown close up, one pixel apart
    EXPECT_EQ(finestra->SpeedButton4->x(), finestra->SpeedButton3->x() + finestra->SpeedButton3->width() + 1);

    // No tank and no flags: only the three buttons that every listing has remain.
    serbatoi_presenti = 0;
    dati_generali.tipo_rete = 7;
    pulsanti_visore.riempi(0);
    finestra->inizia(1280, 1024);
    EXPECT_EQ(visibili(), (std::vector<QString>{"&Esci", "Stam&pa", "&Salva come testo"}));
}

TEST_F(Visore, VisoreRidotto) {
    // a generic-user network with a tank: the reduced viewer still offers the tank charts
    dati_generali.tipo_rete = 7;
    serbatoi_presenti = 1;
    mostra_visore(1);  // the recording interface opens nothing
    mostra_visore_ridotto();
    // The network buttons are hidden before inizia, and inizia is expected to keep them hidden.
    finestra->nascondi_pulsanti_rete();
    finestra->inizia(1024, 768);
    EXPECT_EQ(visibili(),
              (std::vector<QString>{"&Esci", "Stam&pa", "&Salva come testo", "&grafici serbatoi"}));
    EXPECT_TRUE(finestra->SpeedButton7->isHidden());
    // The reduced viewer gives Esci the same 270 pixels as mode 10 on this screen.
    EXPECT_EQ(finestra->BitBtn1->width(), 270);
    // Esci 270, Stampa 86 and Salva 108, each followed by a one-pixel gap: 5 + 270 + 1 + 86 + 1 +
    // 108 + 1 = 472.
    EXPECT_EQ(finestra->SpeedButton8->x(), 5 + 270 + 1 + 86 + 1 + 108 + 1);
    EXPECT_EQ(finestra->windowTitle(), "tasto dx mouse abilita taglia/copia/incolla");
}

TEST_F(Visore, TitoloDellaFinestra) {
    finestra->inizia(1024, 768);
    const QString titolo =
        "[file:/progetti/palazzina.rete] -->tasto dx mouse abilita taglia/copia/incolla<--";
    EXPECT_EQ(finestra->windowTitle(), titolo);
    file_progetto = "/altro.rete";  // a caption once set stays
    finestra->inizia(1024, 768);
    EXPECT_EQ(finestra->windowTitle(), titolo);
    // In the reduced viewer the caption drops the file part and keeps only the right-click hint.
    visore_ridotto = 1;
    finestra->inizia(1024, 768);
    EXPECT_EQ(finestra->windowTitle(), "tasto dx mouse abilita taglia/copia/incolla");
}

TEST_F(Visore, TabulatoConStiliERiattivazione) {
    modo_visore = 1;
    finestra->inizia(1280, 1024);
    // Marks stripped and the empty source line dropped; the bare "@" gives an empty line, then a
    // 72-dash rule and a count line. The count is 8, num_righe_visore, which includes the dropped
    // empty line.
    std::vector<std::string> attese = {"CALCOLO RETE IDRICA",
                                       "ramo  portata   perdita",
                                       "  1    12.50 m³/h  350 Pa",
                                       "velocità oltre 2 m/s nel ramo 1",
                                       "nota: temperatura 60 °C",
                                       "Riepilogo",
                                       "",
                                       std::string(72, '-'),
                                       "numero linee tabulato=   8"};
    EXPECT_EQ(testo_righe(), attese);
    struct formato {
        int riga;
        QColor colore;
        int punti;
        bool grassetto_corsivo;
    };
    // Rows by block number; row 6 is the empty line of the bare "@", checked separately below
    // because an empty block has no fragment to read.
    const formato formati[] = {{0, Qt::red, 18, true},  {1, Qt::black, 12, true}, {2, Qt::black, 12, false},
                               {3, Qt::red, 12, false}, {4, Qt::black, 12, true}, {5, Qt::black, 14, true},
                               {8, Qt::red, 12, false}};
    for (const auto& f : formati) {
        QTextBlock b = finestra->RichEdit1->document()->findBlockByNumber(f.riga);
        // The first fragment's format stands for the line; the whole-line check is in
        // OgniRigaNelSuoStile.
        QTextCharFormat c = b.begin().fragment().charFormat();
        SCOPED_TRACE(b.text().toStdString());
        EXPECT_EQ(c.foreground().color(), f.colore);
        EXPECT_EQ(c.fontPointSize(), f.punti);
        // In this listing bold and italic always go together, so one flag covers both; weight is
        // compared as at least Bold.
        EXPECT_EQ(c.fontWeight() >= QFont::Bold, f.grassetto_corsivo);
        EXPECT_EQ(c.fontItalic(), f.grassetto_corsivo);
        EXPECT_EQ(c.fontFamilies().toStringList().value(0), "Liberation Mono");
    }
    // the empty red line keeps its style
    EXPECT_EQ(finestra->RichEdit1->document()->findBlockByNumber(6).charFormat().foreground().color(),
              QColor(Qt::red));

    // after a window opened from the viewer closes, the text is filled again
    num_rami = 3;
    // With three branches the drawing is opened through the recording interface; on return the
    // listing is written into the text area again, identical to before.
    finestra->DISEGNO();
    EXPECT_EQ(testo_righe(), attese);
}

// Every kind of line, in runs of one style and in alternation: each block holds its line's
// text alone, and every fragment of it (the block itself when empty) the style of its mark.
TEST_F(Visore, OgniRigaNelSuoStile) {
    struct stile {
        QColor colore;
        int punti;
        bool grassetto_corsivo;
    };
    const stile base{Qt::black, 12, false}, rosso{Qt::red, 12, false}, marcato{Qt::black, 12, true},
        marcato14{Qt::black, 14, true}, titolo{Qt::red, 18, true};
    // QTextBlock::text reports a line break inside a block as U+2028, so "\n" and "\r" inside one
    // listing line appear as this character and the line stays one block.
    const QString a_capo(QChar::LineSeparator);
    struct caso {
        std::string riga;
        QString testo;
        stile s;
    };
    // The runs of one style, the alternations and the bare marks make sure that no style leaks
    // from one block into the next.
    const std::vector<caso> casi = {
        {"$TITOLO", "TITOLO", titolo},
        {"%ramo  Q", "ramo  Q", marcato},
        {"#nota", "nota", marcato},  // "#" and "%" share one style
        {"%       m3/h", "       m3/h", marcato},
        {"  1    12.50", "  1    12.50", base},
        {"  2    0.0030", "  2    0.0030", base},
        {"@", "", rosso},
        {"@oltre 2 m/s", "oltre 2 m/s", rosso},
        {"@", "", rosso},
        {"   ", "   ", base},
        {"", "", base},  // not shown
        {"T = 60 °C, 1 m³, città", "T = 60 °C, 1 m³, città", base},
        {"&Riepilogo", "Riepilogo", marcato14},
        {"%", "", marcato},
        {"due\nrighe\r", "due" + a_capo + "righe" + a_capo, base},
        {"%à capo\n", "à capo" + a_capo, marcato},
        {"@a\rb", "a" + a_capo + "b", rosso},
        {"$", "", titolo},
        {"ultima", "ultima", base},
    };
    num_righe_visore = 0;
    for (const caso& c : casi) righe_visore[++num_righe_visore] = c.riga;
    modo_visore = 1;
    std::vector<caso> attesi;
    // Only truly empty lines are dropped; a line of spaces is kept as a plain block.
    for (const caso& c : casi)
        if (!c.riga.empty()) attesi.push_back(c);
    attesi.push_back({"", QString(72, '-'), base});
    // 19 is the number of source lines, the empty one included, written in a field of four.
    attesi.push_back({"", "numero linee tabulato=  19", rosso});

    finestra->inizia(1280, 1024);
    const QTextDocument* documento = finestra->RichEdit1->document();
    // Same count, so no line was lost, merged or split.
    ASSERT_EQ(documento->blockCount(), static_cast<int>(attesi.size()));
    auto controlla = [](const QTextCharFormat& f, const stile& s) {
        EXPECT_EQ(f.foreground().color(), s.colore);
        EXPECT_EQ(f.fontPointSize(), s.punti);
        // Exact weight here: plain lines must be Normal, not merely below Bold.
        EXPECT_EQ(f.fontWeight(), s.grassetto_corsivo ? QFont::Bold : QFont::Normal);
        EXPECT_EQ(f.fontItalic(), s.grassetto_corsivo);
        EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Liberation Mono"});
    };
    QTextBlock b = documento->begin();
    for (const caso& c : attesi) {
        SCOPED_TRACE(c.riga);
        EXPECT_EQ(b.text(), c.testo);
        // The block's own format is checked too, since it is the only format an empty block
        // carries.
        controlla(b.charFormat(), c.s);
        int frammenti = 0;
        for (auto it = b.begin(); !it.atEnd(); ++it, ++frammenti) controlla(it.fragment().charFormat(), c.s);
        // A non-empty line is one fragment: its whole text, line separators included, carries a
        // single style.
        EXPECT_EQ(frammenti, c.testo.isEmpty() ? 0 : 1);
        b = b.next();
    }
}

// A long listing is shown as soon as its lines are in: the window lays out the lines it
// shows, not the whole text, and paints them as a document laid out whole would; the end
// of the text is reached and shown in the same way.
TEST_F(Visore, ListatoLungoImpaginatoSoloDoveSiVede) {
    const int righe = 20000;
    num_righe_visore = 0;
    for (int i = 1; i <= righe; ++i) {
        const std::string marca = i % 97 == 0 ? "@" : i % 50 == 1 ? "&" : i % 50 == 2 ? "%" : "";
        righe_visore[++num_righe_visore] = marca + "riga " + std::to_string(i) + "  12.50  0.0030";
    }
    // Turned off so closing cannot delete the window; the fixture deletes it.
    finestra->setAttribute(Qt::WA_DeleteOnClose, false);
    finestra->show();
    finestra->inizia(1024, 768);
    QApplication::processEvents();
    auto* area = finestra->RichEdit1;
    // What the viewer painted, kept for the pixel comparison with a fully laid-out copy.
    const QImage mostrato = area->viewport()->grab().toImage();

    // Counts blocks that have been laid out, i.e. have at least one line.
    auto impaginati = [&] {
        int n = 0;
        for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next())
            if (b.layout() && b.layout()->lineCount() > 0) ++n;
        return n;
    };
    // Only the visible region is laid out once shown: under 200 of the 20000 blocks.
    EXPECT_LT(impaginati(), 200);

    // the same document laid out whole, in an area of the same size and font
    QTextEdit intero;
    // Same font, default font and size, and no wrapping, so any pixel difference can only come
    // from the way the lines were laid out.
    intero.setLineWrapMode(QTextEdit::NoWrap);
    intero.setFont(area->font());
    // The clone is parented to intero and goes with it.
    QTextDocument* copia = area->document()->clone(&intero);
    copia->setDefaultFont(area->document()->defaultFont());
    intero.setDocument(copia);
    intero.resize(area->size());
    intero.show();
    QApplication::processEvents();
    // Pixel-identical to the document laid out whole.
    EXPECT_EQ(intero.viewport()->grab().toImage(), mostrato);

    area->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    // Moving to the end lays out and scrolls to the last line, which must be inside the viewport.
    EXPECT_TRUE(area->viewport()->rect().contains(area->cursorRect()));
    EXPECT_EQ(area->textCursor().block().text(), "riga 20000  12.50  0.0030");
    // Even after reaching the end, only a few hundred blocks are laid out, not all of them.
    EXPECT_LT(impaginati(), 400);
    finestra->hide();
}

// A window opened from the viewer that writes a listing of its own (the branch report of
// the result view empties the main listing and sends new lines there): back in the viewer
// the calculation listing is still shown, printed and saved.
TEST_F(Visore, TabulatoMostratoAncheDopoUnaFinestraCheLoAzzera) {
    test::cartella_temporanea cartella;
    finestra->inizia(1024, 768);
    const std::vector<std::string> prima = testo_righe();
    ASSERT_EQ(prima.front(), "CALCOLO RETE IDRICA");
    // Stands for the branch report: opening the form empties the listing and writes a line of its
    // own; returning true counts the form as present.
    ui->azione_form = [](const std::string&) {
        azzera_tabulato(0);
        scrivi_riga_tabulato("%RAMO 3");
        return true;
    };
    num_rami = 3;
    finestra->DISEGNO();
    // The fixture set it to 1; after a window that writes its own listing it is expected to be 0.
    EXPECT_EQ(tabulato_secondario, 0);
    EXPECT_EQ(testo_righe(), prima);

    // The name the save dialog answers with.
    ui->testi = {(cartella / "relazione.rtf").string()};
    finestra->vai_salva();
    const auto letto = carica_rtf(cartella / "relazione.rtf");
    ASSERT_TRUE(letto);
    ASSERT_FALSE(letto->paragrafi.empty());
    // The saved file starts with the calculation listing, not with "%RAMO 3".
    EXPECT_EQ(letto->paragrafi.front(), marca_formato(tabulato_di_prova.front()));
    // No information box, so the listing was not taken as empty.
    EXPECT_TRUE(ui->messaggi("informazione").empty());
}

// The listing is read-only: keys typed into it, and a paste, change nothing that is printed
// or saved; copying still works.
TEST_F(Visore, TabulatoSoloLettura) {
    test::cartella_temporanea cartella;
    finestra->inizia(1024, 768);
    finestra->show();
    const QString testo = finestra->RichEdit1->toPlainText();
    finestra->RichEdit1->setFocus();
    QTest::keyClicks(finestra->RichEdit1, "abc");
    QTest::keyClick(finestra->RichEdit1, Qt::Key_Delete);
    QTest::keyClick(finestra->RichEdit1, Qt::Key_Return);
    // Ctrl+A selects everything; if the text were editable, the Backspace after it would clear it.
    QTest::keyClick(finestra->RichEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(finestra->RichEdit1, Qt::Key_Backspace);
    QApplication::clipboard()->setText("incollato");
    // Paste tried three ways: the menu action, the handler, and the keyboard shortcut.
    finestra->incolla1->trigger();
    finestra->vai_incolla();
    QTest::keyClick(finestra->RichEdit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(finestra->RichEdit1->toPlainText(), testo);
    EXPECT_TRUE(finestra->RichEdit1->isReadOnly());
    // Cut and paste are greyed out in the pop-up menu; only copy stays enabled.
    EXPECT_FALSE(finestra->taglia1->isEnabled());
    EXPECT_FALSE(finestra->incolla1->isEnabled());

    ui->testi = {(cartella / "relazione.rtf").string()};
    finestra->vai_salva();
    const auto letto = carica_rtf(cartella / "relazione.rtf");
    ASSERT_TRUE(letto);
    std::vector<paragrafo_rtf> attesi;
    for (const auto& r : tabulato_di_prova)
        if (!r.empty()) attesi.push_back(r == "@" ? paragrafo_rtf{} : marca_formato(r));
    EXPECT_EQ(letto->paragrafi, attesi);
    finestra->hide();
}

// An empty listing is neither printed nor saved: a message says why, and no dialog opens.
TEST_F(Visore, TabulatoVuotoNonStampatoNeSalvato) {
    num_righe_visore = 0;
    finestra->inizia(1024, 768);
    int richieste = 0;
    // Stands in for the printer dialog; counting its calls shows whether printing went as far as
    // asking.
    finestra->scegli_stampante = [&](QPrinter&) {
        ++richieste;
        return false;
    };
    finestra->vai_stampa();
    finestra->vai_salva();
    EXPECT_EQ(richieste, 0);
    EXPECT_EQ(ui->messaggi("informazione"),
              (std::vector<std::string>{"il tabulato è vuoto: non c'è niente da stampare",
                                        "il tabulato è vuoto: non c'è niente da salvare"}));
    // No save dialog was recorded either.
    EXPECT_TRUE(ui->messaggi("salva").empty());
}

TEST_F(Visore, SalvaComeRtf) {
    test::cartella_temporanea cartella;
    finestra->inizia(1024, 768);
    // One answer per save, used in order: a name without extension, a name with ".txt", and a
    // cancelled dialog.
    ui->testi = {(cartella / "relazione").string(), (cartella / "copia.txt").string(), std::nullopt};
    finestra->vai_salva();
    // The save dialog is recorded with this title.
    ASSERT_EQ(ui->registro.back(), (test::interazione{"salva", "scrivi il file rtf"}));
    // typed without extension: ".rtf" added; read back, the styled lines of the listing
    auto letto = carica_rtf(cartella / "relazione.rtf");
    ASSERT_TRUE(letto);
    std::vector<paragrafo_rtf> attesi;
    for (const auto& r : tabulato_di_prova)
        if (!r.empty()) attesi.push_back(r == "@" ? paragrafo_rtf{} : marca_formato(r));
    EXPECT_EQ(letto->paragrafi, attesi);
    // a name with its own extension is kept as typed; a cancelled dialog writes nothing
    finestra->vai_salva();
    EXPECT_TRUE(fs::exists(cartella / "copia.txt"));
    finestra->vai_salva();
    // Only relazione.rtf and copia.txt: the cancelled save added nothing.
    EXPECT_EQ(cartella.numero_voci(), 2u);
}

// LibreOffice, when it is installed, opens what the viewer saved and gives back its lines.
TEST_F(Visore, LibreOfficeApreIlTestoSalvato) {
    // Skipped when no libreoffice executable is on the PATH.
    if (std::system("which libreoffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "libreoffice non installato";
    test::cartella_temporanea cartella;
    finestra->inizia(1024, 768);
    ui->testi = {(cartella / "relazione").string()};
    finestra->vai_salva();
    const std::string c = cartella.percorso().string();
    // HOME and the user profile point into the temporary folder, so the headless conversion uses a
    // fresh profile and writes only there; the output is UTF-8 text.
    std::string comando =
        "cd '" + c + "' && HOME='" + c + "' libreoffice -env:UserInstallation=file://" + c +
        "/profilo --headless --convert-to 'txt:Text (encoded):UTF8' relazione.rtf > log 2>&1";
    ASSERT_EQ(std::system(comando.c_str()), 0) << cartella.leggi("log");
    std::string testo = cartella.leggi("relazione.txt");
    for (const auto& r : tabulato_di_prova) {
        // The line's text without its mark; the empty line and the bare "@" give nothing and are
        // skipped, and the search includes "\n" so the line must end there.
        std::string riga = marca_formato(r)[0].testo;
        if (riga.empty()) continue;
        EXPECT_NE(testo.find(riga + "\n"), std::string::npos) << riga;
    }
}

TEST_F(Visore, SalvataggioInUnaCartellaCheNonEsiste) {
    test::cartella_temporanea cartella;
    finestra->inizia(1024, 768);
    // The subfolder "manca" is never created, so writing the file fails.
    ui->testi = {(cartella / "manca" / "relazione").string()};
    // the handler's error reaches the user as an error box naming the file
    esegui_protetto([&] { finestra->vai_salva(); });
    auto errori = ui->messaggi("errore");
    ASSERT_EQ(errori.size(), 1u);
    // The message names the file with the ".rtf" that the viewer added.
    EXPECT_NE(errori[0].find("relazione.rtf"), std::string::npos);
}

TEST_F(Visore, StampaSuPdf) {
    test::cartella_temporanea cartella;
    finestra->inizia(1024, 768);
    int richieste = 0;
    finestra->scegli_stampante = [&](QPrinter& stampante) {
        ++richieste;
        if (richieste == 2) return false;  // the set-up dialog cancelled
        // Prints to a PDF file in the temporary folder instead of a printer.
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(QString::fromStdString((cartella / "tabulato.pdf").string()));
        return true;
    };
    finestra->vai_stampa();
    std::string pdf = cartella.leggi("tabulato.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // More than a header: the listing's pages are in it.
    EXPECT_GT(pdf.size(), 1000u);
    fs::remove(cartella / "tabulato.pdf");
    // The second request is cancelled, so this print writes no file and the folder stays empty.
    finestra->vai_stampa();
    EXPECT_EQ(richieste, 2);
    EXPECT_EQ(cartella.numero_voci(), 0u);
}

TEST_F(Visore, MenuTagliaCopiaIncolla) {
    finestra->inizia(1024, 768);
    finestra->show();
    // A right click in the text area opens the pop-up menu.
    QTest::mousePress(finestra->RichEdit1->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(finestra->PopupMenu1->isVisible());
    std::vector<QString> voci;
    for (QAction* a : finestra->PopupMenu1->actions()) voci.push_back(a->text());
    EXPECT_EQ(voci, (std::vector<QString>{"taglia", "copia", "incolla"}));
    finestra->PopupMenu1->hide();

    // Selects the first line, from its start to the end of its block.
    QTextCursor c = finestra->RichEdit1->textCursor();
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    finestra->RichEdit1->setTextCursor(c);
    finestra->copia1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "CALCOLO RETE IDRICA");
    // the listing is read-only: cutting copies and removes nothing
    QApplication::clipboard()->clear();
    finestra->vai_taglia();
    EXPECT_EQ(QApplication::clipboard()->text(), "CALCOLO RETE IDRICA");
    EXPECT_EQ(testo_righe().front(), "CALCOLO RETE IDRICA");
    finestra->hide();
}

TEST_F(Visore, PulsantiVersoLeAltreFinestre) {
    finestra->inizia(1024, 768);
    // Names of the windows the recording interface was asked to open, in order.
    auto forms = [&] { return ui->messaggi("form"); };

    // no network: "&Schemi" and "&Opzioni export" do nothing
    finestra->DISEGNO();
    num_rami = 1;
    // One branch is still too few for the export options, while the drawings below open with one.
    finestra->vai_opzioni();
    EXPECT_TRUE(forms().empty());
    num_log_errori = 2;
    finestra->DISEGNO();
    // The drawing starts from view 100 when the error log has entries, otherwise from view 1.
    EXPECT_EQ(vista_iniziale, 100);
    num_log_errori = 0;
    finestra->DISEGNO();
    EXPECT_EQ(vista_iniziale, 1);
    num_rami = 2;
    finestra->vai_opzioni();
    // The two drawings, then the export dialog once there are two branches.
    EXPECT_EQ(forms(), (std::vector<std::string>{"Tcad_form1", "Tcad_form1", "Tdialogo_output"}));

    ui->svuota();
    finestra->vai_grafici_pompe();
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"nessuna pompa!"});
    // A non-zero code for the first pump lets the pump charts open.
    dati_generali.codici_pompe[1] = 4;
    finestra->vai_grafici_pompe();
    // Both "&Piezometrica" handlers open the same piezometric window.
    finestra->BitBtn2Click();
    finestra->vai_piezometrica();
    EXPECT_EQ(forms(),
              (std::vector<std::string>{"grafici_pompe_rete", "mostra_piezometrica", "mostra_piezometrica"}));

    ui->svuota();
    // With no project name there is nothing to go back to: a notice and no window.
    file_progetto.clear();
    finestra->SpeedButton6Click();
    EXPECT_EQ(
        ui->messaggi("informazione"),
        std::vector<std::string>{"per tornare al progetto bisognava salvare il progetto quando si usciva "
                                 "dall ambiente grafico!"});
    EXPECT_TRUE(forms().empty());
    file_progetto = "/progetti/palazzina.rete";
    calcolo_registrato calcolo;
    // The recording calculation is installed for as long as this object lives.
    const test::servizi_sostituiti<servizi_calcolo, installa_servizi_calcolo> sostituito(&calcolo);
    finestra->SpeedButton6Click();
    // The general form, then the editor.
    EXPECT_EQ(forms(), (std::vector<std::string>{"TFORM_GEN", "Tcad_form"}));
    // the drawing as the editor left it is calculated again, into this viewer
    EXPECT_EQ(calcolo.chiamate, (std::vector<std::pair<std::string, int>>{{"/progetti/palazzina.rete", 0}}));
    EXPECT_TRUE(ui->messaggi("visore").empty());
    EXPECT_EQ(testo_righe(), std::vector<std::string>{"rete ricalcolata"});
    // a calculation that fails leaves what it wrote, not the listing before it
    for (const auto& r : tabulato_di_prova) righe_visore[++num_righe_visore] = r;
    finestra->inizia();
    calcolo.fallisce = true;
    // The throw passes through the handler; the text area then shows only the line the failing run
    // wrote.
    EXPECT_THROW(finestra->SpeedButton6Click(), std::runtime_error);
    EXPECT_EQ(testo_righe(), std::vector<std::string>{"rete ricalcolata"});
    // no editor, no calculation
    calcolo.chiamate.clear();
    // Every window but the editor opens; without the editor, no calculation is run.
    ui->azione_form = [](const std::string& nome) { return nome != "Tcad_form"; };
    finestra->SpeedButton6Click();
    EXPECT_TRUE(calcolo.chiamate.empty());
    ui->azione_form = nullptr;

    ui->svuota();
    // With fixed tank levels the tank chart button opens nothing.
    finestra->SpeedButton8Click();
    EXPECT_TRUE(forms().empty());
    dati_generali.quote_variabili = 1;
    dati_generali.tipo_rete = 20;
    finestra->SpeedButton8Click();
    // With variable levels in network type 20: the chooser, then the aqueduct demand chart.
    EXPECT_EQ(forms(), (std::vector<std::string>{"Tmio_dialogo", "grafico_domanda_acquedotto"}));
}

// A window of another part that does not exist yet: a notice, and the viewer stays as it is.
TEST_F(Visore, FinestreNonAncoraDisponibiliLoDicono) {
    finestra->inizia(1024, 768);
    // Every window is reported as not available.
    ui->azione_form = [](const std::string&) { return false; };
    // Two branches and a pump so that each button gets past its own preconditions to the window it
    // opens.
    num_rami = 2;
    dati_generali.codici_pompe[1] = 4;
    for (QPushButton* b : {finestra->SpeedButton3, finestra->SpeedButton5, finestra->SpeedButton4,
                           finestra->BitBtn2, finestra->SpeedButton7, finestra->SpeedButton6}) {
        ui->svuota();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"Funzione non ancora disponibile"})
            << b->text().toStdString();
        EXPECT_EQ(ui->messaggi("form").size(), 1u) << b->text().toStdString();  // the drawing not asked after
    }
    // The listing is not touched by any of the failed openings.
    EXPECT_EQ(testo_righe().front(), "CALCOLO RETE IDRICA");
}

TEST_F(Visore, DocumentoDiAiutoDuranteGliEsempi) {
    test::cartella_temporanea cartella;
    documento_rtf guida;
    tratto_rtf t;
    t.testo = "Come si legge il tabulato";
    t.grassetto = true;
    guida.paragrafi = {{t}};
    // Saved as "Guida.rtf" while the help name below is lower case; the expected caption shows the
    // file under the name it is stored with.
    salva_rtf(cartella / "Guida.rtf", guida);
    cartella_documentazione = cartella.percorso();
    // Compared afterwards: opening the help must not move the archives folder.
    const fs::path archivi = cartella_archivi;
    file_help = "guida.rtf";

    // outside the examples the listing is shown
    finestra->inizia(1024, 768);
    EXPECT_EQ(testo_righe().front(), "CALCOLO RETE IDRICA");

    // During the examples the help document replaces the listing in the text area.
    esecuzione_esempi = 1;
    finestra->inizia(1024, 768);
    EXPECT_EQ(finestra->RichEdit1->toPlainText(), "Come si legge il tabulato");
    EXPECT_EQ(finestra->windowTitle().toStdString(), " file:" + (cartella / "Guida.rtf").string());
    // the archives folder stays where it was
    EXPECT_EQ(cartella_archivi, archivi);
    EXPECT_TRUE(ui->messaggi("errore").empty());

    // a missing document is reported and the listing stays
    file_help = "manca.rtf";
    finestra->inizia(1024, 768);
    EXPECT_EQ(testo_righe().front(), "CALCOLO RETE IDRICA");
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    // The message names the missing file as it was asked for, inside the documentation folder.
    EXPECT_EQ(ui->messaggi("errore")[0], "il file=" + (cartella / "manca.rtf").string() + " non esiste!");
}

TEST_F(Visore, LInterfacciaApreIlVisoreModale) {
    // The real Qt interface, so the viewer opens as a modal window.
    interfaccia_qt qt;
    installa_interfaccia(&qt);
    serbatoi_presenti = 0;
    pulsanti_visore.riempi(1);
    std::vector<QString> mostrati;
    QString titolo;
    // Runs once the modal viewer's event loop is running: reads its caption and buttons, then
    // closes it with Esci; if no viewer is modal, it does nothing.
    QTimer::singleShot(0, [&] {
        auto* v = qobject_cast<Toutput_rtf*>(QApplication::activeModalWidget());
        if (!v) return;
        titolo = v->windowTitle();
        for (QPushButton* b : {v->SpeedButton3, v->SpeedButton5, v->BitBtn2})
            if (!b->isHidden()) mostrati.push_back(b->text());
        v->BitBtn1->click();
    });
    // Blocks until the viewer is closed.
    mostra_visore_ridotto();
    // The recording interface is put back for the rest of the test and for TearDown.
    installa_interfaccia(&*ui);
    EXPECT_EQ(titolo, "tasto dx mouse abilita taglia/copia/incolla");
    // Even with every flag on, the reduced viewer shows none of these network buttons.
    EXPECT_TRUE(mostrati.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
