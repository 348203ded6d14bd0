// The yes/no questions on Qt: Enter answers with the default button, which is "Yes" for an
// ordinary question and "No" for one before a step that destroys something.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/interfaccia_qt.h"

using namespace idraven;

TEST(DomandeSiNo, InvioRispondeConIlTastoPredefinito) {
    interfaccia_qt qt;
    for (const bool distruttiva : {false, true}) {
        SCOPED_TRACE(distruttiva);
        QMessageBox::StandardButton predefinito = QMessageBox::NoButton;
        auto* timer = new QTimer();
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, &predefinito] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (box->defaultButton()) predefinito = box->standardButton(box->defaultButton());
            timer->stop();
            QTest::keyClick(box, Qt::Key_Return);
        });
        timer->start();
        const bool si = distruttiva ? qt.domanda_si_no_predefinito_no("sostituisco il progetto?")
                                    : qt.domanda_si_no("continuo?");
        delete timer;
        if (distruttiva) {
            EXPECT_EQ(predefinito, QMessageBox::No);
        }
        EXPECT_EQ(si, !distruttiva);
    }
}
