// Word document layer: the .docx package unzipped with libzip, its XML parts well-formed,
// text runs with their font, weight and size, pictures sized to the text width, escaping,
// and writes that fail without touching the old file.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "base/errori.h"
#include "platform/core/documento_word.h"
#include "platform/core/jpeg.h"
#include "support/cartella_temporanea.h"

using namespace idraven;

namespace {

// Every entry of the zip file, by name.
std::map<std::string, std::string> decomprimi(const std::filesystem::path& file) {
    std::map<std::string, std::string> parti;
    int errore = 0;
    zip_t* z = zip_open(file.string().c_str(), ZIP_RDONLY, &errore);
    if (!z) return parti;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string dati(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (f) {
            zip_fread(f, dati.data(), st.size);
            zip_fclose(f);
        }
        parti[st.name] = dati;
    }
    zip_close(z);
    return parti;
}

bool xmllint_presente() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

// xmllint --noout on the text, written to a file of the folder.
bool ben_formato(const test::cartella_temporanea& cartella, const std::string& xml) {
    const auto file = cartella / "parte.xml";
    std::ofstream(file, std::ios::binary) << xml;
    return std::system(("xmllint --noout '" + file.string() + "' 2>/dev/null").c_str()) == 0;
}

std::size_t conta(const std::string& testo, const std::string& cosa) {
    std::size_t n = 0;
    for (auto p = testo.find(cosa); p != std::string::npos; p = testo.find(cosa, p + cosa.size())) ++n;
    return n;
}

std::filesystem::path jpeg(const test::cartella_temporanea& cartella, const std::string& nome, int w, int h) {
    const auto file = cartella / nome;
    scrivi_file_jpeg(file, immagine_rgb(w, h, 0x336699));
    return file;
}

TEST(DocumentoWord, PacchettoConTestoEImmaginiBenFormato) {
    test::cartella_temporanea c;
    documento_word d;
    d.imposta_carattere("Courier New");
    d.imposta_dimensione(10);
    d.scrivi_testo("   riga semplice");
    d.nuovo_paragrafo();
    d.imposta_grassetto(true);
    d.imposta_dimensione(12);
    d.scrivi_testo("TITOLO");
    d.nuovo_paragrafo();
    d.imposta_grassetto(false);
    d.imposta_dimensione(10);
    d.scrivi_testo("prima dell'immagine");  // no paragraph end: the picture starts its own
    d.aggiungi_immagine(jpeg(c, "a.jpg", 200, 100));
    d.aggiungi_immagine(jpeg(c, "b.jpg", 100, 1000));
    d.salva(c / "prova.docx");

    const auto parti = decomprimi(c / "prova.docx");
    for (const char* nome :
         {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/styles.xml",
          "word/_rels/document.xml.rels", "word/media/image1.jpeg", "word/media/image2.jpeg"})
        EXPECT_TRUE(parti.count(nome)) << nome;
    if (xmllint_presente()) {
        for (const auto& [nome, xml] : parti) {
            if (nome.ends_with(".xml") || nome.ends_with(".rels")) {
                EXPECT_TRUE(ben_formato(c, xml)) << nome;
            }
        }
    }

    const std::string& doc = parti.at("word/document.xml");
    EXPECT_EQ(conta(doc, "<w:p>"), 5u);
    EXPECT_NE(
        doc.find(
            "<w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\" w:cs=\"Courier New\"/><w:sz "
            "w:val=\"20\"/><w:szCs w:val=\"20\"/></w:rPr><w:t xml:space=\"preserve\">   riga semplice</w:t>"),
        std::string::npos);
    EXPECT_NE(doc.find("<w:b/><w:bCs/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr><w:t "
                       "xml:space=\"preserve\">TITOLO</w:t>"),
              std::string::npos);
    // A4 with 2 cm margins: the text is 9638 twips = 6120130 EMU wide and 14570 twips =
    // 9251950 EMU tall; a landscape picture takes the width, a tall one is cut to the height.
    EXPECT_NE(doc.find("<wp:extent cx=\"6120130\" cy=\"3060065\"/>"), std::string::npos);
    EXPECT_NE(doc.find("<wp:extent cx=\"925195\" cy=\"9251950\"/>"), std::string::npos);
    EXPECT_LT(doc.find("prima dell&apos;immagine"), doc.find("r:embed=\"rId2\""));
    EXPECT_LT(doc.find("r:embed=\"rId2\""), doc.find("r:embed=\"rId3\""));
    const std::string& rel = parti.at("word/_rels/document.xml.rels");
    EXPECT_NE(
        rel.find("Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                 "image\" Target=\"media/image1.jpeg\""),
        std::string::npos);
    // Pictures are embedded unchanged.
    std::ifstream a(c / "a.jpg", std::ios::binary);
    EXPECT_EQ(parti.at("word/media/image1.jpeg"), std::string(std::istreambuf_iterator<char>(a), {}));
    // Normal style without spacing.
    EXPECT_NE(parti.at("word/styles.xml")
                  .find("w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/><w:pPr>"
                        "<w:spacing w:before=\"0\" w:after=\"0\""),
              std::string::npos);
}

TEST(DocumentoWord, TestiEscapatiPerXml) {
    struct caso {
        std::string testo, xml;
    };
    const caso casi[] = {
        {"<ESC>=Uscita", "&lt;ESC&gt;=Uscita"},
        {"Vasp>Vmax & \"x\" 'y'", "Vasp&gt;Vmax &amp; &quot;x&quot; &apos;y&apos;"},
        {"perdita \xe8 alta", "perdita \xc3\xa8 alta"},  // Windows-1252 byte read as such
        {"a\x1b"
         "b\tc",
         "ab\tc"},  // control characters dropped, tab kept
        {"citt\xc3\xa0", "citt\xc3\xa0"},
        // UTF-8 kept as it is beside a Windows-1252 byte: only that byte is read as Windows-1252
        {"Citt\xc3\xa0/progett\xe8.rete", "Citt\xc3\xa0/progett\xc3\xa8.rete"},
        {"\x80 \xe2\x82\xac \xc3", "\xe2\x82\xac \xe2\x82\xac \xc3\x83"},  // a sequence cut at the end
        {"\xe2\x82x", "\xc3\xa2\xe2\x80\x9ax"},                                // cut in the middle
        {"\xc0\x80", "\xc3\x80\xe2\x82\xac"},                                   // overlong NUL
        {"a\x7f\nb\rc", "abc"},                                                    // DEL, line ends
    };
    for (const auto& [testo, xml] : casi) EXPECT_EQ(testo_xml(testo), xml) << testo;

    test::cartella_temporanea c;
    documento_word d;
    for (const auto& [testo, xml] : casi) {
        d.scrivi_testo(testo);
        d.nuovo_paragrafo();
    }
    d.salva(c / "e.docx");
    const std::string doc = decomprimi(c / "e.docx").at("word/document.xml");
    for (const auto& [testo, xml] : casi)
        EXPECT_NE(doc.find(">" + xml + "</w:t>"), std::string::npos) << testo;
    if (xmllint_presente()) {
        EXPECT_TRUE(ben_formato(c, doc));
    }
}

TEST(DocumentoWord, ScrittureFalliteLascianoIlFileVecchio) {
    test::cartella_temporanea c;
    documento_word d;
    d.scrivi_testo("nuovo");
    // A folder that does not exist.
    EXPECT_THROW(d.salva(c / "manca" / "x.docx"), errore_file);
    // A picture that is missing or is not a JPEG: nothing is added.
    c.scrivi("finta.jpg", "non sono un jpeg");
    EXPECT_THROW(d.aggiungi_immagine(c / "finta.jpg"), errore_file);
    EXPECT_THROW(d.aggiungi_immagine(c / "assente.jpg"), errore_file);
    // The target is a folder: the rename fails, the folder stays, no temporary file is left.
    std::filesystem::create_directory(c / "cartella.docx");
    std::filesystem::create_directory(c / "cartella.docx" / "dentro");
    EXPECT_THROW(d.salva(c / "cartella.docx"), errore_file);
    EXPECT_TRUE(std::filesystem::is_directory(c / "cartella.docx" / "dentro"));
    // An old document is replaced whole.
    c.scrivi("x.docx", "vecchio");
    d.salva(c / "x.docx");
    const auto parti = decomprimi(c / "x.docx");
    EXPECT_EQ(parti.size(), 5u);
    EXPECT_NE(parti.at("word/document.xml").find(">nuovo</w:t>"), std::string::npos);
    int file = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(c.percorso())) ++file;
    EXPECT_EQ(file, 3);  // finta.jpg, cartella.docx, x.docx
}

}  // namespace
