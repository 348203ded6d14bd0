/*
 * Runs a small HTTP server on the loopback for tests. The constructor binds a system-chosen port
 * and starts ciclo on its own thread, which accepts connections and serves each one on a further
 * thread. servi reads the request head, records its path and User-Agent, and looks the path up in
 * the routes set by imposta. It then answers in the route's mode: normal, truncated, chunked,
 * trickled, endless, ended by closing, or silent. mutex_ guards the routes, the recorded requests
 * and the silent sockets, which the test thread and the serving threads share.
 */
#include "support/server_http_test.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace idraven::test {

namespace {

int presa_locale(int& porta) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) throw std::runtime_error("socket");
    int si = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port. getsockname reads back which one, and it is
    // returned through porta.
    a.sin_port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("bind");
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    porta = ntohs(a.sin_port);
    return s;
}

// False when the client has gone (or the server is closing while the client does not read).
bool invia(int s, const std::string& dati, const std::atomic<bool>* fine = nullptr) {
    std::size_t fatto = 0;
    while (fatto < dati.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE.
        const ssize_t n = ::send(s, dati.data() + fatto, dati.size() - fatto, MSG_NOSIGNAL);
        // When a send times out, it is retried while the server is not closing. Without fine, a
        // timeout counts as a gone client.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && fine && !*fine) continue;
        if (n <= 0) return false;
        fatto += static_cast<std::size_t>(n);
    }
    return true;
}

const char* motivo(int stato) {
    switch (stato) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            // Any status not listed gets the generic reason phrase "Status".
            return "Status";
    }
}

}  // namespace

server_http_test::server_http_test() {
    ascolto_ = presa_locale(porta_);
    if (::listen(ascolto_, 16) != 0) throw std::runtime_error("listen");
    thread_ = std::thread([this] { ciclo(); });
}

server_http_test::~server_http_test() {
    // fine_ is set first so ciclo and the serving loops leave. Every thread is then joined before
    // the sockets are closed. Silent sockets are closed only here, so their clients get no answer
    // while the server lives.
    fine_ = true;
    thread_.join();
    for (std::thread& t : connessioni_) t.join();
    for (int s : mute_) ::close(s);
    ::close(ascolto_);
}

void server_http_test::imposta(const std::string& percorso, rotta r) {
    std::lock_guard<std::mutex> blocco(mutex_);
    rotte_[percorso] = std::move(r);
}

std::string server_http_test::indirizzo() const { return "http://127.0.0.1:" + std::to_string(porta_) + "/"; }

std::vector<server_http_test::richiesta> server_http_test::richieste() const {
    std::lock_guard<std::mutex> blocco(mutex_);
    return richieste_;
}

int server_http_test::porta_chiusa() {
    int porta = 0;
    // Binds a free port and closes it at once, giving a port where nothing listens.
    const int s = presa_locale(porta);
    ::close(s);
    return porta;
}

void server_http_test::ciclo() {
    while (!fine_) {
        pollfd p{ascolto_, POLLIN, 0};
        // The 50 ms poll lets the loop see fine_ without blocking in accept.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int s = ::accept(ascolto_, nullptr, nullptr);
        // connessioni_ is touched only by this thread, and by the destructor after this thread is
        // joined.
        if (s >= 0) connessioni_.emplace_back([this, s] { servi(s); });
    }
}

void server_http_test::servi(int s) {
    std::string dati;
    char buffer[4096];
    // Reads until the blank line that ends the headers; no body is read. Two seconds of silence or
    // a closed peer stops reading with whatever arrived.
    while (dati.find("\r\n\r\n") == std::string::npos) {
        pollfd p{s, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) break;
        const ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        dati.append(buffer, static_cast<std::size_t>(n));
    }
    richiesta r;
    const auto spazio = dati.find(' ');
    if (spazio != std::string::npos)
        r.percorso = dati.substr(spazio + 1, dati.find(' ', spazio + 1) - spazio - 1);
    std::string minuscolo = dati;
    for (char& c : minuscolo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The header name is matched on a lowercased copy, while the value is cut from the original so
    // its case is kept. 13 is the length of "\r\nuser-agent:".
    const auto agente = minuscolo.find("\r\nuser-agent:");
    if (agente != std::string::npos) {
        auto inizio = agente + 13;
        while (inizio < dati.size() && dati[inizio] == ' ') ++inizio;
        r.agente = dati.substr(inizio, dati.find("\r\n", inizio) - inizio);
    }
    // Paths with no route get 404.
    rotta risposta{404, "non trovato", modo_risposta::normale};
    {
        std::lock_guard<std::mutex> blocco(mutex_);
        richieste_.push_back(r);
        const auto trovata = rotte_.find(r.percorso);
        if (trovata != rotte_.end()) risposta = trovata->second;
    }
    // A silent route leaves the socket open, with no answer, until the server is destroyed.
    if (risposta.modo == modo_risposta::muto) {
        std::lock_guard<std::mutex> blocco(mutex_);
        mute_.push_back(s);
        return;
    }
    std::string testa = "HTTP/1.1 " + std::to_string(risposta.stato) + " " + motivo(risposta.stato) +
                        "\r\nContent-Type: text/plain\r\nConnection: close\r\n" + risposta.intestazioni;
    if (risposta.modo == modo_risposta::chunked) {
        testa += "Transfer-Encoding: chunked\r\n\r\n";
        // The body goes out as two chunks split at half its length, each preceded by its size in
        // hex. A 5-byte body gives chunks of 2 and 3 bytes; an empty body sends only the final
        // zero chunk.
        const std::size_t meta = risposta.corpo.size() / 2;
        for (const std::string& pezzo : {risposta.corpo.substr(0, meta), risposta.corpo.substr(meta)}) {
            if (pezzo.empty()) continue;
            char n[32];
            std::snprintf(n, sizeof n, "%zx\r\n", pezzo.size());
            testa += n + pezzo + "\r\n";
        }
        testa += "0\r\n\r\n";
        invia(s, testa);
    } else if (risposta.modo == modo_risposta::goccia) {
        bool presente =
            invia(s, testa + "Content-Length: " + std::to_string(risposta.corpo.size()) + "\r\n\r\n");
        // Sends one byte at a time with pausa_ms between bytes, stopping when the client leaves or
        // the server closes.
        for (std::size_t i = 0; presente && !fine_ && i < risposta.corpo.size(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(risposta.pausa_ms));
            presente = invia(s, risposta.corpo.substr(i, 1));
        }
    } else if (risposta.modo == modo_risposta::infinito) {
        // An empty body repeats 65536 bytes of 'x'. No length is sent, so the body never ends
        // until the client or the server stops.
        const std::string blocco = risposta.corpo.empty() ? std::string(65536, 'x') : risposta.corpo;
        bool presente = invia(s, testa + "\r\n");
        // With this send timeout, a blocked send returns within 200 ms.
        timeval attesa{0, 200000};  // a send that blocks looks at fine_ again
        ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &attesa, sizeof attesa);
        while (presente && !fine_) presente = invia(s, blocco, &fine_);
    } else if (risposta.modo == modo_risposta::chiusura) {
        // No Content-Length is sent, so only the closed connection marks the end of the body.
        invia(s, testa + "\r\n" + risposta.corpo);
    } else {
        // A declared length takes precedence. Otherwise a truncated route announces 1000 bytes
        // more than it sends, so a 10-byte body is announced as 1010.
        const long long lunghezza = risposta.lunghezza_dichiarata >= 0
                                        ? risposta.lunghezza_dichiarata
                                        : static_cast<long long>(risposta.corpo.size()) +
                                              (risposta.modo == modo_risposta::tronco ? 1000 : 0);
        invia(s, testa + "Content-Length: " + std::to_string(lunghezza) + "\r\n\r\n" + risposta.corpo);
    }
    ::shutdown(s, SHUT_WR);
    ::close(s);
}

}  // namespace idraven::test
