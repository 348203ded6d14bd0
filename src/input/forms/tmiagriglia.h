// The grid of the drawing texts: number, text, category and line of every text; the texts of
// a line or beginning with a word; corrections typed in the grid written back into the
// drawing after a question; the printout of the grid.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace idraven {

class Tmiagriglia : public QDialog {
    Q_OBJECT

public:
    // A new window frees itself when it is closed.
    explicit Tmiagriglia(QWidget* parent = nullptr);

    // Activation: the editor's keys off, the layout for the screen (or the size given), the
    // grid filled from the drawing texts, the result box emptied.
    void inizia();
    void inizia(int SW, int SH);
    void disponi(int SW, int SH);

    // Handlers of the buttons.
    void cercaparola();
    void esegui_correzione();
    void vai_stampa();
    void fine();

    // The differences between the grid and the texts into the result box, then, when the
    // user confirms, every text := its cell upper-cased.
    void applica_correzioni_testi();
    // The grid on a printer already chosen; the pages printed.
    int stampa_su(QPrinter& stampante);

    // The cells of the text column, row by row, as typed.
    std::vector<std::string> celle_testi();

    QLabel* Label2;             // column heading
    QTableWidget* StringGrid1;  // number, text, category, line
    QPushButton* BitBtn2;       // "&USCITA"
    QLabel* Label1;
    QLineEdit* Edit1;      // the line number or the word to find
    QPushButton* BitBtn1;  // "Cerca"
    QPushButton* BitBtn4;  // "esegui modifiche ai testi"
    QPushButton* BitBtn3;  // "Stampa"
    QTextEdit* RichEdit1;  // search results and corrections

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::string cella(int riga, int colonna) const;
    void mostra_righe(const std::vector<std::string>& righe, bool aggiungi);
};

}  // namespace idraven
