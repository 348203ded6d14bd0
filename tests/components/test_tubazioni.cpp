// Pipes and pipe series: reading with the first and last pipe of every series, writing
// back with the codes in place, the current pipe, masses, network totals and listings.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "base/errori.h"
#include "stato_componenti.h"

using namespace idraven;

namespace {

class Tubazioni : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        svuota_archivi_tubi();
    }
};

std::string record_tubo(const std::string& nome, double de, double di, int serie, double costo = 0) {
    return nome + "\n" + std::to_string(de) + "\n" + std::to_string(di) + "\n" + std::to_string(serie) +
           "\n" + std::to_string(costo) + "\n";
}

std::string record_serie(const std::string& nome, double densita, double rugosita, int classe = 0) {
    return nome + "\n" + std::to_string(densita) + "\n" + std::to_string(rugosita) + "\n0\n0\n" +
           std::to_string(classe) + "\n";
}

}  // namespace

TEST_F(Tubazioni, PrimoEUltimoTuboDiOgniSerie) {
    // series 3 at codes 10..20 and 40, series 5 has one pipe (code 25), series 7 none
    std::string testo;
    for (int n = 1; n <= 45; ++n) {
        int serie = 0;
        if ((n >= 10 && n <= 20) || n == 40) serie = 3;
        if (n == 25) serie = 5;
        if (n >= 30 && n <= 35) serie = 6;
        testo += record_tubo("tubo " + std::to_string(n), 20 + n, 18 + n, serie);
    }
    testo += record_tubo("", 0, 0, 0) + record_tubo("senza diametro", 50, 0, 6);  // 46, 47
    cartella.scrivi("tubazioni_nuovo.txt", testo);
    serie_tubi[7].primo_tubo = 99;
    leggi_tubazioni(cartella / "tubazioni_nuovo.txt");
    EXPECT_EQ(num_tubi, 45);  // the last pipe with a name and an inner diameter
    EXPECT_EQ(serie_tubi[3].primo_tubo, 10);
    EXPECT_EQ(serie_tubi[3].ultimo_tubo, 40);
    EXPECT_EQ(serie_tubi[5].primo_tubo, 25);
    EXPECT_EQ(serie_tubi[5].ultimo_tubo, 25);  // a series of one pipe ends where it begins
    EXPECT_EQ(serie_tubi[6].ultimo_tubo, 47);
    EXPECT_EQ(serie_tubi[7].primo_tubo, 0);
    std::int16_t primo = -1, ultimo = -1;
    tubi_della_serie(5, primo, ultimo);
    EXPECT_EQ(primo, 25);
    EXPECT_EQ(ultimo, 25);
    tubi_della_serie(0, primo, ultimo);
    EXPECT_EQ(primo, 25);  // series 0 leaves them
    EXPECT_EQ(tubi[47].nome, "senza diametro");
    EXPECT_DOUBLE_EQ(tubi[12].diametro_interno, 30);
}

// A second reading of a shorter file (an archive put back or downloaded) leaves none of the
// first file's pipes behind it, nor in its series' ranges.
TEST_F(Tubazioni, RiletturaPiuCortaSenzaTubiDellaPrima) {
    std::string lungo;
    for (int n = 1; n <= 8; ++n)
        lungo += record_tubo("t" + std::to_string(n), 20 + n, 16 + n, n <= 4 ? 3 : 5);
    cartella.scrivi("tubazioni_nuovo.txt", lungo);
    leggi_tubazioni(cartella / "tubazioni_nuovo.txt");
    ASSERT_EQ(serie_tubi[5].ultimo_tubo, 8);
    cartella.scrivi("tubazioni_nuovo.txt", lungo.substr(0, lungo.find("t5\n")));
    leggi_tubazioni(cartella / "tubazioni_nuovo.txt");
    EXPECT_EQ(num_tubi, 4);
    EXPECT_EQ(tubi[5].nome, "");
    EXPECT_EQ(tubi[8].serie, 0);
    EXPECT_EQ(serie_tubi[3].ultimo_tubo, 4);
    EXPECT_EQ(serie_tubi[5].primo_tubo, 0);
    EXPECT_EQ(serie_tubi[5].ultimo_tubo, 0);
}

TEST_F(Tubazioni, SerieOltreUnByteErroreDiIntervallo) {
    cartella.scrivi("tubazioni_nuovo.txt", record_tubo("a", 20, 16, 3) + record_tubo("b", 20, 16, 256));
    EXPECT_THROW(leggi_tubazioni(cartella / "tubazioni_nuovo.txt"), errore_intervallo);
    EXPECT_EQ(tubi[1].nome, "a");
}

TEST_F(Tubazioni, OltreMillecinquecentoTubiSegnalatiUnaVolta) {
    std::string testo;
    for (int n = 1; n <= 1502; ++n) testo += record_tubo("t" + std::to_string(n), 20, 16, 2);
    cartella.scrivi("tubazioni_nuovo.txt", testo + "\n\n");
    leggi_tubazioni(cartella / "tubazioni_nuovo.txt");
    EXPECT_EQ(num_tubi, 1500);
    EXPECT_EQ(serie_tubi[2].ultimo_tubo, 1500);
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
}

TEST_F(Tubazioni, SerieELeSerieDeiCanali) {
    std::string testo = record_serie("rame", 8900, 1.5) + record_serie("", 0, 0);
    testo += record_serie("acciaio zincato", 7850, 150, 2);
    for (int s = 4; s <= 100; ++s) testo += record_serie(s == 100 ? "" : "", 0, 0);
    cartella.scrivi("serietubi.txt", testo);
    leggi_serietubi(cartella / "serietubi.txt");
    EXPECT_EQ(num_serie_tubi, 2);
    EXPECT_EQ(serie_tubi[3].nome, "acciaio zincato");
    EXPECT_DOUBLE_EQ(serie_tubi[1].rugosita, 1.5);
    EXPECT_EQ(serie_tubi[3].classe, 2);
    EXPECT_EQ(serie_tubi[90].nome, "CIRCOLARI     lam zinc");
    EXPECT_EQ(serie_tubi[91].nome, "RETTANGOLARI  lam zinc");
    EXPECT_EQ(serie_tubi[91].primo_tubo, 44);
    EXPECT_EQ(serie_tubi[91].ultimo_tubo, 683);
    EXPECT_DOUBLE_EQ(serie_tubi[90].rugosita, 200);
    EXPECT_DOUBLE_EQ(serie_tubi[91].densita, 7850);
    EXPECT_TRUE(ui->registro.empty());  // the empty hundredth record is no excess
}

TEST_F(Tubazioni, RiscritturaSenzaSpostareICodici) {
    metti_serie(6, "acciaio", 7850, 45);
    metti_tubo(1, "DN15", 21.3, 16.1, 6, 4.5);
    metti_tubo(2, "DN20", 26.9, 21.7, 6, 5.25);
    metti_tubo(4, "DN32", 42.4, 36.6, 6, 9.1);  // slot 3 deleted
    metti_tubo(5, "", 99, 99, 6);               // a deleted slot with numbers left in it
    // the table as the grid leaves it: the deleted slot is in no series
    ricava_serie_dai_tubi();
    EXPECT_EQ(num_tubi, 4);
    EXPECT_EQ(serie_tubi[6].ultimo_tubo, 4);
    scrivi_tubazioni();
    const std::string scritto = cartella.leggi("tubazioni_nuovo.txt");
    EXPECT_EQ(scritto.substr(0, scritto.find("DN20")), "DN15\n21.30\n16.10\n6\n4.500\n");

    const auto scritti = tubi;
    tubi.riempi(ttubo{});
    leggi_tubazioni(cartella / "tubazioni_nuovo.txt");
    EXPECT_EQ(num_tubi, 4);
    EXPECT_EQ(tubi[4].nome, "DN32");  // not moved into the gap
    EXPECT_EQ(tubi[3].nome, "");
    EXPECT_DOUBLE_EQ(tubi[3].diametro_interno, 0);
    for (int i : {1, 2, 4}) {
        EXPECT_DOUBLE_EQ(tubi[i].diametro_esterno, scritti[i].diametro_esterno) << i;
        EXPECT_DOUBLE_EQ(tubi[i].diametro_interno, scritti[i].diametro_interno) << i;
        EXPECT_EQ(tubi[i].serie, scritti[i].serie) << i;
        EXPECT_DOUBLE_EQ(tubi[i].costo, scritti[i].costo) << i;
    }
    EXPECT_EQ(serie_tubi[6].primo_tubo, 1);
    EXPECT_EQ(serie_tubi[6].ultimo_tubo, 4);
    scrivi_tubazioni();
    EXPECT_EQ(cartella.leggi("tubazioni_nuovo.txt"), scritto);
}

// Each series is written with the class it holds, whatever its code, and read back with it: the
// classes 0..4 in turn, so most series hold one other than the shipped archive gives their code.
TEST_F(Tubazioni, RiscritturaSerieConLaClasseDiOgniSerie) {
    const auto classe = [](int s) { return static_cast<std::int16_t>((s + 2) % 5); };
    for (int s = 1; s <= 99; ++s) metti_serie(s, ("serie " + std::to_string(s)).c_str(), 7850, 45, classe(s));
    serie_tubi[6].primo_tubo = 1;
    serie_tubi[6].ultimo_tubo = 14;
    scrivi_serietubi();
    for (int s = 1; s <= 99; ++s) serie_tubi[s].classe = 0;
    leggi_serietubi(cartella / "serietubi.txt");
    EXPECT_EQ(num_serie_tubi, 99);
    for (int s = 1; s <= 99; ++s) EXPECT_EQ(serie_tubi[s].classe, classe(s)) << s;
    EXPECT_EQ(serie_tubi[6].ultimo_tubo, 14);
    EXPECT_DOUBLE_EQ(serie_tubi[6].rugosita, 45);
    EXPECT_EQ(serie_tubi[7].nome, "serie 7");
    const std::string primo = cartella.leggi("serietubi.txt");
    EXPECT_EQ(primo.substr(0, primo.find("serie 2")), "serie 1\n7850\n45.00\n0\n0\n3\n");
}

TEST_F(Tubazioni, TuboCorrenteENomi) {
    metti_tubo(1, "Rame 18x1", 18, 16, 1);
    metti_tubo(2, "Acciaio senza saldatura DN 25", 33.7, 27.3, 6);
    metti_tubo(4, "senza diametro", 33.7, 0, 6);
    metti_tubo(5, "Rame 22x1", 22, 20, 1);
    num_tubi = 5;
    carica_tubo(2);
    EXPECT_EQ(tubo_corrente.nome, "Acciaio senza saldatura DN 25");
    // a code outside the archive gives the empty record, never the pipe loaded before:
    // 0, negative, above num_tubi (inside and outside the table), a free slot, no diameter
    for (std::int32_t codice : {0, -1, 6, 1500, 1501, 3, 4}) {
        carica_tubo(2);
        carica_tubo(codice);
        EXPECT_TRUE(tubo_corrente.nome.vuoto()) << codice;
        EXPECT_EQ(tubo_corrente.diametro_interno, 0) << codice;
        EXPECT_EQ(tubo_corrente.diametro_esterno, 0) << codice;
        EXPECT_EQ(tubo_corrente.serie, 0) << codice;
        EXPECT_EQ(tubo_corrente.costo, 0) << codice;
        EXPECT_FALSE(tubo_in_archivio(codice)) << codice;
    }
    EXPECT_TRUE(tubo_in_archivio(5));
    EXPECT_EQ(nome_tubo(1), "Rame 18x1      ");
    EXPECT_EQ(nome_tubo(1600), std::string(15, ' '));  // not the pipe loaded last
    EXPECT_EQ(nome_tubo(2), "Acciaio senza s");
    EXPECT_EQ(nome_tubo(0), std::string(15, ' '));
    EXPECT_TRUE(tubo_corrente.nome.vuoto());
    EXPECT_EQ(nome_tubo(5), "Rame 22x1      ");

    // loaded again, the record is the archive's whatever changed since on either side: the
    // current record, the archive's record, a zero turned negative
    carica_tubo(5);
    tubo_corrente.diametro_interno = 99;
    carica_tubo(5);
    EXPECT_EQ(tubo_corrente.diametro_interno, 20);
    tubi[5].nome = "Rame 22x1,5";
    carica_tubo(5);
    EXPECT_EQ(tubo_corrente.nome, "Rame 22x1,5");
    tubi[5].costo = -0.0;
    carica_tubo(5);
    EXPECT_TRUE(std::signbit(tubo_corrente.costo));
    tubo_corrente.nome = "altro";
    carica_tubo(0);
    EXPECT_TRUE(tubo_corrente.nome.vuoto());
}

TEST_F(Tubazioni, MassaPesoECostoDellaRete) {
    metti_serie(6, "acciaio", 7850, 45);
    metti_tubo(1, "DN25", 33.7, 27.3, 6, 8.0);
    metti_tubo(3, "", 33.7, 27.3, 6, 8.0);  // a deleted slot with numbers left in it
    num_tubi = 3;
    // steel tube 33.7 x 3.2 mm weighs 2.41 kg/m in the tables
    EXPECT_NEAR(massa_tubo_metro(1), 2.41, 0.02);
    EXPECT_NEAR(massa_tubo_metro(1), (33.7 * 33.7 - 27.3 * 27.3) * std::numbers::pi * 7850 / 4e6, 1e-12);

    num_rami = 3;
    rami[1].lunghezza = 10;
    rami[1].tubazione = 1;
    rami[2].lunghezza = 2.5;
    rami[2].tubazione = 1;
    rami[3].lunghezza = 4;
    rami[3].tubazione = 0;  // no pipe: adds nothing
    imposta_tipo_rete(3);
    EXPECT_NEAR(peso_totale_rete(), 12.5 * massa_tubo_metro(1), 1e-9);
    EXPECT_DOUBLE_EQ(costo_totale_rete(), 100.0);
    // codes outside the archive add nothing either
    for (std::int32_t codice : {-1, 2, 3, 4, 1600}) {
        rami[3].tubazione = codice;
        EXPECT_NEAR(peso_totale_rete(), 12.5 * massa_tubo_metro(1), 1e-9) << codice;
        EXPECT_DOUBLE_EQ(costo_totale_rete(), 100.0) << codice;
        EXPECT_EQ(massa_tubo_metro(codice), 0) << codice;
    }
    rami[3].tubazione = 0;

    // air ducts weigh their sheet and cost nothing
    canali[2] = tcanale{300, 200, 60, 0, 1, 1};  // 0.6 mm galvanised sheet
    canali[1] = tcanale{200, 0, 50, 0, 3, 1};    // copper, circular
    num_canali = 2;
    rami[1].tubazione = 2;
    rami[2].tubazione = 1;
    rami[3].tubazione = -250;  // a circular duct outside the archive: no sheet, no weight
    dati_generali.tipo_rete = 10;
    const double rettangolare = (0.3 * 0.2 - (0.3 - 0.0012) * (0.2 - 0.0012)) * 8000;
    const double circolare = (0.04 - (0.2 - 0.001) * (0.2 - 0.001)) * std::numbers::pi / 4 * 9000;
    EXPECT_NEAR(massa_canale_metro(2), rettangolare, 1e-12);
    EXPECT_NEAR(peso_totale_rete(), 10 * rettangolare + 2.5 * circolare, 1e-9);
    EXPECT_EQ(costo_totale_rete(), 0);
}

TEST_F(Tubazioni, ElencoTubi) {
    metti_serie(6, "ACCIAIO SENZA SALDATURA UNI EN 10255 serie media", 7850, 45);
    metti_tubo(1, "DN25", 33.7, 27.3, 6, 8.5);
    metti_tubo(2, "PE100 SDR11 d 1200", 1200, 981.8, 6, 12345.67);
    num_tubi = 2;
    mostra_archivio_tubi();
    EXPECT_EQ(tipo_elenco_archivio, 1);
    ASSERT_EQ(num_righe_tabulato, 7);
    EXPECT_EQ(righe_tabulato[1], "%               ARCHIVIO TUBI      numero TUBI:  2");
    // the title lines on the fields of the rows, each word over its column
    EXPECT_EQ(righe_tabulato[2], "% cod  tubo               Dint    Dest  spess   peso   costo  serie");
    EXPECT_EQ(righe_tabulato[3], "%" + std::string(27, ' ') + "mm      mm     mm   kg/m  euro/m");
    EXPECT_EQ(riga_tabella(1),
              "   1  DN25               27.3   33.70   3.20   2.41    8.50  ACCIAIO SENZA SAL~1");
    // a blank before each number; a number that does not fit loses decimals, never a
    // figure, and never runs into its neighbour
    const std::string grande = riga_tabella(2);
    // a name cut with its mark: "PE100 SDR11 d 12" would read as another diameter
    EXPECT_EQ(grande.substr(6, 16), "PE100 SDR11 d~2 ");
    EXPECT_EQ(grande.substr(22, 7), "  981.8");
    EXPECT_EQ(grande.substr(29, 8), " 1200.00");
    EXPECT_EQ(grande.substr(37, 7), " 109.10");
    EXPECT_EQ(grande.substr(51, 8), " 12345.7");  // 12345.67
    // the cut names whole under the table
    EXPECT_EQ(righe_tabulato[6], "serie ~1 = " + nome_serie_tubi(6).str());
    EXPECT_EQ(righe_tabulato[7], "tubo ~2 = PE100 SDR11 d 1200");
    const int inizi[] = {1, 5, 23, 30, 38, 45, 52, 60, 81, 0};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(colonne_tabella[k], inizi[k - 1]) << k;
}

TEST_F(Tubazioni, ElencoSerie) {
    metti_serie(1, "RAME CRUDO EN 1057", 8900, 1.5, 3);
    metti_serie(2, "PE 100 SDR 11", 950, 7, 4);
    serie_tubi[1].primo_tubo = 1;
    serie_tubi[1].ultimo_tubo = 12;
    num_serie_tubi = 2;
    mostra_archivio_serie();
    ASSERT_EQ(num_righe_tabulato, 5);
    EXPECT_EQ(righe_tabulato[1], "%               ARCHIVIO serie nr:  2");
    auto nome = [](std::string n) { return n + std::string(35 - n.size(), ' '); };
    EXPECT_EQ(riga_tabella(1), "  1  " + nome("RAME CRUDO EN 1057") + "  8900     2     1    12 inox,rame " +
                                   std::string(5, ' '));
    EXPECT_EQ(riga_tabella(2),
              "  2  " + nome("PE 100 SDR 11") + "   950     7     0     0 plastica  " + std::string(5, ' '));
    const int inizi[] = {1, 6, 41, 47, 53, 59, 66, 76, 0};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(colonne_tabella[k], inizi[k - 1]) << k;

    // a series named above the number of named series is listed, with the free codes before it
    metti_serie(60, "Mia serie 60", 950, 7, 4);
    conta_serie_tubi();
    mostra_archivio_serie();
    EXPECT_EQ(righe_tabulato[1], "%               ARCHIVIO serie nr:  3");
    ASSERT_EQ(num_righe_tabulato, 3 + 60);
    EXPECT_EQ(riga_tabella(3).substr(0, 5), "  3  ");
    EXPECT_EQ(riga_tabella(60),
              " 60  " + nome("Mia serie 60") + "   950     7     0     0 plastica  " + std::string(5, ' '));
}
