// The examples browser: the 98 example projects grouped by network kind, each with the icon
// of its group; a click shows the example's picture and explanation, a double click
// calculates it and closes the browser.
#pragma once

#include <QDialog>
#include <QImage>
#include <filesystem>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace idraven {

class Tformexempi : public QDialog {
    Q_OBJECT

public:
    explicit Tformexempi(QWidget* parent = nullptr);

    // Activation for a screen of the given size: explanations read, list sorted and filled,
    // layout.
    void inizia(int larghezza, int altezza);
    // Click on list position p (1..98): picture and explanation of its example.
    void vedo_esempio(int posizione);
    // Double click on position p: "calcolando..", the example run, the browser closed.
    void caricaesempio(int posizione);

    // The picture file shown by the last click (empty before any).
    const std::filesystem::path& immagine_mostrata() const { return immagine_mostrata_; }

    QListWidget* ListBox1;
    QLabel* Image1;
    QTextEdit* RichEdit1;
    QPushButton* BitBtn1;  // "&USCITA"
    QLabel* Label1;        // "calcolando.."

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    std::filesystem::path immagine_mostrata_;
};

// The 13 category icons (64 x 64), icon k for category k; null pictures where a resource is
// missing.
const std::vector<QImage>& icone_categorie_esempi();

// Shown modally over the whole screen from the main window's "&ESEMPI".
void apri_tformexempi();

}  // namespace idraven
