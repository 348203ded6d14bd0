// A blocked branch leaves the iteration without an equation only where it really does: a loop no
// solved path stands for, or two inlets at separate nodes that no solved path joins. A network
// the block turns into a tree fed from one inlet is solved whole (every flow the Newton solver's
// without the branch) and its rows say "OK"; a ring between two inlets whose only user is cut
// off keeps its "No" rows and the count under the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/portate_utenze.h"
#include "solutore_newton.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

class EquazioniIngressi : public test::calcolo_esempi {
protected:
    // The rows of every network check table: path number and its last word.
    static std::vector<std::pair<int, std::string>> esiti(const std::vector<std::string>& righe) {
        std::vector<std::pair<int, std::string>> r;
        bool dentro = false;
        for (const std::string& riga : righe) {
            if (riga.find("%Verifica della rete idraulica") != std::string::npos) dentro = true;
            if (riga.find("HW=perdita di carico del percorso") != std::string::npos) dentro = false;
            std::istringstream campi(riga);
            int p = 0;
            if (!dentro || !(campi >> p) ||
                (riga.find(" chiuso ") == std::string::npos && riga.find(" aperto ") == std::string::npos))
                continue;
            r.emplace_back(p, riga.substr(riga.find_last_of(' ') + 1));
        }
        return r;
    }

    // Every branch flow of the case the model holds against the Newton solver's on the network
    // with the blocked branches cut out; the users of the other case and those cut off draw
    // nothing, and a part that no inlet feeds is held at a head of its own.
    static void come_newton() {
        test::problema_rete p = test::problema_dal_modello();
        for (std::int32_t b = 1; b <= num_rami; ++b)
            if (rami[b].bloccato != 0) {
                auto& r = p.rami[static_cast<std::size_t>(b - 1)];
                r.da = ++p.num_nodi;
                r.a = ++p.num_nodi;
                r.pompa = nullptr;
            }
        std::vector<int> radice(static_cast<std::size_t>(p.num_nodi) + 1);
        std::iota(radice.begin(), radice.end(), 0);
        const auto trova = [&](int n) {
            while (radice[static_cast<std::size_t>(n)] != n) n = radice[static_cast<std::size_t>(n)];
            return n;
        };
        for (const auto& r : p.rami) radice[static_cast<std::size_t>(trova(r.da))] = trova(r.a);
        std::vector<bool> alimentato(radice.size(), false);
        for (const auto& c : p.carichi_fissi) alimentato[static_cast<std::size_t>(trova(c.nodo))] = true;
        for (std::int32_t u = 1; u <= num_utenze; ++u) {
            auto& x = p.utenze[static_cast<std::size_t>(u - 1)];
            if (!x.legge && !utenza_eroga_nel_caso(u)) x.domanda = 0;
            if (!alimentato[static_cast<std::size_t>(trova(x.nodo))]) {
                x.legge = nullptr;
                x.domanda = 0;
            }
        }
        for (int n = 1; n <= p.num_nodi; ++n)
            if (!alimentato[static_cast<std::size_t>(trova(n))]) {
                alimentato[static_cast<std::size_t>(trova(n))] = true;
                p.carichi_fissi.push_back({n, 0});
            }
        const test::soluzione_rete s = test::risolvi_newton(p);
        ASSERT_TRUE(s.convergente) << s.messaggio;
        const double tolleranza = rete_antincendio() ? 0.001 / 0.06 : 0.001;  // 0.001 m3/h
        for (std::int32_t b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[static_cast<std::size_t>(b)], tolleranza)
                << "ramo " << b;
    }
};

TEST_F(EquazioniIngressi, SoloLeEquazioniCheMancano) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "anello_due_ingressi_serbatoio.rete");
    std::stringstream letto;
    letto << f.rdbuf();
    const std::string serbatoio = letto.str();
    const std::string utenza = test::sostituisci(serbatoio, "SER=13,130,0", "QH=13,80");
    struct caso {
        const char* nome;
        std::string testo;
        int ramo;
        std::vector<int> no;  // the rows left without an equation
    };
    const std::vector<caso> casi = {
        // the ring cut open: a tree fed from its one inlet
        {"favoriti ramo 2", esempio("esempio_piu_meno_favoriti.rete"), 2, {}},
        // the far hydrants cut off: the ring stays, solved by its loop
        {"favoriti ramo 6", esempio("esempio_piu_meno_favoriti.rete"), 6, {}},
        // two inlets joined only through the ring, their one user cut off
        {"serbatoio ramo 14", serbatoio, 14, {5, 6, 7, 8}},
        {"utenza ramo 14", utenza, 14, {5, 6, 7, 8}},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_bloccato(c.testo, c.ramo);
        ASSERT_EQ(rami[c.ramo].bloccato, 1);
        const auto e = esiti(righe);
        ASSERT_FALSE(e.empty());
        std::vector<int> no;
        for (const auto& [p, parola] : e) {
            if (parola == "No") no.push_back(p);
            EXPECT_TRUE(parola == "No" || parola == "OK") << p << " " << parola;
        }
        EXPECT_EQ(no, c.no);
        const auto conta = [&](const std::string& t) {
            return std::count_if(righe.begin(), righe.end(),
                                 [&](const std::string& r) { return r.find(t) != std::string::npos; });
        };
        int senza_equazione = 0;
        for (int j = 1; j <= righe_log_errori(); ++j)
            senza_equazione += log_errori[j].str().find("anelli senza equazione") != std::string::npos;
        if (c.no.empty()) {
            EXPECT_EQ(anelli_senza_equazione(), 0);
            EXPECT_EQ(senza_equazione, 0);
            EXPECT_EQ(conta("percorsi che non rispettano"), 0);
            come_newton();
        } else {
            EXPECT_EQ(anelli_senza_equazione(), 1);
            EXPECT_EQ(senza_equazione, 1);
            EXPECT_EQ(conta("@Vi sono =  4 percorsi che non rispettano le equazioni di equilibrio"), 1);
            EXPECT_EQ(conta("Il calcolo iterativo è OK"), 0);
        }
    }
}

}  // namespace
