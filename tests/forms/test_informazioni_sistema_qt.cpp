// The system information page on the main window, with the facts of this computer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSysInfo>
#include <QTextEdit>

#include "base/schermo.h"
#include "shell/forms/informazioni_sistema_qt.h"
#include "shell/forms/tprincip.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

TEST(InformazioniSistemaQt, FattiDiQuestoComputer) {
    // The first disk is the root "/", and its free space lies between 0 and its total. The list is
    // capped at massimo_dischi_informazioni. disco_principale repeats the first disk's total. The
    // non-zero IP check needs an address on this machine.
    const fatti_sistema f = raccogli_fatti_sistema();
    EXPECT_GT(f.larghezza_schermo, 0);
    EXPECT_GT(f.altezza_schermo, 0);
    ASSERT_FALSE(f.dischi.empty());
    EXPECT_EQ(f.dischi.front().nome, "/");
    EXPECT_GT(f.dischi.front().totale, 0);
    EXPECT_GE(f.dischi.front().libero, 0);
    EXPECT_LE(f.dischi.front().libero, f.dischi.front().totale);
    EXPECT_LE(f.dischi.size(), massimo_dischi_informazioni);
    EXPECT_EQ(f.disco_principale.totale, f.dischi.front().totale);
    EXPECT_GT(f.memoria_dinamica, 0);
    EXPECT_GT(f.memoria_installata, 1e8);
    EXPECT_EQ(f.nome_computer, QSysInfo::machineHostName().toStdString());
    EXPECT_FALSE(f.nome_sistema.empty());
    EXPECT_FALSE(f.utente.empty());
    EXPECT_NE(f.indirizzo_ip, 0u);
}

TEST(InformazioniSistemaQt, PaginaNellaFinestraPrincipaleFinoAlPulsanteDiUscita) {
    // The screen size is saved before the window lays itself out and restored after the block.
    const std::int16_t larghezza = larghezza_schermo, altezza = altezza_schermo;
    test::ui_registrata ui;
    {
        Tprincip w;
        w.disponi_finestra_principale(1024, 768);
        QAction* voce = nullptr;
        // The item is found by its exact caption; the last match wins.
        for (QAction* a : w.INFO1->actions())
            if (a->text() == "Informazioni sistema") voce = a;
        ASSERT_NE(voce, nullptr);
        voce->trigger();
        // The page opens without any information message.
        EXPECT_TRUE(ui->messaggi("informazione").empty());
        // The info page takes the place of RichEdit1 while it is shown.
        EXPECT_FALSE(w.RichEdit2->isHidden());
        EXPECT_TRUE(w.RichEdit1->isHidden());
        EXPECT_FALSE(w.BitBtn12->isHidden());
        EXPECT_EQ(w.BitBtn12->text(), "esci da info sistema");
        // Row 3 holds the first disk's capacity and row 9 its free space. That fixes the page's
        // order of lines, so at least 10 rows are required.
        const QStringList righe = w.RichEdit2->toPlainText().split('\n');
        ASSERT_GE(righe.size(), 10);
        EXPECT_EQ(righe[0], "      Informazioni di sistema:");
        EXPECT_TRUE(righe[1].startsWith("Risoluzione schermo="));
        EXPECT_TRUE(righe[2].startsWith("Risoluzione stampante="));
        EXPECT_TRUE(righe[3].startsWith("Disco / capacità[MB]="));
        EXPECT_TRUE(righe[9].startsWith("Disco /  spazio libero="));
        // The exit button hides both the page and itself.
        w.BitBtn12->click();
        EXPECT_TRUE(w.RichEdit2->isHidden());
        EXPECT_TRUE(w.BitBtn12->isHidden());
    }
    imposta_schermo(larghezza, altezza);
}
