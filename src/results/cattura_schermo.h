// Pictures of the screen for the outputs: the area of the screen under the title bar and
// above the task bar, saved as a JPEG file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/jpeg.h"

namespace idraven {

// Reads the rectangle (x, y, w, h) of the screen into a picture of w x h pixels. The Qt
// layer installs it at start-up; without it a capture throws servizio_mancante.
using tcattura_rettangolo = std::function<immagine_rgb(int x, int y, int w, int h)>;
void installa_cattura_schermo(tcattura_rettangolo cattura);

// The screen area, with W and H the screen's size: from x 5 to W - 5 and from the whole
// part of 0.042 H to the whole part of 0.93 H, in a picture W wide (the 10 columns past
// the area white).
immagine_rgb cattura_schermo_bitmap();
// An empty name does nothing; otherwise the capture saved as a JPEG file of that name
// (errore_file when it cannot be written).
void salva_schermata_jpg(const std::string& file);

// The picture of the window in front drawn for a document: what it shows, drawn afresh
// off the screen at print resolution (the result view its whole network, the chart window
// its chart alone); nothing when that window has no such drawing. The Qt layer installs it.
using tdisegno_documento = std::function<std::optional<immagine_rgb>()>;
void installa_disegno_documento(tdisegno_documento disegno);
// A picture for the project's documents, saved as a JPEG file of that name: the drawing
// of the window in front when it has one, the screen capture otherwise (errore_file when
// it cannot be written).
void salva_immagine_documento_jpg(const std::filesystem::path& file);

}  // namespace idraven
