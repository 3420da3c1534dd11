// Window and control geometry is laid out in twips (1440 per inch), as the
// planning windows were designed. These helpers turn twips into pixels at the
// screen's logical resolution, so that a window keeps its proportions to the
// dialog font on any screen.
//
// The rule for windows:
// - A window's design size is its outer size: frame, title bar and menu bar
//   included. SetzeFenstergroesse (fixed border) and SetzeAnfangsgroesse
//   (sizeable border) give the window that outer size wherever the platform
//   draws a frame; its client area is what remains. Where no frame is drawn
//   (an X server without window manager) the client area has the whole size.
// - A window is placed by the top-left corner of its frame (PlatziereFenster),
//   and FensterLinks/FensterOben read that corner back.
// - A window placed "directly below" another takes the other's top plus its
//   outer height: FensterOben(oben) + FensterHoehe(oben).
// - Controls are placed in twips relative to the client area below the menu
//   bar (SetzeGeometrie on children of the central widget), so a window's
//   controls must fit into its design size less frame, title bar and menu bar.
// Until the window manager has drawn a window's frame, its size is taken from
// the frames of the windows shown before; the size is corrected when the
// frame becomes known.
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

// Fixes the outer size of a top-level window with a fixed border.
void SetzeFenstergroesse(QWidget* fenster, int width, int height);

// Gives a sizeable top-level window its first outer size; once the user has
// resized the window, its size is left alone.
void SetzeAnfangsgroesse(QWidget* fenster, int width, int height);

// Fixes the size of a window's client area instead: only for a window whose
// controls, placed as designed, need its whole design size as client area
// and so cannot lie below a title bar within it (the colour picker, whose
// buttons reach 2925 of its 3015 twips). Every other window takes
// SetzeFenstergroesse.
void SetzeInnengroesse(QWidget* fenster, int width, int height);

// Moves a top-level window so that its frame's top-left corner lies at
// (left, top) on the screen.
void PlatziereFenster(QWidget* fenster, int left, int top);

// The screen position of a top-level window's frame, in twips.
int FensterLinks(const QWidget* fenster);
int FensterOben(const QWidget* fenster);

// The outer height of a top-level window in twips: its client area and its
// frame (the frame expected where the window manager has not drawn it yet).
int FensterHoehe(const QWidget* fenster);

}  // namespace telidor::platform
