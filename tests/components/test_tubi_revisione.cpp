// Review of the pipe library: a choice from a series takes only the pipes of that series
// (the user's pipes at the free codes from 618 on put other materials inside a series'
// first..last range), and a pipe code outside the archive loads an empty record, so that
// no figure is ever taken from the pipe loaded before.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/tabulato.h"
#include "components/dimensionamento_rami.h"
#include "components/dimensionamento_tubi.h"
#include "components/perdite_ramo.h"
#include "components/perdite_tubi.h"
#include "stato_componenti.h"
#include "support/ambiente_test.h"

using namespace idraven;

namespace {

// The shipped archive with three user pipes at the free codes 618..620, as data/README.md
// tells users to add them:
//   618  an ASME B36.10M 12" sch 40 pipe (series 11), 303.2 mm inside;
//   619  a steel EN 10255 record left without its inner diameter (series 6, 0 mm);
//   620  a steel EN 10255 DN200 (series 6), 206.5 mm inside.
// Series 6 (black steel EN 10255, codes 58..69, DN10 12.6 mm to DN150 155.1 mm) then runs
// from code 58 to code 620, and its range holds every other series of codes 70..617.
class TubiRevisione : public test::StatoComponenti {
protected:
    void SetUp() override {
        StatoComponenti::SetUp();
        const auto archivi = test::cartella_eseguibile() / "archivi";
        leggi_serietubi(archivi / "serietubi.txt");
        std::vector<std::string> righe;
        {
            std::ifstream file(archivi / "tubazioni_nuovo.txt");
            for (std::string r; std::getline(file, r);) righe.push_back(r);
        }
        ASSERT_GE(righe.size(), 620u * 5);
        metti_record(righe, 618, "12in sch40 ASME", "323.8", "303.2", "11", "95.00");
        metti_record(righe, 619, "DN175 da completare", "193.7", "0", "6", "0");
        metti_record(righe, 620, "DN200 prova", "219.1", "206.5", "6", "80.00");
        std::string testo;
        for (const std::string& r : righe) testo += r + "\n";
        cartella.scrivi("tubazioni_nuovo.txt", testo);
        leggi_tubazioni(cartella / "tubazioni_nuovo.txt");

        densita = 998.2;  // water at 20 C
        viscosita = 1.004;
        dati_generali.tipo_rete = 3;
        classe_pressione_gas = 0;
        dati_generali.diametro_minimo = 9.9;
        num_utenze = 0;
        num_rami = 3;
        for (int b = 1; b <= 3; ++b) {
            rami[b] = tramo{};
            rami[b].lunghezza = 10;
            rami[b].portata = 2;
        }
    }
    void TearDown() override {
        for (int b = 1; b <= 3; ++b) rami[b] = tramo{};
        for (int p = 1; p <= 2; ++p) percorsi[p] = tpercorso{};
        num_percorsi = s_num_percorsi;
        num_utenze = s_num_utenze;
        StatoComponenti::TearDown();
    }

    static void metti_record(std::vector<std::string>& righe, int codice, const char* nome, const char* de,
                             const char* di, const char* serie, const char* costo) {
        const std::size_t i = static_cast<std::size_t>(codice - 1) * 5;
        righe[i] = nome;
        righe[i + 1] = de;
        righe[i + 2] = di;
        righe[i + 3] = serie;
        righe[i + 4] = costo;
    }

    // The choice is a pipe of series 6 with an inner diameter.
    static void della_serie_6(std::int32_t k) {
        ASSERT_GE(k, 1);
        EXPECT_EQ(tubi[k].serie, 6) << "codice " << k;
        EXPECT_GT(tubi[k].diametro_interno, 0) << "codice " << k;
    }

private:
    std::int16_t s_num_percorsi = num_percorsi;
    std::int32_t s_num_utenze = num_utenze;
};

}  // namespace

TEST_F(TubiRevisione, LaSerieAbbracciaAltreSerie) {
    // the fault's premise: series 6 now ranges over every other series of 70..617
    EXPECT_EQ(serie_tubi[6].primo_tubo, 58);
    EXPECT_EQ(serie_tubi[6].ultimo_tubo, 620);
    EXPECT_EQ(num_tubi, 646);
    EXPECT_EQ(tubi[70].serie, 7);
    EXPECT_EQ(tubi[618].serie, 11);
    EXPECT_EQ(tubi[619].diametro_interno, 0);
    EXPECT_TRUE(tubo_della_serie(620, 6));
    EXPECT_FALSE(tubo_della_serie(618, 6));  // another series
    EXPECT_FALSE(tubo_della_serie(619, 6));  // no inner diameter
    EXPECT_FALSE(tubo_della_serie(600, 0));  // a free slot
    EXPECT_FALSE(tubo_della_serie(70, 6));
}

// 200 m3/h of water: DN150 (155.1 mm) loses about 460 Pa/m at 2.9 m/s, DN200 (206.5 mm)
// about 110 Pa/m at 1.66 m/s. The walk over 58..620 used to take the first pipe of codes
// 70..617 of any series that met the limit (or the record without a diameter, whose loss
// is 0); it must take DN200 of its own series.
TEST_F(TubiRevisione, SceltaPerPerditaMediaSoloTubiDellaSerie) {
    std::int32_t k = 0;
    scegli_tubo_serie(6, 1, k, 300, 200);
    della_serie_6(k);
    EXPECT_EQ(k, 620);
    // nothing meets the limit: the last pipe of the series, not the last code of the range
    scegli_tubo_serie(6, 1, k, 300, 1e5);
    EXPECT_EQ(k, 620);
    // within the shipped pipes nothing changes
    scegli_tubo_serie(6, 1, k, 300, 15);
    EXPECT_EQ(k, 65);
    // a branch of length 0: the first pipe of the series
    rami[1].lunghezza = 0;
    scegli_tubo_serie(6, 1, k, 300, 200);
    EXPECT_EQ(k, 58);
}

TEST_F(TubiRevisione, SceltaPerVelocitaSoloTubiDellaSerie) {
    // 200 m3/h: 2.94 m/s in 155.1 mm (limit 2.5), 1.66 m/s in 206.5 mm; the record without
    // a diameter has velocity 0 and used to pass
    std::int32_t k = 0;
    scegli_tubo_velocita(6, k, 200);
    della_serie_6(k);
    EXPECT_EQ(k, 620);
    scegli_tubo_velocita(6, k, 1e5);  // nothing is fast enough: the last pipe of the series
    EXPECT_EQ(k, 620);
    scegli_tubo_velocita(6, k, 20);
    EXPECT_EQ(k, 65);
}

TEST_F(TubiRevisione, SceltaPerPerditaDelRamoEDiametroMinimoSoloTubiDellaSerie) {
    // 200 m3/h on 10 m with 2000 Pa allowed: DN150 loses about 4600 Pa, DN200 1100 Pa
    rami[1].portata = 200;
    scegli_tubo_perdita(1, 6, 2000);
    della_serie_6(rami[1].tubazione);
    EXPECT_EQ(rami[1].tubazione, 620);
    // 100 m3/h: DN150 (about 1200 Pa; DN125 3000 Pa); a minimum of 200 mm moves it to the
    // next pipe of the series, DN200, not to codes 70, 71, 72 (series 7, DN15..DN25)
    rami[1].portata = 100;
    scegli_tubo_perdita(1, 6, 2000);
    EXPECT_EQ(rami[1].tubazione, 69);
    dati_generali.diametro_minimo = 200;
    scegli_tubo_perdita(1, 6, 2000);
    EXPECT_EQ(rami[1].tubazione, 620);
    // a minimum above the whole series: its last pipe
    dati_generali.diametro_minimo = 400;
    scegli_tubo_perdita(1, 6, 2000);
    EXPECT_EQ(rami[1].tubazione, 620);
}

TEST_F(TubiRevisione, RamoInAcciaioDimensionatoConLaSuaSerie) {
    dati_generali.serie_progetto = 6;
    dati_generali.perdita_ammessa = 300;
    rami[1].serie_default = 1;
    rami[1].portata = 200;
    for (int metodo : {1, 2, 3}) {
        dati_generali.metodo_calcolo = static_cast<std::uint8_t>(metodo);
        rami[1].tubazione = 0;
        num_righe_tabulato = 0;
        dimensiona_ramo(1, true);
        EXPECT_EQ(rami[1].tubazione, 620) << "metodo " << metodo;
        ASSERT_EQ(num_righe_tabulato, 1);
        EXPECT_NE(righe_tabulato[1].str().find("DN200 prov"), std::string::npos) << righe_tabulato[1].str();
    }
}

TEST_F(TubiRevisione, PassoDiDiametroSoloNellaSerie) {
    // 69 -> 70 leaves the series; 620 -> 619 has no diameter; 65 -> 66 and 66 -> 65 stay
    EXPECT_FALSE(tubo_superiore_stessa_serie(69, 1));
    EXPECT_FALSE(tubo_inferiore_stessa_serie(620, 1));
    EXPECT_TRUE(tubo_superiore_stessa_serie(65, 1));
    EXPECT_TRUE(tubo_inferiore_stessa_serie(66, 1));
    EXPECT_FALSE(tubo_superiore_stessa_serie(0, 1));
    EXPECT_FALSE(tubo_inferiore_stessa_serie(700, 1));
}

TEST_F(TubiRevisione, CodiceFuoriArchivioRecordVuoto) {
    for (std::int32_t codice : {0, -3, 647, 1500, 1501, 600, 619}) {
        carica_tubo(61);  // a pipe before: DN25, 27.3 mm
        ASSERT_EQ(tubo_corrente.diametro_interno, 27.3);
        carica_tubo(codice);
        EXPECT_TRUE(tubo_corrente.nome.vuoto()) << codice;
        EXPECT_EQ(tubo_corrente.diametro_interno, 0) << codice;
        EXPECT_EQ(tubo_corrente.diametro_esterno, 0) << codice;
        EXPECT_EQ(tubo_corrente.serie, 0) << codice;
        EXPECT_FALSE(tubo_in_archivio(codice)) << codice;
        carica_tubo(61);
        EXPECT_EQ(nome_tubo(codice), std::string(15, ' ')) << codice;
        carica_tubo(61);
        EXPECT_EQ(velocita_tubo(codice, 2), 0) << codice;
        carica_tubo(61);
        EXPECT_EQ(perdita_unitaria_tubo(codice, 2), 0) << codice;
        carica_tubo(61);
        EXPECT_EQ(massa_tubo_metro(codice), 0) << codice;
        carica_tubo(61);
        EXPECT_EQ(perdita_concentrata_ramo(codice, 1, 2.5, 2), 0) << codice;
    }
    EXPECT_TRUE(tubo_in_archivio(61));
    EXPECT_TRUE(tubo_in_archivio(646));
    EXPECT_EQ(stop_calcolo, 0);
}

// A branch with pipe code 0 computed after a branch with a pipe used to get that pipe's
// velocity and loss.
TEST_F(TubiRevisione, RamoSenzaTuboNessunaPerditaDaAltriTubi) {
    num_rami = 2;
    rami[1].tubazione = 61;
    rami[2].tubazione = 0;
    rami[2].codici_disc[1] = 1;
    rami[2].numeri_disc[1] = 2;
    for (std::uint8_t tipo : {3, 5, 8}) {  // heating, aqueduct, fire fighting
        dati_generali.tipo_rete = tipo;
        for (std::int32_t codice : {0, -5, 600, 700}) {
            rami[2].tubazione = codice;
            const tidraulica_ramo con_tubo = perdite_ramo_complete(1);
            ASSERT_GT(con_tubo.distribuita, 0) << int(tipo);
            const tidraulica_ramo d = perdite_ramo_complete(2);
            EXPECT_EQ(d.velocita, 0) << int(tipo) << " " << codice;
            EXPECT_EQ(d.distribuita, 0) << int(tipo) << " " << codice;
            EXPECT_EQ(d.concentrata, 0) << int(tipo) << " " << codice;
            EXPECT_EQ(d.totale, 0) << int(tipo) << " " << codice;
            perdite_ramo_complete(1);
            const tidraulica_ramo s = perdite_ramo_semplici(2);
            EXPECT_EQ(s.velocita, 0) << int(tipo) << " " << codice;
            EXPECT_EQ(s.totale, 0) << int(tipo) << " " << codice;
            perdite_ramo_complete(1);
            EXPECT_EQ(diametro_interno_ramo(2), 0) << codice;
            perdite_ramo_complete(1);
            EXPECT_EQ(perdita_ramo_tubo(2), 0) << codice;
        }
    }
    // fire fighting by Hazen-Williams: no loss from the pipe loaded before
    dati_generali.tipo_rete = 8;
    carica_tubo(61);
    EXPECT_EQ(perdita_hazen_williams(0, 2, 300), 0);
    EXPECT_EQ(perdita_hazen_williams(700, 2, 300), 0);
    EXPECT_EQ(stop_calcolo, 0);
}

// The reports that stop at a branch without a pipe treat a code outside the archive as no
// pipe, rather than listing it with a loss of 0 inside the path's sum.
TEST_F(TubiRevisione, RapportiFermiAlRamoFuoriArchivio) {
    num_rami = 2;
    rami[1].tubazione = 61;
    rami[2].tubazione = 700;
    num_percorsi = 1;
    percorsi[1] = tpercorso{};
    percorsi[1].num_rami = 2;
    percorsi[1].rami[1] = 1;
    percorsi[1].rami[2] = 2;
    dati_generali.metodo_calcolo = 1;
    num_righe_tabulato = 0;
    esame_circuito_sfavorito();
    EXPECT_EQ(num_righe_tabulato, 0);  // no report, as for code 0
    rami[2].tubazione = 62;
    esame_circuito_sfavorito();
    EXPECT_GT(num_righe_tabulato, 0);
}
