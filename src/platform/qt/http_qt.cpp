#include "platform/qt/http_qt.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// The most an answer's head may take in all: its status line and header lines, those of every
// interim answer before it, and the trailer lines after a chunked body. Past it the answer is
// refused.
constexpr qsizetype testa_massima = 64 * 1024;
// The most a chunk-size line may take, its extensions included.
constexpr qsizetype riga_pezzo_massima = 4096;

int porta_di(const QUrl& u) { return u.port(u.scheme().toLower() == "https" ? 443 : 80); }

// The same site: scheme, host and port.
bool stesso_sito(const QUrl& a, const QUrl& b) {
    return a.scheme().toLower() == b.scheme().toLower() && a.host().toLower() == b.host().toLower() &&
           porta_di(a) == porta_di(b);
}

// An answer's head: the status and the header fields, names in lower case.
struct testa_http {
    int stato = 0;
    std::vector<std::pair<QByteArray, QByteArray>> campi;
    bool presente(const QByteArray& nome) const {
        return std::any_of(campi.begin(), campi.end(), [&](const auto& c) { return c.first == nome; });
    }
    // the values of a field, joined as one list
    QByteArray campo(const QByteArray& nome) const {
        QByteArray v;
        for (const auto& [n, valore] : campi)
            if (n == nome) v += (v.isEmpty() ? "" : ", ") + valore;
        return v;
    }
};

// One GET over HTTP/1.1 on a socket of its own: each arriving block of the body goes to
// blocco. Answers once the body ended as its head said (its declared length, or the last
// chunk of a chunked body), or the request failed, ran out of time (overall or without
// bytes), grew past its limit, came in an encoding that was not asked for, was cancelled
// through avanzamento, or the event loop was left without it (the program closing). Interim
// answers (1xx) are passed over: the answer is the one after them. Redirects are followed
// within the same site only. A body that simply ends when the connection closes cannot be
// told from a cut one: for a 2xx answer it is refused.
risposta_http esegui_get(const std::string& indirizzo, const std::string& agente, const limiti_http& limiti,
                         const avanzamento_http& avanzamento,
                         const std::function<bool(const QByteArray&)>& blocco) {
    risposta_http r;
    QUrl url(QString::fromStdString(indirizzo));
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != "http" && schema != "https")) {
        r.errore = "indirizzo non valido: " + indirizzo;
        return r;
    }
    QByteArray agente_pulito = QByteArray::fromStdString(agente);
    agente_pulito.removeIf([](char c) { return static_cast<unsigned char>(c) < 0x20; });

    enum class esito {
        in_corso, finita, rinvio, rete, non_http, scaduto, inattivo, troppo_grande, codifica, scrittura,
        annullato, fuori_sito, troppi_rinvii
    };
    // where the reading of the answer stands
    enum class fase { testa, lunghezza, pezzo_dimensione, pezzo_dati, pezzo_fine, coda, chiusura, fatta };
    esito fermata = esito::in_corso;
    fase punto = fase::testa;
    std::int64_t ricevuti = 0, dichiarati = -1, restanti = 0;
    qsizetype byte_testa = 0;  // of the head lines read so far, trailer lines included
    int rinvii = 0;
    QByteArray dati, codifica_ricevuta, rinvio_rifiutato;
    std::string errore_rete;
    testa_http testa;
    bool riga_di_stato = false;
    std::unique_ptr<QTcpSocket> presa;
    QEventLoop ciclo;
    QTimer totale, inattivo, controllo;
    totale.setSingleShot(true);
    inattivo.setSingleShot(true);
    auto ferma = [&](esito e) {
        if (fermata != esito::in_corso) return;
        fermata = e;
        if (presa) presa->abort();
        ciclo.quit();
    };
    auto guasto = [&](const std::string& cosa) {
        errore_rete = cosa;
        ferma(esito::non_http);
    };
    auto consegna = [&](const QByteArray& b) {
        if (b.isEmpty()) return true;
        ricevuti += b.size();
        if (ricevuti > limiti.byte_massimi) ferma(esito::troppo_grande);
        else if (!blocco(b)) ferma(esito::scrittura);
        else if (avanzamento && !avanzamento(ricevuti, dichiarati)) ferma(esito::annullato);
        return fermata == esito::in_corso;
    };
    // one line from the front of dati, ended by LF (a CR before it dropped)
    auto riga = [&](QByteArray& fuori) {
        const qsizetype a = dati.indexOf('\n');
        if (a < 0) return false;
        fuori = dati.left(a);
        if (fuori.endsWith('\r')) fuori.chop(1);
        dati.remove(0, a + 1);
        return true;
    };
    // one line of the head or of the trailer, counted against testa_massima with the lines
    // before it; false while it has not arrived whole, or when it passes the limit
    auto riga_di_testa = [&](QByteArray& fuori) {
        const qsizetype a = dati.indexOf('\n');
        const qsizetype presi = a < 0 ? dati.size() : a + 1;
        if (byte_testa + presi > testa_massima) {
            guasto("intestazione della risposta troppo lunga (oltre " + chilobyte(testa_massima) + ")");
            return false;
        }
        if (a < 0) return false;
        byte_testa += presi;
        return riga(fuori);
    };
    auto parte_del_corpo = [&] {
        const qsizetype n = static_cast<qsizetype>(std::min<std::int64_t>(restanti, dati.size()));
        const QByteArray b = dati.left(n);
        dati.remove(0, n);
        restanti -= n;
        return consegna(b);
    };
    // what the head of the final answer says of its body
    auto dopo_la_testa = [&] {
        r.stato = testa.stato;
        if (!codifica_identita(testa.campo("content-encoding"))) {
            codifica_ricevuta = testa.campo("content-encoding").trimmed();
            return ferma(esito::codifica);
        }
        const int s = testa.stato;
        if ((s == 301 || s == 302 || s == 303 || s == 307 || s == 308) && testa.presente("location")) {
            const QUrl dove = url.resolved(QUrl::fromEncoded(testa.campo("location").trimmed()));
            if (!dove.isValid() || !stesso_sito(dove, url)) {
                rinvio_rifiutato = testa.campo("location").trimmed();
                return ferma(esito::fuori_sito);
            }
            if (++rinvii > 10) return ferma(esito::troppi_rinvii);
            url = dove;
            return ferma(esito::rinvio);
        }
        const QByteArray trasferimento = testa.campo("transfer-encoding").trimmed().toLower();
        if (s == 204 || s == 304 || s < 200) {
            punto = fase::fatta;
        } else if (trasferimento == "chunked") {
            punto = fase::pezzo_dimensione;
        } else if (!codifica_identita(trasferimento)) {
            codifica_ricevuta = testa.campo("transfer-encoding").trimmed();
            ferma(esito::codifica);
        } else if (testa.presente("content-length")) {
            bool ok = false;
            const QByteArray lunghezza = testa.campo("content-length").trimmed();
            dichiarati = lunghezza.toLongLong(&ok);
            if (!ok || dichiarati < 0 || lunghezza.contains(','))
                return guasto("lunghezza dichiarata non valida");
            if (dichiarati > limiti.byte_massimi) return ferma(esito::troppo_grande);
            restanti = dichiarati;
            punto = dichiarati == 0 ? fase::fatta : fase::lunghezza;
        } else {
            punto = fase::chiusura;
        }
    };
    // reads what arrived as far as it goes
    auto elabora = [&] {
        QByteArray l;
        while (fermata == esito::in_corso) {
            switch (punto) {
                case fase::testa:
                    if (!riga_di_testa(l)) return;
                    if (!riga_di_stato) {
                        // "HTTP/1.x nnn motivo"
                        bool ok = false;
                        const int s = l.size() >= 12 && l.startsWith("HTTP/1.") && l[8] == ' ' &&
                                              (l.size() == 12 || l[12] == ' ')
                                          ? l.mid(9, 3).toInt(&ok)
                                          : 0;
                        if (!ok || s < 100) return guasto("il server non risponde in HTTP");
                        testa = {};
                        testa.stato = s;
                        riga_di_stato = true;
                    } else if (!l.isEmpty()) {
                        const qsizetype due_punti = l.indexOf(':');
                        if (due_punti <= 0) return guasto("intestazione della risposta non valida");
                        testa.campi.emplace_back(l.left(due_punti).trimmed().toLower(),
                                                 l.mid(due_punti + 1).trimmed());
                    } else {
                        riga_di_stato = false;
                        // an interim answer: the answer follows it
                        if (testa.stato < 200 && testa.stato != 101) continue;
                        dopo_la_testa();
                    }
                    break;
                case fase::lunghezza:
                    if (!parte_del_corpo()) return;
                    if (restanti > 0) return;
                    punto = fase::fatta;
                    break;
                case fase::pezzo_dimensione: {
                    if (!riga(l)) {
                        if (dati.size() > riga_pezzo_massima) guasto("risposta a pezzi non valida");
                        return;
                    }
                    if (l.size() > riga_pezzo_massima) return guasto("risposta a pezzi non valida");
                    const qsizetype estensione = l.indexOf(';');
                    if (estensione >= 0) l.truncate(estensione);
                    l = l.trimmed();
                    bool ok = false;
                    restanti = l.toLongLong(&ok, 16);
                    if (!ok || l.isEmpty() || restanti < 0 || l.startsWith('+') || l.startsWith('-') ||
                        l.toLower().startsWith("0x"))
                        return guasto("risposta a pezzi non valida");
                    punto = restanti == 0 ? fase::coda : fase::pezzo_dati;
                    break;
                }
                case fase::pezzo_dati:
                    if (!parte_del_corpo()) return;
                    if (restanti > 0) return;
                    punto = fase::pezzo_fine;
                    break;
                case fase::pezzo_fine:
                    if (!riga(l)) {
                        if (dati.size() > 2) guasto("risposta a pezzi non valida");
                        return;
                    }
                    if (!l.isEmpty()) return guasto("risposta a pezzi non valida");
                    punto = fase::pezzo_dimensione;
                    break;
                case fase::coda:  // fields after the last chunk, up to an empty line
                    if (!riga_di_testa(l)) return;
                    if (l.isEmpty()) punto = fase::fatta;
                    break;
                case fase::chiusura: {
                    const QByteArray b = dati;
                    dati.clear();
                    consegna(b);
                    return;
                }
                case fase::fatta:
                    ferma(esito::finita);
                    return;
            }
        }
    };
    auto arrivati = [&] {
        if (fermata != esito::in_corso) return;
        const QByteArray b = presa->readAll();
        if (b.isEmpty()) return;
        inattivo.start(limiti.tempo_inattivo_ms);
        dati += b;
        elabora();
    };
    // the server closed the connection: the answer ends here
    auto chiusa = [&] {
        if (fermata != esito::in_corso) return;
        arrivati();
        if (fermata != esito::in_corso) return;
        switch (punto) {
            case fase::chiusura:
                return ferma(esito::finita);
            case fase::coda:  // the last chunk arrived: the body is whole
                return ferma(esito::finita);
            case fase::testa:
                errore_rete = "il server ha chiuso la connessione senza una risposta completa";
                break;
            case fase::lunghezza:
                errore_rete = "risposta incompleta (" + std::to_string(ricevuti) + " byte di " +
                              std::to_string(dichiarati) + ")";
                break;
            default:
                errore_rete = "risposta incompleta (" + std::to_string(ricevuti) +
                              " byte, senza l'ultimo pezzo della risposta a pezzi)";
                break;
        }
        ferma(esito::rete);
    };
    QObject::connect(&totale, &QTimer::timeout, &ciclo, [&] { ferma(esito::scaduto); });
    QObject::connect(&inattivo, &QTimer::timeout, &ciclo, [&] { ferma(esito::inattivo); });
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        if (avanzamento && fermata == esito::in_corso && !avanzamento(ricevuti, dichiarati))
            ferma(esito::annullato);
    });
    totale.start(limiti.tempo_totale_ms);
    controllo.start(100);
    bool lasciato = false;  // the event loop ended without the answer
    for (;;) {
        fermata = esito::in_corso;
        punto = fase::testa;
        dati.clear();
        byte_testa = 0;
        riga_di_stato = false;
        dichiarati = -1;
        const bool cifrata = url.scheme().toLower() == "https";
#if QT_CONFIG(ssl)
        if (cifrata)
            presa = std::make_unique<QSslSocket>();
        else
#endif
            presa = std::make_unique<QTcpSocket>();
        QByteArray percorso =
            url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (!percorso.startsWith('/')) percorso.prepend('/');
        const QByteArray richiesta =
            "GET " + percorso + " HTTP/1.1\r\nHost: " +
            url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toUtf8() +
            "\r\nUser-Agent: " + agente_pulito +
            "\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
        QTcpSocket* p = presa.get();
        auto invia = [p, richiesta] { p->write(richiesta); };
        QObject::connect(p, &QTcpSocket::readyRead, &ciclo, arrivati);
        QObject::connect(p, &QTcpSocket::disconnected, &ciclo, chiusa);
        QObject::connect(p, &QAbstractSocket::errorOccurred, &ciclo, [&, p](QAbstractSocket::SocketError e) {
            if (e == QAbstractSocket::RemoteHostClosedError) return chiusa();
            if (fermata != esito::in_corso) return;
            errore_rete = p->errorString().toStdString();
            ferma(esito::rete);
        });
#if QT_CONFIG(ssl)
        if (cifrata) {
            auto* sicura = static_cast<QSslSocket*>(p);
            QObject::connect(sicura, &QSslSocket::encrypted, &ciclo, invia);
            sicura->connectToHostEncrypted(url.host(), static_cast<quint16>(porta_di(url)));
        } else
#endif
        {
            if (cifrata) {
                errore_rete = "connessione cifrata non disponibile";
                fermata = esito::rete;
                break;
            }
            QObject::connect(p, &QTcpSocket::connected, &ciclo, invia);
            p->connectToHost(url.host(), static_cast<quint16>(porta_di(url)));
        }
        inattivo.start(limiti.tempo_inattivo_ms);
        if (fermata == esito::in_corso) ciclo.exec();
        presa->disconnect();
        if (fermata == esito::in_corso) {
            lasciato = true;
            presa->abort();
        }
        if (fermata != esito::rinvio) break;
    }
    totale.stop();
    inattivo.stop();
    controllo.stop();
    presa.reset();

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
            r.errore = "risposta in una codifica non richiesta (" + codifica_ricevuta.toStdString() +
                       "): nulla è stato scritto: " + indirizzo;
            break;
        case esito::scrittura:
            r.errore = "scrittura non riuscita";
            break;
        case esito::annullato:
            r.annullata = true;
            r.errore = "richiesta annullata: " + indirizzo;
            break;
        case esito::fuori_sito:
            r.errore =
                "rinvio verso un altro sito rifiutato (" + rinvio_rifiutato.toStdString() + "): " + indirizzo;
            break;
        case esito::troppi_rinvii:
            r.errore = "troppi rinvii: " + indirizzo;
            break;
        case esito::rete:
        case esito::non_http:
            // an error answer cut short is still the server's answer
            if (r.stato >= 400 && r.stato < 600)
                r.riuscita = true;
            else
                r.errore = errore_rete + ": " + indirizzo;
            break;
        case esito::finita:
            if (r.stato >= 200 && r.stato < 300 && punto == fase::chiusura)
                r.errore = "risposta senza lunghezza dichiarata (" + std::to_string(ricevuti) +
                           " byte): non si può sapere se è completa: " + indirizzo;
            else
                r.riuscita = true;
            break;
        case esito::in_corso:
        case esito::rinvio:
            r.errore = (lasciato ? "richiesta interrotta dalla chiusura del programma: "
                                 : "richiesta non completata: ") +
                       indirizzo;
            break;
    }
    if (r.riuscita && !r.successo()) r.errore = "il server risponde HTTP " + std::to_string(r.stato);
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
