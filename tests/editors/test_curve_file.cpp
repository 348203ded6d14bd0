// Curve files of the machine editor: names with blanks, layout by family, reopening, cells
// kept as typed, an unwritable folder, and the pump block of the results listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/tabulato.h"
#include "components/ambiente_pompe.h"
#include "editors/griglia_input.h"
#include "results/dati_pompa.h"

using namespace idraven;

namespace {

class FileCurve : public test::AmbientePompe {
protected:
    // Records every message the code under test shows, so a test can require that a write raised
    // none, or exactly one error.
    test::ui_registrata ui;
    tdati_griglia g;

    void SetUp() override {
        AmbientePompe::SetUp();
        // The pump, fan and diffuser counts start at zero in each test; the listing test sets the
        // pump count itself.
        num_pompe = num_ventilatori = num_bocchette = 0;
    }

    // Splits the stored text at each '\n'. Text after the last newline is never pushed, so
    // "a\nb\n" gives {"a", "b"} and "a\nb" gives only {"a"}.
    std::vector<std::string> righe_file(const std::string& nome) const {
        std::vector<std::string> r;
        std::string t = cartella.leggi(nome), riga;
        for (char c : t) {
            if (c == '\n') {
                r.push_back(riga);
                riga.clear();
            } else {
                riga += c;
            }
        }
        return r;
    }
};

}  // namespace

// The code is right-aligned in three places with blanks (7 gives "  7", 123 stays "123"), and each
// family has its own prefix and extension.
TEST_F(FileCurve, NomiConSpaziPerFamiglia) {
    EXPECT_EQ(nome_file_curve(macchina_pompa, 7), "pompa_  7.pom");
    EXPECT_EQ(nome_file_curve(macchina_pompa, 123), "pompa_123.pom");
    EXPECT_EQ(nome_file_curve(macchina_ventilatore, 12), "ventilatore_ 12.ven");
    EXPECT_EQ(nome_file_curve(macchina_fancoil, 1), "fancoil_  1.fan");
    EXPECT_EQ(nome_file_curve(macchina_bocchetta, 40), "bocchetta_ 40.boc");
}

// A pump file holds 42 lines: the name, the connection, then four columns of ten cells, one column
// after another. Column c, row r sits at index 2 + (c-1)*10 + (r-1), so column 4, row 8 is index
// 39.
TEST_F(FileCurve, PompaCodice5ScrittaERiaperta) {
    tipo_macchina = macchina_pompa;
    modo_macchina = 2;
    codice_macchina = 5;
    carica_prova(g);
    g.edit[2] = "DN 40";
    ASSERT_TRUE(scrivi_file_curve(g));
    const auto r = righe_file("pompa_  5.pom");
    ASSERT_EQ(r.size(), 42u);
    EXPECT_EQ(r[0], "prova");
    EXPECT_EQ(r[1], "DN 40");
    EXPECT_EQ(r[2], "10");        // column 1, row 1
    EXPECT_EQ(r[12], "60");       // column 2, row 1
    EXPECT_EQ(r[32 + 7], "4.5");  // column 4, row 8
    EXPECT_EQ(r[41], "");

    // modify mode reopens the same points; the record's name wins over the file's
    pompa_corrente.nome = "pompa archiviata";
    pompa_corrente.attacco = "1 1/4";
    tdati_griglia riaperta;
    // This cell is filled in advance so the comparison below shows that reopening replaces it with
    // the stored value.
    riaperta.cella(9, 1) = "resto";
    const std::string didascalia = inizia_griglia_curve(riaperta);
    EXPECT_EQ(didascalia, "modifica dati  pompa codice:  5");
    EXPECT_EQ(riaperta.celle[1], g.celle[1]);
    for (int riga = 1; riga <= 10; ++riga)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(riaperta.cella(riga, c), g.cella(riga, c));
    EXPECT_EQ(riaperta.edit[1], "pompa archiviata");
    EXPECT_EQ(riaperta.edit[2], "1 1/4");
}

// A fan-coil file is shorter: 22 lines, which is 20 cells after the name and the connection.
TEST_F(FileCurve, FancoilVentilatoreBocchettaCodiceZero) {
    tipo_macchina = macchina_fancoil;
    codice_macchina = 2;
    carica_prova(g);
    ASSERT_TRUE(scrivi_file_curve(g));
    auto r = righe_file("fancoil_  2.fan");
    ASSERT_EQ(r.size(), 22u);
    EXPECT_EQ(r[1], "2\"");
    EXPECT_EQ(r[2], "215");
    EXPECT_EQ(r[5], "0.5");
    EXPECT_EQ(r[6], "30");

    tipo_macchina = macchina_ventilatore;
    codice_macchina = 3;
    tdati_griglia v;
    carica_prova(v);
    v.edit[2] = "non scritto";
    ASSERT_TRUE(scrivi_file_curve(v));
    r = righe_file("ventilatore_  3.ven");
    ASSERT_EQ(r.size(), 42u);
    // A fan file has the pump's 42-line layout, but its connection line stays empty whatever the
    // box holds.
    EXPECT_EQ(r[1], "");

    // a diffuser's noise column comes back on reopening
    tipo_macchina = macchina_bocchetta;
    codice_macchina = 4;
    tdati_griglia b;
    carica_prova(b);
    ASSERT_TRUE(scrivi_file_curve(b));
    modo_macchina = 2;
    tdati_griglia b2;
    leggi_file_curve(b2);
    EXPECT_EQ(b2.cella(1, 4), "30");
    EXPECT_EQ(b2.cella(2, 4), "47");

    // With code 0 the write reports success yet creates no entry, so the folder's entry count is
    // unchanged.
    const auto voci = cartella.numero_voci();
    codice_macchina = 0;
    EXPECT_TRUE(scrivi_file_curve(b));
    EXPECT_EQ(cartella.numero_voci(), voci);
}

// The file keeps the cells as typed, a text that is no number included; the fit, not the
// write, names such a cell.
TEST_F(FileCurve, CelleScritteComeDigitate) {
    tipo_macchina = macchina_pompa;
    codice_macchina = 6;
    carica_prova(g);
    // A decimal comma and a non-number are both written exactly as typed. Index 14 is column 2,
    // row 3 and index 36 is column 4, row 5.
    g.cella(3, 2) = "12,5";
    g.cella(5, 4) = "x";
    ASSERT_TRUE(scrivi_file_curve(g));
    EXPECT_TRUE(ui->registro.empty()) << ui->registro.front().testo;
    EXPECT_EQ(righe_file("pompa_  6.pom")[12 + 2], "12,5");
    EXPECT_EQ(righe_file("pompa_  6.pom")[32 + 4], "x");
}

TEST_F(FileCurve, CartellaNonScrivibileSegnalata) {
    tipo_macchina = macchina_pompa;
    codice_macchina = 8;
    carica_prova(g);
    // Pointing the archive folder at a subfolder that does not exist makes the write return false
    // and raise exactly one error.
    cartella_archivi = cartella / "manca";
    EXPECT_FALSE(scrivi_file_curve(g));
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("impossibile scrivere il file delle curve"), std::string::npos);
}

TEST_F(FileCurve, BloccoPompaDelTabulato) {
    tipo_macchina = macchina_pompa;
    codice_macchina = 12;
    carica_prova(g);
    ASSERT_TRUE(scrivi_file_curve(g));
    num_pompe = 12;
    // The coefficients are assigned directly rather than fitted, so the printed block depends only
    // on these numbers.
    const double h[] = {60.517857142857, 0.055853174603175, -0.015047348484848, 2.7588383838384e-4,
                        -1.7992424242424e-6};
    for (int i = 1; i <= 5; ++i) pompe[12].prevalenza[i] = h[i - 1];
    // Resetting the listing count makes r[0] the first line of the pump block.
    num_righe_tabulato = 0;
    ASSERT_TRUE(stampa_dati_pompa(12));
    std::vector<std::string> r;
    for (int i = 1; i <= num_righe_tabulato; ++i) r.push_back(righe_tabulato[i].str());
    ASSERT_GE(r.size(), 17u);
    EXPECT_EQ(r[0], "%Dati della pompa codice=  12");
    EXPECT_EQ(r[1], "Denominazione pompa=prova");
    EXPECT_EQ(r[5], "   1   10        60        20        1         ");
    // The equation line prints the coefficients with a varying number of decimals: 60.518, 0.056
    // and 0.015047 at the start.
    EXPECT_EQ(r.back(), "H=60.518+0.056Q-0.015047Q^2 +0.000276Q^3 -0.000002Q^4");
    // Code 11, for which no curve file was written here, returns false.
    EXPECT_FALSE(stampa_dati_pompa(11));
}
