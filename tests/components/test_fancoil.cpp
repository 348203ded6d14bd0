// Fan-coils: the loss and output laws of the current copy, the outlet temperature, the
// loading by code, the file and the listing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/file_testo_archivi.h"
#include "stato_utenze.h"

using namespace idraven;

namespace {

class Fancoil : public test::StatoUtenze {
protected:
    void SetUp() override {
        StatoUtenze::SetUp();
        archivio_fancoil.riempi(tfancoil{});
        num_fancoil = 0;
        fancoil_corrente = tfancoil{};
    }
    // A unit whose output at 50 K is 600 + 2 Q W (Q in l/h) and whose loss is 4e-5 Q^1.8 m.
    static tfancoil unita_prova() {
        tfancoil f;
        f.nome = "Ventilconvettore FC 30";
        f.attacco = "1/2\"";
        f.wnom = 1600;
        f.qnom = 500;
        f.hnom = 2.9;
        f.acqua = 0.0012;
        f.resa[1] = 600;
        f.resa[2] = 2;
        f.qmin = 200;
        f.qmax = 800;
        f.k = 4e-5;
        f.n = 1.8;
        return f;
    }
};

}  // namespace

TEST_F(Fancoil, LeggiDiPerditaEResa) {
    fancoil_corrente = unita_prova();
    EXPECT_NEAR(resa_fancoil(500), 1600, 1e-9);
    EXPECT_NEAR(perdita_fancoil(500), 4e-5 * std::pow(500, 1.8), 1e-9);
    EXPECT_NEAR(perdita_fancoil(-500), perdita_fancoil(500), 1e-12);
    // the cubic: 10 - 0.5 Q + 0.01 Q^2 + 1e-5 Q^3 at 100 l/h: 10 - 50 + 100 + 10
    fancoil_corrente.resa[1] = 10;
    fancoil_corrente.resa[2] = -0.5;
    fancoil_corrente.resa[3] = 0.01;
    fancoil_corrente.resa[4] = 1e-5;
    fancoil_corrente.resa[5] = 99;  // only stored
    EXPECT_NEAR(resa_fancoil(100), 70, 1e-9);
    fancoil_corrente.potenza_costante = 1;
    EXPECT_EQ(resa_fancoil(0), 1600);
    EXPECT_EQ(resa_fancoil(350), 1600);
    fancoil_corrente.potenza_costante = 0;
    fancoil_corrente.acqua = 0;
    EXPECT_EQ(resa_fancoil(350), 0);
}

TEST_F(Fancoil, TemperaturaDiUscita) {
    // 1000 W at 50 K with 0.1 m3/h: the water gives up 1000 W, 1162 W per m3/h and K
    fancoil_corrente = unita_prova();
    fancoil_corrente.resa[1] = 800;  // 800 + 2 x 100 = 1000 W at 100 l/h
    double w = -1, t = -1;
    resa_uscita_fancoil(0, w, t, 0.1, 70, 20);
    EXPECT_NEAR(w, 1000, 1e-9);
    EXPECT_NEAR(t, 70 - 1000 / 116.2, 1e-9);
    // at 35 K the output is 35/50 of the curve
    resa_uscita_fancoil(0, w, t, 0.1, 55, 20);
    EXPECT_NEAR(w, 700, 1e-9);
    EXPECT_NEAR(t, 55 - 700 / 116.2, 1e-9);
    resa_uscita_fancoil(0, w, t, 0.1, 20, 20);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(t, 20);
    resa_uscita_fancoil(0, w, t, 0, 70, 20);  // no water through the unit
    EXPECT_EQ(w, 0);
    EXPECT_EQ(t, 70);
    EXPECT_TRUE(std::isfinite(t));
}

TEST_F(Fancoil, CaricaPerCodice) {
    archivio_fancoil[1] = unita_prova();
    archivio_fancoil[2] = unita_prova();
    archivio_fancoil[2].nome = "Ventilconvettore FC 50";
    num_fancoil = 2;
    EXPECT_EQ(nome_fancoil(2), "Ventilconvettore FC 50");
    EXPECT_EQ(nome_fancoil(3), "Ventilconvettore FC 50");  // beyond the archive: the last loaded
    EXPECT_EQ(nome_fancoil(0), "Ventilconvettore FC 50");
    EXPECT_EQ(nome_fancoil(1), "Ventilconvettore FC 30");
}

TEST_F(Fancoil, FileLettoERiscrittoUguale) {
    const std::string testo =
        "Ventilconvettore FC 30 verticale\n1/2\"\n1600\n500.0\n2.900\n0.0012000000000\n0.0000000000000\n"
        "600.0\n2.000\n-0.0001500000000\n0.0000000000000\n0.0000000000000\n200.0\n800.0\n0.0000400000000\n"
        "1.800\n0\n"
        "Unita' a potenza costante\n3/4\"\n2500\n700.0\n4.500\n0.0020000000000\n0.0000000000000\n"
        "0.0000000000000\n0.0000000000000\n0.0000000000000\n0.0000000000000\n0.0000000000000\n300.0\n"
        "1100\n0.0000400000000\n1.800\n1\n";
    cartella.scrivi("fancoil.txt", testo);
    leggi_fancoil(cartella / "fancoil.txt");
    ASSERT_EQ(num_fancoil, 2);
    const tfancoil& f = archivio_fancoil[1];
    EXPECT_EQ(f.nome, "Ventilconvettore FC 30 ve");  // 25 characters
    EXPECT_EQ(f.attacco, "1/2\"");
    EXPECT_DOUBLE_EQ(f.resa[3], -0.00015);
    EXPECT_DOUBLE_EQ(f.qmax, 800);
    EXPECT_EQ(archivio_fancoil[2].potenza_costante, 1);
    EXPECT_EQ(fancoil_corrente.nome, archivio_fancoil[2].nome);  // the reader passes each through it
    scrivi_fancoil();
    std::string atteso = testo;
    atteso.replace(0, std::string("Ventilconvettore FC 30 verticale").size(), "Ventilconvettore FC 30 ve");
    EXPECT_EQ(cartella.leggi("fancoil.txt"), atteso);
}

// Each nominal value has the range the curve editor takes: a value outside names the file, the
// line and the range, and nothing of the file is kept.
TEST_F(Fancoil, ValoriNominaliFuoriDaiLimitiRifiutati) {
    const std::vector<std::string> record = {
        "FC 30", "1/2\"", "1600", "500.0", "2.900", "0.0012000000000", "0.0000000000000", "600.0", "2.000",
        "0",     "0",     "0",    "200.0", "800.0", "0.0000400000000", "1.800",           "0"};
    const struct {
        std::size_t riga;
        const char* valore;
        const char* atteso;
    } casi[] = {
        {3, "0", "la potenza nominale in W, un numero da 1 a 100000"},
        {4, "0", "la portata nominale in l/h, un numero da 1 a 5000"},
        {5, "12", "la prevalenza nominale in m, un numero da 0 a 10"},
        {5, "-1", "la prevalenza nominale in m, un numero da 0 a 10"},
        {6, "0.5", "il contenuto d'acqua in mc, un numero da 0 a 0.1"},  // 500 litres
        // no water, not a constant-output unit: no output at any flow
        {6, "0",
         "il contenuto d'acqua in mc, un numero maggiore di 0 (0 solo per un'unità a potenza "
         "costante)"},
    };
    for (const auto& c : casi) {
        std::string testo;
        for (std::size_t i = 1; i <= record.size(); ++i)
            testo += (i == c.riga ? c.valore : record[i - 1]) + "\n";
        cartella.scrivi("fancoil.txt", testo);
        try {
            leggi_fancoil(cartella / "fancoil.txt");
            ADD_FAILURE() << c.riga << " " << c.valore;
        } catch (const errore_riga_archivio& e) {
            EXPECT_EQ(e.file(), cartella / "fancoil.txt");
            EXPECT_NE(std::string(e.what()).find("alla riga " + std::to_string(c.riga) + " c'è \"" +
                                                 c.valore + "\" dove il file deve avere " + c.atteso + "."),
                      std::string::npos)
                << e.what();
        }
    }
}

// A constant-output unit gives its nominal output at any flow: holding no water it is read.
TEST_F(Fancoil, PotenzaCostanteSenzaAcquaLetta) {
    cartella.scrivi(
        "fancoil.txt",
        "Unita' a potenza costante\n3/4\"\n2500\n700.0\n4.500\n0.0000000000000\n0.0000000000000\n"
        "0.0000000000000\n0.0000000000000\n0.0000000000000\n0.0000000000000\n0.0000000000000\n300.0\n"
        "1100\n0.0000400000000\n1.800\n1\n");
    ASSERT_NO_THROW(leggi_fancoil(cartella / "fancoil.txt"));
    ASSERT_EQ(num_fancoil, 1);
    EXPECT_EQ(archivio_fancoil[1].acqua, 0);
    carica_fancoil(1);
    EXPECT_DOUBLE_EQ(resa_fancoil(500), 2500);
}

TEST_F(Fancoil, ElencoArchivio) {
    archivio_fancoil[1] = unita_prova();
    archivio_fancoil[1].nome = "Ventilconvettore a cassetta";
    num_fancoil = 1;
    mostra_archivio_fancoil();
    EXPECT_EQ(tipo_elenco_archivio, 13);
    EXPECT_EQ(righe_tabulato[1], "%ARCHIVIO ventilconv      numero ventilconv:  1");
    // name: two blanks, at most 23 characters, then two blanks; water content in litres
    EXPECT_EQ(riga_tabella(1), std::string("  1  ") + "  Ventilconvettore a cass" + "  " + "1/2\"   " +
                                   " 1600  " + "   200 " + "   800 " + "   500 " + "  2.90 " + "    1");
    EXPECT_EQ(colonne_tabella[9], 75);
    EXPECT_EQ(colonne_tabella[10], 0);
}
