// The data buttons of the drawing editor by network kind: what they show, which kinds refuse
// them, and the command text that a click places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tipi_rete.h"
#include "cad/comandi_dati.h"
#include "cad/input_dalgrafico.h"
#include "cad/supercad.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/discontinuita.h"
#include "components/fancoil.h"
#include "components/parametri_scelta.h"
#include "components/pompe.h"
#include "components/tubazioni.h"
#include "components/valvole.h"
#include "components/ventilatori.h"
#include "input/comandi_testo.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// A network kind: its code and, for gas, the pressure class.
struct tipo {
    std::uint8_t codice;
    // The gas pressure class defaults to 0, so a kind written as {7} or {12} gets class 0; only
    // the kind-1 cases set it, to 0 or 1, and 1 changes both captions and which buttons are
    // chosen.
    std::uint8_t classe_gas = 0;
};

// Sets both globals that the button handlers, captions and command names read; every test calls it
// before acting, and TearDown puts back the kind and class saved in SetUp.
void imposta_tipo(tipo t) {
    dati_generali.tipo_rete = t.codice;
    classe_pressione_gas = t.classe_gas;
}

class ComandiDati : public ::testing::Test {
protected:
    void SetUp() override {
        // Keywords are loaded from the executable's sistema folder, which the captions and
        // composed command texts depend on.
        leggi_parole_chiave(test::cartella_eseguibile() / "sistema" / "parole_chiave.txt");
        alloca_disegno();
        azzera_disegno();
        // The seven 16-bit archive counts are saved in this order, and TearDown restores them by
        // the same indices 0..6; the three 32-bit counts are kept in their own fields.
        conteggi_ = {num_tubi,    num_pompe,  num_ventilatori, num_fancoil,
                     num_valvole, num_canali, num_serie_tubi};
        discontinuita_ = num_discontinuita;
        accidentalita_ = num_accidentalita;
        serie_valvole_ = num_serie_valvole;
        // Fixed archive sizes make the outcome of each chooser row independent of the loaded data:
        // with num_pompe at 9, pump row 10 in TestoComposto lies beyond the archive and places
        // nothing, while row 4 places P=4.
        num_tubi = 40;
        num_pompe = 9;
        num_ventilatori = 6;
        num_fancoil = 5;
        num_valvole = 8;
        num_canali = 631;
        num_serie_tubi = 30;
        num_discontinuita = 30;
        num_accidentalita = 30;
        num_serie_valvole = 5;
        tipo_ = dati_generali.tipo_rete;
        classe_ = classe_pressione_gas;
        // Mode 0 is the one in which the data buttons are accepted; PulsantiSoloInModalitaIns
        // shows that modes 1 and 2 refuse them.
        modo_cad = 0;
        comando_cad = 0;
        comando_pulsante = 0;
        // New texts go on layer 1, which is the testi_piano value TestoComposto expects;
        // PuntoELimiti changes it to 4.
        piano_nuovi_testi = 1;
        numero_scelto = 1;
        parametro_discontinuita_1 = parametro_discontinuita_2 = 0;
        indice_preselezionato = 0;
        azzera_campi_comando();
    }
    // Restores every global changed in SetUp and by the tests (archive counts, network kind, CAD
    // state, the drawing), so later tests in the same process start from the values they had
    // before this fixture ran.
    void TearDown() override {
        num_tubi = conteggi_[0];
        num_pompe = conteggi_[1];
        num_ventilatori = conteggi_[2];
        num_fancoil = conteggi_[3];
        num_valvole = conteggi_[4];
        num_canali = conteggi_[5];
        num_serie_tubi = conteggi_[6];
        num_discontinuita = discontinuita_;
        num_accidentalita = accidentalita_;
        num_serie_valvole = serie_valvole_;
        dati_generali.tipo_rete = tipo_;
        classe_pressione_gas = classe_;
        modo_cad = 0;
        comando_cad = 0;
        comando_pulsante = 0;
        numero_scelto = 1;
        azzera_campi_comando();
        azzera_disegno();
    }
    test::ui_registrata ui;
    std::array<std::int16_t, 7> conteggi_{};
    std::int32_t discontinuita_ = 0, accidentalita_ = 0, serie_valvole_ = 0;
    std::uint8_t tipo_ = 0, classe_ = 0;
};

using gestore = bool (*)();
// The eight data-button handlers, in the column order of the esiti strings and of
// numeri_pulsanti_dati, so gestori[b] is the handler for button numeri_pulsanti_dati[b].
const gestore gestori[8] = {cambia_22, cambia_23, cambia_8,  vai_cambia_4,
                            cambia_9,  cambia_10, cambia_14, cambia_7};

// Joins the chosen string member of each of the eight aspects, with "|" after every one; eight
// empty strings give "||||||||", and the kind-2 captions give "UC=||||ST=||||".
std::string unisci(const std::array<aspetto_pulsante, 8>& p, std::string aspetto_pulsante::*campo) {
    std::string t;
    for (const auto& a : p) t += a.*campo + "|";
    return t;
}

}  // namespace

// Every data button in every kind: chosen, or refused with its message and no change.
TEST_F(ComandiDati, SceltaDeiPulsantiPerTipoDiRete) {
    struct caso {
        tipo t;
        const char* esiti;  // per button: '.' chosen, 'a' "scelta non ammessa!", 'b' "tasto non abilitato!"
    };
    const caso casi[] = {
        {{1, 0}, ".....bbb"}, {{1, 1}, ".....bbb"}, {{2}, ".aaa.bbb"},  {{3}, "......b."},
        {{4}, "......b."},    {{5}, "......b."},    {{7}, "........"},  {{77}, "........"},
        {{8}, "......bb"},    {{88}, ".a....bb"},   {{20}, ".a.....b"}, {{30}, "...a..bb"},
        {{10}, "......bb"},   {{12}, ".....bbb"},   {{99}, "........"}, {{11}, "......bb"},
        {{13}, "......bb"},
    };
    // For each kind, each of the eight buttons is tried on its own, and a '.', 'a' or 'b' in
    // column b sets the outcome expected of handler b.
    for (const auto& c : casi) {
        imposta_tipo(c.t);
        for (int b = 0; b < 8; ++b) {
            // Messages are cleared before each button, so only that handler's messages are
            // compared.
            ui->svuota();
            // 55 and 0 are markers: a refused button must leave both as they were, and a chosen
            // one must replace them with its number and 3.
            comando_pulsante = 55;
            comando_cad = 0;
            const bool scelto = gestori[b]();
            const char e = c.esiti[b];
            EXPECT_EQ(scelto, e == '.') << int(c.t.codice) << " " << numeri_pulsanti_dati[b];
            if (e == '.') {
                EXPECT_EQ(comando_pulsante, numeri_pulsanti_dati[b]);
                EXPECT_EQ(comando_cad, 3);
                // A chosen button records nothing in the UI log, neither message nor prompt.
                EXPECT_TRUE(ui->registro.empty());
            } else {
                EXPECT_EQ(comando_pulsante, 55);
                EXPECT_EQ(comando_cad, 0);
                EXPECT_EQ(ui->messaggi("informazione"),
                          std::vector<std::string>{e == 'a' ? "scelta non ammessa!" : "tasto non abilitato!"})
                    << int(c.t.codice) << " " << numeri_pulsanti_dati[b];
            }
        }
    }
}

TEST_F(ComandiDati, PulsantiSoloInModalitaIns) {
    imposta_tipo({7});
    const std::vector<gestore> tutti(std::begin(gestori), std::end(gestori));
    // Both non-INS modes are checked; in each, the eight handlers and the other-commands button
    // must refuse and leave button and command at 0.
    for (std::uint8_t modo : {1, 2}) {
        modo_cad = modo;
        for (auto g : tutti) EXPECT_FALSE(g());
        EXPECT_FALSE(vai_altri_comandi());
        EXPECT_EQ(comando_pulsante, 0);
        EXPECT_EQ(comando_cad, 0);
    }
    const auto m = ui->messaggi("informazione");
    // 9 refusals per mode (eight handlers plus vai_altri_comandi) over 2 modes gives 18 messages,
    // all with the same text.
    ASSERT_EQ(m.size(), 18u);
    EXPECT_TRUE(std::all_of(m.begin(), m.end(), [](const std::string& t) {
        return t == "la scelta dei   comandi è possibile solo nella modalità INS!";
    }));
    modo_cad = 0;
    // Back in mode 0, the other-commands button is chosen as button 100 with command 3, and it
    // sets modo_altri_comandi, which any other data button clears again.
    EXPECT_TRUE(vai_altri_comandi());
    EXPECT_EQ(comando_pulsante, 100);
    EXPECT_EQ(comando_cad, 3);
    EXPECT_EQ(modo_altri_comandi, 1);
    EXPECT_TRUE(cambia_8());  // another button leaves the mode
    EXPECT_EQ(modo_altri_comandi, 0);
}

TEST_F(ComandiDati, DidascaliePerTipoDiRete) {
    struct caso {
        tipo t;
        const char* didascalie;
        bool primo_visibile;
        bool selezione_senza;
    };
    // Each row gives the eight captions joined by unisci, whether the first button is visible, and
    // what selezione_senza_didascalie reports for that kind.
    const caso casi[] = {
        {{1, 0}, "N=|Q=|T=|DIS=|ST=||||", true, true},
        {{1, 1}, "|QP=|T=|DIS=|ST=||||", false, true},
        {{2}, "UC=||||ST=||||", true, true},
        {{3}, "FT=|VER=|T=|DIS=|ST=|P=|=|SV=|", true, true},
        {{4}, "FT=|VER=|T=|DIS=|ST=|P=|=|SV=|", true, true},
        {{5}, "FCH||T=|DIS=|ST=|P=|=|SV=|", true, true},
        {{7}, "QH=|H=|T=|DIS=|ST=|P=|SER=|SV=|", true, true},
        {{77}, "QH=|H=|T=|DIS=|ST=|P=|V=|SV=|", true, true},
        {{8}, "IDR=|SPR=|T=|DIS=|ST=|P=|||", true, false},
        {{88}, "IRR=||T=|DIS=|ST=|P=|||", true, true},
        {{20}, "FAM=||T=|DIS=|ST=|P=|SER=||", true, true},
        {{30}, "URB=||T=||PEN=||||", true, true},
        {{10}, "BO=|BR=|T=|DIS=|ST=|P=|||", true, true},
        {{12}, "US=|QC=|T=|TAB=|PEN=||||", true, true},
        {{99}, "QA=||T=|DIS=|ST=||||", true, false},
    };
    for (const auto& c : casi) {
        imposta_tipo(c.t);
        const auto p = imposta_pulsanti_rete();
        EXPECT_EQ(unisci(p, &aspetto_pulsante::didascalia), c.didascalie) << int(c.t.codice);
        EXPECT_EQ(p[0].visibile, c.primo_visibile) << int(c.t.codice);
        // Only the first button can be hidden; buttons 2 to 8 are visible in every listed kind.
        EXPECT_TRUE(std::all_of(p.begin() + 1, p.end(), [](const auto& a) { return a.visibile; }));
        EXPECT_EQ(selezione_senza_didascalie(), c.selezione_senza) << int(c.t.codice);
        // every caption is the caption of a row of the language ("=" places nothing)
        for (const aspetto_pulsante& a : p) {
            // An empty caption and a bare "=" are skipped; every other caption must match the
            // caption of some language row, found with didascalia_di.
            if (a.didascalia.empty() || a.didascalia == "=") continue;
            const auto righe = linguaggio_comandi();
            EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const riga_linguaggio& r) {
                return didascalia_di(r.nome) == a.didascalia;
            })) << a.didascalia;
        }
    }

    imposta_tipo({1, 0});
    auto p = imposta_pulsanti_rete();
    // Beyond the captions, tooltips and glyph names are checked for one button in each of three
    // kinds.
    EXPECT_EQ(p[0].suggerimento, "potenza termica utenze[kW]");
    EXPECT_EQ(p[0].immagine, "fiamma_bitbtn");
    EXPECT_EQ(p[1].immagine, "fiamma_bitbtn2");
    imposta_tipo({12});
    p = imposta_pulsanti_rete();
    EXPECT_EQ(p[3].suggerimento, "tabella colonna");
    EXPECT_EQ(p[4].suggerimento, "pendenza ramo");
    imposta_tipo({10});
    p = imposta_pulsanti_rete();
    EXPECT_EQ(p[5].suggerimento, "assegno al ramo il ventilatore selezionato");
    EXPECT_EQ(p[5].immagine, "fan");
    EXPECT_EQ(p[1].immagine, "bocchetta_ripresa");

    // return air and mixed kinds: the user, pump and tank buttons keep what they showed
    imposta_tipo({7});
    // Kinds 11 and 13 are set after kind 7, and their expected captions, glyph and tooltip equal
    // kind 7's, so the order of these calls is part of the check.
    imposta_pulsanti_rete();
    for (std::uint8_t k : {11, 13}) {
        imposta_tipo({k});
        p = imposta_pulsanti_rete();
        EXPECT_EQ(unisci(p, &aspetto_pulsante::didascalia), "QH=|H=|T=|DIS=|ST=|P=|SER=|SV=|") << int(k);
        EXPECT_EQ(p[6].immagine, "serbatoio");
        EXPECT_EQ(p[6].suggerimento, "SER= altezza,superficie");
    }
    // After medium-pressure gas, which hides the first button and shows QP= on the second, kind 11
    // shows the first button again while the second still reads "QP=".
    imposta_tipo({1, 1});
    imposta_pulsanti_rete();
    imposta_tipo({11});
    p = imposta_pulsanti_rete();
    EXPECT_TRUE(p[0].visibile);  // hidden only in medium-pressure gas networks
    EXPECT_EQ(p[1].didascalia, "QP=");
}

TEST_F(ComandiDati, NomiDeiComandi) {
    struct caso {
        tipo t;
        std::uint16_t pulsante;
        const char* nome;
    };
    const caso casi[] = {
        {{1, 0}, 22, "potenza termica"},
        {{1, 1}, 23, "portata"},
        {{12}, 22, "utenze fognature civili"},
        {{12}, 23, "portata continua"},
        {{12}, 4, "tabella colonne"},
        {{12}, 9, "Pendenza"},
        {{30}, 9, "Pendenza"},
        {{30}, 22, "utenze fognature urbane"},
        {{10}, 9, ""},
        {{10}, 22, "utenze aeraulica"},
        {{5}, 22, "Fancoil"},
        {{2}, 22, "Unità di carico"},
        {{3}, 23, "utenze radiatori"},
        {{20}, 14, "serbatoio"},
        {{7}, 23, "quota piezometrica"},
        {{77}, 14, "serbatoio"},
        {{7}, 8, "tubazione o canale"},
        {{7}, 4, "discontinuità"},
        {{7}, 9, "Serie tubazioni="},
        {{7}, 10, "pompa ventilatore"},
        {{7}, 7, "valvola"},
        {{8}, 22, "utenze antincendio"},
    };
    // descrivi_comando_corrente writes descrizione_comando from the current kind and button; the
    // same button number gives different names by kind, and button 9 of kind 10 gives an empty
    // name.
    for (const auto& c : casi) {
        imposta_tipo(c.t);
        comando_pulsante = c.pulsante;
        descrivi_comando_corrente();
        EXPECT_EQ(descrizione_comando, c.nome) << int(c.t.codice) << " " << c.pulsante;
    }
    // the handler names its command for the status line
    imposta_tipo({12});
    // Choosing the button through its handler also sets the description, without a separate call.
    ASSERT_TRUE(cambia_9());
    EXPECT_EQ(descrizione_comando, "Pendenza");
}

// One click of a chosen button: the entry asked and the text placed.
TEST_F(ComandiDati, TestoComposto) {
    struct caso {
        tipo t;
        std::uint16_t pulsante;
        // Each optional answers one input box in order; std::nullopt answers a box that was left
        // without a value.
        std::vector<std::optional<std::string>> risposte;  // input boxes
        // Each int answers one chooser in order; 0 means the chooser was left without choosing a
        // row.
        std::vector<int> righe;                            // choosers
        std::uint16_t numero = 1;                          // the chooser's number box
        double p1 = 0, p2 = 0;                             // fitting parameters
        const char* collegamento = "";                     // pump connection the chooser leaves
        const char* posto = "";                            // text placed, "" none
        // For numeric entries this is the input box's caption; for archive entries it is the text
        // the chooser records, compared in the same list.
        const char* richiesta = "";                        // caption of the input box or list kind
    };
    const caso casi[] = {
        // numeric entries
        {{1, 0}, 22, {"12,5"}, {}, 1, 0, 0, "", "", "Potenza termica N[kW]"},
        {{1, 0}, 22, {"3x"}, {}, 1, 0, 0, "", "N=3X", "Potenza termica N[kW]"},
        {{1, 0}, 22, {"X"}, {}, 1, 0, 0, "", "N=X", "Potenza termica N[kW]"},
        {{1, 0}, 22, {std::nullopt}, {}, 1, 0, 0, "", "", "Potenza termica N[kW]"},
        {{1, 0}, 23, {"12"}, {}, 1, 0, 0, "", "Q=12", "Portata stmc/h"},
        {{2}, 22, {"4"}, {}, 1, 0, 0, "", "UC=4", "unità di Carico UC="},
        {{99}, 22, {"30"}, {}, 1, 0, 0, "", "QA=30", "Portata mc/h"},
        {{12}, 22, {"2"}, {}, 1, 0, 0, "", "US=2", "unità di Scarico Us="},
        {{12}, 23, {"0.5"}, {}, 1, 0, 0, "", "QC=0.5", "Portata continua L/s"},
        {{12}, 9, {"1.5"}, {}, 1, 0, 0, "", "PEN=1.5", "pendenza %"},
        {{30}, 9, {"0.3"}, {}, 1, 0, 0, "", "PEN=0.3", "pendenza %"},
        {{7}, 23, {"15"}, {}, 1, 0, 0, "", "H=15", "quota geometrica mH2O"},
        {{77}, 23, {"2"}, {}, 1, 0, 0, "", "H=2", "quota geometrica mH2O"},
        // archive entries
        {{5}, 22, {}, {2}, 1, 0, 0, "", "FCH=2", "8"},
        {{7}, 8, {}, {12}, 1, 0, 0, "", "T=12", "5"},
        {{10}, 8, {}, {120}, 1, 0, 0, "", "T=120", "14"},
        {{11}, 8, {}, {3}, 1, 0, 0, "", "T=3", "5"},
        {{12}, 8, {}, {3}, 1, 0, 0, "", "T=3", "5"},  // drainage pipes are pipes
        {{12}, 4, {}, {3}, 1, 0, 0, "", "TAB=3", "44"},
        {{1, 0}, 4, {}, {5}, 2, 0, 0, "", "DIS=5,2", "30"},
        {{99}, 4, {}, {5}, 0, 0, 0, "", "DIS=5", "37"},
        {{99}, 4, {}, {5}, 3, 0, 0, "", "DIS=5,3", "37"},
        {{8}, 4, {}, {2}, 1, 0, 0, "", "DIS=2,1", "31"},
        {{7}, 4, {}, {7}, 0, 0, 0, "", "", "42"},  // no count: nothing composed
        {{7}, 4, {}, {7}, 4, 0, 0, "", "DIS=7,4", "42"},
        {{10}, 4, {}, {12}, 1, 1, 0, "", "DIS=12,1,1", "20"},
        {{10}, 4, {}, {12}, 2, 0.5, 1.25, "", "DIS=12,2,0.5,1.25", "20"},
        {{2}, 9, {}, {8}, 1, 0, 0, "", "ST=8", "39"},
        {{10}, 9, {}, {2}, 1, 0, 0, "", "ST=2", "210"},
        {{20}, 9, {}, {4}, 1, 0, 0, "", "ST=4", "21"},
        {{7}, 10, {}, {4}, 1, 0, 0, "2", "P=4,2", "7"},
        {{7}, 10, {}, {4}, 1, 0, 0, "", "P=4", "7"},
        {{10}, 10, {}, {2}, 1, 0, 0, "", "P=2", "13"},
        {{13}, 10, {}, {9}, 1, 0, 0, "", "P=9", "7"},
        {{7}, 10, {}, {10}, 1, 0, 0, "", "", "7"},  // beyond the archive
        {{77}, 14, {}, {3}, 1, 0, 0, "", "V=3,1", "6"},
        {{99}, 14, {}, {3}, 0, 0, 0, "", "V=3", "6"},
        {{3}, 7, {}, {2}, 1, 0, 0, "", "SV=2", "135"},
        {{7}, 7, {}, {0}, 1, 0, 0, "", "", "135"},  // left without choosing
        // no entry: nothing asked, nothing placed
        {{30}, 22, {}, {}, 1, 0, 0, "", "", ""},
        {{99}, 7, {}, {}, 1, 0, 0, "", "", ""},
        {{11}, 22, {}, {}, 1, 0, 0, "", "", ""},
        {{13}, 23, {}, {}, 1, 0, 0, "", "", ""},
        {{5}, 23, {}, {}, 1, 0, 0, "", "", ""},
    };
    for (const auto& c : casi) {
        // The drawing is cleared per case, so a placed text is always testi[1] and num_testi is 0
        // or 1.
        azzera_disegno();
        ui->svuota();
        imposta_tipo(c.t);
        comando_pulsante = c.pulsante;
        comando_cad = 3;
        ui->testi.assign(c.risposte.begin(), c.risposte.end());
        ui->scelte.assign(c.righe.begin(), c.righe.end());
        numero_scelto = c.numero;
        parametro_discontinuita_1 = c.p1;
        parametro_discontinuita_2 = c.p2;
        const std::string collegamento = c.collegamento;
        // When a chooser runs, it writes the connection into campo_comando_2, so the pump case
        // with "2" composes P=4,2 and the one with "" composes P=4.
        ui->azione_scelta = [&](int) { campo_comando_2 = collegamento; };
        const std::string atteso = c.posto;
        const std::string etichetta =
            std::to_string(c.t.codice) + " " + std::to_string(c.pulsante) + " " + atteso;

        // The result is true exactly when a text is placed, and the point given becomes that
        // text's position.
        EXPECT_EQ(inserisci_comando_dati(100, 200), !atteso.empty()) << etichetta;
        ASSERT_EQ(num_testi, atteso.empty() ? 0 : 1) << etichetta;
        if (!atteso.empty()) {
            EXPECT_EQ(testi[1], atteso) << etichetta;
            EXPECT_EQ(testi_x[1], 100);
            EXPECT_EQ(testi_y[1], 200);
            EXPECT_EQ(testi_piano[1], 1);
        }
        const std::string richiesta = c.richiesta;
        // Input captions and chooser records are merged, because each case asks at most one thing
        // of either kind.
        std::vector<std::string> chiesto = ui->messaggi("input");
        for (const auto& s : ui->messaggi("scelta")) chiesto.push_back(s);
        EXPECT_EQ(chiesto,
                  richiesta.empty() ? std::vector<std::string>{} : std::vector<std::string>{richiesta})
            << etichetta;
        // A typed answer that placed nothing is a refused number; a cancelled box (nullopt) fails
        // the optional test, so it expects no error, and an empty answer list means nothing was
        // typed.
        const bool non_numerico = !c.risposte.empty() && c.risposte[0] && atteso.empty();
        // a decimal comma is told that the point is the decimal mark
        const std::string rifiuto =
            non_numerico && std::string(*c.risposte[0]) == "12,5"
                ? "valore non numerico! Il separatore decimale è il punto: 12.5, non 12,5"
                : "valore non numerico!";
        EXPECT_EQ(ui->messaggi("errore"),
                  non_numerico ? std::vector<std::string>{rifiuto} : std::vector<std::string>{})
            << etichetta;
        // The button stays chosen after each click, so further clicks go on placing the same
        // command.
        EXPECT_EQ(comando_pulsante, c.pulsante);  // the button stays chosen
    }
}

// The buttons that open the element-data dialog: its element kind and the text it composes.
TEST_F(ComandiDati, DialogoDatiElemento) {
    struct caso {
        tipo t;
        std::uint16_t pulsante;
        std::uint16_t elemento;
        const char* composto;
    };
    const caso casi[] = {
        {{1, 1}, 22, 5, "QP=3,0.02"}, {{1, 1}, 23, 5, "QP=3,0.02"}, {{3}, 22, 1, "FT=2000,3"},
        {{4}, 23, 2, "VER=12,3"},     {{7}, 22, 3, "QH=1.2,3"},     {{77}, 22, 3, "QH=5,0"},
        {{8}, 22, 6, "IDR=2,3,1"},    {{8}, 23, 7, "SPR=1,4,1"},    {{88}, 22, 9, "IRR=3,0,1"},
        {{20}, 22, 8, "FAM=12,15,1"}, {{10}, 22, 17, "BO=4,300"},   {{10}, 23, 18, "BR=2,250"},
        {{7}, 14, 4, "SER=3,12.5"},   {{20}, 14, 4, "SER=2,100"},
    };
    // Each case sets the kind and button; the scripted form writes the composed text into
    // testo_comando and returns true, then the test checks the element kind passed to the dialog
    // and the text placed.
    for (const auto& c : casi) {
        azzera_disegno();
        ui->svuota();
        imposta_tipo(c.t);
        comando_pulsante = c.pulsante;
        const std::string composto = c.composto;
        ui->azione_form = [&](const std::string&) {
            testo_comando = composto;
            return true;
        };
        EXPECT_TRUE(inserisci_comando_dati(10, 20)) << composto;
        EXPECT_EQ(tipo_elemento, c.elemento) << composto;
        // The dialog opened is recorded by its form name; exactly one is opened per click.
        EXPECT_EQ(ui->messaggi("form"), std::vector<std::string>{"Tchiedodati"});
        ASSERT_EQ(num_testi, 1);
        EXPECT_EQ(testi[1], composto);
    }
    // the dialog left without confirming places nothing
    azzera_disegno();
    imposta_tipo({20});
    comando_pulsante = 14;
    // Setting scelta_annullata makes the click place nothing, even though testo_comando holds a
    // text.
    ui->azione_form = [](const std::string&) {
        testo_comando = "SER=1,1";
        scelta_annullata = 1;
        return true;
    };
    EXPECT_FALSE(inserisci_comando_dati(10, 20));
    EXPECT_EQ(num_testi, 0);
}

TEST_F(ComandiDati, AltriComandi) {
    imposta_tipo({7});
    ASSERT_TRUE(vai_altri_comandi());
    // Four clicks each open the other-commands chooser: row 70 reads "400" from an input box, row
    // 26 asks nothing, row 102 reads a typed command, and 0 leaves the chooser.
    ui->scelte = {70, 26, 102, 0};
    ui->testi = {std::string("400"), std::string("der " + std::string(70, 'a'))};
    EXPECT_TRUE(inserisci_comando_dati(5, 6));
    EXPECT_TRUE(inserisci_comando_dati(7, 8));   // a diameter word asks nothing more
    EXPECT_TRUE(inserisci_comando_dati(9, 10));  // a typed command, cut to 60 characters
    EXPECT_FALSE(inserisci_comando_dati(11, 12));
    ASSERT_EQ(num_testi, 3);
    EXPECT_EQ(testi[1], "PAM=400");
    EXPECT_EQ(testi[2], "D32");
    // The typed text, 4 + 70 = 74 characters, is put in upper case and cut to 60, leaving "DER "
    // and 56 letters.
    EXPECT_EQ(testi[3], "DER " + std::string(56, 'A'));
    // Every one of the four clicks records a chooser titled "100", the other-commands button
    // number, including the one left without choosing.
    EXPECT_EQ(ui->messaggi("scelta"), (std::vector<std::string>{"100", "100", "100", "100"}));
    EXPECT_EQ(comando_pulsante, 100);
}

TEST_F(ComandiDati, PuntoELimiti) {
    imposta_tipo({7});
    comando_pulsante = 23;
    piano_nuovi_testi = 4;
    ui->testi = {std::string("1"), std::string("2"), std::string("3"), std::string("4")};
    // The two refused clicks use no answer, since the third click, at 0,0, places H=1 from the
    // first queued answer; zero coordinates are accepted.
    EXPECT_FALSE(inserisci_comando_dati(-1, 5));  // no negative world coordinate
    EXPECT_FALSE(inserisci_comando_dati(5, -0.5));
    EXPECT_EQ(num_testi, 0);
    EXPECT_TRUE(inserisci_comando_dati(0, 0));
    ASSERT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1], "H=1");
    EXPECT_EQ(testi_piano[1], 4);

    // a full table refuses the click with a message and loses nothing
    num_testi = max_testi;
    testi[max_testi] = "ULTIMO";
    EXPECT_FALSE(inserisci_comando_dati(1, 1));
    EXPECT_EQ(num_testi, max_testi);
    EXPECT_EQ(testi[max_testi], "ULTIMO");
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{messaggio_testi_pieni});
    EXPECT_EQ(ui->messaggi("input").size(), 1u);  // refused before the value is asked
}

// Every glyph the data buttons can show, and those of the editor's other buttons and popup
// items, is a picture of the forms library with an alpha channel.
TEST_F(ComandiDati, OgniImmagineEsiste) {
    // Glyphs of the editor's other buttons and popup items, named as lowercase file base names,
    // join those the data buttons can show.
    std::set<std::string> nomi = {immagine_altri_comandi,
                                  "bmp_bitbtn",
                                  "duepunti",
                                  "unpunto",
                                  "zoomin",
                                  "zoomout",
                                  "inserisci",
                                  "clear",
                                  "edit",
                                  "ramo_bitbtn",
                                  "testo_bitbtn",
                                  "legenda",
                                  "tabella",
                                  "puntino_blu",
                                  "printer",
                                  "puntino_verde"};
    // The same fifteen kinds as the caption test; their data-button glyphs are added to the set.
    const tipo tipi[] = {{1, 0}, {1, 1}, {2},  {3},  {4},  {5},  {7}, {77},
                         {8},    {88},   {20}, {30}, {10}, {12}, {99}};
    for (const auto& t : tipi) {
        imposta_tipo(t);
        for (const auto& a : imposta_pulsanti_rete())
            if (!a.immagine.empty()) nomi.insert(a.immagine);
    }
    std::set<std::string> presenti;
    // The images folder is found from the fixtures path, three parents up and then
    // src/cad/forms/immagini.
    const auto cartella = std::filesystem::path(IDRAVEN_FIXTURES).parent_path().parent_path().parent_path() /
                          "src" / "cad" / "forms" / "immagini";
    for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
        std::string nome = voce.path().filename().string();
        // File names are lowercased before matching, so the names in the set must be lowercase and
        // the files' own case does not matter.
        std::transform(nome.begin(), nome.end(), nome.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        // Only files ending in .png with a non-empty base name are examined; files whose name is
        // not in the set are ignored.
        if (!(nome.size() > 4 && nome.ends_with(".png"))) continue;
        const std::string base = nome.substr(0, nome.size() - 4);
        if (!nomi.count(base)) continue;
        // PNG signature, then IHDR: colour type 6 (RGBA) at byte 25
        std::ifstream f(voce.path(), std::ios::binary);
        // 26 bytes reach the colour type: an 8-byte signature, then IHDR's length and type (4
        // bytes each), width and height (4 each), and bit depth at byte 24, leaving colour type at
        // byte 25.
        char testa[26] = {};
        f.read(testa, sizeof testa);
        EXPECT_EQ(std::string(testa + 1, 3), "PNG") << nome;
        EXPECT_EQ(testa[25], 6) << nome;
        presenti.insert(base);
    }
    // Every wanted name must have a matching file; a missing file fails here even though the loop
    // above had nothing to check for it.
    for (const auto& n : nomi) EXPECT_TRUE(presenti.count(n)) << n;
}
