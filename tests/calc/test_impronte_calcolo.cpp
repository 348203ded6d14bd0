// The results of every shipped example and of the generated projects of the speed benchmarks
// held against those of a reference build: for each, a digest of its listing (the lines that
// depend on the machine masked) and one of the flows of its branches and users written in
// full. A change meant to make the calculation faster must leave them all as they are.
// IDRAVEN_SCRIVI_RIFERIMENTI=1 rewrites the reference file instead; IDRAVEN_TABULATI=<folder>
// also writes each listing there, to compare two builds line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "reti_generate.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/righe_mascherate.h"
#include "support/rete_disegnata.h"

namespace fs = std::filesystem;
using namespace idraven;

namespace {

struct impronta {
    std::uint64_t tabulato = 0;
    std::uint64_t portate = 0;
    int righe = 0;
    bool operator==(const impronta&) const = default;
};

void fnv(std::uint64_t& h, const std::string& s) {
    if (h == 0) h = 1469598103934665603ull;
    for (const unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ '\n') * 1099511628211ull;
}

// Every digit of a flow (17 significant), in the C locale whatever the process's locale.
std::string tutto(double x) {
    char b[40];
    const auto fine = std::to_chars(b, b + sizeof b, x, std::chars_format::general, 17).ptr;
    return std::string(b, fine);
}

const fs::path riferimenti = fs::path(IDRAVEN_FIXTURES) / "impronte_calcolo.txt";

std::map<std::string, impronta> leggi_riferimenti() {
    std::map<std::string, impronta> r;
    std::ifstream f(riferimenti);
    std::string nome;
    impronta i;
    while (f >> nome >> std::hex >> i.tabulato >> i.portate >> std::dec >> i.righe) r[nome] = i;
    return r;
}

bool riscrivi() {
    const char* s = std::getenv("IDRAVEN_SCRIVI_RIFERIMENTI");
    return s && std::string(s) == "1";
}

class ImpronteCalcolo : public test::calcolo_orologio_fisso<::testing::Test> {
protected:

    // Calculates a copy of the project (the tests never write beside the executable).
    impronta calcola(const std::string& nome, const fs::path& progetto) {
        const fs::path copia = cartella_.percorso() / progetto.filename();
        if (progetto != copia) fs::copy_file(progetto, copia, fs::copy_options::overwrite_existing);
        ui_->svuota();
        test::progetto_pulito_da_capo();
        calcola_rete(copia.string(), 1);
        impronta i;
        std::ofstream uscita;
        if (const char* d = std::getenv("IDRAVEN_TABULATI")) uscita.open(fs::path(d) / (nome + ".txt"));
        for (const auto& r : test::righe_mascherate(test::righe_visore_scritte())) {
            fnv(i.tabulato, r);
            if (uscita) uscita << r << '\n';
        }
        i.righe = num_righe_visore;
        for (int b = 1; b <= num_rami; ++b) fnv(i.portate, tutto(rami[b].portata));
        for (int u = 1; u <= num_utenze; ++u) fnv(i.portate, tutto(utenze[u].portata_utenza));
        return i;
    }

    void confronta(const std::map<std::string, impronta>& ottenute) {
        if (riscrivi()) {
            auto tutte = leggi_riferimenti();
            for (const auto& [n, i] : ottenute) tutte[n] = i;
            std::ofstream f(riferimenti);
            for (const auto& [n, i] : tutte)
                f << n << ' ' << std::hex << i.tabulato << ' ' << i.portate << std::dec << ' ' << i.righe
                  << '\n';
            GTEST_SKIP() << "riscritto " << riferimenti;
        }
        const auto attese = leggi_riferimenti();
        for (const auto& [n, i] : ottenute) {
            const auto a = attese.find(n);
            ASSERT_NE(a, attese.end()) << "manca il riferimento di " << n;
            EXPECT_EQ(i.tabulato, a->second.tabulato) << n << ": tabulato diverso (righe " << i.righe
                                                      << ", attese " << a->second.righe << ")";
            EXPECT_EQ(i.portate, a->second.portate) << n << ": portate diverse";
        }
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// The shapes of the benchmarks, at sizes a test can afford.
TEST_F(ImpronteCalcolo, RetiGenerateComePrima) {
    std::map<std::string, impronta> ottenute;
    const auto genera = [&](const std::string& nome, auto disegna) {
        disegna();
        const fs::path file = cartella_ / (nome + ".rete");
        scrivi_file_rete(file);
        ottenute[nome] = calcola(nome, file);
    };
    genera("gen_edificio_10", [] { test::disegna_edificio(10); });
    genera("gen_acquedotto_4x6", [] { test::disegna_acquedotto(4, 6); });
    genera("gen_distretti_2", [] { test::disegna_acquedotto(2, 10); });
    confronta(ottenute);
}

TEST_F(ImpronteCalcolo, OgniEsempioComePrima) {
    std::vector<fs::path> esempi;
    for (const auto& e : fs::directory_iterator(test::cartella_eseguibile() / "esempi"))
        if (e.path().extension() == ".rete") esempi.push_back(e.path());
    std::sort(esempi.begin(), esempi.end());
    ASSERT_GT(esempi.size(), 50u);
    std::map<std::string, impronta> ottenute;
    for (const auto& e : esempi) ottenute[e.stem().string()] = calcola(e.stem().string(), e);
    confronta(ottenute);
}

}  // namespace
