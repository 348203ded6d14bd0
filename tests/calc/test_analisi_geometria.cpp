// The whole geometry analysis on drawn networks: the passes in their order, the inlet
// summary, repeatability and the drawings that have no inlet or exceed a node's capacity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/analisi_geometria.h"
#include "calc/derivazioni.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/subreti.h"
#include "components/rami_al_nodo.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::linea;

namespace {

std::vector<std::string> listato() { return test::righe_visore_scritte(); }

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    for (const auto& r : righe)
        if (r == riga) return true;
    return false;
}

// What the topology passes left, in a comparable form.
struct topologia {
    std::vector<int> ingressi, uscite, tripli;
    std::vector<std::vector<int>> derivazioni_, maglie_, montanti_;
    int subreti_ = 0;
    std::vector<int> marche;
    bool operator==(const topologia&) const = default;
};

std::vector<std::vector<int>> rami_di(const tinsieme_reti& insiemi, int n) {
    std::vector<std::vector<int>> r;
    for (int i = 1; i <= n; ++i) {
        std::vector<int> s;
        for (int k = 1; k <= insiemi[i].nr; ++k) s.push_back(insiemi[i].ramo[k]);
        r.push_back(s);
    }
    return r;
}

topologia topologia_corrente() {
    topologia t;
    for (int i = 1; i <= num_ingressi; ++i) t.ingressi.push_back(nodo_ingresso[i]);
    for (int i = 1; i <= num_nodi_uscita; ++i) t.uscite.push_back(nodi_uscita[i]);
    for (int i = 1; i <= num_punti_tripli; ++i) t.tripli.push_back(punti_tripli[i].nodo);
    t.derivazioni_ = rami_di(derivazioni, num_derivazioni);
    t.maglie_ = rami_di(maglie, num_maglie);
    t.montanti_ = rami_di(montanti, num_montanti);
    t.subreti_ = num_subreti;
    for (int r = 1; r <= num_rami; ++r) {
        const tramo& b = rami[r];
        t.marche.push_back(b.in_ingresso | b.in_derivazione << 1 | b.in_montante << 2 | b.in_montante2 << 3 |
                           b.in_maglia << 4 | b.derivazione_chiusa << 5);
    }
    return t;
}

class AnalisiGeometria : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { crea_sottoreti(); }
    void SetUp() override {
        alloca_modello();
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        num_righe_visore = 0;
        modo_batch = 0;
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_salvato_;
        azzera_stato_topologia();  // no switch or mark of this analysis reaches the next test
        progetto_pulito::TearDown();
    }
    // An inlet branch into (0,0), a main along x to (300,0), a riser up from (100,0) and
    // (200,0), the two riser tops joined: one loop, two exits.
    static void rete_con_anello() {
        linea(-100, 0, 0, 0);
        linea(0, 0, 100, 0);
        linea(100, 0, 200, 0);
        linea(200, 0, 300, 0);
        linea(100, 0, 100, 100);
        linea(200, 0, 200, 100);
        linea(100, 100, 200, 100);
        linea(200, 100, 250, 150);
    }
    // A square grid of n x n nodes, horizontal branches toward +x, vertical ones upward,
    // an inlet branch drawn into the corner node.
    static void griglia(int n) {
        linea(-100, 0, 0, 0);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c + 1 < n; ++c) linea(100.0 * c, 100.0 * r, 100.0 * (c + 1), 100.0 * r);
        for (int c = 0; c < n; ++c)
            for (int r = 0; r + 1 < n; ++r) linea(100.0 * c, 100.0 * r, 100.0 * c, 100.0 * (r + 1));
    }
    static std::vector<std::string> analizza() {
        num_righe_visore = 0;
        costruisci_rete();
        analizza_geometria();
        return listato();
    }
    std::uint8_t tipo_salvato_ = 12;
    test::ui_registrata ui_;
};

TEST_F(AnalisiGeometria, PassiInOrdineERiassuntoIngresso) {
    rete_con_anello();
    const auto righe = analizza();
    ASSERT_EQ(num_ingressi, 1);
    EXPECT_EQ(num_maglie, 1);
    EXPECT_EQ(num_punti_tripli, 3);
    EXPECT_EQ(stop_calcolo, 0);
    // the passes and the summary in the order of the analysis
    const std::vector<std::string> attese = {
        "   esame preliminare della rete", "ricerca diramazioni aperte", "%Esame comandi  input grafico...",
        "fine analisi utenze", "%Esame della rete (separata per ogni ingresso)", "ingresso=1",
        "rami e nodi ingresso", "numero rami         =   8", "numero nodi         =   8", "Maglie       =  1",
        "punti tripli(nodi cui convergono più di 2 rami) =  3", "Tipologia dei rami", "utenze  trovate=  0",
        // no users: the loop is the one path
        "percorsi totali trovati=   1"};
    std::size_t k = 0;
    for (const auto& r : righe)
        if (k < attese.size() && r == attese[k]) ++k;
    EXPECT_EQ(k, attese.size()) << "manca: " << (k < attese.size() ? attese[k] : "");
}

TEST_F(AnalisiGeometria, GrigliaTrePerTreQuattroMaglie) {
    griglia(3);
    analizza();
    EXPECT_EQ(num_ingressi, 1);
    EXPECT_EQ(num_maglie, 4);
    EXPECT_EQ(stop_calcolo, 0);
}

// The same drawing analysed twice, and after another drawing, gives the same topology and
// the same listing.
TEST_F(AnalisiGeometria, RipetibileAncheDopoUnAltraRete) {
    rete_con_anello();
    const auto prima = analizza();
    const topologia t1 = topologia_corrente();
    const auto seconda = analizza();
    EXPECT_EQ(topologia_corrente(), t1);
    EXPECT_EQ(seconda, prima);

    azzera_disegno();
    griglia(3);
    analizza();
    azzera_disegno();
    rete_con_anello();
    const auto terza = analizza();
    EXPECT_EQ(topologia_corrente(), t1);
    EXPECT_EQ(terza, prima);
}

// A ring drawn head to tail has no inlet: the per-inlet passes do not run and the count of
// paths is written as 0; nothing stops.
TEST_F(AnalisiGeometria, SenzaIngresso) {
    linea(0, 0, 100, 0);
    linea(100, 0, 100, 100);
    linea(100, 100, 0, 0);
    const auto righe = analizza();
    EXPECT_EQ(num_ingressi, 0);
    EXPECT_EQ(num_maglie, 0);
    EXPECT_TRUE(contiene(righe, "percorsi totali trovati=   0"));
    for (const auto& r : righe) EXPECT_NE(r, "ingresso=1");
}

// Nine branches at one node: the table keeps the eight lowest and the calculation ends
// with a red line naming the limit.
TEST_F(AnalisiGeometria, NoveRamiAlNodo) {
    linea(-100, 0, 0, 0);
    for (int i = 0; i < 9; ++i) linea(0, 0, 100 * std::cos(i * 0.6 + 0.3), 100 * std::sin(i * 0.6 + 0.3));
    const auto righe = analizza();
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_EQ(tabella_rami_nodo[rami[1].nodo_fin].num, 8);
    int rosse = 0;
    for (const auto& r : righe)
        if (r.starts_with("@nodo") && r.find("oltre 8 rami") != std::string::npos) ++rosse;
    EXPECT_EQ(rosse, 1);
}

// In batch mode no inlet summary is written; the topology is the same.
TEST_F(AnalisiGeometria, BatchSenzaRiassunto) {
    rete_con_anello();
    analizza();
    const topologia t = topologia_corrente();
    modo_batch = 1;
    analizza();
    modo_batch = 0;
    EXPECT_EQ(topologia_corrente(), t);
}

TEST_F(AnalisiGeometria, NomiUtenzeAllineatiAlleUtenze) {
    num_utenze = 3;
    utenze[1].nodo = 10;
    utenze[2].nodo = 20;
    utenze[3].nodo = 30;
    num_nomi_utenze = 3;
    nomi_utenze[1].nome = "C";
    nomi_utenze[1].nodo = 30;
    nomi_utenze[2].nome = "B";
    nomi_utenze[2].nodo = 20;  // its own user: stays
    nomi_utenze[3].nome = "A";
    nomi_utenze[3].nodo = 10;
    allinea_nomi_utenze();
    EXPECT_EQ(nomi_utenze[1].nome.str(), "A");
    EXPECT_EQ(nomi_utenze[2].nome.str(), "B");
    EXPECT_EQ(nomi_utenze[3].nome.str(), "C");
}

// Extreme and malformed drawings give messages, never a crash: two separate networks each
// with its inlet, a line drawn twice, a branch that touches nothing.
TEST_F(AnalisiGeometria, PartiSeparateLineeCoincidentiRamoIsolato) {
    rete_con_anello();
    linea(1000, 0, 1100, 0);
    linea(1100, 0, 1200, 0);
    linea(1100, 0, 1200, 0);  // coincident with the line before
    linea(1100, 0, 1100, 100);
    linea(3000, 3000, 3100, 3000);  // touches nothing
    const auto righe = analizza();
    EXPECT_EQ(num_rami, 12);
    EXPECT_EQ(num_ingressi, 2);
    EXPECT_GE(num_log_errori, 1);
    bool isolato = false;
    for (int i = 1; i <= num_log_errori; ++i)
        isolato = isolato || log_errori[i].str().find("non collegato") != std::string::npos;
    EXPECT_TRUE(isolato);
}

// A 50 x 50 grid with diagonals reaches the 4999 branches the network holds: the loops
// exceed their table, the calculation ends with one red line and nothing is overwritten.
TEST_F(AnalisiGeometria, RetePienaDiRami) {
    griglia(50);
    for (int c = 0; c < 49 && num_linee < 4999; ++c)
        for (int r = 0; r < 49 && num_linee < 4999; ++r)
            linea(100.0 * c, 100.0 * r, 100.0 * (c + 1), 100.0 * (r + 1));
    ASSERT_EQ(num_linee, 4999);
    const auto righe = analizza();
    EXPECT_EQ(num_rami, 4999);
    EXPECT_EQ(stop_calcolo, 1);
    EXPECT_LE(num_maglie, max_sottoreti);
    int rosse = 0;
    for (const auto& r : righe) rosse += r.starts_with("@") ? 1 : 0;
    EXPECT_GE(rosse, 1);
}

}  // namespace
