// frmGrenzwert, "Grenzwerte im Optimum": why the optimum lies where it does.
// Three contribution margins per hour, each net of the TSRs' costs: what the
// last TSR that still pays earns, what the next one would lose, and what the
// optimal staff earns in total. A snapshot written by frmOptimize's command;
// the window holds no state of its own.
#pragma once

#include <QMainWindow>

#include "calc/optimum.h"

class QGroupBox;
class QLabel;

namespace telidor::ui {

class FrmGrenzwert final : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmGrenzwert(QWidget* eltern);

    // The frame caption and the five labels; the total's box widens to the
    // left for totals above 9999,99.
    void Zeigen(const calc::Grenzwerte& g);
    // Empties the five labels (a base parameter changed); the frame caption
    // stays.
    void Leeren();

signals:
    // The window closes; sent once.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_geschlossen = false;
    QGroupBox* m_Frame1 = nullptr;
    QLabel* m_lblTSRWirt = nullptr;
    QLabel* m_lblTSRUnwirt = nullptr;
    QLabel* m_lblDBLetzterTSR = nullptr;
    QLabel* m_lblDBnaechsterTSR = nullptr;
    QLabel* m_lblCCErgebnis = nullptr;
};

}  // namespace telidor::ui
