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

#include "calc/optimum.h"
#include "params/optpar_file.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;

namespace telidor::platform {
class TextFeld;
}

namespace telidor::ui {

class FrmOptimize final : public QMainWindow {
    Q_OBJECT
public:
    // Loading: the four follow-on commands disabled, "Berechne" the default
    // button; the input captions carry `waehrung`.
    FrmOptimize(QWidget* eltern, const QString& waehrung);
    // The input boxes lose the focus while the window is taken down; their
    // handlers belong to the part of the window that is gone by then.
    ~FrmOptimize() override;

    // The two input captions with the currency symbol.
    void WaehrungZeigen(const QString& waehrung);

    // The two input texts.
    datafiles::OptParDaten Texte() const;
    void TexteSetzen(const datafiles::OptParDaten& texte);

    // "Berechne" and its menu item.
    void BerechnenFreigeben(bool frei);
    // The follow-on commands (marginal values, graph), buttons and menu items.
    void FolgebefehleFreigeben(bool frei);
    // The follow-on buttons alone.
    void FolgeknoepfeSperren();

    // The seven result labels.
    void ErgebnisseZeigen(const calc::OptimumTexte& t);
    void ErgebnisseLeeren();
    // The input to correct after a refusal.
    void FokusAuf(calc::Eingabe eingabe);

signals:
    // A key released in one of the two inputs, whether or not it changed the
    // text.
    void tasteLosgelassen();
    // "Berechne", "Grenzwerte im Optimum", "Kosten/Nutzen Grafik", by button
    // or menu item.
    void berechnen();
    void grenzwerte();
    void grafikOpt();
    // The window closes (by "Schließen", the frame or the main window); sent
    // once.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Aufbauen();
    void MenuesAufbauen();

    bool m_geschlossen = false;
    QLabel* m_Label1 = nullptr;
    QLabel* m_lblInZielSLLC = nullptr;
    platform::TextFeld* m_txtDeckungsbeitrag = nullptr;
    platform::TextFeld* m_txtKostenTSR = nullptr;
    QPushButton* m_cmdCalcOpt = nullptr;
    QLabel* m_lblTSR = nullptr;
    QLabel* m_lblSL = nullptr;
    QLabel* m_lblLC = nullptr;
    QLabel* m_lblOCC = nullptr;
    QLabel* m_lblTKLD = nullptr;
    QLabel* m_lblASA = nullptr;
    QLabel* m_lblP0 = nullptr;
    QPushButton* m_cmdGrenzwerte = nullptr;
    QPushButton* m_cmdGrafikOpt = nullptr;
    QAction* m_mnuCalcOpt = nullptr;
    QAction* m_mnuGrenzwerte = nullptr;
    QAction* m_mnuGrafikOpt = nullptr;
};

}  // namespace telidor::ui
