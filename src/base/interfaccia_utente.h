// The user-interface services the core calls: message boxes, questions, file dialogs,
// choosers, viewers and forms. The Qt forms library installs the real implementation at
// start-up; tests install a recording one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace idraven {

enum class tipo_messaggio {
    informazione,  // plain notice box
    errore,        // error box
    avvertimento,  // warning box
};

class interfaccia_utente {
public:
    virtual ~interfaccia_utente() = default;

    // Modal box with the text and a single OK button.
    virtual void messaggio(tipo_messaggio tipo, const std::string& testo) = 0;
    // Modal yes/no question; true for yes.
    virtual bool domanda_si_no(const std::string& testo) = 0;
    // The same question for a step that destroys something: "No" is the default answer.
    virtual bool domanda_si_no_predefinito_no(const std::string& testo) { return domanda_si_no(testo); }
    // One-line input box; nothing when cancelled.
    virtual std::optional<std::string> chiedi_testo(const std::string& titolo, const std::string& richiesta,
                                                    const std::string& proposta) = 0;
    // File dialogs: filter as "descrizione|*.est"; nothing when cancelled.
    virtual std::optional<std::string> chiedi_file_da_aprire(const std::string& titolo,
                                                             const std::string& filtro,
                                                             const std::string& cartella) = 0;
    virtual std::optional<std::string> chiedi_file_da_salvare(const std::string& titolo,
                                                              const std::string& filtro,
                                                              const std::string& cartella,
                                                              const std::string& nome_proposto) = 0;
    // The universal chooser with a list kind: the value it returns (1-based, 0 = none).
    virtual int scegli_da_lista(int tipo_elenco) = 0;
    // The listing viewers: the pager of the main listing, the result viewer of the
    // calculation listing (modo as the callers pass it).
    virtual void mostra_tabulato() = 0;
    virtual void mostra_visore(int modo) = 0;
    // Shows a form of the shell by name, modally; false when no such form exists yet.
    virtual bool mostra_form(const std::string& nome) = 0;
    // The system's question sound.
    virtual void segnale_acustico() = 0;
    // The main window: a line added to its text panel; its caption. Nothing by default.
    virtual void riga_pannello_principale(const std::string& testo) { (void)testo; }
    virtual void titolo_finestra_principale(const std::string& testo) { (void)testo; }
    // Opens a file (or an address with its scheme, "http://...") with the desktop's default
    // application; false when nothing opens it (the default: nothing does).
    virtual bool apri_documento(const std::string& percorso) {
        (void)percorso;
        return false;
    }
    // The wait window of a request to the web site: the text, a bar and the button
    // "Annulla", modal over the program while the request runs. aggiorna_attesa moves the bar
    // (totale < 0: length not known) and answers false once the user cancelled. Nothing by
    // default, never cancelled.
    virtual void apri_attesa(const std::string& testo) { (void)testo; }
    virtual bool aggiorna_attesa(std::int64_t fatto, std::int64_t totale) {
        (void)fatto;
        (void)totale;
        return true;
    }
    virtual void chiudi_attesa() {}
};

// The interface in use. Until one is installed, a silent one answers: boxes go to
// standard error, questions get "no", choosers and dialogs are cancelled.
interfaccia_utente& ui();
// Installs an interface (not owned); nullptr goes back to the silent one.
void installa_interfaccia(interfaccia_utente* nuova);

extern std::string pagina_browser;  // the page or address the documentation browser shows
// Stores the page and shows the documentation browser Tmiobrowser modally; false when
// the browser is not available.
bool apri_pagina_browser(const std::string& pagina);

}  // namespace idraven
