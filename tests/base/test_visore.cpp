// The result viewer's run model and entry points, without a window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/visore.h"
#include "support/interfaccia_registrata.h"

namespace idraven {
namespace {

// Fixture that resets the viewer's shared globals before each test. TearDown runs the same reset,
// so no test's buffer, mode or buttons reach the next one. Network type 12 is the default each
// test starts from.
class Visore : public ::testing::Test {
protected:
    void SetUp() override {
        num_righe_visore = 0;
        num_righe_tabulato = 0;
        num_righe_pagina = 0;
        tabulato_secondario = 0;
        modo_visore = 0;
        modo_uscita = 0;
        visore_ridotto = 0;
        pulsanti_visore.riempi(0);
        dati_generali.tipo_rete = 12;
        dati_generali.codici_pompe.riempi(0);
    }
    void TearDown() override { SetUp(); }

    // Fills the viewer buffer from index 1, because of the pre-increment, and sets the count to
    // the number of texts. For example, three texts go to righe_visore[1..3] with num_righe_visore
    // 3; an empty list leaves the count at 0.
    static void righe(const std::vector<std::string>& testi) {
        num_righe_visore = 0;
        for (const auto& t : testi) righe_visore[++num_righe_visore] = t;
    }
};

// The expected single run of a paragraph. The one flag is compared against both bold and italic.
struct stile {
    std::string testo;
    colore tinta;
    double punti;
    bool grassetto_corsivo;
};

// Fails if the paragraph holds anything but one run. Because ASSERT_EQ only returns from this
// helper, the attribute checks after it are skipped for that case. Every run is expected in
// Courier New, and `riga` labels the failing case.
void controlla(const paragrafo_rtf& p, const stile& s, const std::string& riga) {
    ASSERT_EQ(p.size(), 1u) << riga;
    EXPECT_EQ(p[0].testo, s.testo) << riga;
    EXPECT_EQ(p[0].tinta, s.tinta) << riga;
    EXPECT_EQ(p[0].punti, s.punti) << riga;
    EXPECT_EQ(p[0].grassetto, s.grassetto_corsivo) << riga;
    EXPECT_EQ(p[0].corsivo, s.grassetto_corsivo) << riga;
    EXPECT_EQ(p[0].carattere, "Courier New") << riga;
}

// Only the first character is a marker, and it is removed once. So "%%doppia" keeps one '%', a
// leading space disables the marker, and a lone "@" gives an empty red run. '$' is the only marker
// that sets 18 points, and '&' the only one that sets 14.
TEST(MarcaFormato, SeiStiliEMarcaTolta) {
    const std::pair<std::string, stile> casi[] = {
        {"portata 12.5", {"portata 12.5", colori::nero, 12, false}},
        {"@ATTENZIONE velocità", {"ATTENZIONE velocità", colori::rosso, 12, false}},
        {"#nota", {"nota", colori::nero, 12, true}},
        {"&Sottotitolo", {"Sottotitolo", colori::nero, 14, true}},
        {"%ramo  portata  perdita", {"ramo  portata  perdita", colori::nero, 12, true}},
        {"$CALCOLO RETE", {"CALCOLO RETE", colori::rosso, 18, true}},
        {"@", {"", colori::rosso, 12, false}},
        {"%%doppia", {"%doppia", colori::nero, 12, true}},
        {" @non in testa", {" @non in testa", colori::nero, 12, false}},
        {"-----", {"-----", colori::nero, 12, false}},
    };
    for (const auto& [riga, atteso] : casi) controlla(marca_formato(riga), atteso, riga);
}

// The two empty lines give no paragraph, but "@" is not empty and still yields an empty red one.
// Six lines therefore make four paragraphs, while the buffer count stays at 6.
TEST_F(Visore, RigheVuoteSaltateEMarche) {
    righe({"$TITOLO", "", "%intestazione", "@", "normale", ""});
    modo_visore = 0;
    documento_visore area;
    riempi_visore(area);
    const auto& p = area.documento.paragrafi;
    ASSERT_EQ(p.size(), 4u);
    controlla(p[0], {"TITOLO", colori::rosso, 18, true}, "$");
    controlla(p[1], {"intestazione", colori::nero, 12, true}, "%");
    controlla(p[2], {"", colori::rosso, 12, false}, "@");
    controlla(p[3], {"normale", colori::nero, 12, false}, "base");
    EXPECT_EQ(num_righe_visore, 6);
}

// Mode 1 appends two paragraphs: a 72-dash rule and a red line count padded to four columns. Two
// non-empty lines plus these two make four paragraphs.
TEST_F(Visore, PieDiPaginaConIlNumeroDiLinee) {
    righe({"uno", "", "tre"});
    modo_visore = 1;
    documento_visore area;
    riempi_visore(area);
    const auto& p = area.documento.paragrafi;
    ASSERT_EQ(p.size(), 4u);
    controlla(p[2], {std::string(72, '-'), colori::nero, 12, false}, "trattini");
    // the count is of the buffer's lines, empty ones included
    controlla(p[3], {"numero linee tabulato=   3", colori::rosso, 12, false}, "conteggio");

    // an empty buffer gives an empty text, without the footer
    righe({});
    // In mode 1 too, a count of zero adds no rule or count line.
    documento_visore vuota;
    riempi_visore(vuota);
    EXPECT_TRUE(vuota.documento.paragrafi.empty());
}

// The whole buffer is rendered: 20000 lines plus the two footer lines make 20002 paragraphs. A
// five-digit count fills its field without padding.
TEST_F(Visore, ListingOltreDiciottomilaRigheIntero) {
    for (int i = 1; i <= 20000; ++i) righe_visore[i] = "riga " + std::to_string(i);
    num_righe_visore = 20000;
    modo_visore = 1;
    documento_visore area;
    riempi_visore(area);
    EXPECT_EQ(num_righe_visore, 20000);
    ASSERT_EQ(area.documento.paragrafi.size(), 20002u);
    EXPECT_EQ(area.documento.paragrafi[19999][0].testo, "riga 20000");
    EXPECT_EQ(area.documento.paragrafi.back()[0].testo, "numero linee tabulato=20000");
}

// A text area that refuses some lines.
class area_che_rifiuta : public documento_visore {
public:
    // First-run texts this area rejects; every other paragraph goes to the base class.
    std::vector<std::string> rifiutate;
    bool aggiungi_paragrafo(const paragrafo_rtf& p) override {
        for (const auto& r : rifiutate)
            if (p[0].testo == r) return false;
        return documento_visore::aggiungi_paragrafo(p);
    }
};

// The rejected "@due" is reported with its buffer position, 3, which counts the skipped empty
// line. The report gives the raw line with its marker, and the following lines are still added.
TEST_F(Visore, RigaRifiutataSegnalataEIlRestoAggiunto) {
    test::ui_registrata ui;
    righe({"uno", "", "@due", "tre"});
    area_che_rifiuta area;
    area.rifiutate = {"due"};
    riempi_visore(area);
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"linea=   3 errore=@due"});
    ASSERT_EQ(area.documento.paragrafi.size(), 2u);
    EXPECT_EQ(area.documento.paragrafi[1][0].testo, "tre");
}

TEST_F(Visore, PulsantiDallaReteCalcolata) {
    test::ui_registrata ui;
    struct caso {
        std::uint8_t tipo;
        int pompe;
        std::uint8_t piezometrica;
    };
    // Each case is a network type, a number of pump codes set from 1 up, and the expected
    // piezometric button flag.
    const caso casi[] = {{20, 0, 1}, {8, 1, 1}, {7, 0, 1}, {77, 2, 1}, {1, 0, 0}, {2, 1, 0}, {10, 0, 0}};
    for (const caso& c : casi) {
        dati_generali.tipo_rete = c.tipo;
        dati_generali.codici_pompe.riempi(0);
        for (int s = 1; s <= c.pompe; ++s) dati_generali.codici_pompe[s] = static_cast<std::int16_t>(s);
        mostra_visore(1);
        // Buttons 1, 3, 5 and 6 are on after a calculation. Button 2 follows whether any pump code
        // is set, and button 4 follows the network type.
        std::vector<int> attesi = {1, c.pompe != 0 ? 1 : 0, 1, c.piezometrica, 1, 1};
        std::vector<int> flag(pulsanti_visore.begin(), pulsanti_visore.end());
        EXPECT_EQ(flag, attesi) << "tipo " << int(c.tipo);
    }
    EXPECT_EQ(ui->registro.back(), (test::interazione{"visore", "1"}));

    // another mode keeps the buttons of the last calculation
    dati_generali.tipo_rete = 20;
    mostra_visore(1);
    dati_generali.tipo_rete = 1;
    dati_generali.codici_pompe.riempi(0);
    // Mode 2 recomputes nothing: the flags from the type-20 run stay. The pump flag is 0 because
    // the codes were left cleared by the last loop case.
    mostra_visore(2);
    std::vector<int> flag(pulsanti_visore.begin(), pulsanti_visore.end());
    EXPECT_EQ(flag, (std::vector<int>{1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(ui->registro.back(), (test::interazione{"visore", "2"}));

    // after the reduced viewer none of the five
    mostra_visore_ridotto();
    EXPECT_EQ(ui->registro.back(), (test::interazione{"visore", "10"}));
    EXPECT_EQ(visore_ridotto, 1);
    EXPECT_EQ(modo_visore, 10);
    mostra_visore(2);
    flag.assign(pulsanti_visore.begin(), pulsanti_visore.end());
    EXPECT_EQ(flag, (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(visore_ridotto, 1);  // mostra_visore leaves it
    EXPECT_EQ(modo_visore, 0);     // but not the reduced layout of its buttons

    mostra_visore_ridotto();
    // A mode set to 1 after the reduced viewer survives mostra_visore(2).
    modo_visore = 1;  // the duct-fitting listings ask for the line count
    mostra_visore(2);
    EXPECT_EQ(modo_visore, 1);
}

TEST_F(Visore, CopiaDelTabulatoSulVisore) {
    test::ui_registrata ui;
    visore_ridotto = 1;
    righe_tabulato[1] = "%perdite di carico acqua";
    righe_tabulato[2] = "DN 20  v=1.2 m/s";
    righe_visore[3] = "riga di prima";
    num_righe_pagina = 2;
    tabulato_secondario = 1;
    num_righe_visore = num_righe_pagina;
    copia_tabulato_su_visore("calcolo perdite carico acqua");
    EXPECT_EQ(visore_ridotto, 0);
    EXPECT_EQ(righe_visore[1], "%perdite di carico acqua");
    EXPECT_EQ(righe_visore[2], "DN 20  v=1.2 m/s");
    EXPECT_EQ(righe_visore[3], "riga di prima");
    EXPECT_EQ(num_righe_visore, 2);
    EXPECT_EQ(ui->messaggi("visore").size(), 1u);
}

// A report that assembled its listing leaves the output mode normal once its viewer is
// closed, so the archive charts open again.
TEST_F(Visore, FineRapportoRiportaIlModoUscitaANormale) {
    test::ui_registrata ui;
    const std::function<void()> visori[] = {
        [] { mostra_visore(1); },
        [] { mostra_visore(2); },
        [] { mostra_visore_ridotto(); },
        [] { copia_tabulato_su_visore(""); },
    };
    // tabulato_su_secondario switches the output mode to 4, and each of the four viewer entry
    // points returns it to 0.
    for (const auto& mostra : visori) {
        tabulato_su_secondario();
        ASSERT_EQ(modo_uscita, 4);
        mostra();
        EXPECT_EQ(modo_uscita, 0);
    }
    // a mode that belongs to the chart window is left alone
    modo_uscita = 2;
    mostra_visore(2);
    EXPECT_EQ(modo_uscita, 2);
}

}  // namespace
}  // namespace idraven
