// The element-data table: the command composed for every element kind, the prefill from
// the command fields, the archive choosers of the list rows and the status cycle, driven
// through the dialog's entry point with a scripted user.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "cad/chiedodati.h"
#include "cad/input_dalgrafico.h"
#include "cad/supercad.h"
#include "components/diffusori.h"
#include "components/erogatori.h"
#include "components/parametri_scelta.h"
#include "components/radiatori.h"
#include "input/comandi_testo.h"
#include "input/linguaggio_comandi.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

namespace {

// The recording interface that also notes the row each chooser was asked to open on.
class ui_preselezione : public test::interfaccia_registrata {
public:
    std::vector<int> preselezioni;
    int scegli_da_lista(int tipo_elenco) override {
        preselezioni.push_back(indice_preselezionato);
        return interfaccia_registrata::scegli_da_lista(tipo_elenco);
    }
};

class DatiElemento : public ::testing::Test {
protected:
    void SetUp() override {
        installa_interfaccia(&ui);
        tipo_rete_ = dati_generali.tipo_rete;
        num_radiatori_ = num_radiatori;
        num_idranti_ = num_idranti;
        num_generici_ = num_generici;
        num_irrigatori_ = num_irrigatori;
        num_bocchette_ = num_bocchette;
        num_radiatori = 7;
        archivio_radiatori[7].nome = "Piastra 600/2";
        num_idranti = 2;
        idranti[2].des = "UNI 45 lancia 12 mm";
        num_generici = 4;
        generici[4].des = "lavabo";
        num_irrigatori = 3;
        irrigatori[3].des = "statico 4 m";
        num_bocchette = 3;
        bocchette[3].nome = "anemostato 300";
        bocchette[3].qnom = 250.7;
        azzera_campi_comando();
        descrizione_comando.svuota();
        scelta_annullata = 0;
    }
    void TearDown() override {
        installa_interfaccia(nullptr);
        dati_generali.tipo_rete = tipo_rete_;
        num_radiatori = num_radiatori_;
        num_idranti = num_idranti_;
        num_generici = num_generici_;
        num_irrigatori = num_irrigatori_;
        num_bocchette = num_bocchette_;
        azzera_campi_comando();
        codice_scelto = 0;
        indice_preselezionato = 0;
    }
    static void campi(const char* c1, const char* c2 = "", const char* c3 = "", const char* c4 = "") {
        campo_comando_1 = c1;
        campo_comando_2 = c2;
        campo_comando_3 = c3;
        campo_comando_4 = c4;
    }

    ui_preselezione ui;
    std::uint8_t tipo_rete_ = 0;
    std::int32_t num_radiatori_ = 0;
    std::int16_t num_idranti_ = 0, num_generici_ = 0, num_irrigatori_ = 0, num_bocchette_ = 0;
};

}  // namespace

TEST(ComposizioneElemento, OgniTipoDiElemento) {
    struct caso {
        std::uint16_t tipo;
        celle_elemento celle;
        campi_elemento campi;
        std::uint16_t codice;
        std::uint8_t rete;
        const char* atteso;
    };
    const caso casi[] = {
        // radiators: an empty correction factor before a room temperature is written 0
        {1, {"1500", "Piastra", "", "20"}, {}, 7, 4, "FT=1500,7,0,20"},
        {1, {"1500", "Piastra", "", ""}, {"", "7"}, 0, 4, "FT=1500,7"},
        {1, {"1500", "", "0.9", "20"}, {"", "7"}, 0, 4, "FT=1500,7,0.9,20"},
        {1, {"1500", "", "0.9", "venti"}, {"", "7"}, 0, 4, "FT=1500,7,0.9"},
        {1, {"tanto", "", "", ""}, {"", "7"}, 0, 4, ""},
        // no radiator chosen: no bare comma; 0 holds the place of a later field
        {1, {"900", "", "", ""}, {}, 0, 4, "FT=900"},
        {1, {"900", "", "0.9", ""}, {}, 0, 4, "FT=900,0,0.9"},
        // by sections: the model first, as the calculation reads it; none chosen: nothing
        {2, {"", "12", "1.1", ""}, {"3"}, 0, 4, "VER=3,12,1.1"},
        {2, {"Piastra", "7", "", ""}, {}, 40, 4, "VER=40,7"},
        {2, {"", "7", "", "20"}, {}, 0, 4, ""},
        // generic user: an empty elevation before a user code is written 0
        {3, {"2", "1.5", "lavabo", ""}, {"2", "1.5", "4"}, 0, 7, "QH=2,1.5,4"},
        {3, {"2", "", "lavabo", ""}, {"", "", "4"}, 0, 7, "QH=2,0,4"},
        {3, {"2", "", "", ""}, {}, 0, 7, "QH=2"},
        {3, {"2", "1.5", "", ""}, {}, 0, 7, "QH=2,1.5"},
        {3, {"2", "", "", ""}, {}, 4, 7, "QH=2,0,4"},
        // tank: an empty elevation before a surface is written 0
        {4, {"10", "", "5", ""}, {}, 0, 7, "SER=10,0,5"},
        {4, {"10", "3", "", ""}, {}, 0, 7, "SER=10,3"},
        {4, {"10", "3", "5", ""}, {}, 0, 7, "SER=10,3,5"},
        {4, {"", "3", "5", ""}, {}, 0, 7, ""},
        {5, {"5", "0.5", "", ""}, {}, 0, 1, "QP=5,0.5"},
        {5, {"cinque", "0.5", "", ""}, {}, 0, 1, ""},
        // hydrants and sprinklers: no elevation is 0; every status the command takes, upper-cased
        {6, {"UNI 45", "", "NO", ""}, {"2"}, 0, 8, "IDR=2,0,NO"},
        {6, {"UNI 45", "", "-fav", ""}, {"2"}, 0, 8, "IDR=2,0,-FAV"},
        {6, {"UNI 45", "3.5", "SI", ""}, {"1"}, 2, 8, "IDR=2,3.5,SI"},
        {6, {"UNI 45", "3.5", "+", ""}, {"2"}, 0, 8, "IDR=2,3.5,+"},
        {6, {"UNI 45", "3.5", "Si", ""}, {"2"}, 0, 8, "IDR=2,3.5,SI"},
        {7, {"UNI 45", "2", "+FAV", ""}, {"1"}, 0, 8, "SPR=1,2,+FAV"},
        // aqueduct families: the elevation is always written, 0 when empty
        {8, {"12", "", "lavabo", ""}, {"", "", "4"}, 0, 20, "FAM=12,0,4"},
        {8, {"12", "3.5", "", ""}, {}, 0, 20, "FAM=12,3.5"},
        {8, {"dodici", "3.5", "", ""}, {}, 0, 20, ""},
        {9, {"statico", "", "", ""}, {"3"}, 0, 88, "IRR=3,0"},
        {9, {"statico", "1.5", "", ""}, {}, 3, 88, "IRR=3,1.5"},
        // diffusers: the chosen diffuser's nominal flow only in air-duct networks
        {17, {"anemostato", "", "", ""}, {}, 3, 10, "BO=3,250"},
        {17, {"anemostato", "", "", ""}, {}, 3, 12, "BO=3,250"},
        {17, {"anemostato", "", "", ""}, {}, 3, 7, "BO=3"},
        // return air and mixed, which only project files carry, are no air-duct kind
        {17, {"anemostato", "", "", ""}, {}, 3, 11, "BO=3"},
        {17, {"anemostato", "", "", ""}, {}, 3, 13, "BO=3"},
        {17, {"anemostato", "", "", ""}, {"3"}, 0, 10, "BO=3"},
        {17, {"anemostato", "100", "", ""}, {}, 3, 10, "BO=3,100"},
        {18, {"griglia", "80", "", ""}, {"2"}, 0, 10, "BR=2,80"},
        {91, {"100", "60", "", ""}, {}, 0, 20, "ITER=100,60"},
        // cells are cut to 10 characters, blanks around them dropped
        {91, {" 123456789012 ", "60", "", ""}, {}, 0, 20, "ITER=1234567890,60"},
        // the return-air element has no table
        {10, {"1", "2", "", ""}, {}, 0, 11, ""},
    };
    for (const caso& c : casi) {
        const comando_elemento esito =
            componi_comando_elemento(c.tipo, c.celle, c.campi, c.codice, c.rete, 250.7);
        EXPECT_EQ(esito.testo, c.atteso)
            << c.tipo << " " << c.celle[0] << "," << c.celle[1] << "," << c.celle[2] << "," << c.celle[3];
    }
}

TEST_F(DatiElemento, ValoriRifiutatiNominanoCampoELimiti) {
    codice_scelto = 2;  // a radiator and a hydrant of the archives
    struct caso {
        std::uint16_t tipo;
        celle_elemento celle;
        int riga;  // 0: accepted
        const char* messaggio;
    };
    const caso casi[] = {
        {1,
         {"12,5x", "", "", ""},
         1,
         "FABBISOGNO TERMICO[W]: valore non numerico (12,5x)! valori ammessi sopra 0 fino a 1000000"},
        {1,
         {"", "Piastra", "", ""},
         1,
         "FABBISOGNO TERMICO[W]: valore mancante! valori ammessi sopra 0 fino a 1000000"},
        {1,
         {"1500", "", "abc", ""},
         3,
         "FATTORE CORREZIONE: valore non numerico (abc)! valori ammessi da 0 a 10"},
        {1,
         {"1500", "", "", "80"},
         4,
         "TEMPERATURA AMBIENTE: valore 80 fuori dai limiti! valori ammessi da 0 a 40"},
        {2,
         {"Piastra", "12.5", "", ""},
         2,
         "NUMERO ELEMENTI: valore 12.5 non è un numero intero! numeri interi da 1 a 1000"},
        // no sections: the radiator would carry no flow
        {2,
         {"Piastra", "0", "", ""},
         2,
         "NUMERO ELEMENTI: valore 0 fuori dai limiti! numeri interi da 1 a 1000"},
        // steps beyond those the variable-level calculation records
        {91, {"100", "60", "", ""}, 1, "iterazioni: valore 100 fuori dai limiti! numeri interi da 0 a 99"},
        {5, {"5", "", "", ""}, 2, "P [bar]: valore mancante! valori ammessi sopra 0 fino a 100"},
        {5, {"5", "0", "", ""}, 2, "P [bar]: valore 0 fuori dai limiti! valori ammessi sopra 0 fino a 100"},
        {5, {"0.5", "2", "", ""}, 1, "Q=[stmc/h]: valore 0.5 fuori dai limiti! valori ammessi da 1 a 100000"},
        {1,
         {"0", "", "", ""},
         1,
         "FABBISOGNO TERMICO[W]: valore 0 fuori dai limiti! valori ammessi sopra 0 fino a 1000000"},
        {8,
         {"35.5", "80", "", ""},
         1,
         "numero famiglie: valore 35.5 non è un numero intero! numeri interi da 0 a 1000000"},
        {6,
         {"UNI 45", "x", "NO", ""},
         2,
         "QUOTA  [m]: valore non numerico (x)! valori ammessi da -1000 a 10000"},
        {6,
         {"UNI 45", "3", "forse", ""},
         3,
         "Stato[attivo,non attivo +fav -fav]: stato forse non ammesso! Valori ammessi: +FAV, -FAV, NO, SI, "
         "+, - "
         "(un clic sulla riga li propone)"},
        {91,
         {"99", "0.000000001", "", ""},
         2,
         "passo temporale in secondi: valore 0.000000001 troppo lungo (al massimo 10 caratteri)!"},
        // the ranges of the command's fields, as the calculation checks them: no negative flow
        // for a generic user
        {3,
         {"-2", "", "", ""},
         1,
         "PORTATA         [mc/h]: valore -2 fuori dai limiti! valori ammessi da 0 a 100000"},
        // accepted: optional rows left empty, a status in one case
        {1, {"1500", "", "", ""}, 0, ""},
        {6, {"UNI 45", "", "-fav", ""}, 0, ""},
        // every state the reader takes
        {6, {"UNI 45", "", "+", ""}, 0, ""},
        {7, {"UNI 45", "", "-", ""}, 0, ""},
        {91, {" 99 ", "60", "", ""}, 0, ""},
    };
    for (const caso& c : casi) {
        int riga = -1;
        EXPECT_EQ(controlla_dati_elemento(c.tipo, c.celle, riga), c.messaggio) << c.tipo << " " << c.celle[0];
        EXPECT_EQ(riga, c.riga) << c.tipo << " " << c.celle[0];
    }
}

// A command that begins with an archive code needs the record: none chosen and none in the
// field is refused naming the row (it composed "IDR=,0,SI" and "SPR=,0").
TEST_F(DatiElemento, ElementoDArchivioObbligatorio) {
    const struct {
        std::uint16_t tipo;
        const char* campo;  // the code the field holds
        const char* messaggio;
    } casi[] = {
        {6, "", "IDRANTE: nessun elemento scelto dall'archivio! Un clic sulla riga apre l'elenco"},
        {7, "", "SPRINKLER: nessun elemento scelto dall'archivio! Un clic sulla riga apre l'elenco"},
        {7, "3", "SPRINKLER: nessun elemento scelto dall'archivio! Un clic sulla riga apre l'elenco"},
        {2, "", "RADIATORE: nessun elemento scelto dall'archivio! Un clic sulla riga apre l'elenco"},
        {9, "0", "codice irrigatore: nessun elemento scelto dall'archivio! Un clic sulla riga apre l'elenco"},
        {17, "", "BOCCHETTA mandata: nessun elemento scelto dall'archivio! Un clic sulla riga apre l'elenco"},
        {18, "x",
         "BOCCHETTA RIPRESA: nessun elemento scelto dall'archivio! Un clic sulla riga apre l'elenco"},
        {7, "2", ""},  // the code of the field, 2 of 2 outlets
        // a code is read as the command check reads it: a fraction is refused, not cut to record 1
        {7, "1.9", "SPRINKLER: codice non intero! Un clic sulla riga apre l'elenco"},
        {6, "0.19e1", "IDRANTE: codice non intero! Un clic sulla riga apre l'elenco"},
        {7, "2.", ""},
        {9, "1.7.9", "codice irrigatore: numero non valido! Un clic sulla riga apre l'elenco"},
    };
    for (const auto& c : casi) {
        campi(c.campo);
        int riga = -1;
        const celle_elemento celle = {"", "2", "SI", ""};
        EXPECT_EQ(controlla_dati_elemento(c.tipo, celle, riga), c.messaggio) << c.tipo;
        EXPECT_EQ(riga, *c.messaggio ? 1 : 0) << c.tipo;
        // the cell names a record only for a code the check takes
        EXPECT_EQ(inizia_dati_elemento(c.tipo)[0].str().empty(), *c.messaggio != 0)
            << c.tipo << " " << c.campo;
        // through "conferma": an error box, nothing composed
        ui.svuota();
        testo_comando = "prima";
        EXPECT_EQ(conferma_dati_elemento(c.tipo, celle, riga), !*c.messaggio) << c.tipo;
        if (*c.messaggio) {
            EXPECT_EQ(ui.messaggi("errore"), std::vector<std::string>{c.messaggio});
            EXPECT_EQ(testo_comando, "prima");
        }
    }
    // a record chosen in this showing
    campi("");
    codice_scelto = 2;
    int riga = -1;
    EXPECT_EQ(controlla_dati_elemento(6, {"UNI 45", "", "SI", ""}, riga), "");
}

TEST(ComposizioneElemento, CampiDopoLaComposizione) {
    // the fields follow the text's places, so a second edit starts from the same values
    comando_elemento e = componi_comando_elemento(1, {"1500", "", "", "20"}, {"", "5"}, 7, 4, 0);
    EXPECT_EQ(e.campi, (campi_elemento{"1500", "7", "0", "20"}));
    e = componi_comando_elemento(3, {"2", "", "lavabo", ""}, {"", "", "4"}, 0, 7, 0);
    EXPECT_EQ(e.campi, (campi_elemento{"2", "0", "4", ""}));
    e = componi_comando_elemento(6, {"UNI 45", "x", "NO", ""}, {"2"}, 0, 8, 0);
    EXPECT_EQ(e.campi, (campi_elemento{"2", "0", "NO", ""}));
    // nothing composed: the fields stay as they were
    e = componi_comando_elemento(5, {"", "1", "", ""}, {"a", "b", "c", "d"}, 0, 1, 0);
    EXPECT_TRUE(e.testo.vuoto());
    EXPECT_EQ(e.campi, (campi_elemento{"a", "b", "c", "d"}));
}

// The click goes through the states the command's reader takes, a sign alone moving as its
// word does; a command that takes no state gives SI and nothing else.
TEST(ComposizioneElemento, CicloDelloStato) {
    std::vector<std::uint16_t> con_stato;
    for (std::uint16_t tipo = 1; tipo <= 200; ++tipo) {
        const forma_elemento& f = forma_elemento_tipo(tipo);
        if (std::any_of(f.riga.begin(), f.riga.begin() + f.righe,
                        [](const riga_elemento& r) { return r.lista == riga_lista::stato; }))
            con_stato.push_back(tipo);
    }
    ASSERT_FALSE(con_stato.empty());
    const std::pair<const char*, const char*> casi[] = {
        {"SI", "NO"},    {"si", "NO"}, {"NO", "-FAV"}, {"-fav", "+FAV"}, {"-", "+FAV"},
        {"+FAV", "SI"}, {"+", "SI"},  {"", "SI"},     {"forse", "SI"},
    };
    for (const std::uint16_t tipo : con_stato)
        for (const auto& [da, a] : casi) {
            const stringa dopo = stato_successivo(tipo, da);
            EXPECT_EQ(dopo, a) << tipo << " " << da;
            EXPECT_TRUE(stato_ammesso(*riga_del_codice(tipo), dopo.str())) << tipo << " " << da;
        }
    // a kind whose command takes no state, and one with no command
    ASSERT_TRUE(riga_del_codice(5) != nullptr && riga_del_codice(5)->stati.empty());
    EXPECT_EQ(stato_successivo(5, "NO"), "SI");
    EXPECT_EQ(stato_successivo(0, "NO"), "SI");
}

TEST_F(DatiElemento, PrecompilazioneDaiCampiDelComando) {
    campi("1500", "7", "", "20");
    celle_elemento c = inizia_dati_elemento(1);
    EXPECT_EQ(c, (celle_elemento{"1500", "Piastra 600/2", "", "20"}));
    EXPECT_EQ(descrizione_comando, "utenze  radiatore FT/VER");

    // by sections: the model first, as in the text
    campi("7", "12");
    EXPECT_EQ(inizia_dati_elemento(2), (celle_elemento{"Piastra 600/2", "12", "", ""}));

    campi("2", "3.5", "-fav");
    EXPECT_EQ(inizia_dati_elemento(6), (celle_elemento{"UNI 45 lancia 12 mm", "3.5", "-fav", ""}));
    for (const char* stato : {"", "X", "attivo", "++"}) {
        campi("2", "", stato);
        EXPECT_EQ(inizia_dati_elemento(7)[2], "SI") << stato;
    }
    campi("2", "1.5", "4");
    EXPECT_EQ(inizia_dati_elemento(3), (celle_elemento{"2", "1.5", "lavabo", ""}));
    // a code beyond the archive or no number names nothing
    campi("9", "");
    EXPECT_EQ(inizia_dati_elemento(9)[0], "");
    campi("A");
    EXPECT_EQ(inizia_dati_elemento(17)[0], "");

    // the gas user leaves the status line's name as it was
    descrizione_comando = "prima";
    inizia_dati_elemento(5);
    EXPECT_EQ(descrizione_comando, "prima");
    EXPECT_TRUE(ui.registro.empty());
}

TEST_F(DatiElemento, SceltaDallArchivioDellaRiga) {
    campi("1500", "5");
    celle_elemento c = inizia_dati_elemento(1);
    ui.scelte = {7};
    EXPECT_TRUE(esamina_riga_elemento(1, 2, c));
    EXPECT_EQ(ui.registro.back(), (test::interazione{"scelta", "3"}));
    EXPECT_EQ(ui.preselezioni, std::vector<int>{5});  // the chooser opens on the current code
    EXPECT_EQ(indice_preselezionato, 0);
    EXPECT_EQ(codice_scelto, 7);
    EXPECT_EQ(campo_comando_2, "7");
    EXPECT_EQ(c[1], "Piastra 600/2");

    // a chooser left without a choice, or a row beyond the archive, changes nothing
    ui.scelte = {0, 8};
    EXPECT_FALSE(esamina_riga_elemento(1, 2, c));
    EXPECT_FALSE(esamina_riga_elemento(1, 2, c));
    EXPECT_EQ(codice_scelto, 7);
    EXPECT_EQ(campo_comando_2, "7");
    EXPECT_EQ(c[1], "Piastra 600/2");

    // the other rows open nothing; the status row cycles
    const std::size_t scelte = ui.registro.size();
    EXPECT_FALSE(esamina_riga_elemento(1, 1, c));
    EXPECT_FALSE(esamina_riga_elemento(1, 5, c));
    campi("2", "", "NO");
    c = inizia_dati_elemento(6);
    EXPECT_TRUE(esamina_riga_elemento(6, 3, c));
    EXPECT_EQ(c[2], "-FAV");
    EXPECT_EQ(ui.registro.size(), scelte);

    // each archive row its own list: generic users, hydrants, irrigators, diffusers
    const std::pair<std::uint16_t, int> righe[] = {{3, 3}, {8, 3}, {6, 1}, {7, 1}, {9, 1}, {17, 1}, {18, 1}};
    ui.svuota();
    for (const auto& [tipo, riga] : righe) {
        azzera_campi_comando();
        c = inizia_dati_elemento(tipo);
        esamina_riga_elemento(tipo, riga, c);
    }
    std::vector<std::string> elenchi;
    for (const auto& i : ui.registro) elenchi.push_back(i.testo);
    EXPECT_EQ(elenchi, (std::vector<std::string>{"133", "133", "26", "26", "71", "12", "12"}));
}

TEST_F(DatiElemento, ConfermaRifiutataNonComponeNulla) {
    campi("900", "7");
    testo_comando = "FT=900,7";
    int riga = 0;
    EXPECT_FALSE(conferma_dati_elemento(1, {"12,5x", "Piastra 600/2", "", ""}, riga));
    EXPECT_EQ(riga, 1);
    ASSERT_EQ(ui.messaggi("errore").size(), 1u);
    EXPECT_EQ(ui.messaggi("errore")[0].rfind("FABBISOGNO TERMICO[W]: valore non numerico (12,5x)!", 0),
              0u);
    // nothing composed: the command and its fields as they were
    EXPECT_EQ(testo_comando, "FT=900,7");
    EXPECT_EQ(campo_comando_1, "900");
    EXPECT_EQ(campo_comando_2, "7");

    ui.svuota();
    EXPECT_TRUE(conferma_dati_elemento(1, {"12.5", "Piastra 600/2", "", ""}, riga));
    EXPECT_EQ(testo_comando, "FT=12.5,7");
    EXPECT_TRUE(ui.registro.empty());

    // a number typed by the one rule: the command gets the point the interpreter reads
    for (const auto& [digitato, composto] :
         {std::pair{"12,5", "FT=12.5,7"}, std::pair{"1,25e3", "FT=1.25e3,7"}}) {
        ui.svuota();
        EXPECT_TRUE(conferma_dati_elemento(1, {digitato, "Piastra 600/2", "", ""}, riga)) << digitato;
        EXPECT_EQ(testo_comando, composto);
    }

    // a number the check of the composed command refuses is refused here, nothing composed, with
    // the text and the range of every malformed value
    for (const char* digitato : {"1e-320", "1,0e-320"}) {
        ui.svuota();
        EXPECT_FALSE(conferma_dati_elemento(1, {digitato, "Piastra 600/2", "", ""}, riga)) << digitato;
        EXPECT_EQ(riga, 1);
        ASSERT_EQ(ui.messaggi("errore").size(), 1u);
        EXPECT_EQ(ui.messaggi("errore")[0], "FABBISOGNO TERMICO[W]: valore non numerico (" +
                                                std::string(digitato) +
                                                ")! valori ammessi sopra 0 fino a 1000000");
        EXPECT_EQ(testo_comando, "FT=1.25e3,7");
    }
}

TEST_F(DatiElemento, DialogoDalComandoAlTesto) {
    // the hydrant: chosen from the archive, no elevation, the status clicked once
    auto utente = [this](std::uint16_t tipo, auto azioni) {
        ui.azione_form = [tipo, azioni](const std::string& nome) {
            EXPECT_EQ(nome, "Tchiedodati");
            celle_elemento c = inizia_dati_elemento(tipo);
            azioni(c);
            componi_dati_elemento(tipo, c);
            return true;
        };
    };
    utente(6, [](celle_elemento& c) {
        esamina_riga_elemento(6, 1, c);
        esamina_riga_elemento(6, 3, c);
    });
    ui.scelte = {2};
    EXPECT_TRUE(chiedi_dati_elemento(6, 1));
    EXPECT_EQ(tipo_elemento, 6);
    EXPECT_EQ(testo_comando, "IDR=2,0,NO");
    EXPECT_EQ(descrizione_comando, "utenze  idranti/sprinklers");

    // a chooser left with its exit button does not cancel the dialog once confirmed
    utente(3, [](celle_elemento& c) {
        scelta_annullata = 1;
        c[0] = "2";
    });
    campi("", "", "4");
    EXPECT_TRUE(chiedi_dati_elemento(3, 1));
    EXPECT_EQ(testo_comando, "QH=2,0,4");

    // an air-duct network: the diffuser chosen gives its nominal flow
    dati_generali.tipo_rete = 10;
    azzera_campi_comando();
    utente(17, [](celle_elemento& c) { esamina_riga_elemento(17, 1, c); });
    ui.scelte = {3};
    EXPECT_TRUE(chiedi_dati_elemento(17, 1));
    EXPECT_EQ(testo_comando, "BO=3,250");
    EXPECT_EQ(campo_comando_2, "250");

    // a gas user without a number: nothing composed
    utente(5, [](celle_elemento& c) { c[0] = "molto"; });
    EXPECT_TRUE(chiedi_dati_elemento(5, 1));
    EXPECT_TRUE(testo_comando.vuoto());

    // "&Annulla": testo_comando untouched
    testo_comando = "QH=1";
    ui.azione_form = [](const std::string&) {
        scelta_annullata = 1;
        return true;
    };
    EXPECT_FALSE(chiedi_dati_elemento(91, 1));
    EXPECT_EQ(testo_comando, "QH=1");

    // the return-air element has no table: nothing is shown and nothing composed
    ui.svuota();
    EXPECT_FALSE(chiedi_dati_elemento(10, 1));
    EXPECT_TRUE(testo_comando.vuoto());
    EXPECT_TRUE(ui.registro.empty());
}
