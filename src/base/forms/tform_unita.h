// The pressure-unit form: the unit in which each group of network kinds shows pressures.
#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace idraven {

class Tform_unita : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tform_unita(QWidget* parent = nullptr);

    // Activation: lays the form out over the screen and fills the memo.
    void inizia();
    // The layout for a screen of SW x SH pixels.
    void disponi_form_unita(int SW, int SH);
    // The memo: one line per group, its name in 20 characters and its unit in 10.
    void mostra_unita_gruppi();

    // Handlers of the controls.
    void scelgosx();  // a group chosen: its unit is checked in the unit list
    void scelgodx();  // a unit chosen: it becomes the unit of the chosen group
    void BitBtn1Click();
    void ripristina();

    // The checked item of the unit list, 0-based (-1 none), and checking one.
    int indice_unita() const;
    void imposta_indice_unita(int indice);

    QLabel* Label1;
    QListWidget* ListBox1;
    QGroupBox* RadioGroup1;
    QButtonGroup* voci_RadioGroup1;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
};

// Opens the form modally.
void apri_form_unita();

}  // namespace idraven
