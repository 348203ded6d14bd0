// The tank level chart in the chart window: a rise of 0.57 m over 24 steps is seen, every
// bar standing clear of the axis' foot, under the window's caption of the level chart.
// IDRAVEN_SCHERMATA_QUOTE=<file.png> saves the window's picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "base/forms/tform8.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "calc/livelli_serbatoi.h"
#include "support/finestre_registrate.h"

using namespace idraven;

TEST(GraficiSerbatoi, QuoteDelSerbatoioVisibiliNellaFinestra) {
    alloca_modello();
    num_utenze = 1;
    azzera_utenza(1);
    utenze[1].nodo = 7;
    utenze[1].ramo = 4;
    constexpr int passi = 24;
    storia_serbatoi.alloca();
    for (int s = 1; s <= passi + 1; ++s) storia_serbatoi[s][1] = {4, 12.5, 142 + 0.57 * (s - 1) / passi, 0};
    passo_corrente = passi;

    TForm8 f;
    test::finestre_registrate finestre;
    finestre.timer = [](bool) {};
    QImage vista;
    QString titolo;
    QTimer::singleShot(0, [&] {
        f.inizia(1280, 1024);
        vista = f.tela().copy();
        titolo = f.windowTitle();
        f.BitBtn1->click();
    });
    grafico_quote_serbatoio(1);
    passo_corrente = 0;
    num_utenze = 0;
    ASSERT_FALSE(vista.isNull());
    if (const char* file = std::getenv("IDRAVEN_SCHERMATA_QUOTE")) vista.save(file);
    EXPECT_EQ(titolo.toStdString(), "Grafico quote serbatoio nodo=  7");

    // the first bar (142.00 m, the lowest) and the last (142.57 m): blue hatch in the columns
    // of each, counted above the abscissa axis (0.725 of the height; the times under it are
    // blue too); the last at least four times the first
    const int colonne = vista.width();
    const int asse = static_cast<int>(0.72 * vista.height());
    auto blu_nella_colonna = [&](int x) {
        int n = 0;
        for (int y = 0; y < asse; ++y) n += (vista.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
        return n;
    };
    std::vector<int> barre;  // blue pixels of each run of blue columns
    int corrente = 0;
    for (int x = 0; x < colonne; ++x) {
        const int b = blu_nella_colonna(x);
        if (b > 0) {
            corrente += b;
        } else if (corrente > 0) {
            barre.push_back(corrente);
            corrente = 0;
        }
    }
    if (corrente > 0) barre.push_back(corrente);
    ASSERT_EQ(barre.size(), static_cast<std::size_t>(passi + 1));
    EXPECT_GT(barre.front(), 100);
    EXPECT_GT(barre.back(), 4 * barre.front());
}
