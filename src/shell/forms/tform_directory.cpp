#include "shell/forms/tform_directory.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeView>

#include "platform/qt/caratteri_qt.h"
#include "platform/qt/interfaccia_qt.h"

namespace idraven {

Tform_directory::Tform_directory(std::uint8_t modo, const QString& cartella_iniziale, QWidget* parent)
    : QDialog(parent), modo_elenco_progetti(modo) {
    setObjectName("Tform_directory");
    setWindowTitle("Elenco progetti sul disco");

    modello_ = new QFileSystemModel(this);
    modello_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modello_->setRootPath(QDir::rootPath());

    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName("DirectoryListBox1");
    DirectoryListBox1->setModel(modello_);
    for (int c = 1; c < modello_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    DirectoryListBox1->setFont(carattere_qt("Courier New", 12));

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName("DriveComboBox1");
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) DriveComboBox1->addItem(volume.rootPath());
    if (DriveComboBox1->findText(QDir::rootPath()) < 0) DriveComboBox1->insertItem(0, QDir::rootPath());

    BitBtn3 = new QPushButton("&Uscita", this);
    BitBtn3->setFont(carattere_qt("Times New Roman", 16));

    auto scelta = protetta([this](const QModelIndex& indice) { vai_elenco(modello_->filePath(indice)); });
    connect(DirectoryListBox1, &QTreeView::clicked, this, scelta);
    connect(DirectoryListBox1, &QTreeView::doubleClicked, this, scelta);
    connect(DriveComboBox1, &QComboBox::textActivated, this, protetta([this](const QString& radice) {
                DirectoryListBox1->setRootIndex(modello_->index(radice));
                vai_elenco(radice);
            }));
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::accept);

    cartella_ = QDir::rootPath();
    if (!vai_cartella(cartella_iniziale)) vai_cartella(QDir::homePath());
}

void Tform_directory::inizia(int larghezza, int altezza) {
    setGeometry(1, 1, larghezza, altezza);
    const int w = larghezza, h = altezza;
    DirectoryListBox1->setGeometry(2, 5, w / 4, static_cast<int>(h * 0.275));
    DriveComboBox1->setGeometry(DirectoryListBox1->geometry().right() + 2, 5, static_cast<int>(w * 0.3), 30);
    const int x_esegui = DriveComboBox1->geometry().right() + 5;
    BitBtn3->setGeometry(x_esegui, 5 + 40 + 5, w / 5, h / 10);
}

bool Tform_directory::vai_cartella(const QString& cartella) {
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
}

QString scegli_cartella_lavoro(const QString& cartella_iniziale, QWidget* parent) {
    Tform_directory form(2, cartella_iniziale, parent);
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    form.inizia(schermo.width(), schermo.height());
    form.exec();
    return form.cartella();
}

}  // namespace idraven
