// The options grid's rows: what is shown, what a chooser stores, what typed cells give back
// when the grid is left, and the printed lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/dialoghi_file.h"
#include "base/formato_numeri.h"
#include "base/opzioni.h"
#include "base/testo.h"
#include "base/utilita.h"
#include "components/accidentalita.h"
#include "components/discontinuita.h"
#include "components/tubazioni.h"
#include "shell/opzioni_griglia.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

class OpzioniGriglia : public ::testing::Test {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        salvate_ = opzioni;
        cartella_salvata_ = directory_lavoro;
        archivi_ = cartella_archivi;
        cartella_archivi = tmp_.percorso();
    }
    void TearDown() override {
        opzioni = salvate_;
        directory_lavoro = cartella_salvata_;
        cartella_archivi = archivi_;
    }
    // The cells as the grid shows them when it opens.
    static std::vector<std::string> celle() {
        std::vector<std::string> c;
        for (int r = 1; r <= righe_griglia_opzioni; ++r) c.push_back(valore_riga_opzione(r));
        return c;
    }

    test::ui_registrata ui_;
    test::cartella_temporanea tmp_;
    decltype(opzioni) salvate_;
    std::string cartella_salvata_;
    std::filesystem::path archivi_;
};

}  // namespace

// Typed cells reach opzioni on leaving: yes/no rows by their first letter, numbers read as
// numbers, chooser rows and rows 77-78 ignore what is typed. The file written reads back
// the same.
TEST_F(OpzioniGriglia, UscitaLeggeLeCelleScritte) {
    opzioni[5] = 3;
    opzioni[13] = 25;
    opzioni[62] = 0;
    opzioni[66] = 1;
    opzioni[77] = 7;
    opzioni[56] = 2;
    auto c = celle();
    EXPECT_EQ(c[62 - 1], "NO");
    EXPECT_EQ(c[13 - 1], "   25");
    EXPECT_EQ(c[56 - 1], "   2.0");
    c[62 - 1] = "si";
    c[66 - 1] = "Xsi";
    c[5 - 1] = "99";
    c[79 - 1] = "  12.5 ";
    c[77 - 1] = "4";
    c[71 - 1] = "0.125";
    EXPECT_TRUE(fine_opzioni(c));
    EXPECT_EQ(opzioni[62], 1);
    EXPECT_EQ(opzioni[66], 0);
    EXPECT_EQ(opzioni[5], 3);
    EXPECT_EQ(opzioni[13], 25);
    EXPECT_EQ(opzioni[79], 12.5);
    EXPECT_EQ(opzioni[77], 7);
    EXPECT_EQ(opzioni[71], 0.125);

    auto scritte = opzioni;
    opzioni[62] = 0;
    opzioni[79] = 0;
    leggi_opzioni(tmp_ / "opzioni.txt");
    EXPECT_EQ(opzioni[62], scritte[62]);
    EXPECT_EQ(opzioni[79], 12.5);
    EXPECT_TRUE(ui_->messaggi("errore").empty());
}

// A chooser stores its answer at once; a cancelled one (0) or an answer beyond the list
// leaves the option. Duct fittings are offered up to their own count.
TEST_F(OpzioniGriglia, SceltePerRiga) {
    ASSERT_GT(num_discontinuita, 2);
    ASSERT_GT(num_accidentalita, 2);
    opzioni[5] = 1;
    ui_->scelte = {2};
    auto cella = scegli_riga_opzione(5);
    ASSERT_TRUE(cella.has_value());
    EXPECT_EQ(opzioni[5], 2);
    EXPECT_EQ(*cella, nome_disc_archivio(2));

    ui_->scelte = {0};
    EXPECT_FALSE(scegli_riga_opzione(5).has_value());
    EXPECT_EQ(opzioni[5], 2);

    ui_->scelte = {num_accidentalita};
    cella = scegli_riga_opzione(67);
    ASSERT_TRUE(cella.has_value());
    EXPECT_EQ(opzioni[67], num_accidentalita);
    ui_->scelte = {num_accidentalita + 1};
    EXPECT_FALSE(scegli_riga_opzione(68).has_value());

    EXPECT_FALSE(scegli_riga_opzione(13).has_value());  // a typed row has no chooser
    std::vector<std::string> elenchi;
    for (const auto& i : ui_->registro)
        if (i.tipo == "scelta") elenchi.push_back(i.testo);
    EXPECT_EQ(elenchi, (std::vector<std::string>{"2", "2", "20", "20"}));
    EXPECT_EQ(titolo_riga_opzione(5), " opzione nr:  5");
}

// A pipe series is chosen by its code, whatever the number of named series.
TEST_F(OpzioniGriglia, SerieTubiOltreIlNumeroDelleNominate) {
    const auto tabella = serie_tubi;
    serie_tubi[60].nome = "Mia serie 60";
    ASSERT_LT(num_serie_tubi, 60);
    ui_->scelte = {60};
    const auto cella = scegli_riga_opzione(1);
    serie_tubi = tabella;
    ASSERT_TRUE(cella.has_value());
    EXPECT_EQ(opzioni[1], 60);
    EXPECT_EQ(*cella, "Mia serie 60");
}

// The printout takes the values from opzioni, not from cells typed since the grid opened,
// and always the labels of the string table.
TEST_F(OpzioniGriglia, StampaDaOpzioni) {
    opzioni[13] = 40;
    auto c = celle();
    c[13 - 1] = "77";  // typed, not left with USCITA
    const auto righe = righe_stampa_opzioni();
    ASSERT_EQ(righe.size(), 120u);
    EXPECT_EQ(righe[12],
              " 13 " + utf8_sinistra(utf8_riempi_destra(etichetta_opzione(13), 42), 42) + "    40");
    EXPECT_EQ(righe[75].substr(0, 4), " 76 ");
    EXPECT_EQ(etichetta_riga_opzione(80), "quota geometrica default idranti[m]");
}

// The work folder typed or chosen in row 76 is where the next project save dialog opens.
TEST_F(OpzioniGriglia, CartellaLavoroPerIlSalvataggio) {
    auto c = celle();
    c[riga_cartella_lavoro - 1] = tmp_.percorso().string();
    fine_opzioni(c);
    EXPECT_EQ(directory_lavoro, tmp_.percorso().string());
    std::uint8_t ok = 0;
    std::string nome;
    chiedi_file_da_salvare(3, ok, "", nome);
    EXPECT_EQ(ui_->cartella_file, tmp_.percorso().string());
}

// A number row that is no number refuses the whole grid with an error box naming the option
// and what it takes: no option changes and opzioni.txt is not written. A code or whole-number
// option takes a whole number in 0..65535. A comma is a decimal point.
TEST_F(OpzioniGriglia, NumeroIllegaleRifiutaLaGriglia) {
    const struct {
        int riga;
        const char* testo;
        const char* ammessi;
    } casi[] = {
        {55, "0,5x", "un numero"},
        {55, "abc", "un numero"},
        {55, "1.2.3", "un numero"},
        {55, "", "un numero"},
        {55, "  ", "un numero"},
        {13, "0.01", "numeri interi da 0 a 65535"},  // whole number (reserved)
        {13, "-0,5", "numeri interi da 0 a 65535"},
        {13, "abc", "numeri interi da 0 a 65535"},
        {70, "70000", "numeri interi da 0 a 65535"},
        {57, "-3", "numeri interi da 0 a 65535"},  // a series code
        {57, "3.9", "numeri interi da 0 a 65535"},
    };
    opzioni[13] = 25;
    opzioni[55] = 0.5;
    opzioni[57] = 1;
    opzioni[62] = 0;
    opzioni[70] = 4;
    const auto prima = opzioni;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.riga) + " " + c.testo);
        errore_input = 0;
        auto celle_lette = celle();
        celle_lette[62 - 1] = "si";
        celle_lette[static_cast<std::size_t>(c.riga - 1)] = c.testo;
        const auto errori_prima = ui_->messaggi("errore").size();
        EXPECT_FALSE(fine_opzioni(celle_lette));
        EXPECT_EQ(errore_input, 1);
        const auto errori = ui_->messaggi("errore");
        ASSERT_EQ(errori.size(), errori_prima + 1);
        EXPECT_EQ(errori.back(), "opzione nr:" + str_intero(c.riga, 3) + " " +
                                     etichetta_riga_opzione(c.riga) + " :valore:" + c.testo + " illegale! (" +
                                     c.ammessi + ")");
        for (int k = 1; k <= righe_griglia_opzioni; ++k) EXPECT_EQ(opzioni[k], prima[k]) << k;
        EXPECT_FALSE(std::filesystem::exists(tmp_ / "opzioni.txt"));
    }
    errore_input = 0;
    auto c = celle();
    c[55 - 1] = "2,5";
    c[13 - 1] = "1e1";
    c[57 - 1] = "2";
    EXPECT_TRUE(fine_opzioni(c));
    EXPECT_EQ(opzioni[55], 2.5);
    EXPECT_EQ(opzioni[13], 10);
    EXPECT_EQ(opzioni[57], 2);
    EXPECT_TRUE(std::filesystem::exists(tmp_ / "opzioni.txt"));
    EXPECT_EQ(errore_input, 0);
}
