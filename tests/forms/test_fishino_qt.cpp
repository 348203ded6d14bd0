// The pictures of the start-screen scene among the program's resources.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/risorse_qt.h"
#include "shell/fishino.h"

using namespace idraven;

TEST(FishinoQt, ImmaginiDellaScenaDelleMisureRiservate) {
    const struct {
        const char* nome;
        int larghezza, altezza;
    } casi[] = {{"fish_sx", larghezza_pesce_animazione, altezza_pesce_animazione},
                {"fish_dx", larghezza_pesce_animazione, altezza_pesce_animazione},
                {"bitmap_1", larghezza_bitmap_animazione, altezza_bitmap_animazione},
                {"bitmap_2", larghezza_bitmap_animazione, altezza_bitmap_animazione}};
    for (const auto& c : casi) {
        const QImage im = immagine_risorsa(c.nome);
        ASSERT_FALSE(im.isNull()) << c.nome;
        EXPECT_EQ(im.size(), QSize(c.larghezza, c.altezza)) << c.nome;
        EXPECT_TRUE(im.hasAlphaChannel()) << c.nome;
        EXPECT_EQ(qAlpha(im.pixel(0, 0)), 0) << c.nome;  // transparent around the fish
    }
    // the two fish of a pair face opposite ways: one is the mirror of the other
    EXPECT_EQ(immagine_risorsa("fish_sx").mirrored(true, false).convertToFormat(QImage::Format_ARGB32),
              immagine_risorsa("fish_dx").convertToFormat(QImage::Format_ARGB32));
}
