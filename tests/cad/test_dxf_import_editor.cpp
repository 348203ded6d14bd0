// A plan imported through the drawing editor beside a network already drawn: the network and
// the project's name stay; the scale box tells the plan's extent.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "base/interfaccia_utente.h"
#include "base/schermo.h"
#include "cad/dxf_import.h"
#include "cad/editor_mouse.h"
#include "cad/supercad.h"
#include "input/file_rete.h"
#include "support/cartella_temporanea.h"
#include "test_editor_ambiente.h"

using namespace idraven;

namespace {

const std::filesystem::path fixtures = IDRAVEN_FIXTURES;

// The recording interface that also keeps the question of the last input box.
class interfaccia_con_domanda : public test::interfaccia_registrata {
public:
    std::string domanda;
    std::optional<std::string> chiedi_testo(const std::string& titolo, const std::string& richiesta,
                                            const std::string& proposta) override {
        domanda = richiesta;
        return interfaccia_registrata::chiedi_testo(titolo, richiesta, proposta);
    }
};

class ImportaDxfNelProgetto : public test::AmbienteEditor {
protected:
    void SetUp() override {
        AmbienteEditor::SetUp();
        installa_interfaccia(&ui_domanda);
    }
    void TearDown() override {
        installa_interfaccia(&*ui_);
        AmbienteEditor::TearDown();
    }
    // The network of the user: two branches and a command.
    void disegna_rete() {
        linea(200, 300, 600, 300);
        linea(600, 300, 600, 500);
        testo(400, 290, "QH=1.5");
    }
    void controlla_rete() {
        ASSERT_GE(num_linee, 2);
        EXPECT_DOUBLE_EQ(linee_x1[1], 200);
        EXPECT_DOUBLE_EQ(linee_y1[1], 300);
        EXPECT_DOUBLE_EQ(linee_x2[1], 600);
        EXPECT_DOUBLE_EQ(linee_y2[1], 300);
        EXPECT_DOUBLE_EQ(linee_x2[2], 600);
        EXPECT_DOUBLE_EQ(linee_y2[2], 500);
        ASSERT_GE(num_testi, 1);
        EXPECT_DOUBLE_EQ(testi_x[1], 400);
        EXPECT_DOUBLE_EQ(testi_y[1], 290);
        EXPECT_EQ(testi[1], "QH=1.5");
    }

    interfaccia_con_domanda ui_domanda;
    test::cartella_temporanea cartella;
};

// The plan (10 x 6 m, georeferenced) imported at 100 into a saved project: the network stays
// as drawn, in memory and in the file saved on leaving; the save proposes the project.
// (The whole drawing was scaled, and the save proposed the DXF file to be replaced.)
TEST_F(ImportaDxfNelProgetto, LaReteResta) {
    const std::string progetto = (cartella / "impianto.rete").string();
    file_progetto = progetto;
    disegna_rete();
    ui_domanda.testi = {(fixtures / "pianta_attributi_r2018.dxf").string(), "100"};
    vaidxfimport();
    ASSERT_EQ(num_linee, 6);
    controlla_rete();
    EXPECT_DOUBLE_EQ(linee_x2[3], 1000);  // the plan's first line, to scale
    EXPECT_EQ(file_progetto, progetto);

    // the question in the box: the extent in drawing units and at the proposed factor
    EXPECT_EQ(ui_domanda.proposta_testo, "100");
    EXPECT_EQ(
        ui_domanda.domanda,
        "immetti il fattore moltiplicativo (se minore di 1 riduci le dimensioni originarie, maggiore di 1 "
        "aumenti).\nIl disegno dxf misura 10 x 6 unità del disegno; con il fattore 100 misurerà 1000 x 600.");

    ui_domanda.testi = {progetto};
    uscita_da_supercad();
    EXPECT_EQ(ui_domanda.nome_proposto_file, progetto);
    azzera_disegno();
    ASSERT_EQ(leggi_file_rete(progetto), rete_letta);
    controlla_rete();
    EXPECT_EQ(num_linee, 6);
}

// A drawing without a project is named after the plan, as a project; the plan's file is never
// proposed.
TEST_F(ImportaDxfNelProgetto, DisegnoNuovoNominatoDallaPianta) {
    ui_domanda.testi = {(fixtures / "pianta_attributi_r12.dxf").string(), "100"};
    vaidxfimport();
    EXPECT_EQ(file_progetto, "pianta_attributi_r12.rete");
    ui_domanda.testi = {std::nullopt};
    uscita_da_supercad();
    EXPECT_EQ(ui_domanda.nome_proposto_file, "pianta_attributi_r12.rete");
}

// The factor proposed: the largest 1, 2 or 5 times a power of ten with which the plan fits
// the 1024 x 768 screen.
TEST_F(ImportaDxfNelProgetto, FattoreProposto) {
    imposta_schermo(1024, 768);
    const struct {
        double larghezza, altezza, fattore;
    } casi[] = {{10, 6, 100}, {2000, 1000, 0.5}, {1024, 768, 1}, {1025, 10, 0.5},
                {30, 5, 20},  {0, 0, 1},         {0, 3, 200},    {1.5e6, 1e6, 0.0005}};
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(fattore_scala_proposto(c.larghezza, c.altezza), c.fattore)
            << c.larghezza << " " << c.altezza;
    EXPECT_EQ(cifra_breve(0.0005), "0.0005");
    EXPECT_EQ(cifra_breve(1500.25), "1500.25");
}

}  // namespace
