/*
 * Tests the RTF writer and reader on documents of paragraphs made of styled runs. componi_rtf
 * turns a documento_rtf into 7-bit RTF text, interpreta_rtf parses text back into an optional
 * document, and salva_rtf and carica_rtf do the same through a file. Writing and reading must
 * round-trip exactly in both directions. Further tests feed hand-written RTF with features the
 * writer never produces, malformed input, the shipped help documents and, where installed, a
 * LibreOffice conversion.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/errori.h"
#include "base/rtf.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"

namespace idraven {
namespace {

// The defaults, 12 points, plain, black and Courier New, are the style the reader gives text that
// sets nothing else, so expected runs below pass only what differs; \fs24 is 24 half-points, hence
// 12.
tratto_rtf tratto(std::string testo, double punti = 12, bool grassetto = false, bool corsivo = false,
                  colore tinta = colori::nero, std::string carattere = "Courier New") {
    tratto_rtf t;
    t.testo = std::move(testo);
    t.punti = punti;
    t.grassetto = grassetto;
    t.corsivo = corsivo;
    t.tinta = tinta;
    t.carattere = std::move(carattere);
    return t;
}

// Lines of a listing with the characters that RTF must escape or encode.
documento_rtf documento_di_prova() {
    // Each braced list is one paragraph of runs and {} is an empty paragraph; the text mixes
    // braces, backslashes, a tab, an embedded newline and a character outside the basic plane,
    // which needs a pair of 16-bit escapes.
    documento_rtf d;
    d.paragrafi = {
        {tratto("RISULTATI DEL CALCOLO", 18, true, true, colori::rosso)},
        {tratto("Temperatura di mandata 80 °C, portata 12,5 m³/h", 12)},
        {},
        {tratto("perdita {graffe} e \\barre\\ C:\\reti\\prova.rete")},
        {tratto("àèéìòù ÀÈÌÒÙ ç ñ ß", 14, true, true)},
        {tratto("colonne\tseparate\tda tabulazioni")},
        {tratto("euro € “virgolette” – trattino — Δp ≤ 5 kPa"),
         tratto(" rosso", 12, false, false, colori::rosso)},
        {tratto("fuori dal piano base: 𝄞 fine")},
        {tratto("Times", 10, false, true, colori::blu_marino, "Times New Roman"),
         tratto(" e Arial", 11, true, false, colori::verde, "Arial")},
        {tratto("riga con\na capo interno")},
    };
    return d;
}

TEST(Rtf, RitornoIdenticoDelleRigheConStile) {
    documento_rtf d = documento_di_prova();
    std::string rtf = componi_rtf(d);
    // plain 7-bit text: every character outside ASCII is an escape
    for (unsigned char c : rtf) EXPECT_LT(c, 0x80);
    // rfind from position 0 is a prefix test: the text must begin with the RTF header.
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    auto letto = interpreta_rtf(rtf);
    ASSERT_TRUE(letto);
    // Equality both ways means the reader loses no style the writer stores, and the writer is
    // deterministic for the same document.
    EXPECT_EQ(*letto, d);
    EXPECT_EQ(componi_rtf(*letto), rtf);
}

TEST(Rtf, SalvaECaricaSuFile) {
    test::cartella_temporanea cartella;
    documento_rtf d = documento_di_prova();
    salva_rtf(cartella / "tabulato.rtf", d);
    // A count of one after saving shows the write leaves nothing beside the target file.
    EXPECT_EQ(cartella.numero_voci(), 1u);  // no temporary file left
    auto letto = carica_rtf(cartella / "tabulato.rtf");
    ASSERT_TRUE(letto);
    EXPECT_EQ(*letto, d);
    // the name is matched case-insensitively, like every data file
    EXPECT_TRUE(carica_rtf(cartella / "TABULATO.RTF"));

    // saving again replaces the old document
    documento_rtf breve;
    breve.paragrafi = {{tratto("solo questa riga")}};
    salva_rtf(cartella / "tabulato.rtf", breve);
    // The shorter document read back whole shows the old file's longer content was not kept.
    EXPECT_EQ(*carica_rtf(cartella / "tabulato.rtf"), breve);
}

// Saving into a folder that does not exist must raise errore_file with the full path in its
// message and create nothing.
TEST(Rtf, FileCheNonSiPuoScrivereNominatoNellErrore) {
    test::cartella_temporanea cartella;
    auto percorso = cartella / "manca" / "tabulato.rtf";
    try {
        salva_rtf(percorso, documento_di_prova());
        FAIL() << "nessun errore";
    } catch (const errore_file& e) {
        EXPECT_NE(std::string(e.what()).find(percorso.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(cartella.numero_voci(), 0u);
}

// A missing file, plain text, an empty string and a truncated header all yield an empty optional
// rather than a document.
TEST(Rtf, FileMancanteONonRtf) {
    test::cartella_temporanea cartella;
    EXPECT_FALSE(carica_rtf(cartella / "nessuno.rtf"));
    cartella.scrivi("testo.rtf", "una riga di testo semplice\n");
    EXPECT_FALSE(carica_rtf(cartella / "testo.rtf"));
    EXPECT_FALSE(interpreta_rtf(""));
    EXPECT_FALSE(interpreta_rtf("{\\rt"));
}

TEST(Rtf, LetturaDiUnDocumentoScrittoAMano) {
    // what another word processor writes: tables with extra entries, destinations, unknown
    // words, code-page bytes, groups that restore the style
    const char* rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat"
        "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\froman\\fprq2 Times New Roman"
        "{\\*\\panose 02020603050405020304};}\\f2\\fswiss Arial;}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titolo nascosto}{\\author nessuno}}"
        "{\\*\\generator Prova 1.0;}\\viewkind4\\uc1\r\n"
        "\\pard\\sa200\\sl276\\slmult1\\f0\\fs24 Portata 12 m\\'b3/h a 80\\'b0C\\par\r\n"
        "{\\b\\i\\fs28 Titolo}\\fs24  normale\\par\n"
        "\\cf1 rosso{\\*\\ignorami testo da saltare} \\sommerso5 ancora rosso\\cf0\\par\n"
        "\\u8364? euro \\uc2\\u8805 xx uguale \\uc1\\u-10188\\'3f\\u-8930\\'3f chiave\\par\n"
        "\\f1 C:\\\\dir \\{x\\}\\tab fine\\line riga\\par\n"
        "{\\f2\\cf2\\b conteggio}\\b0  \\'80 \\'93\\'94\\par\n"
        "{\\pict\\wmetafile8 0102030405}\\par\n"
        "ultima senza par"
        "}";
    auto letto = interpreta_rtf(rtf);
    ASSERT_TRUE(letto);
    documento_rtf atteso;
    atteso.paragrafi = {
        {tratto("Portata 12 m³/h a 80°C")},
        {tratto("Titolo", 14, true, true), tratto(" normale")},
        {tratto("rosso ancora rosso", 12, false, false, colori::rosso)},
        {tratto("€ euro ≥ uguale 𝄞 chiave")},
        {tratto("C:\\dir {x}\tfine\nriga", 12, false, false, colori::nero, "Times New Roman")},
        {tratto("conteggio", 12, true, false, colori::blu_marino, "Arial"),
         tratto(" € “”", 12, false, false, colori::nero, "Times New Roman")},
        {},
        {tratto("ultima senza par", 12, false, false, colori::nero, "Times New Roman")},
    };
    EXPECT_EQ(*letto, atteso);
}

TEST(Rtf, GruppiNonChiusiETestoDopoLaFine) {
    // a group never closed loses nothing written before the end; text after the document's
    // closing brace is not part of it
    auto letto = interpreta_rtf("{\\rtf1 prima\\par {\\b seconda");
    // An unclosed group still yields its text with the group's bold, and anything after the
    // document's closing brace is ignored.
    ASSERT_TRUE(letto);
    ASSERT_EQ(letto->paragrafi.size(), 2u);
    EXPECT_EQ(letto->paragrafi[1], (paragrafo_rtf{tratto("seconda", 12, true)}));
    letto = interpreta_rtf("{\\rtf1 uno\\par} dopo la fine\\par");
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->paragrafi, (std::vector<paragrafo_rtf>{{tratto("uno")}}));
}

// The help documents shipped with the program are in the subset written here: read back
// and written again they give the same bytes.
TEST(Rtf, DocumentiDiAiutoNelFormatoScritto) {
    int documenti = 0;
    for (const auto& voce :
         std::filesystem::directory_iterator(test::cartella_eseguibile() / "documentazione")) {
        // Only .rtf entries count; each must load and rewrite to the file's exact bytes.
        if (voce.path().extension() != ".rtf") continue;
        ++documenti;
        SCOPED_TRACE(voce.path().string());
        std::ifstream in(voce.path(), std::ios::binary);
        std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto letto = carica_rtf(voce.path());
        ASSERT_TRUE(letto);
        EXPECT_GE(letto->paragrafi.size(), 3u);  // a title, a blank line and the text at least
        EXPECT_EQ(componi_rtf(*letto), testo);
    }
    // Requiring two documents makes an empty or misplaced folder fail instead of passing with no
    // checks.
    EXPECT_GE(documenti, 2);
}

// LibreOffice, when it is installed, opens a document written here and gives back its text.
TEST(Rtf, LibreOfficeApreIlDocumento) {
    // which returns nonzero when the program is not on the PATH, and then the test is skipped
    // rather than failed.
    if (std::system("which libreoffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "libreoffice non installato";
    test::cartella_temporanea cartella;
    documento_rtf d = documento_di_prova();
    salva_rtf(cartella / "tabulato.rtf", d);
    // HOME and the user installation both point into the temporary folder, so the headless
    // conversion runs with a fresh profile; its output goes to conversione.log, shown on failure.
    std::string comando = "cd '" + cartella.percorso().string() + "' && HOME='" +
                          cartella.percorso().string() + "' libreoffice -env:UserInstallation=file://" +
                          cartella.percorso().string() +
                          "/profilo --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '" +
                          cartella.percorso().string() + "' tabulato.rtf > conversione.log 2>&1";
    ASSERT_EQ(std::system(comando.c_str()), 0) << cartella.leggi("conversione.log");
    std::string testo = cartella.leggi("tabulato.txt");
    ASSERT_FALSE(testo.empty()) << cartella.leggi("conversione.log");
    for (const auto& paragrafo : d.paragrafi)
        for (const auto& t : paragrafo) {
            std::string atteso = t.testo;
            // A run with an embedded newline is split across lines in the text output, so only its
            // part before the newline is searched.
            if (atteso.find('\n') != std::string::npos) atteso = atteso.substr(0, atteso.find('\n'));
            EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
        }
}

}  // namespace
}  // namespace idraven
