// The printout as PDF, read back page by page with pdftotext: a long table
// runs over several pages, each with the header row, every row exactly once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "tests/tagesplanung/punkte.h"
#include "ui/tagesplanung/tagesplandruck.h"

namespace telidor::ui {
namespace {

const QStringList kKopf{"Intervall", "Anzahl", "TSR", "TSR Erlang C", "Service Level", "Lost Calls", "Auslastung",
                        "Trunk Load", "ASA", "P(0)", "Köpfe", "Erreichter Wert"};

// A plan of the given intervals with its table (cells unlike any other text
// of the page, so that each can be found once) and a totals row.
TagesplanDruck Plan(std::vector<PlanPunkt> punkte) {
    TagesplanDruck d;
    d.titel = QStringLiteral("Tagesplanung – woche.csv");
    d.grundparameter = {"Intervall: 15 Min.", "Talktime: 150", "Wrapup: 30", "SLO: 20", "ATA: 60"};
    d.ziel = {"Service Level: 80 %", "Shrinkage: 30 %"};
    d.kopf = kKopf;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const auto& p = punkte[i];
        d.zeilen.push_back({QStringLiteral("Z%1").arg(i, 4, 10, QChar('0')), QString::number(p.anrufe),
                            QString::number(p.TSR), QString::number(p.TSR), "85,7%", "6,4%", "82,4%", "15,2",
                            "4,8s", "31,3%", QString::number(p.Koepfe), ""});
    }
    d.zeilen.push_back({"Summe", "12345", "", "", "84,2%", "", "", "", "", "", "", ""});
    d.summenZeilen = 1;
    d.punkte = std::move(punkte);
    return d;
}

class TagesplanDruckTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (m_pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(m_ordner.isValid());
    }

    // The text of one page (counted from 1).
    QString Seite(const QString& pdf, int seite) const {
        QProcess p;
        p.start(m_pdftotext, {"-f", QString::number(seite), "-l", QString::number(seite), pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The number of pages the PDF file says it has.
    static int Seiten(const QString& pdf) {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page\\b")));
    }

    QString m_pdftotext;
    QTemporaryDir m_ordner;
};

TEST_F(TagesplanDruckTest, ALongTableRunsOverPagesWithItsHeaderOnEach) {
    const TagesplanDruck d = Plan(test::Woche());
    const QString pdf = m_ordner.filePath("woche.pdf");
    QString fehler;
    ASSERT_TRUE(PdfSpeichern(pdf, d, &fehler)) << fehler.toStdString();

    const int seiten = Seiten(pdf);
    // 673 rows at a few dozen rows a page.
    ASSERT_GT(seiten, 10);
    ASSERT_LT(seiten, 40);
    QStringList alle;
    for (int s = 1; s <= seiten; ++s) {
        const QString text = Seite(pdf, s);
        for (const QString& k : kKopf) EXPECT_TRUE(text.contains(k)) << "page " << s << ": " << k.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %2").arg(s).arg(seiten))) << s;
        const auto treffer = QRegularExpression("\\bZ\\d{4}\\b").globalMatch(text);
        for (auto it = treffer; it.hasNext();) alle << it.next().captured();
        if (s == 1) {
            for (const char* t : {"Grundparameter", "Talktime: 150", "Ziel", "Service Level: 80 %", "TSR / Köpfe"})
                EXPECT_TRUE(text.contains(t)) << t;
            EXPECT_EQ(text.count("Angebotene Anrufe"), 2) << "the chart's axis title and legend";
        }
        EXPECT_EQ(text.contains("Summe"), s == seiten) << s;
    }
    // Every row once, in order: none lost or repeated at a page break.
    ASSERT_EQ(alle.size(), 672);
    for (int i = 0; i < 672; ++i) EXPECT_EQ(alle[i], QStringLiteral("Z%1").arg(i, 4, 10, QChar('0')));
}

TEST_F(TagesplanDruckTest, PageCountAndPageRange) {
    struct Fall {
        std::size_t intervalle;
        int von, bis;
        int gedruckt;  // pages in the file; -1: all
    };
    for (const Fall f : {Fall{4, 1, 0, -1}, Fall{672, 1, 0, -1}, Fall{672, 2, 3, 2}, Fall{672, 5, 99, -1}}) {
        auto punkte = test::Woche();
        punkte.resize(f.intervalle);
        const TagesplanDruck d = Plan(punkte);
        const QString pdf = m_ordner.filePath("seiten.pdf");
        int gesamt = 0;
        {
            QPdfWriter schreiber(pdf);
            gesamt = SeitenZeichnen(schreiber, d, f.von, f.bis);
        }
        if (f.intervalle == 4) {
            EXPECT_EQ(gesamt, 1);
        }
        const int erwartet = f.gedruckt >= 0 ? f.gedruckt : gesamt - f.von + 1;
        EXPECT_EQ(Seiten(pdf), erwartet) << f.intervalle << " " << f.von;
        EXPECT_TRUE(Seite(pdf, 1).contains(QStringLiteral("Seite %1 von %2").arg(f.von).arg(gesamt)));
    }
}

// "Drucken…" where the print dialog chose a PDF file: its page range, and the
// file written whole or a message.
TEST_F(TagesplanDruckTest, PrintingIntoAFileChosenInThePrintDialog) {
    const TagesplanDruck d = Plan(test::Woche());
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(m_ordner.filePath("druck.pdf"));
    drucker.setFromTo(2, 3);
    QString fehler;
    ASSERT_TRUE(Drucken(drucker, d, &fehler)) << fehler.toStdString();
    EXPECT_EQ(Seiten(drucker.outputFileName()), 2);
    EXPECT_TRUE(Seite(drucker.outputFileName(), 1).contains("Seite 2 von"));

    drucker.setOutputFileName(m_ordner.filePath("fehlt/druck.pdf"));
    EXPECT_FALSE(Drucken(drucker, d, &fehler));
    EXPECT_TRUE(fehler.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << fehler.toStdString();
    EXPECT_EQ(QDir(m_ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"druck.pdf"});
}

// A target line longer than half the page wraps instead of being cut, and
// outdated results say so on every page.
TEST_F(TagesplanDruckTest, LongLinesWrapAndOutdatedResultsSaySoOnEveryPage) {
    TagesplanDruck d = Plan(test::Woche());
    d.ziel = {"Kosten/Nutzen Optimum: Deckungsbeitrag 5 € je Anruf, Kosten 30 € je TSR und Stunde (Schlusswort)"};
    d.hinweis = QStringLiteral("Veraltet: die Eingaben haben sich seit der Planung geändert");
    const QString pdf = m_ordner.filePath("veraltet.pdf");
    QString fehler;
    ASSERT_TRUE(PdfSpeichern(pdf, d, &fehler)) << fehler.toStdString();
    const QString erste = Seite(pdf, 1).simplified();
    EXPECT_TRUE(erste.contains("(Schlusswort)")) << erste.toStdString();
    EXPECT_FALSE(erste.contains(QStringLiteral("…")));
    const int seiten = Seiten(pdf);
    for (int s = 1; s <= seiten; ++s) EXPECT_TRUE(Seite(pdf, s).contains("Veraltet")) << s;
}

// "Drucken…" into a file keeps margins of at least 10 mm, even where the
// dialog's printer offers 3 mm; DruckerEinrichten starts at 15 mm.
TEST_F(TagesplanDruckTest, PrintingKeepsMargins) {
    const QString bbox = QStandardPaths::findExecutable("pdftotext");
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(drucker);
    EXPECT_EQ(drucker.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(m_ordner.filePath("rand.pdf"));
    drucker.setPageMargins(QMarginsF(3, 3, 3, 3), QPageLayout::Millimeter);
    QString fehler;
    ASSERT_TRUE(Drucken(drucker, Plan(test::ZweiTage()), &fehler)) << fehler.toStdString();
    // Every word's box, in points, about 10 mm (28.3 pt, less a glyph's bearing) from each edge of the A4 page.
    QProcess p;
    p.start(bbox, {"-bbox", "-f", "1", "-l", "1", drucker.outputFileName(), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression wort(
        "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\"");
    int woerter = 0;
    for (auto it = wort.globalMatch(html); it.hasNext(); ++woerter) {
        const auto m = it.next();
        EXPECT_GE(m.captured(1).toDouble(), 27.0);
        EXPECT_GE(m.captured(2).toDouble(), 27.0);
        EXPECT_LE(m.captured(3).toDouble(), 595.3 - 27.0);
        EXPECT_LE(m.captured(4).toDouble(), 841.9 - 27.0);
    }
    EXPECT_GT(woerter, 20);
}

TEST_F(TagesplanDruckTest, AFailedPdfWriteIsTold) {
    QString fehler;
    const QString pfad = m_ordner.filePath("fehlt/plan.pdf");
    EXPECT_FALSE(PdfSpeichern(pfad, Plan(test::ZweiTage()), &fehler));
    EXPECT_TRUE(fehler.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << fehler.toStdString();
    EXPECT_TRUE(QDir(m_ordner.path()).isEmpty());
}

}  // namespace
}  // namespace telidor::ui
