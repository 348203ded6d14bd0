/*
 * Hosts the drawing editor as a Qt dialog; istanza creates one Tcad_form and the destructor clears
 * both pointers to it. Buttons, context menu, mouse and wheel call the core inside su_tela, which
 * binds device 1 to an in-memory picture for the call. It then refreshes the buttons from the
 * core's button table and repaints by copying that picture. Keys do not pass through the dialog:
 * an application-wide filter sends each press in the editor or result view to
 * procedura_tastiera_cad. Printing draws the same content on device 3, scaled from screen to page.
 */
#include "cad/forms/tcad_form.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/file_dati.h"
#include "base/schermo.h"
#include "base/tasti_virtuali.h"
#include "cad/editor_mouse.h"
#include "cad/editor_tastiera.h"
#include "cad/griglia_sprinkler.h"
#include "cad/supercad.h"
#include "input/forms/tmiagriglia.h"
#include "input/primitive_disegno.h"
#include "input/vista.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/dispositivo_qt.h"
#include "platform/qt/risorse_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

// The codes of tasto::qt must equal Qt's, so Qt key values can go straight into tasto::da_qt; a
// mismatch stops the build.
static_assert(tasto::qt::escape == Qt::Key_Escape && tasto::qt::f1 == Qt::Key_F1 &&
              tasto::qt::f12 == Qt::Key_F12 && tasto::qt::plus == Qt::Key_Plus &&
              tasto::qt::minus == Qt::Key_Minus && tasto::qt::apostrophe == Qt::Key_Apostrophe &&
              tasto::qt::question == Qt::Key_Question && tasto::qt::insert == Qt::Key_Insert &&
              tasto::qt::del == Qt::Key_Delete && tasto::qt::page_up == Qt::Key_PageUp &&
              tasto::qt::down == Qt::Key_Down && tasto::qt::shift == Qt::Key_Shift &&
              tasto::qt::caps_lock == Qt::Key_CapsLock && tasto::qt::print == Qt::Key_Print &&
              tasto::qt::backspace == Qt::Key_Backspace && tasto::qt::digit_0 == Qt::Key_0);

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The keys of the editor and of the result view, taken once per press from the widget that
// receives it, whatever the focused control; the key then goes on.
class filtro_tasti_cad : public QObject {
public:
    using QObject::QObject;

protected:
    // Only presses on the focus widget (or the active window when nothing has focus) are taken. A
    // press is delivered to several objects as it propagates, and this check keeps one command per
    // press. It always returns false, so the key still reaches its widget.
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(oggetto);
        if (!w) return false;
        QWidget* attiva = QApplication::activeWindow();
        QWidget* fuoco = QApplication::focusWidget();
        if (!attiva || w != (fuoco ? fuoco : attiva)) return false;
        finestra_tasti finestra = finestra_tasti::altra;
        // Windows are told apart by object name; a press in any other window is left alone.
        if (attiva->objectName() == "Tcad_form")
            finestra = finestra_tasti::editor;
        else if (attiva->objectName() == "Tcad_form1")
            finestra = finestra_tasti::vista_risultati;
        if (finestra == finestra_tasti::altra) return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // The keypad modifier tells keypad plus and minus from the main keys.
        const int vk = tasto::da_qt(tasto->key(), tasto->modifiers().testFlag(Qt::KeypadModifier));
        const bool ripetuto = tasto->isAutoRepeat();
        // Editor keys run with the canvas bound, as their commands draw on device 1; result-view
        // keys run under esegui_protetto only and redraw through the view services.
        if (finestra == finestra_tasti::editor)
            Tcad_form::istanza().su_tela([&] { procedura_tastiera_cad(vk, ripetuto, finestra); });
        else
            esegui_protetto([&] { procedura_tastiera_cad(vk, ripetuto, finestra); });
        return false;
    }
};

// editor_unico is the instance istanza hands out; editor_aperto is what aperto() reports; the
// destructor clears each one that points at it.
Tcad_form* editor_unico = nullptr;
Tcad_form* editor_aperto = nullptr;

}  // namespace

void installa_filtro_tasti_cad() {
    static filtro_tasti_cad* filtro = nullptr;
    // Installed once, and only when a QApplication exists; the filter is parented to qApp.
    if (filtro || !qApp) return;
    filtro = new filtro_tasti_cad(qApp);
    qApp->installEventFilter(filtro);
}

Tcad_form& Tcad_form::istanza() {
    // Created on first use and kept; later calls return the same dialog.
    if (!editor_unico) editor_unico = new Tcad_form();
    return *editor_unico;
}

Tcad_form* Tcad_form::aperto() { return editor_aperto; }

Tcad_form::Tcad_form(QWidget* parent) : QDialog(parent) {
    setObjectName("Tcad_form");
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setToolTip(
        "Per inserire un comando selezionarlo(il bottone diventa rosso) e poi cliccare sul punto del disegno "
        "dove va "
        "posizionato");
    // One button per number in ordine_pulsanti_cad plus button 12 with left-aligned text; the map
    // is keyed by the core's button numbers.
    for (int n : ordine_pulsanti_cad) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("BitBtn%1").arg(n));
        pulsanti_[n] = b;
    }
    pulsanti_[12] = new QPushButton(this);
    pulsanti_[12]->setObjectName("BitBtn12");
    pulsanti_[12]->setStyleSheet("text-align: left");
    // Buttons take no focus and are never default, so Enter does not click them.
    for (auto& [n, b] : pulsanti_) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setMouseTracking(true);
        const int numero = n;
        // Button 1 closes the editor and runs outside su_tela; every other button goes to
        // premi_pulsante_cad with the canvas bound.
        if (numero == 1)
            connect(b, &QPushButton::clicked, this, protetta([this] { uscita_da_supercad(); }));
        else
            connect(b, &QPushButton::clicked, this,
                    [this, numero] { su_tela([numero] { premi_pulsante_cad(numero); }); });
    }
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    Image1->hide();
    crea_menu();
    // The print asks for landscape and the user's confirmation; a false answer cancels it in
    // ridisegna.
    prepara_stampante_cad = [this](QPrinter& stampante) {
        stampante.setPageOrientation(QPageLayout::Landscape);
        return conferma_stampante(stampante, this);
    };
    // Set at construction, so aperto() reports the editor from its creation to its destruction,
    // not only while it is shown.
    editor_aperto = this;
    installa_filtro_tasti_cad();
}

Tcad_form::~Tcad_form() {
    if (editor_aperto == this) editor_aperto = nullptr;
    if (editor_unico == this) editor_unico = nullptr;
}

QPushButton* Tcad_form::pulsante(int numero) const {
    const auto p = pulsanti_.find(numero);
    return p == pulsanti_.end() ? nullptr : p->second;
}

void Tcad_form::crea_menu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Each entry runs its action on the canvas; an empty glyph name gives an entry without icon.
    auto voce = [this](const char* testo, const char* glifo, std::function<void()> azione) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(testo));
        if (*glifo) a->setIcon(QIcon(QPixmap::fromImage(immagine_risorsa(glifo))));
        connect(a, &QAction::triggered, this, [this, azione] { su_tela(azione); });
    };
    voce("entità inserite con le coordinate", "tabella", [] { video_informazioni(); });
    voce("tutti i testi", "tabella", [this] {
        // After the text grid closes, the keyboard is switched back on and the canvas redrawn.
        if (!vai_riepilogo_entita()) return;
        auto* griglia = new Tmiagriglia(this);
        griglia->inizia();
        griglia->exec();
        tastiera_attiva = 1;
        ridisegna_cad(1);
    });
    voce("importa file dxf", "puntino_blu", [] { vaidxfimport(); });
    voce("inserisci file rete", "puntino_blu", [] { inseriscifile(); });
    voce("inserisci file cad", "puntino_blu", [] { filecad(); });
    voce("centra il disegno", "", [] { vai_centra_disegno(); });
    voce("sposta il disegno orizzontalmente", "", [] { vai_sposta(); });
    voce("sposta il disegno verticalmente", "", [] { sposta_verticale(); });
    voce("STAMPA", "printer", [] { vai_stampa_cad(); });
    voce("vai alla videata dei dati generali", "puntino_verde", [] { vai_datigen(); });
    voce("inserisci griglia rami", "", [] {
        // The branch grid goes at the last world point, truncated to whole units; the canvas is
        // redrawn only when the insertion reports success.
        if (inserisci_griglia_rami(static_cast<std::int32_t>(ultimo_punto_mondo_x),
                                   static_cast<std::int32_t>(ultimo_punto_mondo_y)))
            ridisegna_cad(1);
    });
}

void Tcad_form::inizia() {
    // The canvas size comes from the dialog's screen, else the primary screen, else the stored
    // screen size.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    inizia(schermo.width(), schermo.height());
}

void Tcad_form::inizia(int SW, int SH) {
    const QSize cornice = frameGeometry().size() - geometry().size();
    move(0, 0);
    resize(SW - cornice.width(), SH - cornice.height());
    // The picture is reallocated only when the size changes, and is cleared to white each time.
    if (tela_.size() != QSize(SW, SH)) tela_ = QImage(SW, SH, QImage::Format_RGB32);
    tela_.setDotsPerMeterX(3780);  // 96 dpi: points on the picture as on the screen
    tela_.setDotsPerMeterY(3780);
    tela_.fill(Qt::white);
    // The help picture sits at (100,100), half the screen wide and high, hidden until
    // aiuto_grafico_visibile is set.
    Image1->setGeometry(100, 100, SW / 2, SH / 2);
    const auto aiuto = risolvi_file_dati(cartella_immagini, "aiuto_grafico.bmp");
    Image1->setPixmap(QPixmap(q(aiuto.string())));
    // iniziadisegno2 runs with the canvas bound, so whatever it draws lands on the picture.
    su_tela([SW, SH] { iniziadisegno2(SW, SH); });
}

void Tcad_form::su_tela(const std::function<void()>& azione) {
    // Reentrant: when a device is already bound (a command run from inside another), the action
    // runs directly, so binding, refresh and repaint happen once, at the outermost call.
    if (dispositivo_) {
        azione();
        return;
    }
    {
        // The device lives only for this block; the action runs through esegui_protetto, then
        // device 1 is unbound before d is destroyed.
        dispositivo_immagine_qt d(tela_);
        dispositivo_ = &d;
        imposta_tela_dispositivo(1, &d);
        esegui_protetto(azione);
        imposta_tela_dispositivo(1, nullptr);
        dispositivo_ = nullptr;
    }
    // Buttons and title follow the core's table, then a repaint of the picture is scheduled.
    aggiorna_controlli();
    update();
}

void Tcad_form::ridisegna(int dispositivo) {
    // Devices above 2 are the printer: a new high-resolution printer each time, cancelled when no
    // preparer is set or it refuses.
    if (dispositivo > 2) {
        QPrinter stampante(QPrinter::HighResolution);
        if (!prepara_stampante_cad || !prepara_stampante_cad(stampante)) return;
        stampa_su(stampante);
        return;
    }
    su_tela([this] {
        // narrower screens have no frame: the area is cleared here all the same
        dispositivo_->penna(colori::bianco, 1, stile_penna::nessuna);
        dispositivo_->pennello(colori::bianco, stile_pennello::pieno);
        dispositivo_->rettangolo(0, 0, tela_.width() + 1, tela_.height() + 1);
        disegna_cad(1);
    });
}

void Tcad_form::stampa_su(QPrinter& stampante) {
    QPainter pittore;
    // A printer that cannot start throws errore_file; after this, fine unbinds device 3 on every
    // exit, an exception from disegna_cad included.
    if (!pittore.begin(&stampante)) throw errore_file("Impossibile aprire la stampante");
    dispositivo_qt d(pittore);
    struct fine_stampa {
        ~fine_stampa() { imposta_tela_dispositivo(3, nullptr); }
    } fine;
    // Scale is page size over the size the drawing was laid out for (larghezza_video and
    // altezza_video when set, else the canvas); e.g. a 9000-dot page over a 1500-pixel screen
    // gives 6 in x.
    const int W = larghezza_video > 0 ? larghezza_video : tela_.width();
    const int H = altezza_video > 0 ? altezza_video : tela_.height();
    scala_stampa.x = static_cast<double>(d.larghezza()) / W;
    scala_stampa.y = static_cast<double>(d.altezza()) / H;
    imposta_tela_dispositivo(3, &d);
    dispositivo_disegno = 3;
    disegna_cad(3);
    pittore.end();
}

void Tcad_form::aggiorna_controlli() {
    // Each property is set only when it differs, so refreshes after every mouse move do not
    // restyle unchanged buttons.
    for (auto& [n, b] : pulsanti_) {
        const tpulsante_cad& p = pulsante_cad(n);
        const QString testo = q(p.didascalia);
        if (b->text() != testo) b->setText(testo);
        if (b->toolTip() != q(p.suggerimento)) b->setToolTip(q(p.suggerimento));
        const QString glifo = q(p.glifo);
        // The glyph name is kept as a property to tell whether the icon must be reloaded.
        if (b->property("glifo").toString() != glifo) {
            b->setProperty("glifo", glifo);
            b->setIcon(glifo.isEmpty() ? QIcon() : QIcon(QPixmap::fromImage(immagine_risorsa(glifo))));
        }
        // Button 12 keeps its left alignment in every style; the rosso flag gives red text.
        const QString stile =
            QString(n == 12 ? "text-align: left; " : "") + (p.rosso ? "color: #FF0000" : "color: #000000");
        if (b->styleSheet() != stile) b->setStyleSheet(stile);
        // A width of 0 keeps the current geometry, and a point size of 0 the current font.
        if (p.larghezza > 0) b->setGeometry(p.x, p.y, p.larghezza, p.altezza);
        if (p.punti > 0 && b->font().pointSize() != p.punti) b->setFont(carattere_qt("arial", p.punti));
        b->setVisible(p.visibile);
    }
    Image1->setVisible(aiuto_grafico_visibile != 0);
    if (Image1->isVisible()) Image1->raise();
    if (windowTitle() != q(didascalia_cad)) setWindowTitle(q(didascalia_cad));
}

// The core's exit runs first, then the dialog closes.
void Tcad_form::uscita_da_supercad() {
    idraven::uscita_da_supercad();
    accept();
}

void Tcad_form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The picture is copied at the top-left; any part of the window beyond it stays white.
    p.drawImage(0, 0, tela_);
}

void Tcad_form::mousePressEvent(QMouseEvent* evento) {
    const QPoint punto = evento->position().toPoint();
    // The right button is 2, any other 1. The core's answer decides whether the context menu
    // opens, at the fixed screen point (40,30).
    const int tasto = evento->button() == Qt::RightButton ? 2 : 1;
    bool menu = false;
    su_tela([&] { menu = gestisci_mouse(tasto, punto.x(), punto.y()); });
    if (menu) PopupMenu1->popup(QPoint(40, 30));
}

// A double click comes in place of the second press.
void Tcad_form::mouseDoubleClickEvent(QMouseEvent* evento) {
    const QPoint punto = evento->position().toPoint();
    su_tela([&] { FormDblClick(punto.x(), punto.y()); });
}

void Tcad_form::mouseMoveEvent(QMouseEvent* evento) {
    const QPoint punto = evento->position().toPoint();
    bool anteprima = false;
    // Mouse moves run without binding the canvas: a preview triggers a full redraw, otherwise only
    // the buttons are refreshed.
    esegui_protetto([&] { anteprima = movimento_mouse(punto.x(), punto.y()); });
    if (anteprima)
        ridisegna(1);
    else
        aggiorna_controlli();
}

void Tcad_form::wheelEvent(QWheelEvent* evento) {
    // A negative delta (wheel towards the user) moves the view up, a positive one down; each event
    // is one step, whatever its size.
    const int passo = evento->angleDelta().y();
    if (passo == 0) return;
    su_tela([passo] {
        if (passo < 0)
            sposta_vista_su();
        else
            sposta_vista_giu();
        ridisegna_cad(1);
        aggiorna_stato_cad();
    });
}

// The keys are the filter's: no Esc or Enter of the dialog itself.
void Tcad_form::keyPressEvent(QKeyEvent* evento) { evento->accept(); }

}  // namespace idraven
