// The fonts the program names, as the families installed here: "Times New Roman" is
// Liberation Serif, "Courier New" Liberation Mono, "Verdana" and "Arial" Liberation Sans.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "base/colori.h"

namespace idraven {

// The installed family for a font name of the program (any case); other names as given.
QString famiglia_carattere(const std::string& nome);
// That family at the given size in points.
QFont carattere_qt(const std::string& nome, int punti, bool grassetto = false, bool corsivo = false);
QColor colore_qt(colore c);

}  // namespace idraven
