/*
 * Shows documentation pages in a QTextBrowser inside a full-screen dialog. inizia turns the global
 * pagina_browser into an address with indirizzo_documentazione and stores it back. A local file
 * opens in place, a web address goes to the desktop's browser, and a missing local file gets a
 * notice in the page. Links clicked inside a page follow the same split. "Indietro" walks the
 * browser's history, and "stampa" prints the current document after a page setup dialog.
 */
#include "shell/forms/tmiobrowser.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "base/interfaccia_utente.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "shell/browser_unit.h"

namespace idraven {

Tmiobrowser::Tmiobrowser(QWidget* parent) : QDialog(parent) {
    setObjectName("Tmiobrowser");
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName("WebBrowser1");
    // Local links are followed by the browser itself; setOpenExternalLinks(false) keeps it from
    // opening outside addresses.
    WebBrowser1->setOpenLinks(true);
    WebBrowser1->setOpenExternalLinks(false);
    BitBtn1 = new QPushButton("Esci", this);
    BitBtn2 = new QPushButton("Indietro", this);
    BitBtn3 = new QPushButton("stampa", this);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { indietro(); }));
    connect(BitBtn3, &QPushButton::clicked, this, protetta([this] {
                QPrinter stampante;
                QPageSetupDialog impostazione(&stampante, this);
                if (impostazione.exec() == QDialog::Accepted) stampa_su(stampante);
            }));
    // A link to a web address goes to the desktop's browser; local pages stay here.
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Any address with a non-empty scheme other than file counts as a web address.
        if (!url.isLocalFile() && !url.scheme().isEmpty() && url.scheme() != "file") {
            WebBrowser1->setSource(WebBrowser1->source());
            ui().apri_documento(url.toString().toStdString());
        }
    });
}

void Tmiobrowser::inizia(int larghezza, int altezza) {
    setGeometry(0, 0, larghezza, altezza);
    // The title first shows the raw page name; it is replaced by the resolved address below.
    setWindowTitle(QString::fromStdString(pagina_browser));
    WebBrowser1->setGeometry(0, 0, static_cast<int>(width() * 0.975), static_cast<int>(height() * 0.825));
    const int y = WebBrowser1->geometry().bottom() + 1 + 5;
    const int w = static_cast<int>(larghezza * 0.3), h = static_cast<int>(height() * 0.06);
    const QFont carattere = carattere_qt("Times New Roman", 16);
    BitBtn1->setGeometry(2, y, w, h);
    BitBtn2->setGeometry(BitBtn1->geometry().right() + 1 + 5, y, w, h);
    BitBtn3->setGeometry(BitBtn2->geometry().right() + 1 + 5, y, w, h);
    for (auto* b : {BitBtn1, BitBtn2, BitBtn3}) b->setFont(carattere);
    // With no page name, the dialog opens with its layout only and an empty browser.
    if (pagina_browser.empty()) return;
    const std::string indirizzo = indirizzo_documentazione(pagina_browser);
    pagina_browser = indirizzo;
    setWindowTitle(QString::fromStdString(indirizzo));
    const QString q = QString::fromStdString(indirizzo);
    // An absolute path, or text without "://", becomes a file URL. Anything else is parsed as a
    // URL, so an address containing "://" keeps its own scheme.
    const QUrl url = QFileInfo(q).isAbsolute() || !q.contains("://") ? QUrl::fromLocalFile(q) : QUrl(q);
    // A missing local file gives an escaped notice inside the page instead of an error.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        WebBrowser1->setHtml("<p>pagina non trovata: " + q.toHtmlEscaped() + "</p>");
        return;
    }
    if (!url.isLocalFile()) {
        // A web page: the desktop's browser shows it.
        ui().apri_documento(indirizzo);
        return;
    }
    WebBrowser1->setSource(url);
}

void Tmiobrowser::indietro() {
    // On the first page there is no history to go back to.
    if (!WebBrowser1->isBackwardAvailable()) {
        ui().messaggio(tipo_messaggio::informazione, "non ammesso");
        return;
    }
    WebBrowser1->backward();
}

// The whole document is printed, not only the part in view.
void Tmiobrowser::stampa_su(QPrinter& stampante) { WebBrowser1->document()->print(&stampante); }

void apri_tmiobrowser() {
    Tmiobrowser form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
