// The engine's tables read at start-up: UNI EN 806 load-unit tables, aqueduct data and the
// hourly demand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_testo_archivi.h"
#include "calc/acquedotto.h"
#include "calc/prospetti_uni806.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

std::string prospetto_valido(int colonne) {
    std::string r[6];
    for (int c = 1; c <= colonne; ++c) {
        r[0] += std::to_string(c * 10) + ";";
        r[1] += (c == 1 ? std::string() : std::to_string(c)) + ";";
        r[2] += "DN " + std::to_string(10 + c) + ";";
        r[3] += std::to_string(c * 4) + ".5;";
        r[4] += std::to_string(c == 2 ? 0 : 20) + ";";
        r[5] += "0;";
    }
    return r[0] + "\r\n" + r[1] + "\r\n" + r[2] + "\r\n" + r[3] + "\r\n" + r[4] + "\r\n" + r[5] + "\r\n";
}

class TabelleAvvio : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_sistema = cartella.percorso();
        prospetti_uni806 = {};
    }
    test::cartella_temporanea cartella;
    test::ui_registrata ui;
};

}  // namespace

TEST_F(TabelleAvvio, ColonneDeiProspetti) {
    const int attese[] = {0, 7, 13, 10, 11, 12, 12, 9, 10, 0};
    for (int s = 0; s <= 9; ++s) EXPECT_EQ(colonne_prospetto(s), attese[s]) << s;
}

TEST_F(TabelleAvvio, ProspettiLettiPerColonna) {
    for (int n = 1; n <= 8; ++n)
        cartella.scrivi("prospetto" + std::to_string(n) + ".txt", prospetto_valido(colonne_prospetto(n)));
    leggi_prospetti_uni806();
    EXPECT_TRUE(ui->registro.empty());
    const auto& p2 = prospetti_uni806[2];
    EXPECT_EQ(p2.carico_max[13], 130);
    EXPECT_EQ(p2.uc_max[1], 0);  // an empty field is 0: no limit
    EXPECT_EQ(p2.uc_max[5], 5);
    EXPECT_EQ(p2.dn[3], "DN 13");
    EXPECT_DOUBLE_EQ(p2.d_int[2], 8.5);
    EXPECT_EQ(p2.l_max[2], 0.0);
    EXPECT_EQ(p2.l_max[7], 20.0);
    EXPECT_EQ(prospetti_uni806[1].carico_max[8], 0);  // beyond the 7 columns of series 1
}

// What the form writes, blank cells included, is read back as it was; a line as long as any
// is read whole, a whole number written with decimals is that number.
TEST_F(TabelleAvvio, ProspettoScrittoDalModuloERigheLunghe) {
    tprospetto_uni806 p;
    for (int c = 1; c <= 13; ++c) {
        p.carico_max[c] = static_cast<std::int16_t>(1000 + c);
        p.uc_max[c] = static_cast<std::int16_t>(c % 3 == 0 ? 0 : c);
        p.dn[c] = "DN" + std::to_string(c);
        p.d_int[c] = c % 4 == 0 ? 0.0 : c + 0.5;
        p.l_max[c] = c % 2 == 0 ? 0.0 : c;
        p.sesta_riga[c] = static_cast<std::int16_t>(c);
    }
    std::vector<std::array<std::string, 6>> colonne;
    for (int c = 1; c <= 13; ++c) colonne.push_back(celle_colonna_uni806(p, c));
    scrivi_prospetto_uni806(2, colonne);
    tprospetto_uni806 letto;
    ASSERT_NO_THROW(leggi_prospetto_uni806(2, letto));
    for (int c = 1; c <= 13; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(letto.carico_max[c], p.carico_max[c]);
        EXPECT_EQ(letto.uc_max[c], p.uc_max[c]);
        EXPECT_EQ(letto.dn[c], p.dn[c]);
        EXPECT_DOUBLE_EQ(letto.d_int[c], p.d_int[c]);
        EXPECT_DOUBLE_EQ(letto.l_max[c], p.l_max[c]);
        EXPECT_EQ(letto.sesta_riga[c], p.sesta_riga[c]);
    }

    // blanks before each value carry the loads of line 1 past its 80th character
    std::string righe = prospetto_valido(13);
    std::string prima;
    for (int c = 1; c <= 13; ++c) prima += "     " + std::to_string(c * 10) + (c == 5 ? ".0;" : ";");
    ASSERT_GT(prima.size(), 100u);
    righe.replace(0, righe.find('\r'), prima);
    cartella.scrivi("prospetto2.txt", righe);
    ASSERT_NO_THROW(leggi_prospetto_uni806(2, letto));
    for (int c = 1; c <= 13; ++c) EXPECT_EQ(letto.carico_max[c], c * 10) << c;
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(TabelleAvvio, ProspettoMancanteOIncompletoFermaLaLettura) {
    for (int n : {1, 2, 4, 5})
        cartella.scrivi("prospetto" + std::to_string(n) + ".txt", prospetto_valido(colonne_prospetto(n)));
    // named to start-up, which puts the shipped copy in its place or says it and goes on
    try {
        leggi_prospetti_uni806();
        ADD_FAILURE() << "read";
    } catch (const errore_file_mancante& e) {
        EXPECT_EQ(e.file(), cartella / "prospetto3.txt");
        EXPECT_EQ(std::string(e.what()),
                  "il file:" + (cartella / "prospetto3.txt").string() + " non esiste!");
    }
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(prospetti_uni806[2].carico_max[1], 10);
    EXPECT_EQ(prospetti_uni806[4].carico_max[1], 0);  // tables 3..8 stay empty

    ui->svuota();
    const std::string intero = prospetto_valido(colonne_prospetto(3));
    cartella.scrivi("prospetto3.txt", intero.substr(0, intero.find('\n', intero.find('\n') + 1) + 1));
    try {
        leggi_prospetti_uni806();
        ADD_FAILURE() << "read";
    } catch (const errore_file_incompleto& e) {
        EXPECT_EQ(e.file(), cartella / "prospetto3.txt");
        EXPECT_NE(std::string(e.what()).find("prospetto3.txt è incompleto!"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(ui->registro.empty());
}

// A field that is no number, out of its range, empty or missing where a value is needed, a
// fraction among whole numbers, a control byte or a line beyond the six: the table is refused
// naming file, line and what is wrong, and the one read before stays.
TEST_F(TabelleAvvio, ProspettoGuastoNominatoConFileERiga) {
    for (int n = 1; n <= 8; ++n)
        cartella.scrivi("prospetto" + std::to_string(n) + ".txt", prospetto_valido(colonne_prospetto(n)));
    leggi_prospetti_uni806();
    const std::string valido = prospetto_valido(colonne_prospetto(3));
    const struct {
        std::string da, a;
        int riga;
        std::string perche = {};
    } casi[] = {
        {"10;20;", "10;abc;", 1},
        {"4.5;8.5;", "4.5;8.x5;", 4},
        {"20;0;20;", "20;0;2O;", 5},
        {"30;40;", "30;40000;", 1},
        {"DN 12;", std::string("DN\0 12;", 7), 3},
        {"0;0;0;", "0;0;0;", 0},  // a line more after the six
        // a value every column needs, left empty or missing: the form never writes them so
        {"10;20;", "10;;", 1, "(il campo 2 è vuoto)"},
        {"DN 12;", " ;", 3,
         "10 sigle di diametro di al massimo 10 caratteri, ciascuna seguita da \";\" (il campo 2 è vuoto)"},
        // a label the table would keep cut to its 10 characters
        {"DN 12;", "15 PN16 zinc;", 3, "(il campo 2 è più lungo di 10 caratteri)"},
        {"\n0;0;", "\n0;;", 6, "(il campo 2 è vuoto)"},
        {"80;90;100;", "", 1, "10 numeri interi da 0 a 32767, ciascuno seguito da \";\" (ne ha 7)"},
        {"90;100;", "90;", 1, "(ne ha 9)"},
        // a fraction where the table holds whole numbers
        {"10;20;", "10;20.5;", 1, "(il campo 2 non è intero)"},
        {";2;3;", ";2.5;3;", 2, "o campi vuoti, ciascuno seguito da \";\" (il campo 2 non è intero)"},
        {"20;0;20;", "20;0;20.5;", 5, "(il campo 3 non è intero)"},
        {"\n0;0;", "\n0;0.1;", 6, "(il campo 2 non è intero)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.a);
        std::string rotto = valido;
        const auto at = rotto.find(c.da);
        ASSERT_NE(at, std::string::npos);
        rotto.replace(at, c.da.size(), c.a);
        if (c.riga == 0) rotto += "\r\n5;\r\n";
        cartella.scrivi("prospetto3.txt", rotto);
        try {
            leggi_prospetti_uni806();
            ADD_FAILURE() << "read";
        } catch (const errore_archivio_illeggibile& e) {
            EXPECT_EQ(e.file(), cartella / "prospetto3.txt");
            EXPECT_NE(std::string(e.what()).find("alla riga " + std::to_string(c.riga == 0 ? 8 : c.riga)),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.perche), std::string::npos) << e.what();
        }
        EXPECT_EQ(prospetti_uni806[3].carico_max[2], 20);
        EXPECT_DOUBLE_EQ(prospetti_uni806[3].d_int[2], 8.5);
        EXPECT_EQ(prospetti_uni806[3].l_max[1], 20);
    }
}

namespace {

// acquedotto.txt with its 100 records, record i holding i families and 1000 - i, line n
// (1-based) replaced by sostituta when given.
std::string acquedotto_intero(int n = 0, const std::string& sostituta = "") {
    std::string t;
    for (int riga = 1; riga <= 200; ++riga) {
        const int i = (riga + 1) / 2;
        t += (riga == n ? sostituta : std::to_string(riga % 2 == 1 ? i : 1000 - i)) + "\n";
    }
    return t;
}

}  // namespace

TEST_F(TabelleAvvio, AcquedottoACoppieDiRighe) {
    tabella_acquedotto = {};
    cartella.scrivi("acquedotto.txt", acquedotto_intero() + "\n\n");
    leggi_acquedotto(cartella / "acquedotto.txt");  // blank lines at the end: no record
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(tabella_acquedotto.famiglie[2], 2);
    EXPECT_EQ(tabella_acquedotto.coefficiente[2], 998);
    EXPECT_EQ(tabella_acquedotto.famiglie[100], 100);
    EXPECT_EQ(tabella_acquedotto.coefficiente[100], 900);

    // not a number: the file is not read, the table stays
    cartella.scrivi("acquedotto.txt", acquedotto_intero(4, " abc"));
    try {
        leggi_acquedotto(cartella / "acquedotto.txt");
        ADD_FAILURE() << "read";
    } catch (const errore_riga_archivio& e) {
        EXPECT_NE(std::string(e.what()).find("alla riga 4 c'è \" abc\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(tabella_acquedotto.coefficiente[2], 998);

    // more records than the table holds: refused at the first line beyond it, nothing kept
    cartella.scrivi("acquedotto.txt", acquedotto_intero() + "101\n899\n");
    try {
        leggi_acquedotto(cartella / "acquedotto.txt");
        ADD_FAILURE() << "read";
    } catch (const errore_archivio_illeggibile& e) {
        EXPECT_EQ(e.file(), cartella / "acquedotto.txt");
        EXPECT_NE(std::string(e.what()).find("alla riga 201 c'è \"101\""), std::string::npos) << e.what();
    }

    // fewer records, cut on a record's end: the records it lacks are not read as zeros
    const std::string intero = acquedotto_intero();
    std::string meta = intero.substr(0, intero.find("\n51\n") + 1);
    cartella.scrivi("acquedotto.txt", meta);
    try {
        leggi_acquedotto(cartella / "acquedotto.txt");
        ADD_FAILURE() << "read";
    } catch (const errore_file_incompleto& e) {
        EXPECT_EQ(e.file(), cartella / "acquedotto.txt");
        EXPECT_NE(std::string(e.what()).find("Finisce alla riga 100"), std::string::npos) << e.what();
    }
    EXPECT_EQ(tabella_acquedotto.famiglie[100], 100);
    EXPECT_EQ(tabella_acquedotto.coefficiente[51], 949);
}

TEST_F(TabelleAvvio, AcquedottoMancanteIncompletoOFuoriIntervalloNonCambiaNulla) {
    tabella_acquedotto = {};
    tabella_acquedotto.famiglie[1] = 7;
    leggi_acquedotto(cartella / "acquedotto.txt");
    auto errori = ui->messaggi("errore");
    ASSERT_EQ(errori.size(), 1u);
    std::replace(errori[0].begin(), errori[0].end(), '\n', ' ');  // past 80 columns it goes on a second line
    EXPECT_EQ(errori[0], "il file=" + (cartella / "acquedotto.txt").string() + " non esiste!");
    for (const char* incompleto : {"1\n1000\n3\n", "", "\n\n"}) {
        cartella.scrivi("acquedotto.txt", incompleto);
        EXPECT_THROW(leggi_acquedotto(cartella / "acquedotto.txt"), errore_file_incompleto) << incompleto;
    }
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);
    cartella.scrivi("acquedotto.txt", acquedotto_intero(3, "70000"));
    EXPECT_THROW(leggi_acquedotto(cartella / "acquedotto.txt"), errore_riga_archivio);
    EXPECT_EQ(tabella_acquedotto.famiglie[1], 7);
}

TEST_F(TabelleAvvio, DomandaOraria) {
    std::string righe;
    for (int h = 1; h <= 24; ++h) righe += "    " + std::to_string(h * 4) + "\n";
    cartella.scrivi("domanda_acquedotto.txt", righe);
    leggi_domanda_acquedotto(cartella / "domanda_acquedotto.txt");
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(domanda_oraria[1], 4);
    EXPECT_EQ(domanda_oraria[24], 96);

    // a 25th line, or an hour that is not a whole number: refused naming the line, hours kept
    const struct {
        std::string testo;
        const char* dove;
    } rifiutati[] = {
        {righe + "    55\n", "alla riga 25 c'è \"    55\""},
        {"1\n2\n3\n4\n20.9\n" + righe.substr(righe.find("  24\n") + 5), "alla riga 5 c'è \"20.9\""},
        {"1\n12x\n" + righe.substr(righe.find("  12\n") + 5), "alla riga 2 c'è \"12x\""},
        // a demand outside 0..100 %
        {righe.substr(0, righe.find("    96\n")) + "-3\n",
         "alla riga 24 c'è \"-3\" dove il file deve avere la domanda dell'ora 24 in %, un numero "
         "intero da 0 a 100."},
        {"1\n2\n3\n4\n101\n" + righe.substr(righe.find("  20\n") + 5), "alla riga 5 c'è \"101\""},
        // a NUL: the message whole, the byte named by its code
        {"1\n" + std::string("2\0\n", 3) + righe.substr(righe.find("   8\n") + 5),
         "alla riga 2 c'è un carattere di controllo (codice 0) che un file di testo non ha: il file "
         "è danneggiato."}};
    for (const auto& r : rifiutati) {
        cartella.scrivi("domanda_acquedotto.txt", r.testo);
        try {
            leggi_domanda_acquedotto(cartella / "domanda_acquedotto.txt");
            ADD_FAILURE() << "read " << r.dove;
        } catch (const errore_archivio_illeggibile& e) {
            EXPECT_EQ(e.file(), cartella / "domanda_acquedotto.txt");
            EXPECT_NE(std::string(e.what()).find(r.dove), std::string::npos) << e.what();
        }
        EXPECT_EQ(domanda_oraria[24], 96);
        EXPECT_EQ(domanda_oraria[5], 20);
    }

    // blank lines at the end are no hour: hour 24 stays
    std::string con_righe_vuote;
    for (int h = 1; h <= 24; ++h) con_righe_vuote += std::to_string(h) + "\n";
    cartella.scrivi("domanda_acquedotto.txt", con_righe_vuote + "\n \n");
    leggi_domanda_acquedotto(cartella / "domanda_acquedotto.txt");
    EXPECT_EQ(domanda_oraria[24], 24);

    cartella.scrivi("domanda_acquedotto.txt", "50\n60\n");
    EXPECT_THROW(leggi_domanda_acquedotto(cartella / "domanda_acquedotto.txt"), errore_file_incompleto);
    EXPECT_TRUE(ui->registro.empty());
    EXPECT_EQ(domanda_oraria[1], 1);
}
