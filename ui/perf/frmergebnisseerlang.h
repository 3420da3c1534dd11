// frmErgebnisseErlang ("Ergebnisse Erlang C"): the plain Erlang C values of
// one TSR count beside a result of the performance or the staffing window,
// placed directly below the window that asked for them.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>

#include "calc/erlang_c.h"
#include "ui/app/fenster.h"
#include "ui/app/rollen.h"

class QLabel;

namespace telidor::ui {

class Anwendung;

class FrmErgebnisseErlang : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmErgebnisseErlang(QWidget* parent);

    // The seven outputs, written in the order count, SL, OCC, trunk load,
    // ASA, LC, P(0).
    void Anzeigen(const calc::ErlangCTexte& texte);

signals:
    // The window closes; it deletes itself once the closing is handled.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_lblOutTSRErlang = nullptr;
    QLabel* m_lblOutSLErlang = nullptr;
    QLabel* m_lblOutLCErlang = nullptr;
    QLabel* m_lblOutOCCErlang = nullptr;
    QLabel* m_lblOutTKLDErlang = nullptr;
    QLabel* m_lblOutASAErlang = nullptr;
    QLabel* m_lblOutP0Erlang = nullptr;
};

// The results window of an application.
class ErgebnisseErlangFenster final : public ErlangRolle {
public:
    explicit ErgebnisseErlangFenster(Anwendung& app) : m_app(app) {}

    // Fills the window with the Erlang C values of N TSRs under the base
    // parameters as last read, places it directly below `aufrufer` (same left
    // edge, top at the caller's outer bottom edge), shows it without blocking
    // and records `quelle` as the window that filled it.
    void ErgebnisseErlangZeigen(std::int32_t N, const QWidget* aufrufer, ErlangQuelle quelle) override;
    void Schliessen() override;
    FrmErgebnisseErlang* Widget() const { return m_fenster; }

private:
    Anwendung& m_app;
    QPointer<FrmErgebnisseErlang> m_fenster;
};

}  // namespace telidor::ui
