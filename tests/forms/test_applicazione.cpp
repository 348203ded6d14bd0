// The event-loop boundary: an aborted action becomes an error box, the program goes on.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "base/vettore.h"
#include "platform/qt/interfaccia_qt.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

TEST(Applicazione, ComandoProtettoInterrottoConBoxDiErrore) {
    test::ui_registrata ui;
    vettore<int, 5000> rami;
    int eseguiti = 0;
    QPushButton bottone("calcola");
    QObject::connect(&bottone, &QPushButton::clicked, protetta([&] {
        rami[5001] = 1;
        ++eseguiti;
    }));
    QTest::mouseClick(&bottone, Qt::LeftButton);
    QTest::mouseClick(&bottone, Qt::LeftButton);
    EXPECT_EQ(eseguiti, 0);
    ASSERT_EQ(ui->messaggi("errore").size(), 2u);
    EXPECT_NE(ui->messaggi("errore")[0].find("5001"), std::string::npos);
}

TEST(Applicazione, FiltroDeiFileInFormaQt) {
    EXPECT_EQ(filtro_qt("files progetti|*.rete"), "files progetti (*.rete)");
    EXPECT_EQ(filtro_qt("files |*.cad"), "files (*.cad)");
}
