// A scripted user interface for tests: records every interaction and answers from queues.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/interfaccia_utente.h"

namespace idraven::test {

struct interazione {
    std::string tipo;   // "informazione", "errore", "avvertimento", "domanda", "input", "apri", "salva",
                        // "scelta", "tabulato", "visore", "form", "suono", "principale" (a line
                        // of the main window's panel), "titolo" (the main window's caption),
                        // "attesa" (a wait window opened), "fine attesa" (closed)
    std::string testo;  // the message, the question, the caption, the form name ...
    bool operator==(const interazione&) const = default;
};

class interfaccia_registrata : public interfaccia_utente {
public:
    std::vector<interazione> registro;
    std::deque<bool> risposte_si_no;               // empty: "no"
    std::deque<std::optional<std::string>> testi;  // input boxes and file dialogs; empty: cancelled
    std::deque<int> scelte;                        // choosers; empty: 0
    // What the last file dialog was given.
    std::string filtro_file, cartella_file, nome_proposto_file;
    // The text the last input box proposed.
    std::string proposta_testo;
    // What a form does while it is shown (its answer: the form exists); none: it exists.
    std::function<bool(const std::string&)> azione_form;
    // What a chooser does while it is shown (the fields it leaves, given its list kind).
    std::function<void(int)> azione_scelta;
    // What the wait window answers to each step of a request (false: "Annulla" pressed);
    // none: it runs on.
    std::function<bool(std::int64_t, std::int64_t)> azione_attesa;
    // The wait windows open now.
    int attese_aperte = 0;

    void messaggio(tipo_messaggio tipo, const std::string& testo) override;
    bool domanda_si_no(const std::string& testo) override;
    std::optional<std::string> chiedi_testo(const std::string& titolo, const std::string& richiesta,
                                            const std::string& proposta) override;
    std::optional<std::string> chiedi_file_da_aprire(const std::string& titolo, const std::string& filtro,
                                                     const std::string& cartella) override;
    std::optional<std::string> chiedi_file_da_salvare(const std::string& titolo, const std::string& filtro,
                                                      const std::string& cartella,
                                                      const std::string& nome_proposto) override;
    int scegli_da_lista(int tipo_elenco) override;
    void mostra_tabulato() override;
    void mostra_visore(int modo) override;
    bool mostra_form(const std::string& nome) override;
    void segnale_acustico() override;
    void riga_pannello_principale(const std::string& testo) override;
    void titolo_finestra_principale(const std::string& testo) override;
    void apri_attesa(const std::string& testo) override;
    bool aggiorna_attesa(std::int64_t fatto, std::int64_t totale) override;
    void chiudi_attesa() override;

    // The texts of the message boxes of one kind ("errore", ...), in order.
    std::vector<std::string> messaggi(const std::string& tipo) const;
    void svuota() { registro.clear(); }
};

// Installs a recording interface for the life of the object.
class ui_registrata {
public:
    ui_registrata();
    ~ui_registrata();
    interfaccia_registrata* operator->() { return &ui_; }
    interfaccia_registrata& operator*() { return ui_; }

private:
    interfaccia_registrata ui_;
};

}  // namespace idraven::test
