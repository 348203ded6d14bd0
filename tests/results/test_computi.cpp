// The bill of quantities, the water content of the plant and the expansion vessel, on
// networks laid by hand over the shipped pipe archive. Masses are checked against the
// steel tube masses of EN 10255 (medium series), volumes against L pi Di^2 / 4 and the
// vessel against V = e C / (1 - P1 / P2) with absolute heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "calc/analisi_geometria.h"
#include "calc/prospetti_uni806.h"
#include "components/canali.h"
#include "components/detentori.h"
#include "components/diffusori.h"
#include "components/erogatori.h"
#include "components/fancoil.h"
#include "components/radiatori.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "input/costruzione_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "calc/verifiche_calcolo.h"
#include "results/computi.h"
#include "results/formattatori_report.h"
#include "results/tabelle_terminali.h"
#include "rete_anello_erogatori.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/stato_calcolo.h"

using namespace idraven;
using idraven::test::righe_visore_scritte;

namespace {

struct dati_ramo {
    double lunghezza;
    std::int32_t tubo;
};

class Computi : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() {
        alloca_modello();
        const auto archivi = test::cartella_eseguibile() / "archivi";
        leggi_serietubi(archivi / "serietubi.txt");
        leggi_tubazioni(archivi / "tubazioni_nuovo.txt");
    }
    void SetUp() override {
        test::progetto_pulito_da_capo();
        dati_generali.tipo_rete = 7;
        num_rami = 0;
        num_utenze = 0;
        modo_batch = 0;
        stop_calcolo = 0;
        num_tabelle = 0;
        tabulato_su_secondario();
        num_righe_visore = 0;
    }
    void TearDown() override {
        tubi = s_tubi;
        num_tubi = s_num_tubi;
        dati_generali = s_dati;
        prospetti_uni806 = s_prospetti;
        nomi_serie_uni806 = s_nomi_serie;
        valvolame = s_valvole;
        num_valvole = s_num_valvole;
        archivio_radiatori = s_radiatori;
        num_radiatori = s_num_radiatori;
        archivio_fancoil = s_fancoil;
        num_fancoil = s_num_fancoil;
        canali = s_canali;
        num_canali = s_num_canali;
        bocchette = s_bocchette;
        num_bocchette = s_num_bocchette;
        num_rami = 0;
        num_utenze = 0;
        num_tabelle = 0;
        progetto_pulito::TearDown();
    }

    static void rete(std::initializer_list<dati_ramo> dati) {
        num_rami = 0;
        for (const auto& d : dati) {
            ++num_rami;
            rami[num_rami] = tramo{};
            rami[num_rami].lunghezza = d.lunghezza;
            rami[num_rami].tubazione = d.tubo;
        }
    }
    // The index entry of a table key; nullptr when it was not written.
    static const ttabella_tabulato* tabella(std::string_view chiave) {
        for (int t = 1; t <= num_tabelle; ++t)
            if (indice_tabelle[t].titolo == chiave) return &indice_tabelle[t];
        return nullptr;
    }
    static std::vector<std::string> righe_tabella(std::string_view chiave) {
        std::vector<std::string> r;
        const auto* t = tabella(chiave);
        if (t == nullptr) return r;
        for (int i = t->prima_riga; i <= t->ultima_riga; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    static bool scritta(const std::string& riga) {
        for (const auto& r : righe_visore_scritte())
            if (r == riga) return true;
        return false;
    }
    static double numero(const std::string& riga, std::size_t da, std::size_t n) {
        return std::stod(riga.substr(da - 1, n));
    }

private:
    vettore<ttubo, max_tubi> s_tubi = tubi;
    std::int16_t s_num_tubi = num_tubi;
    tdati_generali s_dati = dati_generali;
    vettore<tprospetto_uni806, 8> s_prospetti = prospetti_uni806;
    vettore<stringa, 8> s_nomi_serie = nomi_serie_uni806;
    vettore<tvalvola, max_valvole> s_valvole = valvolame;
    std::int16_t s_num_valvole = num_valvole;
    vettore<tradiatore, max_radiatori> s_radiatori = archivio_radiatori;
    std::int32_t s_num_radiatori = num_radiatori;
    vettore<tfancoil, max_fancoil> s_fancoil = archivio_fancoil;
    std::int16_t s_num_fancoil = num_fancoil;
    vettore<tcanale, max_canali> s_canali = canali;
    std::int16_t s_num_canali = num_canali;
    vettore<tbocchetta, max_bocchette> s_bocchette = bocchette;
    std::int16_t s_num_bocchette = num_bocchette;
};

tutenza& utenza(int u, int codice, int elementi = 0) {
    utenze[u] = tutenza{};
    utenze[u].codice = codice;
    utenze[u].numero_elementi = static_cast<std::int16_t>(elementi);
    num_utenze = std::max(num_utenze, u);
    return utenze[u];
}

double litri(double l, double di) { return l * std::numbers::pi * (di / 1000) * (di / 1000) / 4 * 1000; }

}  // namespace

// The generic tree: DN25 20 m, DN20 10 m, DN15 10 m, drawn out of code order.
TEST_F(Computi, TubazioniInOrdineDiCodiceConPesiEVolume) {
    ASSERT_NEAR(tubi[200].diametro_interno, 16.1, 1e-9);
    ASSERT_NEAR(tubi[201].diametro_interno, 21.7, 1e-9);
    ASSERT_NEAR(tubi[202].diametro_interno, 27.3, 1e-9);
    rete({{10, 201}, {20, 202}, {4, 200}, {6, 200}});
    report_computi();

    const auto righe = righe_tabella("computotubi");
    ASSERT_EQ(righe.size(), 3u);
    const double en10255[] = {1.21, 1.56, 2.41};  // kg/m, DN15, DN20, DN25
    const double lunghezze[] = {10, 10, 20};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::string& r = righe[static_cast<std::size_t>(k)];
        EXPECT_EQ(r.substr(0, 10), " " + std::to_string(200 + k) + "      ");
        EXPECT_EQ(r.substr(45, 10), k == 2 ? "    20.000" : "    10.000");
        EXPECT_NEAR(numero(r, 56, 10), en10255[k] * lunghezze[k], 0.01 * en10255[k] * lunghezze[k]);
    }
    bool peso = false;
    for (const auto& r : righe_visore_scritte())
        if (r.starts_with("peso totale=")) {
            peso = true;
            EXPECT_NEAR(numero(r, 13, 7), 75.7, 0.757);
            EXPECT_TRUE(r.ends_with(" kg"));
        }
    EXPECT_TRUE(peso);

    const double vt = litri(20, 27.3) + litri(10, 21.7) + litri(10, 16.1);
    EXPECT_NEAR(volume_acqua_impianto(), vt, 1e-9);
    EXPECT_NEAR(vt, 17.441, 5e-4);
    EXPECT_TRUE(scritta("TUBAZIONI      litri:    17.441"));
    EXPECT_TRUE(scritta("totale         litri:    17.441"));
    EXPECT_FALSE(scritta("CALDAIA        litri:     0.000"));
    // the generic users carry no code: no generic sheet, the volume still follows
    EXPECT_EQ(tabella("dettagligeneriche"), nullptr);
    EXPECT_NE(tabella("dettaglitubi"), nullptr);
    EXPECT_EQ(righe_tabella("dettaglitubi").size(), 3u);
}

// Short pipes keep three significant figures in the bill and in its total weight: 5 cm of
// DN15 weigh about 0.0605 kg (EN 10255, 1.21 kg/m), 3 m about 3.63 kg.
TEST_F(Computi, PezziCortiConTreCifre) {
    const auto cifre = [](std::string t) {
        std::erase(t, ' ');
        std::erase(t, '.');
        const std::size_t primo = t.find_first_not_of('0');
        return primo == std::string::npos ? 0 : static_cast<int>(t.size() - primo);
    };
    struct caso {
        double lunghezza, peso;
    };
    for (const caso& k : {caso{0.05, 0.0605}, caso{3, 3.63}}) {
        SCOPED_TRACE(k.lunghezza);
        SetUp();
        rete({{k.lunghezza, 200}});
        report_computo_tubazioni();
        const auto righe = righe_tabella("computotubi");
        ASSERT_EQ(righe.size(), 1u);
        const std::string l = righe[0].substr(45, 10), peso = righe[0].substr(55, 10);
        EXPECT_NEAR(std::stod(l), k.lunghezza, 1e-9);
        EXPECT_NEAR(std::stod(peso), k.peso, 0.01 * k.peso);
        EXPECT_GE(cifre(l), 3) << l;
        EXPECT_GE(cifre(peso), 3) << peso;
        const auto ultima = righe_visore_scritte().back();
        ASSERT_TRUE(ultima.starts_with("peso totale=")) << ultima;
        const std::string totale = ultima.substr(12, ultima.size() - 15);
        EXPECT_NEAR(std::stod(totale), k.peso, 0.01 * k.peso);
        EXPECT_GE(cifre(totale), 3) << ultima;
    }
}

// More pipe codes than the former 1400 entries: each keeps its own length, and codes
// above 1400 appear in the pipe sheet.
TEST_F(Computi, OgniCodiceHaLaSuaVoceFinoANumTubi) {
    const ttubo modello = tubi[201];
    for (int c = 1; c <= 1460; ++c) tubi[c] = modello;
    num_tubi = 1460;
    num_rami = 0;
    for (int c = 1460; c >= 1; --c) {
        ++num_rami;
        rami[num_rami] = tramo{};
        rami[num_rami].tubazione = c;
        rami[num_rami].lunghezza = c / 1000.0;
    }
    report_computo_tubazioni();
    const auto righe = righe_tabella("computotubi");
    ASSERT_EQ(righe.size(), 1460u);
    for (int c : {1, 1399, 1400, 1401, 1450, 1460}) {
        SCOPED_TRACE(c);
        const std::string& r = righe[static_cast<std::size_t>(c - 1)];
        EXPECT_EQ(std::stoi(r.substr(0, 4)), c);
        EXPECT_NEAR(numero(r, 46, 10), c / 1000.0, 5e-4);
    }

    num_tabelle = 0;
    rete({{5, 201}, {5, 1450}});
    report_dettagli_componenti();
    const auto scheda = righe_tabella("dettaglitubi");
    ASSERT_EQ(scheda.size(), 2u);
    EXPECT_EQ(std::stoi(scheda[0].substr(0, 5)), 201);
    EXPECT_EQ(std::stoi(scheda[1].substr(0, 5)), 1450);
}

// Sanitary rows: the reduced diameter index within the series, ordered by the two
// exchange sorts (code, then series); no weight column and no total weight.
TEST_F(Computi, IdrosanitariaPerSerieEIndiceRidotto) {
    dati_generali.tipo_rete = 2;
    dati_generali.serie_progetto = 3;
    for (int s : {2, 3}) {
        nomi_serie_uni806[s] = s == 2 ? "rame" : "multistrato";
        for (int c = 1; c <= 15; ++c) prospetti_uni806[s].dn[c] = (s == 2 ? "Cu" : "PE") + std::to_string(c);
    }
    rete({{2, 5}, {3, 2}, {4, 1}, {7, 9}});
    rami[1].serie = 2;  // column 5 of series 2 folds into 4
    rami[2].serie = 2;  // column 2 folds into 1
    rami[3].serie = 2;  // with it
    report_computo_tubazioni();
    const auto righe = righe_tabella("computotubi");
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], "   9      PE9 multistrato                         7.000");
    // by code 1, 4, 9; the series pass swaps 9 to the front and 1 behind 4
    EXPECT_EQ(righe[1], "   4      Cu4 rame                                2.000");
    EXPECT_EQ(righe[2], "   1      Cu1 rame                                7.000");
    for (const auto& r : righe_visore_scritte()) EXPECT_FALSE(r.starts_with("peso totale="));
    // the titles stand over their columns once the "%" of a heading is dropped
    EXPECT_TRUE(scritta("% COD      TUBAZIONE                                   L"));
    EXPECT_TRUE(scritta("%                                                      m"));
}

// Water content and expansion vessel of a heating plant: 100 m of DN20, boiler 50 L. The
// vessel takes all the water, boiler included, by V = e C / (1 - (pi + pa) / (pf + pa)) in
// bar: pi the static head (H m x 0.0980665 bar/m), pf the valve setting, pa 1.01325 bar.
TEST_F(Computi, VasoDiEspansione) {
    struct caso {
        double h, p;
        std::vector<std::string> righe;
    };
    const std::string impossibile1 = "impossibile calcolare il vaso di espansione se non è stata ";
    const std::string impossibile2 = "specificata la pressione di taratura della valvola";
    const std::string impossibile3 = "di sicurezza";
    // a vessel that cannot be sized for the setting given is a failed check: a red line
    const std::string insufficiente = "@pressione di taratura insufficiente per l altezza dell impianto";
    const double c = litri(100, 21.7) + 50;
    const auto vaso = [&](double h, double p) {
        const double pa = 1.01325;
        return 0.035 * c / (1 - (h * 0.0980665 + pa) / (p + pa));
    };
    ASSERT_NEAR(vaso(10, 3), 6.051, 1e-3);  // the pipes alone would give 2.6 L
    const std::vector<caso> casi = {
        {10,
         3,
         {"Altezza massima        metri  : 10.0", "Pressione scarico valvola sicurezza bar    :  3.00",
          "Volume  VASO           LITRI  :     6.050"}},
        {10, 0, {impossibile1, impossibile2, impossibile3}},
        // 2.5 bar lifts 25.5 m of water: a 25 m plant still has a vessel
        {25,
         2.5,
         {"Altezza massima        metri  : 25.0", "Pressione scarico valvola sicurezza bar    :  2.50",
          "Volume  VASO           LITRI  :   221.440"}},
        {25, 2.4, {impossibile1, impossibile2, impossibile3, insufficiente}},
        // a setting typed in m of water is no valve of a heating plant: no vessel, a red line
        {10, 30, {"@valvola sicurezza 30.00 bar fuori campo 0..10 bar: vaso non calcolato"}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.h);
        SCOPED_TRACE(k.p);
        SetUp();
        // a one-pipe loop: its drawn pipes are all its pipes
        dati_generali.tipo_rete = 4;
        dati_generali.monotubo = 1;
        dati_generali.tipo_terminali = 1;
        dati_generali.volume_caldaia = 50;
        dati_generali.pressione_alimentazione = k.h;
        dati_generali.pressione_valvola_sicurezza = k.p;
        rete({{100, 201}});
        verifiche_fallite = 0;
        report_volume_acqua();
        EXPECT_EQ(verifiche_fallite, k.righe.back().starts_with("@") ? 1 : 0);
        const auto righe = righe_visore_scritte();
        std::vector<std::string> attese = {
            std::string(80, '-'),  // placeholder for the separator, compared below
            "%CALCOLO   VOLUME ACQUA IMPIANTO" + std::string(48, ' '),
            "TUBAZIONI      litri:    36.984",
            "CORPI TERMICI  litri:     0.000",
            "CALDAIA        litri:    50.000",
            "totale         litri:    86.984",
            "%CALCOLO   VASO ESPANSIONE" + std::string(54, ' ')};
        attese.insert(attese.end(), k.righe.begin(), k.righe.end());
        ASSERT_EQ(righe.size(), attese.size());
        for (std::size_t i = 1; i < righe.size(); ++i) EXPECT_EQ(righe[i], attese[i]);
        if (k.righe[0].starts_with("Altezza")) {
            EXPECT_NEAR(numero(righe.back(), 32, 10), vaso(k.h, k.p), 1e-3 * vaso(k.h, k.p));
        }
    }
}

// Heating bill: lockshield-free plant says so; valves are counted per code.
TEST_F(Computi, ValvoleEDetentori) {
    dati_generali.tipo_rete = 3;
    dati_generali.tipo_terminali = 1;
    valvolame[1] = tvalvola{};
    valvolame[1].descrizione = "Sfera 1/2";
    valvolame[2] = tvalvola{};
    valvolame[2].descrizione = "Saracinesca 3/4";
    num_valvole = 2;
    rete({{3, 201}, {3, 201}, {3, 202}});
    rami[1].valvola = 2;
    rami[3].valvola = 2;
    report_computi();
    EXPECT_TRUE(scritta("%Computo           valvole"));
    EXPECT_TRUE(scritta("%     COD  Valvola                                numero"));
    EXPECT_TRUE(scritta("       2  Saracinesca 3/4                             2"));
    EXPECT_FALSE(scritta("%COMPUTO           detentori"));
    EXPECT_TRUE(scritta("nessun detentore"));
    const auto valvole = righe_tabella("dettaglivalvole");
    ASSERT_EQ(valvole.size(), 1u);
    EXPECT_EQ(std::stoi(valvole[0].substr(0, 5)), 2);
}

// Terminals by code and their water: radiators by elements (litres per element), fan-coils
// by units (the archive holds m3 per unit).
TEST_F(Computi, CorpiTermiciEAcquaContenuta) {
    dati_generali.tipo_rete = 3;
    dati_generali.tipo_terminali = 1;
    archivio_radiatori[1] = tradiatore{};
    archivio_radiatori[1].nome = "Prova 600";
    archivio_radiatori[1].acqua = 0.25;
    archivio_radiatori[2] = tradiatore{};
    archivio_radiatori[2].nome = "Prova 900";
    archivio_radiatori[2].acqua = 0.4;
    num_radiatori = 2;
    rete({{10, 201}});
    utenza(1, 1, 8);
    utenza(2, 2, 5);
    utenza(3, 1, 10);
    utenza(4, 0, 7);  // no radiator
    report_computi();
    EXPECT_TRUE(scritta("%computo Radiatori"));
    EXPECT_TRUE(scritta("%codice  tipo                                 elementi"));
    EXPECT_TRUE(scritta("     1  Prova 600                                  18"));
    EXPECT_TRUE(scritta("     2  Prova 900                                   5"));
    EXPECT_EQ(righe_tabella("dettaglicorpitermici").size(), 2u);
    EXPECT_EQ(titolo_tabulato, "DETTAGLI RADIATORI");
    // 18 x 0.25 + 5 x 0.4 = 6.5 L in the radiators, 3.698 L in the drawn pipe and as much in
    // its return
    EXPECT_TRUE(scritta("CORPI TERMICI  litri:     6.500"));
    EXPECT_TRUE(scritta("TUBAZIONI      litri:     7.397"));
    // the vessel takes them, the pipes and the boiler: V = e C / (1 - pa / (pf + pa)) at H = 0
    const double vaso =
        0.035 * (6.5 + 2 * litri(10, 21.7) + dati_generali.volume_caldaia) / (1 - 1.01325 / (2.5 + 1.01325));
    EXPECT_NEAR(numero(righe_visore_scritte().back(), 32, 10), vaso, 1e-3 * vaso);

    SetUp();
    dati_generali.tipo_rete = 5;
    dati_generali.tipo_terminali = 2;
    archivio_fancoil[1] = tfancoil{};
    archivio_fancoil[1].nome = "Prova FC";
    archivio_fancoil[1].acqua = 0.00055;
    num_fancoil = 1;
    rete({{10, 201}});
    for (int u = 1; u <= 3; ++u) utenza(u, 1);
    report_computi();
    EXPECT_TRUE(scritta("%Computo    fancoil"));
    EXPECT_TRUE(scritta("     1  Prova FC                                    3"));
    EXPECT_TRUE(scritta("%Equazioni fancoil"));
    EXPECT_TRUE(scritta("codice fancoil=  1"));
    EXPECT_TRUE(scritta("CORPI TERMICI  litri:     1.650"));
}

// A terminal inside a closed chain stands as two half users of one command: the bill counts
// it once, a radiator's elements and water once. The ring holds three terminals in its chain
// (code 1) and one at the exit of each of two open derivations (code 2): 5 terminals over 8
// user records.
TEST_F(Computi, TerminaleDivisoNellaCatenaChiusaContatoUnaVolta) {
    test::archivi_calcolo archivi;
    archivi.salva();
    imposta_rete_antincendio();
    idranti[1] = tidrante{};
    idranti[1].des = "Prova catena";
    idranti[2] = tidrante{};
    idranti[2].des = "Prova ramo";
    num_idranti = 2;
    test::rete_anello_erogatori(std::array<test::erogatore_anello, 5>{
        {{3, 1, 0, 80}, {4, 1, 0, 80}, {5, 1, 0, 80}, {11, 2, 0, 80}, {12, 2, 0, 80}}});
    ASSERT_EQ(num_utenze, 8);
    num_righe_visore = 0;
    report_computo_terminali();
    EXPECT_EQ(righe_visore_scritte(),
              (std::vector<std::string>{std::string(72, '-'), "%Computo    erogatori antincendio",
                                        "%codice  tipo                                   numero", "%",
                                        "     1  Prova catena                                3",
                                        "     2  Prova ramo                                  2"}));
    archivi.ripristina();

    // radiators of 10 elements in the chain, 6 at the exits: 42 elements, 10.5 L at 0.25 L
    dati_generali.tipo_rete = 3;
    dati_generali.tipo_terminali = 1;
    archivio_radiatori[1] = tradiatore{};
    archivio_radiatori[1].nome = "Prova 600";
    archivio_radiatori[1].acqua = 0.25;
    num_radiatori = 1;
    test::rete_anello_erogatori(std::array<test::erogatore_anello, 5>{
        {{3, 1, 10, 0}, {4, 1, 10, 0}, {5, 1, 10, 0}, {11, 1, 6, 0}, {12, 1, 6, 0}}});
    ASSERT_EQ(num_utenze, 8);
    num_righe_visore = 0;
    report_computo_terminali();
    report_volume_acqua();
    EXPECT_TRUE(scritta("     1  Prova 600                                  42"));
    EXPECT_TRUE(scritta("CORPI TERMICI  litri:    10.500"));
    azzera_disegno();
    azzera_stato_topologia();
}

// The hydrant details name each outlet whole, its nozzle's size with its unit.
TEST_F(Computi, DettagliIdrantiConIlNomeIntero) {
    test::archivi_calcolo archivi;
    archivi.salva();
    imposta_rete_antincendio();
    idranti[1] = tidrante{};
    idranti[1].des = "Idrante UNI 45 20 m lancia 12 mm";
    idranti[1].qnom = 120;
    idranti[1].k = 78;
    idranti[2] = tidrante{};
    idranti[2].des = "Naspo DN25 30 m lancia 10 mm in cassetta";  // as long as the archive keeps
    idranti[2].qnom = 35;
    idranti[2].k = 35;
    num_idranti = 2;
    test::rete_anello_erogatori(std::array<test::erogatore_anello, 5>{
        {{3, 1, 0, 80}, {4, 1, 0, 80}, {5, 1, 0, 80}, {11, 2, 0, 80}, {12, 2, 0, 80}}});
    num_tabelle = 0;
    num_righe_visore = 0;
    report_dettagli_componenti();
    const auto righe = righe_tabella("dettagliidranti");
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], "   1  Idrante UNI 45 20 m lancia 12 mm            120.0     78.0");
    EXPECT_EQ(righe[1], "   2  Naspo DN25 30 m lancia 10 mm in cassetta     35.0     35.0");
    archivi.ripristina();
    azzera_disegno();
    azzera_stato_topologia();
}

// Ducts: length, sheet weight and outer surface; no valves, pipe sheet or water volume.
// A 400 x 200 duct of 0.8 mm galvanised sheet, 12 m: about perimeter x thickness x 8000
// = 1.2 x 0.0008 x 8000 x 12 = 92.2 kg, surface 1.2 x 12 = 14.4 m2.
TEST_F(Computi, Canali) {
    dati_generali.tipo_rete = 10;
    canali[50] = tcanale{400, 200, 80, 0, 1, 0};
    if (num_canali < 50) num_canali = 50;
    bocchette[1] = tbocchetta{};
    bocchette[1].nome = "Griglia 300x150";
    num_bocchette = 1;
    rete({{5, 50}, {7, 50}});
    utenza(1, 1);
    utenza(2, 1);
    report_computi();
    const auto righe = righe_tabella("computotubi");
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].substr(0, 55), "  50      400X200                                12.000");
    EXPECT_NEAR(numero(righe[0], 56, 10), 92.16, 0.01 * 92.16);
    EXPECT_EQ(righe[0].substr(65), "      14.4");
    EXPECT_TRUE(scritta("%Computo canali"));
    EXPECT_TRUE(scritta("     1  Griglia 300x150                             2"));
    EXPECT_EQ(tabella("dettaglitubi"), nullptr);
    for (const auto& r : righe_visore_scritte()) {
        EXPECT_FALSE(r.starts_with("TUBAZIONI      litri:"));
        EXPECT_FALSE(r.starts_with("%Computo           valvole"));
    }
}

namespace {

// The shipped examples, read, built and analysed as a calculation does it, with the
// archives of the program's start-up.
class ComputiEsempi : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() {
        cartella_ = new test::cartella_temporanea;
        test::prepara_cartelle_programma(*cartella_, test::cartella_eseguibile());
        std::filesystem::copy(
            test::cartella_eseguibile() / "esempi", cartella_->percorso() / "esempi",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        test::ui_registrata ui;
        avvio_programma(1024, 768, cartella_->percorso());
    }
    static void TearDownTestSuite() {
        imposta_cartelle(test::cartella_eseguibile());
        delete cartella_;
        cartella_ = nullptr;
    }
    void TearDown() override {
        num_tabelle = 0;
        calcolo_reale = 0;
        progetto_pulito::TearDown();
    }
    // The listing of the terminal tables and the bill of an example after its analysis.
    static std::vector<std::string> computi_esempio(const std::filesystem::path& file) {
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        modo_batch = 0;
        EXPECT_EQ(leggi_file_rete(file), 1) << file;
        costruisci_rete();
        analizza_geometria();
        num_righe_visore = 0;
        num_tabelle = 0;
        if (rete_riscaldamento()) {
            calcolo_reale = 0;
            report_corpi_termici(1);
            calcolo_reale = 1;
            report_corpi_termici(0);
        }
        if (rete_fancoil()) report_perdite_fancoil();
        if (rete_aeraulica()) report_bocchette();
        report_computi();
        return righe_visore_scritte();
    }

    static test::cartella_temporanea* cartella_;
    test::ui_registrata ui_;
};

test::cartella_temporanea* ComputiEsempi::cartella_ = nullptr;

}  // namespace

// Every kind of network: the tables and the bill write without a red line or a message
// box, with the water section where the kind has one, and the same listing a second time.
TEST_F(ComputiEsempi, OgniTipoDiReteDueVolteUguale) {
    int esempi = 0;
    for (const auto& f : std::filesystem::directory_iterator(cartella_esempi)) {
        if (f.path().extension() != ".rete") continue;
        ++esempi;
        SCOPED_TRACE(f.path().filename().string());
        ui_->svuota();
        const auto righe = computi_esempio(f.path());
        // no calculation ran: in the real-run table of heating no flow reaches a radiator, and
        // each is named as giving nothing
        std::vector<std::string> rosse;
        for (const auto& r : test::righe_rosse_scritte())
            if (!(rete_riscaldamento() && r.find(" senza resa: ") != std::string::npos)) rosse.push_back(r);
        EXPECT_EQ(rosse, std::vector<std::string>{});
        for (const char* tipo : {"informazione", "errore", "avvertimento"})
            EXPECT_EQ(ui_->messaggi(tipo), std::vector<std::string>{}) << tipo;
        const bool acqua = !(rete_aeraulica() || rete_gas() || rete_idrosanitaria() || rete_fognature());
        const bool volume = std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
            return r.starts_with("TUBAZIONI      litri:");
        });
        EXPECT_EQ(volume, acqua);
        EXPECT_EQ(computi_esempio(f.path()), righe);
    }
    EXPECT_GE(esempi, 20);
}
