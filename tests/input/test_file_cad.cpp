// Projects of the previous version: the .cad drawing, the .tit general data, their
// conversion into a project file and the append of a drawing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "input/disegno.h"
#include "input/file_cad.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// Reads the text line by line with getline, so a "\r" before each "\n" stays on the line; both
// sides of each comparison are split the same way, so CRLF files still compare equal.
std::vector<std::string> righe_di(const std::string& testo) {
    std::vector<std::string> r;
    std::istringstream in(testo);
    for (std::string riga; std::getline(in, riga);) r.push_back(riga);
    return r;
}

// Opened in binary so line ends arrive unchanged; if the fixture cannot be opened the stream fails
// and the result is an empty string.
std::string leggi_fixture(const char* nome) {
    std::ifstream f(std::string(IDRAVEN_FIXTURES) + "/" + nome, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A .tit file: the 80 lines of the previous version, each field with a value of its own.
std::vector<std::string> righe_tit() {
    std::vector<std::string> r = {"Intestazione uno", "DUE", "tre", "quattro", "cinque"};
    for (int s = 1; s <= 8; ++s) {
        r.push_back(std::to_string(s));       // pump code
        r.push_back(std::to_string(10 * s));  // its branch
    }
    for (const char* v : {"0,03", "250", "1.2"}) r.push_back(v);
    for (const char* v : {"4", "2", "7", "8"}) r.push_back(v);  // kind, design mode, two reserved
    for (const char* v : {"9", "3"}) r.push_back(v);            // series, fluid
    for (const char* v : {"22", "5", "2"}) r.push_back(v);
    // "65535" is expected back as serie_detentori -1, the same 16 bits read as a signed value.
    for (const char* v : {"2", "65535", "4", "6"}) r.push_back(v);
    // Seventeen values from 1.5 to 17.5; the first is expected as diametro_minimo and the last as
    // trasmittanza_canali, so a shift by one line would show at either end.
    for (int i = 1; i <= 17; ++i) r.push_back(std::to_string(i) + ".5");
    for (const char* v : {"3", "45", "6"}) r.push_back(v);
    // Eleven flags alternating 1 and 0 after the first three, so a field read one line early or
    // late comes out with the wrong flag.
    for (const char* v : {"1", "1", "1", "0", "1", "0", "1", "0", "1", "0", "1"}) r.push_back(v);
    for (const char* v : {"11", "12", "13", "3", "4"}) r.push_back(v);
    r.push_back("7");
    for (const char* v : {"0.5", "1.5", "55", "80", "9"}) r.push_back(v);
    r.push_back("0");  // read and dropped
    return r;
}

// Joins with "\r\n", the line end the previous version's files carry, so the readers are tested on
// it.
std::string unisci(const std::vector<std::string>& righe) {
    std::string t;
    for (const std::string& r : righe) t += r + "\r\n";
    return t;
}

class FileCad : public test::progetto_pulito<> {
protected:
    // Kind 12 is set before every test so that reading a file of kind 4 or 9 shows up as a change.
    void SetUp() override {
        alloca_modello();
        opzioni[63] = 1500;
        opzioni[64] = 100;
        dati_generali.velocita_ammissibile = 0;
        dati_generali.tipo_rete = 12;
        test::progetto_pulito_da_capo();
    }
    // Puts back the two options and the kind that SetUp set.
    void TearDown() override {
        opzioni[63] = 0;
        opzioni[64] = 0;
        dati_generali.tipo_rete = 12;
    }

    test::cartella_temporanea cartella;
    test::ui_registrata ui;
};

}  // namespace

// With no .tit beside the .cad, the converted file must still match the fixture line for line.
TEST_F(FileCad, ConversioneDelDisegnoDiEsempio) {
    cartella.scrivi("A.cad", leggi_fixture("vecchio.cad"));
    // a drawing in memory from another project is not what gets written
    num_linee = 1;
    linee_x1[1] = 999;
    dati_generali.perdita_ammessa = 123;
    const std::string base = (cartella / "A").string();
    ASSERT_TRUE(converti_vecchio_formato(base + ".cad"));
    EXPECT_EQ(righe_di(cartella.leggi("A.rete")), righe_di(leggi_fixture("vecchio_convertito.rete")));
    EXPECT_EQ(dati_generali.tipo_rete, 4);
    ASSERT_EQ(num_linee, 2);
    EXPECT_EQ(linee_tipo_cad[1], 2);
    EXPECT_EQ(linee_tipo_cad[2], 1);
    ASSERT_EQ(num_testi, 1);
    EXPECT_EQ(testi[1], "D20");
    EXPECT_EQ(testi_x[1], 50);
    EXPECT_EQ(testi_y[1], 10);
    EXPECT_EQ(testi_piano[1], 3);
    // The message names the .tit pair even though no .tit exists in the folder.
    EXPECT_EQ(ui->messaggi("informazione"),
              std::vector<std::string>{"il file=" + base + ".tit e =" + base +
                                       ".cad sono stati convertiti nel nuovo formato=" + base + ".rete"});
    EXPECT_EQ(ui->messaggi("titolo"), (std::vector<std::string>{"", "scrivo=" + base + ".rete"}));

    // choosing the .tit converts the same pair
    std::filesystem::remove(cartella / "A.rete");
    // The .tit path alone is enough: the pair is found by the shared base name.
    ASSERT_TRUE(converti_vecchio_formato(base + ".tit"));
    EXPECT_EQ(righe_di(cartella.leggi("A.rete")), righe_di(leggi_fixture("vecchio_convertito.rete")));
}

// Header "9,6,3" announces six lines and three texts; lines whose x and y extents are both under
// 5, or that have a negative coordinate, are dropped, leaving 4.
TEST_F(FileCad, RigheValideEAttributi) {
    cartella.scrivi("r.cad",
                    "9,6,3\n"
                    "0,0,3,4,1\n"    // shorter than 5 both ways: dropped
                    "0,0,3,10,9\n"   // kept; attribute 9 gives 1
                    "-1,0,50,0,2\n"  // a negative coordinate: dropped
                    "0,0,50,0,0\n"   // attribute 0 gives 1
                    "10,10,60,10,5.7\n"
                    "20.9,5,80,5,-3\n"  // a negative attribute leaves the slot's
                    "1,2,1\n"
                    "testo uno\n"
                    "3,4,9\n"
                    "testo due\n"
                    "5,6,0\n"
                    "T=12\n");
    // Values already in the slots: an attribute of -3 and a text layer of 9 are expected to leave
    // these in place.
    linee_tipo_cad[4] = 6;
    testi_piano[2] = 4;
    ASSERT_EQ(leggi_file_cad(cartella / "r.cad"), 1);
    EXPECT_EQ(dati_generali.tipo_rete, 9);
    // Kind 9 is expected to set the terminal type to 12.
    EXPECT_EQ(dati_generali.tipo_terminali, 12);
    ASSERT_EQ(num_linee, 4);
    EXPECT_EQ(linee_y2[1], 10);
    EXPECT_EQ(linee_tipo_cad[1], 1);
    // Slot 2 holds the second kept line, so the attribute 0 there becomes 1, as does 9 in slot 1.
    EXPECT_EQ(linee_tipo_cad[2], 1);  // the attribute of the file's fourth line
    EXPECT_EQ(linee_x2[2], 50);
    EXPECT_EQ(linee_tipo_cad[3], 5);
    // 20.9 becomes 20 and the attribute 5.7 becomes 5: decimals are cut, not rounded.
    EXPECT_EQ(linee_x1[4], 20);  // truncated
    EXPECT_EQ(linee_tipo_cad[4], 6);
    ASSERT_EQ(num_testi, 3);
    EXPECT_EQ(testi[1], "testo uno");  // not upper-cased
    EXPECT_EQ(testi_piano[1], 1);
    EXPECT_EQ(testi_piano[2], 4);
    EXPECT_EQ(testi[3], "T=12");

    struct caso {
        const char* riga1;
        std::uint8_t terminali;
        std::int16_t fluido;
    };
    // Kind 8 gives terminals 11, kind 5 gives fluid 5 and kind 4 changes neither; each file holds
    // only its header, so no lines are read.
    const caso casi[] = {{"8,0,0", 11, 0}, {"5,0,0", 2, 5}, {"4,0,0", 2, 0}};
    for (const caso& c : casi) {
        cartella.scrivi("k.cad", c.riga1);
        dati_generali.tipo_terminali = 2;
        dati_generali.fluido = 0;
        ASSERT_EQ(leggi_file_cad(cartella / "k.cad"), 1) << c.riga1;
        EXPECT_EQ(dati_generali.tipo_terminali, c.terminali) << c.riga1;
        EXPECT_EQ(dati_generali.fluido, c.fluido) << c.riga1;
        EXPECT_EQ(num_linee, 0) << c.riga1;
    }
}

TEST_F(FileCad, DatiGeneraliDelFileTit) {
    std::vector<std::string> righe = righe_tit();
    ASSERT_EQ(righe.size(), 80u);
    cartella.scrivi("p.tit", unisci(righe));
    // A successful read clears stop_calcolo, set to 1 here to see it change.
    stop_calcolo = 1;
    ASSERT_EQ(leggi_file_tit(cartella / "p.tit"), tit_letto);
    EXPECT_EQ(stop_calcolo, 0);
    const tdati_generali& d = dati_generali;
    EXPECT_EQ(d.intestazione1, "Intestazione uno");  // as it stands
    EXPECT_EQ(d.intestazione5, "cinque");
    EXPECT_EQ(d.codici_pompe[1], 1);
    EXPECT_EQ(d.rami_pompe[8], 80);
    EXPECT_EQ(d.coefficiente_riservato, 0.03);
    EXPECT_EQ(d.perdita_ammessa, 250);
    EXPECT_EQ(d.tipo_rete, 4);
    EXPECT_EQ(d.modo_progetto, 2);
    EXPECT_EQ(d.serie_progetto, 9);
    EXPECT_EQ(d.fluido, 3);
    EXPECT_EQ(d.metodo_calcolo, 22);
    EXPECT_EQ(d.tipo_terminali, 2);
    EXPECT_EQ(d.serie_detentori, -1);
    EXPECT_EQ(d.valvola_utenze, 6);
    EXPECT_EQ(d.diametro_minimo, 1.5);
    EXPECT_EQ(d.trasmittanza_canali, 17.5);
    EXPECT_EQ(d.tempo_funzionamento, 45);
    EXPECT_EQ(d.opzione_testi, 1);
    EXPECT_EQ(d.monotubo, 1);
    EXPECT_EQ(d.utenze_su_ramo_vicino, 1);
    EXPECT_EQ(d.riservato_b6, 0);
    EXPECT_EQ(d.bilanciamento_globale, 1);
    EXPECT_EQ(d.raccordo_mandata, 4);
    EXPECT_EQ(d.riservato_w2, 7);
    EXPECT_EQ(d.riempimento, 55);
    EXPECT_EQ(d.quota_default, 9);

    // the one-pipe flag only for kind 4; the dropped last line may be missing
    righe[24] = "2";
    righe.pop_back();
    cartella.scrivi("q.tit", unisci(righe));
    ASSERT_EQ(leggi_file_tit(cartella / "q.tit"), tit_letto);
    EXPECT_EQ(dati_generali.tipo_rete, 2);
    EXPECT_EQ(dati_generali.monotubo, 0);

    // A missing .tit also clears stop_calcolo and returns tit_mancante without any message to the
    // user.
    stop_calcolo = 1;
    EXPECT_EQ(leggi_file_tit(cartella / "nessuno.tit"), tit_mancante);
    EXPECT_EQ(stop_calcolo, 0);
    EXPECT_TRUE(ui->registro.empty());
}

TEST_F(FileCad, ConversioneConIlFileTit) {
    cartella.scrivi("B.cad", leggi_fixture("vecchio.cad"));
    cartella.scrivi("B.tit", unisci(righe_tit()));
    ASSERT_TRUE(converti_vecchio_formato((cartella / "B.cad").string()));
    std::vector<std::string> righe = righe_di(cartella.leggi("B.rete"));
    // Eight drawing lines come first, then the 65 lines of general data; index 8 + 6 is the
    // allowed loss, written with one decimal.
    ASSERT_EQ(righe.size(), 8u + 65u);
    EXPECT_EQ(righe[0], "RADIATORI");  // the kind of the .cad
    EXPECT_EQ(righe[8], "Intestazione uno");
    EXPECT_EQ(righe[8 + 6], "250.0");  // perdita_ammessa
    EXPECT_EQ(righe[8 + 43], "1");     // one-pipe circuit, kind 4
}

// A .tit with no .cad: conversion fails after the project has been reset, and the .tit is not
// applied on its own.
TEST_F(FileCad, DisegnoMancanteNonScriveNulla) {
    num_linee = 1;
    dati_generali.perdita_ammessa = 123;
    cartella.scrivi("C.tit", unisci(righe_tit()));
    const std::string base = (cartella / "C").string();
    EXPECT_FALSE(converti_vecchio_formato(base + ".cad"));
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{"il file:" + base + ".cad non esiste!"});
    EXPECT_FALSE(std::filesystem::exists(base + ".rete"));
    EXPECT_EQ(num_linee, 0);                        // the project was reset first
    // 350 is the loss after the reset, different from the 123 set above, which proves the reset
    // happened and the .tit was not read.
    EXPECT_EQ(dati_generali.perdita_ammessa, 350);  // and the .tit was not taken alone
    EXPECT_TRUE(ui->messaggi("informazione").empty());
}

// Files that cannot be read: a message naming the line, no project file written, and the
// project left as the reset made it.
TEST_F(FileCad, FileNonValidi) {
    const std::string cad = leggi_fixture("vecchio.cad");
    std::vector<std::string> tit = righe_tit();
    // Returns the .tit with its 1-based line i replaced.
    auto tit_con = [&](std::size_t i, const std::string& riga) {
        std::vector<std::string> r = tit;
        r[i - 1] = riga;
        return unisci(r);
    };
    // Raw bytes with zeros inside; sizeof minus 1 keeps every byte and drops only the terminator.
    const char grezzo[] =
        "\x7f"
        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3e\0\x01\0\0\0";
    struct caso {
        const char* nome;
        std::string file_cad;
        std::string file_tit;  // empty: no .tit
        const char* frammento;
    };
    // Each case expects one error that contains its fragment, which names the file, the line and
    // the reason.
    const caso casi[] = {
        {"cad vuoto", "", "", "D.cad è incompleto: manca la riga 1"},
        {"cad troncato", "4,3,0\n0,0,100,0,2\n100,0,100,80,0\n", "", "manca la riga 4"},
        {"testo mancante", "4,0,1\n50,10,3\n", "", "manca la riga 3"},
        {"conteggio enorme", "4,99999999,0\n", "", "riga 1, conteggio fuori dai limiti"},
        {"tipo fuori limiti", "400,0,0\n", "", "riga 1, tipo di rete fuori dai limiti"},
        {"valori non numerici", "4,2,0\n0,0,100,0,2\ncento,0,100,80,0\n", "", "riga 3, valori non validi"},
        {"coordinata enorme", "4,1,0\n0,0,1e15,0,2\n", "", "riga 2, coordinata fuori dai limiti"},
        {"binario", std::string(grezzo, sizeof grezzo - 1), "", "riga 1, valori non validi"},
        {"riga lunghissima", "4,1,0\n" + std::string(200000, '1') + ",0,5,0,1\n", "",
         "riga 2, valori non validi"},
        {"tit troncato", cad, unisci(std::vector<std::string>(tit.begin(), tit.begin() + 50)),
         "D.tit è incompleto: manca la riga 51"},
        {"tit non numerico", cad, tit_con(23, "duecento"), "riga 23, numero non valido"},
        {"tit byte", cad, tit_con(25, "300"), "riga 25, valore fuori dai limiti"},
        {"tit intero", cad, tit_con(6, "-40000"), "riga 6, valore fuori dai limiti"},
    };
    const std::string base = (cartella / "D").string();
    // The .tit of the previous case is removed first; the sentinel values are set again so every
    // case checks the reset on its own.
    for (const caso& c : casi) {
        ui->svuota();
        std::filesystem::remove(base + ".tit");
        cartella.scrivi("D.cad", c.file_cad);
        if (!c.file_tit.empty()) cartella.scrivi("D.tit", c.file_tit);
        num_linee = 1;
        dati_generali.perdita_ammessa = 123;
        EXPECT_FALSE(converti_vecchio_formato(base + ".cad")) << c.nome;
        std::vector<std::string> errori = ui->messaggi("errore");
        ASSERT_EQ(errori.size(), 1u) << c.nome;
        EXPECT_NE(errori[0].find(c.frammento), std::string::npos) << c.nome << ": " << errori[0];
        EXPECT_FALSE(std::filesystem::exists(base + ".rete")) << c.nome;
        EXPECT_EQ(num_linee, 0) << c.nome;
        EXPECT_EQ(dati_generali.perdita_ammessa, 350) << c.nome;
    }
}

TEST_F(FileCad, TroppiTestiLettiFinoAlMassimo) {
    // The header declares 5001 texts, each a position line followed by a text line.
    std::string t = "4,0,5001\n";
    for (int i = 1; i <= 5001; ++i) t += std::to_string(i) + ",5,1\nT" + std::to_string(i) + "\n";
    cartella.scrivi("t.cad", t);
    // Reading stops at 5000 texts but still succeeds, with one warning giving the declared count.
    ASSERT_EQ(leggi_file_cad(cartella / "t.cad"), 1);
    EXPECT_EQ(num_testi, 5000);
    EXPECT_EQ(testi[5000], "T5000");
    ASSERT_EQ(ui->messaggi("avvertimento").size(), 1u);
    EXPECT_NE(ui->messaggi("avvertimento")[0].find("5001 testi"), std::string::npos);
}

// Header says kind 8, four lines and two texts; the second line is shorter than 5 both ways and is
// dropped.
TEST_F(FileCad, AccodaDisegno) {
    cartella.scrivi("e.cad",
                    "8,4,2\n"
                    "0,0,100,0,3\n"
                    "0,0,2,2,1\n"
                    "100,0,100,80,4\n"
                    "100,80,0,80,5\n"
                    "10,10,6\n"
                    "primo\n"
                    "20,20,2\n"
                    "secondo\n");
    dati_generali.tipo_rete = 2;
    num_linee = 1;
    num_testi = 1;
    // Appending keeps the project's kind 2 and adds the three kept lines after the one already
    // there, and two texts after the one there; text layers are not taken from the file.
    ASSERT_EQ(accoda_file_cad(cartella / "e.cad"), 1);
    EXPECT_EQ(dati_generali.tipo_rete, 2);
    EXPECT_EQ(num_linee, 4);
    EXPECT_EQ(linee_x1[4], 100);
    EXPECT_EQ(linee_tipo_cad[2], 1);  // the attribute is not used
    EXPECT_EQ(num_testi, 3);
    EXPECT_EQ(testi[3], "secondo");
    EXPECT_EQ(testi_piano[2], 0);
    EXPECT_EQ(
        ui->messaggi("informazione"),
        std::vector<std::string>{"Lettura file=" + (cartella / "e.cad").string() + " Rami=   3 testi=   2"});

    ui->svuota();
    // With 4998 lines already present the three new ones do not fit: nothing is appended and one
    // error is shown.
    num_linee = 4998;
    EXPECT_EQ(accoda_file_cad(cartella / "e.cad"), 0);
    EXPECT_EQ(num_linee, 4998);
    EXPECT_EQ(num_testi, 3);
    EXPECT_EQ(ui->messaggi("errore").size(), 1u);

    ui->svuota();
    // A missing file gives 0 and the same "non esiste" message that the converter shows.
    EXPECT_EQ(accoda_file_cad(cartella / "nessuno.cad"), 0);
    EXPECT_EQ(ui->messaggi("errore"),
              std::vector<std::string>{"il file:" + (cartella / "nessuno.cad").string() + " non esiste!"});
}
