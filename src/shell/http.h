// The HTTP client of the web features: one blocking request at a time. The Qt layer
// installs the real one; without it every request fails.
#pragma once

#include <filesystem>
#include <string>

namespace idraven {

struct risposta_http {
    bool riuscita = false;  // a complete answer arrived (any status)
    int stato = 0;          // HTTP status, 0 without an answer
    std::string corpo;      // the body's bytes
    std::string errore;     // what went wrong, for messages
    bool successo() const { return riuscita && stato >= 200 && stato < 300; }
};

class client_http {
public:
    virtual ~client_http() = default;
    // GET of an address with the given user agent; the whole body in memory.
    virtual risposta_http leggi(const std::string& indirizzo, const std::string& agente, int tempo_ms) = 0;
    // GET into a file: a temporary file in the target's folder replaces the target only when
    // the whole body arrived with a 2xx status; otherwise false and the target stays as it was.
    virtual bool scarica(const std::string& indirizzo, const std::string& agente,
                         const std::filesystem::path& file, int tempo_ms) = 0;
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
