#include "platform/qt/griglia_qt.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QLineEdit>

namespace idraven {

QLineEdit* editore_cella_aperta(QAbstractItemView* griglia) {
    // the cell editors live on the viewport; a released one lingers there hidden until deleted
    for (QLineEdit* editore : griglia->viewport()->findChildren<QLineEdit*>())
        if (editore->isVisible()) return editore;
    return nullptr;
}

void conferma_cella_aperta(QAbstractItemView* griglia) {
    QLineEdit* editore = editore_cella_aperta(griglia);
    if (!editore) return;
    emit griglia->itemDelegate()->commitData(editore);
    emit griglia->itemDelegate()->closeEditor(editore);
}

}  // namespace idraven
