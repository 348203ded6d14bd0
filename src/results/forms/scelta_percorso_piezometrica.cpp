/*
 * Shows the non-empty path entries in a modal list, waits for one click or the exit button, and
 * returns the chosen entry's number. The choice is also left in the shared indice_scelto, and a
 * cancel is left in scelta_annullata. Empty entries are skipped, so a list row does not match its
 * entry number; the side vector voci turns a row back into an entry.
 */
#include "results/forms/scelta_percorso_piezometrica.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <vector>

#include "components/parametri_scelta.h"
#include "platform/qt/caratteri_qt.h"
#include "results/riserva_piezometrica.h"

namespace idraven {

int scegli_percorso_piezometrica() {
    QDialog finestra;
    finestra.setObjectName("scelta_percorso");
    finestra.setWindowTitle("clicca sul componente per scegliere");
    auto* titolo = new QLabel(QString::fromStdString(didascalia_scelta_percorso), &finestra);
    titolo->setFont(carattere_qt("Times new roman", 12));
    auto* lista = new QListWidget(&finestra);
    lista->setFont(carattere_qt("courier new", 12));
    // Entries are numbered from 1 through max_voci_scelta_percorso inclusive. For example, if only
    // entries 1 and 3 are non-empty, the list has rows 0 and 1 and voci holds {1, 3}.
    std::vector<int> voci;  // the entry of each row
    for (int i = 1; i <= max_voci_scelta_percorso; ++i) {
        if (voci_scelta_percorso[i].str().empty()) continue;
        lista->addItem(QString::fromStdString(voci_scelta_percorso[i].str()));
        voci.push_back(i);
    }
    auto* esci = new QPushButton("&Esci nessuna scelta", &finestra);
    esci->setAutoDefault(false);
    auto* colonna = new QVBoxLayout(&finestra);
    colonna->addWidget(titolo);
    colonna->addWidget(lista);
    colonna->addWidget(esci, 0, Qt::AlignLeft);

    int scelto = 0;
    QObject::connect(lista, &QListWidget::itemClicked, &finestra, [&] {
        const int riga = lista->currentRow();
        // Guards against a click that leaves no current row, or a row outside voci; scelto then
        // stays 0.
        if (riga < 0 || riga >= static_cast<int>(voci.size())) return;
        scelto = voci[static_cast<std::size_t>(riga)];
        // indice_scelto takes the position in the shown list, not the entry number. In the example
        // above, a click on row 1 returns 3 but sets indice_scelto to 2.
        indice_scelto = riga + 1;
        finestra.accept();
    });
    QObject::connect(esci, &QPushButton::clicked, &finestra, [&] {
        // The exit button clears indice_scelto and raises scelta_annullata; scelto keeps its 0, so
        // the caller receives 0.
        indice_scelto = 0;
        scelta_annullata = 1;
        finestra.reject();
    });

    QScreen* schermo = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024x768 screen is assumed. The window takes 70% of the width
    // and half the height, for example 716x384 on that fallback.
    const QSize misura = schermo ? schermo->size() : QSize(1024, 768);
    finestra.resize(misura.width() * 7 / 10, misura.height() / 2);
    finestra.exec();
    return scelto;
}

}  // namespace idraven
