// The sprinkler grid builder through the project it writes and the calculation it runs, the
// refused parameters, the editor's trial grid and the run of all the example projects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "cad/griglia_sprinkler.h"
#include "cad/vista_comandi.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "input/biblio2.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

std::vector<std::string> righe_di(const std::string& testo) {
    std::vector<std::string> r;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = testo.find('\n', inizio);
        std::string riga = testo.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        r.push_back(riga);
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    return r;
}

std::vector<std::string> con_prefisso(const std::vector<std::string>& righe, const std::string& p) {
    std::vector<std::string> r;
    for (const auto& x : righe)
        if (x.starts_with(p)) r.push_back(x.substr(p.size()));
    return r;
}

// The text of a "testo=x,y,text" line.
std::string testo_di(const std::string& campi) {
    const std::size_t a = campi.find(',');
    return campi.substr(campi.find(',', a + 1) + 1);
}

celle_parametri_griglia predefinite() {
    celle_parametri_griglia c;
    for (int i = 0; i < righe_parametri_griglia; ++i) c[i] = predefinito_parametro_griglia(i + 1);
    return c;
}

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

class GrigliaSprinkler : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        test::progetto_pulito_da_capo();
        parametri_griglia = tparametri_griglia{};
        esempi_originali_ = cartella_esempi;
    }
    void TearDown() override {
        cartella_esempi = esempi_originali_;
        libera_orologio();
        esecuzione_esempi = 0;
        file_progetto.clear();
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }

    // Builds from the cells, saving as nome; the lines of the project written.
    std::vector<std::string> costruisci(const celle_parametri_griglia& celle, const std::string& nome) {
        ui_->svuota();
        ui_->testi.push_back((cartella_ / nome).string());
        EXPECT_TRUE(leggi_parametri_griglia(celle));
        EXPECT_TRUE(costruisci_griglia_sprinkler());
        return righe_di(cartella_.leggi(nome));
    }

    bool visore_aperto() {
        return std::any_of(ui_->registro.begin(), ui_->registro.end(),
                           [](const test::interazione& i) { return i.tipo == "visore"; });
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
    std::filesystem::path esempi_originali_;
};

TEST_F(GrigliaSprinkler, PredefinitiConteggiLunghezzeTestiENome) {
    const auto righe = costruisci(predefinite(), "pred.rete");
    EXPECT_EQ(ui_->nome_proposto_file, "spr_3X3X1.rete");
    ASSERT_GE(righe.size(), 5u);
    EXPECT_EQ(righe[1], "rami=24");
    EXPECT_EQ(righe[2], "testi=29");
    const auto rami = con_prefisso(righe, "ramo=");
    ASSERT_EQ(rami.size(), 24u);
    // W 1024, V 768: the inlet from 0.865 V to 0.765 V at the centre, truncated when written
    EXPECT_EQ(rami[0], "512,664,512,587");
    EXPECT_DOUBLE_EQ(linee_y1[1], 0.865 * 768);
    // top collector halves to the block edges xc -+ 0.925 W / 2
    EXPECT_EQ(rami[1], "512,587,38,587");
    EXPECT_EQ(rami[2], "512,587,985,587");
    EXPECT_EQ(rami[3], "38,61,985,61");  // bottom collector at yt - 0.685 V
    std::vector<std::string> testi;
    for (const auto& t : con_prefisso(righe, "testo=")) testi.push_back(testo_di(t));
    const std::vector<std::string> attesi = {
        "15.0",   "8.0",         "8.0",      "16.0",                                    // inlet, collectors
        "2.0",    "4.0",         "4.0",      "2.0",     "2.0",    "4.0", "4.0", "2.0",  // verticals xl, xr
        "2.0",    "4.0",         "4.0",      "2.0",     "2.0",    "4.0", "4.0", "2.0",  // rows
        "2.0",    "4.0",         "4.0",      "2.0",                                     //
        "H=25.0", "TSPR=17,5.0", "TDER=D25", "TAN=D32", "TIN=D50"};
    EXPECT_EQ(testi, attesi);
    EXPECT_EQ(righe[0], "ANTINCENDIO") << "kind line of the fire networks";
    EXPECT_EQ(file_progetto, (cartella_ / "pred.rete").string());
    EXPECT_TRUE(visore_aperto());
}

// Rings, no rows, pressure 0 and a pump: counts, lengths and the command texts.
TEST_F(GrigliaSprinkler, AnelliFileEComandi) {
    struct caso {
        std::vector<std::pair<int, std::string>> celle;
        const char* nome;
        int linee;
        std::vector<std::string> primi;  // length texts of the first lines
        std::vector<std::string> comandi;
    };
    const caso casi[] = {
        {{{7, "2"}},
         "spr_3X3X2.rete",
         41,
         {"15.0", "8.0", "8.0", "8.0", "8.0"},
         {"H=25.0", "TSPR=17,5.0", "TDER=D25", "TAN=D32", "TIN=D50"}},
        {{{7, "3"}},
         "spr_3X3X3.rete",
         60,
         {"15.0", "2.667", "5.333", "2.667", "5.333", "5.333", "5.333", "5.333"},
         {"H=25.0", "TSPR=17,5.0", "TDER=D25", "TAN=D32", "TIN=D50"}},
        {{{2, "0"}},
         "spr_3X0X1.rete",
         6,
         {"15.0", "8.0", "8.0", "16.0", "2.0", "2.0"},
         {"H=25.0", "TSPR=17,5.0", "TDER=D25", "TAN=D32", "TIN=D50"}},
        {{{9, "0"}, {10, "2"}, {12, "7"}},
         "spr_3X3X1.rete",
         24,
         {"15.0"},
         {"P=  2", "TSPR=17,7.0", "TDER=D25", "TAN=D32", "TIN=D50"}},
        {{{9, "5"}},
         "spr_3X3X1.rete",
         24,
         {"15.0"},
         {"H= 5.0", "TSPR=17,5.0", "TDER=D25", "TAN=D32", "TIN=D50"}},
        // a pressure one decimal cannot hold is drawn with the digits it needs
        {{{9, "25.25"}},
         "spr_3X3X1.rete",
         24,
         {"15.0"},
         {"H=25.25", "TSPR=17,5.0", "TDER=D25", "TAN=D32", "TIN=D50"}},
        {{{9, "0,04"}},
         "spr_3X3X1.rete",
         24,
         {"15.0"},
         {"H=0.04", "TSPR=17,5.0", "TDER=D25", "TAN=D32", "TIN=D50"}},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        celle_parametri_griglia celle = predefinite();
        for (const auto& [riga, valore] : c.celle) celle[riga - 1] = valore;
        const auto righe = costruisci(celle, "caso.rete");
        EXPECT_EQ(ui_->nome_proposto_file, c.nome);
        EXPECT_EQ(con_prefisso(righe, "ramo=").size(), static_cast<std::size_t>(c.linee));
        std::vector<std::string> testi;
        for (const auto& t : con_prefisso(righe, "testo=")) testi.push_back(testo_di(t));
        ASSERT_EQ(testi.size(), c.linee + c.comandi.size());
        for (std::size_t i = 0; i < c.primi.size(); ++i) EXPECT_EQ(testi[i], c.primi[i]) << i;
        EXPECT_EQ(std::vector<std::string>(testi.begin() + c.linee, testi.end()), c.comandi);
    }
    // two rings: the rows of each block split s = L / 2
    auto predefinite_con = [](int riga, const char* valore) {
        auto c = predefinite();
        c[riga - 1] = valore;
        return c;
    };
    costruisci(predefinite_con(7, "2"), "due.rete");
    // rows start after inlet 1, collectors 2 + 2, verticals 3 x 4
    const int primo = 1 + 4 + 12 + 1;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(testi[primo + i].str(), (i == 0 || i == 3) ? "1.0" : "2.0") << i;

    // a spacing of 4.5 m: the edge branches of a row are 2.25 m, as the spacing gives
    // (written "2.3", a row of 13.6 m for 13.5)
    costruisci(predefinite_con(3, "4.5"), "quattro_e_mezzo.rete");
    // rows start after inlet 1, collectors 2 + 1, verticals 2 x 4
    const int prima_fila = 1 + 3 + 8 + 1;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(testi[prima_fila + i].str(), (i == 0 || i == 3) ? "2.25" : "4.5") << i;
    EXPECT_EQ(testi[2].str(), "9.0");  // the collector's half, (3 + 1) x 4.5 / 2
}

// Every refused input: a message naming the row or the count, and the project in memory
// as it was: nothing built, saved or calculated.
TEST_F(GrigliaSprinkler, ParametriRifiutatiLascianoIlProgetto) {
    struct caso {
        int riga;
        const char* valore;
        const char* nel_messaggio;
    };
    const caso casi[] = {
        {3, "abc", "riga 3"},
        // fractions where a whole number goes, spacings no grid can have: the range named
        {1, "3.9",
         "riga 1 (numero erogatori in orizzontale): valore 3.9 non è un numero intero! numeri interi da 1 a"},
        {12, "5.7", "valore 5.7 non è un numero intero! numeri interi da -10000 a 10000"},
        {3, "-4",
         "riga 3 (interasse orizzontale erogatori L(m)): valore -4 fuori dai limiti! valori ammessi da 0.01 "
         "a 1000"},
        {3, "0", "valori ammessi da 0.01 a 1000"},
        {4, "1e300", "riga 4"},
        {1, "70000", "riga 1"},
        {10, "-1", "riga 10"},
        {1, "0", "riga 1"},
        {7, "0", "riga 7"},
        {7, "4", "riga 7"},
        {5, "0", "riga 5"},
        {5, "64", "riga 5"},
        {1, "4000", "rami"},
        {12, "", "riga 12"},
        {9, "1e999", "riga 9"},
        // a hose reel typed as the sprinkler, a code outside the archive
        {11, "1",
         "riga 11 (codice sprinkler): l'erogatore 1 (Naspo DN25 30 m lancia 6 mm) non è uno sprinkler!"},
        // one range for the code, whatever is typed: the archive's codes
        {11, "0", "riga 11 (codice sprinkler): valore 0 fuori dai limiti! numeri interi da 1 a "},
        {11, "999", "riga 11 (codice sprinkler): valore 999 fuori dai limiti! numeri interi da 1 a "},
        {11, "abc", "riga 11 (codice sprinkler): valore non numerico (abc)! numeri interi da 1 a "},
        {11, "70000", "riga 11 (codice sprinkler): valore 70000 fuori dai limiti! numeri interi da 1 a "},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.riga) + "=" + c.valore);
        nuovo_progetto();
        azzera_disegno();
        dati_generali.tipo_rete = 3;
        test::linea(10, 20, 30, 40);
        testi[1] = "QH=1,2";
        num_testi = 1;
        file_progetto = "mio.rete";
        ui_->svuota();
        ui_->testi.push_back((cartella_ / "no.rete").string());
        celle_parametri_griglia celle = predefinite();
        celle[c.riga - 1] = c.valore;
        if (leggi_parametri_griglia(celle)) {
            EXPECT_FALSE(costruisci_griglia_sprinkler());
        }
        const auto errori = ui_->messaggi("errore");
        ASSERT_EQ(errori.size(), 1u);
        EXPECT_NE(errori[0].find(c.nel_messaggio), std::string::npos) << errori[0];
        EXPECT_EQ(num_linee, 1);
        EXPECT_EQ(linee_x2[1], 30);
        EXPECT_EQ(num_testi, 1);
        EXPECT_EQ(testi[1].str(), "QH=1,2");
        EXPECT_EQ(file_progetto, "mio.rete");
        EXPECT_EQ(dati_generali.tipo_rete, 3);
        EXPECT_FALSE(std::filesystem::exists(cartella_ / "no.rete"));
        EXPECT_FALSE(visore_aperto());
        parametri_griglia = tparametri_griglia{};
    }
    // the one rule for a typed number: a decimal comma and an exponent are read
    celle_parametri_griglia celle = predefinite();
    celle[3] = "4,5";
    celle[2] = "35e-1";
    ASSERT_TRUE(leggi_parametri_griglia(celle));
    EXPECT_EQ(parametri_griglia.interasse_verticale, 4.5);
    EXPECT_EQ(parametri_griglia.interasse_orizzontale, 3.5);
    // values set by other means are checked before building as well
    for (double interasse : {-4.0, 0.0, 1e300}) {
        parametri_griglia = tparametri_griglia{};
        parametri_griglia.interasse_orizzontale = interasse;
        EXPECT_NE(controlla_parametri_griglia(1024, 768).find("riga 3"), std::string::npos) << interasse;
    }
    parametri_griglia = tparametri_griglia{};

    // the counts at the drawing's capacity: one ring, one row of nx: 9 + nx lines, 5 texts more
    parametri_griglia.file_verticali = 1;
    parametri_griglia.erogatori_orizzontale = 4986;
    EXPECT_EQ(linee_griglia_sprinkler(), 4995);
    EXPECT_EQ(controlla_parametri_griglia(1024, 768), "");
    parametri_griglia.erogatori_orizzontale = 4987;
    EXPECT_NE(controlla_parametri_griglia(1024, 768).find("5001 testi"), std::string::npos);
    parametri_griglia.codice_pompa = 0;
    parametri_griglia.anelli = 3;
    parametri_griglia.erogatori_orizzontale = 1;
    parametri_griglia.file_verticali = 624;  // 1 + 4 + 3 + 4 x 625 + 624 x 2 x 3 = 6252
    EXPECT_EQ(linee_griglia_sprinkler(), 6252);
    parametri_griglia.multiplo_schermo = 63;  // 1024 x 63 = 64512
    EXPECT_NE(controlla_parametri_griglia(1024, 768).find("6252 rami"), std::string::npos);
}

// The label of the sprinkler row names the outlet the builder will take from the same cell,
// and none where the builder refuses the cell.
TEST_F(GrigliaSprinkler, EtichettaDelCodiceComeLoLeggeIlCostruttore) {
    const std::string sprinkler = descrizione_erogatore(17);
    ASSERT_NE(sprinkler.find("prinkler"), std::string::npos) << sprinkler;
    const struct {
        const char* cella;
        int codice;  // 0: refused
    } casi[] = {
        {"17", 17}, {" 17 ", 17}, {"17,0", 17}, {"1.7e1", 17}, {"17.5", 0}, {"17,9", 0}, {"abc", 0}, {"", 0},
        {"-17", 0}, {"99999", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string("[") + c.cella + "]");
        parametri_griglia = tparametri_griglia{};
        celle_parametri_griglia celle = predefinite();
        celle[riga_codice_sprinkler - 1] = c.cella;
        ui_->svuota();
        EXPECT_EQ(leggi_parametri_griglia(celle), c.codice != 0);
        if (c.codice != 0) {
            EXPECT_EQ(parametri_griglia.codice_sprinkler, c.codice);
            EXPECT_EQ(etichetta_codice_sprinkler(c.cella), "codice sprinkler: " + sprinkler);
        } else {
            EXPECT_EQ(etichetta_codice_sprinkler(c.cella), "codice sprinkler (non in archivio)");
        }
    }
}

// The drawing helpers never overwrite at capacity.
TEST_F(GrigliaSprinkler, AggiunteAlLimiteRifiutate) {
    num_linee = max_linee;
    linee_x1[max_linee] = 7;
    num_testi = max_testi - 1;
    EXPECT_FALSE(aggiungi_linea_disegno(1, 2, 3, 4, 5));
    EXPECT_EQ(linee_x1[max_linee], 7);
    EXPECT_EQ(num_testi, max_testi - 1);
    EXPECT_TRUE(aggiungi_testo_disegno("A", 1, 1));
    testi[max_testi] = "ultimo";
    EXPECT_FALSE(aggiungi_testo_disegno("B", 2, 2));
    EXPECT_EQ(testi[max_testi].str(), "ultimo");
    EXPECT_EQ(ui_->messaggi("errore").size(), 2u);
    azzera_disegno();
}

TEST_F(GrigliaSprinkler, GrigliaDiProvaInUnPunto) {
    ASSERT_TRUE(inserisci_griglia_rami(1000, 2000));
    ASSERT_EQ(num_linee, 21);
    ASSERT_EQ(num_testi, 30);
    // (r, c) = (1, 1): the row, the diagonal with its user, the vertical
    EXPECT_EQ(linee_x1[1], 1000);
    EXPECT_EQ(linee_x2[1], 1100);
    EXPECT_EQ(testi[1].str(), "3.0");
    EXPECT_EQ(testi_x[1], 1050);
    EXPECT_EQ(linee_x2[2], 1080);
    EXPECT_EQ(linee_y2[2], 2080);
    EXPECT_EQ(testi[2].str(), "2.0");
    EXPECT_EQ(testi[3].str(), "QH=1,12,1");
    EXPECT_EQ(testi_x[3], 1080);
    EXPECT_EQ(testi_y[3], 2080);
    EXPECT_EQ(linee_y2[3], 2100);
    EXPECT_EQ(testi[4].str(), "4.0");
    int qh = 0, tre = 0, due = 0, quattro = 0;
    for (int i = 1; i <= num_testi; ++i) {
        const std::string t = testi[i].str();
        qh += t == "QH=1,12,1";
        tre += t == "3.0";
        due += t == "2.0";
        quattro += t == "4.0";
    }
    EXPECT_EQ(qh, 9);
    EXPECT_EQ(tre, 6);
    EXPECT_EQ(due, 9);
    EXPECT_EQ(quattro, 6);
    dati_generali.tipo_rete = 3;
    costruisci_rete();
    EXPECT_EQ(num_rami, 21);
    EXPECT_EQ(num_nodi, 18);

    // no room for all of it: nothing added
    for (const auto& [linee, n_testi] : {std::pair{max_linee - 20, 0}, std::pair{0, max_testi - 29}}) {
        azzera_disegno();
        num_linee = static_cast<std::uint16_t>(linee);
        num_testi = static_cast<std::uint16_t>(n_testi);
        ui_->svuota();
        EXPECT_FALSE(inserisci_griglia_rami(0, 0));
        EXPECT_EQ(num_linee, linee);
        EXPECT_EQ(num_testi, n_testi);
        EXPECT_EQ(ui_->messaggi("errore").size(), 1u);
    }
    azzera_disegno();
}

// The default grid and a two-ring grid calculate to convergence; the inlet carries the
// users' flows; the same build twice gives the same project and listing.
TEST_F(GrigliaSprinkler, CalcoloConvergeERipetibile) {
    for (const char* anelli : {"1", "2"}) {
        SCOPED_TRACE(anelli);
        celle_parametri_griglia celle = predefinite();
        celle[6] = anelli;
        const auto prima = costruisci(celle, "a.rete");
        const auto tabulato = test::righe_visore_scritte();
        EXPECT_EQ(calcolo_convergente, 1);
        // the default grid leaves its farthest sprinklers a little under the minimum pressure:
        // each is named, and the verdict counts them
        const auto rosse = test::righe_rosse_scritte();
        ASSERT_FALSE(rosse.empty());
        for (std::size_t i = 0; i + 1 < rosse.size(); ++i)
            EXPECT_TRUE(rosse[i].starts_with("@utenza") && rosse[i].ends_with(" < minima=1.730 bar"))
                << rosse[i];
        EXPECT_EQ(rosse.back(), "@Il calcolo converge ma " + std::to_string(rosse.size() - 1) +
                                    " verifiche non superate: vedi report errori");
        // the users the sprinkler command gives, and the inlet carries their flows
        ASSERT_GT(num_utenze, 0);
        double somma = 0;
        for (int u = 1; u <= num_utenze; ++u) somma += utenze[u].portata_utenza;
        EXPECT_NEAR(std::fabs(rami[1].portata), somma, 1e-6 * somma);

        const auto dopo = costruisci(celle, "a.rete");
        EXPECT_EQ(dopo, prima);
        auto senza_data = [](std::vector<std::string> r) {
            std::erase_if(r, [](const std::string& x) {
                return x.starts_with("%Tabulato di calcolo") || x.starts_with("%Tempo di calcolo") ||
                       x.starts_with("%file=") || x.starts_with("data e dimensione file=") ||
                       x.starts_with("DATA:");
            });
            return r;
        };
        const auto a = senza_data(test::righe_visore_scritte()), b = senza_data(tabulato);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
    }
}

// The run of all the examples: labels and summaries in list order.
TEST_F(GrigliaSprinkler, TuttiGliEsempiInOrdine) {
    std::vector<std::string> elenco;
    {
        std::ifstream f(cartella_esempi / "tutti_gli_esempi.txt");
        for (std::string r; std::getline(f, r);)
            if (!r.empty()) elenco.push_back(r);
    }
    ASSERT_GE(elenco.size(), 20u);
    for (const auto& e : elenco) EXPECT_TRUE(std::filesystem::exists(cartella_esempi / e)) << e;
    calcola_tutti_gli_esempi();
    const auto tabulato = test::righe_visore_scritte();
    std::vector<std::string> etichette, riepiloghi;
    for (const auto& r : tabulato) {
        if (r.starts_with("progressivo:")) etichette.push_back(r);
        if (r.starts_with("Esame della rete:[")) riepiloghi.push_back(r);
    }
    // the run takes at most the first max_esempi_elenco lines of the list
    const std::size_t eseguiti = std::min<std::size_t>(elenco.size(), max_esempi_elenco);
    ASSERT_EQ(etichette.size(), eseguiti);
    ASSERT_EQ(riepiloghi.size(), eseguiti);
    for (std::size_t i = 0; i < eseguiti; ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(etichette[i], "progressivo:" + std::string(3 - std::min<std::size_t>(3, n.size()), ' ') +
                                    n + " [" + n + "] file=" + elenco[i]);
        // the summary names its file, the line cut at 80 characters
        const std::string riepilogo = "Esame della rete:[" +
                                      std::string(3 - std::min<std::size_t>(3, n.size()), ' ') + n +
                                      "]=" + (cartella_esempi / elenco[i]).string();
        EXPECT_EQ(riepiloghi[i], riepilogo.substr(0, 80));
    }
    // each label is followed by its own summary
    std::size_t j = 0;
    for (const auto& r : tabulato) {
        if (r.starts_with("progressivo:")) {
            EXPECT_EQ(j % 2, 0u) << r;
        }
        if (r.starts_with("progressivo:") || r.starts_with("Esame della rete:[")) ++j;
    }
    // only the verdicts of the examples whose outlets fail their check
    for (const auto& r : test::righe_rosse_scritte())
        EXPECT_TRUE(r.starts_with("@verifiche non superate: ")) << r;
    EXPECT_EQ(modo_batch, 0);
    EXPECT_EQ(esempi_in_corso, 0);
    EXPECT_EQ(esecuzione_esempi, 1);
}

TEST_F(GrigliaSprinkler, ElencoLungoEMancante) {
    std::filesystem::copy_file(cartella_esempi / "esempio_cross.rete", cartella_ / "esempio_cross.rete");
    std::string elenco;
    for (int i = 0; i < 90; ++i) elenco += "esempio_cross.rete\n";
    cartella_.scrivi("tutti_gli_esempi.txt", elenco);
    cartella_esempi = cartella_.percorso();
    calcola_tutti_gli_esempi();
    const auto tabulato = test::righe_visore_scritte();
    EXPECT_EQ(std::count_if(tabulato.begin(), tabulato.end(),
                            [](const std::string& r) { return r.starts_with("progressivo:"); }),
              85);
    EXPECT_EQ(std::count_if(tabulato.begin(), tabulato.end(),
                            [](const std::string& r) { return r.starts_with("Esame della rete:["); }),
              85);
    EXPECT_TRUE(contiene(tabulato, "elenco oltre 85 esempi: righe non eseguite=5"));
    EXPECT_EQ(tabulato.back(), "elenco oltre 85 esempi: righe non eseguite=5");

    // a missing list: its message, batch mode off, and the next calculation as usual
    std::filesystem::remove(cartella_ / "tutti_gli_esempi.txt");
    ui_->svuota();
    calcola_tutti_gli_esempi();
    EXPECT_EQ(ui_->messaggi("informazione"),
              std::vector<std::string>{"il file=" + (cartella_ / "tutti_gli_esempi.txt").string() +
                                       " non esiste!"});
    EXPECT_EQ(modo_batch, 0);
    EXPECT_FALSE(visore_aperto());
    calcola_rete((cartella_ / "esempio_cross.rete").string(), 1);
    EXPECT_TRUE(visore_aperto());
}

}  // namespace
