// Velocity check at the nominal flows, negative derivation flows, delivered flow and water
// content, case and state labels, on small networks laid directly in the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/servizi_calcolo.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "base/tipi_rete.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "calc/utenze_rete.h"
#include "calc/verifiche_calcolo.h"
#include "base/stato_casi_calcolo.h"
#include "calc/calcolo_cross.h"
#include "components/erogatori.h"
#include "components/tubazioni.h"
#include "input/utenze_testo.h"
#include "support/progetto_pulito.h"
#include "support/servizi_sostituiti.h"

using namespace idraven;

namespace {

class VerificheCalcolo : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { crea_sottoreti(); }
    void SetUp() override {
        alloca_modello();
        tipo_salvato_ = dati_generali.tipo_rete;
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        num_tubi_salvato_ = num_tubi;
        for (int i = 1; i <= 3; ++i) tubi_salvati_[i - 1] = tubi[i];
        num_tubi = 3;
        tubi[1] = ttubo{"DN20", 26.9, 20, 1, 0};
        tubi[2] = ttubo{"GROSSO", 360, 353, 1, 0};
        tubi[3] = ttubo{"", 0, 0, 0, 0};  // a free slot
        caso_calcolo = 3;
        caso_piu_favorito = caso_meno_favorito = 0;
        tabulato_su_secondario();
    }
    void TearDown() override {
        num_tubi = num_tubi_salvato_;
        for (int i = 1; i <= 3; ++i) tubi[i] = tubi_salvati_[i - 1];
        dati_generali.tipo_rete = tipo_salvato_;
        progetto_pulito::TearDown();
    }

    static std::vector<std::string> righe() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    static int ramo(int da, int a, double q, int tubo, double lunghezza = 10) {
        const int i = ++num_rami;
        rami[i].nodo_iniz = da;
        rami[i].nodo_fin = a;
        rami[i].portata = q;
        rami[i].tubazione = tubo;
        rami[i].lunghezza = lunghezza;
        if (da > num_nodi) num_nodi = da;
        if (a > num_nodi) num_nodi = a;
        return i;
    }
    static int utenza(int nodo, int r, double q, std::uint8_t stato = 1, double quota = 0) {
        const int u = ++num_utenze;
        utenze[u].nodo = nodo;
        utenze[u].ramo = r;
        utenze[u].portata_utenza = q;
        utenze[u].stato = stato;
        utenze[u].quota = quota;
        utenze[u].codice = 1;
        return u;
    }
    static void derivazione(int r, bool chiusa) {
        trete& d = derivazioni[++num_derivazioni];
        d.addramo(r);
        d.chiusa = chiusa;
    }

    std::uint8_t tipo_salvato_ = 7;
    std::int16_t num_tubi_salvato_ = 0;
    ttubo tubi_salvati_[3];
};

}  // namespace

TEST_F(VerificheCalcolo, EtichetteDelCasoEDelloStato) {
    const std::pair<int, const char*> casi[] = {{1, "+favorite"},           {2, "-favorite"}, {3, "attive"},
                                                {4, "+favorite/-favorite"}, {0, ""},          {5, ""}};
    for (const auto& [caso, atteso] : casi) {
        caso_calcolo = static_cast<std::uint16_t>(caso);
        std::string t = "x";
        testo_caso_calcolo(t);
        EXPECT_EQ(t, atteso) << caso;
    }
    // whole words, never cut
    const std::pair<int, const char*> stati[] = {{0, " attivo"},        {1, " attivo"},
                                                 {2, " non attivo"},    {3, " piu favorito"},
                                                 {4, " meno favorito"}, {5, ""}};
    for (const auto& [stato, atteso] : stati) {
        num_utenze = 0;
        utenza(1, 0, 1, static_cast<std::uint8_t>(stato));
        std::string t = "x";
        testo_stato_utenza(1, t);
        EXPECT_EQ(t, atteso) << stato;
    }
    std::string t = "x";
    testo_stato_utenza(2, t);
    EXPECT_EQ(t, "");
}

// v = Q / 3600 / (pi D^2 / 4), the factor 4e6 / (3600 pi) = 353.6776: 3523 m3/h in 353 mm
// is 9.9993 m/s, not listed (3530 m3/h is 10.019). A branch without a pipe is not checked.
TEST_F(VerificheCalcolo, VelocitaOltre10MetriAlSecondo) {
    ramo(1, 2, -11.4, 1);  // 11.4 / 3600 / (pi 0.020^2 / 4) = 10.08 m/s
    ramo(2, 3, 3523, 2);   // 9.9993 m/s
    ramo(3, 4, 500, 0);    // no pipe: no figure from the previous branch's pipe
    ramo(4, 5, 500, 3);    // a free archive slot
    ramo(5, 6, 5, 1);
    verifica_velocita_nominali();
    const auto r = righe();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], "ramo=   1 VEL=10.1 >10 m/s ! D=" + nome_tubo(1).str());
    EXPECT_TRUE(r[0].starts_with("ramo=   1 VEL=10.1 >10 m/s ! D=DN20"));
    EXPECT_EQ(r[1], "con le portate nominali vi  è    1 ramo con velocità superiore a 10 m/s!");
    EXPECT_EQ(r[2], "forse per dimensionamento assente o errato dei diametri ");

    num_righe_visore = 0;
    rami[5].portata = 20;  // 17.684 m/s
    verifica_velocita_nominali();
    const auto r2 = righe();
    ASSERT_EQ(r2.size(), 4u);
    EXPECT_TRUE(r2[1].starts_with("ramo=   5 VEL=17.7 >10 m/s"));
    EXPECT_EQ(r2[2], "con le portate nominali vi  sono    2 rami  con velocità superiore a 10 m/s!");
}

TEST_F(VerificheCalcolo, VelocitaAntincendioEAriaCompressa) {
    dati_generali.tipo_rete = 8;
    ramo(1, 2, 200, 1);  // 200 L/min: 200 / 60000 / (pi 0.020^2 / 4) = 10.61 m/s
    verifica_velocita_nominali();
    auto r = righe();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].starts_with("ramo=   1 VEL=10.6 >10"));

    // compressed air: the velocity at the working pressure; no pressure, no check
    dati_generali.tipo_rete = 99;
    rami[1].portata = 30;  // 30 / 3600 / (pi 0.020^2 / 4) = 26.53 m/s at 1 bar, 13.26 at 2
    dati_generali.pressione_gas = 2;
    num_righe_visore = 0;
    verifica_velocita_nominali();
    r = righe();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].starts_with("ramo=   1 VEL=13.3 >10"));
    dati_generali.pressione_gas = 0;
    num_righe_visore = 0;
    verifica_velocita_nominali();
    EXPECT_EQ(righe(),
              std::vector<std::string>{"verifica velocità non eseguita: pressione di alimentazione nulla"});
}

TEST_F(VerificheCalcolo, PortateNegativeDelleDerivazioni) {
    ramo(1, 2, 4, 1);
    const int r2 = ramo(2, 3, -1.5, 1);
    const int r3 = ramo(2, 4, -0.25, 0);
    ramo(4, 5, 2, 1);
    utenza(3, r2, 1, 1, 3.5);
    derivazione(r2, false);
    derivazione(r3, true);  // closed: listed, but never the reason for the report
    derivazione(4, false);  // positive
    num_percorsi = 1;
    percorsi[1].num_rami = 2;
    percorsi[1].rami[1] = r2;
    percorsi[1].rami[2] = 1;
    struct dettagli_registrati : servizi_calcolo {
        std::vector<std::pair<int, int>> dettagli;
        void calcola_rete(const std::string&, std::uint8_t) override {}
        void report_parametri_scarichi() override {}
        void verifica_percorso_derivazione(std::uint8_t m, std::int32_t p) override {
            dettagli.emplace_back(m, p);
        }
    } registrati;
    const test::servizi_sostituiti<servizi_calcolo, installa_servizi_calcolo> sostituiti(&registrati);
    const auto& dettagli = registrati.dettagli;

    stampa_portate_negative();
    const auto r = righe();
    const std::string sep = righe_visore[1].str();
    const std::vector<std::string> attese = {
        sep,
        "@portate delle derivazioni negative",
        "%..ramo....Q.........Tubo......nodo....QG....",
        "       mc/h    .......................m",
        "     2     -1.500   DN20         3    3.50    Q<0!",
        "     3     -0.250                4            Q<0!",
        sep,
        "dettaglio del percorso  a cui appartiene  la derivazione",
        sep,
        sep,
        "le portate negative delle utenze sono dovute o a diametri troppo piccoli",
        "o a errata assegnazione di quote geometriche finali",
        sep,
    };
    EXPECT_EQ(r, attese);
    // node 3 lies on path 1; node 4 on no path, which gives no detail
    EXPECT_EQ(dettagli, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(VerificheCalcolo, PortateNegativeSoloChiuseOQuoteVariabili) {
    ramo(1, 2, -1, 1);
    ramo(2, 3, -1, 1);
    derivazione(1, true);
    stampa_portate_negative();
    EXPECT_TRUE(righe().empty());
    derivazione(2, false);
    dati_generali.quote_variabili = 1;
    stampa_portate_negative();
    EXPECT_TRUE(righe().empty());
    dati_generali.quote_variabili = 0;
    dati_generali.tipo_rete = 8;
    stampa_portate_negative();
    ASSERT_GE(righe().size(), 4u);
    EXPECT_EQ(righe()[3], "       L/m    .......................m");
}

// A derivation's negative flow is a failed check, counted, unless a tank or an inlet on it
// feeds the network through it.
TEST_F(VerificheCalcolo, PortateNegativeContateTranneSorgenti) {
    ramo(1, 2, 4, 1);
    const int r2 = ramo(2, 3, -1.5, 1);
    const int r3 = ramo(3, 4, -1.5, 1);
    const int u = utenza(4, r3, -1.5);
    trete& d = derivazioni[++num_derivazioni];
    d.addnodo(2);
    d.addramonodo(r2, 3);
    d.addramonodo(r3, 4);

    stampa_portate_negative();
    ASSERT_GE(righe().size(), 2u);
    EXPECT_EQ(righe()[1], "@portate delle derivazioni negative");
    EXPECT_EQ(verifiche_fallite, 1);
    EXPECT_EQ(num_log_errori, 1);
    // written again by the batch summary, counted once
    num_righe_visore = 0;
    stampa_portate_negative();
    ASSERT_GE(righe().size(), 2u);
    EXPECT_EQ(righe()[1], "@portate delle derivazioni negative");
    EXPECT_EQ(verifiche_fallite, 1);
    EXPECT_EQ(num_log_errori, 1);

    const auto nessuna_riga = [&](const char* caso) {
        num_righe_visore = 0;
        verifiche_fallite = 0;
        stampa_portate_negative();
        EXPECT_TRUE(righe().empty()) << caso;
        EXPECT_EQ(verifiche_fallite, 0) << caso;
    };
    utenze[u].tipo_utenza = tipo_utenza_serbatoio;
    nessuna_riga("serbatoio");
    utenze[u].tipo_utenza = 0;
    reti_ingresso[++num_ingressi].nodoiniz = 4;
    nessuna_riga("ingresso");
}

TEST_F(VerificheCalcolo, PortataErogataUnaVoltaPerNodo) {
    struct caso {
        const char* nome;
        std::uint8_t tipo;
        std::uint8_t piu, meno;
        double atteso;
    };
    // users: node 2 twice (3 then 5), node 3 (7, not active), node 4 (11, most favoured),
    // node 5 (13, least favoured)
    const caso casi[] = {
        {"generica", 20, 0, 0, 3 + 7 + 11 + 13},
        {"antincendio", 8, 0, 0, 3 + 11 + 13},
        {"piu favoriti", 8, 1, 0, 11},
        {"meno favoriti", 8, 0, 1, 13},
    };
    for (const caso& c : casi) {
        num_utenze = 0;
        num_nodi = 5;
        utenza(2, 1, 3, 1);
        utenza(2, 1, 5, 1);
        utenza(3, 2, 7, 2);
        utenza(4, 3, 11, 3);
        utenza(5, 4, 13, 4);
        dati_generali.tipo_rete = c.tipo;
        caso_piu_favorito = c.piu;
        caso_meno_favorito = c.meno;
        EXPECT_DOUBLE_EQ(portata_erogata_totale(), c.atteso) << c.nome;
    }
}

// 100 m of 20 mm bore: pi x 0.02^2 / 4 x 100 = 0.0314159 m3 = 31.4 litres.
TEST_F(VerificheCalcolo, VolumeAcquaEPortataErogata) {
    dati_generali.tipo_rete = 8;
    ramo(1, 2, 150, 1, 100);
    ramo(2, 3, 150, 0, 50);  // no pipe: no water
    utenza(3, 2, 150, 1);
    volume_acqua_rete();
    EXPECT_EQ(righe(), (std::vector<std::string>{"volume acqua nelle tubazioni=    31.4 litri",
                                                 "portata erogata totale      =   150.0 L/min",
                                                 "portata erogata totale      =     9.0 mc/h"}));
    num_righe_visore = 0;
    dati_generali.tipo_rete = 20;
    volume_acqua_rete();
    EXPECT_EQ(righe(), std::vector<std::string>{"volume acqua nelle tubazioni=    31.4 litri"});
    for (std::uint8_t tipo : {1, 2, 3, 4, 5, 7, 10, 16, 77, 88}) {
        num_righe_visore = 0;
        dati_generali.tipo_rete = tipo;
        volume_acqua_rete();
        EXPECT_TRUE(righe().empty()) << int(tipo);
    }
}

// The line of a user served in part is an entry of the error report, shown whole after
// "[nnn] " in 80 columns: 73 characters at most, whatever the figures (flows in the tens and
// thousands, two-digit zones and steps, four-digit users and nodes). It stands as written
// where it fits; a wider one drops the padding of its numbers, else keeps the share alone.
TEST_F(VerificheCalcolo, RigaUtenzaNelReportErroriSempreIntera) {
    struct caso {
        std::uint8_t tipo;
        std::int32_t utenza, nodo;
        double q, chiesta;
        int zona, passo;
        const char* attesa;
    };
    const caso casi[] = {
        {7, 1, 6, 0.368, 0.7, 0, 0, "utenza   1 nodo    6 Q=0.368 di 0.700 (52.6%): servita in parte"},
        {20, 1, 6, 82.204, 108, 2, 0,
         "zona 2: utenza 1 nodo 6 Q=82.204 di 108.000 (76.1%): servita in parte"},
        {7, 7, 13, 20.226, 30, 0, 1,
         "passo 1: utenza 7 nodo 13 Q=20.226 di 30.000 (67.4%): servita in parte"},
        {20, 1234, 4321, 182.204, 308, 24, 0,
         "zona 24: utenza1234 nodo 4321 Q=59.2% della richiesta: servita in parte"},
        {7, 5000, 5000, 1234.567, 9876.5, 0, 99,
         "passo 99: utenza5000 nodo 5000 Q=12.5% della richiesta: servita in parte"},
        // record 1 works down to 15 of its nominal 20 m3/h
        {88, 1234, 4321, 12.345, 20, 24, 0,
         "zona 24: utenza1234 nodo 4321 Q=82.3% del catalogo: servita in parte"},
        {88, 12, 34, 0.368, 20, 2, 0,
         "zona  2: utenza  12 nodo   34 Q=0.368 < catalogo 15.000: servita in parte"},
        // asking 16 of its 20, held to 15 x 16 / 20 = 12: the minimum, beside the catalogue's
        // figure where both fit, else alone, else its share
        {88, 6, 5, 0.195, 16, 0, 0, "utenza   6 nodo    5 Q=0.195 < minimo 12.000: servita in parte"},
        {88, 1234, 4321, 567.891, 1600, 24, 0,
         "zona 24: utenza1234 nodo 4321 Q=47.3% del minimo: servita in parte"},
        {20, 5000, 5000, 0, 308, 0, 99, "passo 99: utenza5000 nodo 5000 Q=0.000: utenza non servita"},
    };
    const tirrigatore salvato = irrigatori[1];
    const std::int16_t num_salvato = num_irrigatori;
    irrigatori[1] = tirrigatore{};
    irrigatori[1].qnom = 20;
    irrigatori[1].q[1] = 15;
    irrigatori[1].q[2] = 25;
    num_irrigatori = 1;
    calcolo_convergente = 1;
    for (const caso& c : casi) {
        SCOPED_TRACE(c.attesa);
        dati_generali.tipo_rete = c.tipo;
        for (std::int32_t u = 1; u <= c.utenza; ++u) utenze[u] = tutenza{};
        num_utenze = c.utenza;
        tutenza& x = utenze[c.utenza];
        x.nodo = c.nodo;
        x.ramo = 1;
        x.stato = 1;
        x.codice = 1;
        x.comando = 1;
        x.tipo_utenza = c.tipo == 88 ? 12 : 10;
        x.portata_utenza = c.q;
        utenze_cambiate();
        num_utenze_testo = 1;
        utenze_testo[1].portata = c.chiesta;
        num_log_errori = 0;
        verifiche_fallite = 0;
        utenze_non_servite = 0;
        azzera_passi_utenze();
        zona_corrente = static_cast<std::uint8_t>(c.zona);
        if (c.zona > 0) registra_zona_utenze(c.zona);
        if (c.passo > 0) registra_passo_utenze("passo" + str_intero(c.passo, 3) + ": ");
        segnala_utenze_non_servite();
        ASSERT_EQ(num_log_errori, 1);
        EXPECT_EQ(log_errori[1].str(), c.attesa);
        EXPECT_LE(utf8_lunghezza(log_errori[1].str()), larghezza_voce_report);
        EXPECT_EQ(verifiche_fallite + utenze_non_servite, 1);
    }
    azzera_passi_utenze();
    irrigatori[1] = salvato;
    num_irrigatori = num_salvato;
}

namespace {

// One user of a generic network asking 30 m3/h, judged after runs recorded with the flows given.
struct corse_utenza {
    const char* nome;
    std::vector<std::pair<std::string, double>> corse;  // prefix, flow
    int convergente_alla_fine;
    const char* attesa;  // the one entry of the error report
};

void una_utenza_da_30() {
    dati_generali.tipo_rete = 7;
    utenze[1] = tutenza{};
    num_utenze = 1;
    tutenza& x = utenze[1];
    x.nodo = 13;
    x.ramo = 1;
    x.stato = 1;
    x.comando = 1;
    x.tipo_utenza = 10;
    utenze_cambiate();
    num_utenze_testo = 1;
    utenze_testo[1].portata = 30;
}

}  // namespace

// A user is judged on its worst recorded run: runs equal within the iteration's error on the
// flows (0.1 %) name the earliest, whatever the drift of their figures; a run worse by more
// is named. Runs recorded stay judged when the last run did not settle.
TEST_F(VerificheCalcolo, UtenzaGiudicataSullaCorsaPeggiore) {
    const corse_utenza casi[] = {
        // 20.000 -> 19.985: 0.075 % less, within the error
        {"deriva",
         {{"ora  1: ", 20.0}, {"ora  2: ", 19.99}, {"ora  3: ", 19.985}},
         1,
         "ora  1: utenza   1 nodo   13 Q=20.000 di 30.000 (66.7%): servita in parte"},
        // 19.9: 0.5 % less than the first
        {"calo vero",
         {{"ora  1: ", 20.0}, {"ora  2: ", 19.99}, {"ora  3: ", 19.9}},
         1,
         "ora  3: utenza   1 nodo   13 Q=19.900 di 30.000 (66.3%): servita in parte"},
        {"non servita fra due serviti in parte",
         {{"passo  1: ", 20.0}, {"passo  2: ", 0.0}, {"passo  3: ", 0.0}},
         1,
         "passo  2: utenza   1 nodo   13 Q=0.000: utenza non servita"},
        // the last run did not settle: the settled ones before it are still judged
        {"ultima corsa non convergente",
         {{"passo  1: ", 30.0}, {"passo  2: ", 15.0}},
         0,
         "passo 2: utenza 1 nodo 13 Q=15.000 di 30.000 (50.0%): servita in parte"},
    };
    for (const corse_utenza& c : casi) {
        SCOPED_TRACE(c.nome);
        una_utenza_da_30();
        num_log_errori = 0;
        verifiche_fallite = 0;
        utenze_non_servite = 0;
        zona_corrente = 0;
        azzera_passi_utenze();
        calcolo_convergente = 1;
        for (const auto& [prefisso, q] : c.corse) {
            utenze[1].portata_utenza = q;
            registra_passo_utenze(prefisso);
        }
        calcolo_convergente = static_cast<std::uint8_t>(c.convergente_alla_fine);
        segnala_utenze_non_servite();
        ASSERT_EQ(num_log_errori, 1);
        EXPECT_EQ(log_errori[1].str(), c.attesa);
        EXPECT_EQ(verifiche_fallite + utenze_non_servite, 1);
    }
    azzera_passi_utenze();
    calcolo_convergente = 0;
}

namespace {

std::string a_spazi_singoli(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' || r.empty() || r.back() != ' ') r += c;
    return r;
}

}  // namespace

// Two users asking 30 m3/h each, short in several runs (zones, variable-level steps, hours of
// a demand run, the design run): each is named once, on its worst run with that run's prefix,
// and counted once.
TEST_F(VerificheCalcolo, UtenzaCortaInPiuCorseNominataUnaVolta) {
    struct corsa {
        const char* prefisso;
        int ora;       // the hour of the run (0 none), whose demand is `domanda` %
        int domanda;
        double q1, q2;
    };
    struct caso {
        const char* nome;
        std::vector<corsa> corse;
        std::vector<std::string> attese;
    };
    const caso casi[] = {
        {"due zone e un passo",
         {{"zona  1: ", 0, 0, 30, 14.97}, {"zona  2: ", 0, 0, 10, 27.27}, {"passo  4: ", 0, 0, 30, 5.25}},
         {"zona 2: utenza 1 nodo 13 Q=10.000 di 30.000 (33.3%): servita in parte",
          "passo 4: utenza 2 nodo 14 Q=5.250 di 30.000 (17.5%): servita in parte"}},
        {"la stessa portata in due zone",
         {{"zona  1: ", 0, 0, 20.226, 30}, {"zona  2: ", 0, 0, 20.226, 30}},
         {"zona 1: utenza 1 nodo 13 Q=20.226 di 30.000 (67.4%): servita in parte"}},
        // hour 3 asks half: 10 of 15 is the zone's share, 6 of 15 is worse
        {"zone e ore",
         {{"zona  1: ", 0, 0, 20, 30}, {"ora  3: ", 3, 50, 10, 6}},
         {"zona 1: utenza 1 nodo 13 Q=20.000 di 30.000 (66.7%): servita in parte",
          "ora 3: utenza 2 nodo 14 Q=6.000 di 15.000 (40.0%): servita in parte"}},
        {"non servita in un passo dopo le zone",
         {{"zona  1: ", 0, 0, 20, 30}, {"zona  2: ", 0, 0, 25, 30}, {"passo  2: ", 0, 0, 0, 30}},
         {"passo 2: utenza 1 nodo 13 Q=0.000: utenza non servita"}},
        {"progetto e ore",
         {{"", 0, 0, 15, 30}, {"ora  1: ", 1, 100, 15, 30}, {"ora  2: ", 2, 50, 7.5, 30}},
         {"utenza 1 nodo 13 Q=15.000 di 30.000 (50.0%): servita in parte"}},
    };
    const std::int16_t generici_salvati = num_generici;
    const vettore<std::int32_t, 24> domanda_salvata = domanda_oraria;
    num_generici = std::max<std::int16_t>(num_generici, 1);
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dati_generali.tipo_rete = 20;
        num_utenze = 2;
        for (std::int32_t u = 1; u <= 2; ++u) {
            utenze[u] = tutenza{};
            utenze[u].nodo = 12 + u;
            utenze[u].ramo = u;
            utenze[u].stato = 1;
            utenze[u].codice = 1;
            utenze[u].comando = 1;
            utenze[u].tipo_utenza = 10;
        }
        utenze_cambiate();
        num_utenze_testo = 1;
        utenze_testo[1].portata = 30;
        num_log_errori = 0;
        verifiche_fallite = 0;
        utenze_non_servite = 0;
        azzera_passi_utenze();
        calcolo_convergente = 1;
        zona_corrente = 0;
        for (const corsa& r : c.corse) {
            ora_domanda = static_cast<std::int16_t>(r.ora);
            if (r.ora > 0) domanda_oraria[r.ora] = r.domanda;
            if (std::string(r.prefisso).starts_with("zona"))
                zona_corrente = static_cast<std::uint8_t>(r.prefisso[5] - '0');
            utenze[1].portata_utenza = r.q1;
            utenze[2].portata_utenza = r.q2;
            registra_passo_utenze(r.prefisso);
        }
        const int n = segnala_utenze_non_servite();
        std::vector<std::string> voci;
        for (int i = 1; i <= num_log_errori; ++i) voci.push_back(a_spazi_singoli(log_errori[i].str()));
        EXPECT_EQ(voci, c.attese);
        EXPECT_EQ(verifiche_fallite + utenze_non_servite, static_cast<int>(c.attese.size()));
        EXPECT_EQ(n, utenze_non_servite);
    }
    azzera_passi_utenze();
    ora_domanda = 0;
    zona_corrente = 0;
    calcolo_convergente = 0;
    domanda_oraria = domanda_salvata;
    num_generici = generici_salvati;
}
