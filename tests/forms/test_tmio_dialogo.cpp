// The tank and user chart chooser driven offscreen, and the result viewer leading a user to
// it and to the piezometric line of a calculated example through the real Qt interface.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/forms/tform8.h"
#include "base/forms/toutput_rtf.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "cad/forms/tform_input.h"
#include "calc/driver/calcola_rete.h"
#include "calc/geometria_rete.h"
#include "calc/livelli_serbatoi.h"
#include "calc/sottoreti.h"
#include "components/parametri_scelta.h"
#include "input/disegno.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "results/dialogo_serbatoi.h"
#include "results/forms/tmio_dialogo.h"
#include "results/riserva_piezometrica.h"
#include "support/ambiente_test.h"
#include "support/finestre_registrate.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Clicks a row of a list where a user would.
void clicca_riga(QListWidget* lista, int riga) {
    QListWidgetItem* voce = lista->item(riga);
    ASSERT_NE(voce, nullptr);
    lista->scrollToItem(voce);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(voce).center());
}

std::vector<std::string> righe(const QListWidget* lista) {
    std::vector<std::string> r;
    for (int i = 0; i < lista->count(); ++i) r.push_back(lista->item(i)->text().toStdString());
    return r;
}

// Is there a pixel of that colour within d pixels of the point?
bool colore_vicino(const QImage& im, punto_grafico p, QRgb colore, int d = 2) {
    for (int y = p.y - d; y <= p.y + d; ++y)
        for (int x = p.x - d; x <= p.x + d; ++x)
            if (im.rect().contains(x, y) && (im.pixel(x, y) & 0xFFFFFF) == colore) return true;
    return false;
}

// A user at the keyboard: each modal window that comes up is handed to the action, one
// window per tick, until the action says it is done (or too many ticks went by, when every
// modal window is closed so that the test ends).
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
        if (++passi_ > 400) {
            while (QWidget* w = QApplication::activeModalWidget()) w->close();
            return;
        }
        // the next tick is posted first: the action may open a modal window of its own
        QTimer::singleShot(20, &contesto_, [this] { passo(); });
        if (QWidget* w = QApplication::activeModalWidget()) finito_ = azione_(w);
    }
    std::function<bool(QWidget*)> azione_;
    QObject contesto_;  // ticks still posted end with the object
    int passi_ = 0;
    bool finito_ = false;
};

class SceltaGrafici : public ::testing::Test {
protected:
    test::finestre_registrate finestre_;
    test::ui_registrata ui;
    // Each chart shown by the recording window: its caption and the title of an x-y chart.
    std::vector<std::string> grafici;

    static void SetUpTestSuite() {
        alloca_modello();
        crea_sottoreti();
    }
    void SetUp() override { pulisci(); }
    void TearDown() override {
        installa_interfaccia(&*ui);
        procedura_grafico = nullptr;
        pulisci();
    }
    static void pulisci() {
        num_utenze = 0;
        num_ingressi = 0;
        azzera_sottoreti();
        passo_corrente = 0;
        percorso_piezometrica = 0;
    }
    void registra_grafici() {
        didascalia_grafico.clear();
        dati_grafico_xy.titolo = "";
        finestre_.grafico = [this] {
            grafici.push_back(didascalia_grafico + "|" + dati_grafico_xy.titolo.str());
            didascalia_grafico.clear();
            dati_grafico_xy.titolo = "";
        };
    }
    // Two users and one inlet with one recorded step.
    static void due_serbatoi() {
        for (int u = 1; u <= 2; ++u) {
            azzera_utenza(u);
            utenze[u].nodo = 10 * u + 2;
            utenze[u].ramo = 10 * u + 5;
        }
        num_utenze = 2;
        num_ingressi = 1;
        trete& catena = reti_ingresso[1];
        catena.nr = catena.nn = 1;
        catena.ramo[1] = 5;
        catena.nodo[1] = catena.nodoiniz = 3;
        storia_serbatoi.alloca();
        for (int u = 1; u <= 2; ++u) {
            storia_serbatoi[1][u] = {static_cast<std::int16_t>(utenze[u].ramo), 36, 1, 0};
            storia_serbatoi[2][u] = {static_cast<std::int16_t>(utenze[u].ramo), 0, 1.06, 0};
        }
        portate_ingressi[1][1] = 36;
        passo_corrente = 1;
    }
};

}  // namespace

TEST_F(SceltaGrafici, DisposizioneEVoci) {
    due_serbatoi();
    QPointer<Tmio_dialogo> f = new Tmio_dialogo();
    f->show();
    f->inizia(1024, 768);
    EXPECT_EQ(f->windowTitle(), "scelta grafici");
    EXPECT_EQ(f->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(f->width(), 512);
    EXPECT_EQ(f->SrcLabel->text(), "utenze");
    EXPECT_EQ(f->DstLabel->text(), "ingressi");
    EXPECT_EQ(f->BitBtn1->text(), "&Uscita");
    const QString serif = carattere_qt("Times new roman", 12).family();
    for (QLabel* l : {f->SrcLabel, f->DstLabel}) {
        EXPECT_EQ(l->font().family(), serif);
        EXPECT_EQ(l->font().pointSize(), 16);
    }
    for (QListWidget* l : {f->list_utenze, f->list_ingressi}) {
        EXPECT_EQ(l->font().family(), serif);
        EXPECT_EQ(l->font().pointSize(), 12);
        EXPECT_LE(l->geometry().right(), f->width());
    }
    // each label over its list
    EXPECT_EQ(f->SrcLabel->x(), f->list_utenze->x());
    EXPECT_LE(f->SrcLabel->geometry().bottom(), f->list_utenze->y());
    EXPECT_EQ(f->DstLabel->x(), f->list_ingressi->x());
    EXPECT_LE(f->DstLabel->geometry().bottom(), f->list_ingressi->y());

    EXPECT_EQ(righe(f->list_utenze),
              (std::vector<std::string>{"utenza=   1 nodo= 12 ramo=  15", "utenza=   2 nodo= 22 ramo=  25"}));
    EXPECT_EQ(righe(f->list_ingressi), std::vector<std::string>{"ingresso=   1 nodo=  3 ramo=   5"});

    // a network without users or inlets: both lists empty
    pulisci();
    f->inizia(1280, 1024);
    EXPECT_EQ(f->width(), 640);
    EXPECT_EQ(f->list_utenze->count(), 0);
    EXPECT_EQ(f->list_ingressi->count(), 0);
    delete f;
}

// A click on a user opens its level chart then its flow chart, a click on an inlet the
// inlet's flow chart; the form is activated again afterwards and "&Uscita" closes it.
TEST_F(SceltaGrafici, ClicSulleVociEUscita) {
    due_serbatoi();
    registra_grafici();
    QPointer<Tmio_dialogo> f = new Tmio_dialogo();
    f->show();
    f->inizia(1024, 768);

    clicca_riga(f->list_utenze, 1);
    EXPECT_EQ(grafici, (std::vector<std::string>{"Grafico quote serbatoio nodo= 22|nodo= 22 quote serbatoio",
                                                 "Grafico Portate nodo= 22|"}));
    grafici.clear();
    clicca_riga(f->list_ingressi, 0);
    EXPECT_EQ(grafici, std::vector<std::string>{"Grafico ingresso=  1 nodo=3|"});
    QApplication::processEvents();
    EXPECT_EQ(f->list_utenze->count(), 2);

    // nothing selected: no chart
    grafici.clear();
    f->list_utenze->setCurrentRow(-1);
    f->scelta_utenza();
    EXPECT_TRUE(grafici.empty());
    EXPECT_TRUE(ui->registro.empty());

    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

namespace {

// A shipped example calculated as the direct run does; then the viewer through the real Qt
// interface, with the chart window of the program.
class GraficiDalVisore : public SceltaGrafici {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        modo_batch = 0;
        stop_calcolo = 0;
    }
    void TearDown() override {
        SceltaGrafici::TearDown();
        libera_orologio();
        test::progetto_pulito_da_capo();
    }
    void calcola(const char* esempio) {
        calcola_rete((test::cartella_eseguibile() / "esempi" / esempio).string(), 1);
        ASSERT_EQ(ui->messaggi("visore"), std::vector<std::string>{"1"});
        ui->svuota();
    }
    // Opens the viewer with the Qt interface and lets the simulated user work in it.
    void nel_visore(utente_simulato& utente) {
        interfaccia_qt qt;
        installa_interfaccia(&qt);
        utente.avvia();
        qt.mostra_visore(1);
        installa_interfaccia(&*ui);
        EXPECT_TRUE(utente.finito());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

}  // namespace

// "&Piezometrica": the branch asked, the paths through it offered, the chosen path's line
// drawn in the chart window through the heads of its nodes from the inlet to the user.
// Leaving the chooser draws nothing; the second piezometric button works as the first.
TEST_F(GraficiDalVisore, PiezometricaDiUnEsempio) {
    calcola("semplice_idranti_rett.rete");
    ASSERT_GE(num_percorsi, 1);
    const tpercorso& primo = percorsi[1];
    const int ramo_ingresso = primo.rami[primo.num_rami];

    TForm8 finestra_grafico;
    int visite = 0, scelte = 0, grafici_mostrati = 0, percorso_dopo_uscita = -1, annullata = -1;
    scelta_annullata = 0;
    bool pulsante_visibile = false;
    std::string domanda, titolo_scelta, didascalia;
    std::vector<std::string> percorsi_offerti, messaggi;
    std::vector<tpunto_reale> punti;
    int punti_sulla_linea = 0;
    utente_simulato utente([&](QWidget* w) {
        if (auto* v = qobject_cast<Toutput_rtf*>(w)) {
            switch (visite++) {
                case 0:
                    pulsante_visibile = v->BitBtn2->isVisible();
                    v->BitBtn2->click();
                    break;
                case 1:
                    percorso_dopo_uscita = percorso_piezometrica;
                    annullata = scelta_annullata;
                    v->SpeedButton7->click();
                    break;
                default:
                    v->BitBtn1->click();
                    return true;
            }
        } else if (auto* d = qobject_cast<Tform_input*>(w)) {
            domanda = d->windowTitle().toStdString();
            d->Edit1->setText(QString::number(ramo_ingresso));
            d->btnok->click();
        } else if (w->objectName() == "scelta_percorso") {
            auto* lista = w->findChild<QListWidget*>();
            titolo_scelta = w->findChild<QLabel*>()->text().toStdString();
            percorsi_offerti = righe(lista);
            if (scelte++ == 0)
                w->findChild<QPushButton*>()->click();  // "&Esci nessuna scelta"
            else
                clicca_riga(lista, 2);
        } else if (auto* g = qobject_cast<TForm8*>(w)) {
            ++grafici_mostrati;
            didascalia = g->windowTitle().toStdString();
            punti = punti_piezometrica(percorso_piezometrica);
            scala_attiva = 1;  // the world window of the drawing on the window
            for (const tpunto_reale& p : punti)
                if (colore_vicino(g->tela(), punto_dispositivo(p.x, p.y), 0x0000FF)) ++punti_sulla_linea;
            g->BitBtn1->click();
        } else if (auto* m = qobject_cast<QMessageBox*>(w)) {
            messaggi.push_back(m->text().toStdString());
            m->accept();
        }
        return false;
    });
    nel_visore(utente);

    EXPECT_TRUE(pulsante_visibile);
    EXPECT_EQ(visite, 3);
    EXPECT_TRUE(messaggi.empty()) << messaggi.front();
    EXPECT_EQ(domanda, "ramo del percorso=");
    EXPECT_EQ(titolo_scelta, didascalia_scelta_percorso);
    EXPECT_EQ(percorso_dopo_uscita, 0);
    EXPECT_EQ(annullata, 1);
    // the inlet branch lies on every path: one entry each, at most 10
    ASSERT_EQ(percorsi_offerti.size(), static_cast<std::size_t>(std::min<int>(num_percorsi, 10)));
    EXPECT_TRUE(percorsi_offerti[0].starts_with("P=  1 ")) << percorsi_offerti[0];
    EXPECT_TRUE(percorsi_offerti[2].starts_with("P=  3 ")) << percorsi_offerti[2];
    EXPECT_EQ(percorso_piezometrica, 3);
    EXPECT_EQ(grafici_mostrati, 1);
    EXPECT_EQ(didascalia, "Piezometrica");
    // a point per node of the path, each on the drawn line
    ASSERT_EQ(punti.size(), static_cast<std::size_t>(percorsi[3].num_rami + 1));
    EXPECT_EQ(punti_sulla_linea, static_cast<int>(punti.size()));
    // From the inlet: the pump of branch 1 (15 m of DN80, Di 80.9 mm) lifts from the tank at
    // 0 m; at the branch's end the line stands at the pump's head for the branch flow less
    // the Hazen-Williams loss (C 120) of the pipe, worked out by hand from the pump's curve.
    EXPECT_EQ(punti[0].x, 0);
    EXPECT_NEAR(punti[0].y, 0, 1e-9);
    EXPECT_EQ(punti[1].x, 15);
    const double q = rami[1].portata / 60000;  // m3/s
    const double q_h = q * 3600;               // m3/h, the curve's unit
    const double h_pompa = 53.08 - 0.10014 * q_h - 0.016715 * q_h * q_h - 1.52e-4 * q_h * q_h * q_h;
    const double perdita =
        10.67 * std::pow(q, 1.852) / (std::pow(120.0, 1.852) * std::pow(0.0809, 4.87)) * 15;
    EXPECT_NEAR(punti[1].y, h_pompa - perdita, 0.02);
}

// "&grafici serbatoi" after a calculation with variable tank levels: the chooser lists the
// users and inlets; a user gives its level chart and its flow chart, an inlet its flow chart.
TEST_F(GraficiDalVisore, GraficiSerbatoiDiUnEsempio) {
    calcola("acquedotto3.rete");
    ASSERT_EQ(dati_generali.quote_variabili, 1);
    ASSERT_GE(num_utenze, 1);
    ASSERT_GE(num_ingressi, 1);

    TForm8 finestra_grafico;
    bool pulsante_visibile = false, chiesto = false;
    int clic = 0;
    std::vector<std::string> utenti, ingressi, didascalie, messaggi;
    std::vector<int> punti;
    utente_simulato utente([&](QWidget* w) {
        if (auto* v = qobject_cast<Toutput_rtf*>(w)) {
            if (chiesto) {
                v->BitBtn1->click();
                return true;
            }
            chiesto = true;
            pulsante_visibile = v->SpeedButton8->isVisible();
            v->SpeedButton8->click();
        } else if (auto* f = qobject_cast<Tmio_dialogo*>(w)) {
            switch (clic++) {
                case 0:
                    utenti = righe(f->list_utenze);
                    ingressi = righe(f->list_ingressi);
                    clicca_riga(f->list_utenze, 0);
                    break;
                case 1:
                    clicca_riga(f->list_ingressi, 0);
                    break;
                default:
                    f->BitBtn1->click();
            }
        } else if (auto* g = qobject_cast<TForm8*>(w)) {
            didascalie.push_back(g->windowTitle().toStdString());
            punti.push_back(dati_grafico_xy.n);
            g->BitBtn1->click();
        } else if (auto* m = qobject_cast<QMessageBox*>(w)) {
            messaggi.push_back(m->text().toStdString());
            m->accept();
        }
        return false;
    });
    nel_visore(utente);

    EXPECT_TRUE(pulsante_visibile);
    EXPECT_TRUE(messaggi.empty()) << messaggi.front();
    EXPECT_EQ(utenti.size(), static_cast<std::size_t>(num_utenze));
    EXPECT_EQ(ingressi.size(), static_cast<std::size_t>(num_ingressi));
    EXPECT_EQ(utenti, voci_utenze_serbatoi());
    const std::string nodo = str_intero(utenze[1].nodo, 3);
    EXPECT_EQ(utenti[0], "utenza=   1 nodo=" + nodo + " ramo=" + str_intero(utenze[1].ramo, 4));
    // the level chart (its title on the chart, the window keeps its caption), the user's
    // flows, the inlet's flows
    ASSERT_EQ(didascalie.size(), 3u);
    EXPECT_EQ(dati_grafico_xy.titolo.str(), "nodo=" + nodo + " quote serbatoio");
    EXPECT_EQ(punti[0], dati_generali.passi_quote_variabili + 1);
    EXPECT_EQ(didascalie[1], "Grafico Portate nodo=" + nodo);
    EXPECT_EQ(didascalie[2], "Grafico ingresso=  1 nodo=" + str_intero(reti_ingresso[1].nodoiniz));
}
