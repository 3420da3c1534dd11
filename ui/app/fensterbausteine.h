// What the windows opened from the main window share: the frame of their
// windows, the pale yellow of the Erlang C note, and their menus "Fenster",
// "Ausführen" and "Hilfe".
#pragma once

#include <QRect>
#include <QString>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QWidget;

namespace telidor::ui {

// The frame of every window the program opens besides the main window: a
// dialog window of the main window, so that it has no task-bar entry of its
// own and stays above the main window; with title and close box, no minimise
// or maximise button; `fest` gives it a fixed border.
Qt::WindowFlags Rahmenart(bool fest);

// That frame for a window created when shown and destroyed when closed.
void FensterRahmen(QWidget* fenster, bool fest);

// The pale yellow of the Erlang C note and of its lost-calls output
// (red 255, green 255, blue 128).
void Blassgelb(QLabel* label);

// The note under every Erlang C result: callers of Erlang C wait for ever.
QLabel* HinweisErlangC(QWidget* flaeche, QRect twips);

// "Fenster" with "Schließen" (Ctrl+S); the caller connects what closing does.
QAction* FensterMenue(QMainWindow* fenster);

// "Hilfe" with "Hilfe Themen" (F1, the window's help topic) and "Über
// Telidor" (Ctrl+U, the about box).
void HilfeMenue(QMainWindow* fenster, const char* hilfethema);

// Both, "Schließen" closing the window: the menus of the small result windows.
void FensterUndHilfeMenue(QMainWindow* fenster, const char* hilfethema);

// "Ausführen" of a calculation window: "Berechnung" (Ctrl+B, the item named
// `berechnung`), "Performance Grafik zeichnen" (Ctrl+G) and "Erlang C
// Vergleich" (Ctrl+V). The caller connects them.
struct AusfuehrenEintraege {
    QAction* berechnung = nullptr;
    QAction* grafik = nullptr;  // mnuGrafik
    QAction* vergleich = nullptr;  // mnuVglErlangC
};
AusfuehrenEintraege AusfuehrenMenue(QMainWindow* fenster, const char* berechnung);

}  // namespace telidor::ui
