// The generated aqueducts of the speed benchmarks, calculated through the whole road: each one
// converges in a few iterations and its flows are those of the node-link Newton solver of the
// test tree on the same model. Their far users get less than they ask (the exact solution says
// so too): the listing names them as served in part, or not served where they get nothing,
// and nothing else is red.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabelle_incomplete.h"
#include "base/tabulato.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "components/rami_al_nodo.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "reti_generate.h"
#include "solutore_newton.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

namespace fs = std::filesystem;
using namespace idraven;

namespace {

class RetiGenerate : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    // Writes the drawn project under `nome` and calculates it through the whole road.
    void calcola_disegnata(const std::string& nome) {
        const fs::path file = cartella_ / (nome + ".rete");
        scrivi_file_rete(file);
        ui_->svuota();
        nuovo_progetto();
        azzera_disegno();
        calcola_rete(file.string(), 1);
    }
    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

TEST_F(RetiGenerate, AcquedottiConvergonoComeIlSolutoreEsatto) {
    struct caso {
        const char* nome;
        int distretti, lato;
    };
    // the 4 x 6 chain ended with 15 users not served, the 1 x 10 one after 498 iterations with 15
    // not served, the 2 x 10 one at the iteration limit
    for (const caso c :
         {caso{"acquedotto_4x6", 4, 6}, caso{"distretti_1", 1, 10}, caso{"distretti_2", 2, 10}}) {
        SCOPED_TRACE(c.nome);
        test::disegna_acquedotto(c.distretti, c.lato);
        calcola_disegnata(c.nome);
        EXPECT_EQ(calcolo_convergente, 1);
        EXPECT_LE(iterazioni_cross, 20);
        for (int i = 1; i <= num_righe_visore; ++i) {
            const std::string r = righe_visore[i].str();
            const bool in_parte =
                r.find("servita in parte") != std::string::npos || r.ends_with(": utenza non servita") ||
                r.starts_with("@Il calcolo converge ma") || r.starts_with("@verifiche non superate") ||
                (r.starts_with("@inoltre ") && r.ends_with(" verifiche non superate: vedi report errori"));
            EXPECT_FALSE(r.starts_with("@") && !in_parte) << r;
        }

        const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
        ASSERT_TRUE(s.convergente) << s.messaggio;
        const auto tolleranza = [](double q) { return std::max(0.001, 0.005 * std::fabs(q)); };
        for (int b = 1; b <= num_rami; ++b)
            EXPECT_NEAR(rami[b].portata, s.portate_rami[b], tolleranza(s.portate_rami[b])) << "ramo " << b;
        for (int u = 1; u <= num_utenze; ++u) {
            EXPECT_NEAR(utenze[u].portata_utenza, s.portate_utenze[u], tolleranza(s.portate_utenze[u]))
                << "utenza " << u;
            EXPECT_GE(utenze[u].portata_utenza, 0) << "utenza " << u;
        }
    }
}

// The aqueduct drawn with one "TL=100" text in place of a length text on each 100 m pipe (the
// form of the 15-district chain) is the same network: the same flows.
TEST_F(RetiGenerate, AcquedottoConLunghezzaComuneComeConITesti) {
    std::vector<double> portate[2];
    for (const bool lunghezze : {true, false}) {
        test::disegna_acquedotto(2, 6, lunghezze);
        calcola_disegnata(lunghezze ? "testi" : "comune");
        EXPECT_EQ(calcolo_convergente, 1);
        for (int b = 1; b <= num_rami; ++b) portate[lunghezze].push_back(rami[b].portata);
        for (int u = 1; u <= num_utenze; ++u) portate[lunghezze].push_back(utenze[u].portata_utenza);
    }
    ASSERT_EQ(portate[0].size(), portate[1].size());
    for (std::size_t i = 0; i < portate[0].size(); ++i) EXPECT_DOUBLE_EQ(portate[0][i], portate[1][i]) << i;
}

// A 10 x 10 district fed at three corners: its source paths fill their table after the
// results. The red line says the table was cut and the results above stand; the error
// report and the closing verdict name the table, and the flows are still the network's.
TEST_F(RetiGenerate, TabellaPercorsiSorgentePienaDopoIRisultati) {
    test::disegna_acquedotto(1, 10);
    test::linea(6000, 6000, 5400, 6000);
    test::testo_in(5690, 5986, "200");
    test::testo_in(6030, 5982, "H=120");
    test::linea(-600, 6000, 0, 6000);
    test::testo_in(-310, 5986, "200");
    test::testo_in(-630, 5982, "H=120");
    const fs::path file = cartella_ / "due_ingressi.rete";
    scrivi_file_rete(file);
    ui_->svuota();
    nuovo_progetto();
    azzera_disegno();
    calcola_rete(file.string(), 1);
    ASSERT_EQ(num_ingressi, 3);
    EXPECT_EQ(calcolo_convergente, 1);
    EXPECT_EQ(calcolo_senza_risultati, 0);
    std::vector<std::string> righe;
    for (int i = 1; i <= num_righe_visore; ++i) righe.push_back(righe_visore[i].str());
    const auto dove = [&righe](const std::string& r) { return std::find(righe.begin(), righe.end(), r); };
    const auto piena = dove("@tabella percorsi sorgente piena: oltre 9000, tabella incompleta");
    ASSERT_NE(piena, righe.end());
    ASSERT_NE(piena + 1, righe.end());
    EXPECT_EQ(piena[1], "i risultati calcolati sopra restano validi");
    for (const auto& r : righe) EXPECT_EQ(r.find("calcolo interrotto"), std::string::npos) << r;
    bool nominata = false;
    for (auto r = piena + 1; r != righe.end(); ++r)
        nominata =
            nominata || (r->starts_with("@") && r->find("tabella percorsi sorgente") != std::string::npos &&
                         r->find("incompleta") != std::string::npos);
    EXPECT_TRUE(nominata);
    EXPECT_EQ(std::find(righe.begin(), righe.end(), "%Il calcolo iterativo è OK"), righe.end());

    const test::soluzione_rete s = test::risolvi_newton(test::problema_dal_modello());
    ASSERT_TRUE(s.convergente) << s.messaggio;
    for (int b = 1; b <= num_rami; ++b)
        EXPECT_NEAR(rami[b].portata, s.portate_rami[b], std::max(0.001, 0.005 * std::fabs(s.portate_rami[b])))
            << "ramo " << b;
}

// A network calculated again after another one, or twice in a row, gives the very same
// iterations and flows: nothing the iteration keeps from one run to the next (the solver's
// factor, the losses already evaluated) leaks into the next network. The other one is the same
// network with some pipes drawn the other way (the same paths and sizes, other orientations),
// and a bigger one.
TEST_F(RetiGenerate, StesseIterazioniDopoUnAltraRete) {
    struct esito {
        std::vector<std::string> iterazioni;
        std::vector<double> portate;
    };
    const auto calcola = [&](int distretti, bool rovesciate, const std::string& nome) {
        test::disegna_acquedotto(distretti, 6);
        if (rovesciate)
            for (int i = 2; i <= num_linee; i += 3) {
                std::swap(linee_x1[i], linee_x2[i]);
                std::swap(linee_y1[i], linee_y2[i]);
            }
        calcola_disegnata(nome);
        esito e;
        for (int i = 1; i <= num_righe_visore; ++i) {
            const std::string r = righe_visore[i].str();
            if (r.starts_with("iterazione=")) e.iterazioni.push_back(r);
        }
        for (int b = 1; b <= num_rami; ++b) e.portate.push_back(std::fabs(rami[b].portata));
        for (int u = 1; u <= num_utenze; ++u) e.portate.push_back(utenze[u].portata_utenza);
        return e;
    };
    const esito prima = calcola(1, false, "uno");
    ASSERT_FALSE(prima.iterazioni.empty());
    struct caso {
        int distretti;
        bool rovesciate;
        const char* nome;
    };
    for (const caso c : {caso{1, true, "rovesciata"}, caso{1, false, "dopo_rovesciata"},
                         caso{2, false, "due"}, caso{1, false, "dopo_due"}, caso{1, false, "di_seguito"}}) {
        SCOPED_TRACE(c.nome);
        const esito e = calcola(c.distretti, c.rovesciate, c.nome);
        if (c.distretti != 1 || c.rovesciate) continue;
        EXPECT_EQ(e.iterazioni, prima.iterazioni);
        ASSERT_EQ(e.portate.size(), prima.portate.size());
        for (std::size_t i = 0; i < e.portate.size(); ++i) EXPECT_EQ(e.portate[i], prima.portate[i]) << i;
    }
}

}  // namespace
