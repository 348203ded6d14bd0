// The project folders of the disk: a drive box and a folder tree. In list mode (the main
// window) the list shows the project table of the folder clicked in the tree; a project line
// chosen there can be opened, calculated or added to the favourites, and the table saved as
// a text file. In folder mode (the options grid's work folder) the folder the tree shows when
// the form closes is its answer.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <vector>

class QComboBox;
class QFileSystemModel;
class QListWidget;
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
    // The project that "Apri" chose, to be opened once the form has closed; empty otherwise.
    const std::string& progetto_da_aprire() const { return da_aprire_; }

    std::uint8_t modo_elenco_progetti;
    std::string progetto_selezionato;  // the project of the line chosen in the list
    QTreeView* DirectoryListBox1;
    QComboBox* DriveComboBox1;
    QListWidget* ListBox1;
    QPushButton* BitBtn1;  // "Esegui"
    QPushButton* BitBtn2;  // "Aggiungi a preferiti"
    QPushButton* BitBtn3;  // "&Uscita"
    QPushButton* BitBtn4;  // "Apri"
    QPushButton* BitBtn5;  // "&STAMPA"

private:
    void vai_elenco(const QString& cartella);
    void vedoilprogetto(int riga);
    void esegui();
    void aggiungi_a_preferiti();
    void apri();
    void stampa();
    QFileSystemModel* modello_;
    QString cartella_;
    std::vector<std::filesystem::path> file_;  // the projects of the listed folder
    std::string da_aprire_;
};

// Folder mode over the whole screen, shown modally: the folder chosen (the starting one when
// nothing was clicked).
QString scegli_cartella_lavoro(const QString& cartella_iniziale, QWidget* parent = nullptr);

// List mode over the whole screen, shown modally from the work folder (else the projects
// folder); the project chosen with "Apri" is opened after the form has closed.
void apri_tform_directory();

}  // namespace idraven
