// Every keyword of the language, with a valid value, added to one shipped example of each network
// kind beside its first branch: the listing either changes beyond the text's own lines (the
// kind reads it), or names the text ignored in a counted red line. A text that changes nothing
// and says nothing would be a command the user believes applied.
// The grid is long: it runs by hand (--gtest_also_run_disabled_tests) and prints a table of
// keyword x kind: R read, I ignored (counted), E another red line of the text, X calculation
// stopped, S silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"
#include "support/righe_mascherate.h"

using namespace idraven;

namespace {

std::string leggi(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct esempio_tipo {
    const char* tipo;
    const char* file;
};

constexpr esempio_tipo esempi[] = {
    {"acq", "esempio_acquedotti_senza.rete"}, {"aer", "esempio_aeraulica.rete"},
    {"ant", "sprinkler_semplice.rete"},        {"acp", "esempio_ariacompressa.rete"},
    {"fan", "esempio_fancoil.rete"},           {"gas", "esempio_gas_bassa_pressione.rete"},
    {"gen", "esempio_cross.rete"},             {"idr", "esempio_idro.rete"},
    {"irr", "irrigazione.rete"},               {"pis", "simr.rete"},
    {"rad", "aaa_risc1.rete"},                 {"sca", "fognature_2.rete"},
};

// A valid value for each keyword, chosen away from the examples' own settings.
const char* const testi_prova[] = {
    "DST=2",  "PST=2",   "TL=7.5",   "LT=7.5", "BLO",    "CIR",    "RET",    "DIM",     "PAL=37",
    "BIL=1",  "TAB=2",   "BYP=1",    "HMAX=7", "MODO=2", "@3.5",   "GOM",    "CUR",     "CRO",
    "TEE",    "SAR",     "RIT",      "CUL",    "RUB",    "DIR",    "DER",    "CAL",     "SEP",
    "RES",    "ALL",     "RAD",      "SFE",    "CLA",    "SED",    "DFL",    "COL",     "TEE 2",
    "RUB 2",  "PEN=1.5", "TPEN=1.5", "TTAB=2", "FRE=0.7", "RIE=40", "TMA=65", "DT=12",  "TAM=18",
    "VCA=150", "PTA=2.5", "K=2",     "ASP=2",  "D=1",    "TES=-7", "ITER=3,600", "PMIN=2", "TOL=7",
    "OPT",    "AUTO",    "COM",      "VAS",    "PAM=77", "ALT=300", "HIMP=33", "VAR",   "D20.",
    "D 20",   "D20ABC",  "D25",
};

// The lines that do not depend on the text: those naming it, its echo, counts and verdict.
std::vector<std::string> senza_testo(const std::vector<std::string>& righe, const std::string& testo) {
    std::vector<std::string> r;
    std::vector<std::string> risposte;
    for (const std::string& x : righe) {
        if (test::riga_dei_conteggi(x) || x.starts_with("Rami :")) continue;
        if (x.starts_with("<" + testo + ">")) {
            if (x.size() > 15) risposte.push_back(x.substr(15));
            continue;
        }
        if (x.find(testo) != std::string::npos) continue;
        if (x.starts_with("[") && x.size() > 6 && x[4] == ']') {
            r.push_back("[] " + x.substr(6));
            continue;
        }
        r.push_back(x);
    }
    // the pass's own line of an answer
    for (const std::string& a : risposte) {
        const auto p = std::find(r.begin(), r.end(), a);
        if (p != r.end()) r.erase(p);
    }
    std::erase_if(r, [](const std::string& x) { return x.starts_with("-----"); });
    return r;
}

class ParolePerTipo : public test::calcolo_orologio_fisso<::testing::Test> {
protected:
    std::vector<std::string> calcola(const std::string& progetto) {
        cartella_.scrivi("prova.rete", progetto);
        ui_->svuota();
        test::progetto_pulito_da_capo();
        calcola_rete((cartella_ / "prova.rete").string(), 1);
        return test::righe_visore_scritte();
    }

    test::ui_registrata ui_;
    test::cartella_temporanea cartella_;
};

// The project with one more text, beside the middle of its first branch.
std::string con_testo(const std::string& progetto, const std::string& testo) {
    std::string p = progetto;
    const auto t = p.find("testi=");
    const auto fine = p.find('\n', t);
    const int n = std::stoi(p.substr(t + 6, fine - t - 6));
    p.replace(t, fine - t, "testi=" + std::to_string(n + 1));
    const auto r = p.find("ramo=");
    const auto rf = p.find('\n', r);
    std::istringstream c(p.substr(r + 5, rf - r - 5));
    double x1, y1, x2, y2;
    char v;
    c >> x1 >> v >> y1 >> v >> x2 >> v >> y2;
    // after the last text: the others keep their numbers
    const auto ultimo = p.rfind("testo=");
    const auto primo = p.find('\n', ultimo) + 1;
    std::ostringstream riga;
    riga << "testo=" << static_cast<int>((x1 + x2) / 2 + 3) << "," << static_cast<int>((y1 + y2) / 2 + 3)
         << "," << testo << "\n";
    p.insert(primo, riga.str());
    return p;
}

TEST_F(ParolePerTipo, DISABLED_GrigliaParoleTipi) {
    std::map<std::string, std::map<std::string, char>> griglia;
    for (const esempio_tipo& e : esempi) {
        const std::string progetto = leggi(test::cartella_eseguibile() / "esempi" / e.file);
        const auto solo = calcola(progetto);
        for (const char* testo : testi_prova) {
            const auto base = senza_testo(solo, testo);
            const auto righe = calcola(con_testo(progetto, testo));
            const auto con = senza_testo(righe, testo);
            const bool ignorato = std::any_of(righe.begin(), righe.end(), [&](const std::string& x) {
                return x.starts_with("@[") && x.find(" ignorat") != std::string::npos &&
                       x.find(testo) != std::string::npos;
            });
            const bool rosso = std::any_of(righe.begin(), righe.end(), [&](const std::string& x) {
                return x.starts_with("@[") && x.find(testo) != std::string::npos;
            });
            const bool fermato = std::any_of(righe.begin(), righe.end(), [](const std::string& x) {
                return x.find("calcolo non eseguito") != std::string::npos;
            });
            if (std::getenv("IDRAVEN_DIFF") && con != base) {
                std::vector<std::string> d;
                std::set_symmetric_difference(base.begin(), base.end(), con.begin(), con.end(),
                                              std::back_inserter(d));
                for (const auto& x : d) std::cout << e.tipo << " " << testo << ": " << x << '\n';
            }
            griglia[testo][e.tipo] = fermato ? 'X' : ignorato ? 'I' : rosso ? 'E' : con != base ? 'R' : 'S';
        }
    }
    std::cout << "testo      ";
    for (const esempio_tipo& e : esempi) std::cout << ' ' << e.tipo;
    std::cout << '\n';
    for (const char* testo : testi_prova) {
        std::string riga = testo;
        riga.resize(10, ' ');
        std::cout << riga << ' ';
        for (const esempio_tipo& e : esempi) std::cout << "   " << griglia[testo][e.tipo];
        std::cout << '\n';
    }
}

}  // namespace
