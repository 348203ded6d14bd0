// The fire reserve lines, the points of the piezometric line along a path, the path chooser
// and the painter on the recording device.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "cad/supercad.h"
#include "results/riserva_piezometrica.h"
#include "support/dispositivo_registrato.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class RiservaPiezometrica : public ::testing::Test {
protected:
    std::uint8_t tempo_salvato = 0;

    void SetUp() override {
        alloca_modello();
        tempo_salvato = dati_generali.tempo_funzionamento;
        num_rami = num_nodi = 0;
        num_percorsi = 0;
        tabulato_secondario = 1;
        num_righe_visore = 0;
        percorso_piezometrica = 0;
        procedura_grafico = nullptr;
    }
    void TearDown() override {
        dati_generali.tempo_funzionamento = tempo_salvato;
        num_rami = num_nodi = 0;
        num_percorsi = 0;
        num_righe_visore = 0;
        percorso_piezometrica = 0;
        procedura_grafico = nullptr;
        tela_finestra_grafico = nullptr;
        dispositivo_disegno = 0;
    }

    static void ramo(int b, int da, int a, double l) {
        azzera_ramo(b);
        rami[b].nodo_iniz = da;
        rami[b].nodo_fin = a;
        rami[b].lunghezza = l;
        num_rami = std::max(num_rami, b);
        num_nodi = std::max({num_nodi, da, a});
    }
    // A path listed from the user end to the inlet end.
    static int percorso(const std::vector<int>& r) {
        const int p = ++num_percorsi;
        percorsi[p] = tpercorso{};
        int k = 0;
        for (int b : r) percorsi[p].rami[++k] = b;
        percorsi[p].num_rami = static_cast<std::int16_t>(k);
        percorsi[p].nodo_finale = static_cast<std::int16_t>(rami[r.front()].nodo_fin);
        return p;
    }
    // A chain of n branches 1..n from node 1, each 10 m, heads falling 1 m a node.
    static int catena(int n) {
        std::vector<int> r;
        for (int b = 1; b <= n; ++b) {
            ramo(b, b, b + 1, 10);
            r.insert(r.begin(), b);
        }
        for (int i = 1; i <= n + 1; ++i) pressioni_nodi[i] = (100 - i) * 9810.0;
        return percorso(r);
    }
};

TEST_F(RiservaPiezometrica, RiservaIdrica) {
    ramo(1, 1, 2, 10);
    ramo(2, 2, 3, 10);
    rami[1].portata = -1200;  // the magnitude counts
    rami[2].portata = 800;
    dati_generali.tempo_funzionamento = 60;
    report_riserva_idrica();
    const std::string sep(72, '-');
    EXPECT_EQ(test::righe_visore_scritte(),
              (std::vector<std::string>{sep, "calcolo volume riserva idrica tempo=   60 minuti",
                                        "portata= 1200.0 L/min volume riserva idrica[mc]= 72.000", sep}));
    num_righe_visore = 0;
    dati_generali.tempo_funzionamento = 0;
    report_riserva_idrica();
    EXPECT_EQ(righe_visore[3].str(), "portata= 1200.0 L/min volume riserva idrica[mc]=  0.000");
    // 30 minutes at 1200 L/min: 36 m3
    num_righe_visore = 0;
    dati_generali.tempo_funzionamento = 30;
    report_riserva_idrica();
    EXPECT_EQ(righe_visore[3].str(), "portata= 1200.0 L/min volume riserva idrica[mc]= 36.000");
}

// Inlet 1 -> 2 -> 3 -> 4 with branch 2 drawn from 3 to 2: the line goes down the path, never
// back.
TEST_F(RiservaPiezometrica, PuntiConRamoRovesciato) {
    ramo(1, 1, 2, 30);
    ramo(2, 3, 2, 20);
    ramo(3, 3, 4, 50);
    pressioni_nodi[1] = 40 * 9810.0;
    pressioni_nodi[2] = 35 * 9810.0;
    pressioni_nodi[3] = 31.5 * 9810.0;
    pressioni_nodi[4] = 25 * 9810.0;
    const int p = percorso({3, 2, 1});
    const std::vector<std::pair<double, double>> attesi = {{0, 40}, {30, 35}, {50, 31.5}, {100, 25}};
    const std::vector<tpunto_reale> punti = punti_piezometrica(p);
    ASSERT_EQ(punti.size(), attesi.size());
    for (std::size_t i = 0; i < punti.size(); ++i) {
        EXPECT_DOUBLE_EQ(punti[i].x, attesi[i].first) << i;
        EXPECT_DOUBLE_EQ(punti[i].y, attesi[i].second) << i;
    }
    EXPECT_TRUE(punti_piezometrica(0).empty());
    EXPECT_TRUE(punti_piezometrica(p + 1).empty());
}

// A branch on 12 paths: 10 entries, the tenth the last path; the choice sets the path and
// the painter and shows the chart window.
TEST_F(RiservaPiezometrica, SceltaDelPercorso) {
    test::ui_registrata ui;
    for (int b = 1; b <= 13; ++b) ramo(b, b, b + 1, 5);
    for (int p = 1; p <= 12; ++p) percorso({p + 1, 1});
    int mostrata = 0;
    test::finestre_registrate finestre;
    finestre.grafico = [&] { ++mostrata; };

    ui->testi.push_back(std::string("1"));
    ui->scelte.push_back(10);
    mostra_piezometrica();
    EXPECT_EQ(ui->proposta_testo, "");
    EXPECT_EQ(voci_scelta_percorso[1].str(), "P=  1    2   1");
    EXPECT_EQ(voci_scelta_percorso[9].str(), "P=  9   10   1");
    EXPECT_EQ(voci_scelta_percorso[10].str(), "P= 12   13   1");
    EXPECT_EQ(percorso_piezometrica, 12);
    EXPECT_TRUE(static_cast<bool>(procedura_grafico));
    EXPECT_EQ(mostrata, 1);

    // a branch on one path: the other entries are emptied
    ui->testi.push_back(std::string("3,0"));
    ui->scelte.push_back(1);
    mostra_piezometrica();
    EXPECT_EQ(voci_scelta_percorso[1].str(), "P=  2    3   1");
    EXPECT_EQ(voci_scelta_percorso[2].str(), "");
    EXPECT_EQ(percorso_piezometrica, 2);

    // out of range, not a number, cancelled, no choice
    ui->svuota();
    ui->testi.push_back(std::string("14"));
    ui->testi.push_back(std::string("0.5"));
    ui->testi.push_back(std::string("abc"));
    ui->testi.push_back(std::nullopt);
    ui->testi.push_back(std::string("2"));  // chooser answers 0
    for (int i = 0; i < 5; ++i) mostra_piezometrica();
    EXPECT_EQ(ui->messaggi("errore"),
              (std::vector<std::string>{
                  "ramo del percorso: valore 14 fuori dai limiti! numeri interi da 1 a 13",
                  "ramo del percorso: valore 0.5 non è un numero intero! numeri interi da 1 a 13",
                  "ramo del percorso: valore non numerico (abc)! numeri interi da 1 a 13"}));
    EXPECT_EQ(percorso_piezometrica, 0);
    EXPECT_EQ(mostrata, 2);
}

// Every point of a long path is drawn, the joints of the series of 60 included; every branch
// and node label is written where it covers no other, or counted in the title; path 0 draws
// nothing.
TEST_F(RiservaPiezometrica, PittoreTuttiIPunti) {
    test::dispositivo_registrato tela(1280, 1024);
    tela_finestra_grafico = &tela;
    dispositivo_disegno = 2;
    for (const int n : {3, 40, 70}) {
        num_percorsi = 0;
        percorso_piezometrica = static_cast<std::uint16_t>(catena(n));
        tela.chiamate.clear();
        procedura_grafico = disegna_piezometrica;
        ridisegna_grafico();
        std::set<std::string> cerchi;
        int etichette_rami = 0, etichette_nodi = 0, omesse = 0;
        // the recording device's texts: 8 pixels a character, 16 high
        struct scatola {
            int x1, y1, x2, y2;
            std::string testo;
        };
        std::vector<scatola> scatole;
        const std::string voce_omesse = "etichette omesse per mancanza di spazio: ";
        for (const std::string& c : tela.chiamate) {
            if (c.rfind("ellisse", 0) == 0) cerchi.insert(c);
            if (const auto p = c.find(voce_omesse); p != std::string::npos) {
                omesse = std::stoi(c.substr(p + voce_omesse.size()));
                continue;
            }
            int x = 0, y = 0, k = 0;
            if (std::sscanf(c.c_str(), "testo %d,%d %n", &x, &y, &k) != 2 || k == 0) continue;
            const std::string t = c.substr(static_cast<std::size_t>(k));
            const bool ramo = t.find("R=") != std::string::npos, nodo = t.find("N=") != std::string::npos;
            etichette_rami += ramo;
            etichette_nodi += nodo;
            if (ramo || nodo) scatole.push_back({x, y, x + 8 * static_cast<int>(t.size()), y + 16, t});
        }
        EXPECT_EQ(cerchi.size(), static_cast<std::size_t>(n + 1)) << n;
        // a node's number goes with its head: three texts a branch, two more at the path's end
        EXPECT_EQ(etichette_rami + 2 * etichette_nodi + omesse, 3 * n + 2) << n;
        if (n == 3) {
            EXPECT_EQ(omesse, 0);
        }
        for (std::size_t a = 0; a < scatole.size(); ++a)
            for (std::size_t b = a + 1; b < scatole.size(); ++b) {
                const scatola &p = scatole[a], &q = scatole[b];
                EXPECT_FALSE(p.x1 < q.x2 && q.x1 < p.x2 && p.y1 < q.y2 && q.y1 < p.y2)
                    << n << ": \"" << p.testo << "\" e \"" << q.testo << "\"";
            }
    }
    EXPECT_EQ(didascalia_grafico, "Piezometrica");

    tela.chiamate.clear();
    percorso_piezometrica = 0;
    ridisegna_grafico();
    for (const std::string& c : tela.chiamate) EXPECT_EQ(c.rfind("testo", 0), std::string::npos) << c;
}

}  // namespace
