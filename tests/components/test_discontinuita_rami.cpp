// The fitting slots of a branch: placing fittings, their sum on a branch and the listing of
// the fittings placed on the network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambiente_discontinuita.h"
#include "base/errori.h"
#include "base/tipi_rete.h"
#include "components/tubazioni.h"
#include "input/valori_comandi.h"
#include "support/ambiente_test.h"

using namespace idraven;

namespace {

// Each test starts on a radiator network with two empty branches and with the classes of series 20
// and 37 set; the series are restored afterwards.
class SlotDiscontinuita : public test::AmbienteDiscontinuita {
protected:
    void SetUp() override {
        AmbienteDiscontinuita::SetUp();
        imposta_rete_radiatori();
        num_rami = 2;
        for (int r = 1; r <= 2; ++r) azzera_ramo(r);
        // the material classes of the shipped series: PE 100 plastic, ductile iron ghisa
        serie_salvate_ = serie_tubi;
        // Class 4 gives the factor 1.51 and class 1 gives 0.713, the factors the fire checks
        // multiply by.
        serie_tubi[20].classe = 4;
        serie_tubi[37].classe = 1;
    }
    void TearDown() override {
        serie_tubi = serie_salvate_;
        AmbienteDiscontinuita::TearDown();
    }
    vettore<tserie_tubi, 100, 0> serie_salvate_;
    // The codes and counts of the six slots of a branch.
    static std::vector<std::pair<int, int>> slot(int r) {
        std::vector<std::pair<int, int>> v;
        for (int s = 1; s <= 6; ++s) v.emplace_back(rami[r].codici_disc[s], rami[r].numeri_disc[s]);
        return v;
    }
    static std::vector<std::string> righe_tabella() {
        auto r = righe_tabulato_scritte();
        // The three heading lines of the listing are skipped, leaving only the fitting rows.
        return std::vector<std::string>(r.begin() + 3, r.end());
    }
};

using coppie = std::vector<std::pair<int, int>>;

TEST_F(SlotDiscontinuita, IlSettimoSiPerdeEUnNumeroZeroOccupaLoSlot) {
    // Seven fittings are assigned to six slots. The seventh (code 17) is dropped without an error,
    // and the one with count 0 still takes a slot.
    for (int i = 1; i <= 7; ++i) assegna_disc_ramo(1, 10 + i, i == 2 ? 0 : i);
    EXPECT_EQ(slot(1), (coppie{{11, 1}, {12, 0}, {13, 3}, {14, 4}, {15, 5}, {16, 6}}));
    // A full branch gives 0; so do branches 0, −1 and 5001, and codes 0 or below.
    EXPECT_EQ(primo_slot_vuoto(1, 5), 0);
    EXPECT_EQ(primo_slot_vuoto(2, 5), 1);
    for (auto [ramo, codice] : std::vector<std::pair<int, int>>{{0, 5}, {-1, 5}, {5001, 5}, {2, 0}, {2, -3}})
        EXPECT_EQ(primo_slot_vuoto(ramo, codice), 0) << ramo << " " << codice;
    // These assignments are rejected for branch or code, so branch 2 stays empty.
    assegna_disc_ramo(0, 5, 1);
    assegna_disc_ramo(2, 0, 1);
    assegna_disc_ramo(5001, 5, 1);
    EXPECT_EQ(slot(2), coppie(6, {0, 0}));
}

TEST_F(SlotDiscontinuita, NumeroOltreUnByteErroreSenzaScrivereNulla) {
    // 255 is the largest count allowed. A failed assignment writes nothing, so only the first slot
    // is set.
    assegna_disc_ramo(1, 7, 255);
    EXPECT_THROW(assegna_disc_ramo(1, 7, 256), errore_intervallo);
    EXPECT_THROW(assegna_disc_ramo(1, 7, -1), errore_intervallo);
    EXPECT_EQ(slot(1), (coppie{{7, 255}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(SlotDiscontinuita, InReteGasICodiciDellArchivioDiventanoRaccordiGas) {
    imposta_rete_gas_bassa();
    // In a gas network the codes are translated: 22 becomes 1, 9 becomes 4, 11 becomes 2, 26
    // becomes 5 and 30 becomes 3, while 3 stays 3. Code 12 is skipped, so code 7 is the seventh
    // fitting and is lost.
    for (int codice : {22, 12, 9, 11, 26, 30, 3, 7}) assegna_disc_ramo(1, codice, 1);
    // 12 stands for no gas fitting and is not placed
    EXPECT_EQ(slot(1), (coppie{{1, 1}, {4, 1}, {2, 1}, {5, 1}, {3, 1}, {3, 1}}));
    assegna_disc_ramo(2, 7, 1);
    EXPECT_EQ(slot(2)[0], std::make_pair(7, 1));  // codes up to 8 are kept
    imposta_rete_radiatori();
    // A radiator network stores the archive code unchanged.
    assegna_disc_ramo(2, 22, 1);
    EXPECT_EQ(slot(2)[1], std::make_pair(22, 1));
}

TEST_F(SlotDiscontinuita, RaccordiDeiCanaliConParametriEntroLArchivio) {
    // With ten channel fittings, code 11, code 0 and branch 0 are rejected. Code 10 takes slot 1
    // with its two parameters.
    num_accidentalita = 10;
    assegna_accid_ramo(1, 11, 1, 0.5, 0.7);
    assegna_accid_ramo(1, 0, 1, 0.5, 0.7);
    assegna_accid_ramo(0, 3, 1, 0.5, 0.7);
    assegna_accid_ramo(1, 10, 2, 0.5, 90);
    EXPECT_EQ(slot(1)[0], std::make_pair(10, 2));
    EXPECT_EQ(rami[1].param1_disc[1], 0.5);
    EXPECT_EQ(rami[1].param2_disc[1], 90);
    EXPECT_EQ(rami[1].codici_disc[2], 0);
}

TEST_F(SlotDiscontinuita, SommaDelRamoPerTipoDiRete) {
    metti_record(3, "Curva larga", 0.3);
    metti_record(5, "Curva a U", 1.0);
    metti_record(7, "Gomito 90°", 1.5, {16.1, 27.3}, {2.1, 1.5});
    diametro[1] = 20;
    assegna_disc_ramo(1, 3, 2);
    assegna_disc_ramo(1, 5, 1);
    // A count of 0 takes a slot but adds nothing: 2 · 0.3 + 1.0 = 1.6.
    assegna_disc_ramo(1, 7, 0);
    EXPECT_NEAR(somma_k_ramo(1), 2 * 0.3 + 1.0, 1e-12);
    assegna_disc_ramo(1, 7, 1);
    // At 20 mm the elbow interpolates from 2.1 at 16.1 mm toward 1.5 at 27.3 mm, about 1.891.
    EXPECT_NEAR(somma_k_ramo(1), 1.6 + 2.1 + (1.5 - 2.1) * (20 - 16.1) / (27.3 - 16.1), 1e-12);
    EXPECT_EQ(somma_k_ramo(0), 0);
    EXPECT_EQ(somma_k_ramo(2), 0);  // no fitting: no diameter asked

    // fire fighting: EN 12845 lengths (DN 50) times the series factor
    leggi_codici_diametri(test::cartella_eseguibile() / "archivi" / "codici_diametri.txt");
    leggi_concentrate_antincendio(test::cartella_eseguibile() / "sistema" / "concentrate_antincendio.txt");
    imposta_rete_antincendio();
    azzera_ramo(1);
    diametro[1] = 53;
    // Series 20 is class 4, so (2 · 1.5 + 2.9) · 1.51 = 8.909.
    serie[1] = 20;
    assegna_disc_ramo(1, 2, 2);  // 90° screwed elbow, 1.5 m
    assegna_disc_ramo(1, 4, 1);  // tee, flow turned, 2.9 m
    EXPECT_NEAR(somma_k_ramo(1), (2 * 1.5 + 2.9) * 1.51, 1e-12);

    // a diameter not yet given by the branch hydraulics is an error, never a guess
    fonti_ramo_disc.diametro_interno = nullptr;
    EXPECT_THROW(somma_k_ramo(1), errore_intervallo);
}

TEST_F(SlotDiscontinuita, ElencoSelezconcAcqua) {
    metti_record(3, "Curva larga", 0.3);
    metti_record(7, "Gomito 90°", 1.5, {16.1, 27.3}, {2.1, 1.5});
    // Each row lists count times K at the branch's diameter.
    diametro[1] = 27.3;
    diametro[2] = 16.1;
    assegna_disc_ramo(1, 3, 2);
    // A slot with count 0 is left out of the listing.
    assegna_disc_ramo(1, 7, 0);  // occupies a slot, not listed
    assegna_disc_ramo(2, 7, 3);
    elenca_selezconc();
    auto scritte = righe_tabulato_scritte();
    ASSERT_EQ(scritte.size(), 5u);
    EXPECT_EQ(scritte[0], "%DISCONTINUITA SELEZIONATE:");
    // each title over its column, k with three figures
    EXPECT_EQ(scritte[1], "% prog  ramo  cod  num    Diam       k  descrizione");
    EXPECT_EQ(scritte[2], "%" + std::string(27, ' ') + "mm");
    // 2 · 0.3 prints as 0.600 and 3 · 2.1 as 6.30. The archive names keep their leading blank.
    EXPECT_EQ(righe_tabella(), (std::vector<std::string>{
                                   "    1     1    3    2    27.3   0.600  "
                                   " Curva larga" +
                                       std::string(29, ' '),
                                   "    2     2    7    3    16.1    6.30  "
                                   " Gomito 90°" +
                                       std::string(30, ' '),
                               }));
    // Eight columns are used; the unused cells are 0.
    const std::uint16_t colonne[] = {1, 6, 12, 17, 22, 30, 38, 81, 0, 0, 0, 0};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(colonne_tabella[i], colonne[i - 1]) << i;
    EXPECT_EQ(num_disc_selezionate, 0);  // released after the listing
    EXPECT_TRUE(disc_selezionate.empty());
}

TEST_F(SlotDiscontinuita, ElencoSelezconcAntincendioGasEAriaCompressa) {
    leggi_codici_diametri(test::cartella_eseguibile() / "archivi" / "codici_diametri.txt");
    leggi_concentrate_antincendio(test::cartella_eseguibile() / "sistema" / "concentrate_antincendio.txt");
    imposta_rete_antincendio();
    diametro[1] = 53;
    // Branch 1 uses series 37 (0.713): 2 · 1.5 · 0.713 = 2.139, printed 2.14. Branch 2 uses series
    // 20 (1.51): 2.9 · 1.51 = 4.379, printed 4.38.
    serie[1] = 37;
    diametro[2] = 53;
    serie[2] = 20;
    assegna_disc_ramo(1, 2, 2);
    assegna_disc_ramo(2, 4, 1);
    elenca_selezconc();
    auto scritte = righe_tabulato_scritte();
    ASSERT_EQ(scritte.size(), 5u);
    EXPECT_EQ(scritte[1], "% prog  ramo  cod  num    Diam     Leq   fcor  descrizione");
    EXPECT_EQ(scritte[2], "%" + std::string(27, ' ') + "mm       m");
    EXPECT_EQ(righe_tabella(), (std::vector<std::string>{
                                   "    1     1    2    2    53.0    2.14  0.713  "
                                   "Gomito 90° filettato" +
                                       std::string(14, ' '),
                                   "    2     2    4    1    53.0    4.38   1.51  "
                                   "Tee flusso deviato" +
                                       std::string(16, ' '),
                               }));

    // The listing lines are cleared before the next network, so each network's rows are counted on
    // their own.
    azzera_tabulati();
    for (int f = 1; f <= 5; ++f)
        for (int c = 1; c <= 4; ++c) k_concentrate_gas[f][c] = f + c / 10.0;
    imposta_rete_gas_bassa();
    dati_generali.fluido = 11;
    azzera_ramo(1);
    azzera_ramo(2);
    diametro[1] = 22.5;
    // Code 22 becomes gas code 1; 22.5 mm is class 1, so 2 · 1.1 = 2.20. The gas listing has no
    // factor column.
    assegna_disc_ramo(1, 22, 2);
    elenca_selezconc();
    scritte = righe_tabulato_scritte();
    ASSERT_EQ(scritte.size(), 4u);
    EXPECT_EQ(scritte[1], "% prog  ramo  cod  num    Diam     Leq  descrizione");
    EXPECT_EQ(scritte[3],
              "    1     1    1    2    22.5    2.20  "
              "Gomito" +
                  std::string(35, ' '));

    // compressed air: a command code beyond the table is listed by its archive name, at 0
    azzera_tabulati();
    dati_generali.tipo_rete = 99;
    // At 40 mm (class 2) code 2 reads 0.5 · 2 = 1.0. Code 28 is beyond the eight codes, so it is
    // listed by its archive name at 0.00.
    for (int c = 1; c <= 7; ++c) k_conc_ariacompressa[2][c] = 0.5 * c;
    nomi_conc_ariacompressa[2] = "Curva 90°";
    metti_record(28, "Saracinesca", 0.24);
    azzera_ramo(1);
    diametro[1] = 40;
    assegna_disc_ramo(1, 2, 1);
    assegna_disc_ramo(1, 28, 1);
    elenca_selezconc();
    EXPECT_EQ(righe_tabella(), (std::vector<std::string>{
                                   "    1     1    2    1    40.0    1.00  "
                                   "Curva 90°" +
                                       std::string(32, ' '),
                                   "    2     1   28    1    40.0    0.00  "
                                   "Saracinesca" +
                                       std::string(30, ' '),
                               }));
}

// The equivalent length of a row is taken from the class of the branch's D exactly, and the
// diameter it prints lies in that class: the figure keeps the decimals that a class bound
// needs ("22.54", not "22.5" in the class above 22.5 mm), and a D above a bound that no
// figure of the field shows is printed as that bound after ">". Classes are read here by
// the bounds of each table.
TEST_F(SlotDiscontinuita, ElencoSelezconcDiametroNellaClasseDellaLunghezza) {
    // Each cell holds its class number, so the Leq of a row tells which class was read.
    for (int f = 1; f <= 5; ++f)
        for (int c = 1; c <= 4; ++c) k_concentrate_gas[f][c] = c;
    for (int c = 1; c <= 7; ++c) k_conc_ariacompressa[2][c] = c;
    nomi_conc_ariacompressa[2] = "Curva 90°";
    dati_generali.fluido = 11;
    // The class is one plus the number of bounds that D strictly exceeds.
    const auto classe = [](double d, std::initializer_list<double> limiti) {
        int c = 1;
        for (double l : limiti) c += d > l ? 1 : 0;
        return c;
    };
    struct caso {
        bool gas;
        double D;
        const char* stampato;
    } casi[] = {
        {true, 22.5, "22.5"},         {true, 22.54, "22.54"},     {true, 22.549, "22.55"},
        {true, 22.5004, "22.5004"},   {true, 22.50004, ">22.5"},  {true, 22.49996, "22.5"},
        {true, 57.51, "57.51"},       {true, 80.04, "80.04"},     {true, 37.2, "37.2"},
        {false, 40.04, "40.04"},      {false, 125.01, "125.01"},  {false, 25, "25.0"},
        {false, 125.00004, ">125"},   {false, 125.0001, ">125"},  {false, 100.0004, ">100"},
    };
    for (const caso& c : casi) {
        azzera_tabulati();
        if (c.gas)
            imposta_rete_gas_bassa();
        else
            dati_generali.tipo_rete = 99;
        azzera_ramo(1);
        diametro[1] = c.D;
        assegna_disc_ramo(1, c.gas ? 1 : 2, 1);
        elenca_selezconc();
        const auto righe = righe_tabella();
        ASSERT_EQ(righe.size(), 1u) << c.D;
        // The two fields are 0-based columns 21–28 for the diameter and 29–36 for Leq.
        const std::string diam = righe[0].substr(21, 8), leq = righe[0].substr(29, 8);
        EXPECT_EQ(diam, utf8_riempi_sinistra(c.stampato, 8)) << c.D;
        const auto classe_rete = [&](double d) {
            return c.gas ? classe(d, {22.5, 57.5, 80}) : classe(d, {25, 40, 50, 80, 100, 125});
        };
        const int attesa = classe_rete(c.D);
        EXPECT_DOUBLE_EQ(std::stod(leq), attesa) << c.D;
        const std::size_t sopra = diam.find('>');
        // ">b" stands for a D just above the bound b, so its class is one above b's. For example,
        // ">22.5" gives class(22.5) + 1 = 2, the class of 22.50004.
        const int stampata = sopra == std::string::npos ? classe_rete(std::stod(diam))
                                                        : classe_rete(std::stod(diam.substr(sopra + 1))) + 1;
        EXPECT_EQ(stampata, attesa) << c.D << " stampato " << diam;
    }
}

TEST_F(SlotDiscontinuita, ElencoVuotoNonMostraNullaNelCalcoloSiAccodaAlTabulato) {
    // With no fitting placed, the listing writes no line and makes no user interaction.
    elenca_selezconc();
    EXPECT_EQ(num_righe_tabulato, 0);
    EXPECT_TRUE(ui->registro.empty());

    metti_record(3, "Curva larga", 0.3);
    diametro[1] = 20;
    assegna_disc_ramo(1, 3, 1);
    // With tabulato_secondario set, the rows go into a table titled "selezconc" among the viewer
    // lines instead of into the listing lines.
    tabulato_secondario = 1;
    elenca_selezconc();
    EXPECT_EQ(num_righe_tabulato, 0);
    EXPECT_EQ(num_tabelle, 1);
    EXPECT_EQ(indice_tabelle[1].titolo, "selezconc");
    EXPECT_EQ(righe_visore[indice_tabelle[1].prima_riga].str().substr(0, 12), "    1     1 ");
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(SlotDiscontinuita, OltreDiecimilaRaccordiErroreEListaRilasciata) {
    // 1700 branches with six slots each give 10200 fittings, which exceeds the list's limit of ten
    // thousand.
    num_rami = 1700;
    for (int r = 1; r <= num_rami; ++r) {
        azzera_ramo(r);
        for (int s = 1; s <= 6; ++s) assegna_disc_ramo(r, 3, 1);
    }
    metti_record(3, "Curva larga", 0.3);
    EXPECT_THROW(elenca_selezconc(), errore_intervallo);
    // After the error the selection is released and no listing line is written.
    EXPECT_EQ(num_disc_selezionate, 0);
    EXPECT_TRUE(disc_selezionate.empty());
    EXPECT_EQ(num_righe_tabulato, 0);
}

}  // namespace
