/*
 * The results viewer: a full-screen dialog whose read-only text area shows the run listing, with
 * buttons to print it, save it as RTF, and open the program's other windows. Each activation, on
 * the first program-driven show or on return from a window opened here through riattiva, lays out
 * the buttons and refills the area. It does so through riempi_visore, feeding area_testo_qt, into
 * a new document. A right click on the text area is caught in eventFilter and opens PopupMenu1
 * instead of the standard menu. apri_toutput_rtf builds one, hides the network buttons in mode 10,
 * and runs it modally.
 */
#include "base/forms/toutput_rtf.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextDocument>
#include <cmath>
#include <filesystem>
#include <new>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/interfaccia_utente.h"
#include "base/modello_rete.h"
#include "base/rtf.h"
#include "base/stato_vista.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "base/visore.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/interfaccia_qt.h"
#include "platform/qt/stampante_testo.h"
#include "platform/qt/testo_ricco_qt.h"

namespace idraven {

namespace {

// A text document as the run model fills it. Successive lines of one style go in with one
// insertion, each a block of its own: a long listing is in the area in a fraction of a
// second.
class area_testo_qt : public area_visore {
public:
    // The cursor starts at the end of the document and opens one edit block that covers the whole
    // fill. The destructor closes it, so the document lays out once rather than once per line.
    explicit area_testo_qt(QTextDocument& documento) : cursore_(&documento) {
        cursore_.movePosition(QTextCursor::End);
        cursore_.beginEditBlock();
    }
    ~area_testo_qt() override {
        try {
            // Lines still waiting are written before the block closes. Running out of memory here
            // is swallowed so that endEditBlock still runs.
            scarica();
        } catch (const std::bad_alloc&) {
        }
        cursore_.endEditBlock();
    }

    // A paragraph with one run is held back and batched with the runs around it. A paragraph with
    // several runs first writes out the batch, then goes straight in through
    // aggiungi_paragrafo_qt. The result is false only when memory runs out.
    bool aggiungi_paragrafo(const paragrafo_rtf& paragrafo) override {
        try {
            if (paragrafo.size() == 1) {
                const tratto_rtf& t = paragrafo.front();
                if (!in_attesa_.isEmpty() || righe_in_attesa_ > 0) {
                    // Example: three one-run lines in the same style become one insertText with
                    // two separators between them. A fourth line in another style writes those
                    // three out and starts a new batch.
                    if (stile_uguale(t, stile_)) {
                        // insertText turns a paragraph separator into a new block, so each batched
                        // line still gets a block of its own.
                        in_attesa_ += QChar::ParagraphSeparator;
                        aggiungi_testo(t.testo);
                        ++righe_in_attesa_;
                        return true;
                    }
                    scarica();
                }
                stile_ = t;
                aggiungi_testo(t.testo);
                righe_in_attesa_ = 1;
                return true;
            }
            scarica();
            aggiungi_paragrafo_qt(cursore_, paragrafo, primo_);
        } catch (const std::bad_alloc&) {
            return false;
        }
        primo_ = false;
        return true;
    }

private:
    static bool stile_uguale(const tratto_rtf& a, const tratto_rtf& b) {
        return a.carattere == b.carattere && a.punti == b.punti && a.grassetto == b.grassetto &&
               a.corsivo == b.corsivo && a.tinta == b.tinta;
    }
    void aggiungi_testo(const std::string& t) {
        QString q = QString::fromStdString(t);
        // Breaks inside a run become line separators so they stay within the run's block. A plain
        // newline would start a new block.
        q.replace('\n', QChar::LineSeparator);
        q.replace('\r', QChar::LineSeparator);
        in_attesa_ += q;
    }
    // The lines waiting, as blocks in their style.
    void scarica() {
        if (righe_in_attesa_ == 0) return;
        const QTextCharFormat formato = formato_tratto(stile_);
        // The first text in the document goes into the empty block the cursor is already in. Later
        // batches open a new block. primo_ is shared with the multi-run path, so only one block is
        // ever reused.
        if (primo_)
            cursore_.setBlockCharFormat(formato);
        else
            cursore_.insertBlock(cursore_.blockFormat(), formato);
        cursore_.insertText(in_attesa_, formato);
        in_attesa_.clear();
        righe_in_attesa_ = 0;
        primo_ = false;
    }

    QTextCursor cursore_;
    bool primo_ = true;
    tratto_rtf stile_;
    QString in_attesa_;
    int righe_in_attesa_ = 0;
};

void imposta_carattere(QWidget* w, int punti) { w->setFont(carattere_qt("Times new roman", punti)); }

}  // namespace

Toutput_rtf::Toutput_rtf(QWidget* parent) : QDialog(parent) {
    setObjectName("Toutput_rtf");
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);

    SpeedButton7 = new QPushButton("Piezometrica", this);
    SpeedButton7->setFocusPolicy(Qt::NoFocus);

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setContextMenuPolicy(Qt::NoContextMenu);
    // Mouse events on a text edit arrive at its viewport, so the filter goes there.
    RichEdit1->viewport()->installEventFilter(this);

    BitBtn1 = pulsante("&Esci", false);
    SpeedButton1 = pulsante("Stam&pa", true);
    SpeedButton2 = pulsante("&Salva come testo", true);
    SpeedButton3 = pulsante("&Schemi", true);
    SpeedButton3->setStatusTip("visualizza gli schemi");
    SpeedButton5 = pulsante("&Curve pompe", true);
    SpeedButton4 = pulsante("&Opzioni export", true);
    BitBtn2 = pulsante("&Piezometrica", false);
    SpeedButton6 = pulsante("&Torna al progetto", true);
    SpeedButton8 = pulsante("&grafici serbatoi", true);
    SpeedButton2->setMouseTracking(true);
    // Moves over the save button reach eventFilter, which clears the override cursors.
    SpeedButton2->installEventFilter(this);

    PopupMenu1 = new QMenu(this);
    taglia1 = PopupMenu1->addAction("taglia");
    copia1 = PopupMenu1->addAction("copia");
    incolla1 = PopupMenu1->addAction("incolla");
    // the listing is read-only
    taglia1->setEnabled(false);
    incolla1->setEnabled(false);

    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { vai_fine(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, protetta([this] { vai_stampa(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, protetta([this] { vai_salva(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, protetta([this] { DISEGNO(); }));
    connect(SpeedButton5, &QPushButton::clicked, this, protetta([this] { vai_grafici_pompe(); }));
    connect(SpeedButton4, &QPushButton::clicked, this, protetta([this] { vai_opzioni(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { BitBtn2Click(); }));
    connect(SpeedButton7, &QPushButton::clicked, this, protetta([this] { vai_piezometrica(); }));
    connect(SpeedButton6, &QPushButton::clicked, this, protetta([this] { SpeedButton6Click(); }));
    connect(SpeedButton8, &QPushButton::clicked, this, protetta([this] { SpeedButton8Click(); }));
    connect(taglia1, &QAction::triggered, this, protetta([this] { vai_taglia(); }));
    connect(copia1, &QAction::triggered, this, protetta([this] { vai_copia(); }));
    connect(incolla1, &QAction::triggered, this, protetta([this] { vai_incolla(); }));

    // vai_stampa asks through this member, and prints only when the member is set and returns
    // true.
    scegli_stampante = [this](QPrinter& stampante) { return conferma_stampante(stampante, this); };
}

QPushButton* Toutput_rtf::pulsante(const QString& testo, bool velocita) {
    auto* b = new QPushButton(testo, this);
    b->setAutoDefault(false);
    // Buttons built with velocita true never take the keyboard focus when clicked.
    if (velocita) b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void Toutput_rtf::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) esegui_protetto([this] { inizia(); });
}

void Toutput_rtf::inizia() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize schermo = s ? s->size() : QSize(1024, 768);
    inizia(schermo.width(), schermo.height());
}

void Toutput_rtf::inizia(int SW, int SH) {
    // 1. caption
    if (windowTitle().isEmpty())
        setWindowTitle(QString::fromStdString("[file:" + file_progetto +
                                              "] -->tasto dx mouse abilita taglia/copia/incolla<--"));
    if (visore_ridotto == 1) setWindowTitle("tasto dx mouse abilita taglia/copia/incolla");

    // 2. the whole screen
    QSize cornice = frameGeometry().size() - geometry().size();
    move(0, 0);
    resize(SW - cornice.width(), SH - cornice.height());
    // Example: a 1024 x 768 screen gives u of about 108 and h = 48. Each button's width is a
    // multiple of u.
    const int u = arrotonda(SW / 9.5);
    const int h = arrotonda(SH * 0.0625);

    // 3. the text area, read-only: what it shows is what is printed and saved
    RichEdit1->setFont(carattere_qt("COURIER NEW", 16));
    RichEdit1->setGeometry(5, 5, arrotonda(0.98 * SW), arrotonda(0.825 * SH));
    RichEdit1->setReadOnly(true);
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // 4. the buttons: sizes and fonts
    const bool schermo_1024 = SW == 1024;
    struct misura {
        QPushButton* b;
        double larghezza;
        int punti;
    };
    // With modo_visore at 10 the exit button is twice as wide. On a 1024-wide screen three labels
    // drop to 10 points.
    const misura misure[] = {
        {BitBtn1, modo_visore == 10 ? 2.5 : 1.25, 16},
        {SpeedButton1, 0.8, 16},
        {SpeedButton2, 1, schermo_1024 ? 10 : 12},
        {SpeedButton3, 1, schermo_1024 ? 10 : 16},
        {SpeedButton5, 1, 12},
        {SpeedButton4, 1, schermo_1024 ? 10 : 12},
        {BitBtn2, 1.1, 12},
        {SpeedButton6, 1, 12},
        {SpeedButton8, 1.1, 12},
    };
    for (const misura& m : misure) {
        m.b->resize(arrotonda(m.larghezza * u), h);
        imposta_carattere(m.b, m.punti);
    }
    // The button sits at the text area's top-left corner and is lowered beneath the area.
    SpeedButton7->setGeometry(5, 5, u, h);
    SpeedButton7->lower();

    // 5. tank charts; 6. the network buttons
    SpeedButton8->setVisible(serbatoi_presenti == 1 && !rete_acquedotto());
    // Entries 1 to 5 of pulsanti_visore switch the five network buttons, one each.
    SpeedButton3->setVisible(pulsanti_visore[1] == 1);
    SpeedButton5->setVisible(pulsanti_visore[2] == 1);
    SpeedButton4->setVisible(pulsanti_visore[3] == 1);
    BitBtn2->setVisible(pulsanti_visore[4] == 1);
    SpeedButton6->setVisible(pulsanti_visore[5] == 1);

    // the row under the text area: each shown button 1 pixel right of the one before
    const int alto = RichEdit1->y() + RichEdit1->height() + 3;
    int sinistra = 5;
    for (const misura& m : misure) {
        // Hidden buttons are skipped, so the visible ones close up with no gaps.
        if (m.b->isHidden()) continue;
        m.b->move(sinistra, alto);
        sinistra += m.b->width() + 1;
    }

    // 7. the stored listing, whatever a window opened from the viewer did to the flag that
    // sends new lines to it. The text is built in a document of its own, which the area
    // lays out as its lines come into view.
    {
        auto* documento = new QTextDocument(RichEdit1);
        // The plain-text editor needs a plain-text layout on any document it is given.
        documento->setDocumentLayout(new QPlainTextDocumentLayout(documento));
        // No undo history is kept for a fill that is never edited.
        documento->setUndoRedoEnabled(false);
        // plain Latin text in a monospaced font: laid out without shaping, which costs most
        // of the layout of a long listing and changes no glyph of it
        QFont carattere = carattere_qt("COURIER NEW", 16);
        carattere.setStyleStrategy(QFont::PreferNoShaping);
        documento->setDefaultFont(carattere);
        {
            // The inner scope makes the area's destructor write out the last lines and close the
            // edit block before the document goes to the editor.
            area_testo_qt area(*documento);
            riempi_visore(area);
        }
        // the area frees the document it replaces, a child of its own
        RichEdit1->setDocument(documento);
    }

    // 8. a help document in place of the listing while examples run
    if (!file_help.empty() && esecuzione_esempi == 1) {
        std::filesystem::path documento = risolvi_file_dati(cartella_documentazione, file_help);
        setWindowTitle(QString::fromStdString(" file:" + documento.string()));
        std::error_code ec;
        // The overload with an error code does not throw, so a path that cannot be checked is
        // reported as missing.
        if (!std::filesystem::is_regular_file(documento, ec)) {
            ui().messaggio(tipo_messaggio::errore, "il file=" + documento.string() + " non esiste!");
        } else if (auto testo = carica_rtf(documento)) {
            mostra_documento_rtf(*RichEdit1, *testo);
        } else {
            ui().messaggio(tipo_messaggio::errore,
                           "il file=" + documento.string() + " non è un documento rtf leggibile!");
        }
    }

    // 9.
    BitBtn1->setFocus();
    // The exit button gets the keyboard focus and the text starts at its top.
    RichEdit1->moveCursor(QTextCursor::Start);
}

void Toutput_rtf::nascondi_pulsanti_rete() {
    for (QPushButton* b :
         {BitBtn2, SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton5})
        b->hide();
}

// A window opened from the viewer has closed: the viewer is activated again.
void Toutput_rtf::riattiva(bool mostrato) {
    // Nothing is redone when the other window did not open.
    if (mostrato) inizia();
}

void Toutput_rtf::vai_fine() { close(); }

namespace {

// Whether the text area holds something to print or save.
bool testo_presente(const QPlainTextEdit& area) {
    // Text made only of whitespace counts as empty.
    return !area.document()->toPlainText().trimmed().isEmpty();
}

}  // namespace

void Toutput_rtf::vai_stampa() {
    if (!testo_presente(*RichEdit1)) {
        ui().messaggio(tipo_messaggio::informazione, "il tabulato è vuoto: non c'è niente da stampare");
        return;
    }
    QPrinter stampante(QPrinter::HighResolution);
    if (scegli_stampante && scegli_stampante(stampante)) stampa_su(stampante);
}

void Toutput_rtf::stampa_su(QPrinter& stampante) {
    // The print job gets no document name.
    stampante.setDocName(QString());
    stampa_documento_testo(stampante, *RichEdit1->document());
}

void Toutput_rtf::vai_salva() {
    if (!testo_presente(*RichEdit1)) {
        ui().messaggio(tipo_messaggio::informazione, "il tabulato è vuoto: non c'è niente da salvare");
        return;
    }
    auto nome = ui().chiedi_file_da_salvare("scrivi il file rtf", "output progetti|*.rtf", "", "");
    // Cancelling, or giving an empty name, saves nothing.
    if (!nome || nome->empty()) return;
    std::filesystem::path percorso(*nome);
    // The extension is added only when there is none: "risultati" becomes "risultati.rtf", while
    // "out.txt" stays as it is.
    if (!percorso.has_extension()) percorso += ".rtf";
    // What is saved is whatever the area holds at the time, which may be the help document.
    salva_rtf(percorso, documento_da_testo(*RichEdit1->document()));
}

void Toutput_rtf::DISEGNO() {
    // With no branches nothing opens. vista_iniziale depends on whether any errors were logged.
    if (num_rami < 1) return;
    vista_iniziale = num_log_errori != 0 ? 100 : 1;
    riattiva(mostra_form_o_avviso("Tcad_form1"));
}

void Toutput_rtf::vai_grafici_pompe() {
    if (num_pompe_presenti() == 0) {
        ui().messaggio(tipo_messaggio::informazione, "nessuna pompa!");
        return;
    }
    riattiva(mostra_form_o_avviso("grafici_pompe_rete"));
}

void Toutput_rtf::vai_opzioni() {
    // Export options need at least two branches.
    if (num_rami < 2) return;
    riattiva(mostra_form_o_avviso("Tdialogo_output"));
}

// This button and SpeedButton7 open the same window.
void Toutput_rtf::BitBtn2Click() { riattiva(mostra_form_o_avviso("mostra_piezometrica")); }

void Toutput_rtf::vai_piezometrica() { riattiva(mostra_form_o_avviso("mostra_piezometrica")); }

void Toutput_rtf::SpeedButton6Click() {
    if (file_progetto.empty()) {
        ui().messaggio(tipo_messaggio::informazione,
                       "per tornare al progetto bisognava salvare il progetto quando si usciva dall "
                       "ambiente grafico!");
        return;
    }
    // the general data of the project's kind, then the drawing
    bool mostrato = mostra_form_o_avviso("TFORM_GEN");
    // The drawing opens only when the general data window has been shown.
    if (mostrato && mostra_form_o_avviso("Tcad_form")) {
        // the listing shown is that of the drawing as the editor left it, refused or not,
        // under the name it was saved as
        setWindowTitle(QString());
        try {
            // The listing is calculated again from the drawing while the viewer stays open.
            ricalcola_nel_visore();
        } catch (...) {
            // On a failure the viewer is refilled with whatever the calculation had written, and
            // the error goes on to the caller.
            riattiva(true);  // what the calculation wrote before it failed, not the old listing
            throw;
        }
    }
    riattiva(mostrato);
}

void Toutput_rtf::SpeedButton8Click() {
    bool mostrato = false;
    if (dati_generali.quote_variabili == 1) mostrato = mostra_form_o_avviso("Tmio_dialogo");
    // The call comes before ||, so the aqueduct chart opens even when the first window was already
    // shown.
    if (rete_acquedotto()) mostrato = mostra_form_o_avviso("grafico_domanda_acquedotto") || mostrato;
    riattiva(mostrato);
}

// QMenu::popup takes a global position, so the menu always appears at 100,100 on the screen,
// wherever the click was.
void Toutput_rtf::gestisci_menu() { PopupMenu1->popup(QPoint(100, 100)); }

// The listing is read-only: cutting copies, pasting changes nothing.
void Toutput_rtf::vai_taglia() { RichEdit1->copy(); }
void Toutput_rtf::vai_copia() { RichEdit1->copy(); }
void Toutput_rtf::vai_incolla() {}

void Toutput_rtf::ripristina() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void Toutput_rtf::mouseMoveEvent(QMouseEvent* evento) {
    // Override cursors are cleared before the base class handles the move.
    ripristina();
    QDialog::mouseMoveEvent(evento);
}

bool Toutput_rtf::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == RichEdit1->viewport()) {
        // The standard context menu is swallowed here as well as turned off by policy.
        if (evento->type() == QEvent::ContextMenu) return true;
        if (evento->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
            // A right press opens PopupMenu1 and is consumed, so it neither moves the cursor nor
            // changes the selection.
            esegui_protetto([this] { gestisci_menu(); });
            return true;
        }
    } else if (oggetto == SpeedButton2 && evento->type() == QEvent::MouseMove) {
        ripristina();
    }
    // Every other event, on any object, goes on to the base class.
    return QDialog::eventFilter(oggetto, evento);
}

void apri_toutput_rtf(int modo) {
    auto* finestra = new Toutput_rtf();
    // Mode 10 hides the network buttons before the first show.
    if (modo == 10) finestra->nascondi_pulsanti_rete();
    finestra->exec();
}

}  // namespace idraven
