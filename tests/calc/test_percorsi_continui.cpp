// Paths that do not follow their branches: a ring fed by three inlets, two of them meeting at a
// node from which a bare pipe hangs, gave the paths of the second and third inlet a branch that
// does not touch the one before; their corrections broke continuity at that node (23.2 m3/h in,
// nothing out) and the run still ended "OK". A broken path is a counted red line naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/tabulato.h"
#include "calcolo_testo.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// A ring of four loops with two users, inlet 1 at its corner; inlets 2 and 3 meet at node 13,
// joined to the ring by branch 16, and a bare pipe (branch 19) hangs from node 13.
const std::string rete_tre_ingressi = R"(GENERICO
rami=19
testi=24
immagini=0
rettangoli=0
ramo=0,0,800,0
ramo=800,0,1600,0
ramo=1600,0,1600,600
ramo=1600,600,1600,1200
ramo=1600,1200,800,1200
ramo=800,1200,0,1200
ramo=0,1200,0,600
ramo=0,600,0,0
ramo=800,0,800,600
ramo=800,600,800,1200
ramo=0,600,800,600
ramo=800,600,1600,600
ramo=-300,0,0,0
ramo=1600,0,1900,0
ramo=1600,1200,1900,1200
ramo=0,1200,-600,1200
ramo=-900,1200,-600,1200
ramo=-600,1800,-600,1200
ramo=-600,1200,-600,800
testo=390,-14,450
testo=1190,-14,450
testo=1612,300,350
testo=1612,900,350
testo=1190,1186,450
testo=390,1186,450
testo=12,900,350
testo=12,300,350
testo=812,300,350
testo=812,900,350
testo=390,586,450
testo=1190,586,450
testo=-160,-14,600
testo=-330,-18,H=106
testo=1740,-14,400
testo=1916,16,QH=13,80
testo=1740,1186,500
testo=1916,1216,QH=5,80
testo=-288,1186,300
testo=-738,1186,200
testo=-588,1486,200
testo=-588,986,200
testo=-930,1182,H=106
testo=-630,1782,H=106
ANELLO DI INTERCONNESSIONE SERBATOI
ESEMPI 49 E 70
ANELLO ESTERNO CON QUATTRO ANELLI INTERNI, NESSUNA UTENZA DI EROGAZIONE
IL SERBATOIO A 106 M ALIMENTA I SERBATOI A 82 E 76 M (SER=)

0.025000000000
350.0
0.0000000000000
7
1
5
6
37
2
3
1
1
1
0
0
0
9.900
0.0000000000000
2.500
1.250
1.250
20.00
0.0000000000000
0.0000000000000
75.00
-5.0000000000000
20.00
0.0000000000000
1.730
10.00
20.00
40.00
0.0000000000000
0
1
2
2
0
0
0
0
0
1
0
0
0
0
0
19
19
21
1
1
0
0.0000000000000
0.0000000000000
1000.0
85.00
0.0000000000000
0
)";

// The network with one text more (at the bare pipe's free end) or without the bare pipe.
std::string con_testo(const std::string& testo) {
    std::string t = rete_tre_ingressi;
    t.replace(t.find("testi=24"), 8, "testi=25");
    const auto dopo = t.find('\n', t.rfind("\ntesto=") + 1) + 1;
    t.insert(dopo, testo + "\n");
    return t;
}
std::string senza_tubo_cieco() {
    std::string t = rete_tre_ingressi;
    const auto togli = [&t](const std::string& riga) { t.erase(t.find(riga), riga.size()); };
    togli("ramo=-600,1200,-600,800\n");
    togli("testo=-588,986,200\n");
    t.replace(t.find("rami=19"), 7, "rami=18");
    t.replace(t.find("testi=24"), 8, "testi=23");
    return t;
}

bool contiene(const std::vector<std::string>& righe, const std::string& testo) {
    return std::any_of(righe.begin(), righe.end(),
                       [&](const std::string& r) { return r.find(testo) != std::string::npos; });
}

class PercorsiContinui : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola_testo(const std::string& testo) {
        return test::calcola_testo(cartella_, ui_, testo);
    }
    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

TEST_F(PercorsiContinui, PercorsoSpezzatoNonFinisceOK) {
    struct caso {
        const char* nome;
        std::string testo;
    };
    const std::vector<caso> casi = {
        {"tubo cieco", rete_tre_ingressi},
        {"utenza chiusa al capo", con_testo("testo=-584,784,QH=1,200")},
        {"serbatoio al capo", con_testo("testo=-584,784,SER=13,130,0")},
        {"pompa sul tubo", con_testo("testo=-588,1000,P=30")},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_testo(c.testo);
        EXPECT_TRUE(contiene(righe, " non continuo: "));
        EXPECT_GT(verifiche_fallite, 0);
        EXPECT_FALSE(contiene(righe, "Il calcolo iterativo è OK"));
    }
}

// The same ring without the bare pipe: every path follows its branches and the run is OK.
TEST_F(PercorsiContinui, SenzaTuboCiecoNessunaRiga) {
    const auto righe = calcola_testo(senza_tubo_cieco());
    EXPECT_FALSE(contiene(righe, " non continuo: "));
    EXPECT_TRUE(contiene(righe, "%Il calcolo iterativo è OK"));
}

}  // namespace
