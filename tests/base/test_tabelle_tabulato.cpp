// The table builder, the table index and the page arithmetic of the listing pager.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/errori.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

class TabelleTabulato : public ::testing::Test {
protected:
    void SetUp() override {
        alloca_modello();
        azzera();
    }
    void TearDown() override { azzera(); }

    static void azzera() {
        num_righe_tabulato = 0;
        num_righe_visore = 0;
        tabulato_secondario = 0;
        modo_batch = 0;
        modo_tabulato = 0;
        num_tabelle = 0;
        indice_tabelle.azzera();
        imposta_colonne_elenco(0);
        for (int u = 0; u <= 600; ++u) utenze[u].portata_utenza = 0;
    }

    // Rows "riga i", except the rows listed, which are left out.
    static tproc_riga_tabella righe_salvo(std::vector<int> saltate) {
        return [saltate](std::uint16_t i, stringa& riga) {
            for (int s : saltate)
                if (s == i) return;
            riga = "riga " + std::to_string(i);
        };
    }
    static tproc_intestazione_tabella intestazione(std::string titolo) {
        return [titolo](stringa& t, stringa& c, stringa& u) {
            t = titolo;
            c = "colonne";
            u = "unita";
        };
    }

    test::ui_registrata ui;
};

}  // namespace

// A report: 5 lines, then two tables. The first leaves out rows 2 and 6 of its 6; its
// entry must end at its last written row (line 13), not at line 15, where the second
// table's title stands.
TEST_F(TabelleTabulato, VoceDiRapportoConRigheSaltateFinisceAllUltimaRigaScritta) {
    tabulato_su_secondario();
    for (int i = 1; i <= 5; ++i) scrivi_riga_tabulato("testo " + std::to_string(i));
    imposta_colonne_elenco(1, 7, 15, 23);
    scrivi_tabella("calcoloidranti", 6, righe_salvo({2, 6}), intestazione("Pressioni"));
    imposta_colonne_elenco(1, 10, 19, 28, 37, 46, 55);
    scrivi_tabella("secondo", 2, righe_salvo({}), intestazione("Seconda"));

    ASSERT_EQ(num_tabelle, 2);
    ASSERT_EQ(num_righe_visore, 19);
    const ttabella_tabulato& a = indice_tabelle[1];
    EXPECT_EQ(a.titolo, "calcoloidranti");
    EXPECT_EQ(a.riga_intestazione, 7);
    EXPECT_EQ(a.riga_colonne, 8);
    EXPECT_EQ(a.riga_unita, 9);
    EXPECT_EQ(a.prima_riga, 10);
    EXPECT_EQ(a.ultima_riga, 13);
    EXPECT_EQ(a.num_colonne, 3);
    const std::vector<std::int32_t> colonne_a = {1, 7, 15, 23, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(a.colonne[i], colonne_a[i - 1]) << i;

    EXPECT_EQ(righe_visore[6], std::string(72, '-'));
    EXPECT_EQ(righe_visore[7], "%Pressioni");
    EXPECT_EQ(righe_visore[8], "%colonne");
    EXPECT_EQ(righe_visore[9], "%unita");
    EXPECT_EQ(righe_visore[10], "riga 1");
    EXPECT_EQ(righe_visore[11], "riga 3");
    EXPECT_EQ(righe_visore[13], "riga 5");
    EXPECT_EQ(righe_visore[14], std::string(72, '-'));

    const ttabella_tabulato& b = indice_tabelle[2];
    EXPECT_EQ(b.riga_intestazione, 15);
    EXPECT_EQ(b.prima_riga, 18);
    EXPECT_EQ(b.ultima_riga, 19);
    EXPECT_EQ(b.num_colonne, 6);
    EXPECT_EQ(righe_visore[19], "riga 2");
    EXPECT_TRUE(ui->registro.empty());  // nothing is shown while a report is assembled
}

TEST_F(TabelleTabulato, LimiteDiRigheEtabellaSenzaRigheScritte) {
    struct caso {
        int righe_valide;
        std::vector<int> saltate;
        int ultima;
    };
    // header at lines 2..4 (line 1 the separator), rows from line 5
    const caso casi[] = {
        {0, {}, 10},                 // 6 rows: lines 5..10
        {2, {}, 6},                  // the cap: 2 rows
        {2, {2}, 6},                 // rows 1 and 3 at lines 5, 6
        {5, {2, 6}, 8},              // a cap above the rows written: 4 rows at 5..8
        {6, {}, 10},                 // a cap equal to n is none
        {0, {1, 2, 3, 4, 5, 6}, 4},  // no row: the entry ends at its units line
    };
    for (const caso& c : casi) {
        azzera();
        tabulato_su_secondario();
        indice_tabelle[1].righe_valide = static_cast<std::uint16_t>(c.righe_valide);
        scrivi_tabella("valvole1", 6, righe_salvo(c.saltate), intestazione("Valvole"));
        EXPECT_EQ(indice_tabelle[1].prima_riga, 5) << c.righe_valide;
        EXPECT_EQ(indice_tabelle[1].ultima_riga, c.ultima) << c.righe_valide << " " << c.saltate.size();
    }
}

// Line numbers at the listing's capacity: a table whose rows would run past it ends at the
// last line, marked cut (never wrapped to a line near the start, which left it out of the
// workbook); one whose title would be past it is not entered.
TEST_F(TabelleTabulato, VoceAllaCapacitaDelTabulato) {
    tabulato_su_secondario();
    num_righe_visore = static_cast<std::uint16_t>(righe_massime_tabulato - 100);
    ASSERT_EQ(registra_tabella("verificaperdita", 500), 1);
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(e.riga_intestazione, righe_massime_tabulato - 99);
    EXPECT_EQ(e.prima_riga, righe_massime_tabulato - 96);
    EXPECT_EQ(e.ultima_riga, righe_massime_tabulato);
    EXPECT_TRUE(e.troncata);
    num_righe_visore = static_cast<std::uint16_t>(righe_massime_tabulato);
    EXPECT_TRUE(tabella_nel_tabulato(1));

    // rows that fit: not cut
    num_righe_visore = 10;
    ASSERT_EQ(registra_tabella("secondo", 5), 2);
    EXPECT_EQ(indice_tabelle[2].ultima_riga, 18);
    EXPECT_FALSE(indice_tabelle[2].troncata);

    num_righe_visore = static_cast<std::uint16_t>(righe_massime_tabulato);
    EXPECT_EQ(registra_tabella("terzo", 1), 0);
    EXPECT_EQ(num_tabelle, 2);
}

TEST_F(TabelleTabulato, TabulatoPienoDiTabelleOgnunaNellaSuaVoce) {
    tabulato_su_secondario();
    // each table takes 5 lines: separator, 3 header lines, 1 row; table k's title on line 5k - 3
    const int n = righe_massime_tabulato / 5;
    for (int k = 1; k <= n; ++k)
        scrivi_tabella("t" + std::to_string(k), 1, righe_salvo({}), intestazione("T"));
    ASSERT_EQ(num_tabelle, n);
    for (const int k : {1, 100, 101, n}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(indice_tabelle[k].titolo, "t" + std::to_string(k));
        EXPECT_EQ(indice_tabelle[k].riga_intestazione, 5 * k - 3);
        EXPECT_EQ(indice_tabelle[k].ultima_riga, 5 * k);
        EXPECT_TRUE(tabella_nel_tabulato(k));
    }
}

TEST_F(TabelleTabulato, TabellaDirettaNelTabulatoPrincipaleSenzaVoceNellIndice) {
    scrivi_riga_tabulato("vecchio");
    tabulato_secondario = 0;
    indice_tabelle[1].righe_valide = 3;  // a cap preset for this table dies with it
    tipo_elenco_archivio = 10;
    scrivi_tabella("pompe", 4, righe_salvo({3}), intestazione(std::string(80, 'x')));

    EXPECT_EQ(num_tabelle, 0);
    EXPECT_EQ(indice_tabelle[1].righe_valide, 0);
    ASSERT_EQ(num_righe_tabulato, 6);  // the separator is dropped with the old lines
    EXPECT_EQ(righe_tabulato[1], "%" + std::string(79, 'x'));
    EXPECT_EQ(righe_tabulato[4], "riga 1");
    EXPECT_EQ(righe_tabulato[6], "riga 4");
    EXPECT_EQ(num_righe_visore, 0);
    EXPECT_EQ(modo_tabulato, 0);
    ASSERT_EQ(ui->registro.size(), 1u);
    EXPECT_EQ(ui->registro[0].tipo, "tabulato");

    // no rows: the header alone is shown
    ui->svuota();
    scrivi_tabella("vuota", 0, righe_salvo({}), intestazione("Vuota"));
    EXPECT_EQ(num_righe_tabulato, 3);
    EXPECT_EQ(ui->registro.size(), 1u);

    // a batch run writes nothing and opens nothing
    ui->svuota();
    modo_batch = 1;
    scrivi_tabella("pompe", 4, righe_salvo({}), intestazione("Pompe"));
    EXPECT_EQ(num_righe_tabulato, 0);
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(TabelleTabulato, TitoloAggiuntoDaChiScriveLeProprieRighe) {
    tabulato_su_secondario();
    for (int i = 1; i <= 3; ++i) scrivi_riga_tabulato("x");
    scrivi_riga_tabulato("%Dati della pompa");
    aggiungi_titolo_tabella("pompa1", "non usato", "non usato", "non usato", 5, 15, 1, 8, 18, 28, 38, 0, 0, 0,
                            0, 0, 0, 0);
    ASSERT_EQ(num_tabelle, 1);
    const ttabella_tabulato& e = indice_tabelle[1];
    EXPECT_EQ(e.titolo, "pompa1");
    EXPECT_EQ(e.riga_intestazione, 4);
    EXPECT_EQ(e.riga_colonne, 5);
    EXPECT_EQ(e.riga_unita, 6);
    EXPECT_EQ(e.prima_riga, 7);
    EXPECT_EQ(e.ultima_riga, 11);
    EXPECT_EQ(e.num_colonne, 12);
    EXPECT_EQ(e.colonne[5], 38);
    EXPECT_EQ(e.colonne[6], 0);
    EXPECT_EQ(colonne_tabella[2], 8);
}

// Exchange sort by absolute flow: every comparison of equal flows swaps.
TEST_F(TabelleTabulato, OrdineDelleUtenzeConPortateUguali) {
    struct caso {
        std::vector<double> portate;
        std::vector<std::uint16_t> ordine;
    };
    const caso casi[] = {
        {{5, -5}, {2, 1}},
        {{3, 3, 3}, {3, 2, 1}},
        {{2, -7, 2, 1}, {2, 3, 1, 4}},
        {{1, 4, 4, 2, 4}, {5, 3, 2, 4, 1}},
    };
    for (const caso& c : casi) {
        for (std::size_t u = 0; u < c.portate.size(); ++u) utenze[u + 1].portata_utenza = c.portate[u];
        EXPECT_EQ(ordine_utenze_tabella(static_cast<std::uint16_t>(c.portate.size())), c.ordine);
    }

    // the row procedure receives the user numbers in that order
    tabulato_su_secondario();
    std::vector<std::uint16_t> chiamate;
    scrivi_tabella_ordinata(
        "calcoloidranti", 5,
        [&](std::uint16_t i, stringa& riga) {
            chiamate.push_back(i);
            riga = "utenza " + std::to_string(i);
        },
        intestazione("Idranti"));
    EXPECT_EQ(chiamate, (std::vector<std::uint16_t>{5, 3, 2, 4, 1}));
    EXPECT_EQ(righe_visore[5], "utenza 5");
    EXPECT_EQ(righe_visore[9], "utenza 1");
}

// A sprinkler in a closed chain stands as two half users of one command at one node: it is
// ordered by what it delivers, both halves together.
TEST_F(TabelleTabulato, OrdineDegliErogatoriDivisiInDueMeta) {
    const std::uint8_t tipo = dati_generali.tipo_rete;
    dati_generali.tipo_rete = 8;
    num_utenze = 3;
    const struct {
        std::int32_t nodo;
        std::int16_t comando;
        double portata;
    } u[] = {{5, 1, 98.6}, {5, 1, 30}, {6, 2, 118.4}};
    for (int i = 0; i < 3; ++i) {
        utenze[i + 1].nodo = u[i].nodo;
        utenze[i + 1].comando = u[i].comando;
        utenze[i + 1].portata_utenza = u[i].portata;
    }
    EXPECT_EQ(ordine_utenze_tabella(3), (std::vector<std::uint16_t>{2, 1, 3}));
    for (int i = 1; i <= 3; ++i) utenze[i] = tutenza{};
    num_utenze = 0;
    dati_generali.tipo_rete = tipo;
}

TEST_F(TabelleTabulato, OltreCinquecentoUtenzeInOrdineNaturale) {
    for (int u = 1; u <= 501; ++u) utenze[u].portata_utenza = u;  // increasing
    std::vector<std::uint16_t> naturale(501);
    for (int i = 0; i < 501; ++i) naturale[i] = static_cast<std::uint16_t>(i + 1);
    EXPECT_EQ(ordine_utenze_tabella(501), naturale);
    std::vector<std::uint16_t> ordine = ordine_utenze_tabella(500);
    EXPECT_EQ(ordine.front(), 500);
    EXPECT_EQ(ordine.back(), 1);
}

TEST_F(TabelleTabulato, MostraTabulatoConAlmenoDueRighe) {
    scrivi_riga_tabulato("una");
    mostra_tabulato(1);
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(modo_tabulato, 0);
    scrivi_riga_tabulato("due");
    mostra_tabulato(2);
    EXPECT_EQ(modo_tabulato, 0);
    mostra_tabulato(1);
    EXPECT_EQ(modo_tabulato, 1);
    mostra_tabulato(0);
    EXPECT_EQ(modo_tabulato, 1);  // only azzera_tabulato sets it back
    EXPECT_EQ(ui->registro.size(), 3u);
    azzera_tabulato(0);
    EXPECT_EQ(num_righe_tabulato, 0);
    EXPECT_EQ(modo_tabulato, 0);
}

TEST(PaginaAiutoElenco, PagineDegliArchivi) {
    EXPECT_EQ(pagina_aiuto_elenco(1), "tubazioni.htm");
    EXPECT_EQ(pagina_aiuto_elenco(5), "irrigatori.htm");
    EXPECT_EQ(pagina_aiuto_elenco(7), "discontinuita_aria.htm");
    EXPECT_EQ(pagina_aiuto_elenco(14), "bocchette.htm");
    EXPECT_EQ(pagina_aiuto_elenco(15), "utenze_generiche.htm");
    for (int altro : {0, 16, 20, 21, -1}) EXPECT_EQ(pagina_aiuto_elenco(altro), "") << altro;
}

// Pages of P rows under the three header lines of a listing of L lines.
TEST(PaginatoreTabulato, AritmeticaDellePagineEPulsanti) {
    struct caso {
        int L, P, modo, pagina;
        int num_pagine, prima, ultima;
        bool avanti, indietro;
    };
    const caso casi[] = {
        // mode 0
        {1, 30, 0, 1, 0, 1, 0, false, false},
        {3, 30, 0, 1, 0, 1, 0, false, false},    // header alone
        {24, 30, 0, 1, 1, 1, 21, false, false},  // below 25 lines: no paging buttons
        {33, 30, 0, 1, 1, 1, 30, false, false},  // 30 rows: one page
        {34, 30, 0, 1, 2, 1, 30, true, false},   // 31 rows: two pages
        {34, 30, 0, 2, 2, 31, 31, false, true},
        {94, 30, 0, 2, 4, 31, 60, true, true},
        {94, 30, 0, 4, 4, 91, 91, false, true},
        {33, 44, 0, 1, 1, 1, 30, false, false},
        {34, 44, 0, 1, 1, 1, 31, false, false},
        {48, 44, 0, 2, 2, 45, 45, false, true},
        // mode 1: the count of the activation stays; no rows under a header
        {1, 30, 1, 1, 0, 1, 0, false, false},
        {25, 30, 1, 1, 0, 1, 0, true, false},  // (25 - 3) / 30 = 0: not the last page
        {33, 30, 1, 1, 1, 1, 0, false, false},
        {34, 30, 1, 1, 1, 1, 0, false, false},
        {64, 30, 1, 1, 2, 1, 0, true, false},
        {34, 44, 1, 1, 0, 1, 0, true, false},
        {47, 44, 1, 1, 1, 1, 0, false, false},
    };
    for (const caso& c : casi) {
        int attivazione = pagine_attivazione_tabulato(c.L, c.P);
        calcolo_pagina p =
            calcola_pagina_tabulato(c.L, c.P, static_cast<std::uint8_t>(c.modo), c.pagina, attivazione);
        std::string nome = "L=" + std::to_string(c.L) + " P=" + std::to_string(c.P) + " modo " +
                           std::to_string(c.modo) + " pagina " + std::to_string(c.pagina);
        EXPECT_EQ(p.num_pagine, c.num_pagine) << nome;
        EXPECT_EQ(p.prima, c.prima) << nome;
        EXPECT_EQ(p.ultima, c.ultima) << nome;
        EXPECT_EQ(p.avanti, c.avanti) << nome;
        EXPECT_EQ(p.indietro, c.indietro) << nome;
    }
    EXPECT_EQ(righe_pagina_schermo(1024), 44);
    EXPECT_EQ(righe_pagina_schermo(768), 30);
    EXPECT_EQ(righe_pagina_schermo(1080), 30);
}

TEST_F(TabelleTabulato, PagineDelTabulatoPrincipale) {
    scrivi_riga_tabulato("%ARCHIVIO POMPE numero:  31");
    scrivi_riga_tabulato("%prog  DESCRIZIONE");
    scrivi_riga_tabulato("%");
    for (int i = 1; i <= 31; ++i) scrivi_riga_tabulato("pompa " + std::to_string(i));
    inizia_tabulato(768);
    EXPECT_EQ(righe_pagina, 30);
    EXPECT_EQ(num_pagine_tabulato, 1);  // activation: 31 / 30 rounded down

    pagina_tabulato_piena p = riempi_pagina_tabulato();
    EXPECT_EQ(num_pagine_tabulato, 2);
    EXPECT_EQ(p.titolo, "ARCHIVIO POMPE numero:  31");
    ASSERT_EQ(p.righe.size(), 33u);
    EXPECT_EQ(p.righe[0], (riga_pagina_tabulato{"ARCHIVIO POMPE numero:  31", true}));
    EXPECT_EQ(p.righe[2], (riga_pagina_tabulato{"%", false}));  // a lone mark stays
    EXPECT_EQ(p.righe[32], (riga_pagina_tabulato{"pompa 30", false}));
    EXPECT_TRUE(p.avanti);
    EXPECT_FALSE(p.indietro);

    EXPECT_TRUE(avanti_tabulato());
    EXPECT_TRUE(avanti_tabulato());  // held at the last page
    EXPECT_EQ(pagina_tabulato, 2);
    p = riempi_pagina_tabulato();
    ASSERT_EQ(p.righe.size(), 4u);
    EXPECT_EQ(p.righe[3].testo, "pompa 31");
    EXPECT_FALSE(p.avanti);
    EXPECT_TRUE(p.indietro);
    EXPECT_TRUE(indietro_tabulato());
    EXPECT_TRUE(indietro_tabulato());
    EXPECT_EQ(pagina_tabulato, 1);

    // mode 1: every line, empty ones left out, marks of headings removed; no paging
    azzera_tabulato(1);
    scrivi_riga_tabulato("%Dati rami");
    scrivi_riga_tabulato("");
    scrivi_riga_tabulato("ramo 1");
    scrivi_riga_tabulato("@rossa");
    inizia_tabulato(1024);
    EXPECT_EQ(righe_pagina, 44);
    p = riempi_pagina_tabulato();
    EXPECT_FALSE(p.titolo.has_value());
    const std::vector<riga_pagina_tabulato> attese = {
        {"Dati rami", true}, {"ramo 1", false}, {"@rossa", false}};
    EXPECT_EQ(p.righe, attese);
    EXPECT_FALSE(avanti_tabulato());
    EXPECT_FALSE(indietro_tabulato());
    EXPECT_EQ(pagina_tabulato, 1);
}

// Every archive listing's help page is shipped with the program.
TEST(PaginaAiutoElenco, OgniPaginaEsisteNellaDocumentazione) {
    const std::filesystem::path cartella = test::cartella_eseguibile() / "documentazione";
    for (int tipo = 1; tipo <= 15; ++tipo) {
        const std::filesystem::path pagina = cartella / pagina_aiuto_elenco(tipo);
        ASSERT_TRUE(std::filesystem::is_regular_file(pagina)) << pagina;
        std::ifstream in(pagina, std::ios::binary);
        std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(html.find("charset=utf-8"), std::string::npos) << pagina;
        EXPECT_EQ(html.find("<script"), std::string::npos) << pagina;
        EXPECT_NE(html.find("<h1>"), std::string::npos) << pagina;
    }
}
