// Pictures of the screen for the outputs: the area of the screen under the title bar and
// above the task bar, saved as a JPEG file.
#pragma once

#include <functional>
#include <string>

#include "platform/core/jpeg.h"

namespace idraven {

// Reads the rectangle (x, y, w, h) of the screen into a picture of w x h pixels. The Qt
// layer installs it at start-up; without it the capture is white.
using tcattura_rettangolo = std::function<immagine_rgb(int x, int y, int w, int h)>;
void installa_cattura_schermo(tcattura_rettangolo cattura);

// The screen area, with W and H the screen's size: from x 5 to W - 5 and from the whole
// part of 0.042 H to the whole part of 0.93 H, in a picture W wide (the 10 columns past
// the area white).
immagine_rgb cattura_schermo_bitmap();
// An empty name does nothing; otherwise the capture saved as a JPEG file of that name
// (errore_file when it cannot be written).
void salva_schermata_jpg(const std::string& file);

}  // namespace idraven
