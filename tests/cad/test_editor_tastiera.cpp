// The keys of the drawing editor.
#include "base/cartelle.h"
#include "base/tasti_virtuali.h"
#include "cad/comandi_dati.h"
#include "cad/editor_mouse.h"
#include "cad/editor_tastiera.h"
#include "shell/browser_unit.h"
#include "support/vista_registrata.h"
#include "test_editor_ambiente.h"

using namespace idraven;
using test::AmbienteEditor;

namespace {

class EditorTastiera : public AmbienteEditor {
protected:
    // Returns what procedura_tastiera_cad returns: true when the editor acted on the key, false
    // when it ignored it, as the result-view test shows.
    static bool premi(int t, bool ripetuto = false, finestra_tasti f = finestra_tasti::editor) {
        return procedura_tastiera_cad(t, ripetuto, f);
    }
    // Each opened browser page leaves one "form Tmiobrowser" entry in the interaction log, so the
    // count is the number of pages opened.
    int pagine_aperte() {
        return static_cast<int>(
            std::count(ui_->registro.begin(), ui_->registro.end(), test::interazione{"form", "Tmiobrowser"}));
    }
};

}  // namespace

TEST_F(EditorTastiera, TraduzioneDaQt) {
    using namespace tasto;
    // The translation gives virtual key codes. Keypad and main-keyboard plus differ (107 against
    // 187), a digit counts only from the keypad (7 gives 103, otherwise 0), and apostrophe and
    // question mark share 219.
    EXPECT_EQ(da_qt(qt::f1, false), 112);
    EXPECT_EQ(da_qt(qt::f1 + 9, false), 121);  // F10
    EXPECT_EQ(da_qt(qt::plus, true), 107);
    EXPECT_EQ(da_qt(qt::plus, false), 187);
    EXPECT_EQ(da_qt(qt::minus, true), 109);
    EXPECT_EQ(da_qt(qt::minus, false), 189);
    EXPECT_EQ(da_qt(qt::apostrophe, false), 219);
    EXPECT_EQ(da_qt(qt::question, false), 219);
    EXPECT_EQ(da_qt(qt::digit_0 + 7, true), 103);
    EXPECT_EQ(da_qt(qt::digit_0 + 7, false), 0);
    EXPECT_EQ(da_qt(qt::escape, false), 27);
    EXPECT_EQ(da_qt(qt::page_up, false), 33);
    EXPECT_EQ(da_qt(qt::down, false), 40);
    EXPECT_EQ(da_qt(qt::insert, false), 45);
    EXPECT_EQ(da_qt(qt::del, false), 46);
    EXPECT_EQ(da_qt(qt::print, false), 44);
    EXPECT_EQ(da_qt(qt::shift, false), 16);
    EXPECT_EQ(da_qt(qt::caps_lock, false), 20);
}

TEST_F(EditorTastiera, UnaPressioneUnoZoom) {
    linea(100, 200, 300, 400);
    // Each press scales every coordinate once around the drawing origin: 300 becomes 315, and
    // minus then multiplies by 0.95, giving 299.25 rather than 300.
    EXPECT_TRUE(premi(107));
    EXPECT_DOUBLE_EQ(linee_x2[1], 300 * 1.05);
    EXPECT_DOUBLE_EQ(linee_y2[1], 400 * 1.05);
    premi(109);
    EXPECT_DOUBLE_EQ(linee_x2[1], 300 * 1.05 * 0.95);
}

TEST_F(EditorTastiera, TastiFunzioneNonRipetono) {
    // F1 opens the help page on a fresh press only; the two auto-repeated presses after it open
    // nothing more.
    premi(112);
    premi(112, true);
    premi(112, true);
    EXPECT_EQ(pagine_aperte(), 1);
    EXPECT_EQ(pagina_browser, (cartella_documentazione / "ambiente_grafico.htm").string());
    premi(112);  // a new press
    EXPECT_EQ(pagine_aperte(), 2);
    // other keys repeat
    premi(40);
    premi(40, true);
    EXPECT_EQ(origine_y, 2 * passo_vista_y);
}

TEST_F(EditorTastiera, PanConPavimento) {
    origine_y = 10;
    passo_vista_y = 19;
    // With a step of 19, page up from 10 would give -9, so the origin stops at 0.
    premi(33);
    EXPECT_EQ(origine_y, 0);
    origine_x = 40;
    // The x step is 32 here: 40 - 32 = 8, then 8 - 32 stops at 0, and right arrow adds 32 back.
    premi(37);
    EXPECT_EQ(origine_x, 8);
    premi(37);
    EXPECT_EQ(origine_x, 0);
    premi(39);
    EXPECT_EQ(origine_x, 32);
}

TEST_F(EditorTastiera, VistaRisultatiAttiva) {
    linea(100, 100, 200, 100);
    test::vista_registrata finestre;
    int ridisegni = 0;
    finestre.ridisegna_tasti = [&] { ++ridisegni; };
    // In the result view an arrow key pans and asks the registered view once to redraw, while zoom
    // is refused there and leaves the branch at 200.
    EXPECT_TRUE(premi(40, false, finestra_tasti::vista_risultati));
    EXPECT_EQ(origine_y, passo_vista_y);
    EXPECT_EQ(ridisegni, 1);
    EXPECT_FALSE(premi(107, false, finestra_tasti::vista_risultati));
    EXPECT_EQ(linee_x2[1], 200);
    // the result view was the last activated view
    vista_attiva = 1;
    EXPECT_FALSE(premi(107));
    EXPECT_EQ(linee_x2[1], 200);
    finestre.ridisegna_tasti = nullptr;
    // other windows, and the keys off
    vista_attiva = 2;
    EXPECT_FALSE(premi(107, false, finestra_tasti::altra));
    tastiera_attiva = 0;
    EXPECT_FALSE(premi(107));
    EXPECT_EQ(linee_x2[1], 200);
}

TEST_F(EditorTastiera, ModiEComandi) {
    // Del and Ins switch modo_cad, F2 and F3 comando_cad, F6 the continuous line, F8 ortho with
    // its caption, F7 layer 6, 219 the graphic help; Esc resets the help and the continuous line
    // together.
    premi(46);
    EXPECT_EQ(modo_cad, 1);
    premi(45);
    EXPECT_EQ(modo_cad, 0);
    premi(113);
    EXPECT_EQ(comando_cad, 1);
    premi(114);
    EXPECT_EQ(comando_cad, 0);
    premi(117);
    EXPECT_EQ(modo_linea_continua, 1);
    premi(119);
    EXPECT_EQ(ortho, 1);
    EXPECT_EQ(pulsante_cad(26).didascalia, "ORTHO ON");
    premi(118);
    EXPECT_EQ(piano_corrente, 6);
    EXPECT_EQ(pulsante_cad(20).didascalia, "Piano=6");
    premi(219);
    EXPECT_EQ(aiuto_grafico_visibile, 1);
    premi(27);  // the reset hides it
    EXPECT_EQ(aiuto_grafico_visibile, 0);
    EXPECT_EQ(modo_linea_continua, 0);
}

// F4 does what button 8 does and F5 what button 22 does, including the red marking that moves from
// 8 to 22.
TEST_F(EditorTastiera, F4EF5ComeIPulsanti) {
    premi(115);
    EXPECT_EQ(comando_pulsante, 8);
    EXPECT_EQ(comando_cad, 3);
    premi(116);
    EXPECT_EQ(comando_pulsante, 22);
    EXPECT_TRUE(pulsante_cad(22).rosso);
    EXPECT_FALSE(pulsante_cad(8).rosso);
    // sanitary water has no pipe button: F4 is refused as the click is
    imposta_tipo_rete(2);
    apri(1280, 1024);
    premi(115);
    EXPECT_EQ(ui_->messaggi("informazione"), std::vector<std::string>{messaggio_scelta_non_ammessa});
    EXPECT_EQ(comando_cad, 0);
    // outside INS mode
    premi(46);
    premi(116);
    EXPECT_EQ(ui_->messaggi("informazione").back(), messaggio_solo_ins);
    EXPECT_NE(comando_cad, 3);
}

TEST_F(EditorTastiera, UnAltroComandoChiudeGliAltriComandi) {
    // Button 12 enters the other-commands mode and puts its legend on the button; a mouse move
    // restores the standard legend without ending the mode, and F4 ends it.
    premi_pulsante_cad(12);
    EXPECT_EQ(modo_altri_comandi, 1);
    EXPECT_EQ(pulsante_cad(12).didascalia, testo_legenda_altri_comandi);
    movimento_mouse(10, 10);  // the usual legend is back, the mode goes on
    EXPECT_EQ(modo_altri_comandi, 1);
    EXPECT_EQ(pulsante_cad(12).didascalia.rfind(testo_legenda_standard, 0), 0u);
    premi(115);
    EXPECT_EQ(modo_altri_comandi, 0);
    EXPECT_EQ(comando_pulsante, 8);
    EXPECT_EQ(testo_stato_cad().find("altri comandi"), std::string::npos);
}

// F10 opens the command page of the current network type; types 30 and 99 have none and open
// nothing.
TEST_F(EditorTastiera, F10PerTipoDiRete) {
    struct caso {
        int tipo;
        const char* pagina;
    } casi[] = {{1, "comandi_gas.htm"},           {2, "comandi_idrosanitaria.htm"},
                {16, "comandi_idrosanitaria.htm"},
                {3, "comandi_riscaldamento.htm"}, {4, "comandi_riscaldamento.htm"},
                {5, "comandi_riscaldamento.htm"}, {7, "comandi_generica.htm"},
                {77, "comandi_generica.htm"},     {8, "comandi_antincendio.htm"},
                {10, "comandi_aeraulica.htm"},    {12, "comandi_scarico.htm"},
                {20, "comandi_acquedotto.htm"},   {30, ""},
                {88, "comandi_irrigatori.htm"},   {99, ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        imposta_tipo_rete(static_cast<std::uint8_t>(c.tipo));
        apri(1280, 1024);
        // Cleared so that a page left by an earlier row cannot satisfy the check.
        pagina_browser.clear();
        premi(121);
        if (*c.pagina) {
            EXPECT_EQ(pagine_aperte(), 1);
            EXPECT_EQ(pagina_browser, (cartella_documentazione / c.pagina).string());
        } else {
            EXPECT_EQ(pagine_aperte(), 0);
        }
    }
}

// Esc right after the copy button, with no branch marked, ends the copy, the selection and the
// move phase.
TEST_F(EditorTastiera, EscDuranteCopiaSenzaRamiMarcati) {
    linea(100, 100, 200, 100);
    premi_pulsante_cad(17);
    premi(27);
    EXPECT_EQ(fase_spostamento, 0);
    EXPECT_EQ(operazioni_cad_in_corso[copia_linee], 0);
    EXPECT_EQ(operazioni_cad_in_corso[selezione_attiva], 0);
    // The two searches agree when the only "primo punto" prompt is the branch prompt, which goes
    // on with "del"; they also agree when neither text is present.
    EXPECT_EQ(testo_stato_cad().find("clicca sul primo punto"),
              testo_stato_cad().find("clicca sul primo punto del"));
}
