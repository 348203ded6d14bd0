/*
 * Implements the scripted interface. Every call appends an interazione to registro with a kind
 * word and a text. Calls that need an answer take it from the front of their queue
 * (risposte_si_no, testi, scelte) or from a test's callback. Input boxes and both file dialogs
 * share the one queue testi, so a test queues their answers in the order the code under test asks
 * for them. ui_registrata installs its interface for its lifetime and leaves none installed when
 * destroyed.
 */
#include "support/interfaccia_registrata.h"

namespace idraven::test {

namespace {

std::optional<std::string> prossimo_testo(std::deque<std::optional<std::string>>& coda) {
    // An empty queue reads as a cancelled dialog. A queued nullopt also cancels, so a test can
    // cancel one dialog and answer the next.
    if (coda.empty()) return std::nullopt;
    auto t = coda.front();
    coda.pop_front();
    return t;
}

}  // namespace

void interfaccia_registrata::messaggio(tipo_messaggio tipo, const std::string& testo) {
    // Any kind other than errore and avvertimento is recorded as informazione.
    const char* nome = tipo == tipo_messaggio::errore         ? "errore"
                       : tipo == tipo_messaggio::avvertimento ? "avvertimento"
                                                              : "informazione";
    registro.push_back({nome, testo});
}

bool interfaccia_registrata::domanda_si_no(const std::string& testo) {
    registro.push_back({"domanda", testo});
    // With no queued answer, the question reads as "no".
    if (risposte_si_no.empty()) return false;
    bool r = risposte_si_no.front();
    risposte_si_no.pop_front();
    return r;
}

std::optional<std::string> interfaccia_registrata::chiedi_testo(const std::string& titolo, const std::string&,
                                                                const std::string& proposta) {
    // Only the title is recorded, not the request text. The proposal is kept apart so a test can
    // check the default offered.
    registro.push_back({"input", titolo});
    proposta_testo = proposta;
    return prossimo_testo(testi);
}

std::optional<std::string> interfaccia_registrata::chiedi_file_da_aprire(const std::string& titolo,
                                                                         const std::string& filtro,
                                                                         const std::string& cartella) {
    registro.push_back({"apri", titolo});
    filtro_file = filtro;
    cartella_file = cartella;
    // Cleared so a name proposed by an earlier save dialog does not stay behind for an open
    // dialog.
    nome_proposto_file.clear();
    return prossimo_testo(testi);
}

std::optional<std::string> interfaccia_registrata::chiedi_file_da_salvare(const std::string& titolo,
                                                                          const std::string& filtro,
                                                                          const std::string& cartella,
                                                                          const std::string& nome_proposto) {
    registro.push_back({"salva", titolo});
    filtro_file = filtro;
    cartella_file = cartella;
    nome_proposto_file = nome_proposto;
    return prossimo_testo(testi);
}

int interfaccia_registrata::scegli_da_lista(int tipo_elenco) {
    registro.push_back({"scelta", std::to_string(tipo_elenco)});
    // The callback runs before the answer is taken, so it can set the fields the code reads after
    // the choice.
    if (azione_scelta) azione_scelta(tipo_elenco);
    if (scelte.empty()) return 0;
    int r = scelte.front();
    scelte.pop_front();
    return r;
}

void interfaccia_registrata::mostra_tabulato() { registro.push_back({"tabulato", ""}); }

void interfaccia_registrata::mostra_visore(int modo) { registro.push_back({"visore", std::to_string(modo)}); }

bool interfaccia_registrata::mostra_form(const std::string& nome) {
    registro.push_back({"form", nome});
    // Without a callback, a form is taken as existing.
    return azione_form ? azione_form(nome) : true;
}

void interfaccia_registrata::segnale_acustico() { registro.push_back({"suono", ""}); }

void interfaccia_registrata::riga_pannello_principale(const std::string& testo) {
    registro.push_back({"principale", testo});
}

void interfaccia_registrata::titolo_finestra_principale(const std::string& testo) {
    registro.push_back({"titolo", testo});
}

void interfaccia_registrata::apri_attesa(const std::string& testo) {
    registro.push_back({"attesa", testo});
    // A test can check that this returns to 0 to see that every wait window was closed.
    ++attese_aperte;
}

bool interfaccia_registrata::aggiorna_attesa(std::int64_t fatto, std::int64_t totale) {
    // Progress steps are not recorded, so registro is the same however many steps a request takes.
    // Without a callback the wait goes on.
    return azione_attesa ? azione_attesa(fatto, totale) : true;
}

void interfaccia_registrata::chiudi_attesa() {
    registro.push_back({"fine attesa", ""});
    --attese_aperte;
}

std::vector<std::string> interfaccia_registrata::messaggi(const std::string& tipo) const {
    std::vector<std::string> r;
    for (const auto& i : registro)
        if (i.tipo == tipo) r.push_back(i.testo);
    return r;
}

ui_registrata::ui_registrata() { installa_interfaccia(&ui_); }
ui_registrata::~ui_registrata() { installa_interfaccia(nullptr); }

}  // namespace idraven::test
