// What the record-editor forms of the archives share: full-screen set-up on showing (and
// again after a modal box of the form, by an explicit call), the boxes copied to and from
// the editor, the numeric key filter, and the close that a handler asks for.
#pragma once

#include <QDialog>
#include <QObject>
#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace idraven {

class teditore_archivio;

class Teditore_archivio_form : public QDialog {
public:
    Teditore_archivio_form(teditore_archivio& editore, QWidget* parent);

    // Activation: the layout for the screen (or the size given), then the editor's set-up.
    void inizia();
    void inizia(int SW, int SH);
    virtual void disponi(int SW, int SH) = 0;
    // The editor's texts into the controls, and back.
    virtual void mostra_campi();
    virtual void leggi_campi();

    // Edit1..Edit10 where the form has them.
    std::array<QLineEdit*, 11> edit{};

protected:
    // Runs a handler on the editor: the controls are read first and shown again after it;
    // the form closes when the handler asks.
    void esegui(const std::function<void()>& gestore);
    // Every key passes: a typed text that is no number is refused, naming it, when stored.
    QLineEdit* nuovo_edit(int n);
    QPushButton* nuovo_pulsante(const QString& testo, const QString& suggerimento = {});
    void showEvent(QShowEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

    teditore_archivio& editore_;
};

// Table cells: text of a cell (empty when it has no item) and setting one.
QString testo_cella(const QTableWidget* tabella, int riga, int colonna);
void imposta_cella(QTableWidget* tabella, int riga, int colonna, const QString& testo);

}  // namespace idraven
