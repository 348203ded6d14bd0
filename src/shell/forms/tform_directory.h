// The project folders of the disk: a drive box and a folder tree. In folder mode (the options
// grid's work folder) the folder the tree shows when the form closes is its answer.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace idraven {

class Tform_directory : public QDialog {
    Q_OBJECT

public:
    // modo: 1 list mode, 2 folder mode.
    explicit Tform_directory(std::uint8_t modo, const QString& cartella_iniziale, QWidget* parent = nullptr);

    // Placement over a screen of the given size.
    void inizia(int larghezza, int altezza);
    // The tree moves to the folder (as a click on it does); false when it is no folder.
    bool vai_cartella(const QString& cartella);
    // The folder the tree shows.
    QString cartella() const { return cartella_; }

    std::uint8_t modo_elenco_progetti;
    QTreeView* DirectoryListBox1;
    QComboBox* DriveComboBox1;
    QPushButton* BitBtn3;  // "&Uscita"

private:
    void vai_elenco(const QString& cartella);
    QFileSystemModel* modello_;
    QString cartella_;
};

// Folder mode over the whole screen, shown modally: the folder chosen (the starting one when
// nothing was clicked).
QString scegli_cartella_lavoro(const QString& cartella_iniziale, QWidget* parent = nullptr);

}  // namespace idraven
