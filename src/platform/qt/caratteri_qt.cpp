/*
 * Maps the program's font names to the installed Liberation families and turns packed colours into
 * QColor.
 */
#include "platform/qt/caratteri_qt.h"

namespace idraven {

QString famiglia_carattere(const std::string& nome) {
    QString n = QString::fromStdString(nome).trimmed();
    QString chiave = n.toLower();
    if (chiave == "times new roman") return "Liberation Serif";
    if (chiave == "courier new") return "Liberation Mono";
    if (chiave == "verdana" || chiave == "arial") return "Liberation Sans";
    return n;
}

QFont carattere_qt(const std::string& nome, int punti, bool grassetto, bool corsivo) {
    QFont f(famiglia_carattere(nome));
    // A size of 0 or less keeps the family's default point size.
    if (punti > 0) f.setPointSize(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

// For example, 0x336699 gives red 0x33, green 0x66 and blue 0x99. Bits above the low 24 are
// ignored.
QColor colore_qt(colore c) { return QColor::fromRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace idraven
