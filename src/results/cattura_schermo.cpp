/*
 * Keeps two callbacks installed by another layer, one reading a rectangle of the screen and one
 * drawing the front window for a document, in file-local variables that every later call reads.
 * cattura_schermo_bitmap builds a screen-wide picture of the band between 0.042 and 0.93 of the
 * screen height and copies the captured rows into it. salva_immagine_documento_jpg prefers the
 * installed drawing and falls back to the capture through salva_schermata_jpg.
 */
#include "results/cattura_schermo.h"

#include <algorithm>
#include <cstring>

#include "base/schermo.h"
#include "base/servizi.h"

namespace idraven {

namespace {

tcattura_rettangolo cattura_installata;
tdisegno_documento disegno_installato;

}  // namespace

void installa_cattura_schermo(tcattura_rettangolo cattura) { cattura_installata = std::move(cattura); }

immagine_rgb cattura_schermo_bitmap() {
    const int w = larghezza_schermo;
    const int alto = static_cast<int>(0.042 * altezza_schermo);
    const int basso = static_cast<int>(0.93 * altezza_schermo);
    // a picture the documents count must be the screen's: no capture, no white stand-in
    if (!cattura_installata) throw servizio_mancante("cattura dello schermo");
    // The picture is at least 1 x 1, so on a zero-sized screen, or when the band or width is
    // empty, a blank picture is still returned.
    immagine_rgb bitmap(std::max(w, 1), std::max(basso - alto, 1));
    const int wa = w - 10;
    if (wa < 1 || basso <= alto) return bitmap;
    const immagine_rgb area = cattura_installata(5, alto, wa, basso - alto);
    // Rows and columns the capture gives, within the bitmap.
    const int colonne = std::min({area.larghezza, wa, bitmap.larghezza});
    const int righe = std::min(area.altezza, bitmap.altezza);
    // A capture with fewer bytes than its own width x height x 3 (RGB) leaves the bitmap blank
    // rather than reading past its end.
    if (colonne <= 0 || area.pixel.size() < static_cast<std::size_t>(area.larghezza) * area.altezza * 3)
        return bitmap;
    // Worked case for a 1920 x 1080 screen: alto 45, basso 1004, a 1920 x 959 bitmap and a 1910 x
    // 959 capture from x 5. Each row copies 1910 x 3 bytes to the start of its bitmap row, so the
    // last 10 columns keep the bitmap's initial content.
    for (int y = 0; y < righe; ++y)
        std::memcpy(bitmap.pixel.data() + static_cast<std::size_t>(y) * bitmap.larghezza * 3,
                    area.pixel.data() + static_cast<std::size_t>(y) * area.larghezza * 3,
                    static_cast<std::size_t>(colonne) * 3);
    return bitmap;
}

void salva_schermata_jpg(const std::string& file) {
    if (file.empty()) return;
    scrivi_file_jpeg(file, cattura_schermo_bitmap());
}

void installa_disegno_documento(tdisegno_documento disegno) { disegno_installato = std::move(disegno); }

void salva_immagine_documento_jpg(const std::filesystem::path& file) {
    if (disegno_installato) {
        // A drawing callback that returns nothing falls through to the screen capture.
        if (const std::optional<immagine_rgb> disegno = disegno_installato()) {
            scrivi_file_jpeg(file, *disegno);
            return;
        }
    }
    salva_schermata_jpg(file.string());
}

}  // namespace idraven
