// Valves: the Kv and power loss laws, the flows of the chart, codes outside the archive,
// the dampers and series table that nothing fills, the file, and the three listings.
#include <gtest/gtest.h>

#include <cmath>

#include "stato_utenze.h"

using namespace idraven;

namespace {

class Valvole : public test::StatoUtenze {
protected:
    void SetUp() override {
        StatoUtenze::SetUp();
        valvolame.riempi(tvalvola{});
        num_valvole = 0;
    }
    static void metti_valvola(int n, const char* nome, double m, double k, int serie = 1, double dmin = 10,
                              double dmax = 20, int gde = 0) {
        valvolame[n] = tvalvola{
            nome, static_cast<std::int16_t>(serie), dmin, dmax, static_cast<std::uint8_t>(gde), m, k};
        if (n > num_valvole) num_valvole = static_cast<std::int16_t>(n);
    }
};

}  // namespace

TEST_F(Valvole, LeggeKvEdEsponenziale) {
    metti_valvola(1, "sfera Kv 10", 0, 10);
    metti_valvola(2, "K 1000 m 2", 2, 1000);
    // Kv is the flow in m3/h that loses 1 bar = 100000 Pa
    EXPECT_NEAR(perdita_valvola(1, 10), 100000, 1e-6);
    EXPECT_NEAR(perdita_valvola(1, 5), 25000, 1e-6);
    EXPECT_NEAR(perdita_valvola(1, -10), 100000, 1e-6);  // the flow's direction does not matter
    EXPECT_NEAR(perdita_valvola(2, 3), 9000, 1e-6);
    // chart flows: 1 kPa and 25 kPa
    EXPECT_NEAR(portata_valvola(2, 1), 1, 1e-12);
    EXPECT_NEAR(portata_valvola(2, 0), 5, 1e-12);
    EXPECT_NEAR(portata_valvola(1, 1), 1, 1e-12);  // Kv 10 at 0.01 bar
    EXPECT_NEAR(portata_valvola(1, 0), 5, 1e-12);  // and at 0.25 bar
    EXPECT_EQ(portata_valvola(1, 2), 0);           // no such mode
    valvola_grafico = 1;
    EXPECT_NEAR(perdita_valvola_grafico(10), 100000 / 9810.0, 1e-9);
}

TEST_F(Valvole, CodiciFuoriArchivioEValoriNonFisici) {
    metti_valvola(1, "prima", 0, 10);
    metti_valvola(2, "chiusa", 0, 0);
    metti_valvola(3, "esponente negativo", -1, 5);
    for (int codice : {0, 4, -1, 101}) {
        EXPECT_EQ(perdita_valvola(codice, 10), 0) << codice;
        EXPECT_EQ(portata_valvola(codice, 1), 0) << codice;
    }
    EXPECT_EQ(perdita_valvola(2, 10), 0);  // a Kv of 0 gives no figure at all, never infinity
    EXPECT_EQ(portata_valvola(2, 1), 0);
    EXPECT_EQ(portata_valvola(3, 1), 0);
    carica_valvola(1);
    EXPECT_EQ(descrizione_valvola(7), "prima");  // the valve loaded last
}

TEST_F(Valvole, SerrandeESerieDiDettaglioVuote) {
    metti_valvola(1, "valvola", 0, 10);
    imposta_rete_aeraulica();
    for (int codice : {0, 1, 5}) {
        EXPECT_EQ(perdita_serranda(codice, 1000), 0);
        EXPECT_EQ(descrizione_serranda(codice), "");
        EXPECT_EQ(descrizione_serie_valvola(codice), "");
    }
}

TEST_F(Valvole, FileLettoERiscrittoUguale) {
    const std::string testo =
        "Valvola a sfera DN 15\n3\n12.00\n16.00\n0\n0.0000000000000\n18.00\n"
        "Valvola monotubo 1/2\"\n12\n12.00\n18.00\n40\n2.000\n15.20\n"
        "Valvola a globo DN 100\n1\n99.00\n110.0\n100\n1.850\n1200\n";
    cartella.scrivi("valvolame.txt", testo);
    leggi_valvolame(cartella / "valvolame.txt");
    ASSERT_EQ(num_valvole, 3);
    EXPECT_EQ(valvolame[2].descrizione, "Valvola monotubo 1/2\"");
    EXPECT_EQ(valvolame[2].serie, 12);
    EXPECT_EQ(valvolame[2].gde, 40);
    EXPECT_DOUBLE_EQ(valvolame[2].m, 2);
    EXPECT_DOUBLE_EQ(valvolame[2].k, 15.2);
    EXPECT_DOUBLE_EQ(valvolame[3].dmax, 110);
    scrivi_valvolame();
    EXPECT_EQ(cartella.leggi("valvolame.txt"), testo);
}

TEST_F(Valvole, OltreCentoValvoleSegnalateUnaVolta) {
    std::string testo;
    for (int n = 1; n <= 102; ++n) testo += "v" + std::to_string(n) + "\n1\n10\n20\n0\n0\n10\n";
    cartella.scrivi("valvolame.txt", testo);
    leggi_valvolame(cartella / "valvolame.txt");
    EXPECT_EQ(num_valvole, 100);
    EXPECT_EQ(valvolame[100].descrizione, "v100");
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
}

TEST_F(Valvole, ElencoArchivio) {
    metti_valvola(1, "Valvola a sfera", 0, 1.5, 3, 12, 160, 40);
    metti_valvola(2, "Valvola di taratura grande", 2, 123456.78, 12, 100, 100.6, 5);
    mostra_archivio_valvole();
    EXPECT_EQ(tipo_elenco_archivio, 8);
    EXPECT_EQ(righe_tabulato[1], "%ARCHIVIO VALVOLE  numero:  2");
    // each title over its field: code 4, description 34, series 6, K 9, m 7, dmin and dmax 7
    // (one decimal up to 100), GDE 5; K and m keep their two decimals and show three figures
    EXPECT_EQ(righe_tabulato[2],
              "% cod  descrizione                      serie    K(KV)      m   Dmin   Dmax  GDE");
    EXPECT_EQ(righe_tabulato[3], "%" + std::string(65, ' ') + "mm     mm    %");
    EXPECT_EQ(riga_tabella(1), "   1  Valvola a sfera" + std::string(17, ' ') + "     3" + "     1.50" +
                                   "   0.00" + "   12.0" + "    160" + "   40");
    // a K too wide for two decimals keeps its whole figures and rounds the last decimal
    EXPECT_EQ(riga_tabella(2).substr(38, 6 + 9), "    12 123456.8");
    EXPECT_EQ(riga_tabella(2).substr(60, 14), "  100.0    101");
    EXPECT_EQ(colonne_tabella[3], 39);  // the starts follow the cells of the rows
    EXPECT_EQ(colonne_tabella[8], 75);
    EXPECT_EQ(colonne_tabella[9], 80);

    num_valvole = 0;
    mostra_archivio_valvole();
    EXPECT_EQ(num_righe_tabulato, 0);  // an empty archive lists nothing
}

TEST_F(Valvole, ElencoSerie) {
    serie_valvole.riempi(string40());
    serie_valvole[1] = "Valvole di intercettazione a sfera";
    serie_valvole[2] = "Valvole termostatizzabili";
    num_serie_valvole = 2;
    serie_detentori.riempi(string40());
    serie_detentori[1] = "Detentori diritti";
    num_serie_detentori = 1;
    tipo_elenco_archivio = 3;
    mostra_serie_valvole();
    EXPECT_EQ(tipo_elenco_archivio, 3);  // the valve series list leaves it
    EXPECT_EQ(righe_tabulato[1], "%ARCHIVIO serie VALVOLE  numero :  2");
    EXPECT_EQ(righe_tabulato[2], "%cod modello   ");
    EXPECT_EQ(riga_tabella(2), "   2      Valvole termostatizzabili" + std::string(15, ' '));
    mostra_serie_detentori();
    EXPECT_EQ(tipo_elenco_archivio, 9);
    EXPECT_EQ(righe_tabulato[1], "%ARCHIVIO serie detentori  numero :  1");
    EXPECT_EQ(riga_tabella(1), "   1      Detentori diritti" + std::string(23, ' '));
}
