// The page window: one page of the text pages, read-only, with a print button.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QFrame;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace idraven {

class Tform6 : public QDialog {
    Q_OBJECT

public:
    // A new window frees itself when it is closed.
    explicit Tform6(QWidget* parent = nullptr);

    // Activation: lays the window out for its screen (or the size given) and fills the
    // text area with lines 1..num_righe_pagina of the main listing.
    void inizia();
    void inizia(int SW, int SH);
    void disponi(int SW, int SH);

    void chiudi();
    void stampa();
    // Writes the page's lines to a printer already chosen; the pages printed.
    int stampa_su(QPrinter& stampante);

    QFrame* Panel1;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;  // "&ESCI"
    QPushButton* BitBtn2;  // "stampa"

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::vector<std::string> righe_pagina() const;
};

// Shows a text page (the lines of num_righe_pagina) in a new page window, modally.
void mostra_finestra_pagina(const std::string& titolo);

}  // namespace idraven
