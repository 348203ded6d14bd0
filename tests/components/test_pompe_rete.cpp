// The pumps of the project slots and their "Esame dati" report, on the pump
// H = 30 - 0.01 Q^2 m (5..50 m3/h) worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambiente_pompe.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "components/fluidi.h"
#include "components/pompe_rete.h"

using namespace idraven;

namespace {

class PompeRete : public test::AmbientePompe {
protected:
    void SetUp() override {
        AmbientePompe::SetUp();
        pompe[1] = pompa_quadratica();
        num_pompe = 1;
        dati_generali.tipo_rete = 3;
        densita = 0;  // water
        viscosita = 0;
        num_rami = 2;
        rami[1] = tramo{};
        rami[2] = tramo{};
        rami[1].portata = 20;
        for (int i = 1; i <= num_slot_pompe; ++i) {
            dati_generali.codici_pompe[i] = 0;
            dati_generali.rami_pompe[i] = 0;
            dati_generali.numero_pompe[i] = 0;
            dati_generali.pompe_in_parallelo[i] = 0;
            dati_generali.velocita_pompe[i] = 100;
        }
        dati_generali.codici_pompe[1] = 1;
        dati_generali.rami_pompe[1] = 1;
    }
    // The report of slot 1 on branch 1 at flow q, its design flow `progetto`, in a fresh listing
    // and with no failed check counted before it.
    static void esamina(std::uint8_t tipo, double q, double progetto, int nominale) {
        num_righe_tabulato = 0;
        verifiche_fallite = 0;
        dati_generali.tipo_rete = tipo;
        rami[1].portata = q;
        rami[1].portata_nominale_salvata = progetto;
        carica_pompe_impianto();
        rapporto_pompe(nominale);
    }
    static bool c_e(const std::string& testo) {
        for (int i = 0; i <= num_righe_tabulato; ++i)
            if (righe_tabulato[i].str() == testo) return true;
        return false;
    }
    static bool contiene(const std::string& pezzo) {
        for (int i = 0; i <= num_righe_tabulato; ++i)
            if (righe_tabulato[i].str().find(pezzo) != std::string::npos) return true;
        return false;
    }
};

TEST_F(PompeRete, ConversioniPortata) {
    EXPECT_DOUBLE_EQ(da_mch_a_lmin(36), 600);
    EXPECT_DOUBLE_EQ(da_lmin_a_mch(600), 36);
}

TEST_F(PompeRete, CaricaSlotEntroArchivio) {
    dati_generali.codici_pompe[2] = 2;  // beyond the archive of one pump
    dati_generali.codici_pompe[3] = -1;
    carica_pompe_impianto();
    EXPECT_EQ(pompe_impianto[1].nome.str(), "prova quadratica");
    EXPECT_EQ(pompe_impianto[2].nome.str(), "nessuna");
    EXPECT_EQ(pompe_impianto[3].nome.str(), "nessuna");
    EXPECT_EQ(pompe_impianto[8].nome.str(), "nessuna");
}

TEST_F(PompeRete, NienteInReteGas) {
    dati_generali.tipo_rete = 1;
    ASSERT_TRUE(rete_gas());
    pompe_impianto[1].nome = "prima";
    carica_pompe_impianto();
    EXPECT_EQ(pompe_impianto[1].nome.str(), "prima");
}

// Single pump at speed 100: H(20) = 30 - 4 = 26 m, P = 2.725 x 20 x 26 = 1417 W, range
// 5..50 m3/h, heads 29.75 m at 5 and 5 m at 50.
TEST_F(PompeRete, PompaSingolaNominale) {
    carica_pompe_impianto();
    EXPECT_TRUE(rapporto_pompe(1));
    EXPECT_TRUE(c_e("%Esame dati pompa progressivo=1 codice=1"));
    EXPECT_TRUE(c_e("Punto di lavoro nominale"));
    EXPECT_TRUE(c_e("portata   : 20.000 mc/h  333.33 L/m"));
    EXPECT_TRUE(c_e("[mH2O] prevalenza: 26.000"));
    EXPECT_TRUE(c_e("potenza idraulica[W]=1417.0"));
    EXPECT_TRUE(c_e("portata minima:  5.000 portata massima: 50.000 [mc/h]"));
    EXPECT_TRUE(c_e("portata minima: 83.333 portata massima: 833.33 [L/min]"));
    EXPECT_TRUE(c_e("prevalenza minima:  5.000 prevalenza massima: 29.750 mH2O"));
    EXPECT_TRUE(c_e("Le portate rientrano nel range pompa"));
    EXPECT_FALSE(contiene("giri ridotti"));
    EXPECT_DOUBLE_EQ(dati_generali.portata_pompe[1], 20);
    EXPECT_NEAR(dati_generali.prevalenza_pompe[1], 26, 1e-9);
    EXPECT_DOUBLE_EQ(dati_generali.rendimento_pompe[1], 0);
    EXPECT_NEAR(dati_generali.potenza_pompe[1], 1417, 1e-9);
}

// Issue 8's mended fault: at speed 100 a parallel group of 2 keeps the group law:
// H = 30 - 0.01 (20/2)^2 = 29 m, range 10..100 m3/h.
TEST_F(PompeRete, ParalleloAVelocitaNominale) {
    dati_generali.numero_pompe[1] = 2;
    dati_generali.pompe_in_parallelo[1] = 1;
    carica_pompe_impianto();
    rapporto_pompe(1);
    EXPECT_TRUE(c_e("pompe in parallelo numero=2"));
    EXPECT_TRUE(c_e("[mH2O] prevalenza: 29.000"));
    EXPECT_TRUE(c_e("portata minima: 10.000 portata massima: 100.00 [mc/h]"));
    EXPECT_NEAR(dati_generali.prevalenza_pompe[1], 29, 1e-9);
}

// Series group of 2: one pump 26 m, the group 52 m, shown once as the total.
TEST_F(PompeRete, SerieAVelocitaNominale) {
    dati_generali.numero_pompe[1] = 2;
    dati_generali.pompe_in_parallelo[1] = 0;
    carica_pompe_impianto();
    rapporto_pompe(0);
    EXPECT_TRUE(c_e("pompe in serie numero=2"));
    EXPECT_TRUE(c_e("Punto di lavoro reale"));
    EXPECT_TRUE(c_e("prevalenza[mH2O]: 26.000 (   52.0 prevalenza totale)"));
    EXPECT_NEAR(dati_generali.prevalenza_pompe[1], 52, 1e-9);
}

// Speed 80: H = 30 x 0.64 - 0.01 x 400 = 15.2 m; range 4..40 m3/h.
TEST_F(PompeRete, GiriRidotti) {
    dati_generali.velocita_pompe[1] = 80;
    carica_pompe_impianto();
    rapporto_pompe(1);
    EXPECT_TRUE(c_e("equazione curva Q-H pompa a giri ridotti=  80%"));
    EXPECT_TRUE(c_e("[mH2O] prevalenza: 15.200"));
    EXPECT_TRUE(c_e("portata minima:  4.000 portata massima: 40.000 [mc/h]"));
}

// Fire network: 600 L/min on the branch is 36 m3/h; H = 30 - 12.96 = 17.04 m.
TEST_F(PompeRete, AntincendioInLitriAlMinuto) {
    dati_generali.tipo_rete = 8;
    rami[1].portata = 600;
    carica_pompe_impianto();
    rapporto_pompe(1);
    EXPECT_TRUE(c_e("portata   : 36.000 mc/h  600.00 L/m"));
    EXPECT_TRUE(c_e("[mH2O] prevalenza: 17.040"));
    EXPECT_DOUBLE_EQ(dati_generali.portata_pompe[1], 36);
}

// 60 m3/h is beyond 50: the warning lines; the head is held at qmax, 5 m. At the nominal
// point of a generic network the line says it is about the estimate (no failed check), at
// the real point it is one.
TEST_F(PompeRete, FuoriRange) {
    dati_generali.tipo_rete = 7;
    rami[1].portata = 60;
    carica_pompe_impianto();
    rapporto_pompe(1);
    EXPECT_TRUE(c_e(" portata nominale pompa>massima portata"));
    EXPECT_TRUE(c_e("Portata nominale (stima) fuori range pompa: fa fede il punto reale"));
    EXPECT_FALSE(c_e("Le portate non rientrano nel range pompa!"));
    EXPECT_NEAR(dati_generali.prevalenza_pompe[1], 5, 1e-9);
    num_righe_tabulato = 0;
    rapporto_pompe(0);
    EXPECT_TRUE(c_e("Le portate non rientrano nel range pompa!"));
}

// The real duty point beyond the curve's last point (or before its first) is a failed check
// naming the pump, the flow and the curve's end; so is a heating network's design flow (its
// nominal point); a generic network's nominal point, an estimate, only warns.
TEST_F(PompeRete, PuntoRealeFuoriCurvaVerificaFallita) {
    pompe[1].nome = "ARGINE 65-160";
    struct caso {
        double q;
        int nominale;
        std::uint8_t tipo;
        double progetto;   // the design flow the nominal table saved for the pump's branch
        const char* riga;  // the red line, empty: none
    };
    const caso casi[] = {
        {60, 0, 7, 60, "@pompa 1 cod.1: Q=60.000 mc/h oltre fine curva Q=50.000"},
        {2, 0, 7, 2, "@pompa 1 cod.1: Q=2.000 mc/h prima di inizio curva Q=5.000"},
        {60, 1, 7, 60, ""},
        {20, 0, 7, 20, ""},
        // heating: judged at the real point, design and real flow against one range, once
        {60, 0, 3, 20, "@pompa 1 cod.1: Q=60.000 mc/h oltre fine curva Q=50.000"},
        {60, 1, 3, 60, ""},
        {20, 0, 3, 60, "@pompa 1 cod.1: Q=60.000 mc/h di progetto oltre fine curva Q=50.000"},
        {60, 0, 3, 60, "@pompa 1 cod.1: Q=60.000 mc/h di progetto oltre fine curva Q=50.000"},
        {20, 0, 3, 2, "@pompa 1 cod.1: Q=2.000 mc/h di progetto prima di inizio curva Q=5.000"},
        {20, 1, 3, 20, ""},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.q << " nominale " << c.nominale << " tipo " << int(c.tipo));
        esamina(c.tipo, c.q, c.progetto, c.nominale);
        EXPECT_EQ(verifiche_fallite, *c.riga ? 1 : 0);
        if (*c.riga) {
            EXPECT_TRUE(c_e(c.riga));
        }
    }
}

// The range's summary line agrees with the failed check under it, and a flow driven against the
// pump is a failed check of its own with no power. Heating at 20 m3/h with a design flow of 2
// printed "Le portate rientrano nel range pompa" above its red line; a pump at -18 m3/h was
// "prima di inizio curva" with a power of -1 kW.
TEST_F(PompeRete, RiepilogoRangeEPortataControVerso) {
    const char* rientrano = "Le portate rientrano nel range pompa";
    const char* non_rientrano = "Le portate non rientrano nel range pompa!";
    const char* contro = "@pompa 1 cod.1: Q=-18.000 mc/h contro il verso della pompa";
    struct caso {
        double q;
        std::uint8_t tipo;
        double progetto;
        const char* riepilogo;
        const char* rossa;  // empty: none
    };
    const caso casi[] = {
        {20, 3, 2, non_rientrano, "@pompa 1 cod.1: Q=2.000 mc/h di progetto prima di inizio curva Q=5.000"},
        {20, 3, 20, rientrano, ""},
        {-18, 7, -18, non_rientrano, contro},
        // one failed check for the pump: the reversed flow, not the design flow too
        {-18, 3, 2, non_rientrano, contro},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.q << " tipo " << int(c.tipo) << " progetto " << c.progetto);
        esamina(c.tipo, c.q, c.progetto, 0);
        EXPECT_TRUE(c_e(c.riepilogo));
        EXPECT_FALSE(c_e(c.riepilogo == rientrano ? non_rientrano : rientrano));
        EXPECT_EQ(verifiche_fallite, *c.rossa ? 1 : 0);
        if (*c.rossa) {
            EXPECT_TRUE(c_e(c.rossa));
        }
        if (c.q < 0) {
            EXPECT_TRUE(c_e("potenza idraulica[W]=  ----"));
            EXPECT_FALSE(contiene("inizio curva"));
            EXPECT_FALSE(contiene("[W]=-"));
            EXPECT_EQ(dati_generali.potenza_pompe[1], 0);
            // the calculation holds the head at the range's end, as for any flow off it
            EXPECT_TRUE(c_e("sarà la minima o massima del range della curva caratteristica"));
        }
    }
}

// In a run of the most and least favoured users each case's pump check names its case.
TEST_F(PompeRete, VerificaDelCasoFavoritiNominaIlCaso) {
    num_righe_tabulato = 0;
    verifiche_fallite = 0;
    dati_generali.tipo_rete = 88;
    rami[1].portata = -20;
    carica_pompe_impianto();
    rapporto_pompe(0, true, "-favorite: ");
    EXPECT_EQ(verifiche_fallite, 1);
    EXPECT_TRUE(c_e("@-favorite: pompa 1 cod.1: Q=-20.000 mc/h contro il verso della pompa"));
}

// The check of each zone's run: the flow of the zone against the range, named after the zone's
// prefix; a pump whose branch the zone leaves without flow does not run in it.
TEST_F(PompeRete, RangeDiOgniZona) {
    dati_generali.tipo_rete = 88;
    carica_pompe_impianto();
    const struct {
        double q;
        const char* riga;
    } casi[] = {{60, "@zona  1: pompa 1 cod.1: Q=60.000 mc/h oltre fine curva Q=50.000"},
                {2, "@zona  1: pompa 1 cod.1: Q=2.000 mc/h prima di inizio curva Q=5.000"},
                {20, ""},
                // a flow against the pump, whatever its size (it was judged as 20 in the range)
                {-20, "@zona  1: pompa 1 cod.1: Q=-20.000 mc/h contro il verso della pompa"},
                {0, ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.q);
        num_righe_tabulato = 0;
        verifiche_fallite = 0;
        rami[1].portata = c.q;
        verifica_range_pompe("zona  1: ");
        EXPECT_EQ(verifiche_fallite, *c.riga ? 1 : 0);
        if (*c.riga) {
            EXPECT_TRUE(c_e(c.riga));
        }
    }
}

// A run of steps (variable levels, hours of demand): each pump is named once, on the step whose
// flow lies farthest off its range (5 .. 50 m3/h) by the ratio to the end it passed: 2 m3/h
// (2/5 = 0.4) is worse than 80 (50/80 = 0.625); steps within the iteration's 0.1 % of each
// other are equal and the earliest is named (a flow creeping from 70.657 to 70.680 is 0.03 %);
// 60.1 against 60 is 0.17 %. The steps are forgotten after.
TEST_F(PompeRete, RangeSulPassoPeggiore) {
    dati_generali.tipo_rete = 88;
    carica_pompe_impianto();
    const struct {
        std::vector<double> passi;
        const char* riga;
    } casi[] = {{{20, 60, 80, 40}, "@passo  3: pompa 1 cod.1: Q=80.000 mc/h oltre fine curva Q=50.000"},
                {{60, 2, 80}, "@passo  2: pompa 1 cod.1: Q=2.000 mc/h prima di inizio curva Q=5.000"},
                {{60, 60}, "@passo  1: pompa 1 cod.1: Q=60.000 mc/h oltre fine curva Q=50.000"},
                {{70.657, 70.680}, "@passo  1: pompa 1 cod.1: Q=70.657 mc/h oltre fine curva Q=50.000"},
                {{3, 2.998}, "@passo  1: pompa 1 cod.1: Q=3.000 mc/h prima di inizio curva Q=5.000"},
                {{60, 60.1}, "@passo  2: pompa 1 cod.1: Q=60.100 mc/h oltre fine curva Q=50.000"},
                // against the pump is worse than any flow the pump drives off its range
                {{2, -20, 80}, "@passo  2: pompa 1 cod.1: Q=-20.000 mc/h contro il verso della pompa"},
                {{-20, -60}, "@passo  2: pompa 1 cod.1: Q=-60.000 mc/h contro il verso della pompa"},
                {{-70.657, -70.680}, "@passo  1: pompa 1 cod.1: Q=-70.657 mc/h contro il verso della pompa"},
                {{20, 5, 50, 0}, ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        num_righe_tabulato = 0;
        verifiche_fallite = 0;
        azzera_passi_pompe();
        for (std::size_t j = 0; j < c.passi.size(); ++j) {
            rami[1].portata = c.passi[j];
            registra_passo_pompe(static_cast<int>(j + 1));
        }
        segnala_passi_pompe("passo");
        EXPECT_EQ(verifiche_fallite, *c.riga ? 1 : 0);
        if (*c.riga) {
            EXPECT_TRUE(c_e(c.riga));
        }
        segnala_passi_pompe("passo");
        EXPECT_EQ(verifiche_fallite, *c.riga ? 1 : 0);
    }
}

// A flow off the range is an entry of the error report, shown whole after "[nnn] " ("$[nnn] "
// in the batch summary) in 80 columns: at most 73 characters after the widest prefixes (zone
// 24, step 99), the last slot, the highest codes and four- and five-digit flows. It stands
// as written where it fits, else without the padding of its numbers, else in short words.
TEST_F(PompeRete, RigaFuoriRangeNelReportSempreIntera) {
    struct caso {
        bool ventilatore;
        int slot, codice;
        double qmin, qmax, q;
        const char* zona;  // the zone's prefix; empty: step 99 of a run of steps
        const char* attesa;
    };
    const caso casi[] = {
        // the batch summary cut this one at 74 characters ("...Q=2520.")
        {true, 1, 5, 2520, 25000, 2506.1,
         "zona  2: ", "zona 2: ventilatore 1 cod.5: Q=2506.1 mc/h prima di inizio curva Q=2520.0"},
        {true, 8, 600, 2520, 25000, 2506.1,
         "zona 24: ", "zona 24: ventilatore 8 cod.600: Q=2506.1 < inizio curva 2520.0"},
        {true, 8, 600, 9000.5, 25000, 2500.4, "",
         "passo 99: ventilatore 8 cod.600: Q=2500.4 < inizio curva 9000.5"},
        {true, 8, 600, 1000, 9000.5, 25000.4, "",
         "passo 99: ventilatore 8 cod.600: Q=25000.4 mc/h oltre fine curva Q=9000.5"},
        {false, 8, 250, 2345.6, 5000, 1234.5,
         "zona 24: ", "zona 24: pompa 8 cod.250: Q=1234.5 mc/h prima di inizio curva Q=2345.6"},
        {false, 8, 250, 5, 1234.5, 9876.5, "",
         "passo 99: pompa 8 cod.250: Q=9876.5 mc/h oltre fine curva Q=1234.5"},
    };
    const auto ventilatori_salvati = ventilatori_impianto;
    dati_generali.codici_pompe[1] = 0;
    dati_generali.rami_pompe[1] = 0;
    for (const caso& c : casi) {
        SCOPED_TRACE(c.attesa);
        dati_generali.tipo_rete = c.ventilatore ? 10 : 88;
        if (c.ventilatore) {
            ventilatori[c.codice] = tventilatore{};
            ventilatori[c.codice].qmin = c.qmin;
            ventilatori[c.codice].qmax = c.qmax;
            num_ventilatori = c.codice;
        } else {
            pompe[c.codice] = pompa_quadratica(c.qmin, c.qmax);
            num_pompe = c.codice;
        }
        dati_generali.codici_pompe[c.slot] = static_cast<std::int16_t>(c.codice);
        dati_generali.rami_pompe[c.slot] = 1;
        carica_pompe_impianto();
        rami[1].portata = c.q;
        num_righe_tabulato = 0;
        num_log_errori = 0;
        verifiche_fallite = 0;
        if (*c.zona) {
            verifica_range_pompe(c.zona);
        } else {
            azzera_passi_pompe();
            registra_passo_pompe(99);
            segnala_passi_pompe("passo");
        }
        ASSERT_EQ(num_log_errori, 1);
        EXPECT_EQ(log_errori[1].str(), c.attesa);
        EXPECT_LE(utf8_lunghezza(log_errori[1].str()), larghezza_voce_report);
        EXPECT_EQ(verifiche_fallite, 1);
        dati_generali.codici_pompe[c.slot] = 0;
        dati_generali.rami_pompe[c.slot] = 0;
    }
    ventilatori_impianto = ventilatori_salvati;
}

// A flat efficiency of 50 %: absorbed 1417 x 2 = 2834 W, 1000 h a year: 2834 kWh.
TEST_F(PompeRete, Rendimento) {
    pompe[1].con_rendimento = 1;
    pompe[1].rendimento[1] = 50;
    dati_generali.riempimento = 1000;
    carica_pompe_impianto();
    rapporto_pompe(1);
    EXPECT_TRUE(c_e("Ore annue funzionamento=1000"));
    EXPECT_TRUE(c_e("Rendimento %= 50.0 potenza assorbita [W]= 2834.0 consumo annuo[kWh]=   2834"));
    EXPECT_TRUE(c_e("Rendimento/rendimento max %=100.0"));
    EXPECT_DOUBLE_EQ(dati_generali.rendimento_pompe[1], 50);
    EXPECT_NEAR(dati_generali.potenza_pompe[1], 2834, 1e-9);
}

// The yearly hours and energy come only from hours the kind's general data form shows: fire
// fighting, irrigation, aqueducts and compressed air get the efficiency and the absorbed
// power without them (they used to print 100 hours, a datum no form showed, and its energy).
TEST_F(PompeRete, ConsumoAnnuoSoloConLeOreDelModulo) {
    pompe[1].con_rendimento = 1;
    pompe[1].rendimento[1] = 50;
    dati_generali.riempimento = 1000;
    struct caso {
        int tipo;
        bool ore;
    };
    const caso casi[] = {{3, true},   {4, true},   {5, true},   {7, true},   {77, true},
                         {8, false},  {88, false}, {20, false}, {99, false}};
    for (const caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        dati_generali.tipo_rete = static_cast<std::uint8_t>(c.tipo);
        EXPECT_EQ(ore_funzionamento_nel_modulo(c.tipo), c.ore);
        num_righe_tabulato = 0;
        carica_pompe_impianto();
        rapporto_pompe(1);
        EXPECT_EQ(contiene("Ore annue funzionamento="), c.ore);
        EXPECT_EQ(contiene("consumo annuo"), c.ore);
        // (at this flow a fire pump's report has no efficiency line)
        if (c.tipo != 8) {
            EXPECT_TRUE(
                c_e(c.ore ? "Rendimento %= 50.0 potenza assorbita [W]= 2834.0 consumo annuo[kWh]=   2834"
                          : "Rendimento %= 50.0 potenza assorbita [W]= 2834.0"));
        }
    }
}

// Gas oil (835 kg/m3, 8191.35 Pa a metre) in a generic network: the curve's metres are metres
// of gas oil, the report gives the pressure they make in metres of water column (x 0.835) and
// the power Q x pressure / 3600. At 20 m3/h: one pump 26 m of gas oil = 212975.1 Pa =
// 21.710 mH2O, 1183.2 W; two in parallel 29 m = 24.215 mH2O, 1319.7 W; two in series 52 m =
// 43.420 mH2O, 2366.4 W; one at 80 % 15.2 m = 12.692 mH2O, 691.7 W. With a flat 50 %
// efficiency the absorbed power is twice the hydraulic one.
TEST_F(PompeRete, LiquidoDiversoDallAcquaInColonnaDAcqua) {
    struct caso {
        const char* nome;
        int numero, parallelo, velocita;
        const char* prevalenza;
        const char* potenza;
        double metri_acqua, watt;
    };
    const caso casi[] = {
        {"una", 0, 0, 100, "prevalenza[mH2O]: 21.710", "potenza idraulica[W]=1183.2", 21.71, 1183.195},
        {"due in parallelo", 2, 1, 100, "prevalenza[mH2O]: 24.215", "potenza idraulica[W]=1319.7", 24.215,
         1319.7175},
        {"due in serie", 2, 0, 100, "prevalenza[mH2O]: 21.710 (   43.4 prevalenza totale)",
         "potenza idraulica[W]=2366.4", 43.42, 2366.39},
        {"giri 80 %", 0, 0, 80, "prevalenza[mH2O]: 12.692", "potenza idraulica[W]= 691.7", 12.692, 691.714},
    };
    dati_generali.tipo_rete = 7;
    pompe[1].con_rendimento = 1;
    pompe[1].rendimento[1] = 50;
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        densita = 835;
        viscosita = 5.5;
        dati_generali.numero_pompe[1] = c.numero;
        dati_generali.pompe_in_parallelo[1] = static_cast<std::uint8_t>(c.parallelo);
        dati_generali.velocita_pompe[1] = static_cast<std::uint8_t>(c.velocita);
        num_righe_tabulato = 0;
        carica_pompe_impianto();
        rapporto_pompe(0);
        EXPECT_TRUE(c_e(c.prevalenza));
        EXPECT_TRUE(c_e(c.potenza));
        EXPECT_NEAR(dati_generali.prevalenza_pompe[1], c.metri_acqua, 1e-9);
        EXPECT_NEAR(dati_generali.potenza_pompe[1], 2 * c.watt, 1e-6);
    }
    // the range at 80 %: 19.04 m at 4 m3/h and 3.2 m at 40 m3/h of gas oil
    EXPECT_TRUE(c_e("prevalenza minima:  2.672 prevalenza massima: 15.898 mH2O"));
}

// The curve equations printed beside the duty point are in its unit, metres of water column:
// gas oil's 30 - 0.01 Q^2 m of liquid makes 0.835 x as much, 25.05 - 0.00835 Q^2 mH2O (at 80 %
// speed 0.64 x 25.05 = 16.032); at 20 m3/h 25.05 - 3.34 = 21.71, the duty head printed. Water's
// equations are the archive's own.
TEST_F(PompeRete, EquazioniNellUnitaDelPuntoDiLavoro) {
    dati_generali.tipo_rete = 7;
    densita = 835;
    viscosita = 5.5;
    dati_generali.velocita_pompe[1] = 80;
    carica_pompe_impianto();
    rapporto_pompe(0);
    EXPECT_TRUE(c_e("Equazione curva Q-H pompa base H[mH2O] Q[mc/h]"));
    EXPECT_TRUE(c_e(" H[m]=+25.050000-0.000000Q-0.008350Q^2-0.000000Q^3-0.000000Q^4"));
    EXPECT_TRUE(c_e(" H[m]=+16.032000-0.000000Q-0.008350Q^2-0.000000Q^3-0.000000Q^4"));
    EXPECT_TRUE(c_e("prevalenza[mH2O]: 12.692"));  // 16.032 - 0.00835 x 400
    EXPECT_FALSE(contiene(" H[m]=+30.000000"));
    dati_generali.velocita_pompe[1] = 100;
    num_righe_tabulato = 0;
    rapporto_pompe(0);
    EXPECT_TRUE(c_e("prevalenza[mH2O]: 21.710"));  // 25.05 - 0.00835 x 400
    densita = 0;
    viscosita = 0;
    num_righe_tabulato = 0;
    rapporto_pompe(0);
    EXPECT_TRUE(c_e(" H[m]=+30.000000-0.000000Q-0.010000Q^2-0.000000Q^3-0.000000Q^4"));
    EXPECT_TRUE(c_e("prevalenza[mH2O]: 26.000"));
}

TEST_F(PompeRete, SlotSenzaRamoNonRiportato) {
    dati_generali.rami_pompe[1] = 0;
    carica_pompe_impianto();
    rapporto_pompe(1);
    EXPECT_FALSE(contiene("Esame dati"));
}

}  // namespace
