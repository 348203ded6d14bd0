// The lists of the drawing store on a small drawing: two lines, three texts, one area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "input/comandi_testo.h"
#include "input/disegno.h"
#include "input/editazione_entita_cad.h"
#include "input/elenchi_disegno.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

std::string a60(const std::string& s) { return s + std::string(60 - s.size(), ' '); }

class ElenchiDisegno : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        num_righe_tabulato = 0;
        // a long line and a short one whose second end lies 38 units below the user text
        linea(100, 100, 400, 100);
        linea(250, 300, 250, 140);
        testo(380, 95, "12.5");     // a length, beside line 1
        testo(250, 102, "QH=1.5");  // 2 units from line 1, but nearest to the end of line 2
        testo(260, 220, "T=5");     // beside line 2
        aggiungi_area(50, 60, 450, 350, 1);
    }
    void TearDown() override {
        num_righe_tabulato = 0;
        progetto_pulito::TearDown();
    }
    static void linea(double x1, double y1, double x2, double y2) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
    }
    static void testo(double x, double y, const char* t) {
        const int i = ++num_testi;
        testi_x[i] = x;
        testi_y[i] = y;
        testi[i] = t;
    }
    static std::vector<std::string> tabulato() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_tabulato; ++i) r.push_back(righe_tabulato[i].str());
        return r;
    }
    static std::vector<std::string> colonna_linee() {
        std::vector<std::string> c;
        for (const auto& r : elenca_testi_griglia()) c.push_back(r.linea);
        return c;
    }

    test::ui_registrata ui;
};

}  // namespace

TEST_F(ElenchiDisegno, LineeDeiTesti) {
    EXPECT_EQ(linea_del_testo(2), 1);
    EXPECT_EQ(linea_nodo_testo(2), 2);
    EXPECT_EQ(linea_testo_elenco(2), 2);  // a user command: the line of the nearest second end
    EXPECT_EQ(linea_testo_elenco(3), 2);
    EXPECT_EQ(linea_testo_elenco(1), 1);
    EXPECT_EQ(lunghezza_testo_linea(1), 12.5);
    EXPECT_EQ(lunghezza_testo_linea(2), 0);
    // the last number of a line wins
    testo(300, 104, "7");
    EXPECT_EQ(lunghezza_testo_linea(1), 7);
    // no lines: no line for any text
    num_linee = 0;
    EXPECT_EQ(linea_nodo_testo(2), 0);
    EXPECT_EQ(elenca_testi_griglia()[1].linea, "    -");
}

TEST_F(ElenchiDisegno, AnalisiInputGrafico) {
    num_rami = 0;
    stampa_analisi_input();
    EXPECT_EQ(tabulato(), (std::vector<std::string>{
                              "%ANALISI INPUT GRAFICO",
                              "Rami :    2 Testi:  3 immagini:  0 zone rettangolari:  1",
                              "%Rami",
                              // each title over its column, values with three figures
                              "  ramo       X1       Y1       X2       Y2        L",
                              std::string(50, ' ') + "m",
                              "     1    100.0    100.0    400.0    100.0     12.5",
                              "     2    250.0    300.0    250.0    140.0      0.0",
                              "%Testi ",
                              "prog      X      Y  testo",
                              "   1    380   95.0  " + a60("12.5"),
                              "   2    250    102  " + a60("QH=1.5"),
                              "   3    260    220  " + a60("T=5"),
                              "%aree rettangolari",
                              "rett      X1      Y1      X2      Y2  tipo",
                              "   1    50.0    60.0     450     350  + fav",
                              "Area effettiva delle entità grafiche",
                              "minimo valore  x=   100 minimo  valore y=    95",
                              "massimo valore x=   400 massimo valore y=   300",
                          }));
    EXPECT_EQ(num_rami, 2);
    EXPECT_EQ(ui->registro, (std::vector<test::interazione>{{"tabulato", ""}}));

    // a selected line, a picture, an area of another kind
    linee_marcate[2] = 1;
    immagini_disegno[1] = {"POMPA.BMP", 120, 80};
    num_immagini = 1;
    aree[1].tipo = 2;
    aggiungi_area(0, 0, 10, 10, 5);
    stampa_analisi_input();
    const auto righe = tabulato();
    EXPECT_EQ(righe[1], "Rami :    2 Testi:  3 immagini:  1 zone rettangolari:  2");
    EXPECT_EQ(righe[6], "     2    250.0    300.0    250.0    140.0      0.0  selezionato");
    EXPECT_EQ(righe[12], "%Immagini ");
    EXPECT_EQ(righe[13], "  progr        X        Y   immagine");
    EXPECT_EQ(righe[14], "      1    120.0     80.0   POMPA.BMP");
    EXPECT_EQ(righe[17], "   1    50.0    60.0     450     350  - fav");
    EXPECT_EQ(righe[18], "   2    0.00    0.00    10.0    10.0  5");

    // the longest text a drawing holds stands whole in its field: no mark, no note
    const std::string sessanta = "!" + std::string(58, 'a') + "z";
    testo(10, 10, sessanta.c_str());
    stampa_analisi_input();
    const auto con_lungo = tabulato();
    EXPECT_EQ(con_lungo[12], "   4   10.0   10.0  " + sessanta);
    EXPECT_EQ(con_lungo[13], "%Immagini ");
}

TEST_F(ElenchiDisegno, TestiDelCalcolo) {
    stampa_testi_disegno();
    EXPECT_EQ(tabulato(), (std::vector<std::string>{
                              std::string(72, '-'),
                              "%Testi ambiente grafico=   3",
                              "progr  testo                 tipo",
                              "    1  12.5                  lunghezza",
                              "    2  QH=1.5                utenza",
                              "    3  T=5                   dimensionamento tubi",
                              "%Aree rettangolari",
                              "rett=  1 x1=  50.0 y1=  60.0 x2= 450.0 y2= 350.0 tipo=+fav",
                          }));
    immagini_disegno[1] = {"POMPA.BMP", 120, 80};
    num_immagini = 1;
    num_righe_tabulato = 0;
    stampa_testi_disegno();
    const auto righe = tabulato();
    EXPECT_EQ(righe[8], "%Immagini");
    EXPECT_EQ(righe[9], "immagine=  1 x1= 120.0 y1=  80.0 =POMPA.BMP");

    // a text longer than its field ends with a mark and is given whole under the list; two
    // texts that cut alike keep apart
    testo(0, 0, "!Collettore piano terra nord");
    testo(0, 0, "!Collettore piano terra sud");
    num_immagini = 0;
    num_righe_tabulato = 0;
    stampa_testi_disegno();
    EXPECT_EQ(tabulato(), (std::vector<std::string>{
                              std::string(72, '-'),
                              "%Testi ambiente grafico=   5",
                              "progr  testo                 tipo",
                              "    1  12.5                  lunghezza",
                              "    2  QH=1.5                utenza",
                              "    3  T=5                   dimensionamento tubi",
                              "    4  !COLLETTORE PIANO~1   nome utenza",
                              "    5  !COLLETTORE PIANO~2   nome utenza",
                              "testo ~1 = !COLLETTORE PIANO TERRA NORD",
                              "testo ~2 = !COLLETTORE PIANO TERRA SUD",
                              "%Aree rettangolari",
                              "rett=  1 x1=  50.0 y1=  60.0 x2= 450.0 y2= 350.0 tipo=+fav",
                          }));
}

// Fitting words are read by their first three letters: where a text goes on in letters after
// them and the kind's reader places that fitting, the texts table names the fitting it was read
// as; in building drainage, which computes no loss, every fitting text is named excluded.
TEST_F(ElenchiDisegno, PezziSpecialiNellElencoDeiTesti) {
    struct caso {
        int tipo_rete;
        const char* testo;
        const char* tipo;
    };
    const caso casi[] = {
        {7, "CALDAIA", "discontinuità (letto come pezzo speciale CAL)"},
        {7, "Alloggio 3", "discontinuità (letto come pezzo speciale ALL)"},
        {7, "COLONNA", "discontinuità (letto come pezzo speciale COL)"},
        {7, "CAL 2", "discontinuità"},
        {7, "RITORNO", "sconosciuto"},  // RIT only typed alone
        {4, "RADIATORE", "discontinuità (letto come pezzo speciale RAD)"},
        // not a gas or fire fitting: a label, which the table says is not read
        {1, "CALDAIA", "discontinuità (assente nel tipo di rete, non letto)"},
        {1, "SEPARATORE", "discontinuità (assente nel tipo di rete, non letto)"},
        {8, "RADIATORE 2", "discontinuità (assente nel tipo di rete, non letto)"},
        {1, "GOMITO", "discontinuità (letto come pezzo speciale GOM)"},
        {1, "RUBINETTO", "discontinuità (letto come pezzo speciale RUB)"},
        {8, "RITORNO", "discontinuità (letto come pezzo speciale RIT)"},
        {8, "TEE", "discontinuità"},
        {12, "GOM 2", "discontinuità (escluso dal calcolo scarichi)"},
        {12, "TEE", "discontinuità (escluso dal calcolo scarichi)"},
        {12, "CALDAIA", "discontinuità (escluso dal calcolo scarichi)"},
        // a fitting by its code: as its echo says
        {12, "DIS=22,2", "discontinuità (escluso dal calcolo scarichi)"},
    };
    const auto tipo_prima = dati_generali.tipo_rete;
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in rete " + std::to_string(c.tipo_rete));
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        num_testi = 3;
        testo(0, 0, c.testo);
        num_righe_tabulato = 0;
        stampa_testi_disegno();
        const auto righe = tabulato();
        ASSERT_GE(righe.size(), 7u);
        ASSERT_TRUE(righe[6].starts_with("    4  ")) << righe[6];
        EXPECT_EQ(righe[6].substr(29), c.tipo);
    }
    dati_generali.tipo_rete = tipo_prima;
}

// The texts table names every command of the language, also those the classifier has no code
// for, as applied, as not used by the kind's calculation, or as ignored by the kind's reader;
// "sconosciuto" only for what the language does not know.
TEST_F(ElenchiDisegno, ComandiNotiNominatiNellElencoDeiTesti) {
    struct caso {
        int tipo_rete;
        const char* testo;
        bool ignorato;
        const char* tipo;
    };
    const caso casi[] = {
        {10, "ALT=300", false, "altitudine"},
        {10, "BILANCIO", false, "bilanciamento"},
        {10, "BIL", false, "bilanciamento"},
        {10, "TOL=2", false, "tolleranza canali"},
        {10, "PRE=5", false, "PRE="},
        {10, "VAR", false, "pompa a giri variabili"},
        {20, "VAR", false, "pompa a giri variabili (non usato dal calcolo)"},
        {20, "PMIN=2", false, "pressione minima idranti (non usato dal calcolo)"},
        {8, "PMIN=2", false, "pressione minima idranti"},
        // named by what it sets where the category and the note would not fit
        {20, "ITER=3,600", false, "livelli variabili (non usato dal calcolo)"},
        {7, "ITER=3,600", false, "comando serbatoi livello variabile"},
        // refused by the kind's reader with its red line
        {7, "HIMP=40", true, "pressione alimentazione (ignorato)"},
        {20, "ALT=300", true, "altitudine (ignorato)"},
        {20, "HIMP=40", false, "pressione alimentazione"},
        {10, "XYZ=3", false, "sconosciuto"},
    };
    const auto tipo_prima = dati_generali.tipo_rete;
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in rete " + std::to_string(c.tipo_rete));
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo_rete);
        num_testi = 3;
        testo(0, 0, c.testo);
        testi_ignorati[4] = c.ignorato ? 1 : 0;
        num_righe_tabulato = 0;
        stampa_testi_disegno();
        const auto righe = tabulato();
        ASSERT_GE(righe.size(), 7u);
        ASSERT_TRUE(righe[6].starts_with("    4  ")) << righe[6];
        EXPECT_EQ(righe[6].substr(29), c.tipo);
    }
    testi_ignorati[4] = 0;
    dati_generali.tipo_rete = tipo_prima;
}

TEST_F(ElenchiDisegno, TestiDiUnaLinea) {
    elenca_entita_ramo(2);
    EXPECT_EQ(tabulato(), (std::vector<std::string>{
                              "entità appartenenti al ramo=   2",
                              "progr=   2  QH=1.5               utenza",
                              "progr=   3  T=5                  dimensionamento tubi",
                          }));

    // a long text ends with its mark and is given whole under the list; a text that holds
    // "~1" of its own is marked too, and never sends the reader to the other's note
    testo(255, 150, "!Collettore piano terra nord");
    testo(255, 150, "!G~1 corto");
    num_righe_tabulato = 0;
    elenca_entita_ramo(2);
    EXPECT_EQ(tabulato(), (std::vector<std::string>{
                              "entità appartenenti al ramo=   2",
                              "progr=   2  QH=1.5               utenza",
                              "progr=   3  T=5                  dimensionamento tubi",
                              "progr=   4  !COLLETTORE PIANO~1  nome utenza",
                              "progr=   5  !G~1 CORTO~2         nome utenza",
                              "testo ~1 = !COLLETTORE PIANO TERRA NORD",
                              "testo ~2 = !G~1 CORTO",
                          }));
}

TEST_F(ElenchiDisegno, CategorieNegliElenchi) {
    const string10 salvata = parole_chiave[86];
    parole_chiave[86] = "PTA=";
    struct caso {
        const char* testo;
        const char* categoria;
    };
    const caso casi[] = {
        {"12.5", "lunghezza"},       {"-3", "lunghezza"},
        {"ft=2000", "utenza"},       {"H=3", "quota iniziale"},
        {"@12", "quota nodo"},       {"!CUCINA", "nome utenza"},
        {"$titolo", "commento"},     {"2X", "lunghezza funzione parametro"},
        {"GOMITO", "discontinuità"}, {"PTA=2", "PTA="},
        {"XYZ", "sconosciuto"},
    };
    for (const caso& c : casi) EXPECT_EQ(categoria_testo_elenco(c.testo).str(), c.categoria) << c.testo;
    parole_chiave[86] = "";
    EXPECT_EQ(categoria_testo_elenco("PTA=2").str(), "? sconosciuto");
    parole_chiave[86] = salvata;
}

TEST_F(ElenchiDisegno, GrigliaRicercheECorrezioni) {
    const auto righe = elenca_testi_griglia();
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].numero, " 1  ");
    EXPECT_EQ(righe[1].testo, "QH=1.5");
    EXPECT_EQ(righe[1].categoria, "utenza");
    EXPECT_EQ(righe[1].linea, "   2");
    EXPECT_EQ(righe[2].linea, "   2");
    for (int i = 4; i <= 123; ++i) testo(0, 0, "x");
    EXPECT_EQ(elenca_testi_griglia()[122].numero, "123 ");
    num_testi = 3;

    EXPECT_EQ(elenca_testi_con_prefisso("qh"), std::vector<std::string>{"<   2> QH=1.5"});
    EXPECT_EQ(elenca_testi_con_prefisso("").size(), 3u);
    EXPECT_TRUE(elenca_testi_con_prefisso("QH=1.55").empty());
    EXPECT_EQ(elenca_testi_della_linea(2, colonna_linee()),
              (std::vector<std::string>{"<   2> QH=1.5", "<   3> T=5"}));
    EXPECT_TRUE(elenca_testi_della_linea(7, colonna_linee()).empty());

    const std::string sessanta(60, 'A');
    const std::vector<std::string> celle{"12.5", "qh=2.5", "t=5"};
    EXPECT_EQ(differenze_testi_griglia(celle),
              (std::vector<std::string>{"modifico:", "progr=   2:QH=1.5 ->QH=2.5"}));
    scrivi_testi_griglia({"12.5", "qh=2.5", sessanta + "BC"});
    EXPECT_EQ(testi[2].str(), "QH=2.5");
    EXPECT_EQ(testi[3].str(), sessanta);
}

TEST_F(ElenchiDisegno, RigheDiStampaDellaGriglia) {
    const std::string trentacinque = "T=123456789012345678901234567890123";
    const auto righe =
        righe_stampa_griglia({{" 1  ", "12.5", "lunghezza", "   1"},
                              {" 2  ", trentacinque, "assegnazione variabili X,Y,Z,W", "    -"}});
    EXPECT_EQ(righe, (std::vector<std::string>{
                         "Testi introdotti",
                         "  1      12.5                           lunghezza               1   ",
                         "  2      T=12345678901234567890123456~1 assegnazione varia~2     -  ",
                         "testo ~1 = T=123456789012345678901234567890123",
                         "tipo ~2 = assegnazione variabili X,Y,Z,W",
                     }));
}
