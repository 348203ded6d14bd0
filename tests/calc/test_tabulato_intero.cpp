// The listing of a large network fits whole: its tables, bill and closing lines all there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/avvio_programma.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "reti_generate.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

// The building of 1000 users (3104 branches) and the
// one of about 5000 branches: no truncation, the users' table whole, the closing lines there.
TEST(TabulatoIntero, RetiGrandiFinoAlleRigheDiChiusura) {
    avvio_programma(1024, 768, test::cartella_eseguibile());
    test::ui_registrata ui;
    imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
    test::cartella_temporanea cartella;
    struct caso {
        int montanti;
        bool lunghezze;
        int rami, utenze;
        std::size_t righe_minime;
    };
    for (const caso& c : {caso{100, true, 3104, 1000, 12000}, caso{67, false, 4961, 670, 5000}}) {
        SCOPED_TRACE(c.montanti);
        test::disegna_edificio(c.montanti, c.lunghezze);
        const auto file = cartella / ("edificio_" + std::to_string(c.montanti) + ".rete");
        scrivi_file_rete(file);
        nuovo_progetto();
        azzera_disegno();
        modo_batch = 0;
        ui->svuota();
        calcola_rete(file.string(), 1);

        EXPECT_EQ(num_rami, c.rami);
        EXPECT_EQ(num_utenze, c.utenze);
        const auto righe = test::righe_visore_scritte();
        // the risers' foot carries more load units than the project series's table admits: those branches
        // are named, counted and the verdict says so; nothing else is red
        std::string rosse;
        int conti = 0;
        for (const auto& r : test::righe_rosse_scritte()) {
            if (r.find(": oltre il prospetto 3.") != std::string::npos ||
                r.starts_with("@calcolo eseguito con "))
                continue;
            if (r.find(" oltre i suoi limiti, diametro non scelto") != std::string::npos) {
                ++conti;
                continue;
            }
            rosse += r + "\n";
        }
        EXPECT_TRUE(rosse.empty()) << rosse;
        // however many branches, one logged error for their series
        EXPECT_LE(conti, 1);
        EXPECT_EQ(num_log_errori, conti);
        ASSERT_GT(righe.size(), c.righe_minime);
        EXPECT_EQ(std::count(righe.begin(), righe.end(), std::string(avviso_tabulato_troncato)), 0);
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(),
                                [](const std::string& r) { return r.starts_with("%Computo tubazioni"); }));
        EXPECT_TRUE(
            std::any_of(righe.end() - std::min<std::ptrdiff_t>(righe.size(), 400), righe.end(),
                        [](const std::string& r) { return r.starts_with("%report errori calcolo="); }));
        // every user has its row in the users' table, the last one included
        const auto tabella = std::find(righe.begin(), righe.end(), "%Unità di carico delle utenze");
        ASSERT_NE(tabella, righe.end());
        const auto fine = std::find(tabella, righe.end(), std::string(72, '-'));
        ASSERT_NE(fine, righe.end());
        EXPECT_EQ(fine - tabella - 3, c.utenze);
        EXPECT_TRUE((fine - 1)->starts_with(str_intero(c.utenze, 7) + " ")) << *(fine - 1);
        nuovo_progetto();
        azzera_disegno();
    }
    libera_orologio();
}

}  // namespace
