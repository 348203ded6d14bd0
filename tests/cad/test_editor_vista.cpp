// The drawing editor's layout, view, status line, layers and redraw.
#include <cmath>
#include <filesystem>

#include "base/schermo.h"
#include "base/utilita.h"
#include "cad/editor_mouse.h"
#include "cad/supercad.h"
#include "input/file_rete.h"
#include "support/cartella_temporanea.h"
#include "test_editor_ambiente.h"

using namespace idraven;
using test::AmbienteEditor;

namespace {

class EditorVista : public AmbienteEditor {};

// One screen size with the layout the editor should derive from it.
struct caso_disposizione {
    int W, H;
    int larghezza, altezza, legenda, passo_x, passo_y;
    int punti_legenda;
    int fondo_cornice;  // 23 h - trunc(0.047 H) + 7
};

}  // namespace

// Traced for 1280 x 1024: width trunc(0.09 x 1280) = 115, height trunc(1024 / 23 - 1) = 43, legend
// 1024 - 23 x 43 = 35, frame bottom 989 - trunc(48.1) + 7 = 948. The view steps in every row equal
// trunc(W / 40) and trunc(H / 40).
TEST_F(EditorVista, DisposizionePerSchermo) {
    // hand-computed: 0.16 W for 1024, 0.09 W above, trunc(H / 23 - 1), H - 23 h
    const caso_disposizione casi[] = {
        {1024, 768, 163, 32, 32, 25, 19, 8, 736 - 36 + 7},
        {1280, 1024, 115, 43, 35, 32, 25, 10, 989 - 48 + 7},
        {1920, 1080, 172, 45, 45, 48, 27, 10, 1035 - 50 + 7},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.W);
        apri(c.W, c.H);
        EXPECT_EQ(larghezza_pulsante, c.larghezza);
        EXPECT_EQ(altezza_pulsante, c.altezza);
        EXPECT_EQ(altezza_legenda, c.legenda);
        EXPECT_EQ(passo_vista_x, c.passo_x);
        EXPECT_EQ(passo_vista_y, c.passo_y);
        // the column from the top: BitBtn22 first, ESCI last
        EXPECT_EQ(pulsante_cad(22).x, c.W - c.larghezza);
        EXPECT_EQ(pulsante_cad(22).y, 1);
        EXPECT_EQ(pulsante_cad(23).y, 1 + c.altezza);
        EXPECT_EQ(pulsante_cad(1).y, 1 + 22 * c.altezza);
        EXPECT_EQ(pulsante_cad(1).larghezza, c.larghezza);
        EXPECT_EQ(pulsante_cad(1).altezza, c.altezza);
        EXPECT_EQ(pulsante_cad(1).punti, dimensione_font_schermo(c.W));
        EXPECT_EQ(pulsante_cad(26).punti, 10);
        const tpulsante_cad& legenda = pulsante_cad(12);
        EXPECT_EQ(legenda.x, 0);
        // The legend spans the rest of the width, under the column with a 3-pixel gap.
        EXPECT_EQ(legenda.y, 22 * c.altezza + 3);
        EXPECT_EQ(legenda.larghezza, c.W - c.larghezza);
        EXPECT_EQ(legenda.altezza, c.legenda);
        EXPECT_EQ(legenda.punti, c.punti_legenda);
        // the frame that clears the drawing area
        tela.chiamate.clear();
        ridisegna_cad(1);
        ASSERT_FALSE(tela.chiamate.empty());
        const std::string cornice =
            "rettangolo 3,1 " + std::to_string(c.W - c.larghezza) + "," + std::to_string(c.fondo_cornice);
        EXPECT_NE(std::find(tela.chiamate.begin(), tela.chiamate.end(), cornice), tela.chiamate.end());
    }
}

TEST_F(EditorVista, SchermoStrettoSenzaCornice) {
    apri(800, 600);
    // Under 1024 the 0.16 ratio applies again: 0.16 x 800 = 128.
    EXPECT_EQ(larghezza_pulsante, 128);  // 0.16 W as on 1024
    linea(100, 100, 200, 100);
    ridisegna_cad(1);
    // No call may start as the frame does; the stream operator prints the offending call.
    for (const auto& c : tela.chiamate) EXPECT_NE(c.rfind("rettangolo 3,1", 0), 0u) << c;
}

TEST_F(EditorVista, Attivazione) {
    // These values are set to show that opening resets them whatever they were.
    origine_x = 300;
    piano_corrente = 4;
    ortho = 1;
    apri(1280, 1024);
    EXPECT_EQ(vista_attiva, 2);
    EXPECT_EQ(origine_x, 0);
    EXPECT_EQ(piano_corrente, 1);
    EXPECT_EQ(ortho, 0);
    EXPECT_EQ(modo_linea_continua, 0);
    EXPECT_EQ(modo_cad, 0);
    EXPECT_EQ(comando_cad, 0);
    EXPECT_EQ(comando_pulsante, 3);  // the command bar's set-up
    EXPECT_EQ(piano_nuovi_testi, 1);
    EXPECT_EQ(tastiera_attiva, 1);
    EXPECT_EQ(pulsante_cad(26).didascalia, "ORTHO OFF");
    EXPECT_EQ(pulsante_cad(20).didascalia, "Piano 1");
    EXPECT_EQ(pulsante_cad(12).didascalia, testo_legenda_standard);
}

// With "$row,text" the point moves to x = 1280 / 60 = 21 and y = (1024 / 30 + 1) x row = 35 x row;
// "$ABCD" has no comma, keeps the point and writes "CD".
TEST_F(EditorVista, PosizioneTitoli) {
    struct caso {
        const char* testo;
        const char* scritto;
        int riga;  // 0: the point is kept
    } casi[] = {
        {"$12,TITOLO", "TITOLO", 12},   {"$1,A", "A", 1}, {"$ABCD", "CD", 0}, {"$30,TRENTA", "TRENTA", 30},
        {"$3,IMPIANTO", "IMPIANTO", 3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        std::int32_t x = -7, y = -9;
        std::string s;
        posizione_testo_titolo(c.testo, x, y, s);
        EXPECT_EQ(s, c.scritto);
        if (c.riga == 0) {
            EXPECT_EQ(x, -7);
            EXPECT_EQ(y, -9);
        } else {
            EXPECT_EQ(x, 1280 / 60);
            EXPECT_EQ(y, (1024 / 30 + 1) * c.riga);
        }
    }
    // moved with the view
    origine_x = 5;
    origine_y = 10;
    std::int32_t x = 0, y = 0;
    std::string s;
    posizione_testo_titolo("$2,B", x, y, s);
    EXPECT_EQ(x, 21 - 5);
    EXPECT_EQ(y, 70 - 10);
}

TEST_F(EditorVista, FiltroPiani) {
    struct caso {
        const char* testo;
        // Index 0 is unused and always false; p runs from 1 to 7.
        bool piani[8];  // index 1..7
    } casi[] = {
        {"12.5", {false, true, false, false, false, false, true, false}},
        {"-3", {false, true, false, false, false, false, true, false}},
        {"%NOTA", {false, true, true, true, true, true, true, true}},
        {"$1,TITOLO", {false, true, true, true, true, true, true, true}},
        {"\\GRANDE", {false, true, true, true, true, true, true, true}},
        {"FT=1200", {false, false, true, false, false, false, true, false}},
        {"T=5", {false, false, false, true, false, false, true, false}},
        {"CUR", {false, false, false, false, true, false, true, false}},
        {"TMA=70", {false, false, false, false, false, true, true, false}},
    };
    // Numbers show on layers 1 and 7, each command on its own layer and on 7, and only comments,
    // titles and "\" texts also on layer 6; an empty text is refused.
    for (const auto& c : casi)
        for (int p = 1; p <= 7; ++p)
            EXPECT_EQ(testo_ammesso_piano(c.testo, p), c.piani[p]) << c.testo << " " << p;
    EXPECT_FALSE(testo_ammesso_piano("", 6));
}

TEST_F(EditorVista, RidisegnoPerPiano) {
    testo(100, 200, "12.5");
    testo(100, 300, "%nota");
    testo(100, 400, "T=5", 3);
    testo(50, 500, "SER=3,20");
    // testo returns the new text's index, which selects it through testi_marcati.
    const int marcato = testo(100, 600, "7");
    testi_marcati[marcato] = 1;
    cambia_piano_cad(3);
    EXPECT_FALSE(scritto("100,200 12.5"));
    EXPECT_TRUE(scritto("100,300 NOTA"));  // comments on every layer, upper-cased, without the "%"
    EXPECT_TRUE(scritto("100,400 T=5"));
    EXPECT_EQ(pulsante_cad(20).didascalia, "Piano=3");
    // the tank of "SER=" on every layer
    const auto prima = std::count_if(tela.chiamate.begin(), tela.chiamate.end(),
                                     [](const std::string& c) { return c == "sposta 50,500"; });
    EXPECT_GE(prima, 1);
    tela.chiamate.clear();
    cambia_piano_cad(1);
    EXPECT_TRUE(scritto("100,200 12.5"));
    EXPECT_FALSE(scritto("100,400 T=5"));
    // the selected number is red
    bool rosso = false;
    // A marked text is red when the call just before its "testo" call sets the colour #FF0000.
    for (std::size_t i = 1; i < tela.chiamate.size(); ++i)
        if (tela.chiamate[i] == "testo 100,600 7")
            rosso = tela.chiamate[i - 1].find("#FF0000") != std::string::npos;
    EXPECT_TRUE(rosso);
    // a text at device x 0 or less is not drawn
    tela.chiamate.clear();
    // The text at drawing x 100 falls on device x 0 and is skipped.
    origine_x = 100;
    ridisegna_cad(1);
    EXPECT_FALSE(scritto("0,200 12.5"));
}

TEST_F(EditorVista, RigaDiStatoPerOgniStato) {
    // p is the common prefix (origin, counts, layer) and o the ortho and point-mode suffix of most
    // expected lines.
    const std::string p = "[ofsx=     0 ofsy=     0] --Rami:  0 Testi:  0 [piano=1 =lunghezze]";
    const std::string o = " [ORTHO OFF] [modo=2 punti]";
    struct caso {
        const char* nome;
        // A plain function pointer; the lambdas capture nothing, so they convert to it.
        void (*prepara)();
        std::string atteso;
    } casi[] = {
        {"ramo", [] {}, p + "Inserisco Ramo=   1  ->clicca sul primo punto del ramo" + o},
        {"ramo secondo punto", [] { gestisci_mouse(1, 100, 100); },
         p + "Inserisco Ramo=   1  ->clicca sul secondo punto del ramo" + o},
        {"ramo continuo",
         [] {
             commuta_modo_linea();
             commuta_ortho();
             gestisci_mouse(1, 100, 100);
         },
         p + "Inserisco Ramo=   1  ->clicca sul  punto finale del ramo [ORTHO ON] [modo=1 punto]"},
        {"testo", [] { imposta_comando_testo(); }, p + " Inserisco Testo=   1 -> clicca sul punto"},
        {"immagine", [] { premi_pulsante_cad(25); },
         p + "Inserisco immagine clicca sul punto e poi seleziona immagine da elenco" + o},
        {"comando", [] { premi_pulsante_cad(8); },
         p + o + " Inserisco Comando=tubazione o canale ->clicca sul punto "},
        {"altri comandi", [] { premi_pulsante_cad(12); },
         "[modalità altri comandi]  Inserisco Comando= ->clicca sul punto "},
        {"cancello ramo", [] { premi_pulsante_cad(2); }, p + o + "Cancello Ramo ->clicca su ramo"},
        {"cancello testo",
         [] {
             imposta_comando_testo();
             premi_pulsante_cad(2);
         },
         p + o + "Cancello Testo/comando ->clicca su testo"},
        {"cancello immagine",
         [] {
             premi_pulsante_cad(25);
             premi_pulsante_cad(2);
             // Setting comando_cad after the buttons reaches a deletion state that the buttons
             // alone do not produce here.
             comando_cad = 4;
         },
         p + o + "Cancello immagine ->clicca sull immagine"},
        {"cancello comando",
         [] {
             premi_pulsante_cad(2);
             comando_cad = 3;
         },
         p + o + "Cancello Comando/testo ->clicca sul testo"},
        {"edito testo",
         [] {
             premi_pulsante_cad(2);
             premi_pulsante_cad(2);
         },
         p + o + "Edito Testo/comando ->clicca su testo da modificare"},
        {"edito comando",
         [] {
             premi_pulsante_cad(2);
             premi_pulsante_cad(2);
             comando_cad = 3;
         },
         p + o + "Edito Comando/testo ->clicca sul testo da modificare"},
        {"edito ramo",
         [] {
             premi_pulsante_cad(2);
             premi_pulsante_cad(2);
             comando_cad = 0;
         },
         p + o + "Opzione non disponibile"},
        {"copia rami", [] { premi_pulsante_cad(17); },
         p + "[copio  i rami clicca sui rami per selezionare <ESC>=fine della selezione rami]"},
        {"sposta testi",
         [] {
             imposta_comando_testo();
             premi_pulsante_cad(16);
         },
         p + "[sposto  i testi clicca sui testi per selezionare <ESC>=fine della selezione rami]"},
        {"primo punto dello spostamento",
         [] {
             premi_pulsante_cad(16);
             fase_spostamento = 1;
             operazioni_cad_in_corso[selezione_attiva] = 0;
         },
         p + "clicca sul primo punto"},
        {"secondo punto dello spostamento",
         [] {
             premi_pulsante_cad(16);
             fase_spostamento = 1;
             primo_punto_spostamento = 1;
         },
         p + "clicca sul secondo punto"},
        {"testo multiplo", [] { premi_pulsante_cad(6); },
         "[ofsx=     0 ofsy=     0] --Rami:  0 Testi:  0 [piano=6 =tutti i testi][testo multiplo] clicca sul "
         "primo "
         "punto di inserimento testo"},
        {"testo multiplo noto",
         [] {
             premi_pulsante_cad(6);
             testo_multiplo = "DIS=3";
         },
         "[ofsx=     0 ofsy=     0] --Rami:  0 Testi:  0 [piano=6 =tutti i testi][testo multiplo] clicca sui "
         "punti "
         "dove replicare il testo <ESC>=esco dalla modalità testo multiplo"},
        {"+fav", [] { premi_pulsante_cad(19); }, "selezione rettangolare [+fav] ->clicca sul primo punto"},
        {"-fav secondo punto",
         [] {
             premi_pulsante_cad(5);
             gestisci_mouse(1, 100, 100);
         },
         "selezione rettangolare [-fav] ->clicca sul secondo punto"},
        {"cancello aree",
         [] {
             premi_pulsante_cad(2);
             premi_pulsante_cad(19);
         },
         "cancello selezione rettangolare "},
        {"inserimento file", [] { inserimento_file = 1; },
         p + "Inserisco Ramo=   1  ->clicca sul primo punto del ramo" + o +
             "inserimento file ->clicca sul punto dove inserire"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each row opens the editor again, which resets the mode, command and origin that the
        // previous row left.
        imposta_tipo_rete(8);  // fire fighting: the rectangle buttons act
        apri(1280, 1024);
        c.prepara();
        EXPECT_EQ(testo_stato_cad(), c.atteso);
    }
    // the view origin, the counts and the next numbers
    apri(1280, 1024);
    linea(0, 0, 10, 10);
    testo(5, 5, "T=1");
    origine_x = 25;
    origine_y = 123456;
    EXPECT_EQ(testo_stato_cad(),
              "[ofsx=    25 ofsy=123456] --Rami:  1 Testi:  1 [piano=1 =lunghezze]Inserisco Ramo=   2 "
              " ->clicca sul primo punto del ramo" +
                  o);
}

TEST_F(EditorVista, ZoomDueVolteESalvataggio) {
    test::cartella_temporanea cartella;
    linea(100, 200, 300, 500);
    testo(40, 60, "T=3");
    origine_x = 50;
    // The first zoom also brings origin_x from 50 back to 0.
    zoom_avanti();
    EXPECT_EQ(origine_x, 0);
    zoom_avanti();
    const std::string nome = (cartella / "zoom.rete").string();
    // The queued answer gives the save dialog a name without extension; the saved name gets
    // ".rete" added.
    ui_->testi.push_back((cartella / "zoom").string());
    uscita_da_supercad();
    EXPECT_EQ(file_progetto, nome);
    azzera_disegno();
    ASSERT_EQ(leggi_file_rete(nome), rete_letta);
    ASSERT_EQ(num_linee, 1);
    // 1.05 x 1.05 = 1.1025, truncated by the writer
    EXPECT_EQ(linee_x1[1], 110);
    EXPECT_EQ(linee_y1[1], 220);
    EXPECT_EQ(linee_x2[1], 330);
    EXPECT_EQ(linee_y2[1], 551);
    EXPECT_EQ(testi_x[1], 44);
    EXPECT_EQ(testi_y[1], 66);
}

TEST_F(EditorVista, UscitaSenzaRamiOAnnullata) {
    file_progetto = "/tmp/progetto.rete";
    // Without branches the exit only warns and leaves the project name alone; with a branch and no
    // queued answer the dialog counts as cancelled and the name is cleared.
    uscita_da_supercad();
    EXPECT_EQ(ui_->messaggi("avvertimento"), std::vector<std::string>{"nessun ramo inserito !"});
    EXPECT_EQ(file_progetto, "/tmp/progetto.rete");
    linea(0, 0, 100, 0);
    uscita_da_supercad();  // the save dialog cancelled
    EXPECT_EQ(file_progetto, "");
}

TEST_F(EditorVista, LegendaConIlMouse) {
    movimento_mouse(12, 345);
    // The mouse position is appended to the standard legend, each coordinate right-aligned in five
    // places.
    EXPECT_EQ(pulsante_cad(12).didascalia, std::string(testo_legenda_standard) + " [mouse X=   12 Y=  345]");
}

// A command placed on a layer that hides it is still shown, and the status line says where
// it went; another layer or a deletion forgets it.
TEST_F(EditorVista, TestoAppenaInseritoVisibileSulPianoNascosto) {
    testo(100, 200, "12.5");
    // Layer 1 hides "QH=2" on layer 2, so it serves to show that only the new text is drawn on a
    // layer that hides it.
    testo(100, 300, "QH=2", 2);
    cambia_piano_cad(1);
    imposta_comando_testo();
    ui_->testi.push_back(std::string("FT=1500,7"));
    tela.chiamate.clear();
    // The click places "FT=1500,7" from the queued answer; that command belongs to layer 2, as the
    // layer filter test shows, yet is drawn on layer 1.
    gestisci_mouse(1, 400, 300);
    ASSERT_EQ(num_testi, 3);
    EXPECT_EQ(testi[3], "FT=1500,7");
    // Written entries begin with their coordinates, so a text is matched by its ending with a
    // space before it.
    auto disegnato = [&](const std::string& t) {
        const auto s = testi_scritti();
        return std::any_of(s.begin(), s.end(), [&](const std::string& v) { return v.ends_with(" " + t); });
    };
    EXPECT_TRUE(disegnato("FT=1500,7"));
    EXPECT_FALSE(disegnato("QH=2"));  // the other commands follow their layer
    EXPECT_NE(
        testo_stato_cad().find("[testo 3 inserito sul piano 2, nascosto sul piano 1: F7=tutti i testi]"),
        std::string::npos)
        << testo_stato_cad();
    // a layer chosen by the user shows what it shows
    tela.chiamate.clear();
    // Choosing another layer drops the exception: the new text follows layer 3's filter and the
    // status note disappears.
    cambia_piano_cad(3);
    EXPECT_FALSE(disegnato("FT=1500,7"));
    EXPECT_EQ(testo_stato_cad().find("inserito sul piano"), std::string::npos);
}
