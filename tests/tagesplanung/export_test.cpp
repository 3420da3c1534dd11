// "Bild speichern…": the chart written as a whole PNG or SVG file, or a
// message that says why not, with nothing left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "tests/tagesplanung/punkte.h"

namespace telidor::ui {
namespace {

// Lists hidden entries too, sorted by name, so any leftover file from a write shows up in the
// final comparisons.
QStringList Eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(TagesplanBild, PngAndSvgAreWrittenWhole) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const auto woche = test::Woche();

    const QString png = ordner.filePath("woche.png");
    QString fehler;
    ASSERT_TRUE(BildSpeichern(png, woche, QSize(1000, 500), &fehler)) << fehler.toStdString();
    const QImage bild(png);
    ASSERT_EQ(bild.size(), QSize(1000, 500));
    // The calls' fill is drawn: a pixel of its colour in the lower middle.
    int gefuellt = 0;
    // Samples 80 pixels along row 380, x = 100, 110, … 890; more than 20 of them must show the
    // fill.
    for (int x = 100; x < 900; x += 10) {
        const QColor c = bild.pixelColor(x, 380);
        // A pixel counts as fill when blue exceeds red by more than 30, e.g. (40, 80, 200) counts
        // and a grey (200, 200, 200) does not.
        if (c.blue() > c.red() + 30) ++gefuellt;
    }
    EXPECT_GT(gefuellt, 20);

    // Upper case suffix, and an old file replaced.
    const QString svg = ordner.filePath("woche.SVG");
    // The file first holds "alt"; the check on "</svg>" at the end shows it was replaced, not
    // appended to.
    QFile alt(svg);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    ASSERT_TRUE(BildSpeichern(svg, woche, QSize(1000, 500), &fehler)) << fehler.toStdString();
    QFile datei(svg);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.trimmed().endsWith("</svg>"));
    // The left axis' title and the legend.
    EXPECT_EQ(inhalt.count("Angebotene Anrufe"), 2);
    EXPECT_TRUE(QSvgRenderer(inhalt).isValid());

    // Only the two pictures remain, with nothing else left beside them; the name sort puts
    // uppercase "S" before lowercase "p".
    EXPECT_EQ(Eintraege(ordner.path()), (QStringList{"woche.SVG", "woche.png"}));
}

TEST(TagesplanBild, AFailedWriteIsToldAndLeavesNothing) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // A directory named like the target turns the write into a directory error, expected as
    // EISDIR.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.png"));
    struct Fall {
        QString name, meldung;
    };
    // The expected texts come from strerror in the local encoding, so they match the platform's
    // own wording.
    for (const Fall& f : {Fall{"fehlt/plan.png", QString::fromLocal8Bit(std::strerror(ENOENT))},
                          Fall{"ordner.png", QString::fromLocal8Bit(std::strerror(EISDIR))},
                          Fall{"plan.jpg", "bitte die Endung .png oder .svg wählen"}}) {
        const QString pfad = ordner.filePath(f.name);
        QString fehler;
        EXPECT_FALSE(BildSpeichern(pfad, test::ZweiTage(), QSize(400, 300), &fehler)) << f.name.toStdString();
        EXPECT_TRUE(fehler.startsWith("\"" + QDir::toNativeSeparators(pfad) + "\"")) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(f.meldung)) << fehler.toStdString();
    }
    // After three failures only the directory is left: no "fehlt" folder and no partial files.
    EXPECT_EQ(Eintraege(ordner.path()), QStringList{"ordner.png"});
}

TEST(TagesplanBild, ThePathGetsTheSuffixOfTheChosenFilter) {
    const QStringList filter = BildDateifilter().split(";;");
    ASSERT_EQ(filter.size(), 2);
    struct Fall {
        QString pfad, filter, ergebnis;
    };
    // A suffix is added only when the path has no .png or .svg in any case; "v1.2" gets ".svg"
    // because ".2" is not a picture suffix.
    for (const Fall& f : {Fall{"/a/plan", filter[0], "/a/plan.png"}, Fall{"/a/plan", filter[1], "/a/plan.svg"},
                          Fall{"/a/plan.SVG", filter[0], "/a/plan.SVG"}, Fall{"/a/plan.png", filter[1], "/a/plan.png"},
                          Fall{"/a/v1.2", filter[1], "/a/v1.2.svg"}})
        EXPECT_EQ(BildPfadMitEndung(f.pfad, f.filter), f.ergebnis) << f.pfad.toStdString();
}

}  // namespace
}  // namespace telidor::ui
