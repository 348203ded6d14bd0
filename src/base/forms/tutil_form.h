// The text window: a rich text area filled line by line, with a close and a print
// button. It is created once at start-up.
#pragma once

#include <QDialog>

class QPrinter;
class QPushButton;
class QTextEdit;

namespace idraven {

class Tutil_form : public QDialog {
    Q_OBJECT

public:
    // The text window for its life (Tutil_form::aperta).
    explicit Tutil_form(QWidget* parent = nullptr);
    ~Tutil_form() override;
    // The text window built last and not yet destroyed (nullptr: none).
    static Tutil_form* aperta();

    // Activation: lays the window out for its screen (or the size given).
    void FormActivate();
    void disponi(int SW, int SH);

    void scrivi_riga(const QString& riga);
    void chiudi();
    void stampa();
    void stampa_su(QPrinter& stampante);

    QTextEdit* RichEdit1;
    QPushButton* BitBtn1;  // close
    QPushButton* BitBtn2;  // print

protected:
    void showEvent(QShowEvent* evento) override;
};

}  // namespace idraven
