// The parametric study form: the script editor, the view of the network file, the grid of
// the ten study values, the cycle choice, "Qassegnata" and the preset studies.
#pragma once

#include <QDialog>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace idraven {

class Tvreport : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tvreport(QWidget* parent = nullptr);

    // Activation: the study cleared, the captions of tipo_report, empty script and view.
    void inizia();
    void inizia(int SW, int SH);

    // Handlers of the controls.
    void BitBtn2Click();                   // read a .ese file
    void registrafile();                   // save the .ese file
    void BitBtn4Click();                   // "&Esegui "
    void BitBtn5Click();                   // "&Leggi il file .RETE"
    void BitBtn6Click();                   // "&Schema rete"
    void BitBtn7Click();                   // "&Documentazione"
    void seleziona_parametrico(int voce);  // preset 0..6
    void scelgo_iterazione(int voce);      // 0 none, 1 Y+, 2 Z+, 3 W+

    // The file's lines in Memo2; false with a message when it does not exist.
    bool mostra_file_rete_studio(const std::string& file);
    // Form to study state (script, grid, "Qassegnata") and back.
    void trasferisci_al_modello();
    void mostra_dal_modello();

    QPlainTextEdit* Memo1;  // the script
    QPlainTextEdit* Memo2;  // the network file
    QPlainTextEdit* Memo3;  // the notes of the form, hidden
    QTableWidget* StringGrid1;
    QGroupBox* RadioGroup1;
    QButtonGroup* scelte_ciclo;
    QCheckBox* CheckBox1;  // "Qassegnata"
    QListWidget* ListBox1;
    QPushButton* BitBtn1;  // "&Esci"
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;

protected:
    void showEvent(QShowEvent* evento) override;
};

// Creates the form for tipo_report tipo (1 "report_variabili", 2 "rinterrogazione"), shows it
// modally and returns when it is closed.
void apri_tvreport(int tipo);

}  // namespace idraven
