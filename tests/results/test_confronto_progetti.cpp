// Comparison of project files: the variants of one network side by side, and two versions
// numbered differently matched by the positions of their branch ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/orologio.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/testo.h"
#include "calc/acquedotto.h"
#include "calc/driver/calcola_rete.h"
#include "input/disegno.h"
#include "input/file_rete.h"
#include "results/cartella_tabulato.h"
#include "results/confronto_progetti.h"
#include "support/ambiente_test.h"
#include "support/celle_tabulato.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class ConfrontoProgetti : public test::progetto_pulito<> {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        imposta_orologio(data_ora{2026, 12, 12, 10, 30, 0, 0, 7});
        modo_batch = 0;
        stop_calcolo = 0;
        svuota_nomi_confronto();
    }
    void TearDown() override {
        libera_orologio();
        progetto_pulito::TearDown();
    }

    static std::string esempio(const char* nome) {
        return (test::cartella_eseguibile() / "esempi" / nome).string();
    }

    // Flows of a file calculated on its own.
    static std::vector<double> portate_di(const std::string& file) {
        modo_batch = 1;
        calcola_rete(file, 1);
        modo_batch = 0;
        std::vector<double> q(static_cast<std::size_t>(num_rami) + 1, 0.0);
        for (std::int32_t b = 1; b <= num_rami; ++b) q[static_cast<std::size_t>(b)] = rami[b].portata;
        return q;
    }

    test::ui_registrata ui_;
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

// The lines from line i that, joined, are testo whole (a long path goes on over the next
// lines): how many they are, 0 when they are not.
std::size_t righe_del_testo(const std::vector<std::string>& righe, std::size_t i, const std::string& testo) {
    std::string unite;
    for (std::size_t j = i; j < righe.size() && unite.size() < testo.size(); ++j) {
        if (righe[j].size() > 80) return 0;
        unite += righe[j];
        if (unite == testo) return j - i + 1;
    }
    return 0;
}

// testo written whole from the start of some line, over as many lines as it takes.
bool scritto(const std::vector<std::string>& righe, const std::string& testo) {
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (righe_del_testo(righe, i, testo) > 0) return true;
    return false;
}

// The index entry of the side-by-side flow table, 0 when none was written.
int tabella_confronto() {
    for (int i = 1; i <= num_tabelle; ++i)
        if (indice_tabelle[i].titolo.str() == "confrontoportate") return i;
    return 0;
}

// The change of file 2 relative to file 1: divided by file 1's flow.
TEST_F(ConfrontoProgetti, VariazioneRispettoAlFile1NullaDaTrattini) {
    EXPECT_EQ(variazione_confronto(2.0, 2.5), " 25.0");
    EXPECT_EQ(variazione_confronto(3.0, 2.0), "-33.3");
    EXPECT_EQ(variazione_confronto(0.0, 1.0), "----");
}

TEST_F(ConfrontoProgetti, RamoCorrispondenteEntroTreUnitaStessoVerso) {
    struct caso {
        double dx, dy;
        bool inverso;
        std::int32_t atteso;
    };
    for (const caso c : {caso{0, 0, false, 1}, caso{2.9, 0, false, 1}, caso{0, -2.9, false, 1},
                         caso{3.0, 0, false, 0}, caso{0, 3.0, false, 0}, caso{0, 0, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.dx) + " " + std::to_string(c.dy) + (c.inverso ? " inverso" : ""));
        num_nodi = 3;
        nodi[1] = {0, 0};
        nodi[2] = {100, 0};
        nodi[3] = {100, 100};
        num_rami = 3;
        rami[1].nodo_iniz = 1, rami[1].nodo_fin = 2;
        rami[2].nodo_iniz = 2, rami[2].nodo_fin = 3;
        rami[3].nodo_iniz = 1, rami[3].nodo_fin = 2;  // drawn twice: the first wins
        copia_nodi_confronto();
        EXPECT_EQ(num_rami_confronto, 3);
        for (int n = 1; n <= 3; ++n) nodi[n].x += c.dx, nodi[n].y += c.dy;
        if (c.inverso) std::swap(rami[1].nodo_iniz, rami[1].nodo_fin);
        EXPECT_EQ(ramo_corrispondente(1), c.atteso);
        EXPECT_EQ(ramo_corrispondente(2), c.dx < 3 && c.dy < 3 ? 2 : 0);
    }
}

TEST_F(ConfrontoProgetti, StessaGeometriaSenzaFileUnAvvisoENessunCalcolo) {
    ui_->svuota();
    confronta_stessa_geometria(1);
    EXPECT_EQ(ui_->messaggi("avvertimento").size(), 1u);
    EXPECT_TRUE(std::none_of(ui_->registro.begin(), ui_->registro.end(),
                             [](const test::interazione& i) { return i.tipo == "visore"; }));
}

// Slots 2 and 4 are compared as files 1 and 2: their flows beside each branch are those of
// each file calculated alone, and each file's tables keep pointing at its own lines.
TEST_F(ConfrontoProgetti, StessaGeometriaRinumeraIFileESpostaLeTabelle) {
    const std::string f1 = esempio("confronto_1.rete"), f3 = esempio("confronto_3.rete");
    const std::vector<double> q1 = portate_di(f1), q3 = portate_di(f3);
    ASSERT_GT(q1.size(), 2u);
    ASSERT_NE(q1[1], q3[1]);  // another pump, another flow

    nomi_confronto[2] = f1;
    nomi_confronto[4] = f3;
    ui_->svuota();
    confronta_stessa_geometria(1);
    EXPECT_EQ(nomi_confronto[1].str(), f1);
    EXPECT_EQ(nomi_confronto[2].str(), f3);
    EXPECT_EQ(nomi_confronto[3].str(), "");
    EXPECT_EQ(nomi_confronto[4].str(), "");
    EXPECT_GT(righe_file_confronto[1], 0);
    EXPECT_GT(righe_file_confronto[2], 0);
    EXPECT_EQ(righe_file_confronto[3], 0);

    const std::vector<std::string> righe = test::righe_visore_scritte();
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe[0], "%-------> REPORT CONFRONTI    <------------");
    EXPECT_GT(righe_del_testo(righe, 1, "%file=" + f1), 0u);
    EXPECT_GT(righe_del_testo(righe, static_cast<std::size_t>(righe_file_confronto[1]), "%file=" + f3), 0u);
    EXPECT_TRUE(scritto(righe, "file=1 " + f1));
    EXPECT_TRUE(scritto(righe, "file=2 " + f3));
    EXPECT_TRUE(
        std::none_of(righe.begin(), righe.end(), [](const std::string& r) { return r.starts_with("@"); }));
    // the side-by-side row of branch 1, under titles over its fields
    const int t = tabella_confronto();
    ASSERT_GT(t, 0);
    EXPECT_EQ(righe_visore[indice_tabelle[t].riga_colonne].str(), "%ramo       q1 tubo1           q2 tubo2");
    EXPECT_EQ(righe_visore[indice_tabelle[t].riga_unita].str(), "%         mc/h               mc/h");
    const std::string r1 = righe_visore[indice_tabelle[t].prima_riga].str();
    ASSERT_TRUE(r1.starts_with("   1"));
    EXPECT_EQ(r1.substr(4, 9), cifre_in_campo(q1[1], 9, 3));
    EXPECT_EQ(r1.substr(23, 9), cifre_in_campo(q3[1], 9, 3));
    EXPECT_EQ(indice_tabelle[t].ultima_riga - indice_tabelle[t].prima_riga + 1,
              static_cast<int>(q1.size()) - 1);
    EXPECT_TRUE(std::none_of(righe.begin(), righe.end(),
                             [](const std::string& r) { return r.find("..") != std::string::npos; }));

    // every table of the second file lies among its lines and reads as the first file's
    ASSERT_GT(num_tabelle, 0);
    int del_secondo = 0;
    for (int i = 1; i <= num_tabelle; ++i) {
        const ttabella_tabulato& e = indice_tabelle[i];
        ASSERT_TRUE(tabella_nel_tabulato(i));
        if (i == t || e.prima_riga <= righe_file_confronto[1]) continue;
        ++del_secondo;
        EXPECT_LE(e.ultima_riga, righe_file_confronto[1] + righe_file_confronto[2]);
        const auto gemella = std::find_if(&indice_tabelle[1], &indice_tabelle[1] + num_tabelle,
                                          [&](const ttabella_tabulato& a) { return a.titolo == e.titolo; });
        EXPECT_EQ(righe_visore[gemella->riga_colonne], righe_visore[e.riga_colonne]);
        EXPECT_EQ(e.prima_riga - gemella->prima_riga, righe_file_confronto[1] - 1);  // no title line
    }
    EXPECT_GT(del_secondo, 0);
}

// The notes that give whole the texts cut in the side-by-side table (two fire files' pipe
// names) stand under its rows, and its workbook sheet ends with them.
TEST_F(ConfrontoProgetti, NoteDeiTestiTagliatiConLeLoroTabelle) {
    nomi_confronto[1] = esempio("antincendio_1.rete");
    nomi_confronto[2] = esempio("antincendio_1.rete");
    confronta_stessa_geometria(1);
    const cartella_excel cartella = cartella_tabelle();
    int con_note = 0, foglio = 0;
    for (int i = 1; i <= num_tabelle; ++i) {
        const ttabella_tabulato& e = indice_tabelle[i];
        if (!tabella_nel_tabulato(i)) continue;
        ++foglio;
        if (e.prima_nota == 0) continue;
        ++con_note;
        EXPECT_EQ(e.prima_nota, e.ultima_riga + 1) << e.titolo.str();
        ASSERT_LE(e.ultima_nota, num_righe_visore);
        const int ultima = e.ultima_riga - e.riga_intestazione + 1;
        for (int k = e.prima_nota; k <= e.ultima_nota; ++k)
            EXPECT_EQ(cartella.cella(foglio, ultima + k - e.ultima_riga, 1).testo, righe_visore[k].str());
    }
    EXPECT_GT(con_note, 0);
}

// A file whose calculation was refused is named in a red line and gives no figure: no pump
// or pipe bill, no column, no rows for branches it does not have; the other file's flows are
// those it has calculated alone.
TEST_F(ConfrontoProgetti, FileNonCalcolatoRigaRossaESenzaCifre) {
    const std::string rifiutato = esempio("esempio_errori2.rete"), buono = esempio("confronto_1.rete");
    const std::vector<double> q = portate_di(buono);
    nomi_confronto[1] = rifiutato;
    nomi_confronto[2] = buono;
    confronta_stessa_geometria(1);
    const std::vector<std::string> righe = test::righe_visore_scritte();
    const std::string rossa = "@file=1 esempio_errori2.rete: calcolo non eseguito, nessun risultato";
    EXPECT_EQ(std::count(righe.begin(), righe.end(), rossa), 2);  // in its section and over the table
    // nothing of file 1's section but the title, its name, its red line and the separator
    const std::size_t nome = righe_del_testo(righe, 1, "%file=" + rifiutato);
    ASSERT_GT(nome, 0u);
    EXPECT_EQ(righe_file_confronto[1], static_cast<int>(nome) + 3);
    EXPECT_TRUE(std::none_of(righe.begin(), righe.begin() + righe_file_confronto[1],
                             [](const std::string& r) { return r.find("peso") != std::string::npos; }));
    const int t = tabella_confronto();
    ASSERT_GT(t, 0);
    EXPECT_EQ(righe_visore[indice_tabelle[t].riga_colonne].str(), "%ramo       q2 tubo2");
    const ttabella_tabulato& e = indice_tabelle[t];
    ASSERT_EQ(e.ultima_riga - e.prima_riga + 1, static_cast<int>(q.size()) - 1);
    for (std::int32_t b = 1; b < static_cast<std::int32_t>(q.size()); ++b)
        EXPECT_EQ(
            righe_visore[e.prima_riga + b - 1].str().substr(0, 13),
            utf8_riempi_destra(str_intero(b, 4), 4) + cifre_in_campo(q[static_cast<std::size_t>(b)], 9, 3))
            << b;
}

// Files whose branches differ in number are not compared.
TEST_F(ConfrontoProgetti, RamiDiversiInNumeroConfrontoRifiutato) {
    nomi_confronto[1] = esempio("confronto_1.rete");
    nomi_confronto[2] = esempio("bloccato1.rete");
    confronta_stessa_geometria(1);
    const std::vector<std::string> rosse = test::righe_rosse_scritte();
    ASSERT_EQ(rosse.size(), 1u);
    EXPECT_EQ(rosse[0], "@i file hanno un numero di rami diverso: confronto non eseguito");
    EXPECT_TRUE(contiene(test::righe_visore_scritte(), "rami per file: file=1: 12 file=2: 8"));
    EXPECT_EQ(tabella_confronto(), 0);
}

TEST_F(ConfrontoProgetti, DemoStessaGeometriaITreEsempi) {
    confronta_stessa_geometria(0);
    const std::vector<std::string> righe = test::righe_visore_scritte();
    for (int k = 1; k <= 3; ++k) {
        const std::string nome = esempio(("confronto_" + std::to_string(k) + ".rete").c_str());
        EXPECT_TRUE(scritto(righe, "file=" + std::to_string(k) + " " + nome)) << k;
        EXPECT_TRUE(scritto(righe, "%file=" + nome)) << k;
    }
    EXPECT_TRUE(
        std::none_of(righe.begin(), righe.end(), [](const std::string& r) { return r.starts_with("@"); }));
    // the second variant has other pipes on the supply main
    EXPECT_NE(tubi_confronto[1][1], tubi_confronto[2][1]);
}

// The cells of the mode-2 table's row of branch p of file 2 (ramo2, ramo1, q2, q1, utenza,
// variazione); empty when the table was not written.
std::vector<std::string> riga_bloccati(std::int32_t p) {
    for (int i = 1; i <= num_tabelle; ++i) {
        const ttabella_tabulato& t = indice_tabelle[i];
        if (t.titolo.str() != "confrontobloccati") continue;
        std::vector<std::string> celle;
        for (int c = 0; c < 6; ++c) celle.push_back(test::testo_cella(t, t.prima_riga + p - 1, c));
        return celle;
    }
    return {};
}

// The second file numbered backwards without the loop's closing branch: branch p of file 2
// is branch 9 - p of file 1, branch 5 of file 1 missing. The table is indexed under its
// title and its change is relative to file 1.
TEST_F(ConfrontoProgetti, DemoGeometriaDiversaAbbinaIRamiRinumerati) {
    const std::vector<double> q1 = portate_di(esempio("bloccato1.rete"));
    const std::vector<double> q2 = portate_di(esempio("bloccato2.rete"));
    ASSERT_EQ(q1.size(), 9u);
    ASSERT_EQ(q2.size(), 8u);
    confronta_rami_bloccati(0);
    const std::vector<std::string> righe = test::righe_visore_scritte();
    ASSERT_GT(righe.size(), 11u);
    EXPECT_EQ(righe[0], "%Report confronto delle portate fra i due file");
    EXPECT_GT(righe_del_testo(righe, 6, "file=1 " + esempio("bloccato1.rete")), 0u);
    EXPECT_TRUE(contiene(righe, "%Confronto portate dei rami fra i due file"));
    EXPECT_TRUE(test::righe_rosse_scritte().empty());
    const int atteso[] = {0, 8, 7, 6, 4, 3, 2, 1};
    for (int p = 1; p <= 7; ++p) {
        SCOPED_TRACE(p);
        const int m = atteso[p];
        const std::vector<std::string> c = riga_bloccati(p);
        ASSERT_EQ(c.size(), 6u);
        EXPECT_EQ(c[0], std::to_string(p));
        EXPECT_EQ(c[1], std::to_string(m));
        EXPECT_NEAR(std::stod(c[2]), q2[p], 0.0005 * std::fabs(q2[p]) + 1e-9);
        EXPECT_NEAR(std::stod(c[3]), q1[m], 0.0005 * std::fabs(q1[m]) + 1e-9);
        if (c[4] == "Si") {
            EXPECT_EQ(c[5], str_reale((q2[p] - q1[m]) / q1[m] * 100, 0, 1));
        }
    }
    // branch 1 of file 2 carries 61.5 % of what branch 8 of file 1 carries
    EXPECT_EQ(riga_bloccati(1)[5], "-38.5");
    // the three users take their assigned flows in both files
    const double t1 = q1[6] + q1[7] + q1[8], t2 = q2[1] + q2[2] + q2[3];
    EXPECT_EQ(righe.back(), "variazione di portata del file=2 rispetto al file=1 :" +
                                str_reale((t2 - t1) / t1 * 100, 5, 1) + "%");
    EXPECT_EQ(righe.back(), "variazione di portata del file=2 rispetto al file=1 :-23.1%");
}

// A user branch of file 2 moved away from every branch of file 1: no q1, "----", and the
// totals leave it out.
TEST_F(ConfrontoProgetti, UtenzaSenzaCorrispondenzaFuoriDaiTotali) {
    const auto file2 = std::filesystem::temp_directory_path() / "confronto_spostato_test.rete";
    ASSERT_EQ(leggi_file_rete(esempio("bloccato1.rete")), rete_letta);
    linee_x2[8] = -10;  // the end of branch 8 (200,0 -> 0,0), the user beside it
    scrivi_file_rete(file2);
    const std::vector<double> q1 = portate_di(esempio("bloccato1.rete"));
    const std::vector<double> q2 = portate_di(file2.string());
    nomi_confronto[1] = esempio("bloccato1.rete");
    nomi_confronto[2] = file2.string();
    confronta_rami_bloccati(1);
    std::filesystem::remove(file2);
    EXPECT_EQ(riga_bloccati(8)[1], "0");
    EXPECT_EQ(riga_bloccati(8)[3], "");
    EXPECT_EQ(riga_bloccati(8)[4], "Si");
    EXPECT_EQ(riga_bloccati(8)[5], "----");
    const double t1 = q1[6] + q1[7], t2 = q2[6] + q2[7];
    EXPECT_EQ(test::righe_visore_scritte().back(), "variazione di portata del file=2 rispetto al file=1 :" +
                                                       str_reale((t2 - t1) / t1 * 100, 5, 1) + "%");
}

// A refused file is named in a red line, as in the first mode, and no flow of it is shown:
// no table and no total.
TEST_F(ConfrontoProgetti, GeometriaDiversaFileNonCalcolatoRigaRossa) {
    nomi_confronto[1] = esempio("bloccato1.rete");
    nomi_confronto[2] = esempio("esempio_errori2.rete");
    confronta_rami_bloccati(1);
    const std::vector<std::string> rosse = test::righe_rosse_scritte();
    ASSERT_EQ(rosse.size(), 2u);
    EXPECT_EQ(rosse[0], "@file=2 esempio_errori2.rete: calcolo non eseguito, nessun risultato");
    EXPECT_EQ(rosse[1], "@confronto non eseguito");
    EXPECT_TRUE(riga_bloccati(1).empty());
    const std::vector<std::string> righe = test::righe_visore_scritte();
    EXPECT_TRUE(std::none_of(righe.begin(), righe.end(),
                             [](const std::string& r) { return r.starts_with("variazione"); }));
}

// A path longer than a listing line still names the file calculated.
TEST_F(ConfrontoProgetti, NomeLungoCalcolaIlFileGiusto) {
    const auto cartella = std::filesystem::temp_directory_path() / std::string(90, 'c');
    std::filesystem::create_directories(cartella);
    const auto file = cartella / "confronto_3.rete";
    std::filesystem::copy_file(esempio("confronto_3.rete"), file,
                               std::filesystem::copy_options::overwrite_existing);
    const std::vector<double> q = portate_di(file.string());
    nomi_confronto[1] = file.string();
    ui_->svuota();
    confronta_stessa_geometria(1);
    std::filesystem::remove_all(cartella);
    EXPECT_TRUE(ui_->messaggi("errore").empty());
    EXPECT_TRUE(ui_->messaggi("informazione").empty());
    EXPECT_EQ(nomi_confronto[1].str(), file.string());
    EXPECT_EQ(portate_zone[1][1], q[1]);
    EXPECT_NE(q[1], 0.0);
}

// Exported to a workbook, each file's pipe bill sheet holds that file's rows: the second
// variant has Cu 28x1 on the supply main, the first Cu 18x1.
TEST_F(ConfrontoProgetti, CartellaExcelUnComputoPerFile) {
    nomi_confronto[1] = esempio("confronto_1.rete");
    nomi_confronto[2] = esempio("confronto_2.rete");
    confronta_stessa_geometria(1);
    const cartella_excel cartella = cartella_tabelle();
    std::vector<std::string> tubi_fogli;
    for (int f = 1; f <= cartella.numero_fogli(); ++f) {
        if (!cartella.nome_foglio(f).starts_with("computotubi")) continue;
        std::string tubi;
        for (int r = 1; r <= 30; ++r)
            for (int k = 1; k <= 12; ++k) tubi += cartella.cella(f, r, k).testo + "|";
        tubi_fogli.push_back(tubi);
    }
    ASSERT_EQ(tubi_fogli.size(), 2u);
    EXPECT_NE(tubi_fogli[0].find("Cu 18x1"), std::string::npos);
    EXPECT_EQ(tubi_fogli[0].find("Cu 28x1"), std::string::npos);
    EXPECT_NE(tubi_fogli[1].find("Cu 28x1"), std::string::npos);
    EXPECT_EQ(tubi_fogli[1].find("Cu 18x1"), std::string::npos);
}

// The buffer holds as many lines as a listing; beyond them its last line says so.
TEST_F(ConfrontoProgetti, RigheOltreIlTabulatoTroncateConAvviso) {
    num_righe_confronto = righe_massime_tabulato - 5;
    righe_confronto[righe_massime_tabulato] = "";
    calcola_file_confronto(2, esempio("confronto_1.rete"));
    EXPECT_GT(righe_file_confronto[2], 5);
    EXPECT_EQ(num_righe_confronto, righe_massime_tabulato);
    EXPECT_EQ(righe_confronto[righe_massime_tabulato].str(), avviso_tabulato_troncato);
    // the file's name from the first free line, as much of it as the buffer holds
    std::string nome;
    for (int i = righe_massime_tabulato - 4; i < righe_massime_tabulato; ++i)
        nome += righe_confronto[i].str();
    const std::string atteso = "%file=" + esempio("confronto_1.rete");
    EXPECT_TRUE(nome.starts_with(atteso) || atteso.starts_with(nome)) << nome;
    EXPECT_TRUE(nome.starts_with("%file="));
    num_righe_confronto = 0;
}

}  // namespace
