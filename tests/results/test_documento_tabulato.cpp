// The listing as a Word document: the .docx unzipped and read paragraph by paragraph
// (text, font, weight, size, pictures and the files they come from), the file named after
// the project, the logo and the captures, the messages when it cannot be written or opened,
// and the document of a calculated network.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/errori.h"
#include "base/grafaria.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "platform/core/jpeg.h"
#include "base/file_testo_archivi.h"
#include "results/documento_tabulato.h"
#include "results/pagina_html.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

// Reads every entry of the package into a map from entry name to its bytes; a file that cannot be
// opened as a zip gives an empty map, which later lookups see as a document with no parts.
std::map<std::string, std::string> decomprimi(const std::filesystem::path& file) {
    std::map<std::string, std::string> parti;
    int errore = 0;
    zip_t* z = zip_open(file.string().c_str(), ZIP_RDONLY, &errore);
    if (!z) return parti;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string dati(st.size, '\0');
        if (zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0)) {
            zip_fread(f, dati.data(), st.size);
            zip_fclose(f);
        }
        parti[st.name] = dati;
    }
    zip_close(z);
    return parti;
}

// Returns the text between the first `prima` found at or after `da` and the next `dopo` after it,
// or "" when either is missing; for example tra("a<t>b</t>", 0, "<t>", "</t>") gives "b". A `da`
// of npos finds nothing and also gives "".
std::string tra(const std::string& s, std::size_t da, const std::string& prima, const std::string& dopo) {
    const auto a = s.find(prima, da);
    if (a == std::string::npos) return "";
    const auto b = s.find(dopo, a + prima.size());
    return b == std::string::npos ? "" : s.substr(a + prima.size(), b - a - prima.size());
}

// Turns the five predefined XML entities back into their characters so paragraph text can be
// compared with the listing lines.
std::string senza_entita(std::string s) {
    // "&amp;" comes last: run first, it would turn a written "&amp;lt;" into "&lt;" and then into
    // "<", so text that really contained "&lt;" would come back wrong.
    const std::pair<const char*, const char*> entita[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // The search restarts one past the replacement, so the single character just put in is never
    // scanned again.
    for (const auto& [e, c] : entita)
        for (auto p = s.find(e); p != std::string::npos; p = s.find(e, p + 1))
            s.replace(p, std::string(e).size(), c);
    return s;
}

// A paragraph of the document: its text runs, or the media file of its picture.
struct paragrafo {
    std::string testo;
    std::string carattere;
    bool grassetto = false;
    // Holds the value of the last run read; `uniforme` says whether it held for all of them.
    int dimensione = 0;    // w:sz of its runs (all alike)
    bool uniforme = true;  // every run with the same font, weight and size
    // Empty for a text paragraph, which is how picture and text paragraphs are told apart.
    std::string immagine;  // "word/media/..." for a picture paragraph
};

struct docx {
    std::map<std::string, std::string> parti;
    std::vector<paragrafo> paragrafi;

    // Splits word/document.xml into paragraphs by their bare "<w:p>" opening tag and reads each
    // one's picture and runs; the relationships part maps a picture's r:embed id to its media
    // file.
    explicit docx(const std::filesystem::path& file) : parti(decomprimi(file)) {
        const std::string doc = parti["word/document.xml"];
        const std::string rel = parti["word/_rels/document.xml.rels"];
        for (auto p = doc.find("<w:p>"); p != std::string::npos; p = doc.find("<w:p>", p + 1)) {
            const auto fine = doc.find("</w:p>", p);
            const std::string corpo = doc.substr(p, fine - p);
            paragrafo par;
            if (corpo.find("<w:drawing>") != std::string::npos) {
                const std::string id = tra(corpo, 0, "r:embed=\"", "\"");
                // Targets in the relationships part are relative to the word/ folder, hence the
                // prefix; an id not found makes the search start at npos and gives just "word/".
                par.immagine = "word/" + tra(rel, rel.find("Id=\"" + id + "\""), "Target=\"", "\"");
            }
            bool primo = true;
            // Only runs that open with their properties are read; a paragraph with no such run
            // keeps an empty font, no weight and size 0, as the empty heading line checked below
            // does.
            for (auto r = corpo.find("<w:r><w:rPr>"); r != std::string::npos;
                 r = corpo.find("<w:r><w:rPr>", r + 1)) {
                const std::string rpr = tra(corpo, r, "<w:rPr>", "</w:rPr>");
                const std::string car = tra(rpr, 0, "w:ascii=\"", "\"");
                const bool b = rpr.find("<w:b/>") != std::string::npos;
                const int sz = std::atoi(tra(rpr, 0, "<w:sz w:val=\"", "\"").c_str());
                // Each run is compared with the one before it, so a single differing run anywhere
                // clears `uniforme`.
                if (!primo && (car != par.carattere || b != par.grassetto || sz != par.dimensione))
                    par.uniforme = false;
                par.carattere = car, par.grassetto = b, par.dimensione = sz, primo = false;
                // The paragraph text is the concatenation of every run's text, with entities
                // undone.
                par.testo += senza_entita(tra(corpo, r, "<w:t xml:space=\"preserve\">", "</w:t>"));
            }
            paragrafi.push_back(par);
        }
    }
    // The bytes of each picture, in document order; at() throws if a picture names a media file
    // that is not in the package.
    std::vector<std::string> immagini() const {
        std::vector<std::string> r;
        for (const auto& p : paragrafi)
            if (!p.immagine.empty()) r.push_back(parti.at(p.immagine));
        return r;
    }
};

// Asks the shell whether xmllint is on the path; without it the XML check is skipped rather than
// failed.
bool xmllint_presente() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

// Every XML part of the package through xmllint --noout.
void controlla_xml(const test::cartella_temporanea& c, const docx& d) {
    // Every .xml and .rels part is written in turn over the same file and checked; the part name
    // goes with any failure.
    if (!xmllint_presente()) return;
    for (const auto& [nome, xml] : d.parti) {
        if (!nome.ends_with(".xml") && !nome.ends_with(".rels")) continue;
        const auto file = c / "parte.xml";
        std::ofstream(file, std::ios::binary) << xml;
        EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "' 2>/dev/null").c_str()), 0) << nome;
    }
}

// Records what is opened with the desktop's default application.
class ui_con_apertura : public test::interfaccia_registrata {
public:
    std::vector<std::string> aperti;
    // Set to false to act as a desktop with no application for the file, the case where the
    // message says Word is not installed.
    bool apre = true;
    bool apri_documento(const std::string& percorso) override {
        aperti.push_back(percorso);
        return apre;
    }
};

class DocumentoTabulato : public ::testing::Test {
protected:
    // The archive and project folders are global; they are saved, pointed at two empty folders in
    // the temporary directory, and restored in TearDown. With the project prova.rete the document
    // is expected as prova.docx beside it.
    void SetUp() override {
        archivi_prima_ = cartella_archivi;
        progetti_prima_ = cartella_progetti;
        std::filesystem::create_directory(c_ / "archivi");
        std::filesystem::create_directory(c_ / "progetti");
        cartella_archivi = c_ / "archivi";
        cartella_progetti = c_ / "progetti";
        file_progetto = (c_ / "progetti" / "prova.rete").string();
        numero_immagini_progetto = 0;
        num_righe_visore = 0;
        installa_interfaccia(&ui_);
    }
    void TearDown() override {
        installa_interfaccia(nullptr);
        cartella_archivi = archivi_prima_;
        cartella_progetti = progetti_prima_;
        file_progetto.clear();
        num_righe_visore = 0;
        numero_immagini_progetto = 0;
    }

    // The viewer's lines are numbered from 1, so the counter is raised before each store.
    void listing(const std::vector<std::string>& righe) {
        num_righe_visore = 0;
        for (const auto& r : righe) righe_visore[++num_righe_visore] = r;
    }
    // A JPEG of w x h pixels; its bytes.
    std::string immagine(const std::filesystem::path& file, int w, int h) {
        // A solid picture of the given size; the bytes read back let a test check that the package
        // holds the file's bytes unchanged.
        scrivi_file_jpeg(file, immagine_rgb(w, h, 0x0000FF));
        std::ifstream f(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::filesystem::path docx_progetto() const { return c_ / "progetti" / "prova.docx"; }

    test::cartella_temporanea c_;
    ui_con_apertura ui_;
    std::filesystem::path archivi_prima_, progetti_prima_;
};

TEST_F(DocumentoTabulato, RigheTitoliLogoECattureInOrdine) {
    const std::string logo = immagine(c_ / "archivi" / "logo.jpg", 40, 20);
    std::vector<std::string> catture;
    for (int i = 1; i <= 3; ++i)
        catture.push_back(
            immagine(c_ / "progetti" / ("prova_disegno" + std::to_string(i) + ".jpg"), 100 * i, 50));
    // Seven lines give the nine paragraphs checked below: the logo, four text lines (the "%" marks
    // a bold title and is dropped), one empty paragraph for the lone "%", none for the two empty
    // lines, then the three captures.
    listing({"%RAPPORTO SUGLI ERRORI", "", "@Il calcolo iterativo non converge", "    Q=  1.500 l/s",
             "<ESC>=Uscita & Vasp>Vmax", "%", ""});
    std::vector<std::string> didascalie;
    scrivi_documento_word(3, [&](const std::string& t) { didascalie.push_back(t); });

    // The callback receives each caption the export shows while it works, in order.
    EXPECT_EQ(didascalie, (std::vector<std::string>{"lancio word..", "opzioni esportazione"}));
    EXPECT_EQ(ui_.aperti, std::vector<std::string>{docx_progetto().string()});
    // only the file written is said
    ASSERT_EQ(ui_.registro.size(), 1u);
    EXPECT_EQ(ui_.messaggi("informazione"),
              std::vector<std::string>{"scritto il file=" + docx_progetto().string()});
    EXPECT_EQ(cartella_archivi, c_ / "archivi");
    const docx d(docx_progetto());
    controlla_xml(c_, d);
    ASSERT_EQ(d.paragrafi.size(), 9u);
    EXPECT_EQ(d.parti.at(d.paragrafi[0].immagine), logo);
    struct atteso {
        std::string testo;
        bool grassetto;
        int dimensione;
    };
    const atteso righe[] = {{"RAPPORTO SUGLI ERRORI", true, 20},
                            {"@Il calcolo iterativo non converge", false, 20},
                            {"    Q=  1.500 l/s", false, 20},
                            {"<ESC>=Uscita & Vasp>Vmax", false, 20}};
    for (int k = 0; k < 4; ++k) {
        const paragrafo& p = d.paragrafi[k + 1];
        EXPECT_EQ(p.testo, righe[k].testo);
        EXPECT_EQ(p.grassetto, righe[k].grassetto) << p.testo;
        EXPECT_EQ(p.dimensione, righe[k].dimensione) << p.testo;
        EXPECT_EQ(p.carattere, "Courier New");
        EXPECT_TRUE(p.uniforme && p.immagine.empty());
    }
    // a heading line with no text (a table's empty units line) is an empty line, no stray "%"
    EXPECT_EQ(d.paragrafi[5].testo, "");
    EXPECT_TRUE(d.paragrafi[5].carattere.empty() && d.paragrafi[5].immagine.empty());
    // Captures follow the text in their numbering order, 1 to 3.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(d.parti.at(d.paragrafi[6 + k].immagine), catture[k]) << k;
}

TEST_F(DocumentoTabulato, TabulatoVuotoSoloImmagini) {
    // With and without the logo (looked up whatever the case of its name).
    for (const bool con_logo : {true, false}) {
        SCOPED_TRACE(con_logo);
        // Removed at the start of each round so that the round without the logo really has none.
        std::filesystem::remove(c_ / "archivi" / "LOGO.JPG");
        const std::string logo = con_logo ? immagine(c_ / "archivi" / "LOGO.JPG", 30, 30) : "";
        const std::string cattura = immagine(c_ / "progetti" / "prova_disegno1.jpg", 64, 48);
        listing({"", "", ""});
        scrivi_documento_word(1);
        const docx d(docx_progetto());
        controlla_xml(c_, d);
        std::vector<std::string> attese;
        if (con_logo) attese.push_back(logo);
        attese.push_back(cattura);
        EXPECT_EQ(d.immagini(), attese);
        // Three empty lines give no paragraph at all, so only the pictures count.
        EXPECT_EQ(d.paragrafi.size(), attese.size());
    }
    // No capture, no logo, no line: an empty document still opens.
    std::filesystem::remove(c_ / "archivi" / "LOGO.JPG");
    listing({});
    // With no capture, no logo and no line the package must still unzip and list no paragraphs.
    scrivi_documento_word(0);
    EXPECT_TRUE(docx(docx_progetto()).paragrafi.empty());
}

TEST_F(DocumentoTabulato, NomeChiestoSenzaFileDiProgetto) {
    // Without a project file the name is asked through a save dialog opened on the projects
    // folder; no answer queued in `testi` is taken as a cancel, after which nothing is written or
    // opened.
    file_progetto.clear();
    listing({"una riga"});
    scrivi_documento_word(0);  // cancelled
    EXPECT_TRUE(ui_.aperti.empty());
    EXPECT_EQ(ui_.registro.size(), 1u);
    EXPECT_EQ(ui_.registro[0].tipo, "salva");
    EXPECT_EQ(ui_.cartella_file, cartella_progetti.string());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c_ / "progetti"), {}), 0);

    // The name given without an extension gets ".docx" added.
    ui_.testi.push_back((c_ / "progetti" / "rapporto").string());
    scrivi_documento_word(0);
    EXPECT_EQ(ui_.aperti, std::vector<std::string>{(c_ / "progetti" / "rapporto.docx").string()});
    EXPECT_EQ(docx(c_ / "progetti" / "rapporto.docx").paragrafi[0].testo, "una riga");
}

// Written and opened, the file is named; nothing opens it, the message says so and where the
// file is; it cannot be written, the error names the file, not a missing program.
TEST_F(DocumentoTabulato, NonScrittoONonApertoUnMessaggio) {
    listing({"riga"});
    scrivi_documento_word(0);
    EXPECT_EQ(ui_.messaggi("informazione"),
              std::vector<std::string>{"scritto il file=" + docx_progetto().string()});

    // Second case: the file is written but no application opens it, so a warning carries both the
    // path and the reason.
    ui_.svuota();
    ui_.apre = false;
    scrivi_documento_word(0);
    EXPECT_TRUE(std::filesystem::exists(docx_progetto()));
    EXPECT_EQ(
        ui_.messaggi("avvertimento"),
        std::vector<std::string>{"scritto il file=" + docx_progetto().string() + "\n WORD non installato!"});

    ui_.svuota();
    ui_.aperti.clear();
    ui_.apre = true;
    // Third case: the project's folder does not exist, so the .docx cannot be created; only an
    // error naming that file is shown and nothing is opened.
    file_progetto = (c_ / "manca" / "prova.rete").string();
    scrivi_documento_word(0);
    EXPECT_TRUE(ui_.aperti.empty());
    EXPECT_TRUE(ui_.messaggi("informazione").empty());
    EXPECT_EQ(ui_.messaggi("errore"), std::vector<std::string>{"Impossibile scrivere il file " +
                                                               (c_ / "manca" / "prova.docx").string()});
}

TEST_F(DocumentoTabulato, CatturaMancanteOIlleggibileSaltataConUnaRiga) {
    // picture 2 is missing and picture 3 is not a JPEG: both are left out, each with a line
    // in its place, and the document is written over the old one and opened
    std::ofstream(docx_progetto()) << "vecchio";
    const std::string prima = immagine(c_ / "progetti" / "prova_disegno1.jpg", 10, 10);
    std::ofstream(c_ / "progetti" / "prova_disegno3.jpg") << "non un jpeg";
    const std::string quarta = immagine(c_ / "progetti" / "prova_disegno4.jpg", 20, 10);
    listing({"riga"});
    std::vector<std::string> didascalie;
    scrivi_documento_word(4, [&](const std::string& t) { didascalie.push_back(t); });
    EXPECT_EQ(didascalie.back(), "opzioni esportazione");
    EXPECT_EQ(ui_.aperti, std::vector<std::string>{docx_progetto().string()});
    const docx d(docx_progetto());
    controlla_xml(c_, d);
    // Five paragraphs: the line, picture 1, the two lines standing for pictures 2 and 3, then
    // picture 4, showing a bad capture does not end the numbering.
    ASSERT_EQ(d.paragrafi.size(), 5u);
    EXPECT_EQ(d.paragrafi[0].testo, "riga");
    EXPECT_EQ(d.parti.at(d.paragrafi[1].immagine), prima);
    EXPECT_EQ(d.paragrafi[2].testo,
              "immagine 2 non inserita: il file prova_disegno2.jpg manca o non è un'immagine JPEG leggibile");
    EXPECT_EQ(d.paragrafi[3].testo,
              "immagine 3 non inserita: il file prova_disegno3.jpg manca o non è un'immagine JPEG leggibile");
    for (int k : {2, 3}) {
        EXPECT_TRUE(d.paragrafi[k].immagine.empty());
        EXPECT_FALSE(d.paragrafi[k].grassetto);
    }
    EXPECT_EQ(d.parti.at(d.paragrafi[4].immagine), quarta);
}

TEST_F(DocumentoTabulato, EsportaDopoLaVistaConTutteLeCatture) {
    // Each showing of the result view takes one capture, as the print-screen key does.
    std::vector<std::string> catture;
    // Stands in for the result view: each showing of the form with this name raises the project's
    // capture count and writes the capture with that number, as a real capture would.
    ui_.azione_form = [&](const std::string& nome) {
        if (nome == "Tcad_form1") {
            ++numero_immagini_progetto;
            catture.push_back(immagine(
                c_ / "progetti" / ("prova_disegno" + std::to_string(numero_immagini_progetto) + ".jpg"),
                50 * numero_immagini_progetto, 40));
        }
        return true;
    };
    listing({"riga"});
    esporta_word();
    EXPECT_EQ(docx(docx_progetto()).immagini(), catture);
    // A second output carries the captures of the first too.
    esporta_word();
    ASSERT_EQ(catture.size(), 2u);
    EXPECT_EQ(docx(docx_progetto()).immagini(), catture);
    EXPECT_EQ(ui_.aperti.size(), 2u);
}

TEST_F(DocumentoTabulato, AvviaDocumentoApreIlFile) {
    const auto guida = c_ / "guida.docx";
    // A document that does not exist is refused with errore_file before anything is opened.
    EXPECT_THROW(avvia_documento_word(guida), errore_file);
    std::ofstream(guida) << "x";
    avvia_documento_word(guida);
    EXPECT_EQ(ui_.aperti, std::vector<std::string>{guida.string()});
    ui_.apre = false;
    // When no application opens it, the error carries the Word message alone, without the path.
    try {
        avvia_documento_word(guida);
        ADD_FAILURE();
    } catch (const errore_file& e) {
        EXPECT_STREQ(e.what(), " WORD non installato!");
    }
}

// The document of a calculated network: one paragraph per non-empty line, in order, with
// the "%" marks gone; through the office suite where it is installed, the same text.
class DocumentoTabulatoCalcolato : public DocumentoTabulato {
protected:
    // The program is started once for all the tests of this fixture, before any network is
    // calculated.
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        DocumentoTabulato::SetUp();
        // A fixed clock keeps the date and time lines of the listing the same in every run.
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        modo_batch = 0;
        stop_calcolo = 0;
        calcola_rete((std::filesystem::path(IDRAVEN_FIXTURES) / "tipo_generico.rete").string(), 1);
        // Set after the calculation so the document is written into the temporary projects folder
        // instead of beside the fixture.
        file_progetto = (c_ / "progetti" / "tipo_generico.rete").string();
        // The expected paragraphs: each non-empty listing line in order, its leading "%" removed.
        for (int i = 1; i <= num_righe_visore; ++i)
            if (!righe_visore[i].str().empty())
                attese_.push_back(righe_visore[i].str().starts_with("%") ? righe_visore[i].str().substr(1)
                                                                         : righe_visore[i].str());
    }
    void TearDown() override {
        // Clock and project are reset before the base restores the folders and the interface it
        // installed.
        libera_orologio();
        test::progetto_pulito_da_capo();
        DocumentoTabulato::TearDown();
    }
    std::vector<std::string> attese_;
};

TEST_F(DocumentoTabulatoCalcolato, UnParagrafoPerRigaNonVuota) {
    ASSERT_GT(attese_.size(), 20u);
    ui_.svuota();
    scrivi_documento_word(0);
    const docx d(c_ / "progetti" / "tipo_generico.docx");
    controlla_xml(c_, d);
    std::vector<std::string> testi;
    for (const auto& p : d.paragrafi) testi.push_back(p.testo);
    EXPECT_EQ(testi, attese_);
}

TEST_F(DocumentoTabulatoCalcolato, TestoConvertitoDallaSuiteUgualeAlTabulato) {
    // Skipped, not failed, where the office suite is not installed.
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice non installato";
    scrivi_documento_word(0);
    const auto uscita = c_ / "testo";
    // HOME is the temporary folder so the suite keeps its profile there; the text comes out in
    // UTF-8 into the "testo" folder.
    const std::string comando = "cd '" + c_.percorso().string() + "' && HOME='" + c_.percorso().string() +
                                "' soffice --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '" +
                                uscita.string() + "' progetti/tipo_generico.docx >/dev/null 2>&1";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    std::ifstream f(uscita / "tipo_generico.txt", std::ios::binary);
    std::vector<std::string> righe;
    for (std::string r; std::getline(f, r);) {
        // The UTF-8 byte order mark the conversion puts before the first line, and any line-end
        // characters, are removed before comparing.
        if (r.starts_with("\xEF\xBB\xBF")) r.erase(0, 3);
        while (!r.empty() && (r.back() == '\r' || r.back() == '\n')) r.pop_back();
        righe.push_back(r);
    }
    while (!righe.empty() && righe.back().empty()) righe.pop_back();
    EXPECT_EQ(righe, attese_);
}

}  // namespace

// A project in a folder whose path passes 80 columns: the listing continues its "%file="
// heading with the path on the lines after it; the Word document and the web page keep the
// heading whole, one bold title with the path unbroken, followed by the line after it.
TEST_F(DocumentoTabulatoCalcolato, IntestazioneContinuataUnTitoloIntero) {
    // Sixty characters of folder name plus the rest push the "%file=" heading past 80 columns, so
    // the listing must continue it.
    const std::filesystem::path cartella = c_ / std::string(60, 'c') / "progetti dello studio tecnico";
    std::filesystem::create_directories(cartella);
    const std::filesystem::path progetto = cartella / "tipo_generico.rete";
    std::filesystem::copy_file(std::filesystem::path(IDRAVEN_FIXTURES) / "tipo_generico.rete", progetto);
    calcola_rete(progetto.string(), 1);
    int intestazione = 0;
    for (int i = 1; i <= num_righe_visore && intestazione == 0; ++i)
        if (righe_visore[i].str() == "%file=") intestazione = i;
    ASSERT_GT(intestazione, 0) << "the heading is not continued";
    // The number of listing lines the heading takes, at least the heading and two path lines; the
    // line right after them is the one that must follow the single title.
    const int righe = static_cast<int>(righe_di_80("%file=", progetto.string()).size());
    ASSERT_GE(righe, 3);  // the path itself on two lines at least
    const std::string dopo = righe_visore[intestazione + righe].str();
    ASSERT_FALSE(dopo.empty());

    ui_.svuota();
    scrivi_documento_word(0);
    const docx d(cartella / "tipo_generico.docx");
    controlla_xml(c_, d);
    // The title is the first paragraph starting with "file=", its path joined back into one piece
    // with no break.
    const auto titolo = std::find_if(d.paragrafi.begin(), d.paragrafi.end(),
                                     [](const paragrafo& p) { return p.testo.starts_with("file="); });
    ASSERT_NE(titolo, d.paragrafi.end());
    EXPECT_EQ(titolo->testo, "file=" + progetto.string());
    EXPECT_TRUE(titolo->grassetto && titolo->uniforme);
    ASSERT_NE(titolo + 1, d.paragrafi.end());
    EXPECT_EQ((titolo + 1)->testo, dopo.starts_with("%") ? dopo.substr(1) : dopo);

    const std::vector<std::string> pagina = righe_pagina_html("tipo_generico");
    // The web page must show the same joined heading as one bold line, and after it the next line,
    // bold too when it is a "%" title.
    const auto riga =
        std::find(pagina.begin(), pagina.end(), "<b>" + testo_html("file=" + progetto.string()) + "</b>");
    ASSERT_NE(riga, pagina.end());
    ASSERT_NE(riga + 1, pagina.end());
    EXPECT_EQ(*(riga + 1),
              dopo.starts_with("%") ? "<b>" + testo_html(dopo.substr(1)) + "</b>" : testo_html(dopo));
}
