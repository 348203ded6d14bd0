#include "platform/qt/griglia_qt.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QLineEdit>
#include <vector>

namespace idraven {

QLineEdit* editore_cella_aperta(QAbstractItemView* griglia) {
    // the view's own record of the editor open on its current cell
    auto* editore = qobject_cast<QLineEdit*>(griglia->indexWidget(griglia->currentIndex()));
    return editore && editore->isVisible() ? editore : nullptr;
}

void conferma_cella_aperta(QAbstractItemView* griglia) {
    // every editor still shown goes to its cell, the current cell's last: its text is the newest;
    // a released editor lingers hidden until deleted, and a line edit the view did not open is
    // ignored by the view
    QLineEdit* corrente = editore_cella_aperta(griglia);
    std::vector<QLineEdit*> editori;
    for (QLineEdit* editore : griglia->viewport()->findChildren<QLineEdit*>())
        if (editore->isVisible() && editore != corrente) editori.push_back(editore);
    if (corrente) editori.push_back(corrente);
    for (QLineEdit* editore : editori) {
        emit griglia->itemDelegate()->commitData(editore);
        emit griglia->itemDelegate()->closeEditor(editore);
    }
}

}  // namespace idraven
