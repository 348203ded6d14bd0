// The fluid archive: reading, codes, fuels, writing back, accessors, description,
// listing and the two setters of the calculation fluid.
#include <gtest/gtest.h>

#include <string>

#include "base/file_testo_archivi.h"
#include "stato_componenti.h"
#include "support/ambiente_test.h"

using namespace idraven;

namespace {

using Fluidi = test::StatoComponenti;

// Builds one seven-line archive record: name, viscosity, density, heating value and loss formula,
// then the code written twice. As the tests below show, the reader ignores the codes written here.
std::string record_fluido(const std::string& nome, const std::string& visc, const std::string& dens,
                          const std::string& pci, const std::string& formula = "1",
                          const std::string& codice = "7") {
    return nome + "\n" + visc + "\n" + dens + "\n" + pci + "\n" + formula + "\n" + codice + "\n" + codice +
           "\n";
}

}  // namespace

TEST_F(Fluidi, CodiciDalPostoNelFileFormulaFuoriCampoRifiutata) {
    // Viscosity and density are written partly with decimal commas; the reader takes them as
    // points, as the checks further down show.
    cartella.scrivi("fluidi.txt", record_fluido("acqua 10 C", "1,306", "999.7", "0", "1", "7") +
                                      record_fluido("gas naturale", "14.3", "0,72", "47700", "9", "7") +
                                      record_fluido("GPL", "0.3", "2.01", "46000", "2", "9"));
    // 9 is no formula: the file is unreadable at that line, not read as formula 1
    try {
        leggi_fluidi(cartella / "fluidi.txt");
        ADD_FAILURE() << "formula 9 read";
    } catch (const errore_riga_archivio& e) {
        EXPECT_NE(std::string(e.what()).find("alla riga 12 c'è \"9\" dove il file deve avere il numero della "
                                             "formula delle perdite, un numero intero da 1 a 6."),
                  std::string::npos)
            << e.what();
    }
    // This is the same file with formula 1 in the second record, so it now reads through.
    cartella.scrivi("fluidi.txt", record_fluido("acqua 10 C", "1,306", "999.7", "0", "1", "7") +
                                      record_fluido("gas naturale", "14.3", "0,72", "47700", "1", "7") +
                                      record_fluido("GPL", "0.3", "2.01", "46000", "2", "9"));
    leggi_fluidi(cartella / "fluidi.txt");
    ASSERT_EQ(num_fluidi, 3);
    for (int i = 1; i <= 3; ++i) {
        // The codes come from each record's place in the file, not from the 7, 7, 9 written, so
        // both code fields read 1, 2, 3.
        EXPECT_EQ(fluidi[i].codice, i);
        EXPECT_EQ(fluidi[i].codice2, i);
    }
    EXPECT_EQ(fluidi[1].nome, "acqua 10 C");
    EXPECT_DOUBLE_EQ(fluidi[1].viscosita, 1.306);
    EXPECT_DOUBLE_EQ(fluidi[2].densita, 0.72);
    EXPECT_EQ(fluidi[2].formula, 1);
    EXPECT_EQ(fluidi[3].formula, 2);
    // Fuels are the fluids with a heating value other than 0: the two gases at places 2 and 3. The
    // water, with 0, is left out.
    EXPECT_EQ(num_fluidi_combustibili, 2);
    EXPECT_EQ(fluidi_combustibili[1], 2);
    EXPECT_EQ(fluidi_combustibili[2], 3);
    // nomi_formule_fluido is indexed by formula number, so GPL's formula 2 picks its name.
    EXPECT_EQ(nomi_formule_fluido[fluidi[3].formula], "RENOUARDT");
}

TEST_F(Fluidi, VenticinqueCombustibiliUltimoAlPostoDiciannove) {
    std::string testo = record_fluido("acqua", "1.004", "998.2", "0");
    for (int k = 1; k <= 25; ++k) testo += record_fluido("gas " + std::to_string(k), "14", "0.8", "40000");
    cartella.scrivi("fluidi.txt", testo);
    leggi_fluidi(cartella / "fluidi.txt");
    EXPECT_EQ(num_fluidi, 26);
    // The fuel list holds 19 entries. The first 18 fuels fill slots 1 to 18 from places 2 to 19,
    // and each later fuel overwrites slot 19, so the last one, at place 26, stays there.
    EXPECT_EQ(num_fluidi_combustibili, 19);
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(fluidi_combustibili[k], k + 1);
    EXPECT_EQ(fluidi_combustibili[19], 26);
}

TEST_F(Fluidi, OltreDuecentoFluidiSegnalatiEScartati) {
    std::string testo;
    // 203 records is three beyond the 200 the archive holds; the reader keeps the first 200 and
    // reports the overflow with a single error.
    for (int k = 1; k <= 203; ++k) testo += record_fluido("f" + std::to_string(k), "1", "1000", "0");
    cartella.scrivi("fluidi.txt", testo);
    leggi_fluidi(cartella / "fluidi.txt");
    EXPECT_EQ(num_fluidi, 200);
    EXPECT_EQ(fluidi[200].nome, "f200");
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("più di 200 fluidi"), std::string::npos);
}

TEST_F(Fluidi, RiscritturaERiletturaIdentiche) {
    cartella.scrivi("fluidi.txt", record_fluido("acqua 20 C (riscaldamento)", "1.004", "998.2", "0") +
                                      record_fluido("metano", "14.3", "0.717", "50000", "2") +
                                      record_fluido("glicole etilenico 30%", "2.32", "1040", "0", "6"));
    leggi_fluidi(cartella / "fluidi.txt");
    // A copy of the records as first read, kept to compare against after the rewrite.
    const auto letti = fluidi;
    scrivi_fluidi();
    const std::string primo = cartella.leggi("fluidi.txt");
    // A heating value of 0 is written out in full. The formula and both codes of the first record
    // come out as 1.
    EXPECT_EQ(primo.substr(0, primo.find("metano")),
              "acqua 20 C (riscaldamento)\n1.004\n998.2\n0.0000000000000\n1\n1\n1\n");
    // Emptying the archive means the second read cannot pass on records left over from the first.
    fluidi.riempi(tfluido{});
    leggi_fluidi(cartella / "fluidi.txt");
    ASSERT_EQ(num_fluidi, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(fluidi[i].nome, letti[i].nome);
        EXPECT_DOUBLE_EQ(fluidi[i].viscosita, letti[i].viscosita);
        EXPECT_DOUBLE_EQ(fluidi[i].densita, letti[i].densita);
        EXPECT_DOUBLE_EQ(fluidi[i].pci, letti[i].pci);
        EXPECT_EQ(fluidi[i].formula, letti[i].formula);
    }
    scrivi_fluidi();
    // Writing what was read back gives the same text, so one round trip leaves the format
    // unchanged.
    EXPECT_EQ(cartella.leggi("fluidi.txt"), primo);
}

TEST_F(Fluidi, FileMancanteFatale) {
    test::fine_programma_intercettata fine;
    // With fine in scope, the fatal end is expected as test::programma_terminato, and exactly one
    // error message naming the full path must be logged.
    EXPECT_THROW(leggi_fluidi(cartella / "fluidi.txt"), test::programma_terminato);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"ERRORE FATALE! Il file :" + (cartella / "fluidi.txt").string() +
                                       " non esiste!"});
}

TEST_F(Fluidi, AccessoriEIntervalliDeiCodici) {
    // tfluido's fields in order are name, viscosity, density, heating value, formula and the two
    // codes. Code 5 is set while only 2 fluids are counted.
    fluidi[1] = tfluido{"acqua", 1.004, 998.2, 0, 1, 1, 1};
    fluidi[5] = tfluido{"gasolio per riscaldamento", 5.0, 840, 42700, 1, 5, 5};
    num_fluidi = 2;
    EXPECT_DOUBLE_EQ(densita_fluido(5), 840);  // capacity, not count
    EXPECT_DOUBLE_EQ(pci_fluido(5), 42700);
    EXPECT_EQ(nome_fluido(5), "gasolio per riscaldamento");
    EXPECT_DOUBLE_EQ(viscosita_fluido(5), 0);  // only loaded codes
    EXPECT_DOUBLE_EQ(viscosita_fluido(1), 1.004);
    // Codes outside 1..200 give 0 or an empty name from each of these accessors, with no
    // exception.
    for (int fuori : {0, -1, 201}) {
        EXPECT_EQ(densita_fluido(fuori), 0);
        EXPECT_EQ(nome_fluido(fuori), "");
        EXPECT_EQ(viscosita_fluido(fuori), 0);
    }
    // The short name keeps the first 20 characters.
    EXPECT_EQ(nome_fluido_breve(5), "gasolio per riscalda");
    EXPECT_EQ(nome_fluido_breve(5).lunghezza(), 20u);
}

TEST_F(Fluidi, DescrizioneConESenzaPci) {
    fluidi[1] = tfluido{"acqua a 80 gradi", 0.365, 971.8, 0, 1, 1, 1};
    fluidi[2] = tfluido{"metano", 14.3, 0.717, 50000, 2, 2, 2};
    // With no heating value the line ends at the density. The name is cut, and the viscosity 0.365
    // shows as 0.4 in a six-wide field.
    EXPECT_EQ(componi_descrizione_fluido(1),
              "Fluido:acqua a 80 g Viscosità[cst]:   0.4 massa volumica[kg/mc]: 971.8");
    // a fuel's line would pass 80 characters: the blanks before the figures go, then the
    // name gives way, never a digit
    EXPECT_EQ(descrizione_fluido(2),
              "Fluido:metano Viscosità[cst]:14.3 massa volumica[kg/mc]:0.717 PCI[kJ/mc]=50000");
    // The line is held at 80 characters, so this longer name drops to "gas natu" while every
    // figure stays whole.
    fluidi[3] = tfluido{"gas naturale H", 14.3, 0.717, 50000, 2, 3, 3};
    EXPECT_EQ(componi_descrizione_fluido(3),
              "Fluido:gas natu Viscosità[cst]:14.3 massa volumica[kg/mc]:0.717 PCI[kJ/mc]=50000");
    EXPECT_EQ(componi_descrizione_fluido(3).lunghezza(), 80u);
    // Code 0 gives an empty description, but 201 throws errore_intervallo, unlike the accessors
    // above, which return empty for both.
    EXPECT_EQ(componi_descrizione_fluido(0), "");
    EXPECT_THROW(componi_descrizione_fluido(201), errore_intervallo);
}

TEST_F(Fluidi, ElencoDellArchivio) {
    fluidi[1] = tfluido{"acqua", 1.004, 998.2, 0, 1, 1, 1};
    fluidi[2] = tfluido{"fluido di prova lungo oltre 23", 12.5, 100, 0, 1, 2, 2};
    fluidi[3] = tfluido{"GPL", 0.3, 2.01, 46000, 2, 3, 3};
    num_fluidi = 3;
    mostra_archivio_fluidi();
    EXPECT_EQ(tipo_elenco_archivio, 3);
    // Three header lines marked with % plus one row per fluid make six lines.
    ASSERT_EQ(num_righe_tabulato, 6);
    EXPECT_EQ(righe_tabulato[1], "%   ARCHIVIO FLUIDI      numero fluidi:  3");
    EXPECT_EQ(righe_tabulato[2], "%cod  descrizione            viscos   m vol    PCI  ");
    EXPECT_EQ(righe_tabulato[3], "%                            cst      kg/mc  kJ/mc  ");
    // Names are cut to 23 characters, and the viscosity takes two decimals.
    EXPECT_EQ(riga_tabella(1), "  1  acqua                     1.00  998.2      0");
    EXPECT_EQ(riga_tabella(2), "  2  fluido di prova lungo o  12.50 100.00      0");  // 100 has two decimals
    EXPECT_EQ(riga_tabella(3), "  3  GPL" + std::string(20, ' ') + "   0.30  2.010  46000");
    // the column starts are those of the cells of the rows
    const int inizi[] = {1, 6, 29, 36, 43, 50, 0};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(colonne_tabella[k], inizi[k - 1]) << k;
    // substr counts from 0, so column 3, which starts at 29, is offset 28, and column 5, which
    // starts at 43, is offset 42; these hold the viscosity and the heating value.
    EXPECT_EQ(riga_tabella(3).substr(28, 7), "   0.30");
    EXPECT_EQ(riga_tabella(3).substr(42, 7), "  46000");
    // The listing is logged to the interface as a report.
    EXPECT_EQ(ui->registro.back().tipo, "tabulato");
}

TEST_F(Fluidi, FluidoDelProgettoEAcquaATemperatura) {
    fluidi[2] = tfluido{"acqua acquedotto", 1.306, 999.7, 0, 1, 2, 2};
    fluidi[14] = tfluido{"acqua 70 C", 0.413, 977.8, 0, 1, 14, 14};
    num_fluidi = 14;
    dati_generali.fluido = 14;
    // With network type 3 the project's fluid 14 supplies both the density and the viscosity.
    imposta_tipo_rete(3);
    imposta_fluido_acqua();
    EXPECT_DOUBLE_EQ(densita, 977.8);
    EXPECT_DOUBLE_EQ(viscosita, 0.413);

    dati_generali.tipo_rete = 20;  // aqueducts take fluid 2 for good
    imposta_fluido_acqua();
    // The setter also rewrites the project's fluid code to 2.
    EXPECT_EQ(dati_generali.fluido, 2);
    EXPECT_DOUBLE_EQ(densita, 999.7);

    // Sentinel values: types 8 and 10 must leave them exactly as set.
    densita = 1;
    viscosita = 2;
    for (std::uint8_t tipo : {8, 10}) {  // fire fighting and air ducts keep theirs
        dati_generali.tipo_rete = tipo;
        imposta_fluido_acqua();
        EXPECT_EQ(densita, 1);
        EXPECT_EQ(viscosita, 2);
    }

    // Water at 80 degrees is computed from its temperature; the tolerances allow for the small gap
    // to the archive record for that water.
    imposta_acqua_temperatura(80);
    EXPECT_NEAR(densita, 971.8, 0.5);
    EXPECT_NEAR(viscosita, 0.365, 0.01);
}

// A metre of head of the liquid: the water column 9810 Pa for water only, as dense and no more
// viscous than water at 0..150 degrees; any other liquid its own weight, rho x 9.81, even
// an oil as dense as water. Every water record of the shipped archive is water, sea water
// and the glycol mixtures are not.
TEST_F(Fluidi, ColonnaDiAcquaSoloPerLAcqua) {
    // Network type 7 applies the liquid rule tested below.
    imposta_tipo_rete(7);
    struct liquido {
        const char* nome;
        double densita, viscosita, pascal_per_metro;
    };
    // Liquids other than water give density x 9.81, for example 920 x 9.81 = 9025.2 and 1026 x
    // 9.81 = 10065.06. Water from 0 to 120 degrees gives 9810 whatever its density.
    const liquido casi[] = {
        {"acqua 10 C", 999.7, 1.306, 9810},
        {"acqua 0 C", 999.8, 1.79, 9810},
        {"acqua 120 C", 943.2, 0.2461, 9810},
        {"olio 920 kg/m3 60 cSt", 920, 60, 9025.2},
        {"olio 916 kg/m3 60 cSt", 916, 60, 8985.96},
        {"olio combustibile 980 kg/m3 2 cSt", 980, 2, 9613.8},
        {"gasolio", 835, 5.5, 8191.35},
        {"glicole etilenico 40%", 1061, 4.8, 10408.41},
        {"acqua di mare", 1026, 1.189, 10065.06},
    };
    for (const liquido& l : casi) {
        // Each failure is tagged with the liquid's name.
        SCOPED_TRACE(l.nome);
        densita = l.densita;
        viscosita = l.viscosita;
        EXPECT_NEAR(pascal_per_metro_liquido(), l.pascal_per_metro, 1e-9);
    }
    // A diesel density is left set, and type 8 still gives 9810.
    densita = 835;
    imposta_tipo_rete(8);  // fire fighting carries water
    EXPECT_EQ(pascal_per_metro_liquido(), 9810);

    // Reads the archive shipped beside the test executable.
    leggi_fluidi(test::cartella_eseguibile() / "archivi" / "fluidi.txt");
    ASSERT_GE(num_fluidi, 25);
    int acque = 0;
    for (int i = 1; i <= num_fluidi; ++i) {
        const std::string nome = fluidi[i].nome.str();
        // A record counts as water when its name starts with "Acqua" and does not contain "mare".
        const bool acqua = nome.rfind("Acqua", 0) == 0 && nome.find("mare") == std::string::npos;
        acque += acqua;
        // liquido_acqua decides from density and viscosity alone, and must agree with the name
        // rule for every record.
        EXPECT_EQ(liquido_acqua(fluidi[i].densita, fluidi[i].viscosita), acqua) << nome;
    }
    // The shipped archive must hold 12 water records.
    EXPECT_EQ(acque, 12);
}

TEST_F(Fluidi, TabulatoNelVisore) {
    // Starts an empty report, then adds three lines, one of them marked with %.
    azzera_tabulato(0);
    for (const char* r : {"prima", "%seconda", "terza"}) scrivi_riga_tabulato(r);
    // Showing the report copies all three lines into the viewer rows, the % line as it is, and
    // logs a viewer entry.
    mostra_tabulato_rtf();
    EXPECT_EQ(num_righe_visore, 3);
    EXPECT_EQ(righe_visore[2], "%seconda");
    EXPECT_EQ(ui->registro.back().tipo, "visore");
    // tabulato_secondario is set back to 0 at the end of the test.
    tabulato_secondario = 0;
}
