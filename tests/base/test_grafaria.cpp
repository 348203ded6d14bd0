// Chart window core: the launchers and the painter contract, the bar chart laid out on
// the recording device (window and printer page), and the pictures added to the project.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/servizi_grafici.h"
#include "base/tabulato.h"
#include "cad/supercad.h"
#include "platform/core/jpeg.h"
#include "results/cattura_schermo.h"
#include "support/cartella_temporanea.h"
#include "support/dispositivo_registrato.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/servizi_sostituiti.h"

using namespace idraven;

namespace {

class Grafaria : public ::testing::Test {
protected:
    test::finestre_registrate finestre_;
    test::dispositivo_registrato finestra{1280, 1024};
    test::dispositivo_registrato stampante{3508, 2480};
    std::vector<std::string> mostrate;  // the caption each time the window is shown
    std::vector<bool> timer;            // the main window's timers switched
    int larghezza_salvata = larghezza_schermo, altezza_salvata = altezza_schermo;

    void SetUp() override {
        tela_finestra_grafico = &finestra;
        tela_stampante_grafico = &stampante;
        dispositivo_disegno = 2;
        spessore_penna_grafico = 2;
        colore_penna_grafico = 0;
        modo_uscita = 0;
        procedura_grafico = nullptr;
        didascalia_grafico = "GRAFICO";
        imposta_schermo(1280, 1024);
        // Showing the window draws the chart on its canvas, as the window does.
        finestre_.grafico = [this] {
            mostrate.push_back(didascalia_grafico);
            ridisegna_grafico();
        };
        finestre_.timer = [this](bool attivi) { timer.push_back(attivi); };
    }
    void TearDown() override {
        procedura_grafico = nullptr;
        tela_finestra_grafico = nullptr;
        tela_stampante_grafico = nullptr;
        dispositivo_disegno = 0;
        imposta_schermo(larghezza_salvata, altezza_salvata);
    }

    static std::vector<std::string> con(const test::dispositivo_registrato& d, const std::string& prefisso) {
        std::vector<std::string> r;
        for (const auto& c : d.chiamate)
            if (c.rfind(prefisso, 0) == 0) r.push_back(c);
        return r;
    }
    static bool contiene(const test::dispositivo_registrato& d, const std::string& chiamata) {
        for (const auto& c : d.chiamate)
            if (c == chiamata) return true;
        return false;
    }

    // 24 bars: value i over abscissa i, the axis from 0 to 24.
    void mostra_24() {
        vettore<double, 24> valori{}, ascisse{};
        for (int i = 1; i <= 24; ++i) {
            valori[i] = i;
            ascisse[i] = i;
        }
        mostra_grafico_xy("istogramma", "ora", "%", valori, ascisse, 24, 0, 24);
    }
};

}  // namespace

TEST_F(Grafaria, GraficoABarreDi24Valori) {
    didascalia_grafico = "domanda";
    mostra_24();
    // The timers are off while the window is shown and on again after; the caption stays.
    EXPECT_EQ(timer, (std::vector<bool>{false, true}));
    EXPECT_EQ(mostrate, std::vector<std::string>{"domanda"});
    // 0..24 gives the step 2.5 and the axis 0..25 in 10 steps.
    EXPECT_EQ(dati_grafico_xy.passo, 2.5);
    EXPECT_EQ(dati_grafico_xy.massimo, 25);
    EXPECT_EQ(dati_grafico_xy.numero_passi, 10);

    // W 1280, H 1024: ml = 64, mb = round(281.6) = 282, a top band mt = round(71.68) = 72,
    // ph = 670, origin (64, 742), k = 670 / 25 = 26.8; the axis round(0.02 W) = 26 short of
    // the right edge: pw = 1190. Axes 4 wide, then pen 1.
    EXPECT_TRUE(contiene(finestra, "penna #000000 4 0"));
    const auto tratti = con(finestra, "linea");
    EXPECT_EQ(tratti[0], "linea 64,72");
    EXPECT_EQ(tratti[1], "linea 1254,742");
    // Under the axis the abscissas, 15 (H / 70) below it; one text height (16) and
    // round(H / 200) = 5 lower the title (font 14) and the x label.
    EXPECT_TRUE(contiene(finestra, "testo 64,778 istogramma"));
    // Ticks 26 (W / 50) long at heights round(i x 67); each label with 2 decimals, its
    // middle (half a text height, 8, below its top) at its tick, ending 1/8 tick left of
    // the tick (64 - 26 - 3.25), or from the device's edge when wider than that.
    EXPECT_TRUE(contiene(finestra, "linea 38,742"));
    EXPECT_TRUE(contiene(finestra, "linea 38,675"));
    EXPECT_TRUE(contiene(finestra, "linea 38,139"));  // i = 9: 742 - 603
    EXPECT_TRUE(contiene(finestra, "testo 3,734 0.00"));
    EXPECT_TRUE(contiene(finestra, "testo 3,667 2.50"));
    EXPECT_TRUE(contiene(finestra, "testo 0,131 22.50"));
    for (const auto& t : con(finestra, "testo"))
        EXPECT_EQ(t.find("25.00"), std::string::npos) << t;  // top tick
    EXPECT_TRUE(contiene(finestra, "testo 80,16 %"));        // y label at (ml + 16, 16)
    // Slots round(1190 / 25) = 48 wide, bars round(0.67 x 48) = 32 wide from 64 + 48 i,
    // round(i x 26.8) high, hatched blue.
    const auto barre = con(finestra, "rettangolo");
    ASSERT_EQ(barre.size(), 24u);
    EXPECT_EQ(barre[0], "rettangolo 112,715 144,742");
    EXPECT_EQ(barre[11], "rettangolo 640,420 672,742");  // 12 x 26.8 = 321.6
    EXPECT_EQ(barre[23], "rettangolo 1216,99 1248,742");
    EXPECT_EQ(con(finestra, "pennello #0000FF 7").size(), 24u);
    // Under bar 1 (black) and bar 24 (blue) the abscissa, centred; over each bar the value
    // in red, 15 left of the centre and 25 above the top.
    EXPECT_TRUE(contiene(finestra, "testo 116,757   1"));
    EXPECT_TRUE(contiene(finestra, "testo 1220,757  24"));
    EXPECT_TRUE(contiene(finestra, "testo 113,690  1.00"));
    EXPECT_TRUE(contiene(finestra, "testo 1217,74 24.00"));
    EXPECT_EQ(con(finestra, "carattere times new roman 12 #0000FF").size(), 23u);
    EXPECT_EQ(con(finestra, "carattere times new roman 12 #FF0000").size(), 24u);
    // x label at the right end of the axis, (3 + 2) characters of 8 to its left.
    EXPECT_EQ(finestra.chiamate.back(), "testo 1214,778 ora");
    EXPECT_TRUE(stampante.chiamate.empty());
    EXPECT_EQ(test::fuori_dal_disegno(finestra), std::vector<std::string>{});
}

// Wide values over the last bar and a long series: the axis shortens so the last value
// stays inside the device; every primitive lies inside it.
TEST_F(Grafaria, GraficoABarreTuttoDentroIlDisegno) {
    vettore<double, 24> valori{}, ascisse{};
    for (int i = 1; i <= 24; ++i) {
        valori[i] = 99000 + i;
        ascisse[i] = i;
    }
    mostra_grafico_xy("larghi", "ora", "%", valori, ascisse, 24, 0, 99024);
    EXPECT_EQ(test::fuori_dal_disegno(finestra), std::vector<std::string>{});
    const std::string ultimo = con(finestra, "rettangolo")[23];
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(ultimo.c_str(), "rettangolo %d,%d %d,%d", &x1, &y1, &x2, &y2), 4);
    EXPECT_LT(x2, 1280);
    EXPECT_GT(y1, 0);
}

TEST_F(Grafaria, GraficoABarreSullaStampante) {
    mostra_24();
    dispositivo_disegno = 3;
    ridisegna_grafico();
    dispositivo_disegno = 2;
    // The same chart on the page: 24 bars laid out on 3508 x 2480, pens grown with the
    // page (3508 / 1280): 4 -> 11, 1 -> 3.
    EXPECT_EQ(con(stampante, "rettangolo").size(), 24u);
    EXPECT_TRUE(contiene(stampante, "penna #000000 11 0"));
    EXPECT_TRUE(contiene(stampante, "penna #000000 3 0"));
    // ml = round(175.4) = 175, mb = 682, origin (175, 1798), pw = 3508 - 175 - 70 = 3263,
    // slot round(3263 / 25) = 131.
    EXPECT_EQ(con(stampante, "rettangolo")[0].rfind("rettangolo 306,", 0), 0u);
    EXPECT_EQ(con(stampante, "linea")[1], "linea 3438,1798");
    EXPECT_EQ(test::fuori_dal_disegno(stampante), std::vector<std::string>{});
}

TEST_F(Grafaria, GraficoABarreSenzaIntervalloEOltre24) {
    vettore<double, 24> v{}, x{};
    mostra_grafico_xy("vuoto", "x", "y", v, x, 0, 0, 0);  // no range: 0 to 1
    EXPECT_EQ(dati_grafico_xy.minimo, 0);
    EXPECT_NEAR(dati_grafico_xy.massimo, 1.1, 1e-12);
    EXPECT_EQ(dati_grafico_xy.numero_passi, 11);
    EXPECT_TRUE(con(finestra, "rettangolo").empty());

    timer.clear();
    mostrate.clear();
    EXPECT_THROW(mostra_grafico_xy("troppi", "x", "y", v, x, 25, 0, 10), errore_intervallo);
    EXPECT_TRUE(timer.empty());
    EXPECT_TRUE(mostrate.empty());
}

TEST_F(Grafaria, LanciatoriEPittori) {
    struct pittori_registrati : servizi_grafici {
        std::vector<std::string> disegnati;
        void disegna_fancoil(std::int16_t c, std::uint8_t s) override {
            disegnati.push_back("fancoil " + std::to_string(c) + " " + std::to_string(s));
        }
        void disegna_ventilatore(std::int16_t c, std::int16_t r, double q) override {
            disegnati.push_back("ventilatore " + std::to_string(c) + " " + std::to_string(r) + " " +
                                std::to_string(static_cast<int>(q)));
        }
        std::string carica_ventilatore(std::int16_t) override { return "ASSIALE 400"; }
        void disegna_pompa() override {
            disegnati.push_back(
                "pompa " + std::to_string(oggetto_grafico) + " " + std::to_string(oggetto_grafico2) + " " +
                std::to_string(posizione_pompa_grafico) + " " + std::to_string(grafico_pompa_da_archivio));
        }
    } pittori;
    const test::servizi_sostituiti<servizi_grafici, installa_servizi_grafici> sostituiti(&pittori);
    const auto& disegnati = pittori.disegnati;

    mostra_grafico_fancoil(7);
    mostra_grafico_ventilatore_archivio(3);
    mostra_grafico_ventilatore(4, 12);
    EXPECT_EQ(oggetto_grafico2, 12);
    mostra_grafico_pompa(0, 5, 1);  // code 0: nothing shown
    mostra_grafico_ventilatore(0, 5);
    EXPECT_EQ(mostrate,
              (std::vector<std::string>{"GRAFICO", "VENTILATORE:ASSIALE 400", "GRAFICO VENTILATORE"}));
    EXPECT_EQ(disegnati,
              (std::vector<std::string>{"fancoil 7 0", "ventilatore 3 0 0", "ventilatore 4 12 0"}));

    // The pump slot that matches code and branch: code 9 stands in slots 2 and 6.
    dati_generali.codici_pompe.riempi(0);
    dati_generali.rami_pompe.riempi(0);
    dati_generali.codici_pompe[2] = 9;
    dati_generali.rami_pompe[2] = 40;
    dati_generali.codici_pompe[6] = 9;
    dati_generali.rami_pompe[6] = 41;
    EXPECT_EQ(cerca_posizione_pompa(9, 41), 6);
    EXPECT_EQ(cerca_posizione_pompa(9, 40), 2);
    EXPECT_EQ(cerca_posizione_pompa(9, 42), 0);
    mostra_grafico_pompa(9, 41, 0);
    EXPECT_EQ(mostrate.back(), "GRAFICO POMPA");
    EXPECT_EQ(disegnati.back(), "pompa 9 41 6 0");
    // The painter is called again at every activation: the same picture.
    ridisegna_grafico();
    EXPECT_EQ(disegnati.back(), "pompa 9 41 6 0");

    // Charts with no painter of their own show no stale picture; while a report is
    // assembled the archive fan and diffuser charts do nothing.
    mostra_grafico_discontinuita(3);
    EXPECT_EQ(mostrate.back(), "k al variare di ........");
    const auto prima = disegnati.size();
    ridisegna_grafico();
    EXPECT_EQ(disegnati.size(), prima);
    modo_uscita = 4;
    const auto mostrate_prima = mostrate.size();
    mostra_grafico_ventilatore_archivio(3);
    mostra_grafico_bocchetta(2);
    EXPECT_EQ(mostrate.size(), mostrate_prima);
    modo_uscita = 0;
    mostra_grafico_bocchetta(2);
    EXPECT_EQ(oggetto_grafico, 2);
    EXPECT_EQ(mostrate.size(), mostrate_prima + 1);
}

TEST_F(Grafaria, ImmaginiDelProgetto) {
    test::ui_registrata ui;
    test::cartella_temporanea progetti;
    const auto progetti_salvata = cartella_progetti;
    const auto archivi_salvata = cartella_archivi;
    cartella_progetti = progetti.percorso();
    cartella_archivi = "/archivi";
    numero_immagini_progetto = 0;
    schermata_presente.riempi(0);
    const std::string progetto_salvato = file_progetto;
    file_progetto.clear();  // a project without a file: the pictures' plain names
    std::vector<std::string> richieste;
    installa_cattura_schermo([&](int x, int y, int w, int h) {
        richieste.push_back(std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
                            std::to_string(h));
        return immagine_rgb(w, h, 0x008000);
    });

    const auto file = aggiungi_immagine_progetto();
    EXPECT_EQ(file, progetti / "disegno1.jpg");
    EXPECT_EQ(numero_immagini_progetto, 1);
    EXPECT_EQ(schermata_presente[1], 1);
    EXPECT_EQ(cartella_archivi, "/archivi");  // never re-pointed
    // Screen 1280 x 1024: from x 5, rows trunc(43.008) = 43 to trunc(952.32) = 952.
    EXPECT_EQ(richieste, std::vector<std::string>{"5,43 1270x909"});
    EXPECT_EQ(ui->messaggi("informazione"),
              std::vector<std::string>{"schermata=1 file=" + (progetti / "disegno1.jpg").string()});
    const immagine_rgb letta = leggi_file_jpeg(file);
    EXPECT_EQ(letta.larghezza, 1280);
    EXPECT_EQ(letta.altezza, 909);
    const std::uint32_t verde = letta.colore_pixel(600, 400);
    EXPECT_LE(std::abs(int((verde >> 8) & 0xFF) - 0x80), 16);
    EXPECT_LE(int(verde >> 16), 16);

    EXPECT_EQ(aggiungi_immagine_progetto(), progetti / "disegno2.jpg");
    EXPECT_EQ(numero_immagini_progetto, 2);

    // A picture that cannot be written: reported, the counter stays.
    cartella_progetti = progetti / "manca";
    EXPECT_THROW(aggiungi_immagine_progetto(), errore_file);
    EXPECT_EQ(numero_immagini_progetto, 2);
    cartella_progetti = progetti.percorso();

    // Named after the project; the window in front that draws itself for a document gives
    // its drawing, one that does not leaves the screen captured.
    file_progetto = "/altrove/impianto nord.rete";
    bool disegna = true;
    installa_disegno_documento([&]() -> std::optional<immagine_rgb> {
        if (!disegna) return std::nullopt;
        return immagine_rgb(240, 120, 0xFF0000);
    });
    richieste.clear();
    EXPECT_EQ(aggiungi_immagine_progetto(), progetti / "impianto nord_disegno3.jpg");
    EXPECT_TRUE(richieste.empty());
    const immagine_rgb disegno = leggi_file_jpeg(progetti / "impianto nord_disegno3.jpg");
    EXPECT_EQ(disegno.larghezza, 240);
    EXPECT_EQ(disegno.altezza, 120);
    disegna = false;
    EXPECT_EQ(aggiungi_immagine_progetto(), progetti / "impianto nord_disegno4.jpg");
    EXPECT_EQ(richieste.size(), 1u);
    EXPECT_EQ(leggi_file_jpeg(progetti / "impianto nord_disegno4.jpg").larghezza, 1280);
    installa_disegno_documento({});
    file_progetto = progetto_salvato;

    installa_cattura_schermo({});
    cartella_progetti = progetti_salvata;
    cartella_archivi = archivi_salvata;
    numero_immagini_progetto = 0;
    schermata_presente.riempi(0);
}

TEST_F(Grafaria, SalvaSchermataConNomeVuotoNonFaNulla) {
    test::cartella_temporanea c;
    EXPECT_NO_THROW(salva_schermata_jpg(""));
    EXPECT_EQ(c.numero_voci(), 0u);
}

TEST_F(Grafaria, AzzeraMarcaRami) {
    alloca_modello();
    const std::int32_t salvati = num_rami;
    num_rami = 3;
    for (int i = 1; i <= 4; ++i) rami[i].marcato = 1;
    azzera_marca_rami();
    EXPECT_EQ(rami[1].marcato, 0);
    EXPECT_EQ(rami[3].marcato, 0);
    EXPECT_EQ(rami[4].marcato, 1);  // beyond num_rami
    rami[4].marcato = 0;
    num_rami = salvati;
}
