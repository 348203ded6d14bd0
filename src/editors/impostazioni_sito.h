// The address of the maker's web site and its support e-mail: settings of the file
// sistema/sito_web.txt ("SITO=" and "EMAIL=" lines).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace idraven {

struct impostazioni_web {
    std::string sito;   // "http://host[:port]/", ending in "/"
    std::string email;  // support address
};

// The settings of a file; the placeholders for what it does not give (or when it cannot be
// read).
impostazioni_web leggi_impostazioni_web(const std::filesystem::path& file);
// The settings in use: read from cartella_sistema at the first call; tests may set them.
impostazioni_web& impostazioni_sito();

// The maker's web site, ending in "/".
std::string indirizzo_sito();

// The text without the blanks (std::isspace) at either end.
std::string ripulito(std::string_view s);

}  // namespace idraven
