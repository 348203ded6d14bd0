// The software switches: three ticks kept in opzioni_programma.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace idraven {

class Topzioni_form : public QDialog {
    Q_OBJECT

public:
    explicit Topzioni_form(QWidget* parent = nullptr);

    // Layout for a screen of the given size; the ticks from opzioni_programma.
    void inizia(int larghezza, int altezza);

    QListWidget* CheckListBox1;
    QPushButton* BitBtn1;  // "Esci"

protected:
    // The ticks go back to opzioni_programma however the form closes.
    void done(int risultato) override;
};

void apri_topzioni_form();

}  // namespace idraven
