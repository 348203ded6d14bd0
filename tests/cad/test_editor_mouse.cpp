// The clicks of the drawing editor.
#include "cad/comandi_dati.h"
#include "cad/editor_mouse.h"
#include "cad/editor_tastiera.h"
#include "input/comandi_testo.h"
#include "test_editor_ambiente.h"

using namespace idraven;
using test::AmbienteEditor;

namespace {

// Drives the drawing editor through mouse clicks and checks the global drawing tables (lines,
// texts, pictures, areas) and the recording interface's log afterwards. Every test here runs on
// the AmbienteEditor fixture, which opens a blank editor on a 1280 x 1024 screen. A command is
// chosen with premi_pulsante_cad or imposta_comando_testo, and the answers the user would give are
// queued on ui_ before the click that asks for them. The tables are 1-based: linee_x1[1] is the
// first line and num_linee counts them, so the checks read records from index 1.
class EditorMouse : public AmbienteEditor {
protected:
    // Sends button 1 at screen x, y; ClicDestroPerIlMenu uses button 2 for the menu.
    static void clic(int x, int y) { gestisci_mouse(1, x, y); }
    // Packs one line record as {x1, y1, x2, y2} so a whole branch compares in a single EXPECT_EQ.
    static std::vector<double> linea_n(int i) { return {linee_x1[i], linee_y1[i], linee_x2[i], linee_y2[i]}; }
};

}  // namespace

TEST_F(EditorMouse, DueClicUnRamoConPuntiLimitati) {
    // The first click only stores the start point; no line exists until the second click.
    clic(5, 100);
    EXPECT_EQ(num_linee, 0);
    clic(200, 40000);
    ASSERT_EQ(num_linee, 1);
    // below 20 or above 30000 a coordinate becomes 20
    EXPECT_EQ(linea_n(1), (std::vector<double>{20, 100, 200, 20}));
    EXPECT_EQ(linee_tipo_cad[1], 1);
    // After the branch is made the first-point flag is back to 0, so the next click starts a new
    // branch.
    EXPECT_EQ(primo_punto_dato, 0);
}

TEST_F(EditorMouse, Ortho) {
    // With ortho the second point keeps the axis of the larger move: (160,130) from (100,100) has
    // dx 60 > dy 30, so y stays 100.
    commuta_ortho();
    clic(100, 100);
    clic(160, 130);
    clic(100, 100);
    clic(130, 130);  // a tie is vertical
    ASSERT_EQ(num_linee, 2);
    EXPECT_EQ(linea_n(1), (std::vector<double>{100, 100, 160, 100}));
    EXPECT_EQ(linea_n(2), (std::vector<double>{100, 100, 100, 130}));
}

TEST_F(EditorMouse, ModoContinuo) {
    // Button 18 turns on continuous mode, shown by the caption "&1"; each later click closes a
    // branch and starts the next at its end, so four clicks give three joined branches.
    premi_pulsante_cad(18);
    EXPECT_EQ(pulsante_cad(18).didascalia, "&1");
    clic(100, 100);
    clic(200, 100);
    clic(200, 200);
    clic(300, 200);
    ASSERT_EQ(num_linee, 3);
    EXPECT_EQ(linea_n(2), (std::vector<double>{200, 100, 200, 200}));
    EXPECT_EQ(linea_n(3), (std::vector<double>{200, 200, 300, 200}));
}

TEST_F(EditorMouse, PanFraDueClicNonSpostaIlPrimoPunto) {
    clic(100, 100);
    sposta_vista_destra();
    sposta_vista_giu();
    clic(200, 100);
    ASSERT_EQ(num_linee, 1);
    // The first point is kept in world units, so one pan step right and one down shifts only the
    // second point, by passo_vista_x and passo_vista_y.
    EXPECT_EQ(linea_n(1), (std::vector<double>{100, 100, 200.0 + passo_vista_x, 100.0 + passo_vista_y}));
}

TEST_F(EditorMouse, DoppioClicElencaITestiSenzaRamo) {
    linea(100, 100, 300, 100);
    testo(150, 110, "T=3");
    clic(200, 105);  // the first press of the double click
    FormDblClick(200, 105);
    clic(250, 300);
    EXPECT_EQ(num_linee, 1);  // the double click left no first point
    EXPECT_EQ(primo_punto_dato, 1);
    // The double click over the texts opens the "tabulato" listing; primo_punto_dato at 1 shows
    // the later click began a branch instead of closing one.
    EXPECT_NE(std::find(ui_->registro.begin(), ui_->registro.end(), test::interazione{"tabulato", ""}),
              ui_->registro.end());
}

TEST_F(EditorMouse, CancellaRamoSpostaIRecordInteri) {
    for (int i = 1; i <= 5; ++i) linea(100, 100.0 * i, 300, 100.0 * i, static_cast<std::uint8_t>(i));
    premi_pulsante_cad(2);  // CANC
    // Answering no first: the question is still asked, nothing is deleted and no line stays
    // marked.
    ui_->risposte_si_no.push_back(false);
    clic(200, 300);
    EXPECT_EQ(ui_->registro.back(), (test::interazione{"domanda", "Cancello ramo=  3"}));
    EXPECT_EQ(num_linee, 5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(linee_marcate[i], 0);
    ui_->risposte_si_no.push_back(true);
    clic(200, 300);
    ASSERT_EQ(num_linee, 4);
    // The lines that were records 4 and 5 move down whole to 3 and 4.
    EXPECT_EQ(linee_y1[3], 400);
    EXPECT_EQ(linee_y1[4], 500);
    EXPECT_EQ(linee_tipo_cad[3], 4);  // the attribute moves with its line
    EXPECT_EQ(linee_tipo_cad[4], 5);
}

TEST_F(EditorMouse, CancellaTestoEImmagine) {
    testo(100, 100, "T=1", 3);
    testo(500, 500, "%nota", 5);
    testo(900, 900, "ST=2", 3);
    piano_corrente = 6;
    imposta_comando_testo();
    premi_pulsante_cad(2);
    ui_->risposte_si_no.push_back(true);
    // The click lands on %nota at (500,500) once lowered by 16.
    clic(505, 505 + 16);  // the text command lifts the point by a letter's height
    EXPECT_EQ(ui_->registro.back(), (test::interazione{"domanda", "cancello testo=%nota"}));
    ASSERT_EQ(num_testi, 2);
    EXPECT_EQ(testi[2].str(), "ST=2");
    EXPECT_EQ(testi_piano[2], 3);
    // The remaining texts shift down keeping plane and position, so ST=2 becomes record 2 with
    // plane 3 and x 900.
    EXPECT_EQ(testi_x[2], 900);
    // pictures
    comando_cad = 4;
    clic(100, 100);
    EXPECT_EQ(ui_->messaggi("informazione").back(), "nessuna immagine in memoria!");
    immagini_disegno[1].nome = "A.BMP";
    immagini_disegno[2].nome = "B.BMP";
    immagini_disegno[2].x = 400;
    num_immagini = 2;
    ui_->risposte_si_no.push_back(true);
    // The click near x 400 picks B.BMP, not A.BMP.
    clic(390, 30);
    EXPECT_EQ(ui_->registro.back(), (test::interazione{"domanda", "cancello immagine=B.BMP"}));
    EXPECT_EQ(num_immagini, 1);
    EXPECT_EQ(immagini_disegno[1].nome.str(), "A.BMP");
}

TEST_F(EditorMouse, TestoVuotoOAnnullatoNonPiazzaNulla) {
    imposta_comando_testo();
    ui_->testi.push_back(std::string());
    clic(100, 100);
    ui_->testi.push_back(std::nullopt);
    clic(100, 100);
    EXPECT_EQ(num_testi, 0);
    ui_->testi.push_back(std::string("T=12"));
    clic(100, 116);
    ASSERT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1].str(), "T=12");
    EXPECT_EQ(testi_x[1], 100);
    EXPECT_EQ(testi_y[1], 100);
    EXPECT_EQ(ui_->registro[0].testo, "digita il testo <ok> oppure <ESC> conferma");
    EXPECT_EQ(tastiera_attiva, 1);
}

TEST_F(EditorMouse, EditaComandoApreLaSuaImmissione) {
    imposta_rete_gas_bassa();
    apri(1280, 1024);
    testo(100, 100, "N=5", 2);
    piano_corrente = 2;
    premi_pulsante_cad(2);
    // The second press of button 2 switches to EDIT, which modo_cad reports as 2.
    premi_pulsante_cad(2);  // EDIT, text command
    ASSERT_EQ(modo_cad, 2);
    ui_->testi.push_back(std::string("7"));
    clic(300, 316);
    // Only the value after "N=" is proposed; the answer 7 rebuilds "N=7" and the text moves to the
    // click, lowered from 316 to 300.
    EXPECT_EQ(ui_->proposta_testo, "5");
    EXPECT_EQ(testi[1].str(), "N=7");
    EXPECT_EQ(testi_x[1], 300);  // moved to the click
    EXPECT_EQ(testi_y[1], 300);
    // left without confirming: nothing changes
    clic(500, 516);
    EXPECT_EQ(testi[1].str(), "N=7");
    EXPECT_EQ(testi_x[1], 300);
    // a comment is edited as free text
    testi[1] = "%vecchio";
    ui_->testi.push_back(std::string("%nuovo"));
    clic(50, 66);
    // A comment has no value part, so the whole text is proposed and replaced.
    EXPECT_EQ(ui_->proposta_testo, "%vecchio");
    EXPECT_EQ(testi[1].str(), "%nuovo");
}

TEST_F(EditorMouse, CopiaConSpostamento) {
    linea(100, 100, 200, 100);
    linea(100, 300, 200, 300);
    // Button 17 is copy; a click then marks the line under it and ESC ends the selection, leaving
    // phase 1 waiting for the base point.
    premi_pulsante_cad(17);
    EXPECT_EQ(ui_->messaggi("informazione").back(), "attiva selezione rami per la copia");
    clic(150, 102);
    EXPECT_EQ(linee_marcate[1], 1);
    procedura_tastiera_cad(27, false, finestra_tasti::editor);
    EXPECT_EQ(fase_spostamento, 1);
    clic(400, 400);
    // a pan between the two points changes nothing
    sposta_vista_destra();
    clic(450 - passo_vista_x, 420);
    ASSERT_EQ(num_linee, 3);
    EXPECT_EQ(linea_n(3), (std::vector<double>{150, 120, 250, 120}));
    EXPECT_EQ(linee_marcate[1], 0);
    EXPECT_EQ(fase_spostamento, 0);
    EXPECT_EQ(modo_cad, 0);
}

TEST_F(EditorMouse, EscSenzaMarcheAzzeraEcancellaSubito) {
    linea(100, 100, 200, 100);
    premi_pulsante_cad(16);
    // ESC with nothing marked clears the phase and the active selection straight away.
    procedura_tastiera_cad(27, false, finestra_tasti::editor);
    EXPECT_EQ(fase_spostamento, 0);
    EXPECT_EQ(operazioni_cad_in_corso[selezione_attiva], 0);
    premi_pulsante_cad(11);
    clic(150, 100);
    procedura_tastiera_cad(27, false, finestra_tasti::editor);
    EXPECT_EQ(num_linee, 0);
    EXPECT_EQ(fase_spostamento, 0);
}

TEST_F(EditorMouse, AreeDeiFavoriti) {
    imposta_rete_gas_bassa();
    apri(1280, 1024);
    // Button 19 is refused in the low-pressure gas network; network type 8 accepts it.
    premi_pulsante_cad(19);
    EXPECT_EQ(ui_->messaggi("informazione").back(), messaggio_tasto_non_abilitato);
    imposta_tipo_rete(8);
    apri(1280, 1024);
    for (int k = 0; k < 3; ++k) {
        // For k == 1 button 5 is pressed instead, which gives area 2 its type 2; each area takes
        // two clicks as opposite corners.
        premi_pulsante_cad(k == 1 ? 5 : 19);
        clic(100 + 200 * k, 100);
        clic(180 + 200 * k, 180);
    }
    ASSERT_EQ(num_aree, 3);
    EXPECT_EQ(aree[2].tipo, 2);
    EXPECT_EQ(aree[1].x2, 180);
    EXPECT_EQ(comando_cad, 0);
    premi_pulsante_cad(2);
    premi_pulsante_cad(19);
    // CANC then button 19 deletes the area holding (150,150), the first one, and the others shift
    // down.
    clic(150, 150);
    ASSERT_EQ(num_aree, 2);
    EXPECT_EQ(aree[1].x1, 300);
    EXPECT_EQ(aree[2].x1, 500);
}

TEST_F(EditorMouse, TestoMultiplo) {
    // Button 6 starts multiple text on plane 6; a cancelled box places nothing.
    premi_pulsante_cad(6);
    EXPECT_EQ(piano_corrente, 6);
    ui_->testi.push_back(std::nullopt);
    clic(100, 100);
    EXPECT_EQ(num_testi, 0);
    ui_->testi.push_back(std::string("DIS=1234567890123456789012345"));
    clic(100, 116);
    // The typed text is asked once and placed again at each later click, cut to 20 characters.
    clic(200, 116);
    clic(300, 116);
    ASSERT_EQ(num_testi, 3);
    EXPECT_EQ(testi[3].str(), "DIS=1234567890123456");  // 20 characters
    EXPECT_EQ(testi_x[3], 300);
    procedura_tastiera_cad(27, false, finestra_tasti::editor);
    EXPECT_EQ(modo_testo_multiplo, 0);
}

TEST_F(EditorMouse, TabellePieneRifiutanoIlClic) {
    // The tables are filled to their limits, 5000 lines, 5000 texts, 50 pictures and 10 areas;
    // each click is refused with an error and the counter stays.
    num_linee = 5000;
    clic(100, 100);
    clic(200, 100);
    EXPECT_EQ(num_linee, 5000);
    EXPECT_EQ(ui_->messaggi("errore"), std::vector<std::string>{messaggio_linee_piene});
    num_testi = 5000;
    imposta_comando_testo();
    ui_->testi.push_back(std::string("T=1"));
    clic(100, 100);
    EXPECT_EQ(num_testi, 5000);
    EXPECT_EQ(ui_->messaggi("errore").back(), messaggio_testi_pieni_cad);
    num_immagini = 50;
    premi_pulsante_cad(25);
    clic(100, 100);
    EXPECT_EQ(num_immagini, 50);
    EXPECT_EQ(ui_->messaggi("errore").back(), messaggio_immagini_piene);
    imposta_tipo_rete(8);
    apri(1280, 1024);
    num_aree = 10;
    premi_pulsante_cad(19);
    clic(100, 100);
    clic(200, 200);
    EXPECT_EQ(num_aree, 10);
    EXPECT_EQ(ui_->messaggi("errore").back(), messaggio_aree_piene);
}

TEST_F(EditorMouse, ImmagineDalSelettore) {
    premi_pulsante_cad(25);
    // The form action stands in for the user picking a picture in TImageForm.
    ui_->azione_form = [](const std::string& nome) {
        if (nome == "TImageForm") immagine_scelta = "POMPA.BMP";
        return true;
    };
    // With origine_x 1000 the screen x 100 is stored as world x 1100.
    origine_x = 1000;
    clic(100, 200);
    ASSERT_EQ(num_immagini, 1);
    EXPECT_EQ(immagini_disegno[1].nome.str(), "POMPA.BMP");
    EXPECT_EQ(immagini_disegno[1].x, 1100);
    EXPECT_EQ(immagini_disegno[1].y, 200);
    // CANC or EDIT: refused
    premi_pulsante_cad(2);
    premi_pulsante_cad(25);
    EXPECT_EQ(ui_->messaggi("informazione").back(), messaggio_solo_ins);
}

TEST_F(EditorMouse, ClicDestroPerIlMenu) {
    origine_y = 40;
    // The right click returns true and stores the screen x 5 and the world y 7 + 40 = 47, adding
    // nothing.
    EXPECT_TRUE(gestisci_mouse(2, 5, 7));
    EXPECT_EQ(ultimo_punto_x, 5);
    EXPECT_EQ(ultimo_punto_mondo_y, 47);
    EXPECT_EQ(num_linee, 0);
    EXPECT_EQ(primo_punto_dato, 0);
}

TEST_F(EditorMouse, VociDelMenu) {
    linea(100, 100, 200, 100);
    testo(300, 300, "T=1");
    ui_->testi.push_back(std::string("10"));
    vai_sposta();  // 10 % of 1280
    EXPECT_EQ(linee_x1[1], 228);
    EXPECT_EQ(testi_x[1], 428);
    // A text that is no number leaves the vertical position as it was.
    ui_->testi.push_back(std::string("abc"));
    sposta_verticale();
    EXPECT_EQ(linee_y1[1], 100);
    // Inserting a file only arms the mode and asks for the insertion point.
    inseriscifile();
    EXPECT_EQ(inserimento_file, 1);
    EXPECT_EQ(ui_->messaggi("informazione").back(),
              "clicca sul punto dove inserire il file con il tasto sx del mouse");
    azzera_disegno();
    // With an empty drawing the entity summary returns false and informs.
    EXPECT_FALSE(vai_riepilogo_entita());
    EXPECT_EQ(ui_->messaggi("informazione").back(), "nessun testo o comando inserito!");
}

// The percentage of the "sposta" items is typed like any number (comma or point, sign,
// exponent); a text that is no number or lies beyond one screen moves nothing and is named.
TEST_F(EditorMouse, PercentualeDelleVociSposta) {
    // Each case gives the typed percentage, the direction and the expected move or error;
    // horizontal moves are a share of 1280, vertical ones of 1024.
    const struct {
        const char* digitato;
        bool verticale;
        double dx, dy;  // expected move of the line's first point
        const char* errore;
    } casi[] = {
        {"12,5", false, 160, 0, nullptr},  // 12.5 % of 1280
        {"-12.5", false, -160, 0, nullptr},
        {"1.25e1", true, 0, 128, nullptr},  // 12.5 % of 1024
        {"12,5", true, 0, 128, nullptr},
        {"abc", false, 0, 0,
         "valore in % dello schermo: valore non numerico (abc)! valori ammessi da -100 a 100"},
        {"150", true, 0, 0,
         "valore in % dello schermo: valore 150 fuori dai limiti! valori ammessi da -100 a 100"},
        {"-100,5", false, 0, 0,
         "valore in % dello schermo: valore -100,5 fuori dai limiti! valori ammessi da -100 a 100"},
        {"", false, 0, 0, "valore in % dello schermo: valore mancante! valori ammessi da -100 a 100"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.digitato);
        // Every case starts from an empty drawing and an empty log, so the single error checked
        // belongs to this case alone.
        azzera_disegno();
        ui_->svuota();
        linea(400, 400, 500, 400);
        ui_->testi.push_back(std::string(c.digitato));
        if (c.verticale) sposta_verticale();
        else vai_sposta();
        EXPECT_DOUBLE_EQ(linee_x1[1], 400 + c.dx);
        EXPECT_DOUBLE_EQ(linee_y1[1], 400 + c.dy);
        // The error quotes the text as typed, so "-100,5" keeps its comma.
        if (c.errore) EXPECT_EQ(ui_->messaggi("errore"), std::vector<std::string>{c.errore});
        else EXPECT_TRUE(ui_->messaggi("errore").empty());
    }
}
