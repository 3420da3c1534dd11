// What the windows of the performance group share: the frame of their
// windows, the pale yellow Erlang C
// note, and the menus "Fenster" and "Hilfe" of the small result windows.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QMainWindow;
class QMenu;
class QWidget;

namespace telidor::ui {

// A top-level window of the group: a dialog window of the main window (so it
// has no task-bar entry of its own), with title and close box, no minimise or
// maximise button; `fest` gives it a fixed border.
void FensterRahmen(QMainWindow* fenster, bool fest);

// The pale yellow of the Erlang C note and of its lost-calls output
// (red 255, green 255, blue 128).
void Blassgelb(QLabel* label);

// The note under every Erlang C result: callers of Erlang C wait for ever.
QLabel* HinweisErlangC(QWidget* flaeche, QRect twips);

// "Fenster" with "Schließen" (Ctrl+S, closes the window) and "Hilfe" with
// "Hilfe Themen" (F1, the window's help topic) and "Über Telidor" (Ctrl+U).
void FensterUndHilfeMenue(QMainWindow* fenster, const char* hilfethema);

}  // namespace telidor::ui
