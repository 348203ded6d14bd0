// Word documents as .docx packages: paragraphs of typed text in the font, weight and size
// in force when it was typed, and JPEG pictures inline, each in a paragraph of its own,
// as wide as the text. The package is written with libzip.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace idraven {

class documento_word {
public:
    // Font of the text typed next: name, bold, size in points (halves kept).
    void imposta_carattere(std::string_view nome);
    void imposta_grassetto(bool grassetto);
    void imposta_dimensione(double punti);

    // Text added to the current paragraph.
    void scrivi_testo(std::string_view testo);
    // Ends the current paragraph (an empty one when nothing was typed).
    void nuovo_paragrafo();
    // The JPEG file as a picture in a paragraph of its own, after the current paragraph
    // (ended when it holds text); errore_file when it cannot be read or is not a JPEG.
    void aggiungi_immagine(const std::filesystem::path& file_jpeg);

    // Writes the package through a temporary file renamed over the old one (a failed
    // write leaves the old file as it was); errore_file naming the file. The document
    // stays as it is and can be written again.
    void salva(const std::filesystem::path& file) const;

private:
    struct tratto {
        std::string testo;
        std::string carattere;
        bool grassetto = false;
        int mezzi_punti = 20;  // w:sz
    };
    struct immagine {
        std::vector<std::uint8_t> dati;
        std::string nome;
        int larghezza = 0;  // pixels
        int altezza = 0;
    };
    struct paragrafo {
        std::vector<tratto> tratti;
        int immagine = 0;  // 1-based index in immagini_, 0: a text paragraph
    };

    std::string xml_documento() const;

    std::vector<paragrafo> paragrafi_;
    paragrafo corrente_;
    bool corrente_aperto_ = false;
    std::vector<immagine> immagini_;
    std::string carattere_ = "Times New Roman";
    bool grassetto_ = false;
    int mezzi_punti_ = 24;
};

// The text as every export writes it: valid UTF-8 sequences as they are, each other byte
// read as Windows-1252, control characters other than tab (DEL too) dropped.
std::string testo_esportato(std::string_view testo);

// testo_esportato with & < > " ' as XML entities, so that it always makes well-formed XML.
std::string testo_xml(std::string_view testo);

}  // namespace idraven
