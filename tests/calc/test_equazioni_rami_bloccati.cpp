// With a branch blocked, the network check verifies the equations the iteration solved and
// no other: a path through the blocked branch is none (the user it led to is cut off, and said
// so once), inlets joined at one head with no user or pump between them hold water at rest,
// and a user is cut off when no open route joins it to an inlet, whatever a path's start field
// reads. Where the flows are the Newton solver's, no row says "No"; a ring between two inlets
// whose user is cut off keeps its "No" rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/portate_utenze.h"
#include "solutore_newton.h"
#include "support/esempi_modificati.h"

using namespace idraven;

namespace {

class EquazioniRamiBloccati : public test::calcolo_esempi {
protected:
    // The paths whose row of the network check ends "No" (any kind's table).
    static std::vector<int> righe_no(const std::vector<std::string>& righe) {
        std::vector<int> no;
        bool dentro = false;
        for (const std::string& riga : righe) {
            if (riga.find("%Verifica della rete idraulica") != std::string::npos) dentro = true;
            if (riga.find("HW=perdita di carico del percorso") != std::string::npos) dentro = false;
            std::istringstream campi(riga);
            int p = 0;
            if (dentro && campi >> p && riga.ends_with(" No")) no.push_back(p);
        }
        return no;
    }

    static int nel_log(const std::string& testo) {
        int n = 0;
        for (int j = 1; j <= righe_log_errori(); ++j)
            n += log_errori[j].str().find(testo) != std::string::npos;
        return n;
    }
};

TEST_F(EquazioniRamiBloccati, RigheDelleEquazioniRisolte) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "anello_due_ingressi_serbatoio.rete");
    std::stringstream letto;
    letto << f.rdbuf();
    const std::string anello = test::sostituisci(letto.str(), "SER=13,130,0", "QH=13,80");
    struct caso {
        const char* nome;
        std::string testo;
        int ramo;
        std::vector<int> no;  // the rows left without an equation
        const char* tagliata;  // the line naming each user cut off
        int tagliate;
    };
    const std::vector<caso> casi = {
        // heating: the last radiator's path runs through the branch, the others are solved
        {"radiatori ramo 5", esempio("aaa_risc3.rete"), 5, {}, "isolata dal ramo bloccato 5", 1},
        {"detentori ramo 2", esempio("a_prova_detentori.rete"), 2, {}, "isolata dal ramo bloccato 2", 4},
        {"montanti ramo 2",
         esempio("esempio_montanti_bilancio.rete"),
         2,
         {},
         "isolata dal ramo bloccato 2",
         6},
        // two inlets at one head left joined to each other alone: no flow, no missing equation
        {"ingressi a riposo ramo 4", esempio("simr2.rete"), 4, {}, "isolata", 0},
        // four inlets at one head and the pump before a dead end: still at rest, the users cut
        // off get nothing
        {"pompa a vuoto ramo 9", esempio("simr2.rete"), 9, {}, "utenza non servita", 6},
        // two inlets at different heads joined only through the ring: the flow between them is in
        // no equation
        {"anello ramo 14", anello, 14, {5, 6, 7, 8}, "isolata", 0},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_bloccato(c.testo, c.ramo);
        ASSERT_EQ(rami[c.ramo].bloccato, 1);
        EXPECT_EQ(righe_no(righe), c.no);
        const auto conta = [&](const std::string& t) {
            return std::ranges::count_if(righe, [&](const std::string& r) { return r.find(t) != r.npos; });
        };
        // a missing equation is one failed check, named by the line of the loops; the red line
        // under the table says how many rows it leaves unsolved
        EXPECT_EQ(conta("percorsi che non rispettano"), c.no.empty() ? 0 : 1);
        EXPECT_EQ(nel_log("non rispettano le equazioni"), 0);
        EXPECT_EQ(nel_log("anelli senza equazione"), c.no.empty() ? 0 : 1);
        EXPECT_EQ(anelli_senza_equazione(), c.no.empty() ? 0 : 1);
        // each user cut off is one failed check, in the verdict
        EXPECT_EQ(nel_log(c.tagliata), c.tagliate);
        EXPECT_EQ(conta("Il calcolo iterativo è OK"), 0);
        if (!c.no.empty()) continue;
        // nothing is fed where every user is cut off: every flow is nought
        if (c.tagliate == num_utenze)
            for (std::int32_t b = 1; b <= num_rami; ++b) EXPECT_EQ(rami[b].portata, 0) << "ramo " << b;
        else
            test::confronta_con_newton(false);
    }
}

// The start field of a path is no inlet (the iteration rewrites a solved path's): a user whose
// every path crosses the blocked branch stays cut off whatever node that field names.
TEST_F(EquazioniRamiBloccati, UtenzaIsolataDagliIngressi) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "anello_due_ingressi_serbatoio.rete");
    std::stringstream letto;
    letto << f.rdbuf();
    calcola_bloccato(test::sostituisci(letto.str(), "SER=13,130,0", "QH=13,80"), 14);
    std::int32_t u = 0;
    for (std::int32_t i = 1; i <= num_utenze; ++i)
        if (utenze[i].ramo == 14) u = i;
    ASSERT_NE(u, 0);
    ASSERT_NE(ramo_bloccato_utenza(u), 0);
    EXPECT_TRUE(utenza_isolata(u));
    for (std::int32_t p = 1; p <= num_percorsi; ++p)
        if (percorsi[p].chiuso == 0 && percorsi[p].nodo_finale == utenze[u].nodo)
            percorsi[p].nodo_iniziale = static_cast<std::int16_t>(utenze[u].nodo);
    EXPECT_TRUE(utenza_isolata(u));
}

}  // namespace
