// The archive table grid driven offscreen on a copy of the program's archives: the
// notice on a computed fitting, a typed K saved by "&Esco e salvo", leaving without saving,
// fixed and read-only cells, the cell length and the menu items that open the grid.
#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "components/accidentalita.h"
#include "editors/forms/timmettonodi.h"
#include "editors/tabelle_archivio.h"
#include "shell/forms/tprincip.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// Fixture that copies the program's folders into a temporary folder and starts the program on it,
// so the saves write into the copy. TearDown points the folders back at the executable's folder.
class TimmettonodiTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        avvio_programma(1024, 768, cartella.percorso());
        // Clears the messages recorded during start-up, so each count starts at zero.
        ui->svuota();
    }
    void TearDown() override { imposta_cartelle(test::cartella_eseguibile()); }
    // Reads a file from the copied "archivi" folder.
    std::string file(const char* nome) const { return cartella.leggi(std::string("archivi/") + nome); }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
};

}  // namespace

TEST_F(TimmettonodiTest, AccidentalitaAvvisoESalvataggio) {
    // Table 59, the air fittings: 200 rows, and row 5 is computed, so its cell shows a
    // placeholder.
    tipo_tabella = 59;
    Timmettonodi form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "IMMISSIONE ACCIDENTALITA ARIA");
    EXPECT_EQ(form.StringGrid1->rowCount(), 200);
    EXPECT_EQ(form.StringGrid1->item(5, 2)->text(), "non modificabile");
    ui->svuota();
    form.StringGrid1->setFocus();
    // Moving onto the computed cell raises one notice; moving to the editable row 13 raises none.
    form.StringGrid1->setCurrentCell(5, 2);
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"valore non modificabile!"});
    form.StringGrid1->setCurrentCell(13, 2);
    EXPECT_EQ(ui->messaggi("informazione").size(), 1u);
    form.StringGrid1->item(13, 2)->setText("0.45");
    // "&Esco e salvo" writes the grid into the accidentalita array and closes. The last notice
    // begins with "archiviate ", checked through rfind at position 0, which tests a prefix.
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_DOUBLE_EQ(accidentalita[13].k, 0.45);
    EXPECT_EQ(ui->messaggi("informazione").back().rfind("archiviate ", 0), 0u);
}

TEST_F(TimmettonodiTest, UscitaSenzaSalvareLasciaTuttoComEra) {
    const std::string prima = file("idranti.txt");
    // Read from the table before any edit, to show that leaving without saving changes neither the
    // data nor the file.
    const std::string descrizione = riempi_griglia(21).celle[1][1];
    tipo_tabella = 21;
    Timmettonodi form;
    form.show();
    form.StringGrid1->item(1, 1)->setText("cambiato");
    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(riempi_griglia(21).celle[1][1], descrizione);
    EXPECT_EQ(file("idranti.txt"), prima);
}

// Table 121: 300 in row 700, column 5 is refused, and the form stays open with one error naming
// both the row and the column.
TEST_F(TimmettonodiTest, ValoreIllegaleTieneApertoIlForm) {
    tipo_tabella = 121;
    Timmettonodi form;
    form.show();
    form.StringGrid1->item(700, 5)->setText("300");
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("riga 700, colonna 5"), std::string::npos);
}

TEST_F(TimmettonodiTest, CelleFisseSolaLetturaELunghezza) {
    // Each inner block destroys its form before the next table is chosen.
    tipo_tabella = 42;
    {
        Timmettonodi form;
        form.show();
        EXPECT_EQ(form.StringGrid1->rowCount(), 18);
        // Table 42: column 1 is fixed and column 2 is editable.
        EXPECT_FALSE(form.StringGrid1->item(3, 1)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(form.StringGrid1->item(3, 2)->flags() & Qt::ItemIsEditable);
    }
    tipo_tabella = 41;
    {
        Timmettonodi form;
        form.show();
        // Table 41 shows a disabled grid, yet "save" still closes the form.
        EXPECT_FALSE(form.StringGrid1->isEnabled());
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    }
    tipo_tabella = 59;
    Timmettonodi form;
    form.show();
    QStyleOptionViewItem opzioni;
    // The editor that the delegate creates for a cell of table 59 is owned here and deleted at the
    // end of the scope; its length limit is 50.
    std::unique_ptr<QWidget> editore(form.StringGrid1->itemDelegate()->createEditor(
        form.StringGrid1->viewport(), opzioni, form.StringGrid1->model()->index(13, 1)));
    auto* riga = qobject_cast<QLineEdit*>(editore.get());
    ASSERT_NE(riga, nullptr);
    EXPECT_EQ(riga->maxLength(), 50);
}

TEST_F(TimmettonodiTest, VociDeiMenuAprono) {
    Tprincip principale;
    // The menu texts must match exactly, doubled spaces included.
    for (const char* voce : {"TUBAZIONI", "SERIE TUBAZIONI", "SERIE VALVOLE", "SERIE DETENTORI", "IDRANTI",
                             "UTENZE GENERICHE", "ACCIDENTALITA ARIA", "CURVA DOMANDA ACQUEDOTTO",
                             "TABELLA ACQUEDOTTI", "Associazione diametri in pollici  e mmm",
                             "corrispondenza codici letterali  diametri ", "K formula perdite antincendio"}) {
        bool trovata = false;
        for (QAction* a : principale.DATI1->actions())
            trovata = trovata || a->text() == QString::fromUtf8(voce);
        EXPECT_TRUE(trovata) << voce;
    }
    QAction* aria = nullptr;
    for (QAction* a : principale.DATI1->actions())
        if (a->text() == "ACCIDENTALITA ARIA") aria = a;
    ASSERT_NE(aria, nullptr);
    int visto = 0;
    // Triggering the menu item opens the grid modally. The timer runs inside that loop, records
    // which table the grid holds and leaves through BitBtn3, so trigger() returns.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<Timmettonodi*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        visto = f->griglia().tipo;
        f->BitBtn3->click();
    });
    aria->trigger();
    EXPECT_EQ(visto, 59);
    int archivi = 0;
    for (QAction* a : principale.ARCHIVI1->actions())
        if (a->text() == "lunghezze equivalenti antincendio" ||
            a->text() == "lunghezze equivalenti aria compressa")
            ++archivi;
    // Exactly these two items in the archives menu.
    EXPECT_EQ(archivi, 2);
}
