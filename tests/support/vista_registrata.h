// A test double of the editor's and the view's windows: each service a test sets is called,
// the others go to the windows installed before it (none: the core's defaults). Installed
// while it lives.
#pragma once

#include <functional>

#include "cad/servizi_vista.h"

namespace idraven::test {

class vista_registrata : public servizi_vista {
public:
    vista_registrata() : prima_(installa_servizi_vista(this)) {}
    ~vista_registrata() override { installa_servizi_vista(prima_); }
    vista_registrata(const vista_registrata&) = delete;
    vista_registrata& operator=(const vista_registrata&) = delete;

    std::function<void()> aggiorna;
    std::function<void()> chiudi;
    std::function<void()> ridisegna_tasti;
    std::function<bool(int)> inizia_stampa;
    std::function<void(int)> termina_stampa;

    void aggiorna_editor() override { aggiorna ? aggiorna() : prima().aggiorna_editor(); }
    void ridisegna_editor(int d) override { prima().ridisegna_editor(d); }
    void chiudi_vista() override { chiudi ? chiudi() : prima().chiudi_vista(); }
    void cursore_vista(bool aiuto) override { prima().cursore_vista(aiuto); }
    void ridisegna_vista_tasti() override {
        ridisegna_tasti ? ridisegna_tasti() : prima().ridisegna_vista_tasti();
    }
    bool inizia_stampa_vista(int d) override {
        return inizia_stampa ? inizia_stampa(d) : prima().inizia_stampa_vista(d);
    }
    void termina_stampa_vista(int d) override {
        termina_stampa ? termina_stampa(d) : prima().termina_stampa_vista(d);
    }

private:
    servizi_vista& prima() { return prima_ ? *prima_ : predefinite_; }

    servizi_vista* prima_;
    vista_senza_finestre predefinite_;
};

}  // namespace idraven::test
