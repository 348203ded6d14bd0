// The value of a branch command (ASP=, PEN=, K= and the codes of T=, P=, ST=) is read by one reader
// for the check and the interpreter: a number, a parameter letter with its factor, or the
// expression of a parameter ("2X+1"). What the check admits is calculated with the value the
// expression means; what the reader would drop a term of is refused with a red line naming the
// text. Commands a kind does not read, or reads with a value that does nothing, are named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/tabulato.h"
#include "input/linguaggio_comandi.h"
#include "support/esempi_modificati.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class ValoriRamo : public test::calcolo_esempi {};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

bool rossa_che_finisce(const std::string& coda) {
    const auto rosse = test::righe_rosse_scritte();
    return std::any_of(rosse.begin(), rosse.end(), [&](const std::string& r) { return r.ends_with(coda); });
}

// The listing without the lines that hold the given text, nor those of the file's size and the
// count of texts.
std::vector<std::string> senza_righe_con(std::vector<std::string> righe, const std::string& testo) {
    std::erase_if(righe, [&](const std::string& r) {
        return r.find(testo) != std::string::npos || r.starts_with("data e dimensione file=") ||
               r.starts_with("%Testi ambiente grafico=");
    });
    return righe;
}

const char* const non_eseguito = "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito";
const char* const calcolo_ok = "%Il calcolo iterativo è OK";

// X = 2, Y not defined.
double parametri_prova(char c) {
    switch (c) {
        case 'X':
            return 2;
        case 'Y':
        case 'Z':
        case 'W':
            return 0;
        default:
            return -999;
    }
}

}  // namespace

TEST(ValoreDelRamo, NumeriParametriEdEspressioni) {
    struct caso {
        const char* testo;
        genere_campo genere;
        double valore;  // NaN: a parameter not defined
    };
    const double nd = std::nan("");
    const caso casi[] = {
        {"3.5", genere_campo::numero, 3.5},
        {"35e-1", genere_campo::numero, 3.5},
        {"X", genere_campo::numero, 2},
        {"1.75X", genere_campo::numero, 3.5},
        {"X+1.5", genere_campo::numero, 3.5},
        {"2X-0.5", genere_campo::numero, 3.5},
        {"+2X-0.5", genere_campo::numero, 3.5},
        {"-X+5.5", genere_campo::numero, 3.5},
        {"-2X", genere_campo::numero, -4},
        {" x + 1.5 ", genere_campo::numero, 3.5},
        {"1E-1X+3.3", genere_campo::numero, 3.5},
        {"Y+1", genere_campo::numero, nd},
        {"2Y", genere_campo::numero, nd},
        // a term the expression reader would drop, or a number mistyped
        {"X+1-3", genere_campo::malformato, 0},
        {"3-X", genere_campo::malformato, 0},
        {"X+Y", genere_campo::malformato, 0},
        {"2X+", genere_campo::malformato, 0},
        {"X++1", genere_campo::malformato, 0},
        {"X+-1", genere_campo::malformato, 0},
        {"2.5.1X+1", genere_campo::malformato, 0},
        {"2X+1O", genere_campo::malformato, 0},
        {"4O", genere_campo::malformato, 0},
        {"ABC", genere_campo::parola, 0},
        {"", genere_campo::parola, 0},
    };
    for (const caso& c : casi) {
        const campo_letto v = valore_del_ramo(c.testo, parametri_prova);
        EXPECT_EQ(v.genere, c.genere) << c.testo;
        if (std::isnan(c.valore))
            EXPECT_TRUE(std::isnan(v.valore)) << c.testo;
        else
            EXPECT_DOUBLE_EQ(v.valore, c.valore) << c.testo;
    }
}

// The suction height of the NPSH check written as an expression of X = 2: calculated as the
// same height typed as a number, every figure alike; a form whose reading would drop a term,
// or an X not defined, is refused with its red line and nothing is calculated.
TEST_F(ValoriRamo, AltezzaAspirazioneComeEspressione) {
    const char* const esempio_npsh = "esempio_antincendio_npsh.rete";
    const std::string riga = "testo=-60,513,ASP=3.5";
    const auto con_asp = [&](const std::string& valore, bool con_x = true) {
        const std::string s = con_sostituzione(esempio_npsh, riga, "testo=-60,513,ASP=" + valore);
        return con_x ? con_testo_in(s, "-300,600,X=2") : s;
    };
    const auto base = calcola(con_asp("3.5"));
    ASSERT_TRUE(contiene(base, calcolo_ok));
    for (const char* valore : {"X+1.5", "2X-0.5", "1.75X", "-X+5.5", "x+1.5"}) {
        SCOPED_TRACE(valore);
        const auto righe = calcola(con_asp(valore));
        EXPECT_EQ(test::prima_differenza(senza_righe_con(righe, "ASP="), senza_righe_con(base, "ASP=")), "");
        EXPECT_FALSE(contiene(righe, non_eseguito));
    }
    struct rifiuto {
        const char* valore;
        const char* motivo;
        bool con_x;
    };
    const rifiuto rifiuti[] = {
        {"X+1-3", "espressione non valida (es. 2X+1): ASP=X+1-3", true},
        {"3-X", "espressione non valida (es. 2X+1): ASP=3-X", true},
        {"2X+1O", "espressione non valida (es. 2X+1): ASP=2X+1O", true},
        {"X+1.5", "valore non numerico o parametro non definito: ASP=X+1.5", false},
        {"2X", "valore non numerico o parametro non definito: ASP=2X", false},
    };
    for (const rifiuto& r : rifiuti) {
        SCOPED_TRACE(r.valore);
        const auto righe = calcola(con_asp(r.valore, r.con_x));
        EXPECT_TRUE(rossa_che_finisce(r.motivo)) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_TRUE(contiene(righe, non_eseguito));
        EXPECT_FALSE(contiene(righe, calcolo_ok));
    }
}

// Commands no reader of the kind takes are named and counted, whatever their value: the case
// of the users outside fire networks, the air's altitude outside air ducts, the air's
// balancing by its head in heating. A label that only begins as one stays a label.
TEST_F(ValoriRamo, ComandiFuoriDalTipoNominati) {
    struct caso {
        const char* esempio;
        const char* testo;
        const char* rossa;  // the end of its red line, nullptr: none
    } casi[] = {
        {"fognature_2.rete", "MODO=2", "MODO=2 ignorato: modalità calcolo solo in antincendio"},
        {"fognature_2.rete", "ALT=300", "ALT=300 ignorato: altitudine solo in aeraulica"},
        {"aaa_risc1.rete", "ALT=300", "ALT=300 ignorato: altitudine solo in aeraulica"},
        {"esempio_acquedotti.rete", "ALT=300", "ALT=300 ignorato: altitudine solo in aeraulica"},
        // the fire network's slot of the suction height: ASP= sets it, no calculation reads ALT=
        {"esempio_antincendio_npsh.rete", "ALT=300", "ALT=300 ignorato: altitudine solo in aeraulica"},
        {"aaa_risc1.rete", "BILANCIO", "BILANCIO ignorato: bilanciamento solo in aeraulica"},
        {"aaa_risc1.rete", "BIL", "BIL ignorato: bilanciamento solo in aeraulica"},
        {"aaa_risc1.rete", "BILANCIAMENTO COLONNE", nullptr},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.esempio) + " " + c.testo);
        const auto righe = calcola(con_testo(c.esempio, "0,-300," + std::string(c.testo)));
        if (c.rossa != nullptr) {
            EXPECT_TRUE(rossa_che_finisce(c.rossa)) << testing::PrintToString(test::righe_rosse_scritte());
            EXPECT_FALSE(contiene(righe, calcolo_ok));
        } else {
            const auto rosse = test::righe_rosse_scritte();
            EXPECT_TRUE(std::none_of(rosse.begin(), rosse.end(), [&](const std::string& r) {
                return r.find(c.testo) != std::string::npos;
            })) << testing::PrintToString(rosse);
        }
    }
    // the air ducts still read both
    const auto aria = calcola(con_testo("esempio_aeraulica.rete", "0,-300,ALT=300"));
    EXPECT_FALSE(rossa_che_finisce("ALT=300 ignorato: altitudine solo in aeraulica"));
    EXPECT_TRUE(std::any_of(aria.begin(), aria.end(), [](const std::string& r) {
        return r.find("Altezza sul livello del mare[m]=300.0") != std::string::npos;
    }));
}

// The favoured cases are a fire network's: elsewhere MODO= is refused and counted, and the
// flows are those of the project without it (a case of the most or least favoured outlets
// would leave every other user dry).
TEST_F(ValoriRamo, ModalitaCalcoloSoloAntincendio) {
    for (const char* esempio : {"esempio_acquedotti_senza.rete", "esempio_gas_bassa_pressione.rete",
                                "esempio_idro.rete", "irrigazione.rete"}) {
        for (const char* modo : {"MODO=1", "MODO=2"}) {
            SCOPED_TRACE(std::string(esempio) + " " + modo);
            calcola(con_testo(esempio, "0,-300,NOTA"));
            std::vector<double> attese;
            for (int r = 1; r <= num_rami; ++r) attese.push_back(rami[r].portata);
            ASSERT_TRUE(std::any_of(attese.begin(), attese.end(), [](double q) { return q > 0; }));
            const auto righe = calcola(con_testo(esempio, "0,-300," + std::string(modo)));
            EXPECT_TRUE(
                rossa_che_finisce(std::string(modo) + " ignorato: modalità calcolo solo in antincendio"))
                << testing::PrintToString(test::righe_rosse_scritte());
            EXPECT_FALSE(contiene(righe, calcolo_ok));
            ASSERT_EQ(static_cast<std::size_t>(num_rami), attese.size());
            for (int r = 1; r <= num_rami; ++r) EXPECT_EQ(rami[r].portata, attese[r - 1]) << "ramo " << r;
        }
    }
}

// A valve series for every user or downstream at 0 or below sets nothing: refused with a red
// line in every kind, in fire networks (which calculate no valves) by the reader whatever the
// value; a keyword with a blank before its "=" is read by no reader and is refused, not lost.
TEST_F(ValoriRamo, ValoriSenzaEffettoESpaziRifiutati) {
    struct caso {
        const char* esempio;
        const char* testo;
        const char* rossa;
    } casi[] = {
        {"antincendio_1.rete", "VU=0", "VU=0 ignorato: la rete antincendio non calcola le valvole"},
        {"antincendio_1.rete", "VU=-1", "VU=-1 ignorato: la rete antincendio non calcola le valvole"},
        {"antincendio_1.rete", ">SV=0", ">SV=0 ignorato: la rete antincendio non calcola le valvole"},
        {"antincendio_1.rete", ">SV=-1", ">SV=-1 ignorato: la rete antincendio non calcola le valvole"},
        {"ingressipiu.rete", "VU=0", "valore non superiore a 0: VU=0"},
        {"ingressipiu.rete", ">SV=0", "valore non superiore a 0: >SV=0"},
        {"irrigazione.rete", "P =45", "spazi prima di '=' (il comando si scrive P=): P =45"},
        // a tab or a no-break space is a blank as a space is
        {"irrigazione.rete", "P\t=45", "spazi prima di '=' (il comando si scrive P=): P\t=45"},
        {"irrigazione.rete", "P\u00a0=45", "spazi prima di '=' (il comando si scrive P=): P\u00a0=45"},
        {"ingressipiu.rete", "T  =3", "spazi prima di '=' (il comando si scrive T=): T  =3"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.esempio) + " " + c.testo);
        const auto righe = calcola(con_testo(c.esempio, "300,-30," + std::string(c.testo)));
        EXPECT_TRUE(rossa_che_finisce(c.rossa)) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_FALSE(contiene(righe, calcolo_ok));
    }
    // a label with a blank before "=" stays a label
    const auto righe = calcola(con_testo("irrigazione.rete", "300,-30,NOTA =45"));
    EXPECT_TRUE(contiene(righe, calcolo_ok));
}

// Sanitary water sizes its pipes by load units: a fitting, a nominal diameter or an allowed loss
// is echoed and listed as not used by its calculation, and changes no figure.
TEST_F(ValoriRamo, IdrosanitariaNonUsaPezziDiametriPerdita) {
    const char* const nessun_errore = "%report errori calcolo=  0";
    const auto base = calcola(esempio("esempio_idro.rete"));
    ASSERT_TRUE(contiene(base, nessun_errore));
    for (const char* testo : {"CUR 20", "D50", "PAM=300"}) {
        SCOPED_TRACE(testo);
        const auto righe = calcola(con_testo("esempio_idro.rete", "212,412," + std::string(testo)));
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
            return r.ends_with("(non usato dal calcolo)");
        })) << testing::PrintToString(righe);
        EXPECT_TRUE(contiene(righe, nessun_errore));
        // the same figures: only the text's own lines, the count of texts and the file's size differ
        const auto figure = [&](const std::vector<std::string>& r) {
            return senza_righe_con(senza_righe_con(r, testo), "(non usato dal calcolo)");
        };
        EXPECT_EQ(test::prima_differenza(figure(righe), figure(base)), "");
    }
}

// The fitting words in a compressed-air network placed the water archive's codes (DER 13, SFE 23,
// SAR 28, RIT 37...), which the kind's table of equivalent lengths does not hold: listed with
// 0.00 m and no loss under a calculation called OK. Each is the fitting of the kind's own table,
// and branch 1 (D = 28.5 mm on DN25, 37.2 mm on DN32: class 25 < D <= 40) takes that class's
// length, lost at the branch's unit loss. By hand, Darcy at p = 7 bar: v = 353.677 Q / D^2 / p,
// nu = 18.24 / (1.2 p) cSt, Re = 1000 v D / nu, f = 0.0055 (1 + (20000 e/D + 1e6/Re)^0.3333) with
// e = 45 micron, rho = 1.19 p, J = 500 rho f v^2 / D; a gate valve on DN25 at Q = 153.0 m3/h gives
// J = 320.9 Pa/m, 0.00132 bar in the valve and 0.0174 bar over 5 + 0.41 m.
TEST_F(ValoriRamo, RaccordiAriaCompressaDellaSuaTabella) {
    struct caso {
        const char* parola;
        const char* nome;  // the fitting's name in the kind's table
        int codice;
        double leq;  // m, the table's class 25 < D <= 40
    };
    const caso casi[] = {
        {"DER", "T derivaz.", 1, 3.17}, {"CUR", "Curva 90°", 2, 0.99}, {"DIR", "T passagg.", 3, 1.78},
        {"SFE", "Val. sfera", 4, 0.35}, {"SAR", "Saracin.", 5, 0.41},  {"RIT", "Ritegno", 6, 5.26},
        {"GOM", "Gomito 90°", 7, 2.48}, {"RES", "Riduzione", 8, 0.99},  {"CLA", "Ritegno", 6, 5.26},
    };
    // half a unit of the figure's last printed decimal
    const auto arrotondamento = [](const std::string& s) {
        const std::size_t punto = s.find('.');
        return 0.5 *
               std::pow(10.0, -static_cast<double>(punto == std::string::npos ? 0 : s.size() - punto - 1));
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.parola);
        const auto righe =
            calcola(con_testo("esempio_ariacompressa.rete", std::string("90,416,") + c.parola));
        const std::string eco = std::string(c.parola) + "=" + c.nome +
                                " ,numero=  1 ,cod=  " + std::to_string(c.codice) + " ,ramo=  1";
        EXPECT_TRUE(contiene(righe, eco)) << eco;
        EXPECT_TRUE(contiene(righe, "%report errori calcolo=  0"));
        // branch 1's rows: the last loss table (Q, pipe, L, Leq, Ltot, Ptot, v) and the loss parts
        // (Q, pipe run, fittings, valves, lockshields, users, total, v)
        std::vector<std::string> tabella, parti;
        for (const std::string& r : righe) {
            std::istringstream in(r);
            std::vector<std::string> v{std::istream_iterator<std::string>(in),
                                       std::istream_iterator<std::string>()};
            if (v.size() == 9 && v[0] == "1" && v[2].starts_with("DN")) tabella = v;
            if (v.size() == 9 && v[0] == "1" && v[2].find('.') != std::string::npos) parti = v;
        }
        ASSERT_FALSE(tabella.empty());
        ASSERT_FALSE(parti.empty());
        EXPECT_DOUBLE_EQ(std::stod(tabella[5]), c.leq) << tabella[5];
        // the pipe's outside diameter and wall, "33,7x2,6"
        std::string tubo = tabella[3];
        std::replace(tubo.begin(), tubo.end(), ',', '.');
        const std::size_t x = tubo.find('x');
        const double d = std::stod(tubo.substr(0, x)) - 2 * std::stod(tubo.substr(x + 1));
        ASSERT_GT(d, 25);
        ASSERT_LE(d, 40);
        const double q = std::stod(tabella[1]), p = 7, e = 45;
        const double v = 353.677 * q / (d * d) / p;
        const double re = 1000 * v * d / (18.24 / (1.2 * p));
        const double f = 0.0055 * (1 + std::pow(20000 * e / 1000 / d + 1e6 / re, 0.3333));
        const double j = 500 * 1.19 * p * f * v * v / d;  // Pa/m
        // Q is printed to four figures: J within 0.1 %
        const double raccordo = j * c.leq / 1e5, totale = j * (5 + c.leq) / 1e5;
        EXPECT_NEAR(std::stod(parti[3]), raccordo, arrotondamento(parti[3]) + 1e-3 * raccordo) << parti[3];
        EXPECT_NEAR(std::stod(tabella[7]), totale, arrotondamento(tabella[7]) + 1e-3 * totale) << tabella[7];
    }
}

// A fitting word the kind's table has no fitting for is named with a red line, as in gas networks,
// and a word that only begins as one is a label the texts table notes: neither places an archive
// fitting, which the table would read as no loss.
TEST_F(ValoriRamo, RaccordiAssentiNellAriaCompressa) {
    const std::string assente = " ignorato: pezzo speciale assente in questo tipo di rete";
    for (const char* parola : {"CUL", "COL", "TEE 2"}) {
        SCOPED_TRACE(parola);
        const auto righe = calcola(con_testo("esempio_ariacompressa.rete", std::string("90,416,") + parola));
        EXPECT_TRUE(rossa_che_finisce(parola + assente));
        EXPECT_TRUE(contiene(righe, "%report errori calcolo=  1"));
        EXPECT_FALSE(contiene(righe, calcolo_ok));
        EXPECT_FALSE(contiene(righe, "%DISCONTINUITA SELEZIONATE:"));
    }
    const auto righe = calcola(con_testo("esempio_ariacompressa.rete", "90,416,CALDAIA"));
    EXPECT_FALSE(contiene(righe, "%DISCONTINUITA SELEZIONATE:"));
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
        return r.find("CALDAIA") != std::string::npos &&
               r.ends_with("discontinuità (assente nel tipo di rete, non letto)");
    }));
}

namespace {

// A project file's text with its kind's name (its first line) replaced.
std::string con_tipo(std::string s, const std::string& tipo) { return s.replace(0, s.find('\n'), tipo); }

// The point of a project file's first branch start, as a text's "x,y,".
std::string punto_primo_ramo(const std::string& s) {
    const auto i = s.find("\nramo=") + 6;
    const auto x = s.find(',', i);
    const auto y = s.find(',', x + 1);
    return s.substr(i, y - i) + ",";
}

}  // namespace

// Two elevations for the same node: a figure of the listing changes exactly in the kinds whose
// calculation reads it (the node table of generic users, pools, aqueducts, fire fighting and
// medium-pressure gas); elsewhere every figure stays and the text is named as not used.
TEST_F(ValoriRamo, QuotaNodoUsataSoloDoveIlCalcoloLaLegge) {
    struct caso {
        const char* esempio;
        const char* tipo;  // the kind's name in place of the file's; nullptr: the file's
        bool usata;
    } casi[] = {
        {"esempio_quote_nodi.rete", nullptr, true},
        {"piscina_ex.rete", nullptr, true},
        {"esempio_acquedotti.rete", nullptr, true},
        {"antincendio_1.rete", nullptr, true},
        {"esempio_gas_media_pressione.rete", nullptr, true},
        {"esempio_gas_bassa_pressione.rete", nullptr, false},
        {"esempio_idro.rete", nullptr, false},
        {"aaa_risc1.rete", nullptr, false},
        {"esempio_fancoil.rete", nullptr, false},
        {"esempio_aeraulica.rete", nullptr, false},
        {"fognature_2.rete", nullptr, false},
        {"irrigazione.rete", nullptr, false},
        {"esempio_ariacompressa.rete", nullptr, false},
        {"esempio_quote_nodi.rete", "RIPRESA", false},
        {"esempio_quote_nodi.rete", "MISTO", false},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(std::string(c.esempio) + (c.tipo ? std::string(" come ") + c.tipo : ""));
        const std::string s = c.tipo ? con_tipo(esempio(c.esempio), c.tipo) : esempio(c.esempio);
        const auto figure = [&](const char* quota) {
            const auto righe = calcola(con_testo_in(s, punto_primo_ramo(s) + quota));
            return senza_righe_con(senza_righe_con(righe, quota), "quota nodo (");
        };
        const auto bassa = figure("@0.75");
        const auto alta = figure("@37.25");
        EXPECT_EQ(test::prima_differenza(bassa, alta).empty(), !c.usata)
            << test::prima_differenza(bassa, alta);
        const auto righe = calcola(con_testo_in(s, punto_primo_ramo(s) + "@37.25"));
        // the echo and the texts table in the same words, building drainage too
        const auto con = [&](const char* nota) {
            return std::count_if(righe.begin(), righe.end(),
                                 [&](const std::string& r) { return r.find(nota) != std::string::npos; });
        };
        EXPECT_EQ(con("quota nodo (non usato dal calcolo)") > 0, !c.usata);
        EXPECT_EQ(con("quota nodo ("), con("quota nodo (non usato dal calcolo)"));
    }
}

// Return-air and mixed networks, which only project files carry, are calculated in pipes as the
// water kinds are: DIS= places a water fitting, its echo names it as applied, and its loss
// changes the figures.
TEST_F(ValoriRamo, RaccordoNeiTipiRipresaEMistoApplicatoEUsato) {
    for (const char* tipo : {"RIPRESA", "MISTO"}) {
        SCOPED_TRACE(tipo);
        const std::string s = con_tipo(esempio("esempio_quote_nodi.rete"), tipo);
        const auto base = calcola(s);
        const auto righe = calcola(con_testo_in(s, "250,14,DIS=22,3"));  // branch 2, on the main
        const auto eco =
            std::ranges::find_if(righe, [](const std::string& r) { return r.starts_with("<DIS=22,3>"); });
        ASSERT_NE(eco, righe.end());
        EXPECT_TRUE(eco->find(" DIS= 22 ") != std::string::npos && eco->ends_with(" N=  3")) << *eco;
        EXPECT_EQ(eco->find("(non usato"), std::string::npos) << *eco;
        EXPECT_NE(test::prima_differenza(senza_righe_con(righe, "DIS="), senza_righe_con(base, "DIS=")), "");
    }
}
