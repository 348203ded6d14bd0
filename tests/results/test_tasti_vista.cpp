// The key help of the result view for each network kind, with and without zones: its
// caption line and the key list the viewer prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/driver/casi_calcolo.h"
#include "calc/zone_calcolo.h"
#include "results/tasti_vista.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

const std::string testa = "ESC=Uscita T=testi G=geometria Q=portate D=Diametri L=Lunghezze";
const std::string testa_zone = "ESC=Uscita T=testi G=geometria Q1.. Q2..=portate D=Diametri L=Lunghezze";
// Each case builds its expected line by plain concatenation: the caption, the kind's own keys,
// this tail and aiuto. That works because coda starts and ends with a space and aiuto starts with
// one.
const std::string coda = " +=zoom+ -=zoom- Inizio=adatta E=errori F10=stampa ";
const std::string aiuto = " ?+click=help testi";

// Every test here writes the global network kind and zone count. The fixture saves both in SetUp
// and restores them in TearDown so later tests see the values they started with.
class TastiVista : public ::testing::Test {
protected:
    void SetUp() override {
        tipo_ = dati_generali.tipo_rete;
        zone_ = num_zone;
    }
    void TearDown() override {
        dati_generali.tipo_rete = tipo_;
        num_zone = zone_;
    }
    // Saved copies of the globals; the zero initial values are replaced in SetUp before any test
    // body runs.
    std::uint8_t tipo_ = 0;
    std::int32_t zone_ = 0;
};

// The key list written into the result buffer from a new project.
class ElencoTastiVisore : public TastiVista {
protected:
    // The base SetUp runs first so the saved kind and zone count come from before the fresh
    // project. The model is allocated before nuovo_progetto, and output goes to the secondary
    // printout so it can be read back from the viewer buffer.
    void SetUp() override {
        TastiVista::SetUp();
        alloca_modello();
        nuovo_progetto();
        modo_batch = 0;
        tabulato_su_secondario();
    }
    // The viewer buffer count and output mode are cleared before the saved globals are restored,
    // then the project is reset once more for the next test.
    void TearDown() override {
        tabulato_secondario = 0;
        num_righe_visore = 0;
        modo_uscita = 0;
        TastiVista::TearDown();
        nuovo_progetto();
    }
    // Viewer rows are read from index 1 through num_righe_visore inclusive; index 0 is never
    // collected, and an empty buffer gives an empty vector.
    static std::vector<std::string> righe() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
};

}  // namespace

TEST_F(TastiVista, TestoPerTipoDiRete) {
    struct caso {
        std::uint8_t tipo;
        std::int32_t zone;
        std::string atteso;
    };
    const caso casi[] = {
        {1, 0, testa + " H=perdite V=velocità S=discontinuità" + coda + aiuto},
        {2, 0, testa + coda + aiuto},
        {2, 3, testa_zone + coda + aiuto},
        {3, 0,
         testa + " H=perdite V=velocità X=valvole S=discontinuità Y=detentori W=posizione_detentori" + coda +
             aiuto},
        {4, 0,
         testa + " H=perdite V=velocità X=valvole S=discontinuità Y=detentori W=posizione_detentori" + coda +
             aiuto},
        {5, 0,
         testa + " H=perdite V=velocità X=valvole S=discontinuità Y=detentori W=posizione_detentori" + coda +
             aiuto},
        {7, 0,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        {77, 0,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        {8, 0,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  S=discontinuità" + coda +
             " Q+ ,H+, V+ +fav Q-,H-,V- -fav" + aiuto},
        {10, 0, testa + " H=perdite V=velocità S=discontinuità" + coda + aiuto},
        {12, 0, testa + " J=pendenze collettori S=unità di scarico" + coda + aiuto},
        {12, 2, testa_zone + " J=pendenze collettori S=unità di scarico" + coda + aiuto},
        {20, 0,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        // one zone is no zone
        {88, 1,
         testa + " H=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        {88, 4,
         testa_zone +
             " H1..H2..=perdite V=velocità K=pressioni nodi I=quote nodi  X=valvole S=discontinuità" + coda +
             aiuto},
        {99, 0, testa + " H=perdite V=velocità S=discontinuità" + coda + aiuto},
    };
    // Both globals are set before each call, so no case depends on the one before it. For example,
    // kind 2 with 3 zones must give testa_zone + coda + aiuto.
    for (const caso& c : casi) {
        dati_generali.tipo_rete = c.tipo;
        num_zone = c.zone;
        EXPECT_EQ(testo_tasti_visualizzazione(), c.atteso) << int(c.tipo) << " zone=" << c.zone;
    }
}

// Run on a drainage project: the common keys, then each kind's name and its own keys in lines
// broken between keys; the project stays a drainage project.
TEST_F(ElencoTastiVisore, TastiDelVisorePerOgniTipo) {
    // The recorded interface keeps a log of what was shown; its last entry is checked below to be
    // the viewer.
    test::ui_registrata ui;
    // Kind 12 is set here so the test can check afterwards that listing every kind's keys leaves
    // the project's kind unchanged.
    dati_generali.tipo_rete = 12;
    dati_generali.pressione_gas = 0;
    num_zone = 0;
    stampa_tasti_visore();
    const std::string generica =
        "H=perdite V=velocità K=pressioni nodi I=quote nodi X=valvole S=discontinuità";
    const std::string riscaldamento =
        "H=perdite V=velocità X=valvole S=discontinuità Y=detentori W=posizione_detentori";
    const std::string aiuto = "?+click=help testi";
    // Lines beginning with % are section headings; each kind's keys are broken between whole keys,
    // so one kind can take two lines, such as the fire-fighting network with its extra
    // favourable/unfavourable keys.
    const std::vector<std::string> attese = {
        "%Comune a tutte le tipologie",
        "<ESC>=Uscita T=testi G=geometria Q=portate D=Diametri L=Lunghezze",
        "+=zoom+ -=zoom- Inizio=adatta E=errori F10=stampa ",
        "%Rete  Gas bassa/media pressione bassa pressione",
        "H=perdite V=velocità S=discontinuità ?+click=help testi",
        "%      Idrosanitaria norma UNI 806",
        aiuto,
        "%      Radiatori",
        riscaldamento,
        aiuto,
        "%      Fancoil riscaldamento",
        riscaldamento,
        aiuto,
        "%      Utenze generiche",
        generica,
        aiuto,
        "%      Antincendio con idranti/sprinklers",
        "H=perdite V=velocità K=pressioni nodi I=quote nodi S=discontinuità",
        "Q+ ,H+, V+ +fav Q-,H-,V- -fav ?+click=help testi",
        "%      Aeraulica",
        "H=perdite V=velocità S=discontinuità ?+click=help testi",
        "%      Fognature edifici civili norma UNI 12056",
        "J=pendenze collettori S=unità di scarico ?+click=help testi",
        "%      Acquedotti",
        generica,
        aiuto,
        "%      Irrigatori",
        generica,
        aiuto,
    };
    EXPECT_EQ(righe(), attese);
    // Widths use utf8_lunghezza rather than size() because rows hold accented letters such as in
    // "velocità", and the 80 limit is checked on every row.
    for (const std::string& r : righe()) EXPECT_LE(utf8_lunghezza(r), 80u) << r;
    EXPECT_EQ(dati_generali.tipo_rete, 12);
    ASSERT_FALSE(ui->registro.empty());
    EXPECT_EQ(ui->registro.back().tipo, "visore");

    // With zones the per-zone form of the common keys is taken out too; the buffer starts over.
    num_zone = 3;
    // The second call starts the buffer over, so z holds only this listing. Index 5 still holds
    // the first kind's heading, which means the common block with zones keeps the same five lines.
    stampa_tasti_visore();
    const auto z = righe();
    // At least 7 rows are required so that z[6] can be read safely.
    ASSERT_GE(z.size(), 7u);
    EXPECT_EQ(z[0], "%Comune a tutte le tipologie");
    EXPECT_EQ(z[5], "%      Idrosanitaria norma UNI 806");
    EXPECT_EQ(z[6], aiuto);
    for (const std::string& r : z) EXPECT_LE(utf8_lunghezza(r), 80u) << r;
    // Zones are reset here before the final kind check; TearDown would restore the saved count as
    // well.
    num_zone = 0;
    EXPECT_EQ(dati_generali.tipo_rete, 12);
}
