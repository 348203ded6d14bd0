// The main window: layout for two screens, calendar, listing toggle, animation tick,
// exit command and close box, commands whose windows come later.
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QExposeEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/orologio.h"
#include "base/schermo.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "input/vista.h"
#include "shell/fishino.h"
#include "shell/forms/tprincip.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// Gives each test its own empty archive folder and a fixed clock. It restores on teardown the
// globals that the tests change: archive folder, listing mode, screen size and program options.
class FinestraPrincipale : public ::testing::Test {
protected:
    fs::path cartella;
    // These initializers run when the fixture is constructed, before SetUp, so they capture the
    // values the globals had before the test touched them.
    fs::path cartella_salvata = cartella_archivi_base;
    std::uint8_t tabulato_salvato = tabulato_esteso;
    std::int16_t larghezza_salvata = larghezza_schermo;
    std::int16_t altezza_salvata = altezza_schermo;
    vettore<std::uint8_t, 2, 0> opzioni_salvate = opzioni_programma;

    void SetUp() override {
        // A fixed clock makes every date string predictable, such as "15/03/2024 09:05:07" on the
        // date button and in the activity file.
        imposta_orologio({2024, 3, 15, 9, 5, 7});
        // The folder is named after the running test, so two tests never share or compare each
        // other's files.
        cartella = fs::temp_directory_path() /
                   ("idraven_tprincip_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes anything left by an earlier run that stopped before TearDown, so tests that
        // expect an empty folder start from one.
        fs::remove_all(cartella);
        fs::create_directories(cartella);
        // From here on, every file the window writes on exit lands in the temporary folder, not in
        // the real archives.
        cartella_archivi_base = cartella;
    }
    void TearDown() override {
        libera_orologio();
        fs::remove_all(cartella);
        cartella_archivi_base = cartella_salvata;
        tabulato_esteso = tabulato_salvato;
        // The layout calls overwrite the global screen height, so both dimensions are put back
        // together through the same setter.
        imposta_schermo(larghezza_salvata, altezza_salvata);
        opzioni_programma = opzioni_salvate;
    }

    // Reads the whole file in binary mode, so line ends are compared byte for byte. A missing file
    // yields an empty string, because nothing can be inserted from a stream that never opened.
    std::string contenuto(const fs::path& f) const {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// Expected geometry for one screen size, in pixels, with font sizes in points.
struct misure {
    int SW, SH;
    int H, W1, W2, B, alto_immagine, alto_uscita, alto_piccolo, alto_mese, alto_tasti_mese, mezzo;
    // Point sizes for the exit button, the text panels, the calendar and the remaining column
    // buttons.
    int font_uscita, font_pannello, font_calendario, font_schermo;
};

}  // namespace

// The numbers below add up as follows on 1024x768. The column is 4*53 + 90 + 3*39 + 23 + 4*53 =
// 654 tall, so the month buttons sit at 659. The panel is 748*9/10 = 673 tall, so the animation
// gap is 1024 - 409 - 204 = 411 wide.
TEST_F(FinestraPrincipale, DisposizionePerDueSchermi) {
    // sizes truncated by hand from the fractions of the screen
    const misure casi[] = {
        {1024, 768, 748, 204, 409, 53, 115, 90, 39, 23, 20, 102, 18, 10, 12, 12},
        {1280, 1024, 998, 256, 512, 71, 153, 120, 53, 30, 27, 128, 22, 14, 14, 16},
    };
    // Each row of the table is laid out again from scratch.
    for (const auto& m : casi) {
        SCOPED_TRACE(m.SW);
        // The listing mode must not move any control; only the text of BitBtn8 depends on it.
        for (std::uint8_t esteso : {0, 1}) {
            tabulato_esteso = esteso;
            Tprincip w;
            // Besides placing the controls, this call sets the global screen height and video
            // width that are checked next. The window itself is shorter than the screen (748
            // against 768).
            w.disponi_finestra_principale(m.SW, m.SH);
            EXPECT_EQ(w.geometry(), QRect(0, 0, m.SW, m.H));
            EXPECT_EQ(altezza_schermo, m.SH);
            EXPECT_EQ(larghezza_video, m.SW);
            // The image starts at the same top-left point as the first button of the column and
            // overlaps it.
            EXPECT_EQ(w.Image1->geometry(), QRect(1, 0, m.W1, m.alto_immagine));

            struct riga {
                QWidget* controllo;
                int altezza;
            };
            // Controls listed from the top in the order in which each is stacked directly under
            // the previous one.
            const riga colonna[] = {
                {w.BitBtn10, m.B},
                {w.BitBtn11, m.B},
                {w.BitBtn7, m.B},
                {w.BitBtn4, m.B},
                {w.BitBtn6, m.alto_uscita},
                {w.BitBtn8, m.alto_piccolo},
                {w.BitBtn1, m.alto_piccolo},
                {w.BitBtn2, m.alto_piccolo},
                {w.BitBtn3, m.alto_mese},
                {w.Calendar1, 4 * m.B},
            };
            // Running top edge of the column; after the loop it is the bottom of the calendar (654
            // on the smaller screen).
            int alto = 0;
            for (const auto& r : colonna) {
                // The name and top are streamed so that a failure names the control that moved.
                EXPECT_EQ(r.controllo->geometry(), QRect(1, alto, m.W1, r.altezza))
                    << r.controllo->objectName().toStdString() << alto;
                alto += r.altezza;
            }
            // The two month buttons split the column width in half and sit 5 pixels below the
            // calendar, at y 659 on 1024x768 and at y 882 on 1280x1024.
            EXPECT_EQ(w.SpeedButton1->geometry(), QRect(1, alto + 5, m.mezzo, m.alto_tasti_mese));
            EXPECT_EQ(w.SpeedButton2->geometry(), QRect(1 + m.mezzo, alto + 5, m.mezzo, m.alto_tasti_mese));

            // The panel is flush with the right edge of the screen. Its height is truncated by
            // integer division: 748*9/10 = 673 and 998*9/10 = 898.
            const QRect pannello(m.SW - m.W2, 1, m.W2, static_cast<int>(m.H * 9 / 10));
            EXPECT_EQ(w.RichEdit1->geometry(), pannello);
            // Both rich edits share one rectangle; only the first is visible after layout.
            EXPECT_EQ(w.RichEdit2->geometry(), pannello);
            EXPECT_TRUE(w.RichEdit2->isHidden());
            // Half the panel width (409/2 = 204) and a twentieth of the window height (748/20 =
            // 37), placed 10 pixels below the image.
            EXPECT_EQ(w.BitBtn12->geometry(), QRect(16, m.alto_immagine + 10, m.W2 / 2, m.H / 20));
            EXPECT_TRUE(w.BitBtn12->isHidden());
            EXPECT_TRUE(w.BitBtn5->isHidden());
            EXPECT_TRUE(w.BitBtn9->isHidden());
            EXPECT_FALSE(w.BitBtn8->isHidden());

            EXPECT_EQ(w.BitBtn6->font().pointSize(), m.font_uscita);
            EXPECT_EQ(w.RichEdit1->font().family(), "Liberation Serif");
            EXPECT_EQ(w.RichEdit1->font().pointSize(), m.font_pannello);
            EXPECT_EQ(w.RichEdit2->font(), w.RichEdit1->font());
            EXPECT_EQ(w.Calendar1->font().family(), "Liberation Serif");
            EXPECT_EQ(w.Calendar1->font().pointSize(), m.font_calendario);
            for (QWidget* c :
                 std::initializer_list<QWidget*>{w.BitBtn11, w.BitBtn7, w.BitBtn4, w.BitBtn8, w.BitBtn1,
                                                 w.BitBtn2, w.BitBtn3, w.SpeedButton2})
                EXPECT_EQ(c->font().pointSize(), m.font_schermo);
            EXPECT_EQ(w.BitBtn12->font().family(), "Liberation Mono");
            EXPECT_EQ(w.BitBtn12->font().pointSize(), m.font_schermo);
            EXPECT_EQ(w.BitBtn2->font().family(), "Liberation Serif");
            EXPECT_EQ(w.BitBtn2->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
            EXPECT_EQ(w.BitBtn12->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
            EXPECT_EQ(w.RichEdit1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE1));

            EXPECT_EQ(w.BitBtn10->text(), "&Esempi");
            EXPECT_EQ(w.BitBtn11->text(), "&Documentazione");
            EXPECT_EQ(w.BitBtn7->text(), "Preferiti");
            EXPECT_EQ(w.BitBtn4->text(), "&Progetti su disco");
            EXPECT_EQ(w.BitBtn6->text(), "&USCITA ");
            // The label is chosen from the listing mode at construction. These texts differ from
            // the ones shown after a click in the toggle test.
            EXPECT_EQ(w.BitBtn8->text(), esteso ? "tabulato completo" : "tabulato ridotto");
            EXPECT_EQ(w.BitBtn1->text(), "guida uso");
            // Both this label and the month label below come from the clock set in SetUp.
            EXPECT_EQ(w.BitBtn2->text(), "15/03/2024 09:05:07");
            EXPECT_EQ(w.BitBtn3->text(), "Marzo 2024");
            EXPECT_EQ(w.BitBtn12->text(), "esci da info sistema");
            EXPECT_EQ(w.BitBtn10->toolTip(), "Esegue gli esempi preinstallati");
        }
    }
}

TEST_F(FinestraPrincipale, AttivazioneMenuETitolo) {
    Tprincip w;
    // Shows the window so that its activation runs.
    w.show();  // the activation runs when the window is shown
    QCoreApplication::processEvents();  // its timers once it is exposed
    // The title, the hidden wait indicator and both timer intervals are set by the activation, not
    // by the constructor.
    EXPECT_EQ(w.windowTitle(), "Programma IDRAVEN 8/01/2023");
    EXPECT_TRUE(w.attendere->isHidden());
    EXPECT_EQ(w.Timer3->interval(), 500);
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_EQ(w.Timer1->interval(), 1000);
    // The activation resets the animation step to 20, the value from which a cycle starts going
    // down.
    EXPECT_EQ(passo_animazione, 20);
    QStringList voci;
    for (QAction* a : w.menuBar()->actions()) voci << a->text();
    // The first action of the menu bar has empty text; the seven named menus follow it in this
    // order.
    EXPECT_EQ(voci, (QStringList{"", "&FILE", "&Grafici", "&ARCHIVI", "&WEB", "&INFO", "&DATI", "&UTILITY"}));
    EXPECT_EQ(w.menuBar()->font().family(), "Liberation Serif");
    EXPECT_EQ(w.menuBar()->font().pointSize(), 16);
    // The dropped-down menu uses a smaller sans font than the bar itself.
    EXPECT_EQ(w.FILE1->font().family(), "Liberation Sans");
    EXPECT_EQ(w.FILE1->font().pointSize(), 10);
    EXPECT_EQ(w.USCITA1->text(), "&USCITA");
    w.hide();
}

TEST_F(FinestraPrincipale, IMesiDelCalendarioPassanoDaUnAnnoAllAltro) {
    Tprincip w;
    // Lays out the window first, so the month label and calendar exist at their sizes before any
    // click.
    w.disponi_finestra_principale(1024, 768);
    struct caso {
        QDate da;
        QToolButton* tasto;
        QDate a;
        const char* mese;
    };
    // SpeedButton2 moves one month forward and SpeedButton1 one month back, including across the
    // year boundary in both directions.
    const caso casi[] = {
        {QDate(2024, 12, 15), w.SpeedButton2, QDate(2025, 1, 15), "Gennaio 2025"},
        {QDate(2025, 1, 15), w.SpeedButton1, QDate(2024, 12, 15), "Dicembre 2024"},
        {QDate(2024, 6, 3), w.SpeedButton1, QDate(2024, 5, 3), "Maggio 2024"},
        {QDate(2024, 6, 3), w.SpeedButton2, QDate(2024, 7, 3), "Luglio 2024"},
        // a day that the new month lacks becomes its last day
        {QDate(2024, 1, 31), w.SpeedButton2, QDate(2024, 2, 29), "Febbraio 2024"},
        {QDate(2023, 3, 31), w.SpeedButton1, QDate(2023, 2, 28), "Febbraio 2023"},
    };
    for (const auto& c : casi) {
        // The starting date is set directly, so each case is independent of the one before.
        w.Calendar1->setSelectedDate(c.da);
        QTest::mouseClick(c.tasto, Qt::LeftButton);
        EXPECT_EQ(w.Calendar1->selectedDate(), c.a) << c.mese;
        // The page the calendar shows must follow the selected date, not only the selection.
        EXPECT_EQ(w.Calendar1->monthShown(), c.a.month());
        EXPECT_EQ(w.BitBtn3->text(), c.mese);
    }
}

TEST_F(FinestraPrincipale, CommutaTabulatoEstesoERidotto) {
    Tprincip w;
    // Set after construction, so the first click flips 0 to 1 whatever the label said at start.
    tabulato_esteso = 0;
    QTest::mouseClick(w.BitBtn8, Qt::LeftButton);
    EXPECT_EQ(tabulato_esteso, 1);
    // The labels after a click read "output ... attivo", unlike the "tabulato ..." labels set by
    // the layout.
    EXPECT_EQ(w.BitBtn8->text(), "output esteso attivo");
    QTest::mouseClick(w.BitBtn8, Qt::LeftButton);
    EXPECT_EQ(tabulato_esteso, 0);
    EXPECT_EQ(w.BitBtn8->text(), "output ridotto attivo");
}

TEST_F(FinestraPrincipale, IlTimerDellAnimazioneDisegnaNelloSpazioTraColonnaEPannello) {
    Tprincip w;
    w.show();
    w.disponi_finestra_principale(1024, 768);
    QCoreApplication::processEvents();
    // A tick needs an animation object to draw into; the test creates it and releases it at the
    // end.
    animazione_avvio = std::make_unique<TANIMAZIONE>();
    // Starting at step 20 going down, one tick lowers the step to 19.
    passo_animazione = 20;
    verso_animazione = 0;
    w.Timer3Timer();
    EXPECT_EQ(passo_animazione, 19);
    // The width of the gap between the column and the panel: 1024 - 409 - 204 = 411.
    EXPECT_EQ(animazione_avvio->WF, 1024 - 409 - 204);
    // The panel height on this screen, 748*9/10 truncated.
    EXPECT_EQ(animazione_avvio->HF, 673);
    // The canvas covers the whole central widget, while only the rectangle checked in the next
    // test is repainted.
    EXPECT_EQ(w.tela_animazione().size(), w.centralWidget()->size());
    animazione_avvio.reset();
    w.hide();
}

// A tick repaints only its rectangle: every pixel of the scene lies inside it, on both
// screens, at every step and in both directions.
TEST_F(FinestraPrincipale, LaScenaStaNelRiquadroCheSiRidipinge) {
    for (const QSize schermo : {QSize(1024, 768), QSize(1280, 1024)}) {
        Tprincip w;
        w.show();
        w.disponi_finestra_principale(schermo.width(), schermo.height());
        QCoreApplication::processEvents();
        animazione_avvio = std::make_unique<TANIMAZIONE>();
        passo_animazione = 20;
        verso_animazione = 0;
        // 41 ticks from step 20 going down is one full cycle (see the cycle test below), so every
        // frame is drawn.
        for (int tick = 0; tick < 41; ++tick) w.Timer3Timer();
        const QImage& tela = w.tela_animazione();
        // The rectangle each tick repaints.
        const QRect riquadro = w.riquadro_animazione();
        QRect disegnato;
        // The bounding box of every non-transparent pixel, grown one pixel at a time by rectangle
        // union.
        for (int y = 0; y < tela.height(); ++y)
            for (int x = 0; x < tela.width(); ++x)
                if (qAlpha(tela.pixel(x, y)) != 0) disegnato |= QRect(x, y, 1, 1);
        // An empty box would make the containment check pass trivially.
        EXPECT_FALSE(disegnato.isEmpty());
        // On failure, the message prints the screen width and the drawn box.
        EXPECT_TRUE(riquadro.contains(disegnato)) << schermo.width() << ": " << disegnato.x() << ","
                                                  << disegnato.y() << " " << disegnato.width() << "x"
                                                  << disegnato.height();
        animazione_avvio.reset();
        w.hide();
    }
}

// The animation and the clock stop while nobody can see the window (minimized, hidden, not
// exposed on the desktop) and go on when it is back: the animation from the same step, the
// clock at once with the time of its return. A tick that comes while the window cannot be
// seen (the calculation restarts the timers) draws nothing and stops its timer.
TEST_F(FinestraPrincipale, AnimazioneEOrologioSiFermanoFinestraNonVisibile) {
    Tprincip w;
    w.show();
    QCoreApplication::processEvents();
    animazione_avvio = std::make_unique<TANIMAZIONE>();
    // Pair of (clock timer, animation timer) activity.
    auto attivi = [&w] { return std::pair{w.Timer1->isActive(), w.Timer3->isActive()}; };
    EXPECT_EQ(attivi(), std::pair(true, true));
    // Minimizing alone must stop both timers.
    w.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(attivi(), std::pair(false, false));

    // Both timers are restarted by hand, the way the calculation restarts them while the window is
    // still minimized.
    w.Timer1->start();
    w.Timer3->start();
    const int passo = passo_animazione;
    // A tick while the window cannot be seen leaves the step unchanged.
    w.Timer3Timer();
    EXPECT_EQ(passo_animazione, passo);
    // Moves the clock, then waits real time long enough for one clock tick. That tick must stop
    // its timer and leave the old time on the button.
    imposta_orologio({2024, 3, 15, 9, 6, 0});
    QTest::qWait(1100);  // a clock tick
    EXPECT_EQ(attivi(), std::pair(false, false));
    EXPECT_EQ(w.BitBtn2->text(), "15/03/2024 09:05:07");

    // an exposure event while the window cannot be seen stops what the calculation restarted
    w.Timer3->start();
    // An empty region means the window is not exposed.
    QExposeEvent non_esposta{QRegion()};
    QCoreApplication::sendEvent(w.windowHandle(), &non_esposta);
    EXPECT_FALSE(w.Timer3->isActive());

    // A new time is set before restoring, so the button must show 09:07:30 at once instead of
    // waiting for the next one-second tick.
    imposta_orologio({2024, 3, 15, 9, 7, 30});
    w.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();  // the window is exposed again
    EXPECT_EQ(attivi(), std::pair(true, true));
    EXPECT_EQ(w.BitBtn2->text(), "15/03/2024 09:07:30");
    // The animation resumes from the step at which it was stopped, not from 20.
    EXPECT_EQ(passo_animazione, passo);
    w.hide();
    EXPECT_EQ(attivi(), std::pair(false, false));
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(attivi(), std::pair(true, true));

    // paused by the program (a chart on screen): the window's return does not restart them
    w.abilita_timer(false);
    EXPECT_EQ(attivi(), std::pair(false, false));
    w.setWindowState(Qt::WindowMinimized);
    w.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    QExposeEvent esposta{QRegion(w.rect())};
    QCoreApplication::sendEvent(w.windowHandle(), &esposta);
    EXPECT_EQ(attivi(), std::pair(false, false));
    // Only lifting the pause restarts both timers.
    w.abilita_timer(true);
    EXPECT_EQ(attivi(), std::pair(true, true));
    animazione_avvio.reset();
    w.hide();
}

// From each activation the scene runs one cycle, 100 % down to 0 and back to 100, and stops
// there: its timer is off, the canvas keeps the last frame, nothing is redrawn while the
// window waits, and neither the window's return on screen nor a closed dialog starts it
// again; the next activation does. Activated while rising, the scene first turns at 100.
TEST_F(FinestraPrincipale, LAnimazioneSiFermaDopoUnCicloSulSuoUltimoFotogramma) {
    // The fixture does not restore the animation direction, so this test saves and restores it
    // itself.
    const std::uint8_t verso_salvato = verso_animazione;
    Tprincip w;
    w.show();
    w.disponi_finestra_principale(1024, 768);
    QCoreApplication::processEvents();
    animazione_avvio = std::make_unique<TANIMAZIONE>();
    // Starting downward, a cycle takes 41 ticks. Starting upward, it takes 42: the extra tick is
    // the first turn at 100.
    for (const auto& [verso, fotogrammi] : {std::pair{0, 41}, std::pair{1, 42}}) {
        verso_animazione = static_cast<std::uint8_t>(verso);
        // Starts the activation directly, without hiding and showing the window.
        w.inizia();
        ASSERT_TRUE(w.Timer3->isActive());
        int tick = 0;
        QImage primo_a_100;
        // The 200-tick cap keeps the loop finite if the timer never stops.
        while (w.Timer3->isActive() && tick < 200) {
            // Evaluated before the tick: the frame drawn from step 20 going down is the full
            // scene.
            const bool a_100_scendendo = passo_animazione == 20 && verso_animazione == 0;
            w.Timer3Timer();
            ++tick;
            // Copied, because later ticks redraw the same canvas that the reference points to.
            if (a_100_scendendo && primo_a_100.isNull()) primo_a_100 = w.tela_animazione().copy();
        }
        EXPECT_EQ(tick, fotogrammi) << "verso " << verso;
        // The cycle ends on a frame identical to the first full-scene frame.
        EXPECT_TRUE(w.tela_animazione() == primo_a_100) << "the last frame is the full scene";
        const int passo = passo_animazione;
        const QImage ultimo = w.tela_animazione().copy();

        // Events that would restart the animation in other states: minimize and restore, a full
        // expose, and an application-modal dialog that opens and closes. None of them may change
        // the step or the canvas here.
        QCoreApplication::processEvents();
        w.setWindowState(Qt::WindowMinimized);
        w.setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        QExposeEvent esposta{QRegion(w.rect())};
        QCoreApplication::sendEvent(w.windowHandle(), &esposta);
        {
            // The scope destroys the dialog before the checks.
            QDialog dialogo(&w);
            dialogo.setWindowModality(Qt::ApplicationModal);
            dialogo.show();
            dialogo.hide();
        }
        EXPECT_FALSE(w.Timer3->isActive());
        EXPECT_EQ(passo_animazione, passo);
        EXPECT_TRUE(w.tela_animazione() == ultimo);
    }

    animazione_avvio.reset();
    verso_animazione = verso_salvato;
    w.hide();
}

TEST_F(FinestraPrincipale, UscitaScriveOpzioniERegistroESaluta) {
    // quick help hidden, keyboard on, local documentation
    opzioni_programma[0] = 1;
    opzioni_programma[1] = 1;
    opzioni_programma[2] = 0;
    // Pass 0 exits through the button, pass 1 through the menu item; both must write the same
    // files.
    for (int via = 0; via < 2; ++via) {
        test::ui_registrata ui;
        // The previous pass's files are deleted, since contents are compared exactly.
        fs::remove(cartella / "attivita.txt");
        fs::remove(cartella / "opzioni_tutte.txt");
        // The session starts now and the clock then moves 3 minutes ahead. On pass 1 the clock has
        // already moved 3 minutes during pass 0, so the times read 09:08:07 to 09:11:07.
        inizio_sessione = adesso();
        avanza_orologio(3 * 60'000);
        Tprincip w;
        int terminazioni = 0;
        // The termination hook is replaced so that the test process keeps running and each exit is
        // counted.
        w.termina_applicazione = [&] { ++terminazioni; };
        if (via == 0)
            QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
        else
            w.USCITA1->trigger();
        // The activity record holds a count padded to three places, the session start, the session
        // end and the minutes padded to six.
        EXPECT_EQ(contenuto(cartella / "attivita.txt"),
                  via == 0 ? "  1\n15/03/2024 09:05:07\n15/03/2024 09:08:07\n     3\n"
                           : "  1\n15/03/2024 09:08:07\n15/03/2024 09:11:07\n     3\n");
        EXPECT_EQ(contenuto(cartella / "opzioni_tutte.txt"), "NO\nSI\nNO\n");
        EXPECT_EQ(ui->messaggi("informazione"),
                  std::vector<std::string>{"Arrivederci alla prossima sessione!"});
        // Exactly one termination per exit path.
        EXPECT_EQ(terminazioni, 1);
    }
}

// Closing the window terminates once, but writes no file and shows no message, unlike the exit
// command.
TEST_F(FinestraPrincipale, LaChiusuraDellaFinestraNonScriveNulla) {
    test::ui_registrata ui;
    Tprincip w;
    int terminazioni = 0;
    w.termina_applicazione = [&] { ++terminazioni; };
    w.show();
    w.close();
    EXPECT_EQ(terminazioni, 1);
    // The fixture created the folder empty, so any written file would show up here.
    EXPECT_TRUE(fs::is_empty(cartella));
    EXPECT_TRUE(ui->registro.empty());
}

// A folder that cannot be written: one box names the files, and the program closes.
TEST_F(FinestraPrincipale, UnErroreDiScritturaDettoUnaVoltaEIlProgrammaSiChiude) {
    test::ui_registrata ui;
    // A subfolder that does not exist, so both writes fail.
    cartella_archivi_base = cartella / "non_esiste";
    Tprincip w;
    int terminazioni = 0;
    w.termina_applicazione = [&] { ++terminazioni; };
    QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
    EXPECT_EQ(terminazioni, 1);
    // A single error box for both failed files, not one box per file.
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    // The message must contain the full path of each file that failed.
    for (const char* file : {"opzioni_tutte.txt", "attivita.txt"})
        EXPECT_NE(ui->messaggi("errore")[0].find((cartella / "non_esiste" / file).string()),
                  std::string::npos)
            << ui->messaggi("errore")[0];
    // No goodbye is shown after a failed write, but the program still terminates.
    EXPECT_TRUE(ui->messaggi("informazione").empty());
}

// Buttons and menus whose windows come later give a notice instead of doing nothing.
TEST_F(FinestraPrincipale, ComandiNonAncoraDisponibiliLoDicono) {
    test::ui_registrata ui;
    // Returning false reports the requested form as unavailable, which must produce the notice.
    ui->azione_form = [](const std::string&) { return false; };  // no form exists yet
    Tprincip w;
    const std::vector<std::string> avviso{"Funzione non ancora disponibile"};
    struct caso {
        QPushButton* pulsante;
        const char* form;  // the form asked for
    };
    const caso casi[] = {{w.BitBtn10, "Tformexempi"},
                         {w.BitBtn4, "Tform_directory"},
                         {w.BitBtn1, "TForm_GUIDA"},
                         {w.BitBtn11, "Tmiobrowser"}};
    for (const caso& c : casi) {
        ui->svuota();
        QTest::mouseClick(c.pulsante, Qt::LeftButton);
        EXPECT_EQ(ui->messaggi("informazione"), avviso) << c.pulsante->text().toStdString();
        // Each button must request its form by name. An empty name would expect no request at all.
        EXPECT_EQ(ui->messaggi("form"),
                  *c.form ? std::vector<std::string>{c.form} : std::vector<std::string>{});
    }

    // a form that exists is shown and no notice follows
    ui->svuota();
    // With no handler set, the form counts as shown and no notice is expected.
    ui->azione_form = {};
    QTest::mouseClick(w.BitBtn10, Qt::LeftButton);
    EXPECT_EQ(ui->messaggi("form"), std::vector<std::string>{"Tformexempi"});
    EXPECT_TRUE(ui->messaggi("informazione").empty());

    // menu items whose forms come later give the notice after asking for them by name
    auto voce = [](QMenu* m, const QString& testo) -> QAction* {
        for (QAction* a : m->actions())
            if (a->text() == testo) return a;
        return nullptr;
    };
    ui->azione_form = [](const std::string&) { return false; };
    const std::pair<QAction*, const char*> voci_form[] = {
        {voce(w.FILE1, "PROGETTO CON SPRINKLER"), "Tcostruisco"},
        {voce(w.WEB1, "carica esempi da web"), "Tform_elenco"},
        {voce(w.WEB1, "aggiornamenti software"), "TForm17"},
        {voce(w.UTILITY1, "help rapido ambiente grafico"), "Thelp_rapido"},
        {voce(w.UTILITY1, "Opzioni del programma"), "Topzioni_form"}};
    for (const auto& [a, form] : voci_form) {
        // Stops before triggering if a menu item was renamed or removed.
        ASSERT_NE(a, nullptr) << form;
        ui->svuota();
        a->trigger();
        EXPECT_EQ(ui->messaggi("form"), std::vector<std::string>{form});
        EXPECT_EQ(ui->messaggi("informazione"), avviso) << form;
    }
}

// FILE > "ESECUZIONE DIRETTA": a .rete asked in the examples folder, read, calculated and
// shown; a cancelled dialog calculates nothing.
TEST_F(FinestraPrincipale, EsecuzioneDirettaDiUnEsempio) {
    // Sets up the program folders relative to the test executable, including the examples and
    // projects folders used below.
    avvio_programma(1024, 768, test::cartella_eseguibile());
    test::ui_registrata ui;
    Tprincip w;
    // A null answer stands for a cancelled file dialog.
    ui->testi.push_back(std::nullopt);
    w.ESECUZIONE_DIRETTA1->trigger();
    // A cancelled dialog must open no viewer.
    EXPECT_TRUE(ui->messaggi("visore").empty());

    ui->svuota();
    // an example whose every check passes (esempio_cross serves a user in part)
    const std::filesystem::path file = cartella_esempi / "esempio_anello_4maglie.rete";
    ui->testi.push_back(file.string());
    w.ESECUZIONE_DIRETTA1->trigger();
    // The dialog opens on the projects folder with the .rete filter, although the file chosen lies
    // in the examples folder.
    EXPECT_EQ(ui->filtro_file, "files |*.rete");
    EXPECT_EQ(ui->cartella_file, cartella_progetti.string());  // where projects are saved
    EXPECT_EQ(ui->messaggi("visore").size(), 1u);
    // The chosen file becomes the current project.
    EXPECT_EQ(file_progetto, file.string());
    bool ok = false;
    // The viewer lines are 1-based up to the global count; the calculation must report that its
    // iteration converged.
    for (int i = 1; i <= num_righe_visore; ++i)
        ok = ok || righe_visore[i].str() == "%Il calcolo iterativo è OK";
    EXPECT_TRUE(ok);
}
