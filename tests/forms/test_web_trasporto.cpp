// The Qt client against a server that writes raw bytes: chunked bodies that stop without
// their last chunk, and interim 1xx answers before the real one.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixture_web.h"
#include "shell/web.h"

using namespace idraven;
using namespace idraven::test_web;

namespace {

// A server in the test's own thread (served by the client's event loop) that answers each
// path with the bytes it was given, then closes. A list of pieces is written one by one,
// each flushed before the next.
class server_grezzo {
public:
    server_grezzo() {
        ascolto_.listen(QHostAddress::LocalHost);
        QObject::connect(&ascolto_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* presa = ascolto_.nextPendingConnection()) {
                auto richiesta = std::make_shared<std::string>();
                QObject::connect(presa, &QTcpSocket::disconnected, presa, &QObject::deleteLater);
                QObject::connect(presa, &QTcpSocket::readyRead, presa, [this, presa, richiesta] {
                    richiesta->append(presa->readAll().toStdString());
                    const auto fine = richiesta->find("\r\n\r\n");
                    if (fine == std::string::npos) return;
                    const auto spazio = richiesta->find(' ');
                    const std::string percorso =
                        richiesta->substr(spazio + 1, richiesta->find(' ', spazio + 1) - spazio - 1);
                    richiesta->clear();
                    const auto trovata = risposte.find(percorso);
                    if (trovata != risposte.end())
                        for (const std::string& pezzo : trovata->second) {
                            presa->write(pezzo.data(), static_cast<qint64>(pezzo.size()));
                            presa->flush();
                        }
                    presa->disconnectFromHost();
                });
            }
        });
    }
    std::string indirizzo() const { return "http://127.0.0.1:" + std::to_string(ascolto_.serverPort()); }

    std::map<std::string, std::vector<std::string>> risposte;

private:
    QTcpServer ascolto_;
};

std::string pezzo(const std::string& dati) {
    char n[32];
    std::snprintf(n, sizeof n, "%zx\r\n", dati.size());
    return n + dati + "\r\n";
}

const std::string testa_pezzi =
    "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";

}  // namespace

// A chunked body that stops at a chunk boundary or inside a chunk, with no last chunk, is
// never taken as the whole file, however the bytes and the close arrive; the same body
// ended by its last chunk is.
TEST_F(Web, CorpoAPezziSenzaUltimoPezzoMaiAccettato) {
    server_grezzo s;
    const std::string a(700, 'a'), b(687, 'b');
    const std::string intero = a + b;
    const struct {
        const char* percorso;
        std::vector<std::string> pezzi;
        bool intero;
    } casi[] = {
        {"/confine", {testa_pezzi + pezzo(a) + pezzo(b)}, false},
        {"/confine_lento", {testa_pezzi, pezzo(a), pezzo(b)}, false},
        {"/dentro", {testa_pezzi + pezzo(a) + pezzo(b).substr(0, 300)}, false},
        {"/dentro_lento", {testa_pezzi, pezzo(a), pezzo(b).substr(0, 300)}, false},
        {"/ultimo_pezzo_senza_riga_vuota", {testa_pezzi + pezzo(a) + pezzo(b) + "0\r\n"}, true},
        {"/finito", {testa_pezzi + pezzo(a) + pezzo(b) + "0\r\n\r\n"}, true},
        {"/finito_lento", {testa_pezzi, pezzo(a), pezzo(b), "0\r\n\r\n"}, true},
    };
    for (const auto& k : casi) s.risposte[k.percorso] = k.pezzi;
    const limiti_http lim{5000, 3000, 1 << 20};
    const fs::path file = tmp.percorso() / "pompe.txt";
    for (const auto& k : casi) {
        int accettati = 0, scritti = 0;
        std::string errore;
        for (int i = 0; i < 200; ++i) {
            scrivi(file, "vecchio");
            const risposta_http l = http().leggi(s.indirizzo() + k.percorso, "a", lim);
            const risposta_http f = http().scarica(s.indirizzo() + k.percorso, "a", file, lim);
            accettati += l.successo() + f.successo();
            scritti += leggi(file) != "vecchio";
            if (l.successo()) {
                EXPECT_EQ(l.corpo, intero) << k.percorso;
            }
            if (f.successo()) {
                EXPECT_EQ(leggi(file), intero) << k.percorso;
            }
            if (!f.successo()) errore = f.errore;
        }
        if (k.intero) {
            EXPECT_EQ(accettati, 400) << k.percorso << ": " << errore;
            EXPECT_EQ(scritti, 200) << k.percorso;
        } else {
            EXPECT_EQ(accettati, 0) << k.percorso;
            EXPECT_EQ(scritti, 0) << k.percorso;
            EXPECT_NE(errore.find("incompleta"), std::string::npos) << k.percorso << ": " << errore;
        }
    }
}

// An interim answer (103 Early Hints, 100 Continue) is not the answer: the 200 after it is.
TEST_F(Web, RispostaProvvisoriaPrimaDellaVera) {
    server_grezzo s;
    const std::string corpo = "$DATI\r\nriga\r\n";
    const std::string vera = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(corpo.size()) +
                             "\r\nConnection: close\r\n\r\n" + corpo;
    s.risposte["/103"] = {"HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n" + vera};
    s.risposte["/103_lento"] = {"HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n", vera};
    s.risposte["/due"] = {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\n\r\n" + vera};
    const limiti_http lim{5000, 3000, 1 << 20};
    const fs::path file = tmp.percorso() / "dati.txt";
    for (const char* p : {"/103", "/103_lento", "/due"}) {
        scrivi(file, "vecchio");
        const risposta_http l = http().leggi(s.indirizzo() + p, "a", lim);
        EXPECT_TRUE(l.successo()) << p << ": " << l.errore;
        EXPECT_EQ(l.stato, 200) << p;
        EXPECT_EQ(l.corpo, corpo) << p;
        const risposta_http f = http().scarica(s.indirizzo() + p, "a", file, lim);
        EXPECT_TRUE(f.successo()) << p << ": " << f.errore;
        EXPECT_EQ(leggi(file), corpo) << p;
    }
}

// A web example is kept only when the project reader reads it whole: a page or a server's
// error text answered with 200, and half a project (a whole answer of half the file, or the
// file cut at a chunk boundary) write nothing into the examples folder, naming the example.
TEST_F(Web, EsempioWebSoloSeSiLeggeIntero) {
    const std::string rete = leggi(test::cartella_eseguibile() / "esempi" / "acquedotto3.rete");
    const std::string mezzo = rete.substr(0, rete.find('\n', rete.size() / 2) + 1);
    auto intera = [](const std::string& corpo) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(corpo.size()) + "\r\nConnection: close\r\n\r\n" +
               corpo;
    };
    server_grezzo s;
    s.risposte["/idraven/nuoviesempi/pagina.txt"] = {intera("<!-- generated -->\n<html>")};
    s.risposte["/idraven/nuoviesempi/non_trovato.txt"] = {intera("404 Not Found")};
    s.risposte["/idraven/nuoviesempi/mezzo.txt"] = {intera(mezzo)};
    s.risposte["/idraven/nuoviesempi/mezzo_a_pezzi.txt"] = {testa_pezzi + pezzo(mezzo),
                                                            pezzo(rete.substr(mezzo.size(), 10))};
    impostazioni_sito().sito = s.indirizzo() + "/";
    for (const char* nome : {"pagina", "non_trovato", "mezzo", "mezzo_a_pezzi"}) {
        ui->svuota();
        EXPECT_FALSE(carica_esempio_web(nome)) << nome;
        ASSERT_EQ(ui->messaggi("errore").size(), 1u) << nome;
        EXPECT_TRUE(ui->messaggi("errore")[0].starts_with(std::string("impossibile scaricare l'esempio ") + nome +
                                                          "\n"))
            << ui->messaggi("errore")[0];
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_esempi), fs::directory_iterator()), 0);
}
