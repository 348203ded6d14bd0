#include "platform/qt/http_qt.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressDialog>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "base/errori.h"
#include "platform/core/file_sicuro.h"

namespace idraven {

namespace {

std::string secondi(int ms) { return std::to_string((ms + 999) / 1000) + " s"; }

std::string chilobyte(std::int64_t byte) { return std::to_string((byte + 1023) / 1024) + " kB"; }

// An amount of bytes for the wait window: bytes, kB or MB with one decimal.
std::string quantita(std::int64_t byte) {
    if (byte < 1024) return std::to_string(byte) + " byte";
    if (byte < (std::int64_t{1} << 20)) return std::to_string(byte / 1024) + " kB";
    const std::int64_t decimi = byte * 10 / (std::int64_t{1} << 20);
    return std::to_string(decimi / 10) + "," + std::to_string(decimi % 10) + " MB";
}

// True when a header value names the identity encoding, or nothing.
bool codifica_identita(const QByteArray& valore) {
    const QByteArray v = valore.trimmed().toLower();
    return v.isEmpty() || v == "identity";
}

// One GET: each arriving block goes to blocco. Answers once the reply finished, failed,
// ran out of time (overall or without bytes), grew past its limit, came in an encoding
// that was not asked for, was cancelled through avanzamento, or the event loop was left
// without it (the program closing). Redirects are followed within the same site only. A
// finished reply is complete only with its whole declared length or a finished chunked
// encoding: a body that simply ends when the connection closes cannot be told from a cut one.
risposta_http esegui_get(const std::string& indirizzo, const std::string& agente, const limiti_http& limiti,
                         const avanzamento_http& avanzamento,
                         const std::function<bool(const QByteArray&)>& blocco) {
    risposta_http r;
    const QUrl url(QString::fromStdString(indirizzo));
    if (!url.isValid() || url.host().isEmpty()) {
        r.errore = "indirizzo non valido: " + indirizzo;
        return r;
    }
    QNetworkAccessManager gestore;
    QNetworkRequest richiesta(url);
    richiesta.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(agente));
    richiesta.setRawHeader("Accept-Encoding", "identity");
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* risposta = gestore.get(richiesta);

    enum class esito { in_corso, scaduto, inattivo, troppo_grande, codifica, scrittura, annullato };
    esito fermata = esito::in_corso;
    std::int64_t ricevuti = 0, dichiarati = -1;
    QEventLoop ciclo;
    QTimer totale, inattivo, controllo;
    totale.setSingleShot(true);
    inattivo.setSingleShot(true);
    auto ferma = [&](esito e) {
        if (fermata != esito::in_corso) return;
        fermata = e;
        risposta->abort();
    };
    auto consuma = [&] {
        if (fermata != esito::in_corso) return;
        const QByteArray b = risposta->readAll();
        if (b.isEmpty()) return;
        ricevuti += b.size();
        if (ricevuti > limiti.byte_massimi) return ferma(esito::troppo_grande);
        if (!blocco(b)) return ferma(esito::scrittura);
        inattivo.start(limiti.tempo_inattivo_ms);
        if (avanzamento && !avanzamento(ricevuti, dichiarati)) ferma(esito::annullato);
    };
    QObject::connect(&totale, &QTimer::timeout, &ciclo, [&] { ferma(esito::scaduto); });
    QObject::connect(&inattivo, &QTimer::timeout, &ciclo, [&] { ferma(esito::inattivo); });
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        if (avanzamento && fermata == esito::in_corso && !avanzamento(ricevuti, dichiarati))
            ferma(esito::annullato);
    });
    QObject::connect(risposta, &QNetworkReply::metaDataChanged, &ciclo, [&] {
        if (!codifica_identita(risposta->rawHeader("Content-Encoding"))) return ferma(esito::codifica);
        // each answer's own headers: a redirect's length says nothing of its target's body
        const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
        dichiarati = lunghezza.isValid() ? lunghezza.toLongLong() : -1;
        if (dichiarati < 0) return;
        if (dichiarati > limiti.byte_massimi) ferma(esito::troppo_grande);
    });
    QObject::connect(risposta, &QNetworkReply::readyRead, &ciclo, consuma);
    QObject::connect(risposta, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    totale.start(limiti.tempo_totale_ms);
    inattivo.start(limiti.tempo_inattivo_ms);
    controllo.start(100);
    if (!risposta->isFinished()) ciclo.exec();
    // the loop may also end because the program is closing: the reply is then unfinished
    const bool finita = risposta->isFinished() && fermata == esito::in_corso;
    if (!risposta->isFinished()) risposta->abort();
    if (finita) consuma();
    totale.stop();
    inattivo.stop();
    controllo.stop();

    r.stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool errore_rete = risposta->error() != QNetworkReply::NoError;
    switch (fermata) {
        case esito::scaduto:
            r.errore = "tempo massimo della richiesta superato (" + secondi(limiti.tempo_totale_ms) +
                       "): " + indirizzo;
            break;
        case esito::inattivo:
            r.errore = "il server non invia dati da " + secondi(limiti.tempo_inattivo_ms) + ": " + indirizzo;
            break;
        case esito::troppo_grande:
            r.errore = "risposta troppo grande (oltre " + chilobyte(limiti.byte_massimi) + "): " + indirizzo;
            break;
        case esito::codifica:
            r.errore = "risposta in una codifica non richiesta (" +
                       risposta->rawHeader("Content-Encoding").trimmed().toStdString() +
                       "): nulla è stato scritto: " + indirizzo;
            break;
        case esito::scrittura:
            r.errore = "scrittura non riuscita";
            break;
        case esito::annullato:
            r.annullata = true;
            r.errore = "richiesta annullata: " + indirizzo;
            break;
        case esito::in_corso:
            if (!finita)
                r.errore = "richiesta interrotta dalla chiusura del programma: " + indirizzo;
            else if (risposta->error() == QNetworkReply::InsecureRedirectError)
                r.errore = "rinvio verso un altro sito rifiutato (" +
                           risposta->rawHeader("Location").toStdString() + "): " + indirizzo;
            else if (errore_rete && (r.stato == 0 || r.stato < 400 || r.stato >= 600))
                r.errore = risposta->errorString().toStdString() + ": " + indirizzo;  // cut after the header
            else if (r.stato < 400 && dichiarati >= 0 && ricevuti != dichiarati)
                r.errore = "risposta incompleta (" + std::to_string(ricevuti) + " byte di " +
                           std::to_string(dichiarati) + "): " + indirizzo;
            else if (r.stato >= 200 && r.stato < 300 && dichiarati < 0 &&
                     !risposta->rawHeader("Transfer-Encoding").toLower().contains("chunked"))
                r.errore = "risposta senza lunghezza dichiarata (" + std::to_string(ricevuti) +
                           " byte): non si può sapere se è completa: " + indirizzo;
            else
                r.riuscita = true;
            break;
    }
    if (r.riuscita && !r.successo()) r.errore = "il server risponde HTTP " + std::to_string(r.stato);
    delete risposta;
    return r;
}

}  // namespace

risposta_http client_http_qt::leggi(const std::string& indirizzo, const std::string& agente,
                                    const limiti_http& limiti, const avanzamento_http& avanzamento) {
    std::string corpo;
    risposta_http r = esegui_get(indirizzo, agente, limiti, avanzamento, [&](const QByteArray& b) {
        corpo.append(b.constData(), static_cast<std::size_t>(b.size()));
        return true;
    });
    if (r.riuscita) r.corpo = std::move(corpo);
    return r;
}

risposta_http client_http_qt::scarica(const std::string& indirizzo, const std::string& agente,
                                      const std::filesystem::path& file, const limiti_http& limiti,
                                      const avanzamento_http& avanzamento) {
    // the program's one safe writer: a temporary of a random name, renamed over the file only
    // when the whole answer arrived
    std::unique_ptr<scrittura_sicura> uscita;
    try {
        uscita = std::make_unique<scrittura_sicura>(file);
    } catch (const errore_file&) {
        risposta_http r;
        r.errore = "impossibile scrivere il file " + file.string();
        return r;
    }
    risposta_http r = esegui_get(indirizzo, agente, limiti, avanzamento, [&](const QByteArray& b) {
        return std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), uscita->flusso()) ==
               static_cast<std::size_t>(b.size());
    });
    if (!r.successo()) return r;  // the temporary goes with the writer
    try {
        uscita->completa();
    } catch (const errore_file&) {
        r.riuscita = false;
        r.errore = "impossibile scrivere il file " + file.string();
    }
    return r;
}

bool client_http_qt::connessione(const std::string& host, int porta, int tempo_ms) {
    QTcpSocket presa;
    presa.connectToHost(QString::fromStdString(host), static_cast<quint16>(porta));
    const bool aperta = presa.waitForConnected(tempo_ms);
    presa.abort();
    return aperta;
}

namespace {

QPointer<QProgressDialog> attesa;
std::string testo_attesa;

}  // namespace

void apri_attesa_qt(const std::string& testo) {
    chiudi_attesa_qt();
    testo_attesa = testo;
    attesa = new QProgressDialog(QString::fromStdString(testo), "Annulla", 0, 0);
    attesa->setObjectName("attesa_web");
    attesa->setWindowTitle("collegamento con il sito");
    attesa->setWindowModality(Qt::ApplicationModal);
    attesa->setAutoClose(false);
    attesa->setAutoReset(false);
    attesa->setMinimumDuration(300);
    attesa->setMinimumWidth(480);
    attesa->setValue(0);  // starts the timer that shows it
}

bool aggiorna_attesa_qt(std::int64_t fatto, std::int64_t totale) {
    if (!attesa) return true;
    if (attesa->wasCanceled()) return false;
    std::string testo = testo_attesa + "\nricevuti " + quantita(fatto);
    if (totale > 0) {
        testo += " di " + quantita(totale);
        attesa->setMaximum(1000);
        // the minimum restarts the timer that shows the window
        const int v = static_cast<int>(std::min<std::int64_t>(fatto, totale) * 999 / totale);
        if (v > 0) attesa->setValue(v);
    }
    attesa->setLabelText(QString::fromStdString(testo));
    return attesa && !attesa->wasCanceled();
}

void chiudi_attesa_qt() { delete attesa.data(); }

QProgressDialog* finestra_attesa_qt() { return attesa.data(); }

void installa_http_qt() {
    static client_http_qt client;
    installa_http(&client);
}

}  // namespace idraven
