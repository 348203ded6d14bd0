// The application: the event-loop boundary where an aborted action becomes an error box,
// Qt's texts in Italian, start-up without a display.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/vettore.h"
#include "platform/qt/avvio_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "platform/qt/registro_forms_qt.h"
#include "shell/forms/tprincip.h"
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

// The chooser of a list kind opens modally; shut by its close box it chooses nothing.
TEST(Applicazione, SceltaDaElencoChiusaSenzaScelta) {
    test::ui_registrata ui;
    interfaccia_qt qt;
    QTimer::singleShot(0, [] {
        if (QWidget* scelta = QApplication::activeModalWidget()) scelta->close();
    });
    EXPECT_EQ(qt.scegli_da_lista(60), 0);
    EXPECT_TRUE(ui->messaggi("informazione").empty());
}

// The application object takes the desktop's locale for the C library; numbers stay in the
// C locale all the same, so that no listing, archive or plan reads or writes a comma.
TEST(Applicazione, NumeriDellaLibreriaCSempreColPunto) {
    ASSERT_NE(std::setlocale(LC_NUMERIC, nullptr), nullptr);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    char testo[16];
    std::snprintf(testo, sizeof testo, "%.2f", 0.5);
    EXPECT_STREQ(testo, "0.50");
    EXPECT_EQ(std::strtod("0.50", nullptr), 0.5);
}

// Qt's own texts (dialog buttons, file and print dialogs) in Italian as the program's.
TEST(Applicazione, TestiDiQtInItaliano) {
    QDialogButtonBox pulsanti(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(pulsanti.button(QDialogButtonBox::Cancel)->text(), "Annulla");
    EXPECT_EQ(pulsanti.button(QDialogButtonBox::Yes)->text(), "&Sì");
    EXPECT_EQ(pulsanti.button(QDialogButtonBox::No)->text(), "&No");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), "Apri");
}

namespace {

// A local display number that no X server on this machine holds (no socket, no lock).
std::string display_libero() {
    for (int n = 87;; ++n)
        if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
            return ":" + std::to_string(n);
}

}  // namespace

// Without a display the program says so in one line and ends with code 1, no abort;
// also when the display named cannot be reached.
TEST(Applicazione, SenzaDisplayUnaRigaEUscitaOrdinata) {
    const QString programma = QCoreApplication::applicationDirPath() + "/idraven";
    if (!QFileInfo::exists(programma)) GTEST_SKIP() << "programma non compilato";
    const std::string irraggiungibile = display_libero();
    for (const char* display : {"", irraggiungibile.c_str()}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(v);
        if (*display) ambiente.insert("DISPLAY", display);
        QProcess p;
        p.setProcessEnvironment(ambiente);
        p.start(programma, {});
        ASSERT_TRUE(p.waitForFinished(60000)) << display;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << display;
        EXPECT_EQ(p.exitCode(), 1) << display;
        const QStringList righe = QString::fromUtf8(p.readAllStandardError()).trimmed().split('\n');
        EXPECT_EQ(righe.back().toStdString(), messaggio_senza_display) << display;
        if (!*display) {
            EXPECT_EQ(righe.size(), 1);
        }
    }
}

// At start-up every group of forms is in the registry of the interface: one form of each
// group opens by name, and so do the core's windows; an unknown name opens nothing.
TEST(Applicazione, FormDiOgniGruppoRegistratiPerNome) {
    for (const char* nome :
         {"mostra_piezometrica", "grafici_pompe_rete", "grafico_domanda_acquedotto", "Tmio_dialogo",
          "Tdialogo_output", "Tcad_form", "Tchiedodati", "Tcad_form1", "Timmettonodi", "Tgriglia_input",
          "TForm_progetti", "Tmiobrowser", "Tnews", "Tform_psicro", "TTITH2O"}) {
        const auto form = forms_registrati().find(nome);
        ASSERT_NE(form, forms_registrati().end()) << nome;
        EXPECT_NE(form->second, nullptr) << nome;
    }
    test::ui_registrata ui;
    interfaccia_qt qt;
    EXPECT_FALSE(qt.mostra_form("Tnessuna_form"));
    EXPECT_TRUE(ui->messaggi("informazione").empty());
}

// The lines and the title the program gives the main window reach the open one; with no
// main window they go nowhere, without a fault.
TEST(Applicazione, RigheETitoloNellaFinestraPrincipale) {
    interfaccia_qt qt;
    qt.riga_pannello_principale("nessuna finestra");
    qt.titolo_finestra_principale("nessuna finestra");
    {
        Tprincip w;
        w.disponi_finestra_principale(1024, 768);
        w.RichEdit1->clear();
        qt.riga_pannello_principale("calcolo eseguito: rete.rete");
        qt.titolo_finestra_principale("PROGRAMMA  IDRAVEN  rete.rete");
        EXPECT_EQ(w.RichEdit1->toPlainText(), "calcolo eseguito: rete.rete");
        EXPECT_EQ(w.windowTitle(), "PROGRAMMA  IDRAVEN  rete.rete");
    }
    qt.riga_pannello_principale("finestra chiusa");
}
