// The text input dialog: one edit line under a caption, through which the drawing editor
// asks every free text and every value of a command.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

#include "base/testo.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace idraven {

extern stringa titolo_input;          // caption of the dialog
extern stringa testo_input;           // initial text of the edit line
extern std::uint8_t input_annullato;  // 1: left with "Esco senza modificare"
extern std::string domanda_input;     // question shown above the edit line; none when empty

class Tform_input : public QDialog {
    Q_OBJECT

public:
    // The form releases itself when closed.
    explicit Tform_input(QWidget* parent = nullptr);

    // Activation: input_annullato := 0, caption, question and edit line from titolo_input,
    // domanda_input and testo_input, the layout for the screen, the focus on the edit line.
    void inizia();
    // The layout for a screen of W x H pixels; a question shown takes the lines it needs
    // above the edit line.
    void disponi(int W, int H);

    // "OK" (also Esc): testo_comando := the edit line; close.
    void finisci();
    // "Esco senza modificare": the edit line emptied, input_annullato := 1; close.
    void chefaccio();

    // The edit line's text when the dialog closed, cut to 80 characters.
    static stringa risposta();

    QLabel* Domanda;
    QLineEdit* Edit1;
    QPushButton* btnok;    // "OK"
    QPushButton* BitBtn2;  // "Esco senza modificare"

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // The close box confirms the text as typed.
    void reject() override;
    void done(int esito) override;
};

// chiedi_testo of the Qt interface: the dialog with the caption and the initial text (each
// cut to 80 characters), and the question in the window when it is not the caption; the
// on-screen keyboard option is switched off. The text typed (cut to 80, possibly empty)
// when confirmed by OK, Esc or the close box; nothing when left with "Esco senza modificare".
std::optional<std::string> chiedi_testo_tform_input(const std::string& titolo, const std::string& proposta,
                                                    const std::string& richiesta = {});

}  // namespace idraven
