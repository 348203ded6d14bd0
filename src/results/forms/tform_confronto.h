// The comparison of project files: up to four files chosen from the disk (two in mode 2),
// calculated and compared in one listing.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace idraven {

class Tform_confronto : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tform_confronto(QWidget* parent = nullptr);

    // Activation: empties the names, lays the form out over the screen, sets the captions;
    // mode 2 hides the third and fourth file.
    void inizia();
    void inizia(int SW, int SH);

    // Handlers of the controls.
    void scelgoilfile(int k);  // file button k: the open dialog fills slot k
    void cancella(int k);      // label k: the slot emptied, the label shows its number
    void BitBtn6Click();       // "Es&egui": the chosen files
    void BitBtn7Click();       // "D&emo": the example files
    void BitBtn8Click();       // "D&ocumentazione"

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* BitBtn1;  // " file 1"
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;  // "&Esci"
    QPushButton* BitBtn6;  // "Es&egui"
    QPushButton* BitBtn7;  // "D&emo"
    QPushButton* BitBtn8;  // "D&ocumentazione"

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QLabel* etichetta(int k) const;
    QPushButton* bottone_file(int k) const;
    void mostra_nomi();
};

// Creates the form in the mode of modo_confronto, shows it modally and returns when it is
// closed.
void apri_tform_confronto();

}  // namespace idraven
