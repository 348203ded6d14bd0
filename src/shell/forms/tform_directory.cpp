/*
 * A folder browser with two modes. Mode 2, used by scegli_cartella_lavoro, shows only the folder
 * tree and the drive list and returns the chosen folder. Any other mode, here 1 from
 * apri_tform_directory, adds the project table and buttons to run, add to favourites, open and
 * print. Every folder choice goes through vai_elenco, which records cartella_ and sets the title.
 * In list mode it also rebuilds file_ and the table from the same folder and clears the selection.
 * A click on a table row sets progetto_selezionato, and each project button does nothing until a
 * row is selected.
 */
#include "shell/forms/tform_directory.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeView>

#include "base/cartelle.h"
#include "base/file_dati.h"
#include "base/file_testo_archivi.h"
#include "base/opzioni.h"
#include "calc/driver/calcola_rete.h"
#include "platform/qt/azione_protetta.h"
#include "platform/qt/caratteri_qt.h"
#include "shell/elencoprogetti.h"
#include "shell/flusso_progetto.h"

namespace idraven {

Tform_directory::Tform_directory(std::uint8_t modo, const QString& cartella_iniziale, QWidget* parent)
    : QDialog(parent), modo_elenco_progetti(modo) {
    setObjectName("Tform_directory");
    setWindowTitle("Elenco progetti sul disco");

    modello_ = new QFileSystemModel(this);
    // The tree holds folders and drives only, without "." and "..".
    modello_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modello_->setRootPath(QDir::rootPath());

    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName("DirectoryListBox1");
    DirectoryListBox1->setModel(modello_);
    // Only the name column stays; size, type and date are hidden.
    for (int c = 1; c < modello_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    DirectoryListBox1->setFont(carattere_qt("Courier New", 12));

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName("DriveComboBox1");
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) DriveComboBox1->addItem(volume.rootPath());
    // The file-system root is always offered, as the first entry when the volume list lacks it.
    if (DriveComboBox1->findText(QDir::rootPath()) < 0) DriveComboBox1->insertItem(0, QDir::rootPath());

    auto pulsante = [this](const char* testo) {
        auto* b = new QPushButton(testo, this);
        b->setFont(carattere_qt("Times New Roman", 16));
        return b;
    };
    BitBtn1 = pulsante("Esegui");
    BitBtn2 = pulsante("Aggiungi a preferiti");
    BitBtn3 = pulsante("&Uscita");
    BitBtn4 = pulsante("Apri");
    BitBtn5 = pulsante("&STAMPA");

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setFont(carattere_qt("Courier New", 12));
    ListBox1->addItem("doppio clic sulla directory per visualizzare");
    ListBox1->addItem("doppio click sulla cartella per visualizzare elenco progetti");
    // the list and its printout belong to list mode
    const bool elenco = modo_elenco_progetti != 2;
    ListBox1->setVisible(elenco);
    BitBtn5->setVisible(elenco);
    BitBtn1->setVisible(elenco);
    BitBtn2->setVisible(elenco);
    BitBtn4->setVisible(elenco);

    // A single click and a double click both list the folder.
    auto scelta = protetta([this](const QModelIndex& indice) { vai_elenco(modello_->filePath(indice)); });
    connect(DirectoryListBox1, &QTreeView::clicked, this, scelta);
    connect(DirectoryListBox1, &QTreeView::doubleClicked, this, scelta);
    connect(DriveComboBox1, &QComboBox::textActivated, this, protetta([this](const QString& radice) {
                // Choosing a drive re-roots the tree there and lists its projects.
                DirectoryListBox1->setRootIndex(modello_->index(radice));
                vai_elenco(radice);
            }));
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::accept);
    connect(ListBox1, &QListWidget::itemClicked, this,
            protetta([this](QListWidgetItem* voce) { vedoilprogetto(ListBox1->row(voce)); }));
    connect(BitBtn1, &QPushButton::clicked, this, protetta([this] { esegui(); }));
    connect(BitBtn2, &QPushButton::clicked, this, protetta([this] { aggiungi_a_preferiti(); }));
    connect(BitBtn4, &QPushButton::clicked, this, protetta([this] { apri(); }));
    connect(BitBtn5, &QPushButton::clicked, this, protetta([this] { stampa(); }));

    cartella_ = QDir::rootPath();
    if (modo_elenco_progetti == 2) {
        // In mode 2 an empty or missing start folder falls back to the home folder; vai_elenco
        // only records the folder and the title there.
        if (!vai_cartella(cartella_iniziale)) vai_cartella(QDir::homePath());
    } else {
        // the tree opens on the folder; its table comes with the first click
        QString inizio = QDir(cartella_iniziale).exists() && !cartella_iniziale.isEmpty() ? cartella_iniziale
                                                                                          : QDir::homePath();
        cartella_ = QDir(inizio).absolutePath();
        const QModelIndex indice = modello_->index(cartella_);
        if (indice.isValid()) {
            DirectoryListBox1->setCurrentIndex(indice);
            DirectoryListBox1->scrollTo(indice);
        }
    }
}

void Tform_directory::inizia(int larghezza, int altezza) {
    setGeometry(1, 1, larghezza, altezza);
    const int w = larghezza, h = altezza;
    // For a 1920x1080 screen the tree is 480x297 at (2,5) and the drive list starts at x = 481+2 =
    // 483 with a width of 576. Esegui starts at x = 1058+5 = 1063 and is 384 wide; the lower row
    // starts at y = 44+5 = 49 and is 108 high, with Apri 389 pixels left of Uscita.
    DirectoryListBox1->setGeometry(2, 5, w / 4, static_cast<int>(h * 0.275));
    DriveComboBox1->setGeometry(DirectoryListBox1->geometry().right() + 2, 5, static_cast<int>(w * 0.3), 30);
    const int x_esegui = DriveComboBox1->geometry().right() + 5;
    BitBtn1->setGeometry(x_esegui, 5, w / 5, 40);
    BitBtn2->setGeometry(BitBtn1->geometry().right() + 5, 5, w / 5, 40);
    BitBtn3->setGeometry(x_esegui, BitBtn1->geometry().bottom() + 5, w / 5, h / 10);
    BitBtn4->setGeometry(x_esegui - w / 5 - 5, BitBtn3->y(), w / 5, h / 10);
    BitBtn5->setGeometry(BitBtn3->geometry().right() + 5, BitBtn3->y(), w / 5, h / 10);
    ListBox1->setGeometry(2, DirectoryListBox1->geometry().bottom() + 2, static_cast<int>(w * 0.99),
                          static_cast<int>(h * 0.6));
}

bool Tform_directory::vai_cartella(const QString& cartella) {
    // Returns false, and changes nothing, for an empty or missing folder, so the caller can try
    // another.
    if (cartella.isEmpty() || !QDir(cartella).exists()) return false;
    const QString assoluta = QDir(cartella).absolutePath();
    const QModelIndex indice = modello_->index(assoluta);
    if (indice.isValid()) {
        DirectoryListBox1->setCurrentIndex(indice);
        DirectoryListBox1->scrollTo(indice);
    }
    vai_elenco(assoluta);
    return true;
}

void Tform_directory::vai_elenco(const QString& cartella) {
    if (cartella.isEmpty()) return;
    cartella_ = cartella;
    setWindowTitle("cartella selezionata:" + cartella);
    // In folder-choice mode no table is built; only cartella_ and the title change.
    if (modo_elenco_progetti == 2) return;
    const std::filesystem::path percorso = cartella.toStdString();
    // The project list and the table come from the same folder. Clearing the selection means a
    // project from the previous folder can no longer be run or opened.
    file_ = progetti_cartella(percorso);
    progetto_selezionato.clear();
    ListBox1->clear();
    for (const std::string& riga : elenco_progetti_cartella(percorso, file_))
        ListBox1->addItem(QString::fromStdString(riga));
}

// Lines 2.. of the table are the folder's projects.
void Tform_directory::vedoilprogetto(int riga) {
    // For example, row 5 selects file_[3]. Rows 0 and 1, and rows past the last project, leave the
    // current selection as it is.
    const int k = riga - 2;
    if (k < 0 || k >= static_cast<int>(file_.size())) return;
    progetto_selezionato = file_[static_cast<std::size_t>(k)].string();
    setWindowTitle(QString::fromStdString(progetto_selezionato));
}

void Tform_directory::esegui() {
    if (progetto_selezionato.empty()) return;
    calcola_rete(progetto_selezionato, 1);
}

void Tform_directory::aggiungi_a_preferiti() {
    if (progetto_selezionato.empty()) return;
    aggiungi_preferito(progetto_selezionato);
}

void Tform_directory::apri() {
    if (progetto_selezionato.empty()) return;
    // The path is kept for the caller, which reads it after exec returns; closing in any other way
    // leaves it empty.
    da_aprire_ = progetto_selezionato;
    accept();
}

void Tform_directory::stampa() {
    // Every row of the table, including the lines that are not projects, is written to
    // elenco_esempi.txt in the examples folder.
    scrivi_archivio(risolvi_file_dati(cartella_esempi, "elenco_esempi.txt"), [this] {
        for (int i = 0; i < ListBox1->count(); ++i)
            file_testo_archivi.scrivi_riga(ListBox1->item(i)->text().toStdString());
    });
}

QString scegli_cartella_lavoro(const QString& cartella_iniziale, QWidget* parent) {
    Tform_directory form(2, cartella_iniziale, parent);
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
    // The dialog's result is ignored, so the folder is returned however the dialog was closed.
    return form.cartella();
}

void apri_tform_directory() {
    // The last working folder is used only if it is still a directory; the error_code overload
    // keeps is_directory from throwing.
    std::string iniziale = directory_lavoro;
    std::error_code ec;
    if (iniziale.empty() || !std::filesystem::is_directory(iniziale, ec))
        iniziale = cartella_progetti.string();
    std::string da_aprire;
    {
        Tform_directory form(1, QString::fromStdString(iniziale));
        const QRect schermo = QGuiApplication::primaryScreen()->geometry();
        form.inizia(schermo.width(), schermo.height());
        form.exec();
        da_aprire = form.progetto_da_aprire();
    }
    // A project starts only when Apri chose one; Uscita leaves da_aprire empty.
    if (!da_aprire.empty()) avvia_progetto(da_aprire, 0);
}

}  // namespace idraven
