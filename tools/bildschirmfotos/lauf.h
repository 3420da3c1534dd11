// The picture program's run: what every step works with (the application,
// its main window, the folder the pictures go to) and the helpers the steps
// share for finding windows, taking pictures and timing clicks.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/beispielparameter.h"
#include "ui/app/anwendung.h"
#include "ui/main/frmhaupt.h"

namespace telidor::fotos {

// The graph settings the pictures are drawn with: without them every picture
// after would be wrong, so the program stops.
void Einstellungen(bool geschrieben, const char* datei);

// The button of a window by its name; the program stops when a window has
// none of that name, since every picture after would show the wrong state.
QPushButton* Knopf(QWidget* fenster, const char* name);

// The middle of the values of five runs.
double Median(std::vector<double> v);

// The first visible window of that name among the top-level windows.
QWidget* OffenesFenster(const char* name);

// The last visible window of that name among the top-level windows.
QWidget* ZuletztOffen(const char* name);

// Two windows where they stand on the screen, on a grey ground.
void Nebeneinander(QWidget* a, QWidget* b, const QString& datei);

// Wall-clock and CPU milliseconds of timed runs, each from a click to the
// painted result (the machine is shared, so single runs vary: the report
// gives the median).
struct Zeiten {
    std::vector<double> wand, cpu;

    // One run: `filter`, installed on the application, notes the paint that
    // `fertig` asks for; the run ends there or after `grenze` milliseconds.
    void Messe(QApplication& qapp, QObject& filter, QPushButton* knopf, const std::function<bool()>& fertig,
               qint64 grenze);
};

// What every step of the run works with: the application, its main window
// and the folder the pictures go to.
struct Lauf {
    QApplication& qapp;
    QString ziel;
    ui::Anwendung& app;
    ui::FrmHaupt* haupt = nullptr;

    QString Pfad(const QString& name) const { return ziel + QLatin1Char('/') + name; }
    void Foto(QWidget* w, const char* name) const {
        QTest::qWait(50);
        w->grab().save(Pfad(QLatin1String(name)));
    }
    // The whole screen as it stands (under an X server).
    void Bildschirm(const QString& name) const {
        if (QScreen* bildschirm = QGuiApplication::primaryScreen())
            bildschirm->grabWindow(0).save(Pfad(QStringLiteral("Bildschirm_") + name));
    }
    QLineEdit* Eingabe(const char* name) const { return haupt->findChild<QLineEdit*>(QLatin1String(name)); }
    // The worked example as typed into the main window's inputs.
    void Beispiel() const {
        Eingabe("txtInAnzahl")->setText(QLatin1String(testdaten::kAnzahlText));
        for (const auto& e : testdaten::kBeispielEingaben) Eingabe(e.feld)->setText(QString::fromUtf8(e.text));
    }
    // The worked example with another number of calls.
    void Eingeben(const char* anzahl) const {
        Beispiel();
        Eingabe("txtInAnzahl")->setText(QLatin1String(anzahl));
    }
    void Klick(const char* knopf) const {
        QTest::mouseClick(haupt->findChild<QPushButton*>(QLatin1String(knopf)), Qt::LeftButton);
    }
};

// The steps in their own files.
void Leistungsgrafiken(const Lauf& l);
void Kostengrafiken(const Lauf& l);
void Tagesplanung(const Lauf& l);
void Dienstplan(const Lauf& l);

}  // namespace telidor::fotos
