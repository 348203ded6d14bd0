/*
 * Maps a data file name onto the path that actually exists on disk, matching each component of the
 * name against a folder's entries without regard to letter case. The resolved path is built
 * component by component under the given folder. file_presente applies the same lookup to a full
 * path and tests whether the result is a regular file.
 */
#include "base/file_dati.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace idraven {

namespace {

bool uguali_senza_maiuscole(const std::string& a, const std::string& b) {
    // The sizes are compared first, so std::equal never reads past the end of b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::filesystem::path risolvi_file_dati(const std::filesystem::path& cartella, std::string_view nome) {
    std::string n(nome);
    std::replace(n.begin(), n.end(), '\\', '/');
    std::filesystem::path relativo(n);
    // An absolute name loses its root and is resolved under the folder like a relative one.
    if (relativo.is_absolute()) relativo = relativo.relative_path();
    std::filesystem::path risultato = cartella;
    bool trovato_tutto = true;
    for (const auto& parte : relativo) {
        std::string p = parte.string();
        if (p.empty() || p == ".") continue;
        std::filesystem::path candidato = risultato / parte;
        std::error_code ec;
        // After a component is not found, the later components are not searched and are appended
        // as given. For example, "Dati\Tubi.TXT" resolves to folder/dati/tubi.txt when that file
        // exists.
        if (trovato_tutto && !std::filesystem::exists(candidato, ec)) {
            bool trovato = false;
            // With the error_code overload, a folder that cannot be listed yields no entries, so
            // the component counts as not found.
            for (const auto& voce : std::filesystem::directory_iterator(risultato, ec)) {
                if (uguali_senza_maiuscole(voce.path().filename().string(), p)) {
                    candidato = voce.path();
                    trovato = true;
                    break;
                }
            }
            if (!trovato) trovato_tutto = false;
        }
        risultato = candidato;
    }
    return risultato;
}

bool file_presente(const std::filesystem::path& percorso) {
    std::error_code ec;
    // Only the file name is looked up; the parent folder is taken as given.
    return std::filesystem::is_regular_file(
        risolvi_file_dati(percorso.parent_path(), percorso.filename().string()), ec);
}

}  // namespace idraven
