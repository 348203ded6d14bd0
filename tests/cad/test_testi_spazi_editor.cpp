// A text typed in the editor's box or composed by the element dialog is kept without the
// blanks around it (spaces, tabs, non-breaking spaces), as a text read from a project file.
#include <gtest/gtest.h>

#include <string>

#include "cad/chiedodati.h"
#include "cad/editor_mouse.h"
#include "input/disegno.h"
#include "input/stato_editor.h"
#include "test_editor_ambiente.h"

using namespace idraven;
using test::AmbienteEditor;

namespace {

class TestiSpaziEditor : public AmbienteEditor {};

}  // namespace

TEST_F(TestiSpaziEditor, TestoDigitatoSenzaSpaziEsterni) {
    modo_cad = 0;
    for (const std::string digitato : {" P=45", "P=45\t", "\u00A0P=45\u00A0"}) {
        SCOPED_TRACE(digitato);
        const int prima = num_testi;
        ui_->testi.push_back(digitato);
        inserisci_o_modifica_testo(100, 100);
        ASSERT_EQ(num_testi, prima + 1);
        EXPECT_EQ(testi[num_testi].str(), "P=45");
    }
    // blanks of any kind alone place nothing
    const int prima = num_testi;
    ui_->testi.push_back(" \t\u00A0");
    inserisci_o_modifica_testo(100, 100);
    EXPECT_EQ(num_testi, prima);
}

TEST(ComposizioneElementoSpazi, CelleConSpaziComeSenza) {
    const campi_elemento nessun_campo{};
    struct caso {
        std::uint16_t tipo;
        celle_elemento celle;
        const char* atteso;
    };
    const caso casi[] = {
        {3, {"\t20\u00A0", " 35\t", "", ""}, "QH=20,35"},
        {91, {"\u00A012", "600\t", "", ""}, "ITER=12,600"},
        {5, {" 5\t", "\u00A00.5", "", ""}, "QP=5,0.5"},
    };
    for (const caso& c : casi) {
        EXPECT_EQ(componi_comando_elemento(c.tipo, c.celle, nessun_campo, 0, 7, 0).testo, c.atteso)
            << c.atteso;
        int riga = -1;
        EXPECT_EQ(controlla_dati_elemento(c.tipo, c.celle, riga), "") << c.atteso;
    }
}
