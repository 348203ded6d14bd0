// The text input dialog with a question of its own: shown in the window above the edit line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "cad/forms/tform_input.h"
#include "platform/qt/interfaccia_qt.h"

using namespace idraven;

TEST(FormInputDomanda, DomandaNellaFinestra) {
    const std::string titolo = "fattore";
    const std::string domanda =
        "immetti il fattore moltiplicativo.\nIl disegno dxf misura 10 x 6 unità del disegno; con il fattore "
        "100 "
        "misurerà 1000 x 600.";
    struct visto {
        bool domanda_visibile = false;
        QString testo;
        int fondo_domanda = 0, cima_riga = 0, fondo_bottoni = 0, altezza = 0;
    };
    auto chiedi = [](const std::string& t, const std::string& r, visto& v) {
        QTimer::singleShot(0, [&v] {
            auto* form = qobject_cast<Tform_input*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            v.domanda_visibile = form->Domanda->isVisible();
            v.testo = form->Domanda->text();
            v.fondo_domanda = form->Domanda->geometry().bottom();
            v.cima_riga = form->Edit1->geometry().top();
            v.fondo_bottoni = form->btnok->geometry().bottom();
            v.altezza = form->height();
            QTest::mouseClick(form->btnok, Qt::LeftButton);
        });
        interfaccia_qt qt;
        return qt.chiedi_testo(t, r, "100");
    };
    visto con, senza;
    EXPECT_EQ(chiedi(titolo, domanda, con), "100");
    EXPECT_TRUE(con.domanda_visibile);
    EXPECT_EQ(con.testo.toStdString(), domanda);
    // the question above the edit line, the buttons within the window
    EXPECT_LT(con.fondo_domanda, con.cima_riga);
    EXPECT_LT(con.fondo_bottoni, con.altezza);

    // a question that is the caption is not repeated in the window
    EXPECT_EQ(chiedi(titolo, titolo, senza), "100");
    EXPECT_FALSE(senza.domanda_visibile);
    EXPECT_LT(senza.altezza, con.altezza);
    EXPECT_LT(senza.cima_riga, con.cima_riga);
}
