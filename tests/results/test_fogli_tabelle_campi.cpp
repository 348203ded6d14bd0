// The workbook and the web page of a table built from a list of fields: each cell holds
// one field, numbers as numbers, whatever the rows hold; and a table cut at the listing's
// capacity says so in both.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/campi_tabella.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "results/cartella_tabulato.h"
#include "results/pagina_html.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;
using tipo = valore_cella_excel::tipo;

namespace {

class FogliTabelleCampi : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        progetto_pulito::SetUp();
        azzera();
    }
    void TearDown() override {
        azzera();
        progetto_pulito::TearDown();
    }
    static void azzera() {
        svuota_indice_tabelle();
        imposta_colonne_elenco(0);
    }
    // The page written for the listing, as one text.
    static std::string pagina() {
        test::cartella_temporanea c;
        scrivi_pagina_html(c / "pagina.html");
        std::ifstream f(c / "pagina.html");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    test::ui_registrata ui;
};

const campi_tabella campi_prova = {
    {5, "ramo", ""}, {9, "Q", "m3/h"}, {9, "dp", "Pa"}, {14, "tubo", "", 1}, {8, "v", "m/s"}};

// Rows: a branch, two figures, a pipe name and a velocity, each in its field. Row 2 holds
// a value in the exponent form that fills its field and a figure that fills the next one,
// one blank apart; row 3 a name that fills its whole field, right before the velocity.
void scrivi_tabella_prova() {
    struct riga {
        int ramo;
        double q, dp;
        const char* tubo;
        double v;
    };
    static const riga righe[] = {{1, 12.5, 3.4, "DN20", 1.2},
                                 {2, 1.23456e9, -0.00123, "PE 100 DN25", 0.8},
                                 {3, 0.75, 120, "Acciaio zincato", 0.45}};
    imposta_colonne_campi(campi_prova);
    scrivi_tabella(
        "reportrami", 3,
        [](std::uint16_t i, stringa& s) {
            const riga& r = righe[i - 1];
            const campi_tabella& c = campi_prova;
            s = utf8_riempi_sinistra(std::to_string(r.ramo), 5) + cifre_in_campo(r.q, c[1].larghezza) +
                cifre_in_campo(r.dp, c[2].larghezza) + cella_testo(c[3], r.tubo) +
                cifre_in_campo(r.v, c[4].larghezza);
        },
        [](stringa& t, stringa& c, stringa& u) {
            t = "RISULTATI RAMI";
            c = riga_titoli_campi(campi_prova, false);
            u = riga_titoli_campi(campi_prova, true);
        });
}

TEST_F(FogliTabelleCampi, OgniCellaUnCampoINumeriComeNumeri) {
    tabulato_su_secondario();
    scrivi_tabella_prova();
    ASSERT_EQ(num_tabelle, 1);
    ASSERT_EQ(righe_visore[6].str(), "    2 1.23E+09 -0.00123 PE 100 DN25     0.800");
    ASSERT_EQ(righe_visore[7].str(), "    3    0.750      120 Acciaio zin~1   0.450");
    // the name cut in its field is given whole under the table, outside its entry
    EXPECT_EQ(righe_visore[8].str(), "tubo ~1 = Acciaio zincato");
    EXPECT_EQ(indice_tabelle[1].ultima_riga, 7);

    const cartella_excel c = cartella_tabelle();
    struct atteso {
        int riga;
        double ramo, q, dp;
        const char* tubo;
        double v;
    };
    const atteso attesi[] = {{4, 1, 12.5, 3.40, "DN20", 1.20},
                             {5, 2, 1.23e9, -0.00123, "PE 100 DN25", 0.8},
                             {6, 3, 0.75, 120, "Acciaio zin~1", 0.45}};
    for (const atteso& a : attesi) {
        SCOPED_TRACE(a.riga);
        const double numeri[] = {a.ramo, a.q, a.dp, 0, a.v};
        for (int k : {1, 2, 3, 5}) {
            const valore_cella_excel v = c.cella(1, a.riga, k);
            ASSERT_EQ(v.genere, tipo::numero) << k << " \"" << v.testo << "\"";
            EXPECT_DOUBLE_EQ(v.numero, numeri[k - 1]) << k;
        }
        const valore_cella_excel t = c.cella(1, a.riga, 4);
        ASSERT_EQ(t.genere, tipo::testo);
        EXPECT_EQ(t.testo, a.tubo);  // without the listing's padding
    }
    // the exponent form shows as in the listing
    EXPECT_EQ(c.stile(1, 5, 2)->formato_numero, "0.00E+00");
    // titles and units in the cells of their fields, without the padding: over the numbers
    // by the cell's alignment
    EXPECT_EQ(c.cella(1, 2, 2).testo, "Q");
    EXPECT_EQ(c.cella(1, 3, 3).testo, "Pa");
    EXPECT_TRUE(c.stile(1, 2, 2).value_or(stile_cella_excel{}).a_destra);

    // the web page cuts the same cells
    const std::string p = pagina();
    for (const char* cella : {" 1.23E+09", " -0.00123", " PE 100 DN25  ", "   0.800", " Acciaio zin~1"})
        EXPECT_NE(p.find("\n" + std::string(cella) + "\n"), std::string::npos) << cella;
    // the note under the rows, whole in the first cell, the sheet ending with it; the page
    // gives it after the table
    const valore_cella_excel sotto = c.cella(1, 7, 1);
    EXPECT_EQ(sotto.genere, tipo::testo);
    EXPECT_EQ(sotto.testo, "tubo ~1 = Acciaio zincato");
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(c.cella(1, 7, k).testo, "") << k;
    EXPECT_EQ(c.cella(1, 8, 1).testo, "");
    const std::size_t fine = p.find("</table>");
    ASSERT_NE(fine, std::string::npos);
    const std::size_t nota = p.find("tubo ~1 = Acciaio zincato");
    ASSERT_NE(nota, std::string::npos);
    EXPECT_GT(nota, fine);
}

// Every cut text of a table under its rows, a long one on the line after its mark; a line
// that follows the notes is no part of the sheet.
TEST_F(FogliTabelleCampi, NoteDeiTestiTagliatiInFondoAlFoglio) {
    static const campi_tabella campi = {{5, "ramo"}, {14, "tubo", "", 1}, {8, "v", "m/s"}};
    static const std::string lungo =
        "Tubo multistrato PE-Xb/Al/PE-Xb 26x3 con isolamento 9 mm classe energetica A";
    static const std::string nomi[] = {"Acciaio zincato", "DN20", lungo, "Acciaio zincato"};
    tabulato_su_secondario();
    imposta_colonne_campi(campi);
    scrivi_tabella(
        "reportrami", 4,
        [](std::uint16_t i, stringa& s) {
            s = utf8_riempi_sinistra(std::to_string(i), 5) + cella_testo(campi[1], nomi[i - 1]) +
                cifre_in_campo(0.5 * i, campi[2].larghezza);
        },
        [](stringa& t, stringa& c, stringa& u) {
            t = "RISULTATI RAMI";
            c = riga_titoli_campi(campi, false);
            u = riga_titoli_campi(campi, true);
        });
    scrivi_riga_tabulato("famiglie totali=    8");
    ASSERT_EQ(num_tabelle, 1);

    const cartella_excel c = cartella_tabelle();
    EXPECT_EQ(c.cella(1, 4, 2).testo, "Acciaio zin~1");
    EXPECT_EQ(c.cella(1, 6, 2).testo, "Tubo multis~2");
    EXPECT_EQ(c.cella(1, 7, 2).testo, "Acciaio zin~1");
    EXPECT_EQ(c.cella(1, 7, 3).numero, 2.0);
    const char* const attese[] = {"tubo ~1 = Acciaio zincato", "tubo ~2 =", lungo.c_str(), ""};
    for (int r = 8; r <= 11; ++r) {
        EXPECT_EQ(c.cella(1, r, 1).testo, attese[r - 8]) << r;
        EXPECT_EQ(c.cella(1, r, 2).testo, "") << r;
    }
}

// A table written when the listing is nearly full: its second row reaches the capacity, the
// third does not fit, and the warning that the listing is cut takes the last line. The entry
// ends at the row before it (no wrap of the line numbers, no warning read as a row), and the
// workbook and the page say that the table is cut.
TEST_F(FogliTabelleCampi, TabellaTagliataAllaCapacitaDelTabulato) {
    tabulato_su_secondario();
    for (int i = 1; i <= righe_massime_tabulato - 6; ++i) righe_visore[i] = "";
    num_righe_visore = static_cast<std::uint16_t>(righe_massime_tabulato - 6);
    scrivi_tabella_prova();
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(e.riga_intestazione, righe_massime_tabulato - 4);
    ASSERT_EQ(righe_visore[righe_massime_tabulato].str(), avviso_tabulato_troncato);
    EXPECT_EQ(e.ultima_riga, righe_massime_tabulato - 1);
    EXPECT_EQ(e.prima_nota, 0);
    EXPECT_TRUE(e.troncata);
    EXPECT_TRUE(tabella_nel_tabulato(1));

    const cartella_excel c = cartella_tabelle();
    EXPECT_EQ(c.cella(1, 1, 1).testo, "RISULTATI RAMI");
    EXPECT_EQ(c.cella(1, 4, 2).numero, 12.5);
    EXPECT_EQ(c.cella(1, 5, 1).testo, avviso_tabella_troncata);
    for (int r = 1; r <= 8; ++r)
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(c.cella(1, r, k).testo.find("TABULATO TRONCATO"), std::string::npos) << r << "," << k;
    EXPECT_NE(pagina().find(avviso_tabella_troncata), std::string::npos);
}

// Rows that fit and notes that do not: the note on the last line gives way to the warning
// that the listing is cut, so the entry keeps only the note still there, and the table is
// marked cut since a mark has lost its note.
TEST_F(FogliTabelleCampi, NoteTagliateAllaCapacitaDelTabulato) {
    tabulato_su_secondario();
    for (int i = 1; i <= righe_massime_tabulato - 9; ++i) righe_visore[i] = "";
    num_righe_visore = static_cast<std::uint16_t>(righe_massime_tabulato - 9);
    const campi_tabella c{{4, "ramo"}, {12, "tubazione", "", 1}, {9, "Q", "mc/h"}};
    std::vector<std::string> righe;
    for (const char* nome : {"DN100 114,3x3,6", "DN100 114,3x4,5", "DN80 88,9x3,2"}) {
        riga_campi r(c);
        r.intero(static_cast<int>(righe.size()) + 1).testo(nome).numero(10.0, 3);
        righe.push_back(r.str());
    }
    scrivi_tabella_campi("prova", "Tabella di prova", c, righe);
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& e = indice_tabelle[1];
    ASSERT_EQ(righe_visore[righe_massime_tabulato].str(), avviso_tabulato_troncato);
    EXPECT_EQ(e.ultima_riga, righe_massime_tabulato - 2);
    EXPECT_EQ(e.prima_nota, righe_massime_tabulato - 1);
    EXPECT_EQ(e.ultima_nota, righe_massime_tabulato - 1);
    EXPECT_TRUE(e.troncata);
    EXPECT_EQ(righe_visore[e.ultima_nota].str(), "tubazione ~1 = DN100 114,3x3,6");
}

// A table with notes under its rows, written so that the listing's last line falls on each of
// its lines in turn: on its last row (the first note is lost), on its first note (the second
// is lost), past its notes with a line written after them (that line is lost). Whichever
// line gives way to the warning that the listing is cut, the sheet holds the rows and notes
// still in the listing, never that warning as a row or a note, and says the table is cut.
TEST_F(FogliTabelleCampi, NoteDiRiepilogoAllaCapacitaDelTabulato) {
    const struct {
        const char* nome;
        int libere;      // lines free before the table (separator, titles, 2 rows, 2 notes)
        bool riga_dopo;  // a line written after the table
        int righe;       // rows the sheet holds
        int note;        // notes the sheet holds
        bool troncata;
    } casi[] = {
        {"entra tutta", 8, false, 2, 2, false},
        {"ultima riga sull'ultima linea", 6, false, 1, 0, true},
        {"prima nota sull'ultima linea", 7, false, 2, 0, true},
        {"riga persa dopo la tabella", 8, true, 2, 1, true},
    };
    const campi_tabella c{{5, "ramo"}, {9, "Q", "m3/h"}};
    std::vector<std::string> righe;
    for (int k = 1; k <= 2; ++k) righe.push_back(riga_campi(c).intero(k).numero(10.0 * k, 3).str());
    const std::vector<std::string> note = {"nota 1", "nota 2"};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        azzera();
        tabulato_su_secondario();
        for (int i = 1; i <= righe_massime_tabulato; ++i) righe_visore[i] = "";
        num_righe_visore = static_cast<std::uint16_t>(righe_massime_tabulato - caso.libere);
        scrivi_tabella_campi("prova", "Tabella di prova", c, righe, note);
        if (caso.riga_dopo) scrivi_riga_tabulato("dopo la tabella");
        ASSERT_EQ(num_tabelle, 1);
        EXPECT_EQ(righe_visore[righe_massime_tabulato].str() == avviso_tabulato_troncato, caso.troncata);
        const ttabella_tabulato& e = indice_tabelle[1];
        EXPECT_TRUE(e.prima_nota == 0 || e.prima_nota <= e.ultima_nota)
            << e.prima_nota << ".." << e.ultima_nota;
        if (!caso.riga_dopo && caso.troncata) {
            // a line of its own lost: the entry says so, and its lines stop before the warning
            EXPECT_TRUE(e.troncata);
            EXPECT_LT(e.ultima_riga, righe_massime_tabulato);
            EXPECT_LT(e.ultima_nota, righe_massime_tabulato);
        }

        const cartella_excel x = cartella_tabelle();
        std::vector<std::string> colonna_a;
        for (int r = 1; r <= 12; ++r) {
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(x.cella(1, r, k).testo.find("TABULATO TRONCATO"), std::string::npos)
                    << r << "," << k;
            colonna_a.push_back(x.cella(1, r, 1).genere == tipo::numero ? "riga" : x.cella(1, r, 1).testo);
        }
        std::vector<std::string> attesa = {"Tabella di prova", "ramo", ""};
        attesa.insert(attesa.end(), static_cast<std::size_t>(caso.righe), "riga");
        attesa.insert(attesa.end(), note.begin(), note.begin() + caso.note);
        if (caso.troncata) attesa.push_back(avviso_tabella_troncata);
        attesa.resize(12);
        EXPECT_EQ(colonna_a, attesa);

        // the web page alike: the warning is no table row, and the page says the table is cut
        const std::string pagina = testo_pagina_html("prova");
        const std::size_t inizio = pagina.find("<table");
        const std::size_t fine = pagina.find("</table>");
        ASSERT_NE(inizio, std::string::npos);
        ASSERT_NE(fine, std::string::npos);
        EXPECT_EQ(pagina.substr(inizio, fine - inizio).find("TABULATO TRONCATO"), std::string::npos);
        EXPECT_EQ(pagina.find(avviso_tabella_troncata, fine) != std::string::npos, caso.troncata);
    }

    // A table without notes on the listing's last lines, a line written after it lost: its
    // last row gave way to the warning, which the page shows after the table, not in it.
    azzera();
    tabulato_su_secondario();
    for (int i = 1; i <= righe_massime_tabulato; ++i) righe_visore[i] = "";
    num_righe_visore = static_cast<std::uint16_t>(righe_massime_tabulato - 6);
    scrivi_tabella_campi("prova", "Tabella di prova", c, righe);
    scrivi_riga_tabulato("dopo la tabella");
    ASSERT_EQ(righe_visore[righe_massime_tabulato].str(), avviso_tabulato_troncato);
    const std::string pagina = testo_pagina_html("prova");
    const std::size_t fine = pagina.find("</table>");
    ASSERT_NE(fine, std::string::npos);
    EXPECT_EQ(pagina.substr(0, fine).find("TABULATO TRONCATO"), std::string::npos);
    EXPECT_NE(pagina.find(avviso_tabella_troncata, fine), std::string::npos);
    EXPECT_NE(pagina.find("TABULATO TRONCATO", fine), std::string::npos);
}

// Only a field marked as holding comma numbers (a lockshield's positions) reads "0,25" as the
// number 0.25; a user's name such as "01,5" in any other field stays the text it is.
TEST_F(FogliTabelleCampi, VirgolaDecimaleSoloNeiCampiSegnati) {
    tabulato_su_secondario();
    campi_tabella c{{6, "nome", "", 1}, {9, "posizione", "", 2}, {9, "Q", "mc/h"}};
    c[1].virgola = true;
    std::vector<std::string> righe;
    for (const auto& [nome, posizione] : {std::pair("01,5", "0,25"), std::pair("20,63", "3,5")}) {
        riga_campi r(c);
        r.testo(nome).testo(posizione).numero(10.0, 3);
        righe.push_back(r.str());
    }
    scrivi_tabella_campi("prova", "Tabella di prova", c, righe);
    const cartella_excel x = cartella_tabelle();
    for (const auto& [r, nome, posizione] : {std::tuple(4, "01,5", 0.25), std::tuple(5, "20,63", 3.5)}) {
        EXPECT_EQ(x.cella(1, r, 1).genere, tipo::testo) << nome;
        EXPECT_EQ(x.cella(1, r, 1).testo, nome);
        EXPECT_EQ(x.cella(1, r, 2).genere, tipo::numero) << nome;
        EXPECT_EQ(x.cella(1, r, 2).numero, posizione);
    }
}

}  // namespace
