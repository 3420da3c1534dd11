// frmSplash: the start-up window. It is shown first; every second its timer
// TimerHaupt shows the main window (loading it on the first tick) and the main
// window's TimerSplash closes it five seconds after the main window loaded.
#pragma once

#include <QWidget>

class QTimer;

namespace telidor::ui {

class Anwendung;

class FrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit FrmSplash(Anwendung& app);

    void TimerHaupt_Timer();

private:
    Anwendung& m_app;
    QTimer* m_TimerHaupt = nullptr;
};

// The start of the program: the start-up window, centred on the screen.
FrmSplash* StartfensterZeigen(Anwendung& app);

}  // namespace telidor::ui
