// Rich text (RTF) documents of the listings and the help: the subset the program writes
// and reads: paragraphs of runs with font, size, bold, italic and colour.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/colori.h"

namespace idraven {

struct tratto_rtf {
    std::string testo;                      // UTF-8
    std::string carattere = "Courier New";  // font name as the document names it
    double punti = 12;
    bool grassetto = false;
    bool corsivo = false;
    colore tinta = colori::nero;
    bool operator==(const tratto_rtf&) const = default;
};

using paragrafo_rtf = std::vector<tratto_rtf>;  // an empty paragraph is an empty line

struct documento_rtf {
    std::vector<paragrafo_rtf> paragrafi;
    bool operator==(const documento_rtf&) const = default;
};

// The RTF text of a document: font and colour tables, one \par a paragraph; characters
// outside ASCII as \uN? escapes, and "\", "{", "}" escaped.
std::string componi_rtf(const documento_rtf& documento);
// Reads RTF back (the subset above; unknown control words and destinations are skipped,
// \'hh is Windows-1252, \uN with its fallback). Nothing when the text is not RTF.
std::optional<documento_rtf> interpreta_rtf(std::string_view rtf);

// Writes the document (temporary file renamed over the old one); errore_file naming the
// file when it cannot be written.
void salva_rtf(const std::filesystem::path& percorso, const documento_rtf& documento);
// Nothing when the file is missing or not RTF.
std::optional<documento_rtf> carica_rtf(const std::filesystem::path& percorso);

}  // namespace idraven
