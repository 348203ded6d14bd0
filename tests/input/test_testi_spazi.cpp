// A drawing text is kept without the blanks around it, whatever brings it in: a command saved
// with a space, tab or non-breaking space before or after it is checked, read and calculated
// as the same command without them. Values the calculation cannot stand behind are refused by
// the check with a red line naming the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/tabulato.h"
#include "input/disegno.h"
#include "support/esempi_modificati.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class TestiSpazi : public test::calcolo_esempi {};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

const char* const non_eseguito = "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito";
const char* const nbsp = "\u00A0";

}  // namespace

TEST(TestoDisegno, SenzaSpaziEsterni) {
    const std::string a59(59, 'A'), a60(60, 'A');
    struct caso {
        std::string dato, tenuto;
    };
    const caso casi[] = {
        {" P=45", "P=45"},
        {"\tP=45\t", "P=45"},
        {std::string(nbsp) + "P=45" + nbsp, "P=45"},
        {"\u202F\u3000 P=1,2P \r\n", "P=1,2P"},
        {" \t\u00A0 ", ""},
        // blanks inside are the text's own
        {" P= 45 ", "P= 45"},
        {"QH=9,\t29,NO", "QH=9,\t29,NO"},
        // the blanks go before the cut to 60 characters, and a cut ending on one drops it
        {"  " + a60, a60},
        {a59 + " B", a59},
        {a59 + nbsp + "B", a59},
        // "à" is one character
        {" \u00E0", "\u00E0"},
    };
    for (const caso& c : casi) {
        const testo_disegno t = c.dato;
        EXPECT_EQ(t.str(), c.tenuto) << c.dato;
        testo_disegno u = string60("P=45");
        u = c.dato;
        EXPECT_EQ(u.str(), c.tenuto) << c.dato;
    }
    testo_disegno t = "P=1,2";
    t += "P ";
    EXPECT_EQ(t.str(), "P=1,2P");
}

// The blanks of every kind, before or after commands of several kinds (pump, irrigator, pipe
// code, pump in parallel, least-favoured hydrant, fitting, inactive user): the listing is the
// one of the example as shipped, texts table included, and the text is kept without them.
TEST_F(TestiSpazi, ComandoConSpaziCalcolatoComeSenza) {
    struct caso {
        const char* esempio;
        const char* posizione;  // "testo=x,y,"
        const char* testo;
        bool prima;  // the blank before the text, otherwise after it
    };
    const caso casi[] = {
        {"irrigazione.rete", "testo=90,316,", "P=45", true},
        {"irrigazione.rete", "testo=816,116,", "IRR=18,0", true},
        {"irrigazione.rete", "testo=100,320,", "T=221", true},
        {"aaa_risc5.rete", "testo=90,516,", "P=1,2P", false},
        {"trepompe_antincendio.rete", "testo=716,66,", "IDR=12,1,-", false},
        {"due_pompe_parallelo.rete", "testo=133,384,", "RIT", false},
        {"fate2.rete", "testo=516,-34,", "QH=9,29,NO", false},
    };
    for (const caso& c : casi) {
        // the file's size aside, which the blank changes
        const auto senza_dimensione = [](std::vector<std::string> righe) {
            std::erase_if(righe,
                          [](const std::string& r) { return r.starts_with("data e dimensione file"); });
            return righe;
        };
        const auto atteso = senza_dimensione(calcola(esempio(c.esempio)));
        ASSERT_FALSE(contiene(atteso, non_eseguito)) << c.esempio;
        for (const std::string spazio : {" ", "\t", nbsp}) {
            const std::string con_spazio = c.prima ? spazio + c.testo : c.testo + spazio;
            SCOPED_TRACE(std::string(c.esempio) + " [" + con_spazio + "]");
            const auto righe = senza_dimensione(calcola(
                con_sostituzione(c.esempio, c.posizione + std::string(c.testo), c.posizione + con_spazio)));
            EXPECT_EQ(test::prima_differenza(righe, atteso), "");
            bool tenuto = false;
            for (int i = 1; i <= num_testi; ++i) tenuto = tenuto || testi[i] == c.testo;
            EXPECT_TRUE(tenuto);
        }
    }
}

// Values the calculation would take as something else: a radiator of no sections (no flow),
// a pump set of 0 pumps or at speed 0 (one pump, full speed), more variable-level steps than
// the calculation records. Each is refused by the check with a red line naming the text, and the verdict is
// not "OK".
TEST_F(TestiSpazi, ValoriNonAmmessiRifiutatiDalControllo) {
    struct caso {
        const char* esempio;
        const char* riga;  // a text line of the example, or empty to add the text
        const char* testo;
        const char* motivo;  // in the red line, after the text
    };
    const caso casi[] = {
        {"aaa_risc5.rete", "testo=216,304,FT=1300,40", "VER=40,0", "valore fuori dai limiti"},
        {"aaa_risc5.rete", "testo=90,516,P=1,2P", "P=1,0P", "modo pompa non valido"},
        {"aaa_risc5.rete", "testo=90,516,P=1,2P", "P=1,0S", "modo pompa non valido"},
        {"aaa_risc5.rete", "testo=90,516,P=1,2P", "P=1,0V", "valore fuori dai limiti"},
        {"aaa_risc5.rete", "testo=90,516,P=1,2P", "P=1,0.5V", "valore fuori dai limiti"},
        {"acquedotto3.rete", "testo=0,-150,ITER=12,600", "ITER=100,600", "valore fuori dai limiti"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const std::string riga = c.riga;
        const auto righe =
            riga.empty()
                ? calcola(con_testo(c.esempio, "90,270," + std::string(c.testo)))
                : calcola(con_sostituzione(c.esempio, riga,
                                           riga.substr(0, riga.rfind(',', riga.find('=', 6)) + 1) + c.testo));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [&](const std::string& r) {
            return r.starts_with("@[") && r.find(c.testo) != std::string::npos &&
                   r.find(c.motivo) != std::string::npos;
        })) << testing::PrintToString(rosse);
        EXPECT_GT(num_log_errori, 0);
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    }
    // the same values within the ranges are calculated
    for (const char* t : {"P=1,1P", "P=1,85V"}) {
        SCOPED_TRACE(t);
        const auto righe = calcola(
            con_sostituzione("aaa_risc5.rete", "testo=90,516,P=1,2P", "testo=90,516," + std::string(t)));
        EXPECT_FALSE(contiene(righe, non_eseguito));
    }
    const auto iter =
        calcola(con_sostituzione("acquedotto3.rete", "testo=0,-150,ITER=12,600", "testo=0,-150,ITER=99,600"));
    EXPECT_FALSE(contiene(iter, non_eseguito));
    // a note that begins as a number beside a branch another text gives its length stays a note
    const auto nota = calcola(con_testo("irrigazione.rete", "90,270,2 rubinetti"));
    EXPECT_FALSE(contiene(nota, non_eseguito));
    EXPECT_EQ(num_log_errori, 0);
}
