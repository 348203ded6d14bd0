// The user-interface services on Qt Widgets, and the application object whose event
// dispatch is the one boundary where an aborted action becomes an error box.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <QUrl>
#include <string>

#include "base/interfaccia_utente.h"
#include "platform/qt/azione_protetta.h"

namespace idraven {

class interfaccia_qt : public interfaccia_utente {
public:
    void messaggio(tipo_messaggio tipo, const std::string& testo) override;
    bool domanda_si_no(const std::string& testo) override;
    bool domanda_si_no_predefinito_no(const std::string& testo) override;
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
    bool apri_documento(const std::string& percorso) override;
    void apri_attesa(const std::string& testo) override;
    bool aggiorna_attesa(std::int64_t fatto, std::int64_t totale) override;
    void chiudi_attesa() override;
};

// What a text handed to the desktop stands for: a text that starts with a scheme
// ("http://...", "mailto:...") is that address, anything else a local file.
QUrl indirizzo_da_aprire(const std::string& percorso);

// The application: Qt's own texts (dialog buttons, file and print dialogs) in Italian, as
// every text of the program.
class applicazione : public QApplication {
public:
    applicazione(int& argc, char** argv);
    bool notify(QObject* destinatario, QEvent* evento) override;

private:
    QTranslator traduzioni_qt_;
};

// A command whose window comes with a later part of the program: a short notice in place
// of doing nothing.
extern const char* const avviso_funzione_non_disponibile;
void funzione_non_disponibile();
// Shows a form by name through the services; when it does not exist yet, the notice. True
// when the form was shown.
bool mostra_form_o_avviso(const std::string& nome);

// A "Descrizione|*.est" filter as a Qt filter.
QString filtro_qt(const std::string& filtro);

}  // namespace idraven
