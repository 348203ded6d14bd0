// The software updates: the site's update list, and its execution.
#pragma once

#include <QDialog>
#include <string>

class QPushButton;
class QTextEdit;

namespace idraven {

class TForm17 : public QDialog {
    Q_OBJECT

public:
    explicit TForm17(QWidget* parent = nullptr);

    // Layout for a screen of the given size; reads the update list and lists it.
    void inizia(int larghezza, int altezza);
    // A line of the box: "%" bold italic 12, "&" red 12 (the mark dropped), others as they are.
    void scrivi_riga_aggiornamento(const std::string& riga);
    // "scarico i files di aggiornamento".
    void esegui_aggiornamenti();

    QTextEdit* RichEdit1;
    QPushButton* BitBtn1;  // "scarico i files di aggiornamento"
    QPushButton* BitBtn2;  // "esco senza scaricare", then "Uscita"
};

void apri_tform17();

}  // namespace idraven
