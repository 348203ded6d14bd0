// Command codes of the drawing texts and the input-field tests of the drawing editor.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/tabulato.h"
#include "input/comandi_testo.h"
#include "input/editazione_entita_cad.h"
#include "support/ambiente_test.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

// Pins one entry near the end of each keyword table, so a table that gains or loses an entry
// before that position fails here.
TEST(ComandiTesto, TabelleConLeLoroDimensioni) {
    EXPECT_STREQ(parole_utenze[17], "BR=");
    EXPECT_STREQ(parole_tubi[36], "MODO=");
    EXPECT_STREQ(parole_discontinuita[13], "RET");
    EXPECT_STREQ(parole_parametri[20], "TAB=");
    EXPECT_STREQ(parole_varie[44], "BLO");
}

namespace {

// The command list of the installation: the keywords give the category of the codes that
// have none of their own.
void carica_parole_chiave() {
    // Both files are read from the "sistema" folder beside the test executable: first the
    // keywords, then their explanations. The tests that classify texts or list the commands call
    // this before anything else.
    const auto sistema = test::cartella_eseguibile() / "sistema";
    leggi_parole_chiave(sistema / "parole_chiave.txt");
    leggi_spiegazioni_comandi(sistema / "parole_chiave_spiegazioni.txt");
}

constexpr const char* invariato = "?";  // the fields keep what they held before

}  // namespace

// For each text, checks the code from classifica_testo, the four command fields it writes, and the
// category from categoria_testo.
TEST(ComandiTesto, CodiciCategorieECampiDeiTesti) {
    carica_parole_chiave();
    struct caso {
        const char* testo;
        int codice;
        const char* categoria;
        const char* campi[4];
    };
    // A short alias keeps the table readable. A field expected as "?" means the classifier must
    // not write it at all, which is not the same as writing it empty.
    const char* const u = invariato;
    const caso casi[] = {
        {"", 0, "sconosciuto", {u, u, u, u}},
        // parameter values
        {"2X", 300, "lunghezza funzione parametro", {u, u, u, u}},
        {"X", 300, "lunghezza funzione parametro", {u, u, u, u}},
        {"12.5W", 300, "lunghezza funzione parametro", {u, u, u, u}},
        {"X2", 0, "sconosciuto", {u, u, u, u}},
        {"x", 0, "sconosciuto", {u, u, u, u}},
        {"PAM=3X", 70, "perdita ammissibile", {"3X", "", "", ""}},
        // comma fields: three, and a fifth that is dropped
        {"FT=2000,3,20", 1, "utenza", {"2000", "3", "20", ""}},
        {"FT=1,2,3,4,5", 1, "utenza", {"1", "2", "3", "4"}},
        {"BR=3", 18, "utenza", {"3", "", "", ""}},
        {"H=30", 16, "quota iniziale", {"30", "", "", ""}},
        {"T=3,4", 19, "dimensionamento tubi", {"3", "4", "", ""}},
        {"SV=2", 21, "valvole", {"2", "", "", ""}},
        {"P=5,3P", 23, "pompa", {"5", "3P", "", ""}},
        {"D500", 39, "dimensionamento tubi", {"D500", "", "", ""}},
        {"D15", 0, "sconosciuto", {u, u, u, u}},
        {"TMON=D25", 0, "sconosciuto", {u, u, u, u}},  // the analysis reads it, the classifier not
        {"TINGR=D25", 123, "dimensionamento tubi", {"D25", "", "", ""}},
        {"MODO=2", 55, "modalità calcolo antincendio", {"2", "", "", ""}},
        // fittings: GOM, CUR and CUL by their first three characters, the others whole
        {"gom", 56, "discontinuità", {"gom", "", "", ""}},
        {"GOMITO", 56, "discontinuità", {"GOMITO", "", "", ""}},
        {"GOM=3", 56, "discontinuità", {"3", "", "", ""}},
        {"CURVA", 57, "discontinuità", {"CURVA", "", "", ""}},
        {"CULA", 62, "discontinuità", {"CULA", "", "", ""}},
        {"GO", 0, "sconosciuto", {u, u, u, u}},
        {"CROCE", 0, "sconosciuto", {u, u, u, u}},
        {"RUB", 65, "discontinuità", {"RUB", "", "", ""}},  // never 113
        {"DIR", 102, "discontinuità", {"DIR", "", "", ""}},
        {"DIR,2", 0, "sconosciuto", {u, u, u, u}},
        {"CIR", 68, "assegnazione canali aria", {"CIR", "", "", ""}},
        {"RET", 69, "assegnazione canali aria", {"RET", "", "", ""}},
        {"RET=1,2,3,4", 0, "sconosciuto", {u, u, u, u}},
        {"X=D25", 71, "assegnazione variabili X,Y,Z,W", {"D25", "", "", ""}},
        {"GPL", 76, "assegnazione fluidi", {"GPL", "", "", ""}},
        {"PAL=2.5", 77, "pressione alimentazione", {"2.5", "", "", ""}},
        {"BIL=2", 81, "comandi riscaldamento", {"2", "", "", ""}},
        {"pta=3", 86, "PTA=", {"3", "", "", ""}},  // no category: the keyword itself
        {"TAB=2", 90, "comandi fognature", {"2", "", "", ""}},
        {"ITER=3,60", 91, "comando serbatoi livello variabile", {"3", "60", "", ""}},
        {"TL=5", 95, "lunghezze", {"5", "", "", ""}},
        {"FLU=11", 100, "assegnazione fluidi", {"11", "", "", ""}},
        {"HMAX=12", 101, "comandi riscaldamento", {"12", "", "", ""}},
        {"hmax=12", 101, "comandi riscaldamento", {"12", "", "", ""}},  // 129 is never given
        {"TAMB=20", 116, "comandi riscaldamento", {"20", "", "", ""}},
        {">ZO=1", 119, "comando zone", {"1", "", "", ""}},
        {"ASP=3", 120, "alt aspirazione", {"3", "", "", ""}},
        {"BYP=250", 125, "BYP=", {"250", "", "", ""}},
        {"K=2.5", 130, "trasmittanza canale", {"2.5", "", "", ""}},
        {">T=5", 131, "assegna tubazione a valle nodo", {"5", "", "", ""}},
        {"QA=3", 132, "portata aria compressa", {"3", "", "", ""}},
        {"COM", 133, "COM", {"COM", "", "", ""}},
        {"VAS", 134, "VAS", {"VAS", "", "", ""}},
        {"BLO", 135, "BLO", {"BLO", "", "", ""}},
        // "@" texts, user names and comments split no fields
        {"@12.5", 128, "quota nodo", {u, u, u, u}},
        {"!BAGNO", 200, "nome utenza", {u, u, u, u}},
        {"!FT=3", 200, "nome utenza", {u, u, u, u}},
        {"$titolo", 201, "commento", {u, u, u, u}},
        {"%nota", 202, "commento", {u, u, u, u}},
        {"&nota", 203, "commento", {u, u, u, u}},
        {"\\nota", 204, "commento", {u, u, u, u}},
        // a second "=" further on hides the keyword's own
        {"FT=2000 COD=3", 0, "sconosciuto", {u, u, u, u}},
        {"T=3,X=2", 0, "sconosciuto", {u, u, u, u}},
    };
    for (const auto& c : casi) {
        // All four fields are reset to "?" before each case, so a field a text leaves untouched
        // shows as "?". For example, "@12.5" writes none of them, while "FT=1,2,3,4,5" fills all
        // four and drops the fifth value.
        campo_comando_1 = campo_comando_2 = campo_comando_3 = campo_comando_4 = invariato;
        EXPECT_EQ(classifica_testo(c.testo), c.codice) << c.testo;
        EXPECT_EQ(campo_comando_1, c.campi[0]) << c.testo;
        EXPECT_EQ(campo_comando_2, c.campi[1]) << c.testo;
        EXPECT_EQ(campo_comando_3, c.campi[2]) << c.testo;
        EXPECT_EQ(campo_comando_4, c.campi[3]) << c.testo;
        // The category is checked after the code. "pta=3" gets code 86, but its category is the
        // keyword itself, upper-cased as "PTA=".
        EXPECT_EQ(categoria_testo(c.testo), c.categoria) << c.testo;
    }
}

// HIMP= is applied by the kinds with a supply head or a plant height, and listed as such; a
// kind that ignores it keeps it unknown.
TEST(ComandiTesto, CategoriaDiHimpApplicato) {
    // The network kind is a global, so it is saved here and restored after the loop. The checks
    // are EXPECT rather than ASSERT, so the restore still runs when one of them fails.
    const std::uint8_t salvato = dati_generali.tipo_rete;
    const struct {
        std::uint8_t tipo;
        const char* categoria;
    } casi[] = {{8, "pressione alimentazione"}, {20, "pressione alimentazione"},
                {4, "altezza max impianto"},    {0, "sconosciuto"}};
    for (const auto& c : casi) {
        dati_generali.tipo_rete = c.tipo;
        // Both letter cases are tried for every kind. Kinds 8 and 20 give "pressione
        // alimentazione", kind 4 gives "altezza max impianto", and kind 0 gives "sconosciuto".
        EXPECT_EQ(categoria_testo("HIMP=30").str(), c.categoria) << int(c.tipo);
        EXPECT_EQ(categoria_testo("himp=2.5").str(), c.categoria) << int(c.tipo);
    }
    dati_generali.tipo_rete = salvato;
}

TEST(ComandiTesto, UgualeEVirgolaPerPosizioneDiCarattere) {
    // Positions are 1-based, and 0 means not found. In "A=B=C" the last "=" is the fourth
    // character; in "T=3,4,5" the first comma is also the fourth.
    EXPECT_EQ(cerca_ultimo_uguale("A=B=C"), 4);
    EXPECT_EQ(cerca_ultimo_uguale("ABC"), 0);
    EXPECT_EQ(cerca_ultimo_uguale("è=1"), 2);  // characters, not bytes
    EXPECT_EQ(cerca_prima_virgola("T=3,4,5"), 4);
    EXPECT_EQ(cerca_prima_virgola("T=3"), 0);
}

TEST(ComandiTesto, ElencoComandiNumeratoComeIlFileDelleSpiegazioni) {
    carica_parole_chiave();
    test::ui_registrata ui;
    std::ifstream file(test::cartella_eseguibile() / "sistema" / "parole_chiave_spiegazioni.txt");
    std::vector<std::string> righe;
    // The explanations file must have 136 lines: a heading at index 0, then line c for command
    // code c, from 1 to 135.
    for (std::string r; std::getline(file, r);) righe.push_back(r);
    ASSERT_EQ(righe.size(), 136u);  // a heading, then one line per command code

    // The viewer rows are 1-based. Row 1 must hold the heading and row c+1 must hold code c.
    stampa_elenco_comandi();
    EXPECT_EQ(tabulato_secondario, 1);
    ASSERT_EQ(num_righe_visore, 136);
    EXPECT_EQ(righe_visore[1], righe[0]);
    for (int c = 1; c <= 135; ++c) {
        // The code is right-aligned in three places inside the brackets: 7 gives "[  7]", 40 gives
        // "[ 40]" and 135 gives "[135]".
        const std::string numero = c < 10    ? "  " + std::to_string(c)
                                   : c < 100 ? " " + std::to_string(c)
                                             : std::to_string(c);
        EXPECT_EQ(righe_visore[c + 1], stringa("[" + numero + "] " + righe[c])) << c;
    }
    // each numbered line explains the keyword of its code
    EXPECT_EQ(righe_visore[2].str().rfind("[  1] FT=", 0), 0u);
    EXPECT_EQ(righe_visore[41].str().rfind("[ 40] >D=", 0), 0u);
    EXPECT_EQ(righe_visore[136].str().rfind("[135] BLO", 0), 0u);
    // The recorded interface must have seen exactly one viewer message, "2".
    EXPECT_EQ(ui->messaggi("visore"), std::vector<std::string>{"2"});
    // The listing leaves these globals set, so they are cleared here to let later tests start with
    // an empty viewer.
    tabulato_secondario = 0;
    num_righe_visore = 0;
}

TEST(ComandiTesto, ParoleAdatteAiCampi) {
    struct caso {
        const char* parola;
        int gruppo;
        bool valida;
    };
    const caso casi[] = {
        {"D50X", 3, true},  // the pipe keyword D50 is a prefix
        {"12", 1, true},     {"A1", 1, false},     {"", 1, false},
        {"QP=12", 2, true},  {"T=3", 2, false},    {"T=3", 3, true},
        {">ST=2", 3, true},  // code 114
        {"VT=1", 3, true},   {"ANE=D50", 3, true}, {"TMON2=D32", 3, true},
        {"gomito", 4, true}, {"T=3", 4, false},    {"X=3", 5, true},
        {"BLO", 5, true},    {"T=3", 7, false},    {"qp=1234567890123", 2, true},
    };
    // A word's validity depends on its group. "T=3" passes in group 3 but fails in groups 2, 4 and
    // 7, and the empty word fails. A thirteen-digit value after "qp=" is still accepted in group
    // 2.
    for (const auto& c : casi)
        EXPECT_EQ(valida_parola(c.parola, c.gruppo), c.valida) << c.parola << " " << c.gruppo;

    // testo_valido_campo accepts a signed number, a leading-point number, and comment texts
    // starting with "%" or "\". "T=3" passes in groups 6 and 3 but not in group 2, and the empty
    // text fails.
    EXPECT_TRUE(testo_valido_campo("-5", 2));
    EXPECT_TRUE(testo_valido_campo(".5", 4));
    EXPECT_TRUE(testo_valido_campo("%commento", 2));
    EXPECT_TRUE(testo_valido_campo("\\nota", 3));
    EXPECT_TRUE(testo_valido_campo("T=3", 6));
    EXPECT_FALSE(testo_valido_campo("T=3", 2));
    EXPECT_TRUE(testo_valido_campo("T=3", 3));
    EXPECT_FALSE(testo_valido_campo("", 1));

    EXPECT_TRUE(testo_utenza("QP=12"));
    EXPECT_TRUE(testo_utenza("TIDR=3"));
    EXPECT_FALSE(testo_utenza("T=3"));
}
