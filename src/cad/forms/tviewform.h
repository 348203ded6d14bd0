// The picture view: one picture shown at its own size in a window of its own.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

namespace idraven {

class TViewForm : public QWidget {
    Q_OBJECT

public:
    // A window titled "View Form"; it releases itself when closed.
    explicit TViewForm(QWidget* parent = nullptr);

    // Caption and picture; the window takes the picture's size.
    void mostra_immagine(const QImage& immagine, const QString& titolo);

    QLabel* Image1;
};

}  // namespace idraven
