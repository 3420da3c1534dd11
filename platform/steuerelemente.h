// Builders for the controls every planning window is made of: caption
// labels, input boxes, unit labels, buttons, menus and menu items, each named
// with its objectName and placed in twips inside the window's area.
#pragma once

#include <QKeySequence>
#include <QRect>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace telidor::platform {

class TextFeld;

// A caption or unit label at `twips` (left, top, width, height); left-aligned
// and vertically centred unless told otherwise; `umbrechen` lets a long
// caption run over two lines.
QLabel* Beschriftung(QWidget* flaeche, const char* name, const QString& text, QRect twips,
                     Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter, bool umbrechen = false);

// A right-aligned input box that takes at most `maxZeichen` typed characters.
TextFeld* Eingabefeld(QWidget* flaeche, const char* name, QRect twips, int maxZeichen);

// An output label showing a result: single sunken border, right-aligned
// text kept a little off the border. To assistive technology its name is its
// caption (Benennen) and its value and description the result it shows.
QLabel* Ausgabefeld(QWidget* flaeche, const char* name, QRect twips);

// Gives an input, list or output box its caption as accessible name, so that
// a screen reader announces "Durchschnittl. Gesprächsdauer" instead of the
// kind of box: the caption's text without its closing colon, lines joined, a
// word the caption breaks with "- " whole again. The caption becomes the
// box's buddy too, which links them as label and labelled (on Linux a
// selection list is announced by that link, its name being its choice).
// Called again whenever the caption's text changes.
void Benennen(QWidget* feld, QLabel* beschriftung);

// A result row: the output box at `ausgabeTwips` and its caption (its
// accessible name),
// right-aligned, reaching from `captionLinks` to 60 twips before the box.
// The caption is as high as the box unless `captionHoehe` says otherwise
// (a two-line caption wraps), and centred on it. Returns the output box.
QLabel* Ergebniszeile(QWidget* flaeche, const char* caption, const QString& text, int captionLinks,
                      const char* ausgabe, QRect ausgabeTwips, int captionHoehe = 0, bool umbrechen = false);

// A command button.
QPushButton* Knopf(QWidget* flaeche, const char* name, const QString& text, QRect twips);

// A menu of the window's menu bar, or a submenu; the menu and its action
// carry the name.
QMenu* Menue(QMenuBar* leiste, const char* name, const QString& text);
QMenu* Untermenue(QMenu* oben, const char* name, const QString& text);

// A menu item with an optional shortcut and check mark.
QAction* Eintrag(QMenu* menue, const char* name, const QString& text, const QKeySequence& taste = {},
                 bool haken = false);

// Disconnects every signal of the window's controls from the window itself.
// Called first in a window's destructor: while Qt takes the controls down
// they still signal (an input losing the focus), and a slot of the window,
// whose own part is gone by then, must not run.
void SteuerelementeTrennen(QWidget* fenster);

}  // namespace telidor::platform
