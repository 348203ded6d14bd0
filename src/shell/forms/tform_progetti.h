// The board of network kinds: twelve pictures, a click chooses the kind of a new project.
#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class QPushButton;

namespace idraven {

// The picture board: 3 rows of 4 cells of 197 x 160 pixels, drawn unscaled at the top-left
// corner of each cell; a mouse release reports its point.
class tavola_progetti : public QWidget {
    Q_OBJECT

public:
    explicit tavola_progetti(QWidget* parent = nullptr);

signals:
    void rilasciato(int x, int y);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
};

class TForm_progetti : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit TForm_progetti(QWidget* parent = nullptr);

    // Activation: the layout for the screen and no kind chosen.
    void inizia();
    void inizia(int SW, int SH);

    // Mouse release on the board at (x, y) in board pixels.
    void scelta2(int x, int y);
    void BitBtn1Click();  // leave without choosing
    void BitBtn2Click();  // accept

    tavola_progetti* DrawGrid1;
    QLabel* Label1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* evento) override;
};

// Shows the board modally (the form "TForm_progetti").
void apri_tform_progetti();

}  // namespace idraven
