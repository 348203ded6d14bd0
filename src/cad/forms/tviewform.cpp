/*
 * A top-level window that shows one picture in a label sized to it, with the window fixed to the
 * picture's size.
 */
#include "cad/forms/tviewform.h"

#include <QLabel>
#include <QPixmap>

namespace idraven {

TViewForm::TViewForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TViewForm");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("View Form");
    Image1 = new QLabel(this);
    // Empty until mostra_immagine gives it a size.
    Image1->setGeometry(0, 0, 0, 0);
}

void TViewForm::mostra_immagine(const QImage& immagine, const QString& titolo) {
    setWindowTitle(titolo);
    Image1->setPixmap(QPixmap::fromImage(immagine));
    Image1->setGeometry(0, 0, immagine.width(), immagine.height());
    setFixedSize(immagine.size());
}

}  // namespace idraven
