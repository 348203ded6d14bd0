// The universal chooser: one list of the kind in tipo_scelta, its parameter controls, and
// the choice left in the chooser's globals.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "editors/scelta_elenchi.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace idraven {

class TListDlg : public QDialog {
    Q_OBJECT

public:
    explicit TListDlg(QWidget* parent = nullptr);

    // Activation: layout for the screen, the list of tipo_scelta, its parameters and the
    // preselected row.
    void inizia();
    void disponi(int SW, int SH);

    // Handlers.
    void selezione();        // a row chosen
    void srclistDblClick();  // recent projects: the same choice
    void RadioGroup1Click();
    void annullato();  // "&Esci nessuna scelta"
    void vai_help();   // the pump help page

    const elenco_scelta& elenco() const { return elenco_; }
    // The connection checked (0..3), -1 none.
    int collegamento() const;
    // The number typed in SpinEdit1 read within the range of what it counts; otherwise nothing
    // and the reason in messaggio.
    std::optional<int> numero_digitato_casella(std::string& messaggio) const;

    QLabel* srclabel;
    QListWidget* srclist;
    QLabel* Label1;
    QLineEdit* SpinEdit1;  // the number of pumps, the speed % or the count, typed
    QGroupBox* RadioGroup1;
    QButtonGroup* voci_RadioGroup1;
    QLabel *Label3, *Label4, *Label5, *Label2;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    parametri_scelta parametri() const;
    elenco_scelta elenco_;
    bool riempimento_ = false;  // the list is being filled: a row selected is no choice
    bool scelto_ = false;       // the form closes with a choice
    // the row and the typed boxes last refused: the click that follows the selection of the
    // same row says it once
    QString rifiutato_;
};

// Shows the chooser modally for the list kind; the value it leaves in indice_scelto.
int apri_tlistdlg(int tipo);

}  // namespace idraven
