// Pictures of the day plan's chart and printout for looking at them (not a
// test): reads a plan as `telidor-calc plan` writes it and writes
//   diagramm.png      the chart view on screen (grabbed), 1000 × 450 or as given
//   diagramm.svg      "Bild speichern…" as SVG
//   tagesplan.pdf     the printout (render with pdftoppm to look at it)
//   hinweis.png       the screen with the mouse on the busiest interval and its
//                     tooltip (under xcb, e.g. in xvfb-run; offscreen has no screen)
//   tagesplan_bilder DIRECTORY PLAN.csv [WIDTH HEIGHT]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScreen>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/tagesplanung/tagesplandruck.h"

using namespace telidor::ui;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: tagesplan_bilder DIRECTORY PLAN.csv [WIDTH HEIGHT]\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    QFile datei(QString::fromLocal8Bit(argv[2]));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    QTextStream in(&datei);
    TagesplanDruck d;
    d.titel = QStringLiteral("Tagesplanung – %1").arg(QFileInfo(datei).fileName());
    d.grundparameter = {"Intervall: 15 Min.", "Talktime: 150", "Wrapup: 30", "SLO: 20", "ATA: 60",
                        "Sofortaufleger: 10", "Retry: 30"};
    d.ziel = {"Service Level: 80", "Shrinkage: 30 %"};
    d.kopf = in.readLine().split(';');
    const auto spalte = [&](const QString& name) { return d.kopf.indexOf(name); };
    while (!in.atEnd()) {
        const QStringList z = in.readLine().split(';');
        if (z.size() < 2 || z[0].isEmpty()) continue;
        if (z[0] == QLatin1String("Summe")) {
            // The totals under the plan's columns.
            QStringList s(d.kopf.size(), QString());
            s[0] = z[0];
            s[spalte("Anzahl")] = z[1];
            s[spalte("Service Level")] = z[3];
            d.zeilen.push_back(s);
            d.summenZeilen = 1;
            continue;
        }
        d.zeilen.push_back(z);
        d.punkte.push_back({z[0].toStdString(), z[spalte("Anzahl")].toLongLong(), z[spalte("TSR")].toInt(),
                            z[spalte("Köpfe")].toLongLong()});
    }

    QElapsedTimer uhr;
    uhr.start();
    TagesplanAnsicht ansicht;
    ansicht.resize(argc == 5 ? std::atoi(argv[3]) : 1000, argc == 5 ? std::atoi(argv[4]) : 450);
    ansicht.DatenSetzen(d.punkte);
    ansicht.show();
    QApplication::processEvents();
    const QImage bild = ansicht.grab().toImage();
    std::printf("%zu intervals: chart filled and painted in %lld ms\n", d.punkte.size(),
                static_cast<long long>(uhr.elapsed()));
    bild.save(ziel.filePath("diagramm.png"));

    // The mouse on the interval with the most calls.
    const auto spitze = std::max_element(d.punkte.begin(), d.punkte.end(),
                                         [](const PlanPunkt& a, const PlanPunkt& b) { return a.anrufe < b.anrufe; });
    if (spitze != d.punkte.end()) {
        TagesplanDiagramm& diagramm = *ansicht.Diagramm();
        const QPointF imDiagramm = diagramm.mapToPosition(
            QPointF(static_cast<qreal>(spitze - d.punkte.begin()) + 0.5, 1), diagramm.ReiheTSR());
        const QPoint wo = ansicht.mapFromScene(diagramm.mapToScene(imDiagramm));
        QMouseEvent bewegung(QEvent::MouseMove, wo, ansicht.viewport()->mapToGlobal(wo), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
        QApplication::sendEvent(ansicht.viewport(), &bewegung);
        QElapsedTimer warten;
        warten.start();
        while (warten.elapsed() < 500) QApplication::processEvents();
        const QRect rahmen = ansicht.frameGeometry().adjusted(0, 0, 200, 100);
        QApplication::primaryScreen()
            ->grabWindow(0, rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height())
            .save(ziel.filePath("hinweis.png"));
    }

    QString fehler;
    if (!ansicht.BildSpeichern(ziel.filePath("diagramm.svg"), &fehler) ||
        !PdfSpeichern(ziel.filePath("tagesplan.pdf"), d, &fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    return 0;
}
