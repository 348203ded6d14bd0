// A georeferenced plan in metres imported from the drawing editor's popup into a shipped
// example: the real scale box asks its question in the window, the plan comes in to scale,
// the example's network stays as drawn and ESCI saves under the project's name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "cad/forms/tcad_form.h"
#include "cad/forms/tform_input.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "platform/qt/interfaccia_qt.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"

using namespace idraven;

namespace {

// A group as CAD programs write it, the code right-aligned in 3.
std::string gruppo(int codice, const std::string& valore) {
    std::string c = std::to_string(codice);
    return std::string(3 - c.size(), ' ') + c + "\n" + valore + "\n";
}

// A plan of 10 x 6 m at georeferenced coordinates: the walls as a closed light polyline on a
// layer "10" with colour 10, a pipe line with a linetype and a lineweight, a room name in
// MTEXT, and a line on a layer that is off.
std::string pianta_georiferita() {
    auto x = [](double v) { return std::to_string(1500000.25 + v); };
    auto y = [](double v) { return std::to_string(5000000.5 + v); };
    std::string f = gruppo(0, "SECTION") + gruppo(2, "TABLES") + gruppo(0, "TABLE") + gruppo(2, "LAYER") +
                    gruppo(0, "LAYER") + gruppo(2, "10") + gruppo(70, "0") + gruppo(62, "10") +
                    gruppo(0, "LAYER") + gruppo(2, "QUOTE") + gruppo(70, "0") + gruppo(62, "-7") +
                    gruppo(0, "ENDTAB") + gruppo(0, "ENDSEC") + gruppo(0, "SECTION") + gruppo(2, "ENTITIES");
    f += gruppo(0, "LWPOLYLINE") + gruppo(5, "10") + gruppo(100, "AcDbEntity") + gruppo(8, "10") +
         gruppo(62, "10") + gruppo(100, "AcDbPolyline") + gruppo(90, "4") + gruppo(70, "1");
    for (const auto& [vx, vy] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 6.0}, {0.0, 6.0}})
        f += gruppo(10, x(vx)) + gruppo(20, y(vy));
    f += gruppo(0, "LINE") + gruppo(5, "2A") + gruppo(100, "AcDbEntity") + gruppo(8, "0") +
         gruppo(6, "DASHED") + gruppo(370, "35") + gruppo(420, "13114890") + gruppo(440, "33554496") +
         gruppo(100, "AcDbLine") + gruppo(10, x(1)) + gruppo(20, y(1)) + gruppo(11, x(9)) + gruppo(21, y(1));
    f += gruppo(0, "MTEXT") + gruppo(8, "0") + gruppo(10, x(4)) + gruppo(20, y(3)) + gruppo(40, "0.3") +
         gruppo(1, "{\\fArial|b1;CUCINA}");
    f += gruppo(0, "LINE") + gruppo(8, "QUOTE") + gruppo(10, x(-50)) + gruppo(20, y(-50)) +
         gruppo(11, x(60)) + gruppo(21, y(60));
    return f + gruppo(0, "ENDSEC") + gruppo(0, "EOF");
}

// The Qt interface with the file dialogs and the listing viewer scripted.
class interfaccia_importa : public interfaccia_qt {
public:
    std::string file_dxf, file_da_salvare, nome_proposto;
    int visori = 0;
    std::vector<std::string> messaggi;
    void messaggio(tipo_messaggio, const std::string& testo) override { messaggi.push_back(testo); }
    std::optional<std::string> chiedi_file_da_aprire(const std::string&, const std::string&,
                                                     const std::string&) override {
        return file_dxf;
    }
    std::optional<std::string> chiedi_file_da_salvare(const std::string&, const std::string&,
                                                      const std::string&,
                                                      const std::string& proposto) override {
        nome_proposto = proposto;
        return file_da_salvare;
    }
    void mostra_visore(int) override { ++visori; }
};

struct linea_salvata {
    double x1, y1, x2, y2;
    bool operator==(const linea_salvata&) const = default;
};

std::vector<linea_salvata> linee(int da, int a) {
    std::vector<linea_salvata> r;
    for (int i = da; i <= a; ++i) r.push_back({linee_x1[i], linee_y1[i], linee_x2[i], linee_y2[i]});
    return r;
}

}  // namespace

TEST(ImportaDxfDallEditor, PiantaInScalaReteIntatta) {
    const QSize schermo = QGuiApplication::primaryScreen()->size();
    avvio_programma(schermo.width(), schermo.height(), test::cartella_eseguibile());
    interfaccia_importa ui;
    installa_interfaccia(&ui);
    test::cartella_temporanea cartella;
    nuovo_progetto();
    azzera_disegno();
    const std::filesystem::path progetto = cartella / "impianto.rete";
    std::filesystem::copy_file(cartella_esempi / "esempio_gas_bassa_pressione.rete", progetto);
    ASSERT_EQ(leggi_file_rete(progetto), rete_letta);
    file_progetto = progetto.string();
    const int linee_rete = num_linee, testi_rete = num_testi;
    const std::vector<linea_salvata> rete = linee(1, linee_rete);
    cartella.scrivi("pianta.dxf", pianta_georiferita());
    ui.file_dxf = (cartella / "pianta.dxf").string();
    ui.file_da_salvare = progetto.string();

    QString domanda, proposta;
    bool completato = false;
    QTimer::singleShot(0, [&] {
        Tcad_form& e = Tcad_form::istanza();
        // the scale box: its question read, its picture kept, the proposed factor confirmed
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<Tform_input*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            domanda = box->Domanda->isVisible() ? box->Domanda->text() : QString();
            proposta = box->Edit1->text();
            if (const char* s = std::getenv("IDRAVEN_SCHERMATA_SCALA_DXF"))
                box->grab().save(QString::fromLocal8Bit(s));
            box->btnok->click();
        });
        for (QAction* a : e.PopupMenu1->actions())
            if (a->text() == "importa file dxf") a->trigger();
        if (const char* s = std::getenv("IDRAVEN_SCHERMATA_DXF")) {
            QApplication::processEvents();
            e.grab().save(QString::fromLocal8Bit(s));
        }
        completato = true;
        e.pulsante(1)->click();  // ESCI saves and closes
    });
    ASSERT_TRUE(ui.mostra_form("Tcad_form"));
    ASSERT_TRUE(completato);

    EXPECT_EQ(
        domanda.toStdString(),
        "immetti il fattore moltiplicativo (se minore di 1 riduci le dimensioni originarie, maggiore di 1 "
        "aumenti).\nIl disegno dxf misura 10 x 6 unità del disegno; con il fattore " +
            proposta.toStdString() + " misurerà " + std::to_string(10 * proposta.toInt()) + " x " +
            std::to_string(6 * proposta.toInt()) + ".");
    EXPECT_EQ(ui.visori, 1);
    // the walls and the pipe of the plan, to scale (not the line on the layer that is off); the
    // network as drawn
    ASSERT_EQ(num_linee, linee_rete + 5);
    EXPECT_EQ(linee(1, linee_rete), rete);
    EXPECT_EQ(num_testi, testi_rete + 1);
    EXPECT_EQ(testi[num_testi].str(), "CUCINA");
    const double f = proposta.toDouble();
    EXPECT_DOUBLE_EQ(linee_x2[linee_rete + 1] - linee_x1[linee_rete + 1], 10 * f);  // the 10 m wall
    // saved under the project's name, read back the same
    EXPECT_EQ(ui.nome_proposto, progetto.string());
    EXPECT_EQ(file_progetto, progetto.string());
    nuovo_progetto();
    azzera_disegno();
    ASSERT_EQ(leggi_file_rete(progetto), rete_letta);
    EXPECT_EQ(num_linee, linee_rete + 5);
    EXPECT_EQ(linee(1, linee_rete), rete);
    installa_interfaccia(nullptr);
}
