// The services the lower floors call and the floors above implement. Each group is an
// interface whose implementation a subsystem registrar installs once at start-up. A service
// a result depends on has no stand-in: calling it before it is installed throws
// servizio_mancante, in every build. Presentational services (windows, redraws) stand in
// with named do-nothing defaults.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace idraven {

class servizio_mancante : public std::logic_error {
public:
    explicit servizio_mancante(const std::string& servizio)
        : std::logic_error("servizio non installato: " + servizio +
                           " (nessun sottosistema lo ha registrato all'avvio)") {}
};

// Where a group of services a result depends on is installed: constant-initialised, so
// that registrars running before this unit's statics find it ready.
template <class Servizi>
class punto_servizi_richiesti {
public:
    explicit constexpr punto_servizi_richiesti(const char* nome) : nome_(nome) {}
    // The installed services; throws servizio_mancante, naming the group, while none are.
    Servizi& operator()() const {
        if (!installati_) throw servizio_mancante(nome_);
        return *installati_;
    }
    // Installs (nullptr: none) and returns the ones installed before.
    Servizi* installa(Servizi* servizi) { return std::exchange(installati_, servizi); }

private:
    const char* nome_;
    Servizi* installati_ = nullptr;
};

// Where a group of presentational services is installed: the do-nothing Predefiniti stand
// in while none are. Constant-initialised, as above.
template <class Servizi, class Predefiniti>
class punto_servizi_facoltativi {
public:
    Servizi& operator()() { return installati_ ? *installati_ : predefiniti_; }
    // Installs (nullptr: back to Predefiniti) and returns the ones installed before.
    Servizi* installa(Servizi* servizi) { return std::exchange(installati_, servizi); }

private:
    Servizi* installati_ = nullptr;
    Predefiniti predefiniti_;
};

}  // namespace idraven
