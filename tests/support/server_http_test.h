// A small HTTP/1.1 server on 127.0.0.1 (a free port) for the web tests: answers the routes
// it is given, 404 for any other path, and records every request. Each connection is
// served by a thread of its own, so a slow answer does not hold up the others.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace idraven::test {

class server_http_test {
public:
    enum class modo_risposta {
        normale,   // status, Content-Length and the whole body
        tronco,    // a Content-Length longer than the body, then the connection closes
        chunked,   // the body in chunks
        muto,      // reads the request and never answers
        goccia,    // the whole Content-Length, then the body one byte every pausa_ms
        infinito,  // no Content-Length, and blocks of body for ever (until the client closes)
        chiusura   // no Content-Length: the body, then the connection closes
    };
    struct rotta {
        int stato = 200;
        std::string corpo;
        modo_risposta modo = modo_risposta::normale;
        int pausa_ms = 0;                       // goccia: the pause before each byte
        long long lunghezza_dichiarata = -1;    // normale: the Content-Length sent, when >= 0
        std::string intestazioni{};             // further header lines, each ended by CRLF
    };
    struct richiesta {
        std::string percorso;  // path with its query
        std::string agente;    // User-Agent
    };

    server_http_test();
    ~server_http_test();
    server_http_test(const server_http_test&) = delete;
    server_http_test& operator=(const server_http_test&) = delete;

    void imposta(const std::string& percorso, rotta r);
    int porta() const { return porta_; }
    std::string indirizzo() const;  // "http://127.0.0.1:<porta>/"
    std::vector<richiesta> richieste() const;

    // A port of 127.0.0.1 where nothing listens.
    static int porta_chiusa();

private:
    void ciclo();
    void servi(int presa);

    int ascolto_ = -1;
    int porta_ = 0;
    std::atomic<bool> fine_{false};
    mutable std::mutex mutex_;
    std::map<std::string, rotta> rotte_;
    std::vector<richiesta> richieste_;
    std::vector<int> mute_;
    std::vector<std::thread> connessioni_;
    std::thread thread_;
};

}  // namespace idraven::test
