// The day plan's chart: its series, axes and legend for a small plan, the
// interval labels of a week at several widths, and pointing at an interval.
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>

#include "plan/prognose.h"
#include "platform/regional.h"
#include "tests/tagesplanung/punkte.h"

namespace telidor::ui {
namespace {

QList<QPointF> Stufen(std::initializer_list<double> werte) {
    QList<QPointF> p;
    double x = 0;
    for (double w : werte) {
        p.append({x, w});
        p.append({x + 1, w});
        x += 1;
    }
    return p;
}

TEST(TagesplanDiagramm, ShowsCallsTSRAndHeadsAsStepsOfEachInterval) {
    TagesplanAnsicht ansicht;
    ansicht.DatenSetzen(test::ZweiTage());
    ansicht.show();
    TagesplanDiagramm& d = *ansicht.Diagramm();

    EXPECT_EQ(d.ReiheAnrufe()->upperSeries()->points(), Stufen({19, 18, 30, 88}));
    EXPECT_EQ(d.ReiheAnrufe()->lowerSeries(), nullptr);  // filled down to zero
    EXPECT_EQ(d.ReiheTSR()->points(), Stufen({6, 6, 8, 20}));
    EXPECT_EQ(d.ReiheKoepfe()->points(), Stufen({9, 9, 12, 29}));

    // Calls on the left axis, staff on the right.
    const auto achsen = [](QAbstractSeries* s) {
        QStringList titel;
        for (QAbstractAxis* a : s->attachedAxes()) titel << a->titleText();
        return titel;
    };
    EXPECT_EQ(achsen(d.ReiheAnrufe()), (QStringList{"Intervall", "Angebotene Anrufe"}));
    EXPECT_EQ(achsen(d.ReiheTSR()), (QStringList{"Intervall", "TSR / Köpfe"}));
    EXPECT_EQ(achsen(d.ReiheKoepfe()), (QStringList{"Intervall", "TSR / Köpfe"}));
    EXPECT_EQ(d.AchseIntervalle()->min(), 0);
    EXPECT_EQ(d.AchseIntervalle()->max(), 4);

    // The legend names the three series and not the day boundary.
    EXPECT_EQ(d.Tagesanfaenge(), std::vector<int>{2});
    QStringList legende;
    for (QLegendMarker* m : d.legend()->markers())
        if (m->isVisible()) legende << m->label();
    EXPECT_EQ(legende.join(", ").toStdString(), "Angebotene Anrufe, TSR, Köpfe");

    d.DatenSetzen({});
    EXPECT_TRUE(d.ReiheTSR()->points().isEmpty());
    EXPECT_TRUE(d.Tagesanfaenge().empty());
    EXPECT_TRUE(d.AchseIntervalle()->categoriesLabels().isEmpty());
}

// The Monday of the examples planned as the command line plans it (its
// documented rows: 07:00, the peak at 10:30, 18:45) and shown in the chart.
TEST(TagesplanDiagramm, ShowsThePlanOfAForecast) {
    ASSERT_TRUE(platform::SetzeRegion("de_DE"));
    const plan::Schreibweise s = plan::SchreibweiseFuer(';', true);
    GrundparameterTexte vorgabe;
    vorgabe.Zeitintervall = "15 Min.";
    vorgabe.Talktime = "150";
    vorgabe.Wrapup = "30";
    vorgabe.SLO = "20";
    vorgabe.ATA = "60";
    vorgabe.Sofortaufleger = "10";
    vorgabe.RetryProb = "30";
    calc::PlanVorgabe v;
    v.ziel = ZielArt::ServiceLevel;
    v.zielwert = 80;
    v.shrinkageMillionstel = 300000;
    auto zeilen = plan::LiesZeilen(
        plan::LiesTabelleAusDatei(TELIDOR_QUELLEN "/examples/prognose_montag.csv", plan::ErsatzTrenner(s.format)),
        vorgabe, s.leser);
    plan::Plane(zeilen, v, s.format);

    TagesplanDiagramm d;
    d.DatenSetzen(PlanPunkte(zeilen));
    ASSERT_EQ(d.Punkte().size(), 48u);
    struct Fall {
        int intervall;
        const char* label;
        double anrufe, TSR, Koepfe;
    };
    for (const Fall f : {Fall{0, "Mo 07:00", 19, 6, 9}, Fall{14, "Mo 10:30", 88, 20, 29}, Fall{47, "Mo 18:45", 18, 6, 9}}) {
        EXPECT_EQ(d.Punkte()[f.intervall].label, f.label);
        const auto i = static_cast<qsizetype>(2 * f.intervall);
        EXPECT_EQ(d.ReiheAnrufe()->upperSeries()->at(i), QPointF(f.intervall, f.anrufe)) << f.label;
        EXPECT_EQ(d.ReiheTSR()->at(i), QPointF(f.intervall, f.TSR)) << f.label;
        EXPECT_EQ(d.ReiheKoepfe()->at(i), QPointF(f.intervall, f.Koepfe)) << f.label;
    }
}

// Both value axes run to a round end in five equal whole steps, so that their
// grid lines meet, and hold the largest value.
TEST(TagesplanDiagramm, ValueAxesEndRoundAboveTheLargestValue) {
    struct Fall {
        std::int64_t groesster;
        double ende;
    };
    for (const Fall f : {Fall{0, 5}, Fall{5, 5}, Fall{6, 10}, Fall{11, 15}, Fall{88, 100}, Fall{101, 125},
                         Fall{140, 150}, Fall{2355, 2500}, Fall{4001, 5000}}) {
        TagesplanDiagramm d;
        d.DatenSetzen({{"a", f.groesster, 1, 1}, {"b", 0, 0, f.groesster}});
        EXPECT_EQ(d.AchseAnrufe()->max(), f.ende) << f.groesster;
        EXPECT_EQ(d.AchsePersonal()->max(), f.ende) << f.groesster;
        EXPECT_EQ(d.AchseAnrufe()->tickCount(), 6);
        EXPECT_EQ(d.AchsePersonal()->tickCount(), 6);
    }
}

// A week of 672 quarter hours: every day begins with its label (the day's
// name alone where the whole label does not fit), and no two labels touch,
// at any width of the window.
TEST(TagesplanDiagramm, WeekLabelsNeverTouchAndMarkEveryDay) {
    const auto woche = test::Woche();
    TagesplanAnsicht ansicht;
    ansicht.DatenSetzen(woche);
    for (const int breite : {500, 900, 1600, 3000}) {
        ansicht.resize(breite, 400);
        ansicht.show();
        QCoreApplication::processEvents();
        TagesplanDiagramm& d = *ansicht.Diagramm();
        const auto& beschriftet = d.BeschrifteteIntervalle();
        ASSERT_FALSE(beschriftet.empty()) << breite;

        // The axis shows these labels at their intervals: the forecast's
        // label or, at a day's start, the day's name alone.
        const QStringList texte = d.AchseIntervalle()->categoriesLabels();
        ASSERT_EQ(texte.size(), static_cast<qsizetype>(beschriftet.size()));
        for (std::size_t i = 0; i < beschriftet.size(); ++i) {
            const std::string text = texte[static_cast<qsizetype>(i)].toStdString();
            const std::string& label = woche[beschriftet[i]].label;
            EXPECT_TRUE(text == label || (text == label.substr(0, 2) && beschriftet[i] % 96 == 0)) << text;
            EXPECT_EQ(d.AchseIntervalle()->endValue(texte[static_cast<qsizetype>(i)]), beschriftet[i]);
        }

        // Neighbours, centred on their intervals' starts, keep apart.
        const QFontMetricsF fm(d.AchseIntervalle()->labelsFont());
        const qreal proIntervall = d.plotArea().width() / 672;
        for (std::size_t i = 1; i < beschriftet.size(); ++i) {
            const qreal halbe = (fm.horizontalAdvance(texte[static_cast<qsizetype>(i - 1)]) +
                                 fm.horizontalAdvance(texte[static_cast<qsizetype>(i)])) / 2;
            EXPECT_GT((beschriftet[i] - beschriftet[i - 1]) * proIntervall, halbe) << breite << " " << i;
        }
        for (int anfang : d.Tagesanfaenge())
            EXPECT_NE(std::find(beschriftet.begin(), beschriftet.end(), anfang), beschriftet.end()) << breite;
        EXPECT_EQ(d.Tagesanfaenge().size(), 6u);
        if (breite >= 1600) {
            EXPECT_GT(beschriftet.size(), 14u) << "more than the day starts at " << breite;
        }
    }
}

// A forecast may repeat a label; the axis still shows each one.
TEST(TagesplanDiagramm, RepeatedLabelsAreAllShown) {
    TagesplanAnsicht ansicht;
    ansicht.resize(900, 400);
    ansicht.DatenSetzen({{"08:00", 5, 2, 3}, {"08:00", 6, 2, 3}, {"08:00", 7, 3, 4}});
    ansicht.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ansicht.Diagramm()->AchseIntervalle()->categoriesLabels().size(), 3);
}

TEST(TagesplanDiagramm, PointingAtAnIntervalShowsItsValues) {
    TagesplanAnsicht ansicht;
    ansicht.resize(800, 450);
    ansicht.DatenSetzen(test::ZweiTage());
    ansicht.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ansicht));
    TagesplanDiagramm& d = *ansicht.Diagramm();

    const auto stelle = [&](double x) {
        const QPointF imDiagramm = d.mapToPosition(QPointF(x, 1), d.ReiheTSR());
        return ansicht.mapFromScene(d.mapToScene(imDiagramm));
    };
    QTest::mouseMove(ansicht.viewport(), stelle(3.5));
    QTRY_VERIFY(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Di 07:15\nAngebotene Anrufe: 88\nTSR: 20\nKöpfe: 29"));

    QTest::mouseMove(ansicht.viewport(), stelle(0.2));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Mo 18:30\nAngebotene Anrufe: 19\nTSR: 6\nKöpfe: 9"));

    // Outside the plot area (the legend below it) nothing is shown.
    QTest::mouseMove(ansicht.viewport(), QPoint(400, 445));
    QTRY_VERIFY(!QToolTip::isVisible());

    // With the keyboard: the arrows step from interval to interval and stop
    // at the ends; Home and End jump.
    ansicht.setFocus();
    struct Fall {
        Qt::Key taste;
        const char* label;
    };
    for (const Fall f : {Fall{Qt::Key_Right, "Mo 18:30"}, Fall{Qt::Key_Right, "Mo 18:45"}, Fall{Qt::Key_End, "Di 07:15"},
                         Fall{Qt::Key_Right, "Di 07:15"}, Fall{Qt::Key_Left, "Di 07:00"}, Fall{Qt::Key_Home, "Mo 18:30"},
                         Fall{Qt::Key_Left, "Mo 18:30"}}) {
        QTest::keyClick(&ansicht, f.taste);
        QTRY_VERIFY(QToolTip::isVisible());
        EXPECT_TRUE(QToolTip::text().startsWith(QString::fromUtf8(f.label) + "\n")) << f.label;
    }
}

}  // namespace
}  // namespace telidor::ui
