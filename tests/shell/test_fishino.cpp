// One frame of the start-screen scene on a recording device.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/fishino.h"
#include "support/dispositivo_registrato.h"

using namespace idraven;

namespace {

struct passo_salvato {
    std::int32_t passo = passo_animazione;
    std::uint8_t verso = verso_animazione;
    ~passo_salvato() {
        passo_animazione = passo;
        verso_animazione = verso;
    }
};

// A frame 800 x 400 at (0, 0) at the given step and direction.
std::vector<std::string> fotogramma(int passo, int verso) {
    passo_animazione = passo;
    verso_animazione = static_cast<std::uint8_t>(verso);
    test::dispositivo_registrato tela(1024, 768);
    TANIMAZIONE a;
    a.esegui_FISHINO(tela, 0, 0, 800, 400, passo * 5.0);
    EXPECT_EQ(a.WF, 800);
    EXPECT_EQ(a.HF, 400);
    return tela.chiamate;
}

struct linea_rossa {
    int x1, x2, y;
};

// The water surfaces: the red lines, in drawing order (wide vessel, then the two narrow).
std::vector<linea_rossa> superfici(const std::vector<std::string>& c) {
    std::vector<linea_rossa> r;
    for (std::size_t i = 0; i + 2 < c.size(); ++i) {
        if (c[i] != "penna #FF0000 3 0") continue;
        int x1, y1, x2, y2;
        EXPECT_EQ(std::sscanf(c[i + 1].c_str(), "sposta %d,%d", &x1, &y1), 2);
        EXPECT_EQ(std::sscanf(c[i + 2].c_str(), "linea %d,%d", &x2, &y2), 2);
        EXPECT_EQ(y1, y2);
        r.push_back({x1, x2, y1});
    }
    return r;
}

struct immagine_disegnata {
    std::string nome;
    int x, y;
};

std::vector<immagine_disegnata> immagini(const std::vector<std::string>& c) {
    std::vector<immagine_disegnata> r;
    for (const std::string& s : c) {
        if (s.rfind("immagine ", 0) != 0) continue;
        immagine_disegnata i;
        char nome[32];
        EXPECT_EQ(std::sscanf(s.c_str(), "immagine %d,%d %31s", &i.x, &i.y, nome), 3);
        i.nome = nome;
        r.push_back(i);
    }
    return r;
}

}  // namespace

TEST(Fishino, ProporzioniDelFotogramma) {
    const dimensioni_animazione d(800, 400);
    EXPECT_DOUBLE_EQ(d.W, 148);
    EXPECT_DOUBLE_EQ(d.H, 100);
    EXPECT_DOUBLE_EQ(d.S, 259);
    EXPECT_DOUBLE_EQ(d.R, 22.5);
    EXPECT_DOUBLE_EQ(d.P, 70.875);
    EXPECT_DOUBLE_EQ(d.larga, 370);
}

TEST(Fishino, LivelliDelleVascheAlPasso0EAlPasso20) {
    passo_salvato ripristino;
    const auto c0 = fotogramma(0, 1);
    EXPECT_EQ(c0.front(), "rettangolo 0,0 800,400");
    const auto s0 = superfici(c0);
    ASSERT_EQ(s0.size(), 3u);
    // the wide vessel from 168 to 538, empty: its surface on its bottom
    EXPECT_EQ(s0[0].x1, 168);
    EXPECT_EQ(s0[0].x2, 538);
    EXPECT_EQ(s0[0].y, 377);
    // the narrow vessels full
    EXPECT_EQ(s0[1].y, 106);
    EXPECT_EQ(s0[2].y, 90);
    EXPECT_EQ(s0[1].x2 - s0[1].x1, 148);

    const auto s20 = superfici(fotogramma(20, 0));
    ASSERT_EQ(s20.size(), 3u);
    EXPECT_EQ(s20[0].y, 277);
    EXPECT_EQ(s20[1].y, 206);
    EXPECT_EQ(s20[2].y, 190);

    // the water of the empty wide vessel is an empty band on its bottom, aqua
    bool acqua = false;
    for (std::size_t i = 0; i + 1 < c0.size(); ++i)
        if (c0[i] == "pennello #00FFFF 0") acqua = c0[i + 1] == "rettangolo 168,377 538,377";
    EXPECT_TRUE(acqua);
}

TEST(Fishino, IlPesceNuotaDaDestraASinistraECambiaAllaSvolta) {
    passo_salvato ripristino;
    // narrow vessel at X2 = 94: from 20 to 168
    std::vector<int> posizioni;
    for (int p = 0; p <= 20; ++p) {
        const auto im = immagini(fotogramma(p, 1));
        ASSERT_EQ(im.size(), 3u);
        EXPECT_EQ(im[0].nome, "bitmap_1");
        EXPECT_EQ(im[1].nome, "fish_sx");
        EXPECT_EQ(im[2].nome, "fish_sx");
        posizioni.push_back(im[2].x);
    }
    EXPECT_EQ(posizioni.front(), 168 - larghezza_pesce_animazione);  // pulled back inside
    EXPECT_EQ(posizioni.back(), 20);
    for (std::size_t i = 1; i < posizioni.size(); ++i) EXPECT_LE(posizioni[i], posizioni[i - 1]);

    const auto giu = immagini(fotogramma(20, 0));
    EXPECT_EQ(giu[0].nome, "bitmap_2");
    EXPECT_EQ(giu[1].nome, "fish_dx");
    EXPECT_EQ(giu[2].nome, "fish_dx");
    EXPECT_EQ(giu[2].x, 20);
    // the narrow vessel at X2 is empty at step 20: the fish lies on its bottom (190)
    EXPECT_EQ(giu[2].y, 190 - altezza_pesce_animazione);
    // full at step 0: the fish swims at the surface (90)
    EXPECT_EQ(immagini(fotogramma(0, 1))[2].y, 90);
}

TEST(Fishino, GiranteInMotoEFerma) {
    passo_salvato ripristino;
    test::dispositivo_registrato tela;
    TANIMAZIONE a;
    a.disegna_girante(tela, true, 30, 0, 100, 200);
    // casing, then the triangle at 0, 120 and 240 degrees filled red
    const std::vector<std::string> in_moto{
        "penna #008000 1 0",  "ellisse 170,70 230,130",         "penna #FF0000 1 0",
        "pennello #FF0000 0", "poligono 200,130 225,85 174,85", "pennello #FFFFFF 0"};
    EXPECT_EQ(tela.chiamate, in_moto);

    tela.chiamate.clear();
    a.disegna_girante(tela, false, 30, 25, 100, 200);  // a quarter turn: 90 degrees
    ASSERT_EQ(tela.chiamate.size(), 6u);
    EXPECT_EQ(tela.chiamate[0], "penna #0000FF 1 0");
    EXPECT_EQ(tela.chiamate[1], "sposta 230,100");
    EXPECT_EQ(tela.chiamate[4], "linea 230,100");
}
