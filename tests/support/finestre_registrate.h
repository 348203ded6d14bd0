// A test double of the core's windows: each window a test sets is called, the others go to
// the windows installed before it (none: nothing is shown). Installed while it lives.
#pragma once

#include <functional>
#include <string>

#include "base/servizi_finestre.h"

namespace idraven::test {

class finestre_registrate : public servizi_finestre {
public:
    finestre_registrate() : prima_(installa_servizi_finestre(this)) {}
    ~finestre_registrate() override { installa_servizi_finestre(prima_); }
    finestre_registrate(const finestre_registrate&) = delete;
    finestre_registrate& operator=(const finestre_registrate&) = delete;

    std::function<void()> grafico;
    std::function<void(bool)> timer;
    std::function<void(const std::string&)> pagina;
    std::function<void(const std::string&)> testo;

    void mostra_grafico() override { grafico ? grafico() : prima().mostra_grafico(); }
    void abilita_timer_principali(bool attivi) override {
        timer ? timer(attivi) : prima().abilita_timer_principali(attivi);
    }
    void mostra_pagina_testo(const std::string& titolo) override {
        pagina ? pagina(titolo) : prima().mostra_pagina_testo(titolo);
    }
    void riga_finestra_testo(const std::string& riga) override {
        testo ? testo(riga) : prima().riga_finestra_testo(riga);
    }

private:
    servizi_finestre& prima() { return prima_ ? *prima_ : assenti_; }

    servizi_finestre* prima_;
    finestre_assenti assenti_;
};

}  // namespace idraven::test
