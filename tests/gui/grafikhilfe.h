// Helpers of the graph window tests: the worked example, the open graph
// window, its controls, its drawing and the colour picker during a request.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>

#include <QPrinter>

#include "model/grundparameter.h"
#include "tests/beispielparameter.h"
#include "ui/grafik/bildausgabe.h"
#include "ui/grafik/frmcolor.h"
#include "ui/grafik/frmgrafik.h"
#include "ui/grafik/grafikfenster.h"
#include "ui/grafik/zeichenflaeche.h"

namespace telidor::testhilfe {

// The control of this name and type in the window; a warning names a missing one.
template <typename T>
T* Kind(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c) qWarning("missing %s", qPrintable(name));
    return c;
}

// Declares `var` as the control of this name and type in the window; a
// missing one fails the test, naming it, instead of crashing it.
#define KIND(var, Typ, fenster, name)                                       \
    Typ* const var = ::telidor::testhilfe::Kind<Typ>((fenster), (name)); \
    QVERIFY2(var, qPrintable(QStringLiteral("missing ") + QString(name)))

// Triggers the action of this name in the window; a missing one fails the
// test, naming it.
#define AUSLOESEN(fenster, name)              \
    do {                                      \
        KIND(aktion_, QAction, fenster, name); \
        aktion_->trigger();                   \
    } while (false)

// The controls of a curve row, found by their names (chkSL, cmdColorSL, …,
// optBreiteSL(5)); `fehlt` names the first one the window lacks.
struct Zeilensteuerung {
    QCheckBox* chk = nullptr;
    QPushButton* cmdColor = nullptr;
    QPushButton* cmdStyle = nullptr;
    QPushButton* cmdBreite = nullptr;
    QWidget* picStyle = nullptr;
    QWidget* picBreite = nullptr;
    std::array<QRadioButton*, 7> optStyle{};   // optStyle[k] is style k
    std::array<QRadioButton*, 5> optBreite{};  // optBreite[k - 1] is width k
    QString fehlt;
};

inline Zeilensteuerung ZeileFinden(QWidget* f, const QString& schluessel) {
    Zeilensteuerung z;
    auto Finden = [&]<typename T>(T*& ziel, const QString& name) {
        ziel = f->findChild<T*>(name);
        if (!ziel && z.fehlt.isEmpty()) z.fehlt = name;
    };
    Finden(z.chk, QStringLiteral("chk") + schluessel);
    Finden(z.cmdColor, QStringLiteral("cmdColor") + schluessel);
    Finden(z.cmdStyle, QStringLiteral("cmdStyle") + schluessel);
    Finden(z.cmdBreite, QStringLiteral("cmdBreite") + schluessel);
    Finden(z.picStyle, QStringLiteral("picStyle") + schluessel);
    Finden(z.picBreite, QStringLiteral("picBreite") + schluessel);
    for (std::size_t i = 0; i < z.optStyle.size(); ++i)
        Finden(z.optStyle[i], QStringLiteral("optStyle%1(%2)").arg(schluessel).arg(i));
    for (std::size_t i = 0; i < z.optBreite.size(); ++i)
        Finden(z.optBreite[i], QStringLiteral("optBreite%1(%2)").arg(schluessel).arg(i + 1));
    return z;
}

// Declares `var` as the controls of the row with this curve key; a missing
// control fails the test, naming it.
#define ZEILE(var, fenster, schluessel)                                                                    \
    const ::telidor::testhilfe::Zeilensteuerung var = ::telidor::testhilfe::ZeileFinden((fenster), (schluessel)); \
    QVERIFY2(var.fehlt.isEmpty(), qPrintable(QStringLiteral("missing ") + var.fehlt))

// The caption colour of a curve's check box, its legend.
inline QColor Beschriftungsfarbe(const Zeilensteuerung& z) { return z.chk->palette().color(QPalette::WindowText); }

// The text colour of a caption that shows no curve colour.
inline QColor Normal() { return QApplication::palette().color(QPalette::ButtonText); }

// The worked example's base parameters, 100 calls per hour unless told otherwise.
using telidor::testdaten::Beispielparameter;

inline const QImage& Zeichnung(ui::grafik::GrafikFenster* f) { return f->Flaeche().leinwand().Bild(); }

// What the window must show: the graph of these settings drawn on its own.
inline QImage SollZeichnung(const Grundparameter& gp, const datafiles::GrafikParDaten& d, std::int32_t punkt,
                            QSize groesse) {
    return graph::LeistungsgrafikBild(gp, d, punkt, groesse);
}

// Runs `aktion` on the picker once the request started next is waiting.
inline void Waehrend(std::function<void(ui::grafik::FrmColor*)> aktion) {
    QTimer::singleShot(0, [aktion] {
        ui::grafik::FrmColor* p = ui::grafik::OffenerFarbwaehler();
        QVERIFY(p);
        aktion(p);
    });
}

// Clicks colour button 1..48 of the picker.
inline void FarbeKlicken(ui::grafik::FrmColor* p, int nummer) {
    KIND(knopf, QPushButton, p, QStringLiteral("cmdColor%1").arg(nummer, 2, 10, QLatin1Char('0')));
    QTest::mouseClick(knopf, Qt::LeftButton);
}

// Clicks the picker's button of this name ("cmdOK", "cmdCancel").
inline void PickerKnopf(ui::grafik::FrmColor* p, const char* name) {
    KIND(knopf, QPushButton, p, QLatin1String(name));
    QTest::mouseClick(knopf, Qt::LeftButton);
}

// Clicks colour button 1..48 and then OK.
inline void FarbeUndOK(ui::grafik::FrmColor* p, int nummer) {
    FarbeKlicken(p, nummer);
    PickerKnopf(p, "cmdOK");
}

// Ends a pick that a failing test left open, so that it cannot hang.
class Notbremse {
public:
    Notbremse() {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] { ui::grafik::FarbwahlAbbrechen(); });
        m_timer.start(10000);
    }

private:
    QTimer m_timer;
};

// A click on a check box's indicator.
inline void Ankreuzen(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2)); }

// Answers "Bild speichern…" with `datei` and the print dialog with a PDF
// file `datei` (an empty name cancels either), and counts the questions.
class Ausgabedialoge {
public:
    Ausgabedialoge() {
        m_wahl = ui::grafik::SetzeBilddateiWahl([this](QWidget*, const QString&) {
            ++fragen;
            return datei;
        });
        m_druck = ui::grafik::SetzeDruckdialog([this](QWidget*, QPrinter& drucker) {
            ++fragen;
            querformat = drucker.pageLayout().orientation() == QPageLayout::Landscape;
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            return !datei.isEmpty();
        });
    }
    ~Ausgabedialoge() {
        ui::grafik::SetzeBilddateiWahl(m_wahl);
        ui::grafik::SetzeDruckdialog(m_druck);
    }
    QString datei;
    int fragen = 0;
    bool querformat = false;

private:
    ui::grafik::BilddateiWahl m_wahl;
    ui::grafik::Druckdialog m_druck;
};

// Lets deferred deletions of closed windows happen.
inline void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace telidor::testhilfe
