// JPEG layer: a picture written to a file is read back by libjpeg with its size and,
// within the loss of the format, its colours; bad data and bad folders are reported.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/errori.h"
#include "platform/core/jpeg.h"
#include "support/cartella_temporanea.h"

using namespace idraven;

namespace {

// Channel distance between two 0xRRGGBB colours.
int distanza(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int s : {16, 8, 0}) d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
    return d;
}

// 64 x 48: left half red, right half navy, a white band across rows 16..31.
immagine_rgb campione() {
    immagine_rgb im(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint32_t c = (y >= 16 && y < 32) ? 0xFFFFFF : (x < 32 ? 0xFF0000 : 0x000080);
            std::size_t i = (static_cast<std::size_t>(y) * 64 + x) * 3;
            im.pixel[i] = std::uint8_t(c >> 16);
            im.pixel[i + 1] = std::uint8_t(c >> 8);
            im.pixel[i + 2] = std::uint8_t(c);
        }
    return im;
}

}  // namespace

TEST(Jpeg, FileScrittoERiletto) {
    test::cartella_temporanea cartella;
    const auto file = cartella / "disegno1.jpg";
    scrivi_file_jpeg(file, campione());
    const std::string dati = cartella.leggi("disegno1.jpg");
    ASSERT_GT(dati.size(), 4u);
    // Start and end of image markers of the JPEG format.
    EXPECT_EQ(static_cast<unsigned char>(dati[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(dati[1]), 0xD8);
    EXPECT_EQ(static_cast<unsigned char>(dati[dati.size() - 2]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(dati[dati.size() - 1]), 0xD9);
    EXPECT_EQ(cartella.numero_voci(), 1u);  // no temporary file left

    immagine_rgb letta = leggi_file_jpeg(file);
    EXPECT_EQ(letta.larghezza, 64);
    EXPECT_EQ(letta.altezza, 48);
    // Block centres, away from the edges where the format blurs colours.
    EXPECT_LE(distanza(letta.colore_pixel(12, 6), 0xFF0000), 24);
    EXPECT_LE(distanza(letta.colore_pixel(52, 40), 0x000080), 24);
    EXPECT_LE(distanza(letta.colore_pixel(30, 24), 0xFFFFFF), 24);

    // Writing again replaces the file.
    scrivi_file_jpeg(file, immagine_rgb(10, 7, 0x008000));
    letta = leggi_file_jpeg(file);
    EXPECT_EQ(letta.larghezza, 10);
    EXPECT_EQ(letta.altezza, 7);
    EXPECT_LE(distanza(letta.colore_pixel(5, 3), 0x008000), 24);
}

TEST(Jpeg, ErroriSegnalati) {
    test::cartella_temporanea cartella;
    // A folder that does not exist: the error names the file and nothing is written.
    try {
        scrivi_file_jpeg(cartella / "manca" / "disegno1.jpg", campione());
        FAIL();
    } catch (const errore_file& e) {
        EXPECT_NE(std::string(e.what()).find("disegno1.jpg"), std::string::npos);
    }
    EXPECT_EQ(cartella.numero_voci(), 0u);
    // Not a JPEG, a truncated JPEG, a missing file.
    cartella.scrivi("falso.jpg", "questo non e' un jpeg");
    EXPECT_THROW(leggi_file_jpeg(cartella / "falso.jpg"), errore_file);
    std::vector<std::uint8_t> dati = codifica_jpeg(campione());
    dati.resize(dati.size() / 3);
    EXPECT_THROW(decodifica_jpeg(dati), errore_file);
    EXPECT_THROW(leggi_file_jpeg(cartella / "assente.jpg"), errore_file);
    // A picture without pixels or with a buffer of the wrong size.
    EXPECT_THROW(codifica_jpeg(immagine_rgb()), errore_file);
    immagine_rgb storta(4, 4);
    storta.pixel.pop_back();
    EXPECT_THROW(codifica_jpeg(storta), errore_file);
}
