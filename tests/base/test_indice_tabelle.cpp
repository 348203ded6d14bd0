// The table index follows the listing it points into: emptied with it, untouched by batch
// runs, and every entry within the stored lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "components/dimensionamento_tubi.h"
#include "input/disegno.h"
#include "results/cartella_tabulato.h"
#include "results/dati_pompa.h"
#include "results/pagina_html.h"
#include "support/ambiente_test.h"
#include "support/calcolo_orologio_fisso.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

struct voce_indice {
    std::string titolo;
    std::uint16_t intestazione, prima, ultima;
    bool operator==(const voce_indice&) const = default;
};

// What the workbook and the page make of the index: sheet names and page headings.
std::vector<std::string> fogli_cartella() {
    const cartella_excel c = cartella_tabelle();
    std::vector<std::string> v;
    for (int k = 1; k <= c.numero_fogli(); ++k) v.push_back(c.nome_foglio(k));
    return v;
}
int titoli_pagina() {
    int n = 0;
    for (const std::string& r : righe_pagina_html("prova.htm")) n += r.starts_with("<H2>") ? 1 : 0;
    return n;
}

std::vector<voce_indice> indice() {
    std::vector<voce_indice> v;
    for (int i = 1; i <= num_tabelle; ++i)
        v.push_back({indice_tabelle[i].titolo.str(), indice_tabelle[i].riga_intestazione,
                     indice_tabelle[i].prima_riga, indice_tabelle[i].ultima_riga});
    return v;
}

// Every entry lies in the stored listing and its title line is a "%" line.
void controlla_entro_tabulato() {
    for (int i = 1; i <= num_tabelle; ++i) {
        SCOPED_TRACE(indice_tabelle[i].titolo.str());
        EXPECT_TRUE(tabella_nel_tabulato(i));
        EXPECT_LE(indice_tabelle[i].ultima_riga, num_righe_visore);
        EXPECT_TRUE(righe_visore[indice_tabelle[i].riga_intestazione].str().starts_with("%"));
    }
}

class IndiceTabelle : public test::calcolo_orologio_fisso<> {
protected:
    static std::string esempio(const char* nome) {
        return (test::cartella_eseguibile() / "esempi" / nome).string();
    }

    test::ui_registrata ui_;
};

// A network whose outlet tables correct their own entries.
constexpr const char* esempio_valvole = "esempio_valvole.rete";

TEST_F(IndiceTabelle, DueCalcoliDannoLeVociDiUnCalcolo) {
    calcola_rete(esempio(esempio_valvole), 1);
    const std::vector<voce_indice> primo = indice();
    ASSERT_GE(primo.size(), 3u);
    // entries appended by the second calculation would pass this count or the index capacity
    ASSERT_LT(primo.size(), static_cast<std::size_t>(max_tabelle) / 2 + 2);
    controlla_entro_tabulato();
    const std::uint16_t righe_primo = num_righe_visore;
    const std::vector<std::string> fogli = fogli_cartella();
    EXPECT_EQ(fogli.size(), primo.size());
    EXPECT_EQ(titoli_pagina(), static_cast<int>(primo.size()));

    // the same network again, from the drawing in memory (no file read, no new project)
    calcola_rete(esempio(esempio_valvole), 0);
    ASSERT_EQ(num_tabelle, primo.size());
    controlla_entro_tabulato();
    // the listing lacks the two file header lines: every entry two lines up
    const int scarto = righe_primo - num_righe_visore;
    for (std::size_t i = 0; i < primo.size(); ++i) {
        const ttabella_tabulato& e = indice_tabelle[static_cast<int>(i) + 1];
        EXPECT_EQ(e.titolo.str(), primo[i].titolo);
        EXPECT_EQ(e.riga_intestazione + scarto, primo[i].intestazione);
        EXPECT_EQ(e.ultima_riga + scarto, primo[i].ultima);
    }
    // exported now: the sheets and tables of one calculation
    EXPECT_EQ(fogli_cartella(), fogli);
    EXPECT_EQ(titoli_pagina(), static_cast<int>(primo.size()));

    // and once more from the file
    calcola_rete(esempio(esempio_valvole), 1);
    EXPECT_EQ(indice(), primo);
}

TEST_F(IndiceTabelle, UnAltroTabulatoSvuotaLIndice) {
    calcola_rete(esempio(esempio_valvole), 1);
    ASSERT_GT(num_tabelle, 0);
    tabulato_su_secondario();
    EXPECT_EQ(num_tabelle, 0);
    EXPECT_EQ(indice_tabelle[1].titolo.str(), "");
    EXPECT_EQ(indice_tabelle[1].ultima_riga, 0);
}

TEST_F(IndiceTabelle, IlCalcoloInBatchNonRegistraTabelle) {
    // a direct calculation first: the listing of the viewer, tables go to righe_visore
    calcola_rete(esempio("esempio_cross.rete"), 1);
    ASSERT_EQ(tabulato_secondario, 1);
    const std::uint16_t righe = num_righe_visore;

    modo_batch = 1;
    for (const char* nome : {esempio_valvole, "esempio_radiatori.rete", "semplice_idranti_rett.rete"}) {
        SCOPED_TRACE(nome);
        EXPECT_NO_THROW(calcola_rete(esempio(nome), 1));
        EXPECT_EQ(num_tabelle, 0);
        EXPECT_GE(num_righe_visore, righe);  // only the run's summary is appended
    }
    // the next direct calculation registers its tables again
    modo_batch = 0;
    calcola_rete(esempio(esempio_valvole), 1);
    EXPECT_GT(num_tabelle, 0);
    controlla_entro_tabulato();
}

class IndiceTabelleTabulato : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        progetto_pulito::SetUp();
        tabulato_su_secondario();
        imposta_colonne_elenco(1, 5, 10);
    }
    void TearDown() override {
        svuota_indice_tabelle();
        imposta_colonne_elenco(0);
        progetto_pulito::TearDown();
    }
    static void tabella(const char* titolo, std::uint16_t n) {
        scrivi_tabella(
            titolo, n, [](std::uint16_t i, stringa& r) { r = "riga " + std::to_string(i); },
            [](stringa& t, stringa& c, stringa& u) {
                t = "TITOLO";
                c = "a   b    c";
                u = "m   m    m";
            });
    }
};

TEST_F(IndiceTabelleTabulato, InBatchNessunaVoceENessunLimiteDiRighePassaOltre) {
    modo_batch = 1;
    EXPECT_EQ(registra_tabella("a", 3), 0);
    EXPECT_EQ(aggiungi_titolo_tabella("b", "", "", "", 3, 2, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
    indice_tabelle[1].righe_valide = 2;  // a row cap preset for the table below
    tabella("c", 5);
    EXPECT_EQ(num_tabelle, 0);
    EXPECT_EQ(num_righe_visore, 0);

    modo_batch = 0;
    tabella("d", 5);
    ASSERT_EQ(num_tabelle, 1);
    EXPECT_EQ(indice_tabelle[1].righe_valide, 0);
    EXPECT_EQ(indice_tabelle[1].ultima_riga, num_righe_visore);  // all five rows
}

// Blocks that correct their own entry after entering it leave the entries of the listing
// on display alone in batch mode.
TEST_F(IndiceTabelleTabulato, InBatchIBlocchiNonCorreggonoLeVociEsistenti) {
    tabella("d", 3);
    scrivi_riga_tabulato("testo dopo la tabella");
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato prima = indice_tabelle[1];

    test::cartella_temporanea cartella;
    std::string pompa = "prova\nG 1 1/4\n";
    for (const char* c : {"10", "60", "20", "1"}) pompa += std::string(c) + "\n\n\n\n\n\n\n\n\n\n";
    cartella.scrivi("pompa_ 12.pom", pompa);
    const auto archivi = cartella_archivi;
    cartella_archivi = cartella.percorso();
    modo_batch = 1;
    EXPECT_NO_THROW(stampa_dati_pompa(12));
    EXPECT_NO_THROW(verifica_perdita_utenze());
    cartella_archivi = archivi;
    EXPECT_EQ(num_tabelle, 1);
    EXPECT_EQ(indice_tabelle[1].riga_intestazione, prima.riga_intestazione);
    EXPECT_EQ(indice_tabelle[1].ultima_riga, prima.ultima_riga);
    EXPECT_EQ(indice_tabelle[1].num_colonne, prima.num_colonne);
    EXPECT_EQ(indice_tabelle[1].colonne[2], prima.colonne[2]);
}

TEST_F(IndiceTabelleTabulato, UnTabulatoTroncatoLasciaFuoriLeTabelleOltreLUltimaRiga) {
    for (int i = 0; i < righe_massime_tabulato - 10; ++i) scrivi_riga_tabulato("x");
    tabella("dentro", 20);  // its rows pass the last stored line
    tabella("fuori", 3);    // wholly past it: not entered
    ASSERT_EQ(num_tabelle, 1);
    EXPECT_EQ(num_righe_visore, righe_massime_tabulato);

    EXPECT_TRUE(tabella_nel_tabulato(1));
    EXPECT_TRUE(indice_tabelle[1].troncata);
    // the last line holds the warning that the listing is cut, not a row
    EXPECT_EQ(righe_visore[righe_massime_tabulato].str(), avviso_tabulato_troncato);
    EXPECT_EQ(ultima_riga_tabella(1), righe_massime_tabulato - 1);
    EXPECT_FALSE(tabella_nel_tabulato(2));
    EXPECT_LE(ultima_riga_tabella(2), righe_massime_tabulato);
    EXPECT_FALSE(tabella_nel_tabulato(0));
    EXPECT_FALSE(tabella_nel_tabulato(3));

    // an entry whose recorded last row lies past the listing is held at its last line
    num_righe_visore = 30000;
    indice_tabelle[1].ultima_riga = 30001;
    EXPECT_EQ(ultima_riga_tabella(1), 30000);
}

}  // namespace
