// Item grids: the cell editor a form reads before it reads the cells.
#pragma once

class QAbstractItemView;
class QLineEdit;

namespace idraven {

// The editor of the cell being typed on the grid; nullptr when none is open.
QLineEdit* editore_cella_aperta(QAbstractItemView* griglia);

// The text of a cell editor still open on the grid (a button pressed by its key, the close
// box) goes to its cell, and the editor closes.
void conferma_cella_aperta(QAbstractItemView* griglia);

}  // namespace idraven
