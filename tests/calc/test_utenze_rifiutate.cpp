// Users refused before the calculation: the listing's counts of users are those of the drawing
// without them, the stop that none is left names the record in the words of the refused text,
// and a fire case with no outlet in its state ends with a counted red line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "calc/driver/calcola_rete.h"
#include "components/erogatori.h"
#include "results/cartella_tabulato.h"
#include "support/esempi_modificati.h"
#include "support/xlsx_letto.h"

using namespace idraven;

namespace {

class UtenzeRifiutate : public test::calcolo_esempi {
protected:
    // Six hydrants of code 10 at the dead ends of a fire main with two loops.
    static std::string sei_idranti(const char* modo) {
        return test::sostituisci(esempio("esempio_piu_meno_favoriti.rete"), "MODO=4", modo);
    }
    // The listing with one outlet record left without its law for the calculation.
    template <class T>
    std::vector<std::string> calcola_senza_legge(const std::string& testo, T& record) {
        const T salvato = record;
        record.k = 0;
        if constexpr (std::is_same_v<T, tirrigatore>) record.aq = 0;
        auto righe = calcola(testo);
        record = salvato;
        return righe;
    }
    // The lines that count or total the users.
    static std::vector<std::string> conteggi(const std::vector<std::string>& righe) {
        std::vector<std::string> r;
        for (const std::string& s : righe)
            if (s.starts_with("utenze totali trovate=") || s.starts_with("utenze  trovate=") ||
                s.starts_with("portata nominale rete con le utenze tutte attive="))
                r.push_back(s);
        return r;
    }
    static int conta(const std::vector<std::string>& righe, const std::string& r) {
        return static_cast<int>(std::count(righe.begin(), righe.end(), r));
    }
};

}  // namespace

// A user refused for its record is not among the users found, whatever its family: every line
// that counts or totals the users reads as for the drawing without its text, and the refused
// text is the one more counted error.
TEST_F(UtenzeRifiutate, ConteggiSenzaLUtenzaRifiutata) {
    const struct {
        const char* nome;
        std::string senza;  // the drawing without the user's text
        std::string con;    // the user naming a record without its law
        tidrante* record;
    } casi[] = {
        {"generica", test::sostituisci(esempio("anello_centrale.rete"), "QH=18,43.8", "%QH=18,43.8"),
         test::sostituisci(esempio("anello_centrale.rete"), "QH=18,43.8", "QH=18,43.8,2"), &generici[2]},
        {"acquedotto", test::sostituisci(esempio("esempio_acquedotti.rete"), "FAM=35,80", "%FAM=35,80"),
         test::sostituisci(esempio("esempio_acquedotti.rete"), "FAM=35,80", "FAM=35,80,2"), &generici[2]},
        {"idrante",
         test::sostituisci(sei_idranti("MODO=3"), "testo=756,116,IDR=10,1.2", "testo=756,116,%IDR=10,1.2"),
         test::sostituisci(sei_idranti("MODO=3"), "testo=756,116,IDR=10,1.2", "testo=756,116,IDR=12,1.2"),
         &idranti[12]},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto attesi = conteggi(calcola(c.senza));
        const int errori_senza = num_log_errori;
        ASSERT_FALSE(attesi.empty());
        const auto righe = calcola_senza_legge(c.con, *c.record);
        EXPECT_EQ(conteggi(righe), attesi);
        EXPECT_EQ(num_log_errori, errori_senza + 1) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_EQ(conta(righe, "%Il calcolo iterativo è OK"), 0);
    }
}

// Every user refused for its record: the stop names the record once, counted, in the words
// the refused texts use.
TEST_F(UtenzeRifiutate, FermataNominaIlRecordComeITestiRifiutati) {
    const struct {
        const char* nome;
        std::string testo;
        tidrante* record;
        const char* rifiutato;  // the refused texts' words
    } casi[] = {
        {"idranti", test::sostituisci_tutti(sei_idranti("MODO=3"), "IDR=10,", "IDR=12,"), &idranti[12],
         "erogatore 12 senza coefficiente K"},
        {"irrigatori",
         std::regex_replace(esempio("irrigatori_semplice.rete"), std::regex("IRR=[67],0"), "IRR=8,0"),
         &irrigatori[8], "irrigatore 8 senza legge pressione-portata"},
        {"utenze generiche",
         std::regex_replace(esempio("anello_centrale.rete"), std::regex("(QH=[0-9.]+,[0-9.]+)\n"), "$1,2\n"),
         &generici[2], "utenza generica 2 senza coefficiente K"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = c.record == &irrigatori[8] ? calcola_senza_legge(c.testo, irrigatori[8])
                                                      : calcola_senza_legge(c.testo, *c.record);
        const std::string fermata = std::string(c.rifiutato) + ": calcolo non eseguito";
        EXPECT_EQ(conta(righe, "@" + fermata), 1) << testing::PrintToString(test::righe_rosse_scritte());
        EXPECT_TRUE(errore_nel_log(fermata));
        const auto rifiutati = std::count_if(righe.begin(), righe.end(), [&](const std::string& r) {
            return r.starts_with("@[") && r.ends_with(std::string("ignorato: ") + c.rifiutato);
        });
        EXPECT_GE(rifiutati, 1);
        EXPECT_EQ(num_utenze, 0);
    }
}

// A fire case with no outlet drawn in its state has nothing to calculate: besides the
// message, the listing ends with a counted red line naming the case and the error report, in
// the listing shown and in the batch summary.
TEST_F(UtenzeRifiutate, CasoSenzaUtenzeNelSuoStatoContato) {
    const std::string senza_fav = test::sostituisci_tutti(
        test::sostituisci_tutti(sei_idranti("MODO=4"), "IDR=10,1.2,+FAV", "IDR=10,1.2"), "IDR=10,1.2,-FAV",
        "IDR=10,1.2");
    const struct {
        const char* nome;
        std::string testo;
        const char* riga;
    } casi[] = {
        {"MODO=4 senza +FAV né -FAV", senza_fav,
         "caso più/meno favoriti senza utenze +FAV/-FAV: calcolo non eseguito"},
        {"MODO=1 senza +FAV", test::sostituisci(senza_fav, "MODO=4", "MODO=1"),
         "caso più favoriti senza utenze +FAV: calcolo non eseguito"},
        {"MODO=2 senza -FAV", test::sostituisci(senza_fav, "MODO=4", "MODO=2"),
         "caso meno favoriti senza utenze -FAV: calcolo non eseguito"},
        {"MODO=3 tutti NO",
         test::sostituisci(test::sostituisci_tutti(senza_fav, "IDR=10,1.2", "IDR=10,1.2,NO"), "MODO=4",
                           "MODO=3"),
         "caso ATTIVI senza utenze attive: calcolo non eseguito"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola(c.testo);
        EXPECT_EQ(conta(righe, std::string("@") + c.riga), 1) << testing::PrintToString(righe);
        EXPECT_TRUE(errore_nel_log(c.riga));
        EXPECT_EQ(num_log_errori, 1);
        EXPECT_EQ(conta(righe, "%report errori calcolo=  1"), 1);
        EXPECT_EQ(conta(righe, "%Il calcolo iterativo è OK"), 0);
        EXPECT_EQ(calcolo_senza_risultati, 1);
        // the message still says it
        const auto errori = ui_->messaggi("errore");
        EXPECT_EQ(std::count_if(errori.begin(), errori.end(),
                                [](const std::string& m) { return m.find("ma non ce ne sono") != m.npos; }),
                  1);
    }
    // the batch summary says the calculation was not run, and why
    cartella_.scrivi("prova.rete", senza_fav);
    modo_batch = 1;
    tabulato_su_secondario();
    num_righe_visore = 0;
    calcola_rete((cartella_ / "prova.rete").string(), 1);
    modo_batch = 0;
    const auto righe = test::righe_visore_scritte();
    EXPECT_EQ(conta(righe, "@calcolo non eseguito: cause negli errori elencati sotto"), 1)
        << testing::PrintToString(righe);
    EXPECT_EQ(conta(righe, "$[  1] caso più/meno favoriti senza utenze +FAV/-FAV: calcolo non eseguito"), 1);
}

// The user refused for its record is named under the users' summary in the listing, and the
// workbook's sheet of that table carries the same line under its rows.
TEST_F(UtenzeRifiutate, RiepilogoUtenzeNellaCartellaNominaLUtenzaRifiutata) {
    const struct {
        const char* nome;
        std::string testo;
        tidrante* record;
        const char* riga;
    } casi[] = {
        {"idrante",
         test::sostituisci(sei_idranti("MODO=3"), "testo=756,116,IDR=10,1.2", "testo=756,116,IDR=12,1.2"),
         &idranti[12], "erogatore 12 senza coefficiente K: utenza al nodo 10 non calcolata"},
        {"acquedotto", test::sostituisci(esempio("esempio_acquedotti.rete"), "FAM=35,80", "FAM=35,80,2"),
         &generici[2], "utenza generica 2 senza coefficiente K: utenza al nodo 8 non calcolata"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola_senza_legge(c.testo, *c.record);
        ASSERT_EQ(conta(righe, c.riga), 1);

        const cartella_excel cartella = cartella_tabelle();
        int foglio = 0;
        for (int f = 1; f <= cartella.numero_fogli(); ++f)
            if (cartella.nome_foglio(f) == "riepilogoutenze") foglio = f;
        ASSERT_GT(foglio, 0);
        const std::filesystem::path file = cartella_.percorso() / (std::string(c.nome) + ".xlsx");
        cartella.salva(file);
        const auto testi = test::xlsx_aperto(file, cartella_.percorso() / c.nome).testi(foglio);
        ASSERT_FALSE(testi.empty());
        // under the rows: the sheet's last text
        EXPECT_EQ(testi.back(), c.riga) << testing::PrintToString(testi);
    }
}
