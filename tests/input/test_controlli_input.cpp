// Checks of the drawn network: lengths, users, inlet, connections, terminal users, negative
// derivation flows and the error report, on small hand-made networks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/geometria_rete.h"
#include "calc/sottoreti.h"
#include "components/erogatori.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// The fixture builds a small network for every test: inlet branch 1 from node 1 to node 2, and
// branches 2 and 3 from node 2 to nodes 3 and 4, each 5 long. Two derivations end at 3 and 4, and
// a user sits at each of those nodes, so the untouched network passes every check.
class ControlliInput : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        // The model is allocated before anything writes into its arrays. The sub-networks are then
        // created and zeroed, and the branch marks and error log are cleared, so no mark or log
        // line carries over from an earlier test.
        alloca_modello();
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        crea_sottoreti();
        azzera_sottoreti();
        errori_rami.riempi(0);
        num_log_errori = 0;
        num_ingressi = 1;
        tabulato_su_secondario();
        // inlet 1-2, then 2-3 and 2-4: derivations ending at 3 and 4
        for (int i = 1; i <= 3; ++i) {
            // num_rami is counted up together with the branches, so only indices 1 to 3 are in
            // use. Branch 1 runs 1→2, and branches 2 and 3 run from node 2 to nodes 3 and 4.
            ++num_rami;
            rami[i].nodo_iniz = i == 1 ? 1 : 2;
            rami[i].nodo_fin = i + 1;
            rami[i].lunghezza = 5;
        }
        num_nodi = 4;
        num_linee = 3;
        // Derivation 1 runs over branch 2 through nodes 2 and 3. Derivation 2 is copied from it
        // and then changed to branch 3, ending at node 4, so both derivations start from node 2.
        derivazioni[1].ramo[1] = 2;
        derivazioni[1].nr = 1;
        derivazioni[1].nodo[1] = 2;
        derivazioni[1].nodo[2] = 3;
        derivazioni[1].nn = 2;
        derivazioni[1].nodofinale = 3;
        derivazioni[2] = derivazioni[1];
        derivazioni[2].ramo[1] = 3;
        derivazioni[2].nodo[2] = 4;
        derivazioni[2].nodofinale = 4;
        num_derivazioni = 2;
        // The inlet network starts at node 1. The users are placed on the two terminal nodes, 3
        // and 4.
        reti_ingresso[1].nodo[1] = 1;
        reti_ingresso[1].nn = 2;
        num_utenze = 2;
        utenze[1].nodo = 3;
        utenze[2].nodo = 4;
    }
    void TearDown() override {
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }
    // Collects the viewer rows 1 to num_righe_visore as plain strings; log() does the same for the
    // 1-based error log.
    static std::vector<std::string> righe() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_visore; ++i) r.push_back(righe_visore[i].str());
        return r;
    }
    static std::vector<std::string> log() {
        std::vector<std::string> r;
        for (int i = 1; i <= num_log_errori; ++i) r.push_back(log_errori[i].str());
        return r;
    }
};

// Each check pass on the drawn network ends its viewer block with this line of 72 dashes.
const std::string separatore(72, '-');

TEST_F(ControlliInput, ReteCorrettaPassaConSoloIlSeparatore) {
    // On the correct network, the only viewer row is the separator, nothing is logged and no
    // drawing text is added.
    EXPECT_TRUE(controlla_rete_disegnata());
    EXPECT_EQ(righe(), std::vector<std::string>{separatore});
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(num_testi, 0);
}

TEST_F(ControlliInput, LunghezzeNonDefiniteMarcateEElencate) {
    // Zero and negative lengths both count as undefined. Branch 1 is marked 1, and branch 2, at
    // length 5, stays unmarked.
    rami[1].lunghezza = 0;
    rami[3].lunghezza = -1;
    errori_rami[3] = 2;  // an earlier mark is kept
    EXPECT_FALSE(controlla_rete_disegnata());
    EXPECT_EQ(errori_rami[1], 1);
    EXPECT_EQ(errori_rami[2], 0);
    EXPECT_EQ(errori_rami[3], 2);
    EXPECT_EQ(log(), std::vector<std::string>{"lunghezza non definita nei rami 1, 3"});
    // the sizing of some kinds checks again: the fault stays one error
    EXPECT_FALSE(controlla_lunghezze());
    EXPECT_EQ(log(), std::vector<std::string>{"lunghezza non definita nei rami 1, 3"});
}

// A fault met again is one error however full the log is: past its 300 kept lines too.
TEST_F(ControlliInput, ErroreRipetutoContatoUnaVoltaOltreLeRigheTenute) {
    num_testi = 2;
    for (int i = 1; i <= 310; ++i) registra_errore("errore " + std::to_string(i));
    segnala_errore_testo(2, "codice inesistente");
    segnala_errore_testo(2, "codice inesistente");
    rami[1].lunghezza = 0;
    EXPECT_FALSE(controlla_lunghezze());
    EXPECT_FALSE(controlla_lunghezze());
    EXPECT_EQ(num_log_errori, 312);
    EXPECT_EQ(log_errori[300].str(), "altri 13 errori registrati non elencati");
}

TEST_F(ControlliInput, ElencoLunghezzeTagliatoAUnaRigaDiErrore) {
    // Every branch past 3 has no length. The list stops after branch 14 with "...", and the text
    // stays within larghezza_voce_report.
    num_rami = 30;  // branches 4..30 have no length
    EXPECT_FALSE(controlla_lunghezze());
    ASSERT_EQ(num_log_errori, 1);
    // whole numbers only, within the error report's line of 80 after its "[nnn] "
    const std::string atteso = "lunghezza non definita nei rami 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, ...";
    EXPECT_EQ(log_errori[1].str(), atteso);
    EXPECT_LE(atteso.size(), larghezza_voce_report);
}

TEST_F(ControlliInput, LunghezzeNonControllateInScarichiOSenzaLinee) {
    // With no lines, the lengths are not checked. Network kind 12 skips the check as well, and
    // then the whole check writes no viewer row, not even the separator, and leaves branch 1
    // unmarked.
    rami[1].lunghezza = 0;
    num_linee = 0;
    EXPECT_TRUE(controlla_lunghezze());
    num_linee = 3;
    dati_generali.tipo_rete = 12;
    EXPECT_TRUE(controlla_lunghezze());
    EXPECT_TRUE(controlla_rete_disegnata());
    EXPECT_EQ(num_righe_visore, 0);
    EXPECT_EQ(errori_rami[1], 0);
}

TEST_F(ControlliInput, LunghezzeControllateNelleFognature) {
    // Kind 30 does check the lengths. A single faulty branch uses the singular wording "nel ramo".
    dati_generali.tipo_rete = 30;
    rami[2].lunghezza = 0;
    EXPECT_FALSE(controlla_lunghezze());
    EXPECT_EQ(errori_rami[2], 1);
    EXPECT_EQ(log(), std::vector<std::string>{"lunghezza non definita nel ramo 2"});
}

TEST_F(ControlliInput, NessunaUtenza) {
    num_utenze = 0;
    EXPECT_FALSE(controlla_rete_disegnata());
    // Each terminal node without a user is reported with its node number padded to four places.
    // Then come the separator, a row marked "@", and one log line.
    EXPECT_EQ(righe(), (std::vector<std::string>{"nel nodo terminale=   3 nessuna utenza definita",
                                                 "nel nodo terminale=   4 nessuna utenza definita",
                                                 separatore, "@Non sono state definite utenze"}));
    EXPECT_EQ(log(), std::vector<std::string>{"Non sono state definite utenze"});
}

TEST_F(ControlliInput, NessunIngressoSegnalatoUnaVoltaSola) {
    // A missing inlet does not fail the check. Instead it adds one drawing text at (10,10) with
    // state 5. A second run logs the fault again but adds no second text.
    num_ingressi = 0;
    EXPECT_TRUE(controlla_rete_disegnata());
    EXPECT_TRUE(controlla_rete_disegnata());  // a second calculation adds no second text
    ASSERT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1].str(), "?nessun ingresso nella rete!");
    EXPECT_EQ(testi_x[1], 10);
    EXPECT_EQ(testi_y[1], 10);
    EXPECT_EQ(testi_stato[1], 5);
    EXPECT_EQ(log(),
              (std::vector<std::string>{"nessun ingresso nella rete!", "nessun ingresso nella rete!"}));
    // saved and read back: upper-cased, without its state
    testi[1] = "?NESSUN INGRESSO NELLA RETE!";
    testi_stato[1] = 0;
    // The same text, upper-cased and with state 0, is still recognised: it gets state 5 back and
    // no copy is added.
    EXPECT_TRUE(controlla_rete_disegnata());
    EXPECT_EQ(num_testi, 1);
    EXPECT_EQ(testi_stato[1], 5);
}

TEST_F(ControlliInput, CodicePompaInesistente) {
    // Pump code 999 is not in the archive, so it fails the check and is named in the log.
    dati_generali.codici_pompe[2] = 999;
    EXPECT_FALSE(controlla_rete_disegnata());
    EXPECT_EQ(log(), std::vector<std::string>{"pompa codice=999 inesistente nell archivio"});
}

TEST_F(ControlliInput, NodiTerminaliSenzaUtenzaNonInAntincendio) {
    // With user 2 moved to node 2, terminal node 4 has no user, so the flag is cleared and the
    // node is reported. Under kind 8 the same network writes no row.
    utenze[2].nodo = 2;
    bool trovato = true;
    controlla_nodi_terminali(trovato);
    EXPECT_FALSE(trovato);
    EXPECT_EQ(righe(), std::vector<std::string>{"nel nodo terminale=   4 nessuna utenza definita"});
    dati_generali.tipo_rete = 8;
    num_righe_visore = 0;
    controlla_nodi_terminali(trovato);
    EXPECT_EQ(num_righe_visore, 0);
}

TEST_F(ControlliInput, TerminaliDeiPercorsi) {
    num_percorsi = 2;
    // Path 1 ends at node 3, which has a user. Path 2 ends at node 9, which has none, so only node
    // 9 is reported.
    percorsi[1].nodo_finale = 3;
    percorsi[2].nodo_finale = 9;
    bool trovato = true;
    controlla_terminali_percorsi(trovato);
    EXPECT_FALSE(trovato);
    EXPECT_EQ(righe(), std::vector<std::string>{"nel nodo terminale=   9 nessuna utenza definita"});
    num_percorsi = 0;
}

TEST_F(ControlliInput, RamoNonCollegato) {
    // Branch 4 joins nodes 7 and 8, which no other branch touches, so it gets mark 4. Branch 1
    // stays at 0.
    ++num_rami;
    rami[4].nodo_iniz = 7;
    rami[4].nodo_fin = 8;
    EXPECT_FALSE(controlla_collegamenti());
    EXPECT_EQ(errori_rami[4], 4);
    EXPECT_EQ(errori_rami[1], 0);
    EXPECT_EQ(log(), std::vector<std::string>{"Ramo:   4 non collegato!"});
}

TEST_F(ControlliInput, PortataNegativaInDerivazione) {
    // A derivation counts as negative when the flow of its first branch is below minus the
    // negligible flow. Here branch 2, at 1.5, passes, and branch 3, at -0.25, is reported together
    // with the explanation rows.
    const auto negativa = [](int d) {
        return rami[derivazioni[d].ramo[1]].portata < -portata_trascurabile();
    };
    rami[2].portata = 1.5;
    rami[3].portata = -0.25;
    controlla_portate_negative(negativa);
    EXPECT_EQ(righe(), (std::vector<std::string>{
                           "nel ramo derivazione=   3   (utenza) portata negativa(?)= -0.250   ",
                           "portate negative nelle utenze sono dovute a prevalenze insufficienti",
                           "dovute a quote di uscita che, anche se minori di quelle di ingresso",
                           "si rivelano troppo elevate in presenza delle perdite di carico",
                           " deve risultare QG1-perdite>=QG2", "QG1=quota di ingresso QG2=quota di uscita",
                           separatore}));
    num_righe_visore = 0;
    // With variable elevations set, negative flows write nothing.
    dati_generali.quote_variabili = 1;
    controlla_portate_negative(negativa);
    EXPECT_EQ(num_righe_visore, 0);
    // a user held at nought (round-off within the negligible flow) draws nothing backwards
    dati_generali.quote_variabili = 0;
    rami[3].portata = -0.00009;
    controlla_portate_negative(negativa);
    EXPECT_EQ(num_righe_visore, 0);
}

TEST_F(ControlliInput, NodoDiUtenzaEDiIngresso) {
    struct caso {
        std::uint8_t tipo;
        int modo;
        int nodo;
        bool ok;
        const char* riga;
    };
    const char* terminali = "nodo=   2 I comandi utenza andrebbero collocati nei nodi terminali di uscita";
    const caso casi[] = {
        {7, 1, 4, true, nullptr},
        {7, 1, 3, false, "nodo=   3 I comandi utenza andrebbero collocati nei nodi terminali di uscita"},
        {7, 1, 2, false, terminali},
        {3, 1, 3, true, nullptr},   // radiators: also any node after the first
        {8, 1, 2, false, nullptr},  // fire networks: no line
        {8, 0, 1, true, nullptr},
        {8, 0, 3, false, "nodo=   3 I comandi utenza andrebbero collocati nei nodi ingresso"},
    };
    // Derivation 1 is extended to node 5, so its terminal node is 5 and node 3 is no longer an end
    // node. Node 4 stays terminal through derivation 2.
    derivazioni[1].nodo[3] = 5;
    derivazioni[1].nn = 3;
    derivazioni[1].nodofinale = 5;
    for (const caso& c : casi) {
        dati_generali.tipo_rete = c.tipo;
        num_righe_visore = 0;
        // ok starts as the opposite of the expected result, so each case passes only if
        // verifica_nodo_utenza actually writes it.
        bool ok = !c.ok;
        verifica_nodo_utenza(c.modo, c.nodo, 1, "X", ok);
        EXPECT_EQ(ok, c.ok) << int(c.tipo) << " " << c.modo << " " << c.nodo;
        EXPECT_EQ(num_righe_visore, c.riga ? 1 : 0);
        if (c.riga && num_righe_visore == 1) {
            EXPECT_EQ(righe_visore[1].str(), c.riga);
        }
    }
}

TEST_F(ControlliInput, NodiDiDerivazioneOltreQuelliMemorizzati) {
    // a derivation that counted more nodes than it stores: the walk stops at the stored ones
    for (int k = 1; k <= trete::max_nodi_set; ++k)
        derivazioni[2].nodo[k] = static_cast<std::uint16_t>(100 + k);
    // The derivation claims 300 nodes while every stored slot holds 101 and above. Node 0 must
    // fail, and node 349 must pass.
    derivazioni[2].nn = 300;
    dati_generali.tipo_rete = 3;
    bool ok = true;
    verifica_nodo_utenza(1, 0, 1, "X", ok);
    EXPECT_FALSE(ok);
    verifica_nodo_utenza(1, 349, 1, "X", ok);
    EXPECT_TRUE(ok);
}

TEST_F(ControlliInput, SegnalazioniEReportErrori) {
    num_testi = 2;
    // Only a text in range is flagged: text 2 gets flag 1, and index 0 flags nothing. The listing
    // prints the text errors as "@" rows, then the separator, then the report heading with its
    // count of 3, and then all three items numbered.
    segnala_errore_testo(2, "codice inesistente");
    segnala_errore_testo(0, "altro");
    segnala_errore_rete(5, "rete");
    EXPECT_EQ(testi_errore[2], 1);
    EXPECT_EQ(testi_errore[1], 0);
    stampa_errori_calcolo();
    EXPECT_EQ(righe(), (std::vector<std::string>{"@[  2] codice inesistente", "@[  0] altro", separatore,
                                                 "%report errori calcolo=  3", "[  1] codice inesistente",
                                                 "[  2] altro", "[  3] rete"}));
}

// A line naming an unused text keeps its reason whole in the listing and in the error report:
// where it would be wider than the report shows, the shorter reason; where still too wide, the
// text cut, ending in "...". Characters, not bytes, are counted.
TEST_F(ControlliInput, TestoIgnoratoEntroLaLarghezzaDelReport) {
    // The four ignored texts are as follows. The short "FRE=" keeps the full reason. "FRE=0.50000"
    // would be too wide with it, so it takes the shorter one. The long value and the accented note
    // are still too wide, so both are cut to 14 characters, with each accented letter counted as
    // one, and end in "...".
    const char* const motivo = "coefficiente di frequenza solo in scarichi e fognature";
    const char* const breve = "coefficiente di frequenza solo scarichi/fogne";
    const struct {
        const char* cosa;
        const char* riga;
    } casi[] = {
        {"FRE=", "FRE= ignorato: coefficiente di frequenza solo in scarichi e fognature"},
        {"FRE=0.50000", "FRE=0.50000 ignorato: coefficiente di frequenza solo scarichi/fogne"},
        {"FRE=0.0000000000000000000000005",
         "FRE=0.00000000... ignorato: coefficiente di frequenza solo scarichi/fogne"},
        {"NOTA=àèìòùàèìòùàèìòùàèìòùàèìòù",
         "NOTA=àèìòùàèìò... ignorato: coefficiente di frequenza solo scarichi/fogne"},
    };
    num_testi = 4;
    for (std::uint16_t n = 1; n <= 4; ++n) {
        testi_x[n] = 1e6;  // beside no line: no line number
        testi_y[n] = 1e6;
        segnala_errore_testo(n, testo_ignorato(n, casi[n - 1].cosa, motivo, breve));
    }
    stampa_errori_calcolo();
    std::vector<std::string> attese;
    for (std::uint16_t n = 1; n <= 4; ++n)
        attese.push_back("@[  " + std::to_string(n) + "] " + casi[n - 1].riga);
    attese.push_back(separatore);
    attese.push_back("%report errori calcolo=  4");
    for (std::uint16_t n = 1; n <= 4; ++n)
        attese.push_back("[  " + std::to_string(n) + "] " + casi[n - 1].riga);
    EXPECT_EQ(righe(), attese);
    // the user word of a user text
    EXPECT_EQ(testo_ignorato(1, "utenza Q=5", "troppe utenze", "troppe utenze", "ignorata"),
              "utenza Q=5 ignorata: troppe utenze");
}

}  // namespace
