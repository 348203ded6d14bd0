// Paths that follow their branches: a ring fed by three inlets, two of them meeting at a node
// from which a bare pipe hangs. The sub-network of the ring, found again from the second inlet,
// kept the nodes the first inlet had found: the ring node where the two inlets come in was not
// among them, so the paths of the second and third inlet got a branch that does not touch the
// one before, and their corrections broke continuity at that node (23.2 m3/h in, nothing out).
// Now the flows are the Newton solver's; a path that still breaks is a counted red line.
// With a further inlet on the loops, the node where the two inlets' pipe joins them also ends
// that inlet's chain: the group's way out for the two inlets was then taken at a node whose
// only other branch was another inlet's chain, a riser to nowhere, and their paths broke.
// The same riser was taken where the pipe to the other inlets went on to a fork of users:
// such a fork is passed like a single user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/percorsi.h"
#include "calcolo_testo.h"
#include "solutore_newton.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

// The project's text with the lines after its last "ramo=" and the texts after its last
// "testo=", and the counts of both raised to match.
std::string con_aggiunte(std::string t, const std::vector<std::string>& linee,
                         const std::vector<std::string>& scritte) {
    const auto conta = [&t](const std::string& chiave, std::size_t in_piu) {
        const auto p = t.find("\n" + chiave) + chiave.size() + 1;
        const auto fine = t.find('\n', p);
        t.replace(p, fine - p, std::to_string(std::stoul(t.substr(p, fine - p)) + in_piu));
    };
    conta("rami=", linee.size());
    conta("testi=", scritte.size());
    const auto inserisci = [&t](const std::string& chiave, const std::vector<std::string>& righe) {
        std::string blocco;
        for (const auto& r : righe) blocco += r + "\n";
        t.insert(t.find('\n', t.rfind("\n" + chiave) + 1) + 1, blocco);
    };
    inserisci("ramo=", linee);
    inserisci("testo=", scritte);
    return t;
}

// The shipped ring of four loops with users in place of its two tanks, inlet 1 at its corner;
// inlets 2 and 3 meet at node 13, joined to the ring by branch 16, and a bare pipe (branch 19)
// hangs from node 13. `testo` is one text more, at the bare pipe's free end; without `tubo`
// the bare pipe is not drawn.
std::string rete_tre_ingressi(const std::string& testo = "", bool tubo = true) {
    std::vector<std::string> linee = {"ramo=0,1200,-600,1200", "ramo=-900,1200,-600,1200",
                                      "ramo=-600,1800,-600,1200"};
    std::vector<std::string> scritte = {"testo=-288,1186,300", "testo=-738,1186,200", "testo=-588,1486,200"};
    if (tubo) {
        linee.push_back("ramo=-600,1200,-600,800");
        scritte.push_back("testo=-588,986,200");
    }
    scritte.insert(scritte.end(), {"testo=-930,1182,H=106", "testo=-630,1782,H=106"});
    if (!testo.empty()) scritte.push_back(testo);
    std::string t = test::leggi_esempio("anello_senza_uscite.rete");
    t = test::sostituisci(t, "SER=13,82,0", "QH=13,80");
    t = test::sostituisci(t, "SER=16,76,0", "QH=5,80");
    return con_aggiunte(t, linee, scritte);
}

// A drawing of the given lines and texts with the shipped ring's calculation data.
std::string rete_disegnata(const std::vector<std::string>& linee, const std::vector<std::string>& scritte) {
    std::string t = "GENERICO\nrami=" + std::to_string(linee.size()) +
                    "\ntesti=" + std::to_string(scritte.size()) + "\nimmagini=0\nrettangoli=0\n";
    for (const auto& r : linee) t += r + "\n";
    for (const auto& r : scritte) t += r + "\n";
    const std::string esempio = test::leggi_esempio("anello_senza_uscite.rete");
    return t + esempio.substr(esempio.find('\n', esempio.rfind("\ntesto=") + 1) + 1);
}

// Loops whose corner (0,0) takes inlet A (H=106, from below) and whose corner (1000, lato)
// takes inlet B (H=104); users hang from the corners (1000,0) and (0, lato). With b_accanto,
// B takes the corner (0, lato) and the user the corner (1000, lato). Node P at (-500,-500),
// joined to the corner (0,0) by one pipe, takes two H=106 inlets and a bare pipe.
std::string rete_coppia_su_ingresso(std::vector<std::string> linee, std::vector<std::string> scritte,
                                    int lato, bool b_accanto = false) {
    const std::string l = std::to_string(lato);
    const std::string t = std::to_string(lato - 14);
    const std::string utenza = b_accanto ? "ramo=1000," + l + ",1300," + l : "ramo=0," + l + ",-300," + l;
    const std::string catena_b = b_accanto ? "ramo=-300," + l + ",0," + l : "ramo=1300," + l + ",1000," + l;
    linee.insert(linee.end(),
                 {"ramo=1000,0,1300,0", utenza, catena_b, "ramo=0,-300,0,0", "ramo=0,0,-500,-500",
                  "ramo=-800,-500,-500,-500", "ramo=-500,-800,-500,-500", "ramo=-500,-500,-800,-800"});
    scritte.insert(scritte.end(),
                   {"testo=1140,-14,100", "testo=-160," + t + ",100", "testo=1140," + t + ",100",
                    "testo=12,-150,150", "testo=-260,-264,400", "testo=-660,-514,100", "testo=-488,-650,100",
                    "testo=-660,-664,150", "testo=-30,-318,H=106",
                    (b_accanto ? "testo=-330," : "testo=1270,") + std::to_string(lato - 18) + ",H=104",
                    "testo=-830,-518,H=106", "testo=-530,-818,H=106", "testo=1316,-16,QH=5,80",
                    (b_accanto ? "testo=1316," : "testo=-284,") + std::to_string(lato - 16) + ",QH=8,75"});
    return rete_disegnata(linee, scritte);
}

const std::vector<std::string> anello_coppia = {"ramo=0,0,1000,0", "ramo=1000,0,1000,800",
                                                "ramo=1000,800,0,800", "ramo=0,800,0,0"};
const std::vector<std::string> lati_anello_coppia = {"testo=490,-14,400", "testo=1012,400,400",
                                                     "testo=490,786,400", "testo=12,400,400"};

// One more pair: node Q at (qx, qy), joined to the ring's corner (x, y) by one pipe, takes an
// H=106 inlet from the left, an H=105 inlet from below and a bare pipe. With in_due, the pipe
// is drawn in two halves that meet at its middle.
std::string con_coppia(const std::string& t, int x, int y, int qx, int qy, bool in_due = false) {
    const auto punto = [](int a, int b) { return std::to_string(a) + "," + std::to_string(b); };
    const int mx = (x + qx) / 2, my = (y + qy) / 2;
    std::vector<std::string> linee = {"ramo=" + punto(x, y) + "," + punto(qx, qy)};
    std::vector<std::string> scritte = {"testo=" + punto(mx + 12, my - 14) + ",400"};
    if (in_due) {
        linee = {"ramo=" + punto(x, y) + "," + punto(mx, my), "ramo=" + punto(mx, my) + "," + punto(qx, qy)};
        scritte = {"testo=" + punto((x + mx) / 2 + 12, (y + my) / 2 - 14) + ",200",
                   "testo=" + punto((mx + qx) / 2 + 12, (my + qy) / 2 - 14) + ",200"};
    }
    linee.insert(linee.end(), {"ramo=" + punto(qx - 300, qy) + "," + punto(qx, qy),
                               "ramo=" + punto(qx, qy - 300) + "," + punto(qx, qy),
                               "ramo=" + punto(qx, qy) + "," + punto(qx + 300, qy + 300)});
    scritte.insert(
        scritte.end(),
        {"testo=" + punto(qx - 160, qy - 14) + ",100", "testo=" + punto(qx + 12, qy - 150) + ",100",
         "testo=" + punto(qx + 140, qy + 136) + ",150", "testo=" + punto(qx - 330, qy - 18) + ",H=106",
         "testo=" + punto(qx - 30, qy - 318) + ",H=105"});
    return con_aggiunte(t, linee, scritte);
}

// An arm of a fork: a pipe of 80 from the fork's node to (dx, dy) away, with the text at
// its far end (a user, a tank; none when empty) and one more text on the pipe (a pump).
struct braccio {
    int dx, dy;
    std::string capo;
    std::string sul_tubo = "";
};

// Arms hung from the node (x, y).
std::string con_bracci(const std::string& t, int x, int y, const std::vector<braccio>& bracci) {
    const auto punto = [](int a, int b) { return std::to_string(a) + "," + std::to_string(b); };
    std::vector<std::string> linee, scritte;
    for (const braccio& b : bracci) {
        const int fx = x + b.dx, fy = y + b.dy, mx = x + b.dx / 2, my = y + b.dy / 2;
        linee.push_back("ramo=" + punto(x, y) + "," + punto(fx, fy));
        scritte.push_back("testo=" + punto(mx + 12, my - 14) + ",80");
        if (!b.capo.empty()) scritte.push_back("testo=" + punto(fx + 16, fy - 16) + "," + b.capo);
        if (!b.sul_tubo.empty()) scritte.push_back("testo=" + punto(mx + 12, my + 20) + "," + b.sul_tubo);
    }
    return con_aggiunte(t, linee, scritte);
}

// The shipped two-ring aqueduct with a pipe from its inlet's corner (300,300) to node P at
// (0,0), where two more inlets meet and a bare pipe hangs.
std::string acquedotto_con_coppia() {
    return con_aggiunte(test::leggi_esempio("acquedotto3.rete"),
                        {"ramo=300,300,0,0", "ramo=-300,0,0,0", "ramo=0,-300,0,0", "ramo=0,0,-300,-300"},
                        {"testo=140,136,500", "testo=-160,-14,200", "testo=12,-150,200",
                         "testo=-160,-164,150", "testo=-330,-18,H=150", "testo=-30,-318,H=148"});
}

// A ring fed by inlet A at its corner (0,0), closed by a triangle whose far node P takes two
// H=106 inlets and a tail to a user at 200 m that they cannot open.
std::string rete_coppia_su_maglia() {
    return rete_disegnata(
        {"ramo=0,0,1200,0", "ramo=1200,0,1200,800", "ramo=1200,800,400,800", "ramo=400,800,0,800",
         "ramo=0,800,0,0", "ramo=0,800,-500,1100", "ramo=-500,1100,400,800", "ramo=-800,1100,-500,1100",
         "ramo=-500,1400,-500,1100", "ramo=-500,1100,-800,800", "ramo=1200,0,1500,0",
         "ramo=1200,800,1500,800", "ramo=-300,0,0,0"},
        {"testo=590,-14,400", "testo=1212,400,400", "testo=790,786,300", "testo=190,786,100",
         "testo=12,400,400", "testo=-260,936,300", "testo=-60,936,300", "testo=-660,1086,100",
         "testo=-488,1250,100", "testo=-660,936,150", "testo=1340,-14,100", "testo=1340,786,100",
         "testo=-160,-14,200", "testo=-830,1082,H=106", "testo=-530,1382,H=106", "testo=-330,-18,H=104",
         "testo=1516,-16,QH=5,80", "testo=1516,784,QH=13,78", "testo=-784,784,QH=8,200"});
}

bool contiene(const std::vector<std::string>& righe, const std::string& testo) {
    return !test::che_contengono(righe, testo).empty();
}

class PercorsiContinui : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola_testo(const std::string& testo) {
        return test::calcola_testo(cartella_, ui_, testo);
    }
    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// Tolerance 0.001 m3/h: the listing shows flows to three decimals. The solver models each
// variant: a user at 200 m is an outlet open to the air that the 106 m inlets cannot open
// (the verdict says so), the tank at 130 m an outlet that feeds the ring, the pump a
// head on a pipe that carries nothing. The forks behind a pair hold users, a tank that
// feeds the ring and a pump that lifts one user.
TEST_F(PercorsiContinui, TreIngressiComeNewton) {
    struct caso {
        const char* nome;
        std::string testo;
        const char* verdetto;
    };
    const char* ok = "%Il calcolo iterativo è OK";
    const std::string due_coppie =
        con_coppia(rete_coppia_su_ingresso(anello_coppia, lati_anello_coppia, 800), 1000, 800, 1500, 1300);
    const std::vector<caso> casi = {
        {"tubo cieco", rete_tre_ingressi(), ok},
        {"utenza chiusa al capo", rete_tre_ingressi("testo=-584,784,QH=1,200"),
         "@Il calcolo converge ma la rete non serve tutte le utenze (1 non servite)"},
        {"serbatoio al capo", rete_tre_ingressi("testo=-584,784,SER=13,130,0"), ok},
        // a pump on the blind pipe carries nothing: a failed check naming it
        {"pompa sul tubo", rete_tre_ingressi("testo=-588,1000,P=30"),
         "@Il calcolo converge ma 1 verifiche non superate: vedi report errori"},
        {"senza tubo cieco", rete_tre_ingressi("", false), ok},
        {"coppia al nodo di un altro ingresso, anello",
         rete_coppia_su_ingresso(anello_coppia, lati_anello_coppia, 800), ok},
        {"due coppie, agli angoli opposti di A e B", due_coppie, ok},
        {"due coppie, agli angoli vicini di A e B",
         con_coppia(rete_coppia_su_ingresso(anello_coppia, lati_anello_coppia, 800, true), 0, 800, -500,
                    1300),
         ok},
        {"tre coppie, la terza all'angolo di un'utenza", con_coppia(due_coppie, 0, 800, -500, 1300), ok},
        {"due coppie, la seconda con due utenze oltre il tubo",
         con_bracci(due_coppie, 1800, 1600, {{300, 0, "QH=3,80"}, {0, 300, "QH=3,78"}}), ok},
        {"due coppie, la seconda con tre utenze oltre il tubo",
         con_bracci(due_coppie, 1800, 1600,
                    {{300, 0, "QH=3,80"}, {0, 300, "QH=3,78"}, {300, 300, "QH=5,79"}}),
         ok},
        {"due coppie, la seconda con utenze su due livelli oltre il tubo",
         con_bracci(con_bracci(due_coppie, 1800, 1600, {{300, 0, "QH=3,80"}, {0, 300, ""}}), 1800, 1900,
                    {{300, 0, "QH=3,78"}, {0, 300, "QH=3,79"}}),
         ok},
        {"due coppie, oltre il tubo della seconda un'utenza e un serbatoio",
         con_bracci(due_coppie, 1800, 1600, {{300, 0, "QH=3,80"}, {0, 300, "SER=10,100,100"}}), ok},
        {"due coppie, oltre il tubo della seconda due utenze, una dietro una pompa",
         con_bracci(due_coppie, 1800, 1600, {{300, 0, "QH=3,80", "P=30"}, {0, 300, "QH=3,78"}}), ok},
        {"due coppie, utenze oltre il tubo di ciascuna",
         con_bracci(con_bracci(due_coppie, 1800, 1600, {{300, 0, "QH=3,80"}, {0, 300, "QH=3,78"}}), -800,
                    -800, {{-300, 0, "QH=3,80"}, {0, -300, "QH=3,78"}}),
         ok},
        {"due coppie, utenze in forca a metà del tubo della seconda",
         con_bracci(con_bracci(con_coppia(rete_coppia_su_ingresso(anello_coppia, lati_anello_coppia, 800),
                                          1000, 800, 1500, 1300, true),
                               1250, 1050, {{300, -200, ""}}),
                    1550, 850, {{300, 0, "QH=4,80"}, {0, -300, "QH=4,79"}}),
         ok},
        {"coppia al nodo di un altro ingresso, griglia",
         rete_coppia_su_ingresso(
             {"ramo=0,0,500,0", "ramo=500,0,1000,0", "ramo=0,500,500,500", "ramo=500,500,1000,500",
              "ramo=0,1000,500,1000", "ramo=500,1000,1000,1000", "ramo=0,0,0,500", "ramo=0,500,0,1000",
              "ramo=500,0,500,500", "ramo=500,500,500,1000", "ramo=1000,0,1000,500",
              "ramo=1000,500,1000,1000"},
             {"testo=240,-14,300", "testo=740,-14,300", "testo=240,486,300", "testo=740,486,300",
              "testo=240,986,300", "testo=740,986,300", "testo=12,250,300", "testo=12,750,300",
              "testo=512,250,300", "testo=512,750,300", "testo=1012,250,300", "testo=1012,750,300"},
             1000),
         ok},
        {"coppia sull'acquedotto a due anelli", acquedotto_con_coppia(), ok},
        {"coppia a un nodo della maglia", rete_coppia_su_maglia(),
         "@Il calcolo converge ma la rete non serve tutte le utenze (1 non servite)"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_testo(c.testo);
        ASSERT_GT(num_rami, 0);
        test::confronta_con_newton(true);
        EXPECT_FALSE(contiene(righe, " non continuo: "));
        EXPECT_TRUE(contiene(righe, c.verdetto));
    }
}

// A path broken after a sound run: a branch that does not touch the one before, and a loop
// that does not come back to its start, are each one counted red line naming the path.
TEST_F(PercorsiContinui, PercorsoSpezzatoSegnalato) {
    calcola_testo(rete_tre_ingressi());
    ASSERT_FALSE(contiene(test::righe_visore_scritte(), " non continuo: "));
    std::int32_t aperto = 0, chiuso = 0;
    for (std::int32_t p = 1; p <= num_percorsi; ++p) {
        if (percorsi[p].num_rami < 3) continue;
        if (percorsi[p].chiuso == 0 && aperto == 0) aperto = p;
        if (percorsi[p].chiuso == 1 && chiuso == 0) chiuso = p;
    }
    ASSERT_GT(aperto, 0);
    ASSERT_GT(chiuso, 0);
    // the open path loses its second branch; the loop its last one
    tpercorso& a = percorsi[aperto];
    const std::int32_t tolto = a.rami[2];
    for (int k = 2; k < a.num_rami; ++k) a.rami[k] = a.rami[k + 1];
    a.rami[a.num_rami--] = 0;
    tpercorso& m = percorsi[chiuso];
    m.rami[m.num_rami--] = 0;
    const int prima = verifiche_fallite;
    segnala_percorsi_non_continui();
    EXPECT_EQ(verifiche_fallite, prima + 2);
    const auto righe = test::che_contengono(test::righe_visore_scritte(), " non continuo: ");
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_NE(righe[0].find("percorso" + str_intero(aperto, 5) + " non continuo: il ramo"), std::string::npos)
        << righe[0] << " (tolto il ramo " << tolto << ")";
    EXPECT_NE(righe[1].find("percorso" + str_intero(chiuso, 5) + " non continuo: la maglia non si chiude"),
              std::string::npos)
        << righe[1];
}

}  // namespace
