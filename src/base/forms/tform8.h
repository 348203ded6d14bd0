// The chart window: created once at start-up and shown modally for every chart. On each
// activation it lays itself out over the whole screen and draws the current painter on
// its canvas; it prints the chart and adds a capture of the screen to the project's
// pictures.
#pragma once

#include <QDialog>
#include <QImage>

#include "platform/qt/cattura_schermo_qt.h"

class QPrinter;
class QPushButton;

namespace idraven {

class TForm8 : public QDialog, public finestra_con_disegno_documento {
    Q_OBJECT

public:
    // The chart window for its life (TForm8::aperta).
    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;
    // The chart window built last and not yet destroyed (nullptr: none).
    static TForm8* aperta();

    // Activation: lays the window out for its screen (or the size given) and redraws.
    void inizia();
    void inizia(int SW, int SH);
    void disponi(int SW, int SH);
    // The chart on the canvas, W x H of the screen.
    void ridisegna();

    void chiudi();
    // "Stampa": landscape, the printer dialog, the chart on one page.
    void vai_stampa();
    // The chart on a printer already set up: one page.
    void stampa_su(QPrinter& stampante);
    // "aggiungi alle immagini progetto": the screen as the project's next picture.
    void nuovostampa();

    const QImage& tela() const { return tela_; }

    // The chart alone (no buttons, nor the band below it kept for them) on a white page:
    // drawn for a window of 616 x 462 pixels with a margin of 12 all round (its 8-point
    // labels stay 8 points on a page's text width), at 3.75 times that resolution.
    QImage immagine_documento() override;

    QPushButton* BitBtn1;  // "&Uscita"
    QPushButton* BitBtn2;  // "aggiungi alle immagini progetto posizione=" and the next number
    QPushButton* BitBtn3;  // "Stampa"

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QImage tela_;
};

}  // namespace idraven
