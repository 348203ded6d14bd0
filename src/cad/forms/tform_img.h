// The double-line schema view: a borderless window over the whole screen with the schema of
// the project's .exp file; arrow keys move it, letters change the labels, "S" prints.
#pragma once

#include <QDialog>
#include <QImage>

#include "cad/schema_bifilare.h"

class QPrinter;

namespace idraven {

// The window's caption: the keys as they act.
inline constexpr const char* titolo_tform_img =
    "Schema  frecce=sposta il disegno  Q=portate L=lunghezze D=diametri H=perdite  S=stampa  Esc=chiudi";

class TForm_img : public QDialog {
    Q_OBJECT

public:
    explicit TForm_img(QWidget* parent = nullptr);

    // Activation: label mode 1, the window over a screen of W x H, the file read again and
    // drawn; every drawing starts from a clean canvas.
    void inizia(int W, int H);
    // A virtual key (tasti_virtuali.h, letters as their capitals).
    void sposta_sx(int tasto);
    void FormMouseMove(int x, int y);
    // The schema on a printer page, coordinates scaled by page/screen.
    void stampa_su(QPrinter& stampante);

    schema_bifilare schema;
    QImage tela;  // what the window shows; cleared before each drawing

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void disegna();
};

// Shows the view modally; it frees itself when closed.
void apri_tform_img();

}  // namespace idraven
