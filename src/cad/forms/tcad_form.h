// The drawing editor: created once and shown modally for the current project. It lays
// itself out for the screen, paints the drawing kept in a picture, and hands every click,
// mouse move, wheel step and button to the editor's core; the keys reach it through one
// application event filter.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <map>

class QLabel;
class QMenu;
class QPrinter;
class QPushButton;

namespace idraven {

class dispositivo_grafico;

class Tcad_form : public QDialog {
    Q_OBJECT

public:
    explicit Tcad_form(QWidget* parent = nullptr);
    ~Tcad_form() override;

    // The one editor of the run (created on first use).
    static Tcad_form& istanza();
    // The editor window built last and not yet destroyed (nullptr: none).
    static Tcad_form* aperto();

    // Activation for a project (iniziadisegno2) on the screen, or on the size given.
    void inizia();
    void inizia(int SW, int SH);

    // The buttons, legend, caption and help picture from the editor's state.
    void aggiorna_controlli();
    // The drawing redrawn on the picture (device 1) or printed (3).
    void ridisegna(int dispositivo);
    // The drawing printed on a printer already set up.
    void stampa_su(QPrinter& stampante);
    // How the printer is chosen (landscape, the printer set-up dialog); false when the user
    // cancels. Tests replace it.
    std::function<bool(QPrinter&)> prepara_stampante_cad;

    // The exit button: the save, then the window closes.
    void uscita_da_supercad();

    // Runs an action of the editor protected, with the picture as the editor's canvas, then
    // repaints.
    void su_tela(const std::function<void()>& azione);

    const QImage& tela() const { return tela_; }
    QPushButton* pulsante(int numero) const;
    QMenu* PopupMenu1;
    QLabel* Image1;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void crea_menu();

    QImage tela_;
    dispositivo_grafico* dispositivo_ = nullptr;  // the canvas while an action draws
    std::map<int, QPushButton*> pulsanti_;
};

// The key route of the editor and the result view: installed once on the application.
void installa_filtro_tasti_cad();

}  // namespace idraven
