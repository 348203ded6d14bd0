#include "platform/qt/stampante_testo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "base/errori.h"
#include "platform/qt/caratteri_qt.h"

namespace idraven {

int stampa_righe_testo(QPrinter& stampante, const std::vector<std::string>& righe) {
    QPainter pittore;
    if (!pittore.begin(&stampante)) throw errore_file("impossibile aprire la stampante");
    pittore.setFont(carattere_qt("courier new", 10));
    const QFontMetrics misure = pittore.fontMetrics();
    const int passo = misure.lineSpacing();
    const int altezza = pittore.viewport().height();
    int pagine = 1;
    int y = 0;
    for (const std::string& riga : righe) {
        if (y > 0 && y + passo > altezza) {
            stampante.newPage();
            ++pagine;
            y = 0;
        }
        pittore.drawText(0, y + misure.ascent(), QString::fromStdString(riga));
        y += passo;
    }
    pittore.end();
    return pagine;
}

}  // namespace idraven
