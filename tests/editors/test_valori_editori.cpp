// The record editors against what the user did and did not type: a record accepted
// unchanged keeps its stored values exactly, and a refused value names its field and range,
// stores nothing and leaves the form open with everything typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/utilita.h"
#include "components/detentori.h"
#include "components/discontinuita.h"
#include "components/radiatori.h"
#include "components/stato_componenti.h"
#include "components/valvole.h"
#include "editors/editore_detentore.h"
#include "editors/editore_discontinuita.h"
#include "editors/editore_fluido.h"
#include "editors/editore_radiatore.h"
#include "editors/editore_valvola.h"
#include "support/ambiente_test.h"

using namespace idraven;

namespace {

class ValoriEditori : public test::StatoComponenti {
protected:
    test::ui_registrata ui;
    decltype(archivio_radiatori) s_radiatori = archivio_radiatori;
    std::int32_t s_num_radiatori = num_radiatori;
    tradiatore s_radiatore = radiatore_corrente;
    decltype(discontinuita) s_disc = discontinuita;
    std::int32_t s_num_disc = num_discontinuita;
    tdiscontinuita s_disc_lavoro = discontinuita_lavoro;
    decltype(valvolame) s_valvole = valvolame;
    std::int16_t s_num_valvole = num_valvole;
    decltype(detentori) s_detentori = detentori;
    std::int16_t s_num_detentori = num_detentori;

    void SetUp() override {
        StatoComponenti::SetUp();
        errore_input = 0;
    }
    void TearDown() override {
        archivio_radiatori = s_radiatori;
        num_radiatori = s_num_radiatori;
        radiatore_corrente = s_radiatore;
        discontinuita = s_disc;
        num_discontinuita = s_num_disc;
        discontinuita_lavoro = s_disc_lavoro;
        valvolame = s_valvole;
        num_valvole = s_num_valvole;
        detentori = s_detentori;
        num_detentori = s_num_detentori;
        errore_input = 0;
        StatoComponenti::TearDown();
    }
};

}  // namespace

// Every shipped fluid opened and accepted unchanged is stored exactly as it was read (the
// viscosity box shows 3 decimals: 0.4127 reads 0.413).
TEST_F(ValoriEditori, FluidiAccettatiSenzaModificheRestanoEsatti) {
    leggi_fluidi(test::cartella_eseguibile() / "archivi" / "fluidi.txt");
    ASSERT_EQ(num_fluidi, 25);
    const auto originali = fluidi;
    for (int i = 1; i <= 25; ++i) {
        modo_fluido = 2;
        codice_fluido = static_cast<std::uint16_t>(i);
        teditore_fluido e;
        e.iniziarc();
        e.processo_dati();
        ASSERT_TRUE(e.chiudi) << i;
        EXPECT_EQ(fluidi[i].viscosita, originali[i].viscosita) << i << " " << e.edit[2];
        EXPECT_EQ(fluidi[i].densita, originali[i].densita) << i;
        EXPECT_EQ(fluidi[i].pci, originali[i].pci) << i;
    }
    EXPECT_EQ(originali[5].viscosita, 0.4127);
    // and on disk
    leggi_fluidi(cartella / "fluidi.txt");
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(fluidi[i].viscosita, originali[i].viscosita) << i;
    // a box the user changed is read
    modo_fluido = 2;
    codice_fluido = 5;
    teditore_fluido e;
    e.iniziarc();
    e.edit[2] = "0.5";
    e.processo_dati();
    EXPECT_EQ(fluidi[5].viscosita, 0.5);
    EXPECT_EQ(fluidi[5].densita, originali[5].densita);
}

TEST_F(ValoriEditori, FluidoValoriRifiutatiFormAperto) {
    struct caso {
        int box;
        const char* testo;
        const char* errore;
    };
    const caso casi[] = {
        {2, "0", "viscosita cinematica [cst]: valore 0 fuori dai limiti! valori ammessi da 0.01 a 1000"},
        {3, "0", "massa volumica [kg/mc]: valore 0 fuori dai limiti! valori ammessi da 0.01 a 30000"},
        {3, "", "massa volumica [kg/mc]: valore mancante! valori ammessi da 0.01 a 30000"},
        {2, "1..3", "viscosita cinematica [cst]: valore non numerico (1..3)! valori ammessi da 0.01 a 1000"},
        {4, "2000000", "Pci [kJ/mc]: valore 2000000 fuori dai limiti! valori ammessi da 0 a 1000000"},
    };
    for (const caso& c : casi) {
        num_fluidi = 0;
        ui->svuota();
        modo_fluido = 1;
        teditore_fluido e;
        e.iniziarc();
        e.edit[1] = "glicole";
        e.edit[2] = "3.5";
        e.edit[3] = "1040";
        e.edit[c.box] = c.testo;
        const auto scritti = e.edit;
        e.processo_dati();
        EXPECT_FALSE(e.chiudi) << c.testo;
        EXPECT_EQ(e.edit, scritti) << c.testo;  // what the user typed is all there
        EXPECT_EQ(num_fluidi, 0) << c.testo;
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{c.errore});
    }
}

// The fixed K of a water fitting and the K of its table against their ranges.
TEST_F(ValoriEditori, DiscontinuitaKControllato) {
    struct caso {
        int box;  // 2 the fixed K; 0 the K of table row 2
        const char* testo;
        const char* errore;
    };
    const caso casi[] = {
        {2, "0..5", "valore K: valore non numerico (0..5)! valori ammessi da 0 a 1000"},
        {2, "-5", "valore K: valore -5 fuori dai limiti! valori ammessi da 0 a 1000"},
        {2, "1e30", "valore K: valore 1e30 fuori dai limiti! valori ammessi da 0 a 1000"},
        {0, "abc", "k riga 2: valore non numerico (abc)! valori ammessi da 0 a 1000"},
    };
    for (const caso& c : casi) {
        num_discontinuita = 0;
        ui->svuota();
        modo_discontinuita = 1;
        teditore_discontinuita e;
        e.iniziarc();
        e.datidiprova();
        e.edit[2] = "0.8";
        if (c.box == 2)
            e.edit[2] = c.testo;
        else
            e.celle[2][2] = c.testo;
        const auto scritti = e.edit;
        const auto celle = e.celle;
        e.ACCETTOVALORI();
        EXPECT_FALSE(e.chiudi) << c.testo;
        EXPECT_EQ(e.edit, scritti);
        EXPECT_EQ(e.celle, celle);
        EXPECT_EQ(num_discontinuita, 0) << c.testo;
        EXPECT_FALSE(std::filesystem::exists(cartella / "discontinuita.txt")) << c.testo;
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{c.errore});
        EXPECT_TRUE(ui->messaggi("informazione").empty());
    }
    // a fitting reopened and accepted unchanged keeps its K's exactly (the box shows 2 decimals)
    discontinuita[1] = tdiscontinuita{};
    discontinuita[1].nome = "curva";
    discontinuita[1].k = 0.125;
    discontinuita[1].diametri[1] = 12.5;
    discontinuita[1].valori[1] = 0.3333;
    num_discontinuita = 1;
    modo_discontinuita = 2;
    codice_discontinuita = 1;
    teditore_discontinuita m;
    m.iniziarc();
    EXPECT_EQ(m.edit[2], "    0.13");
    m.ACCETTOVALORI();
    EXPECT_TRUE(m.chiudi);
    EXPECT_EQ(discontinuita[1].k, 0.125);
    EXPECT_EQ(discontinuita[1].valori[1], 0.3333);
}

// A radiator, a valve and a lockshield valve refused: the form stays open with every box.
TEST_F(ValoriEditori, RadiatoreValvolaDetentoreRestanoAperti) {
    num_radiatori = 0;
    modo_radiatore = 1;
    teditore_radiatore r;
    r.iniziarc();
    r.edit[1] = "alluminio 600/80";
    r.edit[2] = "0";
    r.edit[3] = "1.33";
    r.edit[4] = "680";
    r.edit[8] = "600";
    r.edit[7] = "80";
    r.edit[9] = "78";
    auto scritti = r.edit;
    r.processa_rad();
    EXPECT_FALSE(r.chiudi);
    EXPECT_EQ(r.edit, scritti);
    EXPECT_EQ(num_radiatori, 0);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{
                  "Emissione nominale [W]: valore 0 fuori dai limiti! valori ammessi da 0.1 a 10000"});
    // an empty description: the same
    ui->svuota();
    r.edit[1] = "";
    r.edit[2] = "120";
    scritti = r.edit;
    r.processa_rad();
    EXPECT_FALSE(r.chiudi);
    EXPECT_EQ(r.edit, scritti);
    EXPECT_EQ(num_radiatori, 0);

    ui->svuota();
    num_valvole = 0;
    modo_valvola = 1;
    teditore_valvola v;
    v.iniziarc();
    v.edit[1] = "valvola";
    v.edit[6] = "101";
    v.edit[8] = "2.5";
    scritti = v.edit;
    v.processa_dati();
    EXPECT_FALSE(v.chiudi);
    EXPECT_EQ(v.edit, scritti);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"gde: valore 101 fuori dai limiti! numeri interi da 0 a 100"});

    ui->svuota();
    num_detentori = 0;
    modo_detentore = 1;
    teditore_detentore d;
    d.iniziarc();
    d.edit[1] = "detentore";
    d.edit[2] = "10";
    d.edit[3] = "20";
    d.edit[4] = "1";
    d.celle[1] = {"", "1", "0.5"};
    d.celle[2] = {"", "2", "-1"};
    scritti = d.edit;
    const auto celle = d.celle;
    d.archivioildetentore();
    EXPECT_FALSE(d.chiudi);
    EXPECT_EQ(d.edit, scritti);
    EXPECT_EQ(d.celle, celle);
    EXPECT_EQ(num_detentori, 0);
    EXPECT_EQ(
        ui->messaggi("errore"),
        std::vector<std::string>{"kv posiz 2: valore -1 fuori dai limiti! valori ammessi da 0 a 10000000"});
}

// The diameters of a valve take the range of the inch-size table that fills them, the archive
// reader's too: a DN 2000 butterfly valve is stored and read back at the next start; a diameter
// beyond the range is refused in its box.
TEST_F(ValoriEditori, DiametriValvolaComeLeTabelleDeiDiametri) {
    num_valvole = 0;
    modo_valvola = 1;
    teditore_valvola v;
    v.iniziarc();
    v.edit[1] = "farfalla DN 2000";
    v.edit[3] = "1900";
    v.edit[4] = "12000";
    v.edit[8] = "2.5";
    v.processa_dati();
    EXPECT_FALSE(v.chiudi);
    EXPECT_EQ(
        ui->messaggi("errore"),
        std::vector<std::string>{"dmax [mm]: valore 12000 fuori dai limiti! valori ammessi da 0 a 10000"});

    ui->svuota();
    v.edit[4] = "2000";
    v.processa_dati();
    ASSERT_TRUE(v.chiudi);
    valvolame[1] = tvalvola{};
    leggi_valvolame(cartella_archivi / "valvolame.txt");
    ASSERT_EQ(num_valvole, 1);
    EXPECT_DOUBLE_EQ(valvolame[1].dmin, 1900);
    EXPECT_DOUBLE_EQ(valvolame[1].dmax, 2000);
}
