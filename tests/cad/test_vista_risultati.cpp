// The result view: the redraw of a calculated network on a recording device, its labels,
// colours, node numbers, texts, symbols, legends and titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/avvio_programma.h"
#include "base/campi_tabella.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/schermo.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "base/tasti_virtuali.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "base/unita_pressione.h"
#include "base/utilita.h"
#include "cad/schema_dxf.h"
#include "cad/supercad.h"
#include "cad/vista_comandi.h"
#include "cad/vista_risultati.h"
#include "cad/vista_simboli.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/discontinuita.h"
#include "components/insiemi_rete.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "input/biblio2.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/primitive_disegno.h"
#include "input/valori_comandi.h"
#include "input/vista.h"
#include "results/cattura_schermo.h"
#include "results/tabelle_rami.h"
#include "cad/esempi_calcolati.h"
#include "cad/colonna_tabulato.h"
#include "cad/distanza_etichette.h"
#include "input/stato_editor.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/dispositivo_registrato.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/vista_registrata.h"

namespace idraven {
namespace {

std::filesystem::path progetto_calcolato(const std::string& nome) {
    return std::filesystem::path(IDRAVEN_FIXTURES) / ".." / ".." / "results" / "fixtures" / nome;
}

bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
// The calls that begin with the prefix.
std::vector<std::string> con_prefisso(const std::vector<std::string>& v, const std::string& p) {
    std::vector<std::string> r;
    for (const auto& s : v)
        if (s.rfind(p, 0) == 0) r.push_back(s);
    return r;
}
// The font set just before the first text call whose text is t ("" when none).
std::string carattere_di(const std::vector<std::string>& v, const std::string& testo) {
    std::string ultimo;
    for (const auto& s : v) {
        if (s.rfind("carattere ", 0) == 0) ultimo = s;
        if (s.rfind("testo ", 0) == 0 && s.size() >= testo.size() &&
            s.compare(s.size() - testo.size(), testo.size(), testo) == 0 &&
            s[s.size() - testo.size() - 1] == ' ')
            return ultimo;
    }
    return "";
}
// The text calls whose text is exactly t.
int conta_testi(const std::vector<std::string>& v, const std::string& t) {
    int n = 0;
    for (const auto& s : v)
        if (s.rfind("testo ", 0) == 0 && s.size() > t.size() &&
            s.compare(s.size() - t.size(), t.size(), t) == 0 && s[s.size() - t.size() - 1] == ' ')
            ++n;
    return n;
}

class VistaRisultati : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        imposta_schermo(1024, 768);
        test::progetto_pulito_da_capo();
        zona_scelta = 0;
        num_zone = 0;
        caso_calcolo = 0;
        vista_iniziale = 0;
        tasto_in_attesa = 0;
        modo_aiuto_testi = 0;
        esecuzione_esempi = 0;
        imposta_tela_dispositivo(2, &tela);
    }
    void TearDown() override {
        imposta_tela_dispositivo(2, nullptr);
        imposta_tela_dispositivo(4, nullptr);
        libera_orologio();
        imposta_rete_generica();
        vista_corrente = 0;
        zona_scelta = 0;
        caso_calcolo = 0;
        scala_zoom_vista = 1;
        fattore_zoom_vista = 1;
        origine_x = origine_y = 0;
        progetto_pulito::TearDown();
    }

    void calcola(const std::string& nome) {
        calcola_rete(progetto_calcolato(nome).string(), 1);
        ASSERT_GT(num_rami, 0) << nome;
        ui_->svuota();
    }
    // The view opened on a 1024 x 768 screen (it opens fitted to the network), then
    // brought to the drawing's own scale and origin, so a world point is its pixel.
    static void apri_alla_scala_del_disegno() {
        vai_attivazione(1024, 768, true);
        origine_x = origine_y = 0;
        scala_zoom_vista = 1;
        fattore_zoom_vista = 1;
    }
    // The view opened at the drawing's scale with the view given, then redrawn afresh.
    const std::vector<std::string>& vista(int codice) {
        apri_alla_scala_del_disegno();
        tela.chiamate.clear();
        cambia_vista(codice);
        return tela.chiamate;
    }

    static void nodo(int n, double x, double y) {
        nodi[n].x = x;
        nodi[n].y = y;
        num_nodi = std::max(num_nodi, n);
    }
    static void ramo(int i, int da, int a, double portata, double lunghezza = 10) {
        rami[i].nodo_iniz = da;
        rami[i].nodo_fin = a;
        rami[i].portata = portata;
        rami[i].lunghezza = lunghezza;
        num_rami = std::max(num_rami, i);
    }
    static int testo(double x, double y, const std::string& t) {
        const int i = ++num_testi;
        testi_x[i] = x;
        testi_y[i] = y;
        testi[i] = string60(t);
        return i;
    }

    test::dispositivo_registrato tela{1024, 768};
    test::ui_registrata ui_;
};

// A generic network drawn by hand: five branches in a row, flows by the value format.
TEST_F(VistaRisultati, EtichettePortataNelFormatoDelloSchema) {
    imposta_rete_generica();
    const double portate[] = {0.00005, 12.3, 12, 123.04, 1500};
    for (int i = 1; i <= 6; ++i) nodo(i, 100.0 * i, 300);
    for (int i = 1; i <= 5; ++i) ramo(i, i, i + 1, portate[i - 1]);
    const auto& c = vista(2);
    for (const char* t : {"12.30", "12.00", "123.0", "1500"}) {
        EXPECT_EQ(conta_testi(c, t), 1) << t;
        EXPECT_EQ(carattere_di(c, t), "carattere courier new 12 #000000") << t;
    }
    EXPECT_EQ(conta_testi(c, "0"), 0);
    // under the middle (250, 300) of branch 2, 40 x 16 centred, 2 pixels clear; origin 0
    EXPECT_TRUE(contiene(c, "testo 230,302 12.30"));
    vista_corrente = 30;
    EXPECT_EQ(etichetta_ramo(2).str(), "") << "no pipe: no velocity, as the branch table's blank cell";
}

TEST_F(VistaRisultati, DimensioneEtichetteDaCinquantaRami) {
    imposta_rete_generica();
    for (int n : {49, 50}) {
        nuovo_progetto();
        imposta_rete_generica();
        // apart, in rows of eight, so that each number has a place beside its own branch only
        for (int i = 1; i <= n; ++i) {
            const double x = 100.0 * (i % 8), y = 100.0 * (i / 8);
            nodo(2 * i - 1, x, y);
            nodo(2 * i, x + 60, y);
            ramo(i, 2 * i - 1, 2 * i, 1);
        }
        const auto& c = vista(1);
        // the fonts of the branch numbers written (black; the nodes' are blue): 12
        // points up to 49 branches, 10 from 50
        std::set<std::string> caratteri;
        std::string ultimo;
        for (const auto& s : c) {
            if (s.starts_with("carattere ")) ultimo = s;
            const std::string testo = s.substr(s.find(' ', 6) + 1);
            const bool numero =
                s.starts_with("testo ") && std::all_of(testo.begin(), testo.end(), [](char k) {
                    return std::isdigit(static_cast<unsigned char>(k));
                });
            if (numero && ultimo.ends_with("#000000")) caratteri.insert(ultimo);
        }
        EXPECT_EQ(caratteri, std::set<std::string>{n == 50 ? "carattere courier new 10 #000000"
                                                           : "carattere courier new 12 #000000"})
            << n;
    }
}

TEST_F(VistaRisultati, ColoreDeiRamiNellOrdineDelleRegole) {
    imposta_rete_generica();
    nodo(1, 0, 0);
    nodo(2, 100, 0);
    ramo(1, 1, 2, 1);
    struct caso {
        std::uint8_t tramo::*marca;
        colore atteso;
    };
    for (const caso& k :
         {caso{&tramo::in_montante, colori::azzurro}, caso{&tramo::in_montante2, colori::fucsia},
          caso{&tramo::in_maglia, colori::verde}, caso{&tramo::in_ingresso, colori::verde_acqua},
          caso{&tramo::in_derivazione, colori::blu}}) {
        rami[1] = tramo{};
        rami[1].nodo_iniz = 1;
        rami[1].nodo_fin = 2;
        rami[1].in_montante = 1;  // a later rule overrides the riser
        rami[1].*k.marca = 1;
        EXPECT_EQ(colore_ramo(1), k.atteso);
    }
    ramo_cercato = 1;
    EXPECT_EQ(colore_ramo(1), colori::giallo);
    linee_marcate[1] = 1;
    EXPECT_EQ(colore_ramo(1), colori::rosso);
    linee_marcate[1] = 0;
    ramo_cercato = 0;
}

// Calculated projects of several kinds: the corner titles and legends of each view.
TEST_F(VistaRisultati, TitoliELegendePerVista) {
    struct caso {
        const char* progetto;
        int vista;
        std::vector<std::string> titoli;
        std::vector<std::string> legenda;
    };
    const std::vector<caso> casi = {
        {"tipo_radiatori.rete",
         1,
         {"rami e nodi"},
         {"derivazione", "montante", "anello", "montante2", "ingresso"}},
        {"tipo_radiatori.rete", 4, {"diametri"}, {"<25 mm", "tra 25 e 50", ">500"}},
        {"tipo_radiatori.rete", 30, {"Velocità[m/s][colori in base alla velocità]"}, {"<0,5 m/s", ">7,5"}},
        {"tipo_radiatori.rete", 122, {"apertura detentori"}, {"apertura", "chiusura"}},
        {"tipo_radiatori.rete", 65, {"detentori", "Detentori"}, {}},
        {"tipo_radiatori.rete", 5, {"Lunghezze[m]"}, {}},
        // a fire network's flows are in L/min: its title is written once, in that unit
        {"tipo_antincendio.rete", 2, {" portate  in L/m"}, {}},
        {"tipo_idrosanitaria.rete", 2, {" portate  in mc/h", "Unità di carico"}, {}},
        {"tipo_generico.rete", 55, {"valvole", "Valvole"}, {}},
        {"tipo_generico.rete", 15, {" Quote dei nodi"}, {}},
        {"tipo_aeraulica.rete", 3, {"perdite rami in Pa"}, {}},
        {"tipo_scarichi.rete", 44, {"pendenze collettori in %"}, {}},
        {"tipo_scarichi.rete", 159, {"Unità di scarico"}, {}},
        // drainage flows are in L/s, as its branch labels
        {"tipo_scarichi.rete", 2, {" portate  in L/s"}, {}},
        {"tipo_generico.rete", 12, {"testi inseriti="}, {}},
    };
    for (const caso& k : casi) {
        calcola(k.progetto);
        const auto& c = vista(k.vista);
        std::vector<std::string> titoli;
        for (const auto& s : con_prefisso(c, "testo "))
            if (auto p = s.find(" videata="); p != std::string::npos) titoli.push_back(s.substr(p + 9));
        ASSERT_EQ(titoli.size(), k.titoli.size()) << k.progetto << " " << k.vista;
        for (std::size_t t = 0; t < titoli.size(); ++t) {
            if (k.vista == 12)
                EXPECT_EQ(titoli[t], "testi inseriti=" + str_intero(num_testi, 4));
            else
                EXPECT_EQ(titoli[t], k.titoli[t]) << k.progetto << " " << k.vista;
        }
        for (const auto& l : k.legenda) EXPECT_EQ(conta_testi(c, l), 1) << k.progetto << " " << l;
        if (k.vista == 1) {
            // the row of "montante2" is a fuchsia line, as the riser-2 branches are
            auto p = std::find_if(c.begin(), c.end(),
                                  [](const std::string& s) { return s.ends_with(" montante2"); });
            ASSERT_NE(p, c.end());
            EXPECT_NE(std::find(c.begin(), p, "penna #FF00FF 8 0"), p);
            // row 4 at 0.16 H; at 0.915 W its longest text ("derivazione", 88 pixels) would
            // reach the view's edge, so the column stands 16 pixels inside it
            EXPECT_TRUE(contiene(c, "sposta 920,122")) << "row 4 at 1024 - 88 - 16, 0.16 H";
        }
        if (k.vista == 2 && std::string(k.progetto) == "tipo_idrosanitaria.rete") {
            bool uc = false;
            for (const auto& s : con_prefisso(c, "testo "))
                if (s.find(" UC=") != std::string::npos) uc = true;
            EXPECT_TRUE(uc);
        }
    }
}

// Whether an arrowhead ends at node n: the shown flow of a branch with an arrow runs into it.
bool punta_al_nodo(std::int32_t n) {
    for (std::int32_t i = 1; i <= num_rami; ++i)
        if (freccia_ramo(i) && (portata_mostrata(i) < 0 ? rami[i].nodo_iniz : rami[i].nodo_fin) == n)
            return true;
    return false;
}

TEST_F(VistaRisultati, NumeriDeiNodiInBluEIngressoInRosso) {
    calcola("tipo_radiatori.rete");
    const auto& c = vista(1);
    int rossi = 0, accanto = 0;
    for (std::int32_t n = 1; n <= num_nodi; ++n) {
        const std::string numero = std::to_string(n);
        const int x = static_cast<int>(nodi[n].x) - 8 * static_cast<int>(numero.size());
        const int y = static_cast<int>(nodi[n].y) - 8;  // half the height of "1" (16)
        const std::string atteso = "testo " + std::to_string(x) + "," + std::to_string(y) + " " + numero;
        auto p = std::find(c.begin(), c.end(), atteso);
        // ending at the node, unless an arrowhead ends there: then beside it
        if (punta_al_nodo(n)) {
            EXPECT_EQ(p, c.end()) << atteso << " over an arrowhead";
            p = std::find_if(c.begin(), c.end(), [&](const std::string& s) {
                return s.starts_with("testo ") && s.ends_with(" " + numero) && s != atteso;
            });
            ++accanto;
        }
        ASSERT_NE(p, c.end()) << atteso;
        const bool ingresso = rami[1].nodo_iniz == n;
        std::string carattere;
        for (auto q = c.begin(); q != p; ++q)
            if (q->rfind("carattere", 0) == 0) carattere = *q;
        if (carattere == "carattere courier new 14 #FF0000")
            ++rossi;
        else
            EXPECT_EQ(carattere, "carattere courier new 12 #0000FF") << n;
        (void)ingresso;
    }
    EXPECT_EQ(rossi, 1) << "one inlet";
    EXPECT_GT(accanto, 0);
}

// A text of blanks is stored empty: it draws nothing and the comments after it are drawn.
TEST_F(VistaRisultati, TestiDiCommentoAncheDopoUnTestoVuoto) {
    imposta_rete_generica();
    nodo(1, 0, 0);
    nodo(2, 100, 0);
    ramo(1, 1, 2, 1);
    testo(10, 20, "%blu");
    testo(10, 40, "&rosso");
    testo(10, 60, "L=5");
    ASSERT_TRUE(testi[testo(10, 80, "   ")].vuoto());
    testo(10, 100, "%dopo");
    testo(10, 120, "&ancora");
    const auto& c = vista(6);
    EXPECT_EQ(carattere_di(c, "blu"), "carattere courier new 12 #0000FF");
    EXPECT_EQ(carattere_di(c, "rosso"), "carattere courier new 12 #FF0000");
    EXPECT_EQ(conta_testi(c, "L=5"), 0);
    EXPECT_EQ(conta_testi(c, "dopo"), 1);
    EXPECT_EQ(carattere_di(c, "dopo"), "carattere courier new 12 #0000FF");
    EXPECT_EQ(carattere_di(c, "ancora"), "carattere courier new 12 #FF0000");
    // view 12: every text but the empty one, prefixes styled, comments by both passes
    const auto& t = vista(12);
    EXPECT_EQ(conta_testi(t, "L=5"), 1);
    EXPECT_EQ(conta_testi(t, "blu"), 2);
    EXPECT_EQ(conta_testi(t, "dopo"), 2);
}

TEST_F(VistaRisultati, VistaErrori) {
    imposta_rete_generica();
    nodo(1, 0, 0);
    nodo(2, 100, 0);
    nodo(3, 200, 0);
    ramo(1, 1, 2, 1);
    ramo(2, 2, 3, 1);
    errori_rami[1] = 1;
    errori_rami[2] = 4;
    testi_stato[testo(50, 50, "IDR=1")] = 3;
    testi_stato[testo(50, 70, "#messaggio")] = 5;
    const auto& c = vista(100);
    EXPECT_TRUE(contiene(c, "testo 50,0 R=  1 lunghezza non definita"));
    EXPECT_TRUE(contiene(c, "testo 150,0 R=  2 ramo non collegato!"));
    EXPECT_TRUE(contiene(c, "testo 50,50 IDR=1 non riferito a nodo ingresso"));
    EXPECT_TRUE(contiene(c, "testo 50,70 messaggio"));
    EXPECT_EQ(carattere_di(c, "IDR=1 non riferito a nodo ingresso"), "carattere courier new 12 #FF0000");
    EXPECT_TRUE(contiene(c, "testo -8,-8 1")) << "node numbers in the error view too";
    // nodes 2 and 3, where the arrowheads end, beside them
    EXPECT_FALSE(contiene(c, "testo 92,-8 2"));
    EXPECT_FALSE(contiene(c, "testo 192,-8 3"));
    EXPECT_EQ(conta_testi(c, "2"), 1);
    EXPECT_EQ(conta_testi(c, "3"), 1);
    errori_rami[1] = errori_rami[2] = 0;
}

TEST_F(VistaRisultati, UtenzeUnSimboloPerNodoESenzaValoreSeNonAttiva) {
    imposta_rete_antincendio();
    nodo(1, 100, 200);
    nodo(2, 300, 200);
    ramo(1, 1, 2, 60);
    num_utenze = 3;
    for (int u = 1; u <= 3; ++u) {
        utenze[u] = tutenza{};
        utenze[u].tipo_utenza = 10;
        utenze[u].codice = 1;
    }
    utenze[1].nodo = 2;
    utenze[1].stato = 3;
    utenze[1].portata_utenza = 120;
    utenze[2].nodo = 2;
    utenze[2].stato = 1;
    utenze[3].nodo = 1;
    utenze[3].stato = 2;
    const auto& c = vista(13);
    EXPECT_TRUE(contiene(c, "immagine 268,168 idrante_piu risorsa 1 1")) << "bottom-right at node 2";
    EXPECT_TRUE(contiene(c, "immagine 68,168 idrante_off risorsa 1 1"));
    EXPECT_EQ(con_prefisso(c, "immagine 268,168").size(), 1u) << "one symbol for the node";
    EXPECT_TRUE(contiene(c, "testo 300,210  120.0")) << "the first user's flow, 10 below the node";
    EXPECT_EQ(con_prefisso(c, "testo 100,210").size(), 0u) << "no value of a user not active";
    const auto titolo = con_prefisso(c, "testo 10,9");
    ASSERT_FALSE(titolo.empty());
    EXPECT_NE(titolo.back().find("videata=Utenze "), std::string::npos);
    EXPECT_TRUE(contiene(c, "immagine 904,29 idrante_off risorsa 1 1")) << "hydrant legend, row 1";
    EXPECT_EQ(simbolo_utenza(2), "idrante");
    utenze[2].tipo_utenza = 11;
    utenze[2].stato = 4;
    EXPECT_EQ(simbolo_utenza(2), "sprinkler_giallo");
}

TEST_F(VistaRisultati, SimboliPerTipoDiRete) {
    nodo(1, 0, 0);
    nodo(2, 100, 0);
    ramo(1, 1, 2, 1);
    num_utenze = 1;
    utenze[1] = tutenza{};
    utenze[1].nodo = 2;
    struct caso {
        void (*tipo)();
        std::uint8_t tipo_utenza;
        const char* simbolo;
    };
    for (const caso& k :
         {caso{imposta_rete_gas_bassa, 0, "fiamma"}, caso{imposta_rete_irrigatori, 0, "irrigatore"},
          caso{imposta_rete_idrosanitaria, 0, "rubinetto_utenza"},
          caso{imposta_rete_radiatori, 0, "radiatore_utenza"}, caso{imposta_rete_fancoil, 0, "fancoil"},
          caso{imposta_rete_scarichi, 0, "scarico"}, caso{imposta_rete_scarichi, 1, "scarico"},
          caso{imposta_rete_acquedotto, 0, "famiglie_utenza"},
          caso{imposta_rete_aeraulica, 2, "bocchetta_ripresa"},
          caso{imposta_rete_generica, 0, "rubinetto_utenza"}}) {
        k.tipo();
        utenze[1].tipo_utenza = k.tipo_utenza;
        EXPECT_EQ(simbolo_utenza(1), k.simbolo);
    }
}

// A series group drawn after a parallel one keeps its own symbol.
TEST_F(VistaRisultati, PompeDalloSlotProprio) {
    imposta_rete_generica();
    nodo(1, 0, 0);
    nodo(2, 400, 0);
    nodo(3, 400, 400);
    ramo(1, 1, 2, 1);
    ramo(2, 2, 3, 1);
    dati_generali.rami_pompe[1] = 1;
    dati_generali.numero_pompe[1] = 3;
    dati_generali.pompe_in_parallelo[1] = 1;
    dati_generali.rami_pompe[2] = 2;
    dati_generali.numero_pompe[2] = 2;
    dati_generali.pompe_in_parallelo[2] = 0;
    dati_generali.velocita_pompe[2] = 80;
    dati_generali.rami_pompe[3] = 2;
    dati_generali.numero_pompe[3] = 1;
    const auto& c = vista(1);
    const auto img = con_prefisso(c, "immagine ");
    ASSERT_EQ(img.size(), 3u);
    EXPECT_EQ(img[0], "immagine 100,0 pompa_parallelo risorsa 1 1");
    EXPECT_EQ(img[1], "immagine 400,100 pompa_serie risorsa 1 1");
    EXPECT_EQ(img[2], "immagine 400,100 pompa risorsa 1 1");
    EXPECT_EQ(numero_pompe_gruppo, 1) << "the last group at nominal speed";
    imposta_rete_aeraulica();
    EXPECT_EQ(simbolo_pompa_slot(3), "fan");
    imposta_rete_scarichi();
    EXPECT_EQ(simbolo_pompa_slot(3), "pompa") << "a drainage lift pump is no fan";
}

TEST_F(VistaRisultati, ValvoleAlCentroDelRamoESimboliDiscontinuita) {
    imposta_rete_radiatori();
    nodo(1, 100, 100);
    nodo(2, 301, 100);
    ramo(1, 1, 2, 1);
    rami[1].valvola = 3;
    testo(50, 60, "DIS=9");
    testo(50, 90, "DIS=7");
    const auto& c = vista(55);
    EXPECT_TRUE(contiene(c, "immagine 168,68 saracinesca risorsa 1 1")) << "midpoint 200 truncated";
    const auto& s = vista(40);
    EXPECT_EQ(con_prefisso(s, "immagine 50,60 gomito90").size(), 2u) << "drawn in step 9 and in the overlay";
    EXPECT_EQ(con_prefisso(s, "immagine 50,90").size(), 0u);
}

// Node values: pressures as the listing's node table prints them, elevations from the "@"
// texts. A free outlet's node is at zero pressure and shows no value.
TEST_F(VistaRisultati, ValoriAiNodi) {
    calcola("tipo_generico.rete");
    const auto qp = test::qp_dal_testo().celle;
    ASSERT_FALSE(qp.empty());
    const auto& c = vista(14);
    int scritti = 0, al_posto = 0;
    std::map<std::string, int> valori;
    for (std::int32_t n = 1; n <= num_nodi; ++n) {
        const std::string valore =
            qp.count(n) != 0 && std::strtod(qp.at(n).c_str(), nullptr) != 0 ? qp.at(n) : "";
        if (valore.empty()) continue;
        ++scritti;
        ++valori[valore];
        // 10 below its node, or beside it where that covers an arrowhead or crosses the frame
        const std::string atteso = "testo " + std::to_string(static_cast<int>(nodi[n].x)) + "," +
                                   std::to_string(static_cast<int>(nodi[n].y) + 10) + " " + valore;
        al_posto += contiene(c, atteso) ? 1 : 0;
    }
    EXPECT_GT(scritti, 0);
    // node 1 stands on the frame
    EXPECT_EQ(al_posto, scritti - 1);
    for (const auto& [v, volte] : valori) EXPECT_EQ(conta_testi(c, v), volte) << v;
}

// An inlet's "H=" is a level whatever its sign: 0 m and -5 m are shown as the inlet's head,
// not as its node's drawn level; without "H=" the node's level stays.
TEST_F(VistaRisultati, QuotaDellIngressoAncheZeroONegativa) {
    imposta_rete_generica();
    nodo(1, 100, 300);
    nodo(2, 600, 300);
    ramo(1, 1, 2, 1);
    nodi[1].quota_testo = 12;
    nodi[2].quota_testo = 7;
    num_ingressi = 1;
    reti_ingresso[1].nodoiniz = 1;
    for (const auto& [data, altezza, atteso] :
         {std::tuple{true, 0.0, 0.0}, {true, -5.0, -5.0}, {false, 0.0, 12.0}}) {
        reti_ingresso[1].piniziale_data = data;
        reti_ingresso[1].piniziale = altezza;
        const auto& c = vista(15);
        EXPECT_EQ(conta_testi(c, testo_reale_auto(atteso)), 1) << atteso;
    }
    num_ingressi = 0;
    reti_ingresso[1].piniziale_data = false;
}

// --- Commands ------------------------------------------------------------------------------

class VistaComandi : public VistaRisultati {
protected:
    // A key; true when it redrew the view.
    bool tasto(int t) {
        tela.chiamate.clear();
        tastopremuto(t);
        return !tela.chiamate.empty();
    }
    void apri() {
        apri_alla_scala_del_disegno();
        tela.chiamate.clear();
    }
    static void rete_tre_rami() {
        nodo(1, 0, 0);
        nodo(2, 750, 0);
        nodo(3, 750, 400);
        nodo(4, 150, 400);
        ramo(1, 1, 2, 2);
        ramo(2, 2, 3, 1);
        ramo(3, 3, 4, 1);
    }
};

TEST_F(VistaComandi, ZoneDiIrrigazioneConLaSecondaCifra) {
    imposta_rete_irrigatori();
    rete_tre_rami();
    num_zone = 3;
    apri();
    EXPECT_FALSE(tasto('Q'));
    EXPECT_EQ(tasto_in_attesa, 'Q');
    EXPECT_FALSE(tasto('5')) << "zone 5 of 3: set, nothing drawn";
    EXPECT_EQ(zona_scelta, 5);
    EXPECT_EQ(tasto_in_attesa, 0);
    EXPECT_FALSE(tasto('Q'));
    EXPECT_EQ(zona_scelta, 0);
    EXPECT_TRUE(tasto(tasto::tastierino_0 + 2));
    EXPECT_EQ(vista_corrente, 2);
    EXPECT_EQ(zona_scelta, 2);
    EXPECT_TRUE(tasto('V'));
    EXPECT_EQ(tasto_in_attesa, 'V');
    EXPECT_TRUE(tasto('3'));
    EXPECT_EQ(vista_corrente, 30);
    EXPECT_EQ(zona_scelta, 3);
}

TEST_F(VistaComandi, CasiAntincendioAttendonoIlSegno) {
    imposta_rete_antincendio();
    rete_tre_rami();
    caso_calcolo = 4;
    apri();
    EXPECT_FALSE(tasto('Q'));
    EXPECT_TRUE(tasto('L'));
    EXPECT_EQ(vista_corrente, 5);
    EXPECT_TRUE(tasto(tasto::piu));
    EXPECT_EQ(vista_corrente, 221);
    EXPECT_EQ(tasto_in_attesa, 0);
    EXPECT_EQ(fattore_zoom_vista, 1) << "the sign was the case's, not a zoom";
    EXPECT_TRUE(tasto('H')) << "the losses are shown, then the sign awaited";
    EXPECT_EQ(tasto_in_attesa, 'H');
    EXPECT_TRUE(tasto(tasto::meno_tastierino));
    EXPECT_EQ(vista_corrente, 332);
}

// Keys that a kind has not: the handler ends with nothing drawn.
TEST_F(VistaComandi, TastiSenzaEffettoPerTipoDiRete) {
    struct caso {
        void (*tipo)();
        int tasto;
        bool disegna;
        int vista;
    };
    for (const caso& k :
         {caso{imposta_rete_idrosanitaria, 'H', false, 1}, caso{imposta_rete_idrosanitaria, 'V', false, 1},
          caso{imposta_rete_scarichi, 'H', false, 1}, caso{imposta_rete_scarichi, 'V', false, 1},
          caso{imposta_rete_gas_bassa, 'K', false, 1}, caso{imposta_rete_gas_media, 'K', true, 14},
          caso{imposta_rete_gas_media, 'I', false, 1}, caso{imposta_rete_generica, 'I', true, 15},
          caso{imposta_rete_generica, 'X', true, 55}, caso{imposta_rete_scarichi, 'J', true, 44},
          caso{imposta_rete_scarichi, 'S', true, 159}, caso{imposta_rete_radiatori, 'W', true, 122},
          caso{imposta_rete_generica, 'A', true, 22}, caso{imposta_rete_generica, 'T', true, 12}}) {
        nuovo_progetto();
        k.tipo();
        rete_tre_rami();
        apri();
        EXPECT_EQ(tasto(k.tasto), k.disegna) << char(k.tasto);
        EXPECT_EQ(vista_corrente, k.vista) << char(k.tasto);
    }
    imposta_rete_generica();
    apri();
    tasto('U');
    tasto('L');
    EXPECT_EQ(vista_corrente, 13) << "L leaves the users view";
}

// A network drawn far from the editor's origin: the view opens on all of it, every branch
// drawn from end to end inside the view, below the title band; a dialog of the view leaves
// the view where it was.
TEST_F(VistaComandi, SiApreSullaReteIntera) {
    imposta_rete_generica();
    const double dx = 80000, dy = -45000;
    nodo(1, dx, dy);
    nodo(2, dx + 3000, dy);
    nodo(3, dx + 3000, dy + 1800);
    nodo(4, dx + 200, dy + 1800);
    ramo(1, 1, 2, 2);
    ramo(2, 2, 3, 1);
    ramo(3, 3, 4, 1);
    tela.chiamate.clear();
    vai_attivazione(1024, 768, true);
    const double W = 1024, H = 768;
    auto dentro = [&](double x, double y) {
        const double sx = (x - origine_x) * scala_zoom_vista, sy = (y - origine_y) * scala_zoom_vista;
        return sx >= 0.04 * W && sx <= 0.96 * W && sy >= 0.09 * H && sy <= 0.96 * H;
    };
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(dentro(nodi[n].x, nodi[n].y)) << "node " << n;
    // each branch drawn: a stroke from one end's pixel to the other's (within the arrow's
    // rounding)
    const auto& c = tela.chiamate;
    auto schermo = [](int n) {
        return std::pair<double, double>{(nodi[n].x - origine_x) * scala_zoom_vista,
                                         (nodi[n].y - origine_y) * scala_zoom_vista};
    };
    for (int b = 1; b <= 3; ++b) {
        const auto [xa, ya] = schermo(rami[b].nodo_iniz);
        const auto [xb, yb] = schermo(rami[b].nodo_fin);
        bool trovato = false;
        for (std::size_t i = 0; i + 1 < c.size() && !trovato; ++i) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (std::sscanf(c[i].c_str(), "sposta %d,%d", &x1, &y1) != 2) continue;
            if (std::sscanf(c[i + 1].c_str(), "linea %d,%d", &x2, &y2) != 2) continue;
            trovato = std::fabs(x1 - xa) <= 2 && std::fabs(y1 - ya) <= 2 && std::fabs(x2 - xb) <= 2 &&
                      std::fabs(y2 - yb) <= 2;
            if (trovato) {
                for (int v : {x1, x2}) EXPECT_TRUE(v >= 0 && v < W);
            }
        }
        EXPECT_TRUE(trovato) << "branch " << b;
    }
    // the view fills the window one way or the other
    EXPECT_TRUE(3000 * scala_zoom_vista > 0.8 * W || 1800 * scala_zoom_vista > 0.75 * H);
    // back from a dialog: origin and zoom as they were
    const std::int32_t ox = origine_x, oy = origine_y;
    const double scala = scala_zoom_vista;
    riattiva_vista();
    EXPECT_EQ(origine_x, ox);
    EXPECT_EQ(origine_y, oy);
    EXPECT_EQ(scala_zoom_vista, scala);
}

TEST_F(VistaComandi, RicercaRamoSpostaLOrigine) {
    imposta_rete_generica();
    rete_tre_rami();
    apri();
    struct caso {
        const char* ramo;
        std::int32_t ox, oy;
    };
    // 1: horizontal from x 0 (y kept); 2: vertical at x 750 (x kept); 3: from x 150 to 750
    for (const caso& k : {caso{"1", 0, 77}, caso{"2", 77, 0}, caso{"3", 0, 77}}) {
        origine_x = origine_y = 77;
        ui_->testi.push_back(std::string(k.ramo));
        tela.chiamate.clear();
        // the activation after the dialog keeps the view where it was: the coordinate the
        // branch does not set stays
        vista_iniziale = 0;
        EXPECT_TRUE(cerca_ramo_vista());
        EXPECT_EQ(origine_x, k.ox) << k.ramo;
        EXPECT_EQ(origine_y, k.oy) << k.ramo;
    }
    nodo(4, 950, 400);  // branch 3 from 750 to 950
    ui_->testi.push_back(std::string("3"));
    tasto('R');
    EXPECT_EQ(origine_x, 550);
    EXPECT_EQ(ramo_cercato, 3);
    ui_->testi.push_back(std::string("9"));
    ui_->svuota();
    tasto('R');
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"nessun ramo!"});
}

TEST_F(VistaComandi, RicercaPercorsoEMaglia) {
    imposta_rete_generica();
    rete_tre_rami();
    num_percorsi = 1;
    percorsi[1].num_rami = 2;
    percorsi[1].rami[1] = 1;
    percorsi[1].rami[2] = 2;
    apri();
    ui_->testi.push_back(std::string("1"));
    EXPECT_TRUE(tasto('F'));
    EXPECT_EQ(vista_corrente, 3);
    // branches 1 and 2 red, 3 black
    EXPECT_EQ(con_prefisso(tela.chiamate, "penna #FF0000 1 0").size(), 2u);
    for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(linee_marcate[i], 0) << "marks cleared by the redraw";
    ui_->svuota();
    tasto('P');  // no answer: "nessun percorso!", then view 8
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"nessun percorso!"});
    ui_->svuota();
    tasto('N');
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"nessun nodo!"});
    EXPECT_EQ(vista_corrente, 1);
    ui_->svuota();
    tasto('M');
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{"nessuna maglia!"});
}

// Sewer networks have no path search: O shows the velocities and asks nothing. Elsewhere,
// with no path calculated, the search says so without asking.
void imposta_rete_fognature() { imposta_tipo_rete(30); }

TEST_F(VistaComandi, RicercaPercorsoSenzaPercorsiNonChiede) {
    struct caso {
        void (*tipo)();
        int tasto;
        int vista;
        std::vector<std::string> avvisi;
    };
    const std::vector<std::string> nessuno{"nessun percorso!"};
    for (const caso& k :
         {caso{imposta_rete_fognature, 'O', 30, {}}, caso{imposta_rete_fognature, 'P', 8, {}},
          caso{imposta_rete_generica, 'O', 0, nessuno}, caso{imposta_rete_scarichi, 'F', 0, nessuno}}) {
        nuovo_progetto();
        k.tipo();
        rete_tre_rami();
        num_percorsi = 0;
        apri();
        ui_->svuota();
        ui_->testi.push_back(std::string("1"));
        tasto(k.tasto);
        // (0: the view the message's closing leaves is not this test's business)
        if (k.vista != 0) {
            EXPECT_EQ(vista_corrente, k.vista) << char(k.tasto);
        }
        for (const auto& i : ui_->registro) EXPECT_NE(i.tipo, "input") << char(k.tasto) << " " << i.testo;
        EXPECT_EQ(ui_->messaggi("informazione"), k.avvisi) << char(k.tasto);
        ui_->testi.clear();
    }
}

// A calculated drainage network's chains are its paths: O asks for one and draws it red in
// the diameter view. fognature_2's first chain runs 1-3-...-10-20-21.
TEST_F(VistaComandi, RicercaPercorsoNegliScarichiCalcolati) {
    test::cartella_temporanea cartella;
    test::calcola_copia_esempio(test::cartella_eseguibile() / "esempi" / "fognature_2.rete",
                                cartella.percorso());
    ASSERT_TRUE(rete_scarichi());
    ASSERT_GT(num_percorsi, 1);
    const tpercorso& p = percorsi[1];
    ASSERT_GE(p.num_rami, 2);
    auto inizio = [](std::int32_t r) { return r > 0 ? rami[r].nodo_iniz : rami[-r].nodo_fin; };
    auto fine = [](std::int32_t r) { return r > 0 ? rami[r].nodo_fin : rami[-r].nodo_iniz; };
    EXPECT_EQ(inizio(p.rami[1]), 1);
    EXPECT_EQ(fine(p.rami[p.num_rami]), 21);
    for (int k = 2; k <= p.num_rami; ++k) EXPECT_EQ(inizio(p.rami[k]), fine(p.rami[k - 1])) << k;
    vai_attivazione(1024, 768, true);
    auto rossi = [this] {
        std::size_t n = 0;
        for (const std::string& c : tela.chiamate) n += c.starts_with("penna #FF0000 ");
        return n;
    };
    tela.chiamate.clear();
    cambia_vista(4);
    const std::size_t rossi_prima = rossi();
    cambia_vista(30);
    ui_->svuota();
    ui_->testi.push_back(std::string("1"));
    EXPECT_TRUE(tasto('O'));
    ASSERT_FALSE(ui_->registro.empty());
    EXPECT_EQ(ui_->registro.front().tipo, "input");
    EXPECT_EQ(ui_->registro.front().testo, "percorso da cercare=");
    EXPECT_TRUE(ui_->messaggi("informazione").empty());
    EXPECT_EQ(vista_corrente, 4);
    EXPECT_GT(rossi(), rossi_prima);
}

// Zoom in the view's transform: the network and the drawing store keep their coordinates.
TEST_F(VistaComandi, ZoomNeiLimitiSenzaToccareModelloEDisegno) {
    imposta_rete_generica();
    rete_tre_rami();
    testo(100, 100, "%nota");
    aree[1] = tarea{10, 10, 50, 50, 1};
    num_aree = 1;
    num_immagini = 1;
    immagini_disegno[1].x = 30;
    immagini_disegno[1].y = 40;
    apri();
    tasto(tasto::piu_tastierino);
    EXPECT_TRUE(contiene(tela.chiamate, "linea 825,0")) << "750 x 1.1";
    EXPECT_TRUE(contiene(tela.chiamate, "testo 110,110 nota"));
    int passi = 1;
    while (passi < 20) {
        const double f = fattore_zoom_vista;
        tasto(tasto::piu);
        if (fattore_zoom_vista == f) break;
        ++passi;
    }
    EXPECT_EQ(passi, 10);
    EXPECT_NEAR(scala_zoom_vista, std::pow(1.1, 10), 1e-9);
    EXPECT_EQ(nodi[2].x, 750);
    EXPECT_EQ(testi_x[1], 100);
    EXPECT_EQ(aree[1].x2, 50);
    EXPECT_EQ(immagini_disegno[1].x, 30);
    apri();
    EXPECT_EQ(fattore_zoom_vista, 1) << "a new showing starts at 1";
    passi = 0;
    while (passi < 60) {
        const double f = fattore_zoom_vista;
        tasto(tasto::meno);
        if (fattore_zoom_vista == f) break;
        ++passi;
    }
    EXPECT_EQ(passi, 30) << "0.9^31 would not exceed 0.04";
    // a dialog of the view keeps the zoom
    riattiva_vista();
    EXPECT_NEAR(fattore_zoom_vista, std::pow(0.9, 30), 1e-12);
    EXPECT_NEAR(x_mondo_vista(100), 100 / std::pow(0.9, 30), 1e-6);
}

TEST_F(VistaComandi, ClicSulRamoMostraIlRapportoECommutaLUtenza) {
    calcola("tipo_generico.rete");
    std::int32_t u = 0;
    for (std::int32_t k = 1; k <= num_utenze && !u; ++k)
        if (utenze[k].nodo > 0 && utenze[k].stato == 1) u = k;
    ASSERT_GT(u, 0);
    const std::int32_t n = utenze[u].nodo;
    ASSERT_EQ(cerca_utenza_nodo(n), u);
    apri();
    const int x = static_cast<int>(nodi[n].x), y = static_cast<int>(nodi[n].y);
    ui_->svuota();
    trovailramo(x, y);
    EXPECT_EQ(ui_->registro.size(), 1u);
    EXPECT_EQ(utenze[u].stato, 2);
    for (int p = 1; p <= num_percorsi; ++p) {
        if (percorsi[p].nodo_finale == n) {
            EXPECT_EQ(percorsi[p].attivo, 0);
        }
    }
    trovailramo(x, y);
    EXPECT_EQ(utenze[u].stato, 1);
    for (int p = 1; p <= num_percorsi; ++p) {
        if (percorsi[p].nodo_finale == n) {
            EXPECT_EQ(percorsi[p].attivo, 1);
        }
    }
    ui_->svuota();
    trovailramo(-5000, -5000);
    EXPECT_TRUE(ui_->registro.empty()) << "far from every branch";
}

// The words of a line, each with the character position it ends at.
std::vector<std::pair<std::string, int>> parole_con_fine(const std::string& riga) {
    std::vector<std::pair<std::string, int>> p;
    for (std::size_t k = 0; k < riga.size(); ++k) {
        if (riga[k] == ' ') continue;
        const std::size_t fine = std::min(riga.find(' ', k), riga.size());
        p.emplace_back(riga.substr(k, fine - k), static_cast<int>(fine));
        k = fine;
    }
    return p;
}

// The cells of the last table of the listing whose title line holds `titolo` (or, with
// colonna, whose column titles hold it): for each branch, each column title (a repeated one
// with "#2") and the number that ends where that title ends.
std::map<int, std::map<std::string, std::string>> celle_tabella(const std::vector<std::string>& tabulato,
                                                                const std::string& titolo,
                                                                bool colonna = false) {
    // a line's mark ("%" for titles, "@" for red lines) stands before its text
    const auto senza_segno = [](std::string s) {
        if (!s.empty() && std::string_view("%&$@").find(s[0]) != std::string_view::npos) s.erase(0, 1);
        return s;
    };
    std::size_t t = tabulato.size();
    for (std::size_t k = 0; k + 1 < tabulato.size(); ++k) {
        if (!colonna && tabulato[k].find(titolo) != std::string::npos) t = k + 1;
        if (colonna && tabulato[k].starts_with("%"))
            for (const auto& w : parole_con_fine(senza_segno(tabulato[k])))
                if (w.first == titolo) t = k;
    }
    std::map<int, std::map<std::string, std::string>> celle;
    if (t + 2 >= tabulato.size()) return celle;
    auto titoli = parole_con_fine(senza_segno(tabulato[t]));
    for (std::size_t k = 1; k < titoli.size(); ++k)
        for (std::size_t j = 0; j < k; ++j)
            if (titoli[j].first == titoli[k].first) titoli[k].first += "#2";
    for (std::size_t k = t + 2; k < tabulato.size(); ++k) {
        const auto p = parole_con_fine(senza_segno(tabulato[k]));
        if (p.empty() || !std::isdigit(static_cast<unsigned char>(p[0].first[0]))) break;
        auto& riga = celle[std::stoi(p[0].first)];
        for (const auto& [parola, fine] : p)
            for (const auto& [nome, fine_titolo] : titoli)
                if (fine == fine_titolo) riga[nome] = parola;
    }
    return celle;
}

// The figure after "nome:" or "nome=" in the report's lines.
std::string figura(const std::vector<std::string>& righe, const std::string& nome) {
    for (const auto& r : righe) {
        const std::size_t k = r.find(nome);
        if (k == std::string::npos) continue;
        std::size_t a = r.find_first_of(":=", k + nome.size());
        if (a != std::string::npos) a = r.find_first_not_of(' ', a + 1);
        if (a == std::string::npos) return "";
        return r.substr(a, r.find(' ', a) - a);
    }
    return "";
}

// The report's lines against the branch's own figures.
TEST_F(VistaComandi, RapportoDelRamo) {
    calcola("tipo_radiatori.rete");
    std::int32_t r = 0;
    for (std::int32_t i = 1; i <= num_rami && !r; ++i)
        if (ramo_ha_utenza(i)) r = i;
    ASSERT_GT(r, 0);
    scrivi_dati_ramo(r);
    std::vector<std::string> righe;
    for (int k = 1; k <= num_righe_tabulato; ++k) righe.push_back(righe_tabulato[k].str());
    char atteso[120];
    // three significant figures below 1, four from 1 up
    const auto tre_o_quattro = [](double x) {
        char b[40];
        std::snprintf(b, sizeof b, std::fabs(x) < 1 ? "%.3g" : "%.4g", x);
        return std::stod(b);
    };
    ASSERT_GE(righe.size(), 10u);
    EXPECT_EQ(righe[0].substr(0, 17),
              "ramo:" + std::string(r < 10 ? "  " : " ") + std::to_string(r) + " Q[mc/h]=");
    EXPECT_DOUBLE_EQ(std::stod(figura(righe, "Q[mc/h]")), tre_o_quattro(rami[r].portata));
    EXPECT_DOUBLE_EQ(std::stod(figura(righe, "Q[l/min]")), tre_o_quattro(rami[r].portata * 16.667));
    EXPECT_DOUBLE_EQ(std::stod(figura(righe, " L")), tre_o_quattro(rami[r].lunghezza));
    std::snprintf(atteso, sizeof atteso, "nodo iniziale=%3d finale=%3d", rami[r].nodo_iniz, rami[r].nodo_fin);
    EXPECT_EQ(righe[1], atteso);
    EXPECT_TRUE(contiene(righe, "discontinuità"));
    EXPECT_TRUE(contiene(righe, "progr....codice....des............    Num"));
    EXPECT_TRUE(contiene(righe, std::string(39, '-')));
    // the heading names the unit of the values: the listing's unit for heating
    const std::string u = unita_pressione_corrente == 1   ? "kPa"
                          : unita_pressione_corrente == 3 ? "mH2O"
                                                          : "?";
    EXPECT_TRUE(contiene(righe, "---Perdite in " + u + "---"));
    const double totale = std::fabs(perdite_ramo_complete(r).totale) / (u == "kPa" ? 1000 : 9810);
    EXPECT_NEAR(std::stod(figura(righe, "Totali")), totale, 0.0005 * totale);
    bool radiatore = false, valvole = false;
    for (const auto& s : righe) {
        radiatore = radiatore || s.rfind("radiatore codice=", 0) == 0;
        valvole = valvole || s.rfind(" Valvole    :", 0) == 0;
    }
    EXPECT_TRUE(radiatore);
    EXPECT_TRUE(valvole);

    calcola("tipo_antincendio.rete");
    scrivi_dati_ramo(1);
    righe.clear();
    for (int k = 1; k <= num_righe_tabulato; ++k) righe.push_back(righe_tabulato[k].str());
    // a fire network's flows are in l/min
    EXPECT_DOUBLE_EQ(std::stod(figura(righe, "Q[l/min]")), tre_o_quattro(rami[1].portata));
    EXPECT_DOUBLE_EQ(std::stod(figura(righe, "Q[mc/h]")), tre_o_quattro(rami[1].portata / 16.667));
    bool erogatore = false;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        if (!ramo_ha_utenza(i)) continue;
        scrivi_dati_ramo(i);
        for (int k = 1; k <= num_righe_tabulato; ++k)
            erogatore = erogatore || righe_tabulato[k].str().rfind("erogatore antincendio=", 0) == 0;
    }
    EXPECT_TRUE(erogatore);
}

// The report of branch i written, and its lines between the fittings' column line and
// "testi associati al ramo": the fittings' rows, then the notes of their cut names; none
// when the report lacks either line.
std::optional<std::vector<std::string>> righe_raccordi_rapporto(std::int32_t i) {
    scrivi_dati_ramo(i);
    std::vector<std::string> righe;
    for (int k = 1; k <= num_righe_tabulato; ++k) righe.push_back(righe_tabulato[k].str());
    const auto inizio = std::find(righe.begin(), righe.end(), "progr....codice....des............    Num");
    const auto fine = std::find(righe.begin(), righe.end(), "testi associati al ramo");
    if (inizio == righe.end() || fine == righe.end() || fine < inizio) return std::nullopt;
    return std::vector<std::string>(inizio + 1, fine);
}

// The fittings of the report in their columns: each name in its 20 characters (an accented
// one too: "90°"), a name that does not fit ends in a mark given whole under the rows, the
// count after it.
TEST_F(VistaComandi, RapportoDelRamoRaccordiInColonna) {
    calcola_rete((test::cartella_eseguibile() / "esempi" / "esempio_radiatori.rete").string(), 1);
    ASSERT_GT(num_rami, 0);
    ui_->svuota();
    int tagliati = 0, accentati = 0;
    for (std::int32_t i = 1; i <= num_rami; ++i) {
        const auto raccordi = righe_raccordi_rapporto(i);
        ASSERT_TRUE(raccordi);
        const std::vector<std::string>& note = *raccordi;
        std::size_t riga = 0;
        for (int k = 1; k <= num_slot_discontinuita; ++k) {
            if (rami[i].codici_disc[k] == 0) continue;
            SCOPED_TRACE("ramo " + std::to_string(i) + " raccordo " + std::to_string(k));
            ASSERT_LT(riga, note.size());
            const std::string& r = note[riga++];
            ASSERT_EQ(utf8_lunghezza(r), 43u) << r;
            accentati += utf8_lunghezza(r) < r.size();
            const std::string nome = nome_disc_archivio(rami[i].codici_disc[k]);
            std::string cella = utf8_copia(r, 21, 20);
            cella.erase(cella.find_last_not_of(' ') + 1);
            EXPECT_EQ(std::stoi(utf8_copia(r, 41, 3)), rami[i].numeri_disc[k]) << r;
            const std::size_t segno = cella.rfind('~');
            if (segno == std::string::npos) {
                EXPECT_EQ(cella, nome);

            } else {
                EXPECT_EQ(testo_della_nota(note, "des", cella.substr(segno)),
                          std::optional<std::string>(nome));
                EXPECT_TRUE(nome.starts_with(cella.substr(0, segno))) << cella;
                ++tagliati;
            }
        }
    }
    EXPECT_GT(tagliati, 0);
    EXPECT_GT(accentati, 0);
}

// The report names each fitting of a branch as the listing's table of placed fittings does, in
// every kind: an air network's from the duct fittings, a gas network's the gas names, a fire
// network's the fire table's (not the water archive's record of the same code).
TEST_F(VistaComandi, RapportoDelRamoRaccordiComeNelTabulato) {
    for (const char* esempio : {"esempio_aeraulica", "esempio_gas_bassa_pressione", "antincendio_1"}) {
        SCOPED_TRACE(esempio);
        test::cartella_temporanea cartella;
        test::calcola_copia_esempio(test::cartella_eseguibile() / "esempi" / (std::string(esempio) + ".rete"),
                                    cartella.percorso());
        ui_->svuota();
        const auto rami_tab = test::colonna_tabulato({"selezconc", "discselez"}, {"ramo"});
        const auto codici = test::colonna_tabulato({"selezconc", "discselez"}, {"cod"});
        const auto nomi = test::colonna_tabulato({"selezconc", "discselez"}, {"descrizione"});
        ASSERT_FALSE(nomi.empty());
        // by branch, the names of its fittings in slot order
        std::map<std::int32_t, std::vector<std::string>> attesi;
        for (const auto& [prog, ramo] : rami_tab) {
            ASSERT_TRUE(codici.count(prog) && nomi.count(prog)) << prog;
            attesi[std::stoi(ramo)].push_back(nomi.at(prog));
        }
        for (const auto& [ramo, nomi_ramo] : attesi) {
            SCOPED_TRACE("ramo " + std::to_string(ramo));
            const auto raccordi = righe_raccordi_rapporto(ramo);
            ASSERT_TRUE(raccordi);
            const std::vector<std::string>& note = *raccordi;
            ASSERT_GE(note.size(), nomi_ramo.size());
            for (std::size_t j = 0; j < nomi_ramo.size(); ++j) {
                std::string cella = utf8_copia(note[j], 21, 20);
                cella.erase(0, cella.find_first_not_of(' '));
                cella.erase(cella.find_last_not_of(' ') + 1);
                const std::size_t segno = cella.rfind('~');
                if (segno != std::string::npos)
                    cella = testo_della_nota(note, "des", cella.substr(segno)).value_or(cella);
                std::string atteso = nomi_ramo[j];
                atteso.erase(0, atteso.find_first_not_of(' '));
                EXPECT_EQ(cella, atteso) << note[j];
            }
        }
    }
}

// The arrowheads of a recorded drawing: three segments in a row, each from where the last
// ended, back to the first one's start; each by its tip and the middle of its base, and its
// three corners (the tip first).
struct punta_freccia {
    double x, y, bx, by;
    std::array<std::array<double, 2>, 3> angoli;
};
std::vector<punta_freccia> punte_di_freccia(const std::vector<std::string>& chiamate) {
    struct segmento {
        int x1, y1, x2, y2;
    };
    std::vector<segmento> s;
    int x0 = 0, y0 = 0;
    for (const auto& c : chiamate) {
        int x = 0, y = 0;
        if (std::sscanf(c.c_str(), "sposta %d,%d", &x, &y) == 2) x0 = x, y0 = y;
        if (std::sscanf(c.c_str(), "linea %d,%d", &x, &y) == 2) {
            s.push_back({x0, y0, x, y});
            x0 = x, y0 = y;
        }
    }
    std::vector<punta_freccia> punte;
    for (std::size_t k = 0; k + 2 < s.size(); ++k)
        if (s[k].x2 == s[k + 1].x1 && s[k].y2 == s[k + 1].y1 && s[k + 1].x2 == s[k + 2].x1 &&
            s[k + 1].y2 == s[k + 2].y1 && s[k + 2].x2 == s[k].x1 && s[k + 2].y2 == s[k].y1 &&
            !(s[k].x1 == s[k].x2 && s[k].y1 == s[k].y2)) {
            punte.push_back({double(s[k].x1),
                             double(s[k].y1),
                             (s[k].x2 + s[k + 1].x2) / 2.0,
                             (s[k].y2 + s[k + 1].y2) / 2.0,
                             {{{double(s[k].x1), double(s[k].y1)},
                               {double(s[k].x2), double(s[k].y2)},
                               {double(s[k + 1].x2), double(s[k + 1].y2)}}}});
            k += 2;
        }
    return punte;
}

// The examples, each opened fitted to a W x H view on a screen of that size: in the views of
// branch numbers, flows, losses, node pressures and the fire cases' flows no text's box (8
// pixels a character, 16 high, from its top-left corner) overlaps another's or an arrowhead;
// each branch label lies nearest a branch it belongs to (one with that label), each node number
// and each node's pressure nearest its node. A drainage network, whose listing has no branch
// loss, shows none.
struct esito_etichette {
    std::vector<std::string> difetti;
    int viste = 0, testi_letti = 0, su_punte = 0;
};
void esamina_etichette(const std::vector<std::filesystem::path>& esempi, int W, int H,
                       test::dispositivo_registrato& tela, esito_etichette& r) {
    test::cartella_temporanea cartella;
    std::vector<std::string>& difetti = r.difetti;
    int& viste = r.viste;
    int& testi_letti = r.testi_letti;
    int& su_punte = r.su_punte;
    for (const auto& e : esempi) {
        const auto copia = test::calcola_copia_esempio(e, cartella.percorso());
        if (num_rami < 1) continue;
        vai_attivazione(W, H, true);
        for (int codice : {1, 2, 3, 14, 221, 222}) {
            tela.chiamate.clear();
            cambia_vista(codice);
            if (vista_corrente != codice) continue;
            ++viste;
            // each branch's label in this view, formatted once
            std::vector<std::string> etichette_rami(static_cast<std::size_t>(num_rami) + 1);
            for (std::int32_t i = 1; i <= num_rami; ++i) etichette_rami[i] = etichetta_ramo(i).str();
            struct scatola {
                std::string testo;
                int x1, y1, x2, y2;
            };
            std::vector<scatola> scatole;
            // the branch labels (black) and the node numbers (coloured) as written
            std::vector<std::pair<scatola, bool>> etichette;
            // the lines drawn, each with its pen's width
            struct tratto {
                int x1, y1, x2, y2, spessore;
            };
            std::vector<tratto> tratti;
            bool nero = false;
            int spessore = 1, px0 = 0, py0 = 0;
            for (const auto& chiamata : tela.chiamate) {
                if (chiamata.starts_with("carattere ")) nero = chiamata.ends_with("#000000");
                int x = 0, y = 0, n = 0;
                std::sscanf(chiamata.c_str(), "penna %*s %d", &spessore);
                if (std::sscanf(chiamata.c_str(), "sposta %d,%d", &x, &y) == 2) px0 = x, py0 = y;
                if (std::sscanf(chiamata.c_str(), "linea %d,%d", &x, &y) == 2) {
                    tratti.push_back({px0, py0, x, y, spessore});
                    px0 = x, py0 = y;
                }
                if (std::sscanf(chiamata.c_str(), "testo %d,%d %n", &x, &y, &n) != 2 || n == 0) continue;
                const std::string testo = chiamata.substr(static_cast<std::size_t>(n));
                // the title line clears its place before it is written
                if (testo.starts_with("Data/ora:")) continue;
                scatole.push_back({testo, x, y, x + 8 * static_cast<int>(testo.size()), y + 16});
                etichette.push_back({scatole.back(), nero});
            }
            // each branch label nearest a branch with that label, each node number and pressure
            // nearest its node
            const double f = scala_zoom_vista;
            auto zoom = [f](std::int32_t v) { return f == 1 ? v : std::trunc(v * f); };
            auto px = [&](double v) { return zoom(converti_x_video(std::trunc(v))); };
            auto py = [&](double v) { return zoom(converti_y_video(std::trunc(v))); };
            const std::string luogo = e.stem().string() + " vista " + std::to_string(codice) + ": ";
            // the pressure the listing gives at each node
            const std::map<std::int32_t, std::string> pressioni =
                codice == 14
                    ? test::pressioni_ai_nodi_dal_testo(zona_mostrata(), unita_pressione_schema()).celle
                    : std::map<std::int32_t, std::string>{};
            for (const auto& [t, del_ramo] : etichette) {
                const std::array<double, 4> r{double(t.x1), double(t.y1), double(t.x2), double(t.y2)};
                if (del_ramo && codice == 14 && !t.testo.empty() &&
                    (std::isdigit(static_cast<unsigned char>(t.testo[0])) || t.testo[0] == '-')) {
                    // a pressure is read as the nearest node's: that node's own, and no node
                    // elsewhere as near
                    double meno = 1e300;
                    std::vector<std::int32_t> vicini;
                    for (std::int32_t n = 1; n <= num_nodi; ++n) {
                        const double x = px(nodi[n].x), y = py(nodi[n].y);
                        const double d = test::distanza_dal_riquadro(x, y, x, y, r);
                        if (d < meno) vicini.clear();
                        if (d <= meno) {
                            meno = d;
                            vicini.push_back(n);
                        }
                    }
                    const std::string& scritto = t.testo;
                    const auto proprio = std::find_if(vicini.begin(), vicini.end(), [&](std::int32_t n) {
                        const auto c = pressioni.find(n);
                        return c != pressioni.end() && c->second == scritto;
                    });
                    const bool solo_li = proprio != vicini.end() &&
                                         std::all_of(vicini.begin(), vicini.end(), [&](std::int32_t n) {
                                             return px(nodi[n].x) == px(nodi[*proprio].x) &&
                                                    py(nodi[n].y) == py(nodi[*proprio].y);
                                         });
                    if (!solo_li)
                        difetti.push_back(luogo + "pressione \"" + t.testo + "\" accanto al nodo " +
                                          std::to_string(vicini.empty() ? 0 : vicini.front()));
                } else if (del_ramo && codice != 14) {
                    double meno = 1e300;
                    std::vector<std::int32_t> vicini;
                    bool e_di_un_ramo = false;
                    for (std::int32_t i = 1; i <= num_rami; ++i) {
                        const std::int32_t a = rami[i].nodo_iniz, b = rami[i].nodo_fin;
                        if (a < 1 || a > num_nodi || b < 1 || b > num_nodi) continue;
                        e_di_un_ramo = e_di_un_ramo || etichette_rami[i] == t.testo;
                        const double d = test::distanza_dal_riquadro(px(nodi[a].x), py(nodi[a].y),
                                                                     px(nodi[b].x), py(nodi[b].y), r);
                        if (d < meno) vicini.clear();
                        if (d <= meno) {
                            meno = d;
                            vicini.push_back(i);
                        }
                    }
                    const std::string& testo = t.testo;
                    if (e_di_un_ramo && std::none_of(vicini.begin(), vicini.end(), [&](std::int32_t i) {
                            return etichette_rami[i] == testo;
                        }))
                        difetti.push_back(luogo + "\"" + t.testo + "\" accanto al ramo " +
                                          std::to_string(vicini.front()));
                } else if (!del_ramo && !t.testo.empty() &&
                           t.testo.find_first_not_of("0123456789") == std::string::npos) {
                    double meno = 1e300;
                    std::int32_t vicino = 0;
                    for (std::int32_t n = 1; n <= num_nodi; ++n) {
                        const double x = px(nodi[n].x), y = py(nodi[n].y);
                        const double d = test::distanza_dal_riquadro(x, y, x, y, r);
                        if (d < meno || (d == meno && std::to_string(n) == t.testo)) {
                            meno = d;
                            vicino = n;
                        }
                    }
                    if (std::to_string(vicino) != t.testo)
                        difetti.push_back(luogo + "nodo " + t.testo + " accanto al nodo " +
                                          std::to_string(vicino));
                }
            }
            testi_letti += static_cast<int>(scatole.size());
            const std::string dove = e.stem().string() + " vista " + std::to_string(codice) + ": ";
            // a value's background hides no part of a branch's line, however wide (a node's number
            // sits in its node's square; the legend's words are no values)
            auto al_nodo = [&](std::int32_t n, int x, int y) {
                return n >= 1 && n <= num_nodi && std::fabs(px(nodi[n].x) - x) <= 1 &&
                       std::fabs(py(nodi[n].y) - y) <= 1;
            };
            auto di_un_ramo = [&](const tratto& l) {
                for (std::int32_t i = 1; i <= num_rami; ++i) {
                    const std::int32_t a = rami[i].nodo_iniz, b = rami[i].nodo_fin;
                    if (a != b && ((al_nodo(a, l.x1, l.y1) && al_nodo(b, l.x2, l.y2)) ||
                                   (al_nodo(b, l.x1, l.y1) && al_nodo(a, l.x2, l.y2))))
                        return true;
                }
                return false;
            };
            auto valore = [&](const std::string& testo) {
                if (codice == 14)
                    return !testo.empty() &&
                           (std::isdigit(static_cast<unsigned char>(testo[0])) || testo[0] == '-');
                for (std::int32_t i = 1; i <= num_rami; ++i)
                    if (etichette_rami[i] == testo) return true;
                return false;
            };
            // a value, or a coloured text that is no node number (the lines of labels left out)
            std::vector<char> dei_rami;
            for (const auto& [t, nera] : etichette)
                for (std::size_t j = 0; j < tratti.size(); ++j) {
                    const auto& l = tratti[j];
                    if (nera ? !valore(t.testo)
                             : t.testo.find_first_not_of("0123456789") == std::string::npos)
                        break;
                    if (dei_rami.empty())
                        for (const auto& u : tratti) dei_rami.push_back(di_un_ramo(u));
                    if (!dei_rami[j]) continue;
                    const double m = l.spessore / 2.0;
                    if (test::linea_nel_riquadro(l.x1, l.y1, l.x2, l.y2,
                                                 {t.x1 - m, t.y1 - m, t.x2 + m, t.y2 + m})) {
                        difetti.push_back(dove + "\"" + t.testo + "\" copre una linea larga " +
                                          std::to_string(l.spessore));
                        break;
                    }
                }
            if (codice == 3 && rete_scarichi())
                for (std::int32_t i = 1; i <= num_rami; ++i)
                    if (!etichette_rami[i].empty())
                        difetti.push_back(dove + "una perdita che il tabulato non ha");
            for (std::size_t a = 0; a < scatole.size(); ++a)
                for (std::size_t b = a + 1; b < scatole.size(); ++b) {
                    const auto& p = scatole[a];
                    const auto& q = scatole[b];
                    if (p.x1 < q.x2 && q.x1 < p.x2 && p.y1 < q.y2 && q.y1 < p.y2)
                        difetti.push_back(dove + "\"" + p.testo + "\" e \"" + q.testo + "\"");
                }
            // every node's number and every value the listing gives for the view is written once, or
            // left out and said so; no two of them touch (they would read as one figure) and none
            // crosses the frame
            int numeri_omessi = 0, valori_omessi = 0, fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
            bool rossa = false, cornice = false;
            for (const auto& c : tela.chiamate) {
                if (c.starts_with("penna ")) rossa = c.starts_with("penna #FF0000 4");
                if (!cornice && rossa &&
                    std::sscanf(c.c_str(), "rettangolo %d,%d %d,%d", &fx1, &fy1, &fx2, &fy2) == 4)
                    cornice = true;
                // a line may join several counts
                const auto omessi = [&c](const char* voce) {
                    int somma = 0;
                    for (std::size_t p = c.find(voce); p != std::string::npos; p = c.find(voce, p + 1))
                        somma += std::atoi(c.c_str() + p + std::strlen(voce));
                    return c.rfind("testo ", 0) == 0 ? somma : 0;
                };
                numeri_omessi += omessi("numero omesso a ");
                valori_omessi += omessi("etichette omesse a ") + omessi("pressione omessa a ");
            }
            int valori_attesi = 0;
            if (codice == 14) {
                for (const auto& [n, cella] : pressioni)
                    valori_attesi += n >= 1 && n <= num_nodi && !cella_nulla(cella);
            } else {
                for (std::int32_t i = 1; i <= num_rami; ++i) {
                    const std::int32_t a = rami[i].nodo_iniz, b = rami[i].nodo_fin;
                    valori_attesi +=
                        a >= 1 && a <= num_nodi && b >= 1 && b <= num_nodi && !etichette_rami[i].empty();
                }
            }
            std::map<std::string, int> numeri;
            std::vector<scatola> figure;
            int valori = 0;
            for (const auto& [t, nera] : etichette) {
                const bool numero =
                    !nera && !t.testo.empty() && t.testo.find_first_not_of("0123456789") == std::string::npos;
                const bool di_valore = nera && valore(t.testo);
                if (numero) ++numeri[t.testo];
                if (di_valore) ++valori;
                if (numero || di_valore) {
                    if (cornice &&
                        !(t.x1 >= fx1 + 2 && t.y1 >= fy1 + 2 && t.x2 <= fx2 - 2 && t.y2 <= fy2 - 2))
                        difetti.push_back(dove + "\"" + t.testo + "\" sulla cornice a " +
                                          std::to_string(t.x1) + "," + std::to_string(t.y1));
                }
                if (numero || di_valore) figure.push_back(t);
            }
            if (static_cast<int>(numeri.size()) + numeri_omessi != num_nodi ||
                std::any_of(numeri.begin(), numeri.end(), [](const auto& n) { return n.second != 1; }))
                difetti.push_back(dove + std::to_string(numeri.size()) + " numeri di nodo scritti e " +
                                  std::to_string(numeri_omessi) + " detti omessi su " +
                                  std::to_string(num_nodi));
            if (valori + valori_omessi != valori_attesi)
                difetti.push_back(dove + std::to_string(valori) + " valori scritti e " +
                                  std::to_string(valori_omessi) + " detti omessi su " +
                                  std::to_string(valori_attesi));
            // less than 3 pixels apart two texts read as one
            for (std::size_t a = 0; a < figure.size(); ++a)
                for (std::size_t b = a + 1; b < figure.size(); ++b) {
                    const auto& p = figure[a];
                    const auto& q = figure[b];
                    if (p.x1 < q.x2 + 3 && q.x1 < p.x2 + 3 && p.y1 < q.y2 + 3 && q.y1 < p.y2 + 3)
                        difetti.push_back(dove + "\"" + p.testo + "\" accosto a \"" + q.testo + "\"");
                }
            // each note of figures left out on a line of its own: two never share a row
            std::vector<std::size_t> note;
            for (std::size_t k = 0; k < scatole.size(); ++k)
                if (scatole[k].testo.find(" omess") != std::string::npos) note.push_back(k);
            for (std::size_t a = 0; a < note.size(); ++a)
                for (std::size_t b = a + 1; b < note.size(); ++b) {
                    const auto& p = scatole[note[a]];
                    const auto& q = scatole[note[b]];
                    if (p.y1 < q.y2 && q.y1 < p.y2)
                        difetti.push_back(dove + "\"" + p.testo + "\" sulla riga di \"" + q.testo + "\"");
                }
            const auto& posate = etichette_ultima_vista();
            // a node number's or value's background hides an arrowhead (its sides 3 pixels wide)
            // only where the label has no other place: every flow drawn keeps its direction
            const auto punte = punte_di_freccia(tela.chiamate);
            int coperte = 0;
            for (const auto& t : scatole) {
                if (t.testo.find_first_not_of("0123456789") != std::string::npos && !valore(t.testo))
                    continue;
                coperte += std::any_of(punte.begin(), punte.end(), [&](const punta_freccia& p) {
                    const auto& v = p.angoli;
                    for (int k = 0; k < 3; ++k)
                        if (test::linea_nel_riquadro(v[k][0], v[k][1], v[(k + 1) % 3][0], v[(k + 1) % 3][1],
                                                     {t.x1 - 1.5, t.y1 - 1.5, t.x2 + 1.5, t.y2 + 1.5}))
                            return true;
                    return false;
                });
            }
            if (coperte > posate.ripiegate)
                difetti.push_back(dove + std::to_string(coperte) + " testi su punte di freccia, " +
                                  std::to_string(posate.ripiegate) + " senza altro posto");
            su_punte += coperte;
        }
    }
}

// The examples' labels in a W x H view on a screen of that size; then the view draws again on
// `tela` at 1024 x 768.
esito_etichette controlla_etichette(const std::vector<std::filesystem::path>& esempi, int W, int H,
                                    test::dispositivo_registrato& tela) {
    test::dispositivo_registrato schermo{W, H};
    imposta_tela_dispositivo(2, &schermo);
    imposta_schermo(W, H);
    struct ripristino {
        test::dispositivo_registrato& tela;
        ~ripristino() {
            imposta_tela_dispositivo(2, &tela);
            imposta_schermo(1024, 768);
        }
    } dopo{tela};
    esito_etichette r;
    esamina_etichette(esempi, W, H, schermo, r);
    return r;
}

std::string primi_difetti(const std::vector<std::string>& difetti) {
    std::ostringstream elenco;
    for (std::size_t i = 0; i < difetti.size() && i < 40; ++i) elenco << difetti[i] << '\n';
    return std::to_string(difetti.size()) + " difetti, i primi:\n" + elenco.str();
}

// Every shipped example at 1024 x 768.
TEST_F(VistaComandi, EtichetteCheNonSiCopronoInOgniEsempio) {
    const auto esempi = test::esempi_spediti();
    ASSERT_GE(esempi.size(), 100u);
    const esito_etichette r = controlla_etichette(esempi, 1024, 768, tela);
    EXPECT_TRUE(r.difetti.empty()) << primi_difetti(r.difetti);
    std::printf("testi su punte di freccia: %d su %d\n", r.su_punte, r.testi_letti);
    EXPECT_GT(r.viste, 250);
    EXPECT_GT(r.testi_letti, 10000);
}

// The five examples with the most nodes at 800 x 600, where their labels crowd most.
TEST_F(VistaComandi, EtichetteCheNonSiCopronoA800x600NeiPiuFitti) {
    test::cartella_temporanea cartella;
    std::vector<std::pair<std::int32_t, std::filesystem::path>> per_nodi;
    for (const auto& e : test::esempi_spediti()) {
        test::calcola_copia_esempio(e, cartella.percorso());
        per_nodi.emplace_back(num_nodi, e);
    }
    std::sort(per_nodi.begin(), per_nodi.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    ASSERT_GE(per_nodi.size(), 5u);
    std::vector<std::filesystem::path> fitti;
    for (std::size_t k = 0; k < 5; ++k) fitti.push_back(per_nodi[k].second);
    const esito_etichette r = controlla_etichette(fitti, 800, 600, tela);
    EXPECT_TRUE(r.difetti.empty()) << primi_difetti(r.difetti);
    EXPECT_GE(r.viste, 5 * 3);
    EXPECT_GT(r.testi_letti, 2000);
}

// The title a recorded view was given (after "videata=", the file named or left out), and its
// black texts that read as numbers.
std::string titolo_registrato(const std::vector<std::string>& chiamate) {
    std::string t;
    for (const auto& c : chiamate)
        if (const auto k = c.find("videata="); c.starts_with("testo ") && k != std::string::npos)
            t = c.substr(k + 8);
    return t;
}
std::vector<std::string> numeri_neri(const std::vector<std::string>& chiamate) {
    std::vector<std::string> v;
    bool nero = false;
    for (const auto& chiamata : chiamate) {
        if (chiamata.starts_with("carattere ")) nero = chiamata.ends_with("#000000");
        int x = 0, y = 0, n = 0;
        if (!nero || std::sscanf(chiamata.c_str(), "testo %d,%d %n", &x, &y, &n) != 2 || n == 0) continue;
        const std::string testo = chiamata.substr(static_cast<std::size_t>(n));
        if (!testo.empty() && (std::isdigit(static_cast<unsigned char>(testo[0])) || testo[0] == '-'))
            v.push_back(testo);
    }
    return v;
}

// Branch labels left out for want of room are named: the omission line (or the caption) lists
// after its count the branches whose labels are missing, and those are exactly the labelled
// branches whose label text is not among the texts drawn; too many for a line, it says where
// their figures are.
TEST_F(VistaComandi, RamiSenzaEtichettaNominati) {
    int nominati = 0, rimandati = 0;
    for (const auto& e : test::esempi_spediti()) {
        const std::string esempio = e.stem().string();
        test::cartella_temporanea cartella;
        test::calcola_copia_esempio(e, cartella.percorso());
        if (num_rami < 1) continue;
        test::dispositivo_registrato piccolo{640, 480};
        imposta_tela_dispositivo(2, &piccolo);
        imposta_schermo(640, 480);
        vai_attivazione(640, 480, true);
        for (int codice : {2, 3}) {
            SCOPED_TRACE(esempio + " vista " + std::to_string(codice));
            piccolo.chiamate.clear();
            cambia_vista(codice);
            if (vista_corrente != codice) continue;
            std::multiset<std::string> mancanti;
            for (std::int32_t i = 1; i <= num_rami; ++i)
                if (const std::string t = etichetta_ramo(i).str(); !t.empty()) mancanti.insert(t);
            std::string riga = didascalia_vista;
            for (const auto& c : piccolo.chiamate) {
                int n = 0;
                if (!c.starts_with("testo ") || std::sscanf(c.c_str(), "testo %*d,%*d %n", &n) != 0 || n == 0)
                    continue;
                const std::string t = c.substr(static_cast<std::size_t>(n));
                if (const auto p = mancanti.find(t); p != mancanti.end()) mancanti.erase(p);
                if (t.find("etichette omesse a ") != std::string::npos) riga = t;
            }
            const std::string voce = "etichette omesse a ";
            const std::size_t p = riga.find(voce);
            if (mancanti.empty()) {
                EXPECT_EQ(p, std::string::npos) << riga;
                continue;
            }
            ASSERT_NE(p, std::string::npos) << mancanti.size() << " etichette non scritte, non dette";
            const std::size_t n = std::strtoul(riga.c_str() + p + voce.size(), nullptr, 10);
            EXPECT_EQ(n, mancanti.size()) << riga;
            if (n > max_omesse_nominate) {
                // too many to name on one line: where their figures are
                EXPECT_NE(riga.find("rami (vedi tabulato) senza posto"), std::string::npos)
                    << riga;
                ++rimandati;
                continue;
            }
            const std::size_t a = riga.find('(', p), b = riga.find(')', p);
            ASSERT_TRUE(a != std::string::npos && b != std::string::npos && a < b) << riga;
            std::multiset<std::string> nominate;
            std::istringstream elenco(riga.substr(a + 1, b - a - 1));
            for (std::string numero; std::getline(elenco, numero, ',');) {
                const int r = std::stoi(numero);
                ASSERT_TRUE(r >= 1 && r <= num_rami) << riga;
                nominate.insert(etichetta_ramo(r).str());
            }
            EXPECT_EQ(nominate, mancanti) << riga;
            ++nominati;
        }
    }
    imposta_tela_dispositivo(2, &tela);
    imposta_schermo(1024, 768);
    EXPECT_GT(nominati, 0);
    EXPECT_GT(rimandati, 0);
}

// A view too small for the omission line anywhere (no row below the frame, the title filling
// its line): the line is drawn nowhere, the caption begins with it, and the counts it states
// with the figures drawn make every node's number and pressure.
TEST_F(VistaComandi, OmesseNellaDidascaliaSeNonCIEPosto) {
    test::cartella_temporanea cartella;
    test::calcola_copia_esempio(test::cartella_eseguibile() / "esempi" / "esempio_nuovo.rete",
                                cartella.percorso());
    ASSERT_GT(num_nodi, 50);
    test::dispositivo_registrato piccolo{400, 100};
    imposta_tela_dispositivo(2, &piccolo);
    imposta_schermo(400, 100);
    vai_attivazione(400, 100, true);
    piccolo.chiamate.clear();
    cambia_vista(14);
    imposta_tela_dispositivo(2, &tela);
    imposta_schermo(1024, 768);
    ASSERT_EQ(vista_corrente, 14);
    for (const auto& c : piccolo.chiamate)
        EXPECT_FALSE(c.starts_with("testo ") && c.find(" omess") != std::string::npos) << c;
    const std::string numeri = "numero omesso a ", pressioni = "pressione omessa a ";
    ASSERT_TRUE(didascalia_vista.starts_with(numeri)) << didascalia_vista;
    const std::size_t p = didascalia_vista.find(pressioni);
    ASSERT_NE(p, std::string::npos) << didascalia_vista;
    EXPECT_NE(didascalia_vista.find(" senza posto libero  ESC=Uscita"), std::string::npos)
        << didascalia_vista;
    int pressioni_attese = 0;
    for (const auto& [n, cella] :
         test::pressioni_ai_nodi_dal_testo(zona_mostrata(), unita_pressione_schema()).celle)
        pressioni_attese += n >= 1 && n <= num_nodi && !cella_nulla(cella);
    const auto& scritte = etichette_ultima_vista();
    EXPECT_EQ(scritte.numeri + std::atoi(didascalia_vista.c_str() + numeri.size()), num_nodi);
    EXPECT_EQ(scritte.valori + std::atoi(didascalia_vista.c_str() + p + pressioni.size()), pressioni_attese);
}

// A network with irrigators has no node table: the pressure view shows the irrigators'
// pressures at their nodes from the listing's table of the zone shown, and says whose they are.
TEST_F(VistaComandi, PressioniDegliIrrigatoriDellaZonaMostrata) {
    test::cartella_temporanea cartella;
    test::calcola_copia_esempio(test::cartella_eseguibile() / "esempi" / "irrigatori_semplice.rete",
                                cartella.percorso());
    ASSERT_GT(num_rami, 0);
    vai_attivazione(1024, 768, true);
    // the listing's table of each zone: node and P in bar of its irrigators
    const std::map<int, std::map<std::int32_t, std::string>> attese = {
        {1, {{6, "2.728"}, {7, "2.736"}, {5, "2.730"}}}, {2, {{11, "2.728"}, {12, "2.736"}, {10, "2.730"}}}};
    for (const int zona : {1, 2}) {
        zona_scelta = static_cast<std::uint16_t>(zona);
        const auto p = celle_pressioni_nodi();
        EXPECT_EQ(p.celle, attese.at(zona)) << "zona " << zona;
        EXPECT_EQ(p.unita, "bar");
        tela.chiamate.clear();
        cambia_vista(14);
        ASSERT_EQ(vista_corrente, 14);
        const std::string titolo = titolo_registrato(tela.chiamate);
        EXPECT_NE(titolo.find("P=pressione agli irrigatori[bar]"), std::string::npos) << titolo;
        EXPECT_NE(titolo.find("Zona=" + std::to_string(zona)), std::string::npos) << titolo;
        const auto scritti = numeri_neri(tela.chiamate);
        std::multiset<std::string> valori;
        for (const auto& [n, v] : attese.at(zona)) valori.insert(v);
        EXPECT_EQ(std::multiset<std::string>(scritti.begin(), scritti.end()), valori) << "zona " << zona;
    }
}

// The lines of the listing's drainage pipe table, from its text.
std::vector<std::string> righe_tubazioni_scarico() {
    std::vector<std::string> righe;
    bool tabella = false;
    for (int k = 1; k <= num_righe_visore; ++k) {
        const std::string r = righe_visore[k].str();
        if (r.starts_with("%")) {
            tabella = r == "%Tubazioni di scarico" || (tabella && !r.starts_with("%Tub"));
            continue;
        }
        if (tabella) righe.push_back(r);
    }
    return righe;
}

// A drainage network's velocity view writes each collector's velocity as the listing's pipe
// table prints it, "<" and all ("<0.727": the velocity at the filling, a bound); the stacks,
// with no velocity in the listing, get none.
TEST_F(VistaComandi, VelocitaDegliScarichiComeNelTabulato) {
    test::cartella_temporanea cartella;
    test::calcola_copia_esempio(test::cartella_eseguibile() / "esempi" / "fognature_2.rete",
                                cartella.percorso());
    ASSERT_TRUE(rete_scarichi());
    // the Vel cells of the listing's rows, read from its text
    std::multiset<std::string> attese;
    for (const std::string& r : righe_tubazioni_scarico()) {
        std::istringstream celle(r);
        for (std::string c; celle >> c;)
            if (c.starts_with("<")) attese.insert(c);
    }
    ASSERT_GT(attese.size(), 5u);
    vai_attivazione(1024, 768, true);
    tela.chiamate.clear();
    cambia_vista(30);
    ASSERT_EQ(vista_corrente, 30);
    // the branch labels that begin with "<" (the legend's bands read "<0,5 m/s")
    std::multiset<std::string> scritte;
    for (const auto& c : tela.chiamate) {
        int n = 0;
        if (std::sscanf(c.c_str(), "testo %*d,%*d %n", &n) != 0 || n == 0) continue;
        const std::string t = c.substr(static_cast<std::size_t>(n));
        if (t.starts_with("<") && t.find(' ') == std::string::npos) scritte.insert(t);
    }
    EXPECT_EQ(scritte, attese);
    // each pipe in the colour of the figure its label shows: the collectors' 0.727 and 0.940
    // lie in the 0.5-1 band; the stacks, with no velocity in the listing, in no band colour
    std::string penna;
    std::multiset<std::string> orizzontali, verticali;
    for (std::size_t k = 0; k + 1 < tela.chiamate.size(); ++k) {
        const std::string& c = tela.chiamate[k];
        if (c.starts_with("penna ")) penna = c.substr(6, 7);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(c.c_str(), "sposta %d,%d", &x1, &y1) != 2 ||
            std::sscanf(tela.chiamate[k + 1].c_str(), "linea %d,%d", &x2, &y2) != 2)
            continue;
        // a branch's line, not an arrowhead's side
        if (y1 == y2 && std::abs(x2 - x1) > 40) orizzontali.insert(penna);
        if (x1 == x2 && std::abs(y2 - y1) > 40) verticali.insert(penna);
    }
    const auto tutte = [](std::size_t n, const std::string& colore) {
        const std::vector<std::string> v(n, colore);
        return std::multiset<std::string>(v.begin(), v.end());
    };
    EXPECT_EQ(orizzontali, tutte(14, "#00FFFF"));
    ASSERT_EQ(verticali.size(), 6u);
    for (const char* fascia : {"#0000FF", "#00FFFF", "#008000", "#800080", "#FF00FF", "#FF0000"})
        EXPECT_EQ(verticali.count(fascia), 0u) << fascia;
}

// A drainage pipe's velocity is the one its listing row prints: each collector's figure and
// band are those of its Vel cell ("<0.727"), read from the listing's text; a stack, with no
// cell, has no velocity and no band colour.
TEST_F(VistaComandi, VelocitaEColoreDegliScarichiDallaCellaDelTabulato) {
    test::cartella_temporanea cartella;
    test::calcola_copia_esempio(test::cartella_eseguibile() / "esempi" / "fognature_2.rete",
                                cartella.percorso());
    ASSERT_TRUE(rete_scarichi());
    std::map<std::int32_t, std::string> collettori;
    std::set<std::int32_t> colonne;
    for (const std::string& r : righe_tubazioni_scarico()) {
        std::istringstream celle(r);
        std::string ramo, tipo;
        if (!(celle >> ramo >> tipo) || ramo.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::int32_t b = std::stoi(ramo);
        if (tipo == "colo") colonne.insert(b);
        for (std::string c; tipo == "coll" && celle >> c;)
            if (c.starts_with("<")) collettori[b] = c.substr(1);
    }
    ASSERT_EQ(collettori.size(), 14u);
    ASSERT_EQ(colonne.size(), 6u);
    for (const auto& [b, cella] : collettori) {
        const double v = std::stod(cella);
        const std::size_t punto = cella.find('.');
        const double mezza_cifra = 0.5 * std::pow(10.0, -static_cast<double>(cella.size() - punto - 1));
        EXPECT_NEAR(velocita_ramo(b), v, mezza_cifra * 1.0001) << "ramo " << b;
        EXPECT_EQ(colore_velocita_ramo(b), colore_velocita(v)) << "ramo " << b << " <" << cella;
    }
    for (const std::int32_t b : colonne) {
        EXPECT_EQ(velocita_ramo(b), 0) << "ramo " << b;
        EXPECT_EQ(colore_velocita_ramo(b), colori::nero) << "ramo " << b;
    }
}

// The velocity view of every shipped example explains each colour its branches are drawn
// in: a branch's pen (width 1..5, then its line) has the colour of a legend row (a width-8
// line with its text beside it). The drainage stacks, the sewers' channel sections and the
// sanitary branches (sized by load units), with no velocity, are black, and the legend says
// what black means.
TEST_F(VistaComandi, LegendaDelleVelocitaSpiegaOgniColore) {
    test::cartella_temporanea cartella;
    int con_nero = 0;
    for (const auto& esempio : test::esempi_spediti()) {
        test::calcola_copia_esempio(esempio, cartella.percorso());
        if (num_rami < 1) continue;
        vai_attivazione(1024, 768, true);
        tela.chiamate.clear();
        cambia_vista(30);
        const auto& c = tela.chiamate;
        std::set<std::string> rami_colori;
        std::map<std::string, std::string> legenda;  // colour -> row text
        for (std::size_t k = 0; k + 2 < c.size(); ++k) {
            char colore[8] = {};
            int spessore = 0;
            if (std::sscanf(c[k].c_str(), "penna #%6s %d", colore, &spessore) != 2 ||
                !c[k + 1].starts_with("sposta ") || !c[k + 2].starts_with("linea "))
                continue;
            if (spessore >= 1 && spessore <= 5) rami_colori.insert(colore);
            if (spessore != 8) continue;
            for (std::size_t j = k + 3; j < c.size() && j < k + 6; ++j)
                if (int n = 0; std::sscanf(c[j].c_str(), "testo %*d,%*d %n", &n) == 0 && n > 0) {
                    legenda[colore] = c[j].substr(static_cast<std::size_t>(n));
                    break;
                }
        }
        ASSERT_FALSE(rami_colori.empty()) << esempio.filename();
        for (const std::string& r : rami_colori)
            EXPECT_TRUE(legenda.contains(r)) << esempio.filename() << ": #" << r << " not in the legend";
        if (legenda.contains("000000")) {
            EXPECT_EQ(legenda["000000"], "velocità non calcolata") << esempio.filename();
            ++con_nero;
        }
        const bool senza_velocita = rete_scarichi() || rete_fognature() || rete_idrosanitaria();
        if (!senza_velocita) {
            EXPECT_FALSE(legenda.contains("000000")) << esempio.filename();
        }
    }
    EXPECT_GT(con_nero, 0);
}

// A branch the velocity view draws black is one with no velocity figure: its listing cell
// reads "----" or its label does (a sewer's channel), or its table has no velocity cell (a
// sanitary one). Over every shipped example but the
// drainage ones (their own test reads the drainage table), and a compressed-air network
// left without its supply pressure, whose every cell is "----" and every label empty.
TEST_F(VistaComandi, NeroSoloDoveLaVelocitaNonHaCifra) {
    test::cartella_temporanea cartella;
    std::vector<std::filesystem::path> reti;
    for (const auto& esempio : test::esempi_spediti()) reti.push_back(esempio);
    // the compressed-air example, calculated, then without its supply pressure
    reti.push_back(test::cartella_eseguibile() / "esempi" / "esempio_ariacompressa.rete");
    int riproduttore_visto = 0;
    for (const auto& rete : reti) {
        test::calcola_copia_esempio(rete, cartella.percorso());
        const bool riproduttore = &rete == &reti.back();
        if (riproduttore) {
            ASSERT_TRUE(rete_aria_compressa());
            dati_generali.pressione_gas = 0;
        }
        if (num_rami < 1 || rete_scarichi() || stop_calcolo != 0 || calcolo_senza_risultati != 0) continue;
        vista_corrente = 30;
        riproduttore_visto += riproduttore;
        for (std::int32_t i = 1; i <= num_rami; ++i) {
            std::string cella = cella_velocita_tabella(i);
            cella.erase(0, std::min(cella.find_first_not_of(' '), cella.size()));
            const std::string etichetta = etichetta_ramo(i).str();
            // a sanitary table has no velocity cell: its branches carry load units
            const bool senza_cifra = cella == "----" || etichetta == "----" || rete_idrosanitaria();
            EXPECT_EQ(colore_velocita_ramo(i) == colori::nero, senza_cifra)
                << rete.filename() << " branch " << i << " cell '" << cella << "' label '" << etichetta
                << "'";
            if (riproduttore && rami[i].portata != 0) {
                EXPECT_EQ(cella, "----") << i;
                EXPECT_EQ(etichetta, "") << i;
            }
        }
    }
    EXPECT_EQ(riproduttore_visto, 1);
}

// At 1024 x 768, with the project in a folder whose path alone would fill the title line: the
// title keeps the view's own words (its zone or case and unit), naming the file without its
// folder, and ends inside the frame; every value written lies inside the frame.
TEST_F(VistaComandi, TitoloEValoriDentroLaCorniceA1024) {
    test::cartella_temporanea cartella;
    const auto dentro = cartella.percorso() / std::string(70, 'p') / "progetti del cliente";
    std::filesystem::create_directories(dentro);
    struct caso {
        const char* esempio;
        int vista;
        std::vector<std::string> parole;
    };
    const std::vector<caso> casi = {
        {"irrigatori_semplice.rete", 2, {"portate  in mc/h", "Zona=2 (ultima calcolata)"}},
        {"esempio_piu_meno_favoriti.rete", 14, {"QP=pressione totale ai nodi[bar]", "caso meno favoriti"}},
        {"esempio_piu_meno_favoriti.rete", 3, {"perdite rami in bar", "caso meno favoriti"}},
    };
    for (const caso& k : casi) {
        test::calcola_copia_esempio(test::cartella_eseguibile() / "esempi" / k.esempio, dentro);
        ASSERT_GT(num_rami, 0) << k.esempio;
        vai_attivazione(1024, 768, true);
        tela.chiamate.clear();
        cambia_vista(k.vista);
        ASSERT_EQ(vista_corrente, k.vista);
        const std::string dove = std::string(k.esempio) + " vista " + std::to_string(k.vista);
        // the frame, the first rectangle drawn with the red pen 4 wide
        int fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
        bool rossa = false;
        for (const auto& c : tela.chiamate) {
            if (c.starts_with("penna ")) rossa = c.starts_with("penna #FF0000 4");
            if (rossa && std::sscanf(c.c_str(), "rettangolo %d,%d %d,%d", &fx1, &fy1, &fx2, &fy2) == 4) break;
        }
        ASSERT_GT(fx2, fx1) << dove;
        std::string titolo;
        for (const auto& c : tela.chiamate)
            if (const auto p = c.find("videata="); c.starts_with("testo ") && p != std::string::npos)
                titolo = c.substr(p + 8);
        for (const auto& p : k.parole) EXPECT_NE(titolo.find(p), std::string::npos) << dove << ": " << titolo;
        bool nero = false;
        for (const auto& c : tela.chiamate) {
            if (c.starts_with("carattere ")) nero = c.ends_with("#000000");
            int x = 0, y = 0, n = 0;
            if (std::sscanf(c.c_str(), "testo %d,%d %n", &x, &y, &n) != 2 || n == 0) continue;
            const std::string t = c.substr(static_cast<std::size_t>(n));
            const int x2 = x + 8 * static_cast<int>(utf8_lunghezza(t)), y2 = y + 16;
            if (t.starts_with("Data/ora:")) {
                EXPECT_EQ(t.find(cartella.percorso().string()), std::string::npos) << dove;
                // the file's name where the line holds it (at 8 pixels a character it may not)
                EXPECT_TRUE(t.find(" file=" + std::string(k.esempio) + " ") != std::string::npos ||
                            t.find(" file=....videata=") != std::string::npos)
                    << dove;
                EXPECT_LE(x2, fx2 - 2) << dove << ": " << t;
            } else if (nero) {
                EXPECT_TRUE(x >= fx1 + 2 && y >= fy1 + 2 && x2 <= fx2 - 2 && y2 <= fy2 - 2)
                    << dove << ": \"" << t << "\" a " << x << "," << y;
            }
        }
    }
}

// The column of a per-zone or per-case flow table of the listing ("zona1", "-fav"), by branch.
std::map<int, std::string> portate_per_zona_o_caso(const std::string& colonna) {
    return test::colonna_tabulato({"reportqzone", "reportq"}, {colonna});
}

// Every shipped example, in the flow view and the pressure view, with no zone chosen and with
// the first one, and in the views of each fire case: each branch has an arrowhead exactly when
// the flow shown reads other than zero in the listing (an idle branch has no direction),
// pointing along its sign; the flow labels are those cells, of the same zone or case; the title
// names the zone or the case. In the pressure view each value written is a QP cell of the
// listing's node table (none where it reads zero), the title gives that column's unit; without a
// node table, a P cell of the irrigators' table of the zone shown, the title naming them and the
// zone; where the listing has neither the title says so and no value is written.
TEST_F(VistaComandi, FrecceEPressioniComeNelTabulatoInOgniEsempio) {
    test::cartella_temporanea cartella;
    const auto esempi = test::esempi_spediti();
    ASSERT_GE(esempi.size(), 100u);
    std::vector<std::string> difetti;
    int pressioni = 0, rami_visti = 0, fermi = 0, con_zone = 0, con_casi = 0;
    for (const auto& e : esempi) {
        test::calcola_copia_esempio(e, cartella.percorso());
        if (num_rami < 1 || calcolo_senza_risultati != 0 || stop_calcolo != 0) continue;
        const std::string nome = e.stem().string();
        const auto ultima = test::colonna_rami_tabulato({"Q", "Qt", "UC"});
        struct scena {
            int vista, zona;
            std::map<int, std::string> portate;
            std::string nome;  // of the zone or case in the title
            bool etichette;    // labels as the branch table's cells
        };
        std::vector<scena> scene;
        const bool due_casi = rete_antincendio() && caso_calcolo == 4;
        if (due_casi) {
            ++con_casi;
            scene.push_back({2, 0, ultima, "caso meno favoriti", true});
            scene.push_back({14, 0, ultima, "caso meno favoriti", false});
            scene.push_back({221, 0, portate_per_zona_o_caso("+fav"), "", false});
            scene.push_back({222, 0, portate_per_zona_o_caso("-fav"), "", false});
        } else if (num_zone > 0 && !ultima.empty()) {
            ++con_zone;
            scene.push_back({2, 0, ultima, "Zona=" + std::to_string(num_zone) + " (ultima calcolata)", true});
            scene.push_back({2, 1, portate_per_zona_o_caso("zona1"), "Zona=1", false});
        } else if (!ultima.empty()) {
            scene.push_back({2, 0, ultima, "", true});
        }
        for (const auto& sc : scene) {
            const std::string dove = nome + " vista " + std::to_string(sc.vista) +
                                     (sc.zona > 0 ? " zona " + std::to_string(sc.zona) : "") + ": ";
            if (sc.portate.empty()) {
                difetti.push_back(dove + "nessuna colonna di portate nel tabulato");
                continue;
            }
            zona_scelta = sc.zona;
            vai_attivazione(1024, 768, true);
            tela.chiamate.clear();
            cambia_vista(sc.vista);
            if (vista_corrente != sc.vista) continue;
            const auto punte = punte_di_freccia(tela.chiamate);
            const double f = scala_zoom_vista;
            auto zoom = [f](std::int32_t v) { return f == 1 ? v : std::trunc(v * f); };
            auto px = [&](std::int32_t n) { return zoom(converti_x_video(std::trunc(nodi[n].x))); };
            auto py = [&](std::int32_t n) { return zoom(converti_y_video(std::trunc(nodi[n].y))); };
            // an arrowhead at node `a` pointing along the branch from `b` to `a`
            auto punta_verso = [&](std::int32_t a, std::int32_t b) {
                const double dx = px(a) - px(b), dy = py(a) - py(b), l = std::hypot(dx, dy);
                return std::any_of(punte.begin(), punte.end(), [&](const punta_freccia& p) {
                    const double ux = p.x - p.bx, uy = p.y - p.by, m = std::hypot(ux, uy);
                    return l > 0 && m > 0 && std::fabs(p.x - px(a)) <= 3 && std::fabs(p.y - py(a)) <= 3 &&
                           (ux * dx + uy * dy) / (l * m) > 0.7;
                });
            };
            std::multiset<double> attese;
            for (std::int32_t i = 1; i <= num_rami; ++i) {
                const std::int32_t a = rami[i].nodo_iniz, b = rami[i].nodo_fin;
                const auto c = sc.portate.find(i);
                if (c == sc.portate.end() || a < 1 || b < 1 || a == b || (px(a) == px(b) && py(a) == py(b)))
                    continue;
                ++rami_visti;
                const double q = std::strtod(c->second.c_str(), nullptr);
                fermi += q == 0 ? 1 : 0;
                if (q != 0) attese.insert(std::fabs(q));
                const bool avanti = punta_verso(b, a), indietro = punta_verso(a, b);
                if (q == 0 && (avanti || indietro))
                    difetti.push_back(dove + "ramo " + std::to_string(i) + " Q=" + c->second +
                                      " con freccia");
                if (q > 0 && (!avanti || indietro))
                    difetti.push_back(dove + "ramo " + std::to_string(i) + " Q=" + c->second +
                                      " senza freccia verso " + std::to_string(b));
                if (q < 0 && (!indietro || avanti))
                    difetti.push_back(dove + "ramo " + std::to_string(i) + " Q=" + c->second +
                                      " senza freccia verso " + std::to_string(a));
            }
            // every flow label is a non-zero flow of the same zone or case
            if (sc.etichette && sc.vista == 2)
                for (const std::string& t : numeri_neri(tela.chiamate)) {
                    const double v = std::strtod(t.c_str(), nullptr);
                    const auto k = std::find_if(attese.begin(), attese.end(), [v](double q) {
                        return std::fabs(q - v) <= 1e-9 * std::max(1.0, q);
                    });
                    if (k == attese.end())
                        difetti.push_back(dove + "etichetta " + t + " non \xC3\xA8 una portata mostrata");
                    else
                        attese.erase(k);
                }
            const std::string titolo = titolo_registrato(tela.chiamate);
            if (!sc.nome.empty() && !titolo.ends_with(sc.nome))
                difetti.push_back(dove + "titolo \"" + titolo + "\" senza \"" + sc.nome + "\"");
        }
        zona_scelta = 0;

        vai_attivazione(1024, 768, true);
        tela.chiamate.clear();
        cambia_vista(14);
        if (vista_corrente != 14) continue;
        const std::string dove = nome + " vista 14: ";
        const auto qp = test::pressioni_ai_nodi_dal_testo(zona_mostrata(), unita_pressione_schema());
        const std::string titolo = titolo_registrato(tela.chiamate);
        if (qp.irrigatori &&
            (titolo.find("P=pressione agli irrigatori[" + qp.unita + "]") == std::string::npos ||
             (zona_mostrata() > 0 &&
              titolo.find("Zona=" + std::to_string(zona_mostrata())) == std::string::npos)))
            difetti.push_back(dove + "titolo \"" + titolo +
                              "\" senza pressioni agli irrigatori della zona mostrata");
        if (qp.celle.empty() && titolo != " questo calcolo non d\xC3\xA0 pressioni ai nodi")
            difetti.push_back(dove + "titolo \"" + titolo + "\" senza tabella dei nodi nel tabulato");
        if (!qp.celle.empty() && titolo.find("[" + qp.unita + "]") == std::string::npos)
            difetti.push_back(dove + "titolo \"" + titolo + "\", unit\xC3\xA0 del tabulato " + qp.unita);
        std::multiset<std::string> celle;
        for (const auto& [nodo, cella] : qp.celle)
            if (std::strtod(cella.c_str(), nullptr) != 0) celle.insert(cella);
        for (const std::string& testo : numeri_neri(tela.chiamate)) {
            ++pressioni;
            const auto c = celle.find(testo);
            if (c != celle.end())
                celle.erase(c);
            else
                difetti.push_back(dove + "pressione " + testo + ", nessuna cella QP uguale");
        }
    }
    std::ostringstream elenco;
    for (std::size_t i = 0; i < difetti.size() && i < 40; ++i) elenco << difetti[i] << '\n';
    EXPECT_TRUE(difetti.empty()) << difetti.size() << " difetti, i primi:\n" << elenco.str();
    EXPECT_GT(pressioni, 500);
    EXPECT_GT(rami_visti, 3000);
    EXPECT_GT(fermi, 10);
    EXPECT_GE(con_zone, 2);
    EXPECT_GE(con_casi, 2);
}

// A calculation refused after one with node pressures: the pressure view shows none of the
// earlier ones and says that this calculation gives none.
TEST_F(VistaComandi, NessunaPressioneDopoUnCalcoloRifiutato) {
    test::cartella_temporanea cartella;
    const auto esempi = test::esempi_spediti();
    auto esempio = [&](const std::string& nome) {
        const auto e =
            std::find_if(esempi.begin(), esempi.end(), [&](const auto& p) { return p.stem() == nome; });
        return e == esempi.end() ? std::filesystem::path() : *e;
    };
    test::calcola_copia_esempio(esempio("anello_centrale"), cartella.percorso());
    ASSERT_FALSE(test::qp_dal_testo().celle.empty());
    test::calcola_copia_esempio(esempio("esempio_errori"), cartella.percorso());
    ASSERT_NE(calcolo_senza_risultati + stop_calcolo, 0);
    vai_attivazione(1024, 768, true);
    tela.chiamate.clear();
    cambia_vista(14);
    ASSERT_EQ(vista_corrente, 14);
    EXPECT_EQ(titolo_registrato(tela.chiamate), " questo calcolo non d\xC3\xA0 pressioni ai nodi");
    EXPECT_TRUE(numeri_neri(tela.chiamate).empty());
}

// The branch report shows each branch's figures as the listing's tables print them: the
// flow, the velocity and the losses in the listing's unit, for heating, sanitary, gas, air,
// fire and drainage networks.
TEST_F(VistaComandi, RapportoDelRamoConLeCifreDelTabulato) {
    test::cartella_temporanea cartella;
    for (const std::string nome : {"esempio_radiatori", "esempio_idro", "esempio_gas_bassa_pressione",
                                   "esempio_aeraulica", "antincendio_1", "fognature_2"}) {
        SCOPED_TRACE(nome);
        const auto copia = cartella.percorso() / (nome + ".rete");
        std::filesystem::copy_file(test::cartella_eseguibile() / "esempi" / (nome + ".rete"), copia);
        calcola_rete(copia.string(), 1);
        ASSERT_GT(num_rami, 0);
        std::vector<std::string> tabulato;
        for (int k = 1; k <= num_righe_visore; ++k) tabulato.push_back(righe_visore[k].str());
        const auto dettagli = celle_tabella(tabulato, "DETTAGLI PERDITE");
        const auto rami_tab = celle_tabella(tabulato, "vel", true);
        const auto sanitari = celle_tabella(tabulato, "Dimensionamento tubazioni");
        const auto scarichi = celle_tabella(tabulato, "Tubazioni di scarico");
        int confrontati = 0;
        for (std::int32_t i = 1; i <= num_rami; ++i) {
            scrivi_dati_ramo(i);
            std::vector<std::string> rapporto;
            for (int k = 1; k <= num_righe_tabulato; ++k) rapporto.push_back(righe_tabulato[k].str());
            // the pipe (a duct in air networks) is the one a row of this branch names in the
            // listing, up to its narrowest cell (7 figures in drainage)
            const std::string chiave = rete_aeraulica() && !rete_scarichi() ? " canale="
                                       : rete_scarichi() && orientazione_ramo(i) == orientazione_colonna
                                           ? " colonna D="
                                           : " tubo=";
            bool tubazione = false;
            for (const auto& riga : rapporto) {
                const std::size_t a = riga.find(chiave);
                if (riga.rfind("tubazione codice:", 0) != 0 || a == std::string::npos) continue;
                std::string nome = riga.substr(riga.find('=', a) + 1, 7);
                while (!nome.empty() && nome.back() == ' ') nome.pop_back();
                ASSERT_FALSE(nome.empty()) << "ramo " << i;
                tubazione = true;
                bool nominato = false;
                for (const auto& t : tabulato) {
                    const auto p = parole_con_fine(t);
                    nominato = nominato || (!p.empty() && p[0].first == std::to_string(i) &&
                                            t.find(nome) != std::string::npos);
                }
                EXPECT_TRUE(nominato) << "ramo " << i << ": " << riga;
            }
            EXPECT_TRUE(tubazione) << "ramo " << i;
            const auto d = dettagli.find(i);
            if (d != dettagli.end() && d->second.count("Ptot")) {
                const auto& c = d->second;
                EXPECT_EQ(figura(rapporto, "Q[mc/h]"), c.at("Q")) << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Totali"), c.at("Ptot")) << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Distribuite"), c.at("Pdis")) << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Concentrate"), c.at("Pcon")) << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Valvole"), c.at("Pval")) << "ramo " << i;
                if (c.count("vel")) {
                    EXPECT_EQ(figura(rapporto, "Velocita [m/s]"), c.at("vel")) << "ramo " << i;
                }
                ++confrontati;
            } else if (const auto b = rami_tab.find(i); b != rami_tab.end() && b->second.count("vel")) {
                // a fire table's flows are in l/min, signed as the report's
                EXPECT_EQ(figura(rapporto, rete_antincendio() ? "Q[l/min]" : "Q[mc/h]"), b->second.at("Q"))
                    << "ramo " << i;
                // Q's sign gives the direction; the loss is a magnitude, as in every branch table
                EXPECT_FALSE(b->second.at("Ptot").starts_with("-")) << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Velocita [m/s]"), b->second.at("vel")) << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Totali"), b->second.at("Ptot")) << "ramo " << i;
                ++confrontati;
            } else if (const auto u = sanitari.find(i); u != sanitari.end() && u->second.count("UC")) {
                // load units, as the table has them; no velocity or loss the listing lacks
                EXPECT_EQ(figura(rapporto, "UC"), u->second.at("UC")) << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Velocita"), "") << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Q[mc/h]"), "") << "ramo " << i;
                ++confrontati;
            } else if (const auto s = scarichi.find(i); s != scarichi.end() && s->second.count("Qt")) {
                // discharge units and the design flow in l/s
                EXPECT_EQ(figura(rapporto, "US"), s->second.at("US")) << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Qt[l/s]"), s->second.at("Qt")) << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Velocita"), "") << "ramo " << i;
                EXPECT_EQ(figura(rapporto, "Q[mc/h]"), "") << "ramo " << i;
                ++confrontati;
            }
        }
        EXPECT_GT(confrontati, 0);
    }
}

TEST_F(VistaComandi, CattureNumerateEJpegCheSiLegge) {
    test::cartella_temporanea cartella;
    const auto progetti = cartella_progetti, esempi = cartella_esempi, archivi = cartella_archivi;
    cartella_progetti = cartella.percorso();
    cartella_esempi = cartella.percorso();
    const std::string progetto = file_progetto;
    file_progetto = "/progetti/tipo_antincendio.rete";  // the pictures carry its name
    installa_cattura_schermo([](int, int, int w, int h) { return immagine_rgb(w, h, 0x336699); });
    numero_immagini_progetto = 7;
    schermata_presente.riempi(0);
    cattura_schermata_vista();
    cattura_schermata_vista();
    EXPECT_EQ(schermata_presente[9], 1);
    cattura_schermata_vista();
    EXPECT_EQ(numero_immagini_progetto, 10);
    EXPECT_TRUE(std::filesystem::exists(cartella / "tipo_antincendio_disegno10.jpg"));
    EXPECT_EQ(ui_->messaggi("informazione").back(),
              "schermata=10 file=" + (cartella / "tipo_antincendio_disegno10.jpg").string());
    const immagine_rgb letta = leggi_file_jpeg(cartella / "tipo_antincendio_disegno10.jpg");
    EXPECT_EQ(letta.larghezza, 1024);
    EXPECT_GT(letta.altezza, 0);
    // Esc in the all-examples run
    test::vista_registrata finestre;
    bool chiusa = false;
    finestre.chiudi = [&] { chiusa = true; };
    // the examples flag alone (left set after the run) saves nothing
    esecuzione_esempi = 1;
    contatore_esempi = 0;
    tastopremuto(tasto::esc);
    EXPECT_TRUE(chiusa);
    EXPECT_FALSE(std::filesystem::exists(cartella / "esempio1.jpg"));
    esempi_in_corso = 1;
    tastopremuto(tasto::esc);
    EXPECT_TRUE(std::filesystem::exists(cartella / "esempio1.jpg"));
    EXPECT_EQ(cartella_archivi, archivi);
    esecuzione_esempi = 0;
    esempi_in_corso = 0;
    installa_cattura_schermo(nullptr);
    cartella_progetti = progetti;
    cartella_esempi = esempi;
    file_progetto = progetto;
}

TEST_F(VistaComandi, StampaF10) {
    imposta_rete_generica();
    rete_tre_rami();
    test::dispositivo_registrato carta(3000, 2000);
    test::vista_registrata finestre;
    int fine = 0;
    bool accetta = false;
    finestre.inizia_stampa = [&](int d) {
        if (!accetta) return false;
        imposta_tela_dispositivo(d, &carta);
        return true;
    };
    finestre.termina_stampa = [&](int) { ++fine; };
    apri();
    tasto('D');
    tela.chiamate.clear();
    tastopremuto(tasto::f1 + 9);
    EXPECT_TRUE(carta.chiamate.empty()) << "cancelled set-up";
    EXPECT_EQ(fine, 0);
    accetta = true;
    tastopremuto(tasto::f1 + 9);
    EXPECT_EQ(fine, 1);
    EXPECT_EQ(dispositivo_disegno, 2);
    EXPECT_TRUE(tela.chiamate.size() < carta.chiamate.size()) << "no screen redraw";
    bool titolo = false;
    for (const auto& s : carta.chiamate) titolo = titolo || s.ends_with("videata=diametri");
    EXPECT_TRUE(titolo);
}

}  // namespace
}  // namespace idraven
