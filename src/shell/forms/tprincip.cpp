/*
 * The program's main window: a left column of buttons and a calendar, a presentation panel on the
 * right, a menu bar, and a start-up animation in between. The animation is drawn into the
 * off-screen image tela_, which the central pannello copies on each paint. Timer3 advances it and
 * repaints only its scene, and Timer1 refreshes the clock button. The timers run only while
 * timer_abilitati_ is set and the window is in view; show, hide, state and expose events stop and
 * restart them. inizia redoes fonts, the animation cycle and the whole layout for the current
 * screen.
 */
#include "shell/forms/tprincip.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDate>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <utility>

#include "base/avanzamento.h"
#include "base/cartelle.h"
#include "base/colori.h"
#include "base/file_dati.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/opzioni.h"
#include "base/orologio.h"
#include "base/schermo.h"
#include "base/utilita.h"
#include "calc/driver/calcola_rete.h"
#include "components/pompe.h"
#include "editors/impostazioni_sito.h"
#include "input/vista.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/dispositivo_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "platform/qt/risorse_qt.h"
#include "shell/attivita.h"
#include "shell/browser_unit.h"
#include "shell/elencoprogetti.h"
#include "shell/fishino.h"
#include "shell/forms/informazioni_sistema_qt.h"

namespace idraven {

namespace {

const char* const titolo_programma = "Programma IDRAVEN 8/01/2023";
// Indexed by month minus one.
const char* const nomi_mesi[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                   "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// Put in the right panel by disponi_finestra_principale only while that panel's document is empty.
const char* const testo_presentazione = R"(
<p align="center"><b><font size="+2">IDRAVEN</font></b><br>
<b>progetto e verifica delle reti di distribuzione dei fluidi</b></p>
<p>Il programma calcola reti del gas in bassa e media pressione, reti idrosanitarie,
impianti di riscaldamento a radiatori e a ventilconvettori, reti antincendio con idranti,
naspi e sprinkler, reti di irrigazione, scarichi degli edifici, fognature, acquedotti,
canali dell'aria, aria compressa, piscine e reti di utenze generiche.</p>
<p>La rete si disegna nell'ambiente grafico: ogni linea è un ramo, e brevi testi posti
vicino ai rami e ai nodi assegnano tubazioni, pezzi speciali, valvole, pompe, utenze e
portate, oppure i dati generali del progetto.</p>
<p>Dal disegno il programma costruisce la rete di calcolo, ne trova le alimentazioni, le
maglie e i percorsi, e risolve portate e pressioni; secondo il tipo di rete dimensiona le
tubazioni, bilancia i circuiti, confronta gli erogatori più e meno favoriti e verifica le
pompe.</p>
<p>I risultati sono scritti in un tabulato che si può stampare o salvare, e da cui si
ottengono il documento Word, la cartella Excel, la pagina HTML e il disegno DXF dello
schema.</p>
<p><b>Per iniziare:</b> FILE &gt; NUOVO per un nuovo progetto, FILE &gt; APRI per un
progetto salvato, oppure il pulsante <b>Esempi</b> per eseguire i progetti di esempio.</p>
)";

// Depth-first search by exact text, & markers included, through every submenu. The first match
// wins, and nullptr comes back when none matches, so the two helpers below do nothing for a
// missing text.
QAction* cerca_voce(QMenu* menu, const QString& testo) {
    for (QAction* a : menu->actions()) {
        if (a->text() == testo) return a;
        if (a->menu())
            if (QAction* trovata = cerca_voce(a->menu(), testo)) return trovata;
    }
    return nullptr;
}

void mostra_voce(QMenu* menu, const QString& testo, bool visibile) {
    if (QAction* a = cerca_voce(menu, testo)) a->setVisible(visibile);
}

void rinomina_voce(QMenu* menu, const QString& vecchio, const QString& nuovo) {
    if (QAction* a = cerca_voce(menu, vecchio)) a->setText(nuovo);
}

// Recursively makes visible every non-separator item not marked with voce_nascosta_nel_form. It
// never hides, so marked items keep whatever visibility they had.
void mostra_voci_non_nascoste(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (!a->property(voce_nascosta_nel_form).toBool()) a->setVisible(true);
        if (a->menu()) mostra_voci_non_nascoste(a->menu());
    }
}

// The three roles are set so the colour holds for push buttons, tool buttons and labels alike.
void imposta_colore_testo(QWidget* w, colore c) {
    QPalette p = w->palette();
    p.setColor(QPalette::ButtonText, colore_qt(c));
    p.setColor(QPalette::WindowText, colore_qt(c));
    p.setColor(QPalette::Text, colore_qt(c));
    w->setPalette(p);
}

// Only the point size changes; family, weight and the rest of the widget's font stay.
void imposta_dimensione(QWidget* w, int punti) {
    QFont f = w->font();
    f.setPointSize(punti);
    w->setFont(f);
}

}  // namespace

// The client area: under the controls it shows the picture of the animation.
class Tprincip::pannello : public QWidget {
public:
    explicit pannello(Tprincip* finestra) : QWidget(finestra), finestra_(finestra) {}

protected:
    // Only the damaged rectangle is copied, at the same coordinates, so tela_ is in panel
    // coordinates; the child controls paint over it.
    void paintEvent(QPaintEvent* evento) override {
        QPainter p(this);
        const QRect r = evento->rect();
        p.drawImage(r, finestra_->tela_, r);
        // dipinta_ flips once. The zero-delay single shot runs dopo_prima_pittura after this paint
        // has returned, once control is back in the event loop.
        if (!finestra_->dipinta_) {
            finestra_->dipinta_ = true;
            Tprincip* f = finestra_;
            QTimer::singleShot(0, f, protetta([f] { f->dopo_prima_pittura(); }));
        }
    }

private:
    Tprincip* finestra_;
};

Tprincip::Tprincip(QWidget* parent)
    : QMainWindow(parent), termina_applicazione([] { QCoreApplication::quit(); }) {
    setObjectName("Tprincip");
    pannello_ = new pannello(this);
    setCentralWidget(pannello_);

    // Main menu
    menu_vuoto = menuBar()->addMenu(QString());
    FILE1 = menuBar()->addMenu("&FILE");
    Grafici1 = menuBar()->addMenu("&Grafici");
    ARCHIVI1 = menuBar()->addMenu("&ARCHIVI");
    WEB1 = menuBar()->addMenu("&WEB");
    INFO1 = menuBar()->addMenu("&INFO");
    DATI1 = menuBar()->addMenu("&DATI");
    UTILITY1 = menuBar()->addMenu("&UTILITY");
    costruisci_menu();

    // Controls, in the order they lie on one another
    Image1 = new QLabel(pannello_);
    Image1->setScaledContents(true);
    BitBtn10 = pulsante("&Esempi", "Esegue gli esempi preinstallati");
    imposta_dimensione(BitBtn10, 12);
    BitBtn11 = pulsante("&Documentazione", "Accede alla documentazione online");
    BitBtn7 = pulsante("Preferiti", "Accesso rapido ai progetti memorizzati come preferiti");
    BitBtn4 = pulsante("&Progetti su disco", "Elenco dei progetti memorizzati");
    BitBtn6 = pulsante("&USCITA ");
    BitBtn8 = pulsante("", "Commuta fra il tabulato di output in forma completa o ridotta");
    BitBtn1 = pulsante("guida uso");
    BitBtn2 = pulsante("");
    BitBtn3 = pulsante("");
    BitBtn5 = pulsante("");
    BitBtn9 = pulsante("");

    Calendar1 = new QCalendarWidget(pannello_);
    Calendar1->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
    // With its navigation bar hidden, the calendar changes month only through the << and >>
    // buttons.
    Calendar1->setNavigationBarVisible(false);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    data_ora oggi = adesso();
    // Today is selected so that mostra_mese_calendario, which reads the selection, names the
    // current month.
    Calendar1->setSelectedDate(QDate(oggi.anno, oggi.mese, oggi.giorno));

    auto piccolo = [this](const QString& testo) {
        auto* b = new QToolButton(pannello_);
        b->setText(testo);
        return b;
    };
    SpeedButton1 = piccolo("<<");
    SpeedButton2 = piccolo(">>");
    SpeedButton3 = piccolo("");
    SpeedButton4 = piccolo("");
    SpeedButton3->hide();
    SpeedButton4->hide();

    RichEdit1 = new QTextEdit(pannello_);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = RichEdit1->palette();
    p.setColor(QPalette::Base, colore_qt(colori::sfondo_info));
    RichEdit1->setPalette(p);

    RichEdit2 = new QTextEdit(pannello_);
    RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // RichEdit2 takes the same rectangle as RichEdit1 and holds the system information; it stays
    // hidden until mostra_informazioni_sistema.
    RichEdit2->hide();

    BitBtn12 = pulsante("esci da info sistema");
    QFont grassetto = BitBtn12->font();
    grassetto.setBold(true);
    BitBtn12->setFont(grassetto);
    imposta_colore_testo(BitBtn12, colori::rosso);
    BitBtn12->hide();

    attendere = new QLabel("attendere", pannello_);
    attendere->hide();

    connect(BitBtn10, &QPushButton::clicked, this, protetta([this] { Utenza(); }));
    connect(BitBtn11, &QPushButton::clicked, this, protetta([this] { VAi_al_tutorial(); }));
    connect(BitBtn7, &QPushButton::clicked, this, protetta([this] { VAi_preferiti(); }));
    connect(BitBtn4, &QPushButton::clicked, this, protetta([this] { VAi_a_prova(); }));
    connect(BitBtn6, &QPushButton::clicked, this, protetta([this] { ESCI(); }));
    connect(BitBtn8, &QPushButton::clicked, this, protetta([this] { varia_tabulato(); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { BitBtn1Click(); }));
    connect(BitBtn12, &QPushButton::clicked, this, protetta([this] { BitBtn12Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, protetta([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, protetta([this] { SpeedButton2Click(); }));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, protetta([this] {
                if (!in_vista()) {
                    Timer1->stop();  // the clock is set again when the window is back
                    return;
                }
                Aggiorna_ora();
            }));
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setInterval(2000);
    // Timer2 runs every 2 seconds with no slot connected in this file.
    Timer2->start();
    Timer3 = new QTimer(this);
    // Timer3 gets its 500 ms interval in inizia and is started only through riprendi_timer.
    connect(Timer3, &QTimer::timeout, this, protetta([this] { Timer3Timer(); }));
    // The clock text is written once now, so the button is not empty before the first tick.
    Aggiorna_ora();
}

// Every button is a child of pannello_; the tooltip is set only when there is text for it.
QPushButton* Tprincip::pulsante(const QString& testo, const QString& suggerimento) {
    auto* b = new QPushButton(testo, pannello_);
    if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
    return b;
}

void Tprincip::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (QWindow* w = windowHandle()) w->installEventFilter(this);  // once: a second call moves it
    // Spontaneous show events come from the window system, for example after a restore. Only a
    // program-initiated show, such as the first one, redoes the layout through inizia.
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
    riprendi_timer();  // back on screen, or a clock tick stopped it before the first show
}

// Frames and clock ticks that nobody sees are not drawn: the timers stop while the window is
// hidden, minimized or not exposed, and the animation goes on from the same step when it is
// back.
void Tprincip::hideEvent(QHideEvent* evento) {
    QMainWindow::hideEvent(evento);
    ferma_timer();
}

void Tprincip::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() != QEvent::WindowStateChange) return;
    // Leaving the minimized state goes through riprendi_timer, which checks again whether the
    // window is in view.
    if (isMinimized())
        ferma_timer();
    else
        riprendi_timer();
}

bool Tprincip::eventFilter(QObject* oggetto, QEvent* evento) {
    // Expose events go to the native QWindow, not to the widget, which is why the filter is
    // installed on windowHandle in showEvent.
    if (evento->type() == QEvent::Expose && oggetto == windowHandle()) {
        if (in_vista())
            riprendi_timer();
        else
            ferma_timer();
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

bool Tprincip::in_vista() const {
    // Without a native window the exposed test is skipped, leaving visibility and the minimized
    // state to decide.
    return isVisible() && !isMinimized() && (!windowHandle() || windowHandle()->isExposed());
}

void Tprincip::abilita_timer(bool attivi) {
    // While this is false, riprendi_timer does nothing, so no event can restart the timers.
    timer_abilitati_ = attivi;
    if (attivi)
        riprendi_timer();
    else
        ferma_timer();
}

void Tprincip::riprendi_timer() {
    // The clock resumes first and is refreshed at once, so the time shown is current before the
    // first tick.
    if (!timer_abilitati_ || !in_vista()) return;
    if (!Timer1->isActive()) {
        Aggiorna_ora();
        Timer1->start();
    }
    // A running or finished animation is left as it is; a finished one keeps its last frame.
    if (Timer3->isActive() || ciclo_animazione_concluso()) return;
    if (animazione_abilitata == 0)
        ferma_per_calcolo();  // started once the calculation is over
    else
        Timer3->start();
}

void Tprincip::ferma_per_calcolo() {
    Timer3->stop();
    // A stored connection means a wait is already registered, so a second one is never added.
    if (attesa_fine_calcolo_) return;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(thread());
    if (!d) return;
    // aboutToBlock fires each time the event loop is about to wait. While animazione_abilitata is
    // still 0 the handler ignores it; at the first wait after it turns non-zero, the handler
    // disconnects itself and resumes the timers.
    attesa_fine_calcolo_ = connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (animazione_abilitata == 0) return;  // a dialog of the calculation is waiting
        // std::exchange empties attesa_fine_calcolo_ as it disconnects, so a later
        // ferma_per_calcolo can register again.
        disconnect(std::exchange(attesa_fine_calcolo_, {}));
        riprendi_timer();
    });
}

void Tprincip::ferma_timer() {
    Timer1->stop();
    Timer3->stop();
}

// What the first paint does not show: the pictures of the menu items (seen once a menu
// opens) and the window's icon.
void Tprincip::dopo_prima_pittura() {
    carica_immagini_menu();
    carica_icona();
}

void Tprincip::closeEvent(QCloseEvent* evento) {
    // The close box ends the program without writing the options or the session log.
    evento->accept();
    // This matches the end of ESCI, without its two writes or its goodbye message.
    termina_applicazione();
}

void Tprincip::inizia() {
    attendere->hide();
    QFont menu = carattere_qt("TIMES NEW ROMAN", 16);
    // Setting the application font by class name also applies to menus and menu bars created
    // later.
    QApplication::setFont(menu, "QMenuBar");
    QApplication::setFont(menu, "QMenu");
    menuBar()->setFont(menu);
    Timer3->setInterval(500);
    inizia_ciclo_animazione();  // the step counter to 20
    riprendi_timer();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

    // On later calls the menu pictures and the window icon are loaded again.
    if (dipinta_) dopo_prima_pittura();  // else once the window is on screen
    INFO1->menuAction()->setVisible(true);
    // Uses the window's screen, else the primary screen, else the stored larghezza_schermo and
    // altezza_schermo.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    disponi_finestra_principale(schermo.width(), schermo.height());
    setWindowTitle(titolo_programma);
    // Exact text, so it hides only the lower-case item of that name in the two menus.
    for (QMenu* m : {DATI1, UTILITY1}) mostra_voce(m, "canali a pelo libero a sezione trapezia", false);
}

void Tprincip::disponi_finestra_principale(int SW, int SH) {
    imposta_schermo(SW, SH);
    larghezza_video = SW;
    // The window is 97.5% of the screen height, the left column 20% of its width and the right
    // panel 40%. On 1920 x 1080 that gives H = 1053, W1 = 384 and W2 = 768.
    const int H = static_cast<int>(0.975 * SH);
    const int W1 = static_cast<int>(0.2 * SW);
    const int W2 = static_cast<int>(0.4 * SW);
    const int font_schermo = dimensione_font_schermo();

    // The window frame, where there is one, counts in its size.
    QSize cornice = frameGeometry().size() - geometry().size();
    move(0, 0);
    resize(SW - cornice.width(), H - cornice.height());

    Image1->setGeometry(1, 0, W1, static_cast<int>(0.15 * SH));

    // A button unit of 7% of the screen height: 75 pixels on a 1080-high screen.
    const int B = static_cast<int>(0.07 * SH);
    int alto = 0;
    // Stacks widgets from y 0 down, each starting at the running alto, so call order is column
    // order. The column starts level with Image1, which was created earlier and so lies under the
    // buttons.
    auto colonna = [&](QWidget* w, int altezza) {
        w->setGeometry(1, alto, W1, altezza);
        alto += altezza;
    };
    colonna(BitBtn10, B);
    colonna(BitBtn11, B);
    colonna(BitBtn7, B);
    colonna(BitBtn4, B);
    // "&USCITA " is 1.7 units high: 127 pixels when B is 75.
    colonna(BitBtn6, static_cast<int>(1.7 * B));
    imposta_dimensione(BitBtn6, SW == 1024 ? 18 : 22);
    colonna(BitBtn8, static_cast<int>(0.75 * B));
    // The label follows tabulato_esteso here; varia_tabulato later writes different wording for
    // the same two states.
    BitBtn8->setText(tabulato_esteso == 1 ? "tabulato completo" : "tabulato ridotto");
    colonna(BitBtn1, static_cast<int>(0.75 * B));
    colonna(BitBtn2, static_cast<int>(0.75 * B));
    BitBtn2->setFont(carattere_qt("times new roman", 0));
    imposta_colore_testo(BitBtn2, colori::blu);
    BitBtn2->show();
    colonna(BitBtn3, static_cast<int>(0.03 * SH));
    BitBtn3->setFont(carattere_qt("times new roman", 0));
    imposta_colore_testo(BitBtn3, colori::blu);
    BitBtn3->show();
    // The month button is labelled before the calendar is placed, from the selected date.
    mostra_mese_calendario();
    colonna(Calendar1, 4 * B);
    Calendar1->setFont(carattere_qt("times new roman", SW < 1025 ? 12 : 14));
    Calendar1->show();

    // The << and >> row sits 5 pixels under the calendar. Each button is half the column wide and
    // 90% of the month button's height.
    const int sotto = Calendar1->y() + Calendar1->height() + 5;
    const int mezzo = W1 / 2;
    const int alto_piccoli = static_cast<int>(0.9 * BitBtn3->height());
    SpeedButton1->setGeometry(1, sotto, mezzo, alto_piccoli);
    SpeedButton2->setGeometry(1 + mezzo, sotto, mezzo, alto_piccoli);
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->setFont(carattere_qt("times new roman", 0));
        imposta_colore_testo(b, colori::blu);
        b->show();
    }

    // These get the screen-dependent size; BitBtn10, BitBtn6 and SpeedButton1 keep the fonts set
    // for them elsewhere.
    for (QWidget* w :
         {static_cast<QWidget*>(BitBtn11), static_cast<QWidget*>(BitBtn7), static_cast<QWidget*>(BitBtn4),
          static_cast<QWidget*>(BitBtn8), static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2),
          static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(SpeedButton2)})
        imposta_dimensione(w, font_schermo);

    // The right panel sits at x = SW - W2, one pixel down, 90% of H high. On 1920 x 1080 that is x
    // 1152, width 768, height 947.
    const QRect pannello_destro(SW - W2, 1, W2, static_cast<int>(0.9 * H));
    const QFont carattere_pannello = carattere_qt("TIMES NEW ROMAN", SW == 1024 ? 10 : 14);
    RichEdit1->setGeometry(pannello_destro);
    RichEdit1->setFont(carattere_pannello);
    // the presentation is laid out once, in its own font (lines reach the panel only from a
    // calculation or a project read, after the window is on screen)
    if (RichEdit1->document()->isEmpty()) RichEdit1->setHtml(testo_presentazione);
    // Each layout returns to the presentation: RichEdit1 shown, RichEdit2 and the
    // system-information exit button hidden.
    RichEdit1->show();
    RichEdit2->setGeometry(pannello_destro);
    RichEdit2->setFont(carattere_pannello);
    RichEdit2->hide();

    QFont carattere_info = carattere_qt("courier new", font_schermo);
    carattere_info.setBold(true);
    BitBtn12->setFont(carattere_info);
    // Placed under Image1 and half as wide as the panel; mostra_informazioni_sistema later moves
    // it.
    BitBtn12->setGeometry(Image1->x() + 15, Image1->y() + Image1->height() + 10, RichEdit1->width() / 2,
                          static_cast<int>(0.05 * H));

    BitBtn9->hide();
    BitBtn5->hide();
    BitBtn8->show();
    BitBtn11->show();
    BitBtn12->hide();

    // Menu visibility and renames are redone last, on every layout.
    imposta_voci_menu();
}

namespace {

void carica_immagini(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        // The immagine_voce property holds the resource name. Items without it are left alone, and
        // a resource that does not load clears the item's icon.
        const QString nome = a->property(immagine_voce).toString();
        if (!nome.isEmpty()) {
            const QImage img = immagine_risorsa(nome);
            a->setIcon(img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
        }
        if (a->menu()) carica_immagini(a->menu());
    }
}

}  // namespace

QIcon icona_programma(const std::filesystem::path& cartella_immagini) {
    // The icon file is resolved within the given images folder.
    return QIcon(QString::fromStdString(risolvi_file_dati(cartella_immagini, "reti2.ico").string()));
}

// from the program folder the start-up set, which need not be the executable's
void Tprincip::carica_icona() { setWindowIcon(icona_programma(cartella_immagini)); }

void Tprincip::carica_immagini_menu() {
    for (QMenu* m : {FILE1, Grafici1, ARCHIVI1, WEB1, INFO1, DATI1, UTILITY1}) carica_immagini(m);
}

void Tprincip::imposta_voci_menu() {
    mostra_voci_non_nascoste(ARCHIVI1);
    mostra_voci_non_nascoste(DATI1);
    mostra_voci_non_nascoste(UTILITY1);
    mostra_voce(UTILITY1, "Imp Sprinklers", false);
    mostra_voce(UTILITY1, "VALVOLE", false);
    mostra_voce(UTILITY1, "Canali  a pelo libero a sezione circolare", false);
    mostra_voce(ARCHIVI1, "DETTAGLI DETENTORI", false);
    rinomina_voce(Grafici1, "GRAFICI POMPE", "grafici pompe");
    rinomina_voce(Grafici1, "PERCORSI IDRAULICI", "percorsi idraulici");
    rinomina_voce(Grafici1, "DETTAGLIO &RAMO", "dettagli ramo");
}

void Tprincip::mostra_mese_calendario() {
    QDate d = Calendar1->selectedDate();
    // QDate months run 1..12, hence the minus one.
    BitBtn3->setText(QString::fromUtf8(nomi_mesi[d.month() - 1]) + " " +
                     QString::fromStdString(str_intero(d.year(), 4)));
}

// A month before or after; a day that the new month lacks becomes its last day.
void Tprincip::cambia_mese(int delta) {
    // QDate::addMonths keeps the day where it can and otherwise clamps it, so 31 March minus one
    // month gives the last day of February. Only an invalid date stops the change.
    QDate d = Calendar1->selectedDate().addMonths(delta);
    if (!d.isValid()) return;
    Calendar1->setSelectedDate(d);
    // Shows the month of the new date, since the hidden navigation bar cannot.
    Calendar1->setCurrentPage(d.year(), d.month());
    mostra_mese_calendario();
}

void Tprincip::SpeedButton1Click() { cambia_mese(-1); }
void Tprincip::SpeedButton2Click() { cambia_mese(1); }

// BitBtn2 serves as the clock.
void Tprincip::Aggiorna_ora() { BitBtn2->setText(QString::fromStdString(testo_data_ora_breve(adesso()))); }

// Between the left column and the presentation panel.
QRectF Tprincip::scena_animazione() const {
    // The scene starts at the right edge of the left column and at the top of BitBtn10. It spans
    // the screen width minus both columns and is as tall as RichEdit1: on 1920 x 1080, x 384,
    // width 768, height 947.
    return QRectF(BitBtn10->x() + BitBtn10->width(), BitBtn10->y(),
                  larghezza_schermo - RichEdit1->width() - BitBtn10->width(), RichEdit1->height());
}

QRect Tprincip::riquadro_animazione() const {
    const QRectF s = scena_animazione();
    const ingombro_animazione i = ingombro_fotogramma(s.x(), s.y(), s.width(), s.height());
    // ingombro_fotogramma gives the frame's bounds within the scene. Built from two corner points,
    // the QRect includes both of them, and the intersection keeps the repaint inside the panel.
    return QRect(QPoint(i.sinistra, i.alto), QPoint(i.destra, i.basso)) & pannello_->rect();
}

void Tprincip::Timer3Timer() {
    // The same self-stop as the clock's: riprendi_timer restarts it once the window is back in
    // view.
    if (!in_vista()) {
        Timer3->stop();
        return;
    }
    if (animazione_abilitata == 0) {
        ferma_per_calcolo();
        return;
    }
    // When the panel has changed size, tela_ is replaced by a transparent image of the new size
    // with the old content kept at the top left. On the first tick that yields a fully transparent
    // canvas.
    if (tela_.size() != pannello_->size()) {
        QImage nuova(pannello_->size(), QImage::Format_ARGB32_Premultiplied);
        nuova.fill(Qt::transparent);
        QPainter copia(&nuova);
        copia.drawImage(0, 0, tela_);
        copia.end();
        tela_ = nuova;
    }
    bool disegnata = false;
    {
        // The inner block ends the drawing device before the panel is asked to repaint from tela_.
        dispositivo_immagine_qt tela(tela_);
        const QRectF s = scena_animazione();
        disegnata = avanza_animazione_avvio(tela, s.x(), s.y(), s.width(), s.height());
    }
    if (ciclo_animazione_concluso()) Timer3->stop();  // its last frame stays on screen
    if (!disegnata) return;
    // only the scene is repainted, without the controls that lie over its edges
    QRegion da_ridipingere(riquadro_animazione());
    // The rectangles of visible direct children are removed from the region.
    for (QWidget* controllo : pannello_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (controllo->isVisible()) da_ridipingere -= controllo->geometry();
    pannello_->update(da_ridipingere);
}

void Tprincip::varia_tabulato() {
    // Any value other than 1 becomes 1, so the switch always lands on 0 or 1.
    tabulato_esteso = tabulato_esteso == 1 ? 0 : 1;
    BitBtn8->setText(tabulato_esteso == 1 ? "output esteso attivo" : "output ridotto attivo");
}

void Tprincip::ESCI() {
    // a settings file that cannot be written is said once, and the program closes all the same
    std::string non_scritti;
    // Each write runs on its own, so a failed options write does not skip the session log; each
    // failure adds one line to the message.
    const auto scrivi = [&non_scritti](const auto& scrittura) {
        try {
            scrittura();
        } catch (const std::exception& e) {
            non_scritti += std::string(e.what()) + "\n";
        }
    };
    scrivi([] { scrivi_opzioni_tutte(); });
    // The session log goes to attivita.txt in the archives base folder.
    scrivi([] { registra_sessione_lavoro(risolvi_file_dati(cartella_archivi_base, "attivita.txt")); });
    if (non_scritti.empty())
        ui().messaggio(tipo_messaggio::informazione, "Arrivederci alla prossima sessione!");
    else
        ui().messaggio(tipo_messaggio::errore,
                       non_scritti +
                           "Le impostazioni e il registro delle attività di questa sessione non sono "
                           "stati salvati. Il programma si chiude.");
    // The program ends whether or not the files were written.
    termina_applicazione();
}

void Tprincip::BitBtn12Click() {
    // Both text panels are hidden, so the right side stays empty until the next inizia.
    RichEdit1->hide();
    BitBtn12->hide();
    RichEdit2->hide();
}

// The forms behind these buttons open once they exist; until then a notice says so.
void Tprincip::Utenza() {
    // When mostra_form_o_avviso returns true, the window is laid out again afterwards.
    if (mostra_form_o_avviso("Tformexempi")) inizia();
}

void Tprincip::VAi_al_tutorial() {
    // The documentation browser on the index "documentazione_idraven/indice.htm" (the local
    // copy unless the web documentation is chosen).
    pagina_assoluta = 0;
    // When apri_pagina_browser returns false, funzione_non_disponibile is called instead.
    if (!apri_pagina_browser(indirizzo_sito() + "documentazione_idraven/indice.htm"))
        funzione_non_disponibile();
}

void Tprincip::VAi_preferiti() {
    comando_preferiti();  // the favourite projects; the one chosen is opened
    // The layout is redone whatever the favourites command did.
    inizia();
}

void Tprincip::VAi_a_prova() {
    if (mostra_form_o_avviso("Tform_directory")) inizia();
}

void Tprincip::BitBtn1Click() {
    if (mostra_form_o_avviso("TForm_GUIDA")) inizia();
}

// Swaps the presentation for RichEdit2 and raises it and the exit button above their siblings. The
// button is placed at 35% of the screen width, 10 pixels below the << button's top, and a quarter
// of the screen wide: on a 1920-wide screen, x 672 and width 480.
void mostra_informazioni_sistema(Tprincip& w) {
    w.RichEdit2->clear();
    w.RichEdit2->show();
    w.RichEdit2->raise();
    w.RichEdit1->hide();
    QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    const int SW = s ? s->size().width() : larghezza_schermo;
    w.BitBtn12->setText("esci da info sistema");
    QFont carattere = carattere_qt("courier new", dimensione_font_schermo());
    carattere.setBold(true);
    w.BitBtn12->setFont(carattere);
    w.BitBtn12->setGeometry(static_cast<int>(0.35 * SW), w.SpeedButton1->y() + 10,
                            static_cast<int>(0.25 * SW), w.BitBtn12->height());
    w.BitBtn12->show();
    w.BitBtn12->raise();
    // The lines are built from facts gathered for the same screen s that the layout used.
    for (const std::string& riga : righe_informazioni_sistema(raccogli_fatti_sistema(s)))
        w.RichEdit2->append(QString::fromStdString(riga));
}

}  // namespace idraven
