// The tables the program ships, read with each number in its physical range: a value
// outside (a negative length, a huge one) is damage named with file and line; at start-up
// the shipped copy takes the file's place.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "base/tabulato.h"
#include "base/unita_pressione.h"
#include "components/canali.h"
#include "components/discontinuita.h"
#include "components/tubazioni.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;
namespace fs = std::filesystem;

namespace {

// The text with line n (1-based) replaced.
std::string con_riga(const std::string& testo, int n, const std::string& riga) {
    std::istringstream in(testo);
    std::string r, fuori;
    for (int i = 1; std::getline(in, r); ++i) fuori += (i == n ? riga : r) + "\n";
    return fuori;
}

struct caso {
    const char* file;  // under the program folder
    int riga;
    const char* valore;
    std::function<void(const fs::path&)> leggi;
};

const std::vector<caso>& casi() {
    static const std::vector<caso> c = {
        // gas and LPG: equivalent lengths in m
        {"sistema/concentrate_gas.txt", 4, "-4.57", [](const fs::path& p) { leggi_concentrate_gas(p, 1); }},
        {"sistema/concentrate_gas.txt", 4, "1e9", [](const fs::path& p) { leggi_concentrate_gas(p, 1); }},
        {"sistema/concentrate_gpl.txt", 7, "-2.33", [](const fs::path& p) { leggi_concentrate_gas(p, 2); }},
        {"sistema/concentrate_gpl.txt", 20, "1e9", [](const fs::path& p) { leggi_concentrate_gas(p, 2); }},
        // compressed air: the class diameters (mm) and the equivalent lengths (m)
        {"sistema/conc_ariacompressa.txt", 12, "-80", leggi_conc_ariacompressa},
        {"sistema/conc_ariacompressa.txt", 16, "-2.11", leggi_conc_ariacompressa},
        {"sistema/conc_ariacompressa.txt", 71, "1e9", leggi_conc_ariacompressa},
        // ducts: sides, sheet, material, class
        {"sistema/wcanali.txt", 1, "-80", leggi_wcanali},
        {"sistema/wcanali.txt", 1, "0", leggi_wcanali},
        {"sistema/wcanali.txt", 2, "-100", leggi_wcanali},
        {"sistema/wcanali.txt", 9, "70000", leggi_wcanali},
        {"sistema/wcanali.txt", 3, "-50", leggi_wcanali},
        {"sistema/wcanali.txt", 5, "7", leggi_wcanali},
        {"sistema/wcanali.txt", 6, "-1", leggi_wcanali},
        // pipe series: the pipe codes and the class
        {"archivi/serietubi.txt", 4, "-1", leggi_serietubi},
        {"archivi/serietubi.txt", 5, "99999", leggi_serietubi},
        {"archivi/serietubi.txt", 6, "-2", leggi_serietubi},
        // drainage load units, l/s
        {"archivi/unitascarico3.txt", 15, "W9,-2.5, 2.0,vaso WC con cassetta da 9 l",
         [](const fs::path& p) { leggi_unitascarico3(p); }},
        {"archivi/unitascarico3.txt", 1, "LAV,0.5, 1e9,lavabo",
         [](const fs::path& p) { leggi_unitascarico3(p); }},
    };
    return c;
}

}  // namespace

TEST(TabelleSistemaLimiti, ValoreFuoriDaiLimitiNominatoConFileERiga) {
    for (const caso& c : casi()) {
        SCOPED_TRACE(std::string(c.file) + " riga " + std::to_string(c.riga) + ": " + c.valore);
        test::cartella_temporanea cartella;
        test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
        const fs::path p = cartella / c.file;
        const std::string distribuito = cartella.leggi(c.file);
        // the shipped file reads
        ASSERT_NO_THROW(c.leggi(p));
        cartella.scrivi(c.file, con_riga(distribuito, c.riga, c.valore));
        try {
            c.leggi(p);
            ADD_FAILURE() << "read without a word";
        } catch (const errore_riga_archivio& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find(p.string()), std::string::npos) << m;
            EXPECT_NE(m.find("alla riga " + std::to_string(c.riga) + " c'è \"" + c.valore + "\""),
                      std::string::npos)
                << m;
            EXPECT_TRUE(m.find(" da 0 a ") != std::string::npos || m.find(" da 1 a ") != std::string::npos)
                << m;
        }
    }
}

// What the shipped tables hold reads as written.
TEST(TabelleSistemaLimiti, TabelleDistribuiteLetteComeScritte) {
    const fs::path sistema = test::cartella_eseguibile() / "sistema";
    leggi_concentrate_gas(sistema / "concentrate_gas.txt", 1);
    EXPECT_DOUBLE_EQ(k_concentrate_gas[1][4], 4.57);
    EXPECT_DOUBLE_EQ(k_concentrate_gas[5][1], 0.22);
    leggi_conc_ariacompressa(sistema / "conc_ariacompressa.txt");
    EXPECT_DOUBLE_EQ(diametri_conc_ariacompressa[7], 150);
    EXPECT_DOUBLE_EQ(k_conc_ariacompressa[1][7], 11.05);
    EXPECT_DOUBLE_EQ(k_conc_ariacompressa[8][7], 5.02);
    leggi_wcanali(sistema / "wcanali.txt");
    EXPECT_EQ(num_canali, canali_in_tabella);
}

// At start-up the damaged table is named and the shipped copy read in its place.
TEST(TabelleSistemaLimiti, AllAvvioLaCopiaDistribuitaPrendeIlPosto) {
    test::cartella_temporanea cartella;
    test::prepara_cartelle_programma(cartella, test::cartella_eseguibile());
    fs::create_directory(cartella / ".distribuiti");
    fs::copy(cartella / "sistema", cartella / ".distribuiti" / "sistema", fs::copy_options::recursive);
    const std::string gas = cartella.leggi("sistema/concentrate_gas.txt");
    cartella.scrivi("sistema/concentrate_gas.txt", con_riga(gas, 4, "-4.57"));
    test::ui_registrata ui;
    test::fine_programma_intercettata fine;
    stop_calcolo = 0;
    ASSERT_NO_THROW(avvio_programma(1024, 768, cartella.percorso()));
    const auto avvisi = ui->messaggi("avvertimento");
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_NE(avvisi[0].find((cartella / "sistema" / "concentrate_gas.txt").string() +
                             " non si legge: alla riga 4"),
              std::string::npos)
        << avvisi[0];
    EXPECT_NE(avvisi[0].find("copia distribuita"), std::string::npos) << avvisi[0];
    EXPECT_DOUBLE_EQ(k_concentrate_gas[1][4], 4.57);
    EXPECT_EQ(cartella.leggi("sistema/concentrate_gas.txt"), gas);
    stop_calcolo = 0;
}
