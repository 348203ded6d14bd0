// The web features against a local HTTP server: the Qt client, the blog, the updates and
// the web examples.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "platform/qt/http_qt.h"
#include "shell/apri_url.h"
#include "shell/comandi_menu.h"
#include "shell/forms/tform17.h"
#include "shell/forms/tform_elenco.h"
#include "shell/forms/tnews.h"
#include "shell/web.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/server_http_test.h"

using namespace idraven;
namespace fs = std::filesystem;
using server = test::server_http_test;

namespace {

std::string leggi(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void scrivi(const fs::path& file, const std::string& testo) {
    std::ofstream(file, std::ios::binary) << testo;
}

class Web : public ::testing::Test {
protected:
    static void SetUpTestSuite() { avvio_programma(1024, 768, test::cartella_eseguibile()); }
    void SetUp() override {
        installa_http_qt();
        sito_ = impostazioni_sito().sito;
        impostazioni_sito().sito = srv.indirizzo();
        for (const char* sotto : {"sistema", "archivi", "esempi", "immagini", "documentazione"})
            fs::create_directories(tmp.percorso() / sotto);
        salvate_ = {cartella_sistema, cartella_archivi, cartella_esempi, cartella_immagini,
                    cartella_documentazione_base};
        cartella_sistema = tmp.percorso() / "sistema";
        cartella_archivi = tmp.percorso() / "archivi";
        cartella_esempi = tmp.percorso() / "esempi";
        cartella_immagini = tmp.percorso() / "immagini";
        cartella_documentazione_base = tmp.percorso() / "documentazione";
    }
    void TearDown() override {
        impostazioni_sito().sito = sito_;
        cartella_sistema = salvate_[0];
        cartella_archivi = salvate_[1];
        cartella_esempi = salvate_[2];
        cartella_immagini = salvate_[3];
        cartella_documentazione_base = salvate_[4];
    }
    std::string url(const std::string& percorso) const { return srv.indirizzo() + percorso.substr(1); }

    server srv;
    test::cartella_temporanea tmp;
    test::ui_registrata ui;
    std::string sito_;
    std::vector<fs::path> salvate_;
};

}  // namespace

TEST_F(Web, ClientQtStatoCorpoEAgente) {
    srv.imposta("/ok", {200, "corpo intero"});
    srv.imposta("/errore", {500, "guasto"});
    srv.imposta("/pezzi", {200, "primo pezzo, secondo pezzo", server::modo_risposta::chunked});
    srv.imposta("/tronco", {200, "mezzo", server::modo_risposta::tronco});
    srv.imposta("/muto", {200, "", server::modo_risposta::muto});
    client_http& c = http();
    risposta_http r = c.leggi(url("/ok"), "agente-prova", 1000);
    EXPECT_TRUE(r.successo());
    EXPECT_EQ(r.corpo, "corpo intero");
    EXPECT_EQ(srv.richieste().back().agente, "agente-prova");
    r = c.leggi(url("/pezzi"), "a", 1000);
    EXPECT_TRUE(r.successo());
    EXPECT_EQ(r.corpo, "primo pezzo, secondo pezzo");
    r = c.leggi(url("/manca"), "a", 1000);
    EXPECT_FALSE(r.successo());
    EXPECT_EQ(r.stato, 404);
    EXPECT_EQ(c.leggi(url("/errore"), "a", 1000).stato, 500);
    EXPECT_FALSE(c.leggi(url("/tronco"), "a", 1000).successo());
    EXPECT_FALSE(c.leggi(url("/muto"), "a", 1000).successo());
    EXPECT_FALSE(
        c.leggi("http://127.0.0.1:" + std::to_string(server::porta_chiusa()) + "/", "a", 1000).successo());

    // a download replaces the file only after a whole 2xx answer
    const fs::path file = tmp.percorso() / "scaricato.txt";
    scrivi(file, "vecchio");
    for (const char* p : {"/manca", "/errore", "/tronco", "/muto"}) {
        EXPECT_FALSE(c.scarica(url(p), "a", file, 1000)) << p;
        EXPECT_EQ(leggi(file), "vecchio") << p;
    }
    EXPECT_TRUE(c.scarica(url("/pezzi"), "a", file, 1000));
    EXPECT_EQ(leggi(file), "primo pezzo, secondo pezzo");
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.percorso()), fs::directory_iterator()), 6);
}

TEST_F(Web, ConnessioneInternetVeraSoloConIlServer) {
    EXPECT_TRUE(connessione_internet());
    impostazioni_sito().sito = "http://127.0.0.1:" + std::to_string(server::porta_chiusa()) + "/";
    EXPECT_FALSE(connessione_internet());
}

TEST_F(Web, BlogElencoOrdinatoENotiziaSulClic) {
    srv.imposta("/php/vedo_news_tutte_text.php",
                {200,
                 "2|Secondo|2023-02-01|redazione|1|Primo|2023-01-15|ufficio tecnico|3|Terzo|2023-03-10|"
                 "assistenza|X"});
    srv.imposta("/php/vedo_news_singola_text.php?indice=1", {200, "testo della prima"});
    Tnews form;
    form.inizia(1024, 768);
    ASSERT_EQ(form.ListBox1->count(), 3);
    EXPECT_EQ(form.ListBox1->item(0)->text().toStdString(),
              "1   Primo                15/01/2023  ufficio tecnico     ");
    EXPECT_EQ(srv.richieste().back().agente, agente_blog);
    form.clic_riga(1);
    EXPECT_EQ(srv.richieste().back().percorso, "/php/vedo_news_singola_text.php?indice=1");
    EXPECT_EQ(srv.richieste().back().agente, "Mozilla/5.0 (Windows; U; Windows NT 6.0; it;");
    EXPECT_EQ(form.RichEdit1->toPlainText().toStdString(), "testo della prima");
    // a news that does not answer
    form.clic_riga(2);
    EXPECT_EQ(ui->messaggi("informazione").back(), "nessuna connessione!");
    EXPECT_TRUE(form.RichEdit1->toPlainText().isEmpty());

    srv.imposta("/php/vedo_news_tutte_text.php", {500, "guasto"});
    form.carica_elenco_news();
    EXPECT_EQ(form.ListBox1->count(), 0);
    EXPECT_EQ(ui->messaggi("informazione").back(), "nessuna connessione! impossibile accedere al BLOG");
}

TEST_F(Web, AggiornamentiElencoEdEsecuzione) {
    srv.imposta(
        "/idraven/aggiornamenti_idraven.txt",
        {200,
         "FILE=tubi_extra.txt\r\nCARTELLA=ARCHIVI\r\nMODO=NUOVO\r\nAPPEND=tubi.txt\r\nCOMMENTO=tubi pe100\r\n"
         "VERSIONEFILE=7\r\n"
         "FILE=foto.zip\r\nCARTELLA=IMMAGINI\r\nMODO=ZIP\r\nCOMMENTO=figure\r\nVERSIONEFILE=8\r\n"
         "FILE=idraven\r\nCARTELLA=EXE\r\nMODO=NUOVO\r\nCOMMENTO=programma\r\nVERSIONEFILE=9\r\n"
         "FILE=manca.txt\r\nCARTELLA=ESEMPI\r\nMODO=NUOVO\r\nCOMMENTO=assente\r\nVERSIONEFILE=10\r\n"});
    srv.imposta("/idraven/TUBI_EXTRA.TXT", {200, "PE100 DN110\r\nPE100 DN125\r\n"});
    srv.imposta("/idraven/FOTO.ZIP", {200, std::string("PK\x03\x04zip", 7)});
    srv.imposta("/idraven/IDRAVEN", {200, "programma"});
    scrivi(cartella_archivi / "TUBI.TXT", "PE100 DN90");
    TForm17 form;
    form.inizia(1024, 768);
    const std::string elenco = form.RichEdit1->toPlainText().toStdString();
    EXPECT_NE(elenco.find(" [  1] file=TUBI_EXTRA.TXT versione=7"), std::string::npos) << elenco;
    EXPECT_NE(elenco.find("aggiungo al file =TUBI.TXT"), std::string::npos);
    EXPECT_NE(elenco.find("versione di aggiornamento=10"), std::string::npos);

    form.esegui_aggiornamenti();
    const std::string esito = form.RichEdit1->toPlainText().toStdString();
    EXPECT_EQ(leggi(cartella_archivi / "TUBI.TXT"), "PE100 DN90\nPE100 DN110\nPE100 DN125\n");
    EXPECT_EQ(leggi(cartella_immagini / "FOTO.ZIP"), std::string("PK\x03\x04zip", 7));
    EXPECT_FALSE(fs::exists(tmp.percorso() / "IDRAVEN"));
    EXPECT_NE(esito.find("file di programma non installato"), std::string::npos) << esito;
    EXPECT_NE(esito.find("download non riuscito: MANCA.TXT"), std::string::npos);
    EXPECT_NE(esito.find("archivio scaricato, non decompresso"), std::string::npos);
    EXPECT_NE(esito.find("software aggiornato alla versione= 8"), std::string::npos);
    EXPECT_EQ(leggi(tmp.percorso() / "nuova_versione.txt"), " 8\n");
    EXPECT_EQ(ui->messaggi("informazione").back(), "il programma è stato aggiornato alla versione=  8");
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{"Errore di connessione internet"});
    EXPECT_TRUE(form.BitBtn1->isHidden());
    EXPECT_EQ(form.BitBtn2->text().toStdString(), "Uscita");
}

TEST_F(Web, EsempiDaWebScaricatiECalcolati) {
    const std::string rete = leggi(test::cartella_eseguibile() / "esempi" / "acquedotto3.rete");
    ASSERT_FALSE(rete.empty());
    cartella_sistema = salvate_[0];  // the calculation reads the shipped tables and archives
    cartella_archivi = salvate_[1];
    srv.imposta("/idraven/nuoviesempi/elenco_web.txt", {200, "rete_web\r\n../x\r\na/b\r\nguasto\r\n"});
    srv.imposta("/idraven/nuoviesempi/rete_web.txt", {200, rete, server::modo_risposta::chunked});
    srv.imposta("/idraven/nuoviesempi/guasto.txt", {200, "FRAMMENTO", server::modo_risposta::tronco});
    Tform_elenco form;
    form.inizia(1024, 768);
    EXPECT_EQ(srv.richieste().back().agente, "idraven");
    ASSERT_EQ(form.ListBox1->count(), 4);
    form.doppio_clic(1);
    EXPECT_EQ(srv.richieste().back().percorso, "/idraven/nuoviesempi/rete_web.txt");
    EXPECT_EQ(leggi(cartella_esempi / "rete_web.rete"), rete);
    // calculated: the listing is shown
    EXPECT_TRUE(std::any_of(ui->registro.begin(), ui->registro.end(),
                            [](const test::interazione& i) { return i.tipo == "visore"; }));

    // a cut body, a 404 and a closed port leave the old files as they were
    scrivi(cartella_esempi / "guasto.rete", "vecchia rete");
    const std::string elenco = leggi(cartella_esempi / "elenco_web.txt");
    ui->svuota();
    form.doppio_clic(4);
    EXPECT_EQ(leggi(cartella_esempi / "guasto.rete"), "vecchia rete");
    EXPECT_EQ(ui->messaggi("errore"), std::vector<std::string>{"impossibile scaricare l'esempio guasto"});
    srv.imposta("/idraven/nuoviesempi/rete_web.txt", {404, "non trovato"});
    form.doppio_clic(1);
    EXPECT_EQ(leggi(cartella_esempi / "rete_web.rete"), rete);
    srv.imposta("/idraven/nuoviesempi/elenco_web.txt", {500, "guasto"});
    form.inizia(1024, 768);
    EXPECT_EQ(leggi(cartella_esempi / "elenco_web.txt"), elenco);
    EXPECT_EQ(form.ListBox1->count(), 4);
    impostazioni_sito().sito = "http://127.0.0.1:" + std::to_string(server::porta_chiusa()) + "/";
    form.doppio_clic(1);
    EXPECT_EQ(leggi(cartella_esempi / "rete_web.rete"), rete);

    // names that are not plain never reach the server
    const auto richieste = srv.richieste().size();
    ui->svuota();
    form.doppio_clic(2);
    form.doppio_clic(3);
    EXPECT_EQ(srv.richieste().size(), richieste);
    EXPECT_EQ(ui->messaggi("errore"), (std::vector<std::string>{"nome di esempio non ammesso: ../x",
                                                                "nome di esempio non ammesso: a/b"}));
    EXPECT_FALSE(fs::exists(tmp.percorso() / "x.rete"));
}

TEST_F(Web, ElencoWebAssenteDopoUnDownloadFallito) {
    Tform_elenco form;
    form.inizia(1024, 768);
    EXPECT_EQ(form.ListBox1->count(), 0);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("elenco degli esempi da web non disponibile"),
              std::string::npos);
}
