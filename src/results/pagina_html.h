// The HTML page of the calculation listing: the text between the tables in preformatted
// blocks, each table of the index as an HTML table, then the project's screen pictures.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace idraven {

// The text with & < > " replaced by their entities, for page text and attribute values.
std::string testo_html(std::string_view testo);

// The lines of the page (without line ends): the head titled with `titolo`, the listing
// righe_visore 1..num_righe_visore with the tables of indice_tabelle, and the pictures
// 1..numero_immagini_progetto of cartella_progetti as file URLs. Index entries that lie
// outside the stored lines are skipped.
std::vector<std::string> righe_pagina_html(const std::string& titolo);

// Writes the page (UTF-8, a temporary file renamed over the old one; errore_file when it
// cannot be written), shows "scritto il file=" + name and opens it with apri_url_explorer.
void scrivi_pagina_html(const std::filesystem::path& file);

// Collects the screen pictures (raccogli_schermate), then writes the page named after the
// project file with the extension ".htm"; a project without a file asks the name (cancel
// writes nothing).
void esporta_html();

// Shows an address or a local file in the desktop's browser; a message when nothing opens it.
void apri_url_explorer(const std::string& indirizzo);

}  // namespace idraven
