// The result view: the calculated network with one overlay of results, drawn on a picture
// kept by the form. Keys, clicks, wheel and popup go to the view's commands; the arrow keys
// pan through the editor's key route; PrintScreen is watched from the first showing on.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

#include "platform/qt/cattura_schermo_qt.h"

class QMenu;
class QPrinter;

namespace idraven {

class dispositivo_grafico;

class Tcad_form1 : public QDialog, public finestra_con_disegno_documento {
    Q_OBJECT

public:
    explicit Tcad_form1(QWidget* parent = nullptr);
    ~Tcad_form1() override;

    static Tcad_form1& istanza();
    // The view window built last and not yet destroyed (nullptr: none).
    static Tcad_form1* aperta();

    // A new showing on the screen, or on a screen of the size given.
    void vai_attivazione();
    void vai_attivazione(int SW, int SH);

    // Runs an action of the view protected, with the picture as the view's canvas, then
    // repaints the form and its caption.
    void su_tela(const std::function<void()>& azione);

    // How the printer is chosen (landscape, the print dialog); false when cancelled. Tests
    // replace it to print to a PDF file.
    std::function<bool(QPrinter&)> prepara_stampante;

    const QImage& tela() const { return tela_; }
    QMenu* PopupMenu1;

    // The view as it is now (overlay, searches, marks) with the whole network fitted on a
    // white page: drawn for a window 800 pixels wide (its 10-point texts stay 8 points
    // on a page's text width), at three times that resolution. The view on the screen
    // keeps its zoom and origin.
    QImage immagine_documento() override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

public:
    // The printer of a print of the view (servizi_vista).
    bool inizia_stampa(int dispositivo);
    void termina_stampa(int dispositivo);

private:

    QImage tela_;
    dispositivo_grafico* dispositivo_ = nullptr;
    QPrinter* stampante_ = nullptr;
    QPainter* pittore_stampa_ = nullptr;
    dispositivo_grafico* dispositivo_stampa_ = nullptr;
};

// The PrintScreen watcher of the result view: installed once on the application.
void installa_cattura_printscreen();

}  // namespace idraven
