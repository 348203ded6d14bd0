/*
 * Routes every user-interface request through one current interface object, by default a silent
 * fallback that writes messages to standard error and answers every request with no, nothing, zero
 * or false. ui() returns whichever interface is current.
 */
#include "base/interfaccia_utente.h"

#include <iostream>

namespace idraven {

namespace {

class interfaccia_silenziosa : public interfaccia_utente {
public:
    void messaggio(tipo_messaggio, const std::string& testo) override { std::cerr << testo << '\n'; }
    bool domanda_si_no(const std::string&) override { return false; }
    std::optional<std::string> chiedi_testo(const std::string&, const std::string&,
                                            const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chiedi_file_da_aprire(const std::string&, const std::string&,
                                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chiedi_file_da_salvare(const std::string&, const std::string&,
                                                      const std::string&, const std::string&) override {
        return std::nullopt;
    }
    int scegli_da_lista(int) override { return 0; }
    void mostra_tabulato() override {}
    void mostra_visore(int) override {}
    bool mostra_form(const std::string&) override { return false; }
    void segnale_acustico() override {}
};

interfaccia_silenziosa silenziosa;
interfaccia_utente* corrente = &silenziosa;

}  // namespace

interfaccia_utente& ui() { return *corrente; }

// A null argument restores the silent fallback, so ui() never dereferences a null pointer.
void installa_interfaccia(interfaccia_utente* nuova) { corrente = nuova ? nuova : &silenziosa; }

std::string pagina_browser;

bool apri_pagina_browser(const std::string& pagina) {
    // Stored before the form is shown, so the page is already in place when the form opens; the
    // result is the form's answer, false under the silent fallback.
    pagina_browser = pagina;
    return ui().mostra_form("Tmiobrowser");
}

}  // namespace idraven
