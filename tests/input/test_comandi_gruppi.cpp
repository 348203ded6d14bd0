// Group pipe commands on a hand-made topology: one derivation, one riser, one second-level
// riser group, one loop with a branch of a closed derivation, one inlet branch.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/sottoreti.h"
#include "components/tubazioni.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/comandi_gruppi.h"
#include "input/disegno.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Builds eight branches with one family each: derivation 1 holds branches 1 and 2, riser 3,
// second-level riser 4, loop 5 and 6, with 6 a closed derivation's branch and 7 an inlet branch;
// branch 8 lies in no family. Every test calls esamina_testi_gruppi and reads the branches' pipe
// codes, the text flags and the feedback.
class ComandiGruppi : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        dati_generali.tipo_rete = 7;
        test::progetto_pulito_da_capo();
        crea_sottoreti();
        azzera_sottoreti();
        tubo_base_diametri = 201;  // D20 201, D25 202, D32 203, D40 204
        // The pipe count and pipe 202 are saved here and put back in TearDown, so the 300 codes
        // and the renamed pipe do not reach other tests.
        tubi_salvati = num_tubi;
        // With 300 pipes a code above 300, as TDC=301 or TMC=1500, names no pipe and is refused.
        num_tubi = 300;
        tubo_salvato = idraven::tubi[202];
        // a pipe of the archive: a name and an inner diameter
        idraven::tubi[202].nome = "Acciaio 3/4";
        idraven::tubi[202].diametro_interno = 21.6;
        // Zeroed so a test can expect its first error at log_errori[1].
        num_log_errori = 0;
        num_rami = 8;
        insieme(derivazioni[1], {1, 2});
        num_derivazioni = 1;
        insieme(montanti[1], {3});
        num_montanti = 1;
        insieme(montanti2[1], {4});
        num_montanti2 = 1;
        insieme(maglie[1], {5, 6});
        num_maglie = 1;
        rami[6].derivazione_chiusa = 1;
        rami[7].in_ingresso = 1;
        // Riscontri compares whole feedback strings, so each test starts with no leftover text.
        risposta_comando.svuota();
    }
    void TearDown() override {
        num_tubi = tubi_salvati;
        idraven::tubi[202] = tubo_salvato;
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }
    std::int16_t tubi_salvati = 0;
    ttubo tubo_salvato;
    // Appends each branch at ++nr, so the first lands at index 1 and index 0 stays unused.
    static void insieme(trete& t, std::initializer_list<std::uint16_t> r) {
        for (std::uint16_t b : r) t.ramo[++t.nr] = b;
    }
    // Returns the text's 1-based slot, the index a test reads in testi_marcati and testi_errore.
    static std::uint16_t testo(const char* t) {
        ++num_testi;
        testi[num_testi] = t;
        return num_testi;
    }
    // Branch i's pipe code goes to a[i - 1], so the array compares with the cases' eight-value
    // lists.
    static std::array<int, 8> tubi() {
        std::array<int, 8> a{};
        for (int i = 1; i <= 8; ++i) a[i - 1] = rami[i].tubazione;
        return a;
    }
};

// With the base code 201, a diameter maps by its place in D20, D25, D32, D40: TDER=32 gives 203 to
// branches 1 and 2. The loop command skips branch 6, the closed derivation's branch, and TMO2
// reaches both risers.
TEST_F(ComandiGruppi, FamiglieDiRami) {
    struct caso {
        const char* testo;
        std::array<int, 8> tubi;
        bool consumato;
    };
    const caso casi[] = {
        {"TAN=25", {0, 0, 0, 0, 202, 0, 0, 0}, true},
        {"TAN=D25", {0, 0, 0, 0, 202, 0, 0, 0}, true},
        // the size is the keyword's digits: another spelling of the number names no diameter
        {"TAN=+25", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TAN=25e0", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TAN=025", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TAN=D025", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TAN=25.", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TAN=25.5", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TING=25", {0, 0, 0, 0, 0, 0, 202, 0}, true},
        {"TIN=D25", {0, 0, 0, 0, 0, 0, 202, 0}, true},
        {"TIN=25", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TINÈ=D25", {0, 0, 0, 0, 0, 0, 202, 0}, true},  // the word starts at the sixth character
        {"TMON=D25", {0, 0, 202, 0, 0, 0, 0, 0}, true},
        {"TMO=25", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TMO2=D25", {0, 0, 202, 202, 0, 0, 0, 0}, true},
        // set nothing: the general pass names them ignored before this reader
        {"TMON2=D25", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TINGR=D25", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TDER=32", {203, 203, 0, 0, 0, 0, 0, 0}, true},
        {"TDER=3.2e1", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TDER=D33", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TDC=7", {7, 7, 0, 0, 0, 0, 0, 0}, true},
        {"TAC=9", {0, 0, 0, 0, 9, 0, 0, 0}, true},
        {"TMC=8", {0, 0, 8, 0, 0, 0, 0, 0}, true},
        {"TMC=X", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TDC=301", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"TAC=0", {0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"DIM=20,25,32,40", {201, 201, 202, 0, 203, 0, 204, 0}, false},
        {"DIM=20,25", {201, 201, 202, 0, 0, 0, 0, 0}, false},
        {"DIM=20,5", {201, 201, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const caso& c : casi) {
        // Only the pipe codes are reset per case; other branch fields carry over from case to
        // case.
        for (int i = 1; i <= 8; ++i) rami[i].tubazione = 0;
        azzera_disegno();
        const std::uint16_t n = testo(c.testo);
        esamina_testi_gruppi(n, c.testo);
        EXPECT_EQ(tubi(), c.tubi) << c.testo;
        // DIM= sets pipes yet leaves the text unmarked, unlike the family keywords.
        EXPECT_EQ(testi_marcati[n] == 1, c.consumato) << c.testo;
    }
    // No case resets the fixed-diameter flag, so this holds what an earlier case wrote on branch
    // 1.
    EXPECT_EQ(rami[1].diametro_fisso, 1);
}

TEST_F(ComandiGruppi, Riscontri) {
    // Text number 0 adds no text, so only the feedback is tested.
    esamina_testi_gruppi(0, "TAN=D25");
    // The feedback carries the archive name written into pipe 202 by SetUp.
    EXPECT_EQ(risposta_comando.str(), "tutti gli anelli tubazione=Acciaio 3/4    ");
    esamina_testi_gruppi(0, "TING=D25");
    EXPECT_TRUE(risposta_comando.str().starts_with("tutti gli ingressi tubazione="));
    esamina_testi_gruppi(0, "TMO2=D25");
    EXPECT_TRUE(risposta_comando.str().starts_with("tutti i montanti2 tubazione="));
    esamina_testi_gruppi(0, "TDC=7");
    EXPECT_TRUE(risposta_comando.str().starts_with("tutte le derivazioni tubazione="));
    // DIM=: a value that is there is written, a missing one is not
    esamina_testi_gruppi(0, "DIM=20,25");
    EXPECT_EQ(risposta_comando.str(), "tutti i montanti tubazione=Acciaio 3/4     D=D25");
    esamina_testi_gruppi(0, "DIM=20,5");
    // A value with no pipe is still echoed, as "D=D 5", padded to two characters.
    EXPECT_TRUE(risposta_comando.str().ends_with(" D=D20 D=D 5")) << risposta_comando.str();
    esamina_testi_gruppi(0, "DIM=");
    EXPECT_EQ(risposta_comando.str(), "Dim=");
    // an empty family gives no feedback
    num_maglie = 0;
    risposta_comando.svuota();
    esamina_testi_gruppi(0, "TAN=D25");
    EXPECT_EQ(risposta_comando.str(), "");
}

TEST_F(ComandiGruppi, CodiceTuboInesistenteSegnalato) {
    const std::uint16_t n = testo("TMC=1500");
    esamina_testi_gruppi(n, "TMC=1500");
    // A refused code leaves every branch without a pipe, flags the text as an error rather than
    // marking it, and logs one line.
    EXPECT_EQ(tubi(), (std::array<int, 8>{}));
    EXPECT_EQ(testi_marcati[n], 0);
    EXPECT_EQ(testi_errore[n], 1);
    ASSERT_EQ(num_log_errori, 1);
    EXPECT_EQ(log_errori[1].str(), "codice tubazione inesistente=TMC=1500 !");
    EXPECT_EQ(risposta_comando.str(), "");
}

// Processing any text, "NOTA" here, applies the tdef= text: every branch without a pipe gets D32,
// that is 203, branch 1 keeps its 5, and the tdef= text itself stays unmarked.
TEST_F(ComandiGruppi, TuboDefaultAiRamiSenzaTubo) {
    rami[1].tubazione = 5;
    const std::uint16_t def = testo("tdef=D32");
    const std::uint16_t altro = testo("nota");
    esamina_testi_gruppi(altro, "NOTA");
    EXPECT_EQ(tubi(), (std::array<int, 8>{5, 203, 203, 203, 203, 203, 203, 203}));
    EXPECT_EQ(testi_marcati[def], 0);
    EXPECT_EQ(risposta_comando.str(), "");
}

TEST_F(ComandiGruppi, PressioneMinimaIdranti) {
    // The fixture's kind 7 is replaced for this test only.
    dati_generali.tipo_rete = 8;  // the kind whose calculation checks it
    const std::uint16_t n = testo("PMIN=1.5");
    esamina_testi_gruppi(n, "PMIN=1.5");
    EXPECT_DOUBLE_EQ(dati_generali.pressione_minima_erogatori, 1.5);
    EXPECT_EQ(testi_marcati[n], 1);
    EXPECT_EQ(risposta_comando.str(), " pressione minima richiesta agli idranti=1.50");
}

}  // namespace
