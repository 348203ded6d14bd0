// The HTTP client on Qt Network: blocking GETs run in a local event loop, bounded in time
// and size, and the wait window shown while they run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/http.h"

class QProgressDialog;

namespace idraven {

class client_http_qt final : public client_http {
public:
    risposta_http leggi(const std::string& indirizzo, const std::string& agente, const limiti_http& limiti,
                        const avanzamento_http& avanzamento = {}) override;
    risposta_http scarica(const std::string& indirizzo, const std::string& agente,
                          const std::filesystem::path& file, const limiti_http& limiti,
                          const avanzamento_http& avanzamento = {}) override;
    bool connessione(const std::string& host, int porta, int tempo_ms) override;
};

// Installs the Qt client once (the program and the form tests).
void installa_http_qt();

// The wait window of the requests (see interfaccia_utente::apri_attesa): a progress dialog
// with "Annulla", application-modal, shown when the request lasts more than a moment.
void apri_attesa_qt(const std::string& testo);
bool aggiorna_attesa_qt(std::int64_t fatto, std::int64_t totale);
void chiudi_attesa_qt();
// The wait window open now, nullptr when none.
QProgressDialog* finestra_attesa_qt();

}  // namespace idraven
