// The HTTP client: one blocking request at a time. The Qt layer installs the real one;
// without it every request fails.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace idraven {

struct risposta_http {
    bool riuscita = false;  // a complete answer arrived (any status)
    bool annullata = false; // the user cancelled it
    int stato = 0;          // HTTP status, 0 without an answer
    std::string corpo;      // the body's bytes
    std::string errore;     // what went wrong, for messages
    // only a whole 200 answer is used: 204 has no body, 206 is a part of one
    bool successo() const { return riuscita && stato == 200; }
};

// The bounds of one request.
struct limiti_http {
    int tempo_totale_ms = 60000;         // the whole request, however the bytes arrive
    int tempo_inattivo_ms = 15000;       // with no byte arriving
    std::int64_t byte_massimi = 1 << 20; // the body: a longer one is refused
};

// Told of the body's bytes while a request runs (totale: the declared length, -1 when not
// declared), on every block and at least every 100 ms; answering false cancels the request.
using avanzamento_http = std::function<bool(std::int64_t ricevuti, std::int64_t totale)>;

class client_http {
public:
    virtual ~client_http() = default;
    // GET of an address with the given user agent; the whole body in memory. A body cut
    // short of its declared length, or longer than the limit, is a failure.
    virtual risposta_http leggi(const std::string& indirizzo, const std::string& agente,
                                const limiti_http& limiti, const avanzamento_http& avanzamento = {}) = 0;
    // GET into a file: a temporary file in the target's folder replaces the target only when
    // the whole body arrived with a 200 status; otherwise the target stays as it was and the
    // answer says why (the body itself is not kept in corpo).
    virtual risposta_http scarica(const std::string& indirizzo, const std::string& agente,
                                  const std::filesystem::path& file, const limiti_http& limiti,
                                  const avanzamento_http& avanzamento = {}) = 0;
    // True when a TCP connection to host:porta opens within the time.
    virtual bool connessione(const std::string& host, int porta, int tempo_ms) = 0;
};

// The installed client (one that always fails until the platform installs its own).
client_http& http();
// Installs a client (nullptr: back to the failing one); the caller keeps ownership.
void installa_http(client_http* client);

// Host and port of an "http://host[:port]/..." address (port 80 when not given); false
// when the address has no host.
bool host_porta(const std::string& indirizzo, std::string& host, int& porta);

}  // namespace idraven
