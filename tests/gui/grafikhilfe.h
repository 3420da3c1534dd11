// Helpers of the graph window tests: the worked example, the open graph
// window, its drawing and the colour picker during a request.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <functional>

#include <QPrinter>

#include "model/grundparameter.h"
#include "tests/beispielparameter.h"
#include "ui/grafik/bildausgabe.h"
#include "ui/grafik/frmcolor.h"
#include "ui/grafik/frmgrafik.h"
#include "ui/grafik/zeichenflaeche.h"

namespace telidor::testhilfe {

// The control of this name and type in the window; a warning names a missing one.
template <typename T>
T* Kind(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c) qWarning("missing %s", qPrintable(name));
    return c;
}

// The text colour of a caption that shows no curve colour.
inline QColor Normal() { return QApplication::palette().color(QPalette::ButtonText); }

// The worked example's base parameters, 100 calls per hour unless told otherwise.
using telidor::testdaten::Beispielparameter;

inline const QImage& Zeichnung(graph::FrmGrafik* f) { return f->Flaeche().leinwand().Bild(); }

// What the window must show: the graph of these settings drawn on its own.
inline QImage SollZeichnung(const Grundparameter& gp, const datafiles::GrafikParDaten& d, std::int32_t punkt,
                            QSize groesse) {
    return graph::LeistungsgrafikBild(gp, d, punkt, groesse);
}

// Runs `aktion` on the picker once the request started next is waiting.
inline void Waehrend(std::function<void(graph::FrmColor*)> aktion) {
    QTimer::singleShot(0, [aktion] {
        graph::FrmColor* p = graph::OffenerFarbwaehler();
        QVERIFY(p);
        aktion(p);
    });
}

// Clicks colour button 1..48 and then OK.
inline void FarbeUndOK(graph::FrmColor* p, int nummer) {
    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("cmdColor%1").arg(nummer, 2, 10, QLatin1Char('0'))),
                      Qt::LeftButton);
    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
}

// Ends a pick that a failing test left open, so that it cannot hang.
class Notbremse {
public:
    Notbremse() {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] { graph::FarbwahlAbbrechen(); });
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
        m_wahl = graph::SetzeBilddateiWahl([this](QWidget*, const QString&) {
            ++fragen;
            return datei;
        });
        m_druck = graph::SetzeDruckdialog([this](QWidget*, QPrinter& drucker) {
            ++fragen;
            querformat = drucker.pageLayout().orientation() == QPageLayout::Landscape;
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            return !datei.isEmpty();
        });
    }
    ~Ausgabedialoge() {
        graph::SetzeBilddateiWahl(m_wahl);
        graph::SetzeDruckdialog(m_druck);
    }
    QString datei;
    int fragen = 0;
    bool querformat = false;

private:
    graph::BilddateiWahl m_wahl;
    graph::Druckdialog m_druck;
};

// Lets deferred deletions of closed windows happen.
inline void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace telidor::testhilfe
