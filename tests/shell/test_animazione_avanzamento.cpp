// The animation step of the main window's timer, and the progress window as the
// calculation drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/avanzamento.h"
#include "base/tabulato.h"
#include "shell/fishino.h"
#include "support/dispositivo_registrato.h"

using namespace idraven;

namespace {

struct stato_animazione {
    std::int32_t passo;
    std::uint8_t verso;
    std::uint8_t abilitata;
    ~stato_animazione() {
        passo_animazione = passo;
        verso_animazione = verso;
        animazione_abilitata = abilitata;
        animazione_avvio.reset();
    }
};

}  // namespace

TEST(AnimazioneAvvio, IlPassoScendeDa20A0ERisale) {
    stato_animazione ripristino{passo_animazione, verso_animazione, animazione_abilitata};
    test::dispositivo_registrato tela;
    animazione_avvio = std::make_unique<TANIMAZIONE>();
    passo_animazione = 20;  // as the main window's activation leaves it
    verso_animazione = 0;
    std::vector<int> passi;
    for (int i = 0; i < 42; ++i) {
        avanza_animazione_avvio(tela, 205, 0, 410, 620);
        passi.push_back(passo_animazione);
    }
    std::vector<int> attesi;
    for (int p = 19; p >= 0; --p) attesi.push_back(p);
    for (int p = 1; p <= 20; ++p) attesi.push_back(p);
    attesi.push_back(19);
    attesi.push_back(18);
    EXPECT_EQ(passi, attesi);
    EXPECT_EQ(animazione_avvio->WF, 410);
    EXPECT_EQ(animazione_avvio->HF, 620);
}

TEST(AnimazioneAvvio, CasiAiLimitiEAnimazioneSospesa) {
    stato_animazione ripristino{passo_animazione, verso_animazione, animazione_abilitata};
    test::dispositivo_registrato tela;
    // a negative step is drawn as 0
    passo_animazione = -3;
    verso_animazione = 1;
    avanza_animazione_avvio(tela, 0, 0, 10, 10);
    EXPECT_EQ(passo_animazione, 1);
    EXPECT_EQ(verso_animazione, 1);
    // activation while rising: 20 goes past and comes back, then falls
    passo_animazione = 20;
    verso_animazione = 1;
    avanza_animazione_avvio(tela, 0, 0, 10, 10);
    EXPECT_EQ(passo_animazione, 20);
    EXPECT_EQ(verso_animazione, 0);
    avanza_animazione_avvio(tela, 0, 0, 10, 10);
    EXPECT_EQ(passo_animazione, 19);
    // without the animation object nothing is drawn; with it a tick says it drew a frame
    EXPECT_TRUE(tela.chiamate.empty());
    animazione_avvio = std::make_unique<TANIMAZIONE>();
    EXPECT_TRUE(avanza_animazione_avvio(tela, 0, 0, 10, 10));
    EXPECT_EQ(passo_animazione, 18);
    // while a calculation runs the ticks do nothing, and say that nothing was drawn
    animazione_abilitata = 0;
    const std::size_t chiamate = tela.chiamate.size();
    EXPECT_FALSE(avanza_animazione_avvio(tela, 0, 0, 10, 10));
    EXPECT_EQ(passo_animazione, 18);
    EXPECT_EQ(tela.chiamate.size(), chiamate);
}

namespace {

class finestra_registrata : public avanzamento_calcolo {
public:
    std::vector<std::string> chiamate;
    void apri() override { chiamate.push_back("apri"); }
    void posiziona(int p) override { chiamate.push_back(std::to_string(p)); }
    void chiudi() override { chiamate.push_back("chiudi"); }
};

}  // namespace

TEST(AvanzamentoCalcolo, TappeDelCalcoloENessunaFinestraInBatch) {
    finestra_registrata finestra;
    installa_avanzamento_calcolo(&finestra);
    modo_batch = 0;
    apri_finestra_avanzamento();
    for (int p : {0, 10, 80, 130, -5}) avanza_barra_calcolo(p);
    chiudi_finestra_avanzamento();
    EXPECT_EQ(finestra.chiamate, (std::vector<std::string>{"apri", "0", "10", "80", "100", "0", "chiudi"}));

    finestra.chiamate.clear();
    modo_batch = 1;
    apri_finestra_avanzamento();
    avanza_barra_calcolo(40);
    modo_batch = 0;
    EXPECT_TRUE(finestra.chiamate.empty());

    installa_avanzamento_calcolo(nullptr);
    apri_finestra_avanzamento();
    avanza_barra_calcolo(40);
    chiudi_finestra_avanzamento();
}
