/*
 * Implements the user-interface services on Qt Widgets. Message boxes, yes/no questions and file
 * dialogs are built here directly. Text input, list choosing, the pager, the viewer, named forms
 * and the main window are reached through the registry that the forms fill at start-up, so each of
 * them does nothing, or answers "nothing", until its hook is installed. The wait window is passed
 * to the HTTP client's functions. The application object sets the numeric locale and Qt's Italian
 * texts when it is built, and runs every event dispatch through esegui_protetto.
 */
#include "platform/qt/interfaccia_qt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextEdit>
#include <QUrl>
#include <clocale>
#include <map>

#include "base/errori.h"
#include "platform/qt/http_qt.h"
#include "platform/qt/registro_forms_qt.h"

namespace idraven {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Each "Descrizione|pattern" pair becomes "Descrizione (pattern)", and the pairs are joined by
// ";;". For example, "Testi|*.txt|Tutti|*.*" gives "Testi (*.txt);;Tutti (*.*)". A last part
// without its pattern is dropped. A filter with no "|" at all is passed on as it stands.
QString filtro_qt(const std::string& filtro) {
    QStringList parti = q(filtro).split('|');
    QStringList voci;
    for (int i = 0; i + 1 < parti.size(); i += 2) voci << parti[i].trimmed() + " (" + parti[i + 1] + ")";
    if (voci.isEmpty()) return q(filtro);
    return voci.join(";;");
}

// The kind chooses title and icon: error and warning get their Italian titles, while information
// gets no icon and the application's display name. exec makes the box modal.
void interfaccia_qt::messaggio(tipo_messaggio tipo, const std::string& testo) {
    QMessageBox box;
    box.setText(q(testo));
    box.setStandardButtons(QMessageBox::Ok);
    switch (tipo) {
        case tipo_messaggio::errore:
            box.setIcon(QMessageBox::Critical);
            box.setWindowTitle("Errore");
            break;
        case tipo_messaggio::avvertimento:
            box.setIcon(QMessageBox::Warning);
            box.setWindowTitle("Attenzione");
            break;
        case tipo_messaggio::informazione:
            box.setIcon(QMessageBox::NoIcon);
            box.setWindowTitle(QApplication::applicationDisplayName());
            break;
    }
    box.exec();
}

bool interfaccia_qt::domanda_si_no(const std::string& testo) {
    return QMessageBox::question(nullptr, QApplication::applicationDisplayName(), q(testo),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// No is the default button, so pressing Enter answers no.
bool interfaccia_qt::domanda_si_no_predefinito_no(const std::string& testo) {
    return QMessageBox::question(nullptr, QApplication::applicationDisplayName(), q(testo),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::string> interfaccia_qt::chiedi_testo(const std::string& titolo,
                                                        const std::string& richiesta,
                                                        const std::string& proposta) {
    return chiedi_testo_qt(titolo, richiesta, proposta);
}

std::optional<std::string> interfaccia_qt::chiedi_file_da_aprire(const std::string& titolo,
                                                                 const std::string& filtro,
                                                                 const std::string& cartella) {
    QString f = QFileDialog::getOpenFileName(nullptr, q(titolo), q(cartella), filtro_qt(filtro));
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

std::optional<std::string> interfaccia_qt::chiedi_file_da_salvare(const std::string& titolo,
                                                                  const std::string& filtro,
                                                                  const std::string& cartella,
                                                                  const std::string& nome_proposto) {
    // Example: folder "/dati" with name "a.txt" gives "/dati/a.txt"; name "/tmp/b.txt" gives
    // itself whatever the folder.
    QString iniziale = q(cartella);
    if (!nome_proposto.empty()) {
        // a full path proposes its own folder
        if (iniziale.isEmpty() || QDir::isAbsolutePath(q(nome_proposto)))
            iniziale = q(nome_proposto);
        else
            iniziale += "/" + q(nome_proposto);
    }
    QString f = QFileDialog::getSaveFileName(nullptr, q(titolo), iniziale, filtro_qt(filtro));
    if (f.isEmpty()) return std::nullopt;
    return f.toStdString();
}

const char* const avviso_funzione_non_disponibile = "Funzione non ancora disponibile";

void funzione_non_disponibile() {
    ui().messaggio(tipo_messaggio::informazione, avviso_funzione_non_disponibile);
}

bool mostra_form_o_avviso(const std::string& nome) {
    if (ui().mostra_form(nome)) return true;
    funzione_non_disponibile();
    return false;
}

// The chooser and the named forms that are registered; a form that is not registered is
// not shown.
int interfaccia_qt::scegli_da_lista(int tipo_elenco) { return scegli_da_lista_qt(tipo_elenco); }
void interfaccia_qt::mostra_tabulato() { mostra_tabulato_qt(); }
void interfaccia_qt::mostra_visore(int modo) { mostra_visore_qt(modo); }
// A name that is not in the map, or that maps to a null function, shows nothing and answers false;
// mostra_form_o_avviso turns that into the notice.
bool interfaccia_qt::mostra_form(const std::string& nome) {
    const mappa_form& forms = forms_registrati();
    const auto form = forms.find(nome);
    if (form == forms.end() || !form->second) return false;
    form->second();
    return true;
}
void interfaccia_qt::segnale_acustico() { QApplication::beep(); }

// With no main window installed, pannello is nullptr and the line is dropped.
void interfaccia_qt::riga_pannello_principale(const std::string& testo) {
    if (QTextEdit* pannello = trova_finestra_principale_qt().pannello) pannello->append(q(testo));
}

void interfaccia_qt::titolo_finestra_principale(const std::string& testo) {
    if (QWidget* finestra = trova_finestra_principale_qt().finestra) finestra->setWindowTitle(q(testo));
}

QUrl indirizzo_da_aprire(const std::string& percorso) {
    const QString testo = q(percorso);
    // a scheme has two characters at least: "C:" is a drive, not a scheme
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // Example: "mailto:x" matches and is kept as typed (tolerant mode), while "C:\dati\a.txt" has
    // one letter before ":" and becomes a file URL.
    if (schema.match(testo).hasMatch()) return QUrl(testo, QUrl::TolerantMode);
    return QUrl::fromLocalFile(testo);
}

bool interfaccia_qt::apri_documento(const std::string& percorso) {
    return QDesktopServices::openUrl(indirizzo_da_aprire(percorso));
}

void interfaccia_qt::apri_attesa(const std::string& testo) { apri_attesa_qt(testo); }
bool interfaccia_qt::aggiorna_attesa(std::int64_t fatto, std::int64_t totale) {
    return aggiorna_attesa_qt(fatto, totale);
}
void interfaccia_qt::chiudi_attesa() { chiudi_attesa_qt(); }

applicazione::applicazione(int& argc, char** argv) : QApplication(argc, argv) {
    // QApplication has taken the desktop's locale for the C library: numbers are read and
    // written with "." whatever the desktop's language (its texts are untouched)
    std::setlocale(LC_NUMERIC, "C");
    // When the translation file is not found, no translator is installed and Qt's texts stay
    // untranslated.
    if (traduzioni_qt_.load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&traduzioni_qt_);
}

// If esegui_protetto does not run the lambda to its end, risultato stays false and the event
// counts as not handled.
bool applicazione::notify(QObject* destinatario, QEvent* evento) {
    bool risultato = false;
    esegui_protetto([&] { risultato = QApplication::notify(destinatario, evento); });
    return risultato;
}

}  // namespace idraven
