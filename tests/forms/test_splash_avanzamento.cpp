// The splash at start-up and the calculation progress window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include "base/avanzamento.h"
#include "base/tabulato.h"
#include "shell/forms/tform_avanz.h"
#include "shell/forms/tsplashscreen.h"

using namespace idraven;

TEST(Splash, PosizioneETestoDalloSchermo) {
    struct caso {
        int SW, SH;
        QRect finestra;
    };
    // left SW / 9, top SH / 2; text 70 % x 10 % of the width inside a 3-pixel border
    const caso casi[] = {
        {1024, 768, QRect(113, 384, 716 + 6, 102 + 6)},
        {1280, 1024, QRect(142, 512, 896 + 6, 128 + 6)},
    };
    // For 1280x1024 the same rule gives left 142 (1280 / 9 truncated), top 512, and text 896x128.
    // The label sits at (3, 3) and fills the window less the border.
    for (const auto& c : casi) {
        Tsplashscreen s;
        s.disponi_splash(c.SW, c.SH);
        EXPECT_EQ(s.geometry(), c.finestra) << c.SW;
        EXPECT_EQ(s.StaticText1->geometry(), QRect(3, 3, c.finestra.width() - 6, c.finestra.height() - 6));
        EXPECT_EQ(s.StaticText1->text(), "IDRAVEN carico gli archivi..");
    }
    // A splash not yet placed still has its title, its bold blue 31-pixel font on a pale
    // background, centred text and the wait cursor.
    Tsplashscreen s;
    EXPECT_EQ(s.windowTitle(), "inizio programma");
    EXPECT_EQ(s.StaticText1->font().family(), "Liberation Serif");
    EXPECT_EQ(s.StaticText1->font().pixelSize(), 31);
    EXPECT_TRUE(s.StaticText1->font().bold());
    EXPECT_EQ(s.StaticText1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(s.StaticText1->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE1));
    EXPECT_EQ(s.StaticText1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(s.cursor().shape(), Qt::WaitCursor);
}

TEST(FinestraAvanzamento, ApertaSpostataEChiusaDalCalcolo) {
    avanzamento_qt finestra;
    // The Qt progress window is installed as the calculation's progress handler. Batch mode is
    // switched off, because a batch run opens nothing.
    installa_avanzamento_calcolo(&finestra);
    modo_batch = 0;

    apri_finestra_avanzamento();
    QPointer<Tform_avanz> f = finestra.finestra();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), "sto calcolando......");
    // Position and size are checked separately: the position is the frame's corner and the size is
    // the client area.
    EXPECT_EQ(f->pos(), QPoint(200, 200));  // the frame's corner
    EXPECT_EQ(f->size(), QSize(755, 503));  // the client area
    EXPECT_EQ(f->ProgressBar1->geometry(), QRect(0, 0, 500, 50));
    EXPECT_EQ(f->ProgressBar1->minimum(), 0);
    EXPECT_EQ(f->ProgressBar1->maximum(), 100);
    EXPECT_TRUE(f->ProgressBar1->isVisible());
    EXPECT_EQ(f->ActivityIndicator1->pos(), QPoint(88, 80));

    for (int tappa : {0, 10, 20, 30, 40, 50, 60, 70, 80}) {
        avanza_barra_calcolo(tappa);
        EXPECT_EQ(f->ProgressBar1->value(), tappa);
    }
    // a batch run moves nothing
    modo_batch = 1;
    // In batch mode the bar keeps its last value, 80.
    avanza_barra_calcolo(30);
    EXPECT_EQ(f->ProgressBar1->value(), 80);
    modo_batch = 0;

    chiudi_finestra_avanzamento();
    // Closing deletes the window later. Running the deferred deletions empties the QPointer, and
    // the handler then reports no window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_EQ(finestra.finestra(), nullptr);
    avanza_barra_calcolo(50);  // after the window is gone: nothing

    // in a batch run no window is opened
    modo_batch = 1;
    apri_finestra_avanzamento();
    EXPECT_EQ(finestra.finestra(), nullptr);
    modo_batch = 0;
    // The handler is removed so later tests do not drive this window.
    installa_avanzamento_calcolo(nullptr);
}
