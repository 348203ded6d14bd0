// Table cells: figures that keep three significant figures within their field, and title
// lines that stand over the fields of the rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/campi_tabella.h"
#include "base/testo.h"

using namespace idraven;

namespace {

TEST(CampiTabella, CifreSignificativeNelCampo) {
    struct caso {
        double x;
        int w, cifre;
        const char* atteso;
    };
    const caso casi[] = {
        {0.503, 8, 3, "   0.503"},     // not 0.50
        {0.0276, 8, 3, "  0.0276"},    // not 0.03
        {0.004123, 8, 4, " 0.00412"},  // below 1 three figures, whatever the count asked
        {12.86, 8, 3, "    12.9"},
        {12.86, 8, 4, "   12.86"},
        {600, 8, 3, "     600"},  // large values keep their integer digits
        {123456, 8, 3, "  123456"},
        {-2, 9, 4, "   -2.000"},
        {9.9996, 8, 3, "   10.00"},  // rounds up into the next decade: still three figures
        {0, 7, 3, "   0.00"},
        // below the field's resolution: round-off prints as a zero, never as -4.4E-16
        {-4.4e-16, 10, 3, "      0.00"},
        {3.79e-18, 8, 3, "    0.00"},
        {1e-9, 7, 3, "   0.00"},
        // a real small value keeps its figures (40 Pa in bar is not nought)...
        {0.000527, 10, 3, "  0.000527"},
        {-0.000075, 10, 3, " -0.000075"},
        {0.000844, 10, 3, "  0.000844"},
        {-0.0005, 10, 3, " -0.000500"},
        // ...but where one figure alone would fit, one that rounds to nothing at the decimals
        // of the column's zeros is that zero, either sign
        {0.00006, 7, 3, "   0.00"},
        {-0.00049, 7, 3, "   0.00"},  // no "-0.000"
        {0.000003, 9, 4, "    0.000"},
        // the sign takes a place, a decimal, never the value: a value and its negative are
        // both figures or both the column's zero
        {0.003, 7, 3, " 0.0030"},
        {-0.003, 7, 3, " -0.003"},
        {-0.00213, 7, 3, " -0.002"},  // a real fire loss, not "0.00"
        {0.0005, 7, 3, "   0.00"},
        {-0.0005, 7, 3, "   0.00"},  // not "-0.001"
        {-0.0004, 9, 3, " -0.00040"},
        {-0.0001, 7, 1, " -1E-04"},  // its magnitude prints 0.0001: not "0"
        {0.001, 10, 3, "   0.00100"},
        // too wide: decimals go first, never past the first significant digit
        {12345.678, 6, 4, " 12346"},
        {0.00266, 7, 3, " 0.0027"},
        // then the exponent form, then stars
        {1.23e9, 8, 3, " 1.2E+09"},
        {1.23e9, 9, 3, " 1.23E+09"},
        {1e12, 5, 3, " ****"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.x);
        const std::string t = cifre_in_campo(c.x, c.w, c.cifre);
        EXPECT_EQ(t.size(), static_cast<std::size_t>(c.w));
        EXPECT_EQ(t[0], ' ');  // never runs into the field before
        EXPECT_EQ(t, c.atteso);
    }
    // where fixed decimals stood: they stay, and a small value gains more
    EXPECT_EQ(cifre_in_larghezza(22.936, 6, 3, 3), "22.936");
    EXPECT_EQ(cifre_in_larghezza(0.09, 6, 3, 3), "0.0900");
    EXPECT_EQ(cifre_in_larghezza(2.5, 7, 3, 1), "   2.50");
    EXPECT_EQ(cifre_in_larghezza(0, 6, 3, 1), "   0.0");
    EXPECT_EQ(cifre_in_larghezza(-4.4e-16, 7, 3, 3), "  0.000");  // a zero with its decimals
    EXPECT_EQ(cifre_in_larghezza(-0.000171, 9, 3, 3), "-0.000171");
    EXPECT_EQ(cifre_in_larghezza(0.000844, 9, 3, 3), " 0.000844");
    EXPECT_EQ(cifre_in_larghezza(1234.5678, 6, 3, 3), "1234.6");  // never wider than its place
    EXPECT_EQ(cifre_in_campo(std::numeric_limits<double>::quiet_NaN(), 6, 3), " *****");
    EXPECT_EQ(cifre_in_campo(std::numeric_limits<double>::infinity(), 6, 3), " *****");
}

// Whatever the field, -x prints the value x prints with a sign, within the rounding of the
// two texts, or the same zero.
// A value and its negative print the same figures where the field holds the sign; where it
// does not, the negative is never a zero its magnitude is not, nor a figure of another
// digit place ("-0.001" for 0.0005, "-0.01" for 0.0076), nor one -x does not round to.
TEST(CampiTabella, UnValoreEIlSuoOppostoStesseCifre) {
    const auto senza_spazi = [](std::string t) { return t.erase(0, t.find_first_not_of(' ')); };
    const auto arrotonda = [](double v, int decimali, bool esponenziale) {
        char b[64];
        std::snprintf(b, sizeof b, esponenziale ? "%.*E" : "%.*f", decimali, v);
        return std::string(b);
    };
    const auto decimali = [](const std::string& t) {
        const std::string m = t.substr(0, t.find('E'));
        const auto punto = m.find('.');
        return punto == std::string::npos ? 0 : static_cast<int>(m.size() - punto - 1);
    };
    const auto figure = [](const std::string& t) {
        const std::string m = t.substr(0, t.find('E'));
        int n = 0;
        for (std::size_t i = m.find_first_of("123456789"); i < m.size(); ++i) n += m[i] != '.';
        return n;
    };
    int senza_segno = 0;
    for (const double x : {0.003, 0.00213, 0.0005, 0.00049, 0.0076, 0.0123, 0.000075, 0.000844, 0.0000093,
                           0.27, 0.95, 1.5, 1.234, 9.9996, 12.86, 0.000003, 0.0000004, 123456.0, 4.4e7}) {
        for (int w = 4; w <= 12; ++w) {
            for (int cifre = 2; cifre <= 4; ++cifre) {
                for (int minimi = 0; minimi <= 3; ++minimi) {
                    const std::string p = senza_spazi(cifre_in_campo(x, w, cifre, minimi));
                    const std::string n = senza_spazi(cifre_in_campo(-x, w, cifre, minimi));
                    SCOPED_TRACE(std::to_string(x) + " w=" + std::to_string(w) +
                                 " cifre=" + std::to_string(cifre) + " minimi=" + std::to_string(minimi) +
                                 ": " + p + " / " + n);
                    ASSERT_EQ(cifre_in_campo(-x, w, cifre, minimi).size(), static_cast<std::size_t>(w));
                    if (p.find_first_of("123456789") == std::string::npos) {
                        EXPECT_EQ(n, p);  // a zero (or "*") either way
                        continue;
                    }
                    if (n == "-" + p) continue;
                    ++senza_segno;
                    EXPECT_GT(p.size() + 1, static_cast<std::size_t>(w) - 1) << "the same figures fit";
                    if (n.find_first_not_of('*') == std::string::npos) continue;
                    if (!n.starts_with("-")) {
                        ADD_FAILURE() << "a negative value without its sign";
                        continue;
                    }
                    const bool esponenziale = n.find('E') != std::string::npos;
                    EXPECT_EQ(n, arrotonda(-x, decimali(n), esponenziale)) << "not -x rounded";
                    EXPECT_NE(n.find_first_of("123456789"), std::string::npos) << "a zero";
                    EXPECT_LE(figure(n), figure(p)) << "figures x does not print";
                    // never fewer decimals than the place of the magnitude's first significant digit
                    const double valore = std::stod(p);
                    if (!esponenziale && valore < 1) {
                        EXPECT_GE(decimali(n), static_cast<int>(-std::floor(std::log10(valore))));
                    }
                }
            }
        }
    }
    EXPECT_GT(senza_segno, 0);  // the fixture reaches fields without room for the sign
    // the cases that printed a zero or another digit place
    EXPECT_EQ(cifre_in_campo(-0.0005, 7, 4), " -5E-04");
    EXPECT_EQ(cifre_in_campo(-0.000844, 7, 4), " -8E-04");
    EXPECT_EQ(cifre_in_campo(-0.003, 6, 3, 3), " *****");
    EXPECT_EQ(cifre_in_campo(-0.0123, 5, 3), " ****");
    EXPECT_EQ(cifre_in_campo(-0.0076, 6, 3), " *****");
    EXPECT_EQ(cifre_in_campo(-1.234, 6, 4), " -1.23");
    EXPECT_EQ(cifre_in_campo(-0.00213, 9, 3), " -0.00213");
}

TEST(CampiTabella, TitoliSuiCampiDelleRighe) {
    const campi_tabella c{{4, "ramo"}, {9, "Q", "mc/h"}, {16, "tubazione", "", 2}, {8, "vel", "m/s"}};
    EXPECT_EQ(riga_titoli_campi(c, false), "ramo        Q  tubazione          vel");
    EXPECT_EQ(riga_titoli_campi(c, true), "         mc/h                     m/s");
    // each title ends where the figures of its field end
    const std::string riga =
        "   1" + cifre_in_campo(3, 9, 4) + cella_testo(c[2], "DN25") + cifre_in_campo(1.42, 8, 3);
    EXPECT_EQ(riga, "   1    3.000  DN25              1.42");
    const auto inizi = inizi_campi(c);
    EXPECT_EQ(inizi, (std::vector<std::uint16_t>{1, 5, 14, 30, 38}));
}

// A text that does not fit never shows as a shorter text that reads as another name: its
// cell ends with a mark numbered within the table, and the table gives the text whole.
TEST(CampiTabella, TestoTagliatoSegnatoEDatoIntero) {
    const campo_tabella diam{10, "Diam", "", 1};
    const campo_tabella tubo{10, "", "", 0};
    struct caso {
        const campo_tabella* c;
        const char* testo;
        const char* cella;
        const char* nota;  // nullptr: no note
    };
    const caso casi[] = {
        {&diam, "110x3 PVC", " 110x3 PVC", nullptr},  // fits
        {&diam, "DN25      ", " DN25     ", nullptr},  // trailing blanks are no text
        {&diam, "PVC-U110x3,2 SN4", " PVC-U11~1", "Diam ~1 = PVC-U110x3,2 SN4"},  // a figure cut
        {&diam, "PP 160x4,9 SN8", " PP 160x~1", "Diam ~1 = PP 160x4,9 SN8"},      // a stub "PP"
        {&diam, "DN125x11,4x1000", " DN125x1~1", "Diam ~1 = DN125x11,4x1000"},     // one word
        {&diam, "Acciaio zincato", " Acciaio~1", "Diam ~1 = Acciaio zincato"},     // cut at a blank
        {&tubo, "Tubo già saldato", "Tubo già~1", "~1 = Tubo già saldato"},  // characters, not bytes
        {&tubo, "Rame ø 22 ricotto", "Rame ø 2~1", "~1 = Rame ø 22 ricotto"},
    };
    for (const caso& k : casi) {
        SCOPED_TRACE(k.testo);
        const std::string cella = cella_testo(*k.c, k.testo);
        EXPECT_EQ(cella, k.cella);
        EXPECT_EQ(utf8_lunghezza(cella), static_cast<std::size_t>(k.c->larghezza));
        EXPECT_EQ(segna_testi_tagliati(cella), k.nota != nullptr);
        const std::vector<std::string> note = note_testi_tagliati();
        EXPECT_EQ(note, k.nota ? std::vector<std::string>{k.nota} : std::vector<std::string>{});
    }

    // one mark per distinct text: two names that cut alike stay apart, a name repeated
    // keeps its mark; a cut cell that no written row holds gets no note
    EXPECT_EQ(cella_testo(diam, "PVC-U110x3,2 SN4"), " PVC-U11~1");
    EXPECT_EQ(cella_testo(diam, "PVC-U110x3,2 SN8"), " PVC-U11~2");
    EXPECT_EQ(cella_testo(diam, "PVC-U110x3,2 SN4"), " PVC-U11~1");
    EXPECT_EQ(cella_testo(diam, "PP 200x6,2 SN8"), " PP 200x~3");
    segna_testi_tagliati("    1 PVC-U11~2");
    segna_testi_tagliati("    2 PVC-U11~1");
    EXPECT_EQ(note_testi_tagliati(),
              (std::vector<std::string>{"Diam ~1 = PVC-U110x3,2 SN4", "Diam ~2 = PVC-U110x3,2 SN8"}));
    // the next table numbers from 1 again
    EXPECT_EQ(cella_testo(diam, "PP 200x6,2 SN8"), " PP 200x~1");
    note_testi_tagliati();
}

// Every "~n" a reader meets in a cell ends it and has a note under the table that gives the
// cell's text whole: a text that merely holds "~1" is marked too, and no field is so narrow
// that its mark is cut (a field narrower than any mark keeps its text whole, with no note).
TEST(CampiTabella, OgniSegnoFinisceLaCellaEHaLaSuaNota) {
    const auto senza_blank = [](const std::string& c) {
        const std::size_t a = c.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : c.substr(a, c.find_last_not_of(' ') + 1 - a);
    };
    struct caso {
        campo_tabella c;
        const char* testo;
        const char* cella;
    };
    const caso casi[] = {
        {{22, "testo", "", 2}, "DN100 114,3x4,5 acciaio", "  DN100 114,3x4,5 ac~1"},
        {{22, "testo", "", 2}, "!G~1 CORTO", "  !G~1 CORTO~2        "},  // fits, yet holds a mark
        {{22, "testo", "", 2}, "TUBO~12", "  TUBO~12~3           "},
        {{22, "testo", "", 2}, "A~B", "  A~B                 "},  // no figure after "~": no mark
        {{1, "descrizione"}, "UNI 45", "U"},                     // narrower than a mark
        {{2, "descrizione"}, "UNI 45", "~4"},
        {{3, "t", "", 2}, "UNI 45", " ~5"},  // the mark takes the indent's blanks
        {{0, "t"}, "UNI 45", ""},
    };
    std::vector<std::string> celle;
    for (const caso& k : casi) {
        celle.push_back(cella_testo(k.c, k.testo));
        EXPECT_EQ(celle.back(), k.cella) << k.testo;
    }
    for (int w = 0; w <= 6; ++w)
        for (int r = -1; r <= 4; ++r) {
            celle.push_back(cella_testo(campo_tabella{w, "x", "", r}, "DN100 114,3x3,6"));
            // a cell wider than its field would move every later column
            EXPECT_EQ(utf8_lunghezza(celle.back()), static_cast<std::size_t>(w)) << "w=" << w << " r=" << r;
        }
    for (const std::string& cella : celle) segna_testi_tagliati(cella);
    const std::vector<std::string> note = note_testi_tagliati();

    std::size_t i = 0;
    for (const caso& k : casi) {
        SCOPED_TRACE(k.testo);
        const std::string cella = celle[i++];
        const std::string t = senza_blank(cella);
        const std::size_t segno = t.rfind('~');
        if (k.c.larghezza < 2) {  // narrower than a mark: cut, no mark
            EXPECT_TRUE(std::string(k.testo).starts_with(t)) << cella;
            continue;
        }
        if (t == k.testo) {
            EXPECT_TRUE(!std::regex_search(t, std::regex("~[0-9]")) || k.c.larghezza < 2) << cella;
            continue;
        }
        ASSERT_NE(segno, std::string::npos) << cella;
        EXPECT_EQ(t.find_first_not_of("0123456789", segno + 1), std::string::npos) << cella;
        EXPECT_EQ(testo_della_nota(note, k.c.titolo, t.substr(segno)), std::optional<std::string>(k.testo));
    }
    for (const std::size_t n = i; i < celle.size(); ++i) {
        const std::string t = senza_blank(celle[i]);
        SCOPED_TRACE(celle[i]);
        if ((i - n) / 6 < 2) {  // a field narrower than the mark
            EXPECT_TRUE(std::string("DN100 114,3x3,6").starts_with(t));
            EXPECT_EQ(t.find('~'), std::string::npos);
            continue;
        }
        ASSERT_NE(t.rfind('~'), std::string::npos);
        EXPECT_EQ(testo_della_nota(note, "x", t.substr(t.rfind('~'))), "DN100 114,3x3,6");
    }
}

}  // namespace
