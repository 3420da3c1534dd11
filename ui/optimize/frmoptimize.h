// frmOptimize, "Kosten/Nutzen Optimierung": the two economic inputs of the
// cost/benefit optimum (margin per handled call, hourly cost of a TSR), the
// command that searches the optimal staff, the metrics of that staff, and
// the two follow-on commands: the marginal values and the cost/benefit graph.
//
// This is the widget alone: controls, menus and the window's own commands
// (close, help, about box). What the commands compute and which windows they
// open is the optimisation window's business (optimierung.h), which outlives
// the widget.
#pragma once

#include <QMainWindow>
#include <functional>

#include "calc/optimum.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;

namespace telidor::platform {
class TextFeld;
}

namespace telidor::ui {

class FrmOptimize : public QMainWindow {
    Q_OBJECT
public:
    // Loading: the four follow-on commands disabled, "Berechne" the default
    // button; the input captions carry `waehrung`.
    FrmOptimize(QWidget* eltern, const QString& waehrung);

    // The two input captions with the currency symbol.
    void WaehrungZeigen(const QString& waehrung);

    // The seven result labels.
    void ErgebnisseZeigen(const calc::OptimumTexte& t);

    // Run when the window is unloaded (by "Schließen", the frame or the main
    // window), before it goes.
    std::function<void()> beimEntladen;

    // The controls, by their names.
    QLabel* Label1 = nullptr;
    QLabel* lblInZielSLLC = nullptr;
    platform::TextFeld* txtDeckungsbeitrag = nullptr;
    platform::TextFeld* txtKostenTSR = nullptr;
    QPushButton* cmdCalcOpt = nullptr;
    QGroupBox* frmErgebnisseKap = nullptr;
    QLabel* lblTSR = nullptr;
    QLabel* lblSL = nullptr;
    QLabel* lblLC = nullptr;
    QLabel* lblOCC = nullptr;
    QLabel* lblTKLD = nullptr;
    QLabel* lblASA = nullptr;
    QLabel* lblP0 = nullptr;
    QPushButton* cmdGrenzwerte = nullptr;
    QPushButton* cmdGrafikOpt = nullptr;

    QAction* mnuCloseWindow = nullptr;
    QAction* mnuCalcOpt = nullptr;
    QAction* mnuGrenzwerte = nullptr;
    QAction* mnuGrafikOpt = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuAbout = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Aufbauen();
    void MenuesAufbauen();
};

}  // namespace telidor::ui
