// The calculation binds its texts to the drawing through the grid of the drawing's nodes and
// branches, never by a scan of every node or branch for each text: one scan a text made the
// road quadratic in the nodes. The grid's answers are those of the scans (calc/
// test_indice_disegno.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/stato_casi_calcolo.h"
#include "calc/driver/calcola_rete.h"
#include "calc/reti_generate.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "input/valori_comandi.h"
#include "support/ambiente_test.h"
#include "support/esempi_modificati.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

class RicercaIndicizzata : public test::calcolo_esempi {
protected:
    // The plain scans run by the whole calculation of the project file.
    std::uint64_t scansioni_del_calcolo(const fs::path& file) {
        ui_->svuota();
        const std::uint64_t prima = ricerche_per_scansione();
        calcola_rete(file.string(), 1);
        return ricerche_per_scansione() - prima;
    }
};

// A building of 10 risers and 100 users whose texts are all read before the analysis (the
// check of the commands' values and the choice of the kind) and again in it.
TEST_F(RicercaIndicizzata, EdificioGeneratoSenzaScansioni) {
    test::disegna_edificio(10, true, test::carichi_edificio::un_apparecchio);
    const fs::path file = cartella_ / "edificio.rete";
    scrivi_file_rete(file);
    EXPECT_EQ(scansioni_del_calcolo(file), 0u);
    EXPECT_EQ(num_utenze, 100);
}

// Every shipped example: its texts lie on or beside its drawing, within the grid's reach.
// Only the balancing, after the analysis, binds each of its commands by a scan.
TEST_F(RicercaIndicizzata, EsempiSenzaScansioni) {
    std::vector<fs::path> esempi;
    for (const auto& e : fs::directory_iterator(test::cartella_eseguibile() / "esempi"))
        if (e.path().extension() == ".rete") esempi.push_back(e.path());
    std::sort(esempi.begin(), esempi.end());
    ASSERT_GE(esempi.size(), 100u);
    for (const fs::path& esempio : esempi) {
        // calculated in the scratch folder: the calculation writes beside the project
        const fs::path copia = cartella_ / esempio.filename().string();
        fs::copy_file(esempio, copia, fs::copy_options::overwrite_existing);
        const std::uint64_t scansioni = scansioni_del_calcolo(copia);
        EXPECT_LE(scansioni, static_cast<std::uint64_t>(std::max(num_comandi_serie, 0)))
            << esempio.filename().string();
    }
}

}  // namespace
