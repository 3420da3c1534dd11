// Window and control geometry is laid out in twips (1440 per inch), as the
// planning windows were designed. These helpers turn twips into pixels at the
// screen's logical resolution, so that a window keeps its proportions to the
// dialog font on any screen.
#pragma once

#include <QRect>

class QWidget;

namespace telidor::platform {

inline constexpr int kTwipsProZoll = 1440;

// Logical dots per inch of the primary screen (96 on most desktops).
double LogischeDpiX();
double LogischeDpiY();

int TwipsZuPixelX(int twips);
int TwipsZuPixelY(int twips);
int PixelZuTwipsX(int pixel);
int PixelZuTwipsY(int pixel);

// A rectangle given in twips, in pixels.
QRect TwipsRechteck(int left, int top, int width, int height);

// Places a control inside its window (left, top relative to the window's
// client area below the menu).
void SetzeGeometrie(QWidget* control, int left, int top, int width, int height);

// Fixes the size of a top-level window's client area (menu bar included).
void SetzeFenstergroesse(QWidget* fenster, int width, int height);

// Moves a top-level window so that its frame's top-left corner lies at
// (left, top) on the screen.
void PlatziereFenster(QWidget* fenster, int left, int top);

// The screen position of a top-level window's frame, in twips.
int FensterLinks(const QWidget* fenster);
int FensterOben(const QWidget* fenster);

}  // namespace telidor::platform
