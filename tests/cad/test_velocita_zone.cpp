// The velocity view of a zone: each branch's label and colour are those of the listing's
// per-zone velocity table, the figure the calculation stored for the zone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/avvio_programma.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/stato_casi_calcolo.h"
#include "base/stato_vista.h"
#include "base/tipi_rete.h"
#include "cad/colonna_tabulato.h"
#include "cad/esempi_calcolati.h"
#include "cad/fascia_letta.h"
#include "cad/schema_dxf.h"
#include "input/primitive_disegno.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

namespace idraven {
namespace {

using test::fascia_letta;

class VelocitaZone : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        progetto_pulito::SetUp();
        zona_scelta = 0;
    }
    void TearDown() override {
        vista_corrente = 0;
        zona_scelta = 0;
        progetto_pulito::TearDown();
    }

    test::cartella_temporanea cartella;
    test::ui_registrata ui_;
};

// Every zone of every shipped example calculated by zones: the label is the per-zone table's
// cell without its blanks (none where it reads 0), the colour the band of that cell.
TEST_F(VelocitaZone, EtichettaEColoreSonoLaCellaDellaTabellaPerZona) {
    int esempi = 0, confrontati = 0;
    for (const auto& esempio : test::esempi_spediti()) {
        test::calcola_copia_esempio(esempio, cartella.percorso());
        if (num_zone < 2 || stop_calcolo != 0 || calcolo_senza_risultati != 0) continue;
        ++esempi;
        vista_corrente = 30;
        for (int z = 1; z <= num_zone; ++z) {
            const std::string colonna = "zona" + std::to_string(z);
            const auto celle = test::colonna_tabulato({"reportvelzone"}, {colonna});
            ASSERT_EQ(celle.size(), static_cast<std::size_t>(num_rami)) << esempio.stem() << " " << colonna;
            zona_scelta = z;
            for (const auto& [ramo, cella] : celle) {
                const std::string dove =
                    esempio.stem().string() + " " + colonna + " ramo " + std::to_string(ramo);
                const std::optional<double> v = leggi_reale(cella);
                ASSERT_TRUE(v.has_value()) << dove << " '" << cella << "'";
                EXPECT_EQ(etichetta_ramo(ramo).str(), *v == 0 ? std::string() : cella) << dove;
                EXPECT_EQ(colore_velocita_ramo(ramo), fascia_letta(*v)) << dove << " '" << cella << "'";
                ++confrontati;
            }
        }
    }
    EXPECT_GE(esempi, 2);
    EXPECT_GT(confrontati, 20);
}

// A zone other than the last one shows the figure its calculation stored, the one the
// listing prints, not one worked out again from the zone's flow.
TEST_F(VelocitaZone, LaVistaLeggeLaVelocitaMemorizzata) {
    test::calcola_copia_esempio(test::cartella_eseguibile() / "esempi" / "irrigazione.rete",
                                cartella.percorso());
    ASSERT_GE(num_zone, 2);
    ASSERT_GE(zona_corrente, 2);
    vista_corrente = 30;
    zona_scelta = 1;
    std::int32_t ramo = 0;
    for (std::int32_t i = 1; i <= num_rami && ramo == 0; ++i)
        if (velocita_zone[1][i] > 0) ramo = i;
    ASSERT_GT(ramo, 0);
    struct caso {
        double v;
        const char* etichetta;
        colore c;
    };
    const caso casi[] = {
        {0.25, "0.250", colori::blu}, {1.5, "1.50", colori::verde}, {6.0, "6.00", colori::fucsia}};
    for (const caso& c : casi) {
        velocita_zone[1][ramo] = c.v;
        EXPECT_DOUBLE_EQ(velocita_mostrata(ramo), c.v);
        EXPECT_EQ(etichetta_ramo(ramo).str(), c.etichetta);
        EXPECT_EQ(colore_velocita_ramo(ramo), c.c);
    }
}

}  // namespace
}  // namespace idraven
