// The calculation listing as a Word document with the screen captures, and the opening of
// a Word document for the user.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/testo.h"

namespace idraven {

class documento_word;

// The message when nothing opens the written document.
extern const char* const avviso_word_non_installato;  // " WORD non installato!"

// raccogli_schermate, then scrivi_documento_word with the number of captures.
void esporta_word(const std::function<void(const std::string&)>& didascalia = {});

// Writes righe_visore as a Word document: the logo (logo.jpg of cartella_archivi, when
// there is one), each non-empty line a paragraph in Courier New size 10 ("%" lines without
// the mark, bold in the same size, so that title lines stand over their columns; a heading
// continued on the next lines one title, whole: titolo_continuato), then the
// project's pictures 1..n (file_immagine_progetto) as wide as the text. The file is the project file with
// ".docx" in place of its extension (asked when the project has no file; cancelled: nothing is written); it
// is written through a temporary file and opened with the desktop's default application. A file that cannot
// be written is named in an error message ("Impossibile scrivere il file ..."); one written that nothing
// opens gives " WORD non installato!" and where the file is. A capture that is missing or cannot be read is
// left out, a line in its place saying so. `didascalia`, when given, receives the captions of the output form
// ("lancio word..", then "opzioni esportazione").
void scrivi_documento_word(int n, const std::function<void(const std::string&)>& didascalia = {});

// Line i of righe_visore.
stringa riga_visore(int i);

// A heading of the listing whole: line i ("%" and its text) with the lines after it, up to
// line `ultima`, that continue it with the name of a file it names (file_progetto, the
// compared files nomi_confronto) as righe_di_80 continues a line past 80 columns. Its text
// without the mark, the file whole, and the number of lines it takes (1 when it is not
// continued).
struct intestazione_continuata {
    std::string testo;
    int righe = 1;
};
intestazione_continuata titolo_continuato(int i, int ultima);

// The text as a paragraph of its own in bold size 10, then back to plain.
void word_scrivi_titolo(documento_word& documento, const std::string& testo);
// Ends n paragraphs.
void word_nuovi_paragrafi(documento_word& documento, int n);

// Opens the Word document with the desktop's default application. errore_file when the
// file does not exist or nothing opens it (the caller's action ends with its message).
void avvia_documento_word(const std::filesystem::path& file);

}  // namespace idraven
