// The HTTP client on Qt Network: blocking GETs run in a local event loop with a time-out.
#pragma once

#include "shell/http.h"

namespace idraven {

class client_http_qt final : public client_http {
public:
    risposta_http leggi(const std::string& indirizzo, const std::string& agente, int tempo_ms) override;
    bool scarica(const std::string& indirizzo, const std::string& agente, const std::filesystem::path& file,
                 int tempo_ms) override;
    bool connessione(const std::string& host, int porta, int tempo_ms) override;
};

// Installs the Qt client once (the program and the form tests).
void installa_http_qt();

}  // namespace idraven
