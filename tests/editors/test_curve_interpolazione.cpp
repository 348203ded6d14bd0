// Curve fitting of the machine editor: the fits of the sample data against exact least
// squares (worked with rational arithmetic outside the code), the reports, the charts, the
// storing and the faults of too few points, capacity and a stale stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/file_testo_archivi.h"
#include "base/formato_numeri.h"
#include "base/grafaria.h"
#include "base/grafico.h"
#include "base/utilita.h"
#include "cad/supercad.h"
#include "components/ambiente_pompe.h"
#include "components/fancoil.h"
#include "editors/curve_interpolazione.h"
#include "editors/griglia_input.h"
#include "support/dispositivo_registrato.h"
#include "support/finestre_registrate.h"

using namespace idraven;

namespace {

class CurveMacchine : public test::AmbientePompe {
protected:
    test::finestre_registrate finestre_;
    test::ui_registrata ui;
    test::dispositivo_registrato finestra{1280, 1024};
    tdati_griglia g;
    vettore<tfancoil, max_fancoil> s_fancoil = archivio_fancoil;
    std::int16_t s_num_fancoil = num_fancoil;
    tfancoil s_fancoil_corrente = fancoil_corrente;
    std::filesystem::path s_base = cartella_archivi_base;
    int grafici = 0;

    void SetUp() override {
        AmbientePompe::SetUp();
        cartella_archivi_base = cartella.percorso();
        num_pompe = num_ventilatori = num_fancoil = num_bocchette = 0;
        tela_finestra_grafico = &finestra;
        dispositivo_disegno = 2;
        passi_funzione = 25;
        finestre_.grafico = [this] {
            ++grafici;
            ridisegna_grafico();
        };
        modo_macchina = 1;
    }
    // The grid of stored fan-coil 1, opened again for editing.
    tdati_griglia riapri_fancoil_1() {
        fancoil_corrente = archivio_fancoil[1];
        tipo_macchina = macchina_fancoil;
        modo_macchina = 2;
        codice_macchina = 1;
        tdati_griglia m;
        inizia_griglia_curve(m);
        return m;
    }
    void TearDown() override {
        procedura_grafico = nullptr;
        tela_finestra_grafico = nullptr;
        dispositivo_disegno = 0;
        archivio_fancoil = s_fancoil;
        num_fancoil = s_num_fancoil;
        fancoil_corrente = s_fancoil_corrente;
        cartella_archivi_base = s_base;
        AmbientePompe::TearDown();
    }

    void apri(std::uint8_t tipo) {
        tipo_macchina = tipo;
        modo_macchina = 1;
        inizia_griglia_curve(g);
    }
    std::vector<std::string> righe() const {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    bool c_e_riga(const std::string& riga) const {
        const auto r = righe();
        return std::find(r.begin(), r.end(), riga) != r.end();
    }
    bool disegnato(const std::string& testo) const {
        return std::any_of(finestra.chiamate.begin(), finestra.chiamate.end(), [&](const std::string& c) {
            return c.rfind("testo ", 0) == 0 && c.find(testo) != std::string::npos;
        });
    }
};

void attesi(const vettore<double, 5>& c, const std::vector<double>& valori) {
    for (std::size_t i = 0; i < valori.size(); ++i)
        EXPECT_NEAR(c[static_cast<int>(i) + 1], valori[i], std::fabs(valori[i]) * 1e-9)
            << "coefficiente " << i + 1;
}

// Exact least squares of the samples (rational arithmetic, then rounded).
const std::vector<double> prevalenza_prova = {60.517857142857, 0.055853174603175, -0.015047348484848,
                                              2.7588383838384e-4, -1.7992424242424e-6};
const std::vector<double> rendimento_prova = {-20.196428571429, 5.0048069985570, -0.11273674242424,
                                              1.3491161616162e-3, -6.7234848484848e-6};
const std::vector<double> npsh_prova = {1.23125, -0.045703914141414, 2.8243371212121e-3, -5.6218434343434e-5,
                                        4.3087121212121e-7};

}  // namespace

TEST_F(CurveMacchine, PompaDiProvaTreCurveRapportiGraficoEArchivio) {
    apri(macchina_pompa);
    carica_prova(g);
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);

    attesi(pompa_corrente.prevalenza, prevalenza_prova);
    attesi(pompa_corrente.rendimento, rendimento_prova);
    attesi(pompa_corrente.npsh, npsh_prova);
    EXPECT_EQ(pompa_corrente.con_rendimento, 1);
    EXPECT_EQ(pompa_corrente.con_npsh, 1);
    EXPECT_DOUBLE_EQ(pompa_corrente.qmin, 10);
    EXPECT_DOUBLE_EQ(pompa_corrente.qmax, 80);

    // the head report: 5 coefficient lines and 8 point lines
    EXPECT_TRUE(c_e_riga("%interpolazione curva q-h pompa"));
    EXPECT_TRUE(c_e_riga("termine di grado :  0    60.51785714286"));
    EXPECT_TRUE(c_e_riga("   1         10.00    60.00    59.83    -0.28"));
    EXPECT_TRUE(c_e_riga("   8         80.00    36.00    36.24     0.66"));
    EXPECT_TRUE(c_e_riga("%interpolazione curva q-rend% pompa"));
    EXPECT_TRUE(c_e_riga("%interpolazione curva q-NPSH pompa"));
    EXPECT_TRUE(c_e_riga("minimo  valore portata: 10.000"));

    // the chart with three axes, then the question
    EXPECT_EQ(grafici, 1);
    EXPECT_TRUE(disegnato("REND[%]"));
    EXPECT_TRUE(disegnato("NPSH[m]"));
    EXPECT_TRUE(disegnato("prova: prevalenza rendimento npsh"));
    // the markers: 8 heads, 8 NPSH, the efficiencies inside the fixed 30-90 % axis (20 % is not)
    const auto cerchi = std::count_if(finestra.chiamate.begin(), finestra.chiamate.end(),
                                      [](const std::string& c) { return c.rfind("ellisse", 0) == 0; });
    EXPECT_EQ(cerchi, 23);
    const auto domande = ui->messaggi("domanda");
    ASSERT_EQ(domande.size(), 1u);
    EXPECT_EQ(domande[0], "ARCHIVIAZIONE pompa?");

    // stored, and read back equal by the start-up reader
    ASSERT_EQ(num_pompe, 1);
    EXPECT_TRUE(c_e_riga("archiviazione pompa RECORD=  1"));
    const tpompa atteso = pompa_corrente;
    pompe[1] = tpompa{};
    leggi_pompe(cartella / "pompe.txt");
    ASSERT_EQ(num_pompe, 1);
    EXPECT_EQ(pompe[1].nome, "prova");
    // equal at the precision the archive file keeps
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(archivio::testo_reale_archivio(15, 7, pompe[1].prevalenza[i]),
                  archivio::testo_reale_archivio(15, 7, atteso.prevalenza[i]));
        EXPECT_EQ(archivio::testo_reale_archivio(15, 7, pompe[1].rendimento[i]),
                  archivio::testo_reale_archivio(15, 7, atteso.rendimento[i]));
        EXPECT_EQ(archivio::testo_reale_archivio(15, 7, pompe[1].npsh[i]),
                  archivio::testo_reale_archivio(15, 7, atteso.npsh[i]));
    }
    EXPECT_DOUBLE_EQ(pompe[1].qmax, 80);
    EXPECT_EQ(pompe[1].con_npsh, 1);
    EXPECT_EQ(pompe[1].con_rendimento, 1);
}

TEST_F(CurveMacchine, RispostaNoNonArchiviaEStopPrecedenteNonBlocca) {
    apri(macchina_pompa);
    carica_prova(g);
    stop_calcolo = 1;  // left by another operation
    elabora_curve(g);
    EXPECT_EQ(grafici, 1);
    EXPECT_EQ(ui->messaggi("domanda").size(), 1u);
    EXPECT_EQ(num_pompe, 0);
    EXPECT_FALSE(std::filesystem::exists(cartella / "pompe.txt"));
}

TEST_F(CurveMacchine, PompaSenzaRendimentoEPotenzaAssorbita) {
    apri(macchina_pompa);
    carica_prova(g);
    for (int r = 1; r <= 10; ++r) g.cella(r, 3).clear();
    elabora_curve(g);
    EXPECT_EQ(pompa_corrente.con_rendimento, 0);
    EXPECT_TRUE(disegnato("prova: prevalenza npsh"));

    // absorbed power: 272.5 Q H / W
    carica_prova(g);
    g.potenza_assorbita = true;
    g.cella(1, 3) = "4000";
    finestra.chiamate.clear();
    elabora_curve(g);
    EXPECT_NEAR(punti_rendimento[1], 272.5 * 10 * 60 / 4000, 1e-12);
    EXPECT_NEAR(punti_rendimento[2], 272.5 * 20 * 57 / 44, 1e-9);
}

TEST_F(CurveMacchine, VentilatoreDiProva) {
    apri(macchina_ventilatore);
    carica_prova(g);
    elabora_curve(g);
    attesi(ventilatore_corrente.pressione,
           {991.50793650794, -0.31653439153439, 5.9375e-05, -5.787037037037e-09, 2.0833333333333e-13});
    attesi(ventilatore_corrente.rendimento,
           {285.75396825397, -0.18593386243386, 4.9604166666667e-05, -5.2268518518519e-09, 1.875e-13});
    EXPECT_TRUE(c_e_riga("%interpolazione curva q-h ventilatore"));
    EXPECT_TRUE(c_e_riga("minimo  valore portata:   5000"));
    EXPECT_TRUE(disegnato("prova: prevalenza e rendimento"));
}

TEST_F(CurveMacchine, FancoilDiProvaEPotenzaNominale) {
    apri(macchina_fancoil);
    carica_prova(g);
    g.edit[4] = "12000";  // 5-20 kW units are accepted
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    EXPECT_DOUBLE_EQ(fancoil_corrente.wnom, 12000);
    const std::vector<double> portate = {64.5, 129, 215, 301};
    for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(punti_portata[i], portate[i - 1]);
    // the cubic through the four outputs, exactly (rational arithmetic)
    attesi(fancoil_corrente.resa,
           {2856.8181818182, 82.068861371187, -0.24748372233499, 2.9565313125251e-4, 0});
    EXPECT_NEAR(fancoil_corrente.k, 4.921908586731843e-4, 1e-12);
    EXPECT_NEAR(fancoil_corrente.n, 0.9677151630118204, 1e-12);
    EXPECT_TRUE(c_e_riga("INTERPOLAZIONE CURVA PERDITA DI CARICO"));
    EXPECT_TRUE(c_e_riga("%interpolazione curva q-Wtermica fancoil"));

    ASSERT_EQ(num_fancoil, 1);
    const tfancoil atteso = fancoil_corrente;
    archivio_fancoil[1] = tfancoil{};
    leggi_fancoil(cartella / "fancoil.txt");
    ASSERT_EQ(num_fancoil, 1);
    const tfancoil& letto = archivio_fancoil[1];
    EXPECT_EQ(letto.nome, "prova");
    EXPECT_EQ(letto.attacco, "2\"");
    EXPECT_DOUBLE_EQ(letto.wnom, 12000);
    EXPECT_DOUBLE_EQ(letto.qnom, 215);
    EXPECT_DOUBLE_EQ(letto.acqua, 0.0005);  // typed in litres, stored in m3
    EXPECT_EQ(archivio::testo_reale_archivio(10, 5, letto.k),
              archivio::testo_reale_archivio(10, 5, atteso.k));
    EXPECT_EQ(archivio::testo_reale_archivio(10, 5, letto.n),
              archivio::testo_reale_archivio(10, 5, atteso.n));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(archivio::testo_reale_archivio(15, 7, letto.resa[i]),
                  archivio::testo_reale_archivio(15, 7, atteso.resa[i]));
}

TEST_F(CurveMacchine, FancoilArchiviatoSiRileggeAncheOltreLaPortataNominaleMassima) {
    // 3000 l/h nominal, the last point at 200 %: 6000 l/h is above the nominal flow's range
    apri(macchina_fancoil);
    carica_prova(g);
    g.edit[3] = "3000";
    g.cella(4, 1) = "200";
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    ASSERT_EQ(num_fancoil, 1);
    EXPECT_DOUBLE_EQ(fancoil_corrente.qmax, 6000);
    archivio_fancoil[1] = tfancoil{};
    EXPECT_NO_THROW(leggi_fancoil(cartella / "fancoil.txt"));
    ASSERT_EQ(num_fancoil, 1);
    EXPECT_DOUBLE_EQ(archivio_fancoil[1].qmax, 6000);
}

// The nominal output takes what the archive reader takes: the largest shipped unit
// (26852 W) is stored and read back; an output beyond the range is refused, nothing drawn.
TEST_F(CurveMacchine, FancoilPotenzaNominaleNeiLimitiDellArchivio) {
    apri(macchina_fancoil);
    carica_prova(g);
    g.edit[4] = "26852";
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    ASSERT_EQ(num_fancoil, 1);
    archivio_fancoil[1] = tfancoil{};
    ASSERT_NO_THROW(leggi_fancoil(cartella / "fancoil.txt"));
    EXPECT_DOUBLE_EQ(archivio_fancoil[1].wnom, 26852);

    for (const char* rifiutata : {"100000.5", "-1", "0"}) {
        ui->svuota();
        grafici = 0;
        apri(macchina_fancoil);
        carica_prova(g);
        g.edit[4] = rifiutata;
        elabora_curve(g);
        EXPECT_EQ(errore_input, 1);
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{std::string("potenza nominale :valore:") +
                                                                   rifiutata + " illegale!"});
        EXPECT_EQ(grafici, 0);
    }
}

// The nominal boxes take the ranges of the archive reader, the water content in the litres of
// its label: what is stored is read back at the next start, and a record is shown as stored.
TEST_F(CurveMacchine, FancoilValoriNominaliComeLiLeggeLArchivio) {
    const struct {
        int box;
        const char* testo;
        const char* messaggio;
    } rifiutati[] = {
        {3, "0", "portata nominale :valore:0 illegale!"},
        {5, "12", "prevalenza nominale :valore:12 illegale!"},
        {6, "150", "contenuto acqua :valore:150 illegale!"},
        // no water, not a constant-output unit: it would give 0 W at every flow
        {6, "0", "contenuto acqua :valore:0 illegale!"},
    };
    for (const auto& c : rifiutati) {
        ui->svuota();
        apri(macchina_fancoil);
        carica_prova(g);
        g.edit[static_cast<std::size_t>(c.box)] = c.testo;
        elabora_curve(g);
        EXPECT_EQ(errore_input, 1) << c.testo;
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{c.messaggio});
    }

    ui->svuota();
    apri(macchina_fancoil);
    carica_prova(g);
    g.edit[5] = "9.5";
    g.edit[6] = "2.75";  // litres
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    ASSERT_EQ(num_fancoil, 1);
    archivio_fancoil[1] = tfancoil{};
    ASSERT_NO_THROW(leggi_fancoil(cartella / "fancoil.txt"));
    EXPECT_DOUBLE_EQ(archivio_fancoil[1].hnom, 9.5);
    EXPECT_NEAR(archivio_fancoil[1].acqua, 0.00275, 1e-15);

    tdati_griglia m = riapri_fancoil_1();
    EXPECT_EQ(m.edit[5], "9.500");
    EXPECT_EQ(m.edit[6], "2.750");

    // a constant-output unit gives its nominal output at any flow: it may hold no water
    ui->svuota();
    fancoil_corrente.potenza_costante = 1;
    inizia_griglia_curve(m);
    m.edit[6] = "0";
    ui->risposte_si_no.push_back(true);
    elabora_curve(m);
    EXPECT_EQ(errore_input, 0);
    EXPECT_TRUE(ui->messaggi("errore").empty());
    EXPECT_EQ(fancoil_corrente.acqua, 0);
}

// A stored unit whose nominal values have more decimals than their boxes show is shown whole
// and stored again unchanged when only its curves are typed.
TEST_F(CurveMacchine, FancoilValoriNominaliConPiuDecimaliRestanoAlSalvataggio) {
    apri(macchina_fancoil);
    carica_prova(g);
    g.edit[3] = "215.5";
    g.edit[5] = "0.0895";
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    archivio_fancoil[1] = tfancoil{};
    ASSERT_NO_THROW(leggi_fancoil(cartella / "fancoil.txt"));
    tdati_griglia m = riapri_fancoil_1();
    EXPECT_EQ(m.edit[3], "215.5");
    EXPECT_EQ(m.edit[5], "0.0895");
    m.cella(2, 2) = "84";
    ui->risposte_si_no.push_back(true);
    elabora_curve(m);
    ASSERT_EQ(errore_input, 0);
    archivio_fancoil[1] = tfancoil{};
    ASSERT_NO_THROW(leggi_fancoil(cartella / "fancoil.txt"));
    EXPECT_EQ(archivio_fancoil[1].qnom, 215.5);
    EXPECT_EQ(archivio_fancoil[1].hnom, 0.0895);
}

TEST_F(CurveMacchine, BocchettaDiProvaEScartoSulMisurato) {
    apri(macchina_bocchetta);
    carica_prova(g);
    g.edit[3] = "1000";
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    const double b = std::log10(4.0) / std::log10(1370.0 / 680.0);
    EXPECT_NEAR(bocchetta_corrente.n_perdita, b, 1e-12);
    EXPECT_NEAR(bocchetta_corrente.k_perdita, 5 / std::pow(680.0, b), 1e-15);
    EXPECT_EQ(str_reale(bocchetta_corrente.n_perdita, 0, 6), "1.979083");
    EXPECT_TRUE(c_e_riga("INTERPOLAZIONE CURVA lancio"));
    EXPECT_TRUE(disegnato("Lancio[m]"));
    EXPECT_TRUE(disegnato("Db"));
    ASSERT_EQ(num_bocchette, 1);
    const tbocchetta atteso = bocchetta_corrente;
    bocchette[1] = tbocchetta{};
    leggi_diffusori(cartella / "diffusori.txt");
    EXPECT_EQ(bocchette[1].nome, "gardair 500x200");
    EXPECT_DOUBLE_EQ(bocchette[1].qnom, 1000);
    EXPECT_EQ(archivio::testo_reale_archivio(12, 6, bocchette[1].n_lancio),
              archivio::testo_reale_archivio(12, 6, atteso.n_lancio));
    EXPECT_EQ(archivio::testo_reale_archivio(12, 6, bocchette[1].k_rumore),
              archivio::testo_reale_archivio(12, 6, atteso.k_rumore));

    // throw 3.7 measured against 3.5 of the law: three points whose log residuals are
    // r, -2r, r about the law 3.5 Q^0.5
    tdati_griglia t;
    t.edit[1] = "lancio";
    t.edit[3] = "2";
    const double r = 3.7 / 3.5;
    const std::vector<double> q = {1, 2, 4};
    const std::vector<double> l = {3.7, 3.5 * std::sqrt(2.0) / (r * r), 7 * r};
    for (int i = 1; i <= 3; ++i) {
        t.cella(i, 1) = str_reale(q[i - 1], 0, 0);
        t.cella(i, 2) = "10";
        t.cella(i, 3) = str_reale(l[i - 1], 0, 15);
    }
    elabora_curve(t);
    EXPECT_NEAR(bocchetta_corrente.k_lancio, 3.5, 1e-9);
    EXPECT_NEAR(bocchetta_corrente.n_lancio, 0.5, 1e-9);
    EXPECT_TRUE(c_e_riga("  1        1    3.700    3.500      5.4"));
}

TEST_F(CurveMacchine, PuntiInsufficientiNienteNaNNeArchiviazione) {
    // one fan-coil point: neither law can be fitted
    apri(macchina_fancoil);
    carica_prova(g);
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) g.cella(r, c).clear();
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    EXPECT_EQ(errore_input, 1);
    EXPECT_EQ(num_fancoil, 0);
    EXPECT_EQ(grafici, 0);
    EXPECT_FALSE(std::isnan(fancoil_corrente.k));
    EXPECT_FALSE(std::filesystem::exists(cartella / "fancoil.txt"));
    EXPECT_GE(ui->messaggi("errore").size(), 2u);

    // a diffuser whose noise column is empty keeps a finite noise law of 0
    apri(macchina_bocchetta);
    carica_prova(g);
    g.edit[3] = "1000";
    for (int r = 1; r <= 10; ++r) g.cella(r, 4).clear();
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    EXPECT_EQ(errore_input, 0);
    ASSERT_EQ(num_bocchette, 1);
    EXPECT_EQ(bocchette[1].k_rumore, 0);
    EXPECT_EQ(bocchette[1].n_rumore, 0);

    // two equal flows lower nothing below degree 1: one distinct flow is refused
    apri(macchina_pompa);
    carica_prova(g);
    for (int r = 1; r <= 8; ++r) g.cella(r, 1) = "10";
    elabora_curve(g);
    EXPECT_EQ(errore_input, 1);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(std::isnan(pompa_corrente.prevalenza[i]));

    // three points fit a quadratic exactly
    carica_prova(g);
    for (int r = 4; r <= 8; ++r)
        for (int c = 1; c <= 4; ++c) g.cella(r, c).clear();
    elabora_curve(g);
    EXPECT_EQ(errore_input, 0);
    EXPECT_NEAR(prevalenza_pompa(20), 57, 1e-9);
    EXPECT_EQ(pompa_corrente.prevalenza[4], 0);
    EXPECT_EQ(pompa_corrente.prevalenza[5], 0);
}

// A flow typed without its head (row 9: 90 m3/h on a pump measured to 80) is left out: the
// archived range is that of the rows used, and one box names the row.
TEST_F(CurveMacchine, PortataSenzaPrevalenzaEsclusaDalCampo) {
    apri(macchina_pompa);
    carica_prova(g);
    g.cella(9, 1) = "90";
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    EXPECT_EQ(errore_input, 0);
    EXPECT_TRUE(ui->messaggi("errore").empty());
    EXPECT_EQ(
        ui->messaggi("avvertimento"),
        std::vector<std::string>{"Punti esclusi dalle curve: riga 9 (H[mH2O] mancante). Le curve usano le "
                                 "altre righe."});
    EXPECT_EQ(righe_punti, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(c_e_riga("@punto  9 escluso dalle curve: H[mH2O] mancante"));
    ASSERT_GE(num_pompe, 1);
    EXPECT_EQ(pompe[num_pompe].qmin, 10);
    EXPECT_EQ(pompe[num_pompe].qmax, 80);
}

TEST_F(CurveMacchine, ArchivioPienoNonArchivia) {
    apri(macchina_pompa);
    num_pompe = max_pompe;
    carica_prova(g);
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"Impossibile archiviare,raggiunto il numero massimo di pompe"});
    EXPECT_TRUE(ui->messaggi("domanda").empty());
    EXPECT_EQ(num_pompe, max_pompe);
    EXPECT_FALSE(std::filesystem::exists(cartella / "pompe.txt"));
}

TEST_F(CurveMacchine, DescrizioneVuota) {
    apri(macchina_ventilatore);
    carica_prova(g);
    g.edit[1].clear();
    elabora_curve(g);
    EXPECT_EQ(errore_input, 1);
    EXPECT_EQ(ui->messaggi("informazione"), std::vector<std::string>{"Campo descrizione vuoto!"});
}

TEST_F(CurveMacchine, ScartoConModelloNulloEMisuraNullaEZero) {
    // outputs of 0 W fit a model that is 0 at every flow: no deviation from it
    apri(macchina_fancoil);
    carica_prova(g);
    for (int r = 1; r <= 4; ++r) g.cella(r, 2) = "0";
    elabora_curve(g);
    EXPECT_TRUE(c_e_riga("   1            65        0        0      0.0"));
}

// A maker's table starting at no flow with no efficiency: four points, so the efficiency
// cubic passes through each of them (27.083 Q - 3.75 Q^2 + 0.10417 Q^3 gives 0, 40, 55, 50).
// Every point reads a deviation of 0, the one at no flow too, where the model is 0 only
// within rounding.
TEST_F(CurveMacchine, PuntoARendimentoNulloInterpolatoEsattamenteHaScartoZero) {
    apri(macchina_pompa);
    carica_prova(g);
    const char* punti[][3] = {{"0", "10", "0"}, {"2", "9", "40"}, {"4", "7", "55"}, {"6", "5", "50"}};
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 4; ++c) g.cella(r, c) = r <= 4 && c <= 3 ? punti[r - 1][c - 1] : "";
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    EXPECT_EQ(pompa_corrente.con_rendimento, 1);
    const auto r = righe();
    const auto inizio = std::find(r.begin(), r.end(), "    num.......Q[mc/h]..Rend......rend teo..scarto%  ");
    ASSERT_NE(inizio, r.end());
    ASSERT_GE(r.end() - inizio, 5);
    const double rendimenti[] = {0, 40, 55, 50};
    for (int j = 1; j <= 4; ++j) {
        const std::string& riga = *(inizio + j);
        SCOPED_TRACE(riga);
        ASSERT_EQ(riga.size(), 45u);
        EXPECT_NEAR(std::stod(riga.substr(27, 9)), rendimenti[j - 1], 0.005);  // the model at the point
        EXPECT_EQ(riga.substr(36), "      0.0");
    }
}

namespace {

// Least squares of degree g through (x, y), worked apart from the code: Householder QR of
// the Vandermonde matrix in long double.
std::vector<double> minimi_quadrati(const std::vector<double>& x, const std::vector<double>& y, int g) {
    const std::size_t m = x.size(), n = static_cast<std::size_t>(g) + 1;
    std::vector<std::vector<long double>> a(m, std::vector<long double>(n));
    std::vector<long double> b(y.begin(), y.end());
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < n; ++j)
            a[i][j] = std::pow(static_cast<long double>(x[i]), static_cast<int>(j));
    for (std::size_t k = 0; k < n; ++k) {
        long double norma = 0;
        for (std::size_t i = k; i < m; ++i) norma += a[i][k] * a[i][k];
        norma = std::sqrt(norma);
        const long double alfa = a[k][k] > 0 ? -norma : norma;
        std::vector<long double> v(m, 0);
        for (std::size_t i = k; i < m; ++i) v[i] = a[i][k];
        v[k] -= alfa;
        long double vv = 0;
        for (std::size_t i = k; i < m; ++i) vv += v[i] * v[i];
        auto rifletti = [&](auto&& colonna) {
            long double p = 0;
            for (std::size_t i = k; i < m; ++i) p += v[i] * colonna(i);
            for (std::size_t i = k; i < m; ++i) colonna(i) -= 2 * p / vv * v[i];
        };
        for (std::size_t j = k; j < n; ++j) rifletti([&](std::size_t i) -> long double& { return a[i][j]; });
        rifletti([&](std::size_t i) -> long double& { return b[i]; });
    }
    std::vector<double> c(n);
    for (std::size_t k = n; k-- > 0;) {
        long double s = b[k];
        for (std::size_t j = k + 1; j < n; ++j) s -= a[k][j] * static_cast<long double>(c[j]);
        c[k] = static_cast<double>(s / a[k][k]);
    }
    return c;
}

}  // namespace

// A cell that is no number or lies outside its column's range, in any column: one box names
// column and row, and nothing is fitted, shown, asked or stored; the valid rows are not
// fitted without it.
TEST_F(CurveMacchine, CellaIllegibileOFuoriLimitiRifiutataNominandoColonnaERiga) {
    struct caso {
        int riga, colonna;
        const char* testo;
        const char* errore;
    };
    const caso casi[] = {
        {3, 3, "abc", "rendim % riga 3: valore non numerico (abc)! valori ammessi da 0 a 100"},
        {5, 4, "-0,5", "NPSH(mH2O) riga 5: valore -0,5 fuori dai limiti! valori ammessi da 0 a 1000"},
        {2, 2, "1e300", "H[mH2O] riga 2: valore 1e300 fuori dai limiti! valori ammessi da 0 a 10000"},
        {8, 1, "8O", "Q[mc/h] riga 8: valore non numerico (8O)! valori ammessi da 0 a 100000"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        ui->svuota();
        num_pompe = 0;
        grafici = 0;
        apri(macchina_pompa);
        carica_prova(g);
        g.cella(c.riga, c.colonna) = c.testo;
        ui->risposte_si_no.push_back(true);
        elabora_curve(g);
        EXPECT_EQ(errore_input, 1);
        EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{c.errore});
        EXPECT_TRUE(ui->messaggi("avvertimento").empty());
        EXPECT_TRUE(ui->messaggi("domanda").empty());
        EXPECT_EQ(grafici, 0);
        EXPECT_EQ(num_pompe, 0);
        ui->risposte_si_no.clear();
    }
}

// A blank cell in the middle of a value column leaves its row out of every curve, named by
// its row and column: each curve is fitted on the same rows and the archived range is theirs,
// so no curve is extrapolated past its own points.
TEST_F(CurveMacchine, CellaVuotaInMezzoEscludeLaRigaDaOgniCurva) {
    const std::vector<double> q = {10, 20, 30, 40, 50, 60, 70, 80};
    const std::vector<double> h = {60, 57, 55, 52, 49, 45, 43, 36};
    const std::vector<double> rend = {20, 44, 60, 69, 74, 79, 79, 74};
    const std::vector<double> npsh = {1, 1.1, 1.15, 1.5, 1.7, 2, 3, 4.5};
    const std::pair<int, const char*> casi[] = {{2, "H[mH2O]"}, {3, "rendim %"}, {4, "NPSH(mH2O)"}};
    for (const auto& [colonna, nome] : casi) {
        SCOPED_TRACE(nome);
        const auto prima = ui->messaggi("avvertimento").size();
        apri(macchina_pompa);
        carica_prova(g);
        g.cella(5, colonna).clear();
        ui->risposte_si_no.push_back(true);
        elabora_curve(g);
        ASSERT_EQ(errore_input, 0);
        EXPECT_EQ(righe_punti, (std::vector<int>{1, 2, 3, 4, 6, 7, 8}));
        const auto avvisi = ui->messaggi("avvertimento");
        ASSERT_EQ(avvisi.size(), prima + 1);
        EXPECT_EQ(avvisi.back(), std::string("Punti esclusi dalle curve: riga 5 (") + nome +
                                     " mancante). Le curve usano le altre righe.");
        EXPECT_TRUE(c_e_riga(std::string("@punto  5 escluso dalle curve: ") + nome + " mancante"));

        std::vector<double> x, yh, yr, yn;
        for (std::size_t i = 0; i < q.size(); ++i)
            if (i != 4) {
                x.push_back(q[i]);
                yh.push_back(h[i]);
                yr.push_back(rend[i]);
                yn.push_back(npsh[i]);
            }
        ASSERT_GE(num_pompe, 1);
        const tpompa& p = pompe[num_pompe];
        EXPECT_EQ(p.qmin, 10);
        EXPECT_EQ(p.qmax, 80);
        EXPECT_EQ(p.con_rendimento, 1);
        EXPECT_EQ(p.con_npsh, 1);
        attesi(p.prevalenza, minimi_quadrati(x, yh, 4));
        attesi(p.rendimento, minimi_quadrati(x, yr, 4));
        attesi(p.npsh, minimi_quadrati(x, yn, 4));
        // the archived efficiency stays near the typed one at the top of the range
        pompa_corrente = p;
        EXPECT_NEAR(rendimento_pompa(60), 79, 1.5);
        EXPECT_NEAR(rendimento_pompa(70), 79, 1.5);
        EXPECT_NEAR(rendimento_pompa(80), 74, 1.5);
    }
}

// The pump grid as makers' tables are typed: a blank flow in the middle, an efficiency of 0
// at no flow in row 1, an efficiency typed in one row only.
TEST_F(CurveMacchine, TabelleDelCostruttoreComeSonoScritte) {
    const std::vector<double> q = {10, 20, 30, 40, 50, 60, 70, 80};
    const std::vector<double> h = {60, 57, 55, 52, 49, 45, 43, 36};
    const std::vector<double> rend = {20, 44, 60, 69, 74, 79, 79, 74};
    auto senza = [](const std::vector<double>& v, std::size_t i) {
        std::vector<double> r = v;
        r.erase(r.begin() + static_cast<std::ptrdiff_t>(i));
        return r;
    };

    // a blank flow cell: that row is left out, said; the later rows stay
    apri(macchina_pompa);
    carica_prova(g);
    g.cella(3, 1).clear();
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    EXPECT_EQ(righe_punti, (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
    ASSERT_FALSE(ui->messaggi("avvertimento").empty());
    EXPECT_NE(ui->messaggi("avvertimento").back().find("riga 3"), std::string::npos);
    ASSERT_GE(num_pompe, 1);
    EXPECT_EQ(pompe[num_pompe].qmax, 80);
    attesi(pompe[num_pompe].prevalenza, minimi_quadrati(senza(q, 2), senza(h, 2), 4));

    // efficiency 0 at no flow in row 1: the efficiency curve is given and fitted
    ui->svuota();
    apri(macchina_pompa);
    carica_prova(g);
    g.cella(1, 1) = "0";
    g.cella(1, 3) = "0";
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    std::vector<double> q0 = q, r0 = rend;
    q0[0] = 0;
    r0[0] = 0;
    const tpompa& p = pompe[num_pompe];
    EXPECT_EQ(p.con_rendimento, 1);
    attesi(p.rendimento, minimi_quadrati(q0, r0, 4));

    // efficiency in one row only: no efficiency curve, said once; every row kept
    ui->svuota();
    apri(macchina_pompa);
    carica_prova(g);
    for (int r = 2; r <= 8; ++r) g.cella(r, 3).clear();
    const int prima = num_pompe;
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    EXPECT_EQ(righe_punti, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(num_pompe, prima + 1);
    EXPECT_EQ(pompe[num_pompe].con_rendimento, 0);
    const auto avvisi = ui->messaggi("avvertimento");
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_NE(avvisi[0].find("curve non date: rendim % (1 riga)"), std::string::npos) << avvisi[0];
}

// A fit whose coefficients the archive reader would refuse (flows in thousandths: the Q^4
// term passes 1e10) is not offered for storing; the archive stays as it was.
TEST_F(CurveMacchine, CoefficienteOltreIlLimiteDellArchivioNonArchiviato) {
    apri(macchina_pompa);
    carica_prova(g);
    for (int r = 1; r <= 8; ++r) g.cella(r, 1) = "0.00" + std::to_string(r);
    const int prima = num_pompe;
    ui->risposte_si_no.push_back(true);  // a storing question would be answered yes
    elabora_curve(g);
    EXPECT_EQ(errore_input, 1);
    EXPECT_EQ(num_pompe, prima);
    EXPECT_TRUE(ui->messaggi("domanda").empty());
    EXPECT_EQ(
        ui->messaggi("errore"),
        std::vector<std::string>{"Curva interpolata con un coefficiente non finito o oltre 10000000000 in "
                                 "valore assoluto: non archiviabile. Controllare i punti."});
    EXPECT_FALSE(std::filesystem::exists(cartella / "pompe.txt"));
}

// A fan's efficiency as makers' tables give it (0 at no flow in row 1) is a curve given; a
// record whose efficiency column is emptied keeps none of its old coefficients.
TEST_F(CurveMacchine, VentilatoreRendimentoZeroAPortataNullaECurvaTolta) {
    apri(macchina_ventilatore);
    carica_prova(g);
    g.cella(1, 1) = "0";
    g.cella(1, 3) = "0";
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    attesi(ventilatore_corrente.rendimento,
           minimi_quadrati({0, 6000, 7000, 8000, 9000, 10000}, {0, 70, 72, 65, 50, 35}, 4));

    apri(macchina_ventilatore);
    carica_prova(g);
    ventilatore_corrente.rendimento.riempi(7.0);  // the record as stored before the change
    for (int r = 1; r <= 6; ++r) g.cella(r, 3).clear();
    ui->risposte_si_no.push_back(true);
    elabora_curve(g);
    ASSERT_EQ(errore_input, 0);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(ventilatore_corrente.rendimento[j], 0) << j;
    ventilatore_corrente = ventilatori[num_ventilatori];
    EXPECT_FALSE(ventilatore_con_rendimento());
}
