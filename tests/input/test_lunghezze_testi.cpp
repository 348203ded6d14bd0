// A second length typed beside a branch that has one already: a valid one replaces it and names
// the first ignored, a malformed one is refused as the only length of a branch is, so a length
// mistyped is never lost under a calculation called OK. Notes stay notes, and the refusal says
// how one is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/tabulato.h"
#include "support/esempi_modificati.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class LunghezzeTesti : public test::calcolo_esempi {
protected:
    // The example with text t at the place of its first length text: beside the same branch.
    static std::string con_seconda_lunghezza(const char* nome, const std::string& t) {
        const std::string s = esempio(nome);
        for (std::size_t i = s.find("\ntesto="); i != std::string::npos; i = s.find("\ntesto=", i + 1)) {
            const std::string riga = s.substr(i + 7, s.find('\n', i + 1) - i - 7);
            const std::string valore = riga.substr(riga.rfind(',') + 1);
            if (!valore.empty() && valore.find_first_not_of("0123456789.") == std::string::npos)
                return con_testo_in(s, riga.substr(0, riga.rfind(',') + 1) + t);
        }
        ADD_FAILURE() << nome << ": nessun testo di lunghezza";
        return s;
    }

    static bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
        return std::find(righe.begin(), righe.end(), riga) != righe.end();
    }

    static bool rossa_che_finisce(const std::string& coda) {
        const auto rosse = test::righe_rosse_scritte();
        return std::any_of(rosse.begin(), rosse.end(),
                           [&](const std::string& r) { return r.ends_with(coda); });
    }
};

const char* const non_eseguito = "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito";
const char* const ok = "%Il calcolo iterativo è OK";
// the end of the red line of a text refused beside a branch that has its length elsewhere
const std::string come_nota = " (per una nota scrivere % davanti)";

std::string maiuscole(std::string t) {
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return c < 0x80 ? std::toupper(c) : c; });
    return t;
}

}  // namespace

// A text in one piece that begins as a number and is none, beside a branch with a length (branch
// 1 of the irrigation example has "10"), in every kind: the red line names it with its line,
// it is counted, and nothing is calculated.
TEST_F(LunghezzeTesti, SecondaLunghezzaMalformataRifiutata) {
    struct caso {
        const char* esempio;
        std::string testo;
        std::string rossa;  // the end of the red line
    };
    const caso casi[] = {
        {"irrigazione.rete", "4O", "linea    1 numero non valido: 4O" + come_nota},
        {"irrigazione.rete", "4e", "linea    1 numero non valido: 4E" + come_nota},
        {"irrigazione.rete", "40.5.3", "linea    1 numero non valido: 40.5.3" + come_nota},
        {"irrigazione.rete", "1E1O", "linea    1 numero non valido: 1E1O" + come_nota},
        {"irrigazione.rete", "4-", "linea    1 numero non valido: 4-" + come_nota},
        {"irrigazione.rete", "1e-320", "linea    1 numero non valido: 1E-320" + come_nota},
        // a number with a decimal comma is no note: its line names the point
        {"irrigazione.rete", "4,5", "linea    1 numero non valido (usare il punto decimale): 4,5"},
        {"irrigazione.rete", std::string("4\x01\x02", 3),
         "numero non valido: " + std::string("4\x01\x02", 3) + come_nota},
        {"irrigazione.rete", "4m",
         "linea    1 numero non valido (metri, senza unità): 4M (nota: % davanti)"},
        {"esempio_radiatori.rete", "4O", "numero non valido: 4O" + come_nota},
        {"esempio_gas_bassa_pressione.rete", "4O", "numero non valido: 4O" + come_nota},
        {"esempio_aeraulica.rete", "4O", "numero non valido: 4O" + come_nota},
        {"semplice_idranti_rett.rete", "4O", "numero non valido: 4O" + come_nota},
        {"esempio_acquedotti.rete", "4O", "numero non valido: 4O" + come_nota},
        // drainage reads its lengths as the other kinds do (branch 1 has "3")
        {"fognature_2.rete", "4O", "numero non valido: 4O" + come_nota},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.esempio) + " " + c.testo);
        const auto righe = calcola(con_seconda_lunghezza(c.esempio, c.testo));
        EXPECT_TRUE(rossa_che_finisce(c.rossa)) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_TRUE(contiene(righe, non_eseguito));
        EXPECT_FALSE(contiene(righe, ok));
        EXPECT_GT(num_log_errori, 0);
    }
    // written as the line says, the text is a comment
    const auto righe = calcola(con_seconda_lunghezza("irrigazione.rete", "%4O"));
    EXPECT_TRUE(contiene(righe, ok)) << testing::PrintToString(test::righe_rosse_scritte());
    EXPECT_EQ(num_log_errori, 0);
}

// A second length that is a number, 0 included, replaces the first, which is named ignored and
// counted; a 0 leaves the branch without a length, which is named too.
TEST_F(LunghezzeTesti, SecondaLunghezzaValidaSostituisceLaPrima) {
    for (const char* v : {"4", "0"}) {
        SCOPED_TRACE(v);
        const auto righe = calcola(con_seconda_lunghezza("irrigazione.rete", v));
        EXPECT_TRUE(rossa_che_finisce("linea    1 10 ignorato: ramo 1: vale la lunghezza " + std::string(v) +
                                      " di un altro testo"))
            << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_TRUE(
            contiene(righe, "ramo:   1 L=" + std::string(v == std::string("0") ? "    0.0" : "    4.0")));
        EXPECT_FALSE(contiene(righe, ok));
        EXPECT_GT(num_log_errori, 0);
    }
    const auto zero = calcola(con_seconda_lunghezza("irrigazione.rete", "0"));
    EXPECT_TRUE(std::any_of(zero.begin(), zero.end(), [](const std::string& r) {
        return r.find("lunghezza non definita nel ramo 1") != std::string::npos;
    })) << testing::PrintToString(zero);

    // a 0 typed first is the one named ignored, and the branch keeps the later length
    const auto dopo = calcola(
        con_testo_in(con_sostituzione("irrigazione.rete", "testo=90,286,10", "testo=90,286,0"), "90,286,10"));
    EXPECT_TRUE(rossa_che_finisce("linea    1 0 ignorato: ramo 1: vale la lunghezza 10 di un altro testo"))
        << testing::PrintToString(test::righe_rosse_scritte());
    EXPECT_TRUE(contiene(dopo, "ramo:   1 L=   10.0"));
    EXPECT_FALSE(contiene(dopo, ok));
}

// Beside a branch that has its length, a text with a blank is a note: named in a black line,
// nothing read from it, and the calculation goes on.
TEST_F(LunghezzeTesti, NoteConSpazioRestanoNote) {
    for (const char* t : {"2 rubinetti", "4 O", "1° PIANO"}) {
        SCOPED_TRACE(t);
        const auto righe = calcola(con_seconda_lunghezza("irrigazione.rete", t));
        EXPECT_TRUE(contiene(righe, "linea    1 avviso: testo non letto come lunghezza: " + maiuscole(t)))
            << testing::PrintToString(righe);
        EXPECT_TRUE(contiene(righe, "ramo:   1 L=   10.0"));
        EXPECT_TRUE(contiene(righe, ok));
        EXPECT_EQ(num_log_errori, 0);
    }
}

// A text in one piece beside a branch: a note where a mark no length carries shows it (inch,
// fraction, percent, size, degree, diameter), whether or not the branch has its length from
// another text; a length where it is a number in any spelling; refused otherwise, where the
// branch's own length would be lost (the hint only where the branch has one elsewhere).
TEST_F(LunghezzeTesti, TestoInUnPezzoNotaLunghezzaORifiutato) {
    enum esito { nota, lunghezza, rifiutato };
    struct caso {
        const char* testo;
        esito atteso;
    };
    const caso casi[] = {
        {"3/4\"", nota}, {"1/2\"", nota}, {"1\"", nota},     {"20x2", nota},      {"2%", nota},
        {"50Ø", nota},   {"90°", nota},   {"1°PIANO", nota}, {"4", lunghezza},     {"4.", lunghezza},
        {"+4", lunghezza}, {"04", lunghezza}, {"4e0", lunghezza}, {"4O", rifiutato},
        {"4/", rifiutato}, {"50mm", rifiutato}, {"10'", rifiutato},
    };
    // branch 1 has "10" at (90,286): the text goes beside it, then in its place
    const std::string lunghezza_del_ramo = "testo=90,286,10";
    for (const bool altra : {true, false}) {
        for (const caso& c : casi) {
            SCOPED_TRACE(std::string(c.testo) + (altra ? " accanto a 10" : " unico testo del ramo"));
            const std::string t = maiuscole(c.testo);
            const std::string disegno =
                altra ? con_seconda_lunghezza("irrigazione.rete", c.testo)
                      : con_sostituzione("irrigazione.rete", lunghezza_del_ramo,
                                         "testo=90,286," + std::string(c.testo));
            const auto righe = calcola(disegno);
            const auto rosse = test::righe_rosse_scritte();
            const bool nominato = std::any_of(rosse.begin(), rosse.end(), [&](const std::string& r) {
                return r.find("numero non valido") != std::string::npos && r.find(t) != std::string::npos;
            });
            switch (c.atteso) {
                case nota:
                    EXPECT_TRUE(contiene(righe, "linea    1 avviso: testo non letto come lunghezza: " + t))
                        << testing::PrintToString(righe);
                    EXPECT_FALSE(nominato) << testing::PrintToString(rosse);
                    EXPECT_FALSE(contiene(righe, non_eseguito));
                    // the branch keeps its length; alone the note leaves it without one
                    EXPECT_EQ(contiene(righe, ok), altra);
                    break;
                case lunghezza:
                    EXPECT_TRUE(contiene(righe, "ramo:   1 L=    4.0")) << testing::PrintToString(righe);
                    EXPECT_FALSE(nominato);
                    break;
                case rifiutato:
                    EXPECT_TRUE(nominato) << testing::PrintToString(rosse);
                    // the short form of the note's mark where the whole line would not fit
                    EXPECT_TRUE(altra ? rossa_che_finisce(t + come_nota) ||
                                            rossa_che_finisce(t + " (nota: % davanti)")
                                      : rossa_che_finisce(t))
                        << testing::PrintToString(rosse);
                    EXPECT_TRUE(contiene(righe, non_eseguito));
                    break;
            }
        }
    }
}

// A typed 0 is the branch's length for the check as for the interpreter: a note with a blank
// beside it is a note, and the branch is named without a length.
TEST_F(LunghezzeTesti, NotaAccantoAUnoZeroResta) {
    const auto righe = calcola(con_testo_in(
        con_sostituzione("irrigazione.rete", "testo=90,286,10", "testo=90,286,0"), "90,286,2 rubinetti"));
    EXPECT_TRUE(contiene(righe, "linea    1 avviso: testo non letto come lunghezza: 2 RUBINETTI"))
        << testing::PrintToString(righe);
    EXPECT_FALSE(rossa_che_finisce("2 RUBINETTI")) << testing::PrintToString(test::righe_rosse_scritte());
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
        return r.find("lunghezza non definita nel ramo 1") != std::string::npos;
    })) << testing::PrintToString(righe);
}

// In one check each text asks about its own branch: beside branch 1, which keeps its length, a
// note with a blank is a note and a mistyped length gets the hint; beside branch 2, whose only
// length is replaced, the same texts are refused without it.
TEST_F(LunghezzeTesti, OgniTestoChiedeDelSuoRamo) {
    std::string s = con_sostituzione("irrigazione.rete", "testo=212,200,8", "testo=212,200,2 rubinetti");
    for (const char* t : {"90,286,2 rubinetti", "90,286,4O", "212,200,4O"}) s = con_testo_in(s, t);
    const auto righe = calcola(s);
    EXPECT_TRUE(contiene(righe, "linea    1 avviso: testo non letto come lunghezza: 2 RUBINETTI"))
        << testing::PrintToString(righe);
    EXPECT_TRUE(rossa_che_finisce("linea    1 numero non valido: 4O" + come_nota));
    EXPECT_TRUE(rossa_che_finisce("linea    2 numero non valido: 4O"));
    EXPECT_TRUE(rossa_che_finisce("linea    2 numero non valido: 2 RUBINETTI"));
    const auto rosse = test::righe_rosse_scritte();
    EXPECT_FALSE(std::any_of(rosse.begin(), rosse.end(), [](const std::string& r) {
        return r.find("linea    1 numero non valido: 2 RUBINETTI") != std::string::npos;
    })) << testing::PrintToString(rosse);
    EXPECT_TRUE(contiene(righe, non_eseguito));
}
