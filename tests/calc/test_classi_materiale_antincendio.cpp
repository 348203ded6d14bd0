// A fire network whose branches are of copper (series 5), ductile iron (37) and cast iron
// (43): each branch is computed with the Hazen-Williams C of its series' material class, its
// fittings' equivalent lengths carry the same class's factor, and the branch table names the
// class the series listing shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "calc/driver/calcola_rete.h"
#include "components/discontinuita.h"
#include "components/discontinuita_rami.h"
#include "components/perdite_tubi.h"
#include "components/tubazioni.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

// EN 12845: p = 6.05e5 Q^1.85 / (C^1.85 d^4.87) bar/m, Q in L/min, d in mm; as Pa/m.
double en12845_pa_m(double q, double c, double d) {
    return 6.05e5 * std::pow(q, 1.85) / (std::pow(c, 1.85) * std::pow(d, 4.87)) * 1e5;
}

std::string ultima_parola(const std::string& riga) {
    std::istringstream s(riga);
    std::string parola, ultima;
    while (s >> parola) ultima = parola;
    return ultima;
}

class ClassiMaterialeAntincendio : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    test::ui_registrata ui_;
};

TEST_F(ClassiMaterialeAntincendio, CEFattoreDellaClasseDellaSerie) {
    ui_->svuota();
    calcola_rete((std::filesystem::path(IDRAVEN_FIXTURES) / "antincendio_serie_materiali.rete").string(), 1);
    const std::vector<std::string> righe = test::righe_visore_scritte();
    ASSERT_NE(std::find(righe.begin(), righe.end(), "%Il calcolo iterativo è OK"), righe.end());

    struct caso {
        int ramo;
        int serie;
        double c;        // the class's C (kantincendio.txt as shipped)
        double d;        // inner diameter of the pipe, mm
        double fattore;  // EN 12845's equivalent-length multiplier for that C
        double j_a_q_c;  // Pa/m at Q = C L/min: 6.05e10 / d^4.87, worked out by hand
        std::uint8_t classe_hw;
        const char* classe;
    };
    const caso casi[] = {
        {2, 5, 140, 51.0, 1.33, 292.34, 3, "inox,rame"},  // Cu 54x1,5 with a gate valve
        {3, 37, 100, 80.0, 0.713, 32.637, 1, "ghisa"},    // DN80 K9 with a check valve
        {4, 43, 100, 51.0, 0.713, 292.34, 1, "ghisa"},    // DN50 SML with a gate valve
    };
    // the rows of the last branch table, by branch number
    std::vector<std::string> tabella;
    for (const std::string& r : righe) {
        if (r.starts_with("%ramo        Q  tubazione")) tabella.clear();
        tabella.push_back(r);
    }
    for (const caso& c : casi) {
        SCOPED_TRACE(c.ramo);
        const tramo& r = rami[c.ramo];
        ASSERT_EQ(tubi[r.tubazione].serie, c.serie);
        ASSERT_DOUBLE_EQ(tubi[r.tubazione].diametro_interno, c.d);
        const double q = std::fabs(r.portata);
        ASSERT_GT(q, 100);

        // one fitting, its steel length times the class factor
        ASSERT_EQ(r.numeri_disc[1], 1);
        const double leq = k_disc_antincendio(r.codici_disc[1], c.d) * c.fattore;
        EXPECT_NEAR(somma_k_ramo(c.ramo), leq, 1e-9);
        // the branch's loss over its length and the fittings' at the class's C
        const double atteso = en12845_pa_m(q, c.c, c.d) * (r.lunghezza + leq);
        EXPECT_NEAR(std::fabs(r.perdita), atteso, 1e-6 * atteso);
        EXPECT_EQ(r.classe_hw, c.classe_hw);
        EXPECT_NEAR(perdita_hazen_williams(r.tubazione, c.ramo, c.c), c.j_a_q_c, 0.01);

        // the branch table and the series listing name the same class
        const std::string inizio = "   " + std::to_string(c.ramo) + " ";
        const auto riga = std::find_if(tabella.begin(), tabella.end(),
                                       [&](const std::string& t) { return t.starts_with(inizio); });
        ASSERT_NE(riga, tabella.end());
        EXPECT_EQ(ultima_parola(*riga), c.classe);
        stringa elenco;
        riga_archivio_serie(static_cast<std::uint16_t>(c.serie), elenco);
        EXPECT_EQ(togli_spazi(elenco.str().substr(65)), c.classe);
    }
}

}  // namespace
