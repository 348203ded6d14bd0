// The main window's animation while a calculation runs: its timer stops, and starts again
// the first time the event loop waits after the calculation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include "base/avanzamento.h"
#include "base/schermo.h"
#include "shell/fishino.h"
#include "shell/forms/tprincip.h"

using namespace idraven;

namespace {

// One turn of an event loop that waits, as a dialog's loop does between the user's actions.
void attesa_del_ciclo_eventi() {
    QEventLoop ciclo;
    QTimer::singleShot(0, &ciclo, &QEventLoop::quit);
    ciclo.exec();
}

struct stato_salvato {
    std::int16_t larghezza = larghezza_schermo, altezza = altezza_schermo;
    std::int32_t passo = passo_animazione;
    std::uint8_t verso = verso_animazione, abilitata = animazione_abilitata;
    ~stato_salvato() {
        imposta_schermo(larghezza, altezza);
        passo_animazione = passo;
        verso_animazione = verso;
        animazione_abilitata = abilitata;
        animazione_avvio.reset();
    }
};

}  // namespace

// A tick that finds a calculation running stops the timer and draws nothing; neither an
// activation nor a dialog of the calculation starts it again; once the calculation is over
// the next wait of the event loop does, from the step where it stopped.
TEST(FinestraPrincipaleCalcolo, LAnimazioneSiFermaDuranteIlCalcoloERiprendeAllaFine) {
    stato_salvato ripristino;
    Tprincip w;
    w.show();
    w.disponi_finestra_principale(1024, 768);
    QCoreApplication::processEvents();
    animazione_avvio = std::make_unique<TANIMAZIONE>();
    verso_animazione = 0;
    w.inizia();
    ASSERT_TRUE(w.Timer3->isActive());
    w.Timer3Timer();
    w.Timer3Timer();
    const int passo = passo_animazione;
    const QImage prima = w.tela_animazione().copy();

    animazione_abilitata = 0;  // as the calculation sets it from its start to its end
    w.Timer3Timer();
    EXPECT_FALSE(w.Timer3->isActive());
    EXPECT_EQ(passo_animazione, passo);
    EXPECT_TRUE(w.tela_animazione() == prima);
    attesa_del_ciclo_eventi();  // a message box or the listing shown by the calculation
    EXPECT_FALSE(w.Timer3->isActive());
    w.inizia();  // the main window active again under the calculation
    const int passo_attivazione = passo_animazione;
    attesa_del_ciclo_eventi();
    EXPECT_FALSE(w.Timer3->isActive());

    animazione_abilitata = 1;
    EXPECT_FALSE(w.Timer3->isActive()) << "until the event loop runs again";
    attesa_del_ciclo_eventi();
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_EQ(passo_animazione, passo_attivazione);
    w.Timer3Timer();
    EXPECT_FALSE(w.tela_animazione() == prima) << "the scene is drawn again";
    // the next calculation stops it again
    animazione_abilitata = 0;
    w.Timer3Timer();
    EXPECT_FALSE(w.Timer3->isActive());
    animazione_abilitata = 1;
    attesa_del_ciclo_eventi();
    EXPECT_TRUE(w.Timer3->isActive());
    w.hide();
}
