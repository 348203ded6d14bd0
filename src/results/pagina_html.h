// The HTML page of the calculation listing: the text between the tables in preformatted
// blocks, each table of the index as an HTML table, then the project's screen pictures.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace idraven {

// The text as page text or attribute value: escaped as the Word document's XML (testo_xml),
// so the page is valid UTF-8 whatever bytes a file name or a listing line holds.
std::string testo_html(std::string_view testo);

// The lines of the page (without line ends), a valid HTML page in Italian titled with the
// project's name `progetto`: the listing righe_visore 1..num_righe_visore with the tables
// of indice_tabelle, then the pictures 1..numero_immagini_progetto by their names beside
// the page (nome_immagine_pagina), linked relatively; a picture the project does not have
// is left out with a line saying so. Index entries that lie outside the stored lines are
// skipped.
std::vector<std::string> righe_pagina_html(const std::string& progetto);
// The same page as one text, each line ended by "\n": what scrivi_pagina_html writes.
std::string testo_pagina_html(const std::string& progetto);

// The name of the page's picture k beside it: progetto + "_disegno" + k + ".jpg".
std::string nome_immagine_pagina(const std::string& progetto, int k);

// Copies the project's pictures 1..numero_immagini_progetto (file_immagine_progetto) beside
// the page, named after it (nome_immagine_pagina of its name without extension); a picture
// that does not exist is passed over (the page names it missing), one that cannot be read
// or written raises errore_file.
void copia_immagini_pagina(const std::filesystem::path& file);

// Writes the page named after its file (UTF-8, a temporary file renamed over the old one;
// errore_file when it cannot be written) and its pictures beside it, shows "scritto il
// file=" + name and opens it with apri_url_explorer.
void scrivi_pagina_html(const std::filesystem::path& file);

// Collects the screen pictures (raccogli_schermate), then writes the page named after the
// project file with the extension ".htm"; a project without a file asks the name (cancel
// writes nothing).
void esporta_html();

// Shows an address or a local file in the desktop's browser; a message when nothing opens it.
void apri_url_explorer(const std::string& indirizzo);

}  // namespace idraven
