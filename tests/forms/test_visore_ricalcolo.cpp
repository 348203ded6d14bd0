// The listing viewer's way back to the project: the drawing edited in the editor and left
// with ESCI is calculated again, and the viewer shows that listing, never the one before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/forms/toutput_rtf.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "cad/forms/tcad_form.h"
#include "cad/supercad.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "platform/qt/interfaccia_qt.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"

using namespace idraven;

namespace {

// The Qt interface with its boxes and the save dialog scripted, the general data confirmed as
// they stand, and each listing shown in a viewer that the test drives.
class interfaccia_progetto : public interfaccia_qt {
public:
    std::vector<std::string> domande;
    std::string file_da_salvare;
    int visori = 0;
    std::function<void(Toutput_rtf&)> nel_visore;
    // What stands for the editor; none: the real one.
    std::function<void()> editor;

    void messaggio(tipo_messaggio, const std::string&) override {}
    bool domanda_si_no(const std::string& testo) override {
        domande.push_back(testo);
        return true;
    }
    std::optional<std::string> chiedi_file_da_salvare(const std::string&, const std::string&,
                                                      const std::string&, const std::string&) override {
        return file_da_salvare;
    }
    bool mostra_form(const std::string& nome) override {
        if (nome == "TFORM_GEN") return true;
        if (nome == "Tcad_form" && editor) {
            editor();
            return true;
        }
        return interfaccia_qt::mostra_form(nome);
    }
    void mostra_visore(int) override {
        ++visori;
        Toutput_rtf v;
        v.inizia(1280, 1024);
        if (auto azione = std::exchange(nel_visore, nullptr)) azione(v);
    }
};

// The viewer's lines, the clock's left out: the calculation time and the date line with its
// seconds differ between two calculations of one drawing.
std::vector<std::string> righe_mostrate(const Toutput_rtf& v) {
    std::vector<std::string> r;
    for (QTextBlock b = v.RichEdit1->document()->begin(); b.isValid(); b = b.next()) {
        const QString t = b.text();
        r.push_back(t.startsWith("Tempo di calcolo=") ? "Tempo di calcolo="
                    : t.startsWith("DATA:")           ? "DATA:"
                                                      : t.toStdString());
    }
    return r;
}

bool contiene(const std::vector<std::string>& righe, std::string_view parte) {
    return std::any_of(righe.begin(), righe.end(),
                       [&](const std::string& r) { return r.find(parte) != std::string::npos; });
}

const char* const calcolo_ok = "Il calcolo iterativo è OK";

int testo_in(double x, double y) {
    for (int i = 1; i <= num_testi; ++i)
        if (testi_x[i] == x && testi_y[i] == y) return i;
    return 0;
}

void aggiungi_testo(double x, double y, const char* t) {
    ++num_testi;
    testi[num_testi] = t;
    testi_x[num_testi] = x;
    testi_y[num_testi] = y;
    testi_piano[num_testi] = 1;
}

class VisoreDopoModifica : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QSize s = QGuiApplication::primaryScreen()->size();
        avvio_programma(s.width(), s.height(), test::cartella_eseguibile());
    }
    void SetUp() override {
        installa_interfaccia(&ui_);
        ui_.file_da_salvare = progetto.string();
        // the irrigation example with a note beside branch 2, which keeps its length 8
        nuovo_progetto();
        azzera_disegno();
        ASSERT_EQ(leggi_file_rete(cartella_esempi / "irrigazione.rete"), rete_letta);
        aggiungi_testo(212, 215, "2 rubinetti");
        scrivi_file_rete(progetto);
        // the project opened from its file, as the user has it
        nuovo_progetto();
        azzera_disegno();
        ASSERT_EQ(leggi_file_rete(progetto), rete_letta);
        file_progetto = progetto.string();
    }
    void TearDown() override {
        installa_interfaccia(nullptr);
        file_progetto.clear();
    }

    // The listing of the saved project calculated afresh, as the viewer shows it.
    std::vector<std::string> tabulato_del_file_salvato() {
        nuovo_progetto();
        azzera_disegno();
        EXPECT_EQ(leggi_file_rete(progetto), rete_letta);
        std::vector<std::string> righe;
        ui_.nel_visore = [&](Toutput_rtf& v) { righe = righe_mostrate(v); };
        calcola_rete(progetto.string(), 0);
        return righe;
    }

    test::cartella_temporanea cartella;
    std::filesystem::path progetto = cartella / "progetto.rete";
    interfaccia_progetto ui_;
};

}  // namespace

// The editor's own delete of the length beside branch 2, then ESCI: the viewer shows the
// refusal of the saved drawing, not the earlier "OK".
TEST_F(VisoreDopoModifica, TestoCancellatoNellEditorEsciMostraIlRifiuto) {
    std::vector<std::string> prima, dopo;
    ui_.nel_visore = [&](Toutput_rtf& v) {
        prima = righe_mostrate(v);
        QTimer::singleShot(0, [&] {
            Tcad_form& e = Tcad_form::istanza();
            QApplication::setActiveWindow(&e);
            e.pulsante(2)->click();  // CANC
            QTest::keyClick(&e, Qt::Key_F2);
            QTest::mouseClick(&e, Qt::LeftButton, Qt::NoModifier, QPoint(215, 209));
            e.pulsante(1)->click();  // ESCI saves and closes
        });
        v.SpeedButton6Click();
        dopo = righe_mostrate(v);
    };
    calcola_rete(file_progetto, 0);

    ASSERT_TRUE(contiene(prima, calcolo_ok));
    EXPECT_TRUE(contiene(prima, "testo non letto come lunghezza: 2 RUBINETTI"));
    EXPECT_EQ(ui_.domande.front(), "cancello testo=8");
    EXPECT_EQ(ui_.visori, 1) << "the listing goes to the viewer that is open";
    EXPECT_FALSE(contiene(dopo, calcolo_ok));
    EXPECT_TRUE(contiene(dopo, "numero non valido: 2 RUBINETTI"));
    EXPECT_TRUE(contiene(dopo, "calcolo non eseguito"));
    EXPECT_NE(calcolo_senza_risultati, 0) << "no output may take the refused drawing for calculated";
    EXPECT_EQ(dopo, tabulato_del_file_salvato());
}

// Each edit, left with ESCI: what the viewer then shows is the listing of the saved file
// (the length deleted is the test above).
TEST_F(VisoreDopoModifica, OgniModificaMostraIlTabulatoDelDisegnoSalvato) {
    const struct {
        const char* nome;
        std::function<void()> modifica;
        bool calcolato;
    } casi[] = {
        {"valore di un testo", [] { testi[testo_in(212, 400)] = "12"; }, true},
        {"testo spostato",
         [] {
             const int t = testo_in(100, 320);  // T=221 from the trunk to branch 2
             testi_x[t] = 230;
             testi_y[t] = 250;
         },
         true},
        {"utenza aggiunta",
         [] {
             ++num_linee;
             linee_x1[num_linee] = 500;  // a new branch from a node, drawn towards its user
             linee_y1[num_linee] = 100;
             linee_x2[num_linee] = 500;
             linee_y2[num_linee] = 300;
             aggiungi_testo(512, 200, "6");
             aggiungi_testo(516, 316, "IRR=17,0");
         },
         true},
        // its user is left without a branch: calculated, with the errors named
        {"ramo cancellato", [] { --num_linee; }, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        SetUp();
        std::vector<std::string> dopo;
        int visori = ui_.visori;
        ui_.nel_visore = [&](Toutput_rtf& v) {
            ui_.editor = [&] {
                caso.modifica();
                uscita_da_supercad();
            };
            v.SpeedButton6Click();
            ui_.editor = nullptr;
            dopo = righe_mostrate(v);
        };
        calcola_rete(file_progetto, 0);
        EXPECT_EQ(ui_.visori, visori + 1);
        EXPECT_EQ(contiene(dopo, calcolo_ok), caso.calcolato);
        EXPECT_EQ(dopo, tabulato_del_file_salvato());
    }
}
