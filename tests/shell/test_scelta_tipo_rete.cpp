// The board of network kinds: cells by pixel, the kind set at the click, accepting.
#include <gtest/gtest.h>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "shell/scelta_tipo_rete.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class SceltaTipoRete : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        test::progetto_pulito_da_capo();
        tipo_progetto_scelto = 0;
    }
    void TearDown() override { nuovo_progetto(); }
    test::ui_registrata ui_;
};

TEST_F(SceltaTipoRete, OgniCellaDaIlSuoTipo) {
    struct caso {
        int x, y;
        int tipo;
        const char* etichetta;
    };
    // one point inside each picture, columns of 197 and rows of 160 pixels
    const caso casi[] = {
        {10, 10, 1, "rete gas bassa/media pressione"},
        {200, 10, 2, "rete idrico sanitaria"},
        {400, 159, 3, "rete riscaldamento con radiatori"},
        {787, 10, 5, "rete riscaldamento con fancoil"},
        {0, 160, 7, "rete generica"},
        {200, 170, 8, "rete antincendio idranti/sprinklers"},
        {500, 300, 88, "rete con irrigatori"},
        {600, 200, 20, "rete acquedottistica"},
        {50, 400, 12, "rete scarichi civili"},
        {250, 470, 10, "rete aeraulica"},
        {480, 330, 99, "rete aria compressa"},
        {700, 479, 77, "impianto per piscina"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.etichetta);
        EXPECT_EQ(scegli_tipo_progetto_punto(c.x, c.y), std::string("hai scelto:") + c.etichetta);
        EXPECT_EQ(tipo_progetto_scelto, c.tipo);
        EXPECT_EQ(dati_generali.tipo_rete, c.tipo);
    }
}

TEST_F(SceltaTipoRete, FuoriDalleFigureNienteScelta) {
    EXPECT_EQ(scegli_tipo_progetto_punto(200, 170), "hai scelto:rete antincendio idranti/sprinklers");
    ASSERT_EQ(tipo_progetto_scelto, 8);
    // the strip right of the pictures, the strip below them, and points before the board
    for (const auto& [x, y] :
         {std::pair{800, 10}, std::pair{10, 500}, std::pair{-5, 10}, std::pair{10, -3}}) {
        EXPECT_EQ(scegli_tipo_progetto_punto(x, y), "");
        EXPECT_EQ(tipo_progetto_scelto, 0);
    }
    // the click has already set the kind: leaving keeps it changed
    EXPECT_EQ(dati_generali.tipo_rete, 8);
}

TEST_F(SceltaTipoRete, AccettaSoloConUnaScelta) {
    EXPECT_FALSE(accetta_tipo_progetto());
    EXPECT_EQ(ui_->messaggi("informazione"),
              std::vector<std::string>{"Non hai selezionato nessun progetto!"});
    scegli_tipo_progetto(0, 2);
    ui_->svuota();
    EXPECT_TRUE(accetta_tipo_progetto());
    EXPECT_TRUE(ui_->registro.empty());
}

TEST_F(SceltaTipoRete, NuovoProgettoMostraLaTavola) {
    ui_->azione_form = [](const std::string& nome) {
        if (nome == "TForm_progetti") scegli_tipo_progetto(1, 3);
        return true;
    };
    tipo_progetto_scelto = 5;  // left by an earlier board
    EXPECT_EQ(scegli_tipo_rete_nuovo_progetto(), 20);
    EXPECT_EQ(ui_->registro.front(), (test::interazione{"form", "TForm_progetti"}));

    ui_->azione_form = nullptr;  // the board closed with no click
    EXPECT_EQ(scegli_tipo_rete_nuovo_progetto(), 0);
}

}  // namespace
