// The HTML page of the calculation listing: its skeleton, the preformatted text between the
// tables, the tables cut at their column starts, the pictures, escaping, and the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "platform/core/jpeg.h"
#include "results/documento_tabulato.h"
#include "results/pagina_html.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// Records the documents opened too.
class interfaccia_pagina : public test::interfaccia_registrata {
public:
    // Every path passed to apri_documento, in call order, so a test can check which page was
    // opened or that none was.
    std::vector<std::string> aperti;
    // What apri_documento reports. Set it to false to see how the writer handles a page that
    // cannot be opened; FileScrittoAnnunciatoEAperto expects one warning.
    bool apertura_riuscita = true;
    bool apri_documento(const std::string& percorso) override {
        aperti.push_back(percorso);
        return apertura_riuscita;
    }
};

// Six cells of 8 characters.
std::string riga_celle(std::initializer_list<const char*> celle, const char* segno = "") {
    // Starts from the mark, such as "%" for heading lines. Each cell is padded or cut to exactly 8
    // characters, so six cells make 48 characters after the mark.
    std::string s = segno;
    for (const char* c : celle) {
        std::string t = c;
        t.resize(8, ' ');
        s += t;
    }
    return s;
}

// The 12 opening lines expected for a page named "prova". corpo drops exactly 12 lines, so the two
// must change together.
const std::vector<std::string> scheletro = {
    "<!DOCTYPE html>",
    "<html lang=\"it\">",
    "<head>",
    "<meta charset=\"utf-8\">",
    "<title>prova</title>",
    "<style>",
    "H1 {font: 16pt \"Times New Roman\", serif}",
    "P {font: 14pt \"Courier New\", monospace}",
    "</style>",
    "</head>",
    "<BODY style=\"background-image: url(ch35.jpg);\">",
    "<H1>prova</H1>",
};

// Installs a recording interface and clears the listing, the table index, the picture count and
// the project file around each test, so one test's lines or pictures cannot reach the next. The
// projects folder is saved and restored because several tests point it at a temporary folder.
class PaginaHtml : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_salvata_ = cartella_progetti;
        installa_interfaccia(&ui_);
        num_righe_visore = 0;
        num_tabelle = 0;
        indice_tabelle.azzera();
        numero_immagini_progetto = 0;
        file_progetto.clear();
    }
    // Removes the interface installed in SetUp before ui_, a member of the fixture, goes away.
    void TearDown() override {
        installa_interfaccia(nullptr);
        cartella_progetti = cartella_salvata_;
        num_righe_visore = 0;
        num_tabelle = 0;
        numero_immagini_progetto = 0;
        file_progetto.clear();
    }

    // Loads the lines into positions 1..n and sets the count to n; the pre-increment leaves index
    // 0 unused. An empty vector gives an empty listing.
    static void listing(const std::vector<std::string>& righe) {
        num_righe_visore = 0;
        for (const auto& r : righe) righe_visore[++num_righe_visore] = stringa(r);
    }
    static ttabella_tabulato& tabella(int titolo, int prima, int ultima, std::vector<int> inizi) {
        ttabella_tabulato& t = indice_tabelle[++num_tabelle];
        t.riga_intestazione = static_cast<std::uint16_t>(titolo);
        t.riga_colonne = static_cast<std::uint16_t>(titolo + 1);
        t.riga_unita = static_cast<std::uint16_t>(titolo + 2);
        t.prima_riga = static_cast<std::uint16_t>(prima);
        t.ultima_riga = static_cast<std::uint16_t>(ultima);
        for (std::size_t k = 0; k < inizi.size(); ++k) t.colonne[static_cast<long long>(k + 1)] = inizi[k];
        return t;
    }
    // The page after the skeleton, without "</body>" and "</html>".
    static std::vector<std::string> corpo(const std::vector<std::string>& pagina) {
        // Checks for at least the 12 skeleton lines plus the two closing tags, and returns the
        // lines between them. An empty result means the page held nothing else.
        EXPECT_GE(pagina.size(), 14u);
        EXPECT_EQ(pagina[pagina.size() - 2], "</body>");
        EXPECT_EQ(pagina.back(), "</html>");
        return {pagina.begin() + 12, pagina.end() - 2};
    }

    interfaccia_pagina ui_;
    std::filesystem::path cartella_salvata_;
};

TEST_F(PaginaHtml, ListaDiOttoRigheConUnaTabella) {
    listing({"%RAPPORTO SUI NODI", "<ESC>=Uscita & Vasp>Vmax", "%%Pressioni ai nodi",
             riga_celle({"nodo", "quota", "press.", "portata", "vel.", "note"}, "%"),
             riga_celle({"", "m", "bar", "mc/h", "m/s", ""}, "%"),
             riga_celle({"1", "10.0", "2.500", "1.2", "0.9", "a"}), "noprint",
             riga_celle({"2", "11.0", "2.400", "0.8", "0.7", "\"b\""})});
    tabella(3, 6, 8, {1, 9, 17, 25, 33, 41, 49});

    const auto pagina = righe_pagina_html("prova");
    ASSERT_GE(pagina.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(pagina.begin(), pagina.begin() + 12), scheletro);

    // Builds the expected lines of one table row. Each cell is padded to 8 and its quotes turned
    // into &quot;, inside <th> for the two heading rows and <td> for the data rows.
    auto celle = [](bool testata, std::vector<std::string> testi) {
        std::vector<std::string> r{"<tr>"};
        for (auto& t : testi) {
            t.resize(8, ' ');
            for (std::size_t q = t.find('"'); q != std::string::npos; q = t.find('"', q))
                t.replace(q, 1, "&quot;");
            r.push_back(testata ? "<th ALIGN=\"center\">" : "<td ALIGN=\"center\">");
            r.push_back(t);
            r.push_back(testata ? "</th>" : "</td>");
        }
        r.push_back("</tr>");
        return r;
    };
    std::vector<std::string> atteso{
        "<pre><font size=\"3\">", "<b>RAPPORTO SUI NODI</b>",   "&lt;ESC&gt;=Uscita &amp; Vasp&gt;Vmax",
        "</font></pre>",          "<H2>Pressioni ai nodi</H2>", "<table border=\"1\" width=\"80%\" >"};
    for (const auto& r : {celle(true, {"nodo", "quota", "press.", "portata", "vel.", "note"}),
                          celle(true, {"", "m", "bar", "mc/h", "m/s", ""}),
                          celle(false, {"1", "10.0", "2.500", "1.2", "0.9", "a"}),
                          celle(false, {"2", "11.0", "2.400", "0.8", "0.7", "\"b\""})})
        atteso.insert(atteso.end(), r.begin(), r.end());
    atteso.insert(atteso.end(), {"</table>", "<pre><font size=\"3\">", "</font></pre>"});
    EXPECT_EQ(corpo(pagina), atteso);
}

TEST_F(PaginaHtml, LimiteRigheEDueTabelleConsecutive) {
    // Table 1: title 1, rows 4..10 capped at 5; table 2 right after its recorded last row.
    std::vector<std::string> righe{"%Portate", "%a     b", "%m     kg"};
    for (int i = 1; i <= 7; ++i) righe.push_back("r" + std::to_string(i) + "    x");
    righe.insert(righe.end(), {"%Velocita", "%a     b", "%m     s", "v1    y", "", "dopo le tabelle"});
    listing(righe);
    tabella(1, 4, 10, {1, 7, 13}).righe_valide = 5;
    tabella(11, 14, 15, {1, 7, 13});

    const auto c = corpo(righe_pagina_html("prova"));
    auto conta = [&](const std::string& s) { return std::count(c.begin(), c.end(), s); };
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(conta("r" + std::to_string(i) + "    "), 1) << i;
    EXPECT_EQ(conta("r6    "), 0);
    EXPECT_EQ(conta("r7    "), 0);
    EXPECT_EQ(conta("<tr>"), 2 + 5 + 2 + 1);  // the empty row 15 is not written
    // An empty block between the tables, the text after the second one.
    const auto fine1 = std::find(c.begin(), c.end(), "</table>");
    ASSERT_NE(fine1, c.end());
    EXPECT_EQ(*(fine1 + 1), "<pre><font size=\"3\">");
    EXPECT_EQ(*(fine1 + 2), "</font></pre>");
    EXPECT_EQ(*(fine1 + 3), "<H2>Velocita</H2>");
    EXPECT_EQ(std::vector<std::string>(c.end() - 3, c.end()),
              (std::vector<std::string>{"<pre><font size=\"3\">", "dopo le tabelle", "</font></pre>"}));
}

TEST_F(PaginaHtml, CelleTagliateAgliInizi) {
    // An 80-character row with starts 1, 7, 57 and 72. Each cell runs from its start to the next
    // start, keeping its spaces, which gives cells of 6, 50 and 15 characters. The last cell runs
    // to the row's end, 9 characters.
    std::string riga(80, ' ');
    riga.replace(0, 6, "12    ");
    riga.replace(6, 5, "tubo1");
    riga.replace(56, 4, "3.50");
    riga.replace(71, 3, "fin");
    listing({"%T", "%c", "%u", riga});
    tabella(1, 4, 4, {1, 7, 57, 72});
    const auto c = corpo(righe_pagina_html("prova"));
    const auto tr = std::find(c.begin(), c.end(), "<tr>");
    ASSERT_NE(tr, c.end());
    // Skips the <th> cells of the two heading rows. Each cell takes three lines (tag, text,
    // close), so the texts sit at offsets 1, 4, 7 and 10, and </tr> at 12.
    const auto riga_dati = std::find(tr + 1, c.end(), "<td ALIGN=\"center\">");
    ASSERT_NE(riga_dati, c.end());
    EXPECT_EQ(*(riga_dati + 1), riga.substr(0, 6));
    EXPECT_EQ(*(riga_dati + 4), riga.substr(6, 50));
    EXPECT_EQ(*(riga_dati + 7), riga.substr(56, 15));
    // the text after the last start is a cell of its own, not lost
    EXPECT_EQ(*(riga_dati + 10), riga.substr(71));
    EXPECT_EQ(*(riga_dati + 12), "</tr>");
}

// With no table the whole listing is one <pre> block. The "%" line becomes bold without its mark,
// the empty line is dropped, and a line starting with "@" is kept as it stands.
TEST_F(PaginaHtml, SenzaTabelleUnSoloBloccoPre) {
    listing({"%TITOLO", "", "riga semplice", "@rossa"});
    const auto c = corpo(righe_pagina_html("prova"));
    EXPECT_EQ(c, (std::vector<std::string>{"<pre><font size=\"3\">", "<b>TITOLO</b>", "riga semplice",
                                           "@rossa", "</font></pre>"}));
    // An empty listing has no block at all.
    num_righe_visore = 0;
    EXPECT_TRUE(corpo(righe_pagina_html("prova")).empty());
}

TEST_F(PaginaHtml, VociDellIndiceFuoriDalTabulatoSaltate) {
    listing({"testo", "altro"});
    tabella(40, 43, 50, {1, 5, 9});  // stale: left by an earlier, longer listing
    // The entry lies past num_righe_visore, so the page writes only the two text lines, with no
    // heading and no table.
    const auto c = corpo(righe_pagina_html("prova"));
    EXPECT_EQ(c, (std::vector<std::string>{"<pre><font size=\"3\">", "testo", "altro", "</font></pre>"}));
}

TEST_F(PaginaHtml, ImmaginiAccantoConNomiRelativi) {
    test::cartella_temporanea cartella;
    cartella_progetti = cartella.percorso();
    // Three pictures in the projects folder under file_immagine_progetto's names. The page links
    // each by its bare file name and follows it with a caption paragraph: two lines per picture.
    for (int k = 1; k <= 3; ++k)
        scrivi_file_jpeg(cartella / file_immagine_progetto(k).filename().string(), immagine_rgb(4, 4, 0));
    numero_immagini_progetto = 3;
    const auto c = corpo(righe_pagina_html("prova"));
    // The listing is empty after SetUp, so the body is only the pictures: 3 × 2 lines.
    ASSERT_EQ(c.size(), 6u);
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(c[2 * (k - 1)], "<IMG SRC=\"prova_disegno" + n + ".jpg\" BORDER=\"5\" alt=\"immagine " + n +
                                      "\" style=\"max-width: 100%; height: auto\">");
        EXPECT_EQ(c[2 * (k - 1) + 1], "<p>immagine:" + n + "</p>");
    }
    // Characters that would end the attribute or the URL are encoded; the title is the
    // name as it stands, escaped.
    numero_immagini_progetto = 1;
    // The page name supplies the title and the pictures' name prefix. In the title, quote and
    // ampersand are escaped (index 4 of the skeleton). In the file name, space, quote and
    // ampersand become %20, %22 and %26.
    const auto p = righe_pagina_html("a \"b\"&c");
    EXPECT_EQ(p[4], "<title>a &quot;b&quot;&amp;c</title>");
    EXPECT_EQ(
        corpo(p)[0],
        "<IMG SRC=\"a%20%22b%22%26c_disegno1.jpg\" BORDER=\"5\" alt=\"immagine 1\" style=\"max-width: 100%; "
        "height: auto\">");
}

// Each page carries its own project's pictures, copied beside it under its name: a later
// project's page replaces nothing of an earlier one's.
TEST_F(PaginaHtml, DueProgettiNonCondividonoLeImmagini) {
    test::cartella_temporanea cartella;
    std::filesystem::create_directory(cartella / "progetti");
    std::filesystem::create_directory(cartella / "pagine");
    cartella_progetti = cartella / "progetti";
    listing({"riga"});
    // Writes a solid-colour picture and returns its bytes, so each copy can be compared byte for
    // byte. The different colours keep the three files distinct.
    const auto jpeg = [](const std::filesystem::path& f, std::uint32_t colore) {
        scrivi_file_jpeg(f, immagine_rgb(20, 10, colore));
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto leggi = [](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // Pictures are taken from the projects folder under the project file's stem and copied into
    // the page's folder. Both pages share that folder, so beta's page adds files with beta's names
    // and leaves alfa's untouched.
    file_progetto = (cartella / "alfa.rete").string();
    numero_immagini_progetto = 2;
    const std::string a1 = jpeg(cartella_progetti / "alfa_disegno1.jpg", 0xFF0000);
    const std::string a2 = jpeg(cartella_progetti / "alfa_disegno2.jpg", 0x00FF00);
    scrivi_pagina_html(cartella / "pagine" / "alfa.htm");

    file_progetto = (cartella / "beta.rete").string();
    numero_immagini_progetto = 1;
    const std::string b1 = jpeg(cartella_progetti / "beta_disegno1.jpg", 0x0000FF);
    scrivi_pagina_html(cartella / "pagine" / "beta.htm");

    EXPECT_EQ(leggi(cartella / "pagine" / "alfa_disegno1.jpg"), a1);
    EXPECT_EQ(leggi(cartella / "pagine" / "alfa_disegno2.jpg"), a2);
    EXPECT_EQ(leggi(cartella / "pagine" / "beta_disegno1.jpg"), b1);
    const std::string alfa = leggi(cartella / "pagine" / "alfa.htm");
    const std::string beta = leggi(cartella / "pagine" / "beta.htm");
    EXPECT_NE(alfa.find("<html lang=\"it\">"), std::string::npos);
    EXPECT_NE(alfa.find("<title>alfa</title>"), std::string::npos);
    EXPECT_NE(alfa.find("<IMG SRC=\"alfa_disegno2.jpg\""), std::string::npos);
    EXPECT_NE(beta.find("<title>beta</title>"), std::string::npos);
    EXPECT_NE(beta.find("<IMG SRC=\"beta_disegno1.jpg\""), std::string::npos);
    // Neither page uses a file: link or the temporary folder's absolute path; every picture is
    // named relative to its page.
    for (const std::string& pagina : {alfa, beta}) {
        EXPECT_EQ(pagina.find("file:"), std::string::npos);
        EXPECT_EQ(pagina.find(cartella.percorso().string()), std::string::npos);
    }

    // A page in the projects folder has its pictures there already; a picture that is gone
    // is no link to nothing but a line that names it.
    numero_immagini_progetto = 2;
    // Written into the projects folder, the existing picture stays as it was. With the count
    // raised to 2, the missing beta_disegno2.jpg gets a note paragraph instead of an <IMG> and a
    // caption, and no file of that name is created.
    scrivi_pagina_html(cartella_progetti / "beta.htm");
    EXPECT_EQ(leggi(cartella_progetti / "beta_disegno1.jpg"), b1);
    EXPECT_FALSE(std::filesystem::exists(cartella_progetti / "beta_disegno2.jpg"));
    const std::string pagina = leggi(cartella_progetti / "beta.htm");
    EXPECT_NE(pagina.find("<IMG SRC=\"beta_disegno1.jpg\""), std::string::npos);
    EXPECT_EQ(pagina.find("beta_disegno2.jpg\""), std::string::npos);
    EXPECT_NE(pagina.find("<p>immagine 2 non inserita: il file beta_disegno2.jpg manca</p>"),
              std::string::npos);
    EXPECT_EQ(pagina.find("<p>immagine:2</p>"), std::string::npos);
}

// A picture file that is there but no readable JPEG (cut short, or not a picture at all) is
// neither linked nor copied: the page names it, as the Word document does, and the other
// pictures go on.
TEST_F(PaginaHtml, ImmagineIlleggibileNominataNonCollegata) {
    test::cartella_temporanea cartella;
    std::filesystem::create_directory(cartella / "progetti");
    std::filesystem::create_directory(cartella / "pagine");
    cartella_progetti = cartella / "progetti";
    listing({"riga"});
    file_progetto = (cartella / "gamma.rete").string();
    // A valid JPEG, a text file, and a real JPEG cut to its first third. This tries both a file
    // that is no picture at all and a truncated one.
    scrivi_file_jpeg(cartella_progetti / "gamma_disegno1.jpg", immagine_rgb(8, 8, 0x00FF00));
    std::ofstream(cartella_progetti / "gamma_disegno2.jpg") << "non una foto";
    const std::vector<std::uint8_t> vera = codifica_jpeg(immagine_rgb(8, 8, 0xFF0000));
    std::ofstream(cartella_progetti / "gamma_disegno3.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(vera.data()), static_cast<std::streamsize>(vera.size() / 3));
    numero_immagini_progetto = 3;

    scrivi_pagina_html(cartella / "pagine" / "gamma.htm");

    std::ifstream in(cartella / "pagine" / "gamma.htm");
    const std::string pagina((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(pagina.find("<IMG SRC=\"gamma_disegno1.jpg\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(cartella / "pagine" / "gamma_disegno1.jpg"));
    for (const std::string n : {"2", "3"}) {
        SCOPED_TRACE(n);
        EXPECT_NE(pagina.find("<p>immagine " + n + " non inserita: il file gamma_disegno" + n +
                              ".jpg non è un&apos;immagine JPEG leggibile</p>"),
                  std::string::npos);
        // For 2 and 3 there is no link, no caption and no copy. The note escapes the apostrophe as
        // &apos;.
        EXPECT_EQ(pagina.find("gamma_disegno" + n + ".jpg\""), std::string::npos);
        EXPECT_EQ(pagina.find("<p>immagine:" + n + "</p>"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(cartella / "pagine" / ("gamma_disegno" + n + ".jpg")));
    }
}

TEST_F(PaginaHtml, FileScrittoAnnunciatoEAperto) {
    test::cartella_temporanea cartella;
    listing({"riga <1>"});
    const auto file = cartella / "prova.htm";
    scrivi_pagina_html(file);
    const auto righe = righe_pagina_html("prova");
    std::string atteso;
    for (const auto& r : righe) atteso += r + "\n";
    // The file holds the page lines, each ending in a newline. An information message names the
    // file, and it is the one path handed to apri_documento.
    EXPECT_EQ(cartella.leggi("prova.htm"), atteso);
    EXPECT_EQ(cartella.numero_voci(), 1u);  // no temporary file left
    EXPECT_EQ(ui_.messaggi("informazione"), std::vector<std::string>{"scritto il file=" + file.string()});
    EXPECT_EQ(ui_.aperti, std::vector<std::string>{file.string()});

    // Nothing opens it: a message, the page stays.
    ui_.svuota();
    ui_.apertura_riuscita = false;
    scrivi_pagina_html(file);
    EXPECT_EQ(ui_.messaggi("avvertimento").size(), 1u);
    EXPECT_EQ(cartella.leggi("prova.htm"), atteso);

    // A folder that does not exist: an error, nothing opened.
    ui_.aperti.clear();
    // Here the failure leaves scrivi_pagina_html as errore_file. esporta_html instead turns it
    // into an error message, as EsportaNonScrivibileLoDice shows.
    EXPECT_THROW(scrivi_pagina_html(cartella / "manca" / "prova.htm"), errore_file);
    EXPECT_TRUE(ui_.aperti.empty());
}

// A file name in Windows-1252 and control bytes in the listing: the page is still UTF-8
// with no control character.
TEST_F(PaginaHtml, NomeNonUtf8EByteDiControllo) {
    test::cartella_temporanea cartella;
    listing({"%PORTATA \xe8 ALTA", "riga con \x1b escape e \xe8 crudo\x7f", "a\tb"});
    const auto file = cartella / "progett\xe8.htm";
    scrivi_pagina_html(file);
    const std::string pagina = cartella.leggi("progett\xe8.htm");
    EXPECT_TRUE(utf8_valido(pagina));
    EXPECT_TRUE(std::none_of(pagina.begin(), pagina.end(), [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7f;
    }));
    EXPECT_NE(pagina.find("<title>progett\u00e8</title>"), std::string::npos);
    EXPECT_NE(pagina.find("<H1>progett\u00e8</H1>"), std::string::npos);
    EXPECT_NE(pagina.find("<b>PORTATA \u00e8 ALTA</b>"), std::string::npos);
    EXPECT_NE(pagina.find("riga con  escape e \u00e8 crudo\n"), std::string::npos);
}

TEST_F(PaginaHtml, EsportaDalNomeDelProgettoOChiedendolo) {
    test::cartella_temporanea cartella;
    listing({"riga"});
    cartella_progetti = cartella.percorso();

    // No project file: the name is asked; cancelled, nothing is written or shown.
    esporta_html();
    // With nothing queued in ui_.testi the save request gets no name. That request is the only
    // interaction recorded, and no file appears.
    ASSERT_FALSE(ui_.registro.empty());
    EXPECT_EQ(ui_.registro[0].tipo, "salva");
    EXPECT_EQ(ui_.registro.size(), 1u);
    EXPECT_EQ(cartella.numero_voci(), 0u);

    // Named: the result view is shown for the pictures, then the page is written.
    ui_.svuota();
    // The queued text answers the save request, and the page is written at that path with ".htm"
    // added.
    ui_.testi.push_back((cartella / "scelto").string());
    esporta_html();
    EXPECT_TRUE(std::filesystem::exists(cartella / "scelto.htm"));

    ui_.svuota();
    // With a project file the page goes into the project's folder under its stem. The result form
    // is the first interaction, and the written page is the one opened.
    file_progetto = (cartella / "impianto.rete").string();
    esporta_html();
    EXPECT_TRUE(std::filesystem::exists(cartella / "impianto.htm"));
    ASSERT_FALSE(ui_.registro.empty());
    EXPECT_EQ(ui_.registro[0], (test::interazione{"form", "Tcad_form1"}));
    EXPECT_EQ(ui_.aperti.back(), (cartella / "impianto.htm").string());
}

// A page that cannot be written (its folder is missing, or a folder holds its name) is named
// in an error message as the other writers name theirs; nothing escapes the export, nothing
// is opened, and what stood there stays.
TEST_F(PaginaHtml, EsportaNonScrivibileLoDice) {
    test::cartella_temporanea cartella;
    listing({"riga"});
    cartella_progetti = cartella.percorso();
    // A directory named occupato.htm, with an entry inside it, stands where the second page would
    // be written.
    std::filesystem::create_directories(cartella / "occupato.htm" / "dentro");
    // For a missing folder and an occupied name alike, esporta_html throws nothing. It shows one
    // error with the full page path, and no information message and no open.
    for (const std::string nome : {"manca/impianto", "occupato"}) {
        SCOPED_TRACE(nome);
        ui_.svuota();
        file_progetto = (cartella / (nome + ".rete")).string();
        const std::string pagina = (cartella / (nome + ".htm")).string();
        EXPECT_NO_THROW(esporta_html());
        EXPECT_EQ(ui_.messaggi("errore"), std::vector<std::string>{"Impossibile scrivere il file " + pagina});
        EXPECT_TRUE(ui_.messaggi("informazione").empty());
        EXPECT_TRUE(ui_.aperti.empty());
    }
    // The missing folder is not created, and the occupying directory keeps its content.
    EXPECT_FALSE(std::filesystem::exists(cartella / "manca"));
    EXPECT_TRUE(std::filesystem::is_directory(cartella / "occupato.htm" / "dentro"));
    file_progetto.clear();
}

// The generic fixture calculated twice: one heading and one HTML table per table of the
// listing, and every other non-empty line in the preformatted text.
TEST_F(PaginaHtml, TabulatoCalcolatoCompleto) {
    // imposta_orologio pins a date and time before the two calculations, and libera_orologio
    // releases it before the page is built.
    avvio_programma(1024, 768, test::cartella_eseguibile());
    imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    modo_batch = 0;
    stop_calcolo = 0;
    const auto file = std::filesystem::path(IDRAVEN_FIXTURES) / "tipo_generico.rete";
    calcola_rete(file.string(), 1);
    calcola_rete(file.string(), 1);
    libera_orologio();
    ASSERT_GT(num_tabelle, 0);
    const auto pagina = righe_pagina_html("tabulato");
    auto conta = [&](const std::string& s) { return std::count(pagina.begin(), pagina.end(), s); };

    // Marks each line from a table's title to its last row, so the text loop below checks only
    // lines outside every table. Index 0 is unused.
    std::vector<bool> in_tabella(num_righe_visore + 1u, false);
    for (int t = 1; t <= num_tabelle; ++t) {
        const auto& e = indice_tabelle[t];
        ASSERT_GE(e.riga_intestazione, 1);
        ASSERT_LE(e.ultima_riga, num_righe_visore);
        for (int j = e.riga_intestazione; j <= e.ultima_riga; ++j) in_tabella[j] = true;
        std::string titolo = righe_visore[e.riga_intestazione].str();
        // Removes up to two leading "%" marks, as in "%%Pressioni ai nodi", but never a title's
        // only character.
        for (int k = 0; k < 2 && titolo.size() > 1 && titolo[0] == '%'; ++k) titolo.erase(0, 1);
        EXPECT_GE(conta("<H2>" + testo_html(titolo) + "</H2>"), 1) << titolo;
    }
    // One <table> per index entry, and one <pre> block more than tables: one before the first
    // table and one after each table, even when empty.
    EXPECT_EQ(conta("<table border=\"1\" width=\"80%\" >"), num_tabelle);
    EXPECT_EQ(conta("<pre><font size=\"3\">"), num_tabelle + 1);
    for (int i = 1; i <= num_righe_visore; ++i) {
        const std::string r = righe_visore[i].str();
        if (in_tabella[i] || r.empty()) continue;
        std::string atteso = testo_html(r);
        // A "%" line outside the tables becomes a bold title. titolo_continuato gives how many
        // lines it spans, and the loop skips the continuation lines, since they belong to that one
        // title.
        if (r[0] == '%') {
            // a heading that names a long file goes on over the next lines: one title
            const intestazione_continuata titolo = titolo_continuato(i, num_righe_visore);
            atteso = "<b>" + testo_html(titolo.righe > 1 ? titolo.testo : r.substr(1)) + "</b>";
            i += titolo.righe - 1;
        }
        // conta compares whole page lines, so each expected text must match a page line exactly,
        // not just part of one.
        EXPECT_GE(conta(atteso), 1) << "riga " << i << ": " << r;
    }
    // Resets the project and the drawing left by the calculation; the fixture's TearDown clears
    // only the counters and the project file name.
    nuovo_progetto();
    azzera_disegno();
}

}  // namespace
