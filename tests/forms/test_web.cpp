// The web features against a local HTTP server: the Qt client, the blog, the updates and
// the web examples.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/avvio_programma.h"
#include "base/cartelle.h"
#include "editors/impostazioni_sito.h"
#include "fixture_web.h"
#include "platform/qt/http_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "shell/comandi_menu.h"
#include "shell/forms/tform17.h"
#include "shell/forms/tform_elenco.h"
#include "shell/forms/tmiobrowser.h"
#include "shell/forms/tnews.h"
#include "shell/forms/tprincip.h"
#include "shell/web.h"
#include "support/ambiente_test.h"
#include "support/cartella_temporanea.h"
#include "support/interfaccia_registrata.h"
#include "support/server_http_test.h"

using namespace idraven;

using namespace idraven::test_web;

// Each case of the local server is read through the client: a plain body, a chunked one, a 404, a
// 500, a cut body, a silent server and a closed port. Only the first two count as success, and the
// first also shows that the caller's agent string reaches the server unchanged.
TEST_F(Web, ClientQtStatoCorpoEAgente) {
    srv.imposta("/ok", {200, "corpo intero"});
    srv.imposta("/errore", {500, "guasto"});
    srv.imposta("/pezzi", {200, "primo pezzo, secondo pezzo", server::modo_risposta::chunked});
    srv.imposta("/tronco", {200, "mezzo", server::modo_risposta::tronco});
    srv.imposta("/muto", {200, "", server::modo_risposta::muto});
    client_http& c = http();
    // The third limit, 1 << 20 = 1048576 bytes, is the body cap that the next test's messages show
    // as "1024 kB".
    const limiti_http lim{3000, 1000, 1 << 20};
    risposta_http r = c.leggi(url("/ok"), "agente-prova", lim);
    EXPECT_TRUE(r.successo());
    EXPECT_EQ(r.corpo, "corpo intero");
    EXPECT_EQ(srv.richieste().back().agente, "agente-prova");
    r = c.leggi(url("/pezzi"), "a", lim);
    EXPECT_TRUE(r.successo());
    EXPECT_EQ(r.corpo, "primo pezzo, secondo pezzo");
    r = c.leggi(url("/manca"), "a", lim);
    EXPECT_FALSE(r.successo());
    EXPECT_EQ(r.stato, 404);
    // A failed status sets both the code and a readable reason. The code alone is not enough,
    // because the forms show the reason text to the user.
    EXPECT_EQ(r.errore, "il server risponde HTTP 404");
    EXPECT_EQ(c.leggi(url("/errore"), "a", lim).stato, 500);
    EXPECT_FALSE(c.leggi(url("/tronco"), "a", lim).successo());
    EXPECT_FALSE(c.leggi(url("/muto"), "a", lim).successo());
    // A port with no listener gives a connection failure, not a status, and the client must still
    // report it as unsuccessful.
    EXPECT_FALSE(
        c.leggi("http://127.0.0.1:" + std::to_string(server::porta_chiusa()) + "/", "a", lim).successo());

    // a download replaces the file only after a whole 2xx answer
    const fs::path file = tmp.percorso() / "scaricato.txt";
    // The file is pre-filled with a marker so that each failing download below can be checked to
    // have left it untouched.
    scrivi(file, "vecchio");
    for (const char* p : {"/manca", "/errore", "/tronco", "/muto"}) {
        r = c.scarica(url(p), "a", file, lim);
        EXPECT_FALSE(r.successo()) << p;
        EXPECT_FALSE(r.errore.empty()) << p;
        EXPECT_EQ(leggi(file), "vecchio") << p;
    }
    EXPECT_TRUE(c.scarica(url("/pezzi"), "a", file, lim).successo());
    EXPECT_EQ(leggi(file), "primo pezzo, secondo pezzo");
    // The folder's entry count is unchanged after five downloads, four of them failed, so none of
    // them left a temporary file beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.percorso()), fs::directory_iterator()), 6);
}

// Every request ends within its limits whatever the server does, and a download that did not
// end whole leaves the old file as it was, saying why.
TEST_F(Web, ClientQtLimitiDiTempoEDimensioneEAnnullamento) {
    // The 200-byte body is sent slowly enough that the whole request outlasts the 1500 limit of
    // lim, so the client stops on time, not on a read error.
    srv.imposta("/goccia", {200, std::string(200, 'g'), server::modo_risposta::goccia, 100});
    srv.imposta("/infinito", {200, "", server::modo_risposta::infinito});
    // The declared length of 2000000000 bytes is far above the 1 << 20 cap, so the answer is
    // refused on size even though only "inizio" is sent.
    srv.imposta("/enorme", {200, "inizio", server::modo_risposta::normale, 0, 2000000000LL});
    srv.imposta("/tronco", {200, "FRAMMENTO", server::modo_risposta::tronco});
    srv.imposta("/lento", {200, std::string(50, 'l'), server::modo_risposta::goccia, 50});
    const limiti_http lim{1500, 1000, 1 << 20};
    const fs::path file = tmp.percorso() / "pompe.txt";
    const std::string vecchio(47350, 'p');
    struct caso {
        const char* percorso;
        const char* errore;
    };
    // For "/tronco" the expected text is empty, and find("") returns 0, so any reason passes: only
    // the failure and the untouched file are checked.
    for (const caso& k : {caso{"/goccia", "tempo massimo della richiesta superato (2 s)"},
                          caso{"/infinito", "risposta troppo grande (oltre 1024 kB)"},
                          caso{"/enorme", "risposta troppo grande (oltre 1024 kB)"}, caso{"/tronco", ""}}) {
        scrivi(file, vecchio);
        const risposta_http r = http().scarica(url(k.percorso), "a", file, lim);
        EXPECT_FALSE(r.successo()) << k.percorso;
        EXPECT_NE(r.errore.find(k.errore), std::string::npos) << k.percorso << ": " << r.errore;
        EXPECT_EQ(leggi(file), vecchio) << k.percorso;
        // A plain read that fails must also return no partial body. A caller that ignores
        // successo() then still cannot use half an answer.
        const risposta_http t = http().leggi(url(k.percorso), "a", lim);
        EXPECT_FALSE(t.successo()) << k.percorso;
        EXPECT_TRUE(t.corpo.empty()) << k.percorso;
    }
    // the user's "Annulla": the progress answers false
    int chiamate = 0;
    // The progress callback stands for the user's "Annulla": it returns true, true, then false on
    // the third call, since ++chiamate goes 1, 2, 3 and 3 < 3 is false.
    const risposta_http r =
        http().scarica(url("/lento"), "a", file, lim, [&](std::int64_t, std::int64_t totale) {
            // The total is -1 while the length is unknown, otherwise the 50 bytes that the route
            // serves.
            EXPECT_TRUE(totale == -1 || totale == 50);
            return ++chiamate < 3;
        });
    EXPECT_TRUE(r.annullata);
    EXPECT_FALSE(r.successo());
    EXPECT_EQ(leggi(file), vecchio);
    // a slow server within the limits is waited for
    const limiti_http largo{8000, 1000, 1 << 20};
    EXPECT_TRUE(http().scarica(url("/lento"), "a", file, largo).successo());
    EXPECT_EQ(leggi(file), std::string(50, 'l'));
}

// Quitting the program while an update file downloads: the loop of the request ends without
// the whole answer, and the archive stays as it was.
TEST_F(Web, UscitaDalProgrammaDuranteLoScaricamento) {
    // The update file drips its 400 bytes, so the download is still running when the quit timer
    // fires 300 ms later.
    srv.imposta("/idraven/pompe.txt", {200, std::string(400, 'n'), server::modo_risposta::goccia, 20});
    const std::string vecchio(47350, 'p');
    scrivi(cartella_archivi / "pompe.txt", vecchio);
    bool scaricato = true;
    // The download has to start inside the event loop. The quit timer is armed before the blocking
    // call, so it fires within the request's own wait and ends it. Armed after the call, it would
    // only run once the download had ended.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(300, [] { QCoreApplication::quit(); });
        scaricato = scarica_file_aggiornamento("ARCHIVI", "pompe.txt", {});
    });
    // exec returns only once quit() has run. By then the outer lambda has already stored the
    // download's result.
    QCoreApplication::exec();
    EXPECT_FALSE(scaricato);
    EXPECT_EQ(leggi(cartella_archivi / "pompe.txt"), vecchio);
    // Exactly one error box: the interrupted download is reported once, not once per layer that
    // saw it fail.
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(
        ui->messaggi("errore")[0].find("Errore di connessione internet\nrichiesta interrotta dalla chiusura"),
        std::string::npos)
        << ui->messaggi("errore")[0];
}

// One request at a time, with the wait window open while it runs.
TEST_F(Web, UnaRichiestaAllaVoltaConLaFinestraDiAttesa) {
    // The request times are global. They are set here for the slow list and reset at the end, so
    // later tests get the defaults again.
    tempi_richieste_web = {2000, 1000};
    srv.imposta("/php/vedo_news_tutte_text.php",
                {200, "1|Primo|2023-01-15|ufficio|", server::modo_risposta::goccia, 20});
    srv.imposta("/php/vedo_news_singola_text.php?indice=1", {200, "testo"});
    bool provata = false, seconda = true;
    // The wait callback runs while the first request is still in flight. A second request started
    // from it must be refused with the in-progress warning and must never reach the server.
    ui->azione_attesa = [&](std::int64_t, std::int64_t) {
        if (!provata) {
            provata = true;
            std::string testo;
            seconda = leggi_news(1, testo);
        }
        return true;
    };
    std::vector<notizia> news;
    EXPECT_TRUE(carica_elenco_news(news));
    EXPECT_EQ(news.size(), 1u);
    EXPECT_TRUE(provata);
    EXPECT_FALSE(seconda);
    EXPECT_EQ(ui->messaggi("avvertimento"), std::vector<std::string>{avviso_richiesta_in_corso});
    // One request only: the nested leggi_news was stopped before sending anything.
    EXPECT_EQ(srv.richieste().size(), 1u);
    // Every wait window opened was closed, and the log starts with "attesa" and ends with "fine
    // attesa", so the window brackets the whole request.
    EXPECT_EQ(ui->attese_aperte, 0);
    ASSERT_FALSE(ui->registro.empty());
    EXPECT_EQ(ui->registro.front().tipo, "attesa");
    EXPECT_EQ(ui->registro.back().tipo, "fine attesa");
    // once it ended the next request runs
    std::string testo;
    EXPECT_TRUE(leggi_news(1, testo));
    EXPECT_EQ(testo, "testo");
    tempi_richieste_web = {};
}

// The Qt wait window: shown while a slow request runs; its "Annulla" ends the request.
TEST_F(Web, FinestraDiAttesaQtConAnnulla) {
    // The real Qt interface replaces the recording one for this test only. It is put back right
    // after the request, before the checks, so later code talks to the recorder again.
    interfaccia_qt qt;
    installa_interfaccia(&qt);
    srv.imposta("/idraven/nuoviesempi/lenta.txt",
                {200, std::string(300, 'r'), server::modo_risposta::goccia, 20});
    bool vista = false;
    // After 800 ms the slow 300-byte body is still arriving. The timer runs inside the request's
    // wait loop, finds the progress dialog, and presses its "Annulla" button by its text.
    QTimer::singleShot(800, [&] {
        QProgressDialog* attesa = finestra_attesa_qt();
        ASSERT_NE(attesa, nullptr);
        vista = attesa->isVisible();
        // A screenshot is saved only when the IDRAVEN_SCHERMATE environment variable names a
        // folder; otherwise this step does nothing.
        if (const char* cartella = std::getenv("IDRAVEN_SCHERMATE"))
            attesa->grab().save(QString::fromStdString((fs::path(cartella) / "attesa_web.png").string()));
        for (QPushButton* b : attesa->findChildren<QPushButton*>())
            if (b->text() == "Annulla") b->click();
    });
    const risposta_http r =
        richiesta_web(url("/idraven/nuoviesempi/lenta.txt"), agente_esempi, limite_file_web);
    installa_interfaccia(&*ui);
    EXPECT_TRUE(vista);
    EXPECT_TRUE(r.annullata);
    // Once the request returns, no wait dialog is left behind.
    EXPECT_EQ(finestra_attesa_qt(), nullptr);
}

// SCRIVI ALL'AUTORE hands the desktop a mailto: address, never a local file.
TEST(IndirizzoDaAprire, MailtoIndirizziWebEFileLocali) {
    // The author's contact link must become a mailto: URL. A plain string would be taken for a
    // relative local path, as the last check shows.
    const QUrl posta = indirizzo_da_aprire(collegamento_email_autore());
    EXPECT_EQ(posta.scheme().toStdString(), "mailto");
    EXPECT_FALSE(posta.isLocalFile());
    EXPECT_TRUE(posta.toString().startsWith("mailto:"));
    EXPECT_EQ(indirizzo_da_aprire("http://127.0.0.1:8080/index.html").scheme().toStdString(), "http");
    // Absolute and relative paths both come back as local-file URLs, while an http address keeps
    // its scheme.
    const QUrl file = indirizzo_da_aprire("/tmp/cartella/pagina.htm");
    EXPECT_TRUE(file.isLocalFile());
    EXPECT_EQ(file.toLocalFile().toStdString(), "/tmp/cartella/pagina.htm");
    EXPECT_TRUE(indirizzo_da_aprire("relativo/pagina.htm").isLocalFile());
}

// The check succeeds against the test server. Once the site is pointed at a closed port it must
// report no connection instead of assuming one.
TEST_F(Web, ConnessioneInternetVeraSoloConIlServer) {
    EXPECT_TRUE(connessione_internet());
    impostazioni_sito().sito = "http://127.0.0.1:" + std::to_string(server::porta_chiusa()) + "/";
    EXPECT_FALSE(connessione_internet());
}

// The list is groups of four pipe-separated fields: index, title, date, author. The three groups
// are given out of order, and the trailing "X" is an incomplete group that must be dropped, giving
// 3 rows.
TEST_F(Web, BlogElencoOrdinatoENotiziaSulClic) {
    srv.imposta("/php/vedo_news_tutte_text.php",
                {200,
                 "2|Secondo|2023-02-01|redazione|1|Primo|2023-01-15|ufficio tecnico|3|Terzo|2023-03-10|"
                 "assistenza|X"});
    srv.imposta("/php/vedo_news_singola_text.php?indice=1", {200, "testo della prima"});
    Tnews form;
    form.inizia(1024, 768);
    ASSERT_EQ(form.ListBox1->count(), 3);
    // The rows are sorted by index, so row 0 is index 1. The fields are padded to fixed columns,
    // and the date is turned from year-month-day into 15/01/2023.
    EXPECT_EQ(form.ListBox1->item(0)->text().toStdString(),
              "1   Primo                15/01/2023  ufficio tecnico     ");
    EXPECT_EQ(srv.richieste().back().agente, agente_blog);
    // Clicking row 1 asks for indice=1, the news shown first, with an agent string of its own that
    // differs from the list's.
    form.clic_riga(1);
    EXPECT_EQ(srv.richieste().back().percorso, "/php/vedo_news_singola_text.php?indice=1");
    EXPECT_EQ(srv.richieste().back().agente, "Mozilla/5.0 (Windows; U; Windows NT 6.0; it;");
    EXPECT_EQ(form.RichEdit1->toPlainText().toStdString(), "testo della prima");
    // a news that does not answer
    form.clic_riga(2);
    EXPECT_EQ(ui->messaggi("informazione").back(), "nessuna connessione!\nil server risponde HTTP 404");
    EXPECT_TRUE(form.RichEdit1->toPlainText().isEmpty());

    // A failing list reload empties the list box and gives the BLOG-specific message with the HTTP
    // reason.
    srv.imposta("/php/vedo_news_tutte_text.php", {500, "guasto"});
    EXPECT_FALSE(form.carica_elenco_news());
    EXPECT_EQ(form.ListBox1->count(), 0);
    EXPECT_EQ(ui->messaggi("informazione").back(),
              "nessuna connessione! impossibile accedere al BLOG\nil server risponde HTTP 500");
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
    srv.imposta("/idraven/tubi_extra.txt", {200, "PE100 DN110\r\nPE100 DN125\r\n"});
    srv.imposta("/idraven/foto.zip", {200, std::string("PK\x03\x04zip", 7)});
    srv.imposta("/idraven/idraven", {200, "programma"});
    // The archive is written in capitals while the entry says APPEND=tubi.txt, so the append has
    // to find the existing file whatever the case of its letters.
    scrivi(cartella_archivi / "TUBI.TXT", "PE100 DN90");
    TForm17 form;
    form.inizia(1024, 768);
    const std::string elenco = form.RichEdit1->toPlainText().toStdString();
    EXPECT_NE(elenco.find(" [  1] file=tubi_extra.txt versione=7"), std::string::npos) << elenco;
    EXPECT_NE(elenco.find("aggiungo al file =tubi.txt"), std::string::npos);
    EXPECT_NE(elenco.find("versione di aggiornamento=10"), std::string::npos);

    // two of four entries fail: the update is applied whole or not at all
    const fs::path versione = tmp.percorso() / "nuova_versione.txt";
    // The current version is " 6"; after a failed run it must still read " 6".
    scrivi(versione, " 6\n");
    form.esegui_aggiornamenti();
    const std::string esito = form.RichEdit1->toPlainText().toStdString();
    EXPECT_EQ(leggi(cartella_archivi / "TUBI.TXT"), "PE100 DN90");
    EXPECT_FALSE(fs::exists(cartella_immagini / "foto.zip"));
    EXPECT_FALSE(fs::exists(tmp.percorso() / "IDRAVEN"));
    // The archives folder still holds only TUBI.TXT: no downloaded or temporary file was left
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_archivi), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_immagini), fs::directory_iterator()), 0);
    EXPECT_NE(esito.find("file di programma non installato"), std::string::npos) << esito;
    EXPECT_NE(esito.find("download non riuscito: manca.txt (il server risponde HTTP 404)"), std::string::npos)
        << esito;
    EXPECT_NE(esito.find("file aggiornati=  0  non riusciti=  2"), std::string::npos) << esito;
    EXPECT_EQ(esito.find("software aggiornato alla versione"), std::string::npos) << esito;
    EXPECT_EQ(leggi(versione), " 6\n");
    // one closing box, no box per failure
    EXPECT_TRUE(ui->messaggi("errore").empty());
    EXPECT_TRUE(ui->messaggi("informazione").empty());
    ASSERT_EQ(ui->messaggi("avvertimento").size(), 1u);
    EXPECT_EQ(
        ui->messaggi("avvertimento")[0],
        "aggiornamento non eseguito (file aggiornati=0, non riusciti=2): nessun file è stato sostituito, "
        "la versione resta quella di prima");
    // After a run the start button is hidden and the other button reads "Uscita", so the update
    // cannot be started twice from the same form.
    EXPECT_TRUE(form.BitBtn1->isHidden());
    EXPECT_EQ(form.BitBtn2->text().toStdString(), "Uscita");

    // every file arrives: all of them in place, then the version
    srv.imposta(
        "/idraven/aggiornamenti_idraven.txt",
        {200,
         "FILE=tubi_extra.txt\r\nCARTELLA=ARCHIVI\r\nMODO=NUOVO\r\nAPPEND=tubi.txt\r\nCOMMENTO=tubi pe100\r\n"
         "VERSIONEFILE=7\r\n"
         "FILE=foto.zip\r\nCARTELLA=IMMAGINI\r\nMODO=ZIP\r\nCOMMENTO=figure\r\nVERSIONEFILE=8\r\n"});
    ui->svuota();
    // the lines go into a file of the user's own: asked first
    ui->risposte_si_no.push_back(true);
    TForm17 seconda;
    seconda.inizia(1024, 768);
    EXPECT_NE(seconda.RichEdit1->toPlainText().toStdString().find("versione attuale software= 6"),
              std::string::npos);
    seconda.esegui_aggiornamenti();
    const std::string fatto = seconda.RichEdit1->toPlainText().toStdString();
    // "PE100 DN90" had no final newline. One is added before the appended lines, and their CRLF
    // endings become LF: "PE100 DN90\nPE100 DN110\nPE100 DN125\n".
    EXPECT_EQ(leggi(cartella_archivi / "TUBI.TXT"), "PE100 DN90\nPE100 DN110\nPE100 DN125\n");
    EXPECT_EQ(leggi(cartella_immagini / "foto.zip"), std::string("PK\x03\x04zip", 7));
    // The ZIP entry is stored as downloaded, bytes intact, without being unpacked.
    EXPECT_NE(fatto.find("archivio scaricato, non decompresso"), std::string::npos);
    EXPECT_NE(fatto.find("software aggiornato alla versione= 8"), std::string::npos) << fatto;
    // The new version is the one in the list, 8, written two characters wide like the " 6" before
    // it.
    EXPECT_EQ(leggi(versione), " 8\n");
    EXPECT_EQ(ui->messaggi("informazione"),
              std::vector<std::string>{
                  "il programma è stato aggiornato alla versione=  8 (file aggiornati=2, non riusciti=0)"});
    ASSERT_EQ(ui->messaggi("domanda").size(), 1u);
    EXPECT_NE(ui->messaggi("domanda")[0].find("TUBI.TXT"), std::string::npos) << ui->messaggi("domanda")[0];
}

TEST_F(Web, EsempiDaWebScaricatiECalcolati) {
    const std::string rete = leggi(test::cartella_eseguibile() / "esempi" / "acquedotto3.rete");
    ASSERT_FALSE(rete.empty());
    // The calculation needs the real tables and archives, so these two folders are pointed back at
    // the saved locations.
    cartella_sistema = salvate_[0];  // the calculation reads the shipped tables and archives
    cartella_archivi = salvate_[1];
    // Of the four names, "../x" and "a/b" are there to be refused later, and "guasto" is served
    // cut short.
    srv.imposta("/idraven/nuoviesempi/elenco_web.txt", {200, "rete_web\r\n../x\r\na/b\r\nguasto\r\n"});
    srv.imposta("/idraven/nuoviesempi/rete_web.txt", {200, rete, server::modo_risposta::chunked});
    srv.imposta("/idraven/nuoviesempi/guasto.txt", {200, "FRAMMENTO", server::modo_risposta::tronco});
    Tform_elenco form;
    form.inizia(1024, 768);
    EXPECT_EQ(srv.richieste().back().agente, "idraven");
    ASSERT_EQ(form.ListBox1->count(), 4);
    // Double-clicking row 1 downloads rete_web.txt and stores it as rete_web.rete in the examples
    // folder.
    form.doppio_clic(1);
    EXPECT_EQ(srv.richieste().back().percorso, "/idraven/nuoviesempi/rete_web.txt");
    EXPECT_EQ(leggi(cartella_esempi / "rete_web.rete"), rete);
    // calculated: the listing is shown
    EXPECT_TRUE(std::any_of(ui->registro.begin(), ui->registro.end(),
                            [](const test::interazione& i) { return i.tipo == "visore"; }));

    // a cut body, a 404 and a closed port leave the old files as they were
    scrivi(cartella_esempi / "guasto.rete", "vecchia rete");
    // The list saved by the last good download. A later failed refresh must neither change it nor
    // hide it.
    const std::string elenco = leggi(cartella_esempi / "elenco_web.txt");
    ui->svuota();
    form.doppio_clic(4);
    EXPECT_EQ(leggi(cartella_esempi / "guasto.rete"), "vecchia rete");
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_TRUE(ui->messaggi("errore")[0].starts_with("impossibile scaricare l'esempio guasto\n"));
    srv.imposta("/idraven/nuoviesempi/rete_web.txt", {404, "non trovato"});
    form.doppio_clic(1);
    EXPECT_EQ(leggi(cartella_esempi / "rete_web.rete"), rete);
    srv.imposta("/idraven/nuoviesempi/elenco_web.txt", {500, "guasto"});
    // The list's modification time is pushed back 48 hours, and the same moment is turned into
    // local dd/mm/yyyy. The warning must name the day of the last successful download.
    const auto due_giorni_fa = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(cartella_esempi / "elenco_web.txt", due_giorni_fa);
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            fs::file_time_type::clock::to_sys(due_giorni_fa)));
    std::tm locale{};
    localtime_r(&t, &locale);
    char data[16];
    std::strftime(data, sizeof data, "%d/%m/%Y", &locale);
    ui->svuota();
    form.inizia(1024, 768);
    EXPECT_EQ(leggi(cartella_esempi / "elenco_web.txt"), elenco);
    EXPECT_EQ(form.ListBox1->count(), 4);
    // the user is told that the list is the last one downloaded, and when
    ASSERT_EQ(ui->messaggi("avvertimento").size(), 1u);
    EXPECT_NE(ui->messaggi("avvertimento")[0].find("(il server risponde HTTP 500): è mostrato l'elenco "
                                                   "dell'ultimo scaricamento riuscito, del " +
                                                   std::string(data)),
              std::string::npos)
        << ui->messaggi("avvertimento")[0];
    // With the site on a closed port, a new download fails and the example already on disk stays
    // byte for byte.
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

// With no list on the server and none saved, the form stays empty and shows one error.
TEST_F(Web, ElencoWebAssenteDopoUnDownloadFallito) {
    Tform_elenco form;
    form.inizia(1024, 768);
    EXPECT_EQ(form.ListBox1->count(), 0);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("elenco degli esempi da web non disponibile"),
              std::string::npos);
}

// Update files are asked for by their listed name and written over the file of that name,
// whatever the case of its letters.
TEST_F(Web, AggiornamentoSulFileEsistenteQualunqueMaiuscole) {
    // a fluids archive its reader reads
    const std::string nuovo = leggi(test::cartella_eseguibile() / "archivi" / "fluidi.txt");
    ASSERT_FALSE(nuovo.empty());
    struct caso {
        const char* elencato;  // FILE= of the update list
        const char* su_disco;  // the archive as it is
    };
    for (const caso& k : {caso{"fluidi.txt", "fluidi.txt"}, caso{"FLUIDI.TXT", "fluidi.txt"},
                          caso{"fluidi.txt", "Fluidi.TXT"}}) {
        // Each case starts from an empty archives folder, so the count of 1 below shows that no
        // second file with the listed spelling was made.
        for (const auto& f : fs::directory_iterator(cartella_archivi)) fs::remove(f.path());
        fs::remove(tmp.percorso() / ".aggiornamenti_scaricati");  // else "vecchio" reads as the user's edit
        scrivi(cartella_archivi / k.su_disco, "vecchio");
        // as installed: an archive never recorded is the user's own
        scrivi(tmp.percorso() / ".dati_copiati",
               QCryptographicHash::hash("vecchio", QCryptographicHash::Sha256).toHex().toStdString() +
                   " archivi/" + k.su_disco + "\n");
        srv.imposta("/idraven/aggiornamenti_idraven.txt",
                    {200, std::string("FILE=") + k.elencato +
                              "\r\nCARTELLA=archivi\r\nMODO=NUOVO\r\nCOMMENTO=fluidi\r\nVERSIONEFILE=3\r\n"});
        srv.imposta(std::string("/idraven/") + k.elencato, {200, nuovo});
        TForm17 form;
        form.inizia(1024, 768);
        form.esegui_aggiornamenti();
        // The server is asked for the name exactly as listed, and the content lands on the file
        // already on disk, under its own spelling.
        EXPECT_EQ(srv.richieste().back().percorso, std::string("/idraven/") + k.elencato);
        EXPECT_EQ(leggi(cartella_archivi / k.su_disco), nuovo) << k.elencato;
        EXPECT_EQ(std::distance(fs::directory_iterator(cartella_archivi), fs::directory_iterator()), 1)
            << k.elencato << " " << k.su_disco;
        EXPECT_NE(form.RichEdit1->toPlainText().toStdString().find("aggiornato: " +
                                                                   (cartella_archivi / k.su_disco).string()),
                  std::string::npos);
    }
}

// A web example named like a project of the examples folder replaces it only when the user
// agrees; the same file needs no question.
TEST_F(Web, EsempioWebNonSostituisceUnProgettoSenzaChiedere) {
    // A web example whose name matches an existing project only when letter case is ignored must
    // ask before replacing it.
    const std::string rete = leggi(test::cartella_eseguibile() / "esempi" / "acquedotto3.rete");
    ASSERT_FALSE(rete.empty());
    cartella_sistema = salvate_[0];
    cartella_archivi = salvate_[1];
    srv.imposta("/idraven/nuoviesempi/Mio_Progetto.txt", {200, rete});
    scrivi(cartella_esempi / "mio_progetto.rete", "il mio progetto");
    auto calcolato = [&] {
        return std::any_of(ui->registro.begin(), ui->registro.end(),
                           [](const test::interazione& i) { return i.tipo == "visore"; });
    };
    // The answer is no: the call fails, the user's project stays, and no calculation runs.
    ui->risposte_si_no = {false};
    EXPECT_FALSE(carica_esempio_web("Mio_Progetto"));
    EXPECT_EQ(leggi(cartella_esempi / "mio_progetto.rete"), "il mio progetto");
    ASSERT_EQ(ui->messaggi("domanda").size(), 1u);
    EXPECT_NE(ui->messaggi("domanda")[0].find("mio_progetto.rete"), std::string::npos);
    EXPECT_FALSE(calcolato());

    ui->svuota();
    // The answer is yes: the content goes into the existing lowercase file, and no second file
    // with the web's spelling is created.
    ui->risposte_si_no = {true};
    EXPECT_TRUE(carica_esempio_web("Mio_Progetto"));
    EXPECT_EQ(leggi(cartella_esempi / "mio_progetto.rete"), rete);
    EXPECT_TRUE(calcolato());
    EXPECT_FALSE(fs::exists(cartella_esempi / "Mio_Progetto.rete"));

    ui->svuota();  // now the same: no question
    // The file now matches the download, so nothing is asked.
    EXPECT_TRUE(carica_esempio_web("Mio_Progetto"));
    EXPECT_TRUE(ui->messaggi("domanda").empty());
}

namespace {

// Takes the addresses that the desktop would open for a scheme.
class ricevitore_indirizzi : public QObject {
    Q_OBJECT

public:
    // Addresses in the order the desktop handed them over.
    std::vector<QUrl> ricevuti;

public slots:
    // The handler is found by its name "apri", which only works because it is declared as a slot
    // of a Q_OBJECT class.
    void apri(const QUrl& indirizzo) { ricevuti.push_back(indirizzo); }
};

// Triggers the action whose text matches exactly. If none matches, the test gets a failure naming
// the text, and nullptr is returned.
Tprincip* attiva_menu(Tprincip& w, QMenu* menu, const QString& testo) {
    for (QAction* a : menu->actions())
        if (a->text() == testo) {
            a->trigger();
            return &w;
        }
    ADD_FAILURE() << testo.toStdString();
    return nullptr;
}

}  // namespace

// The two items of the main menu as the user meets them: WEB > "SCRIVI ALL'AUTORE" hands the
// desktop's mail program a mailto: address; ARCHIVI > "tabelle scarichi" shows the drainage
// tables page (set IDRAVEN_SCHERMATE to a folder to keep a picture of it).
TEST(MenuWeb, ScriviAllAutoreETabelleScarichi) {
    // Start-up loads the program's data from the executable's folder before the main window is
    // built.
    avvio_programma(1024, 768, test::cartella_eseguibile());
    interfaccia_qt qt;
    installa_interfaccia(&qt);
    Tprincip w;

    ricevitore_indirizzi posta;
    // mailto: addresses are routed to the local receiver, so no mail program opens. The handler is
    // removed right after, before the receiver goes out of scope.
    QDesktopServices::setUrlHandler("mailto", &posta, "apri");
    attiva_menu(w, w.WEB1, "SCRIVI ALL'AUTORE");
    QDesktopServices::unsetUrlHandler("mailto");
    ASSERT_EQ(posta.ricevuti.size(), 1u);
    EXPECT_EQ(posta.ricevuti[0].scheme().toStdString(), "mailto");
    EXPECT_EQ(posta.ricevuti[0].path().toStdString(), impostazioni_sito().email);
    // The subject travels as a query item of the mailto: URL.
    EXPECT_EQ(QUrlQuery(posta.ricevuti[0]).queryItemValue("Subject").toStdString(), "software idraven");

    std::string pagina, titolo;
    // The menu item opens the browser modally and blocks. This timer runs inside that modal loop,
    // reads the page and title, then accepts the dialog so that attiva_menu can return.
    QTimer::singleShot(300, [&] {
        auto* browser = qobject_cast<Tmiobrowser*>(QApplication::activeModalWidget());
        if (!browser) return;
        pagina = browser->WebBrowser1->toPlainText().toStdString();
        titolo = browser->windowTitle().toStdString();
        if (const char* cartella = std::getenv("IDRAVEN_SCHERMATE"))
            browser->grab().save(
                QString::fromStdString((fs::path(cartella) / "tabelle_scarichi.png").string()));
        browser->accept();
    });
    attiva_menu(w, w.ARCHIVI1, "tabelle scarichi");
    // The Qt interface is a local that is about to go out of scope, so it is uninstalled first.
    installa_interfaccia(nullptr);
    // The title ends with the page's file name, and the text must be the drainage tables page, not
    // the page-not-found text.
    EXPECT_TRUE(titolo.ends_with("scarico.htm")) << titolo;
    EXPECT_EQ(pagina.find("pagina non trovata"), std::string::npos);
    EXPECT_NE(pagina.find("Tabelle degli scarichi (UNI EN 12056-2)"), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("vaso WC con cassetta da 9 l"), std::string::npos);
}

#include "test_web.moc"
