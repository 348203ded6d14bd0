// The drawing store: its reset and the project reset.
#include <gtest/gtest.h>

#include "base/modello_rete.h"
#include "input/disegno.h"

using namespace idraven;

// Slots beyond the counts, as far as index 5000, are filled as well, so the checks show that
// azzera_disegno resets every slot of every drawing array and not only the counted ones, and that
// all four counts return to zero.
TEST(Disegno, AzzeraDisegnoSvuotaOgniArray) {
    alloca_modello();
    num_linee = 2;
    linee_x1[2] = 5;
    linee_y2[5000] = 7;
    linee_marcate[1] = 1;
    linee_tipo_cad[3] = 6;
    num_testi = 1;
    testi[1] = "T=3";
    testi_x[1] = 4;
    testi_piano[1] = 5;
    testi_marcati[5000] = 1;
    testi_errore[2] = 1;
    testi_stato[3] = 5;
    testi_ramo[4] = 9;
    num_immagini = 1;
    immagini_disegno[1].nome = "A.JPG";
    immagini_disegno[1].x = 3;
    num_aree = 1;
    aree[10].tipo = 2;

    azzera_disegno();

    EXPECT_EQ(num_linee, 0);
    EXPECT_EQ(num_testi, 0);
    EXPECT_EQ(num_immagini, 0);
    EXPECT_EQ(num_aree, 0);
    EXPECT_EQ(linee_x1[2], 0);
    EXPECT_EQ(linee_y2[5000], 0);
    EXPECT_EQ(linee_marcate[1], 0);
    // The CAD line type returns to 1, its default, rather than to 0, while every other field
    // returns to zero or empty.
    EXPECT_EQ(linee_tipo_cad[3], 1);
    EXPECT_TRUE(testi[1].vuoto());
    EXPECT_EQ(testi_x[1], 0);
    EXPECT_EQ(testi_piano[1], 0);
    EXPECT_EQ(testi_marcati[5000], 0);
    EXPECT_EQ(testi_errore[2], 0);
    EXPECT_EQ(testi_stato[3], 0);
    EXPECT_EQ(testi_ramo[4], 0);
    EXPECT_TRUE(immagini_disegno[1].nome.vuoto());
    EXPECT_EQ(immagini_disegno[1].x, 0);
    EXPECT_EQ(aree[10].tipo, 0);
}

// nuovo_progetto resets the text states over the whole range, slot 5000 included, while the text
// count and the strings survive it untouched.
TEST(Disegno, NuovoProgettoAzzeraSoloStatoTesti) {
    alloca_modello();
    azzera_disegno();
    num_testi = 1;
    testi[1] = "?nessun ingresso nella rete!";
    testi_stato[1] = 5;
    testi_stato[5000] = 6;
    nuovo_progetto();
    EXPECT_EQ(testi_stato[1], 0);
    EXPECT_EQ(testi_stato[5000], 0);
    // the drawing itself is the shell's to clear
    EXPECT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1], "?nessun ingresso nella rete!");
}
