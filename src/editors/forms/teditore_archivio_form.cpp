/*
 * A dialog base for archive record editors, bound to one teditore_archivio for its whole life.
 * Showing it lays it out to the whole screen through the subclass's disponi, lets the editor set
 * up its record, and copies the editor's texts into the boxes. Each button handler then goes
 * through esegui. esegui copies the boxes into the editor, runs the handler, copies the texts back
 * and closes the form if the editor set chiudi. The cell helpers at the end are also used by grid
 * forms that do not derive from this class.
 */
#include "editors/forms/teditore_archivio_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>

#include "base/errori.h"
#include "base/schermo.h"
#include "editors/editori_archivi.h"

namespace idraven {

Teditore_archivio_form::Teditore_archivio_form(teditore_archivio& editore, QWidget* parent)
    : QDialog(parent), editore_(editore) {
    // The form deletes itself when closed, so openers hold it only through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // Needed so mouseMoveEvent is called without a mouse button held.
    setMouseTracking(true);
}

void Teditore_archivio_form::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Only shows requested by the program run the set-up; spontaneous ones sent by the window
    // system, such as a restore, keep what the user typed.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Teditore_archivio_form::mouseMoveEvent(QMouseEvent* evento) {
    QDialog::mouseMoveEvent(evento);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void Teditore_archivio_form::inizia() {
    // screen() can be null before the window is placed, so the primary screen is used, and the
    // larghezza_schermo/altezza_schermo sizes when even that is missing.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Teditore_archivio_form::inizia(int SW, int SH) {
    setGeometry(0, 0, SW, SH);
    // The order matters: disponi builds the layout for the size, iniziarc fills the editor's
    // texts, and only then are the boxes filled from them.
    disponi(SW, SH);
    editore_.iniziarc();
    mostra_campi();
}

void Teditore_archivio_form::mostra_campi() {
    // Slot 0 is never used, and slots the form did not create stay null and are skipped.
    for (int i = 1; i < static_cast<int>(edit.size()); ++i)
        if (edit[i]) edit[i]->setText(QString::fromStdString(editore_.edit[i]));
    setWindowTitle(QString::fromStdString(editore_.didascalia));
}

void Teditore_archivio_form::leggi_campi() {
    for (int i = 1; i < static_cast<int>(edit.size()); ++i)
        if (edit[i]) editore_.edit[i] = edit[i]->text().toStdString();
}

void Teditore_archivio_form::esegui(const std::function<void()>& gestore) {
    leggi_campi();
    // Cleared before the handler so that a close asked for by an earlier handler does not close
    // the form now.
    editore_.chiudi = false;
    esegui_protetto(gestore);
    mostra_campi();
    // The texts are shown again before the close, so the handler's results land in the boxes even
    // when the form stays open.
    if (editore_.chiudi) close();
}

QLineEdit* Teditore_archivio_form::nuovo_edit(int n) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("Edit%1").arg(n));
    // n indexes the 11-slot edit array, so it must be from 1 to 10.
    edit[n] = e;
    return e;
}

QPushButton* Teditore_archivio_form::nuovo_pulsante(const QString& testo, const QString& suggerimento) {
    auto* b = new QPushButton(testo, this);
    b->setAutoDefault(false);  // Enter in a box does not press a button
    if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
    return b;
}

QString testo_cella(const QTableWidget* tabella, int riga, int colonna) {
    const QTableWidgetItem* item = tabella->item(riga, colonna);
    // A cell that was never set has no item and reads as an empty string.
    return item ? item->text() : QString();
}

void imposta_cella(QTableWidget* tabella, int riga, int colonna, const QString& testo) {
    QTableWidgetItem* item = tabella->item(riga, colonna);
    // Creating the missing item means that after this call item(riga, colonna) is never null; the
    // grid forms rely on this when they set flags on the same cell.
    if (!item) {
        item = new QTableWidgetItem();
        tabella->setItem(riga, colonna, item);
    }
    item->setText(testo);
}

}  // namespace idraven
