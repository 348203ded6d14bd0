// Equation texts of the pump and fan curves: the terms, the base curve, reduced speeds,
// pumps in parallel and in series, efficiency and NPSH, tiny and large coefficients.
#include <gtest/gtest.h>

#include <string>

#include "ambiente_pompe.h"
#include "components/equazioni_curve.h"
#include "components/fancoil.h"

using namespace idraven;

namespace {

using Equazioni = test::AmbientePompe;

// Head 30 - 0.2 Q - 0.05 Q^2 as pump 5.
void pompa_esempio() {
    // Coefficient i multiplies Q^(i-1), as the term texts below show, so index 1 is the constant
    // head; entries 4 and 5 keep their default and print as zero terms.
    tpompa p;
    p.nome = "esempio";
    p.prevalenza[1] = 30;
    p.prevalenza[2] = -0.2;
    p.prevalenza[3] = -0.05;
    p.qmax = 20;
    pompe[5] = p;
    num_pompe = 5;
}

}  // namespace

// termine_polinomio only appends the power of Q to a ready text: index 1 gets none, index 2 a bare
// Q, and from 3 on Q^(i-1), so 5 gives Q^4.
TEST_F(Equazioni, TerminiDelPolinomio) {
    EXPECT_EQ(termine_polinomio(1, "+1.5"), "+1.5");
    EXPECT_EQ(termine_polinomio(2, "+1.5"), "+1.5Q");
    EXPECT_EQ(termine_polinomio(5, "-2"), "-2Q^4");
    struct caso {
        double v;
        int i;
        const char* testo;
    };
    // After the sign each magnitude takes nine characters, except values below 1, which keep six
    // decimals. Fixed form cuts and does not round: 123.456789 becomes 123.45678 and -12345678.9
    // becomes 12345678. with its point. Exponent form rounds: -0.000123456 becomes 1.235E-04.
    const caso casi[] = {
        {30, 1, "+30.000000"},
        {-0.2, 2, "-0.200000Q"},
        {0, 4, "-0.000000Q^3"},  // zero takes "-"
        {123.456789, 1, "+123.45678"},
        {1234.5, 1, "+1234.5000"},
        {100000, 1, "+100000.00"},
        {-12345678.9, 2, "-12345678.Q"},
        {0.001, 3, "+0.001000Q^2"},
        // a value the fixed form would show as 0, or without its leading digits
        {2.5e-7, 5, "+2.500E-07Q^4"},
        {-0.000123456, 4, "-1.235E-04Q^3"},
        {1.234e12, 1, "+1.234E+12"},
        {-3e100, 1, "-3.00E+100"},
    };
    // Streaming c.v names the failing case in the failure message.
    for (const caso& c : casi) EXPECT_EQ(testo_termine_polinomio(c.v, c.i), c.testo) << c.v;
}

// testo_equazione_pompa takes the pump code, the kind of curve (here 0 one pump, 1 parallel, 2
// series), the number of pumps and the speed in percent.
TEST_F(Equazioni, PompaBaseAVelocitaRidottaInParalleloEInSerie) {
    pompa_esempio();
    const std::string base = " H[m]=+30.000000-0.200000Q-0.050000Q^2-0.000000Q^3-0.000000Q^4";
    EXPECT_EQ(testo_equazione_pompa(5, 0, 1, 100).str(), base);
    // A speed of 0 gives the full-speed text, so 0 acts as 100 %.
    EXPECT_EQ(testo_equazione_pompa(5, 0, 1, 0).str(), base);
    EXPECT_EQ(pompa_corrente.nome, "esempio");  // loaded as a side effect
    // 30 x 0.25, -0.2 x 0.5, the third unchanged
    EXPECT_EQ(testo_equazione_pompa(5, 0, 1, 50).str(),
              " H[m]=+7.500000-0.100000Q-0.050000Q^2-0.000000Q^3-0.000000Q^4");
    // Two pumps in parallel each carry Q/2, so the Q term is halved and the Q^2 term quartered:
    // -0.05 / 4 = -0.0125. The constant 30 stays.
    EXPECT_EQ(testo_equazione_pompa(5, 1, 2, 100).str(),
              " H[m]=+30.000000-0.100000Q-0.012500Q^2-0.000000Q^3-0.000000Q^4");
    // In series the heads add, so every coefficient doubles: 2 x 30 = 60 and 2 x -0.05 = -0.1.
    EXPECT_EQ(testo_equazione_pompa(5, 2, 2, 100).str(),
              " H[m]=+60.000000-0.400000Q-0.100000Q^2-0.000000Q^3-0.000000Q^4");
    // n below 2 is one pump
    EXPECT_EQ(testo_equazione_pompa(5, 1, 1, 100).str(), base);
    EXPECT_EQ(testo_equazione_pompa(5, 2, 0, 100).str(), base);

    // The row count is reset so that the line written next lands at index 1.
    num_righe_tabulato = 0;
    // This adds the same text as one listing line; three pumps in series triple each coefficient,
    // so 3 x 30 = 90.
    scrivi_equazione_pompa(5, 2, 3, 100);
    ASSERT_EQ(num_righe_tabulato, 1);
    EXPECT_EQ(righe_tabulato[1].str(), " H[m]=+90.000000-0.600000Q-0.150000Q^2-0.000000Q^3-0.000000Q^4");
}

// H = 30 - 0.01 Q^2 at 80 %: 0.64 x 30 = 19.2, the Q^2 term unchanged; a quartic term
// at 80 % is divided by 0.64.
TEST_F(Equazioni, AffinitaSuTerminiDiOgniGrado) {
    tpompa p;
    p.prevalenza[1] = 30;
    p.prevalenza[3] = -0.01;
    p.prevalenza[4] = 0.0016;
    p.prevalenza[5] = -0.0032;
    pompe[1] = p;
    num_pompe = 1;
    // The Q^k term scales by s^(2-k) with s = 0.8, so the cubic becomes 0.0016 / 0.8 = 0.002. The
    // Q term left at 0 prints as -0.000000Q.
    EXPECT_EQ(testo_equazione_pompa(1, 0, 1, 80).str(),
              " H[m]=+19.200000-0.000000Q-0.010000Q^2+0.002000Q^3-0.005000Q^4");
}

TEST_F(Equazioni, RendimentoENpshSoloSeLaPompaLiHa) {
    pompa_esempio();
    pompe[5].rendimento[2] = 4.5;
    pompe[5].rendimento[3] = -0.1125;
    pompe[5].npsh[1] = 1.2;
    pompe[5].npsh[3] = 0.004;
    // With both flags at 0 the stored efficiency and NPSH coefficients are ignored, and kinds 3
    // and 4 give empty text.
    EXPECT_EQ(testo_equazione_pompa(5, 3, 1, 100).str(), "");
    EXPECT_EQ(testo_equazione_pompa(5, 4, 1, 100).str(), "");
    pompe[5].con_rendimento = 1;
    pompe[5].con_npsh = 1;
    // Kind 3 is the efficiency curve, printed with no leading blank, unlike the head and NPSH
    // lines.
    EXPECT_EQ(testo_equazione_pompa(5, 3, 1, 100).str(),
              "REND%=-0.000000+4.500000Q-0.112500Q^2-0.000000Q^3-0.000000Q^4");
    EXPECT_EQ(testo_equazione_pompa(5, 4, 1, 100).str(),
              " NPSH[m]=+1.200000-0.000000Q+0.004000Q^2-0.000000Q^3-0.000000Q^4");
    // Kind 7 matches no curve and gives empty text.
    EXPECT_EQ(testo_equazione_pompa(5, 7, 1, 100).str(), "");
}

TEST_F(Equazioni, Ventilatore) {
    tventilatore v;
    v.pressione[1] = 850;
    v.pressione[2] = -0.05;
    v.pressione[3] = -0.0000125;
    ventilatori[9] = v;
    // The fan pressure uses the same term format; fixed form would lose the leading digits of
    // -0.0000125, so it shows as -1.250E-05.
    EXPECT_EQ(testo_equazione_ventilatore(9, 0, 1).str(),
              " P[Pa]=+850.00000-0.050000Q-1.250E-05Q^2-0.000000Q^3-0.000000Q^4");
    EXPECT_EQ(testo_equazione_ventilatore(9, 3, 1).str(), "");  // no efficiency curve
    ventilatori[9].rendimento[1] = 20;
    ventilatori[9].rendimento[2] = 0.04;
    // Kind 3 with a count of 0 still gives the efficiency text.
    EXPECT_EQ(testo_equazione_ventilatore(9, 3, 0).str(),
              "REND%=+20.000000+0.040000Q-0.000000Q^2-0.000000Q^3-0.000000Q^4");
    // A count of 2 gives no text for the fan head, and neither does kind 1 below.
    EXPECT_EQ(testo_equazione_ventilatore(9, 0, 2).str(), "");
    EXPECT_EQ(testo_equazione_ventilatore(9, 1, 1).str(), "");
    // After these calls fan 9 is left in ventilatore_corrente.
    EXPECT_EQ(ventilatore_corrente.pressione[1], 850);
}

TEST_F(Equazioni, FancoilResaEPerdita) {
    // The fan-coil archive and its count are shared globals; they are saved here and put back at
    // the end of the test.
    const auto salvati = archivio_fancoil;
    const auto num_salvati = num_fancoil;
    tfancoil f;
    f.nome = "Ventilconvettore 3";
    f.resa[1] = 150;
    f.resa[2] = 4.2;
    f.resa[3] = -0.0021;
    f.k = 0.0008;
    f.n = 1.8;
    archivio_fancoil[2] = f;
    num_fancoil = 2;
    // testo_polinomio(code, kind) with kind 1 gives the output curve in W, with no leading blank,
    // and leaves the unit in fancoil_corrente.
    EXPECT_EQ(testo_polinomio(2, 1).str(), "W=+150.00000+4.200000Q-0.002100Q^2-0.000000Q^3-0.000000Q^4");
    EXPECT_EQ(fancoil_corrente.nome, "Ventilconvettore 3");
    // k and n in 12 characters with 5 decimals, blanks kept
    EXPECT_EQ(testo_polinomio(2, 2).str(), " H[m]=     0.00080 Q^     1.80000");
    // Kind 3 is no fan-coil curve and gives empty text.
    EXPECT_EQ(testo_polinomio(2, 3).str(), "");
    archivio_fancoil = salvati;
    num_fancoil = num_salvati;
}
