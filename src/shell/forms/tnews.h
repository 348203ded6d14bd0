// The blog: the news list of the site, one news on click, and the comment page.
#pragma once

#include <QDialog>
#include <vector>

#include "shell/web.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace idraven {

class Tnews : public QDialog {
    Q_OBJECT

public:
    explicit Tnews(QWidget* parent = nullptr);

    // Layout for a screen of the given size, then the news list; false when the list could
    // not be read (the reason told).
    bool inizia(int larghezza, int altezza);
    bool carica_elenco_news();
    // Click on list line k (from 1): the text of that line's news.
    void clic_riga(int k);
    // "&Nuovo commento": the site's comment page in the documentation browser.
    void nuovo_commento();

    QLabel* Label1;
    QListWidget* ListBox1;
    QTextEdit* RichEdit1;
    QPushButton* BitBtn1;  // "&Uscita"
    QPushButton* BitBtn2;  // "indice news" (hidden)
    QPushButton* BitBtn3;  // "&Nuovo commento"

private:
    std::vector<notizia> news_;
};

void apri_tnews();

}  // namespace idraven
