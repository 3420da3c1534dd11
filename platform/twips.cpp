#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace telidor::platform {

namespace {

double DpiOder96(double dpi) { return dpi > 0 ? dpi : 96.0; }

int Runden(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

double LogischeDpiX() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return DpiOder96(s ? s->logicalDotsPerInchX() : 0);
}

double LogischeDpiY() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return DpiOder96(s ? s->logicalDotsPerInchY() : 0);
}

int TwipsZuPixelX(int twips) { return Runden(twips * LogischeDpiX() / kTwipsProZoll); }
int TwipsZuPixelY(int twips) { return Runden(twips * LogischeDpiY() / kTwipsProZoll); }
int PixelZuTwipsX(int pixel) { return Runden(pixel * kTwipsProZoll / LogischeDpiX()); }
int PixelZuTwipsY(int pixel) { return Runden(pixel * kTwipsProZoll / LogischeDpiY()); }

QRect TwipsRechteck(int left, int top, int width, int height) {
    // Edges are converted, not sizes, so that adjoining controls stay adjoining.
    const int l = TwipsZuPixelX(left);
    const int t = TwipsZuPixelY(top);
    return QRect(l, t, TwipsZuPixelX(left + width) - l, TwipsZuPixelY(top + height) - t);
}

void SetzeGeometrie(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsRechteck(left, top, width, height));
}

void SetzeFenstergroesse(QWidget* fenster, int width, int height) {
    fenster->setFixedSize(TwipsZuPixelX(width), TwipsZuPixelY(height));
}

void PlatziereFenster(QWidget* fenster, int left, int top) {
    fenster->move(TwipsZuPixelX(left), TwipsZuPixelY(top));
}

int FensterLinks(const QWidget* fenster) { return PixelZuTwipsX(fenster->frameGeometry().left()); }
int FensterOben(const QWidget* fenster) { return PixelZuTwipsY(fenster->frameGeometry().top()); }

}  // namespace telidor::platform
