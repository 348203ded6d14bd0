#include "platform/qt/interfaccia_qt.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTextEdit>

#include "base/errori.h"
#include "shell/forms/tprincip.h"

namespace idraven {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

Tprincip* finestra_principale() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Tprincip*>(w)) return p;
    return nullptr;
}

}  // namespace

QString filtro_qt(const std::string& filtro) {
    QStringList parti = q(filtro).split('|');
    QStringList voci;
    for (int i = 0; i + 1 < parti.size(); i += 2) voci << parti[i].trimmed() + " (" + parti[i + 1] + ")";
    if (voci.isEmpty()) return q(filtro);
    return voci.join(";;");
}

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

std::optional<std::string> interfaccia_qt::chiedi_testo(const std::string& titolo,
                                                        const std::string& richiesta,
                                                        const std::string& proposta) {
    bool ok = false;
    QString t = QInputDialog::getText(nullptr, q(titolo), q(richiesta), QLineEdit::Normal, q(proposta), &ok);
    if (!ok) return std::nullopt;
    return t.toStdString();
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

// The chooser and the named forms are registered by their own forms as they are built;
// until then the chooser gives the notice and chooses nothing, and no form is shown.
int interfaccia_qt::scegli_da_lista(int) {
    funzione_non_disponibile();
    return 0;
}
void interfaccia_qt::mostra_tabulato() {
    void apri_paginatore_tabulato();  // base/forms/tduallistdlg3.h
    apri_paginatore_tabulato();
}
void interfaccia_qt::mostra_visore(int modo) {
    void apri_toutput_rtf(int modo);  // the result viewer (base/forms/toutput_rtf.h)
    apri_toutput_rtf(modo);
}
bool interfaccia_qt::mostra_form(const std::string&) { return false; }
void interfaccia_qt::segnale_acustico() { QApplication::beep(); }

void interfaccia_qt::riga_pannello_principale(const std::string& testo) {
    if (Tprincip* p = finestra_principale()) p->RichEdit1->append(q(testo));
}

void interfaccia_qt::titolo_finestra_principale(const std::string& testo) {
    if (Tprincip* p = finestra_principale()) p->setWindowTitle(q(testo));
}

applicazione::applicazione(int& argc, char** argv) : QApplication(argc, argv) {
    if (traduzioni_qt_.load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&traduzioni_qt_);
}

bool applicazione::notify(QObject* destinatario, QEvent* evento) {
    bool risultato = false;
    esegui_protetto([&] { risultato = QApplication::notify(destinatario, evento); });
    return risultato;
}

}  // namespace idraven
