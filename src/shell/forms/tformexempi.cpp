/*
 * Shows the examples list beside a picture and a text box. inizia reads the explanations, sorts
 * the examples and fills the list in the order of ordine_esempi, tagging each line with its
 * category. The voce_esempio delegate uses that category to draw the line's icon. A click shows
 * the explanation and JPEG picture of the example at that position. A double click shows the
 * "calcolando.." label, runs the example and closes the form. List positions are 1-based, so
 * ordine_esempi is read from index 1.
 */
#include "shell/forms/tformexempi.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <algorithm>
#include <cstring>

#include "base/errori.h"
#include "base/tabulato.h"
#include "platform/core/jpeg.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "platform/qt/risorse_qt.h"
#include "shell/esempi.h"

namespace idraven {

namespace {

// This is the icon side in pixels. Rows are 4 pixels taller than this, and the text starts 1 pixel
// to its right.
constexpr int lato_icona = 64;
// A custom data role that carries a line's category index.
constexpr int ruolo_categoria = Qt::UserRole + 1;

// An item of the list: the icon of its category, then its text padded and cut to 57
// characters, vertically centred.
class voce_esempio : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override {
        // Only the height is fixed; the width comes from the base delegate.
        return {QStyledItemDelegate::sizeHint(opzione, indice).width(), lato_icona + 4};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override {
        const QRect r = opzione.rect;
        // Selected lines use the palette's highlight colours for both background and text.
        const bool scelta = opzione.state & QStyle::State_Selected;
        p->save();
        p->fillRect(r, scelta ? opzione.palette.highlight() : opzione.palette.base());
        const auto& icone = icone_categorie_esempi();
        const int categoria = indice.data(ruolo_categoria).toInt();
        // A category outside the icon table, or one with no loaded image, draws no icon.
        if (categoria >= 0 && categoria < static_cast<int>(icone.size()) && !icone[categoria].isNull())
            p->drawImage(r.left() + 1, r.top() + 1, icone[categoria]);
        // The text is padded with spaces to 57 characters and longer text is cut, so every line
        // has the same length.
        QString testo = indice.data(Qt::DisplayRole).toString().leftJustified(57, ' ', true);
        p->setFont(opzione.font);
        p->setPen(scelta ? opzione.palette.highlightedText().color() : opzione.palette.text().color());
        p->drawText(QRect(r.left() + lato_icona + 1, r.top(), r.width() - lato_icona - 1, r.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, testo);
        p->restore();
    }
};

// Copies the decoded pixels into the QImage row by row. The source rows are packed at 3 bytes per
// pixel, while QImage scan lines are padded to 4-byte boundaries, so a single block copy would
// misalign the rows.
QImage immagine_qt(const immagine_rgb& jpeg) {
    QImage q(jpeg.larghezza, jpeg.altezza, QImage::Format_RGB888);
    for (int y = 0; y < jpeg.altezza; ++y)
        std::memcpy(q.scanLine(y), jpeg.pixel.data() + static_cast<std::size_t>(y) * jpeg.larghezza * 3,
                    static_cast<std::size_t>(jpeg.larghezza) * 3);
    return q;
}

}  // namespace

const std::vector<QImage>& icone_categorie_esempi() {
    // The list is built once, on first use, from the 13 category images 0 to 12. An image that
    // does not load stays null, and the painter skips it.
    static const std::vector<QImage> icone = [] {
        std::vector<QImage> v;
        for (int k = 0; k <= 12; ++k) v.push_back(immagine_risorsa(QString("categoria_esempi_%1").arg(k)));
        return v;
    }();
    return icone;
}

Tformexempi::Tformexempi(QWidget* parent) : QDialog(parent) {
    setObjectName("Tformexempi");
    // Mouse tracking makes mouseMoveEvent fire without a button held, so the cursor is reset as
    // the mouse moves over the form.
    setMouseTracking(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setItemDelegate(new voce_esempio(ListBox1));
    // The delegate gives every line the same height, so uniform sizes are exact.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setToolTip("clik=informazioni doppio click=esegui esempio");
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    BitBtn1 = new QPushButton("&USCITA", this);
    Label1 = new QLabel("calcolando..", this);
    Label1->hide();
    connect(ListBox1, &QListWidget::itemClicked, this,
            protetta([this](QListWidgetItem* voce) { vedo_esempio(ListBox1->row(voce) + 1); }));
    connect(ListBox1, &QListWidget::itemDoubleClicked, this,
            protetta([this](QListWidgetItem* voce) { caricaesempio(ListBox1->row(voce) + 1); }));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void Tformexempi::inizia(int larghezza, int altezza) {
    // 1. the explanations (a missing file has been reported: the list still works) and the
    // order of the list
    leggi_spiegazioni_esempi();
    ordina_esempi();
    // stop_calcolo is cleared each time the form is prepared.
    stop_calcolo = 0;

    // 2. layout
    const int h = static_cast<int>(altezza * 0.935), u = h / 20;
    setGeometry(0, 0, larghezza, h);
    const int w_elenco = larghezza / 2, h_elenco = h - 2 * u;
    ListBox1->setGeometry(0, 0, w_elenco, h_elenco);
    ListBox1->setFont(carattere_qt("Courier New", 14));
    // the picture and the box under it stay inside the form
    const int x_immagine = w_elenco + 5;
    // Without the min, an image 58 % of the width, starting at 50 % + 5, would run past the right
    // edge. At 1920 wide the width is min(1113, 950) = 950.
    const int w_immagine = std::min(static_cast<int>(larghezza * 0.58), larghezza - x_immagine - 5);
    const int h_immagine = static_cast<int>(h_elenco * 0.6);
    Image1->setGeometry(x_immagine, 0, w_immagine, h_immagine);
    BitBtn1->setGeometry(0, h_elenco + 3, w_elenco, u);
    QFont pulsante = BitBtn1->font();
    pulsante.setPointSize(16);
    BitBtn1->setFont(pulsante);
    // The text box fills from under the picture down to h_elenco + u, level with the exit button.
    RichEdit1->setGeometry(x_immagine, h_immagine + 5, w_immagine, h_elenco + u - h_immagine - 5);
    RichEdit1->setFont(carattere_qt("Courier New", 10));
    RichEdit1->clear();
    // The "calcolando.." label stays hidden until a double click and sits just under the text box.
    Label1->setGeometry(x_immagine, RichEdit1->geometry().bottom() + 1, static_cast<int>(w_immagine * 0.45),
                        altezza / 18);
    Label1->setFont(carattere_qt("Courier New", 12));
    Label1->hide();

    // 3. and 4.
    setWindowTitle("click sull esempio per avere informazioni . Un doppio click per eseguire esempio");
    ListBox1->clear();
    // riempi_elenco_esempi gives one line per example in list order, so righe[p - 1] belongs to
    // position p of ordine_esempi.
    const auto righe = riempi_elenco_esempi();
    for (int p = 1; p <= num_esempi; ++p) {
        auto* voce = new QListWidgetItem(QString::fromStdString(righe[p - 1]), ListBox1);
        voce->setData(ruolo_categoria, ordine_esempi[p].categoria);
    }
}

void Tformexempi::vedo_esempio(int posizione) {
    if (posizione < 1 || posizione > num_esempi) return;
    // The list position maps through ordine_esempi to the example number, which selects the
    // explanation and the picture.
    const int n = ordine_esempi[posizione].esempio;
    RichEdit1->clear();
    for (const std::string& riga : spiegazione_esempio(n)) RichEdit1->append(QString::fromStdString(riga));
    RichEdit1->moveCursor(QTextCursor::Start);
    immagine_mostrata_ = immagine_esempio(n);
    Image1->clear();
    std::error_code ec;
    // The picture is shown only when its file exists; otherwise the picture area stays empty.
    if (!std::filesystem::is_regular_file(immagine_mostrata_, ec)) return;  // neither it nor vuota.jpg
    Image1->setPixmap(QPixmap::fromImage(immagine_qt(leggi_file_jpeg(immagine_mostrata_))));
}

void Tformexempi::caricaesempio(int posizione) {
    if (posizione < 1 || posizione > num_esempi) return;
    Label1->show();
    // repaint draws the label at once, because the example runs before control returns to the
    // event loop.
    Label1->repaint();
    esegui_protetto([posizione] { esegui_esempio(posizione); });
    // The form closes once the run has returned.
    accept();
}

void Tformexempi::mouseMoveEvent(QMouseEvent* evento) {
    // Any mouse move over the form restores the default cursor.
    unsetCursor();
    QDialog::mouseMoveEvent(evento);
}

void apri_tformexempi() {
    Tformexempi form;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
}

}  // namespace idraven
