// The main window: the main menu, the left column of buttons with the clock and the
// calendar, the presentation panel on the right and the start-screen animation between
// them. It lays itself out from the screen size and ends the program.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <filesystem>
#include <functional>

class QAction;
class QCalendarWidget;
class QIcon;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolButton;

namespace idraven {

// The property of the menu items that the form itself hides: the layout leaves them hidden.
inline constexpr const char* voce_nascosta_nel_form = "nascosta_nel_form";
// The property holding the name of an item's picture, loaded on every activation.
inline constexpr const char* immagine_voce = "immagine_voce";

class Tprincip : public QMainWindow {
    Q_OBJECT

public:
    explicit Tprincip(QWidget* parent = nullptr);

    // Activation: run when the window is shown and again after each modal dialog that it
    // opened closes. Lays the window out for the screen it is on.
    void inizia();
    // The layout for a screen of SW x SH pixels.
    void disponi_finestra_principale(int SW, int SH);

    // Handlers of the controls.
    void ESCI();
    void varia_tabulato();
    void Aggiorna_ora();
    void Timer3Timer();
    void mostra_mese_calendario();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BitBtn12Click();
    void Utenza();
    void VAi_al_tutorial();
    void VAi_preferiti();
    void VAi_a_prova();
    void BitBtn1Click();

    // The main menu: an empty unnamed item, then the six named ones.
    QMenu* menu_vuoto;
    QMenu* FILE1;
    QMenu* Grafici1;
    QMenu* ARCHIVI1;
    QMenu* WEB1;
    QMenu* INFO1;
    QMenu* DATI1;
    QMenu* UTILITY1;
    QAction* NUOVO1;               // FILE > "NUOVO"
    QAction* APRI1;                // FILE > "APRI"
    QAction* PROGETTI_RECENTI1;    // FILE > "PROGETTI RECENTI"
    QAction* ESECUZIONE_DIRETTA1;  // FILE > "ESECUZIONE &DIRETTA"
    QAction* ESEMPI_ESTESI1;       // UTILITY > "esegue in modo esteso alcuni esempi"
    QAction* USCITA1;              // FILE > "&USCITA"

    QLabel* Image1;
    QPushButton* BitBtn10;  // examples
    QPushButton* BitBtn11;  // documentation
    QPushButton* BitBtn7;   // favourites
    QPushButton* BitBtn4;   // projects on disk
    QPushButton* BitBtn6;   // exit
    QPushButton* BitBtn8;   // extended or reduced listing
    QPushButton* BitBtn1;   // usage guide
    QPushButton* BitBtn2;   // clock
    QPushButton* BitBtn3;   // month and year of the calendar
    QCalendarWidget* Calendar1;
    QToolButton* SpeedButton1;  // previous month
    QToolButton* SpeedButton2;  // next month
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn9;
    QTextEdit* RichEdit1;   // presentation, also the system information page
    QTextEdit* RichEdit2;   // companion panel of the system information page
    QPushButton* BitBtn12;  // "esci da info sistema"
    QLabel* attendere;
    QTimer* Timer1;  // clock, every second
    QTimer* Timer2;  // runs with no handler
    QTimer* Timer3;  // start-screen animation

    // The program's own pause of the clock and the animation (a chart on screen): while it
    // lasts, neither the window's return on screen nor an activation starts them again.
    void abilita_timer(bool attivi);

    // The picture the animation draws on, as big as the client area.
    const QImage& tela_animazione() const { return tela_; }
    // The part of the client area that a tick of the animation draws on and repaints.
    QRect riquadro_animazione() const;

    // How the program is asked to end (the exit command and the close box). Tests
    // replace it.
    std::function<void()> termina_applicazione;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    // Exposure of the window on the desktop (another virtual desktop, an unmapped window).
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    class pannello;

    QPushButton* pulsante(const QString& testo, const QString& suggerimento = {});
    // The whole menu tree (menu_principale.cpp); the pictures of its items.
    void costruisci_menu();
    void carica_immagini_menu();
    void carica_icona();
    void imposta_voci_menu();
    void cambia_mese(int delta);
    // What the window leaves until it is on screen: run once, after its first paint.
    void dopo_prima_pittura();
    // The window can be seen: shown, not minimized, exposed on the desktop.
    bool in_vista() const;
    // The clock and the animation run while the window can be seen, the animation until its
    // cycle is over; the clock is brought up to date as it comes back.
    void riprendi_timer();
    void ferma_timer();
    // A tick during a calculation (one of its dialogs runs the event loop) would draw nothing:
    // the animation stops, and starts again the first time the event loop waits once the
    // calculation is over.
    void ferma_per_calcolo();
    // Where the animation draws its scene: x, y, width and height as its tick passes them.
    QRectF scena_animazione() const;

    pannello* pannello_;
    QImage tela_;
    bool dipinta_ = false;
    bool timer_abilitati_ = true;
    QMetaObject::Connection attesa_fine_calcolo_;
};

// The program's icon, "reti2.ico" of the images folder: the application's and the main
// window's.
QIcon icona_programma(const std::filesystem::path& cartella_immagini);

// INFO > "Informazioni sistema": the page in the main window's second text box, with its
// exit button; both stay until that button hides them.
void mostra_informazioni_sistema(Tprincip& finestra);

}  // namespace idraven
