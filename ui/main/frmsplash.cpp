/*
 * Builds and starts the start-up window: a frameless white splash with three SVG pictures and two
 * grey, right-aligned caption lines, all placed in twips. Its one-second timer calls HauptErzeugen
 * on every tick and brings the resulting main window to the front. StartfensterZeigen creates the
 * window, records it in the application object and centres it on the primary screen before showing
 * it.
 */
#include "ui/main/frmsplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSvgWidget>
#include <QTimer>

#include "platform/schrift.h"
#include "platform/twips.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmhaupt.h"

namespace telidor::ui {

namespace {

using platform::SetzeGeometrie;

}  // namespace

FrmSplash::FrmSplash(Anwendung& app) : QWidget(nullptr), m_app(app) {
    setObjectName(QStringLiteral("frmSplash"));
    // No caption, no close box, fixed, not in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Closing the window deletes it, and with it the timer, which is its child.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::SetzeFenstergroesse(this, 7155, 4680);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    // Each picture is a child SVG widget placed at left, top, width and height in twips.
    auto Bild = [&](const char* name, const char* datei, int l, int t, int w, int h) {
        auto* b = new QSvgWidget(QString::fromUtf8(datei), this);
        b->setObjectName(QLatin1String(name));
        SetzeGeometrie(b, l, t, w, h);
    };
    Bild("picLogo", ":/bilder/headset.svg", 240, 240, 2400, 2400);
    Bild("picTitel", ":/bilder/schriftzug.svg", 2880, 300, 4035, 1260);
    Bild("picWarteschlange", ":/bilder/warteschlange.svg", 240, 2880, 6675, 1560);

    const QFont schrift = platform::ArialOderLiberation(12, true);
    auto Zeile = [&](const char* name, const char* text, int oben) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QLatin1String(name));
        l->setFont(schrift);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
        l->setPalette(lp);
        SetzeGeometrie(l, 2880, oben, 4035, 390);
    };
    Zeile("lblZeile1", "Call Center Planung", 1800);
    Zeile("lblZeile2", "und Optimierung", 2190);

    m_TimerHaupt = new QTimer(this);
    m_TimerHaupt->setObjectName(QStringLiteral("TimerHaupt"));
    m_TimerHaupt->setInterval(1000);
    connect(m_TimerHaupt, &QTimer::timeout, this, &FrmSplash::TimerHaupt_Timer);
    m_TimerHaupt->start();
}

void FrmSplash::TimerHaupt_Timer() {
    // The first tick loads the main window; later ticks bring it to the front.
    FrmHaupt& haupt = HauptErzeugen(m_app);
    haupt.show();
    haupt.raise();
    haupt.activateWindow();
}

FrmSplash* StartfensterZeigen(Anwendung& app) {
    auto* splash = new FrmSplash(app);
    app.Splash = splash;
    // Without a primary screen, the window keeps its default position.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        splash->move(s->availableGeometry().center() - splash->rect().center());
    splash->show();
    return splash;
}

}  // namespace telidor::ui
