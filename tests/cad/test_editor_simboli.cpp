// Pictures and fitting symbols of the drawing, and the editor's robustness on empty, full
// and huge drawings.
#include <filesystem>
#include <fstream>

#include "base/cartelle.h"
#include "base/errori.h"
#include "cad/editor_mouse.h"
#include "cad/editor_simboli.h"
#include "cad/editor_tastiera.h"
#include "support/cartella_temporanea.h"
#include "test_editor_ambiente.h"

using namespace idraven;
using test::AmbienteEditor;

namespace {

class EditorSimboli : public AmbienteEditor {
protected:
    // Keeps only the recorded canvas calls that start with "immagine ", in call order; rfind from
    // position 0 matches at the start only, so a call with the word further in is skipped.
    std::vector<std::string> immagini() const {
        std::vector<std::string> r;
        for (const auto& c : tela.chiamate)
            if (c.rfind("immagine ", 0) == 0) r.push_back(c);
        return r;
    }
};

}  // namespace

// Each row pairs a network type and a text with the symbol name expected; an empty name means no
// symbol. The same text can change with the type: "DIS=3" under type 8 gives gomito90, while
// "DIS=4" under type 2 gives nothing.
TEST_F(EditorSimboli, SimboliDelleDiscontinuita) {
    struct caso {
        int tipo;
        const char* testo;
        const char* simbolo;
    } casi[] = {
        {3, "DIS=9", "gomito90"},
        {3, "DIS=7,2", ""},
        {3, "disc=16", "saracinesca"},
        {88, "DIS=21", "nonritorno"},
        {8, "DIS=3", "gomito90"},
        {8, "CURVA", "curva45"},
        {8, "RIT", "nonritorno"},
        {1, "RUBINETTO", "saracinesca"},
        {1, "TEE", "tee"},
        {2, "DIS=4", ""},
        {12, "GOM", ""},
    };
    for (const auto& c : casi) {
        // Names the failing row, since every row goes through the same two lines.
        SCOPED_TRACE(std::string(c.testo) + " " + std::to_string(c.tipo));
        // The type is set before each lookup because the symbol depends on it.
        imposta_tipo_rete(static_cast<std::uint8_t>(c.tipo));
        EXPECT_EQ(simbolo_discontinuita(c.testo), c.simbolo);
    }
    // Under this preset "RUBINETTO" gives no symbol, unlike under type 1 in the table.
    imposta_rete_gas_media();
    EXPECT_EQ(simbolo_discontinuita("RUBINETTO"), "");
    // Only the integer between "=" and the comma is read, so "DIS=12,3" gives 12; a value that is
    // not a number gives 0 instead of failing.
    EXPECT_EQ(valore_comando_intero("DIS=12,3"), 12);
    EXPECT_EQ(valore_comando_intero("DIS=X"), 0);
}

TEST_F(EditorSimboli, Piano7DisegnaISimboli) {
    imposta_tipo_rete(3);
    apri(1280, 1024);
    testo(300, 400, "DIS=9");
    testo(500, 400, "T=3");
    // With the origin at 100, the symbol for the text at drawing x 300 is expected at device x 200
    // (300 - 100), with y unchanged at 400.
    origine_x = 100;
    // On layer 7 the recognised text becomes a picture and nothing is written as text; "T=3"
    // yields no picture, so exactly one call is expected.
    cambia_piano_cad(7);
    EXPECT_EQ(immagini(), std::vector<std::string>{"immagine 200,400 gomito90 risorsa 1 1"});
    EXPECT_TRUE(testi_scritti().empty());
}

TEST_F(EditorSimboli, ImmaginiDelDisegno) {
    test::cartella_temporanea cartella;
    const auto vecchia = cartella_immagini;
    cartella_immagini = cartella.percorso();
    // Only pompa.bmp exists on disk. The expected call names the file as it is on disk although
    // the record holds "POMPA.BMP", and RIMOSSA.BMP, which has no file, must give no call at all.
    cartella.scrivi("pompa.bmp", "BM");
    immagini_disegno[1].nome = "POMPA.BMP";
    immagini_disegno[1].x = 150;
    immagini_disegno[1].y = 250;
    immagini_disegno[2].nome = "RIMOSSA.BMP";
    // Records are indexed from 1, so two records fill slots 1 and 2.
    num_immagini = 2;
    ridisegna_cad(1);
    const auto r = immagini();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NE(r[0].find("immagine 150,250 "), std::string::npos);
    EXPECT_NE(r[0].find("pompa.bmp file 1 1"), std::string::npos);
    cartella_immagini = vecchia;
}

// Every button, key and popup item on an empty, a full and a huge-coordinate drawing: a
// range error may abandon the action, nothing else escapes.
TEST_F(EditorSimboli, NessunCrashSuDisegniEstremi) {
    // Every form request the actions make receives false.
    ui_->azione_form = [](const std::string&) { return false; };
    // Three drawings: empty, every table filled to its maximum, and coordinates far beyond the
    // screen and the int range.
    auto disegni = std::vector<std::function<void()>>{
        [] {},
        [] {
            for (int i = 1; i <= max_linee; ++i) {
                linea(20 + i % 700, 20 + i % 500, 40 + i % 700, 60 + i % 500);
                testo(30 + i % 700, 30 + i % 500, i % 2 ? "T=1" : "12.5");
            }
            // The pre-increment fills slots 1 to max, leaving the counter equal to the maximum.
            for (int i = 1; i <= max_immagini; ++i) immagini_disegno[++num_immagini].nome = "X.BMP";
            for (int i = 1; i <= max_aree; ++i) aree[++num_aree] = tarea{10, 10, 90, 90, 1};
        },
        [] {
            linea(1e12, -1e12, 3e15, 1e300);
            testo(-1e18, 1e18, "T=1");
        },
    };
    // After each button, clicks at a point on screen and at one far off, a double-click and a move
    // exercise whatever mode that button set.
    const int pulsanti[] = {22, 23, 8,  4,  9,  10, 14, 7,  25, 6, 20, 18,
                            21, 24, 17, 16, 11, 19, 5,  26, 2,  3, 12};
    // The codes follow da_qt in the keys test: 33 to 40 are page and arrow keys, 45 and 46 Ins and
    // Del, 107 and 109 keypad plus and minus, 27 Esc, 112 to 121 the function keys.
    const int tasti[] = {33, 34, 37,  38,  39,  40,  8,   16,  219, 107, 109, 27,
                         45, 46, 112, 113, 114, 115, 116, 117, 118, 119, 121};
    for (std::size_t k = 0; k < disegni.size(); ++k) {
        SCOPED_TRACE(k);
        // Cleared before each drawing so the filled tables of one case do not carry into the next.
        azzera_disegno();
        imposta_tipo_rete(8);
        disegni[k]();
        // Opening is protected as well, since the huge drawing may already fail while the view is
        // laid out.
        esegui_protetto([&] { apri(1280, 1024); });
        for (int p : pulsanti) {
            esegui_protetto([&] { premi_pulsante_cad(p); });
            esegui_protetto([&] { gestisci_mouse(1, 100, 100); });
            esegui_protetto([&] { gestisci_mouse(1, 30000, 5); });
            esegui_protetto([&] { FormDblClick(100, 100); });
            esegui_protetto([&] { movimento_mouse(50, 60); });
        }
        for (int t : tasti) {
            esegui_protetto([&] { procedura_tastiera_cad(t, false, finestra_tasti::editor); });
            esegui_protetto([&] { gestisci_mouse(1, 200, 200); });
        }
        for (auto voce : {video_informazioni, vai_centra_disegno, vai_sposta, sposta_verticale, inseriscifile,
                          filecad, vaidxfimport, vai_stampa_cad, vai_datigen}) {
            esegui_protetto(voce);
            esegui_protetto([&] { gestisci_mouse(1, 120, 120); });
        }
        // However the actions ended, no table may have grown past its limit.
        EXPECT_LE(num_linee, max_linee);
        EXPECT_LE(num_testi, max_testi);
        EXPECT_LE(num_immagini, max_immagini);
        EXPECT_LE(num_aree, max_aree);
    }
}
