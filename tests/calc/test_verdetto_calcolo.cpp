// The closing verdict of a calculation: every check that can fail (outlets below their
// minimum pressure, stations below theirs, users served in part, gas losses above the
// allowed one, drainage pipes that do not carry their flow) names its element in a red
// line, enters the error report, and keeps the verdict from saying OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_incomplete.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/calcolo_cross.h"
#include "calc/driver/calcola_rete.h"
#include "calc/verifiche_calcolo.h"
#include "components/tubazioni.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

std::filesystem::path esempio(const char* nome) { return test::cartella_eseguibile() / "esempi" / nome; }

std::string leggi(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using test::sostituisci;

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

bool inizia_con(const std::vector<std::string>& righe, const std::string& inizio) {
    return std::any_of(righe.begin(), righe.end(),
                       [&](const std::string& r) { return r.starts_with(inizio); });
}

std::vector<std::string> che_iniziano(const std::vector<std::string>& righe, const std::string& inizio) {
    std::vector<std::string> r;
    for (const auto& x : righe)
        if (x.starts_with(inizio)) r.push_back(x);
    return r;
}

// The entries of the error report, as the listing closes with them.
std::vector<std::string> voci_errori() {
    std::vector<std::string> r;
    for (int i = 1; i <= num_log_errori; ++i) r.push_back(log_errori[i].str());
    return r;
}

class Verdetto : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola(const std::filesystem::path& file) {
        ui_->svuota();
        calcola_rete(file.string(), 1);
        return test::righe_visore_scritte();
    }
    std::vector<std::string> calcola_testo(const std::string& testo) {
        cartella_.scrivi("prova.rete", testo);
        return calcola(cartella_ / "prova.rete");
    }
    std::vector<std::string> ricalcola() {
        ui_->svuota();
        calcola_rete("", 0);
        return test::righe_visore_scritte();
    }
    // The batch summary of the same file.
    std::vector<std::string> riepilogo(const std::filesystem::path& file) {
        modo_batch = 1;
        tabulato_su_secondario();
        num_righe_visore = 0;
        const auto r = calcola(file);
        modo_batch = 0;
        return r;
    }

    // Each red line `prefisso`... is in the error report, and the count of them.
    static int nominate(const std::vector<std::string>& righe, const std::string& prefisso) {
        const auto rosse = che_iniziano(righe, "@" + prefisso);
        const auto errori = voci_errori();
        for (const auto& r : rosse) EXPECT_TRUE(contiene(errori, r.substr(1))) << r;
        return static_cast<int>(rosse.size());
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// A fire pump driven past its curve's end in the least favoured users' case of a run of both
// cases: its failed check named no case, while every user's line names its own.
TEST_F(Verdetto, PompaFuoriCurvaNelCasoMenoFavoriti) {
    const auto righe = calcola(std::filesystem::path(IDRAVEN_FIXTURES) / "antincendio_pompa_due_casi.rete");
    EXPECT_EQ(nominate(righe, "-favorite: pompa 1 cod.51:"), 1);
    EXPECT_EQ(nominate(righe, "pompa"), 0);
    EXPECT_EQ(nominate(righe, "+favorite: pompa"), 0);
}

// Fire outlets below the minimum pressure: each one named with its pressure, counted in the
// error report, and the verdict is not OK (the table used to count them and end "OK").
TEST_F(Verdetto, IdrantiSottoLaPressioneMinima) {
    auto righe = calcola(esempio("semplice_idranti_rett.rete"));
    ASSERT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
    ASSERT_TRUE(contiene(righe, "Idranti non verificati:  0"));
    dati_generali.pressione_minima_erogatori = 20;  // above every outlet
    righe = ricalcola();
    const auto conteggio = che_iniziano(righe, "Idranti non verificati:");
    ASSERT_EQ(conteggio.size(), 1u);
    const int non_verificati = std::stoi(conteggio[0].substr(23));
    EXPECT_GT(non_verificati, 0);
    // named after the users' check, with the case they belong to
    EXPECT_EQ(nominate(righe, "-favorite: utenza"), non_verificati);
    for (const auto& r : che_iniziano(righe, "@-favorite: utenza"))
        EXPECT_TRUE(r.ends_with(" < minima=20.000 bar")) << r;
    EXPECT_EQ(num_log_errori, non_verificati);
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_TRUE(contiene(righe, "@Il calcolo converge ma " + str_intero(non_verificati) +
                                    " verifiche non superate: vedi report errori"));
}

// Generic users whose supply stands only a little above them get a fraction of the flow
// they ask: each is named with its share and the verdict is not OK. Raising the supply well
// above them serves them whole and the verdict is OK again.
TEST_F(Verdetto, UtenzeServiteInParte) {
    const std::string originale = leggi(std::string(IDRAVEN_FIXTURES) + "/cross_utenze_alte.rete");
    // users asking 20, 30 and 15 m3/h, all at 38 m, 0.1 m under the supply
    std::string testo = sostituisci(originale, ",282,H=30", ",282,H=38.1");
    testo = sostituisci(testo, "QH=20,35", "QH=20,38");
    testo = sostituisci(testo, "QH=30,33", "QH=30,38");
    auto righe = calcola_testo(testo);
    ASSERT_EQ(calcolo_convergente, 1);
    const auto parziali = che_iniziano(righe, "@utenza");
    ASSERT_FALSE(parziali.empty());
    EXPECT_EQ(nominate(righe, "utenza"), static_cast<int>(parziali.size()));
    int trovate = 0;
    for (std::int32_t u = 1; u <= num_utenze; ++u) {
        if (seconda_meta_erogatore(u)) continue;
        const double q = portata_erogatore(u);
        const double chiesta = utenze[u].portata_calcolo;  // each user alone at its end node
        ASSERT_GT(q, 0);
        ASSERT_LT(q, chiesta * 0.5) << u;  // far below what it asks
        const std::string attesa = "@utenza" + str_intero(u, 4) + " nodo" +
                                   str_intero(utenze[u].nodo, 5) + " Q=" + str_reale(q, 1, 3) + " di " +
                                   str_reale(chiesta, 1, 3) + " (" + str_reale(100 * q / chiesta, 1, 1) +
                                   "%): servita in parte";
        EXPECT_TRUE(contiene(righe, attesa)) << attesa;
        ++trovate;
    }
    EXPECT_EQ(trovate, static_cast<int>(parziali.size()));
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_TRUE(inizia_con(righe, "@Il calcolo converge ma "));
    EXPECT_TRUE(inizia_con(riepilogo(cartella_ / "prova.rete"), "@verifiche non superate: "));

    righe = calcola_testo(sostituisci(originale, ",282,H=30", ",282,H=80"));
    EXPECT_EQ(che_iniziano(righe, "@"), std::vector<std::string>{});
    EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
}

// Low-pressure gas: the pipes are sized and checked at the drop the user allows, and a path
// above it is named and fails the verdict.
TEST_F(Verdetto, GasBassaPressioneAllaPerditaAmmessa) {
    const std::string originale = leggi(esempio("esempio_gas_bassa_pressione.rete"));
    struct esito {
        std::vector<std::int32_t> tubi;
        std::vector<std::string> righe;
    };
    const auto calcola_a = [&](const char* perdita) {
        esito e;
        e.righe = calcola_testo(sostituisci(originale, "\n200.0\n", std::string("\n") + perdita + "\n"));
        for (std::int32_t b = 1; b <= num_rami; ++b) e.tubi.push_back(rami[b].tubazione);
        return e;
    };
    const esito a50 = calcola_a("50.0");
    const esito a200 = calcola_a("200.0");
    const esito a1000 = calcola_a("1000.0");
    // the listing says the drop it used
    EXPECT_TRUE(inizia_con(a50.righe, "%VERIFICA DELLA PERDITA ALIMENTAZIONE-UTENZE per DP[Pa]= 50.00"));
    EXPECT_TRUE(
        inizia_con(a1000.righe, "%VERIFICA DELLA PERDITA ALIMENTAZIONE-UTENZE per DP[Pa]=  1000"));
    EXPECT_EQ(che_iniziano(a200.righe, "@"), std::vector<std::string>{});
    // the smaller pipes of the looser drop: no path above it, one branch above 10 m/s
    EXPECT_EQ(che_iniziano(a1000.righe, "@"),
              (std::vector<std::string>{"@ramo   1 velocità=12.0 m/s oltre 10 m/s (DN15 21,3x2)",
                                        "@verifiche non superate: 1, vedi report errori"}));
    // a tighter drop takes larger pipes, a looser one smaller
    ASSERT_EQ(a50.tubi.size(), a200.tubi.size());
    bool piu_grandi = false, piu_piccoli = false;
    for (std::size_t i = 0; i < a200.tubi.size(); ++i) {
        const double d200 = tubi[a200.tubi[i]].diametro_interno;
        EXPECT_GE(tubi[a50.tubi[i]].diametro_interno, d200) << "ramo " << i + 1;
        EXPECT_LE(tubi[a1000.tubi[i]].diametro_interno, d200) << "ramo " << i + 1;
        piu_grandi = piu_grandi || tubi[a50.tubi[i]].diametro_interno > d200;
        piu_piccoli = piu_piccoli || tubi[a1000.tubi[i]].diametro_interno < d200;
    }
    EXPECT_TRUE(piu_grandi);
    EXPECT_TRUE(piu_piccoli);

    // a drop no pipe of the series can keep: every path not verified is named
    const esito minima = calcola_a("0.001");
    int non_verificati = 0;
    for (const auto& r : minima.righe)
        if (r.find("Non verificato") != std::string::npos) ++non_verificati;
    ASSERT_GT(non_verificati, 0);
    EXPECT_EQ(nominate(minima.righe, "percorso"), non_verificati);
    for (const auto& r : che_iniziano(minima.righe, "@percorso"))
        EXPECT_TRUE(r.ends_with(" Pa > ammessa=0.001 Pa")) << r;
    EXPECT_TRUE(contiene(minima.righe,
                         "@verifiche non superate: " + str_intero(non_verificati) + ", vedi report errori"));
}

// A drainage stack no diameter of the table carries: named, in the error report, and the
// drainage listing closes with the verdict.
TEST_F(Verdetto, ScaricoCheNonPortaLaPortata) {
    auto righe = calcola(esempio("fognature_2.rete"));
    ASSERT_EQ(che_iniziano(righe, "@"), std::vector<std::string>{});
    EXPECT_FALSE(inizia_con(righe, "%report errori calcolo="));
    righe = calcola_testo(sostituisci(leggi(esempio("fognature_2.rete")), "US=4.9", "US=20000"));
    const int rosse = nominate(righe, "ramo");
    EXPECT_GT(rosse, 0);
    EXPECT_EQ(num_log_errori, rosse);
    EXPECT_TRUE(inizia_con(righe, "%report errori calcolo="));
    EXPECT_TRUE(contiene(righe, "@verifiche non superate: " + str_intero(rosse) + ", vedi report errori"));
}

// The rows of the medium-pressure check table.
std::vector<std::string> tabella_gas_media(const std::vector<std::string>& righe) {
    std::vector<std::string> r;
    auto i = std::find(righe.begin(), righe.end(),
                       "%  ramo         q       pin      pfin        D1        KL      diff");
    if (i == righe.end()) return r;
    for (i += 2; i != righe.end() && !i->starts_with("D1=P1^2-p2^2"); ++i) r.push_back(*i);
    return r;
}

// A medium-pressure network closed in a loop: the path walk cannot split the flow between
// the loop's two ways, so the network is refused by its loop's branches (it used to split
// the load evenly whatever the pipes and call every station served).
TEST_F(Verdetto, GasMediaPressioneConMagliaRifiutata) {
    std::string testo = leggi(esempio("esempio_gas_media_pressione.rete"));
    testo = sostituisci(testo, "rami=7\ntesti=11", "rami=9\ntesti=13");
    testo = sostituisci(testo, "ramo=1200,300,1200,500\n",
                        "ramo=1200,300,1200,500\nramo=400,100,800,100\nramo=800,100,800,300\n");
    testo =
        sostituisci(testo, "testo=1212,400,90\n", "testo=1212,400,90\ntesto=590,86,300\ntesto=812,200,200\n");
    const auto righe = calcola_testo(testo);
    const auto rosse = che_iniziano(righe, "@");
    ASSERT_EQ(rosse.size(), 1u) << testing::PrintToString(rosse);
    EXPECT_TRUE(rosse[0].starts_with("@gas media pressione con maglia, rami ")) << rosse[0];
    EXPECT_TRUE(rosse[0].ends_with(": calcolo non eseguito")) << rosse[0];
    EXPECT_EQ(num_log_errori, 1);
    EXPECT_FALSE(contiene(righe, "%ogni utenza riceve la propria portata alla pressione richiesta"));
    EXPECT_FALSE(contiene(righe, "%-----------Computi-----------"));
}

// The check table is of this calculation only: a stub without a station carries the pressure
// of the node it leaves (it used to show 0.000 bar and a residual of -20), and the drawing in
// memory with lines drawn the other way round gives the same table each time (it used to
// read pressures an earlier calculation had left).
TEST_F(Verdetto, GasMediaPressioneTabellaDelCalcolo) {
    const auto originale = calcola(esempio("esempio_gas_media_pressione.rete"));
    const auto tabella = tabella_gas_media(originale);
    ASSERT_EQ(tabella.size(), 7u);

    std::string testo = leggi(esempio("esempio_gas_media_pressione.rete"));
    testo = sostituisci(testo, "rami=7\ntesti=11", "rami=8\ntesti=12");
    testo =
        sostituisci(testo, "ramo=1200,300,1200,500\n", "ramo=1200,300,1200,500\nramo=1400,300,1600,300\n");
    testo = sostituisci(testo, "testo=1212,400,90\n", "testo=1212,400,90\ntesto=1490,286,50\n");
    const auto righe = calcola_testo(testo);
    const auto con_stub = tabella_gas_media(righe);
    ASSERT_EQ(con_stub.size(), 8u);
    std::int32_t stub = 0;
    for (std::int32_t b = 1; b <= num_rami; ++b)
        if (rami[b].portata == 0) stub = b;
    ASSERT_GT(stub, 0);
    const std::string& riga = con_stub[static_cast<std::size_t>(stub - 1)];
    // pin = pfin, both the pressure of the node upstream, no residual
    const double pin = std::stod(riga.substr(16, 10));
    const double pfin = std::stod(riga.substr(26, 10));
    EXPECT_GT(pin, 4);
    EXPECT_DOUBLE_EQ(pin, pfin);
    EXPECT_DOUBLE_EQ(std::stod(riga.substr(56, 10)), 0.0) << riga;

    // the two lines between the inlet's and the far end's drawn the other way round (a line
    // reversed at a free end would start an inlet of its own), in the drawing in memory
    // calculated after another network and after itself: the same table
    const auto rovescia = [] {
        for (int l = 2; l <= 3; ++l) {
            std::swap(linee_x1[l], linee_x2[l]);
            std::swap(linee_y1[l], linee_y2[l]);
        }
    };
    calcola(esempio("esempio_radiatori.rete"));
    calcola(esempio("esempio_gas_media_pressione.rete"));
    rovescia();
    const auto prima = tabella_gas_media(ricalcola());
    ASSERT_EQ(prima.size(), tabella.size());
    EXPECT_EQ(tabella_gas_media(ricalcola()), prima);
}

// A medium-pressure network with a second inlet, drawn as a second reduction cabin or made
// by lines drawn against the flow at a free end: the loads cannot be split between two
// inlets, so it is refused before the calculation, naming why (it used to split the supply
// evenly whatever the pipes and say every station was served, with no error).
TEST_F(Verdetto, GasMediaPressioneConPiuIngressiRifiutata) {
    const std::string originale = leggi(esempio("esempio_gas_media_pressione.rete"));
    std::string cabina = sostituisci(originale, "rami=7\ntesti=11", "rami=8\ntesti=12");
    cabina =
        sostituisci(cabina, "ramo=1200,300,1200,500\n", "ramo=1200,300,1200,500\nramo=1400,100,1200,300\n");
    cabina = sostituisci(cabina, "testo=1212,400,90\n", "testo=1212,400,90\ntesto=1310,190,100\n");
    // the user at the far end of line 6 now starts it
    const std::string rovescia =
        sostituisci(originale, "ramo=1200,300,1400,300\n", "ramo=1400,300,1200,300\n");
    for (const std::string* testo : std::vector<const std::string*>{&cabina, &rovescia}) {
        const auto righe = calcola_testo(*testo);
        const auto rosse = che_iniziano(righe, "@");
        ASSERT_EQ(rosse.size(), 1u) << testing::PrintToString(rosse);
        EXPECT_TRUE(rosse[0].starts_with("@gas media pressione con 2 ingressi, rami ")) << rosse[0];
        EXPECT_TRUE(rosse[0].ends_with(": calcolo non eseguito")) << rosse[0];
        EXPECT_EQ(voci_errori(), std::vector<std::string>{rosse[0].substr(1)});
        EXPECT_FALSE(contiene(righe, "%ogni utenza riceve la propria portata alla pressione richiesta"));
        EXPECT_TRUE(tabella_gas_media(righe).empty());
    }
    // the example itself, with its one inlet, is calculated (its five branches above 10 m/s fail
    // their check)
    const auto righe = calcola(esempio("esempio_gas_media_pressione.rete"));
    EXPECT_EQ(che_iniziano(righe, "@ramo").size(), 5u);
    EXPECT_EQ(che_iniziano(righe, "@").size(), 6u);
    EXPECT_TRUE(contiene(righe, "%ogni utenza riceve la propria portata alla pressione richiesta"));
}

// The errors the data logged (a head text at no inlet, a user text away from its terminal
// node) keep the verdict of a converged calculation from saying OK (they used to be listed, or
// not at all, and end "OK"). The example's pipe code not in the archive is left out as a note:
// it stops the calculation before it starts.
TEST_F(Verdetto, ErroriRegistratiNelVerdetto) {
    const auto righe = calcola_testo(
        sostituisci(leggi(esempio("esempio_errori.rete")), "testo=390,416,T=999", "testo=390,416,%T=999"));
    ASSERT_EQ(num_log_errori, 2);
    ASSERT_EQ(calcolo_convergente, 1);
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    EXPECT_TRUE(contiene(righe, "@[ 14] linea    6 utenza QH=5,30 ignorata: nodo 6 non terminale di uscita"));
    EXPECT_TRUE(contiene(righe, "@Il calcolo converge ma con 2 errori registrati: vedi report errori"));
}

// More errors than the log keeps lines: the verdict counts every failed check and every other
// error, and the last line kept says how many the report leaves out.
TEST_F(Verdetto, ConteggiOltreLeRigheDelRegistro) {
    num_log_errori = 0;
    verifiche_fallite = 0;
    utenze_non_servite = 0;
    tabella_incompleta.clear();
    calcolo_convergente = 1;
    for (int i = 1; i <= 320; ++i) segnala_verifica_fallita("verifica " + std::to_string(i));
    for (int i = 1; i <= 5; ++i) registra_errore("errore " + std::to_string(i));
    EXPECT_EQ(num_log_errori, 325);
    EXPECT_EQ(verdetto_calcolo(), "@Il calcolo converge ma 320 verifiche non superate: vedi report errori");
    EXPECT_EQ(altre_cause_verdetto(),
              std::vector<std::string>{"@inoltre 5 altri errori registrati: vedi report errori"});
    EXPECT_EQ(log_errori[299].str(), "verifica 299");
    EXPECT_EQ(log_errori[300].str(), "altri 26 errori registrati non elencati");

    // only plain errors: their true count
    num_log_errori = 0;
    verifiche_fallite = 0;
    for (int i = 1; i <= 301; ++i) registra_errore("errore " + std::to_string(i));
    EXPECT_EQ(verdetto_calcolo(), "@Il calcolo converge ma con 301 errori registrati: vedi report errori");
    EXPECT_EQ(log_errori[300].str(), "altri 2 errori registrati non elencati");
    // exactly as many as the log keeps: every one listed
    num_log_errori = 0;
    for (int i = 1; i <= 300; ++i) registra_errore("errore " + std::to_string(i));
    EXPECT_EQ(log_errori[300].str(), "errore 300");
    num_log_errori = 0;
    calcolo_convergente = 0;
}

}  // namespace

namespace {

// A table cut after the results: the verdict names it whole within the listing's 80 columns
// (it used to lose the end of "vedi report errori"), in the listing and in the batch summary.
TEST(VerdettoTabella, TabellaIncompletaEntroLaLarghezza) {
    num_log_errori = 0;
    verifiche_fallite = 0;
    utenze_non_servite = 0;
    calcolo_convergente = 1;
    tabella_incompleta = "percorsi sorgente";
    EXPECT_EQ(verdetto_calcolo(),
              "@Il calcolo converge ma tabella percorsi sorgente incompleta: vedi report errori");
    EXPECT_LE(verdetto_calcolo().size(), 80u);
    EXPECT_EQ(verdetto_calcolo(true), "@tabella percorsi sorgente incompleta");
    tabella_incompleta.clear();
    calcolo_convergente = 0;
}

}  // namespace
