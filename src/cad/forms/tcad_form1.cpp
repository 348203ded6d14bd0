/*
 * Keeps the result view's drawing in a white picture that paintEvent copies to the window, and
 * sends clicks, double clicks, wheel steps, keys and the popup menu into the view's commands
 * through su_tela. su_tela lends that picture to the view as canvas 2 for one action at a time.
 * vai_attivazione sizes the window and the picture to the screen before the first draw. Printing
 * gives the view a printer canvas between inizia_stampa and termina_stampa, and immagine_documento
 * draws the same view on a separate page.
 */
#include "cad/forms/tcad_form1.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>

#include "base/errori.h"
#include "base/modello_rete.h"
#include "base/schermo.h"
#include "base/tasti_virtuali.h"
#include "cad/editor_tastiera.h"
#include "cad/forms/tcad_form.h"
#include "cad/schema_bifilare.h"
#include "cad/supercad.h"
#include "cad/vista_comandi.h"
#include "cad/vista_risultati.h"
#include "input/primitive_disegno.h"
#include "input/vista.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/dispositivo_qt.h"
#include "platform/qt/risorse_qt.h"
#include "platform/qt/stampante_testo.h"

namespace idraven {

namespace {

// Built on the first call to istanza and cleared by the destructor, so it never names a destroyed
// form.
Tcad_form1* vista_unica = nullptr;
// Each constructor sets it, so it names the last form built; the destructor clears it only while
// it still names that form.
Tcad_form1* vista_aperta = nullptr;

// PrintScreen, whatever window is in front: one capture a press.
class filtro_printscreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // The filter sees every event of the application; anything but a PrintScreen press returns
        // false and reaches its receiver unchanged.
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Auto-repeat presses are skipped, so holding the key down takes one capture.
        if (tasto->key() != Qt::Key_Print || tasto->isAutoRepeat()) return false;
        // a key press reaches every widget up the chain: take it once, at the receiver
        auto* w = qobject_cast<QWidget*>(oggetto);
        QWidget* fuoco = QApplication::focusWidget();
        QWidget* attiva = QApplication::activeWindow();
        // With no focus widget the active window is the receiver; objects that are not widgets are
        // not excluded by this test.
        if (w && w != (fuoco ? fuoco : attiva)) return false;
        esegui_protetto([] { cattura_schermata_vista(); });
        return true;
    }
};

}  // namespace

void installa_cattura_printscreen() {
    // The static pointer lets repeated calls, one for each vai_attivazione, install one filter;
    // the filter's parent is qApp.
    static filtro_printscreen* filtro = nullptr;
    if (filtro || !qApp) return;
    filtro = new filtro_printscreen(qApp);
    qApp->installEventFilter(filtro);
}

Tcad_form1& Tcad_form1::istanza() {
    if (!vista_unica) vista_unica = new Tcad_form1();
    return *vista_unica;
}

Tcad_form1* Tcad_form1::aperta() { return vista_aperta; }

Tcad_form1::Tcad_form1(QWidget* parent) : QDialog(parent) {
    setObjectName("Tcad_form1");
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setToolTip("per stampare schiacciare <F10> per uscire dalla videata<ESC>");
    setFont(carattere_qt("times new roman", 14));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QAction* portate1 = PopupMenu1->addAction("portate");
    portate1->setObjectName("portate1");
    connect(portate1, &QAction::triggered, this, [this] { su_tela([] { popup_portate(); }); });
    QAction* bifilare = PopupMenu1->addAction("schema bifilare");
    bifilare->setObjectName("schema_bifilare1");
    connect(bifilare, &QAction::triggered, this, [this] {
        esegui_protetto([] { mostra_schema_bifilare(); });
        su_tela([] { riattiva_vista(); });
    });
    // By default the page is set to landscape before the confirmation dialog; a false answer makes
    // inizia_stampa return false.
    prepara_stampante = [this](QPrinter& stampante) {
        stampante.setPageOrientation(QPageLayout::Landscape);
        return conferma_stampante(stampante, this);
    };
    vista_aperta = this;
    installa_filtro_tasti_cad();
}

Tcad_form1::~Tcad_form1() {
    if (vista_aperta == this) vista_aperta = nullptr;
    if (vista_unica == this) vista_unica = nullptr;
}

void Tcad_form1::vai_attivazione() {
    // Falls back to the primary screen, then to larghezza_schermo and altezza_schermo.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize schermo = s ? s->size() : QSize(larghezza_schermo, altezza_schermo);
    vai_attivazione(schermo.width(), schermo.height());
}

void Tcad_form1::vai_attivazione(int SW, int SH) {
    installa_cattura_printscreen();
    // the whole screen: the picture is the window's inside
    const QSize cornice = frameGeometry().size() - geometry().size();
    const int W = std::max(SW - cornice.width(), 1), H = std::max(SH - cornice.height(), 1);
    move(0, 0);
    resize(W, H);
    // The picture is rebuilt only on a size change but always cleared to white; 3780 dots per
    // metre is about 96 dots per inch.
    if (tela_.size() != QSize(W, H)) tela_ = QImage(W, H, QImage::Format_RGB32);
    tela_.setDotsPerMeterX(3780);
    tela_.setDotsPerMeterY(3780);
    tela_.fill(Qt::white);
    setWindowTitle(QString::fromStdString("file=" + file_progetto));
    su_tela([W, H] { idraven::vai_attivazione(W, H, true); });
}

void Tcad_form1::su_tela(const std::function<void()>& azione) {
    // A call made while an outer action already holds the canvas just runs the action; the outer
    // call keeps the device and repaints afterwards.
    if (dispositivo_) {
        azione();
        return;
    }
    {
        // The device lives only in this block, and the canvas slot and dispositivo_ are reset
        // before it is destroyed.
        dispositivo_immagine_qt d(tela_);
        dispositivo_ = &d;
        imposta_tela_dispositivo(2, &d);
        esegui_protetto(azione);
        imposta_tela_dispositivo(2, nullptr);
        dispositivo_ = nullptr;
    }
    // The caption follows didascalia_vista as the action left it, replacing the "file=" title set
    // on activation.
    const QString titolo = QString::fromStdString(didascalia_vista);
    if (windowTitle() != titolo) setWindowTitle(titolo);
    update();
}

bool Tcad_form1::inizia_stampa(int d) {
    // Printer and painter stay in unique_ptrs until every step has worked, so a cancel or a
    // painter that cannot begin frees them.
    auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!prepara_stampante || !prepara_stampante(*stampante)) return false;
    auto pittore = std::make_unique<QPainter>();
    if (!pittore->begin(stampante.get())) throw errore_file("Impossibile aprire la stampante");
    auto* dispositivo = new dispositivo_qt(*pittore);
    // Scale is printer pixels over the on-screen size: a printer area 7000 wide over a 1000-pixel
    // view gives scala_stampa.x of 7.0.
    const int W = larghezza_video > 0 ? larghezza_video : tela_.width();
    const int H = altezza_video > 0 ? altezza_video : tela_.height();
    scala_stampa.x = static_cast<double>(dispositivo->larghezza()) / W;
    scala_stampa.y = static_cast<double>(dispositivo->altezza()) / H;
    stampante_ = stampante.release();
    pittore_stampa_ = pittore.release();
    dispositivo_stampa_ = dispositivo;
    imposta_tela_dispositivo(d, dispositivo);
    return true;
}

void Tcad_form1::termina_stampa(int d) {
    // Tear-down runs in reverse: canvas detached, device deleted, painter ended, then the printer
    // deleted.
    imposta_tela_dispositivo(d, nullptr);
    delete dispositivo_stampa_;
    dispositivo_stampa_ = nullptr;
    if (pittore_stampa_) pittore_stampa_->end();
    delete pittore_stampa_;
    pittore_stampa_ = nullptr;
    delete stampante_;
    stampante_ = nullptr;
}

QImage Tcad_form1::immagine_documento() {
    constexpr int fattore = 3;
    // The view is drawn at W x H and the fine device multiplies by fattore, giving three times the
    // pixels; integer division can drop up to 2 pixels of width.
    constexpr int W = larghezza_immagine_documento / fattore;
    const int H = altezza_vista_documento(W);
    QImage pagina(W * fattore, H * fattore, QImage::Format_RGB32);
    pagina.setDotsPerMeterX(3780);
    pagina.setDotsPerMeterY(3780);
    pagina.fill(Qt::white);
    // a drawing of the view under way goes on on its canvas afterwards
    struct ripristino {
        dispositivo_grafico* in_uso;
        ~ripristino() {
            if (in_uso) imposta_tela_dispositivo(2, in_uso);
        }
    } dopo{dispositivo_};
    {
        dispositivo_immagine_fine_qt d(pagina, fattore);
        disegna_vista_documento(d, W, H);
    }
    return pagina;
}

void Tcad_form1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, tela_);
}

void Tcad_form1::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::RightButton) {
        PopupMenu1->popup(evento->globalPosition().toPoint());
        return;
    }
    // Widget coordinates equal picture coordinates, since paintEvent draws the picture at 0,0.
    const QPoint punto = evento->position().toPoint();
    su_tela([punto] { trovailramo(punto.x(), punto.y()); });
}

void Tcad_form1::mouseDoubleClickEvent(QMouseEvent* evento) {
    const QPoint punto = evento->position().toPoint();
    su_tela([punto] { proprieta_ramo(punto.x(), punto.y()); });
}

// Opposite to the editor's: the wheel turned down pans down.
void Tcad_form1::wheelEvent(QWheelEvent* evento) {
    const int passo = evento->angleDelta().y();
    // A purely horizontal wheel step has no vertical delta and is ignored; only the sign of the
    // step is passed on.
    if (passo == 0) return;
    su_tela([passo] { rotella_vista(passo < 0); });
}

void Tcad_form1::keyPressEvent(QKeyEvent* evento) {
    // Every key is accepted without QDialog's handler, so keys such as Esc do not close the form
    // on their own; PrintScreen is left to the application filter.
    evento->accept();
    if (evento->key() == Qt::Key_Print) return;
    int vk = tasto::da_qt(evento->key(), evento->modifiers().testFlag(Qt::KeypadModifier));
    // letters and main-keyboard digits: their virtual keys are their upper-case codes
    if (vk == 0 && ((evento->key() >= Qt::Key_A && evento->key() <= Qt::Key_Z) ||
                    (evento->key() >= Qt::Key_0 && evento->key() <= Qt::Key_9)))
        vk = evento->key();
    if (vk == 0) return;
    const int W = tela_.width(), H = tela_.height();
    // The home key fits the whole network to the picture instead of going to tastopremuto.
    if (vk == tasto::inizio) {
        su_tela([W, H] {
            adatta_vista_rete(W, H);
            disegna_vista(2);
        });
        return;
    }
    // The zoom is read before the key so the lambda can see whether tastopremuto changed it.
    const double scala = scala_zoom_vista;
    su_tela([vk, W, H, scala] {
        tastopremuto(vk);
        // "+" and "-" zoom about the middle of the view
        if (scala_zoom_vista != scala) {
            zoom_al_centro_vista(W, H, scala);
            disegna_vista(2);
        }
    });
}

}  // namespace idraven
