// The main window as the program has it, holding the worked example's base
// parameters: 100 calls per hour, 150 s talk, 30 s wrap-up, 20 s acceptable
// wait, 10 % immediate hang-ups, 60 s patience, 30 % who call again. The
// performance graph is stood in for, so that the tests see what it is
// handed, unless a test asks for the real one. And what the tests of the
// calculation windows check on every window: its outer size, controls below
// the title bar, captions not clipped.
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <array>
#include <vector>

#include "platform/textfeld.h"
#include "platform/twips.h"
#include "tests/beispielparameter.h"
#include "tests/gui/attrappe.h"
#include "tests/gui/finde.h"
#include "ui/main/frmhaupt.h"

namespace telidor::testhilfe {

// The worked example's inputs of the main window: the number of calls, then
// the others in the order of testdaten::kBeispielEingaben.
inline const std::vector<std::array<const char*, 2>> kBeispiel = [] {
    std::vector<std::array<const char*, 2>> w = {{"txtInAnzahl", testdaten::kAnzahlText}};
    for (const auto& e : testdaten::kBeispielEingaben) w.push_back({e.feld, e.text});
    return w;
}();

// The window with this name while it is open (a closed one may linger until
// it is deleted, hidden).
inline QWidget* Offen(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}
inline QMainWindow* OffenesFenster(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return qobject_cast<QMainWindow*>(w);
    return nullptr;
}

// Makes the window the active one, as a click into it does; shortcuts reach
// only the active window.
inline bool Aktivieren(QWidget* fenster) {
    fenster->activateWindow();
    return QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; });
}

// An item of a selection list chosen as a user does: Alt+Down opens the list
// (a click would too, but the list then ignores a second click that follows
// at once), a click on the item chooses it.
inline void Auswaehlen(QComboBox* liste, const QString& text) {
    const int index = liste->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    liste->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* ansicht = liste->view();
    QVERIFY(QTest::qWaitForWindowExposed(ansicht->window()));
    const QRect zeile = ansicht->visualRect(liste->model()->index(index, 0));
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, zeile.center());
    QTRY_VERIFY(!ansicht->window()->isVisible());
    QCOMPARE(liste->currentText(), text);
}

// The ways a user gives "Berechne" in a calculation window: Enter in the
// input box, a click on the button, or the menu's shortcut Ctrl+B typed in
// the box.
inline const char* const kBerechneWege[] = {"Enter", "Klick", "Strg+B"};
inline void BerechneAuf(const QString& weg, QWidget* box, QPushButton* knopf) {
    if (weg == QLatin1String("Enter"))
        QTest::keyClick(box, Qt::Key_Return);
    else if (weg == QLatin1String("Klick"))
        QTest::mouseClick(knopf, Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key_B, Qt::ControlModifier);
}

// CalcTSRPar.dat as the staffing window writes it: the target text, then the kind.
inline QByteArray ZielDatei(const QByteArray& ziel, const QByteArray& art) {
    QByteArray d;
    for (const QByteArray& feld : {ziel, art}) {
        const auto n = static_cast<quint32>(feld.size());
        for (int i = 0; i < 4; ++i) d.append(static_cast<char>((n >> (8 * i)) & 0xFF));
        d.append(feld);
    }
    return d;
}

// The program's windows behind a main window holding the worked example.
struct BeispielAufbau {
    // With `echteGrafik` the program's graph window stays registered.
    explicit BeispielAufbau(bool echteGrafik = false) : log(std::make_shared<QStringList>()) {
        app.ProgrammBeenden = [] {};
        ui::FensterAnschliessen(app);
        if (!echteGrafik) grafik = std::make_unique<Attrappe>(app, Fenster::Grafik, log);
        haupt = &HauptErzeugen(app);
        haupt->show();
        (void)QTest::qWaitForWindowExposed(haupt);
        (void)Aktivieren(haupt);
        for (const auto& w : kBeispiel) Tippen(haupt, QLatin1String(w[0]), QLatin1String(w[1]));
    }

    // A click on the main window's button `knopf`; the window `name` it
    // opens, made the active one.
    QMainWindow* Oeffnen(const char* knopf, const char* name) {
        QTest::mouseClick(Finde<QPushButton*>(haupt, QLatin1String(knopf)), Qt::LeftButton);
        QMainWindow* w = OffenesFenster(QLatin1String(name));
        if (w && !Aktivieren(w)) return nullptr;
        return w;
    }

    FrischesVerzeichnis verzeichnis;
    MeldungsRekorder meldungen;
    Anwendung app;
    std::shared_ptr<QStringList> log;
    std::unique_ptr<Attrappe> grafik;
    ui::FrmHaupt* haupt = nullptr;
};

// The window's outer size (frame, title bar and menu bar included) in pixels
// for a design size in twips.
inline QSize Aussen(int breite, int hoehe) {
    return {platform::TwipsZuPixelX(breite), platform::TwipsZuPixelY(hoehe)};
}

// The controls lie inside the client area, with room left in the design
// height for a title bar and frame of 30 pixels.
inline QString PasstUnterTitel(QMainWindow* fenster, int hoehe) {
    QWidget* flaeche = fenster->centralWidget();
    int unten = 0;
    for (QWidget* w : flaeche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!flaeche->rect().contains(w->geometry())) return w->objectName();
        unten = std::max(unten, w->geometry().bottom() + 1);
    }
    const int titelUndRahmen = 30;
    if (fenster->menuBar()->height() + unten + titelUndRahmen > platform::TwipsZuPixelY(hoehe))
        return QStringLiteral("controls end %1 px below the menu bar").arg(unten);
    return {};
}

// The captions, outputs and buttons of the window whose text does not fit.
inline QStringList Abgeschnitten(QWidget* fenster) {
    QStringList zu;
    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        const QRect innen = l->contentsRect();
        const bool passt = l->wordWrap()
                               ? l->heightForWidth(l->width()) <= l->height()
                               : l->fontMetrics().horizontalAdvance(l->text()) + qMax(0, l->indent()) <= innen.width();
        if (!passt) zu << l->objectName();
    }
    for (QPushButton* k : fenster->findChildren<QPushButton*>())
        if (k->fontMetrics().horizontalAdvance(k->text()) + 12 > k->width()) zu << k->objectName();
    return zu;
}

}  // namespace telidor::testhilfe
