// frmErgebnisListe ("Ergebnisliste") and frmErgebnisListeErlang
// ("Ergebnisliste Erlang C"): the metrics of every count from 1 TSR to the end
// of the staffing range, as fixed-width rows under a column header, in a
// fixed-pitch font so that the columns line up. Both are sizeable; the list
// grows and shrinks with the window's height, its width stays. The Erlang C
// list carries the note that Erlang C loses no calls.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <string>

#include "ui/app/rollen.h"

class QLabel;
class QPlainTextEdit;

namespace telidor::ui {

class Anwendung;

enum class ListenArt { Abbrecher, ErlangC };

class FrmErgebnisListe : public QMainWindow {
    Q_OBJECT
public:
    FrmErgebnisListe(ListenArt art, QWidget* parent);

    // Header and rows, each put into its box in one step. The rows end with
    // CR LF as the list builders write them.
    void Fuellen(const std::string& kopf, const std::string& zeilen);

signals:
    // The window closes; it deletes itself once the closing is handled.
    void geschlossen();

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The resize rule: the list keeps its top and fills the height.
    void Anordnen();

    ListenArt m_art;
    QWidget* m_flaeche = nullptr;
    QPlainTextEdit* m_kopf = nullptr;
    QPlainTextEdit* m_liste = nullptr;
    QLabel* m_hinweis = nullptr;
};

// One of the two list windows of an application: created at its design place
// when shown while closed, destroyed when closed.
class ErgebnisListeFenster final : public Schliessbar {
public:
    ErgebnisListeFenster(Anwendung& app, ListenArt art) : m_app(app), m_art(art) {}

    // Shows the window without blocking (an open one comes to the front and
    // keeps its place and size) and fills it.
    void Zeigen(const std::string& kopf, const std::string& zeilen);
    void Schliessen() override;
    FrmErgebnisListe* Widget() const { return m_fenster; }

private:
    Anwendung& m_app;
    ListenArt m_art;
    QPointer<FrmErgebnisListe> m_fenster;
};

}  // namespace telidor::ui
