#include "platform/qt/http_qt.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace idraven {

namespace {

// One GET: each arriving block goes to blocco; answers the outcome once the reply finished
// or the time ran out (the time restarts whenever bytes arrive).
risposta_http esegui_get(const std::string& indirizzo, const std::string& agente, int tempo_ms,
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
                           QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* risposta = gestore.get(richiesta);
    QEventLoop ciclo;
    QTimer tempo;
    tempo.setSingleShot(true);
    bool scaduto = false, scrittura_fallita = false;
    QObject::connect(&tempo, &QTimer::timeout, &ciclo, [&] {
        scaduto = true;
        risposta->abort();
    });
    QObject::connect(risposta, &QNetworkReply::readyRead, &ciclo, [&] {
        if (!blocco(risposta->readAll())) {
            scrittura_fallita = true;
            risposta->abort();
        }
        tempo.start(tempo_ms);
    });
    QObject::connect(risposta, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    tempo.start(tempo_ms);
    if (!risposta->isFinished()) ciclo.exec();
    if (!scaduto && !scrittura_fallita && risposta->bytesAvailable() > 0 && !blocco(risposta->readAll()))
        scrittura_fallita = true;
    r.stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (scaduto)
        r.errore = "tempo scaduto: " + indirizzo;
    else if (scrittura_fallita)
        r.errore = "scrittura non riuscita";
    else if (risposta->error() != QNetworkReply::NoError && r.stato == 0)
        r.errore = risposta->errorString().toStdString();
    else if (risposta->error() != QNetworkReply::NoError && (r.stato < 400 || r.stato >= 600))
        r.errore = risposta->errorString().toStdString();  // a transfer broken after the header
    else
        r.riuscita = true;
    delete risposta;
    return r;
}

}  // namespace

risposta_http client_http_qt::leggi(const std::string& indirizzo, const std::string& agente, int tempo_ms) {
    std::string corpo;
    risposta_http r = esegui_get(indirizzo, agente, tempo_ms, [&](const QByteArray& b) {
        corpo.append(b.constData(), static_cast<std::size_t>(b.size()));
        return true;
    });
    if (r.riuscita) r.corpo = std::move(corpo);
    return r;
}

bool client_http_qt::scarica(const std::string& indirizzo, const std::string& agente,
                             const std::filesystem::path& file, int tempo_ms) {
    QSaveFile uscita(QString::fromStdString(file.string()));
    if (!uscita.open(QIODevice::WriteOnly)) return false;
    const risposta_http r = esegui_get(indirizzo, agente, tempo_ms,
                                       [&](const QByteArray& b) { return uscita.write(b) == b.size(); });
    if (!r.successo()) {
        uscita.cancelWriting();
        return false;
    }
    return uscita.commit();
}

bool client_http_qt::connessione(const std::string& host, int porta, int tempo_ms) {
    QTcpSocket presa;
    presa.connectToHost(QString::fromStdString(host), static_cast<quint16>(porta));
    const bool aperta = presa.waitForConnected(tempo_ms);
    presa.abort();
    return aperta;
}

void installa_http_qt() {
    static client_http_qt client;
    installa_http(&client);
}

}  // namespace idraven
