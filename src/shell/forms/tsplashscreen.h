// The splash window shown while the archives are loaded at start-up.
#pragma once

#include <QWidget>

class QLabel;

namespace idraven {

class Tsplashscreen : public QWidget {
    Q_OBJECT

public:
    explicit Tsplashscreen(QWidget* parent = nullptr);

    // Activation: places the window and its text for the screen it is on.
    void inizia();
    // The layout for a screen of SW x SH pixels.
    void disponi_splash(int SW, int SH);

    QLabel* StaticText1;

protected:
    void showEvent(QShowEvent* evento) override;
};

}  // namespace idraven
