// A help document of the documentation folder in a read-only rich text window.
#pragma once

#include <QDialog>
#include <filesystem>

class QPushButton;
class QTextEdit;

namespace idraven {

class Tform_help_rtf : public QDialog {
    Q_OBJECT

public:
    explicit Tform_help_rtf(QWidget* parent = nullptr);

    // Loads the document; false (and an error box) when it is not a readable RTF file.
    bool carica(const std::filesystem::path& percorso);
    void inizia(int larghezza, int altezza);

    QTextEdit* RichEdit1;
    QPushButton* BitBtn1;  // "Esci"
};

// The document named by file_help, from cartella_documentazione.
void apri_tform_help_rtf();

}  // namespace idraven
