// A two-pipe radiator plant is drawn as its supply only; the return is the supply's mirror.
// The pump head the plant needs, the pipe bill, the water content and the expansion vessel
// must count the return as well, worked here by hand from the drawing:
//   pump branch 1 (4 m, boiler crossing K 3), branch 2 (10 m, two normal bends K 0.5 each),
//   radiator branches 3 (2 m) and 4 (6 m), each with its radiator crossing K 3;
//   1163 W and 2326 W at a 10 K drop: 0.1 and 0.2 m3/h, 0.3 m3/h in branches 1 and 2.
// Each circuit loses f L / D rho v^2 / 2 in its pipes and K rho v^2 / 2 in its fittings on
// the supply and again on the return; the radiator and the boiler are crossed once. The
// friction factor is Moody's explicit formula f = 0.0055 (1 + (20000 e/D + 1e6/Re)^(1/3)).
// The same drawing as a one-pipe loop counts every pipe once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "components/fluidi.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

namespace fs = std::filesystem;
using namespace idraven;

namespace {

struct tratto {
    double lunghezza;  // m, drawn
    double q;          // m3/h, design flow
    double k_ritorno;  // fittings the return repeats
    double k_una;      // fittings crossed once (radiator, boiler)
};

// Branches 1..4 of the drawing, in drawing order.
const tratto tratti[] = {{4, 0.3, 0, 3}, {10, 0.3, 2 * 0.5, 0}, {2, 0.1, 0, 3}, {6, 0.2, 0, 3}};

// The number after `chiave` on the first listing line that holds it; NaN when none does.
double numero_dopo(const std::vector<std::string>& righe, const std::string& chiave) {
    for (const auto& r : righe)
        if (const auto p = r.find(chiave); p != std::string::npos)
            return std::stod(r.substr(p + chiave.size()));
    return std::nan("");
}

class RitornoDueTubi : public test::calcolo_orologio_fisso<::testing::Test> {
protected:

    // Calculates the fixture, as drawn (two-pipe) or with the kind and the flag of a
    // one-pipe loop, from a copy in a temporary folder.
    std::vector<std::string> calcola(bool monotubo) {
        std::ifstream f(fs::path(IDRAVEN_FIXTURES) / "due_tubi.rete", std::ios::binary);
        std::vector<std::string> righe;
        for (std::string s; std::getline(f, s);) righe.push_back(s);
        if (monotubo) {
            // the general data follow the five title lines: kind byte 4th, one-pipe flag 39th
            std::size_t i = 0;
            while (i < righe.size() && righe[i] != "POTENZE DEI RADIATORI IN W") ++i;
            EXPECT_EQ(righe.at(i + 4), "3");
            EXPECT_EQ(righe.at(i + 39), "0");
            righe.at(i + 4) = "4";
            righe.at(i + 39) = "1";
        }
        const fs::path copia = cartella_.percorso() / "due_tubi.rete";
        {
            std::ofstream o(copia, std::ios::binary);
            for (const auto& r : righe) o << r << '\n';
        }
        ui_->svuota();
        calcola_rete(copia.string(), 1);
        return test::righe_visore_scritte();
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// Pa lost in branch b (1..4) at its design flow, its pipe and repeated fittings counted
// `volte` times.
double perdita_a_mano(int b, double volte) {
    const tratto& t = tratti[b - 1];
    const ttubo& tubo = tubi[rami[b].tubazione];
    const double d = tubo.diametro_interno / 1000;
    const double e = serie_tubi[tubo.serie].rugosita * 1e-6;  // the series' roughness is in micrometres
    const double rho = densita_fluido(dati_generali.fluido);
    const double nu = viscosita_fluido(dati_generali.fluido) * 1e-6;
    const double v = t.q / 3600 / (std::numbers::pi * d * d / 4);
    const double re = v * d / nu;
    const double f = 0.0055 * (1 + std::cbrt(20000 * e / d + 1e6 / re));
    const double dinamica = rho * v * v / 2;
    return volte * (f * t.lunghezza / d + t.k_ritorno) * dinamica + t.k_una * dinamica;
}

TEST_F(RitornoDueTubi, PrevalenzaComputoAcquaEVasoContanoIlRitorno) {
    struct caso {
        bool monotubo;
        double volte;  // how many times the drawn pipes are laid
        bool riga_ritorno;
    };
    for (const caso& c : {caso{false, 2, true}, caso{true, 1, false}}) {
        SCOPED_TRACE(c.monotubo ? "monotubo" : "due tubi");
        const auto righe = calcola(c.monotubo);
        ASSERT_EQ(num_rami, 4);
        for (int b = 1; b <= 4; ++b) ASSERT_DOUBLE_EQ(rami[b].lunghezza, tratti[b - 1].lunghezza) << b;
        // the one red line the drawing has: its design flow of 0.300 m3/h lies before the
        // pump curve's first point (0.320), a failed check of its own
        for (const auto& r : righe)
            EXPECT_TRUE(!r.starts_with("@") ||
                        r.starts_with("@pompa 1 cod.1: Q=0.300 mc/h di progetto prima di inizio curva") ||
                        r == "@Il calcolo converge ma 1 verifiche non superate: vedi report errori")
                << r;

        // pump head needed: the worse of the two circuits, supply and return
        const double comune = perdita_a_mano(1, c.volte) + perdita_a_mano(2, c.volte);
        const double critico = comune + std::max(perdita_a_mano(3, c.volte), perdita_a_mano(4, c.volte));
        EXPECT_NEAR(numero_dopo(righe, "Massima caduta[kPa]:") * 1000, critico, 0.003 * critico);

        // the bill: 22 m drawn, every length laid `volte` times, the heading says so
        double metri = 0;
        bool nel_computo = false;
        for (const auto& r : righe) {
            if (r.starts_with("%Computo tubazioni")) nel_computo = true;
            if (r.starts_with("peso totale=")) nel_computo = false;
            if (nel_computo && r.size() >= 56 && r.substr(10, 3) == "Cu ")
                metri += std::stod(r.substr(45, 10));
        }
        EXPECT_NEAR(metri, 22 * c.volte, 1e-9);
        const bool mandata_ritorno =
            std::find(righe.begin(), righe.end(), "%Computo tubazioni mandata + ritorno") != righe.end();
        EXPECT_EQ(mandata_ritorno, c.riga_ritorno);
        const bool riepilogo =
            std::find(righe.begin(), righe.end(),
                      "ritorno uguale alla mandata disegnata: perdite, computo e acqua dei tubi x 2") !=
            righe.end();
        EXPECT_EQ(riepilogo, c.riga_ritorno);

        // water: the pipes' inner volume `volte` times, the radiators' sections, the boiler
        double tubi_litri = 0;
        for (int b = 1; b <= 4; ++b) {
            const double d = tubi[rami[b].tubazione].diametro_interno / 1000;
            tubi_litri += c.volte * tratti[b - 1].lunghezza * std::numbers::pi * d * d / 4 * 1000;
        }
        double corpi = 0;
        for (int u = 1; u <= num_utenze; ++u)
            corpi += utenze[u].numero_elementi * archivio_radiatori[40].acqua;
        EXPECT_NEAR(numero_dopo(righe, "TUBAZIONI      litri:"), tubi_litri, 0.001);
        EXPECT_NEAR(numero_dopo(righe, "CORPI TERMICI  litri:"), corpi, 0.001);
        const double totale = tubi_litri + corpi + 20;
        EXPECT_NEAR(numero_dopo(righe, "totale         litri:"), totale, 0.002);

        // the vessel on all of it: V = 0.035 C / (1 - (H + pa) / (pf + pa)), 6 m, 3 bar
        const double pa = 1.01325;
        const double vaso = 0.035 * totale / (1 - (6 * 0.0980665 + pa) / (3 + pa));
        EXPECT_NEAR(numero_dopo(righe, "Volume  VASO           LITRI  :"), vaso, 0.002 * vaso);
    }
}

}  // namespace
