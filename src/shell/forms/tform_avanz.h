// The calculation progress window "sto calcolando......", and its link to the
// calculation.
#pragma once

#include <QDialog>
#include <QPointer>

#include "base/avanzamento.h"

class QProgressBar;

namespace idraven {

class Tform_avanz : public QDialog {
    Q_OBJECT

public:
    explicit Tform_avanz(QWidget* parent = nullptr);

    void inizia();  // activation: shows the bar

    QProgressBar* ProgressBar1;
    QWidget* ActivityIndicator1;  // drawn still

protected:
    void showEvent(QShowEvent* evento) override;
};

// The window as the calculation opens, moves and closes it: a new window for each
// calculation, shown without waiting, released when closed.
class avanzamento_qt : public avanzamento_calcolo {
public:
    void apri() override;
    void posiziona(int posizione) override;
    void chiudi() override;

    Tform_avanz* finestra() const { return finestra_; }

private:
    QPointer<Tform_avanz> finestra_;
};

// Installs the progress window for the calculation (once, at start-up).
void installa_finestra_avanzamento();

}  // namespace idraven
