// The performance windows as the program has them, behind a main window
// holding the worked example's base parameters (beispiel_aufbau.h).
#pragma once

#include "tests/gui/beispiel_aufbau.h"

namespace telidor::testhilfe {

struct PerfAufbau : BeispielAufbau {
    using BeispielAufbau::BeispielAufbau;

    // "Berechne Performance" in the main window; the window it opens.
    QMainWindow* Oeffnen() {
        perf = BeispielAufbau::Oeffnen("cmdPerf", "frmCalcPerf");
        return perf;
    }
    platform::TextFeld* Box() const { return Finde<platform::TextFeld*>(perf, QStringLiteral("txtInTSR")); }
    QPushButton* Knopf(const char* name, Ort ort = Ort::current()) const {
        return Finde<QPushButton*>(perf, QLatin1String(name), ort);
    }
    QAction* Menue(const char* name, Ort ort = Ort::current()) const {
        return Finde<QAction*>(perf, QLatin1String(name), ort);
    }
    QString Text(const char* name, Ort ort = Ort::current()) const {
        return Finde<QLabel*>(perf, QLatin1String(name), ort)->text();
    }
    // The six results in the order SL, LC, OCC, TKLD, ASA, P(0).
    QStringList Ergebnisse() const {
        QStringList t;
        for (const char* n :
             {"lblOutSLPerf", "lblOutLCPerf", "lblOutOCCPerf", "lblOutTKLDPerf", "lblOutASAPerf", "lblOutP0Perf"})
            t << Text(n);
        return t;
    }
    bool VergleichFrei() const { return Knopf("cmdVglErlangCPerf")->isEnabled(); }
    bool VergleichMenueFrei() const { return Menue("mnuVglErlangC")->isEnabled(); }

    // The count typed into the box as a user does, after clicking into it.
    void Zaehlen(const QString& text) {
        Box()->setFocus(Qt::TabFocusReason);
        Tippen(perf, QStringLiteral("txtInTSR"), text);
    }
    // A count the user cannot type ("beliebig" is longer than six
    // characters): as the data file or the defaults put it into the box.
    void Vorgeben(const QString& text) { Box()->setText(text); }
    // "Berechne" clicked.
    void Berechnen() { QTest::mouseClick(Knopf("cmdCalcPerf"), Qt::LeftButton); }
    void Vergleichen() { QTest::mouseClick(Knopf("cmdVglErlangCPerf"), Qt::LeftButton); }

    QMainWindow* perf = nullptr;
};


}  // namespace telidor::testhilfe
