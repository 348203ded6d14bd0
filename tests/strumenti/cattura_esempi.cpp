// Writes the pictures of the examples browser: each example of the table whose file is in
// the examples folder is read and drawn as the drawing editor draws it (white background,
// the drawing fitted to the picture) and saved as esempio<n>.jpg; vuota.jpg stands in for
// a missing picture.
//   cattura_esempi <examples folder> <output folder> [layer, 1 as the editor opens]
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "cad/supercad.h"
#include "input/disegno.h"
#include "input/editazione_entita_cad.h"
#include "input/file_rete.h"
#include "input/primitive_disegno.h"
#include "input/vista.h"
#include "platform/core/jpeg.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/dispositivo_qt.h"
#include "shell/esempi.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// The picture of the browser on a 1280 x 1024 screen.
constexpr int larghezza = 740, altezza = 430;
constexpr int margine = 12;
// Room right of and below the last text position for the text itself.
constexpr int spazio_testo_x = 60, spazio_testo_y = 16;
constexpr int qualita = 85;
// The layer drawn.
int piano = 1;

void salva(const QImage& tela, const fs::path& file) {
    const QImage rgb = tela.convertToFormat(QImage::Format_RGB888);
    immagine_rgb jpeg(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(jpeg.pixel.data() + static_cast<std::size_t>(y) * rgb.width() * 3, rgb.constScanLine(y),
                    static_cast<std::size_t>(rgb.width()) * 3);
    scrivi_file_jpeg(file, jpeg, qualita);
}

// The drawing in memory scaled and moved so that its extent fills the picture.
void adatta_disegno() {
    // the extent of the lines and of the texts the layer shows (titles have their own place)
    double x1 = linee_x1[1], y1 = linee_y1[1], x2 = x1, y2 = y1;
    auto allarga = [&](double x, double y) {
        x1 = std::min(x1, x);
        x2 = std::max(x2, x);
        y1 = std::min(y1, y);
        y2 = std::max(y2, y);
    };
    for (int i = 1; i <= num_linee; ++i) {
        allarga(linee_x1[i], linee_y1[i]);
        allarga(linee_x2[i], linee_y2[i]);
    }
    for (int i = 1; i <= num_testi; ++i) {
        const std::string t = maiuscolo(stringa(testi[i].str())).str();
        if (!t.empty() && t.front() != '$' && testo_ammesso_piano(t, piano_corrente))
            allarga(testi_x[i], testi_y[i]);
    }
    const double w = std::max(1.0, x2 - x1), h = std::max(1.0, y2 - y1);
    const double f = std::min((larghezza - 2 * margine - spazio_testo_x) / w,
                              (altezza - 2 * margine - spazio_testo_y) / h);
    scala_disegno(1, f);
    // centred in the room left over
    const int resto_x = static_cast<int>((larghezza - 2 * margine - spazio_testo_x - w * f) / 2);
    const int resto_y = static_cast<int>((altezza - 2 * margine - spazio_testo_y - h * f) / 2);
    origine_x = static_cast<std::int32_t>(x1 * f) - margine - resto_x;
    origine_y = static_cast<std::int32_t>(y1 * f) - margine - resto_y;
}

QImage disegna_esempio() {
    QImage tela(larghezza, altezza, QImage::Format_RGB32);
    tela.fill(Qt::white);
    dispositivo_immagine_qt d(tela);
    imposta_tela_dispositivo(1, &d);
    disegna_cad(1);
    imposta_tela_dispositivo(1, nullptr);
    return tela;
}

QImage immagine_vuota() {
    QImage tela(larghezza, altezza, QImage::Format_RGB32);
    tela.fill(Qt::white);
    QPainter p(&tela);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setFont(carattere_qt("Arial", 24));
    p.drawText(tela.rect(), Qt::AlignCenter, "immagine non disponibile");
    return tela;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 3) piano = std::atoi(argv[3]);
    if (argc != 3 && argc != 4) {
        std::cerr << "uso: cattura_esempi <cartella esempi> <cartella uscita> [piano]\n";
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const fs::path esempi = fs::absolute(argv[1]), uscita = fs::absolute(argv[2]);
    if (!fs::is_directory(esempi)) {
        std::cerr << "cartella degli esempi inesistente: " << esempi.string() << "\n";
        return 2;
    }
    fs::create_directories(uscita);

    test::cartella_temporanea cartella;
    test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
    test::ui_registrata ui;
    avvio_programma(1024, 768, cartella.percorso());
    cartella_esempi = esempi;
    {
        // the editor's state for a picture of this size (narrower than 1024: no frame)
        QImage prova(larghezza, altezza, QImage::Format_RGB32);
        dispositivo_immagine_qt d(prova);
        imposta_tela_dispositivo(1, &d);
        iniziadisegno2(larghezza, altezza);
        imposta_tela_dispositivo(1, nullptr);
    }

    int scritte = 0, fallite = 0;
    for (int n = 1; n <= num_esempi; ++n) {
        const fs::path file = percorso_esempio(n);
        if (!fs::is_regular_file(file)) continue;
        nuovo_progetto();
        azzera_disegno();
        ui->svuota();
        if (leggi_file_rete(file) != rete_letta || num_linee == 0) {
            std::cerr << "esempio " << n << ": " << file.string() << " non letto\n";
            ++fallite;
            continue;
        }
        piano_corrente = piano;
        adatta_disegno();
        const fs::path jpg = uscita / ("esempio" + std::to_string(n) + ".jpg");
        salva(disegna_esempio(), jpg);
        std::cout << jpg.string() << "  (" << file_esempi[n].str() << ", " << num_linee << " linee)\n";
        ++scritte;
    }
    salva(immagine_vuota(), uscita / "vuota.jpg");
    std::cout << scritte << " immagini scritte, " << fallite << " esempi non letti\n";
    return fallite == 0 ? 0 : 1;
}
