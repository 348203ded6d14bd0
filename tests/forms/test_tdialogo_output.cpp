// The output choice driven offscreen: its texts, the DXF controls each item and network
// shows, the settings it stores, and the file each item writes from a calculated example.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/forms/toutput_rtf.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/stato_vista.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "cad/schema_dxf.h"
#include "calc/driver/calcola_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "input/disegno.h"
#include "platform/qt/interfaccia_qt.h"
#include "results/dialogo_tabulato.h"
#include "results/forms/tdialogo_output.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> file_in(const fs::path& cartella) {
    std::vector<fs::path> f;
    for (const auto& e : fs::directory_iterator(cartella)) f.push_back(e.path().filename());
    return f;
}

std::string leggi(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A user at the keyboard: each modal window that comes up is handed to the action, one
// per tick, until the action says it is done (or too many ticks went by, when every modal
// window is closed so that the test ends).
class utente_simulato {
public:
    explicit utente_simulato(std::function<bool(QWidget*)> azione) : azione_(std::move(azione)) {}
    void avvia() {
        QTimer::singleShot(20, &contesto_, [this] { passo(); });
    }
    bool finito() const { return finito_; }

private:
    void passo() {
        if (finito_) return;
        if (++passi_ > 200) {
            while (QWidget* w = QApplication::activeModalWidget()) w->close();
            return;
        }
        QTimer::singleShot(20, &contesto_, [this] { passo(); });
        if (QWidget* w = QApplication::activeModalWidget()) finito_ = azione_(w);
    }
    std::function<bool(QWidget*)> azione_;
    QObject contesto_;
    int passi_ = 0;
    bool finito_ = false;
};

class DialogoOutput : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        progetti_prima_ = cartella_progetti;
        cartella_progetti = cartella_.percorso();
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        modo_batch = 0;
        stop_calcolo = 0;
        num_zone = 0;
        zona_scelta = 0;
        dxf_piu_favorito = dxf_meno_favorito = dxf_cornice = 0;
        dxf_rapporto_larghezza = rapporto_larghezza_iniziale;
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Tdialogo_output*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        libera_orologio();
        cartella_progetti = progetti_prima_;
        file_progetto.clear();
        zona_scelta = 0;
        numero_immagini_progetto = 0;
        progetto_pulito::TearDown();
    }

    // The form shown as the viewer shows it, laid out for 1024x768.
    Tdialogo_output* apri() {
        auto* f = new Tdialogo_output();
        f->show();
        f->inizia(1024, 768);
        return f;
    }
    static void scegli(QButtonGroup* gruppo, int voce) {
        QAbstractButton* b = gruppo->button(voce);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    }
    static bool chiuso(QPointer<Tdialogo_output>& f) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return f.isNull();
    }
    // A shipped example calculated; its outputs are named after a project in the
    // temporary folder.
    void calcola_esempio(const char* nome) {
        calcola_rete((test::cartella_eseguibile() / "esempi" / nome).string(), 1);
        ASSERT_GE(num_rami, 2);
        ASSERT_GT(num_tabelle, 0);
        file_progetto = (cartella_.percorso() / "prova.rete").string();
        ui_->svuota();
    }

    test::cartella_temporanea cartella_;
    fs::path progetti_prima_;
    test::ui_registrata ui_;
};

TEST_F(DialogoOutput, AttivazioneTestiNessunaSceltaEControlliDxfNascosti) {
    imposta_rete_antincendio();
    caso_calcolo = 4;
    num_zone = 2;
    QPointer<Tdialogo_output> f = apri();
    EXPECT_EQ(f->windowTitle(), "Scelta del formato dei dati in uscita");
    EXPECT_EQ(f->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(f->Label1->text(), "Opzioni output tabulato");
    EXPECT_EQ(f->Label2->text(), "Opzioni file dxf");
    EXPECT_EQ(f->RadioGroup1->title(), "scelta");
    std::vector<QString> voci;
    for (QAbstractButton* b : f->scelte_output->buttons()) voci.push_back(b->text());
    EXPECT_EQ(voci,
              (std::vector<QString>{"risultati in formato WORD con annessi schemi della rete selezionati",
                                    "prospetti in un file Excel", "schemi in un file DXF",
                                    "pagina web con annessi schemi grafici selezionati"}));
    EXPECT_EQ(f->scelte_output->checkedId(), -1);
    EXPECT_EQ(f->scelte_etichette->checkedId(), -1);
    EXPECT_EQ(f->SpinEdit2->text(), "150");
    EXPECT_EQ(f->SpinEdit1->text(), "1");
    // even in a fire network of case 4 with zones, nothing of the DXF before its item
    for (QWidget* w :
         std::initializer_list<QWidget*>{f->Label2, f->RadioGroup1, f->Label4, f->SpinEdit2, f->RadioButton3,
                                         f->RadioButton1, f->RadioButton2, f->Label3, f->SpinEdit1})
        EXPECT_TRUE(w->isHidden()) << w->metaObject()->className();
    // each case switch says the case it chooses
    EXPECT_EQ(f->RadioButton1->text(), "+favorito");
    EXPECT_TRUE(f->RadioButton1->toolTip().contains("PIU  FAVORITI"));
    EXPECT_EQ(f->RadioButton2->text(), "-favorito");
    EXPECT_TRUE(f->RadioButton2->toolTip().contains("meno favoriti"));
    const QStringList note = f->Memo1->toPlainText().split('\n');
    ASSERT_EQ(note.size(), 3);
    EXPECT_EQ(note[0],
              "per le opzioni WORD o HTML cliccare su <STAMP> per inserire le immagini grafiche<ESC>=esci");
    EXPECT_EQ(note[1], "Tasti ambiente grafico:");
    EXPECT_TRUE(note[2].startsWith("ESC=Uscita"));

    // on both screens every control lies within the form, the DXF ones included
    scegli(f->scelte_output, 2);
    for (const QSize schermo : {QSize(1024, 768), QSize(1280, 1024)}) {
        f->inizia(schermo.width(), schermo.height());
        scegli(f->scelte_output, 2);
        for (QWidget* w : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isHidden()) continue;
            EXPECT_TRUE(QRect(QPoint(0, 0), schermo).contains(w->geometry()))
                << w->metaObject()->className() << " " << schermo.width();
        }
        EXPECT_FALSE(f->SpinEdit1->isHidden());
        EXPECT_FALSE(f->RadioButton1->isHidden());
    }
}

// What a click on an item shows: the DXF controls for item 2 only, the zone box with zones
// (limited to them), the case switches for fire networks calculated in case 4.
TEST_F(DialogoOutput, ControlliDiOgniVoceEDiOgniRete) {
    struct caso {
        const char* nome;
        void (*rete)();
        int caso_calcolo, zone, voce;
        bool dxf, zona, casi;
    };
    const caso casi[] = {
        {"generica, DXF", imposta_rete_generica, 3, 0, 2, true, false, false},
        {"generica, Word", imposta_rete_generica, 3, 0, 0, false, false, false},
        {"antincendio caso 4, DXF", imposta_rete_antincendio, 4, 0, 2, true, false, true},
        {"antincendio caso 3, DXF", imposta_rete_antincendio, 3, 0, 2, true, false, false},
        {"antincendio caso 4, Excel", imposta_rete_antincendio, 4, 0, 1, false, false, false},
        {"generica caso 4, DXF", imposta_rete_generica, 4, 0, 2, true, false, false},
        {"irrigazione 3 zone, DXF", imposta_rete_irrigatori, 3, 3, 2, true, true, false},
        {"irrigazione 3 zone, HTML", imposta_rete_irrigatori, 3, 3, 3, false, false, false},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        c.rete();
        caso_calcolo = static_cast<std::uint16_t>(c.caso_calcolo);
        num_zone = c.zone;
        QPointer<Tdialogo_output> f = apri();
        // another item first: the controls follow the last click
        scegli(f->scelte_output, c.voce == 2 ? 0 : 2);
        scegli(f->scelte_output, c.voce);
        EXPECT_EQ(f->scelte_output->checkedId(), c.voce);
        EXPECT_EQ(!f->Label2->isHidden(), c.dxf);
        EXPECT_EQ(!f->RadioGroup1->isHidden(), c.dxf);
        EXPECT_EQ(!f->Label4->isHidden(), c.dxf);
        EXPECT_EQ(!f->SpinEdit2->isHidden(), c.dxf);
        EXPECT_EQ(!f->RadioButton3->isHidden(), c.dxf);
        EXPECT_EQ(!f->Label3->isHidden(), c.zona);
        EXPECT_EQ(!f->SpinEdit1->isHidden(), c.zona);
        EXPECT_EQ(!f->RadioButton1->isHidden(), c.casi);
        EXPECT_EQ(!f->RadioButton2->isHidden(), c.casi);
        if (c.zona) {
            EXPECT_EQ(f->zona_massima, c.zone);
        }
        f->close();
        EXPECT_TRUE(chiuso(f));
    }
}

TEST_F(DialogoOutput, SenzaSceltaNonScriveNulla) {
    ASSERT_NO_FATAL_FAILURE(calcola_esempio("esempio_cross.rete"));
    QPointer<Tdialogo_output> f = apri();
    scegli(f->scelte_etichette, 1);
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(chiuso(f));
    EXPECT_TRUE(file_in(cartella_.percorso()).empty());
    EXPECT_TRUE(ui_->registro.empty());
    // "&Esci" alike
    f = apri();
    scegli(f->scelte_output, 1);
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(chiuso(f));
    EXPECT_TRUE(file_in(cartella_.percorso()).empty());
}

// Each item writes its own file after the project, nothing else, and the form closes.
TEST_F(DialogoOutput, OgniVoceScriveIlSuoFile) {
    ASSERT_NO_FATAL_FAILURE(calcola_esempio("esempio_cross.rete"));
    const std::pair<int, const char*> voci[] = {
        {0, "prova.docx"}, {1, "prova.xlsx"}, {2, "prova.DXF"}, {3, "prova.htm"}};
    for (const auto& [voce, nome] : voci) {
        SCOPED_TRACE(nome);
        QPointer<Tdialogo_output> f = apri();
        scegli(f->scelte_output, voce);
        if (voce == 2) scegli(f->scelte_etichette, 0);
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        EXPECT_TRUE(chiuso(f));
        EXPECT_EQ(file_in(cartella_.percorso()), std::vector<fs::path>{nome});
        EXPECT_GT(fs::file_size(cartella_.percorso() / nome), 0u);
        if (voce == 2) {
            const std::string dxf = leggi(cartella_.percorso() / nome);
            EXPECT_TRUE(dxf.starts_with("0\r\nSECTION\r\n"));
            EXPECT_NE(dxf.find("\r\nD="), std::string::npos);  // item 0: branch, diameter, length
            EXPECT_EQ(dxf.find("\r\nHW="), std::string::npos);
            EXPECT_EQ(dxf_etichette[2], 1);
        }
        fs::remove(cartella_.percorso() / nome);
    }
}

// "&Opzioni export" of the viewer opens the form through the Qt interface; leaving it
// writes nothing and goes back to the viewer.
TEST_F(DialogoOutput, IlVisoreApreLaScelta) {
    ASSERT_NO_FATAL_FAILURE(calcola_esempio("esempio_cross.rete"));
    int visite = 0;
    bool aperta = false;
    QString titolo;
    utente_simulato utente([&](QWidget* w) {
        if (auto* v = qobject_cast<Toutput_rtf*>(w)) {
            if (visite++ == 0) {
                v->SpeedButton4->click();
                return false;
            }
            v->BitBtn1->click();
            return true;
        }
        if (auto* f = qobject_cast<Tdialogo_output*>(w)) {
            aperta = true;
            titolo = f->windowTitle();
            scegli(f->scelte_output, 3);
            f->BitBtn1->click();
        }
        return false;
    });
    interfaccia_qt qt;
    installa_interfaccia(&qt);
    utente.avvia();
    qt.mostra_visore(1);
    installa_interfaccia(&*ui_);
    EXPECT_TRUE(utente.finito());
    EXPECT_TRUE(aperta);
    EXPECT_EQ(titolo, "Scelta del formato dei dati in uscita");
    EXPECT_EQ(visite, 2);
    EXPECT_TRUE(file_in(cartella_.percorso()).empty());
}

// The settings stored before the output runs: the switches, the width ratio held in
// 50..200, the zone in 1..num_zone and only when the project has zones.
TEST_F(DialogoOutput, ImpostazioniMemorizzate) {
    imposta_rete_antincendio();
    caso_calcolo = 4;
    QPointer<Tdialogo_output> f = apri();
    scegli(f->scelte_output, 2);
    // the item taken back: only the settings are stored
    f->scelte_output->setExclusive(false);
    f->scelte_output->button(2)->setChecked(false);
    f->RadioButton2->setChecked(true);
    f->SpinEdit2->setText("75");
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(chiuso(f));
    EXPECT_EQ(dxf_piu_favorito, 0);
    EXPECT_EQ(dxf_meno_favorito, 1);
    EXPECT_EQ(dxf_cornice, 0);
    EXPECT_EQ(dxf_rapporto_larghezza, 75);
    EXPECT_EQ(zona_scelta, 0);  // no zones: left as it was
    EXPECT_TRUE(file_in(cartella_.percorso()).empty());

    struct caso {
        int rapporto, zone, zona;
        int atteso_rapporto, attesa_zona;
    };
    for (const caso& c :
         {caso{20, 0, 5, 50, 0}, caso{500, 3, 9, 200, 3}, caso{150, 3, 0, 150, 1}, caso{120, 4, 2, 120, 2}}) {
        num_zone = c.zone;
        zona_scelta = 0;
        scelta_output s;
        s.cornice = true;
        s.rapporto_larghezza = c.rapporto;
        s.zona = c.zona;
        EXPECT_EQ(esegui_scelta_output(s), output_nessuno);
        EXPECT_EQ(dxf_cornice, 1);
        EXPECT_EQ(dxf_rapporto_larghezza, c.atteso_rapporto);
        EXPECT_EQ(zona_scelta, c.attesa_zona);
    }
}

// A number typed in the width or zone box is taken as typed, or refused naming the box and its
// range while the form stays open with the text; nothing is stored, nothing is written.
TEST_F(DialogoOutput, NumeriDigitatiPresiORifiutati) {
    imposta_rete_antincendio();
    caso_calcolo = 4;
    num_zone = 3;
    struct caso {
        bool zona;
        const char* tasti;
        int atteso;             // 0: refused
        const char* messaggio;  // of a refusal
    };
    const caso casi[] = {
        {false, "75", 75, ""},
        {false, " 80 ", 80, ""},
        {false, "7,5", 0,
         "rapporto larghezza disegno/larghezza carattere: valore 7,5 non è un numero intero! "
         "numeri interi da 50 a 200"},
        {false, "1.5", 0,
         "rapporto larghezza disegno/larghezza carattere: valore 1.5 non è un numero intero! "
         "numeri interi da 50 a 200"},
        {false, "75,5", 0,
         "rapporto larghezza disegno/larghezza carattere: valore 75,5 non è un numero intero! "
         "numeri interi da 50 a 200"},
        {false, "250", 0,
         "rapporto larghezza disegno/larghezza carattere: valore 250 fuori dai limiti! "
         "numeri interi da 50 a 200"},
        {false, "-80", 0,
         "rapporto larghezza disegno/larghezza carattere: valore -80 fuori dai limiti! "
         "numeri interi da 50 a 200"},
        {false, "abc", 0,
         "rapporto larghezza disegno/larghezza carattere: valore non numerico (abc)! "
         "numeri interi da 50 a 200"},
        {false, "", 0,
         "rapporto larghezza disegno/larghezza carattere: valore mancante! numeri interi da 50 a 200"},
        {true, "2", 2, ""},
        {true, "2,5", 0, "Zona: valore 2,5 non è un numero intero! numeri interi da 1 a 3"},
        {true, "9", 0, "Zona: valore 9 fuori dai limiti! numeri interi da 1 a 3"},
        {true, "0", 0, "Zona: valore 0 fuori dai limiti! numeri interi da 1 a 3"},
        {true, "uno", 0, "Zona: valore non numerico (uno)! numeri interi da 1 a 3"},
    };
    for (const caso& c : casi) {
        dxf_rapporto_larghezza = 120;
        zona_scelta = 3;
        ui_->svuota();
        QPointer<Tdialogo_output> f = apri();
        scegli(f->scelte_output, 2);
        // the item taken back, its boxes still shown: only the settings are stored
        f->scelte_output->setExclusive(false);
        f->scelte_output->button(2)->setChecked(false);
        QLineEdit* casella = c.zona ? f->SpinEdit1 : f->SpinEdit2;
        ASSERT_TRUE(casella->isVisible());
        casella->setFocus();
        casella->selectAll();
        QTest::keyClick(casella, Qt::Key_Delete);
        QTest::keyClicks(casella, c.tasti);
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        if (c.atteso != 0) {
            EXPECT_TRUE(chiuso(f)) << c.tasti;
            EXPECT_EQ(c.zona ? zona_scelta : dxf_rapporto_larghezza, c.atteso) << c.tasti;
            EXPECT_TRUE(ui_->messaggi("errore").empty()) << c.tasti;
            continue;
        }
        ASSERT_FALSE(chiuso(f)) << c.tasti;
        EXPECT_EQ(casella->text(), QString::fromUtf8(c.tasti)) << c.tasti;
        EXPECT_EQ(ui_->messaggi("errore"), std::vector<std::string>{c.messaggio});
        EXPECT_EQ(dxf_rapporto_larghezza, 120) << c.tasti;
        EXPECT_EQ(zona_scelta, 3) << c.tasti;
        f->close();
    }
    EXPECT_TRUE(file_in(cartella_.percorso()).empty());
}

}  // namespace
