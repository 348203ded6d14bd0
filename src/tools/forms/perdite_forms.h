// What the two loss calculator forms share: the layout of their radio groups and the
// set-up that follows an operation.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>

namespace idraven {

// The items of a radio group, one under the other below its caption.
inline void disponi_voci(QGroupBox* gruppo, QButtonGroup* voci, int alto) {
    const int margine = 8;
    const int titolo = gruppo->fontMetrics().height() + margine;
    for (QAbstractButton* voce : voci->buttons())
        voce->setGeometry(margine, titolo + voci->id(voce) * alto, gruppo->width() - 2 * margine, alto);
}

// An operation of the form that may show the viewer, the chart or a message box: the wait
// cursor while it runs, then the form's set-up, also when it throws.
template <class Form, class Azione>
void con_riattivazione(Form& form, Azione azione) {
    form.setCursor(Qt::WaitCursor);
    try {
        azione();
    } catch (...) {
        form.inizia();
        throw;
    }
    form.inizia();
}

}  // namespace idraven
