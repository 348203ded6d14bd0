// Spreadsheet layer: what typed texts become (formula, number, text), formula values,
// sheet names a spreadsheet accepts, and the .xlsx written: unzipped, every XML part
// well-formed, cells, styles and widths read back from its XML.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>

#include "base/errori.h"
#include "platform/core/cartella_excel.h"
#include "support/cartella_temporanea.h"
#include "support/xlsx_letto.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

using tipo = valore_cella_excel::tipo;

using test::leggi_file;
using test::parti_ben_formate;
using test::xlsx_aperto;

}  // namespace

TEST(CartellaExcel, TestoDigitatoDiventaNumeroFormulaOTesto) {
    struct caso {
        const char* testo;
        tipo genere;
        double numero;
        const char* testo_atteso;
    };
    const caso casi[] = {
        {"  1.500", tipo::numero, 1.5, ""},
        {"-0.0012345678901", tipo::numero, -0.0012345678901, ""},
        {"  12", tipo::numero, 12, ""},
        {"+.5 ", tipo::numero, 0.5, ""},
        {"1,5", tipo::testo, 0, "1,5"},
        {"1.2.3", tipo::testo, 0, "1.2.3"},
        {"1e5", tipo::testo, 0, "1e5"},
        {"  DN 20", tipo::testo, 0, "  DN 20"},
        {"----", tipo::testo, 0, "----"},
        {"-", tipo::testo, 0, "-"},
        {"=$b$3*a10^$b$4", tipo::formula, 0, "=$B$3*A10^$B$4"},
        {"=", tipo::testo, 0, "="},
        {"Velocit\xE0", tipo::testo, 0, "Velocità"},  // a Windows-1252 text
        {"", tipo::vuoto, 0, ""},
    };
    cartella_excel c;
    c.aggiungi_foglio("prova");
    for (const caso& k : casi) {
        c.scrivi_cella(k.testo, 1, 1);
        const valore_cella_excel v = c.cella(1, 1, 1);
        EXPECT_EQ(v.genere, k.genere) << k.testo;
        if (k.genere == tipo::numero) {
            EXPECT_DOUBLE_EQ(v.numero, k.numero) << k.testo;
        }
        if (k.genere == tipo::testo || k.genere == tipo::formula) {
            EXPECT_EQ(v.testo, k.testo_atteso);
        }
    }
    EXPECT_EQ(formula_excel("=\"abc\"&a1"), "=\"abc\"&A1");
}

TEST(CartellaExcel, ValoreDelleFormule) {
    cartella_excel c;
    c.aggiungi_foglio("f");
    c.scrivi_cella("2", 3, 1);       // A3
    c.scrivi_cella("-0.5", 4, 1);    // A4
    c.scrivi_cella("  4.0", 10, 1);  // A10
    c.scrivi_cella("=A10", 10, 7);   // G10
    c.scrivi_cella("nome", 1, 2);    // B1 text
    struct caso {
        const char* formula;
        bool calcolato;
        double valore;
    };
    const caso casi[] = {
        {"=$A$3+$A$4*A10+$A$5*A10^2", true, 2 - 0.5 * 4},  // an empty A5 counts 0
        {"=$a$3*g10^$a$3", true, 32},                      // through the formula of G10
        {"=-A3^2", true, 4},                               // the sign binds tighter than ^
        {"=2^3^2", true, 64},                              // ^ from the left
        {"=(A3+1)*(A10-1)/3", true, 3},
        {"=A4^0.5", false, 0},  // no real value
        {"=A3/A5", false, 0},   // division by an empty cell
        {"=B1*2", false, 0},    // a text
        {"=SUM(A3:A4)", false, 0},
        {"=C1", true, 0},
    };
    for (const caso& k : casi) {
        c.scrivi_cella(k.formula, 1, 3);  // C1
        const valore_cella_excel v = c.cella(1, 1, 3);
        ASSERT_EQ(v.genere, tipo::formula);
        if (std::string(k.formula) == "=C1") {
            EXPECT_FALSE(v.calcolato) << "circular";
            continue;
        }
        EXPECT_EQ(v.calcolato, k.calcolato) << k.formula;
        if (k.calcolato) {
            EXPECT_DOUBLE_EQ(v.numero, k.valore) << k.formula;
        }
    }
}

// What the file holds for each cell, as a spreadsheet would show it: a zero typed or computed
// with a minus sign is 0; a formula whose value is not computed here (arithmetic on a text, a
// function) carries no value of its own for the reader to show, never a 0 it did not compute.
TEST(CartellaExcel, ValoriScrittiComeLiMostraUnFoglio) {
    test::cartella_temporanea t;
    cartella_excel c;
    c.aggiungi_foglio("f");
    c.scrivi_cella("1e5", 1, 1);  // A1: a text
    c.scrivi_cella("0", 1, 2);    // B1
    const struct {
        const char* rif;
        const char* testo;
        const char* formula;  // "" none
        const char* valore;   // the text of its value element; "" empty or none
    } casi[] = {
        {"C1", "-0", "", "0"},
        {"D1", " -0.000", "", "0"},
        {"E1", "-0.5", "", "-0.5"},
        {"F1", "=-B1", "-B1", "0"},
        {"G1", "=B1*-1", "B1*-1", "0"},
        {"H1", "=A1+1", "A1+1", ""},
        {"I1", "=SUM(B1:B2)", "SUM(B1:B2)", ""},
        {"J1", "=B1+2", "B1+2", "2"},
    };
    int colonna = 3;
    for (const auto& k : casi) c.scrivi_cella(k.testo, 1, colonna++);
    EXPECT_FALSE(std::signbit(c.cella(1, 1, 3).numero));
    EXPECT_FALSE(std::signbit(c.cella(1, 1, 6).numero));
    EXPECT_FALSE(c.cella(1, 1, 8).calcolato);
    c.salva(t / "x.xlsx");
    xlsx_aperto x(t / "x.xlsx", t / "x");
    const std::string foglio = x.foglio(1);
    for (const auto& k : casi) {
        const std::string e = xlsx_aperto::elemento(foglio, k.rif);
        EXPECT_EQ(xlsx_aperto::dentro(e, "f"), k.formula) << e;
        EXPECT_EQ(xlsx_aperto::dentro(e, "v"), k.valore) << e;
    }
}

TEST(CartellaExcel, NomiDeiFogli) {
    cartella_excel c;
    const std::string lungo = "Perdite di carico distribuite nei rami della rete";  // 49 characters
    const std::pair<std::string, std::string> casi[] = {
        {"report2", "report2"},
        {"report2", "report2 (2)"},
        {"REPORT2", "REPORT2 (3)"},
        {"a/b\\c[d]e:f*g?h", "a_b_c_d_e_f_g_h"},
        {"", "miofoglio"},
        {"'citato'", "_citato_"},
        {lungo, lungo.substr(0, 31)},
        {lungo, lungo.substr(0, 27) + " (2)"},
        {"Velocità àèìòù ÀÈÌÒÙ €€€€€ 1234567890", "Velocità àèìòù ÀÈÌÒÙ €€€€€ 1234"},
    };
    for (const auto& [nome, atteso] : casi) {
        const int n = c.aggiungi_foglio(nome);
        EXPECT_EQ(c.nome_foglio(n), atteso);
        EXPECT_EQ(c.foglio_attivo(), n);
    }

    // thousands of sheets of one title (the tables of a long variable-level run) each get the
    // next number, whatever case the title comes in; the free function agrees with the workbook
    cartella_excel molti;
    std::vector<std::string> nomi;
    for (int k = 1; k <= 6000; ++k) {
        nomi.push_back(molti.nome_foglio(molti.aggiungi_foglio(k % 2 ? "quoteserbatoi" : "QuoteSerbatoi")));
    }
    EXPECT_EQ(nomi[0], "quoteserbatoi");
    EXPECT_EQ(nomi[1], "QuoteSerbatoi (2)");
    EXPECT_EQ(nomi[5999], "QuoteSerbatoi (6000)");
    EXPECT_EQ(nome_foglio_excel("QUOTESERBATOI", nomi), "QUOTESERBATOI (6001)");
}

TEST(CartellaExcel, FileScrittoConCelleStiliELarghezze) {
    test::cartella_temporanea t;
    cartella_excel c;
    const int f1 = c.aggiungi_foglio("report2");
    c.scrivi_cella("Pressioni & portate <ESC> \"x\"", 1, 1);
    c.scrivi_cella("  1.500", 4, 2);
    c.scrivi_cella("2", 3, 1);
    c.scrivi_cella("=$a$3*b4", 4, 3);
    c.scrivi_cella("a\x1b\x01b", 5, 1);      // control characters
    c.scrivi_cella("=\"a<b\"&\"&\"", 6, 1);  // a formula with markup characters
    c.stile_intervallo(f1, 1, 1, 3, {"Courier New", 10, true, -1, ""});
    c.larghezza_colonna(f1, 1, 9);
    c.larghezza_colonna(f1, 2, 75);
    const int f2 = c.aggiungi_foglio("report2");
    c.stile_intervallo(f2, 9, 1, 11, {"Courier New", 14, true, 0xFFFF00, "0.0"});
    c.scrivi_cella("Q[mc/h]", 9, 1);
    c.aggiungi_foglio("Velocità àèìòù ÀÈÌÒÙ €€€€€ 1234567890");  // 31 characters, more bytes

    const fs::path file = t / "risultati.xlsx";
    {
        std::ofstream vecchio(file);
        vecchio << "vecchio";
    }
    c.salva(file);
    EXPECT_EQ(t.numero_voci(), 1u);  // no temporary file left, the old one replaced

    fs::create_directory(t / "x");
    xlsx_aperto x(file, t / "x");
    parti_ben_formate(t / "x");

    const std::string libro = x.parte("xl/workbook.xml");
    EXPECT_NE(libro.find("name=\"report2\""), std::string::npos);
    EXPECT_NE(libro.find("name=\"report2 (2)\""), std::string::npos);
    EXPECT_NE(libro.find("name=\"Velocità àèìòù ÀÈÌÒÙ €€€€€ 1234\""), std::string::npos);

    const std::string s1 = x.foglio(1);
    EXPECT_EQ(x.testo(1, "A1"), "Pressioni & portate <ESC> \"x\"");
    EXPECT_EQ(xlsx_aperto::dentro(xlsx_aperto::elemento(s1, "B4"), "v"), "1.5");
    const std::string c4 = xlsx_aperto::elemento(s1, "C4");
    EXPECT_EQ(xlsx_aperto::dentro(c4, "f"), "$A$3*B4");
    EXPECT_EQ(xlsx_aperto::dentro(c4, "v"), "3");
    EXPECT_EQ(xlsx_aperto::dentro(xlsx_aperto::elemento(s1, "A6"), "f"), "\"a<b\"&\"&\"");
    // widths 9 and 75 on columns A and B only
    EXPECT_TRUE(std::regex_search(s1, std::regex("<col min=\"1\" max=\"1\" width=\"9\\.[0-9]*\"")));
    EXPECT_TRUE(std::regex_search(s1, std::regex("<col min=\"2\" max=\"2\" width=\"75\\.[0-9]*\"")));
    EXPECT_EQ(s1.find("<col min=\"3\""), std::string::npos);
    // printed on A4 (paper 9), every sheet fits the page's width: one page across, as many
    // down as needed
    for (const std::string& foglio : {s1, x.foglio(2), x.foglio(3)}) {
        EXPECT_NE(foglio.find("<pageSetUpPr fitToPage=\"1\"/>"), std::string::npos);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(foglio, m, std::regex("<pageSetup [^>]*>")));
        const std::string pagina = m.str();
        EXPECT_NE(pagina.find("paperSize=\"9\""), std::string::npos) << pagina;
        EXPECT_NE(pagina.find("fitToHeight=\"0\""), std::string::npos) << pagina;
    }
    // the styled but empty cells of row 1 are there, with a style
    EXPECT_NE(xlsx_aperto::elemento(s1, "C1").find(" s=\""), std::string::npos);

    const std::string stili = x.parte("xl/styles.xml");
    EXPECT_NE(stili.find("<name val=\"Courier New\"/>"), std::string::npos);
    EXPECT_NE(stili.find("<sz val=\"14\"/>"), std::string::npos);
    EXPECT_NE(stili.find("FFFFFF00"), std::string::npos);  // yellow fill
    EXPECT_NE(stili.find("formatCode=\"0.0\""), std::string::npos);
    EXPECT_EQ(x.testo(2, "A9"), "Q[mc/h]");
    EXPECT_NE(xlsx_aperto::elemento(x.foglio(2), "K9").find(" s=\""), std::string::npos);
}

// One cell written over and over (texts longer and shorter than the one before, numbers,
// nothing) between neighbours: each holds its last text, in the sheet and in the file.
TEST(CartellaExcel, CellaRiscrittaTieneLUltimoTesto) {
    test::cartella_temporanea t;
    cartella_excel c;
    const int f = c.aggiungi_foglio("a");
    c.scrivi_cella("prima", 1, 1);
    c.scrivi_cella("dopo", 1, 3);
    const char* scritti[] = {"Acciaio DN 20", "DN 8", "DN 8 e poi ben piu lungo", "1.25", "",
                             "un testo ben piu lungo di prima", "xy"};
    for (const char* s : scritti) {
        c.scrivi_cella(s, 1, 2);
        const valore_cella_excel v = c.cella(f, 1, 2);
        if (*s == '\0')
            EXPECT_EQ(v.genere, tipo::vuoto);
        else if (const auto n = numero_cella_excel(s))
            EXPECT_DOUBLE_EQ(v.numero, *n) << s;
        else
            EXPECT_EQ(v.testo, s);
    }
    c.scrivi_cella("=a1", 2, 1);
    c.scrivi_cella("", 2, 1);
    c.stile_intervallo(f, 3, 1, 1, {"", 0, true, -1, ""});
    c.scrivi_cella("7", 3, 1);
    c.scrivi_cella("", 3, 1);  // the style stays, the text goes
    c.scrivi_cella("lungo abbastanza", 4, 1);
    c.scrivi_cella("2.5", 4, 1);
    c.scrivi_cella("=b4*2", 4, 3);
    c.scrivi_cella("4", 4, 2);

    EXPECT_EQ(c.cella(f, 1, 1).testo, "prima");
    EXPECT_EQ(c.cella(f, 1, 2).testo, "xy");
    EXPECT_EQ(c.cella(f, 1, 3).testo, "dopo");
    EXPECT_EQ(c.cella(f, 2, 1).genere, tipo::vuoto);
    EXPECT_EQ(c.cella(f, 3, 1).genere, tipo::vuoto);
    EXPECT_TRUE(c.stile(f, 3, 1).has_value());
    EXPECT_EQ(c.cella(f, 4, 1).genere, tipo::numero);
    EXPECT_DOUBLE_EQ(c.cella(f, 4, 1).numero, 2.5);
    EXPECT_DOUBLE_EQ(c.cella(f, 4, 3).numero, 8);

    c.salva(t / "a.xlsx");
    fs::create_directory(t / "x");
    xlsx_aperto x(t / "a.xlsx", t / "x");
    const std::string s1 = x.foglio(1);
    EXPECT_EQ(x.testo(1, "A1"), "prima");
    EXPECT_EQ(x.testo(1, "B1"), "xy");
    EXPECT_EQ(x.testo(1, "C1"), "dopo");
    EXPECT_EQ(xlsx_aperto::elemento(s1, "A2"), "");
    EXPECT_EQ(xlsx_aperto::dentro(xlsx_aperto::elemento(s1, "A3"), "v"), "");
    EXPECT_EQ(xlsx_aperto::dentro(xlsx_aperto::elemento(s1, "A4"), "v"), "2.5");
    EXPECT_EQ(xlsx_aperto::dentro(xlsx_aperto::elemento(s1, "C4"), "v"), "8");
}

TEST(CartellaExcel, CartellaVuotaHaUnFoglio) {
    test::cartella_temporanea t;
    cartella_excel().salva(t / "vuota.xlsx");
    fs::create_directory(t / "x");
    xlsx_aperto x(t / "vuota.xlsx", t / "x");
    const std::string libro = x.parte("xl/workbook.xml");
    EXPECT_NE(libro.find("<sheet name=\"Foglio1\""), std::string::npos);
    EXPECT_EQ(libro.find("<sheet ", libro.find("<sheet ") + 1), std::string::npos);
}

TEST(CartellaExcel, ErroreDiScritturaLasciaIlVecchioFile) {
    test::cartella_temporanea t;
    cartella_excel c;
    c.aggiungi_foglio("a");
    c.scrivi_cella("x", 1, 1);
    EXPECT_THROW(c.salva(t / "manca" / "a.xlsx"), errore_file);

    // a write that cannot end (a folder stands where the file goes) leaves what was there
    fs::create_directory(t / "a.xlsx");
    t.scrivi("a.xlsx/dentro.txt", "vecchio");
    EXPECT_THROW(c.salva(t / "a.xlsx"), errore_file);
    EXPECT_EQ(t.leggi("a.xlsx/dentro.txt"), "vecchio");
    EXPECT_EQ(t.numero_voci(), 1u);  // no temporary file left
}

TEST(CartellaExcel, CelleFuoriDalFoglio) {
    cartella_excel c;
    EXPECT_THROW(c.scrivi_cella("x", 1, 1), errore_intervallo);  // no sheet yet
    c.aggiungi_foglio("a");
    EXPECT_THROW(c.scrivi_cella("x", 0, 1), errore_intervallo);
    EXPECT_THROW(c.scrivi_cella("x", 1, 0), errore_intervallo);
    EXPECT_THROW(c.attiva_foglio(2), errore_intervallo);
}

TEST(CartellaExcel, MoltiFogliScrittiConPochiFileAperti) {
    // a desktop's usual limit of open files, made small: every sheet must still be written
    test::cartella_temporanea t;
    cartella_excel c;
    constexpr int fogli = 300;
    for (int n = 1; n <= fogli; ++n) {
        c.aggiungi_foglio("f" + std::to_string(n));
        c.scrivi_cella("testo " + std::to_string(n), 1, 1);
        c.scrivi_cella(std::to_string(n), 2, 1);
    }
    rlimit prima{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &prima), 0);
    rlimit basso = prima;
    basso.rlim_cur = std::min<rlim_t>(prima.rlim_cur, 128);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &basso), 0);
    bool scritto = true;
    try {
        c.salva(t / "molti.xlsx");
    } catch (const errore_file&) {
        scritto = false;
    }
    setrlimit(RLIMIT_NOFILE, &prima);
    ASSERT_TRUE(scritto);
    fs::create_directory(t / "x");
    xlsx_aperto x(t / "molti.xlsx", t / "x");
    EXPECT_EQ(x.testo(fogli, "A1"), "testo 300");
    EXPECT_EQ(xlsx_aperto::dentro(xlsx_aperto::elemento(x.foglio(fogli), "A2"), "v"), "300");
}

TEST(CartellaExcel, ScritturaFallitaDeiFileDiLavoroNonDaUnaCartellaCorrotta) {
    // A limit on the size of every file written stands in for a full disk: the workbook's
    // sheet, hundreds of kilobytes of XML before compression, fails where its compressed
    // package would fit. The write must fail naming the file and leave nothing under its name,
    // or give a workbook holding every cell.
    test::cartella_temporanea t;
    cartella_excel c;
    c.aggiungi_foglio("dati");
    constexpr int righe = 6000;
    for (int r = 1; r <= righe; ++r)
        for (int k = 1; k <= 3; ++k) c.scrivi_cella("rete di distribuzione", r, k);
    const fs::path file = t / "cartella.xlsx";
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limite{256 * 1024, 256 * 1024};
        setrlimit(RLIMIT_FSIZE, &limite);
        try {
            c.salva(file);
        } catch (const errore_file& e) {
            std::_Exit(std::string(e.what()).find(file.string()) != std::string::npos ? 2 : 3);
        }
        std::_Exit(0);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato));
    const int esito = WEXITSTATUS(stato);
    ASSERT_TRUE(esito == 0 || esito == 2) << "esito " << esito;
    if (esito == 2) {
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(t.numero_voci(), 0u);  // no temporary file left
        return;
    }
    fs::create_directory(t / "x");
    xlsx_aperto x(file, t / "x");
    parti_ben_formate(t / "x");
    EXPECT_EQ(x.testo(1, "C" + std::to_string(righe)), "rete di distribuzione");
}

TEST(CartellaExcel, SequenzeXLetteraliRestanoTesto) {
    // a reader decodes "_xHHHH_" in a cell's text to the character HHHH, so each cell's XML,
    // decoded that way, must give back the text typed
    const auto decodifica = [](const std::string& s) {
        const std::regex x("_x([0-9A-Fa-f]{4})_");
        std::string r;
        auto da = s.cbegin();
        for (auto it = std::sregex_iterator(s.begin(), s.end(), x); it != std::sregex_iterator(); ++it) {
            r.append(da, (*it)[0].first);
            const unsigned long c = std::stoul((*it)[1].str(), nullptr, 16);
            EXPECT_LT(c, 0x80u) << s;
            r += static_cast<char>(c);
            da = (*it)[0].second;
        }
        return r.append(da, s.cend());
    };
    const std::vector<std::string> testi = {"a_x001B_b",   "_x005F_",           "pompa_x0041__x0042_",
                                            "_x12_ corto", "_X001B_ maiuscola", "_x00zz_ non esadecimale"};
    test::cartella_temporanea t;
    cartella_excel c;
    c.aggiungi_foglio("x");
    for (std::size_t i = 0; i < testi.size(); ++i) c.scrivi_cella(testi[i], static_cast<int>(i) + 1, 1);
    c.salva(t / "x.xlsx");
    fs::create_directory(t / "x");
    xlsx_aperto x(t / "x.xlsx", t / "x");
    for (std::size_t i = 0; i < testi.size(); ++i)
        EXPECT_EQ(decodifica(x.testo(1, "A" + std::to_string(i + 1))), testi[i]);
}

TEST(CartellaExcel, TestiComeNegliAltriDocumenti) {
    // cells and sheet names take the text the Word document and the web page take: UTF-8
    // beside a Windows-1252 byte, control characters other than tab dropped
    test::cartella_temporanea t;
    cartella_excel c;
    c.aggiungi_foglio("Citt\xc3\xa0 \xe8\x1b");
    c.scrivi_cella("Citt\xc3\xa0/progett\xe8.rete", 1, 1);
    c.scrivi_cella("a\x1b\x7f\tb", 2, 1);
    EXPECT_EQ(c.nome_foglio(1), "Citt\u00e0 \u00e8");
    c.salva(t / "x.xlsx");
    fs::create_directory(t / "x");
    xlsx_aperto x(t / "x.xlsx", t / "x");
    EXPECT_EQ(x.testo(1, "A1"), "Citt\u00e0/progett\u00e8.rete");
    EXPECT_EQ(x.testo(1, "A2"), "a\tb");
}

TEST(CartellaExcel, FoglioConUnBucoNonEScrittoIntero) {
    // A write to the library's temporary files that fails in the middle loses a block of a
    // sheet: the part keeps its checksum and its end tag, yet misses rows and cells.
    test::cartella_temporanea t;
    cartella_excel c;
    c.aggiungi_foglio("f1");
    for (int r = 1; r <= 3000; ++r)
        for (int k = 1; k <= 3; ++k)
            c.scrivi_cella(k == 1 ? std::to_string(r) : "rete di distribuzione", r, k);
    c.aggiungi_foglio("f2");
    c.stile_intervallo(2, 1, 1, 2, {"Arial", 10, true, -1, "", false});
    const fs::path file = t / "x.xlsx";
    c.salva(file);
    EXPECT_TRUE(c.scritta_intera(file));

    fs::create_directory(t / "x");
    xlsx_aperto x(file, t / "x");
    const fs::path parte = t / "x/xl/worksheets/sheet1.xml";
    std::string foglio = leggi_file(parte);
    const std::size_t meta = foglio.size() / 2;
    foglio.erase(meta, 4096);
    std::ofstream(parte, std::ios::binary | std::ios::trunc) << foglio;
    const std::string rifai =
        "cd '" + (t / "x").string() + "' && zip -q '" + file.string() + "' xl/worksheets/sheet1.xml";
    ASSERT_EQ(std::system(rifai.c_str()), 0);
    EXPECT_FALSE(c.scritta_intera(file));

    // a sheet part missing altogether
    c.salva(file);
    const std::string togli = "zip -q -d '" + file.string() + "' xl/worksheets/sheet2.xml";
    ASSERT_EQ(std::system(togli.c_str()), 0);
    EXPECT_FALSE(c.scritta_intera(file));
}
