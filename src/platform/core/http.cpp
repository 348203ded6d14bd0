/*
 * Keeps the one process-wide client pointer that http() hands out and falls back to a client that
 * fails every request. It also splits an address into host and port. installa_http only swaps the
 * pointer, so whatever it installs must still exist while http() can return it. Passing nullptr
 * goes back to the failing client.
 */
#include "platform/core/http.h"

#include <charconv>

namespace idraven {

namespace {

// Every request fails with an error text and status 0. scarica only calls leggi, so it never opens
// the target file and the target is left untouched.
class client_assente final : public client_http {
public:
    risposta_http leggi(const std::string&, const std::string&, const limiti_http&,
                        const avanzamento_http&) override {
        risposta_http r;
        r.errore = "nessun client HTTP";
        return r;
    }
    risposta_http scarica(const std::string& indirizzo, const std::string& agente,
                          const std::filesystem::path&, const limiti_http& limiti,
                          const avanzamento_http& avanzamento) override {
        return leggi(indirizzo, agente, limiti, avanzamento);
    }
    bool connessione(const std::string&, int, int) override { return false; }
};

client_assente assente;
client_http* installato = nullptr;

}  // namespace

client_http& http() { return installato ? *installato : assente; }

void installa_http(client_http* client) { installato = client; }

bool host_porta(const std::string& indirizzo, std::string& host, int& porta) {
    std::string resto = indirizzo;
    int predefinita = 80;
    const auto schema = resto.find("://");
    if (schema != std::string::npos) {
        if (resto.compare(0, schema, "https") == 0) predefinita = 443;
        resto = resto.substr(schema + 3);
    }
    // Only the authority part remains: the text is cut at the first '/', '?' or '#'.
    resto = resto.substr(0, resto.find_first_of("/?#"));
    // rfind, so everything up to the last '@' (the user information) is dropped.
    const auto at = resto.rfind('@');
    if (at != std::string::npos) resto = resto.substr(at + 1);
    porta = predefinita;
    const auto due_punti = resto.rfind(':');
    // When a ']' appears, as in a bracketed IPv6 host, no colon is read as a port separator and
    // the default port stays.
    if (due_punti != std::string::npos && resto.find(']') == std::string::npos) {
        int p = 0;
        const char* inizio = resto.data() + due_punti + 1;
        const char* fine = resto.data() + resto.size();
        auto [q, ec] = std::from_chars(inizio, fine, p);
        if (ec != std::errc() || q != fine || p <= 0 || p > 65535) return false;
        porta = p;
        resto.resize(due_punti);
    }
    host = resto;
    return !host.empty();
}

}  // namespace idraven
