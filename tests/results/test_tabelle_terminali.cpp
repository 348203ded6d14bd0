// Radiator, fan-coil and diffuser tables on terminals laid by hand. Hand values: the
// radiator flow P / (dT 1.163) L/h, the emission factor ((Tm - Ta) / 50)^n, the return
// temperature Tm - W / (|Q| 1163) and the diffuser power laws k |Q|^n.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "calc/sottoreti.h"
#include "components/diffusori.h"
#include "components/fancoil.h"
#include "components/radiatori.h"
#include "results/formattatori_report.h"
#include "results/tabelle_terminali.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;
using idraven::test::righe_visore_scritte;

namespace {

class TabelleTerminali : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        test::progetto_pulito_da_capo();
        num_tabelle = 0;
        tabulato_su_secondario();
        num_righe_visore = 0;
        dati_generali.tipo_rete = 3;
        dati_generali.tipo_terminali = 1;
        dati_generali.salto_termico = 10;
        dati_generali.temperatura_mandata = 75;
        dati_generali.temperatura_ambiente = 20;
        archivio_radiatori[1] = tradiatore{};
        archivio_radiatori[1].nome = "Prova 600";
        archivio_radiatori[1].e50 = 100;
        archivio_radiatori[1].esponente = 1.3;
        num_radiatori = 1;
        // a unit of constant output: 5000 W at 50 K between water and room
        archivio_fancoil[1] = tfancoil{};
        archivio_fancoil[1].nome = "Prova FC";
        archivio_fancoil[1].wnom = 5000;
        archivio_fancoil[1].qnom = 400;
        archivio_fancoil[1].acqua = 0.001;
        archivio_fancoil[1].potenza_costante = 1;
        archivio_fancoil[1].k = 0.0001;
        archivio_fancoil[1].n = 2;
        num_fancoil = 1;
        bocchette[1] = tbocchetta{};
        bocchette[1].nome = "Griglia 300x150";
        bocchette[1].qnom = 250;
        bocchette[1].k_perdita = 0.01;
        bocchette[1].n_perdita = 2;
        bocchette[1].k_lancio = 0.05;
        bocchette[1].n_lancio = 1;
        bocchette[1].k_rumore = 20;
        bocchette[1].n_rumore = 0.1;
        num_bocchette = 1;
        num_rami = 4;
        for (int k = 1; k <= 4; ++k) rami[k] = tramo{};
        num_utenze = 0;
    }
    void TearDown() override {
        archivio_radiatori = s_radiatori;
        num_radiatori = s_num_radiatori;
        archivio_fancoil = s_fancoil;
        num_fancoil = s_num_fancoil;
        bocchette = s_bocchette;
        num_bocchette = s_num_bocchette;
        unita_gruppi = s_unita;
        dati_generali = s_dati;
        calcolo_reale = 0;
        num_rami = 0;
        num_utenze = 0;
        num_tabelle = 0;
        progetto_pulito::TearDown();
    }

    static tutenza& utenza(int u, int codice, int ramo, int nodo) {
        utenze[u] = tutenza{};
        utenze[u].codice = codice;
        utenze[u].ramo = ramo;
        utenze[u].nodo = nodo;
        utenze[u].fattore_correttivo = 1;
        num_utenze = std::max(num_utenze, u);
        return utenze[u];
    }
    static const ttabella_tabulato* tabella(std::string_view chiave) {
        for (int t = 1; t <= num_tabelle; ++t)
            if (indice_tabelle[t].titolo == chiave) return &indice_tabelle[t];
        return nullptr;
    }
    static std::string riga(void (*procedura)(std::uint16_t, stringa&), std::uint16_t i) {
        stringa r;
        procedura(i, r);
        return r.str();
    }
    static std::string riga_che_inizia(std::string_view inizio) {
        for (const auto& r : righe_visore_scritte())
            if (r.starts_with(inizio)) return r;
        return "";
    }

private:
    vettore<tradiatore, max_radiatori> s_radiatori = archivio_radiatori;
    std::int32_t s_num_radiatori = num_radiatori;
    vettore<tfancoil, max_fancoil> s_fancoil = archivio_fancoil;
    std::int16_t s_num_fancoil = num_fancoil;
    vettore<tbocchetta, max_bocchette> s_bocchette = bocchette;
    std::int16_t s_num_bocchette = num_bocchette;
    vettore<std::uint8_t, numero_gruppi_unita> s_unita = unita_gruppi;
    tdati_generali s_dati = dati_generali;
};

}  // namespace

// Nominal radiator rows: 1000 W at a 10 K drop is 1000 / 11.63 = 85.98 L/h.
TEST_F(TabelleTerminali, RadiatoriNominali) {
    calcolo_reale = 0;
    tutenza& a = utenza(1, 1, 4, 2);
    a.potenza = 1000;
    a.numero_elementi = 9;
    a.salto_termico = 10;
    a.temperatura_ambiente = 20;
    EXPECT_EQ(riga(riga_corpi_termici, 1),
              "   1    4   86.0   1000    9  10.0  20.0  1.00  100  P    Prova 600            ");

    struct caso {
        const char* nome;
        double potenza;
        std::uint8_t da_progetto;
        std::int32_t ramo;
        double salto_progetto;
        std::string attesa;  // the cells Q and FT, or the whole row
    };
    const std::vector<caso> casi = {
        {"potenza data 0", 0, 0, 4, 10, "   0.0   ---- "},
        {"salto 0", 1000, 1, 4, 0, "  ----   1000 "},
        {"da progettare senza potenza", 0, 1, 4, 10, ""},
        {"senza ramo", 1000, 1, 0, 10, std::string(60, ' ')},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        a.potenza = k.potenza;
        a.elementi_da_progetto = k.da_progetto;
        a.ramo = k.ramo;
        dati_generali.salto_termico = k.salto_progetto;
        const std::string r = riga(riga_corpi_termici, 1);
        if (k.attesa.empty() || k.attesa.size() == 60)
            EXPECT_EQ(r, k.attesa);
        else
            EXPECT_EQ(r.substr(10, 14), k.attesa);
    }
}

// Real radiator rows: ((60 - 20) / 50)^1.3 = 0.7482; the deviation of the emission from
// the design power with its sign, "0" without design power.
TEST_F(TabelleTerminali, RadiatoriDettagli) {
    calcolo_reale = 1;
    rami[2].portata = 0.086;
    tutenza& a = utenza(1, 1, 2, 3);
    a.stato = 1;
    a.temperatura_ingresso = 75;
    a.temperatura_uscita = 65;
    a.temperatura_media = 60;
    a.temperatura_ambiente = 20;
    a.emissione = 1100;
    a.potenza = 1000;
    EXPECT_EQ(riga(riga_radiatori_dettagli, 1),
              "    2   86.0   75.0   65.0   60.0   20.0   10.0   1.00   1100  0.748    +10.0");
    a.emissione = 950;
    EXPECT_EQ(riga(riga_radiatori_dettagli, 1).substr(68), "    -5.00");
    a.potenza = 0;
    EXPECT_EQ(riga(riga_radiatori_dettagli, 1).substr(68), "        0");
    a.stato = 2;
    EXPECT_EQ(riga(riga_radiatori_dettagli, 1), std::string(60, ' '));
}

// A fan-coil plant: one unit of 5000 W fed at 75 C in a 25 C room, pump branch 0.5 m3/h:
// Tr = 75 - 5000 / (0.5 x 1163) = 66.40 C, whichever way the pump branch is drawn.
TEST_F(TabelleTerminali, TemperaturaDiRitornoEVentilconvettori) {
    struct caso {
        const char* nome;
        std::int16_t ramo_pompa;
        double portata_pompa;
        const char* ritorno;
    };
    const std::vector<caso> casi = {
        {"pompa nel verso del disegno", 3, 0.5, "Temperatura di ritorno [°C]:  66.4"},
        {"pompa disegnata al contrario", 3, -0.5, "Temperatura di ritorno [°C]:  66.4"},
        {"senza ramo pompa", 0, 0.5, "Temperatura di ritorno [°C]:   0.0"},
        {"pompa ferma", 3, 0, "Temperatura di ritorno [°C]:   0.0"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        SetUp();
        dati_generali.tipo_rete = 5;
        dati_generali.tipo_terminali = 2;
        dati_generali.temperatura_ambiente = 25;
        dati_generali.rami_pompe[1] = k.ramo_pompa;
        rami[3].portata = k.portata_pompa;
        rami[1].portata = -0.5;  // the unit's branch drawn against the flow
        utenza(1, 1, 1, 2).tipo_utenza = 2;
        derivazioni[1] = trete{};
        derivazioni[1].nodo[++derivazioni[1].nn] = 2;
        derivazioni[1].q = 0.5;
        num_derivazioni = 1;
        calcolo_reale = 1;
        double totale = 0;
        report_emissione_corpi_termici(0, totale);
        EXPECT_NEAR(totale, 5000, 1e-9);
        EXPECT_EQ(riga_che_inizia("Emissione totale    [W]:"), "Emissione totale    [W]:  5000");
        EXPECT_EQ(riga_che_inizia("Temperatura di mandata [°C]:"), "Temperatura di mandata [°C]:  75.0");
        EXPECT_EQ(riga_che_inizia("Temperatura di ritorno [°C]:"), k.ritorno);
        // the row shows the signed flow; output and outlet follow its magnitude, and the
        // outlet temperature is kept on the user: 75 - 5000 / (1162 x 0.5) = 66.39
        const auto* t = tabella("reportfancoil2");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(righe_visore[t->prima_riga].str(),
                  "    1    1    -500    5000   66.4   25.0  Prova FC                ");
        EXPECT_NEAR(utenze[1].temperatura_uscita, 75 - 5000 / (1162 * 0.5), 1e-9);
    }
}

// Nominal call: the nominal flow of the unit and the single total line; the unit at
// 0.4 m3/h in a 20 C room gives 5000 x 55 / 50 = 5500 W, outlet 75 - 5500 / (1162 x 0.4).
TEST_F(TabelleTerminali, VentilconvettoriNominali) {
    dati_generali.tipo_rete = 5;
    dati_generali.tipo_terminali = 2;
    tutenza& u = utenza(1, 1, 1, 2);
    u.tipo_utenza = 2;
    u.portata_utenza = 0.4;
    derivazioni[1] = trete{};
    derivazioni[1].nodo[++derivazioni[1].nn] = 2;
    num_derivazioni = 1;
    calcolo_reale = 0;
    double totale = 0;
    report_emissione_corpi_termici(1, totale);
    ASSERT_NE(tabella("reportfancoil"), nullptr);
    EXPECT_EQ(riga_che_inizia("Emissione totale[W]:"), "Emissione totale[W]:  5500");
    EXPECT_EQ(riga_che_inizia("Temperatura"), "");
    EXPECT_EQ(riga_che_inizia("    1    1 "),
              "    1    1     400    5500   63.2   20.0  Prova FC                ");
}

// Fan-coil losses: k Q^n = 0.0001 x 500^2 = 25 m of water at 0.5 m3/h, shown in the unit
// that the unit line names.
TEST_F(TabelleTerminali, PerditeVentilconvettori) {
    dati_generali.tipo_rete = 5;
    dati_generali.tipo_terminali = 2;
    unita_gruppi[3] = 5;  // heating in m of water
    rami[1].portata = -0.5;
    utenza(1, 1, 1, 2);
    utenza(2, 0, 2, 3);
    utenza(3, 7, 3, 4);  // a code the archive does not hold
    report_perdite_fancoil();
    const auto righe = righe_visore_scritte();
    const auto* t = tabella("reportperditefancoil");
    ASSERT_NE(t, nullptr);
    // each title and unit ends where its figures end
    EXPECT_EQ(righe_visore[t->riga_colonne].str(),
              "%ramo  fancoil                               Q   perdita");
    EXPECT_EQ(righe_visore[t->riga_unita].str(), "%                                         mc/h      mH2O");
    const std::string r = righe_visore[t->prima_riga].str();
    EXPECT_EQ(r.substr(0, 36), "   1  Prova FC                      ");
    EXPECT_EQ(r.substr(36, 9), "   -0.500");
    EXPECT_NEAR(std::stod(r.substr(45, 10)), 25, 0.01);
    // blank rows: the user without unit, the code outside the archive
    EXPECT_EQ(righe_visore[t->prima_riga + 1].str(), std::string(60, ' '));
    EXPECT_EQ(righe_visore[t->prima_riga + 2].str(), std::string(60, ' '));
}

// Diffusers, in air-duct and building-drainage networks alike: drop 0.01 x 200^2 = 400 Pa,
// throw 0.05 x 200 = 10 m, noise 20 x 200^0.1 = 33.96 dB for a branch drawn against its
// flow of 200 m3/h.
TEST_F(TabelleTerminali, Bocchette) {
    for (std::uint8_t tipo : {10, 12}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        SetUp();
        dati_generali.tipo_rete = tipo;
        rami[2].portata = -200;
        utenza(1, 1, 2, 3);
        utenza(2, 1, 0, 4);
        report_bocchette();
        EXPECT_EQ(titolo_tabulato, "DETTAGLI bocchette");
        const auto* t = tabella("reportperditediffusori");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(righe_visore[t->riga_intestazione].str(), "%Perdite Bocchette");
        EXPECT_EQ(righe_visore[t->prima_riga].str(),
                  "   2    1  Griglia 300x150         250   -200     400   10.00    34.0");
        EXPECT_EQ(righe_visore[t->prima_riga + 1].str(), std::string(60, ' '));
    }
    EXPECT_EQ(ultima_utenza_del_nodo(2), 1);
    utenza(3, 1, 2, 5);
    EXPECT_EQ(ultima_utenza_del_nodo(2), 3);
    EXPECT_EQ(ultima_utenza_del_nodo(7), 0);
}

// A terminal kind that is neither radiators nor fan-coils: no emitter table, the total
// lines all the same.
TEST_F(TabelleTerminali, AltriTerminaliSoloTotali) {
    dati_generali.tipo_terminali = 40;
    utenza(1, 1, 1, 2).potenza = 1000;
    calcolo_reale = 1;
    double totale = 0;
    report_emissione_corpi_termici(0, totale);
    EXPECT_EQ(num_tabelle, 0);
    EXPECT_EQ(riga_che_inizia("Emissione totale    [W]:"), "Emissione totale    [W]:     0");
    EXPECT_EQ(riga_che_inizia("Temperatura di ritorno [°C]:"), "Temperatura di ritorno [°C]:   0.0");
}
