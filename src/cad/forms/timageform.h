// The picture picker: the BMP pictures of the pictures folder with a preview and the
// picture's size; the name chosen goes to immagine_scelta. The picture view beside it shows
// the same picture at its own size.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;

namespace idraven {

class TViewForm;

class TImageForm : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed; vista is the picture view it fills (may be null).
    explicit TImageForm(TViewForm* vista = nullptr, QWidget* parent = nullptr);

    // Activation: the list of the pictures of cartella_immagini, its path as the caption,
    // the layout for the screen.
    void inizia();
    // The layout for a screen of W x H pixels.
    void disponi(int W, int H);
    // The ".bmp" files of the pictures folder (any case of the extension), by name.
    void elenca_immagini();

    // Handlers: a file clicked, "&Esci senza confermare", "&Conferma la scelta ed Esci".
    void Vedo();
    void BitBtn1Click();
    void BitBtn2Click();

    QListWidget* FileListBox1;
    QLabel* Image1;  // the preview, stretched
    QLabel* Label1;  // "anteprima"
    QLabel* Label4;  // "immagini"
    QLabel* Label5;  // the folder note, then the picture's name and size
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPointer<TViewForm> vista;

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int esito) override;

private:
    bool risposto_ = false;
};

// Creates the picker and its picture view, shows the picker modally; immagine_scelta holds
// the answer afterwards.
void apri_timageform();

}  // namespace idraven
