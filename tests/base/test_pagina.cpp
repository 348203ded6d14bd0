// The text pages of progetti.txt shown in the page window, and the text window's writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/errori.h"
#include "base/pagina.h"
#include "base/tabulato.h"
#include "base/utility_form.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/finestre_registrate.h"

using namespace idraven;

namespace {

// The page window as the core sees it: the captions it was shown with.
class FinestraPagina : public ::testing::Test {
protected:
    void SetUp() override {
        finestre_.pagina = [this](const std::string& t) { titoli.push_back(t); };
    }

    std::vector<std::string> righe_mostrate() const {
        std::vector<std::string> r;
        for (int i = 1; i <= num_righe_pagina; ++i) r.push_back(righe_tabulato[i].str());
        return r;
    }

    std::vector<std::string> titoli;
    test::finestre_registrate finestre_;
};

}  // namespace

TEST_F(FinestraPagina, PaginaDelFileDistribuito) {
    leggi_progetti_txt(test::cartella_eseguibile() / "sistema" / "progetti.txt");
    mostra_pagina_testo(1);
    ASSERT_EQ(titoli, std::vector<std::string>{"NOTE ALLA TABELLA TUBAZIONI DI SCARICO"});
    ASSERT_EQ(num_righe_pagina, 25);
    std::vector<std::string> r = righe_mostrate();
    EXPECT_EQ(r.front(), "tipo: coll = collettore, colo = colonna");
    EXPECT_EQ(r[3], "Qt: portata di progetto = K x radq(US) + Qc [L/s]");
    EXPECT_EQ(r.back(), "WC (utenza con almeno le unità di un WC).");

    // the lockshield archive help
    mostra_pagina_testo(91);
    ASSERT_EQ(titoli.size(), 2u);
    EXPECT_FALSE(titoli[1].empty());
    EXPECT_GT(num_righe_pagina, 0);
}

TEST_F(FinestraPagina, LimitiDelNumeroDiPaginaEPagineVuote) {
    test::cartella_temporanea c;
    c.scrivi("progetti.txt", "&5\nSOLO TITOLO\n&300\nULTIMA\nuna riga\n&6\nSEI\nriga a\nriga b\n");
    leggi_progetti_txt(c / "progetti.txt");

    mostra_pagina_testo(5);  // first and last line the same: no line under the title
    EXPECT_EQ(titoli.back(), "SOLO TITOLO");
    EXPECT_EQ(num_righe_pagina, 0);

    mostra_pagina_testo(300);
    EXPECT_EQ(titoli.back(), "ULTIMA");
    EXPECT_EQ(righe_mostrate(), std::vector<std::string>{"una riga"});

    mostra_pagina_testo(6);
    EXPECT_EQ(righe_mostrate(), (std::vector<std::string>{"riga a", "riga b"}));

    mostra_pagina_testo(7);  // not in the file
    EXPECT_EQ(titoli.back(), "");
    EXPECT_EQ(num_righe_pagina, 0);

    const std::size_t mostrate = titoli.size();
    EXPECT_THROW(mostra_pagina_testo(301), errore_intervallo);
    EXPECT_THROW(mostra_pagina_testo(0), errore_intervallo);
    EXPECT_EQ(titoli.size(), mostrate);
}

// A header on the file's last line opens a page without lines.
TEST_F(FinestraPagina, IntestazioneSullUltimaRigaPaginaVuota) {
    test::cartella_temporanea c;
    std::string lungo = "&6\nSEI\n";
    for (int i = 3; i <= 999; ++i) lungo += "riga " + std::to_string(i) + "\n";
    c.scrivi("progetti.txt", lungo + "&7\n");  // line 1000, the last the table holds
    leggi_progetti_txt(c / "progetti.txt");
    mostra_pagina_testo(7);
    EXPECT_EQ(titoli.back(), "");
    EXPECT_EQ(num_righe_pagina, 0);
    mostra_pagina_testo(6);
    EXPECT_EQ(num_righe_pagina, 997);
    EXPECT_EQ(righe_mostrate().back(), "riga 999");

    // a shorter file read afterwards: the line after its last is left from the longer one
    c.scrivi("progetti.txt", "&2\nDUE\nx\n&8\n");
    leggi_progetti_txt(c / "progetti.txt");
    mostra_pagina_testo(8);
    EXPECT_EQ(titoli.back(), "");
    EXPECT_EQ(num_righe_pagina, 0);
    mostra_pagina_testo(2);
    EXPECT_EQ(titoli.back(), "DUE");
    EXPECT_EQ(righe_mostrate(), std::vector<std::string>{"x"});
}

TEST(FinestraTesto, RigheAlloScrittoreInstallato) {
    scrivi_riga_finestra_testo("nessuna finestra");  // nothing to write to
    std::vector<std::string> righe;
    test::finestre_registrate finestre;
    finestre.testo = [&](const std::string& r) { righe.push_back(r); };
    scrivi_riga_finestra_testo("prima");
    scrivi_riga_finestra_testo("seconda");
    finestre.testo = nullptr;
    scrivi_riga_finestra_testo("dopo");
    EXPECT_EQ(righe, (std::vector<std::string>{"prima", "seconda"}));
}
