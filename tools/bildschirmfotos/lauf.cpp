/*
 * Helpers shared by the picture steps. When a settings file can't be written or a named button is
 * missing, they print the reason and exit with code 2. They find visible top-level windows by
 * object name and paint two windows into one picture. They also time one click until a caller's
 * condition holds, recording wall-clock and processor milliseconds.
 */
#include "tools/bildschirmfotos/lauf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace telidor::fotos {

void Einstellungen(bool geschrieben, const char* datei) {
    // Returns quietly when the settings were written; only a failed write prints the file name and
    // ends the process.
    if (geschrieben) return;
    std::fprintf(stderr, "%s lässt sich nicht schreiben\n", datei);
    std::exit(2);
}

QPushButton* Knopf(QWidget* fenster, const char* name) {
    if (auto* k = fenster->findChild<QPushButton*>(QLatin1String(name))) return k;
    std::fprintf(stderr, "%s hat keinen Knopf %s\n", qPrintable(fenster->objectName()), name);
    std::exit(2);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // Sorts a copy and takes index size/2; with five runs that is index 2, the third of five.
    return v[v.size() / 2];
}

QWidget* OffenesFenster(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

QWidget* ZuletztOffen(const char* name) {
    QWidget* g = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) g = w;
    return g;
}

void Nebeneinander(QWidget* a, QWidget* b, const QString& datei) {
    // The picture spans both frames. Anything not covered by a window's grab stays dark grey.
    const QRect flaeche = a->frameGeometry().united(b->frameGeometry());
    QPixmap beide(flaeche.size());
    beide.fill(Qt::darkGray);
    QPainter maler(&beide);
    // Each grab is placed at the widget's position relative to the combined rectangle's top-left
    // corner.
    for (QWidget* w : {a, b}) maler.drawPixmap(w->geometry().topLeft() - flaeche.topLeft(), w->grab());
    maler.end();
    beide.save(datei);
}

void Zeiten::Messe(QApplication& qapp, QObject& filter, QPushButton* knopf, const std::function<bool()>& fertig,
                   qint64 grenze) {
    // Installed before the click so that paints caused by it reach the filter; removed only after
    // the waiting loop.
    qapp.installEventFilter(&filter);
    QElapsedTimer uhr;
    uhr.start();
    const std::clock_t c0 = std::clock();
    QTest::mouseClick(knopf, Qt::LeftButton);
    while (!fertig() && uhr.elapsed() < grenze) QCoreApplication::processEvents();
    wand.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    // Process processor time in clock ticks, turned into milliseconds: 250000 ticks at 1000000 per
    // second give 250 ms.
    cpu.push_back(1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC);
    qapp.removeEventFilter(&filter);
}

}  // namespace telidor::fotos
