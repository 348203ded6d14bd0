// The number of pages of a PDF file written by the printer, for the printing tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace idraven::test {

// Pages of a PDF file (its page objects); -1 when the file is not a PDF.
inline int pagine_pdf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (dati.rfind("%PDF", 0) != 0 || dati.find("%%EOF") == std::string::npos) return -1;
    static const std::regex pagina("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(dati.begin(), dati.end(), pagina), std::sregex_iterator()));
}

}  // namespace idraven::test
