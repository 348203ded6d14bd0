// Outlets: the K-factor law of hydrants and sprinklers, generic users scaled by the demand
// hour, irrigator pressure and throw, the three files, the listings and the irrigator table.
#include <gtest/gtest.h>

#include <cmath>

#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "stato_utenze.h"

using namespace idraven;

namespace {

class Erogatori : public test::StatoUtenze {
protected:
    void SetUp() override {
        StatoUtenze::SetUp();
        crea_erogatori();
        num_idranti = num_generici = num_irrigatori = 0;
        ora_domanda = 0;
    }
    static tirrigatore irrigatore_prova() {
        tirrigatore e;
        e.des = "Irrigatore dinamico 3/4";
        e.qnom = 1.44;
        e.aq = 2.5;
        e.bq = 2;
        e.al = 4;
        e.bl = 0.5;
        e.q[1] = 0.8;
        e.q[2] = 1.2;
        e.q[3] = 1.6;
        for (int j = 1; j <= 3; ++j) {
            e.p[j] = e.aq * e.q[j] * e.q[j];
            e.r[j] = e.al * std::sqrt(e.q[j]);
        }
        return e;
    }
    static std::string record_vuoto() { return "\n0.0000000000000\n0.0000000000000\n"; }
};

}  // namespace

TEST_F(Erogatori, LeggeDelFattoreK) {
    // Q = K sqrt(p), p in bar: a K80 sprinkler gives 80 L/min at 1 bar and 80 sqrt(2) at 2 bar
    idranti[1].k = 80;
    EXPECT_NEAR(idranti[1].perdita(80), 100000, 1e-6);
    EXPECT_NEAR(idranti[1].perdita(80 * std::sqrt(2.0)), 200000, 1e-6);
    EXPECT_NEAR(idranti[1].perdita(-80), 100000, 1e-6);
    idranti[2].k = 100;
    EXPECT_NEAR(idranti[2].perdita(200), 400000, 1e-6);
    EXPECT_EQ(idranti[3].perdita(200), 0);  // K = 0
}

TEST_F(Erogatori, UtenzaGenericaConOraDiDomanda) {
    generici[1].k = 100;
    EXPECT_NEAR(generici[1].perdita(100), 100000, 1e-6);
    domanda_oraria[5] = 50;
    ora_domanda = 5;
    EXPECT_NEAR(generici[1].perdita(100), 400000, 1e-6);  // evaluated with K = 50
    generici[2].k = 0.005;
    ora_domanda = 0;
    EXPECT_EQ(generici[2].perdita(1000), 0);
    EXPECT_EQ(generici[3].perdita(1000), 0);
}

TEST_F(Erogatori, IrrigatorePressioneEGittata) {
    const tirrigatore e = irrigatore_prova();
    EXPECT_NEAR(e.perdita(0.6), 2.5 * 0.36 * 100000, 1e-6);
    EXPECT_EQ(e.perdita(0), 0);
    EXPECT_EQ(e.perdita(-1), 0);
    // the throw law is fitted on m3/h and callers pass m3/h: 4 sqrt(1.44) = 4.8 m
    EXPECT_NEAR(e.lancio(1.44), 4.8, 1e-12);
    EXPECT_EQ(e.lancio(0), 0);
    double qmin = 0, qmax = 0;
    irrigatori[1] = e;
    limiti_misure_irrigatore(1, qmin, qmax);
    EXPECT_EQ(qmin, 0);  // the unused fourth measure counts
    EXPECT_EQ(qmax, 1.6);
    // the lowest working point leaves the unused measure out; none measured: none
    EXPECT_EQ(e.portata_minima_catalogo(), 0.8);
    EXPECT_EQ(tirrigatore{}.portata_minima_catalogo(), 0);
}

TEST_F(Erogatori, DescrizioniEUtenzeConCodice) {
    idranti[50].des = "ultimo";
    EXPECT_EQ(descrizione_erogatore(50), "ultimo");
    EXPECT_THROW(descrizione_erogatore(51), errore_intervallo);
    EXPECT_THROW(descrizione_erogatore(0), errore_intervallo);
    for (int i = 1; i <= 4; ++i) utenze[i] = tutenza{};
    utenze[1].codice = 3;
    utenze[3].codice = -1;
    utenze[4].codice = 9;  // beyond the users counted
    num_utenze = 3;
    EXPECT_EQ(conta_utenze_con_codice(), 2);
    utenze[1] = utenze[3] = utenze[4] = tutenza{};
}

TEST_F(Erogatori, IdrantiTuttiECinquantaRiscritti) {
    std::string testo =
        "Idrante UNI 45 lancia 12 mm\n120.0\n85.00\n" + record_vuoto() + "Sprinkler K80\n57.00\n80.00\n";
    for (int i = 4; i <= 50; ++i) testo += record_vuoto();
    cartella.scrivi("idranti.txt", testo);
    leggi_idranti(cartella / "idranti.txt");
    EXPECT_EQ(num_idranti, 50);  // empty descriptions count too
    EXPECT_EQ(idranti[3].des, "Sprinkler K80");
    EXPECT_DOUBLE_EQ(idranti[1].k, 85);
    scrivi_idranti(cartella / "idranti.txt");
    EXPECT_EQ(cartella.leggi("idranti.txt"), testo);
    EXPECT_EQ(num_idranti, 3);  // the writer counts up to the last description
}

TEST_F(Erogatori, IdrantiOltreCinquantaSegnalati) {
    std::string testo;
    for (int i = 1; i <= 52; ++i) testo += "I" + std::to_string(i) + "\n100\n80\n";
    cartella.scrivi("idranti.txt", testo);
    leggi_idranti(cartella / "idranti.txt");
    EXPECT_EQ(num_idranti, 50);
    EXPECT_EQ(idranti[50].des, "I50");
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
}

TEST_F(Erogatori, UtenzaGenericaCancellataNonNascondeLeSeguenti) {
    std::string testo = "Lavabo\n0.3600\n0.7000\nDoccia\n0.5400\n0.9000\n" + record_vuoto() +
                        "Vasca da bagno\n0.7200\n1.200\n";
    for (int i = 5; i <= 50; ++i) testo += record_vuoto();
    cartella.scrivi("utenze_generiche.txt", testo);
    leggi_utenze_generiche(cartella / "utenze_generiche.txt");
    EXPECT_EQ(num_generici, 4);
    EXPECT_EQ(generici[4].des, "Vasca da bagno");
    EXPECT_DOUBLE_EQ(generici[4].k, 1.2);
    scrivi_utenze_generiche(cartella / "utenze_generiche.txt");
    EXPECT_EQ(cartella.leggi("utenze_generiche.txt"), testo);

    // the third cleared and nothing after it: two users
    std::string due = "Lavabo\n0.3600\n0.7000\nDoccia\n0.5400\n0.9000\n";
    for (int i = 3; i <= 50; ++i) due += record_vuoto();
    cartella.scrivi("utenze_generiche.txt", due);
    leggi_utenze_generiche(cartella / "utenze_generiche.txt");
    EXPECT_EQ(num_generici, 2);
    // a shorter file leaves nothing of the users read before
    cartella.scrivi("utenze_generiche.txt", "Lavabo\n0.3600\n0.7000\n");
    leggi_utenze_generiche(cartella / "utenze_generiche.txt");
    EXPECT_EQ(num_generici, 1);
    EXPECT_EQ(generici[4].des, "");
}

TEST_F(Erogatori, IrrigatoriLettiERiscritti) {
    const std::string testo =
        "Irrigatore statico 4 m\n0.2500\n1.600\n2.000\n2.500\n0.5000\n0.2000\n0.1500\n1.118\n0.2500\n0.1000\n"
        "1.250\n0.3000\n0.1440\n1.369\n0.0000000000000\n0.0000000000000\n0.0000000000000\n"
        "Irrigatore dinamico 3/4\n1.440\n2.500\n2.000\n4.000\n0.5000\n0.8000\n1.600\n3.578\n1.200\n3.600\n"
        "4.382\n1.600\n6.400\n5.060\n0.0000000000000\n0.0000000000000\n0.0000000000000\n";
    cartella.scrivi("irrigatori.txt", testo);
    leggi_irrigatori(cartella / "irrigatori.txt");
    ASSERT_EQ(num_irrigatori, 2);
    EXPECT_DOUBLE_EQ(irrigatori[2].aq, 2.5);
    EXPECT_DOUBLE_EQ(irrigatori[1].r[3], 1.369);
    EXPECT_EQ(irrigatori[1].k, 0);  // not stored
    scrivi_irrigatori(cartella / "irrigatori.txt");
    EXPECT_EQ(cartella.leggi("irrigatori.txt"), testo);
}

// The nominal flow and the test points have the ranges of the irrigator form; 0 is a point
// not given.
TEST_F(Erogatori, IrrigatoriFuoriDaiLimitiRifiutati) {
    std::vector<std::string> record = {"Irrigatore", "0.2500", "1.600", "2.000", "2.500", "0.5000"};
    for (int j = 0; j < 12; ++j) record.push_back(j < 9 ? "1.000" : "0");
    const struct {
        std::size_t riga;
        const char* valore;
        const char* atteso;
    } casi[] = {
        {2, "-1", "la portata nominale in mc/h, un numero da 0 a 1000"},
        {7, "1e300", "la portata in mc/h del punto 1, un numero da 0 a 1000"},
        {11, "-2", "la pressione in bar del punto 2, un numero da 0 a 100"},
        {18, "5000", "il lancio in m del punto 4, un numero da 0 a 1000"},
    };
    for (const auto& c : casi) {
        std::string testo;
        for (std::size_t i = 1; i <= record.size(); ++i)
            testo += (i == c.riga ? c.valore : record[i - 1]) + "\n";
        cartella.scrivi("irrigatori.txt", testo);
        try {
            leggi_irrigatori(cartella / "irrigatori.txt");
            ADD_FAILURE() << c.riga << " " << c.valore;
        } catch (const errore_riga_archivio& e) {
            EXPECT_NE(std::string(e.what()).find("alla riga " + std::to_string(c.riga) + " c'è \"" +
                                                 c.valore + "\" dove il file deve avere " + c.atteso + "."),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(Erogatori, ElenchiETabellaIrrigatori) {
    idranti[1].des = "Idrante UNI 45 20 m lancia 12 mm";
    idranti[1].qnom = 120;
    idranti[1].k = 85;
    idranti[2].des = std::string(39, 'x') + "9";  // a name as long as the archive keeps
    idranti[2].qnom = 57;
    idranti[2].k = 80;
    num_idranti = 2;
    mostra_archivio_idranti();
    EXPECT_EQ(tipo_elenco_archivio, 4);
    EXPECT_EQ(righe_tabulato[1], "%ARCHIVIO IDRANTI  numero:  2");
    EXPECT_EQ(righe_tabulato[2], "% cod  descrizione                                  Qnom        K");
    EXPECT_EQ(righe_tabulato[3], "%" + std::string(50, ' ') + "L/min");
    // whole names: a size is never left without its unit
    EXPECT_EQ(riga_tabella(1), "   1  Idrante UNI 45 20 m lancia 12 mm            120.0     85.0");
    EXPECT_EQ(riga_tabella(2), "   2  " + idranti[2].des.str() + "     57.0     80.0");

    generici[1].des = "Vasca da bagno";
    generici[1].qnom = 0.72;
    generici[1].k = 1.2;
    num_generici = 1;
    mostra_archivio_generici();
    EXPECT_EQ(tipo_elenco_archivio, 15);
    EXPECT_EQ(righe_tabulato[1], "%ARCHIVIO utenze generiche  numero:  1");
    // the stored 0.72 whole, with three figures
    EXPECT_EQ(riga_tabella(1), "   1  Vasca da bagno" + std::string(20, ' ') + "    0.720     1.20");
    EXPECT_EQ(colonne_tabella[3], 41);

    irrigatori[1] = irrigatore_prova();
    num_irrigatori = 1;
    stringa titolo, colonne, unita, riga;
    intestazione_irrigatori(titolo, colonne, unita);
    EXPECT_EQ(titolo, "Dettagli Irrigatori");  // no count
    riga_archivio_irrigatori(1, riga);
    // nominal pressure 2.5 x 1.44^2 = 5.184 bar
    EXPECT_EQ(colonne, " cod  descrizione             Qnom    Hnom      Kw      EW      KL      EL");
    EXPECT_EQ(unita, std::string(30, ' ') + "mc/h     bar");
    // "3/4" cut off would make it another irrigator: the cut is marked
    EXPECT_EQ(riga, std::string("   1  ") + "Irrigatore dinamic~1" + "   1.440" + "   5.184" + "   2.500" +
                        "   2.000" + "   4.000" + "   0.500");
    riga_archivio_irrigatori(2, riga);
    EXPECT_EQ(riga, std::string(60, ' '));
}
