/*
 * Keeps the hooks the forms install for the Qt interface: one std::function per service in a
 * file-scope variable, plus the map of named forms. Each entry point checks its hook and falls
 * back to nothing, 0 or an empty window while none is installed. Installing again replaces the
 * previous hook.
 */
#include "platform/qt/registro_forms_qt.h"

#include <utility>


namespace idraven {

namespace {

std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)>
    chiedi_testo;
std::function<int(int)> scegli_da_lista;
std::function<void()> mostra_tabulato;
std::function<void(int)> mostra_visore;
std::function<finestra_principale_qt()> trova_finestra_principale;

}  // namespace

// The map is a function-local static, built on first use, so registration from any start-up code
// finds it ready.
mappa_form& forms_registrati() {
    static mappa_form forms;
    return forms;
}

std::optional<std::string> chiedi_testo_qt(const std::string& titolo, const std::string& richiesta,
                                           const std::string& proposta) {
    if (!chiedi_testo) return std::nullopt;
    return chiedi_testo(titolo, richiesta, proposta);
}

void installa_chiedi_testo_qt(
    std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)>
        chiedi) {
    chiedi_testo = std::move(chiedi);
}

int scegli_da_lista_qt(int tipo_elenco) { return scegli_da_lista ? scegli_da_lista(tipo_elenco) : 0; }

void installa_scegli_da_lista_qt(std::function<int(int)> scegli) { scegli_da_lista = std::move(scegli); }

void mostra_tabulato_qt() {
    if (mostra_tabulato) mostra_tabulato();
}

void installa_mostra_tabulato_qt(std::function<void()> mostra) { mostra_tabulato = std::move(mostra); }

void mostra_visore_qt(int modo) {
    if (mostra_visore) mostra_visore(modo);
}

void installa_mostra_visore_qt(std::function<void(int)> mostra) { mostra_visore = std::move(mostra); }

// The empty value has both pointers null; the services that use it read that as no main window.
finestra_principale_qt trova_finestra_principale_qt() {
    return trova_finestra_principale ? trova_finestra_principale() : finestra_principale_qt{};
}

void installa_finestra_principale_qt(std::function<finestra_principale_qt()> trova) {
    trova_finestra_principale = std::move(trova);
}

}  // namespace idraven
