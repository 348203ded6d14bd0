// Spreadsheet outputs: the workbook of the listing tables (cells cut at the column starts,
// marks, widths, sheet names, stale and capped entries, no tables, 30 tables, the file
// named after the project and opened) and the component sheets of pumps, fans and
// fan-coils (sample points, formulas and their values against hand-computed curves).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "components/equazioni_curve.h"
#include "components/fancoil.h"
#include "components/pompe.h"
#include "components/ventilatori.h"
#include "input/disegno.h"
#include "results/cartella_tabulato.h"
#include "results/schermate.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/xlsx_letto.h"

using namespace idraven;
namespace fs = std::filesystem;
using tipo = valore_cella_excel::tipo;

namespace {

std::string togli_blank_esterni(const std::string& t) {
    const std::size_t da = t.find_first_not_of(' ');
    return da == std::string::npos ? std::string() : t.substr(da, t.find_last_not_of(' ') - da + 1);
}

// The recording interface that also records the files opened in the desktop.
class interfaccia_documenti : public test::interfaccia_registrata {
public:
    std::vector<std::string> aperti;
    bool apre = true;
    bool apri_documento(const std::string& percorso) override {
        aperti.push_back(percorso);
        return apre;
    }
};

class documenti_installati {
public:
    documenti_installati() { installa_interfaccia(&ui); }
    ~documenti_installati() { installa_interfaccia(nullptr); }
    interfaccia_documenti ui;
};

bool programma_presente(const char* nome) {
    const std::string comando = std::string("command -v ") + nome + " >/dev/null 2>&1";
    return std::system(comando.c_str()) == 0;
}

// Every XML part of the .xlsx, unzipped into `dove`, passes xmllint.
void parti_ben_formate(const fs::path& file, const fs::path& dove) {
    fs::create_directories(dove);
    test::xlsx_aperto x(file, dove);
    test::parti_ben_formate(dove);
}

// The rows of a CSV file, fields unquoted.
std::vector<std::vector<std::string>> leggi_csv(const fs::path& file) {
    std::ifstream f(file);
    std::vector<std::vector<std::string>> righe;
    std::string linea;
    while (std::getline(f, linea)) {
        std::vector<std::string> campi(1);
        bool virgolette = false;
        for (std::size_t i = 0; i < linea.size(); ++i) {
            const char c = linea[i];
            if (virgolette && c == '"' && i + 1 < linea.size() && linea[i + 1] == '"') {
                campi.back() += '"';
                ++i;
            } else if (c == '"') {
                virgolette = !virgolette;
            } else if (c == ',' && !virgolette) {
                campi.emplace_back();
            } else {
                campi.back() += c;
            }
        }
        righe.push_back(campi);
    }
    return righe;
}

// Every sheet of the .xlsx as CSV through the office suite, headless; false when it is
// not installed. Files: <nome>-<foglio>.csv in `dove`; numbers by value, or as the sheet
// shows them.
bool converti_csv(const fs::path& file, const fs::path& dove, bool come_mostrate = false) {
    if (!programma_presente("soffice")) return false;
    fs::create_directories(dove);
    const std::string comando = "HOME='" + dove.string() +
                                "' soffice --headless --convert-to "
                                "'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true," +
                                (come_mostrate ? "true" : "false") +
                                ",false,false,-1' "
                                "--outdir '" +
                                dove.string() + "' '" + file.string() + "' >/dev/null 2>&1";
    return std::system(comando.c_str()) == 0;
}

// Each cell of the workbook against the field of the CSV of its sheet: numbers by value,
// texts as they stand (blanks at the ends aside).
void confronta_con_csv(const cartella_excel& c, int foglio, const fs::path& csv, int righe, int colonne) {
    ASSERT_TRUE(fs::exists(csv)) << csv;
    const auto tabella = leggi_csv(csv);
    const auto pulito = [](std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        while (!s.empty() && s.front() == ' ') s.erase(s.begin());
        return s;
    };
    for (int r = 1; r <= righe; ++r)
        for (int k = 1; k <= colonne; ++k) {
            const valore_cella_excel v = c.cella(foglio, r, k);
            const std::string campo =
                r <= static_cast<int>(tabella.size()) && k <= static_cast<int>(tabella[r - 1].size())
                    ? tabella[r - 1][k - 1]
                    : "";
            switch (v.genere) {
                case tipo::vuoto:
                    EXPECT_EQ(pulito(campo), "") << csv << " " << r << "," << k;
                    break;
                case tipo::testo:
                    EXPECT_EQ(pulito(campo), pulito(v.testo)) << csv << " " << r << "," << k;
                    break;
                case tipo::numero:
                case tipo::formula:
                    EXPECT_NEAR(std::stod(campo), v.numero, 0.05 + 1e-9 * std::fabs(v.numero))
                        << csv << " " << r << "," << k;
                    break;
            }
        }
}

class CartellaTabulato : public ::testing::Test {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        cartella_prima = cartella_progetti;
        cartella_progetti = cartella.percorso();
        file_prima = file_progetto;
        num_righe_visore = 0;
        num_tabelle = 0;
    }
    void TearDown() override {
        cartella_progetti = cartella_prima;
        file_progetto = file_prima;
        num_righe_visore = 0;
        num_tabelle = 0;
        for (int i = 1; i <= max_tabelle; ++i) indice_tabelle[i] = ttabella_tabulato{};
    }

    static void riga(const std::string& testo) { righe_visore[++num_righe_visore] = testo; }

    // A table of the index over the next lines: title, columns, units and the rows.
    static void tabella(const std::string& chiave, const std::vector<std::string>& righe,
                        std::initializer_list<int> inizi) {
        ttabella_tabulato& e = indice_tabelle[++num_tabelle];
        e.titolo = chiave;
        e.riga_intestazione = static_cast<std::uint16_t>(num_righe_visore + 1);
        e.riga_colonne = e.riga_intestazione + 1;
        e.riga_unita = e.riga_intestazione + 2;
        e.prima_riga = e.riga_intestazione + 3;
        for (const std::string& r : righe) riga(r);
        e.ultima_riga = num_righe_visore;
        int l = 0;
        for (int c : inizi) e.colonne[++l] = c;
    }

    test::cartella_temporanea cartella;
    fs::path cartella_prima;
    std::string file_prima;
};

// The row of the table with starts 1, 7, 57, 72: node, pipe, flow and what follows.
std::string riga_nodi(const std::string& nodo, const std::string& tubo, const std::string& portata,
                      const std::string& resto) {
    return utf8_riempi_sinistra(nodo, 5) + " " + utf8_riempi_destra(tubo, 50) +
           utf8_riempi_sinistra(portata, 15) + resto;
}

}  // namespace

// --- Cells of a table row -------------------------------------------------------------

TEST(CelleRigaTabella, TaglioAgliInizi) {
    vettore<std::int32_t, 12> quattro{};
    quattro[1] = 1, quattro[2] = 7, quattro[3] = 57, quattro[4] = 72;
    const std::string linea = riga_nodi("12", "Acciaio DN 20", "1.500", "  0.25 fine oltre 15 caratteri");
    const auto c = celle_riga_tabella(linea, quattro);
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0], "   12 ");
    EXPECT_EQ(c[1], utf8_riempi_destra("Acciaio DN 20", 50));
    EXPECT_EQ(c[2], "          1.500");
    EXPECT_EQ(c[3], "  0.25 fine oltre 15 caratteri");  // the last start: the rest of the line
    EXPECT_EQ(c[4], "");

    // marks: "%" "&" "$" dropped, "@" "#" kept
    EXPECT_EQ(celle_riga_tabella("%Nodo  Tubo", quattro)[0], "Nodo  ");
    EXPECT_EQ(celle_riga_tabella("&12345678", quattro)[0], "123456");
    EXPECT_EQ(celle_riga_tabella("$12345678", quattro)[0], "123456");
    EXPECT_EQ(celle_riga_tabella("@Avviso", quattro)[0], "@Avvis");
    EXPECT_EQ(celle_riga_tabella("#riga", quattro)[0], "#riga");

    // a lone start takes the rest of the line; a cell of accented letters counts characters
    vettore<std::int32_t, 12> sola{};
    sola[1] = 3;
    EXPECT_EQ(celle_riga_tabella("ab" + std::string(90, 'x'), sola)[0], std::string(90, 'x'));
    vettore<std::int32_t, 12> due{};
    due[1] = 1, due[2] = 4, due[3] = 6;
    const auto a = celle_riga_tabella("àèìòùé", due);
    EXPECT_EQ(a[0], "àèì");
    EXPECT_EQ(a[1], "òù");
    EXPECT_EQ(a[2], "é");
}

// A line cut at starts with words across them: each word in the cell where it starts, every
// character of the line in exactly one cell.
TEST(CelleRigaTabella, ParoleNellaCellaDoveIniziano) {
    struct caso {
        const char* riga;
        std::vector<std::int32_t> inizi;
        std::vector<std::string> celle;
    };
    const caso casi[] = {
        // a start inside a word moves to the blank after it
        {"abcdef gh", {1, 3}, {"abcdef", " gh"}},
        // a start on a blank, and one at a word's first letter
        {"ab cd ef", {1, 3, 7}, {"ab", " cd ", "ef"}},
        {"ab cd ef", {1, 3, 4}, {"ab", " ", "cd ef"}},
        // one long word over several starts: the cells it covers stay empty
        {"abcdefghij k", {1, 2, 4, 6}, {"abcdefghij", "", "", " k"}},
        {"abcdefghij k", {1, 2, 4, 13}, {"abcdefghij", "", " k", ""}},
        // starts past the end of the line
        {"ab", {1, 5, 9}, {"ab", "", ""}},
        // the first cell begins at the line's first character whatever its start; a mark is
        // dropped
        {"%ab cd", {3, 4}, {"ab ", "cd"}},
        // characters, not bytes: a letter past the first eight bytes of ASCII
        {"12345678 àè x", {1, 10, 13}, {"12345678 ", "àè ", "x"}},
        {"àbc de", {1, 2, 4}, {"àbc", "", " de"}},
        {"", {1, 4}, {"", ""}},
    };
    for (const caso& k : casi) EXPECT_EQ(celle_riga(k.riga, k.inizi), k.celle) << k.riga;
}

// --- The workbook of the tables -------------------------------------------------------

TEST_F(CartellaTabulato, FogliDelleTabelle) {
    riga("%RISULTATI");  // a line before the tables
    tabella("report2",
            {"%Pressioni ai nodi", "%Nodo  Tubo", "%  n   -",
             riga_nodi("12", "Acciaio DN 20", "  1.500", "  0.25"), riga_nodi("13", "1/2\"", "-0.75", ""),
             "@Il calcolo iterativo non converge"},
            {1, 7, 57, 72});
    tabella("report2", {"%Velocità", "%a  b", "%-  -", "  1.0 x"}, {1, 6, 9});
    tabella("Portate: rami [l/s]*?", {"%Portate", "%q", "%l/s", "12.5"}, {1, 7, 61});
    // entries of an earlier listing, past the stored lines or beyond them at the end
    ttabella_tabulato& vecchia = indice_tabelle[++num_tabelle];
    vecchia.titolo = "vecchia";
    vecchia.riga_intestazione = num_righe_visore + 5;
    vecchia.ultima_riga = num_righe_visore + 9;
    indice_tabelle[3].ultima_riga = num_righe_visore + 40;

    const cartella_excel c = cartella_tabelle();
    ASSERT_EQ(c.numero_fogli(), 3);
    EXPECT_EQ(c.nome_foglio(1), "report2");
    EXPECT_EQ(c.nome_foglio(2), "report2 (2)");
    EXPECT_EQ(c.nome_foglio(3), "Portate_ rami _l_s___");

    // title whole without its mark, column and unit rows, rows cut in the gaps between their
    // fields at the starts of the entry (a blank between words cuts nothing)
    EXPECT_EQ(c.cella(1, 1, 1).testo, "Pressioni ai nodi");
    EXPECT_EQ(c.cella(1, 2, 1).testo, "Nodo");  // texts without the listing's padding
    EXPECT_EQ(c.cella(1, 2, 2).testo, "Tubo");
    EXPECT_EQ(c.cella(1, 4, 1).genere, tipo::numero);
    EXPECT_EQ(c.cella(1, 4, 1).numero, 12);
    EXPECT_EQ(c.cella(1, 4, 2).genere, tipo::testo);  // a pipe name
    EXPECT_EQ(c.cella(1, 4, 3).genere, tipo::numero);
    EXPECT_EQ(c.cella(1, 4, 3).numero, 1.5);
    EXPECT_EQ(c.cella(1, 4, 4).numero, 0.25);
    EXPECT_EQ(c.cella(1, 5, 2).testo, "1/2\"");
    EXPECT_EQ(c.cella(1, 5, 3).numero, -0.75);
    EXPECT_EQ(c.cella(1, 6, 1).testo, "@Il calcolo");  // a word stays whole
    EXPECT_EQ(c.cella(1, 6, 2).testo, "iterativo non converge");
    EXPECT_EQ(c.cella(1, 7, 1).genere, tipo::vuoto);  // the table ends at its last line
    EXPECT_EQ(c.larghezza(1, 1), 9);
    EXPECT_EQ(c.larghezza(1, 2), 75);
    EXPECT_EQ(c.larghezza(1, 3), 22);
    EXPECT_FALSE(c.larghezza(1, 4));
    EXPECT_EQ(c.cella(2, 1, 1).testo, "Velocità");
    EXPECT_EQ(c.cella(2, 4, 2).testo, "x");
    // a table whose rows fill one field: one cell, the default width
    EXPECT_FALSE(c.larghezza(3, 1));
    EXPECT_FALSE(c.larghezza(3, 2));
    // the capped entry ends at the last stored line
    EXPECT_EQ(c.cella(3, 4, 1).numero, 12.5);
}

// A title padded in the listing has no trailing blanks in its sheet name or title cell.
TEST_F(CartellaTabulato, TitoliSenzaSpaziFinali) {
    tabella("DETTAGLI  VALVOLE  ", {"%DETTAGLI  VALVOLE  ", "%  cod", "%    -", "    1"}, {1, 6});
    const cartella_excel c = cartella_tabelle();
    ASSERT_EQ(c.numero_fogli(), 1);
    EXPECT_EQ(c.nome_foglio(1), "DETTAGLI  VALVOLE");
    EXPECT_EQ(c.cella(1, 1, 1).testo, "DETTAGLI  VALVOLE");
}

// A number shows the decimals of the listing in the office suite, and a name with a number
// among its words stays whole in the cell of its field.
TEST_F(CartellaTabulato, CifreDelTabulatoENomiInteri) {
    tabella("dettagli",
            {"%Dettagli", "%  cod    peso  serie", "%         kg/m", "    1   0.700  Rame EN 1057 R250",
             "   12    1.30  PE 100", "    3      12  Acciaio"},
            {1, 6, 14, 30});
    const cartella_excel c = cartella_tabelle();
    EXPECT_EQ(c.cella(1, 4, 2).numero, 0.7);
    EXPECT_EQ(c.cella(1, 4, 3).testo, "Rame EN 1057 R250");
    EXPECT_EQ(c.cella(1, 5, 3).testo, "PE 100");
    EXPECT_EQ(c.cella(1, 5, 4).genere, tipo::vuoto);
    // the titles and units over numbers stand at the right, over the numbers; a name's not
    const auto a_destra = [&](int r, int k) {
        return c.stile(1, r, k).value_or(stile_cella_excel{}).a_destra;
    };
    EXPECT_TRUE(a_destra(2, 1));
    EXPECT_TRUE(a_destra(2, 2));
    EXPECT_TRUE(a_destra(3, 2));
    EXPECT_FALSE(a_destra(2, 3));
    EXPECT_FALSE(a_destra(4, 2));

    const fs::path file = cartella / "cifre.xlsx";
    ASSERT_TRUE(scrivi_excel_tabelle(file));
    parti_ben_formate(file, cartella / "x");
    std::ifstream stili(cartella / "x/xl/styles.xml");
    const std::string xml((std::istreambuf_iterator<char>(stili)), std::istreambuf_iterator<char>());
    EXPECT_NE(xml.find("horizontal=\"right\""), std::string::npos);
    if (!converti_csv(file, cartella / "csv", true)) GTEST_SKIP() << "soffice not installed";
    const auto righe = leggi_csv(cartella / "csv" / "cifre-dettagli.csv");
    ASSERT_GE(righe.size(), 6u);
    const auto campo = [&](std::size_t r, std::size_t k) {
        std::string s = k < righe[r].size() ? righe[r][k] : "";
        s.erase(0, s.find_first_not_of(' '));
        return s;
    };
    EXPECT_EQ(campo(3, 1), "0.700");
    EXPECT_EQ(campo(4, 1), "1.30");
    EXPECT_EQ(campo(5, 1), "12");
    EXPECT_EQ(campo(4, 0), "12");
}

// A label written with the decimal comma (a lockshield position "0,25") is a number cell with
// the listing's decimals, like the whole positions of its column; other labels stay texts.
TEST_F(CartellaTabulato, VirgolaDecimaleUnNumero) {
    tabella("posizionidetentore",
            {"%Posizioni detentore", "%posizione  descrizione        KV", "%",
             "        1  0,25            0.104", "        4  1               0.520",
             "        9  3,5             1.260", "       10  1/4             1.300",
             "       11  1,2,3           1.400", "       12  ,5              1.500"},
            {1, 10, 24, 33});
    indice_tabelle[num_tabelle].colonne_campi = true;
    indice_tabelle[num_tabelle].colonne_virgola = 1u << 1;
    const cartella_excel c = cartella_tabelle();
    const auto formato = [&](int r) { return c.stile(1, r, 2).value_or(stile_cella_excel{}).formato_numero; };
    EXPECT_EQ(c.cella(1, 4, 2).genere, tipo::numero);
    EXPECT_EQ(c.cella(1, 4, 2).numero, 0.25);
    EXPECT_EQ(formato(4), "0.00");
    EXPECT_EQ(c.cella(1, 5, 2).numero, 1);
    EXPECT_EQ(c.cella(1, 6, 2).numero, 3.5);
    EXPECT_EQ(formato(6), "0.0");
    EXPECT_EQ(c.cella(1, 6, 3).numero, 1.26);
    for (const auto& [r, testo] : {std::pair(7, "1/4"), std::pair(8, "1,2,3"), std::pair(9, ",5")}) {
        EXPECT_EQ(c.cella(1, r, 2).genere, tipo::testo) << testo;
        EXPECT_EQ(c.cella(1, r, 2).testo, testo);
    }
}

// A listing without tables (a refused calculation) writes no workbook and says why.
TEST_F(CartellaTabulato, NessunaTabellaEMoltiFogli) {
    documenti_installati d;
    riga("%nessuna tabella");
    EXPECT_EQ(cartella_tabelle().numero_fogli(), 0);
    calcolo_senza_risultati = 1;
    EXPECT_FALSE(scrivi_excel_tabelle("vuota.xlsx"));
    calcolo_senza_risultati = 0;
    EXPECT_FALSE(fs::exists(cartella / "vuota.xlsx"));
    EXPECT_EQ(d.ui.messaggi("avvertimento"),
              std::vector<std::string>{
                  "calcolo non eseguito: nessuna tabella nel tabulato, cartella Excel non scritta"});
    EXPECT_TRUE(d.ui.aperti.empty());

    // more tables than a listing of a few dozen steps writes: each one has its sheet
    const int n = 250;
    for (int t = 1; t <= n; ++t)
        tabella("tabella", {"%T" + std::to_string(t), "%a", "%-", str_intero(t, 5)}, {1, 6});
    ASSERT_LT(num_tabelle, max_tabelle);
    const cartella_excel c = cartella_tabelle();
    ASSERT_EQ(c.numero_fogli(), n);
    EXPECT_EQ(c.nome_foglio(n), "tabella (" + std::to_string(n) + ")");
    EXPECT_EQ(c.cella(n, 4, 1).numero, n);
}

TEST_F(CartellaTabulato, FileDelProgettoApertoNelDesktop) {
    documenti_installati d;
    tabella("report2", {"%Pressioni ai nodi", "%Nodo", "%n", "   1.5"}, {1, 7});

    file_progetto = (cartella / "impianto.rete").string();
    esporta_excel();
    EXPECT_TRUE(fs::exists(cartella / "impianto.xlsx"));
    EXPECT_EQ(d.ui.aperti, std::vector<std::string>{(cartella / "impianto.xlsx").string()});
    EXPECT_TRUE(d.ui.messaggi("avvertimento").empty());
    EXPECT_EQ(d.ui.messaggi("informazione"),
              std::vector<std::string>{"scritto il file=" + (cartella / "impianto.xlsx").string()});

    // a relative project name stands on the projects folder
    file_progetto = "relativo.rete";
    esporta_excel();
    EXPECT_TRUE(fs::exists(cartella / "relativo.xlsx"));

    // no project file: the name is asked; cancelled, nothing is written
    file_progetto.clear();
    const auto voci = cartella.numero_voci();
    esporta_excel();
    EXPECT_EQ(cartella.numero_voci(), voci);
    EXPECT_EQ(d.ui.cartella_file, cartella.percorso().string());
    d.ui.testi.push_back(std::string("risultati"));
    esporta_excel();
    EXPECT_TRUE(fs::exists(cartella / "risultati.xlsx"));

    // nothing opens it: the file is there and the user is told
    d.ui.apre = false;
    EXPECT_TRUE(scrivi_excel_tabelle("senza_programma.xlsx"));
    EXPECT_TRUE(fs::exists(cartella / "senza_programma.xlsx"));
    ASSERT_EQ(d.ui.messaggi("avvertimento").size(), 1u);
    EXPECT_NE(d.ui.messaggi("avvertimento")[0].find("senza_programma.xlsx"), std::string::npos);

    // a file that cannot be written: an error box
    EXPECT_FALSE(scrivi_excel_tabelle(cartella / "manca" / "x.xlsx"));
    ASSERT_EQ(d.ui.messaggi("errore").size(), 1u);
    EXPECT_NE(d.ui.messaggi("errore")[0].find("manca/x.xlsx"), std::string::npos);
}

// A shipped example's workbook, page, document and drawing go to the projects folder, as its
// save does: the examples' folder gets nothing, however the example's path is written.
TEST_F(CartellaTabulato, EsempioSpeditoEsportatoNeiProgetti) {
    documenti_installati d;
    tabella("report2", {"%Pressioni ai nodi", "%Nodo", "%n", "   1.5"}, {1, 7});
    const fs::path esempi_prima = cartella_esempi;
    cartella_esempi = cartella / "esempi";
    fs::create_directories(cartella_esempi);
    struct ripristino {
        fs::path esempi;
        ~ripristino() { cartella_esempi = esempi; }
    } dopo{esempi_prima};

    file_progetto = (cartella_esempi / "antincendio_1.rete").string();
    esporta_excel();
    EXPECT_TRUE(fs::exists(cartella / "antincendio_1.xlsx"));
    EXPECT_TRUE(fs::is_empty(cartella_esempi));
    EXPECT_EQ(d.ui.messaggi("informazione"),
              std::vector<std::string>{"scritto il file=" + (cartella / "antincendio_1.xlsx").string()});
    for (const char* estensione : {".htm", ".docx", ".DXF"})
        EXPECT_EQ(nome_file_uscita(estensione, "x|*.x"),
                  cartella / (std::string("antincendio_1") + estensione));

    file_progetto = (cartella / "esempi" / ".." / "esempi" / "brunameno.rete").string();
    EXPECT_EQ(file_excel_progetto(), cartella / "brunameno.xlsx");
    // a project of its own stays beside its file
    file_progetto = (cartella / "mio" / "impianto.rete").string();
    EXPECT_EQ(file_excel_progetto(), cartella / "mio" / "impianto.xlsx");
    EXPECT_EQ(nome_file_uscita(".htm", "x|*.x"), cartella / "mio" / "impianto.htm");
}

// The listing of the generic fixture calculated twice: a sheet per table of one calculation,
// each cell the listing's, every XML part well-formed, and the office suite's CSV of every
// sheet the same cells (where it is installed).
TEST_F(CartellaTabulato, ReteGenericaCalcolata) {
    test::ui_registrata registrata;
    struct progetto_nuovo {
        ~progetto_nuovo() {
            nuovo_progetto();
            azzera_disegno();
        }
    } alla_fine;
    imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    modo_batch = 0;
    stop_calcolo = 0;
    const std::string rete = (fs::path(IDRAVEN_FIXTURES) / "tipo_generico.rete").string();
    calcola_rete(rete, 1);
    const int tabelle_una = num_tabelle;
    calcola_rete(rete, 1);
    libera_orologio();
    ASSERT_GT(num_tabelle, 2);

    const cartella_excel c = cartella_tabelle();
    EXPECT_EQ(c.numero_fogli(), tabelle_una);
    ASSERT_EQ(c.numero_fogli(), num_tabelle);
    for (int i = 1; i <= num_tabelle; ++i) {
        const ttabella_tabulato& t = indice_tabelle[i];
        std::string titolo = righe_visore[t.riga_intestazione].str().substr(1);
        titolo.erase(titolo.find_last_not_of(' ') + 1);  // the listing's padding left out
        EXPECT_EQ(c.cella(i, 1, 1).testo, titolo) << i;
        const int ultima = t.ultima_riga - t.riga_intestazione + 1;
        if (ultima < 4) continue;  // a table without rows
        const auto inizi = inizi_celle_tabella(t);
        auto celle = celle_riga(righe_visore[t.ultima_riga].str(), inizi);
        celle.resize(std::max<std::size_t>(celle.size(), 11));
        for (int k = 1; k <= 11; ++k) {
            const valore_cella_excel v = c.cella(i, ultima, k);
            if (v.genere == tipo::numero)
                EXPECT_DOUBLE_EQ(v.numero, std::stod(celle[k - 1])) << i << " " << k;
            else  // the text without the listing's padding
                EXPECT_EQ(v.testo, togli_blank_esterni(celle[k - 1])) << i << " " << k;
        }
        // under the rows only the listing's notes of the texts cut in them
        for (int r = ultima + 1; c.cella(i, r, 1).genere != tipo::vuoto; ++r) {
            const std::string nota = righe_visore[t.ultima_riga + r - ultima].str();
            EXPECT_EQ(c.cella(i, r, 1).testo, nota) << i;
            EXPECT_NE(nota.find('~'), std::string::npos) << i;
        }
    }

    const fs::path file = cartella / "generica.xlsx";
    ASSERT_TRUE(scrivi_excel_tabelle(file));
    parti_ben_formate(file, cartella / "x");

    if (!converti_csv(file, cartella / "csv")) GTEST_SKIP() << "soffice not installed";
    for (int i = 1; i <= c.numero_fogli(); ++i)
        confronta_con_csv(c, i, cartella / "csv" / ("generica-" + c.nome_foglio(i) + ".csv"), 60, 11);
}

// --- The component sheets -------------------------------------------------------------

class FoglioComponente : public CartellaTabulato {
protected:
    void SetUp() override {
        CartellaTabulato::SetUp();
        pompa = pompe[1];
        ventilatore = ventilatori[1];
        fancoil = archivio_fancoil[1];
        n_pompe = num_pompe;
        n_ventilatori = num_ventilatori;
        n_fancoil = num_fancoil;
        num_pompe = num_ventilatori = num_fancoil = 1;
    }
    void TearDown() override {
        pompe[1] = pompa;
        ventilatori[1] = ventilatore;
        archivio_fancoil[1] = fancoil;
        num_pompe = n_pompe;
        num_ventilatori = n_ventilatori;
        num_fancoil = n_fancoil;
        CartellaTabulato::TearDown();
    }

    // H = 40 - 0.5 Q - 0.05 Q^2 + 0.001 Q^3 + 0.0001 Q^4, flows 2..12 m3/h.
    static tpompa pompa_prova() {
        tpompa p;
        p.nome = "Prova 40/12";
        p.qmin = 2;
        p.qmax = 12;
        const double h[] = {40, -0.5, -0.05, 0.001, 0.0001};
        for (int i = 1; i <= 5; ++i) p.prevalenza[i] = h[i - 1];
        return p;
    }
    static double h_prova(double q) {
        return 40 - 0.5 * q - 0.05 * q * q + 0.001 * q * q * q + 0.0001 * q * q * q * q;
    }

    tpompa pompa;
    tventilatore ventilatore;
    tfancoil fancoil;
    std::int16_t n_pompe = 0, n_ventilatori = 0, n_fancoil = 0;
};

TEST_F(FoglioComponente, PompaConSolaPrevalenza) {
    pompe[1] = pompa_prova();
    const cartella_excel c = cartella_componente(1, 1);
    ASSERT_EQ(c.numero_fogli(), 1);
    EXPECT_EQ(c.nome_foglio(1), "componente");
    EXPECT_EQ(c.cella(1, 1, 1).testo, "coefficienti");
    EXPECT_EQ(c.cella(1, 1, 6).testo, "pompa:Prova 40/12");
    EXPECT_EQ(c.cella(1, 2, 6).testo, "equazione pompa H-Q");
    EXPECT_EQ(c.cella(1, 3, 6).testo, testo_equazione_pompa(1, 0, 0, 100).str());
    EXPECT_DOUBLE_EQ(c.cella(1, 4, 1).numero, -0.5);
    EXPECT_DOUBLE_EQ(c.cella(1, 7, 1).numero, 0.0001);
    EXPECT_EQ(c.cella(1, 9, 1).testo, "Q[mc/h]");
    EXPECT_EQ(c.cella(1, 9, 11).testo, "Wass[W]");
    EXPECT_EQ(c.cella(1, 9, 3).testo, "rend %");
    EXPECT_EQ(c.cella(1, 9, 9).testo, "rend %");
    EXPECT_EQ(c.larghezza(1, 11), 13);
    for (int r = 10; r <= 20; ++r) {
        const double q = r - 8;  // 2, 3, ..., 12
        EXPECT_EQ(c.cella(1, r, 1).genere, tipo::numero);
        EXPECT_DOUBLE_EQ(c.cella(1, r, 1).numero, q);
        EXPECT_NEAR(c.cella(1, r, 2).numero, h_prova(q), 0.05) << r;
        const valore_cella_excel h = c.cella(1, r, 8);
        ASSERT_TRUE(h.calcolato) << r;
        EXPECT_NEAR(h.numero, c.cella(1, r, 2).numero, 0.05) << r;
        EXPECT_NEAR(h.numero, h_prova(q), 1e-9) << r;
        EXPECT_DOUBLE_EQ(c.cella(1, r, 7).numero, q);  // "=Ar"
        for (int k : {3, 4, 5, 9, 10, 11}) EXPECT_EQ(c.cella(1, r, k).genere, tipo::vuoto) << r << "," << k;
    }
    EXPECT_EQ(c.cella(1, 10, 8).testo, "=$A$3+$A$4*A10+$A$5*A10^2+$A$6*A10^3+$A$7*A10^4");
}

TEST_F(FoglioComponente, PompaConRendimentoDaPotenzaENpsh) {
    tpompa p = pompa_prova();
    p.con_potenza = 1;
    p.con_npsh = 1;
    // P = (500 + 100 Q) * 1000 / 1000 W; NPSH = 1 + 0.1 Q
    p.potenza[1] = 500, p.potenza[2] = 100, p.potenza[5] = 1000;
    p.npsh[1] = 1, p.npsh[2] = 0.1;
    pompe[1] = p;
    const cartella_excel c = cartella_componente(1, 1);
    EXPECT_EQ(c.cella(1, 2, 3).testo, "NPSH");
    EXPECT_EQ(c.cella(1, 2, 4).testo, "P[W]");
    EXPECT_EQ(c.cella(1, 8, 9).testo, "equazione pompa Wass-Q");
    EXPECT_DOUBLE_EQ(c.cella(1, 7, 4).numero, 0);  // the multiplier is not a Q^4 term
    // Q 2: efficiency 100 * 2.725 * H * Q / P from the hydraulic power
    EXPECT_NEAR(c.cella(1, 10, 3).numero, 100 * 2.725 * h_prova(2) * 2 / 700, 0.05);
    EXPECT_NEAR(c.cella(1, 10, 4).numero, 1.2, 1e-9);
    EXPECT_NEAR(c.cella(1, 10, 5).numero, 700, 1e-9);
    EXPECT_NEAR(c.cella(1, 20, 10).numero, 1 + 0.1 * 12, 1e-9);  // NPSH formula
    EXPECT_EQ(c.cella(1, 20, 11).testo, "=$D$3+$D$4*A20+$D$5*A20^2+$D$6*A20^3+$D$7*A20^4");
    EXPECT_EQ(c.cella(1, 10, 9).genere, tipo::vuoto);  // no efficiency curve, no formula
}

TEST_F(FoglioComponente, Ventilatore) {
    tventilatore v;
    v.nome = "Assiale 400";
    v.qmin = 1000;
    v.qmax = 3000;
    v.pressione[1] = 300, v.pressione[3] = -2e-5;
    v.rendimento[1] = 20, v.rendimento[2] = 0.03, v.rendimento[3] = -8e-6;
    ventilatori[1] = v;
    const cartella_excel c = cartella_componente(2, 1);
    EXPECT_EQ(c.cella(1, 1, 6).testo, "ventilatore:Assiale 400");
    EXPECT_EQ(c.cella(1, 2, 2).testo, "R%");
    // the fan's pressure is in Pa
    EXPECT_EQ(c.cella(1, 9, 2).testo, "P[Pa]");
    EXPECT_EQ(c.cella(1, 9, 3).testo, "rend %");
    EXPECT_EQ(c.cella(1, 2, 6).testo, "equazione ventilatore P-Q");
    EXPECT_EQ(c.cella(1, 3, 6).testo.substr(0, 7), " P[Pa]=");
    EXPECT_EQ(c.cella(1, 4, 6).testo, "equazione ventilatore REND%-Q");
    for (int r = 10; r <= 20; ++r) {
        const double q = 1000 + (r - 10) * 200.0;
        EXPECT_DOUBLE_EQ(c.cella(1, r, 1).numero, q);
        EXPECT_NEAR(c.cella(1, r, 2).numero, 300 - 2e-5 * q * q, 0.05);
        EXPECT_NEAR(c.cella(1, r, 3).numero, 20 + 0.03 * q - 8e-6 * q * q, 0.05);
        EXPECT_NEAR(c.cella(1, r, 8).numero, 300 - 2e-5 * q * q, 1e-9);
        EXPECT_NEAR(c.cella(1, r, 9).numero, 20 + 0.03 * q - 8e-6 * q * q, 1e-9);
    }
}

TEST_F(FoglioComponente, FancoilEFile) {
    tfancoil f;
    f.nome = "FC 30";
    f.qnom = 400;
    f.acqua = 0.002;
    f.resa[1] = 300, f.resa[2] = 6, f.resa[3] = -0.004;
    f.k = 2e-5, f.n = 1.85;
    archivio_fancoil[1] = f;
    const cartella_excel c = cartella_componente(3, 1);
    EXPECT_EQ(c.cella(1, 1, 1).testo, "coefficienti delle equazioni W=F(q) e H=F(q)");
    EXPECT_EQ(c.cella(1, 9, 3).testo, "H[m]");
    EXPECT_DOUBLE_EQ(c.cella(1, 3, 2).numero, 2e-5);
    EXPECT_DOUBLE_EQ(c.cella(1, 4, 2).numero, 1.85);
    EXPECT_EQ(c.cella(1, 10, 9).testo, "=$B$3*A10^$B$4");
    for (int r = 10; r <= 20; ++r) {
        const double q = 140 + (r - 10) * 30.0;  // 0.35 qn .. 1.1 qn
        EXPECT_DOUBLE_EQ(c.cella(1, r, 1).numero, q);
        EXPECT_NEAR(c.cella(1, r, 2).numero, 300 + 6 * q - 0.004 * q * q, 0.05);
        EXPECT_NEAR(c.cella(1, r, 3).numero, 2e-5 * std::pow(q, 1.85), 0.0005);
        EXPECT_NEAR(c.cella(1, r, 9).numero, 2e-5 * std::pow(q, 1.85), 1e-12);
        EXPECT_NEAR(c.cella(1, r, 8).numero, 300 + 6 * q - 0.004 * q * q, 1e-9);
    }

    documenti_installati d;
    ASSERT_TRUE(excel_dati_fancoil(1, "fancoil_30"));
    EXPECT_EQ(d.ui.aperti, std::vector<std::string>{(cartella / "fancoil_30.xlsx").string()});
    parti_ben_formate(cartella / "fancoil_30.xlsx", cartella / "x");

    // a code outside the archive writes nothing
    EXPECT_FALSE(excel_dati_pompa(2, "pompa"));
    EXPECT_FALSE(fs::exists(cartella / "pompa.xlsx"));
    EXPECT_EQ(d.ui.messaggi("errore").size(), 1u);
}

TEST_F(FoglioComponente, PompaNellaSuiteDUfficio) {
    pompe[1] = pompa_prova();
    ASSERT_TRUE(excel_dati_pompa(1, "pompa.xlsx"));
    if (!converti_csv(cartella / "pompa.xlsx", cartella / "csv")) GTEST_SKIP() << "soffice not installed";
    confronta_con_csv(cartella_componente(1, 1), 1, cartella / "csv" / "pompa-componente.csv", 20, 11);
}
