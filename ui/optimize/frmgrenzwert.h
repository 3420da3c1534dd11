// frmGrenzwert, "Grenzwerte im Optimum": why the optimum lies where it does.
// Three contribution margins per hour, each net of the TSRs' costs: what the
// last TSR that still pays earns, what the next one would lose, and what the
// optimal staff earns in total. A snapshot written by frmOptimize's command;
// the window holds no state of its own.
#pragma once

#include <QMainWindow>
#include <functional>

#include "calc/optimum.h"

class QGroupBox;
class QLabel;

namespace telidor::ui {

class FrmGrenzwert : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmGrenzwert(QWidget* eltern);

    // The frame caption and the five labels; the total's box widens to the
    // left for totals above 9999,99.
    void Zeigen(const calc::Grenzwerte& g);
    // Empties the five labels (a base parameter changed); the frame caption
    // stays.
    void Leeren();

    // Run once when the window closes, before it goes.
    std::function<void()> beimSchliessen;

    QGroupBox* Frame1 = nullptr;
    QLabel* lblTSRWirt = nullptr;
    QLabel* lblTSRUnwirt = nullptr;
    QLabel* lblDBLetzterTSR = nullptr;
    QLabel* lblDBnaechsterTSR = nullptr;
    QLabel* lblCCErgebnis = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace telidor::ui
