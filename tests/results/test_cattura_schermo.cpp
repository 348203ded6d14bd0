// The screen pictures of the documents: with no capture installed nothing is written and the
// error names the missing service, never a white picture saved as the screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/servizi.h"
#include "results/cattura_schermo.h"
#include "support/cartella_temporanea.h"

using namespace idraven;

TEST(CatturaSchermo, SenzaCatturaNessunaImmagineBianca) {
    test::cartella_temporanea cartella;
    installa_cattura_schermo({});
    installa_disegno_documento({});
    const std::filesystem::path file = cartella.percorso() / "disegno1.jpg";
    EXPECT_THROW(salva_schermata_jpg(file.string()), servizio_mancante);
    EXPECT_THROW(salva_immagine_documento_jpg(file), servizio_mancante);
    EXPECT_FALSE(std::filesystem::exists(file));

    // installed, the capture is what is saved
    installa_cattura_schermo([](int, int, int w, int h) { return immagine_rgb(w, h, 0x336699); });
    salva_immagine_documento_jpg(file);
    EXPECT_TRUE(std::filesystem::exists(file));
    installa_cattura_schermo({});
}
