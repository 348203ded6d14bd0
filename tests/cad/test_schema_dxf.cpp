// The DXF scheme: group code and value pairs, arrowheads, label blocks and their rotation,
// the legend, the branch labels of the result view, and a calculated example end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/servizi_esportazione.h"
#include "base/stato_vista.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "cad/colonna_tabulato.h"
#include "cad/distanza_etichette.h"
#include "cad/dxf_import.h"
#include "cad/esempi_calcolati.h"
#include "cad/schema_dxf.h"
#include "cad/vista_comandi.h"
#include "calc/acquedotto.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/pressioni_nodi.h"
#include "components/canali.h"
#include "components/tubazioni.h"
#include "input/disegno.h"
#include "input/primitive_disegno.h"
#include "input/vista.h"
#include "results/dialogo_tabulato.h"
#include "results/schermate.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/celle_tabulato.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/servizi_sostituiti.h"

using namespace idraven;

namespace {

struct coppia {
    int codice;
    std::string valore;
};

// The file as group code / value pairs; fails the test on a line end other than CR LF or
// an odd line count.
std::vector<coppia> leggi_coppie(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < s.size()) {
        const std::size_t fine = s.find("\r\n", inizio);
        EXPECT_NE(fine, std::string::npos) << "riga senza CR LF";
        if (fine == std::string::npos) break;
        righe.push_back(s.substr(inizio, fine - inizio));
        EXPECT_EQ(righe.back().find('\n'), std::string::npos);
        inizio = fine + 2;
    }
    EXPECT_EQ(righe.size() % 2, 0u);
    std::vector<coppia> c;
    for (std::size_t i = 0; i + 1 < righe.size(); i += 2) {
        EXPECT_FALSE(righe[i].empty() || righe[i][0] == ' ') << righe[i];
        c.push_back({std::stoi(righe[i]), righe[i + 1]});
    }
    return c;
}

struct entita {
    std::string tipo;
    std::vector<coppia> gruppi;
    std::string valore(int codice) const {
        for (const auto& g : gruppi)
            if (g.codice == codice) return g.valore;
        return "?";
    }
    double numero(int codice) const { return std::stod(valore(codice)); }
};

// The entities between "ENTITIES" and "ENDSEC"; checks the frame of the file: a header that
// states the drawing's units (unitless), then the entities.
std::vector<entita> entita_file(const std::filesystem::path& file) {
    auto c = leggi_coppie(file);
    EXPECT_GE(c.size(), 11u);
    if (c.size() < 11) return {};
    const std::vector<coppia> intestazione{
        {0, "SECTION"}, {2, "HEADER"}, {9, "$INSUNITS"}, {70, "0"}, {0, "ENDSEC"}};
    for (std::size_t k = 0; k < intestazione.size(); ++k) {
        EXPECT_EQ(c[k].codice, intestazione[k].codice);
        EXPECT_EQ(c[k].valore, intestazione[k].valore);
    }
    c.erase(c.begin(), c.begin() + 5);
    EXPECT_EQ(c[0].codice, 0);
    EXPECT_EQ(c[0].valore, "SECTION");
    EXPECT_EQ(c[1].codice, 2);
    EXPECT_EQ(c[1].valore, "ENTITIES");
    EXPECT_EQ(c[c.size() - 2].valore, "ENDSEC");
    EXPECT_EQ(c.back().codice, 0);
    EXPECT_EQ(c.back().valore, "EOF");
    std::vector<entita> e;
    for (std::size_t i = 2; i + 2 < c.size(); ++i) {
        if (c[i].codice == 0)
            e.push_back({c[i].valore, {}});
        else if (!e.empty())
            e.back().gruppi.push_back(c[i]);
    }
    return e;
}

std::vector<entita> del_tipo(const std::vector<entita>& e, const std::string& tipo) {
    std::vector<entita> r;
    std::copy_if(e.begin(), e.end(), std::back_inserter(r), [&](const entita& x) { return x.tipo == tipo; });
    return r;
}

// No empty text; the legend (its four box lines and its texts from "Legenda" on, last in
// the file) lies wholly below every other entity and holds its rows.
void verifica_legenda_e_testi(const std::vector<entita>& e) {
    const auto linee = del_tipo(e, "LINE");
    const auto testi = del_tipo(e, "TEXT");
    for (const auto& t : testi)
        EXPECT_NE(t.valore(1), "") << "testo vuoto a " << t.valore(10) << "," << t.valore(20);
    ASSERT_GE(linee.size(), 4u);
    const auto inizio =
        std::find_if(testi.begin(), testi.end(), [](const entita& t) { return t.valore(1) == "Legenda"; });
    ASSERT_NE(inizio, testi.end());
    double bx1 = 1e18, bx2 = -1e18, by1 = 1e18, by2 = -1e18;
    for (std::size_t k = linee.size() - 4; k < linee.size(); ++k)
        for (const auto& [cx, cy] : {std::pair{10, 20}, {11, 21}}) {
            bx1 = std::min(bx1, linee[k].numero(cx));
            bx2 = std::max(bx2, linee[k].numero(cx));
            by1 = std::min(by1, linee[k].numero(cy));
            by2 = std::max(by2, linee[k].numero(cy));
        }
    double alto_disegno = 1e18;
    for (std::size_t k = 0; k + 4 < linee.size(); ++k)
        alto_disegno = std::min({alto_disegno, linee[k].numero(20), linee[k].numero(21)});
    for (auto t = testi.begin(); t != inizio; ++t) {
        // the lowest corner of the text turned by its rotation
        const double a = t->numero(50) * 3.141592653589793 / 180, h = t->numero(40);
        const double w = static_cast<double>(t->valore(1).size()) * h;
        alto_disegno =
            std::min({alto_disegno, t->numero(20), t->numero(20) + w * std::sin(a),
                      t->numero(20) + h * std::cos(a), t->numero(20) + w * std::sin(a) + h * std::cos(a)});
    }
    EXPECT_LT(by2, alto_disegno) << "legenda sopra il disegno";
    for (auto t = inizio; t != testi.end(); ++t) {
        EXPECT_GT(t->numero(10), bx1);
        EXPECT_LT(t->numero(10) + static_cast<double>(t->valore(1).size()) * t->numero(40) * 0.6, bx2)
            << t->valore(1);
        EXPECT_GT(t->numero(20), by1);
        EXPECT_LT(t->numero(20) + t->numero(40), by2);
    }
}

// An interpreter with ezdxf, or "" when there is none.
std::string python_ezdxf() {
    for (const char* p : {"/usr/bin/python3", "python3"}) {
        const std::string comando = std::string(p) + " -c 'import ezdxf' >/dev/null 2>&1";
        if (std::system(comando.c_str()) == 0) return p;
    }
    return {};
}

class SchemaDxf : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        test::progetto_pulito_da_capo();
        imposta_rete_generica();
        dxf_etichette.riempi(0);
        dxf_cornice = 0;
        dxf_piu_favorito = 0;
        dxf_meno_favorito = 0;
        dxf_rapporto_larghezza = 150;
        zona_scelta = 0;
        caso_calcolo = 0;
        num_zone = 0;
        zona_corrente = 0;
        modo_batch = 0;
        stop_calcolo = 0;
        calcolo_senza_risultati = 0;
    }
    void TearDown() override {
        libera_orologio();
        imposta_rete_generica();
        vista_corrente = 0;
        file_progetto.clear();
        zona_scelta = 0;
        zona_corrente = 0;
        caso_calcolo = 0;
        dxf_piu_favorito = 0;
        dxf_cornice = 0;
        calcolo_senza_risultati = 0;
        progetto_pulito::TearDown();
    }

    static void nodo(int n, double x, double y) {
        nodi[n].x = x;
        nodi[n].y = y;
        num_nodi = std::max(num_nodi, n);
    }
    static void ramo(int i, int da, int a, double portata) {
        rami[i].nodo_iniz = da;
        rami[i].nodo_fin = a;
        rami[i].portata = portata;
        rami[i].lunghezza = 10;
        num_rami = std::max(num_rami, i);
    }
    // A drawing 3000 units wide: right, down, up and at 60 degrees.
    static void rete_quattro_rami() {
        nodo(1, 0, 0);
        nodo(2, 3000, 0);
        nodo(3, 3000, 1000);
        nodo(4, 1000, 1732);
        ramo(1, 1, 2, 5);
        ramo(2, 2, 3, 5);
        ramo(3, 3, 2, 5);
        ramo(4, 1, 4, 5);
    }

    // The listing's node table of the pressures set, written as a calculation writes it: the
    // figures the scheme draws at the nodes.
    static void tabella_dei_nodi() {
        tabulato_su_secondario();
        calcola_pressioni_nodi();
    }

    test::ui_registrata ui_;
};

// Node pressures (the last TEXT entities before the legend, one a node, node n at pressure
// n bar) beside their nodes, rotation 0, with their unit; none covers a branch label, a shaft
// or another pressure, whose figures it would run into. Text boxes are taken 0.8 of a height
// wide a character; the shafts are the first LINE of each branch's block of `linee_ramo`.
void verifica_pressioni_ai_nodi(const std::vector<entita>& e,
                                const std::vector<std::pair<double, double>>& nodi_dxf, double h,
                                std::size_t linee_ramo = 8) {
    const auto linee = del_tipo(e, "LINE");
    const auto testi = del_tipo(e, "TEXT");
    const auto legenda =
        std::find_if(testi.begin(), testi.end(), [](const entita& t) { return t.valore(1) == "Legenda"; });
    ASSERT_NE(legenda, testi.end());
    const std::size_t fine = static_cast<std::size_t>(legenda - testi.begin());
    ASSERT_GE(fine, nodi_dxf.size());
    const std::size_t prima = fine - nodi_dxf.size();
    const std::size_t rami = (linee.size() - 4) / linee_ramo;
    const std::string unita = " " + unita_pressione_schema();
    ASSERT_FALSE(unita == " ");
    struct scatola {
        double x1, y1, x2, y2;
    };
    auto scatola_testo = [&](const entita& t) {
        const double w = static_cast<double>(utf8_lunghezza(t.valore(1))) * h * 0.8;
        const double a = t.numero(50) * 3.141592653589793 / 180, x = t.numero(10), y = t.numero(20);
        scatola b{x, y, x, y};
        for (const auto& [u, v] : {std::pair{w, 0.0}, {0.0, h}, {w, h}}) {
            const double px = x + u * std::cos(a) - v * std::sin(a),
                         py = y + u * std::sin(a) + v * std::cos(a);
            b = {std::min(b.x1, px), std::min(b.y1, py), std::max(b.x2, px), std::max(b.y2, py)};
        }
        return b;
    };
    auto coprono = [](const scatola& a, const scatola& b) {
        return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
    };
    for (std::size_t n = prima; n < fine; ++n) {
        SCOPED_TRACE(n - prima + 1);
        EXPECT_EQ(testi[n].valore(50), "0");
        EXPECT_EQ(testi[n].valore(1), str_reale(static_cast<double>(n - prima + 1), 1, 3) + " bar");
        EXPECT_TRUE(testi[n].valore(1).ends_with(unita)) << testi[n].valore(1);
        const auto b = scatola_testo(testi[n]);
        const auto [nx, ny] = nodi_dxf[n - prima];
        EXPECT_LE(std::max({b.x1 - nx, nx - b.x2, 0.0}), h) << "lontano dal nodo";
        EXPECT_LE(std::max({b.y1 - ny, ny - b.y2, 0.0}), h) << "lontano dal nodo";
        for (std::size_t k = 0; k < fine; ++k)
            if (k != n) {
                EXPECT_FALSE(coprono(b, scatola_testo(testi[k]))) << testi[k].valore(1);
            }
        for (std::size_t r = 0; r < rami; ++r) {
            const auto& l = linee[linee_ramo * r];
            for (double t = 0; t <= 1; t += 0.01) {
                const double px = l.numero(10) + t * (l.numero(11) - l.numero(10));
                const double py = l.numero(20) + t * (l.numero(21) - l.numero(20));
                EXPECT_FALSE(px > b.x1 && px < b.x2 && py > b.y1 && py < b.y2) << "sull'asta " << r + 1;
            }
        }
    }
}

TEST(CoordinataDxf, TreDecimaliAlmenoSetteCaratteriTagliataADieci) {
    EXPECT_EQ(coordinata_dxf(1.5), "  1.500");
    EXPECT_EQ(coordinata_dxf(1234567.891), "1234567.89");
    EXPECT_EQ(coordinata_dxf(-20), "-20.000");
    EXPECT_EQ(coordinata_dxf(0), "  0.000");
}

// The device for other drawings: its y downwards from the top of the drawing.
TEST(DispositivoDxf, LineeETestiCapovolti) {
    test::cartella_temporanea cartella;
    dispositivo_dxf d(200, 100);
    d.sposta_a(10, 0);
    d.linea_a(20, 30);
    d.rettangolo(0, 0, 11, 21);
    d.carattere("Courier New", 12, false, false, colori::nero);
    d.scrivi_testo(5, 40, "Q<1> più");
    d.pennello(colori::nero, stile_pennello::pieno);
    d.riempi(1, 1, colori::nero, modo_riempimento::fino_al_bordo);
    scrivi_file_sostituendo(cartella / "d.DXF", d.contenuto());
    const auto e = entita_file(cartella / "d.DXF");
    const auto linee = del_tipo(e, "LINE");
    ASSERT_EQ(linee.size(), 5u);
    EXPECT_EQ(linee[0].numero(10), 10);
    EXPECT_EQ(linee[0].numero(20), 100);
    EXPECT_EQ(linee[0].numero(11), 20);
    EXPECT_EQ(linee[0].numero(21), 70);
    EXPECT_EQ(linee[2].numero(10), 0);  // the rectangle's top side
    EXPECT_EQ(linee[2].numero(20), 100);
    EXPECT_EQ(linee[2].numero(11), 10);
    EXPECT_EQ(linee[2].numero(21), 100);
    const auto testi = del_tipo(e, "TEXT");
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].numero(20), 60);
    EXPECT_EQ(testi[0].valore(40), "12");
    EXPECT_EQ(testi[0].valore(1), "Q<1> pi\xF9");  // Windows-1252
    EXPECT_EQ(cartella.numero_voci(), 1u);
}

TEST_F(SchemaDxf, FrecceEtichetteDiritteELegenda) {
    rete_quattro_rami();
    dxf_etichette[1] = 1;
    file_progetto = "/progetti/prova.rete";
    test::cartella_temporanea cartella;
    scrivi_schema_dxf(cartella / "prova.DXF", 1);
    const auto e = entita_file(cartella / "prova.DXF");
    const auto linee = del_tipo(e, "LINE");
    const auto testi = del_tipo(e, "TEXT");
    ASSERT_EQ(linee.size(), 4u * 4 + 4);
    ASSERT_EQ(testi.size(), 4u + 5);  // the number rows alone: no empty rows
    for (const auto& l : linee) {
        EXPECT_EQ(l.valore(8), "0");
        EXPECT_EQ(l.valore(31), "0");
    }

    // Branch 1, left to right at y = ymax - 0 = 1732: shaft and the arrowhead of length 45
    // at 15 degrees each side: 45 sin 105 = 43.47, 45 cos 105 = -11.65.
    EXPECT_EQ(linee[0].valore(10), "  0.000");
    EXPECT_EQ(linee[0].valore(20), "1732.000");
    EXPECT_EQ(linee[0].valore(11), "3000.000");
    EXPECT_EQ(linee[0].valore(21), "1732.000");
    EXPECT_EQ(linee[1].numero(11), 2956);
    EXPECT_EQ(linee[1].numero(21), 1720);
    EXPECT_EQ(linee[2].numero(11), 2956);
    EXPECT_EQ(linee[2].numero(21), 1743);
    EXPECT_EQ(linee[3].numero(11), 3000);
    EXPECT_EQ(linee[3].numero(21), 1732);

    // Label rows: height 20, level whatever the branch's slope (a row along a riser would
    // lie on it).
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(testi[i].valore(1), "R=" + std::to_string(i + 1));
        EXPECT_EQ(testi[i].valore(40), "20");
        EXPECT_EQ(testi[i].valore(50), "0");
        EXPECT_EQ(testi[i].valore(30), "8");
    }
    // Branch 1: "R=1" 60 x 20 centred over the middle (1500, 1732), half a height clear.
    EXPECT_EQ(testi[0].valore(10), "1470.000");
    EXPECT_EQ(testi[0].valore(20), "1742.000");

    // Legend: rows of height 27, 36 apart, inside a box below the drawing at its left edge.
    verifica_legenda_e_testi(e);
    EXPECT_EQ(linee[16].numero(10), 0);
    EXPECT_LT(linee[16].numero(20), 0);
    // Only the labels the file holds, the project by its name alone.
    const std::vector<std::string> legenda{"Legenda", "File=prova.rete", "12/12/2026", "R=numero del ramo",
                                           "coordinate in unit\xE0 di disegno"};
    for (int k = 0; k < 5; ++k) {
        const auto& t = testi[4 + k];
        EXPECT_EQ(t.valore(1), legenda[k]);
        EXPECT_EQ(t.valore(40), "27");
        EXPECT_EQ(t.valore(50), "0");
        EXPECT_EQ(t.numero(10), 27);
        EXPECT_EQ(t.numero(20), linee[16].numero(20) - 36 * (k + 1));
    }
}

TEST_F(SchemaDxf, CorniceEPressioniAiNodi) {
    rete_quattro_rami();
    dxf_cornice = 1;
    dxf_etichette[1] = dxf_etichette[5] = dxf_etichette[6] = 1;
    for (int n = 1; n <= 4; ++n) pressioni_nodi[n] = 100000.0 * n;
    tabella_dei_nodi();
    test::cartella_temporanea cartella;
    scrivi_schema_dxf(cartella / "c.DXF", 1);
    const auto e = entita_file(cartella / "c.DXF");
    const auto linee = del_tipo(e, "LINE");
    ASSERT_EQ(linee.size(), 4u * 8 + 4);
    // Frame of branch 1: around "R=1" (60 x 20) one unit out, centred over the middle
    // (1500, 1732) half a height clear: top (1469, 1764) - (1531, 1764), bottom at 1742.
    EXPECT_EQ(linee[16].numero(10), 1469);
    EXPECT_EQ(linee[16].numero(20), 1764);
    EXPECT_EQ(linee[16].numero(11), 1531);
    EXPECT_EQ(linee[17].numero(21), 1742);
    const auto testi = del_tipo(e, "TEXT");
    // no branch has a loss: no "HW=" rows and no loss line in the legend
    ASSERT_EQ(testi.size(), 4u + 4 + 6);
    verifica_pressioni_ai_nodi(e, {{0, 1732}, {3000, 1732}, {3000, 732}, {1000, 0}}, 20);
    verifica_legenda_e_testi(e);
}

// A junction with short branches: a pressure written at its node, running right, would read
// as part of the short branch's label ("R=2" followed by "2.000 bar"); it goes where it is clear.
TEST_F(SchemaDxf, PressioniAlleGiunzioniLontaneDalleEtichette) {
    nodo(1, 0, 200);
    nodo(2, 2600, 200);
    nodo(3, 3000, 200);
    nodo(4, 2600, 0);
    ramo(1, 1, 2, 5);
    ramo(2, 2, 3, 5);
    ramo(3, 2, 4, 5);
    dxf_etichette[1] = dxf_etichette[6] = 1;
    for (int n = 1; n <= 4; ++n) pressioni_nodi[n] = 100000.0 * n;
    tabella_dei_nodi();
    test::cartella_temporanea cartella;
    scrivi_schema_dxf(cartella / "g.DXF", 1);
    const auto e = entita_file(cartella / "g.DXF");
    ASSERT_EQ(del_tipo(e, "TEXT").size(), 3u + 4 + 6);
    verifica_pressioni_ai_nodi(e, {{0, 0}, {2600, 0}, {3000, 0}, {2600, 200}}, 20, 4);
    verifica_legenda_e_testi(e);
}

// The texts of a scheme that end with the pressure unit, and whether any of them covers
// another text (the legend aside) or crosses a shaft (the first LINE of each branch's four).
std::vector<entita> pressioni_che_coprono(const std::vector<entita>& e, double h, std::size_t num_rami,
                                          std::vector<entita>& pressioni) {
    const auto linee = del_tipo(e, "LINE");
    const auto testi = del_tipo(e, "TEXT");
    const std::string unita = " " + unita_pressione_schema();
    auto scatola = [&](const entita& t) {
        const double w = static_cast<double>(utf8_lunghezza(t.valore(1))) * h * 0.8;
        const double a = t.numero(50) * 3.141592653589793 / 180, x = t.numero(10), y = t.numero(20);
        double x1 = x, y1 = y, x2 = x, y2 = y;
        for (const auto& [u, v] : {std::pair{w, 0.0}, {0.0, h}, {w, h}}) {
            const double px = x + u * std::cos(a) - v * std::sin(a),
                         py = y + u * std::sin(a) + v * std::cos(a);
            x1 = std::min(x1, px), y1 = std::min(y1, py), x2 = std::max(x2, px), y2 = std::max(y2, py);
        }
        return std::array<double, 4>{x1, y1, x2, y2};
    };
    std::vector<entita> coprono;
    for (const auto& p : testi) {
        if (p.valore(1) == "Legenda") break;
        if (!p.valore(1).ends_with(unita)) continue;
        pressioni.push_back(p);
        const auto b = scatola(p);
        bool copre = false;
        for (const auto& t : testi) {
            if (t.valore(1) == "Legenda") break;
            if (&t == &p) continue;
            const auto c = scatola(t);
            copre = copre || (b[0] < c[2] && c[0] < b[2] && b[1] < c[3] && c[1] < b[3]);
        }
        for (std::size_t r = 0; r < num_rami; ++r) {
            const auto& l = linee[4 * r];
            for (double t = 0; t <= 1; t += 0.01) {
                const double px = l.numero(10) + t * (l.numero(11) - l.numero(10));
                const double py = l.numero(20) + t * (l.numero(21) - l.numero(20));
                copre = copre || (px > b[0] && px < b[2] && py > b[1] && py < b[3]);
            }
        }
        if (copre) coprono.push_back(p);
    }
    return coprono;
}

// A node whose four places beside it are taken: its pressure moves further out where it
// covers nothing; where every place is taken (shafts leaving it every way) it is left out
// and the legend says so. Never written over a shaft or a label.
TEST_F(SchemaDxf, PressioneMaiSopraEtichetteOAste) {
    struct caso {
        const char* nome;
        std::vector<std::pair<double, double>> nodi;  // node 1 is the crowded one
        std::vector<std::pair<int, int>> rami;
        bool omessa;
    };
    const caso casi[] = {
        // three diagonals take three places; a branch just below takes the fourth
        {"spostata",
         {{1500, 1000}, {2000, 500}, {1000, 1500}, {1000, 500}, {0, 1025}, {3000, 1025}},
         {{1, 2}, {1, 3}, {1, 4}, {5, 6}},
         false},
        {"omessa",
         {{1500, 1500}, {3000, 0}, {0, 3000}, {0, 0}, {3000, 3000}},
         {{1, 2}, {1, 3}, {1, 4}, {1, 5}},
         true},
    };
    test::cartella_temporanea cartella;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        azzera_disegno();
        num_nodi = num_rami = 0;
        for (std::size_t n = 0; n < c.nodi.size(); ++n) {
            nodo(static_cast<int>(n + 1), c.nodi[n].first, c.nodi[n].second);
            pressioni_nodi[static_cast<int>(n + 1)] = 100000.0 * static_cast<double>(n + 1);
        }
        for (std::size_t i = 0; i < c.rami.size(); ++i)
            ramo(static_cast<int>(i + 1), c.rami[i].first, c.rami[i].second, 5);
        tabella_dei_nodi();
        dxf_etichette[1] = dxf_etichette[6] = 1;
        scrivi_schema_dxf(cartella / "p.DXF", 1);
        const auto e = entita_file(cartella / "p.DXF");
        std::vector<entita> pressioni;
        const auto coprono = pressioni_che_coprono(e, 20, c.rami.size(), pressioni);
        for (const auto& p : coprono) ADD_FAILURE() << p.valore(1) << " copre un'etichetta o un'asta";
        const auto testi = del_tipo(e, "TEXT");
        const bool scritta = std::any_of(pressioni.begin(), pressioni.end(), [](const entita& p) {
            return p.valore(1) == "1.000 bar";
        });
        EXPECT_EQ(scritta, !c.omessa);
        EXPECT_EQ(pressioni.size(), c.nodi.size() - (c.omessa ? 1 : 0));
        const bool detta = std::any_of(testi.begin(), testi.end(), [](const entita& t) {
            return t.valore(1) == "pressione omessa a 1 nodo senza posto libero accanto al proprio";
        });
        EXPECT_EQ(detta, c.omessa);
        verifica_legenda_e_testi(e);
    }
}

// The labels hold what the legend names: a sanitary network's branches their load units
// (no flow, no loss is calculated there), a drainage network's flows in L/s; no label
// without its value; node pressures only in the kinds whose calculation gives them, and not
// after a calculation that stopped.
TEST_F(SchemaDxf, EtichetteELegendaSecondoIlTipoDiRete) {
    struct caso {
        const char* nome;
        void (*imposta)();
        const char* prefisso_portata;
        const char* legenda_portata;
        bool pressioni;
        std::uint8_t fermato = 0;
        bool tabella_nodi = true;
    };
    const caso casi[] = {
        {"sanitaria", imposta_rete_idrosanitaria, "UC=", "UC=unit\xE0 di carico del ramo", false, 0, false},
        {"scarichi", imposta_rete_scarichi, "Q=", "Q=portata in L/s", false, 0, false},
        {"gas bassa pressione", imposta_rete_gas_bassa, "Q=", "Q=portata in mc/h", false, 0, false},
        {"acquedotto", imposta_rete_acquedotto, "Q=", "Q=portata in mc/h", true},
        {"acquedotto, calcolo fermato", imposta_rete_acquedotto, "Q=", "Q=portata in mc/h", false, 1},
        // a calculation (of tank levels, of zones) whose listing has no node table
        {"acquedotto senza tabella dei nodi", imposta_rete_acquedotto, "Q=", "Q=portata in mc/h", false, 0,
         false},
    };
    test::cartella_temporanea cartella;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        rete_quattro_rami();
        c.imposta();
        for (int n = 1; n <= 4; ++n) pressioni_nodi[n] = 100000.0 * n;
        tabulato_su_secondario();
        if (c.tabella_nodi) calcola_pressioni_nodi();
        dxf_etichette[1] = dxf_etichette[4] = dxf_etichette[5] = dxf_etichette[6] = 1;
        stop_calcolo = c.fermato;
        scrivi_schema_dxf(cartella / "t.DXF", 1);
        stop_calcolo = 0;
        const auto e = entita_file(cartella / "t.DXF");
        const auto testi = del_tipo(e, "TEXT");
        std::vector<std::string> righe;
        for (const auto& t : testi) righe.push_back(t.valore(1));
        auto ha = [&](const std::string& r) {
            return std::find(righe.begin(), righe.end(), r) != righe.end();
        };
        auto inizia = [&](const std::string& p) {
            return std::count_if(righe.begin(), righe.end(),
                                 [&](const std::string& r) { return r.starts_with(p); });
        };
        for (const char* vuota : {"Q=", "HW=", "UC=", "D=", "L="}) EXPECT_FALSE(ha(vuota)) << vuota;
        // four branches and the legend; none after a stopped calculation, which says so
        EXPECT_EQ(inizia(c.prefisso_portata), c.fermato ? 0 : 4 + 1);
        EXPECT_EQ(ha(c.legenda_portata), c.fermato == 0);
        EXPECT_EQ(ha("calcolo non eseguito: nessun risultato"), c.fermato != 0);
        EXPECT_EQ(inizia("Q=UC"), 0);
        EXPECT_EQ(inizia("HW="), 0);  // no branch has a loss here
        EXPECT_FALSE(ha("H=perdite in " + unita_pressione_schema()));
        EXPECT_EQ(inizia("QP=pressione totale ai nodi"), c.pressioni ? 1 : 0);
        std::vector<entita> pressioni;
        pressioni_che_coprono(e, 20, 4, pressioni);
        EXPECT_EQ(pressioni.size(), c.pressioni ? 4u : 0u);
        verifica_legenda_e_testi(e);
    }
}

// A node pressure: the listing's QP cell, as many figures as the node table prints (at 10 bar
// and over, below a tenth, in every unit), then the unit.
TEST_F(SchemaDxf, PressioneAlNodoComeLaCellaDelTabulato) {
    const auto unita = unita_pressione_corrente;
    const auto gruppi = unita_gruppi;
    struct caso {
        std::uint8_t unita;
        double pascal;
        const char* atteso;  // "" : the listing's cell, whatever it reads
    };
    const caso casi[] = {{0, 1471500, "14.715 bar"}, {0, -952, "-0.00952 bar"}, {0, 9810, "0.0981 bar"},
                         {0, 0, "0.000 bar"},        {1, 150000, ""},               {3, 1006005, ""},
                         {4, -98.1, ""}};
    test::cartella_temporanea cartella;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pascal);
        unita_gruppi.riempi(0);
        unita_pressione_corrente = c.unita;
        azzera_disegno();
        num_nodi = num_rami = 0;
        nodo(1, 0, 0);
        nodo(2, 3000, 0);
        ramo(1, 1, 2, 5);
        pressioni_nodi[1] = pressioni_nodi[2] = c.pascal;
        tabella_dei_nodi();
        dxf_etichette[1] = dxf_etichette[6] = 1;
        scrivi_schema_dxf(cartella / "u.DXF", 1);
        std::vector<std::string> testi;
        for (const auto& t : del_tipo(entita_file(cartella / "u.DXF"), "TEXT")) testi.push_back(t.valore(1));
        const auto qp = test::qp_dal_testo();
        ASSERT_EQ(qp.celle.size(), 2u);
        const std::string cella = qp.celle.at(1) + " " + qp.unita;
        if (*c.atteso) {
            EXPECT_EQ(cella, c.atteso);
        }
        EXPECT_EQ(std::count(testi.begin(), testi.end(), cella), 2) << cella;
    }
    unita_gruppi = gruppi;
    unita_pressione_corrente = unita;
}

// One case per file: the flows and the losses of the chosen case, and its legend line.
TEST_F(SchemaDxf, CasiAntincendioEZonaNellaLegenda) {
    rete_quattro_rami();
    imposta_rete_antincendio();
    caso_calcolo = 4;
    dxf_etichette[1] = dxf_etichette[4] = dxf_etichette[5] = 1;
    perdite_zone.alloca();
    for (int i = 1; i <= 4; ++i) {
        portate_zone[1][i] = 12.3;
        portate_zone[2][i] = 40;
        perdite_zone[1][i] = 0;
        perdite_zone[2][i] = 50000;
    }
    test::cartella_temporanea cartella;
    struct caso {
        std::uint8_t piu, meno;
        const char* portata;
        bool perdita_nulla;
        const char* legenda;
    };
    const caso casi[] = {{1, 0, "Q=12.30", true, "caso pi\xF9 favoriti"},
                         {0, 1, "Q=40.00", false, "caso meno favoriti"},
                         {1, 1, "Q=12.30", true, "caso pi\xF9 favoriti"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.legenda);
        dxf_piu_favorito = c.piu;
        dxf_meno_favorito = c.meno;
        scrivi_schema_dxf(cartella / "f.DXF", 1);
        const auto e = entita_file(cartella / "f.DXF");
        const auto testi = del_tipo(e, "TEXT");
        // a case without losses writes no "HW=" rows and no loss line in the legend
        const std::size_t righe = c.perdita_nulla ? 2 : 3;
        ASSERT_EQ(testi.size(), 4 * righe + (c.perdita_nulla ? 7 : 8));
        EXPECT_EQ(testi[1].valore(1), c.portata);
        if (!c.perdita_nulla) {
            EXPECT_TRUE(testi[2].valore(1).starts_with("HW=")) << testi[2].valore(1);
        }
        EXPECT_EQ(testi[4 * righe + 4].valore(1), "Q=portata in L/min");
        EXPECT_EQ(testi[testi.size() - 2].valore(1), c.legenda);
        verifica_legenda_e_testi(e);
    }
    dxf_meno_favorito = 0;

    // Irrigation with a zone chosen: its flows and the zone in the legend.
    imposta_rete_irrigatori();
    num_zone = 3;
    zona_corrente = 3;
    zona_scelta = 2;
    portate_zone[2][1] = -7;
    scrivi_schema_dxf(cartella / "f.DXF", 1);
    const auto e = entita_file(cartella / "f.DXF");
    const auto testi = del_tipo(e, "TEXT");
    ASSERT_EQ(testi.size(), 4u * 3 + 8);
    EXPECT_EQ(testi[1].valore(1), "Q=7.000");
    verifica_legenda_e_testi(e);
    EXPECT_EQ(testi[testi.size() - 2].valore(1), "Zona=2");
}

// A shipped fire project calculated in both cases and an irrigation project in two zones,
// exported with no case or zone chosen: the figures are those of the last case or zone
// calculated, and the legend says which. A chosen case or zone shows its own; node
// pressures, calculated for the last fire case only, are not written beside another's flows.
TEST_F(SchemaDxf, EsempiSenzaSceltaLaLegendaDiceCasoOZona) {
    test::cartella_temporanea cartella;
    const auto calcola = [&](const char* nome) {
        const auto progetto = cartella / nome;
        std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / nome, progetto);
        calcola_rete(progetto.string(), 1);
        file_progetto = progetto.string();
        ASSERT_EQ(stop_calcolo, 0);
    };
    struct disegno {
        std::vector<std::string> legenda;
        std::vector<double> portate;  // by branch, from 1
        int pressioni = 0;
    };
    const auto disegna = [&] {
        dxf_etichette.riempi(0);
        dxf_etichette[1] = dxf_etichette[4] = dxf_etichette[6] = 1;
        scrivi_schema_dxf(cartella / "f.DXF", 1);
        const auto e = entita_file(cartella / "f.DXF");
        verifica_legenda_e_testi(e);
        disegno d;
        d.portate.assign(static_cast<std::size_t>(num_rami) + 1, 0);  // a branch without flow has no label
        bool in_legenda = false;
        int ramo = 0;
        const std::string unita = " " + unita_pressione_schema();
        for (const auto& t : del_tipo(e, "TEXT")) {
            const std::string v = t.valore(1);
            in_legenda = in_legenda || v == "Legenda";
            if (in_legenda)
                d.legenda.push_back(v);
            else if (v.starts_with("R="))
                ramo = std::stoi(v.substr(2));
            else if (v.starts_with("Q="))
                d.portate.at(static_cast<std::size_t>(ramo)) = std::stod(v.substr(2));
            else if (v.ends_with(unita))
                ++d.pressioni;
        }
        return d;
    };
    const auto legenda_ha = [](const disegno& d, const std::string& riga) {
        return std::find(d.legenda.begin(), d.legenda.end(), riga) != d.legenda.end();
    };
    // each flow label within its print resolution of the slot's flow
    const auto portate_del_blocco = [&](const disegno& d, int blocco) {
        for (int i = 1; i <= num_rami; ++i) {
            const double q = std::fabs(portate_zone[blocco][i]);
            EXPECT_NEAR(d.portate[static_cast<std::size_t>(i)], q, 0.005 * q + 0.01) << "ramo " << i;
        }
    };

    calcola("esempio_piu_meno_favoriti.rete");
    ASSERT_EQ(caso_calcolo, 4);
    ASSERT_GT(num_rami, 1);
    // the two cases differ, or the test could not tell them apart
    bool diversi = false;
    for (int i = 1; i <= num_rami; ++i)
        diversi = diversi ||
                  std::fabs(portate_zone[1][i] - portate_zone[2][i]) > 0.01 * std::fabs(portate_zone[2][i]);
    ASSERT_TRUE(diversi);
    dxf_piu_favorito = dxf_meno_favorito = 0;
    const disegno senza = disegna();
    EXPECT_TRUE(legenda_ha(senza, "caso meno favoriti"));
    portate_del_blocco(senza, 2);
    EXPECT_GT(senza.pressioni, 0);
    dxf_piu_favorito = 1;
    const disegno piu = disegna();
    EXPECT_TRUE(legenda_ha(piu, "caso pi\xF9 favoriti"));
    EXPECT_TRUE(legenda_ha(piu, "QP=pressione totale ai nodi solo nel caso meno favoriti"));
    EXPECT_EQ(piu.pressioni, 0);
    portate_del_blocco(piu, 1);
    dxf_piu_favorito = 0;

    calcola("irrigazione.rete");
    ASSERT_EQ(num_zone, 2);
    zona_scelta = 0;
    const disegno ultima = disegna();
    EXPECT_TRUE(legenda_ha(ultima, "Zona=2 (ultima calcolata)"));
    portate_del_blocco(ultima, 2);
    EXPECT_EQ(zona_scelta, 0);  // the choice is left as it was
    zona_scelta = 1;
    const disegno prima = disegna();
    EXPECT_TRUE(legenda_ha(prima, "Zona=1"));
    portate_del_blocco(prima, 1);
}

// The legend's lines follow what the file holds: diameters and lengths alone name no case or
// zone (nothing of theirs depends on one); the losses' unit is the one the listing's branch
// table writes under its loss column (read here from the listing's text).
TEST_F(SchemaDxf, LegendaSoloCasoOZonaDeiValoriEUnitaDelTabulato) {
    test::cartella_temporanea cartella;
    const auto legenda = [&](std::initializer_list<int> etichette) {
        dxf_etichette.riempi(0);
        for (int k : etichette) dxf_etichette[k] = 1;
        scrivi_schema_dxf(cartella / "f.DXF", 1);
        std::vector<std::string> righe;
        bool dentro = false;
        for (const auto& t : del_tipo(entita_file(cartella / "f.DXF"), "TEXT")) {
            dentro = dentro || t.valore(1) == "Legenda";
            if (dentro) righe.push_back(t.valore(1));
        }
        return righe;
    };
    const auto ha = [](const std::vector<std::string>& v, std::string_view inizio) {
        return std::any_of(v.begin(), v.end(), [&](const std::string& r) { return r.starts_with(inizio); });
    };
    const auto calcola = [&](const char* nome) {
        const auto progetto = cartella / nome;
        std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / nome, progetto,
                                   std::filesystem::copy_options::overwrite_existing);
        calcola_rete(progetto.string(), 1);
        file_progetto = progetto.string();
    };
    for (const char* nome : {"esempio_piu_meno_favoriti.rete", "irrigatori_semplice.rete"}) {
        calcola(nome);
        ASSERT_EQ(stop_calcolo, 0);
        const auto dl = legenda({2, 3});
        EXPECT_TRUE(ha(dl, "D=diametro") && ha(dl, "L=lunghezze")) << nome;
        EXPECT_FALSE(ha(dl, "caso ") || ha(dl, "Zona=")) << nome;
        const auto q = legenda({2, 4});
        EXPECT_TRUE(ha(q, "caso meno favoriti") || ha(q, "Zona=2")) << nome;
    }
    // the loss column's unit, the line under its title
    for (const char* nome : {"esempio_gas_bassa_pressione.rete", "esempio_gas_media_pressione.rete"}) {
        calcola(nome);
        ASSERT_EQ(stop_calcolo, 0);
        std::string unita;
        for (int k = 1; k < num_righe_visore && unita.empty(); ++k) {
            const std::string titoli = righe_visore[k].str();
            const auto c = titoli.find("Ptot");
            if (!titoli.starts_with("%ramo") || c == std::string::npos) continue;
            const std::string sotto = righe_visore[k + 1].str();
            // the unit ends under the title's end
            std::size_t fine = c + 4, inizio = fine;
            while (inizio > 0 && sotto[inizio - 1] != ' ') --inizio;
            unita = sotto.substr(inizio, fine - inizio);
        }
        ASSERT_FALSE(unita.empty()) << nome;
        EXPECT_TRUE(ha(legenda({5}), "H=perdite in " + unita)) << nome << " " << unita;
    }
}

// A riser alone: no width, the height gives the text height.
TEST_F(SchemaDxf, MontanteDaSoloAltezzaTestiDallAltezza) {
    nodo(1, 500, 0);
    nodo(2, 500, 900);
    ramo(1, 1, 2, 5);
    test::cartella_temporanea cartella;
    scrivi_schema_dxf(cartella / "m.DXF", 1);
    auto testi = del_tipo(entita_file(cartella / "m.DXF"), "TEXT");
    ASSERT_EQ(testi.size(), 1u + 5);
    EXPECT_EQ(testi[0].valore(40), "6");  // 900 / 150
    EXPECT_EQ(testi[0].valore(50), "0");
    // A single point: height 1.
    num_rami = 0;
    num_nodi = 1;
    scrivi_schema_dxf(cartella / "m.DXF", 1);
    testi = del_tipo(entita_file(cartella / "m.DXF"), "TEXT");
    ASSERT_EQ(testi.size(), 5u);
    EXPECT_EQ(testi[0].valore(40), "1");
}

// Two branches: one to the right, one of negative flow drawn from its second node at 60
// degrees; framed flow and loss labels. The file must match the golden one line by line
// (the legend's date masked); the same file is read by ezdxf in a test of its own.
TEST_F(SchemaDxf, DueRamiUnoConPortataNegativaComeIlFileCampione) {
    nodo(1, 0, 1732);
    nodo(2, 3000, 1732);
    nodo(3, 2000, 0);
    ramo(1, 1, 2, 5);
    ramo(2, 2, 3, -3);
    dxf_etichette[1] = dxf_etichette[4] = dxf_etichette[5] = 1;
    dxf_cornice = 1;
    file_progetto = "prova_città.rete";
    test::cartella_temporanea cartella;
    scrivi_schema_dxf(cartella / "due.DXF", 1);
    EXPECT_EQ(rami[2].nodo_iniz, 2);  // the model is not turned
    EXPECT_EQ(rami[2].portata, -3);

    auto righe = [](const std::string& s) {
        std::vector<std::string> r;
        std::size_t inizio = 0;
        while (inizio < s.size()) {
            const std::size_t fine = s.find("\r\n", inizio);
            if (fine == std::string::npos) {
                r.push_back(s.substr(inizio) + "<senza CR LF>");
                break;
            }
            r.push_back(s.substr(inizio, fine - inizio));
            inizio = fine + 2;
        }
        return r;
    };
    auto scritte = righe(cartella.leggi("due.DXF"));
    const std::string data = testo_data_breve(adesso());
    for (auto& r : scritte)
        if (r == data) r = "##DATA##";
    if (std::getenv("IDRAVEN_SCRIVI_RIFERIMENTI")) {
        std::ofstream o(std::filesystem::path(IDRAVEN_FIXTURES) / "schema_due_rami.dxf", std::ios::binary);
        for (const auto& r : scritte) o << r << "\r\n";
    }
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "schema_due_rami.dxf", std::ios::binary);
    const std::string campione((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto attese = righe(campione);
    ASSERT_EQ(scritte.size(), attese.size());
    for (std::size_t k = 0; k < attese.size(); ++k) EXPECT_EQ(scritte[k], attese[k]) << "riga " << k + 1;

    // Imported back into the drawing: the branch lines, their ends as written.
    azzera_disegno();
    ui_->testi.push_back("1");
    leggi_file_dxf(std::filesystem::path(IDRAVEN_FIXTURES) / "schema_due_rami.dxf");
    ASSERT_EQ(num_linee, 2 * 8 + 4);
    EXPECT_EQ(linee_x1[1], 0);
    EXPECT_EQ(linee_x2[1], 3000);
    EXPECT_EQ(linee_y1[1], linee_y2[1]);
    EXPECT_EQ(linee_x1[5], 2000);  // branch 2 from its second node
    EXPECT_EQ(linee_x2[5], 3000);
    EXPECT_GT(linee_y2[5], linee_y1[5]);  // downwards on the screen, as drawn
}

TEST_F(SchemaDxf, FileNonScrivibileErroreSenzaResidui) {
    rete_quattro_rami();
    test::cartella_temporanea cartella;
    EXPECT_THROW(scrivi_schema_dxf(cartella / "manca" / "x.DXF", 1), errore_file);
    EXPECT_EQ(cartella.numero_voci(), 0u);
}

TEST_F(SchemaDxf, EtichetteDelRamo) {
    rete_quattro_rami();
    struct caso {
        std::uint16_t vista;
        double portata;
        double lunghezza;
        const char* atteso;
    };
    const caso casi[] = {
        {1, 5, 10, "1"},           {2, 0.00005, 10, "0.000050"},
        {2, 12.3, 10, "12.30"},    {2, -12, 10, "12.00"},
        {2, 123.04, 10, "123.0"},  {2, 1500, 10, "1500"},
        {5, 1, 12.5, "12.5"},      {5, 1, 7, "7.00"},
        {159, 12.4, 10, "12"},  {6, 5, 10, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.vista) + " " + std::to_string(c.portata));
        rami[1].portata = c.portata;
        rami[1].lunghezza = c.lunghezza;
        vista_corrente = c.vista;
        EXPECT_EQ(etichetta_ramo(1).str(), c.atteso);
    }
    // Direction angle: branch 2 points down the screen (180 degrees), " 180.0" trimmed.
    vista_corrente = 22;
    EXPECT_EQ(etichetta_ramo(2).str(), "180");
    // Slopes: collectors only.
    imposta_rete_scarichi();
    rami[1].posizione_detentore = 1.5;
    rami[2].posizione_detentore = 2;
    vista_corrente = 44;
    EXPECT_EQ(etichetta_ramo(1).str(), "1.5");
    EXPECT_EQ(etichetta_ramo(2).str(), "");
    // A drainage collector is labelled with its pipe, not with the duct of the same code.
    rami[1].tubazione = 5;
    vista_corrente = 4;
    ASSERT_NE(nome_tubo(5).str(), nome_canale(5).str());
    EXPECT_EQ(etichetta_ramo(1).str(), nome_tubo(5).str());
}

TEST_F(SchemaDxf, EtichetteDeiCasiAntincendio) {
    rete_quattro_rami();
    imposta_rete_antincendio();
    perdite_zone.alloca();
    portate_zone[1][1] = -12.3;
    portate_zone[2][1] = 40;
    vista_corrente = 221;
    EXPECT_EQ(etichetta_ramo(1).str(), "");  // only with both cases calculated
    caso_calcolo = 4;
    EXPECT_EQ(etichetta_ramo(1).str(), "12.30");
    vista_corrente = 222;
    EXPECT_EQ(etichetta_ramo(1).str(), "40.00");
}

TEST_F(SchemaDxf, DiametroIdrosanitarioPrendeLaSerieDiProgetto) {
    rete_quattro_rami();
    imposta_rete_idrosanitaria();
    dati_generali.serie_progetto = 3;
    rami[1].tubazione = 20;
    rami[1].serie = 0;
    vista_corrente = 4;
    EXPECT_EQ(etichetta_ramo(1).str(), "");
    EXPECT_EQ(rami[1].serie, 3);
    rami[2].tubazione = 0;
    EXPECT_EQ(etichetta_ramo(2).str(), "");
}

TEST_F(SchemaDxf, EsempioCalcolatoEsportatoConLeEtichetteScelte) {
    test::cartella_temporanea cartella;
    const auto progetto = cartella / "esempio_cross.rete";
    std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / "esempio_cross.rete", progetto);
    calcola_rete(progetto.string(), 1);
    ASSERT_GT(num_rami, 1);
    ASSERT_EQ(stop_calcolo, 0);
    file_progetto = progetto.string();
    ui_->svuota();
    esporta_dxf(2);  // "ramo,perdita di carico,pressione nodi"
    const auto file = cartella / "esempio_cross.DXF";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"scrittura file DXF=" + file.string()});
    EXPECT_EQ((std::vector<int>{dxf_etichette[1], dxf_etichette[2], dxf_etichette[3], dxf_etichette[4],
                                dxf_etichette[5], dxf_etichette[6]}),
              (std::vector<int>{1, 0, 0, 0, 1, 1}));

    const auto e = entita_file(file);
    const auto testi = del_tipo(e, "TEXT");
    ASSERT_EQ(testi.size(), static_cast<std::size_t>(2 * num_rami + num_nodi + 7));
    int con_perdita = 0;
    for (int i = 1; i <= num_rami; ++i) {
        const auto* t = &testi[static_cast<std::size_t>(2 * (i - 1))];
        EXPECT_EQ(t[0].valore(1), "R=" + std::to_string(i));
        EXPECT_TRUE(t[1].valore(1).starts_with("HW="));
        if (t[1].valore(1).size() > 3) {
            ++con_perdita;
            EXPECT_GT(std::stod(t[1].valore(1).substr(3)), 0);
        }
    }
    EXPECT_GT(con_perdita, 0);
    EXPECT_EQ(del_tipo(e, "LINE").size(), static_cast<std::size_t>(4 * num_rami + 4));
    EXPECT_EQ(vista_corrente, 3);
    verifica_legenda_e_testi(e);

    // No label item: number only, no node pressures.
    esporta_dxf(-1);
    EXPECT_EQ(del_tipo(entita_file(file), "TEXT").size(), static_cast<std::size_t>(num_rami + 5));

    const std::string python = python_ezdxf();
    if (python.empty()) GTEST_SKIP() << "python3-ezdxf non installato";
    esporta_dxf(1);
    const auto script = cartella / "leggi.py";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "msp = doc.modelspace()\n"
                             "print(len(msp.query('LINE')), len(msp.query('TEXT')))\n"
                             "print(msp.query('TEXT')[0].dxf.text)\n";
    const auto uscita = cartella / "uscita.txt";
    const std::string comando =
        python + " " + script.string() + " " + file.string() + " > " + uscita.string() + " 2>&1";
    ASSERT_EQ(std::system(comando.c_str()), 0) << cartella.leggi("uscita.txt");
    const auto scritte = entita_file(file);
    EXPECT_EQ(cartella.leggi("uscita.txt"), std::to_string(del_tipo(scritte, "LINE").size()) + " " +
                                                std::to_string(del_tipo(scritte, "TEXT").size()) + "\nR=1\n");
}

// A calculation refused after the analysis (no path from the inlet to the users) leaves
// the network unsolved: the scheme shows its branches and says why it has no figures, with
// no flow, loss or node pressure (they would all read 0). A calculation that runs its course
// afterwards shows them again.
TEST_F(SchemaDxf, CalcoloNonEseguitoNessunValoreNelDisegno) {
    test::cartella_temporanea cartella;
    for (const char* nome : {"esempio_errori2.rete", "esempio_cross.rete"})
        std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / nome, cartella / nome);
    const auto progetto = cartella / "esempio_errori2.rete";
    calcola_rete(progetto.string(), 1);
    ASSERT_GT(num_nodi, 1);
    EXPECT_EQ(calcolo_senza_risultati, 1);
    file_progetto = progetto.string();
    const auto file = cartella / "esempio_errori2.DXF";
    const std::string unita = " " + unita_pressione_schema();
    for (int scelta : {1, 2}) {  // flows and losses; losses and node pressures
        SCOPED_TRACE(scelta);
        esporta_dxf(scelta);
        const auto e = entita_file(file);
        int rami_scritti = 0, legenda = 0;
        for (const auto& t : del_tipo(e, "TEXT")) {
            const std::string v = t.valore(1);
            EXPECT_FALSE(v.starts_with("Q=") || v.starts_with("HW=") || v.starts_with("UC=")) << v;
            EXPECT_FALSE(v.starts_with("QP=pressione totale ai nodi") || v.starts_with("H=perdite")) << v;
            EXPECT_FALSE(v.size() > unita.size() && v.ends_with(unita)) << v;
            if (v.starts_with("R=")) ++rami_scritti;
            if (v == "calcolo non eseguito: nessun risultato") ++legenda;
        }
        EXPECT_EQ(rami_scritti, num_rami + 1);  // every branch and the legend's line
        EXPECT_EQ(legenda, 1);
        verifica_legenda_e_testi(e);
    }

    const auto buono = cartella / "esempio_cross.rete";
    calcola_rete(buono.string(), 1);
    EXPECT_EQ(calcolo_senza_risultati, 0);
    file_progetto = buono.string();
    esporta_dxf(2);
    int pressioni = 0;
    for (const auto& t : del_tipo(entita_file(cartella / "esempio_cross.DXF"), "TEXT")) {
        EXPECT_NE(t.valore(1), "calcolo non eseguito: nessun risultato");
        if (t.valore(1).ends_with(unita) && !t.valore(1).starts_with("pressioni")) ++pressioni;
    }
    EXPECT_GT(pressioni, 0);
}

// A medium-pressure gas branch loses what its ends' pressures differ by, as the listing's
// branch table and its check of P1^2-P2^2 give it; the label and the legend in the
// listing's unit.
TEST_F(SchemaDxf, PerditeGasMediaPressioneComeLeDifferenzeDiPressione) {
    test::cartella_temporanea cartella;
    const auto progetto = cartella / "esempio_gas_media_pressione.rete";
    std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / progetto.filename(), progetto);
    calcola_rete(progetto.string(), 1);
    ASSERT_EQ(calcolo_senza_risultati, 0);
    ASSERT_TRUE(rete_gas_media());
    ASSERT_GT(num_rami, 3);
    file_progetto = progetto.string();
    esporta_dxf(1);  // flows and losses
    std::vector<std::string> righe;
    for (const auto& t : del_tipo(entita_file(cartella / "esempio_gas_media_pressione.DXF"), "TEXT"))
        righe.push_back(t.valore(1));
    EXPECT_NE(std::find(righe.begin(), righe.end(), "H=perdite in bar"), righe.end());
    int confrontati = 0;
    for (std::size_t k = 0; k + 2 < righe.size(); ++k) {
        if (!righe[k].starts_with("R=") || !righe[k + 2].starts_with("HW=")) continue;
        const int i = std::stoi(righe[k].substr(2));
        const double salto = std::fabs(pressioni_nodi[rami[i].nodo_iniz] - pressioni_nodi[rami[i].nodo_fin]);
        EXPECT_NEAR(std::stod(righe[k + 2].substr(3)), salto, 0.0006) << "ramo " << i;
        ++confrontati;
    }
    EXPECT_EQ(confrontati, num_rami);
}

// The node pressures of a scheme's texts: those between the branch labels and the legend that
// are no branch label row.
std::vector<std::string> pressioni_disegnate(const std::vector<std::string>& testi) {
    std::vector<std::string> p;
    for (const std::string& t : testi) {
        if (t == "Legenda") break;
        if (t.starts_with("R=") || t.starts_with("D=") || t.starts_with("L=") || t.starts_with("Q=") ||
            t.starts_with("UC=") || t.starts_with("HW="))
            continue;
        p.push_back(t);
    }
    return p;
}

// The figure after `nome` and its ":" in a branch report's lines; empty when the line has none.
std::string figura_rapporto(const std::vector<std::string>& righe, const std::string& nome) {
    for (const auto& r : righe) {
        if (!r.starts_with(nome)) continue;
        std::size_t a = r.find(':', nome.size());
        if (a != std::string::npos) a = r.find_first_not_of(' ', a + 1);
        if (a == std::string::npos) return "";
        return r.substr(a, r.find(' ', a) - a);
    }
    return "";
}

// A listing's cell as a label shows it: without sign and without the mark of a velocity above
// 10 m/s; nothing where the cell is blank, reads zero or is no figure.
std::string come_etichetta(std::string c) {
    if (c.starts_with('-')) c.erase(0, 1);
    if (c.ends_with('?')) c.pop_back();
    return leggi_reale(c) && *leggi_reale(c) != 0 ? c : std::string();
}

// Every figure the scheme draws is the listing's, as the listing prints it: each branch's
// loss, flow (without sign), load units and length are the cells of the listing's branch
// table (fire branches with fittings count them, Hazen-Williams over L + Leq, in the drawing
// as in the listing); a duct's name is written once; every node pressure is a QP cell of the
// listing's node table (without one, a P cell of the irrigators' table of the zone shown), and
// none is drawn where the listing has neither. The velocity view's labels and the branch
// report's velocity and total loss are the branch table's cells too (gas at medium pressure
// and compressed air at their working pressure).
TEST_F(SchemaDxf, CifreDisegnateComeNelTabulatoInOgniEsempio) {
    test::cartella_temporanea cartella;
    const auto esempi = test::esempi_spediti();
    ASSERT_GE(esempi.size(), 100u);
    std::vector<std::string> difetti;
    int confrontati = 0, pressioni = 0, pressioni_diverse = 0;
    for (const auto& e : esempi) {
        const auto copia = test::calcola_copia_esempio(e, cartella.percorso());
        if (calcolo_senza_risultati != 0 || stop_calcolo != 0) continue;
        const std::map<std::string, std::map<int, std::string>> tabulato{
            {"HW=", test::colonna_rami_tabulato({"Ptot", "Pt"})},
            {"Q=", test::colonna_rami_tabulato({"Q", "Qt"})},
            {"UC=", test::colonna_rami_tabulato({"UC"})},
            {"L=", test::colonna_rami_tabulato({"L"})}};
        const auto qp = test::pressioni_ai_nodi_dal_testo(zona_mostrata(), unita_pressione_schema());
        const auto velocita = test::colonna_rami_tabulato({"vel"});
        file_progetto = copia.string();
        const auto dxf = copia.parent_path() / (copia.stem().string() + ".DXF");
        for (const int modo : {0, 1, 2}) {
            esporta_dxf(modo);
            std::vector<std::string> righe;
            for (const auto& t : del_tipo(entita_file(dxf), "TEXT")) righe.push_back(t.valore(1));
            std::filesystem::remove(dxf);
            const std::string dove = e.stem().string() + " " + std::to_string(modo) + " ";
            int ramo = 0;
            for (const std::string& r : righe) {
                if (r.starts_with("R="))
                    ramo = std::isdigit(static_cast<unsigned char>(r[2])) ? std::stoi(r.substr(2)) : 0;
                if (r.starts_with("D=D=")) difetti.push_back(dove + r);
                const auto p = r.find('=');
                if (ramo == 0 || p == std::string::npos) continue;
                const auto colonna = tabulato.find(r.substr(0, p + 1));
                if (colonna == tabulato.end() || colonna->second.empty()) continue;  // not in this listing
                const std::string disegnata = r.substr(p + 1);
                const auto cella = colonna->second.find(ramo);
                if (cella == colonna->second.end() || !leggi_reale(cella->second)) {
                    difetti.push_back(dove + "ramo " + std::to_string(ramo) + ": disegno " + r +
                                      ", nulla nel tabulato");
                    continue;
                }
                const std::string atteso =
                    cella->second.starts_with('-') ? cella->second.substr(1) : cella->second;
                if (disegnata != atteso)
                    difetti.push_back(dove + "ramo " + std::to_string(ramo) + ": disegno " + r +
                                      ", tabulato " + cella->second);
                ++confrontati;
            }
            // every node pressure drawn is a cell of the listing's pressures, with its unit, each
            // cell drawn at most once; none, and no legend for them, without such a table
            std::multiset<std::string> celle;
            for (const auto& [nodo, cella] : qp.celle) celle.insert(cella + " " + qp.unita);
            for (const std::string& r : pressioni_disegnate(righe)) {
                ++pressioni;
                const auto c = celle.find(r);
                if (c == celle.end()) {
                    ++pressioni_diverse;
                    difetti.push_back(dove + "pressione " + r +
                                      (qp.celle.empty() ? ", nessuna tabella delle pressioni nel tabulato"
                                                        : ", nessuna cella uguale nel tabulato"));
                } else {
                    celle.erase(c);
                }
            }
            // the legend gives the unit of the listing's QP column (absolute for a gas at medium
            // pressure)
            // pressure); the irrigators' table's figures are named as theirs
            const std::string voce = qp.irrigatori ? voce_pressioni_irrigatori : voce_pressioni_nodi;
            for (const std::string& r : righe)
                for (const std::string v : {voce_pressioni_nodi, voce_pressioni_irrigatori})
                    if (r.starts_with(v + " in ")) {
                        if (qp.celle.empty())
                            difetti.push_back(dove + "legenda " + r +
                                              " senza tabella delle pressioni nel tabulato");
                        else if (r != voce + " in " + qp.unita)
                            difetti.push_back(dove + r + ", nel tabulato " + voce + " in " + qp.unita);
                    }
            // with the pressures chosen, every cell is drawn, or the legend says how many are not
            const bool altro_caso = std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
                return r.ends_with("solo nel caso meno favoriti");
            });
            const std::string omesse = "pressione omessa a " + std::to_string(celle.size()) +
                                       (celle.size() == 1 ? " nodo" : " nodi");
            if (modo == 2 && !altro_caso && !celle.empty() &&
                std::none_of(righe.begin(), righe.end(),
                             [&](const std::string& r) { return r.starts_with(omesse); }))
                difetti.push_back(dove + std::to_string(celle.size()) +
                                  " celle QP non disegnate e non dette");
        }
        // every kind: a branch without a velocity cell in the listing has no label and no band
        const std::string dove = e.stem().string() + " ";
        const auto& perdite = tabulato.at("HW=");
        const auto cella_di = [](const std::map<int, std::string>& m, int i) {
            const auto c = m.find(i);
            return c == m.end() ? std::string() : c->second;
        };
        vista_corrente = 30;
        for (std::int32_t i = 1; i <= num_rami; ++i) {
            const std::string cella = cella_di(velocita, i);
            const std::string etichetta = etichetta_ramo(i).str();
            if (etichetta != come_etichetta(cella))
                difetti.push_back(dove + "ramo " + std::to_string(i) + ": velocità V=" + etichetta +
                                  ", tabulato " + cella);
            // the branch's colour band is that figure's, at a band's edge too
            if (const auto v = leggi_reale(come_etichetta(cella));
                v && colore_velocita_ramo(i) != colore_velocita(*v))
                difetti.push_back(dove + "ramo " + std::to_string(i) + ": colore di velocità diverso da " +
                                  cella);
            ++confrontati;
        }
        // the report empties the listing: it comes after every figure read from it
        if (velocita.empty()) continue;
        for (std::int32_t i = 1; i <= num_rami; ++i) {
            scrivi_dati_ramo(i);
            std::vector<std::string> rapporto;
            for (int k = 1; k <= num_righe_tabulato; ++k) rapporto.push_back(righe_tabulato[k].str());
            const std::string cella = cella_di(velocita, i);
            const std::string v = figura_rapporto(rapporto, "Velocita [m/s]");
            if (v != (cella.ends_with('?') ? cella.substr(0, cella.size() - 1) : cella))
                difetti.push_back(dove + "ramo " + std::to_string(i) + ": rapporto velocità " + v +
                                  ", tabulato " + cella);
            // a loss the row leaves blank (no flow) reads zero
            const std::string p = figura_rapporto(rapporto, "Totali");
            const std::string atteso = come_etichetta(cella_di(perdite, i));
            if (atteso.empty() ? !leggi_reale(p) || *leggi_reale(p) != 0 : p != atteso)
                difetti.push_back(dove + "ramo " + std::to_string(i) + ": rapporto Totali " + p +
                                  ", tabulato " + cella_di(perdite, i));
            confrontati += 2;
        }
    }
    std::ostringstream elenco;
    for (std::size_t i = 0; i < difetti.size() && i < 40; ++i) elenco << difetti[i] << '\n';
    EXPECT_TRUE(difetti.empty()) << difetti.size() << " cifre diverse (" << pressioni_diverse
                                 << " pressioni ai nodi), le prime:\n"
                                 << elenco.str();
    EXPECT_GT(confrontati, 4000);
    EXPECT_GT(pressioni, 1000);
}

// The branches of a written scheme in their order: each one's line, and whether the three
// lines of an arrowhead follow it (from its end, back to its end).
struct linea_ramo {
    std::array<double, 4> asta;
    bool freccia;
};
std::vector<linea_ramo> linee_dei_rami(const std::vector<entita>& linee) {
    std::vector<linea_ramo> r;
    auto punto = [&](std::size_t k, int c) { return std::pair{linee[k].numero(c), linee[k].numero(c + 10)}; };
    for (std::size_t k = 0; k < linee.size() && r.size() < static_cast<std::size_t>(num_rami);) {
        const auto fine = punto(k, 11);
        const bool freccia = k + 3 < linee.size() && punto(k + 1, 10) == fine &&
                             punto(k + 2, 10) == punto(k + 1, 11) && punto(k + 3, 10) == punto(k + 2, 11) &&
                             punto(k + 3, 11) == fine;
        r.push_back({{linee[k].numero(10), linee[k].numero(20), fine.first, fine.second}, freccia});
        k += freccia ? 4 : 1;
    }
    return r;
}

// Every shipped example: a branch whose flow cell in the listing's branch table reads zero
// gets no arrowhead (an idle branch has no direction), every other one gets one.
TEST_F(SchemaDxf, FrecceSoloSuiRamiConPortataInOgniEsempio) {
    test::cartella_temporanea cartella;
    const auto esempi = test::esempi_spediti();
    ASSERT_GE(esempi.size(), 100u);
    std::vector<std::string> difetti;
    int fermi = 0, frecce = 0;
    for (const auto& e : esempi) {
        const auto copia = test::calcola_copia_esempio(e, cartella.percorso());
        if (calcolo_senza_risultati != 0 || stop_calcolo != 0 || num_rami < 1) continue;
        const auto q = test::colonna_rami_tabulato({"Q", "Qt", "UC"});
        if (q.empty()) continue;
        file_progetto = copia.string();
        const auto dxf = copia.parent_path() / (copia.stem().string() + ".DXF");
        esporta_dxf(1);
        const auto rami_scritti = linee_dei_rami(del_tipo(entita_file(dxf), "LINE"));
        std::filesystem::remove(dxf);
        for (std::int32_t i = 1; i <= num_rami && i <= static_cast<std::int32_t>(rami_scritti.size()); ++i) {
            const auto c = q.find(i);
            if (c == q.end()) continue;
            const bool fermo = std::strtod(c->second.c_str(), nullptr) == 0;
            fermi += fermo ? 1 : 0;
            frecce += fermo ? 0 : 1;
            if (rami_scritti[static_cast<std::size_t>(i - 1)].freccia == fermo)
                difetti.push_back(e.stem().string() + " ramo " + std::to_string(i) + " Q=" + c->second +
                                  (fermo ? " con freccia" : " senza freccia"));
        }
    }
    std::ostringstream elenco;
    for (std::size_t i = 0; i < difetti.size() && i < 40; ++i) elenco << difetti[i] << '\n';
    EXPECT_TRUE(difetti.empty()) << difetti.size() << " rami, i primi:\n" << elenco.str();
    EXPECT_GT(fermi, 10);
    EXPECT_GT(frecce, 3000);
}

// The labels of a written scheme that a reader would give to another branch (node), with
// texts `larghezza_carattere` of a height wide a character: each branch's block (its "R=" row and the rows
// under it) must lie nearer its own branch (the first of the four lines each branch and its arrowhead are
// drawn with) than any other, each node's pressure nearer a node showing that pressure than any node showing
// another.
std::vector<std::string> etichette_accanto_ad_altri(const std::vector<entita>& entita,
                                                    const std::string& dove, double larghezza_carattere) {
    std::vector<std::string> difetti;
    const auto linee = del_tipo(entita, "LINE");
    const auto testi = del_tipo(entita, "TEXT");
    if (num_rami < 1) return difetti;
    std::vector<std::array<double, 4>> aste;
    for (const auto& r : linee_dei_rami(linee)) aste.push_back(r.asta);
    if (aste.size() < static_cast<std::size_t>(num_rami)) return difetti;
    // the label blocks, in the order written, up to the legend
    struct blocco {
        int ramo;
        std::array<double, 4> r;
    };
    std::vector<blocco> blocchi;
    std::vector<std::pair<std::string, std::array<double, 4>>> pressioni;
    for (const auto& t : testi) {
        const std::string s = t.valore(1);
        if (s == "Legenda") break;
        const double x = t.numero(10), y = t.numero(20), h = t.numero(40);
        const std::array<double, 4> r{
            x, y, x + larghezza_carattere * h * static_cast<double>(utf8_lunghezza(s)), y + h};
        if (s.starts_with("R=")) {
            blocchi.push_back({std::stoi(s.substr(2)), r});
        } else if (!blocchi.empty() && (s.starts_with("D=") || s.starts_with("L=") || s.starts_with("Q=") ||
                                        s.starts_with("UC=") || s.starts_with("HW="))) {
            auto& b = blocchi.back().r;
            b = {std::min(b[0], r[0]), std::min(b[1], r[1]), std::max(b[2], r[2]), std::max(b[3], r[3])};
        } else {
            pressioni.push_back({s, r});
        }
    }
    for (const auto& b : blocchi) {
        if (b.ramo < 1 || b.ramo > num_rami) {
            difetti.push_back(dove + "R=" + std::to_string(b.ramo) + " senza ramo");
            continue;
        }
        const auto& p = aste[static_cast<std::size_t>(b.ramo - 1)];
        const double proprio = test::distanza_dal_riquadro(p[0], p[1], p[2], p[3], b.r);
        for (std::int32_t j = 1; j <= num_rami; ++j) {
            const auto& a = aste[static_cast<std::size_t>(j - 1)];
            if (j != b.ramo && test::distanza_dal_riquadro(a[0], a[1], a[2], a[3], b.r) < proprio) {
                difetti.push_back(dove + "R=" + std::to_string(b.ramo) + " più vicina al ramo " +
                                  std::to_string(j));
                break;
            }
        }
    }
    if (pressioni.empty()) return difetti;
    // the nodes where the branches end: y is turned over in the file; a branch whose two ends
    // differ in x tells which end is which node
    double ymax = 0;
    bool trovato = false;
    for (std::int32_t i = 1; i <= num_rami && !trovato; ++i)
        for (const std::int32_t n : {rami[i].nodo_iniz, rami[i].nodo_fin})
            for (const auto& [x, y] :
                 {std::pair{aste[static_cast<std::size_t>(i - 1)][0],
                            aste[static_cast<std::size_t>(i - 1)][1]},
                  {aste[static_cast<std::size_t>(i - 1)][2], aste[static_cast<std::size_t>(i - 1)][3]}})
                if (!trovato &&
                    std::trunc(nodi[rami[i].nodo_iniz].x) != std::trunc(nodi[rami[i].nodo_fin].x) &&
                    x == std::trunc(nodi[n].x)) {
                    ymax = y + std::trunc(nodi[n].y);
                    trovato = true;
                }
    if (!trovato) return difetti;
    const auto qp = test::pressioni_ai_nodi_dal_testo(zona_mostrata(), unita_pressione_schema());
    for (const auto& [testo, r] : pressioni) {
        double piu_vicino = 1e300;
        std::string suo;
        for (std::int32_t n = 1; n <= num_nodi && n <= max_nodi; ++n) {
            const double x = std::trunc(nodi[n].x), y = ymax - std::trunc(nodi[n].y);
            const double d = test::distanza_dal_riquadro(x, y, x, y, r);
            const auto cella = qp.celle.find(n);
            const std::string t = cella == qp.celle.end() ? std::string() : cella->second + " " + qp.unita;
            if (d < piu_vicino || (d == piu_vicino && t == testo)) {
                piu_vicino = d;
                suo = t;
            }
        }
        if (suo != testo) difetti.push_back(dove + "\"" + testo + "\" accanto al nodo di \"" + suo + "\"");
    }
    return difetti;
}

// Every shipped example, in the three label choices of the export: each TEXT's box (as high
// as its height, a height wide per character, level) overlaps no other and no LINE crosses it;
// losses below a tenth keep three significant figures; every branch's labels lie nearest their
// own branch, every node's pressure nearest its node.
TEST_F(SchemaDxf, EtichetteCheNonSiCopronoInOgniEsempio) {
    test::cartella_temporanea cartella;
    const auto esempi = test::esempi_spediti();
    ASSERT_GE(esempi.size(), 100u);
    std::vector<std::string> difetti, altrui;
    int file = 0, testi_letti = 0, perdite_piccole = 0;
    for (const auto& e : esempi) {
        const auto copia = test::calcola_copia_esempio(e, cartella.percorso());
        file_progetto = copia.string();
        for (int modo = 0; modo <= 2; ++modo) {
            esporta_dxf(modo);
            const auto dxf = copia.parent_path() / (copia.stem().string() + ".DXF");
            const auto entita = entita_file(dxf);
            std::filesystem::remove(dxf);
            ++file;
            const std::string dove = e.stem().string() + " modo " + std::to_string(modo) + ": ";
            // as wide as the box, and as narrow as a drawing font may write them
            for (double c : {1.0, 0.8, 0.6})
                for (const auto& d : etichette_accanto_ad_altri(entita, dove, c)) altrui.push_back(d);
            std::vector<std::pair<std::string, std::array<double, 4>>> riquadri;
            for (const auto& t : del_tipo(entita, "TEXT")) {
                const double x = t.numero(10), y = t.numero(20), h = t.numero(40);
                const std::string testo = t.valore(1);
                if (t.valore(50) != "0") difetti.push_back(dove + testo + " ruotato di " + t.valore(50));
                riquadri.push_back({testo, {x, y, x + h * static_cast<double>(testo.size()), y + h}});
                if (testo.starts_with("HW=")) {
                    const std::string v = testo.substr(3);
                    const double valore = std::stod(v);
                    if (valore > 0 && valore < 0.1) {
                        ++perdite_piccole;
                        const auto prima = v.find_first_of("123456789");
                        if (prima == std::string::npos || v.size() - prima < 3)
                            difetti.push_back(dove + testo + " con meno di tre cifre significative");
                    }
                }
            }
            testi_letti += static_cast<int>(riquadri.size());
            for (std::size_t a = 0; a < riquadri.size(); ++a)
                for (std::size_t b = a + 1; b < riquadri.size(); ++b) {
                    const auto& p = riquadri[a].second;
                    const auto& q = riquadri[b].second;
                    if (p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3])
                        difetti.push_back(dove + "\"" + riquadri[a].first + "\" copre \"" +
                                          riquadri[b].first + "\"");
                }
            for (const auto& l : del_tipo(entita, "LINE"))
                for (const auto& [testo, r] : riquadri)
                    if (test::linea_nel_riquadro(l.numero(10), l.numero(20), l.numero(11), l.numero(21), r))
                        difetti.push_back(dove + "una linea attraversa \"" + testo + "\"");
        }
    }
    std::ostringstream elenco;
    for (std::size_t i = 0; i < difetti.size() && i < 40; ++i) elenco << difetti[i] << '\n';
    EXPECT_TRUE(difetti.empty()) << difetti.size() << " difetti, i primi:\n" << elenco.str();
    std::ostringstream accanto;
    for (std::size_t i = 0; i < altrui.size() && i < 40; ++i) accanto << altrui[i] << '\n';
    EXPECT_TRUE(altrui.empty()) << altrui.size() << " etichette accanto a un altro ramo o nodo, le prime:\n"
                                << accanto.str();
    EXPECT_GE(file, 300);
    EXPECT_GT(testi_letti, 10000);
    EXPECT_GT(perdite_piccole, 100);
}

TEST_F(SchemaDxf, ProgettoSenzaNomeAnnullatoNonScriveNulla) {
    rete_quattro_rami();
    test::cartella_temporanea cartella;
    const auto salvata = cartella_progetti;
    cartella_progetti = cartella.percorso();
    esporta_dxf(0);
    cartella_progetti = salvata;
    ASSERT_EQ(ui_->registro.size(), 1u);
    EXPECT_EQ(ui_->registro[0].tipo, "salva");
    EXPECT_EQ(cartella.numero_voci(), 0u);
}

// A drawing that cannot be written (its folder is missing, or a folder holds its name) is
// named in an error message as the other writers name theirs; nothing escapes the export and
// what stood there stays.
TEST_F(SchemaDxf, NonScrivibileLoDice) {
    rete_quattro_rami();
    test::cartella_temporanea cartella;
    std::filesystem::create_directories(cartella / "occupato.DXF" / "dentro");
    const std::string salvato = file_progetto;
    for (const std::string nome : {"manca/impianto", "occupato"}) {
        SCOPED_TRACE(nome);
        ui_->svuota();
        file_progetto = (cartella / (nome + ".rete")).string();
        EXPECT_NO_THROW(esporta_dxf(0));
        EXPECT_EQ(ui_->messaggi("errore"), std::vector<std::string>{"Impossibile scrivere il file " +
                                                                    (cartella / (nome + ".DXF")).string()});
    }
    file_progetto = salvato;
    EXPECT_FALSE(std::filesystem::exists(cartella / "manca"));
    EXPECT_TRUE(std::filesystem::is_directory(cartella / "occupato.DXF" / "dentro"));
}

TEST(SchemaDxfSenzaScrittore, LoDiceENonAnnunciaLaScrittura) {
    test::ui_registrata ui;
    test::cartella_temporanea cartella;
    const test::servizi_sostituiti<servizi_esportazione, installa_servizi_esportazione> nessuno(nullptr);
    const std::string salvato = file_progetto;
    file_progetto = (cartella / "progetto.rete").string();
    EXPECT_THROW(esporta_dxf(0), servizio_mancante);
    file_progetto = salvato;
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(cartella.numero_voci(), 0u);
}

}  // namespace
