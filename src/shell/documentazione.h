// The help documents of the documentation folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/visore.h"
#include "calc/driver/dimensionamento_progetto.h"

namespace idraven {


// The help document of a help code (a file of cartella_documentazione); codes outside the
// table give "helpgener_" + code + ".rtf".
std::string nome_help_rtf(int codice);
// Sets file_help; shows the document (form "Tform_help_rtf") when it exists in
// cartella_documentazione, else the fatal-error message naming it. True when shown.
bool mostra_help_rtf(int codice);

// The slide shows: the current page of the quick help (1..14) and of the usage guide (1..15).
inline constexpr int pagine_help_rapido = 14;
inline constexpr int pagine_guida = 15;
extern int pagina_rapido;
extern int pagina_guida;
// The picture of a page (a file of cartella_documentazione_base) and the caption lines of a
// quick-help page.
std::string immagine_pagina_rapido(int pagina);
std::vector<std::string> didascalia_pagina_rapido(int pagina);
std::string immagine_pagina_guida(int pagina);

// The sprinkler-builder help: its text lines and its two pictures (in cartella_immagini).
std::vector<std::string> righe_aiuto_sprinkler();

}  // namespace idraven
