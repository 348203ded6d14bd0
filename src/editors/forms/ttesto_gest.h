// The text-file editor: an archive text file of kind tipo_testo edited as plain lines.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace idraven {

class Ttesto_gest : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Ttesto_gest(QWidget* parent = nullptr);

    // Activation: layout, caption and the lines of the file.
    void inizia();
    void disponi(int SW, int SH);

    void vai_uscita();  // "&Esci senza salvare"
    void salva_esci();  // "&SALVA,ELABORA,ESCI"

    QTextEdit* RichEdit1;
    QPushButton* OKButton;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* evento) override;
};

// Opens the editor modally on the file of tipo_testo.
void apri_ttesto_gest();

}  // namespace idraven
