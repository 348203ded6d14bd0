// The web examples: the site's list; a double click downloads one and calculates it.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace idraven {

class Tform_elenco : public QDialog {
    Q_OBJECT

public:
    explicit Tform_elenco(QWidget* parent = nullptr);

    // Layout for a screen of the given size, then the list of elenco_web.txt.
    void inizia(int larghezza, int altezza);
    // Double click on list line k (from 1).
    void doppio_clic(int k);

    QListWidget* ListBox1;
    QPushButton* BitBtn1;  // "&USCITA"
};

void apri_tform_elenco();

}  // namespace idraven
