// The velocity view: each branch is drawn in the band of the figure its label prints, and a
// branch without a velocity figure is neither labelled nor drawn in a band's colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <optional>
#include <string>

#include "base/avvio_programma.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/stato_casi_calcolo.h"
#include "base/stato_vista.h"
#include "base/tipi_rete.h"
#include "cad/esempi_calcolati.h"
#include "cad/fascia_letta.h"
#include "cad/schema_dxf.h"
#include "cad/vista_comandi.h"
#include "input/primitive_disegno.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/dispositivo_registrato.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

namespace idraven {
namespace {

using test::fascia_letta;

class ColoriVelocita : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        progetto_pulito::SetUp();
        zona_scelta = 0;
        imposta_tela_dispositivo(2, &tela);
    }
    void TearDown() override {
        imposta_tela_dispositivo(2, nullptr);
        vista_corrente = 0;
        zona_scelta = 0;
        progetto_pulito::TearDown();
    }
    void calcola(const char* nome) {
        test::calcola_copia_esempio(test::cartella_eseguibile() / "esempi" / nome, cartella.percorso());
        ASSERT_GT(num_rami, 0) << nome;
    }

    test::cartella_temporanea cartella;
    test::dispositivo_registrato tela{1024, 768};
    test::ui_registrata ui_;
};

// Velocities beside each band's limit: the label prints the figure rounded to three
// significant figures, and the colour is the band of that figure, never of the one before
// rounding ("1.000" in green, not in the cyan of the band below 1).
TEST_F(ColoriVelocita, AlLimiteDiUnaFasciaIlColoreELaCifraStampata) {
    calcola("esempio_pettine_anello.rete");
    ASSERT_TRUE(rete_generica());
    vista_corrente = 30;
    std::int32_t b = 0;
    for (std::int32_t i = 1; i <= num_rami && b == 0; ++i)
        if (rami[i].portata != 0 && velocita_ramo(i) > 0 && !velocita_ramo_ignota(i)) b = i;
    ASSERT_GT(b, 0);
    // the velocity is proportional to the flow in a given pipe
    const double q_per_ms = rami[b].portata / velocita_ramo(b);
    struct caso {
        double v;
        const char* etichetta;
        colore c;
    };
    const caso casi[] = {
        {0.4994, "0.499", colori::blu},       {0.49996, "0.500", colori::azzurro},
        {0.99949, "0.999", colori::azzurro},  {0.99951, "1.000", colori::verde},
        {0.999717, "1.000", colori::verde},   {2.4949, "2.49", colori::verde},
        {2.4951, "2.50", colori::porpora},    {2.497, "2.50", colori::porpora},
        {4.9996, "5.00", colori::fucsia},     {7.4949, "7.49", colori::fucsia},
        {7.4999, "7.50", colori::rosso},
    };
    for (const caso& c : casi) {
        rami[b].portata = q_per_ms * c.v;
        EXPECT_EQ(etichetta_ramo(b).str(), c.etichetta) << c.v;
        EXPECT_EQ(colore_velocita_ramo(b), c.c) << c.v << " printed " << etichetta_ramo(b).str();
    }
}

// Over every shipped example, and every zone of those calculated by zones: a labelled branch
// is in the band of its label's figure; a branch without a figure is black (no velocity) or
// blue (no flow), never in a band its label does not state. Drainage labels are the listing's
// cells, read by their own test.
TEST_F(ColoriVelocita, OgniRamoNellaFasciaDellaSuaEtichetta) {
    int confrontati = 0, senza_cifra = 0, zone_viste = 0;
    for (const auto& esempio : test::esempi_spediti()) {
        test::calcola_copia_esempio(esempio, cartella.percorso());
        if (num_rami < 1 || rete_scarichi() || stop_calcolo != 0 || calcolo_senza_risultati != 0) continue;
        vista_corrente = 30;
        for (int z = 0; z <= (num_zone > 1 ? num_zone : 0); ++z) {
            zona_scelta = z;
            zone_viste += z > 0;
            for (std::int32_t i = 1; i <= num_rami; ++i) {
                const std::string e = etichetta_ramo(i).str();
                const colore c = colore_velocita_ramo(i);
                const std::string dove = esempio.stem().string() + " zona " + std::to_string(z) + " ramo " +
                                         std::to_string(i) + " '" + e + "'";
                if (const std::optional<double> v = leggi_reale(e)) {
                    EXPECT_EQ(c, fascia_letta(*v)) << dove;
                    ++confrontati;
                } else {
                    EXPECT_TRUE(c == colori::nero || c == colori::blu) << dove;
                    ++senza_cifra;
                }
            }
        }
    }
    EXPECT_GT(confrontati, 3000);
    EXPECT_GT(senza_cifra, 0);
    EXPECT_GE(zone_viste, 4);
}

// A sanitary network is sized by load units: its branches carry load units, not a flow, and
// a column of the sizing table, not an archive pipe. No velocity is known, so the view draws
// every branch black, labels none and its legend says why.
TEST_F(ColoriVelocita, IdrosanitariaSenzaVelocita) {
    calcola("esempio_idro.rete");
    ASSERT_TRUE(rete_idrosanitaria());
    vai_attivazione(1024, 768, true);
    tela.chiamate.clear();
    cambia_vista(30);
    // each branch's line: its pen (width 1..5 by the pipe), then the segment
    const auto& c = tela.chiamate;
    std::set<std::string> penne_rami;
    for (std::size_t k = 0; k + 2 < c.size(); ++k) {
        char penna[8] = {};
        int spessore = 0;
        if (std::sscanf(c[k].c_str(), "penna #%6s %d", penna, &spessore) == 2 && spessore <= 5 &&
            c[k + 1].starts_with("sposta ") && c[k + 2].starts_with("linea "))
            penne_rami.insert(penna);
    }
    EXPECT_EQ(penne_rami, std::set<std::string>{"000000"});
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](const std::string& s) {
        return s.starts_with("testo ") && s.ends_with(" velocità non calcolata");
    }));
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        EXPECT_TRUE(velocita_ramo_ignota(i)) << i;
        EXPECT_EQ(etichetta_ramo(i).str(), "") << i;
    }
}

}  // namespace
}  // namespace idraven
