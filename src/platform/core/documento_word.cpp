/*
 * Builds a .docx package in memory from text paragraphs and inline JPEG pictures, then hands the
 * bytes to scrivi_file_sostituendo so the old file is replaced in one step. The font setters
 * change the state that scrivi_testo stamps on each run. nuovo_paragrafo and aggiungi_immagine
 * move the current paragraph into paragrafi_. salva builds the XML parts, zips them with
 * archivio_zip (which only points at each entry's bytes until chiudi) and writes the result.
 * Picture k is tied together in three places: the entry media/imagek.jpeg, the relationship
 * rId(k+1) and paragrafo::immagine == k.
 */
#include "platform/core/documento_word.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "base/errori.h"
#include "base/testo.h"
#include "platform/core/file_sicuro.h"
#include "platform/core/jpeg.h"

namespace idraven {

namespace {

// A4 page with 2 cm margins, in twentieths of a point: the text is 9638 wide, room for a
// line of 80 characters of Courier New at size 10.
constexpr long pagina_larghezza = 11906;
// With the 2 cm margin the text area is 11906 - 2268 = 9638 twips wide and 16838 - 2268 = 14570
// twips tall.
constexpr long pagina_altezza = 16838;
constexpr long margine = 1134;
// 914400 EMU per inch divided by 1440 twips per inch gives 635, so the text area is 6120130 by
// 9251950 EMU.
constexpr long emu_per_twip = 635;
constexpr long testo_larghezza_emu = (pagina_larghezza - 2 * margine) * emu_per_twip;
constexpr long testo_altezza_emu = (pagina_altezza - 2 * margine) * emu_per_twip;

constexpr const char* ns_w = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* ns_r = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* ns_wp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* ns_a = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* ns_pic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr const char* rel_tipo = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

const char* const xml_intestazione = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The jpeg Default covers every media entry without an Override, so the entries must keep the
// .jpeg extension that salva and xml_relazioni_documento give them.
std::string xml_tipi_contenuto() {
    return std::string(xml_intestazione) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
           "<Override PartName=\"/word/document.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/"
           ">"
           "<Override PartName=\"/word/styles.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
           "</Types>";
}

// The package's single relationship points to the main part; its Target must match the entry name
// salva uses.
std::string xml_relazioni_pacchetto() {
    return std::string(xml_intestazione) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"" +
           rel_tipo + "officeDocument\" Target=\"word/document.xml\"/></Relationships>";
}

// rId1 the styles, rId(k + 1) picture k.
std::string xml_relazioni_documento(std::size_t immagini) {
    std::string xml = std::string(xml_intestazione) +
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"rId1\" Type=\"" +
                      rel_tipo + "styles\" Target=\"styles.xml\"/>";
    // Starts at 1 because rId1 is taken by the styles; with no pictures only the styles
    // relationship is written.
    for (std::size_t k = 1; k <= immagini; ++k)
        xml += "<Relationship Id=\"rId" + std::to_string(k + 1) + "\" Type=\"" + rel_tipo +
               "image\" Target=\"media/image" + std::to_string(k) + ".jpeg\"/>";
    return xml + "</Relationships>";
}

// The Normal style without spacing between paragraphs and with single lines.
std::string xml_stili() {
    return std::string(xml_intestazione) + "<w:styles xmlns:w=\"" + ns_w +
           "\">"
           "<w:docDefaults><w:rPrDefault><w:rPr>"
           "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\"/>"
           "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/><w:lang w:val=\"it-IT\"/>"
           "</w:rPr></w:rPrDefault>"
           "<w:pPrDefault><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
           "</w:pPr></w:pPrDefault></w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
           "<w:qFormat/><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
           "</w:pPr></w:style>"
           "</w:styles>";
}

// Reads the whole file; an empty file gives an empty vector, and open or read failures throw
// errore_file naming the file.
std::vector<std::uint8_t> leggi_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw errore_file("Il file " + file.string() + " non esiste o non si può leggere");
    std::vector<std::uint8_t> dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw errore_file("Errore di lettura del file " + file.string());
    return dati;
}

// A zip archive assembled in memory.
class archivio_zip {
public:
    // zip_open_from_source takes over one reference to the buffer source, and zip_source_keep adds
    // a second, so the source outlives zip_close and chiudi can read the finished archive back
    // from it.
    archivio_zip() {
        zip_error_t errore;
        zip_error_init(&errore);
        sorgente_ = zip_source_buffer_create(nullptr, 0, 0, &errore);
        if (sorgente_) {
            zip_source_keep(sorgente_);
            zip_ = zip_open_from_source(sorgente_, ZIP_TRUNCATE, &errore);
        }
        zip_error_fini(&errore);
        if (!zip_) throw errore_file("Impossibile preparare il documento");
    }
    // zip_ is still set only when chiudi was not reached or zip_close failed; discarding it drops
    // the unfinished archive.
    ~archivio_zip() {
        if (zip_) zip_discard(zip_);
        if (sorgente_) zip_source_free(sorgente_);
    }
    archivio_zip(const archivio_zip&) = delete;
    archivio_zip& operator=(const archivio_zip&) = delete;

    // The data must live until chiudi.
    void aggiungi(const char* nome, const void* dati, std::size_t n, bool comprimi) {
        // With freep 0 libzip neither copies nor frees the data, which is why the caller must keep
        // it alive until chiudi.
        zip_source_t* s = zip_source_buffer(zip_, dati, n, 0);
        if (!s) throw errore_file("Impossibile preparare il documento");
        const zip_int64_t indice = zip_file_add(zip_, nome, s, ZIP_FL_ENC_UTF_8);
        if (indice < 0) {
            // After a failed zip_file_add the source still belongs to the caller, so it is freed
            // here.
            zip_source_free(s);
            throw errore_file("Impossibile preparare il documento");
        }
        // salva stores the JPEG entries uncompressed because deflating already compressed data
        // gains nothing.
        zip_set_file_compression(zip_, static_cast<zip_uint64_t>(indice),
                                 comprimi ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }

    std::vector<std::uint8_t> chiudi() {
        const int esito = zip_close(zip_);
        if (esito < 0) throw errore_file("Impossibile preparare il documento");
        // Cleared only after a successful close; after a failed close the handle stays valid for
        // the destructor to discard.
        zip_ = nullptr;
        std::vector<std::uint8_t> dati;
        // The archive now sits in the buffer source; it is reopened and measured by seeking to its
        // end before being read whole.
        if (zip_source_open(sorgente_) < 0) throw errore_file("Impossibile preparare il documento");
        zip_source_seek(sorgente_, 0, SEEK_END);
        const zip_int64_t n = zip_source_tell(sorgente_);
        zip_source_seek(sorgente_, 0, SEEK_SET);
        dati.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        const zip_int64_t letti = dati.empty() ? 0 : zip_source_read(sorgente_, dati.data(), dati.size());
        zip_source_close(sorgente_);
        // A short read would give a truncated package, so it is treated as a failure like the
        // others.
        if (letti != static_cast<zip_int64_t>(dati.size()))
            throw errore_file("Impossibile preparare il documento");
        return dati;
    }

private:
    zip_source_t* sorgente_ = nullptr;
    zip_t* zip_ = nullptr;
};

}  // namespace

std::string testo_esportato(std::string_view testo) {
    const auto controllo = [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
    };
    // Fast path: text that is already valid UTF-8 with no control characters is copied unchanged.
    if (utf8_valido(testo) && std::none_of(testo.begin(), testo.end(), controllo)) return std::string(testo);
    std::string r;
    r.reserve(testo.size() + 8);
    for (std::size_t i = 0; i < testo.size();) {
        const unsigned char c = static_cast<unsigned char>(testo[i]);
        // the bytes of the sequence a lead byte announces
        const std::size_t n = c < 0x80             ? 1
                              : (c & 0xE0) == 0xC0 ? 2
                              : (c & 0xF0) == 0xE0 ? 3
                              : (c & 0xF8) == 0xF0 ? 4
                                                   : 0;
        // A complete, valid multibyte sequence is kept whole. ASCII bytes never take this branch
        // because it requires n > 1.
        if (n > 1 && i + n <= testo.size() && utf8_valido(testo.substr(i, n))) {
            r.append(testo.substr(i, n));
            i += n;
            continue;
        }
        // A byte left here is ASCII (n == 1, kept unless it is a control) or a stray byte of 0x80
        // or above, converted as a single Windows-1252 byte. In "caff\xE8" the 0xE8 announces
        // three bytes but only one remains, so it is converted on its own.
        if (!controllo(testo[i])) r += n == 1 ? std::string(1, testo[i]) : da_windows1252(testo.substr(i, 1));
        ++i;
    }
    return r;
}

std::string testo_xml(std::string_view testo) {
    // Cleaning comes first because control characters other than tab, newline and carriage return
    // cannot appear in XML 1.0 even as escaped text.
    const std::string utf8 = testo_esportato(testo);
    std::string xml;
    xml.reserve(utf8.size() + 16);
    for (const char c : utf8) {
        switch (c) {
            case '&':
                xml += "&amp;";
                break;
            case '<':
                xml += "&lt;";
                break;
            case '>':
                xml += "&gt;";
                break;
            case '"':
                xml += "&quot;";
                break;
            case '\'':
                xml += "&apos;";
                break;
            default:
                xml += c;
        }
    }
    return xml;
}

void documento_word::imposta_carattere(std::string_view nome) { carattere_ = std::string(nome); }
void documento_word::imposta_grassetto(bool grassetto) { grassetto_ = grassetto; }
void documento_word::imposta_dimensione(double punti) {
    // Half-points, rounded half away from zero: 10.25 pt gives 20.5, rounded to 21, i.e. 10.5 pt.
    // The clamp keeps w:sz between 2 and 3276 (1 to 1638 pt).
    mezzi_punti_ = std::clamp(static_cast<int>(std::lround(punti * 2)), 2, 3276);
}

void documento_word::scrivi_testo(std::string_view testo) {
    // Set before the empty check so that even scrivi_testo("") makes xml_documento write the
    // current paragraph, empty.
    corrente_aperto_ = true;
    if (testo.empty()) return;
    auto& tratti = corrente_.tratti;
    // Text in the same font, weight and size joins the last run: "Ciao" then " mondo" become one
    // run "Ciao mondo".
    if (!tratti.empty() && tratti.back().carattere == carattere_ && tratti.back().grassetto == grassetto_ &&
        tratti.back().mezzi_punti == mezzi_punti_) {
        tratti.back().testo += testo;
        return;
    }
    tratti.push_back({std::string(testo), carattere_, grassetto_, mezzi_punti_});
}

void documento_word::nuovo_paragrafo() {
    // Pushed even with no runs, which is how an empty paragraph is made.
    paragrafi_.push_back(std::move(corrente_));
    corrente_ = {};
    corrente_aperto_ = false;
}

void documento_word::aggiungi_immagine(const std::filesystem::path& file_jpeg) {
    immagine img;
    img.dati = leggi_file(file_jpeg);
    immagine_rgb decodificata;
    try {
        // The picture is decoded only for its pixel size; the JPEG bytes go into the package
        // unchanged.
        decodificata = decodifica_jpeg(img.dati);
    } catch (const errore_file&) {
        // Every throw comes before any member changes, so a failed call leaves the document as it
        // was.
        throw errore_file("Il file " + file_jpeg.string() + " non è un'immagine JPEG leggibile");
    }
    img.larghezza = decodificata.larghezza;
    img.altezza = decodificata.altezza;
    img.nome = file_jpeg.filename().string();
    // Only a current paragraph holding runs is kept; one opened by an empty scrivi_testo is
    // dropped.
    if (!corrente_.tratti.empty()) nuovo_paragrafo();
    immagini_.push_back(std::move(img));
    paragrafo p;
    // The index taken after push_back is 1-based, matching rId(k + 1) and media/imagek.jpeg.
    p.immagine = static_cast<int>(immagini_.size());
    paragrafi_.push_back(std::move(p));
    corrente_ = {};
    corrente_aperto_ = false;
}

std::string documento_word::xml_documento() const {
    std::string xml = std::string(xml_intestazione) + "<w:document xmlns:w=\"" + ns_w + "\" xmlns:r=\"" +
                      ns_r + "\" xmlns:wp=\"" + ns_wp + "\" xmlns:a=\"" + ns_a + "\" xmlns:pic=\"" + ns_pic +
                      "\"><w:body>";
    std::string proprieta, carattere_proprieta;
    bool grassetto_proprieta = false;
    int mezzi_punti_proprieta = -1;
    const auto scrivi_paragrafo = [&](const paragrafo& p) {
        if (p.immagine > 0) {
            const immagine& img = immagini_[static_cast<std::size_t>(p.immagine - 1)];
            // As wide as the text, never taller than it.
            double cx = static_cast<double>(testo_larghezza_emu);
            // std::max guards against a zero width. For 4000x3000 pixels cy = 6120130 * 3000 /
            // 4000 = 4590097.5, which fits.
            double cy = cx * img.altezza / std::max(img.larghezza, 1);
            // A picture taller than the text is shrunk to the text height with the same
            // proportions: 1000x2000 gives cy 12240260, so cx is halved to 3060065 and cy becomes
            // 9251950.
            if (cy > testo_altezza_emu) {
                cx *= testo_altezza_emu / cy;
                cy = static_cast<double>(testo_altezza_emu);
            }
            const std::string ext = "cx=\"" + std::to_string(std::lround(cx)) + "\" cy=\"" +
                                    std::to_string(std::lround(cy)) + "\"";
            // The picture number doubles as the drawing id, which only has to be unique in the
            // document.
            const std::string id = std::to_string(p.immagine);
            const std::string nome = testo_xml(img.nome);
            xml +=
                "<w:p><w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" "
                "distR=\"0\"><wp:extent " +
                ext + "/><wp:docPr id=\"" + id + "\" name=\"Immagine " + id +
                "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
                "<a:graphic><a:graphicData uri=\"" +
                ns_pic + "\"><pic:pic><pic:nvPicPr><pic:cNvPr id=\"" + id + "\" name=\"" + nome +
                "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rId" +
                std::to_string(p.immagine + 1) +
                "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" "
                "y=\"0\"/><a:ext " +
                ext +
                "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
                "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
            return;
        }
        xml += "<w:p>";
        for (const tratto& t : p.tratti) {
            // the run's properties as the run before had them, most often, written once
            if (t.carattere != carattere_proprieta || t.grassetto != grassetto_proprieta ||
                t.mezzi_punti != mezzi_punti_proprieta) {
                // The cache lives across paragraphs. The initial size of -1 never matches a
                // clamped size, so the first run always builds the string. Every run still writes
                // its full properties; only rebuilding the string is saved.
                carattere_proprieta = t.carattere;
                grassetto_proprieta = t.grassetto;
                mezzi_punti_proprieta = t.mezzi_punti;
                const std::string car = testo_xml(t.carattere);
                const std::string sz = std::to_string(t.mezzi_punti);
                proprieta = "<w:r><w:rPr><w:rFonts w:ascii=\"" + car + "\" w:hAnsi=\"" + car + "\" w:cs=\"" +
                            car + "\"/>";
                if (t.grassetto) proprieta += "<w:b/><w:bCs/>";
                proprieta += "<w:sz w:val=\"" + sz + "\"/><w:szCs w:val=\"" + sz +
                             "\"/></w:rPr><w:t xml:space=\"preserve\">";
            }
            xml += proprieta;
            xml += testo_xml(t.testo);
            xml += "</w:t></w:r>";
        }
        xml += "</w:p>";
    };
    // room for every run's properties: a long document is not copied as it grows
    std::size_t stima = xml.size() + 1024;
    // About 192 bytes of fixed markup per run plus the font name written three times, and 2048
    // bytes for a picture's drawing markup. Overestimating only costs spare capacity.
    const auto stima_paragrafo = [&](const paragrafo& p) {
        stima += 16 + (p.immagine > 0 ? 2048 : 0);
        for (const tratto& t : p.tratti) stima += 3 * t.carattere.size() + t.testo.size() + 192;
    };
    for (const paragrafo& p : paragrafi_) stima_paragrafo(p);
    // The current paragraph is counted even when it will not be written; this only makes the
    // estimate larger.
    stima_paragrafo(corrente_);
    xml.reserve(stima);
    for (const paragrafo& p : paragrafi_) scrivi_paragrafo(p);
    // The unfinished paragraph is written without being moved into paragrafi_, so salva stays
    // const and later text still joins it.
    if (corrente_aperto_ || !corrente_.tratti.empty()) scrivi_paragrafo(corrente_);
    // sectPr must be the last child of w:body; 709 twips is the header and footer distance.
    xml += "<w:sectPr><w:pgSz w:w=\"" + std::to_string(pagina_larghezza) + "\" w:h=\"" +
           std::to_string(pagina_altezza) + "\"/><w:pgMar w:top=\"" + std::to_string(margine) +
           "\" w:right=\"" + std::to_string(margine) + "\" w:bottom=\"" + std::to_string(margine) +
           "\" w:left=\"" + std::to_string(margine) +
           "\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/></w:sectPr>";
    xml += "</w:body></w:document>";
    return xml;
}

void documento_word::salva(const std::filesystem::path& file) const {
    // All the XML strings and entry names are locals that outlive chiudi, as aggiungi requires.
    const std::string tipi = xml_tipi_contenuto();
    const std::string relazioni = xml_relazioni_pacchetto();
    const std::string relazioni_documento = xml_relazioni_documento(immagini_.size());
    const std::string stili = xml_stili();
    const std::string documento = xml_documento();
    std::vector<std::string> nomi_media;
    for (std::size_t k = 1; k <= immagini_.size(); ++k)
        nomi_media.push_back("word/media/image" + std::to_string(k) + ".jpeg");
    std::vector<std::uint8_t> pacchetto;
    try {
        archivio_zip zip;
        zip.aggiungi("[Content_Types].xml", tipi.data(), tipi.size(), true);
        zip.aggiungi("_rels/.rels", relazioni.data(), relazioni.size(), true);
        zip.aggiungi("word/document.xml", documento.data(), documento.size(), true);
        zip.aggiungi("word/styles.xml", stili.data(), stili.size(), true);
        zip.aggiungi("word/_rels/document.xml.rels", relazioni_documento.data(), relazioni_documento.size(),
                     true);
        for (std::size_t k = 0; k < immagini_.size(); ++k)
            zip.aggiungi(nomi_media[k].c_str(), immagini_[k].dati.data(), immagini_[k].dati.size(), false);
        pacchetto = zip.chiudi();
    } catch (const errore_file&) {
        throw errore_file("Impossibile scrivere il file " + file.string());
    }
    scrivi_file_sostituendo(
        file, std::string_view(reinterpret_cast<const char*>(pacchetto.data()), pacchetto.size()));
}

}  // namespace idraven
