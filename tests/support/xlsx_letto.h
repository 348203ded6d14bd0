// A written .xlsx read back from its XML: unzipped into a folder, its shared strings, the
// elements of its cells and the texts its sheets hold.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace idraven::test {

inline std::string leggi_file(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// XML text with its five entities replaced by their characters.
inline std::string senza_entita(std::string s) {
    const std::pair<const char*, const char*> entita[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [da, a] : entita)
        for (std::size_t p = s.find(da); p != std::string::npos; p = s.find(da, p + 1))
            s.replace(p, std::strlen(da), a);
    return s;
}

// The parts of an .xlsx unzipped into a folder.
struct xlsx_aperto {
    std::filesystem::path cartella;
    std::vector<std::string> condivise;  // shared strings in order

    xlsx_aperto(const std::filesystem::path& file, const std::filesystem::path& dove) : cartella(dove) {
        const std::string comando = "unzip -qq -o '" + file.string() + "' -d '" + dove.string() + "'";
        if (std::system(comando.c_str()) != 0) throw std::runtime_error("unzip " + file.string());
        const std::string sst = leggi_file(dove / "xl/sharedStrings.xml");
        const std::regex si("<si>(?:<t[^>]*>([^<]*)</t>)?</si>");
        for (auto it = std::sregex_iterator(sst.begin(), sst.end(), si); it != std::sregex_iterator(); ++it)
            condivise.push_back(senza_entita((*it)[1].str()));
    }
    std::string parte(const std::string& nome) const { return leggi_file(cartella / nome); }
    std::string foglio(int n) const { return parte("xl/worksheets/sheet" + std::to_string(n) + ".xml"); }

    // The element <c r="rif" ...>...</c> of a sheet ("" when the cell is not there).
    static std::string elemento(const std::string& xml, const std::string& rif) {
        const std::size_t p = xml.find("<c r=\"" + rif + "\"");
        if (p == std::string::npos) return {};
        const std::size_t chiusa = xml.find('>', p);
        if (xml[chiusa - 1] == '/') return xml.substr(p, chiusa + 1 - p);
        return xml.substr(p, xml.find("</c>", p) + 4 - p);
    }
    // The text of the first element <tag> in xml ("" when none).
    static std::string dentro(const std::string& xml, const std::string& tag) {
        std::smatch m;
        std::regex_search(xml, m, std::regex("<" + tag + "(?: [^>]*)?>([^<]*)</" + tag + ">"));
        return m.empty() ? std::string() : senza_entita(m[1].str());
    }
    // The text of a string cell, shared or in the cell.
    std::string testo_cella(const std::string& elemento_cella) const {
        if (elemento_cella.find("t=\"inlineStr\"") != std::string::npos) return dentro(elemento_cella, "t");
        if (elemento_cella.find("t=\"s\"") == std::string::npos) return {};
        return condivise.at(std::stoul(dentro(elemento_cella, "v")));
    }
    std::string testo(int n, const std::string& rif) const { return testo_cella(elemento(foglio(n), rif)); }
    // The texts of the string cells of sheet n, row by row.
    std::vector<std::string> testi(int n) const {
        const std::string xml = foglio(n);
        const std::regex cella("<c [^>]*t=\"(?:s|inlineStr)\"[^>]*>.*?</c>");
        std::vector<std::string> r;
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), cella); it != std::sregex_iterator();
             ++it)
            r.push_back(testo_cella(it->str()));
        return r;
    }
};

// Every XML part of an unzipped package passes xmllint.
inline void parti_ben_formate(const std::filesystem::path& cartella) {
    int parti = 0;
    for (const auto& v : std::filesystem::recursive_directory_iterator(cartella)) {
        const std::string e = v.path().extension().string();
        if (e != ".xml" && e != ".rels") continue;
        ++parti;
        const std::string comando = "xmllint --noout '" + v.path().string() + "'";
        EXPECT_EQ(std::system(comando.c_str()), 0) << v.path();
    }
    EXPECT_GE(parti, 8);
}

}  // namespace idraven::test
