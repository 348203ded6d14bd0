// The pictures compiled into the program (PNG with transparency under
// src/<subsystem>/forms/immagini/), found by name whatever its case.
#pragma once

#include <QImage>
#include <QString>

namespace idraven {

// The picture named nome (with or without ".png", any case) among the program's resources;
// a null image when there is none.
QImage immagine_risorsa(const QString& nome);

}  // namespace idraven
