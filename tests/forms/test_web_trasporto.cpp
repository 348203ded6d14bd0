// The Qt client against a server that writes raw bytes: chunked bodies that stop without
// their last chunk, interim 1xx answers before the real one, heads that never end, and the
// malformed answers the client refuses.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdint>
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
// each flushed before the next. A path in senza_fine goes on with its bytes again and again
// after the pieces, as long as the client reads them (up to 1 GB).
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
                    const auto ripetuta = senza_fine.find(percorso);
                    if (ripetuta == senza_fine.end()) return presa->disconnectFromHost();
                    auto scritti = std::make_shared<std::int64_t>(0);
                    auto ancora = [presa, scritti, blocco = ripetuta->second] {
                        while (presa->state() == QAbstractSocket::ConnectedState &&
                               presa->bytesToWrite() < (1 << 20)) {
                            if (*scritti > (std::int64_t{1} << 30)) return presa->disconnectFromHost();
                            presa->write(blocco.data(), static_cast<qint64>(blocco.size()));
                            *scritti += static_cast<std::int64_t>(blocco.size());
                        }
                    };
                    QObject::connect(presa, &QTcpSocket::bytesWritten, presa, ancora);
                    ancora();
                });
            }
        });
    }
    std::string indirizzo() const { return "http://127.0.0.1:" + std::to_string(ascolto_.serverPort()); }

    std::map<std::string, std::vector<std::string>> risposte;
    std::map<std::string, std::string> senza_fine;

private:
    QTcpServer ascolto_;
};

std::string pezzo(const std::string& dati) {
    char n[32];
    std::snprintf(n, sizeof n, "%zx\r\n", dati.size());
    return n + dati + "\r\n";
}

std::string ripetuto(const std::string& testo, int volte) {
    std::string r;
    for (int i = 0; i < volte; ++i) r += testo;
    return r;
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
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(corpo.size()) +
               "\r\nConnection: close\r\n\r\n" + corpo;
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
        EXPECT_TRUE(ui->messaggi("errore")[0].starts_with(std::string("impossibile scaricare l'esempio ") +
                                                          nome + "\n"))
            << ui->messaggi("errore")[0];
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(cartella_esempi), fs::directory_iterator()), 0);
}

// A head that never ends (header lines, interim answers or trailer lines without end) and a
// single header line longer than the limit are refused at the limit of the whole head, not
// at the time limit: nothing is written, and what the client keeps stays within that limit.
TEST_F(Web, TestaSenzaFineRifiutataAlSuoLimite) {
    server_grezzo s;
    s.risposte["/righe"] = {"HTTP/1.1 200 OK\r\n"};
    s.senza_fine["/righe"] = ripetuto("X-Flood: y\r\n", 5000);
    s.senza_fine["/provvisorie"] = ripetuto("HTTP/1.1 100 Continue\r\n\r\n", 2000);
    s.risposte["/coda"] = {testa_pezzi + pezzo("hello") + "0\r\n"};
    s.senza_fine["/coda"] = ripetuto("X-T: y\r\n", 5000);
    s.risposte["/riga_lunga"] = {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-L: " + std::string(70000, 'a') +
                                 "\r\n\r\nhello"};
    const limiti_http lim{20000, 10000, 1 << 20};
    const fs::path cartella = tmp.percorso() / "scaricati";
    fs::create_directories(cartella);
    const fs::path file = cartella / "pompe.txt";
    for (const char* p : {"/righe", "/provvisorie", "/coda", "/riga_lunga"}) {
        scrivi(file, "vecchio");
        const risposta_http l = http().leggi(s.indirizzo() + p, "a", lim);
        const risposta_http f = http().scarica(s.indirizzo() + p, "a", file, lim);
        for (const risposta_http* r : {&l, &f}) {
            EXPECT_FALSE(r->successo()) << p;
            EXPECT_EQ(r->errore,
                      "intestazione della risposta troppo lunga (oltre 64 kB): " + s.indirizzo() + p);
            EXPECT_TRUE(r->corpo.empty()) << p;
        }
        EXPECT_EQ(leggi(file), "vecchio") << p;
        EXPECT_EQ(std::distance(fs::directory_iterator(cartella), fs::directory_iterator()), 1) << p;
    }
}

// The client's reading of an answer, one row a case: each malformed answer is refused and
// writes nothing; the well-formed ones give their body.
TEST_F(Web, RisposteMalformateRifiutate) {
    const std::string corpo = ripetuto("0123456789abcdefghij", 50);
    auto risposta = [](const std::string& campi, const std::string& resto) {
        return "HTTP/1.1 200 OK\r\n" + campi + "\r\n" + resto;
    };
    const std::string te = "Transfer-Encoding: chunked\r\n";
    const std::string cl = "Content-Length: 1000\r\n";
    const std::string a_pezzi = pezzo(corpo.substr(0, 300)) + pezzo(corpo.substr(300)) + "0\r\n\r\n";
    const struct {
        const char* nome;
        std::string byte;
        bool accettata;
    } casi[] = {
        // chunk sizes
        {"dimensione_negativa", risposta(te, "-5\r\nhello\r\n0\r\n\r\n"), false},
        {"dimensione_con_segno", risposta(te, "+5\r\nhello\r\n0\r\n\r\n"), false},
        {"dimensione_0x", risposta(te, "0x5\r\nhello\r\n0\r\n\r\n"), false},
        {"dimensione_non_esadecimale", risposta(te, "zz\r\nhello\r\n0\r\n\r\n"), false},
        {"dimensione_con_spazio", risposta(te, "1 0\r\n" + std::string(16, 'x') + "\r\n0\r\n\r\n"), false},
        {"dimensione_vuota", risposta(te, "\r\nhello\r\n0\r\n\r\n"), false},
        {"dimensione_16_cifre", risposta(te, "FFFFFFFFFFFFFFFF\r\n" + corpo + "\r\n0\r\n\r\n"), false},
        {"dimensione_20_cifre", risposta(te, "FFFFFFFFFFFFFFFFFFFF\r\n" + corpo + "\r\n0\r\n\r\n"), false},
        {"riga_di_dimensione_lunga", risposta(te, "5;" + std::string(5000, 'e') + "\r\nhello\r\n0\r\n\r\n"),
         false},
        // chunk data
        {"pezzo_piu_lungo", risposta(te, "5\r\nhello!!\r\n0\r\n\r\n"), false},
        {"pezzo_senza_crlf", risposta(te, "5\r\nhello5\r\nhello\r\n0\r\n\r\n"), false},
        // declared lengths
        {"lunghezza_doppia", risposta(cl + cl, corpo), false},
        {"lunghezze_diverse", risposta("Content-Length: 500\r\n" + cl, corpo), false},
        {"lunghezza_in_lista", risposta("Content-Length: 1000, 1000\r\n", corpo), false},
        {"lunghezza_negativa", risposta("Content-Length: -1\r\n", corpo), false},
        {"lunghezza_oltre_64_bit", risposta("Content-Length: 18446744073709551616\r\n", corpo), false},
        {"lunghezza_di_23_cifre", risposta("Content-Length: 99999999999999999999999\r\n", corpo), false},
        {"lunghezza_vuota", risposta("Content-Length: \r\n", corpo), false},
        // status lines and header lines
        {"stato_confuso", "GARBAGE\r\n\r\n" + corpo, false},
        {"senza_stato", corpo, false},
        {"http_2", "HTTP/2 200\r\n" + cl + "\r\n" + corpo, false},
        {"stato_non_numerico", "HTTP/1.1 abc OK\r\n" + cl + "\r\n" + corpo, false},
        {"stato_di_4_cifre", "HTTP/1.1 2000 OK\r\n" + cl + "\r\n" + corpo, false},
        {"campo_senza_due_punti", risposta(cl + "garbage\r\n", corpo), false},
        // encodings not asked for
        {"gzip_e_pezzi", risposta("Transfer-Encoding: gzip, chunked\r\n", a_pezzi), false},
        {"pezzi_due_volte", risposta(te + te, a_pezzi), false},
        {"contenuto_gzip", risposta("Content-Encoding: gzip\r\n" + cl, corpo), false},
        // well formed
        {"lunghezza", risposta(cl, corpo), true},
        {"pezzi", risposta(te, a_pezzi), true},
        {"estensioni", risposta(te, "1f4;nome=\"va;l\"; x\r\n" + corpo.substr(0, 500) + "\r\n1f4\r\n" +
                                        corpo.substr(500) + "\r\n0;e=1\r\n\r\n"),
         true},
        {"coda", risposta(te + "Trailer: X-T\r\n", pezzo(corpo) + "0\r\nX-T: y\r\nContent-Length: 3\r\n\r\n"),
         true},
        {"maiuscole_e_zeri", risposta(te, "1FA\r\n" + corpo.substr(0, 0x1FA) + "\r\n000001EE\r\n" +
                                              corpo.substr(0x1FA) + "\r\n0000\r\n\r\n"),
         true},
        {"intestazione_di_60_kB", risposta(cl + "X-L: " + std::string(60000, 'a') + "\r\n", corpo), true},
    };
    server_grezzo s;
    for (const auto& k : casi) s.risposte[std::string("/") + k.nome] = {k.byte};
    const limiti_http lim{5000, 3000, 1 << 20};
    const fs::path cartella = tmp.percorso() / "scaricati";
    fs::create_directories(cartella);
    const fs::path file = cartella / "pompe.txt";
    for (const auto& k : casi) {
        scrivi(file, "vecchio");
        const std::string indirizzo = s.indirizzo() + "/" + k.nome;
        const risposta_http l = http().leggi(indirizzo, "a", lim);
        const risposta_http f = http().scarica(indirizzo, "a", file, lim);
        EXPECT_EQ(l.successo(), k.accettata) << k.nome << ": " << l.errore;
        EXPECT_EQ(f.successo(), k.accettata) << k.nome << ": " << f.errore;
        EXPECT_EQ(l.corpo, k.accettata ? corpo : "") << k.nome;
        EXPECT_EQ(leggi(file), k.accettata ? corpo : "vecchio") << k.nome;
        EXPECT_EQ(std::distance(fs::directory_iterator(cartella), fs::directory_iterator()), 1) << k.nome;
    }
}
