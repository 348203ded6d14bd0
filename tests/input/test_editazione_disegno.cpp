// Searches, editing operations and shifts of the drawing store.
#include <gtest/gtest.h>

#include "base/errori.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "cad/supercad.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/editazione_entita_cad.h"
#include "input/vista.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/vista_registrata.h"

using namespace idraven;

namespace {

// Each test starts from a freshly allocated model and a clean project, with no pending offset,
// layer 1 current and a CAD command and button active, so that verifica_modo_ins can tell an edit
// that drops back to insertion mode.
class EditazioneDisegno : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        test::progetto_pulito_da_capo();
        spostamento_x = 0;
        spostamento_y = 0;
        piano_corrente = 1;
        modo_cad = 1;
        comando_cad = 1;
        comando_pulsante = 17;
        aggiornamenti = 0;
        // The lambda captures nothing, so it counts refreshes through the static member
        // aggiornamenti, reset to 0 just above.
        vista_.aggiorna = [] { ++aggiornamenti; };
    }
    void TearDown() override {
        // The tests write straight into the global drawing arrays, so the store is emptied after
        // each one.
        azzera_disegno();
    }

    // Writes the next slot after num_linee (slots start at 1) and returns its index; tipo is the
    // CAD line type, whose reset value is 1.
    static int linea(double x1, double y1, double x2, double y2, std::uint8_t tipo = 1) {
        const int i = ++num_linee;
        linee_x1[i] = x1;
        linee_y1[i] = y1;
        linee_x2[i] = x2;
        linee_y2[i] = y2;
        linee_tipo_cad[i] = tipo;
        return i;
    }
    // Writes the next text slot with its string and layer and returns its index.
    static int testo(double x, double y, const char* t, std::uint8_t piano = 1) {
        const int i = ++num_testi;
        testi_x[i] = x;
        testi_y[i] = y;
        testi[i] = t;
        testi_piano[i] = piano;
        return i;
    }
    // A finished edit leaves mode, command and pressed button all at 0.
    static void verifica_modo_ins() {
        EXPECT_EQ(modo_cad, 0);
        EXPECT_EQ(comando_cad, 0);
        EXPECT_EQ(comando_pulsante, 0);
    }

    static inline int aggiornamenti = 0;
    test::vista_registrata vista_;
};

}  // namespace

// Layers 0 and 9 fall back to black like layer 1; colore_piano_testo takes a text index and gives
// the colour of that text's layer, here layer 4.
TEST_F(EditazioneDisegno, ColoriDeiPiani) {
    EXPECT_EQ(colore_piano(0), colori::nero);
    EXPECT_EQ(colore_piano(9), colori::nero);
    EXPECT_EQ(colore_piano(1), colori::nero);
    EXPECT_EQ(colore_piano(2), colori::azzurro);
    EXPECT_EQ(colore_piano(3), colori::verde);
    EXPECT_EQ(colore_piano(7), colori::fucsia);
    testo(0, 0, "A", 4);
    EXPECT_EQ(colore_piano_testo(1), colori::marrone);
}

// The four outputs come back as smallest x, smallest y, largest x and largest y over lines and
// texts, and all zero on an empty drawing.
TEST_F(EditazioneDisegno, Estensione) {
    double a = 1, b = 1, c = 1, d = 1;
    estensione_disegno(a, b, c, d);
    EXPECT_EQ(a + b + c + d, 0);
    linea(50, 60, 300, -20);
    estensione_disegno(a, b, c, d);  // from the first line's first point
    EXPECT_EQ(a, 50);
    EXPECT_EQ(b, -20);
    EXPECT_EQ(c, 300);
    EXPECT_EQ(d, 60);
    testo(400, 100, "T=1");
    estensione_disegno(a, b, c, d);
    EXPECT_EQ(a, 50);
    EXPECT_EQ(b, -20);
    EXPECT_EQ(c, 400);
    EXPECT_EQ(d, 100);
}

TEST_F(EditazioneDisegno, LineaCliccataEVicina) {
    linea(0, 0, 100, 0);                          // horizontal
    linea(200, 0, 200, 100);                      // vertical
    linea(0, 20, 100, 20);                        // horizontal
    EXPECT_EQ(cerca_linea_cliccata(200, 40), 2);  // only the vertical holds y 40
    EXPECT_EQ(cerca_linea_cliccata(50, 10), 3);   // 10 from both midpoints: the later
    EXPECT_EQ(cerca_linea_cliccata(500, 500), 0);

    azzera_disegno();
    linea(0, 0, 100, 0);
    linea(50, -50, 50, 50);
    EXPECT_EQ(cerca_linea_vicina(50, 0), 2);    // on both: the later
    // The distance is to the segment, not to its midpoint: (30, 10) is 10 above the horizontal and
    // 20 from the vertical at x 50.
    EXPECT_EQ(cerca_linea_vicina(30, 10), 1);   // 10 from the first, 20 from the second
    EXPECT_EQ(cerca_linea_vicina(150, 60), 0);  // beyond every segment
}

// Only first ends are snapped to, within 15 on each axis: (205, 95) is 5 from the line's second
// end yet stays where it is.
TEST_F(EditazioneDisegno, AgganciaPrimoEstremo) {
    linea(100, 100, 200, 100);
    double x = 205, y = 95;  // near the second end: unchanged
    aggancia_estremo_linea(x, y);
    EXPECT_EQ(x, 205);
    EXPECT_EQ(y, 95);
    x = 110;
    y = 115;  // 10 and 15 away: inclusive
    aggancia_estremo_linea(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    linea(110, 100, 300, 300);
    linea(105, 105, 0, 0);
    x = 105;
    y = 100;  // 5 from the first two candidates: the second; 5 from the third: the second stays
    aggancia_estremo_linea(x, y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 100);

    azzera_disegno();
    linea(0, 50, 100, 50);  // an end point with a zero coordinate is not snapped to
    x = 5;
    y = 50;
    aggancia_estremo_linea(x, y);
    EXPECT_EQ(x, 5);
}

// Which texts the search sees depends on the current layer: on layer 2 the QP=5 keyword and the
// comment, not T=3.
TEST_F(EditazioneDisegno, TestoImmagineENodoVicini) {
    testo(100, 100, "T=3");
    testo(10, 10, "QP=5");
    testo(12, 10, "%nota");
    piano_corrente = 2;                          // user keywords
    EXPECT_EQ(cerca_testo_vicino(11, 10), 2);    // tie with the comment: the first
    EXPECT_EQ(cerca_testo_vicino(100, 100), 3);  // T=3 is not a user command; comments always are
    piano_corrente = 6;
    // On layer 6 the T=3 text, 10 away, is found.
    EXPECT_EQ(cerca_testo_vicino(100, 90), 1);
    azzera_disegno();
    EXPECT_EQ(cerca_testo_vicino(0, 0), 0);

    // Pictures at x 0 and 20 with y 0: the midpoint (10, 0) goes to the first, one unit further
    // right to the second.
    EXPECT_EQ(cerca_immagine_vicina(0, 0), 0);
    num_immagini = 2;
    immagini_disegno[1].x = 0;
    immagini_disegno[2].x = 20;
    EXPECT_EQ(cerca_immagine_vicina(10, 0), 1);
    EXPECT_EQ(cerca_immagine_vicina(11, 0), 2);

    // Node search also returns 0 when empty; (15, 3) is nearer node 2 at x 20 than node 1 at x 0.
    EXPECT_EQ(cerca_nodo_cliccato(0, 0), 0);
    num_nodi = 2;
    nodi[1].x = 0;
    nodi[2].x = 20;
    EXPECT_EQ(cerca_nodo_cliccato(10, 0), 1);
    EXPECT_EQ(cerca_nodo_cliccato(15, 3), 2);
}

TEST_F(EditazioneDisegno, CopiaLineeConAttributo) {
    linea(10, 10, 110, 10, 3);
    linea(20, 20, 30, 30);
    linea(40, 40, 50, 50, 5);
    linee_marcate[1] = 1;
    linee_marcate[3] = 1;
    // the second point of the offset 50 right and 20 below the first
    spostamento_x = 50;
    spostamento_y = -20;
    copia_linee_marcate();
    ASSERT_EQ(num_linee, 5);
    EXPECT_EQ(linee_x1[4], 60);
    EXPECT_EQ(linee_y1[4], 30);
    EXPECT_EQ(linee_x2[4], 160);
    EXPECT_EQ(linee_y2[4], 30);
    EXPECT_EQ(linee_tipo_cad[4], 3);
    EXPECT_EQ(linee_x1[5], 90);
    EXPECT_EQ(linee_y2[5], 70);
    EXPECT_EQ(linee_tipo_cad[5], 5);
    EXPECT_FALSE(ci_sono_linee_marcate());
    verifica_modo_ins();
    EXPECT_GT(aggiornamenti, 0);
}

// The copy is all or nothing against the 5000-line store: 4997 + 3 fits exactly and gives no
// error.
TEST_F(EditazioneDisegno, CopiaOltreLaCapacitaRifiutata) {
    test::ui_registrata ui;
    num_linee = 4997;
    for (int i = 1; i <= 3; ++i) linee_marcate[i] = 1;
    copia_linee_marcate();  // exactly fills the store
    EXPECT_EQ(num_linee, 5000);
    EXPECT_TRUE(ui->messaggi("errore").empty());

    // 4999 + 2 would overflow, so nothing is written (slot 5000 keeps 77), yet the marks are still
    // cleared and one error is shown.
    num_linee = 4999;
    linee_marcate[1] = linee_marcate[2] = 1;
    linee_x1[5000] = 77;
    copia_linee_marcate();
    EXPECT_EQ(num_linee, 4999);
    EXPECT_EQ(linee_x1[5000], 77);
    EXPECT_FALSE(ci_sono_linee_marcate());
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_EQ(ui->messaggi("errore")[0],
              "copia non eseguita: il numero dei rami eccederebbe il massimo:5000");

    // A full text store refuses a copy the same way, adding a second error.
    num_testi = 5000;
    testi_marcati[1] = 1;
    copia_testi_marcati();
    EXPECT_EQ(num_testi, 5000);
    EXPECT_EQ(ui->messaggi("errore").size(), 2u);
}

// A copied text keeps its string and layer and takes the same offset as lines, y reversed: (10,
// 10) with (−5, 5) becomes (5, 5); state, error and branch are set to 0 in the new slot even when
// that slot held stale values.
TEST_F(EditazioneDisegno, CopiaTestiConPianoSenzaStati) {
    testo(10, 10, "T=3", 4);
    testo(20, 20, "QP=5", 2);
    testi_stato[1] = 5;
    testi_errore[1] = 1;
    testi_ramo[1] = 7;
    testi_marcati[1] = 1;
    testi_x[3] = 999;
    testi_stato[3] = 6;  // left in the slot by an earlier project
    spostamento_x = -5;
    spostamento_y = 5;
    copia_testi_marcati();
    ASSERT_EQ(num_testi, 3);
    EXPECT_EQ(testi[3], "T=3");
    EXPECT_EQ(testi_x[3], 5);
    EXPECT_EQ(testi_y[3], 5);
    EXPECT_EQ(testi_piano[3], 4);
    EXPECT_EQ(testi_stato[3], 0);
    EXPECT_EQ(testi_errore[3], 0);
    EXPECT_EQ(testi_ramo[3], 0);
    EXPECT_FALSE(ci_sono_testi_marcati());
    verifica_modo_ins();
}

TEST_F(EditazioneDisegno, Sposta) {
    linea(10, 10, 20, 20);
    linea(30, 30, 40, 40);
    testo(5, 5, "A");
    testo(6, 6, "B");
    linee_marcate[2] = 1;
    testi_marcati[1] = 1;
    spostamento_x = 100;
    spostamento_y = 50;
    sposta_linee_marcate();
    sposta_testi_marcati();
    EXPECT_EQ(linee_x1[1], 10);
    EXPECT_EQ(linee_x1[2], 130);
    EXPECT_EQ(linee_y1[2], -20);
    EXPECT_EQ(linee_x2[2], 140);
    EXPECT_EQ(linee_y2[2], -10);
    EXPECT_EQ(testi_x[1], 105);
    EXPECT_EQ(testi_y[1], -45);
    EXPECT_EQ(testi_x[2], 6);
    EXPECT_FALSE(ci_sono_linee_marcate());
    EXPECT_FALSE(ci_sono_testi_marcati());
    verifica_modo_ins();
}

TEST_F(EditazioneDisegno, CancellaLineeCompattaAncheGliAttributi) {
    for (int i = 1; i <= 5; ++i) linea(i, i, i * 10, i * 10, static_cast<std::uint8_t>(i));
    linee_marcate[3] = 1;
    linee_marcate[1] = 1;
    cancella_linee_marcate();
    ASSERT_EQ(num_linee, 3);
    const double x_attesi[] = {2, 4, 5};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(linee_x1[k], x_attesi[k - 1]);
        EXPECT_EQ(linee_y2[k], x_attesi[k - 1] * 10);
        EXPECT_EQ(linee_tipo_cad[k], x_attesi[k - 1]);
    }
    EXPECT_EQ(linee_tipo_cad[4], 1);  // freed slots back to their defaults
    EXPECT_EQ(linee_x1[5], 0);
    EXPECT_FALSE(ci_sono_linee_marcate());
    verifica_modo_ins();
}

// Deleting a text moves its successors down with all their attributes (string, x, layer, state,
// error, branch); the freed last slot is emptied and its state zeroed.
TEST_F(EditazioneDisegno, CancellaTestiCompattaStatiErroriRami) {
    for (int i = 1; i <= 4; ++i) {
        testo(i, i, "T=1", static_cast<std::uint8_t>(i));
        testi[i] = std::string("T=") + std::to_string(i);
        testi_stato[i] = static_cast<std::uint8_t>(i + 1);
        testi_errore[i] = i % 2;
        testi_ramo[i] = static_cast<std::int16_t>(10 * i);
    }
    testi_marcati[2] = 1;
    cancella_testi_marcati();
    ASSERT_EQ(num_testi, 3);
    const int origine[] = {1, 3, 4};
    for (int k = 1; k <= 3; ++k) {
        const int i = origine[k - 1];
        EXPECT_EQ(testi[k], std::string("T=") + std::to_string(i));
        EXPECT_EQ(testi_x[k], i);
        EXPECT_EQ(testi_piano[k], i);
        EXPECT_EQ(testi_stato[k], i + 1);
        EXPECT_EQ(testi_errore[k], i % 2);
        EXPECT_EQ(testi_ramo[k], 10 * i);
    }
    EXPECT_TRUE(testi[4].vuoto());
    EXPECT_EQ(testi_stato[4], 0);

    // Marking every remaining text and deleting leaves an empty store.
    for (int i = 1; i <= 3; ++i) testi_marcati[i] = 1;
    cancella_testi_marcati();
    EXPECT_EQ(num_testi, 0);
    verifica_modo_ins();
}

// azzera_operazioni_cad clears every in-progress flag.
TEST_F(EditazioneDisegno, OperazioniInCorsoEAree) {
    operazioni_cad_in_corso.riempi(1);
    azzera_operazioni_cad();
    for (auto f : operazioni_cad_in_corso) EXPECT_EQ(f, 0);

    // Area coordinates must lie in 0..65535 inclusive; outside that, aggiungi_area throws
    // errore_intervallo and adds nothing.
    aggiungi_area(0, 10, 65535, 20, 1);
    ASSERT_EQ(num_aree, 1);
    EXPECT_EQ(aree[1].x2, 65535);
    EXPECT_EQ(aree[1].tipo, 1);
    EXPECT_THROW(aggiungi_area(0, 10, 65536, 20, 2), errore_intervallo);
    EXPECT_THROW(aggiungi_area(-1, 10, 20, 20, 2), errore_intervallo);
    EXPECT_EQ(num_aree, 1);
    // The area store holds 10: an eleventh area is dropped without error and slot 10 keeps its x1
    // of 10.
    for (int i = 2; i <= 10; ++i) aggiungi_area(i, i, i, i, 2);
    EXPECT_EQ(num_aree, 10);
    aggiungi_area(1, 1, 1, 1, 1);
    EXPECT_EQ(num_aree, 10);
    EXPECT_EQ(aree[10].x1, 10);
}

// The shift applies to lines, texts, pictures and areas alike; here it takes the line's first end,
// the smallest x and y in the drawing, from (100, 200) to (5, 10), and the area from (120, 210,
// 300, 400) to (25, 20, 205, 210).
TEST_F(EditazioneDisegno, CentraMuoveTuttoIlDisegno) {
    linea(100, 200, 300, 200);
    testo(150, 250, "T=1");
    num_immagini = 1;
    immagini_disegno[1].x = 130;
    immagini_disegno[1].y = 220;
    aggiungi_area(120, 210, 300, 400, 1);
    centra_disegno();  // by (-95, -190)
    EXPECT_EQ(linee_x1[1], 5);
    EXPECT_EQ(linee_y1[1], 10);
    EXPECT_EQ(linee_x2[1], 205);
    EXPECT_EQ(testi_x[1], 55);
    EXPECT_EQ(testi_y[1], 60);
    EXPECT_EQ(immagini_disegno[1].x, 35);
    EXPECT_EQ(immagini_disegno[1].y, 30);
    EXPECT_EQ(aree[1].x1, 25);
    EXPECT_EQ(aree[1].y1, 20);
    EXPECT_EQ(aree[1].x2, 205);
    EXPECT_EQ(aree[1].y2, 210);
}

// The area's x 10 shifted by −95 would fall below 0, so the whole shift is refused: the line stays
// at x 100 and one error is shown.
TEST_F(EditazioneDisegno, AreaFuoriLimitiFermaLoSpostamento) {
    test::ui_registrata ui;
    linea(100, 100, 300, 100);
    aggiungi_area(10, 100, 50, 150, 2);  // would end at x -85
    centra_disegno();
    EXPECT_EQ(linee_x1[1], 100);
    EXPECT_EQ(aree[1].x1, 10);
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
}

// The first argument moves y by a percent of the screen height, the second moves x by a percent of
// the width: 10 % of 1000 adds 100 to every x.
TEST_F(EditazioneDisegno, TraslaInPercentoDelloSchermo) {
    larghezza_video = 1000;
    altezza_video = 800;
    linea(10, 10, 20, 20);
    testo(30, 30, "A");
    num_immagini = 1;
    immagini_disegno[1].x = 40;
    aggiungi_area(5, 5, 15, 15, 1);
    trasla_disegno_percento(0, 10);
    EXPECT_EQ(linee_x1[1], 110);
    EXPECT_EQ(linee_y1[1], 10);
    EXPECT_EQ(testi_x[1], 130);
    EXPECT_EQ(immagini_disegno[1].x, 140);
    EXPECT_EQ(aree[1].x1, 105);
    EXPECT_EQ(aree[1].x2, 115);
    test::ui_registrata ui;
    trasla_disegno_percento(-5, 0);  // 40 up: the area would leave 0..65535, nothing moves
    EXPECT_EQ(linee_y1[1], 10);
    EXPECT_EQ(aree[1].y1, 5);
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
    // Moving 5 % the other way, +40 on y, keeps the area in range, so line y 10 becomes 50 and
    // area y1 5 becomes 45.
    trasla_disegno_percento(5, 0);
    EXPECT_EQ(linee_y1[1], 50);
    EXPECT_EQ(aree[1].y1, 45);
}

TEST_F(EditazioneDisegno, TraslaFrazionariaAllargaLeAree) {
    // an outlet at x 100, on the area's right edge, stays inside after a shift of 4.75
    aggiungi_area(50, 50, 100, 100, 1);
    // Area edges stay integers: low edges round down and high ones up, so x 50..100 becomes
    // 54..105 and y 50..100 with −0.5 becomes 49..100, never narrower than the exact shift.
    trasla_disegno(4.75, -0.5, false);
    EXPECT_EQ(aree[1].x1, 54);
    EXPECT_EQ(aree[1].x2, 105);
    EXPECT_EQ(aree[1].y1, 49);
    EXPECT_EQ(aree[1].y2, 100);
}

// With mode 1, lines, texts, pictures and areas scale but nodes do not; integer coordinates are
// truncated, so picture y 10 × 1.05 = 10.5 stays 10.
TEST_F(EditazioneDisegno, ScalaDisegno) {
    linea(100, 200, 20, 40);
    testo(10, 20, "A");
    num_immagini = 1;
    immagini_disegno[1].x = 33;
    immagini_disegno[1].y = 10;
    aggiungi_area(100, 100, 200, 200, 1);
    num_nodi = 1;
    nodi[1].x = 33;
    nodi[1].y = 10;
    scala_disegno(1, 1.05);
    EXPECT_DOUBLE_EQ(linee_x1[1], 105);
    EXPECT_DOUBLE_EQ(linee_y2[1], 42);
    EXPECT_DOUBLE_EQ(testi_x[1], 10.5);
    EXPECT_EQ(immagini_disegno[1].x, 34);  // 34.65 truncated
    EXPECT_EQ(immagini_disegno[1].y, 10);
    EXPECT_EQ(aree[1].x1, 105);
    EXPECT_EQ(aree[1].y2, 210);
    EXPECT_EQ(nodi[1].x, 33);  // lines, not nodes
    // Mode 0 scales nodes and, as the final text value 19.95 = 10.5 × 0.95 × 2 shows, texts as
    // well, but not lines.
    scala_disegno(0, 0.95);
    EXPECT_EQ(nodi[1].x, 31);  // 31.35 truncated
    EXPECT_DOUBLE_EQ(linee_x1[1], 105);
    scala_disegno(2, 2);  // texts, pictures and areas only
    EXPECT_EQ(nodi[1].x, 31);
    EXPECT_DOUBLE_EQ(linee_x1[1], 105);
    EXPECT_DOUBLE_EQ(testi_x[1], 19.95);
}

// Setting up the command bar resets the built counts, the origin, every mark and in-progress flag,
// the CAD mode and the layer, and leaves the pressed button at 3.
TEST_F(EditazioneDisegno, ImpostaBarraComandi) {
    imposta_schermo(1024, 768);
    larghezza_video = 1024;
    rami_costruiti = 5;
    nodi_costruiti = 6;
    origine_x = 40;
    origine_y = 50;
    linee_marcate[5000] = 1;
    operazioni_cad_in_corso[copia_linee] = 1;
    piano_corrente = 5;
    imposta_barra_comandi();
    EXPECT_EQ(rami_costruiti, 0);
    EXPECT_EQ(nodi_costruiti, 0);
    EXPECT_EQ(altezza_video, 768);
    EXPECT_EQ(altezza_riga_comandi, 23);
    // The button height is truncated from 768 / 23 − 1.
    EXPECT_EQ(altezza_pulsante, 32);  // 768 / 23 - 1 = 32.39
    EXPECT_EQ(comando_pulsante, 3);
    EXPECT_EQ(piano_corrente, 1);
    EXPECT_EQ(origine_x, 0);
    EXPECT_EQ(origine_y, 0);
    EXPECT_EQ(passo_vista_x, 25);
    EXPECT_EQ(passo_vista_y, 19);
    EXPECT_EQ(linee_marcate[5000], 0);
    EXPECT_EQ(operazioni_cad_in_corso[copia_linee], 0);
    EXPECT_EQ(modo_cad, 0);
}
