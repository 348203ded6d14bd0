// The shipped examples for the tests that go over all of them: each one calculated from a
// copy in a scratch folder, from a clean project.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "support/ambiente_test.h"
#include "support/progetto_pulito.h"

namespace idraven::test {

// The examples' project files, sorted by name.
inline std::vector<std::filesystem::path> esempi_spediti() {
    std::vector<std::filesystem::path> esempi;
    for (const auto& e : std::filesystem::directory_iterator(cartella_eseguibile() / "esempi"))
        if (e.path().extension() == ".rete") esempi.push_back(e.path());
    std::sort(esempi.begin(), esempi.end());
    return esempi;
}

// The example copied into the folder and calculated there; the copy's path.
inline std::filesystem::path calcola_copia_esempio(const std::filesystem::path& esempio,
                                                   const std::filesystem::path& cartella) {
    const auto copia = cartella / esempio.filename();
    std::filesystem::copy_file(esempio, copia, std::filesystem::copy_options::overwrite_existing);
    progetto_pulito_da_capo();
    stop_calcolo = 0;
    calcola_rete(copia.string(), 1);
    return copia;
}

}  // namespace idraven::test
