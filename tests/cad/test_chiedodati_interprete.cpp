// Every command of every element kind composed through the element-data dialog and read back
// by the calculation's interpreter: the values it reads are the ones typed, in their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/utilita.h"
#include "cad/chiedodati.h"
#include "calc/sottoreti.h"
#include "components/diffusori.h"
#include "components/erogatori.h"
#include "components/radiatori.h"
#include "input/analisi_testi.h"
#include "input/comandi_testo.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/utenze_testo.h"
#include "support/esame_utenze.h"
#include "support/interfaccia_registrata.h"
#include "support/progetto_pulito.h"

using namespace idraven;

namespace {

// One row of three branches, nodes at x = 0, 100, 200, 300; the command at the end node.
class DialogoEInterprete : public test::progetto_pulito<> {
protected:
    void SetUp() override {
        alloca_modello();
        crea_sottoreti();
        azzera_sottoreti();
        crea_erogatori();
        test::progetto_pulito_da_capo();
        tabulato_su_secondario();
        test::catena_di_quattro_nodi();
        salvati_ = {num_radiatori, num_idranti, num_irrigatori, num_bocchette};
        radiatore_ = archivio_radiatori[40];
        num_radiatori = 40;
        archivio_radiatori[40].e50 = 145;  // W per section at 50 K
        num_idranti = 2;
        idranti[2].qnom = 57;
        idranti[2].k = 40;
        num_irrigatori = 1;
        irrigatori[1].qnom = 1.5;
        irrigatori[1].aq = 2.1;
        irrigatori[1].bq = 1.9;
        num_bocchette = 3;
        bocchette[3].qnom = 250;
    }
    void TearDown() override {
        archivio_radiatori[40] = radiatore_;
        num_radiatori = salvati_[0];
        num_idranti = static_cast<std::int16_t>(salvati_[1]);
        num_irrigatori = static_cast<std::int16_t>(salvati_[2]);
        num_bocchette = static_cast<std::int16_t>(salvati_[3]);
        codice_scelto = 0;
        azzera_campi_comando();
        dati_generali.tipo_rete = 12;
        progetto_pulito::TearDown();
    }

    // The element composed from its cells (with codice chosen) in a generic network, as the
    // expected text, put among the texts and admitted by the calculation's check.
    void componi_e_ammetti(std::uint16_t tipo, const celle_elemento& celle, std::uint16_t codice,
                           const std::string& testo) {
        azzera_disegno();
        azzera_campi_comando();
        dati_generali.tipo_rete = 7;
        codice_scelto = codice;
        int riga = 0;
        ASSERT_TRUE(conferma_dati_elemento(tipo, celle, riga)) << ui_->messaggi("errore").front();
        EXPECT_EQ(testo_comando, testo);
        ++num_testi;
        testi[num_testi] = testo_comando;
        testi_x[num_testi] = 300;
        testi_y[num_testi] = 10;
        EXPECT_TRUE(valori_testo_validi(num_testi));
    }

    test::ui_registrata ui_;
    std::array<std::int32_t, 4> salvati_{};
    tradiatore radiatore_;
};

// What the interpreter recorded of one user command.
struct letto {
    int codice;
    int elementi;
    double potenza, portata, quota, fattore, ambiente;
    int stato;
};

}  // namespace

TEST_F(DialogoEInterprete, OgniComandoRilettoConIValoriImmessi) {
    struct caso {
        std::uint16_t tipo;
        celle_elemento celle;
        std::uint16_t codice;  // the record chosen in the dialog
        const char* testo;     // the command composed
        letto atteso;
    };
    const caso casi[] = {
        // 7 sections of radiator 40: 7 x 145 W (read the other way round: radiator 7 with 40)
        {2, {"Piastra", "7", "0.9", "18"}, 40, "VER=40,7,0.9,18", {40, 7, 1015, 0, 0, 0.9, 18, 1}},
        {2, {"Piastra", "12", "", ""}, 40, "VER=40,12", {40, 12, 1740, 0, 0, 1, 0, 1}},
        {1, {"1500", "Piastra", "0.9", "20"}, 40, "FT=1500,40,0.9,20", {40, 0, 1500, 0, 0, 0.9, 20, 1}},
        {3, {"2", "1.5", "", ""}, 0, "QH=2,1.5", {0, 0, 0, 2, 1.5, 0, 0, 1}},
        {4, {"10", "3", "5", ""}, 0, "SER=10,3,5", {0, 0, 0, 10, 3, 0, 0, 1}},
        {5, {"5", "0.5", "", ""}, 0, "QP=5,0.5", {1, 0, 0, 5, 0.5, 0, 0, 1}},
        {6, {"UNI 45", "3.5", "NO", ""}, 2, "IDR=2,3.5,NO", {2, 0, 0, 57, 3.5, 0, 0, 2}},  // 2: not active
        {7, {"K57", "4", "SI", ""}, 2, "SPR=2,4,SI", {2, 0, 0, 57, 4, 0, 0, 1}},
        // 35 families at 2 m, 0.36 m3/h each
        {8, {"35", "2", "", ""}, 0, "FAM=35,2", {0, 0, 0, 35 * 0.36, 2, 0, 0, 1}},
        {9, {"statico", "1.5", "", ""}, 1, "IRR=1,1.5", {1, 0, 0, 1.5, 1.5, 0, 0, 1}},
        {17, {"anemostato", "100", "", ""}, 3, "BO=3,100", {3, 0, 0, 100, 0, 0, 0, 1}},
        {18, {"griglia", "80", "", ""}, 3, "BR=3,80", {3, 0, 0, 80, 0, 0, 0, 1}},
    };
    // every command of the table that the dialog composes has its case (ITER= after them)
    for (const riga_linguaggio& r : linguaggio_comandi()) {
        if (r.codice == 0 || forma_elemento_tipo(r.codice).righe == 0 || r.nome == parola_chiave::ITER)
            continue;
        const auto del_comando = [&](const caso& c) { return c.tipo == r.codice; };
        EXPECT_TRUE(std::any_of(std::begin(casi), std::end(casi), del_comando)) << r.chiave;
    }
    for (const caso& c : casi) {
        SCOPED_TRACE(c.testo);
        componi_e_ammetti(c.tipo, c.celle, c.codice, c.testo);
        if (HasFatalFailure()) return;
        test::esamina_tutte_le_utenze();
        ASSERT_EQ(num_utenze_testo, 1);
        const tutenza_testo& u = utenze_testo[1];
        const letto& a = c.atteso;
        EXPECT_EQ(u.nodo, 4);
        EXPECT_EQ(u.codice, a.codice);
        EXPECT_EQ(u.numero_elementi, a.elementi);
        EXPECT_DOUBLE_EQ(u.potenza, a.potenza);
        EXPECT_DOUBLE_EQ(u.portata, a.portata);
        EXPECT_DOUBLE_EQ(u.quota, a.quota);
        EXPECT_DOUBLE_EQ(u.fattore, a.fattore);
        EXPECT_DOUBLE_EQ(u.temperatura_ambiente, a.ambiente);
        EXPECT_EQ(u.stato, a.stato);

        // each value row takes the range of its field in the language table: its limit is
        // admitted, beyond it the row is named
        const forma_elemento& forma = forma_elemento_tipo(c.tipo);
        const riga_linguaggio* comando = riga_del_codice(c.tipo);
        ASSERT_NE(comando, nullptr);
        for (int r = 1; r <= forma.righe; ++r) {
            if (forma.riga[r - 1].lista != riga_lista::nessuna) continue;
            const campo_comando& campo = comando->campi[static_cast<std::size_t>(r - 1)];
            // a field that must be above 0 refuses a minimum of 0
            const bool minimo_ammesso = !(campo.positivo && campo.minimo <= 0);
            for (const auto& [valore, ammesso] :
                 {std::pair{campo.massimo, true}, std::pair{campo.minimo, minimo_ammesso},
                  std::pair{campo.massimo + 1, false}, std::pair{campo.minimo - 1, false}}) {
                celle_elemento celle = c.celle;
                celle[static_cast<std::size_t>(r - 1)] = str_reale(valore, 0, 0);
                int riga_rifiutata = -1;
                controlla_dati_elemento(c.tipo, celle, riga_rifiutata);
                EXPECT_EQ(riga_rifiutata, ammesso ? 0 : r)
                    << r << " " << celle[static_cast<std::size_t>(r - 1)];
            }
        }

        // editing the text again shows the value typed in its row (the second row of FT= is
        // the radiator's name)
        dividi_campi_comando(testo_comando.str());
        if (c.tipo != 1) {
            EXPECT_EQ(inizia_dati_elemento(c.tipo)[1], c.celle[1]);
        }
    }

    // the step count of variable levels: iterations, then the time step
    azzera_disegno();
    int riga = 0;
    ASSERT_TRUE(conferma_dati_elemento(91, {"99", "60", "", ""}, riga));
    EXPECT_EQ(testo_comando, "ITER=99,60");
    ++num_testi;
    testi[num_testi] = testo_comando;
    esamina_testi_generali(1, testo_comando.str());
    EXPECT_EQ(dati_generali.passi_quote_variabili, 99);
    EXPECT_EQ(dati_generali.passo_tempo_quote, 60);
}

// Every state the command of a fire outlet takes, typed in either case in the dialog's state
// row: the composed text carries it and the interpreter reads the outlet in that state
// (1 active, 2 not active, 3 most favoured, 4 least favoured).
TEST_F(DialogoEInterprete, OgniStatoAmmessoArrivaAlCalcolo) {
    const std::pair<std::string, int> stati[] = {{"SI", 1},   {"NO", 2}, {"+FAV", 3},
                                                 {"-FAV", 4}, {"+", 3},  {"-", 4}};
    for (const std::uint16_t tipo : {std::uint16_t{6}, std::uint16_t{7}}) {
        const std::string chiave(riga_del_codice(tipo)->chiave);
        for (const auto& [stato, letto] : stati) {
            ASSERT_TRUE(stato_ammesso(*riga_del_codice(tipo), stato)) << stato;
            for (const std::string& digitato : {stato, minuscolo(stringa(stato)).str()}) {
                SCOPED_TRACE(chiave + digitato);
                componi_e_ammetti(tipo, {"UNI 45", "2", digitato, ""}, 2, chiave + "2,2," + stato);
                if (HasFatalFailure()) return;
                test::esamina_tutte_le_utenze();
                ASSERT_EQ(num_utenze_testo, 1);
                EXPECT_EQ(utenze_testo[1].stato, letto);
            }
        }
    }
}

// Every element kind with only the values its command needs: the dialog composes a text the
// calculation's check admits, and a needed value left empty is named by the dialog.
TEST_F(DialogoEInterprete, CelleFacoltativeVuoteAmmesseDalControllo) {
    const struct {
        std::uint16_t tipo;
        celle_elemento celle;
        std::uint16_t codice;
        const char* testo;
    } casi[] = {
        {1, {"1500", "", "", ""}, 0, "FT=1500"},
        {2, {"Piastra", "7", "", ""}, 40, "VER=40,7"},
        {3, {"2", "", "", ""}, 0, "QH=2"},
        {4, {"10", "", "", ""}, 0, "SER=10"},
        {5, {"5", "0.5", "", ""}, 0, "QP=5,0.5"},
        {6, {"UNI 45", "", "", ""}, 2, "IDR=2,0"},
        {7, {"K57", "", "", ""}, 2, "SPR=2,0"},
        {8, {"35", "", "", ""}, 0, "FAM=35,0"},
        {9, {"statico", "", "", ""}, 1, "IRR=1,0"},
        {17, {"anemostato", "", "", ""}, 3, "BO=3"},
        {18, {"griglia", "", "", ""}, 3, "BR=3"},
        {91, {"99", "60", "", ""}, 0, "ITER=99,60"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        componi_e_ammetti(c.tipo, c.celle, c.codice, c.testo);
        if (HasFatalFailure()) return;

        // each value the command needs, left empty, is named by the dialog
        const riga_linguaggio* comando = riga_del_codice(c.tipo);
        const forma_elemento& forma = forma_elemento_tipo(c.tipo);
        for (std::size_t r = 0; r < campi_richiesti(*comando); ++r) {
            if (forma.riga[r].lista != riga_lista::nessuna) continue;
            celle_elemento celle = c.celle;
            celle[r] = "";
            int rifiutata = 0;
            EXPECT_FALSE(controlla_dati_elemento(c.tipo, celle, rifiutata).empty()) << r;
            EXPECT_EQ(rifiutata, static_cast<int>(r) + 1);
        }
    }
}
