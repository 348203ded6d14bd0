// The screen capture of the outputs on Qt: the screen read through QScreen or, where the
// platform does not let a program read it (offscreen, some Wayland sessions), the picture
// of the program's window in front. A window that draws what it shows for a document
// gives that drawing instead.
#pragma once

#include <QImage>
#include <optional>

#include "platform/core/jpeg.h"

namespace idraven {

// A window that draws what it shows afresh for a document (white page, print resolution,
// none of the window's own controls).
class finestra_con_disegno_documento {
public:
    virtual ~finestra_con_disegno_documento() = default;
    virtual QImage immagine_documento() = 0;
};

// Pictures for a page of text 6.69 inches wide (A4 with 2 cm margins): 2400 pixels wide,
// about 360 dots per inch there.
constexpr int larghezza_immagine_documento = 2400;

// The rectangle (x, y, w, h) of the screen in a picture of w x h pixels.
immagine_rgb cattura_schermo_qt(int x, int y, int w, int h);
// The drawing of the window in front when it is a finestra_con_disegno_documento.
std::optional<immagine_rgb> disegno_documento_qt();

}  // namespace idraven
