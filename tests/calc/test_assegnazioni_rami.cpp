// Branch assignments of the text commands with their imposed/default marks, the existence
// checks of archive codes typed in texts, the diameter-word pipe codes from the options, and
// the gas flow of a power.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/fluidi.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/disegno.h"
#include "input/utenze_testo.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

class AssegnazioniRami : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        num_rami = 3;
        num_log_errori = 0;
        num_righe_tabulato = 0;
        testo_corrente = 5;
        testi_errore[5] = 0;
    }
    void TearDown() override {
        testo_corrente = 0;
        testi_errore[5] = 0;
        num_righe_tabulato = 0;
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }
    static std::string ultimo_errore() { return num_log_errori ? log_errori[num_log_errori].str() : ""; }
    test::ui_registrata ui;
};

}  // namespace

TEST_F(AssegnazioniRami, TubazioneTroncataEImpostaFuoriSerie) {
    tramo& r = rami[2];
    r.serie = 4;
    assegna_tubazione_ramo(2, 0.9);  // truncates to 0: nothing
    EXPECT_EQ(r.tubazione, 0);
    EXPECT_EQ(r.diametro_fisso, 0);
    EXPECT_EQ(r.serie_default, 1);
    EXPECT_EQ(r.serie, 4);

    assegna_tubazione_ramo(2, 12.7);
    EXPECT_EQ(r.tubazione, 12);
    EXPECT_EQ(r.diametro_fisso, 1);
    EXPECT_EQ(r.serie_default, 0);
    EXPECT_EQ(r.serie, 0);

    assegna_tubazione_ramo(0, 7);  // branch 0: nothing, no failure
    assegna_tubazione_tipo_ramo(3, 2, 0.5);
    EXPECT_EQ(rami[3].tubazione, 0);
    EXPECT_EQ(rami[3].detentore, 0);
    assegna_tubazione_tipo_ramo(3, 2, 5.5);  // sewer "R=": section kind in the lockshield field
    EXPECT_EQ(rami[3].tubazione, 5);
    EXPECT_EQ(rami[3].detentore, 2);
    EXPECT_EQ(rami[3].diametro_fisso, 1);
}

TEST_F(AssegnazioniRami, SerieNonSostituisceUnaTubazioneImposta) {
    assegna_serie_tubi_ramo(1, 0);
    EXPECT_EQ(rami[1].serie, 0);
    EXPECT_EQ(rami[1].serie_default, 1);
    assegna_serie_tubi_ramo(1, 6);
    EXPECT_EQ(rami[1].serie, 6);
    EXPECT_EQ(rami[1].serie_default, 0);

    assegna_tubazione_ramo(2, 30);
    assegna_serie_tubi_ramo(2, 6);
    EXPECT_EQ(rami[2].serie, 0);
    EXPECT_EQ(rami[2].tubazione, 30);
}

TEST_F(AssegnazioniRami, ValvolaEDetentoreConLeLoroMarche) {
    tramo& r = rami[1];
    r.serie_valvole = 3;
    assegna_valvola_ramo(1, 4.8, 0);  // no count: one valve
    EXPECT_EQ(r.valvola, 4);
    EXPECT_EQ(r.numero_valvole, 1);
    EXPECT_EQ(r.nessuna_serie_valvole, 1);
    EXPECT_EQ(r.serie_valvole, 0);
    EXPECT_EQ(r.valvole_default, 0);
    assegna_valvola_ramo(1, 6, 255.9);
    EXPECT_EQ(r.valvola, 6);
    EXPECT_EQ(r.numero_valvole, 255);

    assegna_valvola_ramo(2, 0.7, 3);
    EXPECT_EQ(rami[2].valvola, 0);
    EXPECT_EQ(rami[2].valvole_default, 1);

    tramo& d = rami[3];
    d.serie_detentori = 2;
    assegna_detentore_ramo(3, 0.99);
    EXPECT_EQ(d.detentore, 0);
    EXPECT_EQ(d.detentori_default, 1);
    assegna_detentore_ramo(3, 9.6);
    EXPECT_EQ(d.detentore, 9);
    EXPECT_EQ(d.nessuna_serie_detentori, 1);
    EXPECT_EQ(d.detentori_default, 0);
    EXPECT_EQ(d.serie_detentori, 0);
    EXPECT_EQ(num_log_errori, 0);
}

// A count beyond the byte of the branch used to abort the whole interpretation: the text is
// reported and the command places nothing, the analysis goes on.
TEST_F(AssegnazioniRami, PiuDi255ValvoleSegnalatoENonAssegnato) {
    rami[2].valvola = 3;
    rami[2].numero_valvole = 2;
    EXPECT_NO_THROW(assegna_valvola_ramo(2, 7, 300));
    EXPECT_EQ(rami[2].valvola, 3);
    EXPECT_EQ(rami[2].numero_valvole, 2);
    EXPECT_EQ(rami[2].valvole_default, 1);
    EXPECT_EQ(testi_errore[5], 1);
    EXPECT_EQ(ultimo_errore(), "numero valvole=300 oltre 255: valvola non assegnata");
    ASSERT_EQ(num_righe_tabulato, 1);
    EXPECT_EQ(righe_tabulato[1].str(), "@[  5] numero valvole=300 oltre 255: valvola non assegnata");

    assegna_valvola_ramo(2, 7, 4);  // the next command works
    EXPECT_EQ(rami[2].valvola, 7);
    EXPECT_EQ(rami[2].numero_valvole, 4);
}

namespace {

struct caso_esistenza {
    const char* nome;
    std::uint8_t tipo_rete;
    bool (*controllo)(long long);
    long long codice;
    bool atteso;
    const char* messaggio;  // "" when the check passes or writes none
};

}  // namespace

TEST_F(AssegnazioniRami, ControlliDiEsistenzaConILoroMessaggi) {
    const std::int16_t salva[] = {num_tubi,     num_canali, num_fluidi,      num_detentori, num_valvole,
                                  num_serrande, num_pompe,  num_ventilatori, num_serie_tubi};
    const decltype(serie_tubi) serie_lette = serie_tubi;
    const tdetentore det1 = detentori[1], det2 = detentori[2];
    num_tubi = 40;
    num_canali = 631;
    num_fluidi = 25;
    num_detentori = 2;
    num_valvole = 10;
    num_serrande = 0;
    num_pompe = 3;
    num_ventilatori = 5;
    // series 1 and 2 alone named: any other named series would exist
    for (tserie_tubi& s : serie_tubi) s.nome = "";
    num_serie_tubi = 2;
    serie_tubi[1].nome = "rame";
    serie_tubi[2].nome = "acciaio";
    // a pipe for each series: a series without pipes in the archive counts as absent
    const ttubo tubo1 = tubi[1], tubo2 = tubi[2];
    for (int s = 1; s <= 2; ++s) {
        tubi[s] = ttubo{"tubo di prova", 20.0, 16.0, static_cast<std::uint8_t>(s), 0};
        serie_tubi[s].primo_tubo = static_cast<std::int16_t>(s);
        serie_tubi[s].ultimo_tubo = static_cast<std::int16_t>(s);
    }
    detentori[1].serie = 3;
    detentori[2].serie = 0;

    const caso_esistenza casi[] = {
        {"tubo", 7, esiste_tubazione, 40, true, ""},
        {"tubo oltre", 7, esiste_tubazione, 41, false, ""},
        {"canale", 10, esiste_tubazione, 631, true, ""},
        // building drainage is laid in pipes: its T= codes are pipes, its P= codes pumps
        {"tubo scarichi", 12, esiste_tubazione, 40, true, ""},
        {"tubo scarichi oltre", 12, esiste_tubazione, 41, false, ""},
        {"pompa scarichi oltre", 12, esiste_pompa, 4, false, "codice pompa=  4  inesistente"},
        {"fluido 0", 7, esiste_fluido, 0, false, "codice fluido=  0  inesistente"},
        {"fluido", 7, esiste_fluido, 25, true, ""},
        {"detentore", 3, esiste_detentore, 2, true, ""},
        {"detentore oltre", 3, esiste_detentore, 3, false, "codice detentore=  3  inesistente"},
        {"valvola 0", 7, esiste_valvola, 0, false, "codice valvola=  0 inesistente"},
        {"valvola", 7, esiste_valvola, 10, true, ""},
        {"serranda", 12, esiste_valvola, 1, false, "codice valvola=  1 inesistente"},
        {"pompa", 7, esiste_pompa, 3, true, ""},
        {"pompa oltre", 7, esiste_pompa, 4, false, "codice pompa=  4  inesistente"},
        {"ventilatore", 10, esiste_pompa, 5, true, ""},
        {"ventilatore oltre", 10, esiste_pompa, 6, false, " codice ventilatore=  6  inesistente"},
        {"serie tubi", 7, esiste_serie_tubi, 2, true, ""},
        {"serie tubi oltre", 7, esiste_serie_tubi, 3, false, "Serie tubi=  3  inesistente"},
        {"serie canali", 10, esiste_serie_tubi, 2, true, ""},
        {"serie canali oltre", 10, esiste_serie_tubi, 3, false, "Serie tubi=  3  inesistente"},
        {"serie tubi scarichi", 12, esiste_serie_tubi, 2, true, ""},
        {"serie tubi scarichi oltre", 12, esiste_serie_tubi, 3, false, "Serie tubi=  3  inesistente"},
        {"serie detentori", 3, esiste_serie_detentori, 3, true, ""},
        {"serie detentori 0", 3, esiste_serie_detentori, 0, false, "Serie detentori=  0  inesistente"},
        {"serie detentori 1", 3, esiste_serie_detentori, 1, false, "Serie detentori=  1  inesistente"},
    };
    for (const caso_esistenza& c : casi) {
        dati_generali.tipo_rete = c.tipo_rete;
        num_log_errori = 0;
        testi_errore[5] = 0;
        EXPECT_EQ(c.controllo(c.codice), c.atteso) << c.nome;
        EXPECT_EQ(ultimo_errore(), c.messaggio) << c.nome;
        EXPECT_EQ(testi_errore[5], c.messaggio[0] ? 1 : 0) << c.nome;
    }

    num_tubi = salva[0];
    num_canali = salva[1];
    num_fluidi = salva[2];
    num_detentori = salva[3];
    num_valvole = salva[4];
    num_serrande = salva[5];
    num_pompe = salva[6];
    num_ventilatori = salva[7];
    num_serie_tubi = salva[8];
    serie_tubi = serie_lette;
    tubi[1] = tubo1;
    tubi[2] = tubo2;
    detentori[1] = det1;
    detentori[2] = det2;
}

TEST_F(AssegnazioniRami, TestoNumeroBreve) {
    const std::pair<long long, const char*> casi[] = {{0, "0"}, {7, "7"}, {42, "42"}, {999, "999"}};
    for (const auto& [n, atteso] : casi) {
        std::string t = "vecchio";
        testo_numero_breve(n, t);
        EXPECT_EQ(t, atteso);
        EXPECT_EQ(testo_numero_breve(n), atteso);
    }
}

// The 13 options give D20 and the 12 words after it. A value outside the word's range used
// to stop the start-up: it is now held at the nearest end with one warning for all.
TEST_F(AssegnazioniRami, ParoleDellaGrigliaDalleOpzioni) {
    const vettore<double, 120> salvate = opzioni;
    for (int k = 106; k <= 118; ++k) opzioni[k] = 201 + (k - 106) + 0.7;
    imposta_parametri_griglia();
    EXPECT_EQ(tubo_base_diametri, 201);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(codici_tubo_diametri[i], 201 + i) << i;
    EXPECT_TRUE(ui->registro.empty());

    opzioni[107] = 70000;
    opzioni[110] = -3;
    opzioni[118] = 65535.9;
    EXPECT_NO_THROW(imposta_parametri_griglia());
    EXPECT_EQ(codici_tubo_diametri[1], 65535);
    EXPECT_EQ(codici_tubo_diametri[4], 0);
    EXPECT_EQ(codici_tubo_diametri[12], 65535);
    EXPECT_EQ(codici_tubo_diametri[2], 203);
    EXPECT_EQ(
        ui->messaggi("avvertimento"),
        std::vector<std::string>{
            "codici tubo dei diametri fuori dai limiti 0..65535, ricondotti nei limiti: opzioni 107 110"});
    opzioni = salvate;
    imposta_parametri_griglia();
}

// EN 437 reference gases at 15 C, 1013.25 mbar: G20 Hi = 34.02 MJ/m3, G31 Hi = 88.00 MJ/m3.
// A 24 kW boiler burns 24 x 3600 / 34020 = 2.5397 m3/h of natural gas, 0.9818 m3/h of propane.
TEST_F(AssegnazioniRami, PortataGasDaPotenza) {
    leggi_fluidi(test::cartella_eseguibile() / "archivi" / "fluidi.txt");
    dati_generali.tipo_rete = 1;
    dati_generali.fluido = 0;
    EXPECT_NEAR(portata_da_potenza_gas(24), 2.5397, 5e-5);
    EXPECT_EQ(dati_generali.fluido, 11);  // no fluid: natural gas
    dati_generali.fluido = 13;
    EXPECT_NEAR(portata_da_potenza_gas(24), 0.98182, 5e-6);
    dati_generali.fluido = 3;  // water has no heating value
    EXPECT_EQ(portata_da_potenza_gas(24), 0);
}
