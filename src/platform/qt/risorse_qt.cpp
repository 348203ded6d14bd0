/*
 * Finds the PNG pictures compiled into the Qt resources by name, ignoring case. An index built
 * once maps each lower-case base name to its resource path. immagine_risorsa decodes each name
 * once and caches the result, null images included.
 */
#include "platform/qt/risorse_qt.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace idraven {

namespace {

// Lower-case base name -> resource path, built once.
const QHash<QString, QString>& indice_risorse() {
    static const QHash<QString, QString> indice = [] {
        QHash<QString, QString> h;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png"), QStringLiteral("*.PNG")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString percorso = it.next();
            // Skips Qt's own resources.
            if (percorso.startsWith(QStringLiteral(":/qt-project.org"))) continue;
            const QString chiave = QFileInfo(percorso).completeBaseName().toLower();
            // When two folders hold the same name, the path the iterator yields first wins.
            if (!h.contains(chiave)) h.insert(chiave, percorso);
        }
        return h;
    }();
    return indice;
}

}  // namespace

QImage immagine_risorsa(const QString& nome) {
    // Example: " Logo.PNG" becomes "logo"; only one ".png" suffix is removed.
    QString chiave = nome.trimmed().toLower();
    if (chiave.endsWith(QStringLiteral(".png"))) chiave.chop(4);
    // decoded once per name (a missing name keeps its null image); copies share the pixels
    static QHash<QString, QImage> decodificate;
    if (const auto gia = decodificate.constFind(chiave); gia != decodificate.constEnd()) return *gia;
    const auto trovata = indice_risorse().constFind(chiave);
    QImage immagine = trovata == indice_risorse().constEnd() ? QImage() : QImage(*trovata);
    decodificate.insert(chiave, immagine);
    return immagine;
}

}  // namespace idraven
