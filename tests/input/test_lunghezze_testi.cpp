// A second length typed beside a branch that has one already: a valid one replaces it and names
// the first ignored, a malformed one is refused as the only length of a branch is, so a length
// mistyped is never lost under a calculation called OK. Notes stay notes.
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
        {"irrigazione.rete", "4O", "linea    1 numero non valido: 4O"},
        {"irrigazione.rete", "4e", "linea    1 numero non valido: 4E"},
        {"irrigazione.rete", "40.5.3", "linea    1 numero non valido: 40.5.3"},
        {"irrigazione.rete", "1E1O", "linea    1 numero non valido: 1E1O"},
        {"irrigazione.rete", "4-", "linea    1 numero non valido: 4-"},
        {"irrigazione.rete", "1e-320", "linea    1 numero non valido: 1E-320"},
        {"irrigazione.rete", "4,5", "linea    1 numero non valido (usare il punto decimale): 4,5"},
        {"irrigazione.rete", std::string("4\x01\x02", 3),
         "numero non valido: " + std::string("4\x01\x02", 3)},
        {"esempio_radiatori.rete", "4O", "numero non valido: 4O"},
        {"esempio_gas_bassa_pressione.rete", "4O", "numero non valido: 4O"},
        {"esempio_aeraulica.rete", "4O", "numero non valido: 4O"},
        {"semplice_idranti_rett.rete", "4O", "numero non valido: 4O"},
        {"esempio_acquedotti.rete", "4O", "numero non valido: 4O"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.esempio) + " " + c.testo);
        const auto righe = calcola(con_seconda_lunghezza(c.esempio, c.testo));
        EXPECT_TRUE(rossa_che_finisce(c.rossa)) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_TRUE(contiene(righe, non_eseguito));
        EXPECT_FALSE(contiene(righe, ok));
        EXPECT_GT(num_log_errori, 0);
    }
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
        std::string maiuscolo = t;
        std::transform(maiuscolo.begin(), maiuscolo.end(), maiuscolo.begin(),
                       [](unsigned char c) { return c < 0x80 ? std::toupper(c) : c; });
        const auto righe = calcola(con_seconda_lunghezza("irrigazione.rete", t));
        EXPECT_TRUE(contiene(righe, "linea    1 avviso: testo non letto come lunghezza: " + maiuscolo))
            << testing::PrintToString(righe);
        EXPECT_TRUE(contiene(righe, "ramo:   1 L=   10.0"));
        EXPECT_TRUE(contiene(righe, ok));
        EXPECT_EQ(num_log_errori, 0);
    }
}
